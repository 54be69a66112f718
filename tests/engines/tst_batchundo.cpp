#include "engines/batchundo.h"
#include "engines/renameengine.h"
#include "engines/restructureengine.h"
#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "model/systemcalls.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList names { u"A - One.mp3"_s, u"B - Two.mp3"_s, u"C - Three.mp3"_s };

// The offsets at which each line of the bytes ends, just after its new line.
QList<qsizetype> lineEnds(const QByteArray& bytes)
{
    QList<qsizetype> ends;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n')
            ends.append(i + 1);
    }
    return ends;
}

struct Recorded {
    QByteArray journal;
    QList<RenameEngine::Plan> plans;
};

// Renames the three files with a journal and gives back its bytes, then puts the names back.
Recorded recordBatch(const QString& root, const QString& journals)
{
    QStringList files;
    for (const QString& name : names)
        files.append(QDir(root).filePath(name));
    Recorded recorded;
    recorded.plans
        = RenameEngine::buildPlans(files, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist).plans;
    BatchJournal::Writer journal
        = BatchJournal::Writer::beginIn(journals, u"rename"_s, root, RenameEngine::journalChanges(recorded.plans));
    RenameEngine::apply(recorded.plans, &journal);
    journal.finish();
    QFile file(journal.path());
    if (file.open(QIODevice::ReadOnly))
        recorded.journal = file.readAll();
    file.remove();
    for (const RenameEngine::Plan& plan : std::as_const(recorded.plans))
        QFile::rename(RenameEngine::destination(plan), plan.url);
    return recorded;
}

// The three files renamed as one batch in root, its journal in journals; the plans carried out.
QList<RenameEngine::Plan> renameAll(const QString& root, const QString& journals, QString* id)
{
    QStringList files;
    for (const QString& name : names)
        files.append(QDir(root).filePath(name));
    QList<RenameEngine::Plan> plans
        = RenameEngine::buildPlans(files, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist).plans;
    BatchJournal::Writer journal
        = BatchJournal::Writer::beginIn(journals, u"rename"_s, root, RenameEngine::journalChanges(plans));
    RenameEngine::apply(plans, &journal);
    journal.finish();
    *id = journal.id();
    return plans;
}

// The file at path moved to the Trash as one batch of the duplicates tool, with the outcome the
// move had; the batch's id.
QString trashAsBatch(const QString& root, const QString& path, const QString& journals)
{
    const FileIdentity identity = FileServices::identityOf(path).value_or(FileIdentity {});
    BatchJournal::Writer journal = BatchJournal::Writer::beginIn(
        journals, u"duplicates"_s, root, { { BatchJournal::Change::Kind::trash, path, {}, identity } });
    BatchJournal::Outcome outcome;
    outcome.trashedAfterMs = QDateTime::currentMSecsSinceEpoch();
    const FileServices::Outcome trashed = FileServices::trashItem(path);
    outcome.trashedBeforeMs = QDateTime::currentMSecsSinceEpoch();
    outcome.done = trashed.ok();
    outcome.error = trashed.error;
    journal.recordOutcome(0, outcome);
    journal.finish();
    return journal.id();
}

// The private Trash's entry for a file of that name: its file and its info file.
QStringList trashEntryOf(const QString& name)
{
    const QString trash = QDir::home().filePath(u".local/share/Trash"_s);
    QStringList found;
    for (const QString& entry : QDir(trash + u"/files"_s).entryList(QDir::Files | QDir::Hidden)) {
        if (entry.startsWith(QFileInfo(name).completeBaseName()))
            found << trash + u"/files/"_s + entry << trash + u"/info/"_s + entry + u".trashinfo"_s;
    }
    return found;
}

} // namespace

class TestBatchUndo : public QObject {
    Q_OBJECT

private slots:
    void cutJournal_data();
    void cutJournal();
    void historyNewestFirst();
    void partialUndoCanBeFinished();
    void nothingDoneIsNotRecorded();
    void olderBatchWaitsForTheNewer();
    void removedFolderComesBackWithItsMode();
    void trashedCopiesComeBackOnlyWhenTheyWent_data();
    void trashedCopiesComeBackOnlyWhenTheyWent();
    void leftoverCopyOfAnInterruptedMove_data();
    void leftoverCopyOfAnInterruptedMove();
};

