#pragma once

#include "ui/feature.h"

#include <QPointer>
#include <QWidget>

class AboutDialog;
class HistoryModel;
class HistoryWindow;
class QHBoxLayout;
class QMessageBox;
class SidebarView;

// The window's root view: the sidebar, a thin divider, and the page of the selected tool. Only the
// selected tool's page exists; choosing another tool discards it and builds the new one. The
// window keeps the way back to every recorded batch: the History window, and Ctrl+Z wherever no
// page offers its own Undo.
class ContentView : public QWidget {
    Q_OBJECT

public:
    explicit ContentView(bool sidebarExpanded = true, QWidget* parent = nullptr);
    ~ContentView() override;

    Feature selectedFeature() const { return m_selectedFeature; }
    bool sidebarExpanded() const { return m_sidebarExpanded; }

    SidebarView* sidebar() const { return m_sidebar; }
    // The page shown now.
    QWidget* currentPage() const { return m_page; }

    static QSize minimumWindowSize() { return { 900, 620 }; }
    // The minimum size on a screen whose available area is this size: never larger than that
    // area, so that the whole window fits; the page scrolls in what is left.
    static QSize minimumWindowSize(const QSize& available) { return minimumWindowSize().boundedTo(available); }

    // Chooses the folder in the page shown now, as its folder button does.
    void openFolder(const QString& folder);

    // The recorded batches, read when first asked for.
    HistoryModel* history();
    // Opens the History window, or brings it to the front; the window.
    HistoryWindow* showHistory();
    // The History window while it exists.
    HistoryWindow* historyWindow() const;
    // Opens the About dialog; the dialog.
    AboutDialog* showAbout();
    // Offers to take back the newest batch that is not undone, with the question the History
    // window asks; the question, or none when every batch is undone. Once the batch is taken
    // back, the History window shows the outcome.
    QMessageBox* offerUndoOfNewest();

signals:
    void selectedFeatureChanged(Feature feature);
    void sidebarExpandedChanged(bool expanded);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showPage(Feature feature);
    // Sets the minimum size for the screen the window is on now.
    void fitMinimumToScreen();
    // Ctrl+Z: the Undo of the page's result banner while it offers one, else the newest batch.
    void undoFromKeyboard();

    Feature m_selectedFeature = Feature::rename;
    bool m_sidebarExpanded = true;
    SidebarView* m_sidebar;
    QWidget* m_pageArea;
    QHBoxLayout* m_pageLayout;
    QWidget* m_page = nullptr;
    bool m_watchingScreens = false;
    HistoryModel* m_history = nullptr;
    QPointer<HistoryWindow> m_historyWindow;
    QPointer<AboutDialog> m_about;
};
