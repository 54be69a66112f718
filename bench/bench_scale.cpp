// Library-scale figures over a generated tree of small files ("Artist N - Title M.mp3" in
// numbered folders), printed side by side in one run:
//   - audioFiles against `find -type f | sort` and against a find that stats each file, warm cache;
//   - rename and restructure planning over the listed files, each file queried for its identity;
//   - the peak memory of the whole restructure workflow (scan, plans, apply), measured in a child
//     process that runs this program with --restructure-workflow;
//   - the number of progress reports the rename workflow posts to the main thread.
// The tree lives in a temporary folder and is removed at the end.
//
// Usage: bench_scale [files (100000)] [folders (1000)] [rounds (3)]

#include "benchtiming.h"
#include "engines/renameengine.h"
#include "engines/restructureengine.h"
#include "model/audioscan.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString workflowFlag = u"--restructure-workflow"_s;

// The peak resident memory of this process so far, in MB (10^6 bytes), from the kernel's own record.
double peakMB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024 / 1e6;
    }
    return -1;
}

// Writes count files of a few bytes each, spread evenly over folders folders.
void generate(const QString& root, int count, int folders)
{
    const QByteArray content("ID3 small file\n");
    for (int f = 0; f < folders; ++f) {
        if (!QDir().mkpath(root + u"/Folder %1"_s.arg(f, 4, 10, QChar(u'0'))))
            qFatal("cannot create folders under %s", qPrintable(root));
    }
    for (int i = 0; i < count; ++i) {
        const QString path
            = root + u"/Folder %1/Artist %2 - Title %3.mp3"_s.arg(i % folders, 4, 10, QChar(u'0')).arg(i % 500).arg(i);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        ::close(fd);
    }
}

// Runs the model's scan and waits for it to end.
void scanAndWait(PlanToolModel& model, const std::function<void()>& scan)
{
    QEventLoop loop;
    QObject::connect(&model, &PlanToolModel::isScanningChanged, &loop, [&] {
        if (!model.isScanning())
            loop.quit();
    });
    scan();
    if (model.isScanning())
        loop.exec();
}

// The child: the restructure workflow as the window runs it, then its peak memory at each step.
int restructureWorkflow(const QString& root)
{
    const double atStart = peakMB();
    RestructureViewModel model;
    model.setFolder(root);
    model.setSource(MetadataSource::filenameArtistSong);
    model.setStructure(FolderStructure::artist);
    scanAndWait(model, [&] { model.scan(); });
    const double afterScan = peakMB();
    const int planned = int(model.plans().size());
    model.applySelected();
    const double afterApply = peakMB();
    std::printf("%d %.1f %.1f %.1f\n%s\n", planned, atStart, afterScan, afterApply, qPrintable(model.resultMessage()));
    return 0;
}

