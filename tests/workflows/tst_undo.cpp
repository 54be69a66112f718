#include "engines/batchundo.h"
#include "model/batchjournal.h"
#include "model/systemcalls.h"
#include "support/testtree.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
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
    std::function<bool()> notStarted;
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
    driver.notStarted = [model] { return model->batchNotStarted(); };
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

// A table whose writes to the journal folder's files find the disk full once failing is set; the
// journal's files are known by the descriptors opened below the journal folder.
struct FullJournalDisk {
    std::shared_ptr<QSet<int>> journalFds = std::make_shared<QSet<int>>();
    std::shared_ptr<bool> failing = std::make_shared<bool>(false);

    FileServices::SystemCalls table() const
    {
        FileServices::SystemCalls calls = FileServices::systemCalls();
        const QByteArray journals = QFile::encodeName(BatchJournal::folder());
        calls.open = [native = calls.open, journals, fds = journalFds](const char* path, int flags, mode_t mode) {
            const int fd = native(path, flags, mode);
            if (fd >= 0 && QByteArray(path).startsWith(journals))
                fds->insert(fd);
            return fd;
        };
        calls.close = [native = calls.close, fds = journalFds](int fd) {
            fds->remove(fd);
            return native(fd);
        };
        calls.write = [native = calls.write, fds = journalFds, failing = failing](
                          int fd, const void* buffer, size_t count) -> ssize_t {
            if (*failing && fds->contains(fd)) {
                errno = ENOSPC;
                return -1;
            }
            return native(fd, buffer, count);
        };
        return calls;
    }
};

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
    void noJournalNoBatch_data();
    void noJournalNoBatch();
    void planIsOnDiskBeforeTheFirstChange_data();
    void planIsOnDiskBeforeTheFirstChange();
    void journalFullInTheMiddle_data();
    void journalFullInTheMiddle();
    void noUndoAfterABatchThatChangedNothing_data();
    void noUndoAfterABatchThatChangedNothing();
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

void TestUndo::noJournalNoBatch_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<bool>("stateIsAFile"); // else the disk is full
    QTest::addColumn<QString>("reason");
    for (const auto& [tool, name] : { std::pair { Tool::rename, "rename" },
             std::pair { Tool::restructure, "restructure" }, std::pair { Tool::duplicates, "duplicates" } }) {
        QTest::addRow("%s, disk full", name) << tool << false << u"No space left on device"_s;
        QTest::addRow("%s, state folder is a file", name) << tool << true << u"File exists"_s;
    }
}

// When the plan cannot be written, the batch does not start: nothing changes, the banner says
// why, and there is nothing to undo.
void TestUndo::noJournalNoBatch()
{
    QFETCH(Tool, tool);
    QFETCH(bool, stateIsAFile);
    QFETCH(QString, reason);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QTemporaryDir state;
    QVERIFY(dir.isValid() && state.isValid());
    buildTree(dir.path());
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());
    const QStringList trashedBefore = trashInfo();
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });
    if (stateIsAFile)
        qputenv("XDG_STATE_HOME", QFile::encodeName(TestTree::write(state.path(), u"state"_s, "a file")));

    Driver driver = driverFor(tool);
    QVERIFY(driver.scan(dir.path()));
    {
        FullJournalDisk disk;
        *disk.failing = !stateIsAFile;
        const FileServices::SystemCallsOverride full(disk.table());
        driver.apply();
    }
    QVERIFY(driver.notStarted());
    QCOMPARE(
        driver.message(), u"Nothing was changed: the record of this batch could not be written (%1)."_s.arg(reason));
    QCOMPARE(driver.style(), ResultStyle::warning);
    QVERIFY(!driver.canUndo());
    QCOMPARE(TestTree::snapshot(dir.path()), before);
    QCOMPARE(trashInfo(), trashedBefore);
}

void TestUndo::planIsOnDiskBeforeTheFirstChange_data()
{
    QTest::addColumn<Tool>("tool");
    // The Trash is reached through GIO, past the table, so only the moving tools show their order.
    QTest::newRow("rename") << Tool::rename;
    QTest::newRow("restructure") << Tool::restructure;
}

