#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "model/batchjournal.h"
#include "ui/components/elidedlabel.h"
#include "ui/footerbutton.h"
#include "ui/historywindow.h"
#include "ui/pages/pagecontrols.h"
#include "ui/tessarinapp.h"
#include "ui/undoconfirmation.h"
#include "workflows/historymodel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace PageTesting;
using namespace Qt::StringLiterals;

// The way back to every recorded batch once its page is gone: the History window with an Undo per
// batch, and Ctrl+Z anywhere in the window.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void undoAfterSwitchingTools_data();
    void undoAfterSwitchingTools();
    void ctrlZOffersTheNewestBatch();
    void pageBannerKeepsCtrlZ();
    void partlyUndoneBatch();
    void batchesOfEveryToolNewestFirst();
    void batchRecordedElsewhereAppears();
    void undoDetailsSayWhatComesBack_data();
    void undoDetailsSayWhatComesBack();

private:
    std::unique_ptr<ContentView> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// What the home Trash holds: the names of its files.
QStringList trashedNames()
{
    const QString files = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash/files"_s;
    return QDir(files).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Three copies of one track and two of another: three copies go to the Trash.
void fillDuplicates(const QString& root)
{
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Album/song.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Dump/song copy.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Dump/song copy 2.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"Album/other.flac"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"Dump/other.flac"_s);
}

// The question that is open over the window, if any.
QMessageBox* openQuestion(QWidget* window)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// Answers the open question with the button of that text.
void answer(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(u"the question has no button “%1”"_s.arg(text)));
}

// Confirms the duplicates page's preview as the user does, after a scan of the folder.
void trashDuplicates(ContentView* window, const QString& root)
{
    const ToolPages::Controls tool = ToolPages::scanned(window, Feature::duplicates, root);
    QVERIFY(tool.page);
    click(tool.confirm);
    QTRY_VERIFY(tool.banner->undoButton()->isVisible());
}

} // namespace

void TestHistory::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestHistory::init()
{
    // Every case starts from an empty journal.
    QDir(BatchJournal::folder()).removeRecursively();
    m_dir = homeTree();
    QVERIFY(m_dir->isValid());
    m_window = ToolPages::activeWindow();
    QVERIFY(m_window);
}

void TestHistory::undoAfterSwitchingTools_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("undone");
    QTest::newRow("undo") << u"Undo"_s << true;
    QTest::newRow("cancel") << u"Cancel"_s << false;
}

// The road that lost the way back before: confirm, switch away and back, then undo from History.
void TestHistory::undoAfterSwitchingTools()
{
    QFETCH(QString, reply);
    QFETCH(bool, undone);
    const QString root = m_dir->path();
    fillDuplicates(root);
    const QMap<QString, QByteArray> before = TestTree::snapshot(root);
    const QStringList trashBefore = trashedNames();
    trashDuplicates(m_window.get(), root);
    const QMap<QString, QByteArray> trashed = TestTree::snapshot(root);
    QCOMPARE(trashed.size(), before.size() - 3);
    QCOMPARE(trashedNames().size(), trashBefore.size() + 3);

    QTest::keyClick(m_window.get(), Qt::Key_1, Qt::ControlModifier);
    QTRY_COMPARE(m_window->selectedFeature(), Feature::rename);
    QTest::keyClick(m_window.get(), Qt::Key_2, Qt::ControlModifier);
    QTRY_COMPARE(m_window->selectedFeature(), Feature::duplicates);
    QVERIFY(!ToolPages::controls(m_window->currentPage()).banner->isVisible());

    click(m_window->sidebar()->historyButton());
    HistoryWindow* history = m_window->historyWindow();
    QVERIFY(history);
    QTRY_VERIFY(history->isVisible());
    QCOMPARE(history->rows().size(), 1);
    HistoryRow* row = history->rows().first();
    QCOMPARE(row->toolLabel()->text(), u"Remove Duplicates"_s);
    QCOMPARE(row->folderLabel()->text(), root);
    QCOMPARE(row->stateLabel()->text(), u"3 changes · Not undone"_s);
    QVERIFY(row->undoButton()->isVisibleTo(history));

    click(row->undoButton());
    QMessageBox* question = openQuestion(history);
    QVERIFY(question);
    QVERIFY2(question->text().startsWith(u"Undo “Remove Duplicates” of "_s), qPrintable(question->text()));
    QCOMPARE(question->informativeText(),
        u"In %1, 3 changes will be taken back: the copies come back from the Trash."_s.arg(root));
    answer(question, reply);
    QTRY_VERIFY(!openQuestion(history));

    if (undone) {
        QCOMPARE(TestTree::snapshot(root), before);
        QCOMPARE(trashedNames(), trashBefore);
        QVERIFY(history->banner()->isVisible());
        QCOMPARE(history->model()->resultMessage(), u"Undid 3 changes."_s);
        QCOMPARE(history->rows().size(), 1);
        QCOMPARE(history->rows().first()->stateLabel()->text(), u"3 changes · Undone"_s);
        QVERIFY(!history->rows().first()->undoButton()->isVisibleTo(history));
    } else {
        QCOMPARE(TestTree::snapshot(root), trashed);
        QCOMPARE(trashedNames().size(), trashBefore.size() + 3);
        QVERIFY(!history->banner()->isVisible());
        QCOMPARE(history->rows().first()->stateLabel()->text(), u"3 changes · Not undone"_s);
    }
}

