/*
 * Sends mouse and key events to a ToggleListView and checks which line its toggleRequested signal
 * carries. The plan tests share a fixture that joins model, delegate and view and waits until the
 * view is exposed; the group test wires the same three parts itself and turns the signalled line
 * into a file path through the model. Click points come from the delegates' own area functions, so
 * the tests follow the layout rather than fixed pixels. The last test needs no view and reads the
 * group model's roles directly.
 */
#include "ui/pages/grouplistmodel.h"
#include "ui/pages/planlistmodel.h"
#include "ui/pages/rowlooks.h"
#include "ui/pages/togglelistview.h"

#include <QSignalSpy>
#include <QtTest>

// The lazily painted plan and group lists: what a click or a key press toggles.
class TestToggleList : public QObject {
    Q_OBJECT

private slots:
    void planRowClicks_data();
    void planRowClicks();
    void pressAndReleaseOnDifferentRowsToggleNothing();
    void spaceTogglesTheCurrentRow();
    void heightFollowsTheRowsUpToTheMaximum();
    void groupLineClicks_data();
    void groupLineClicks();
    void includedRoleFollowsTheSelection();
};

namespace {

// Rows differ in their id and in the number in both names, so row 2 goes from "old 2.mp3" to "new
// 2.mp3"; the last two fields keep their defaults.
QList<PlanRow> planRows(int count)
{
    QList<PlanRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append(
            { QUuid::createUuid(), QStringLiteral("old %1.mp3").arg(i), QStringLiteral("new %1.mp3").arg(i), {}, {} });
    return rows;
}

// The order of the members matters: the delegate is created with the view as its parent, so the
// view has to exist first, and the view is destroyed before the model it shows. The raw delegate
// pointer needs no delete because the view owns it.
struct PlanListFixture {
    PlanListModel model;
    ToggleListView view;
    PlanRowDelegate* delegate;

    explicit PlanListFixture(int rows)
        : delegate(new PlanRowDelegate(planRowLook(Qt::white, {}, 1.0), &view))
    {
        model.setRows(planRows(rows));
        view.setItemDelegate(delegate);
        // With uniform sizes a list view measures one item and applies the result to the rest,
        // which keeps the 10000-row case quick.
        view.setUniformItemSizes(true);
        view.setModel(&model);
        // heightFollowsTheRowsUpToTheMaximum() expects this same 320 as the upper limit of the
        // size hint.
        view.setMaximumHeight(320);
        view.resize(600, 320);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
};

DuplicateFinder::Group group(const QString& keeper, const QStringList& duplicates)
{
    return { QUuid::createUuid(), keeper, duplicates, 1000 };
}

} // namespace

void TestToggleList::planRowClicks_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("check box") << QStringLiteral("check");
    QTest::newRow("current name") << QStringLiteral("name");
    QTest::newRow("new name") << QStringLiteral("target");
    QTest::newRow("inset at the left edge") << QStringLiteral("edge");
}

void TestToggleList::planRowClicks()
{
    QFETCH(QString, where);
    PlanListFixture list(5);
    QSignalSpy toggles(&list.view, &ToggleListView::toggleRequested);
    // A row in the middle of the five, so that a signal with a wrong or default line number cannot
    // pass by chance.
    const QModelIndex index = list.model.index(2);
    const QRect row = list.view.visualRect(index);
    QPoint point;
    if (where == u"check")
        point = list.delegate->checkBoxArea(row, index).center();
    else if (where == u"name")
        point = list.delegate->nameArea(row).center();
    else if (where == u"target")
        point = list.delegate->targetArea(row).center();
    else
        point = QPoint(row.left() + 2, row.center().y());
    // Guards the test itself: a point outside the row would click another row or none.
    QVERIFY(row.contains(point));
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, point);
    // Exactly one signal per click, so press and release must not both toggle.
    QCOMPARE(toggles.size(), 1);
    QCOMPARE(toggles.at(0).at(0).toInt(), 2);
}

void TestToggleList::pressAndReleaseOnDifferentRowsToggleNothing()
{
    PlanListFixture list(5);
    QSignalSpy toggles(&list.view, &ToggleListView::toggleRequested);
    // Press on row 0 and release on row 3, with no click in between on either.
    QTest::mousePress(list.view.viewport(), Qt::LeftButton, {}, list.view.visualRect(list.model.index(0)).center());
    QTest::mouseRelease(list.view.viewport(), Qt::LeftButton, {}, list.view.visualRect(list.model.index(3)).center());
    QCOMPARE(toggles.size(), 0);
    // The spy is not cleared, so the zero after this right click covers both gestures.
    QTest::mouseClick(list.view.viewport(), Qt::RightButton, {}, list.view.visualRect(list.model.index(1)).center());
    QCOMPARE(toggles.size(), 0);
}