// The plan's records are flushed to disk (fsync) after the last of them is written and before the
// first file changes.
void TestUndo::planIsOnDiskBeforeTheFirstChange()
{
    QFETCH(Tool, tool);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    buildTree(dir.path());
    Driver driver = driverFor(tool);
    QVERIFY(driver.scan(dir.path()));

    QStringList events; // "write", "fsync" on the journal, "change" for a rename of a file
    FullJournalDisk disk;
    FileServices::SystemCalls calls = disk.table();
    calls.write = [native = calls.write, fds = disk.journalFds, &events](int fd, const void* buffer, size_t count) {
        if (fds->contains(fd))
            events << u"write"_s;
        return native(fd, buffer, count);
    };
    calls.fsync = [native = calls.fsync, fds = disk.journalFds, &events](int fd) {
        if (fds->contains(fd))
            events << u"fsync"_s;
        return native(fd);
    };
    calls.renameat2 = [native = calls.renameat2, &events](const char* from, const char* to, unsigned int flags) {
        events << u"change"_s;
        return native(from, to, flags);
    };
    {
        const FileServices::SystemCallsOverride recording(calls);
        driver.apply();
    }
    QCOMPARE(driver.style(), ResultStyle::success);
    const qsizetype firstChange = events.indexOf(u"change"_s);
    QVERIFY(firstChange > 0);
    const QStringList beforeChange = events.mid(0, firstChange);
    // The plan is written, then flushed; later writes (a folder about to be made) may follow.
    QVERIFY2(beforeChange.contains(u"fsync"_s), qPrintable(events.join(u' ')));
    QVERIFY2(beforeChange.indexOf(u"write"_s) < beforeChange.indexOf(u"fsync"_s), qPrintable(events.join(u' ')));
}

void TestUndo::journalFullInTheMiddle_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("changed"); // files changed before the batch stopped
    QTest::newRow("rename") << Tool::rename << u"Renamed 1 file. All files stayed in their original folders."_s << 1;
    // The first move needs a new folder, whose record cannot be written: that move fails, unmade.
    QTest::newRow("restructure") << Tool::restructure
                                 << u"Moved 0 files into the new folder structure. 1 failed (see list)."_s << 0;
    QTest::newRow("duplicates") << Tool::duplicates << u"Moved 1 to Trash, 0 failed."_s << 1;
}

// The disk fills up after the plan is on it: the batch stops after the change in hand, the result
// says why, and that change can be undone.
void TestUndo::journalFullInTheMiddle()
{
    QFETCH(Tool, tool);
    QFETCH(QString, result);
    QFETCH(int, changed);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    buildTree(dir.path());
    TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), u"Copies/Band - Song (copy 2).mp3"_s);
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());
    const QStringList filesBefore = TestTree::relativeFiles(dir.path());
    const QStringList trashedBefore = trashInfo();

    Driver driver = driverFor(tool);
    QVERIFY(driver.scan(dir.path()));
    {
        FullJournalDisk disk;
        FileServices::SystemCalls calls = disk.table();
        // Full from the moment the plan is flushed.
        calls.fsync = [native = calls.fsync, fds = disk.journalFds, failing = disk.failing](int fd) {
            const int done = native(fd);
            if (fds->contains(fd))
                *failing = true;
            return done;
        };
        const FileServices::SystemCallsOverride full(calls);
        driver.apply();
    }
    QVERIFY(!driver.notStarted());
    QCOMPARE(driver.message(),
        u"Stopped: the record of this batch could not be written (No space left on device), so the rest was left as "
        "it was. "_s
            + result);
    QCOMPARE(driver.style(), ResultStyle::warning);
    QStringList gone;
    for (const QString& file : filesBefore) {
        if (!TestTree::relativeFiles(dir.path()).contains(file))
            gone.append(file);
    }
    QCOMPARE(gone.size(), changed);

    QCOMPARE(driver.canUndo(), changed > 0);
    if (changed > 0) {
        driver.undo();
        QCOMPARE(driver.failures(), QStringList());
    }
    QCOMPARE(TestTree::snapshot(dir.path()), before);
    QCOMPARE(trashInfo(), trashedBefore);
}

void TestUndo::noUndoAfterABatchThatChangedNothing_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("rename") << Tool::rename;
    QTest::newRow("restructure") << Tool::restructure;
    QTest::newRow("duplicates") << Tool::duplicates;
}

// Every change fails (the files are gone since the scan): Undo is not offered, and the history
// keeps no empty batch that a bare undo would take instead of a real one.
void TestUndo::noUndoAfterABatchThatChangedNothing()
{
    QFETCH(Tool, tool);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    buildTree(dir.path());
    const QStringList historyBefore = BatchJournal::ids();
    Driver driver = driverFor(tool);
    QVERIFY(driver.scan(dir.path()));
    QVERIFY(QDir(dir.path()).removeRecursively());
    QVERIFY(QDir().mkpath(dir.path()));

    driver.apply();
    QCOMPARE(driver.style(), ResultStyle::warning);
    QVERIFY(!driver.failures().isEmpty());
    QVERIFY(!driver.canUndo());
    QCOMPARE(BatchJournal::ids(), historyBefore);
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
