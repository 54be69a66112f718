// Times the search for identical files: audioFiles followed by DuplicateFinder::findDuplicates,
// against jdupes, fdupes and rmlint on the same tree, taking turns, and checks that all four find
// the same groups. Two trees: a generated library of files shaped as MP3 files (a tag, then
// pseudo-random audio), mostly pairs among files of other sizes, and a few large identical files
// of one size, the case where a group of three or more is read. The library is also searched by
// the audio match, which compares the payload after each tag, beside the byte match. The
// library is timed with a warm page cache, then with every program pinned to one core (taskset
// -c 0), as when other work takes the second core; those rounds also time SHA-256 of one file
// per group alone, the part of the time that no order of reading saves. Run as root where
// /proc/sys/vm/drop_caches is writable, it also times cold rounds: before each program's turn it
// syncs and drops the page cache, so that every program reads the library from the disk.
//
// Usage: bench_duplicates [files (600)] [rounds (5)] [parent folder (the temporary folder)]
//                         [files of one size (9)] [their size in MB (256)]

#include "engines/duplicatefinder.h"
#include "model/audioscan.h"
#include "tags/audiopayload.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <openssl/evp.h>
#include <random>
#include <sched.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using GroupSet = QSet<QStringList>; // each group as its sorted paths

constexpr qint64 megabyte = 1024 * 1024;

// Deterministic, fast pseudo-random bytes (xorshift64*).
void fill(QByteArray& bytes, quint64 seed)
{
    quint64 state = seed * 0x9E3779B97F4A7C15ull + 1;
    auto* words = reinterpret_cast<quint64*>(bytes.data());
    const qsizetype count = bytes.size() / qsizetype(sizeof(quint64));
    for (qsizetype i = 0; i < count; ++i) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        words[i] = state * 0x2545F4914F6CDD1Dull;
    }
    for (qsizetype i = count * qsizetype(sizeof(quint64)); i < bytes.size(); ++i)
        bytes[i] = char(i);
}

// Gives the bytes the outline of an MP3 file: an ID3v2 tag of padding, then a frame sync. The
// audio match then finds a payload in each file, after the tag, rather than taking it whole.
void shapeAsMp3(QByteArray& bytes)
{
    constexpr int tagSize = 4096;
    const int body = tagSize - 10;
    const char header[] = { 'I', 'D', '3', 3, 0, 0, char((body >> 21) & 0x7F), char((body >> 14) & 0x7F),
        char((body >> 7) & 0x7F), char(body & 0x7F) };
    std::copy(std::begin(header), std::end(header), bytes.begin());
    std::fill(bytes.begin() + std::size(header), bytes.begin() + tagSize, char(0));
    bytes[tagSize] = char(0xFF);
    bytes[tagSize + 1] = char(0xFB);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Writes the library and returns the groups it holds.
GroupSet generate(const QString& root, int fileCount)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<qint64> sizes(2 * megabyte, 8 * megabyte);
    const int variants = 12;
    const int copies = fileCount * 3 / 10;
    const int originals = std::max(1, fileCount - copies - variants);

    std::vector<QString> originalPaths;
    std::vector<qint64> originalSizes;
    QByteArray bytes;
    for (int i = 0; i < originals; ++i) {
        const QString path = root
            + u"/Library/Artist %1/Album %2/%3 Track %4.mp3"_s.arg(i / 20 + 1)
                  .arg(i / 10 % 2 + 1)
                  .arg(i % 10 + 1)
                  .arg(i + 1);
        bytes.resize(sizes(random));
        fill(bytes, quint64(i));
        shapeAsMp3(bytes);
        writeFile(path, bytes);
        originalPaths.push_back(path);
        originalSizes.push_back(bytes.size());
    }

    // Copies of distinct originals (each original copied again once the list runs out).
    std::vector<int> order(originals);
    for (int i = 0; i < originals; ++i)
        order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    std::map<int, QStringList> groups;
    for (int i = 0; i < copies; ++i) {
        const int source = order[size_t(i % originals)];
        const QString path = root + u"/Copies %1/Track %2 (copy %3).mp3"_s.arg(i / 25 + 1).arg(source + 1).arg(i + 1);
        if (!QFile::copy(originalPaths[size_t(source)], path)
            && !(QDir().mkpath(QFileInfo(path).absolutePath()) && QFile::copy(originalPaths[size_t(source)], path)))
            qFatal("cannot copy to %s", qPrintable(path));
        QStringList& group = groups[source];
        if (group.isEmpty())
            group << originalPaths[size_t(source)];
        group << path;
    }

    // A dozen files of one size that differ from one another in one byte near their end.
    bytes.resize(5 * megabyte + 123);
    fill(bytes, 999999);
    shapeAsMp3(bytes);
    for (int i = 0; i < variants; ++i) {
        bytes[bytes.size() - 100] = char(i);
        writeFile(root + u"/Near Misses/Take %1.mp3"_s.arg(i + 1), bytes);
    }

    GroupSet expected;
    for (auto& [source, paths] : groups) {
        paths.sort();
        expected.insert(paths);
    }
    return expected;
}

