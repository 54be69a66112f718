#pragma once

#include "ui/feature.h"

#include <QList>
#include <QVariantAnimation>
#include <QWidget>

class CollapseButton;
class FooterButton;
class GradientText;
class SidebarItem;

// The navigation column: the wordmark, one item per tool, and in the footer the History and About
// buttons and the collapse button. It is 224 pixels wide when expanded, or wider when a title in the
// user's language needs more, and 64 when collapsed, and springs between the two.
class SidebarView : public QWidget {
    Q_OBJECT

public:
    static constexpr int expandedWidth = 224;
    static constexpr int collapsedWidth = 64;

    explicit SidebarView(Feature selected = Feature::rename, bool expanded = true, QWidget* parent = nullptr);

    Feature selected() const { return m_selected; }
    void setSelected(Feature selected);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    // The width when expanded: expandedWidth, or what the widest title needs.
    int fullWidth() const { return m_fullWidth; }

    // 1 fully expanded, 0 fully collapsed; follows the width animation.
    qreal expansion() const { return m_expansion; }
    // True while the width is changing.
    bool isAnimating() const;

    QList<SidebarItem*> items() const { return m_items; }
    SidebarItem* item(Feature feature) const;
    CollapseButton* collapseButton() const { return m_collapse; }
    FooterButton* historyButton() const { return m_history; }
    FooterButton* aboutButton() const { return m_about; }
    GradientText* wordmark() const { return m_wordmark; }
    GradientText* shortWordmark() const { return m_shortWordmark; }

    // The full wordmark and its two-letter form.
    static QString wordmarkText();
    static QString shortWordmarkText();

signals:
    void selectedChanged(Feature selected);
    void expandedChanged(bool expanded);
    // The user asked for the history of batches, or for the About dialog.
    void historyRequested();
    void aboutRequested();

private:
    void applyExpansion(qreal expansion);

    Feature m_selected;
    bool m_expanded;
    qreal m_expansion;
    int m_fullWidth = expandedWidth;
    QVariantAnimation m_animation;
    QList<SidebarItem*> m_items;
    CollapseButton* m_collapse;
    FooterButton* m_history;
    FooterButton* m_about;
    GradientText* m_wordmark;
    GradientText* m_shortWordmark;
};
