// The duplicates workflow when copies are the same recording in any encoding: scans through the
// fingerprints and their cache, the copies it includes, the notes on files it cannot judge, and
// the checks before each copy goes to the Trash.

#include "helpers/scanstopping.h"
#include "model/scancache.h"
#include "support/testtree.h"
#include "workflows/duplicatesviewmodel.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using DuplicateFinder::Group;
using namespace Qt::StringLiterals;
using ScanStopping::Stage;

namespace {

// Relative path -> committed recording it is a copy of (under tests/fixtures/recordings).
using Tree = QList<std::pair<QString, QString>>;
// The relative paths of each group: the keeper first, then the copies sorted.
using GroupPaths = QList<QStringList>;
// Relative path -> the start of its note.
using Notes = QMap<QString, QString>;

// One piece in every encoding the set has: the lossless original, MP3 at two bitrates, Opus, AAC
// and an MP3 with other tags.
const QStringList encodings { u"flac.flac"_s, u"mp3hi.mp3"_s, u"mp3lo.mp3"_s, u"opus.opus"_s, u"aac.m4a"_s,
    u"retag.mp3"_s };
// Other recordings of the same piece: another mix, a pitched and a slower take.
const QStringList decoys { u"remix.mp3"_s, u"pitch.mp3"_s, u"slow.mp3"_s };

void build(const QString& root, const Tree& tree)
{
    for (const auto& [path, fixture] : tree) {
        if (fixture.startsWith(u'!'))
            TestTree::write(root, path, fixture.mid(1).toUtf8());
        else
            TestTree::copyFixture(u"recordings/"_s + fixture, root, path);
    }
}

// The piece's files under folder, named as in the set, of the given kinds.
Tree piece(const QString& folder, const QString& number, const QStringList& kinds)
{
    Tree tree;
    for (const QString& kind : kinds) {
        const QString name = number + u'_' + kind;
        tree.append({ folder + name, name });
    }
    return tree;
}

bool scanAndWait(DuplicatesViewModel& model, const QString& folder)
{
    model.setFolder(folder);
    model.setMatch(DuplicateMatch::recording);
    model.scan();
    return QTest::qWaitFor([&] { return model.scanned(); }, 30000);
}

GroupPaths groupPaths(const DuplicatesViewModel& model, const QString& folder)
{
    GroupPaths groups;
    const QDir root(folder);
    for (const Group& group : model.groups()) {
        QStringList copies;
        for (const QString& copy : group.duplicates)
            copies.append(root.relativeFilePath(copy));
        copies.sort();
        groups.append(QStringList { root.relativeFilePath(group.keeper) } + copies);
    }
    return groups;
}

// The copies that are alike enough to the kept copy to be included without a look.
QSet<QString> alikeCopies(const DuplicatesViewModel& model)
{
    QSet<QString> paths;
    for (const Group& group : model.groups()) {
        for (qsizetype i = 0; i < group.duplicates.size(); ++i) {
            if (group.duplicateSimilarities.value(i) >= DuplicatesViewModel::preselectedSimilarity)
                paths.insert(group.duplicates.at(i));
        }
    }
    return paths;
}

// Every progress text the model showed.
struct TextLog {
    QStringList texts;
    QObject listening; // the connection ends with the log
    explicit TextLog(DuplicatesViewModel& model)
    {
        QObject::connect(&model, &DuplicatesViewModel::progressTextChanged, &listening,
            [this, &model] { texts << model.progressText(); });
    }
    QStringList fingerprinting() const { return texts.filter(QRegularExpression(u"^Fingerprinting"_s)); }
};

QString fileNotePath(const RecordingFinder::FileNote& note, const QString& root)
{
    return QDir(root).relativeFilePath(note.path);
}

} // namespace

class TestRecordingScan : public QObject {
    Q_OBJECT

private slots:
    void init();
    void groupsNotesAndSelection_data();
    void groupsNotesAndSelection();
    void rescanUsesTheCache_data();
    void rescanUsesTheCache();
    void stopWhileFingerprinting();
    void damagedCacheIsRebuilt();
    void trashThenUndo();
    void changedBeforeTrash_data();
    void changedBeforeTrash();
    void keepAnotherCopy();
};

void TestRecordingScan::init()
{
    // Each test starts from an empty cache, so that its scans decode what they find.
    QVERIFY(ScanCache::clear().isEmpty());
}

