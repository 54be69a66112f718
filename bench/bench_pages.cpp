// How quickly the tool pages show and scroll a large preview, on the offscreen platform.
//
// For each page: the time from handing its workflow model a scan's outcome (10,000 rename or
// restructure plans, 2,000 duplicate groups) to the first painted frame of the page, and the
// time to scroll the list from top to bottom one viewport at a time, painting every step; and
// the time a click on a row takes to toggle it and paint the page again.
//
// Usage: bench_pages [plans] [groups]

#include "ui/pages/duplicatesview.h"
#include "ui/pages/planreviewpanel.h"
#include "ui/pages/renameview.h"
#include "ui/pages/restructureview.h"
#include "ui/pages/togglelistview.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/planselection.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

QString folderOf(int i)
{
    return QStringLiteral("/music/Artist %1/Album %2").arg(i % 97).arg(i % 13);
}

// Shows the page, lets the outcome be stored, and paints the page once; milliseconds.
double firstFrame(QWidget* page, const std::function<void()>& handOver)
{
    // The empty page is on screen before the outcome arrives.
    QCoreApplication::processEvents();
    page->grab();
    QElapsedTimer timer;
    timer.start();
    handOver();
    QCoreApplication::processEvents();
    page->grab();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Scrolls the list from top to bottom, one viewport per step, painting each step; milliseconds.
double scrollThrough(ToggleListView* list, int* steps)
{
    QScrollBar* bar = list->verticalScrollBar();
    bar->setValue(0);
    QElapsedTimer timer;
    timer.start();
    *steps = 0;
    for (;;) {
        list->viewport()->grab();
        ++*steps;
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(bar->value() + bar->pageStep());
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Toggles the list's first row by a click and paints the page again, ten times; the mean in milliseconds.
double toggleOnce(QWidget* page, ToggleListView* list)
{
    list->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCoreApplication::processEvents();
        page->grab();
    }
    return double(timer.nsecsElapsed()) / 1e6 / 10;
}

void report(const char* page, int rows, const char* noun, double first, double scroll, int steps, double toggle)
{
    std::printf("%-20s %6d %-6s  first frame %7.1f ms   scroll top to bottom %7.1f ms (%d viewports)   "
                "one toggle %5.1f ms\n",
        page, rows, noun, first, scroll, steps, toggle);
}

// Times one page: its first frame after the hand-over, a scroll through its list and one toggle.
void measure(const char* name, int rows, const char* noun, QWidget* page, ToggleListView* list,
    const std::function<void()>& handOver)
{
    const double first = firstFrame(page, handOver);
    int steps = 0;
    const double scroll = scrollThrough(list, &steps);
    const double toggle = toggleOnce(page, list);
    report(name, rows, noun, first, scroll, steps, toggle);
}

// Times a rename or restructure page showing the plans, all of them included.
template <typename Page, typename Plan> void measurePlanPage(const char* name, const QList<Plan>& plans, int skipped)
{
    Page page;
    page.resize(1100, 900);
    page.show();
    const QSet<QUuid> ids = PlanSelection::idsOf(plans);
    auto* model = page.model();
    measure(name, int(plans.size()), "plans", &page, page.review()->planList(), [&] {
        model->setPlans(plans);
        model->setSelectedIDs(ids);
        model->setSkipped(skipped);
        model->setScanned(true);
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int planCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int groupCount = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;

    {
        QList<RenameEngine::Plan> plans;
        for (int i = 0; i < planCount; ++i) {
            RenameEngine::Plan plan;
            plan.id = QUuid::createUuid();
            plan.url = folderOf(i) + QStringLiteral("/%1 - untitled download [x%2].mp3").arg(i).arg(i * 7919);
            plan.newName = QStringLiteral("Song number %1 - Artist %2.mp3").arg(i).arg(i % 97);
            plans.append(plan);
        }
        measurePlanPage<RenameView>("Change File Name", plans, 3);
    }
    {
        QList<RestructureEngine::Plan> plans;
        for (int i = 0; i < planCount; ++i) {
            RestructureEngine::Plan plan;
            plan.id = QUuid::createUuid();
            plan.url = QStringLiteral("/music/incoming/Track %1.flac").arg(i);
            plan.relativeFolder = QStringLiteral("Artist %1/Album %2").arg(i % 97).arg(i % 13);
            plan.destination
                = QStringLiteral("/music/") + plan.relativeFolder + QStringLiteral("/Track %1.flac").arg(i);
            plans.append(plan);
        }
        measurePlanPage<RestructureView>("Restructure Folders", plans, 0);
    }
    {
        DuplicatesView page;
        page.resize(1100, 900);
        page.show();
        QList<DuplicateFinder::Group> groups;
        QSet<QString> paths;
        for (int i = 0; i < groupCount; ++i) {
            DuplicateFinder::Group group;
            group.id = QUuid::createUuid();
            group.keeper = folderOf(i) + QStringLiteral("/Track %1.mp3").arg(i);
            group.fileSize = 3'000'000 + i;
            for (int copy = 1; copy <= 1 + i % 3; ++copy) {
                group.duplicates.append(folderOf(i + copy) + QStringLiteral("/Track %1 (%2).mp3").arg(i).arg(copy));
                paths.insert(group.duplicates.constLast());
            }
            groups.append(group);
        }
        DuplicatesViewModel* model = page.model();
        measure("Remove Duplicates", groupCount, "groups", &page, page.groupList(), [&] {
            model->setGroups(groups);
            model->setSelectedPaths(paths);
            model->setScanned(true);
        });
    }
    return 0;
}