void report(const char* what, double ours, const char* peer, double theirs)
{
    std::printf("  %-34s %8.3f s   %-24s %8.3f s   ratio %.2f\n", what, ours, peer, theirs, ours / theirs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == workflowFlag)
        return restructureWorkflow(args.at(2));

    const int count = args.size() > 1 ? args.at(1).toInt() : 100000;
    const int folders = args.size() > 2 ? args.at(2).toInt() : 1000;
    const int rounds = args.size() > 3 ? args.at(3).toInt() : 3;
    if (count < 1 || folders < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_scale [files] [folders] [rounds]\n");
        return 2;
    }

    QTemporaryDir dir(u"/tmp/bench-scale-XXXXXX"_s);
    if (!dir.isValid())
        qFatal("cannot create a temporary folder");
    const QString root = dir.path() + u"/library"_s;
    QElapsedTimer timer;
    timer.start();
    generate(root, count, folders);
    std::printf("tree: %d files in %d folders, written in %.1f s\n", count, folders, double(timer.elapsed()) / 1000);

    // The scan against find, in turns, after one untimed pass of each to warm the caches.
    const QStringList findCommand { u"-c"_s, u"find \"$1\" -type f | sort > /dev/null"_s, u"sh"_s, root };
    const auto runFind = [&] {
        if (QProcess::execute(u"sh"_s, findCommand) != 0)
            qFatal("find failed");
    };
    // find that also stats each file for what the listing keeps of it: size, time, inode.
    const QStringList statCommand { u"-c"_s, u"find \"$1\" -type f -printf '%s %T@ %i %p\\n' | sort > /dev/null"_s,
        u"sh"_s, root };
    const auto runFindStat = [&] {
        if (QProcess::execute(u"sh"_s, statCommand) != 0)
            qFatal("find -printf failed");
    };
    runFind();
    runFindStat();
    QStringList files = audioFiles(root);
    if (files.size() != count)
        qFatal("audioFiles found %lld files, not %d", qint64(files.size()), count);
    QList<double> scanTimes, findTimes, findStatTimes, renameTimes, restructureTimes;
    for (int round = 0; round < rounds; ++round) {
        scanTimes << seconds([&] { files = audioFiles(root); });
        findTimes << seconds(runFind);
        findStatTimes << seconds(runFindStat);
    }
    std::printf("medians of %d rounds, warm cache:\n", rounds);
    report("audioFiles", median(scanTimes), "find -type f | sort", median(findTimes));
    report("audioFiles", median(scanTimes), "find -printf '%s %T@ %i %p'", median(findStatTimes));

    int renamePlans = 0;
    int restructurePlans = 0;
    for (int round = 0; round < rounds; ++round) {
        renameTimes << seconds([&] {
            renamePlans = int(
                RenameEngine::buildPlans(files, MetadataSource::filenameArtistSong, nullptr, NameFormat::songArtist)
                    .plans.size());
        });
        restructureTimes << seconds([&] {
            restructurePlans = int(RestructureEngine::buildPlans(
                root, files, MetadataSource::filenameArtistSong, nullptr, FolderStructure::artist)
                                       .plans.size());
        });
    }
    std::printf("  %-34s %8.3f s   (%d plans)\n", "rename planning, artist - song", median(renameTimes), renamePlans);
    std::printf("  %-34s %8.3f s   (%d plans)\n", "restructure planning, by artist", median(restructureTimes),
        restructurePlans);
    files.clear();

    // Progress reports of the rename workflow's scan, as the window would receive them.
    {
        RenameViewModel model;
        model.setFolder(root);
        model.setSource(MetadataSource::filenameArtistSong);
        model.setFormat(NameFormat::songArtist);
        int posts = 0;
        QObject::connect(&model, &PlanToolModel::progressValueChanged, &model, [&] { ++posts; });
        double elapsed = 0;
        elapsed = seconds([&] { scanAndWait(model, [&] { model.scan(); }); });
        std::printf("rename workflow scan: %.3f s, %d progress posts for %d files (%.0f per second), last shown "
                    "%d of %d: \"%s\"\n",
            elapsed, posts, count, posts / elapsed, model.progressValue(), model.progressTotal(),
            qPrintable(model.progressText()));
    }

    // The whole restructure workflow in a child process of its own, so that its peak is its own.
    QTemporaryDir home(u"/tmp/bench-scale-home-XXXXXX"_s);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_STATE_HOME"_s, home.path() + u"/state"_s);
    environment.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data"_s);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    timer.restart();
    child.start(QCoreApplication::applicationFilePath(), { workflowFlag, root });
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("the restructure workflow child failed");
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    const QList<QByteArray> figures = lines.value(0).split(' ');
    if (figures.size() != 4)
        qFatal("unexpected output of the child: %s", lines.value(0).constData());
    std::printf("restructure workflow (scan, %s plans, apply) in a child, %.1f s: peak memory %s MB at start, %s "
                "MB after the scan, %s MB after apply (target under 100 MB)\n  result: %s\n",
        figures.at(0).constData(), double(timer.elapsed()) / 1000, figures.at(1).constData(), figures.at(2).constData(),
        figures.at(3).constData(), lines.value(1).constData());
    return 0;
}
