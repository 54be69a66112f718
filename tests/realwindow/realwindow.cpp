// Opens the application's window on a real display, drives one flow per tool over a library
// folder with the mouse, then one tool with the keyboard alone, and saves a screenshot of each
// page with its preview and its result.
//
// Usage: tessarin_realwindow <library> <screenshot folder>
// The library holds five folders: rename/, duplicates/ and restructure/, one per tool, large/
// for a scan that is stopped, and keyboard/ for the keyboard-only run.

#include "model/translations.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/resultbanner.h"
#include "ui/components/scanprogressview.h"
#include "ui/contentview.h"
#include "ui/pages/duplicatesview.h"
#include "ui/pages/grouplistmodel.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/planreviewpanel.h"
#include "ui/pages/renameview.h"
#include "ui/pages/restructureview.h"
#include "ui/pages/togglelistview.h"
#include "ui/sidebaritem.h"
#include "ui/sidebarview.h"
#include "ui/styledbutton.h"
#include "ui/tessarinapp.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

int failures = 0;

void check(bool ok, const char* what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok)
        ++failures;
}

// Lets the window settle: events, layouts, animations.
void settle(int ms = 300)
{
    QTest::qWait(ms);
}

bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(20);
    return condition();
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    settle(150);
}

void clickRow(ToggleListView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 120, rect.center().y()));
    settle(150);
}

// Scrolls the page so that the widget is in view, then saves the whole window.
void shoot(ContentView* window, FeaturePage* page, QWidget* focus, const QString& file)
{
    page->ensureWidgetVisible(focus, 0, 40);
    settle();
    const bool saved = window->grab().save(file);
    check(saved, qPrintable(QStringLiteral("saved ") + file));
}

// Presses the keys where the keyboard focus is, as a user at the keyboard does.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
    settle(150);
}

// Presses Tab until the focus is on the widget; false when it never comes.
bool tabTo(QWidget* window, const QWidget* widget)
{
    for (int i = 0; i < 20 && QApplication::focusWidget() != widget; ++i)
        press(window, Qt::Key_Tab);
    return QApplication::focusWidget() == widget;
}

