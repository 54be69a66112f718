// The command line's search for the same recording in other formats, and its scan cache.

#include "helpers/clirun.h"
#include "support/testtree.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Empty parts are dropped, so the newline that ends the output adds no entry and the size of the
// list is the number of printed lines.
QStringList lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Each test runs the program several times, and the runs build on one another through what they
// leave behind: the files of the test folder, the scan cache and the batch that undo takes back.
// The order of the runs within a test therefore matters.
class TestCliRecording : public QObject {
    Q_OBJECT

private slots:
    void recordingMatch();
    void cacheInfoAndClear();
};

// The same recording in other formats: the preview shows each copy's similarity, the copies under
// the bar are left where they are, the files that could not be judged are noted, and the copies
// trashed come back with undo.
void TestCliRecording::recordingMatch()
{
    // Below the home folder, so that the copies go to the home Trash and the result message has no
    // sentence about a volume's own Trash.
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // Five files of one recording: one is kept, which leaves the four copies counted below.
    for (const QString& kind : { u"flac.flac"_s, u"mp3hi.mp3"_s, u"opus.opus"_s, u"aac.m4a"_s, u"retag.mp3"_s })
        TestTree::copyFixture(u"recordings/p02_"_s + kind, root, u"Album/p02_"_s + kind);
    TestTree::copyFixture(u"recordings/x_short.mp3"_s, root, u"Album/intro.mp3"_s);
    const auto before = CliRun::snapshot(root);

    const CliRun::Result preview = CliRun::run({ u"duplicates"_s, root, u"--match"_s, u"recording"_s });
    QCOMPARE(preview.status, 0);
    const QStringList printed = lines(preview.outText());
    QVERIFY2(printed.value(0).startsWith(u"keep   Album/p02_flac.flac  (FLAC · "_s), qPrintable(preview.outText()));
    // Accepts 90 to 100 %. The last part may hold no semicolon, so a line that goes on to give a
    // reason for leaving the copy does not match.
    const QRegularExpression trashed(u"^trash  Album/p02_\\w+\\.\\w+  \\(.+; (9\\d|100) % similar; [^;]+\\)$"_s);
    // Accepts 70 to 89 %; the JSON check below sets the closer lower limit of 0.75.
    const QRegularExpression left(
        u"^left   Album/p02_\\w+\\.\\w+  \\(.+; [78]\\d % similar; .+; left in place: less than 90 % similar\\)$"_s);
    int trashLines = 0;
    int leftLines = 0;
    for (const QString& line : printed) {
        trashLines += trashed.match(line).hasMatch() ? 1 : 0;
        leftLines += left.match(line).hasMatch() ? 1 : 0;
    }
    // The patterns start with different words, so no line counts twice. With 3 trashed and 1 left
    // the sum is 4; a copy that fits neither pattern makes it fall short. Both counts must be
    // above zero, or one side of the bar would go untested.
    QVERIFY2(trashLines > 0 && leftLines > 0 && trashLines + leftLines == 4, qPrintable(preview.outText()));
    QVERIFY2(printed.contains(u"note   Album/intro.mp3: Not compared: shorter than 10 seconds"_s),
        qPrintable(preview.outText()));
    QCOMPARE(CliRun::snapshot(root), before);

    const CliRun::Result applied
        = CliRun::run({ u"duplicates"_s, root, u"--match"_s, u"recording"_s, u"--json"_s, u"--apply"_s });
    QCOMPARE(applied.status, 0);
    const QJsonObject document = applied.json();
    QCOMPARE(document.value(u"options"_s).toObject().value(u"match"_s), QJsonValue(u"recording"_s));
    const QJsonArray notes = document.value(u"notes"_s).toArray();
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.first().toObject().value(u"path"_s), QJsonValue(u"Album/intro.mp3"_s));
    const QJsonObject group = document.value(u"groups"_s).toArray().first().toObject();
    QCOMPARE(group.value(u"match"_s), QJsonValue(u"recording"_s));
    QCOMPARE(group.value(u"keeper"_s), QJsonValue(u"Album/p02_flac.flac"_s));
    const QJsonArray copies = group.value(u"copies"_s).toArray();
    QCOMPARE(copies.size(), 4);
    int moved = 0;
    for (const QJsonValue& value : copies) {
        const QJsonObject copy = value.toObject();
        // A missing or non-numeric similarity becomes -1 and fails the range check.
        const double similarity = copy.value(u"similarity"_s).toDouble(-1);
        QVERIFY2(similarity >= 0.75 && similarity <= 1, qPrintable(QString::number(similarity)));
        // The expected fate of each copy follows from its own similarity: 0.93 means selected,
        // done and gone from the folder, 0.82 means not selected, left and still there.
        const bool selected = similarity >= 0.9;
        QCOMPARE(copy.value(u"selected"_s), QJsonValue(selected));
        QCOMPARE(copy.value(u"status"_s), QJsonValue(selected ? u"done"_s : u"left"_s));
        QCOMPARE(QFileInfo::exists(root + u'/' + copy.value(u"from"_s).toString()), !selected);
        moved += selected ? 1 : 0;
    }
    // The count comes from the loop above, so the message must agree with the copies listed: 1
    // gives "1 duplicate file", 3 gives "3 duplicate files".
    QCOMPARE(document.value(u"result"_s).toObject().value(u"message"_s),
        QJsonValue(
            u"Moved %1 duplicate file%2 to the Trash. One copy of each track was kept in place."_s.arg(moved).arg(
                moved == 1 ? u""_s : u"s"_s)));

    // No batch is named, so no other applying command may run between the one above and this.
    const CliRun::Result undone = CliRun::run({ u"undo"_s });
    QCOMPARE(undone.status, 0);
    QCOMPARE(CliRun::snapshot(root), before);
}