// A journal cut short at every record boundary and in the middle of every record, with the
// disk as a crash at that moment leaves it: the changes whose outcome record was complete, and
// with a record cut in its middle, its change as well.
void TestBatchUndo::cutJournal_data()
{
    QTest::addColumn<qsizetype>("cut");
    QTest::addColumn<int>("doneOnDisk");
    QTest::addColumn<int>("plannedReadable"); // -1: not even the header survives

    QTemporaryDir dir;
    QTemporaryDir journals;
    for (const QString& name : names)
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    const Recorded recorded = recordBatch(dir.path(), journals.path());
    const QList<qsizetype> ends = lineEnds(recorded.journal);
    // Header, three changes, three outcomes, the end.
    QCOMPARE(ends.size(), 8);

    qsizetype start = 0;
    for (int line = 0; line < ends.size(); ++line) {
        const qsizetype middle = (start + ends.at(line)) / 2;
        // Lines 4 to 6 are the outcomes of changes 0 to 2.
        const int completeOutcomes = qBound(0, line - 4, 3);
        const int readable = line == 0 ? -1 : qMin(line - 1, 3);
        QTest::addRow("middle of record %d", line)
            << middle << (line >= 4 && line <= 6 ? completeOutcomes + 1 : completeOutcomes) << readable;
        QTest::addRow("after record %d", line) << ends.at(line) << qBound(0, line - 3, 3) << qMin(line, 3);
        start = ends.at(line);
    }
}

void TestBatchUndo::cutJournal()
{
    QFETCH(qsizetype, cut);
    QFETCH(int, doneOnDisk);
    QFETCH(int, plannedReadable);

    QTemporaryDir dir;
    QTemporaryDir journals;
    for (const QString& name : names)
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());
    const Recorded recorded = recordBatch(dir.path(), journals.path());
    QCOMPARE(TestTree::snapshot(dir.path()), before);

    for (int i = 0; i < doneOnDisk; ++i) {
        const RenameEngine::Plan& plan = recorded.plans.at(i);
        QVERIFY(QFile::rename(plan.url, RenameEngine::destination(plan)));
    }
    const QString id = u"20261216-000000-000-cut"_s;
    QFile journal(BatchJournal::pathOf(id, journals.path()));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write(recorded.journal.left(cut));
    journal.close();

    const BatchUndo::Result result = BatchUndo::undo(id, journals.path());
    if (plannedReadable < 0) {
        QCOMPARE(result.status, BatchUndo::Result::Status::notFound);
        return;
    }
    QCOMPARE(result.status, BatchUndo::Result::Status::undone);
    QCOMPARE(result.reversed, doneOnDisk);
    // A change that was never carried out is no failure: its file is still as it was.
    QCOMPARE(result.failures, QStringList());
    QCOMPARE(TestTree::snapshot(dir.path()), before);
    // Undone once, for good.
    QCOMPARE(BatchUndo::undo(id, journals.path()).status, BatchUndo::Result::Status::alreadyUndone);
}

void TestBatchUndo::historyNewestFirst()
{
    QTemporaryDir dir;
    QTemporaryDir journals;
    for (const QString& name : names)
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    QStringList files;
    for (const QString& name : names)
        files.append(QDir(dir.path()).filePath(name));

    // Two batches: all three files renamed, then the first renamed back by hand as a batch of one.
    QList<RenameEngine::Plan> plans
        = RenameEngine::buildPlans(files, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist).plans;
    BatchJournal::Writer first
        = BatchJournal::Writer::beginIn(journals.path(), u"rename"_s, dir.path(), RenameEngine::journalChanges(plans));
    RenameEngine::apply(plans, &first);
    first.finish();
    QTest::qWait(2); // journal ids carry the time to the millisecond
    const QString renamed = RenameEngine::destination(plans.first());
    QList<RenameEngine::Plan> back { { QUuid::createUuid(), renamed, names.first(), {},
        FileServices::identityOf(renamed).value_or(FileIdentity {}) } };
    BatchJournal::Writer second
        = BatchJournal::Writer::beginIn(journals.path(), u"rename"_s, dir.path(), RenameEngine::journalChanges(back));
    RenameEngine::apply(back, &second);
    second.finish();
    QVERIFY(BatchUndo::undo(second.id(), journals.path()).failures.isEmpty());

    const QList<BatchUndo::Summary> history = BatchUndo::history(journals.path());
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(0).id, second.id());
    QCOMPARE(history.at(0).changeCount, 1);
    QVERIFY(history.at(0).undone);
    QCOMPARE(history.at(1).id, first.id());
    QCOMPARE(history.at(1).changeCount, 3);
    QCOMPARE(history.at(1).folder, dir.path());
    QCOMPARE(history.at(1).tool, u"rename"_s);
    QVERIFY(!history.at(1).undone);
    QVERIFY(history.at(1).time.isValid());
}

