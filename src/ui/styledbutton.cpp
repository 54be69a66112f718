/*
 * Draws a text button whose look follows the style alternative held in a variant. Both
 * constructors store the style and then run setUp, which applies it through the same
 * setButtonStyle overloads that callers use later. Those overloads choose the font and create or
 * drop the shadow effect, while size and painting ask isPill each time. Pressing changes the drawn
 * opacity and, for a pill, the shadow blur.
 */
#include "ui/styledbutton.h"

#include "ui/fonts.h"
#include "ui/palette.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal pillPressedOpacity = 0.75;
constexpr qreal ghostPressedOpacity = 0.7;
constexpr qreal shadowRadiusResting = 8.0;
constexpr qreal shadowRadiusPressed = 2.0;
constexpr qreal shadowOffset = 3.0;
constexpr qreal shadowOpacity = 0.4;
} // namespace

StyledButton::StyledButton(const QString& text, const PillButtonStyle& style, QWidget* parent)
    : FocusRingButton(parent)
    , m_style(style)
{
    setText(text);
    setUp();
}

StyledButton::StyledButton(const QString& text, const GhostButtonStyle& style, QWidget* parent)
    : FocusRingButton(parent)
    , m_style(style)
{
    setText(text);
    setUp();
}

void StyledButton::setUp()
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // QAbstractButton has already changed its down state when it emits these signals, so
    // updateShadow reads the new value from isDown.
    connect(this, &QAbstractButton::pressed, this, &StyledButton::updateShadow);
    connect(this, &QAbstractButton::released, this, &StyledButton::updateShadow);
    if (isPill())
        setButtonStyle(std::get<PillButtonStyle>(m_style));
    else
        setButtonStyle(GhostButtonStyle {});
}

void StyledButton::setButtonStyle(const PillButtonStyle& style)
{
    m_style = style;
    setFont(Fonts::spaced(Fonts::system(13, QFont::Bold), 0.5));
    // The effect is created once and reused when a pill only changes colours. The widget owns it
    // after setGraphicsEffect.
    if (!m_shadow) {
        m_shadow = new QGraphicsDropShadowEffect(this);
        m_shadow->setOffset(0, shadowOffset);
        setGraphicsEffect(m_shadow);
    }
    updateShadow();
    updateGeometry();
    update();
}

void StyledButton::setButtonStyle(const GhostButtonStyle& style)
{
    m_style = style;
    setFont(Fonts::system(13, QFont::DemiBold));
    if (m_shadow) {
        setGraphicsEffect(nullptr); // deletes the effect
        // Clearing the pointer keeps updateShadow off the deleted effect and makes a later switch
        // back to a pill create a new one.
        m_shadow = nullptr;
    }
    // The two styles differ in font and insets, so layouts have to ask for the size hint again.
    updateGeometry();
    update();
}

bool StyledButton::isPill() const
{
    return std::holds_alternative<PillButtonStyle>(m_style);
}

PillButtonStyle StyledButton::pillStyle() const
{
    // A ghost yields default colours here, where a bare std::get would throw.
    return isPill() ? std::get<PillButtonStyle>(m_style) : PillButtonStyle {};
}

void StyledButton::setOpacity(qreal opacity)
{
    if (qFuzzyCompare(m_opacity, opacity))
        return;
    m_opacity = opacity;
    update();
    emit opacityChanged(opacity);
}

qreal StyledButton::drawnOpacity() const
{
    if (!isDown())
        return m_opacity;
    // The two factors multiply: at an opacity of 0.4, a pressed pill is drawn at 0.3 and a pressed
    // ghost at 0.28.
    return m_opacity * (isPill() ? pillPressedOpacity : ghostPressedOpacity);
}

qreal StyledButton::shadowRadius() const
{
    if (!isPill())
        return 0.0;
    return isDown() ? shadowRadiusPressed : shadowRadiusResting;
}

void StyledButton::updateShadow()
{
    if (!m_shadow)
        return;
    m_shadow->setColor(Palette::withOpacity(pillStyle().fill, shadowOpacity));
    m_shadow->setBlurRadius(shadowRadius());
    update();
}

QMargins StyledButton::insets() const
{
    return isPill() ? QMargins(22, 10, 22, 10) : QMargins(18, 9, 18, 9);
}

QSize StyledButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = insets();
    // The insets add 44 by 20 pixels to the text for a pill and 36 by 18 for a ghost.
    return { metrics.horizontalAdvance(text()) + margins.left() + margins.right(),
        metrics.height() + margins.top() + margins.bottom() };
}

QSize StyledButton::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout does not squeeze the button below the room its text
    // needs.
    return sizeHint();
}

void StyledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before any drawing, so the fill or outline, the focus ring and the text all dim
    // together.
    painter.setOpacity(drawnOpacity());

    const QRectF bounds = rect();
    QColor textColor;
    if (isPill()) {
        const PillButtonStyle style = pillStyle();
        const qreal radius = bounds.height() / 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.fill);
        painter.drawRoundedRect(bounds, radius, radius);
        textColor = style.textColor;
    } else {
        // A 1-pixel line drawn just inside the edge.
        const QRectF line = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
        // A 1-pixel pen is centred on its path, so the half-pixel inset makes the line cover 0 to
        // 1 inside the edge instead of being cut in half by it.
        const qreal radius = line.height() / 2.0;
        painter.setPen(QPen(Palette::withOpacity(Palette::textMuted(), 0.6), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(line, radius, radius);
        textColor = Palette::textPrimary();
    }

    if (showsFocusRing()) {
        // Drawn over the fill: inset by 1 with a 1.5-pixel pen, the ring covers 0.25 to 1.75
        // pixels inside the edge.
        const QRectF ring = bounds.adjusted(1.0, 1.0, -1.0, -1.0);
        painter.setPen(QPen(Palette::withOpacity(Palette::textOnAccent(), 0.8), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, ring.height() / 2.0, ring.height() / 2.0);
    }

    painter.setFont(font());
    painter.setPen(textColor);
    painter.drawText(bounds.marginsRemoved(insets().toMarginsF()), Qt::AlignCenter, text());
}