// cache info tells where the scan cache is, its size and its entries; cache clear empties it.
void TestCliRecording::cacheInfoAndClear()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestTree::copyFixture(u"recordings/p03_flac.flac"_s, dir.path(), u"a.flac"_s);
    TestTree::copyFixture(u"recordings/p03_mp3lo.mp3"_s, dir.path(), u"b.mp3"_s);
    // The cache outlives a single run, and entries from an earlier search would spoil the count of
    // 2 below.
    QCOMPARE(CliRun::run({ u"cache"_s, u"clear"_s }).status, 0);
    QCOMPARE(CliRun::run({ u"duplicates"_s, dir.path(), u"--match"_s, u"recording"_s }).status, 0);

    const QString path = CliRun::environment().value(u"XDG_CACHE_HOME"_s) + u"/tessarin/cache.sqlite"_s;
    const CliRun::Result info = CliRun::run({ u"cache"_s, u"info"_s, u"--json"_s });
    QCOMPARE(info.status, 0);
    QCOMPARE(info.json().value(u"path"_s), QJsonValue(path));
    QCOMPARE(info.json().value(u"entries"_s).toInteger(), 2);
    // A lower bound only, since SQLite can keep further files beside the database.
    QVERIFY(info.json().value(u"bytes"_s).toInteger() >= QFileInfo(path).size());
    // QFileInfo gives size 0 for a missing file, which would let the comparison above pass without
    // any cache.
    QVERIFY(QFileInfo(path).size() > 0);

    const CliRun::Result text = CliRun::run({ u"cache"_s, u"info"_s });
    QCOMPARE(text.status, 0);
    const QStringList printed = lines(text.outText());
    QCOMPARE(printed.size(), 3);
    QCOMPARE(printed.at(0), u"path     "_s + path);
    // Only the label is compared, because the amount depends on the database.
    QVERIFY2(printed.at(1).startsWith(u"size     "_s), qPrintable(printed.at(1)));
    QCOMPARE(printed.at(2), u"entries  2"_s);

    const CliRun::Result cleared = CliRun::run({ u"cache"_s, u"clear"_s });
    QCOMPARE(cleared.status, 0);
    QVERIFY(cleared.err.isEmpty());
    QCOMPARE(CliRun::run({ u"cache"_s, u"info"_s, u"--json"_s }).json().value(u"entries"_s).toInteger(), 0);
}

QTEST_GUILESS_MAIN(TestCliRecording)
#include "tst_clirecording.moc"