void TestRecordingScan::groupsNotesAndSelection_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<GroupPaths>("groups");
    QTest::addColumn<Notes>("notes");

    const auto named = [](const QString& folder, const QString& number, const QStringList& kinds) {
        QStringList paths;
        for (const QString& kind : kinds)
            paths.append(folder + number + u'_' + kind);
        paths.sort();
        return paths;
    };
    const QStringList copyKinds = encodings.mid(1);

    QTest::newRow("every encoding of one piece, other takes left out")
        << piece(u""_s, u"p01"_s, encodings + decoys)
        << GroupPaths { QStringList { u"p01_flac.flac"_s } + named(u""_s, u"p01"_s, copyKinds) } << Notes {};
    QTest::newRow("two pieces spread over folders")
        << piece(u"Library/"_s, u"p01"_s, { u"flac.flac"_s }) + piece(u"Phone/"_s, u"p01"_s, { u"mp3lo.mp3"_s })
            + piece(u"Library/"_s, u"p02"_s, { u"flac.flac"_s }) + piece(u"Phone/"_s, u"p02"_s, { u"aac.m4a"_s })
        << GroupPaths { { u"Library/p01_flac.flac"_s, u"Phone/p01_mp3lo.mp3"_s },
               { u"Library/p02_flac.flac"_s, u"Phone/p02_aac.m4a"_s } }
        << Notes {};
    QTest::newRow("the lossless copy stays under the longer path")
        << Tree { { u"a.mp3"_s, u"p03_mp3hi.mp3"_s }, { u"Deep/Er/Folder/b.flac"_s, u"p03_flac.flac"_s } }
        << GroupPaths { { u"Deep/Er/Folder/b.flac"_s, u"a.mp3"_s } } << Notes {};
    QTest::newRow("short and silent files beside a group are noted, elsewhere not")
        << piece(u"Album/"_s, u"p01"_s, { u"flac.flac"_s, u"mp3hi.mp3"_s })
            + Tree { { u"Album/short.mp3"_s, u"x_short.mp3"_s }, { u"Album/silence.flac"_s, u"x_silence.flac"_s },
                  { u"Other/quiet.flac"_s, u"x_quiet.flac"_s } }
        << GroupPaths { { u"Album/p01_flac.flac"_s, u"Album/p01_mp3hi.mp3"_s } }
        << Notes { { u"Album/short.mp3"_s, u"Not compared: shorter than 10 seconds"_s },
               { u"Album/silence.flac"_s, u"Not compared: silent or nearly silent"_s } };
    QTest::newRow("files that cannot be decoded are noted wherever they are")
        << piece(u""_s, u"p02"_s, { u"flac.flac"_s, u"opus.opus"_s })
            + Tree { { u"Elsewhere/broken.mp3"_s, u"!not an mp3 at all"_s }, { u"empty.flac"_s, u"!"_s } }
        << GroupPaths { { u"p02_flac.flac"_s, u"p02_opus.opus"_s } }
        << Notes { { u"Elsewhere/broken.mp3"_s, u"Could not decode the audio: "_s },
               { u"empty.flac"_s, u"Could not decode the audio: "_s } };
}

void TestRecordingScan::groupsNotesAndSelection()
{
    QFETCH(Tree, tree);
    QFETCH(GroupPaths, groups);
    QFETCH(Notes, notes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), tree);
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(groupPaths(model, dir.path()), groups);

    for (const Group& group : model.groups()) {
        QCOMPARE(group.match, DuplicateMatch::recording);
        QCOMPARE(group.duplicateSimilarities.size(), group.duplicates.size());
        for (const double similarity : group.duplicateSimilarities)
            QVERIFY2(similarity >= 0.75 && similarity <= 1.0, qPrintable(QString::number(similarity)));
        // The sizes shown are each file's own.
        QCOMPARE(group.fileSize, QFileInfo(group.keeper).size());
        for (qsizetype i = 0; i < group.duplicates.size(); ++i)
            QCOMPARE(group.duplicateIdentities.at(i).size, QFileInfo(group.duplicates.at(i)).size());
    }
    // Only the copies over the bar are included; the others wait in their groups.
    QCOMPARE(model.selectedPaths(), alikeCopies(model));

    Notes found;
    for (const RecordingFinder::FileNote& note : model.fileNotes())
        found.insert(fileNotePath(note, dir.path()), note.note);
    QCOMPARE(found.keys(), notes.keys());
    for (auto note = notes.cbegin(); note != notes.cend(); ++note)
        QVERIFY2(found.value(note.key()).startsWith(note.value()), qPrintable(found.value(note.key())));
    QCOMPARE(model.fileNotesSummary().isEmpty(), notes.isEmpty());
    // A scan only reads.
    QCOMPARE(TestTree::snapshot(dir.path()), before);
}

