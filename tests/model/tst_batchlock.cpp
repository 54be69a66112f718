#include "model/batchlock.h"
#include "model/systemcalls.h"
#include "support/lockholder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using FileServices::BatchLock;

namespace {

// Run with this variable naming a folder, the test program is a second batch: it takes the lock
// of that folder, says "held", and keeps it until its input ends or, when the second variable
// gives a number of milliseconds, until that time has passed.
constexpr char holdVariable[] = "TESSARIN_TEST_HOLD_BATCH_LOCK";
constexpr char holdForVariable[] = "TESSARIN_TEST_HOLD_FOR_MS";

int holdLock(const QString& folder)
{
    BatchLock lock = BatchLock::acquire(folder, 0ms);
    if (!lock.isHeld())
        return 1;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    bool timed = false;
    const int ms = qEnvironmentVariableIntValue(holdForVariable, &timed);
    if (timed) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return 0;
    }
    while (std::fgetc(stdin) != EOF) { }
    return 0;
}

// This program as a second batch on the folder, holding its lock while the holder lives or,
// with releaseAfterMs, for that long.
LockHolder secondBatch(const QString& folder, int releaseAfterMs = -1)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(holdVariable), folder);
    if (releaseAfterMs >= 0)
        environment.insert(QString::fromLatin1(holdForVariable), QString::number(releaseAfterMs));
    return LockHolder(QCoreApplication::applicationFilePath(), {}, environment);
}

} // namespace

class TestBatchLock : public QObject {
    Q_OBJECT

private slots:
    void overlappingFolders_data();
    void overlappingFolders();
    void waitsForABatchThatEnds();
    void oneProcessTwoBatches();
    void lockRefusedByFileSystem();
    void folderCannotBeOpened();
};

void TestBatchLock::overlappingFolders_data()
{
    QTest::addColumn<bool>("otherProgram"); // flock(1) rather than a second batch
    QTest::addColumn<QString>("held"); // the folder of the other lock, below the test folder
    QTest::addColumn<QString>("wanted"); // the folder of this batch
    QTest::addColumn<bool>("granted");

    QTest::newRow("same folder") << false << u"M"_s << u"M"_s << false;
    QTest::newRow("inside the other batch's folder") << false << u"M"_s << u"M/B"_s << false;
    QTest::newRow("around the other batch's folder") << false << u"M/B"_s << u"M"_s << false;
    QTest::newRow("two levels around it") << false << u"M/B/C"_s << u"M"_s << false;
    QTest::newRow("side by side") << false << u"M/A"_s << u"M/B"_s << true;
    QTest::newRow("cousins") << false << u"M/A/C"_s << u"M/B/C"_s << true;
    QTest::newRow("another program locks the folder") << true << u"M"_s << u"M"_s << false;
    QTest::newRow("another program locks a folder around it") << true << u"M"_s << u"M/B"_s << false;
}

// Batches on one folder, or on a folder and a folder inside it, exclude each other whichever
// starts first; batches on folders side by side do not. A refused batch says why.
void TestBatchLock::overlappingFolders()
{
    QFETCH(bool, otherProgram);
    QFETCH(QString, held);
    QFETCH(QString, wanted);
    QFETCH(bool, granted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& folder : { u"M/A/C"_s, u"M/B/C"_s })
        QVERIFY(QDir(dir.path()).mkpath(folder));

    const LockHolder holder = otherProgram ? LockHolder(dir.filePath(held)) : secondBatch(dir.filePath(held));
    QVERIFY2(holder.isHolding(), qPrintable(holder.whyNot()));

    const BatchLock lock = BatchLock::acquire(dir.filePath(wanted), 200ms);
    QCOMPARE(lock.isHeld(), granted);
    QCOMPARE(lock.error(), granted ? QString() : FileServices::batchRunningText());
}

// A second batch waits for one that ends within the wait, then runs.
void TestBatchLock::waitsForABatchThatEnds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LockHolder holder = secondBatch(dir.path(), 300);
    QVERIFY2(holder.isHolding(), qPrintable(holder.whyNot()));
    QVERIFY(!BatchLock::acquire(dir.path(), 0ms).isHeld());
    const BatchLock lock = BatchLock::acquire(dir.path(), BatchLock::defaultWait);
    QVERIFY(lock.isHeld());
}

// Two batches of one process exclude each other as two processes do, and a released lock, or
// one whose owner went away, lets the next batch run.
void TestBatchLock::oneProcessTwoBatches()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(u"B"_s));
    BatchLock first = BatchLock::acquire(dir.path(), 0ms);
    QVERIFY(first.isHeld());
    QVERIFY(!BatchLock::acquire(dir.filePath(u"B"_s), 0ms).isHeld());
    first.release();
    QVERIFY(!first.isHeld());
    QVERIFY(BatchLock::acquire(dir.filePath(u"B"_s), 0ms).isHeld());

    {
        const BatchLock scoped = BatchLock::acquire(dir.filePath(u"B"_s), 0ms);
        QVERIFY(scoped.isHeld());
        QVERIFY(!BatchLock::acquire(dir.path(), 0ms).isHeld());
    }
    QVERIFY(BatchLock::acquire(dir.path(), 0ms).isHeld());
}

// A file system that takes no flock locks on folders does not stop batches: they run unlocked.
void TestBatchLock::lockRefusedByFileSystem()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileServices::SystemCalls calls = FileServices::systemCalls();
    int tries = 0;
    calls.flock = [&tries](int, int) {
        ++tries;
        errno = ENOLCK;
        return -1;
    };
    const FileServices::SystemCallsOverride noLocks(calls);
    const BatchLock lock = BatchLock::acquire(dir.path(), 0ms);
    QVERIFY(lock.isHeld());
    QVERIFY(tries > 0);
}

// A folder that cannot be opened is not locked, with the system's reason.
void TestBatchLock::folderCannotBeOpened()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const BatchLock lock = BatchLock::acquire(dir.filePath(u"gone"_s), 5s);
    QVERIFY(!lock.isHeld());
    QCOMPARE(lock.error(), u"No such file or directory"_s);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(holdVariable))
        return holdLock(qEnvironmentVariable(holdVariable));
    QCoreApplication app(argc, argv);
    TestBatchLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_batchlock.moc"
