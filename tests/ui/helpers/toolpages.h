#pragma once

#include "support/testtree.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/resultbanner.h"
#include "ui/contentview.h"
#include "ui/pages/duplicatesview.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/planreviewpanel.h"
#include "ui/pages/renameview.h"
#include "ui/pages/restructureview.h"
#include "ui/sidebaritem.h"
#include "ui/sidebarview.h"
#include "ui/styledbutton.h"
#include "ui/tessarinapp.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>

// The controls that the three tool pages have in common, whichever page it is, so that one test
// table can run over all three tools.
namespace ToolPages {

struct Controls {
    FeaturePage* page = nullptr;
    FolderPickerRow* folderRow = nullptr;
    StyledButton* scan = nullptr; // "Scan Files", "Find Duplicates", "Preview Changes"
    ToggleListView* list = nullptr;
    StyledButton* confirm = nullptr;
    StyledButton* cancel = nullptr;
    QObject* model = nullptr;
    std::function<bool()> scanned;
    std::function<bool()> isScanning;
    std::function<void(PathChooser)> setFolderChooser;
    ResultBanner* banner = nullptr; // the result of a confirmed batch, with Undo
    QLabel* unreadable = nullptr; // beside the preview: what the scan could not read
    FailureList* failures = nullptr;
};

inline Controls controls(QWidget* widget)
{
    Controls c;
    if (auto* page = qobject_cast<RenameView*>(widget)) {
        RenameViewModel* model = page->model();
        c = { page, page->folderRow(), page->review()->scanButton(), page->review()->planList(),
            page->review()->confirmButton(), page->review()->cancelButton(), model,
            [model] { return model->scanned(); }, [model] { return model->isScanning(); },
            [page](PathChooser chooser) { page->setFolderChooser(std::move(chooser)); } };
    } else if (auto* page = qobject_cast<RestructureView*>(widget)) {
        RestructureViewModel* model = page->model();
        c = { page, page->folderRow(), page->review()->scanButton(), page->review()->planList(),
            page->review()->confirmButton(), page->review()->cancelButton(), model,
            [model] { return model->scanned(); }, [model] { return model->isScanning(); },
            [page](PathChooser chooser) { page->setFolderChooser(std::move(chooser)); } };
    } else if (auto* page = qobject_cast<DuplicatesView*>(widget)) {
        DuplicatesViewModel* model = page->model();
        c = { page, page->folderRow(), page->findButton(), page->groupList(), page->confirmButton(),
            page->cancelButton(), model, [model] { return model->scanned(); }, [model] { return model->isScanning(); },
            [page](PathChooser chooser) { page->setFolderChooser(std::move(chooser)); } };
    }
    PlanReviewPanel* review = nullptr;
    if (auto* page = qobject_cast<RenameView*>(widget))
        review = page->review();
    else if (auto* page = qobject_cast<RestructureView*>(widget))
        review = page->review();
    if (review) {
        c.banner = review->banner();
        c.unreadable = review->unreadableLabel();
        c.failures = review->failureList();
    } else if (auto* page = qobject_cast<DuplicatesView*>(widget)) {
        c.banner = page->banner();
        c.unreadable = page->unreadableLabel();
        c.failures = page->failureList();
    }
    return c;
}

// The three tools by name, for test tables.
inline QList<std::pair<const char*, Feature>> tools()
{
    return { { "rename", Feature::rename }, { "duplicates", Feature::duplicates },
        { "restructure", Feature::restructure } };
}

// A test table with one row per tool, in the column "feature".
inline void addToolRows()
{
    QTest::addColumn<Feature>("feature");
    for (const auto& [name, feature] : tools())
        QTest::newRow(name) << feature;
}

// A new window, shown and active, so that it has the keyboard; no window when it did not become active.
inline std::unique_ptr<ContentView> activeWindow()
{
    auto window = TessarinApp::createWindow();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// A tree in which every tool finds work: two identical tagged files in a folder of their own.
inline void fillTree(const QString& root)
{
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), root, QStringLiteral("in/one.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), root, QStringLiteral("in/two.mp3"));
}

// Opens the tool in the window by clicking its sidebar item; its controls.
inline Controls open(ContentView* window, Feature feature)
{
    SidebarItem* item = window->sidebar()->item(feature);
    QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
    return controls(window->currentPage());
}

// A folder chooser that answers the folder.
inline PathChooser answering(const QString& folder)
{
    return [folder](QWidget*) { return std::optional<QString>(folder); };
}

// Opens the tool and chooses the folder with the folder button; the tool's controls.
inline Controls openAt(ContentView* window, Feature feature, const QString& folder)
{
    Controls tool = open(window, feature);
    tool.setFolderChooser(answering(folder));
    QTest::mouseClick(tool.folderRow->button(), Qt::LeftButton, {}, tool.folderRow->button()->rect().center());
    return tool;
}

// Opens the tool, chooses the folder with the folder button and runs a scan to its end; the
// tool's controls, with no page when the scan did not end.
inline Controls scanned(ContentView* window, Feature feature, const QString& folder)
{
    Controls tool = openAt(window, feature, folder);
    QTest::mouseClick(tool.scan, Qt::LeftButton, {}, tool.scan->rect().center());
    if (!QTest::qWaitFor([&tool] { return tool.scanned(); }, 20000))
        tool.page = nullptr;
    return tool;
}

} // namespace ToolPages
