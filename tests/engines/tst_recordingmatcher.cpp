/*
 * Tests how recordings are matched by their fingerprints, from the score of a single pair up to
 * whole groups with a keeper. Most tests build fingerprints from random items with fixed seeds and
 * damage, shift or silence them by a known amount, so the expected score can be worked out by
 * hand. One test instead takes audio files from the fixtures through Fingerprinter and on to
 * RecordingMatcher::group. Recordings are known by their index in the list handed over, so names,
 * fingerprints and results have to stay in the same order.
 */
#include "engines/recordingmatcher.h"
#include "model/stoptoken.h"
#include "support/testtree.h"
#include "tags/fingerprinter.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using RecordingMatcher::Exclusion;

namespace {

using Items = std::vector<quint32>;

// A fingerprint of random items, as unrelated audio gives.
Items randomItems(int count, quint32 seed)
{
    // The same seed gives the same items on each run, and different seeds give unrelated items.
    QRandomGenerator random(seed);
    Items items(size_t(count), 0);
    for (quint32& item : items) {
        // A silence item drawn by chance is drawn again, because compare leaves such items out and
        // the count of usable items would no longer be the one asked for.
        do
            item = random.generate();
        while (item == RecordingMatcher::silenceItem);
    }
    return items;
}

// The items with bits flipped in the given share of the items (a few bits each), as a lossy
// encoding gives; seed picks which.
Items damaged(Items items, double share, quint32 seed)
{
    QRandomGenerator random(seed);
    for (quint32& item : items) {
        // The three masks are joined with OR before the XOR, so two equal picks flip their bit
        // once instead of flipping it back. A damaged item therefore differs in one to three bits
        // and is never left unchanged.
        if (random.generateDouble() < share)
            item ^= (1u << random.bounded(32)) | (1u << random.bounded(32)) | (1u << random.bounded(32));
    }
    return items;
}

// The items with every bit flipped at the given rate.
Items flippedBits(Items items, double rate, quint32 seed)
{
    QRandomGenerator random(seed);
    for (quint32& item : items) {
        for (int bit = 0; bit < 32; ++bit) {
            // Each bit is decided on its own: a rate of 0.05 flips about 1.6 of the 32 bits, so
            // few items stay exactly equal.
            if (random.generateDouble() < rate)
                item ^= 1u << bit;
        }
    }
    return items;
}

// The length in seconds is given apart from the items and need not fit their number, so a test can
// vary one without the other. The peak is left at its default.
RecordingMatcher::Recording recording(Items items, double seconds = 120)
{
    return { std::move(items), seconds };
}

// Keeps the lower index.
bool byIndex(int a, int b)
{
    return a < b;
}

// Cuts at the first dot: "p01_flac.flac" gives "p01_flac".
QString kindOf(const QString& name)
{
    return name.section(u'.', 0, 0);
}

} // namespace

class TestRecordingMatcher : public QObject {
    Q_OBJECT

private slots:
    void comparison_data();
    void comparison();
    void exclusions_data();
    void exclusions();
    void durationWindow_data();
    void durationWindow();
    void indexReachesOnlyLikelyPairs();
    void keeperNeverChains_data();
    void keeperNeverChains();
    void generatedRecordings();
    void stopGivesNothing();
};

void TestRecordingMatcher::comparison_data()
{
    QTest::addColumn<Items>("a");
    QTest::addColumn<Items>("b");
    QTest::addColumn<double>("minSimilarity");
    QTest::addColumn<double>("maxSimilarity");
    QTest::addColumn<int>("offset");

    const Items base = randomItems(900, 1);
    QTest::newRow("identical") << base << base << 1.0 << 1.0 << 0;
    // The first item of late is item 25 of base. The offset is the position in b less the position
    // in a, so base against late gives 0 - 25 = -25, and the swapped row gives 25.
    Items late(base.begin() + 25, base.end());
    QTest::newRow("b starts 25 items later") << base << late << 1.0 << 1.0 << -25;
    QTest::newRow("a starts 25 items later") << late << base << 1.0 << 1.0 << 25;
    // The music starts at item 40 of a and item 0 of b, hence -40. The silence has no partner in b
    // and must not lower the score.
    Items lead(40, RecordingMatcher::silenceItem);
    lead.insert(lead.end(), base.begin(), base.end());
    QTest::newRow("leading silence") << lead << base << 1.0 << 1.0 << -40;
    // The ranges centre on one minus twice the share of differing bits: 5% gives 0.90 and 20%
    // gives 0.60. Unrelated items differ in about half their bits, which gives 0.
    QTest::newRow("5% of bits differ") << base << flippedBits(base, 0.05, 2) << 0.86 << 0.94 << 0;
    QTest::newRow("20% of bits differ") << base << flippedBits(base, 0.20, 3) << 0.55 << 0.65 << 0;
    QTest::newRow("unrelated") << base << randomItems(900, 4) << 0.0 << 0.1 << 0;
    // The silence items are left out: two silent stretches in the same place do not make
    // otherwise unrelated fingerprints alike.
    Items quietA = randomItems(900, 5);
    Items quietB = randomItems(900, 6);
    // Here 600 of 900 items are silence in both. Counted as equal, they alone would lift the score
    // to about 0.67, far above the 0.1 allowed.
    std::fill(quietA.begin() + 100, quietA.begin() + 700, RecordingMatcher::silenceItem);
    std::fill(quietB.begin() + 100, quietB.begin() + 700, RecordingMatcher::silenceItem);
    QTest::newRow("shared silence") << quietA << quietB << 0.0 << 0.1 << 0;
    // Half of a covers only half of the other: the score falls with the overlap.
    const Items half(base.begin(), base.begin() + 450);
    // The first 450 items are equal and the last 450 unrelated, so the average over 900 is about
    // 0.5.
    Items halfThenOther = half;
    const Items other = randomItems(450, 7);
    halfThenOther.insert(halfThenOther.end(), other.begin(), other.end());
    QTest::newRow("half the items agree") << base << halfThenOther << 0.45 << 0.6 << 0;
    // With nothing to compare the score must be exactly 0, not the result of a division by zero.
    QTest::newRow("empty") << base << Items {} << 0.0 << 0.0 << 0;
}

