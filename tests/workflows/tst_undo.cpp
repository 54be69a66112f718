#include "engines/batchundo.h"
#include "model/systemcalls.h"
#include "support/testtree.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Tool { rename, restructure, duplicates };

// A tool's model driven the way its page drives it.
struct Driver {
    std::unique_ptr<QObject> model;
    std::function<bool(const QString& folder)> scan;
    std::function<void()> apply;
    std::function<void(const StopToken&)> applyUntil;
    std::function<void()> undo;
    std::function<bool()> canUndo;
    std::function<QString()> message;
    std::function<ResultStyle()> style;
    std::function<QStringList()> failures;
};

template <typename Model> void bindCommon(Driver& driver, Model* model)
{
    driver.undo = [model] { model->undoLast(); };
    driver.canUndo = [model] { return model->canUndo(); };
    driver.message = [model] { return model->resultMessage(); };
    driver.style = [model] { return model->resultStyle(); };
    driver.failures = [model] { return model->failures(); };
}

// A rename or restructure model, its names taken from the file names.
template <typename Model> void bindPlanTool(Driver& driver, Model* model)
{
    bindCommon(driver, model);
    driver.scan = [model](const QString& folder) {
        model->setFolder(folder);
        model->setSource(MetadataSource::filenameArtistSong);
        model->scan();
        return QTest::qWaitFor([model] { return model->scanned(); }, 10000);
    };
    driver.apply = [model] { model->applySelected(); };
    driver.applyUntil = [model](const StopToken& stop) { model->applySelectedUntil(stop); };
}

Driver driverFor(Tool tool)
{
    Driver driver;
    switch (tool) {
    case Tool::rename: {
        auto* model = new RenameViewModel;
        driver.model.reset(model);
        bindPlanTool(driver, model);
        break;
    }
    case Tool::restructure: {
        auto* model = new RestructureViewModel;
        driver.model.reset(model);
        bindPlanTool(driver, model);
        break;
    }
    case Tool::duplicates: {
        auto* model = new DuplicatesViewModel;
        driver.model.reset(model);
        bindCommon(driver, model);
        driver.scan = [model](const QString& folder) {
            model->setFolder(folder);
            model->scan();
            return QTest::qWaitFor([model] { return model->scanned(); }, 10000);
        };
        driver.apply = [model] { model->trashSelected(); };
        driver.applyUntil = [model](const StopToken& stop) { model->trashSelectedUntil(stop); };
        break;
    }
    }
    return driver;
}

// The tree each tool works on: audio files named "Artist - Song", a pair of identical copies,
// and empty folders, one of them with a name that needs care. Two folders hold a ".DS_Store"
// besides what goes: the restructure clean-up takes them away, and undo brings them back.
void buildTree(const QString& root)
{
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Band - Song.mp3"_s);
    TestTree::copyFixture(u"untagged.flac"_s, root, u"loose/deep/Other Band - Tune.flac"_s);
    TestTree::copyFixture(u"untagged.ogg"_s, root, u"loose/Band - Ballad.ogg"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Copies/Band - Song (copy).mp3"_s);
    TestTree::write(root, u"loose/deep/.DS_Store"_s, "finder, deep");
    TestTree::write(root, u"Empty/.DS_Store"_s, "finder, empty");
    QDir(root).mkpath(u"Empty/Inner  Folder "_s);
    QDir(root).mkpath(u".hidden empty"_s);
}

// The entries of the private Trash's info folder.
QStringList trashInfo()
{
    QDir info(QDir::home().filePath(u".local/share/Trash/info"_s));
    return info.entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void applyThenUndoGivesTheTreeBack_data();
    void applyThenUndoGivesTheTreeBack();
    void conflictsStayAndAreReported_data();
    void conflictsStayAndAreReported();
    void undoIsOfferedOnlyAfterABatch();
    void stoppedBatch_data();
    void stoppedBatch();
};

void TestUndo::applyThenUndoGivesTheTreeBack_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("toolName");
    QTest::newRow("rename") << Tool::rename << u"rename"_s;
    QTest::newRow("restructure") << Tool::restructure << u"restructure"_s;
    QTest::newRow("duplicates") << Tool::duplicates << u"duplicates"_s;
}

