#include "engines/batchundo.h"
#include "engines/renameengine.h"
#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestBatchUndo : public QObject {
    Q_OBJECT

private slots:
    void cutJournal_data();
    void cutJournal();
    void historyNewestFirst();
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
    // Each readable change that was not carried out gets its line.
    QStringList expected;
    for (int i = plannedReadable - 1; i >= doneOnDisk; --i)
        expected.append(names.at(i) + u": not done before the batch stopped"_s);
    QCOMPARE(result.failures, expected);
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

QTEST_MAIN(TestBatchUndo)
#include "tst_batchundo.moc"