void TestToggleList::spaceTogglesTheCurrentRow()
{
    PlanListFixture list(5);
    QSignalSpy toggles(&list.view, &ToggleListView::toggleRequested);
    list.view.setFocus();
    // Starting from row 0, Down moves to row 1, and that is the line Space has to report. Keys go
    // to the view, while the mouse events of the other tests go to its viewport.
    list.view.setCurrentIndex(list.model.index(0));
    QTest::keyClick(&list.view, Qt::Key_Down);
    QTest::keyClick(&list.view, Qt::Key_Space);
    QCOMPARE(toggles.size(), 1);
    QCOMPARE(toggles.at(0).at(0).toInt(), 1);
}

void TestToggleList::heightFollowsTheRowsUpToTheMaximum()
{
    PlanListFixture few(3);
    const int rowHeight = few.view.visualRect(few.model.index(0)).height();
    QVERIFY(rowHeight > 0);
    // The expected height is built from the row height the view laid out, so a change of font or
    // padding does not break the test.
    QCOMPARE(few.view.sizeHint().height(), 3 * rowHeight);
    PlanListFixture many(10000);
    QCOMPARE(many.view.sizeHint().height(), 320);
    // Emptying the model of a view already shown must bring the hint down from 320 to 0, so the
    // height has to follow later changes too.
    many.model.setRows({});
    QCOMPARE(many.view.sizeHint().height(), 0);
}

void TestToggleList::groupLineClicks_data()
{
    // Lines are numbered through all groups: 0 is the first kept copy, 1 and 2 its duplicates, 3
    // the second kept copy and 4 its duplicate.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("toggled"); // empty: nothing toggles
    QTest::newRow("kept copy's line") << 0 << QStringLiteral("centre") << QString();
    QTest::newRow("copy's check box") << 1 << QStringLiteral("check") << QStringLiteral("/m/b/Song.mp3");
    QTest::newRow("copy's path") << 2 << QStringLiteral("path") << QStringLiteral("/m/c/Song.mp3");
    QTest::newRow("gap below a card") << 2 << QStringLiteral("bottom") << QString();
    QTest::newRow("second group's copy") << 4 << QStringLiteral("path") << QStringLiteral("/m/y/Other.mp3");
}

void TestToggleList::groupLineClicks()
{
    QFETCH(int, row);
    QFETCH(QString, where);
    QFETCH(QString, toggled);
    GroupListModel model;
    model.setGroups(
        { group(QStringLiteral("/m/a/Song.mp3"), { QStringLiteral("/m/b/Song.mp3"), QStringLiteral("/m/c/Song.mp3") }),
            group(QStringLiteral("/m/x/Other.mp3"), { QStringLiteral("/m/y/Other.mp3") }) });
    ToggleListView view;
    auto* delegate = new GroupRowDelegate(groupRowLook(1.0), &view);
    view.setItemDelegate(delegate);
    view.setModel(&model);
    view.resize(600, 340);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QList<QString> paths;
    // The line is turned into a path as the signal arrives, so the comparison below checks the
    // view's line number and the model's mapping together.
    connect(
        &view, &ToggleListView::toggleRequested, &view, [&](int line) { paths.append(model.duplicatePathAt(line)); });
    const QModelIndex index = model.index(row);
    const QRect rect = view.visualRect(index);
    // The centre of the line is the default and serves the "centre" case; the other cases replace
    // it.
    QPoint point = rect.center();
    if (where == u"check")
        point = delegate->checkBoxArea(rect, index).center();
    else if (where == u"path")
        point = delegate->pathArea(rect, index).center();
    else if (where == u"bottom")
        point = QPoint(rect.center().x(), rect.bottom() - 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    if (toggled.isEmpty())
        QVERIFY2(paths.isEmpty(), qPrintable(paths.value(0)));
    else
        QCOMPARE(paths, QList<QString> { toggled });
}

void TestToggleList::includedRoleFollowsTheSelection()
{
    GroupListModel model;
    model.setGroups({ group(
        QStringLiteral("/m/a/Song.mp3"), { QStringLiteral("/m/b/Song.mp3"), QStringLiteral("/m/c/Song.mp3") }) });
    // Created after setGroups(), so it counts only what setIncluded() emits: one dataChanged,
    // although the set holds two paths.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setIncluded({ QStringLiteral("/m/c/Song.mp3"), QStringLiteral("/m/a/Song.mp3") });
    QCOMPARE(changed.size(), 1);
    // The kept copy is never shown as included, even when its path is in the set.
    QCOMPARE(model.index(0).data(GroupListModel::IncludedRole).toBool(), false);
    QCOMPARE(model.index(1).data(GroupListModel::IncludedRole).toBool(), false);
    QCOMPARE(model.index(2).data(GroupListModel::IncludedRole).toBool(), true);
    QCOMPARE(model.index(0).data(GroupListModel::FolderRole).toString(), QStringLiteral("/m/a"));
}

QTEST_MAIN(TestToggleList)
#include "tst_togglelist.moc"