// An undo that cannot take back every change leaves the batch partly undone, with the number
// left; a later undo takes back the rest and only then is the batch undone.
void TestBatchUndo::partialUndoCanBeFinished()
{
    QTemporaryDir dir;
    QTemporaryDir journals;
    for (const QString& name : names)
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), u"Inner/"_s + name);
    const QString root = dir.path();
    const QString inner = root + u"/Inner"_s;
    const QMap<QString, QByteArray> before = TestTree::snapshot(root);
    QStringList files;
    for (const QString& name : names)
        files.append(QDir(inner).filePath(name));
    QList<RenameEngine::Plan> plans
        = RenameEngine::buildPlans(files, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist).plans;
    BatchJournal::Writer journal
        = BatchJournal::Writer::beginIn(journals.path(), u"rename"_s, root, RenameEngine::journalChanges(plans));
    RenameEngine::apply(plans, &journal);
    journal.finish();

    // Something takes the old name of the second file.
    const QString blocker = TestTree::write(inner, names.at(1), "SOMEONE ELSE");
    BatchUndo::Result result = BatchUndo::undo(journal.id(), journals.path());
    QCOMPARE(result.status, BatchUndo::Result::Status::undone);
    QCOMPARE(result.reversed, 2);
    // The line names the path below the batch's folder.
    QCOMPARE(result.failures,
        QStringList { u"Inner/"_s + Paths::lastComponent(RenameEngine::destination(plans.at(1)))
            + u": its old place is taken"_s });
    BatchUndo::Summary summary = BatchUndo::history(journals.path()).value(0);
    QVERIFY(!summary.undone);
    QVERIFY(summary.partlyUndone);
    QCOMPARE(summary.leftCount, 1);

    QVERIFY(QFile::remove(blocker));
    result = BatchUndo::undo(journal.id(), journals.path());
    QCOMPARE(result.status, BatchUndo::Result::Status::undone);
    QCOMPARE(result.reversed, 1);
    QCOMPARE(result.failures, QStringList());
    QCOMPARE(TestTree::snapshot(root), before);
    summary = BatchUndo::history(journals.path()).value(0);
    QVERIFY(summary.undone);
    QCOMPARE(summary.leftCount, 0);
    QCOMPARE(BatchUndo::undo(journal.id(), journals.path()).status, BatchUndo::Result::Status::alreadyUndone);
}

// A batch in which every change failed leaves no journal behind.
void TestBatchUndo::nothingDoneIsNotRecorded()
{
    QTemporaryDir dir;
    QTemporaryDir journals;
    for (const QString& name : names)
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    QStringList files;
    for (const QString& name : names)
        files.append(QDir(dir.path()).filePath(name));
    QList<RenameEngine::Plan> plans
        = RenameEngine::buildPlans(files, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist).plans;
    for (const QString& file : std::as_const(files))
        QVERIFY(QFile::remove(file));
    BatchJournal::Writer journal
        = BatchJournal::Writer::beginIn(journals.path(), u"rename"_s, dir.path(), RenameEngine::journalChanges(plans));
    QCOMPARE(RenameEngine::apply(plans, &journal).failed, 3);
    journal.finish();
    QVERIFY(!journal.isRecorded());
    QCOMPARE(BatchJournal::ids(journals.path()), QStringList());
}