template <typename Page> Page* openTool(ContentView* window, Feature feature)
{
    click(window->sidebar()->item(feature));
    settle();
    auto* page = qobject_cast<Page*>(window->currentPage());
    check(page != nullptr, qPrintable(QStringLiteral("opened ") + title(feature)));
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Translations::install(Translations::requestedLanguages());
    TessarinApp::applyAppearance(application);
    if (argc < 3) {
        std::fprintf(stderr, "usage: tessarin_realwindow <library> <screenshot folder>\n");
        return 2;
    }
    const QString library = QString::fromLocal8Bit(argv[1]);
    const QDir shots(QString::fromLocal8Bit(argv[2]));
    const auto chooser
        = [](const QString& folder) { return [folder](QWidget*) { return std::optional<QString>(folder); }; };

    std::unique_ptr<ContentView> window = TessarinApp::createWindow();
    window->resize(1180, 980);
    window->show();
    check(QTest::qWaitForWindowExposed(window.get()), "window shown");
    settle(600);

    // Change File Name: names from the tags; one file vanishes before the confirmation.
    if (auto* page = openTool<RenameView>(window.get(), Feature::rename)) {
        const QString folder = library + QStringLiteral("/rename");
        page->setFolderChooser(chooser(folder));
        click(page->folderRow()->button());
        click(page->review()->scanButton());
        check(waitFor([page] { return page->model()->scanned(); }), "rename scan finished");
        settle();
        clickRow(page->review()->planList(), 1);
        shoot(
            window.get(), page, page->review()->confirmButton(), shots.filePath(QStringLiteral("rename-preview.png")));
        const auto plans = page->model()->plans();
        if (!plans.isEmpty())
            QFile::remove(plans.constFirst().url);
        click(page->review()->confirmButton());
        check(!page->model()->resultMessage().isEmpty(), "rename result shown");
        shoot(window.get(), page, page->review()->failureList(), shots.filePath(QStringLiteral("rename-result.png")));
    }

    // Remove Duplicates: one copy left out, the rest moved to the Trash.
    if (auto* page = openTool<DuplicatesView>(window.get(), Feature::duplicates)) {
        const QString folder = library + QStringLiteral("/duplicates");
        page->setFolderChooser(chooser(folder));
        click(page->folderRow()->button());
        click(page->findButton());
        check(waitFor([page] { return page->model()->scanned(); }), "duplicates scan finished");
        settle();
        clickRow(page->groupList(), 1);
        shoot(window.get(), page, page->confirmButton(), shots.filePath(QStringLiteral("duplicates-preview.png")));
        click(page->confirmButton());
        check(!page->model()->resultMessage().isEmpty(), "duplicates result shown");
        shoot(window.get(), page, page->banner(), shots.filePath(QStringLiteral("duplicates-result.png")));
    }

    // A scan of two large files, seen while it hashes, then stopped.
    if (auto* page = openTool<DuplicatesView>(window.get(), Feature::duplicates)) {
        page->setFolderChooser(chooser(library + QStringLiteral("/large")));
        click(page->folderRow()->button());
        click(page->findButton());
        check(waitFor([page] { return page->model()->progressValue() >= 1; }), "large scan hashing");
        shoot(window.get(), page, page->progressView(), shots.filePath(QStringLiteral("duplicates-scanning.png")));
        click(page->progressView()->stopButton());
        check(!page->model()->isScanning() && page->findButton()->isVisible(), "large scan stopped");
        check(page->stoppedLabel()->isVisible(), "stopped scan says so");
    }

    // A folder that went away after it was chosen: a warning, and the search stays on offer.
    if (auto* page = openTool<DuplicatesView>(window.get(), Feature::duplicates)) {
        const QString folder = library + QStringLiteral("/unplugged");
        QDir().mkpath(folder);
        page->setFolderChooser(chooser(folder));
        click(page->folderRow()->button());
        QDir(folder).removeRecursively();
        click(page->findButton());
        check(waitFor([page] { return !page->model()->folderProblem().isEmpty(); }), "vanished folder reported");
        settle();
        shoot(window.get(), page, page->banner(), shots.filePath(QStringLiteral("duplicates-vanished-folder.png")));
    }

    // Restructure Folders: by artist; a destination is taken before the confirmation.
    if (auto* page = openTool<RestructureView>(window.get(), Feature::restructure)) {
        const QString folder = library + QStringLiteral("/restructure");
        page->setFolderChooser(chooser(folder));
        click(page->folderRow()->button());
        click(page->review()->scanButton());
        check(waitFor([page] { return page->model()->scanned(); }), "restructure scan finished");
        settle();
        shoot(window.get(), page, page->review()->confirmButton(),
            shots.filePath(QStringLiteral("restructure-preview.png")));
        const auto plans = page->model()->plans();
        if (!plans.isEmpty()) {
            QDir().mkpath(QFileInfo(plans.constFirst().destination).absolutePath());
            QFile blocker(plans.constFirst().destination);
            blocker.open(QIODevice::WriteOnly);
            blocker.write("in the way");
        }
        click(page->review()->confirmButton());
        check(!page->model()->resultMessage().isEmpty(), "restructure result shown");
        shoot(window.get(), page, page->review()->failureList(),
            shots.filePath(QStringLiteral("restructure-result.png")));
    }

    // Remove Duplicates with the keyboard alone, from the folder choice to the result and its
    // undo. Only the folder dialog is answered for the user.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    check(QTest::qWaitForWindowActive(window.get()), "window active for the keyboard");
    press(window.get(), Qt::Key_2, Qt::ControlModifier);
    if (auto* page = qobject_cast<DuplicatesView*>(window->currentPage())) {
        const QString folder = library + QStringLiteral("/keyboard");
        page->setFolderChooser(chooser(folder));
        press(window.get(), Qt::Key_O, Qt::ControlModifier);
        check(page->model()->folder() == folder, "keyboard: Ctrl+O chose the folder");
        press(window.get(), Qt::Key_Return);
        check(waitFor([page] { return page->model()->scanned(); }), "keyboard: Return ran the scan");
        settle();
        check(page->model()->selectedPaths().size() == 2, "keyboard: both copies are proposed");
        // The dump folder's copies were kept; on each copy line, the menu key and Return keep the
        // copy in its album folder instead.
        check(tabTo(window.get(), page->groupList()), "keyboard: Tab reached the list");
        ToggleListView* list = page->groupList();
        GroupListModel* lines = page->groupLines();
        int kept = 0;
        for (int line = 0; line < lines->rowCount(); ++line) {
            if (lines->kindAt(line) != GroupListModel::Kind::duplicate)
                continue;
            for (int i = 0; i < lines->rowCount() && list->currentIndex().row() < line; ++i)
                press(window.get(), Qt::Key_Down);
            press(window.get(), Qt::Key_Menu);
            if (QWidget* menu = QApplication::activePopupWidget()) {
                QTest::keyClick(menu, Qt::Key_Return);
                settle(150);
                ++kept;
            }
        }
        bool originalsKept = kept == 2;
        for (const DuplicateFinder::Group& group : page->model()->groups())
            originalsKept = originalsKept && !group.keeper.contains(QStringLiteral("/Copies/"));
        check(originalsKept, "keyboard: the menu key kept the copies in the album folders");
        check(tabTo(window.get(), page->confirmButton()), "keyboard: Tab reached Confirm");
        shoot(window.get(), page, page->confirmButton(), shots.filePath(QStringLiteral("keyboard-preview.png")));
        press(window.get(), Qt::Key_Space);
        check(waitFor([page] { return !page->model()->resultMessage().isEmpty(); }), "keyboard: Space confirmed");
        check(QDir(folder + QStringLiteral("/Copies")).entryList(QDir::Files).isEmpty(),
            "keyboard: the dump folder's copies went to the Trash");
        check(!window->sidebar()->isAncestorOf(QApplication::focusWidget()), "keyboard: the focus stayed on the page");
        shoot(window.get(), page, page->banner(), shots.filePath(QStringLiteral("keyboard-result.png")));
        press(window.get(), Qt::Key_Z, Qt::ControlModifier);
        check(waitFor([page] { return !page->model()->canUndo(); }), "keyboard: Ctrl+Z undid the batch");
        check(QDir(folder + QStringLiteral("/Copies")).entryList(QDir::Files).size() == 2,
            "keyboard: the trashed copies are back");
    } else {
        check(false, "keyboard: Ctrl+2 opened Remove Duplicates");
    }

    std::printf("%s\n", failures == 0 ? "all flows ran" : "some steps failed");
    return failures == 0 ? 0 : 1;
}