void TestHistory::ctrlZOffersTheNewestBatch()
{
    const QString root = m_dir->path();
    fillDuplicates(root);
    const QMap<QString, QByteArray> before = TestTree::snapshot(root);
    trashDuplicates(m_window.get(), root);
    // A new page of the tool: its Undo is gone with the old one.
    QTest::keyClick(m_window.get(), Qt::Key_3, Qt::ControlModifier);
    QTRY_COMPARE(m_window->selectedFeature(), Feature::restructure);

    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QMessageBox* question = openQuestion(m_window.get());
    QVERIFY(question);
    QVERIFY2(question->text().startsWith(u"Undo “Remove Duplicates” of "_s), qPrintable(question->text()));
    QVERIFY(question->informativeText().contains(root));
    QVERIFY(TestTree::snapshot(root) != before);
    answer(question, u"Undo"_s);
    QTRY_COMPARE(TestTree::snapshot(root), before);
    // The outcome shows in the History window.
    QVERIFY(m_window->historyWindow());
    QTRY_VERIFY(m_window->historyWindow()->isVisible());
    QCOMPARE(m_window->historyWindow()->model()->resultMessage(), u"Undid 3 changes."_s);

    // With every batch undone, there is nothing to offer.
    m_window->historyWindow()->close();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!openQuestion(m_window.get()));
    QCOMPARE(TestTree::snapshot(root), before);
}

// While the page's result offers Undo, Ctrl+Z takes back that batch at once, even when another,
// newer batch was recorded meanwhile.
void TestHistory::pageBannerKeepsCtrlZ()
{
    const QString root = m_dir->path();
    fillDuplicates(root);
    const QMap<QString, QByteArray> before = TestTree::snapshot(root);
    trashDuplicates(m_window.get(), root);

    // A newer batch in another folder, from another front end.
    const auto other = homeTree();
    TestTree::copyFixture(u"tagged.mp3"_s, other->path(), u"a.mp3"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, other->path(), u"b.mp3"_s);
    {
        DuplicatesViewModel model;
        model.setFolder(other->path());
        model.scan();
        QTRY_VERIFY_WITH_TIMEOUT(model.scanned(), 20000);
        model.trashSelected();
        QVERIFY(model.canUndo());
    }
    const QMap<QString, QByteArray> otherTrashed = TestTree::snapshot(other->path());
    QCOMPARE(otherTrashed.size(), 1);

    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!openQuestion(m_window.get()));
    QTRY_COMPARE(TestTree::snapshot(root), before);
    QCOMPARE(TestTree::snapshot(other->path()), otherTrashed);
}

// An undo that cannot take back everything says so, and the batch stays on offer for the rest.
void TestHistory::partlyUndoneBatch()
{
    const QString root = m_dir->path();
    fillDuplicates(root);
    const QMap<QString, QByteArray> before = TestTree::snapshot(root);
    trashDuplicates(m_window.get(), root);
    // Another file takes the place of one trashed copy.
    const QMap<QString, QByteArray> after = TestTree::snapshot(root);
    QStringList trashed;
    for (const QString& path : before.keys()) {
        if (!after.contains(path))
            trashed.append(path);
    }
    QCOMPARE(trashed.size(), 3);
    const QString taken = trashed.first();
    const QString blocker = TestTree::write(root, taken, "something else");

    HistoryWindow* history = m_window->showHistory();
    QTRY_VERIFY(history->isVisible());
    QCOMPARE(history->rows().size(), 1);
    click(history->rows().first()->undoButton());
    QMessageBox* question = openQuestion(history);
    QVERIFY(question);
    answer(question, u"Undo"_s);

    QTRY_COMPARE(history->model()->resultMessage(), u"Undid 2 changes, 1 could not be undone (see list)."_s);
    QCOMPARE(history->banner()->style(), ResultStyle::warning);
    QCOMPARE(history->failureList()->lines(), QStringList { taken + u": its old place is taken"_s });
    HistoryRow* row = history->rows().first();
    QCOMPARE(row->stateLabel()->text(), u"3 changes · Partly undone (1 left)"_s);
    QVERIFY(row->undoButton()->isVisibleTo(history));

    // The rest, once its place is free again; the question counts only what is left.
    QVERIFY(QFile::remove(blocker));
    click(row->undoButton());
    question = openQuestion(history);
    QVERIFY(question);
    QCOMPARE(question->informativeText(),
        u"In %1, 1 change will be taken back: the copies come back from the Trash."_s.arg(root));
    answer(question, u"Undo"_s);
    QTRY_COMPARE(history->model()->resultMessage(), u"Undid 1 change."_s);
    QCOMPARE(history->rows().first()->stateLabel()->text(), u"3 changes · Undone"_s);
    QVERIFY(history->failureList()->lines().isEmpty());
    QCOMPARE(TestTree::snapshot(root), before);
}