void TestRecordingMatcher::comparison()
{
    QFETCH(Items, a);
    QFETCH(Items, b);
    QFETCH(double, minSimilarity);
    QFETCH(double, maxSimilarity);
    QFETCH(int, offset);
    const RecordingMatcher::Comparison result = RecordingMatcher::compare(a, b);
    QVERIFY2(result.similarity >= minSimilarity && result.similarity <= maxSimilarity,
        qPrintable(QString::number(result.similarity)));
    // Where little agrees, the best alignment is a matter of chance, so the offset is only checked
    // for rows that expect a clear match.
    if (minSimilarity > 0.5)
        QCOMPARE(result.offset, offset);
    // The comparison is symmetric in its score.
    QCOMPARE(RecordingMatcher::compare(b, a).similarity, result.similarity);
}

void TestRecordingMatcher::exclusions_data()
{
    QTest::addColumn<RecordingMatcher::Recording>("recording");
    QTest::addColumn<Exclusion>("expected");
    const Items music = randomItems(900, 8);
    QTest::newRow("two minutes of music") << recording(music) << Exclusion::None;
    // Ten seconds exactly still takes part. The next row has the same 60 items and 9.9 seconds, so
    // the length alone makes the difference.
    QTest::newRow("ten seconds") << recording(Items(music.begin(), music.begin() + 60), 10.0) << Exclusion::None;
    QTest::newRow("just under ten seconds")
        << recording(Items(music.begin(), music.begin() + 60), 9.9) << Exclusion::TooShort;
    Items mostlySilent = music;
    // 460 of 900 items are 51%, just over half; the 440 used further down are 49% and still pass.
    std::fill(mostlySilent.begin(), mostlySilent.begin() + 460, RecordingMatcher::silenceItem);
    QTest::newRow("mostly silence items") << recording(mostlySilent) << Exclusion::Silent;
    Items halfSilent = music;
    std::fill(halfSilent.begin(), halfSilent.begin() + 440, RecordingMatcher::silenceItem);
    QTest::newRow("less than half silence items") << recording(halfSilent) << Exclusion::None;
    RecordingMatcher::Recording whisper = recording(music);
    // The items are the same music that passes in the first row, so the peak alone must cause this
    // exclusion.
    whisper.peak = 20;
    QTest::newRow("never above -60 dBFS") << whisper << Exclusion::Silent;
    // 34 of 70 items are silence, which is 49% and not enough for Silent, and 11 seconds is not
    // too short. What is left is that 36 items with sound are too few.
    Items sparse(70, RecordingMatcher::silenceItem);
    std::copy(music.begin(), music.begin() + 36, sparse.begin());
    QTest::newRow("too little sound") << recording(sparse, 11.0) << Exclusion::TooLittleAudio;
    // An empty list has no share of silence to work out and must be reported as TooLittleAudio,
    // not as Silent.
    QTest::newRow("no items") << recording({}, 30.0) << Exclusion::TooLittleAudio;
}

void TestRecordingMatcher::exclusions()
{
    QFETCH(RecordingMatcher::Recording, recording);
    QFETCH(Exclusion, expected);
    QCOMPARE(RecordingMatcher::exclusionOf(recording), expected);
    // There is a note for the user exactly when the recording is excluded.
    QCOMPARE(RecordingMatcher::noteFor(expected).isEmpty(), expected == Exclusion::None);
}