// A rename, then a restructure that moved the renamed files again: the rename cannot be taken
// back before the restructure, and refusing changes nothing; in the right order both come back.
void TestBatchUndo::olderBatchWaitsForTheNewer()
{
    QTemporaryDir dir;
    QTemporaryDir journals;
    for (const QString& name : names)
        TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    const QString root = dir.path();
    const QMap<QString, QByteArray> before = TestTree::snapshot(root);
    QString renameId;
    const QList<RenameEngine::Plan> renamed = renameAll(root, journals.path(), &renameId);
    QTest::qWait(2); // journal ids carry the time to the millisecond

    QStringList files;
    for (const RenameEngine::Plan& plan : renamed)
        files.append(RenameEngine::destination(plan));
    QList<RestructureEngine::Plan> moves = RestructureEngine::buildPlans(
        root, files, MetadataSource::filenameArtistSong, nullptr, FolderStructure::artist)
                                               .plans;
    QCOMPARE(moves.size(), 3);
    BatchJournal::Writer journal = BatchJournal::Writer::beginIn(
        journals.path(), u"restructure"_s, root, RestructureEngine::journalChanges(moves));
    RestructureEngine::apply(moves, root, &journal);
    journal.finish();
    const QMap<QString, QByteArray> afterBoth = TestTree::snapshot(root);

    BatchUndo::Result result = BatchUndo::undo(renameId, journals.path());
    QCOMPARE(result.status, BatchUndo::Result::Status::newerFirst);
    QCOMPARE(result.newerBatch, journal.id());
    QCOMPARE(TestTree::snapshot(root), afterBoth);
    QVERIFY(!BatchUndo::history(journals.path()).value(1).undone);

    result = BatchUndo::undo(journal.id(), journals.path());
    QCOMPARE(result.failures, QStringList());
    result = BatchUndo::undo(renameId, journals.path());
    QCOMPARE(result.status, BatchUndo::Result::Status::undone);
    QCOMPARE(result.reversed, 3);
    QCOMPARE(result.failures, QStringList());
    QCOMPARE(TestTree::snapshot(root), before);
}

