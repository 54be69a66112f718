#include "helpers/clirun.h"
#include "model/batchjournal.h"
#include "support/testtree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

using namespace Qt::StringLiterals;

class TestCliSignals : public QObject {
    Q_OBJECT

private slots:
    void signalDuringHashing_data();
    void signalDuringHashing();
    void signalDuringApply();
    void signalAfterFirstMove_data();
    void signalAfterFirstMove();
    void signalDuringTrash_data();
    void signalDuringTrash();
};

namespace {

// Checks the journal of the batch against the disk: it is complete, and exactly the changes it
// records as done were made.
void checkJournal(const QString& id, int planned)
{
    const std::optional<BatchJournal::Batch> batch = BatchJournal::read(BatchJournal::pathOf(id));
    QVERIFY(batch);
    QVERIFY(batch->finished);
    QCOMPARE(batch->changes.size(), planned);
    for (qsizetype i = 0; i < batch->changes.size(); ++i) {
        const BatchJournal::Change& change = batch->changes.at(i);
        const bool done = batch->outcomes.at(i) && batch->outcomes.at(i)->done;
        QVERIFY2(!batch->outcomes.at(i) || done, qPrintable(change.from));
        if (change.kind == BatchJournal::Change::Kind::move)
            QCOMPARE(QFile::exists(change.to), done);
        QCOMPARE(QFile::exists(change.from), !done);
    }
}

// A file of the untagged fixture at each relative path that pattern gives with the numbers from
// 0 to count - 1 for its %1.
void writeFiles(const QString& root, const QString& pattern, int count)
{
    QFile fixture(TestTree::fixturePath(u"untagged.mp3"_s));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    for (int i = 0; i < count; ++i)
        TestTree::write(root, pattern.arg(i), bytes);
}

} // namespace

void TestCliSignals::signalDuringHashing_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// A signal in the middle of hashing two large identical files ends the command at once with
// status 128 and the signal's number (130, 143), and the copy that --apply would have trashed is still there.
void TestCliSignals::signalDuringHashing()
{
    QFETCH(int, signalNumber);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // Sparse: 8 GiB each that take no space and read as zeros, far more than can be hashed in
    // the time the test waits.
    constexpr qint64 size = qint64(8) << 30;
    for (const QString& name : { u"one.flac"_s, u"two.flac"_s }) {
        QFile file(root + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"small.mp3"_s);
    const auto before = CliRun::snapshot(root);
    const QStringList trashed = CliRun::trashedNames();

    QProcess process;
    process.setProcessEnvironment(CliRun::environment());
    process.start(CliRun::program(), { u"duplicates"_s, root, u"--apply"_s });
    QVERIFY(process.waitForStarted());
    // Long enough to list the folder and start hashing.
    QVERIFY(!process.waitForFinished(700));

    QElapsedTimer sinceSignal;
    sinceSignal.start();
    QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);
    QVERIFY(process.waitForFinished(10000));
    const qint64 elapsed = sinceSignal.elapsed();

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signalNumber);
    QVERIFY2(elapsed < 500, qPrintable(u"ended %1 ms after the signal"_s.arg(elapsed)));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().contains("interrupted; nothing was changed"));
    QCOMPARE(CliRun::snapshot(root), before);
    QCOMPARE(CliRun::trashedNames(), trashed);
}