void TestRecordingMatcher::durationWindow_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("close");
    QTest::newRow("equal") << 200.0 << 200.0 << true;
    QTest::newRow("four seconds apart") << 100.0 << 104.0 << true;
    QTest::newRow("five seconds apart") << 100.0 << 105.0 << false;
    // Twelve seconds would be too much for the 100-second tracks above, so the window has to grow
    // with the length of the track.
    QTest::newRow("long tracks 2% apart") << 600.0 << 612.0 << true;
    QTest::newRow("long tracks 4% apart") << 600.0 << 625.0 << false;
    QTest::newRow("a tenth slower") << 200.0 << 222.0 << false;
}

void TestRecordingMatcher::durationWindow()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, close);
    QCOMPARE(RecordingMatcher::durationsClose(a, b), close);
    // The window must not depend on which of the two lengths is given first.
    QCOMPARE(RecordingMatcher::durationsClose(b, a), close);
}

// Identical fingerprints far apart in length are never compared; neither are fingerprints of
// equal length that share nothing.
void TestRecordingMatcher::indexReachesOnlyLikelyPairs()
{
    const Items a = randomItems(900, 10);
    const QList<RecordingMatcher::Recording> recordings {
        recording(a, 200), // 0
        recording(damaged(a, 0.3, 11), 201), // 1: a copy
        recording(a, 260), // 2: same items, far longer
        recording(randomItems(900, 12), 200.5), // 3: unrelated, same length
        recording(damaged(a, 0.3, 13), 198), // 4: a copy
        recording(Items(a.begin(), a.begin() + 80), 5), // 5: too short to take part
        recording(a, 5), // 6: too short to take part
    };
    // Pairs hold the lower index first and come in ascending order. The pair 1 and 4 is the
    // hardest: each copy keeps about 70% of its items, damaged independently, so only about half
    // are still equal in both.
    const QList<std::pair<int, int>> expected { { 0, 1 }, { 0, 4 }, { 1, 4 } };
    QCOMPARE(RecordingMatcher::candidatePairs(recordings), expected);
}

void TestRecordingMatcher::keeperNeverChains_data()
{
    QTest::addColumn<QList<int>>("keeperOrder"); // recording indices, best first
    QTest::addColumn<QList<QList<int>>>("expected"); // keeper then copies, per group

    // 0 ≈ 1 and 1 ≈ 2, but 0 and 2 differ too much.
    QTest::newRow("0 keeps") << QList<int> { 0, 1, 2 } << QList<QList<int>> { { 0, 1 } };
    // Recording 1 matches both others directly, so as keeper it takes them both.
    QTest::newRow("1 keeps") << QList<int> { 1, 0, 2 } << QList<QList<int>> { { 1, 0, 2 } };
    // 2 takes 1 as its copy. 0 matches only 1, which is no longer free, so 0 ends up in no group.
    QTest::newRow("2 keeps") << QList<int> { 2, 1, 0 } << QList<QList<int>> { { 2, 1 } };
}

void TestRecordingMatcher::keeperNeverChains()
{
    QFETCH(QList<int>, keeperOrder);
    QFETCH(QList<QList<int>>, expected);
    // Each step changes the first or last part of the items completely, so that neighbours
    // share most items and the ends share too few.
    const Items a = randomItems(900, 20);
    Items b = a;
    const Items fresh = randomItems(900, 21);
    // a and b share 750 of 900 items, about 0.83, and so do b and c. a and c share only the middle
    // 600, about 0.67.
    std::copy(fresh.begin(), fresh.begin() + 150, b.begin());
    Items c = b;
    std::copy(fresh.begin() + 750, fresh.end(), c.begin() + 750);
    const QList<RecordingMatcher::Recording> recordings { recording(a), recording(b), recording(c) };
    // These three checks hold the premise of the rows: the threshold must lie between the two
    // scores. If it is moved past either one, the test fails here and not in the groups.
    QVERIFY(RecordingMatcher::compare(a, b).similarity >= RecordingMatcher::matchThreshold);
    QVERIFY(RecordingMatcher::compare(b, c).similarity >= RecordingMatcher::matchThreshold);
    QVERIFY(RecordingMatcher::compare(a, c).similarity < RecordingMatcher::matchThreshold);

    // The place in the row's list is the rank. Each index must be in that list, since indexOf
    // gives -1 for a missing one and would rank it best.
    const auto keeperFirst = [&](int x, int y) { return keeperOrder.indexOf(x) < keeperOrder.indexOf(y); };
    const RecordingMatcher::Grouping grouping = RecordingMatcher::group(recordings, keeperFirst);
    QList<QList<int>> groups;
    for (const RecordingMatcher::Group& group : grouping.groups) {
        QList<int> members { group.keeper };
        for (const RecordingMatcher::Copy& copy : group.copies)
            members << copy.index;
        groups << members;
    }
    QCOMPARE(groups, expected);
}

