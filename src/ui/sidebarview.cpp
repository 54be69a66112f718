/*
 * Builds a navigation column and keeps its two pieces of state, the chosen feature and the
 * expansion, in step with the child widgets. Clicks on the items go through setSelected, and
 * clicks on the collapse button go through setExpanded, which starts an animation from the current
 * expansion. Each animation value arrives in applyExpansion, which sets the width, the wordmark
 * cross-fade and the title opacities together. History and About clicks are only passed on as
 * signals, so whoever owns the view must act on them.
 */
#include "ui/sidebarview.h"

#include "ui/collapsebutton.h"
#include "ui/fonts.h"
#include "ui/footerbutton.h"
#include "ui/gradienttext.h"
#include "ui/palette.h"
#include "ui/shortcuts.h"
#include "ui/sidebaritem.h"
#include "ui/spring.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// With 0.28 and 0.85 the spring settles in about 0.396 s, which the animation takes as 395 ms, and
// overshoots by about 0.6 percent.
constexpr double springResponse = 0.28;
constexpr double springDamping = 0.85;

// QEasingCurve accepts only a plain function without captures, so the spring's parameters are
// constants of this file. Progress 0 to 1 is stretched over the settle time, and the result may
// pass 1 briefly.
qreal springEasing(qreal progress)
{
    const double duration = Spring::settleTime(springResponse, springDamping);
    return Spring::position(progress * duration, springResponse, springDamping);
}

} // namespace

SidebarView::SidebarView(Feature selected, bool expanded, QWidget* parent)
    : QWidget(parent)
    , m_selected(selected)
    , m_expanded(expanded)
    , m_expansion(expanded ? 1.0 : 0.0)
{
    Palette::fillBackground(this, Palette::backgroundDeep());

    // Header: the wordmark, or its two-letter form when collapsed.
    m_wordmark = new GradientText(wordmarkText(),
        Fonts::italic(Fonts::system(22, QFont::ExtraBold, Fonts::Design::serif)), Palette::brandGradient(), this);
    m_wordmark->setMinimumScale(0.7);
    // Ignored keeps the wordmark's natural width out of the layout, so the text cannot hold the
    // column wider than the width applyExpansion sets.
    m_wordmark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_shortWordmark = new GradientText(shortWordmarkText(),
        Fonts::italic(Fonts::system(24, QFont::ExtraBold, Fonts::Design::serif)), Palette::brandGradient(), this);
    m_shortWordmark->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_shortWordmark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* header = new QGridLayout;
    header->setContentsMargins(6, 18, 6, 26);
    header->addWidget(m_wordmark, 0, 0);
    // Both forms share one grid cell, so they cross-fade in place.
    header->addWidget(m_shortWordmark, 0, 0);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 0, 10, 14);
    column->setSpacing(0);
    column->addLayout(header);
    for (const Feature feature : allFeatures()) {
        auto* item = new SidebarItem(feature, this);
        item->setSelected(feature == m_selected);
        // The feature is captured by value because the loop variable is gone by the time the item
        // is clicked.
        connect(item, &SidebarItem::clicked, this, [this, feature] { setSelected(feature); });
        m_items.append(item);
        column->addWidget(item);
        column->addSpacing(6);
    }
    // The stretch takes the spare height and holds the footer buttons at the bottom.
    column->addStretch(1);
    m_history = new FooterButton(QStringLiteral("clock.arrow.circlepath"), tr("History"), this);
    setShortcut(m_history, QKeySequence(Qt::CTRL | Qt::Key_H), tr("Show the batches and undo them"));
    connect(m_history, &FooterButton::clicked, this, &SidebarView::historyRequested);
    column->addWidget(m_history);
    m_about = new FooterButton(QStringLiteral("info.circle"), tr("About"), this);
    m_about->setToolTip(tr("About Tessarin"));
    m_about->setAccessibleName(m_about->toolTip());
    connect(m_about, &FooterButton::clicked, this, &SidebarView::aboutRequested);
    column->addWidget(m_about);
    m_collapse = new CollapseButton(this);
    connect(m_collapse, &CollapseButton::clicked, this, [this] { setExpanded(!m_expanded); });
    column->addWidget(m_collapse);

    QEasingCurve curve;
    curve.setCustomType(springEasing);
    m_animation.setEasingCurve(curve);
    m_animation.setDuration(int(Spring::settleTime(springResponse, springDamping) * 1000.0));
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { applyExpansion(value.toReal()); });
    // The easing ends within 0.001 of its target, not on it. Setting exactly 0 or 1 here lets the
    // faded wordmark be hidden and the width land on its final value.
    connect(&m_animation, &QVariantAnimation::finished, this, [this] { applyExpansion(m_expanded ? 1.0 : 0.0); });

    // Titles keep to one line; in a language whose titles run longer the sidebar grows instead.
    const QMargins margins = column->contentsMargins();
    // The width starts at 224 and can only grow. With margins of 10 on both sides, a titled width
    // of 190 needs 210 and changes nothing, while 210 needs 230 and widens the column. This must
    // come before applyExpansion, which computes from m_fullWidth.
    for (SidebarItem* item : std::as_const(m_items))
        m_fullWidth = qMax(m_fullWidth, margins.left() + item->titledWidth() + margins.right());
    for (FooterButton* button : std::initializer_list<FooterButton*> { m_history, m_about, m_collapse })
        m_fullWidth = qMax(m_fullWidth, margins.left() + button->titledWidth() + margins.right());

    // The first state is pushed by hand, since setExpanded would return early on an unchanged
    // value. It also means no signal and no animation at construction.
    m_collapse->setExpanded(m_expanded);
    m_history->setShowsTitle(m_expanded);
    m_about->setShowsTitle(m_expanded);
    applyExpansion(m_expansion);
}

