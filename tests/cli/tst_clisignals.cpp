#include "helpers/clirun.h"
#include "support/testtree.h"

#include <QElapsedTimer>
#include <QFile>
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
};

void TestCliSignals::signalDuringHashing_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// A signal in the middle of hashing two large identical files ends the command at once with
// status 130, and the copy that --apply would have trashed is still there.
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
    QCOMPARE(process.exitCode(), 130);
    QVERIFY2(elapsed < 500, qPrintable(u"ended %1 ms after the signal"_s.arg(elapsed)));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().contains("interrupted; nothing was changed"));
    QCOMPARE(CliRun::snapshot(root), before);
    QCOMPARE(CliRun::trashedNames(), trashed);
}

// A signal while the changes are carried out ends the command with status 130 once the current
// file is done: every file is at its old or its new name, never lost, and undo takes back what
// was done.
void TestCliSignals::signalDuringApply()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    constexpr int count = 3000;
    QFile fixture(TestTree::fixturePath(u"untagged.mp3"_s));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    for (int i = 0; i < count; ++i)
        TestTree::write(root, u"Artist %1 - Song %1.mp3"_s.arg(i), bytes);
    const auto before = CliRun::snapshot(root);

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
    QVERIFY(out.contains("\nRenamed "));
    QVERIFY(process.readAllStandardError().contains("interrupted"));
    const QStringList files = TestTree::relativeFiles(root);
    QCOMPARE(files.size(), count);
    for (int i = 0; i < count; ++i) {
        const bool old = files.contains(u"Artist %1 - Song %1.mp3"_s.arg(i));
        const bool renamed = files.contains(u"Song %1 - Artist %1.mp3"_s.arg(i));
        QVERIFY2(old != renamed, qPrintable(QString::number(i)));
    }

    const CliRun::Result undone = CliRun::run({ u"undo"_s });
    QCOMPARE(undone.status, 0);
    QCOMPARE(CliRun::snapshot(root), before);
}

QTEST_GUILESS_MAIN(TestCliSignals)
#include "tst_clisignals.moc"
