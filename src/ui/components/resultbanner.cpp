/*
 * Shows the outcome of a batch as an icon and text over a tinted background, with two optional
 * actions. The style selects both icon and colour, which go to the child label, while the
 * background is painted here from the stored style. Button clicks are only passed on as signals,
 * so the owner does the work. A non-empty message is announced to screen readers when the banner
 * appears or when its text changes in view.
 */
#include "ui/components/resultbanner.h"

#include "ui/accessibility.h"

#include "ui/components/symbollabel.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/shortcuts.h"
#include "ui/styledbutton.h"

#include <QHBoxLayout>
#include <QPainter>

ResultBanner::ResultBanner(const QString& message, Style style, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
    , m_message(message)
{
    Accessibility::installInterfaces();
    m_content = new SymbolLabel(iconName(style), message, Fonts::system(13, QFont::DemiBold), color(style), this);
    m_undo = new StyledButton(tr("Undo"), GhostButtonStyle {}, this);
    m_showInFiles = new StyledButton(tr("Show in Files"), GhostButtonStyle {}, this);
    // The window hands Ctrl+Z to this button while it is shown.
    nameShortcut(m_undo, QKeySequence::Undo, tr("Undo the last batch"));
    m_showInFiles->setToolTip(tr("Open the folder in the file manager"));
    connect(m_undo, &StyledButton::clicked, this, &ResultBanner::undoRequested);
    connect(m_showInFiles, &StyledButton::clicked, this, &ResultBanner::showInFilesRequested);
    // An explicit hide keeps a child hidden when its parent is shown, so no action appears until
    // setActions() asks for it.
    m_undo->hide();
    m_showInFiles->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(m_content, 1);
    layout->addWidget(m_undo, 0, Qt::AlignVCenter);
    layout->addWidget(m_showInFiles, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ResultBanner::setActions(bool undo, bool showInFiles)
{
    m_undo->setVisible(undo);
    m_showInFiles->setVisible(showInFiles);
}

void ResultBanner::setMessage(const QString& message)
{
    // Setting the same text again is not announced a second time. A message set while the banner
    // is hidden is spoken later, by showEvent().
    if (message == m_message)
        return;
    m_message = message;
    m_content->setText(message);
    // A new result on a banner in view is spoken at once, as when the banner appears.
    if (isVisible() && !message.isEmpty())
        Accessibility::announce(this);
}

void ResultBanner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_message.isEmpty())
        Accessibility::announce(this);
}

void ResultBanner::setBannerStyle(Style style)
{
    m_style = style;
    m_content->setSymbol(iconName(style));
    m_content->setColor(color(style));
    // The label takes its new icon and colour itself; this repaints the banner's own background.
    update();
}

QString ResultBanner::iconName(Style style)
{
    switch (style) {
    case Style::success:
        return QStringLiteral("checkmark.circle.fill");
    case Style::warning:
        return QStringLiteral("exclamationmark.triangle.fill");
    case Style::error:
        return QStringLiteral("xmark.octagon.fill");
    }
    // Reached only by a value outside the listed styles, which gets an empty name.
    return {};
}

QColor ResultBanner::color(Style style)
{
    switch (style) {
    case Style::success:
        return Palette::success();
    case Style::warning:
        return Palette::warning();
    case Style::error:
        return Palette::error();
    }
    return {};
}

void ResultBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(color(m_style), 0.12));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}