// Every copy of each generated recording is found, in any format, and no decoy joins: not the
// slower or pitched take, not another mix of the same notes, not silence or a short clip.
void TestRecordingMatcher::generatedRecordings()
{
    const QString folder = TestTree::fixturePath(u"recordings"_s);
    QStringList names = QDir(folder).entryList({ u"*.flac"_s, u"*.mp3"_s, u"*.opus"_s, u"*.m4a"_s }, QDir::Files);
    // The sorted order fixes the index of each file, which names, paths, recordings and the
    // exclusions below all use.
    names.sort();
    QStringList paths;
    for (const QString& name : names)
        paths << folder + u'/' + name;
    const QList<Fingerprinter::Result> prints = Fingerprinter::fingerprintFiles(paths, {});
    QList<RecordingMatcher::Recording> recordings;
    for (const Fingerprinter::Result& print : prints) {
        // A file without a fingerprint ends the test, because leaving it out would shift the
        // indices of those after it.
        QVERIFY2(print.ok(), qPrintable(print.note));
        recordings.append({ print.items, print.durationSeconds, print.peak });
    }
    // Lossless first, then by name.
    const auto keeperFirst = [&](int x, int y) {
        const bool losslessX = names[x].endsWith(u".flac"_s);
        const bool losslessY = names[y].endsWith(u".flac"_s);
        // If just one of the two is lossless it goes first; otherwise the name decides, and names
        // in one folder are unique, so there are no ties.
        return losslessX != losslessY ? losslessX : names[x] < names[y];
    };
    const RecordingMatcher::Grouping grouping = RecordingMatcher::group(recordings, keeperFirst);

    QStringList found;
    for (const RecordingMatcher::Group& group : grouping.groups) {
        QStringList members { kindOf(names[group.keeper]) };
        for (const RecordingMatcher::Copy& copy : group.copies) {
            members << kindOf(names[copy.index]);
            QVERIFY2(copy.similarity >= 0.8 && copy.similarity <= 1.0, qPrintable(names[copy.index]));
        }
        found << members.join(u' ');
    }
    // Keeper first, then its copies. The whole list is compared, so a decoy that joins a group, or
    // two decoys that form one, also fails the test.
    const QStringList expected {
        u"p01_flac p01_aac p01_mp3hi p01_mp3lo p01_opus p01_retag"_s,
        u"p02_flac p02_aac p02_mp3hi p02_mp3lo p02_opus p02_retag"_s,
        u"p03_flac p03_aac p03_mp3hi p03_mp3lo p03_opus p03_retag"_s,
    };
    QCOMPARE(found, expected);

    QStringList excluded;
    // The exclusions have one entry per recording, in the order of the input, so i also finds the
    // name.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (grouping.exclusions[i] != Exclusion::None)
            excluded << kindOf(names[i]) + u' ' + RecordingMatcher::noteFor(grouping.exclusions[i]);
    }
    const QStringList expectedExcluded {
        u"x_quiet Not compared: silent or nearly silent"_s,
        u"x_short Not compared: shorter than 10 seconds"_s,
        u"x_silence Not compared: silent or nearly silent"_s,
    };
    QCOMPARE(excluded, expectedExcluded);

    // The decoys stay apart also when compared directly with their recording.
    for (const QString& decoy : { u"slow"_s, u"pitch"_s, u"remix"_s }) {
        // Both files must be in the fixture folder: indexOf gives -1 for a missing name, which is
        // no valid index.
        const int original = int(names.indexOf(u"p02_flac.flac"_s));
        const int other = int(names.indexOf(u"p02_"_s + decoy + u".mp3"_s));
        const double similarity
            = RecordingMatcher::compare(recordings[original].fingerprint, recordings[other].fingerprint).similarity;
        QVERIFY2(similarity < RecordingMatcher::matchThreshold, qPrintable(decoy + u' ' + QString::number(similarity)));
    }
}

void TestRecordingMatcher::stopGivesNothing()
{
    const Items a = randomItems(900, 30);
    const QList<RecordingMatcher::Recording> recordings { recording(a), recording(a) };
    // Without a stop the two equal recordings form one group, so the empty result below can only
    // come from the stop.
    QCOMPARE(RecordingMatcher::group(recordings, byIndex).groups.size(), 1);
    const StopToken stop = StopToken::create();
    // The stop is requested before group is called, so the outcome does not depend on timing.
    stop.requestStop();
    QVERIFY(RecordingMatcher::group(recordings, byIndex, stop).groups.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecordingMatcher)
#include "tst_recordingmatcher.moc"
