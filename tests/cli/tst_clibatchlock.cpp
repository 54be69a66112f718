#include "helpers/clirun.h"
#include "model/batchjournal.h"
#include "support/lockholder.h"
#include "support/testtree.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace Qt::StringLiterals;

// Two batches never change overlapping folders at once: a batch whose folder another holds waits
// a few seconds, then refuses and changes nothing.
class TestCliBatchLock : public QObject {
    Q_OBJECT

private slots:
    void refusedWhileHeld_data();
    void refusedWhileHeld();
    void twoRunsAtOnce();
};

namespace {

// A file of the untagged fixture, with bytes of its own, at each relative path that pattern
// gives with the numbers from 0 to count - 1 for its %1.
void writeFiles(const QString& root, const QString& pattern, int count, const QString& salt = {})
{
    QFile fixture(TestTree::fixturePath(u"untagged.mp3"_s));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    for (int i = 0; i < count; ++i)
        TestTree::write(root, pattern.arg(i), bytes + (salt.isEmpty() ? QByteArray::number(i) : salt.toUtf8()));
}

} // namespace

void TestCliBatchLock::refusedWhileHeld_data()
{
    QTest::addColumn<QStringList>("arguments"); // ROOT stands for the folder
    QTest::addColumn<QString>("held"); // the folder another program holds, relative to ROOT's parent
    const QStringList rename { u"rename"_s, u"ROOT"_s, u"--source"_s, u"artist-song"_s, u"--apply"_s };
    const QStringList restructure { u"restructure"_s, u"ROOT"_s, u"--source"_s, u"artist-song"_s, u"--apply"_s };
    const QStringList duplicates { u"duplicates"_s, u"ROOT"_s, u"--apply"_s };
    QTest::newRow("rename") << rename << u"Music"_s;
    QTest::newRow("restructure") << restructure << u"Music"_s;
    QTest::newRow("duplicates") << duplicates << u"Music"_s;
    QTest::newRow("duplicates, a folder around it held") << duplicates << u""_s;
}

// With flock(1) holding the folder, or a folder that holds it, each tool prints its preview,
// then one line on stderr and exits 2, with nothing changed and no batch recorded.
void TestCliBatchLock::refusedWhileHeld()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, held);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(u"Music"_s);
    writeFiles(root, u"Inbox/Artist %1 - Song %1.mp3"_s, 3);
    writeFiles(root, u"Copies/Artist %1 - Song %1.mp3"_s, 1, u"0"_s);
    const auto before = CliRun::snapshot(root);
    const QStringList batchesBefore = BatchJournal::ids();

    arguments.replace(1, root);
    CliRun::Result result;
    {
        const LockHolder holder(dir.filePath(held));
        QVERIFY2(holder.isHolding(), qPrintable(holder.whyNot()));
        result = CliRun::run(arguments);
    }

    QCOMPARE(result.status, 2);
    QCOMPARE(result.errText(),
        u"tessarin-cli: cannot use the folder “%1”: another batch is changing it, a folder inside it or a folder "
        u"that holds it\n"_s.arg(root));
    QCOMPARE(CliRun::snapshot(root), before);
    QCOMPARE(BatchJournal::ids(), batchesBefore);
}

// A duplicates --apply that keeps the copies in B and a plain one that keeps those in A, started
// together on identical pairs: one runs, the other waits and finds each kept copy gone, or gives
// up waiting; one copy of every pair stays in place and no run says it trashed what stayed.
void TestCliBatchLock::twoRunsAtOnce()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    constexpr int pairs = 300;
    writeFiles(root, u"A/Song %1.mp3"_s, pairs);
    writeFiles(root, u"B/Song %1.mp3"_s, pairs);

    QProcess keepInB;
    QProcess plain;
    for (QProcess* process : { &keepInB, &plain })
        process->setProcessEnvironment(CliRun::environment());
    keepInB.start(
        CliRun::program(), { u"duplicates"_s, root, u"--apply"_s, u"--keep-in"_s, root + u"/B"_s, u"--json"_s });
    plain.start(CliRun::program(), { u"duplicates"_s, root, u"--apply"_s, u"--json"_s });
    QList<int> statuses;
    for (QProcess* process : { &keepInB, &plain }) {
        QVERIFY(process->waitForFinished(50000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        statuses.append(process->exitCode());
        if (process->exitCode() == 2)
            continue;
        // Every copy said to be trashed is gone; a run that found any kept copy gone trashed nothing.
        const QJsonObject document = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
        int done = 0;
        int failed = 0;
        for (const QJsonValue& group : document.value(u"groups"_s).toArray()) {
            for (const QJsonValue& copy : group.toObject().value(u"copies"_s).toArray()) {
                const QString status = copy.toObject().value(u"status"_s).toString();
                const QString path = root + u'/' + copy.toObject().value(u"from"_s).toString();
                QCOMPARE(QFileInfo::exists(path), status != u"done"_s);
                done += status == u"done"_s ? 1 : 0;
                failed += status == u"failed"_s ? 1 : 0;
            }
        }
        QVERIFY2(done == 0 || failed == 0, qPrintable(u"%1 done, %2 failed"_s.arg(done).arg(failed)));
    }
    std::sort(statuses.begin(), statuses.end());
    QVERIFY2(statuses == QList<int>({ 0, 1 }) || statuses == QList<int>({ 0, 2 }),
        qPrintable(u"exit statuses %1 and %2"_s.arg(statuses.at(0)).arg(statuses.at(1))));

    for (int i = 0; i < pairs; ++i) {
        const bool inA = QFileInfo::exists(root + u"/A/Song %1.mp3"_s.arg(i));
        const bool inB = QFileInfo::exists(root + u"/B/Song %1.mp3"_s.arg(i));
        QVERIFY2(inA != inB, qPrintable(u"pair %1: %2 in place"_s.arg(i).arg(int(inA) + int(inB))));
    }
}

QTEST_GUILESS_MAIN(TestCliBatchLock)
#include "tst_clibatchlock.moc"
