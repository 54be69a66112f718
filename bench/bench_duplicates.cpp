// Times the search for identical files over a generated library: audioFiles followed by
// DuplicateFinder::findDuplicates, against jdupes, fdupes and rmlint on the same tree, taking
// turns with a warm page cache, and checks that all four find the same groups. Run as root where
// /proc/sys/vm/drop_caches is writable, it also times cold rounds: before each program's turn it
// syncs and drops the page cache, so that every program reads the library from the disk.
//
// Usage: bench_duplicates [files (600)] [rounds (5)] [parent folder (the temporary folder)]

#include "engines/duplicatefinder.h"
#include "model/audioscan.h"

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
#include <random>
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

GroupSet ours(const QString& root)
{
    const QList<DuplicateFinder::Group> found = DuplicateFinder::findDuplicates(audioFiles(root), [](int, int) {});
    GroupSet groups;
    for (const DuplicateFinder::Group& group : found) {
        QStringList paths = group.duplicates;
        paths << group.keeper;
        paths.sort();
        groups.insert(paths);
    }
    return groups;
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

// Prints the medians of one cache state and each peer's ratio to ours.
void report(const char* state, int rounds, const std::vector<Tool>& tools, const std::vector<double>& oursTimes,
    const std::vector<std::vector<double>>& toolTimes)
{
    const double oursMedian = median(oursTimes);
    std::printf("median of %d rounds, %s cache:\n", rounds, state);
    std::printf("  tessarin (audioFiles + findDuplicates):     %.3f s\n", oursMedian);
    for (size_t t = 0; t < tools.size(); ++t)
        std::printf("  %-42s %.3f s\n", qPrintable(tools[t].name + u":"_s), median(toolTimes[t]));
    std::printf("ratios, %s cache:\n", state);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int fileCount = args.size() > 1 ? args[1].toInt() : 600;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    const QString parent = args.size() > 3 ? args[3] : QDir::tempPath();
    if (fileCount < 20 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_duplicates [files >= 20] [rounds >= 1] [parent folder]\n");
        return 2;
    }

    QTemporaryDir dir(parent + u"/bench-duplicates-XXXXXX"_s);
    QTemporaryDir scratch(parent + u"/bench-duplicates-scratch-XXXXXX"_s);
    if (!dir.isValid() || !scratch.isValid())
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

    std::vector<Tool> tools;
    for (const auto& [name, timed, check] : {
             std::tuple { u"jdupes"_s, QStringList { u"-q"_s, u"-r"_s, root }, QStringList { u"-q"_s, u"-r"_s, root } },
             std::tuple { u"fdupes"_s, QStringList { u"-q"_s, u"-r"_s, root }, QStringList { u"-q"_s, u"-r"_s, root } },
             std::tuple { u"rmlint"_s, QStringList { u"-T"_s, u"df"_s, u"-o"_s, u"summary"_s, root },
                 QStringList { u"-T"_s, u"df"_s, u"-o"_s, u"fdupes"_s, root } },
         }) {
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty())
            std::printf("%s: not installed, left out\n", qPrintable(name));
        else
            tools.push_back({ name, program, timed, check });
    }

    // Warm-up, which also checks that every program finds the same groups.
    bool agree = ours(root) == expected;
    std::printf("check: tessarin %s\n", agree ? "finds the expected groups" : "DIFFERS from the expected groups");
    for (const Tool& tool : tools) {
        const bool same = parseBlocks(run(tool.program, tool.checkArguments, scratch.path())) == expected;
        std::printf("check: %s %s\n", qPrintable(tool.name), same ? "finds the same groups" : "DIFFERS");
        agree = agree && same;
    }

    // Rounds in turn, so that every program sees the same cache state and machine load.
    const auto timeRounds
        = [&](bool cold, std::vector<double>& oursTimes, std::vector<std::vector<double>>& toolTimes) {
              toolTimes.assign(tools.size(), {});
              for (int round = 0; round < rounds; ++round) {
                  if (cold)
                      dropCaches();
                  timer.restart();
                  const GroupSet found = ours(root);
                  oursTimes.push_back(double(timer.nsecsElapsed()) / 1e9);
                  if (found != expected)
                      qFatal("tessarin found other groups in round %d", round + 1);
                  for (size_t t = 0; t < tools.size(); ++t) {
                      if (cold)
                          dropCaches();
                      timer.restart();
                      run(tools[t].program, tools[t].timedArguments, scratch.path());
                      toolTimes[t].push_back(double(timer.nsecsElapsed()) / 1e9);
                  }
              }
          };
    std::vector<double> warmOurs;
    std::vector<std::vector<double>> warmTools;
    timeRounds(false, warmOurs, warmTools);
    report("warm", rounds, tools, warmOurs, warmTools);
    if (canDropCaches()) {
        std::vector<double> coldOurs;
        std::vector<std::vector<double>> coldTools;
        timeRounds(true, coldOurs, coldTools);
        report("cold", rounds, tools, coldOurs, coldTools);
    } else {
        std::printf("cold cache: left out (needs root and a writable %s)\n", dropCachesFile);
    }
    return agree ? 0 : 1;
}
