/*
 * Draws a page step as a rounded card with a numbered header and room for any views below it. The
 * constructor puts the header first in a vertical layout, and later content is appended to that
 * same layout, so views appear in the order they are added. Card and badge paint their own
 * backgrounds, and child widgets are drawn on top.
 */
#include "ui/components/stepcard.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/textstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The step number on a circle filled with the accent gradient.
class NumberBadge : public QLabel {
public:
    NumberBadge(int number, QWidget* parent)
        : QLabel(QString::number(number), parent)
    {
        styleText(this, Fonts::system(13, QFont::ExtraBold, Fonts::Design::monospaced), Palette::textOnAccent());
        setAlignment(Qt::AlignCenter);
        setFixedSize(26, 26);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // This painter must end before QLabel::paintEvent() opens its own on the same widget,
            // as a paint device takes one painter at a time. The inner block ends it, and the
            // number is then drawn over the circle.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            const QRectF circle = rect();
            painter.setBrush(Palette::spanning(Palette::accentGradient(), circle));
            painter.drawEllipse(circle);
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

StepCard::StepCard(int number, const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_number(number)
{
    m_numberLabel = new NumberBadge(number, this);
    m_titleLabel = makeLabel(title.toUpper(),
        Fonts::spaced(Fonts::system(12, QFont::Bold, Fonts::Design::monospaced), 1.5), Palette::gold(), this);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(m_numberLabel, 0, Qt::AlignVCenter);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(18, 18, 18, 18);
    m_layout->setSpacing(14);
    m_layout->addLayout(header);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StepCard::addContent(QWidget* view)
{
    // The layout makes the view a child of the card, which then owns it.
    m_layout->addWidget(view);
}

void StepCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border is a 1-pixel line just inside the card's edge.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Palette::withOpacity(Palette::accent(), 0.12), 1.0));
    painter.setBrush(Palette::surface());
    painter.drawRoundedRect(card, 14, 14);
}