void TestHistory::batchesOfEveryToolNewestFirst()
{
    HistoryWindow* history = m_window->showHistory();
    QTRY_VERIFY(history->isVisible());
    QVERIFY(history->rows().isEmpty());
    QVERIFY(history->emptyLabel()->isVisible());
    history->close();

    const QString root = m_dir->path();
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Dump/x.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"Dump/y.flac"_s);
    QApplication::setActiveWindow(m_window.get());
    for (const Feature feature : { Feature::restructure, Feature::rename }) {
        const ToolPages::Controls tool = ToolPages::scanned(m_window.get(), feature, root);
        QVERIFY(tool.page);
        click(tool.confirm);
        QTRY_VERIFY(tool.banner->undoButton()->isVisible());
    }

    history = m_window->showHistory();
    QTRY_VERIFY(history->isVisible());
    QVERIFY(!history->emptyLabel()->isVisible());
    QCOMPARE(history->rows().size(), 2);
    QCOMPARE(history->rows().at(0)->toolLabel()->text(), u"Change File Name"_s);
    QCOMPARE(history->rows().at(1)->toolLabel()->text(), u"Restructure Folders"_s);
    for (HistoryRow* row : history->rows()) {
        QCOMPARE(row->folderLabel()->text(), root);
        QCOMPARE(row->stateLabel()->text(), u"2 changes · Not undone"_s);
    }
}

// A batch confirmed while the History window is open shows when the user comes back to it.
void TestHistory::batchRecordedElsewhereAppears()
{
    HistoryWindow* history = m_window->showHistory();
    QTRY_VERIFY(history->isVisible());
    QVERIFY(history->rows().isEmpty());

    const QString root = m_dir->path();
    fillDuplicates(root);
    QApplication::setActiveWindow(m_window.get());
    trashDuplicates(m_window.get(), root);
    QVERIFY(history->rows().isEmpty());

    QCOMPARE(m_window->showHistory(), history);
    QTRY_COMPARE(history->rows().size(), 1);
    QCOMPARE(history->rows().first()->toolLabel()->text(), u"Remove Duplicates"_s);
}

void TestHistory::undoDetailsSayWhatComesBack_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("details");
    QTest::newRow("rename, one") << u"rename"_s << 1
                                 << u"In /music, 1 change will be taken back: the files get their old names again."_s;
    QTest::newRow("rename, several")
        << u"rename"_s << 4 << u"In /music, 4 changes will be taken back: the files get their old names again."_s;
    QTest::newRow("duplicates") << u"duplicates"_s << 2
                                << u"In /music, 2 changes will be taken back: the copies come back from the Trash."_s;
    QTest::newRow("restructure, one")
        << u"restructure"_s << 1
        << u"In /music, 1 change will be taken back: the files go back to their old folders."_s;
    QTest::newRow("a tool this version does not know")
        << u"retag"_s << 3 << u"In /music, 3 changes will be taken back: the files go back to where they were."_s;
    QTest::newRow("interrupted, nothing on record")
        << u"rename"_s << 0 << u"In /music, whatever the interrupted batch changed is taken back."_s;
}

// The question before an undo says how many changes come back, in a whole sentence for each tool.
void TestHistory::undoDetailsSayWhatComesBack()
{
    QFETCH(QString, tool);
    QFETCH(int, left);
    QFETCH(QString, details);
    HistoryModel::Batch batch;
    batch.id = u"b1"_s;
    batch.time = QDateTime::currentDateTimeUtc();
    batch.tool = tool;
    batch.folder = u"/music"_s;
    batch.changeCount = 4;
    batch.leftCount = left;
    QCOMPARE(UndoConfirmation::details(batch), details);
    // Screen readers hear the question, without its question mark, as the name of the row's button.
    QCOMPARE(UndoConfirmation::action(batch) + u'?', UndoConfirmation::question(batch));
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