// Writes count identical files of one size and returns their group.
GroupSet generateOneSize(const QString& root, int count, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    fill(bytes, 20261217);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << root + u"/One Size/Copy %1.mp3"_s.arg(i + 1);
        writeFile(paths.last(), bytes);
    }
    paths.sort();
    return { paths };
}

// Groups printed one path per line with a blank line between groups (jdupes, fdupes, rmlint -o fdupes).
GroupSet parseBlocks(const QByteArray& output)
{
    GroupSet groups;
    QStringList current;
    const auto flush = [&] {
        if (current.size() > 1) {
            current.sort();
            groups.insert(current);
        }
        current.clear();
    };
    for (const QByteArray& line : output.split('\n')) {
        if (line.trimmed().isEmpty())
            flush();
        else
            current << QString::fromUtf8(line);
    }
    flush();
    return groups;
}

struct Tool {
    QString name;
    QString program;
    QStringList timedArguments; // the timed run
    QStringList checkArguments; // an untimed run whose output lists the groups
};

// Runs the program in the scratch folder with its output in a file there; the output.
QByteArray run(const QString& program, const QStringList& arguments, const QString& scratch)
{
    QProcess process;
    process.setWorkingDirectory(scratch);
    process.setStandardOutputFile(scratch + u"/out.txt"_s);
    process.setStandardErrorFile(scratch + u"/err.txt"_s);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        qFatal("%s did not finish", qPrintable(program));
    QFile out(scratch + u"/out.txt"_s);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

GroupSet ours(const QString& root, DuplicateMatch match = DuplicateMatch::bytes)
{
    const QList<DuplicateFinder::Group> found = DuplicateFinder::findDuplicates(
        audioFiles(root), [](int, int) {}, {}, DuplicateFinder::locatorFor(match));
    GroupSet groups;
    for (const DuplicateFinder::Group& group : found) {
        QStringList paths = group.duplicates;
        paths << group.keeper;
        paths.sort();
        groups.insert(paths);
    }
    return groups;
}

// SHA-256 of the first file of each group, read in 64 KiB pieces: the least the search can cost
// while every file it reads in full is hashed in full, since each set of equal files is hashed
// once. What the search costs beyond it is reading and comparing the files.
void hashOnePerGroup(const GroupSet& groups)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (const QStringList& group : groups) {
        QFile file(group.front());
        if (!context || !file.open(QIODevice::ReadOnly) || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
            qFatal("cannot hash %s", qPrintable(group.front()));
        for (qint64 count; (count = file.read(piece.data(), piece.size())) > 0;)
            EVP_DigestUpdate(context.get(), piece.constData(), size_t(count));
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(context.get(), digest, &length);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* const dropCachesFile = "/proc/sys/vm/drop_caches";

bool canDropCaches()
{
    return ::geteuid() == 0 && ::access(dropCachesFile, W_OK) == 0;
}

// Writes dirty pages out, then drops the page cache, dentries and inodes.
void dropCaches()
{
    ::sync();
    const int fd = ::open(dropCachesFile, O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::write(fd, "3", 1) != 1)
        qFatal("cannot drop the caches");
    ::close(fd);
}

// Runs the calling thread, and the threads and processes it starts, on the first core only, or
// on all cores again.
void pinToOneCore(bool pinned)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (pinned) {
        CPU_SET(0, &cores);
    } else {
        for (int core = 0; core < CPU_SETSIZE; ++core)
            CPU_SET(core, &cores);
    }
    if (::sched_setaffinity(0, sizeof cores, &cores) != 0)
        qFatal("cannot set the cores to run on");
}

// Prints the medians of one kind of round and each peer's ratio to ours; where the digests alone
// were timed too, also their share of ours and their ratio to each peer.
void report(const char* state, int rounds, const std::vector<Tool>& tools, const std::vector<double>& oursTimes,
    const std::vector<std::vector<double>>& toolTimes, const std::vector<double>& digestTimes = {})
{
    const double oursMedian = median(oursTimes);
    std::printf("median of %d rounds, %s:\n", rounds, state);
    std::printf("  tessarin (audioFiles + findDuplicates):     %.3f s\n", oursMedian);
    for (size_t t = 0; t < tools.size(); ++t)
        std::printf("  %-42s %.3f s\n", qPrintable(tools[t].name + u":"_s), median(toolTimes[t]));
    if (!digestTimes.empty()) {
        const double digests = median(digestTimes);
        std::printf("  %-42s %.3f s (%.0f %% of tessarin's time)\n", "SHA-256 of one file per group alone:", digests,
            100 * digests / oursMedian);
        for (size_t t = 0; t < tools.size(); ++t)
            std::printf("  SHA-256 alone / %s = %.2f\n", qPrintable(tools[t].name), digests / median(toolTimes[t]));
    }
    std::printf("ratios, %s:\n", state);
    for (size_t t = 0; t < tools.size(); ++t) {
        const double theirs = median(toolTimes[t]);
        if (theirs <= oursMedian)
            std::printf("  tessarin / %s = %.2f (tessarin is %.2fx slower)\n", qPrintable(tools[t].name),
                oursMedian / theirs, oursMedian / theirs);
        else
            std::printf("  %s / tessarin = %.2f (tessarin is %.2fx faster)\n", qPrintable(tools[t].name),
                theirs / oursMedian, theirs / oursMedian);
    }
}

// The peers that are installed, each with its arguments for the tree at root; fdupes only where
// slow is set, since it takes minutes over large files.
std::vector<Tool> peers(const QString& root, bool slow)
{
    std::vector<Tool> tools;
    for (const auto& [name, timed, check] : {
             std::tuple { u"jdupes"_s, QStringList { u"-q"_s, u"-r"_s, root }, QStringList { u"-q"_s, u"-r"_s, root } },
             std::tuple { u"fdupes"_s, QStringList { u"-q"_s, u"-r"_s, root }, QStringList { u"-q"_s, u"-r"_s, root } },
             std::tuple { u"rmlint"_s, QStringList { u"-T"_s, u"df"_s, u"-o"_s, u"summary"_s, root },
                 QStringList { u"-T"_s, u"df"_s, u"-o"_s, u"fdupes"_s, root } },
         }) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty() && (slow || name != u"fdupes"))
            tools.push_back({ name, program, timed, check });
    }
    return tools;
}