// A second scan takes unchanged files from the cache and decodes only what changed.
void TestRecordingScan::rescanUsesTheCache_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("decoded");
    QTest::newRow("nothing changed") << u""_s << QStringList {};
    QTest::newRow("a copy renamed") << u"rename"_s << QStringList { u"Fingerprinting 1 of 1…"_s };
    QTest::newRow("a copy rewritten with its time put back")
        << u"rewrite"_s << QStringList { u"Fingerprinting 1 of 1…"_s };
    QTest::newRow("a copy replaced by a new file of the same bytes")
        << u"replace"_s << QStringList { u"Fingerprinting 1 of 1…"_s };
}

void TestRecordingScan::rescanUsesTheCache()
{
    QFETCH(QString, change);
    QFETCH(QStringList, decoded);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), piece(u""_s, u"p01"_s, encodings));
    DuplicatesViewModel model;
    {
        TextLog log(model);
        QVERIFY(scanAndWait(model, dir.path()));
        QVERIFY2(log.texts.contains(u"Comparing 6 files…"_s), qPrintable(log.texts.join(u'|')));
        QCOMPARE(log.fingerprinting().value(log.fingerprinting().size() - 1), u"Fingerprinting 6 of 6…"_s);
    }
    const GroupPaths first = groupPaths(model, dir.path());
    const QList<double> similarities = model.groups().value(0).duplicateSimilarities;

    const QString copy = QDir(dir.path()).filePath(u"p01_mp3hi.mp3"_s);
    QString renamed = copy;
    if (change == u"rename"_s) {
        renamed = QDir(dir.path()).filePath(u"p01_mp3hi renamed.mp3"_s);
        QVERIFY(QFile::rename(copy, renamed));
    } else if (change == u"rewrite"_s) {
        // The same bytes written again, the modification time put back: only the change time differs.
        const QFileInfo info(copy);
        const QDateTime modified = info.lastModified();
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
    } else if (change == u"replace"_s) {
        QVERIFY(QFile::remove(copy));
        TestTree::copyFixture(u"recordings/p01_mp3hi.mp3"_s, dir.path(), u"p01_mp3hi.mp3"_s);
    }

    TextLog log(model);
    model.scan();
    QVERIFY(QTest::qWaitFor([&] { return model.scanned(); }, 30000));
    QCOMPARE(log.fingerprinting(), decoded);
    GroupPaths again = groupPaths(model, dir.path());
    if (renamed != copy)
        again.first().replaceInStrings(u"p01_mp3hi renamed.mp3"_s, u"p01_mp3hi.mp3"_s);
    QCOMPARE(again, first);
    if (change.isEmpty())
        QCOMPARE(model.groups().value(0).duplicateSimilarities, similarities);
}

// A scan stopped while it decodes leaves the review of the scan before, and a new scan finds the
// same groups as ever.
void TestRecordingScan::stopWhileFingerprinting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tree tree;
    for (int i = 0; i < 8; ++i)
        tree += piece(u"Copy %1/"_s.arg(i), u"p0%1"_s.arg(i % 3 + 1), { encodings.at(i % encodings.size()) });
    build(dir.path(), tree);
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    const GroupPaths groups = groupPaths(model, dir.path());
    QVERIFY(!groups.isEmpty());
    model.toggle(model.groups().first().duplicates.first());
    const QVariantMap before = ScanStopping::comparableFields(model);

    // With the cache emptied, the next scan decodes every file again.
    QVERIFY(ScanCache::clear().isEmpty());
    QVERIFY(ScanStopping::scanAndStopAt(model, Stage::planning));
    QCOMPARE(ScanStopping::comparableFields(model), before);
    ScanStopping::settle();
    QCOMPARE(ScanStopping::comparableFields(model), before);

    model.scan();
    QVERIFY(QTest::qWaitFor([&] { return model.scanned(); }, 30000));
    QCOMPARE(groupPaths(model, dir.path()), groups);
}

// A cache that is not a database any more does not stop the scan: it is made anew, and a note
// says so.
void TestRecordingScan::damagedCacheIsRebuilt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), piece(u""_s, u"p03"_s, { u"flac.flac"_s, u"mp3hi.mp3"_s }));
    const QString cache = ScanCache::defaultPath();
    QVERIFY(QDir().mkpath(QFileInfo(cache).path()));
    QFile damaged(cache);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QVERIFY(damaged.write(QByteArray(8192, 'x')) == 8192);
    damaged.close();

    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(groupPaths(model, dir.path()), (GroupPaths { { u"p03_flac.flac"_s, u"p03_mp3hi.mp3"_s } }));
    QCOMPARE(model.fileNotes(),
        (QList<RecordingFinder::FileNote> { { cache, u"The scan cache was damaged and has been rebuilt."_s } }));
    QCOMPARE(model.fileNoteLines(), QStringList { cache + u": The scan cache was damaged and has been rebuilt."_s });
    QCOMPARE(ScanCache::info().entries, 2);
}