void SidebarView::setSelected(Feature selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    for (SidebarItem* item : std::as_const(m_items))
        item->setSelected(item->feature() == selected);
    // Emitted after the member and the items are updated, so a slot that reads the view sees the
    // new selection. Calls from code emit it too, not just clicks.
    emit selectedChanged(selected);
}

void SidebarView::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    m_collapse->setExpanded(expanded);
    m_history->setShowsTitle(expanded);
    m_about->setShowsTitle(expanded);
    m_animation.stop();
    // Starting from the current expansion lets a toggle in mid-animation turn back from where the
    // column is instead of jumping to an end.
    m_animation.setStartValue(m_expansion);
    m_animation.setEndValue(expanded ? 1.0 : 0.0);
    m_animation.start();
    // Announces the new target state as the animation starts; the width settles later.
    emit expandedChanged(expanded);
}

bool SidebarView::isAnimating() const
{
    return m_animation.state() == QAbstractAnimation::Running;
}

// Returns null when no item carries the feature.
SidebarItem* SidebarView::item(Feature feature) const
{
    for (SidebarItem* item : m_items) {
        if (item->feature() == feature)
            return item;
    }
    return nullptr;
}

QString SidebarView::wordmarkText()
{
    return QStringLiteral("Tessarin");
}

QString SidebarView::shortWordmarkText()
{
    return QStringLiteral("Te");
}

void SidebarView::applyExpansion(qreal expansion)
{
    m_expansion = expansion;
    // The spring may overshoot slightly; the width follows it, the fades stay within 0 to 1.
    const int width = qRound(collapsedWidth + (m_fullWidth - collapsedWidth) * expansion);
    // Halfway, a full width of 224 gives 64 + 160 * 0.5 = 144. Overshoot when expanding may add
    // about a pixel, but when collapsing the lower bound holds the column at 64.
    setFixedWidth(qMax(collapsedWidth, width));
    const qreal shown = qBound(0.0, expansion, 1.0);
    m_wordmark->setOpacity(shown);
    m_wordmark->setVisible(shown > 0.0);
    m_shortWordmark->setOpacity(1.0 - shown);
    m_shortWordmark->setVisible(shown < 1.0);
    for (SidebarItem* item : std::as_const(m_items))
        item->setTitleOpacity(shown);
    for (FooterButton* button : std::initializer_list<FooterButton*> { m_history, m_about, m_collapse })
        button->setTitleOpacity(shown);
}