// A signal sent from outside once the preview is out ends the command with status 130: when it
// comes before the first change nothing is changed; otherwise the file being renamed is finished,
// every file is at its old or its new name, never lost, the journal holds exactly the changes
// made, and undo takes them back.
void TestCliSignals::signalDuringApply()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    constexpr int count = 3000;
    writeFiles(root, u"Artist %1 - Song %1.mp3"_s, count);
    const auto before = CliRun::snapshot(root);
    const QStringList batchesBefore = BatchJournal::ids();

    QProcess process;
    process.setProcessEnvironment(CliRun::environment());
    process.start(CliRun::program(), { u"rename"_s, root, u"--source"_s, u"artist-song"_s, u"--apply"_s });
    QVERIFY(process.waitForStarted());
    // The preview ends with the skipped count; the renames start right after it.
    QByteArray out;
    while (!out.contains(" skipped (")) {
        QVERIFY(process.waitForReadyRead(30000));
        out += process.readAllStandardOutput();
    }
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(30000));
    out += process.readAllStandardOutput();

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);
    const QByteArray err = process.readAllStandardError();
    if (!out.contains("\nRenamed ")) {
        QVERIFY(err.contains("interrupted; nothing was changed"));
        QCOMPARE(BatchJournal::ids(), batchesBefore);
        QCOMPARE(CliRun::snapshot(root), before);
        return;
    }
    QVERIFY(err.contains("interrupted; the rest was left as it was"));
    // Stopped before its first file: a batch that changed nothing is not kept.
    if (out.contains("\nRenamed 0 files")) {
        QCOMPARE(BatchJournal::ids(), batchesBefore);
        QCOMPARE(CliRun::snapshot(root), before);
        return;
    }
    const QStringList files = TestTree::relativeFiles(root);
    QCOMPARE(files.size(), count);
    for (int i = 0; i < count; ++i) {
        const bool old = files.contains(u"Artist %1 - Song %1.mp3"_s.arg(i));
        const bool renamed = files.contains(u"Song %1 - Artist %1.mp3"_s.arg(i));
        QVERIFY2(old != renamed, qPrintable(QString::number(i)));
    }
    const QStringList batches = BatchJournal::ids();
    QCOMPARE(batches.size(), batchesBefore.size() + 1);
    checkJournal(batches.last(), count);

    const CliRun::Result undone = CliRun::run({ u"undo"_s });
    QCOMPARE(undone.status, 0);
    QCOMPARE(CliRun::snapshot(root), before);
}

// With TESSARIN_TEST_SIGINT_AFTER_MOVES=1 the command line sends itself SIGINT right after its
// first successful move, so the signal always falls between the first file and the second: the
// first change is made, no other, and the journal and the JSON result say so.
void TestCliSignals::signalAfterFirstMove_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("rename") << u"rename"_s << u"Renamed 1 file. All files stayed in their original folders."_s;
    QTest::newRow("restructure") << u"restructure"_s << u"Moved 1 file into the new folder structure."_s;
}