void TestUndo::applyThenUndoGivesTheTreeBack()
{
    QFETCH(Tool, tool);
    QFETCH(QString, toolName);

    // Inside the private home, so the Trash is on the same file system.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    buildTree(dir.path());
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());

    Driver driver = driverFor(tool);
    QVERIFY(driver.scan(dir.path()));
    QVERIFY(!driver.canUndo());
    driver.apply();
    QCOMPARE(driver.style(), ResultStyle::success);
    QVERIFY(driver.canUndo());
    QVERIFY(TestTree::snapshot(dir.path()) != before);

    driver.undo();
    QCOMPARE(driver.failures(), QStringList());
    QCOMPARE(driver.style(), ResultStyle::success);
    QVERIFY2(driver.message().startsWith(u"Undid "_s), qPrintable(driver.message()));
    QVERIFY(!driver.canUndo());
    QCOMPARE(TestTree::snapshot(dir.path()), before);
    QCOMPARE(trashInfo(), QStringList());

    // The history knows the batch, and that it was undone.
    const QList<BatchUndo::Summary> history = BatchUndo::history();
    QVERIFY(!history.isEmpty());
    QCOMPARE(history.first().tool, toolName);
    QCOMPARE(history.first().folder, dir.path());
    QVERIFY(history.first().changeCount > 0);
    QVERIFY(history.first().undone);
    QCOMPARE(BatchUndo::undo(history.first().id).status, BatchUndo::Result::Status::alreadyUndone);
}

void TestUndo::conflictsStayAndAreReported_data()
{
    QTest::addColumn<Tool>("tool");
    // What happens to the file between the batch and the undo; its path after the batch.
    QTest::addColumn<QString>("conflict");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failure");

    QTest::newRow("renamed file changed")
        << Tool::rename << u"append"_s << u"Song - Band.mp3"_s << u"Song - Band.mp3: changed since the batch"_s;
    QTest::newRow("renamed file's old name taken")
        << Tool::rename << u"occupy"_s << u"Band - Song.mp3"_s << u"Song - Band.mp3: its old place is taken"_s;
    QTest::newRow("renamed file gone") << Tool::rename << u"remove"_s << u"Song - Band.mp3"_s
                                       << u"Song - Band.mp3: no longer there"_s;
    QTest::newRow("moved file changed") << Tool::restructure << u"append"_s << u"Band/Band - Song.mp3"_s
                                        << u"Band/Band - Song.mp3: changed since the batch"_s;
    QTest::newRow("moved file's old place taken") << Tool::restructure << u"occupy"_s << u"Band - Song.mp3"_s
                                                  << u"Band/Band - Song.mp3: its old place is taken"_s;
    QTest::newRow("trashed copy emptied from the Trash") << Tool::duplicates << u"empty trash"_s << QString()
                                                         << u"Copies/Band - Song (copy).mp3: no longer in the Trash"_s;
    QTest::newRow("trashed copy's place taken") << Tool::duplicates << u"occupy"_s << u"Copies/Band - Song (copy).mp3"_s
                                                << u"Copies/Band - Song (copy).mp3: its old place is taken"_s;
}

void TestUndo::conflictsStayAndAreReported()
{
    QFETCH(Tool, tool);
    QFETCH(QString, conflict);
    QFETCH(QString, file);
    QFETCH(QString, failure);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    buildTree(dir.path());
    Driver driver = driverFor(tool);
    QVERIFY(driver.scan(dir.path()));
    driver.apply();
    QVERIFY(driver.canUndo());

    const QString path = QDir(dir.path()).filePath(file);
    if (conflict == u"append"_s) {
        QFile changed(path);
        QVERIFY(changed.open(QIODevice::Append));
        QVERIFY(changed.write("more") == 4);
    } else if (conflict == u"occupy"_s) {
        TestTree::write(dir.path(), file, "someone else");
    } else if (conflict == u"remove"_s) {
        QVERIFY(QFile::remove(path));
    } else if (conflict == u"empty trash"_s) {
        QVERIFY(QDir(QDir::home().filePath(u".local/share/Trash"_s)).removeRecursively());
    }
    const QMap<QString, QByteArray> conflicted = TestTree::snapshot(dir.path());

    driver.undo();
    QCOMPARE(driver.failures(), QStringList { failure });
    QCOMPARE(driver.style(), ResultStyle::warning);
    QVERIFY2(driver.message().endsWith(u", 1 could not be undone (see list)."_s), qPrintable(driver.message()));

    // The file in conflict is left as it was; everything else is back.
    const QMap<QString, QByteArray> after = TestTree::snapshot(dir.path());
    if (conflict != u"remove"_s && conflict != u"empty trash"_s)
        QCOMPARE(after.value(file), conflicted.value(file));
    if (tool != Tool::duplicates)
        QVERIFY(after.contains(u"loose/deep/Other Band - Tune.flac"_s));
}

