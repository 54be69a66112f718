/*
 * Checks that a batch journal on disk gives back the batch that was written. A Writer is begun
 * with the list of planned changes, takes outcomes by their index in that list, and is finished;
 * read() then rebuilds the batch from the file at the writer's path. recordUndo() adds to that
 * file later, finding it by batch id and journal folder. The journals go to temporary folders, and
 * the last test compares the default folder for different values of XDG_STATE_HOME.
 */
#include "model/batchjournal.h"
#include "model/posixsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestBatchJournal : public QObject {
    Q_OBJECT

private slots:
    void everyRecordReadsBack();
    void largeBatchReadsBack();
    void keepsTheLastBatches();
    void folderFollowsXdgStateHome_data();
    void folderFollowsXdgStateHome();
};

// Follows one batch from its plan through two undos, reading the file again after each step.
void TestBatchJournal::everyRecordReadsBack()
{
    QTemporaryDir journals;
    // A name whose bytes are not UTF-8 keeps its bytes.
    const QByteArray oddBytes("/music/caf\xe9 - song.mp3");
    // The byte E9 followed by a space is not valid UTF-8. The path must still turn back into the
    // same bytes, which is checked on change 1 after reading.
    const QString odd = FileServices::Posix::decoded(oddBytes);
    // The position in this list, from 0 to 3, is the index that the outcome, temporary and undo
    // records use. The trash entry has no target path.
    const QList<BatchJournal::Change> changes {
        { BatchJournal::Change::Kind::move, u"/music/a.mp3"_s, u"/music/Band/a.mp3"_s,
            { 2049, 1234567, 4096, 1765000000123456789, 1765000000987654321 } },
        { BatchJournal::Change::Kind::move, odd, u"/music/~tilde/b.mp3"_s, { 1, 2, 3, 4 } },
        { BatchJournal::Change::Kind::trash, u"/music/c “quoted”.mp3"_s, {}, { 5, 6, 7, 8, 13 } },
        // ASCII that JSON escapes: quotes, a backslash and a control character.
        { BatchJournal::Change::Kind::move, u"/music/say \"hi\" back\\slash\ttab.mp3"_s, u"/music/\"d\".mp3"_s,
            { 9, 10, 11, 12 } },
    };
    BatchJournal::Writer writer
        = BatchJournal::Writer::beginIn(journals.path(), u"restructure"_s, u"/music"_s, changes);
    QVERIFY(writer.isValid());
    writer.recordCreatedFolder(u"/music/Band"_s);
    writer.recordOutcome(0, { true, {}, 0, 0 });
    writer.recordOutcome(1, { false, u"No such file or directory"_s, 0, 0 });
    writer.recordOutcome(2, { true, {}, 1765000000000, 1765000000042 });
    // Change 3 gets a temporary path but no outcome, as if the batch had ended in the middle of
    // it. Its outcome therefore reads back as no value, not as a failure.
    QCOMPARE(writer.recordTemporary(3, u"/music/.tessarin-move-1f"_s), QString());
    QCOMPARE(writer.recordRemovedFolder(u"/music/old"_s, 0750), QString());
    writer.finish();

    std::optional<BatchJournal::Batch> batch = BatchJournal::read(writer.path());
    QVERIFY(batch);
    QCOMPARE(batch->id, writer.id());
    QCOMPARE(batch->tool, u"restructure"_s);
    QCOMPARE(batch->folder, u"/music"_s);
    // The start time comes from the clock, so a minute's difference either way is allowed.
    QVERIFY(qAbs(batch->time.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    QCOMPARE(batch->plannedCount, 4);
    QCOMPARE(batch->changes, changes);
    QCOMPARE(FileServices::Posix::encoded(batch->changes.at(1).from), oddBytes);
    QCOMPARE(batch->outcomes.size(), 4);
    QCOMPARE(batch->outcomes.at(3), std::nullopt);
    QCOMPARE(batch->outcomes.at(0), BatchJournal::Outcome({ true, {}, 0, 0 }));
    QCOMPARE(batch->outcomes.at(1), BatchJournal::Outcome({ false, u"No such file or directory"_s, 0, 0 }));
    QCOMPARE(batch->outcomes.at(2), BatchJournal::Outcome({ true, {}, 1765000000000, 1765000000042 }));
    QCOMPARE(batch->createdFolders, QStringList { u"/music/Band"_s });
    QCOMPARE(batch->removedFolders, QStringList { u"/music/old"_s });
    QCOMPARE(batch->removedPermissions.value(u"/music/old"_s), 0750u);
    QCOMPARE(batch->temporaries.value(3), QStringList { u"/music/.tessarin-move-1f"_s });
    QVERIFY(batch->finished);
    // Changes 0 and 2 succeeded, 1 failed and 3 has no outcome, so two are done. Both are still
    // left to undo.
    QCOMPARE(batch->doneCount(), 2);
    QCOMPARE(batch->leftCount(), 2);
    QVERIFY(!batch->undone());
    QVERIFY(!batch->partlyUndone());

    // An undo that took back one change after a record cut short: it still reads, and one is left.
    QFile file(writer.path());
    // The fragment has no closing quote, brace or line end. The undo record added next must be
    // readable in spite of it.
    QVERIFY(file.open(QIODevice::Append));
    file.write("{\"removed\":\"/mu");
    file.close();
    // Takes back change 2 only. Without a time the batch counts as partly undone, and change 0 is
    // the one left.
    QCOMPARE(BatchJournal::recordUndo(writer.id(), { 2 }, std::nullopt, journals.path()), QString());
    batch = BatchJournal::read(writer.path());
    QVERIFY(batch);
    QVERIFY(batch->partlyUndone());
    QCOMPARE(batch->leftCount(), 1);
    QCOMPARE(batch->undoneAt, std::nullopt);

    // A later undo takes back the rest.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1765000001000, Qt::UTC);
    // This undo gives a time, which marks the batch as undone. Nothing is left: 2, then 1, then 0.
    QCOMPARE(BatchJournal::recordUndo(writer.id(), { 0 }, when, journals.path()), QString());
    batch = BatchJournal::read(writer.path());
    QVERIFY(batch);
    QCOMPARE(batch->undoneAt, std::optional<QDateTime>(when));
    QVERIFY(!batch->partlyUndone());
    QCOMPARE(batch->leftCount(), 0);
    // The cut record names a removed folder too, but must not add one to the list.
    QCOMPARE(batch->removedFolders.size(), 1);
}

void TestBatchJournal::largeBatchReadsBack()
{
    // Far more changes than the writer holds in memory at once: every one is on disk, in order.
    QTemporaryDir journals;
    QList<BatchJournal::Change> changes;
    // Each change holds two paths of more than 200 characters. For 12000 changes that is over 4.8
    // million characters, above the 4194304 bytes checked below.
    const QString folder = u"/music/"_s + QString(200, u'x');
    for (int i = 0; i < 12000; ++i) {
        // The number is part of both paths and of the file details, so a lost or swapped change
        // would show in the comparison.
        changes.append({ BatchJournal::Change::Kind::move, folder + u"/song %1.mp3"_s.arg(i),
            folder + u"/Band/song %1.mp3"_s.arg(i), { 1, quint64(i), 4096, 1765000000000000000 + i } });
    }
    BatchJournal::Writer writer
        = BatchJournal::Writer::beginIn(journals.path(), u"restructure"_s, u"/music"_s, changes);
    QVERIFY(writer.isValid());
    QVERIFY(QFileInfo(writer.path()).size() > 4 * 1024 * 1024);
    writer.recordOutcome(0, { true, {}, 0, 0 });
    writer.finish();
    const std::optional<BatchJournal::Batch> batch = BatchJournal::read(writer.path());
    QVERIFY(batch);
    QCOMPARE(batch->plannedCount, int(changes.size()));
    QCOMPARE(batch->changes, changes);
}

void TestBatchJournal::keepsTheLastBatches()
{
    QTemporaryDir journals;
    QStringList made;
    // Three more batches than are kept, so the three oldest must be gone at the end.
    for (int i = 0; i < BatchJournal::keptBatches + 3; ++i) {
        const QList<BatchJournal::Change> one { { BatchJournal::Change::Kind::move, u"/m/a"_s, u"/m/b"_s, {} } };
        BatchJournal::Writer writer = BatchJournal::Writer::beginIn(journals.path(), u"rename"_s, u"/m"_s, one);
        QVERIFY(writer.isValid());
        writer.recordOutcome(0, { true, {}, 0, 0 });
        writer.finish();
        made.append(writer.id());
        QTest::qWait(1); // ids carry the time to the millisecond
    }
    // Skips the first three ids made. The rest must come oldest first.
    QCOMPARE(BatchJournal::ids(journals.path()), made.mid(made.size() - BatchJournal::keptBatches));
}

void TestBatchJournal::folderFollowsXdgStateHome_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << QByteArray("/srv/state") << u"/srv/state/tessarin/batches"_s;
    // An empty value stands for a variable that is not set; the test removes it from the
    // environment.
    QTest::newRow("unset") << QByteArray() << QDir::homePath() + u"/.local/state/tessarin/batches"_s;
    QTest::newRow("relative, ignored") << QByteArray("state") << QDir::homePath() + u"/.local/state/tessarin/batches"_s;
}

void TestBatchJournal::folderFollowsXdgStateHome()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    if (value.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", value);
    // The folder is read while the variable is changed and compared only after it is set again,
    // because a failing QCOMPARE leaves the function at once.
    const QString folder = BatchJournal::folder();
    qputenv("XDG_STATE_HOME", saved);
    QCOMPARE(folder, expected);
}

QTEST_MAIN(TestBatchJournal)
#include "tst_batchjournal.moc"