// The included copies go to the Trash and come back; the copies left unticked and the kept copy
// never move.
void TestRecordingScan::trashThenUndo()
{
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    build(dir.path(), piece(u""_s, u"p01"_s, encodings) + piece(u"Sub/"_s, u"p02"_s, { u"flac.flac"_s, u"aac.m4a"_s }));
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(model.groups().size(), 2);
    const QSet<QString> selected = model.selectedPaths();
    QVERIFY(!selected.isEmpty());
    QVERIFY2(selected.size() < model.totalDuplicates(), "the set has copies under the bar");

    model.trashSelected();
    QCOMPARE(model.resultStyle(), ResultStyle::success);
    QCOMPARE(model.resultMessage(),
        u"Moved %1 duplicate files to the Trash. One copy of each track was kept in place."_s.arg(selected.size()));
    QMap<QString, QByteArray> expected = before;
    for (const QString& path : selected)
        expected.remove(QDir(dir.path()).relativeFilePath(path));
    QCOMPARE(TestTree::snapshot(dir.path()), expected);

    QVERIFY(model.canUndo());
    model.undoLast();
    QCOMPARE(model.resultStyle(), ResultStyle::success);
    QCOMPARE(TestTree::snapshot(dir.path()), before);
}

// A copy goes only while it and its kept copy are the files the scan saw.
void TestRecordingScan::changedBeforeTrash_data()
{
    QTest::addColumn<bool>("keeper");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the kept copy changed") << true << u"the kept copy changed since the scan"_s;
    QTest::newRow("the copy changed") << false << u"changed since the scan"_s;
}

void TestRecordingScan::changedBeforeTrash()
{
    QFETCH(bool, keeper);
    QFETCH(QString, reason);
    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    build(dir.path(), piece(u""_s, u"p02"_s, { u"flac.flac"_s, u"mp3hi.mp3"_s }));
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    QCOMPARE(model.selectedPaths().size(), 1);
    const Group group = model.groups().first();

    // Another recording takes the file's place: the same kind of file, other sound.
    const QString changed = keeper ? group.keeper : group.duplicates.first();
    QVERIFY(QFile::remove(changed));
    QVERIFY(QFile::copy(
        TestTree::fixturePath(keeper ? u"recordings/p01_flac.flac"_s : u"recordings/p01_mp3hi.mp3"_s), changed));
    const QMap<QString, QByteArray> before = TestTree::snapshot(dir.path());

    model.trashSelected();
    QCOMPARE(model.resultStyle(), ResultStyle::warning);
    QCOMPARE(model.resultMessage(), u"Moved 0 to Trash, 1 failed."_s);
    QCOMPARE(model.failedCopies().value(group.duplicates.first()), reason);
    QCOMPARE(TestTree::snapshot(dir.path()), before);
}

// Keeping another copy measures every copy against it: the old kept copy is as alike to it as it
// was to the old one, and only copies over the bar stay included.
void TestRecordingScan::keepAnotherCopy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    build(dir.path(), piece(u""_s, u"p01"_s, encodings));
    DuplicatesViewModel model;
    QVERIFY(scanAndWait(model, dir.path()));
    const Group before = model.groups().first();
    const qsizetype chosen = before.duplicates.indexOf(QDir(dir.path()).filePath(u"p01_opus.opus"_s));
    QVERIFY(chosen >= 0);
    const double chosenSimilarity = before.duplicateSimilarities.at(chosen);

    model.keepCopy(before.duplicates.at(chosen));
    const Group after = model.groups().first();
    QCOMPARE(after.keeper, before.duplicates.at(chosen));
    QCOMPARE(after.duplicates.at(chosen), before.keeper);
    QVERIFY(qAbs(after.duplicateSimilarities.at(chosen) - chosenSimilarity) < 1e-9);
    QVERIFY2(after.duplicateSimilarities != before.duplicateSimilarities, "the copies were measured again");
    for (qsizetype i = 0; i < after.duplicates.size(); ++i) {
        if (after.duplicateSimilarities.at(i) < DuplicatesViewModel::preselectedSimilarity)
            QVERIFY2(!model.selectedPaths().contains(after.duplicates.at(i)), qPrintable(after.duplicates.at(i)));
    }
    QVERIFY(!model.selectedPaths().contains(after.keeper));
}

QTEST_GUILESS_MAIN(TestRecordingScan)
#include "tst_recordingscan.moc"