// A folder the clean-up removed comes back with its own permissions, not the default ones.
void TestBatchUndo::removedFolderComesBackWithItsMode()
{
    QTemporaryDir dir;
    QTemporaryDir journals;
    const QString root = dir.path();
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Band - Song.mp3"_s);
    QVERIFY(QDir(root).mkpath(u"Private/Inner"_s));
    QVERIFY(QDir(root).mkpath(u"Shared"_s));
    QCOMPARE(::chmod(QFile::encodeName(root + u"/Private"_s).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(root + u"/Private/Inner"_s).constData(), 0751), 0);
    QCOMPARE(::chmod(QFile::encodeName(root + u"/Shared"_s).constData(), 0775), 0);
    QList<RestructureEngine::Plan> moves
        = RestructureEngine::buildPlans(root, QStringList { root + u"/Band - Song.mp3"_s },
            MetadataSource::filenameArtistSong, nullptr, FolderStructure::artist)
              .plans;
    BatchJournal::Writer journal = BatchJournal::Writer::beginIn(
        journals.path(), u"restructure"_s, root, RestructureEngine::journalChanges(moves));
    QCOMPARE(RestructureEngine::apply(moves, root, &journal).removedCount, 3);
    journal.finish();
    QVERIFY(!QFileInfo::exists(root + u"/Private"_s));

    QCOMPARE(BatchUndo::undo(journal.id(), journals.path()).failures, QStringList());
    const auto mode = [&root](const QString& folder) {
        struct stat st;
        return ::stat(QFile::encodeName(root + u"/"_s + folder).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    QCOMPARE(mode(u"Private"_s), 0700u);
    QCOMPARE(mode(u"Private/Inner"_s), 0751u);
    QCOMPARE(mode(u"Shared"_s), 0775u);
}

void TestBatchUndo::trashedCopiesComeBackOnlyWhenTheyWent_data()
{
    QTest::addColumn<QString>("afterwards");
    // The batch's move to the Trash failed; the user trashed the file later by hand.
    QTest::newRow("trash failed, trashed later by hand") << u"failed"_s;
    // The batch's copy was emptied from the Trash; another file of the same path, trashed just
    // after, is there instead.
    QTest::newRow("a later file of the same path") << u"later"_s;
}

// Undo brings back only the file the batch itself moved to the Trash.
void TestBatchUndo::trashedCopiesComeBackOnlyWhenTheyWent()
{
    QFETCH(QString, afterwards);

    QTemporaryDir dir;
    QTemporaryDir journals;
    const QString root = dir.path();
    const QString path = TestTree::copyFixture(u"untagged.mp3"_s, root, u"Band - Copy.mp3"_s);
    QString id;
    if (afterwards == u"failed"_s) {
        {
            const FileIdentity identity = FileServices::identityOf(path).value_or(FileIdentity {});
            BatchJournal::Writer journal = BatchJournal::Writer::beginIn(
                journals.path(), u"duplicates"_s, root, { { BatchJournal::Change::Kind::trash, path, {}, identity } });
            journal.recordOutcome(0, { false, u"Permission denied"_s, 0, 0 });
            // A created folder keeps the journal although no change was carried out.
            QCOMPARE(journal.recordCreatedFolder(root + u"/made"_s), QString());
            journal.finish();
            id = journal.id();
        }
        QVERIFY(FileServices::trashItem(path).ok());
    } else {
        id = trashAsBatch(root, path, journals.path());
        for (const QString& entry : trashEntryOf(u"Band - Copy.mp3"_s))
            QVERIFY(QFile::remove(entry));
        TestTree::write(root, u"Band - Copy.mp3"_s, "A LATER FILE, NOT THE ONE THE BATCH TRASHED");
        QVERIFY(FileServices::trashItem(path).ok());
    }
    QVERIFY(!QFileInfo::exists(path));

    const BatchUndo::Result result = BatchUndo::undo(id, journals.path());
    QCOMPARE(result.reversed, 0);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(trashEntryOf(u"Band - Copy.mp3"_s).size(), 2);
}

void TestBatchUndo::leftoverCopyOfAnInterruptedMove_data()
{
    QTest::addColumn<bool>("byUndo"); // else by the next batch in the folder
    QTest::newRow("undo") << true;
    QTest::newRow("next batch") << false;
}

// A move to another file system cut short left a partial copy under the hidden name its journal
// recorded: undo, or the next batch in that folder, removes it, and only it.
void TestBatchUndo::leftoverCopyOfAnInterruptedMove()
{
    QFETCH(bool, byUndo);

    QTemporaryDir dir;
    QTemporaryDir journals;
    const QString root = dir.path();
    const QString from = TestTree::copyFixture(u"untagged.mp3"_s, root, u"Band - Song.mp3"_s);
    QVERIFY(QDir(root).mkpath(u"Band"_s));
    const QString to = root + u"/Band/Band - Song.mp3"_s;
    const QString partial = root + u"/Band/.tessarin-move-5eed"_s;
    const QString unrelated = TestTree::write(root, u"Band/.tessarin-move-other"_s, "NOT OURS");
    QString id;
    {
        BatchJournal::Writer journal = BatchJournal::Writer::beginIn(journals.path(), u"restructure"_s, root,
            { { BatchJournal::Change::Kind::move, from, to, FileServices::identityOf(from).value() } });
        id = journal.id();
        QCOMPARE(journal.recordTemporary(0, partial), QString());
        TestTree::write(root, u"Band/.tessarin-move-5eed"_s, "PART OF THE COP");
        // The process ends here, without an outcome or an end.
    }
    const QMap<QString, QByteArray> expected = [&] {
        auto tree = TestTree::snapshot(root);
        tree.remove(u"Band/.tessarin-move-5eed"_s);
        return tree;
    }();

    if (byUndo) {
        const BatchUndo::Result result = BatchUndo::undo(id, journals.path());
        QCOMPARE(result.failures, QStringList());
        QCOMPARE(result.reversed, 0);
    } else {
        const BatchJournal::Writer next
            = BatchJournal::Writer::beginIn(journals.path(), u"rename"_s, root + u"/Band"_s, {});
        QVERIFY(next.isValid());
    }
    QCOMPARE(TestTree::snapshot(root), expected);
    QVERIFY(QFileInfo::exists(unrelated));
}

QTEST_MAIN(TestBatchUndo)
#include "tst_batchundo.moc"