// Times a tree: the rounds of each kind in turn, so that every program sees the same cache
// state and machine load, and each kind's medians and ratios; the library also on one core and
// from the disk, and with fdupes. False when a program finds other groups than the tree holds.
bool timeTree(
    const char* title, const QString& root, const GroupSet& expected, int rounds, bool library, const QString& scratch)
{
    const std::vector<Tool> tools = peers(root, library);
    std::printf("%s\n", title);
    bool agree = ours(root) == expected;
    std::printf("check: tessarin %s\n", agree ? "finds the expected groups" : "DIFFERS from the expected groups");
    for (const Tool& tool : tools) {
        const bool same = parseBlocks(run(tool.program, tool.checkArguments, scratch)) == expected;
        std::printf("check: %s %s\n", qPrintable(tool.name), same ? "finds the same groups" : "DIFFERS");
        agree = agree && same;
    }
    const QString taskset = QStandardPaths::findExecutable(u"taskset"_s);
    QElapsedTimer timer;
    const auto timeRounds = [&](bool cold, bool pinned) {
        std::vector<double> oursTimes;
        std::vector<double> digestTimes; // the digests alone, on one core
        const bool digestsAlone = pinned && !cold;
        std::vector<std::vector<double>> toolTimes(tools.size());
        for (int round = 0; round < rounds; ++round) {
            if (cold)
                dropCaches();
            pinToOneCore(pinned);
            timer.restart();
            const GroupSet found = ours(root);
            oursTimes.push_back(double(timer.nsecsElapsed()) / 1e9);
            pinToOneCore(false);
            if (found != expected)
                qFatal("tessarin found other groups in round %d", round + 1);
            if (digestsAlone) {
                pinToOneCore(true);
                timer.restart();
                hashOnePerGroup(expected);
                digestTimes.push_back(double(timer.nsecsElapsed()) / 1e9);
                pinToOneCore(false);
            }
            for (size_t t = 0; t < tools.size(); ++t) {
                if (cold)
                    dropCaches();
                timer.restart();
                if (pinned)
                    run(taskset, QStringList { u"-c"_s, u"0"_s, tools[t].program } + tools[t].timedArguments, scratch);
                else
                    run(tools[t].program, tools[t].timedArguments, scratch);
                toolTimes[t].push_back(double(timer.nsecsElapsed()) / 1e9);
            }
        }
        report(cold      ? "cold cache"
                : pinned ? "warm cache, each program on one core (taskset -c 0)"
                         : "warm cache",
            rounds, tools, oursTimes, toolTimes, digestTimes);
    };
    timeRounds(false, false);
    // The library only: the audio match beside the byte match, the rounds on one core, and from
    // the disk.
    if (!library)
        return agree;
    {
        int located = 0;
        const QStringList files = audioFiles(root);
        for (const QString& path : files)
            located += AudioPayload::locateFile(path).wholeFile ? 0 : 1;
        std::printf("audio match: a payload found in %d of %lld files\n", located, qint64(files.size()));
        std::vector<double> bytesTimes;
        std::vector<double> audioTimes;
        for (int round = 0; round < rounds; ++round) {
            timer.restart();
            const GroupSet byBytes = ours(root, DuplicateMatch::bytes);
            bytesTimes.push_back(double(timer.nsecsElapsed()) / 1e9);
            timer.restart();
            const GroupSet byAudio = ours(root, DuplicateMatch::audio);
            audioTimes.push_back(double(timer.nsecsElapsed()) / 1e9);
            if (byBytes != expected || byAudio != expected)
                qFatal("tessarin found other groups in round %d of the audio match", round + 1);
        }
        std::printf("median of %d rounds, warm cache, tessarin by match:\n", rounds);
        std::printf("  --match bytes:  %.3f s\n", median(bytesTimes));
        std::printf("  --match audio:  %.3f s\n", median(audioTimes));
        std::printf("  audio / bytes = %.2f\n", median(audioTimes) / median(bytesTimes));
    }
    if (taskset.isEmpty())
        std::printf("one core: left out (taskset is not installed)\n");
    else
        timeRounds(false, true);
    if (canDropCaches())
        timeRounds(true, false);
    else
        std::printf("cold cache: left out (needs root and a writable %s)\n", dropCachesFile);
    return agree;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int fileCount = args.size() > 1 ? args[1].toInt() : 600;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    const QString parent = args.size() > 3 ? args[3] : QDir::tempPath();
    const int oneSizeCount = args.size() > 4 ? args[4].toInt() : 9;
    const qint64 oneSizeBytes = (args.size() > 5 ? args[5].toLongLong() : 256) * megabyte;
    if (fileCount < 20 || rounds < 1 || oneSizeCount < 0 || oneSizeBytes < 1) {
        std::fprintf(stderr,
            "usage: bench_duplicates [files >= 20] [rounds >= 1] [parent folder] [files of one size] [MB >= 1]\n");
        return 2;
    }
    for (const QString& name : { u"jdupes"_s, u"fdupes"_s, u"rmlint"_s }) {
        if (QStandardPaths::findExecutable(name).isEmpty())
            std::printf("%s: not installed, left out\n", qPrintable(name));
    }

    QTemporaryDir scratch(parent + u"/bench-duplicates-scratch-XXXXXX"_s);
    if (!scratch.isValid())
        qFatal("cannot create temporary folders in %s", qPrintable(parent));
    bool agree = true;
    {
        QTemporaryDir dir(parent + u"/bench-duplicates-XXXXXX"_s);
        if (!dir.isValid())
            qFatal("cannot create temporary folders in %s", qPrintable(parent));
        const QString root = dir.path();
        QElapsedTimer timer;
        timer.start();
        const GroupSet expected = generate(root, fileCount);
        ::sync();
        qint64 bytes = 0;
        for (const QString& path : audioFiles(root))
            bytes += QFileInfo(path).size();
        std::printf("library: %d files, %.2f GB, %lld groups, written in %.1f s\n", fileCount, double(bytes) / 1e9,
            qint64(expected.size()), double(timer.elapsed()) / 1000);
        agree = timeTree("library:", root, expected, rounds, true, scratch.path());
    }
    if (oneSizeCount >= 2) {
        // The library is gone before this tree is written, so that both fit the page cache.
        QTemporaryDir dir(parent + u"/bench-duplicates-XXXXXX"_s);
        if (!dir.isValid())
            qFatal("cannot create temporary folders in %s", qPrintable(parent));
        const GroupSet expected = generateOneSize(dir.path(), oneSizeCount, oneSizeBytes);
        ::sync();
        const QByteArray title = QByteArray::number(oneSizeCount) + " identical files of "
            + QByteArray::number(oneSizeBytes / megabyte) + " MB, one size:";
        agree = timeTree(title.constData(), dir.path(), expected, rounds, false, scratch.path()) && agree;
    }
    return agree ? 0 : 1;
}