void TestUndo::undoIsOfferedOnlyAfterABatch()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    buildTree(dir.path());
    RenameViewModel model;
    QSignalSpy canUndoChanged(&model, &RenameViewModel::canUndoChanged);
    model.undoLast(); // nothing to take back: no banner
    QVERIFY(model.resultMessage().isEmpty());

    model.setFolder(dir.path());
    model.setSource(MetadataSource::filenameArtistSong);
    model.scan();
    QVERIFY(QTest::qWaitFor([&] { return model.scanned(); }, 10000));
    model.applySelected();
    QVERIFY(model.canUndo());
    QVERIFY(!canUndoChanged.isEmpty());
    // A new folder or option resets the tool; the banner and its Undo go.
    model.reset();
    QVERIFY(!model.canUndo());
}

void TestUndo::stoppedBatch_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("message");
    QTest::newRow("rename") << Tool::rename << u"Renamed 1 file. All files stayed in their original folders."_s;
    QTest::newRow("restructure") << Tool::restructure << u"Moved 1 file into the new folder structure."_s;
    QTest::newRow("duplicates") << Tool::duplicates
                                << u"Moved 1 duplicate file to the Trash. One copy of each track was kept in place."_s;
}

// A batch stopped while its first file is handled finishes that file and starts no other; its
// journal is complete and holds that one change, and undo takes it back without a word about
// the changes never started.
void TestUndo::stoppedBatch()
{
    QFETCH(Tool, tool);
    QFETCH(QString, message);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    buildTree(dir.path());
    TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), u"Copies/Band - Song (copy 2).mp3"_s);
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());
    const QStringList filesBefore = TestTree::relativeFiles(dir.path());
    const QStringList trashedBefore = trashInfo();

    Driver driver = driverFor(tool);
    QVERIFY(driver.scan(dir.path()));
    const StopToken stop = StopToken::create();
    {
        // The stop comes while the first file is looked at, before it changes.
        FileServices::SystemCalls calls = FileServices::systemCalls();
        calls.lstat = [stop, native = calls.lstat](const char* path, struct stat* st) {
            const QByteArray name(path);
            if (name.endsWith(".mp3") || name.endsWith(".flac") || name.endsWith(".ogg"))
                stop.requestStop();
            return native(path, st);
        };
        const FileServices::SystemCallsOverride raising(calls);
        driver.applyUntil(stop);
    }
    QVERIFY(stop.stopRequested());
    QCOMPARE(driver.message(), message);
    QCOMPARE(driver.failures(), QStringList());
    QVERIFY(driver.canUndo());
    const QStringList filesAfter = TestTree::relativeFiles(dir.path());
    QStringList gone;
    for (const QString& file : filesBefore) {
        if (!filesAfter.contains(file))
            gone.append(file);
    }
    QCOMPARE(gone.size(), 1);

    const QList<BatchUndo::Summary> history = BatchUndo::history();
    QVERIFY(!history.isEmpty());
    QCOMPARE(history.first().changeCount, 1);
    const std::optional<BatchJournal::Batch> batch = BatchJournal::read(BatchJournal::pathOf(history.first().id));
    QVERIFY(batch);
    QVERIFY(batch->finished);
    QVERIFY(batch->changes.size() > 1);
    QVERIFY(batch->outcomes.first().has_value());
    for (qsizetype i = 1; i < batch->outcomes.size(); ++i)
        QVERIFY(!batch->outcomes.at(i).has_value());

    driver.undo();
    QCOMPARE(driver.failures(), QStringList());
    QCOMPARE(driver.message(), u"Undid 1 change."_s);
    QCOMPARE(TestTree::snapshot(dir.path()), before);
    QCOMPARE(trashInfo(), trashedBefore);
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
