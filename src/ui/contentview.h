#pragma once

#include "ui/feature.h"

#include <QWidget>

class QHBoxLayout;
class SidebarView;

// The window's root view: the sidebar, a thin divider, and the page of the selected tool. Only the
// selected tool's page exists; choosing another tool discards it and builds the new one.
class ContentView : public QWidget {
    Q_OBJECT

public:
    explicit ContentView(QWidget* parent = nullptr);

    Feature selectedFeature() const { return m_selectedFeature; }
    bool sidebarExpanded() const { return m_sidebarExpanded; }

    SidebarView* sidebar() const { return m_sidebar; }
    // The page shown now.
    QWidget* currentPage() const { return m_page; }

    static QSize minimumWindowSize() { return { 900, 620 }; }
    // The minimum size on a screen whose available area is this size: never larger than that
    // area, so that the whole window fits; the page scrolls in what is left.
    static QSize minimumWindowSize(const QSize& available) { return minimumWindowSize().boundedTo(available); }

signals:
    void selectedFeatureChanged(Feature feature);
    void sidebarExpandedChanged(bool expanded);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPage(Feature feature);
    // Sets the minimum size for the screen the window is on now.
    void fitMinimumToScreen();

    Feature m_selectedFeature = Feature::rename;
    bool m_sidebarExpanded = true;
    SidebarView* m_sidebar;
    QWidget* m_pageArea;
    QHBoxLayout* m_pageLayout;
    QWidget* m_page = nullptr;
    bool m_watchingScreens = false;
};
