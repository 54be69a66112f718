/*
 * Builds the main window from a sidebar, a divider and one page, and ties them together with
 * signals. A choice in the sidebar updates m_selectedFeature, replaces the page through showPage
 * and is then passed on by selectedFeatureChanged. The history model is created on first use and
 * shared by the History window and the keyboard undo, so both work on the same batches. The
 * History and About windows are held in QPointers, which turn null once the window is deleted, so
 * the next request builds a new one. On closing, the size, maximized state and sidebar state go to
 * WindowSettings.
 */
#include "ui/contentview.h"

#include "ui/aboutdialog.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/resultbanner.h"
#include "ui/historywindow.h"
#include "ui/pages/pagefactory.h"
#include "ui/palette.h"
#include "ui/shortcuts.h"
#include "ui/sidebarview.h"
#include "ui/styledbutton.h"
#include "ui/undoconfirmation.h"
#include "ui/windowsettings.h"
#include "workflows/historymodel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace {

// A vertical line one pixel wide in the accent colour at low opacity.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent)
    {
        setFixedWidth(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Palette::withOpacity(Palette::accent(), 0.15));
    }
};

} // namespace

ContentView::ContentView(bool sidebarExpanded, QWidget* parent)
    : QWidget(parent)
    , m_sidebarExpanded(sidebarExpanded)
{
    setWindowTitle(QStringLiteral("Tessarin"));
    fitMinimumToScreen();
    Palette::fillBackground(this, Palette::background());

    // The sidebar starts from the same m_selectedFeature that showPage gets at the end of the
    // constructor, so the two agree without a signal.
    m_sidebar = new SidebarView(m_selectedFeature, m_sidebarExpanded, this);
    m_pageArea = new QWidget(this);
    m_pageLayout = new QHBoxLayout(m_pageArea);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_sidebar);
    row->addWidget(new Divider(this));
    row->addWidget(m_pageArea, 1);

    connect(m_sidebar, &SidebarView::selectedChanged, this, [this](Feature feature) {
        // The member and the page change before the signal goes out, so a listener that calls
        // selectedFeature() or currentPage() sees the new tool.
        m_selectedFeature = feature;
        showPage(feature);
        emit selectedFeatureChanged(feature);
    });
    connect(m_sidebar, &SidebarView::expandedChanged, this, [this](bool expanded) {
        m_sidebarExpanded = expanded;
        emit sidebarExpandedChanged(expanded);
    });
    connect(m_sidebar, &SidebarView::historyRequested, this, &ContentView::showHistory);
    connect(m_sidebar, &SidebarView::aboutRequested, this, &ContentView::showAbout);
    addCloseShortcut(this);
    addQuitShortcut(this);
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &ContentView::undoFromKeyboard);
    showPage(m_selectedFeature);
}

void ContentView::fitMinimumToScreen()
{
    const QScreen* screen = this->screen();
    // With 1280 x 600 available the minimum becomes 900 x 600; without a screen it stays 900 x
    // 620.
    setMinimumSize(screen ? minimumWindowSize(screen->availableGeometry().size()) : minimumWindowSize());
}

void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window may move to another screen, and a screen's free area changes with its panels.
    if (m_watchingScreens || !windowHandle())
        return;
    // The native window exists only once the widget has been created, so the connections wait for
    // the first show; the flag keeps later shows from adding them again.
    m_watchingScreens = true;
    // Coming back to a screen seen before would connect it twice but for the unique connection. A
    // screen left behind stays connected, yet the slot measures the current one.
    const auto watch = [this](QScreen* screen) {
        if (screen)
            connect(screen, &QScreen::availableGeometryChanged, this, &ContentView::fitMinimumToScreen,
                Qt::UniqueConnection);
        fitMinimumToScreen();
    };
    connect(windowHandle(), &QWindow::screenChanged, this, watch);
    watch(windowHandle()->screen());
}

ContentView::~ContentView() = default;

void ContentView::openFolder(const QString& folder)
{
    if (auto* row = m_page ? m_page->findChild<FolderPickerRow*>() : nullptr)
        row->pick(folder);
}

HistoryModel* ContentView::history()
{
    if (!m_history)
        m_history = new HistoryModel(this);
    return m_history;
}

HistoryWindow* ContentView::historyWindow() const
{
    return m_historyWindow;
}

HistoryWindow* ContentView::showHistory()
{
    if (!m_historyWindow)
        m_historyWindow = new HistoryWindow(history(), this);
    // Asked for again while open: the list catches up with batches recorded meanwhile.
    history()->reload();
    m_historyWindow->show();
    m_historyWindow->raise();
    m_historyWindow->activateWindow();
    return m_historyWindow;
}

AboutDialog* ContentView::showAbout()
{
    if (!m_about) {
        // Closing deletes the dialog and so clears m_about; asking while it is open reuses it.
        m_about = new AboutDialog(this);
        m_about->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_about->open();
    return m_about;
}

QMessageBox* ContentView::offerUndoOfNewest()
{
    history()->reload();
    const std::optional<HistoryModel::Batch> newest = history()->newestToUndo();
    if (!newest)
        return nullptr;
    // The callback can outlive this call, so it keeps a copy of the id, not a reference to the
    // local batch.
    return UndoConfirmation::ask(this, *newest, [this, id = newest->id] {
        history()->undo(id);
        showHistory();
    });
}

void ContentView::undoFromKeyboard()
{
    // A page whose result banner offers Undo keeps the key for that batch.
    if (m_page) {
        for (ResultBanner* banner : m_page->findChildren<ResultBanner*>()) {
            StyledButton* undo = banner->undoButton();
            // isVisible() is also false when a parent is hidden, so the button of a hidden banner
            // does not take the key.
            if (undo->isVisible() && undo->isEnabled()) {
                undo->click();
                return;
            }
        }
    }
    if (!offerUndoOfNewest())
        QApplication::beep();
}

void ContentView::closeEvent(QCloseEvent* event)
{
    WindowSettings::State state;
    state.maximized = isMaximized();
    // While maximized, size() is that of the full screen area; normalGeometry() gives the size to
    // return to. An empty one leaves the state's own default.
    const QSize normalSize = state.maximized ? normalGeometry().size() : size();
    if (normalSize.isValid() && !normalSize.isEmpty())
        state.size = normalSize;
    state.sidebarExpanded = m_sidebarExpanded;
    WindowSettings::store(state);
    if (m_historyWindow)
        m_historyWindow->close();
    QWidget::closeEvent(event);
}

// The first call comes from the constructor, when m_page is null and the delete does nothing.
// Later, deleting the page also takes it out of the layout.
void ContentView::showPage(Feature feature)
{
    // The old page goes at once, and with it its model and everything it showed.
    delete m_page;
    m_page = createPage(feature, m_pageArea);
    m_pageLayout->addWidget(m_page);
    m_page->show();
    // When nothing holds the keyboard focus (the old page had it, or a shortcut switched tools),
    // the new page takes it, so that its keys (Return) reach it.
    const QWidget* focus = focusWidget();
    if (!focus || !focus->isVisible())
        m_page->setFocus(Qt::OtherFocusReason);
}