void TestCliSignals::signalAfterFirstMove()
{
    QFETCH(QString, command);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    constexpr int count = 40;
    writeFiles(root, u"Inbox/Artist %1 - Song %1.mp3"_s, count);
    const auto before = CliRun::snapshot(root);

    QProcessEnvironment environment = CliRun::environment();
    environment.insert(u"TESSARIN_TEST_SIGINT_AFTER_MOVES"_s, u"1"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(CliRun::program(), { command, root, u"--source"_s, u"artist-song"_s, u"--apply"_s, u"--json"_s });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(process.readAllStandardError().contains("interrupted; the rest was left as it was"));

    const QJsonObject document = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QVERIFY(document.value(u"applied"_s).toBool());
    const QJsonObject result = document.value(u"result"_s).toObject();
    QCOMPARE(result.value(u"message"_s).toString(), message);
    QCOMPARE(result.value(u"failures"_s).toArray(), QJsonArray());
    const QJsonArray changes = document.value(u"changes"_s).toArray();
    QCOMPARE(changes.size(), count);
    QStringList statuses;
    for (const QJsonValue& change : changes)
        statuses.append(change.toObject().value(u"status"_s).toString());
    QCOMPARE(statuses.first(), u"done"_s);
    QCOMPARE(statuses.count(u"not done"_s), count - 1);
    const QDir tree(root);
    const QJsonObject first = changes.first().toObject();
    QVERIFY(!tree.exists(first.value(u"from"_s).toString()));
    QVERIFY(tree.exists(first.value(u"to"_s).toString()));

    checkJournal(result.value(u"batch"_s).toString(), count);
    const std::optional<BatchJournal::Batch> batch
        = BatchJournal::read(BatchJournal::pathOf(result.value(u"batch"_s).toString()));
    QVERIFY(batch);
    QCOMPARE(batch->doneCount(), 1);

    const CliRun::Result undone = CliRun::run({ u"undo"_s, result.value(u"batch"_s).toString() });
    QCOMPARE(undone.status, 0);
    QCOMPARE(CliRun::snapshot(root), before);
}

void TestCliSignals::signalDuringTrash_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// A signal once the first copy is in the Trash stops duplicates --apply after the copy in hand:
// status 128 and the signal's number, the journal ended and true to the disk, every pair with a copy in place, each
// copy reported as it is, and undo brings the trashed ones back.
void TestCliSignals::signalDuringTrash()
{
    QFETCH(int, signalNumber);

    // Inside the private home, so that the copies go to its Trash.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    constexpr int pairs = 1500;
    QFile fixture(TestTree::fixturePath(u"untagged.mp3"_s));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    for (int i = 0; i < pairs; ++i) {
        const QByteArray own = bytes + QByteArray::number(i);
        TestTree::write(root, u"Album/Song %1.mp3"_s.arg(i), own);
        TestTree::write(root, u"Album/Copies/Song %1.mp3"_s.arg(i), own);
    }
    const auto before = CliRun::snapshot(root);
    const qsizetype trashedBefore = CliRun::trashedNames().size();

    QProcess process;
    process.setProcessEnvironment(CliRun::environment());
    process.start(CliRun::program(), { u"duplicates"_s, root, u"--apply"_s, u"--json"_s });
    QVERIFY(process.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (CliRun::trashedNames().size() == trashedBefore) {
        QVERIFY2(process.state() == QProcess::Running, "ended before it trashed anything");
        QVERIFY2(waited.elapsed() < 30000, "nothing went to the Trash");
        QTest::qSleep(2);
    }
    QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);
    QVERIFY(process.waitForFinished(30000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signalNumber);
    QVERIFY(process.readAllStandardError().contains("interrupted; the rest was left as it was"));
    const QJsonObject document = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QVERIFY(document.value(u"applied"_s).toBool());

    // What the output says of each copy is what happened to it.
    int done = 0;
    for (const QJsonValue& group : document.value(u"groups"_s).toArray()) {
        const QJsonObject object = group.toObject();
        QVERIFY(QFileInfo::exists(root + u'/' + object.value(u"keeper"_s).toString()));
        for (const QJsonValue& copy : object.value(u"copies"_s).toArray()) {
            const QString path = root + u'/' + copy.toObject().value(u"from"_s).toString();
            const QString status = copy.toObject().value(u"status"_s).toString();
            QCOMPARE(QFileInfo::exists(path), status != u"done"_s);
            QVERIFY2(status == u"done"_s || status == u"not done"_s, qPrintable(status));
            done += status == u"done"_s ? 1 : 0;
        }
    }
    QVERIFY2(done >= 1 && done < pairs, qPrintable(QString::number(done)));
    for (int i = 0; i < pairs; ++i) {
        QVERIFY(QFileInfo::exists(root + u"/Album/Song %1.mp3"_s.arg(i))
            || QFileInfo::exists(root + u"/Album/Copies/Song %1.mp3"_s.arg(i)));
    }

    const QString id = document.value(u"result"_s).toObject().value(u"batch"_s).toString();
    checkJournal(id, pairs);
    const std::optional<BatchJournal::Batch> batch = BatchJournal::read(BatchJournal::pathOf(id));
    QVERIFY(batch);
    QCOMPARE(batch->doneCount(), done);
    QCOMPARE(CliRun::trashedNames().size(), trashedBefore + done);

    const CliRun::Result undone = CliRun::run({ u"undo"_s, id });
    QCOMPARE(undone.status, 0);
    QCOMPARE(CliRun::snapshot(root), before);
}

QTEST_GUILESS_MAIN(TestCliSignals)
#include "tst_clisignals.moc"
