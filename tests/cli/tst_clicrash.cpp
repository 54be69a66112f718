#include "helpers/clirun.h"
#include "support/testtree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/mount.h>

using namespace Qt::StringLiterals;

namespace {

enum class Tool { rename, restructure, restructureAcrossMounts, duplicates };

constexpr int killPointsPerTool = 7;

// A small file system mounted for one tree, unmounted when it goes.
class TmpfsMount {
public:
    explicit TmpfsMount(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        m_mounted = QDir().mkpath(path) && ::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=32m") == 0;
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// The bytes of a real audio file made unique by a tail of its own, so that every file differs.
QByteArray audio(int number)
{
    static const QByteArray base = [] {
        QFile file(TestTree::fixturePath(u"untagged.mp3"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return base + "TAIL" + QByteArray::number(number);
}

// A tree of a few hundred files for the tool, below root.
void buildTree(Tool tool, const QString& root)
{
    switch (tool) {
    case Tool::rename:
        for (int i = 0; i < 240; ++i)
            TestTree::write(root, u"Folder %1/Artist %2 - Song %3.mp3"_s.arg(i % 6).arg(i % 9).arg(i), audio(i));
        break;
    case Tool::restructure:
    case Tool::restructureAcrossMounts:
        // Moved out of their folders into one folder per artist; the emptied folders go.
        for (int i = 0; i < 240; ++i)
            TestTree::write(root, u"in/Old %1/Artist %2 - Song %3.mp3"_s.arg(i % 12).arg(i % 5).arg(i), audio(i));
        break;
    case Tool::duplicates:
        for (int i = 0; i < 150; ++i) {
            TestTree::write(root, u"Albums/Track %1.mp3"_s.arg(i), audio(i));
            TestTree::write(root, u"Copies/Track %1 copy.mp3"_s.arg(i), audio(i));
        }
        break;
    }
}

QStringList applyArguments(Tool tool, const QString& root)
{
    switch (tool) {
    case Tool::rename:
        return { u"rename"_s, root, u"--source"_s, u"artist-song"_s, u"--apply"_s };
    case Tool::restructure:
    case Tool::restructureAcrossMounts:
        return { u"restructure"_s, root, u"--source"_s, u"artist-song"_s, u"--by"_s, u"artist"_s, u"--apply"_s };
    case Tool::duplicates:
        return { u"duplicates"_s, root, u"--apply"_s };
    }
    return {};
}

// The hidden copies of moves found below root.
QStringList temporaries(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(u".tessarin-move-"_s))
            found << path;
    }
    return found;
}

// The environment of a run: its own journal folder, and the counting (or killing) library
// preloaded.
QProcessEnvironment environment(const QString& state, const QString& countFile, int killAt)
{
    QProcessEnvironment environment = CliRun::environment();
    environment.insert(u"XDG_STATE_HOME"_s, state);
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(TESSARIN_KILLSHIM_PATH));
    // A sanitized program wants its runtime first; the preloaded library only counts.
    environment.insert(u"ASAN_OPTIONS"_s, u"verify_asan_link_order=0"_s);
    if (!countFile.isEmpty())
        environment.insert(u"TESSARIN_KILL_COUNT_FILE"_s, countFile);
    if (killAt > 0)
        environment.insert(u"TESSARIN_KILL_AT"_s, QString::number(killAt));
    return environment;
}

// One tree of the tool, mounted where the case wants it, in its own folder below home.
struct Case {
    QTemporaryDir dir { QDir::home().filePath(u"crash-XXXXXX"_s) };
    QTemporaryDir state;
    std::unique_ptr<TmpfsMount> mount;
    QString root() const { return dir.filePath(u"Music"_s); }

    bool build(Tool tool)
    {
        if (tool == Tool::restructureAcrossMounts) {
            // The files start on a file system of their own: every move copies.
            mount = std::make_unique<TmpfsMount>(root() + u"/in"_s);
            if (!mount->isMounted())
                return false;
        }
        buildTree(tool, root());
        return true;
    }
};

} // namespace

class TestCliCrash : public QObject {
    Q_OBJECT

private slots:
    void killedBatchIsUndone_data();
    void killedBatchIsUndone();
};

void TestCliCrash::killedBatchIsUndone_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("rename") << Tool::rename;
    QTest::newRow("restructure") << Tool::restructure;
    QTest::newRow("restructure out of another file system") << Tool::restructureAcrossMounts;
    QTest::newRow("duplicates") << Tool::duplicates;
}

// The command line is killed with SIGKILL at points spread over a batch, from its first change
// to its last: each time, undo puts the tree back byte for byte, says that all went well, and
// no hidden copy is left.
void TestCliCrash::killedBatchIsUndone()
{
    QFETCH(Tool, tool);

    // A whole batch first, to count its calls; it is undone like the others.
    int total = 0;
    {
        Case whole;
        QVERIFY(whole.dir.isValid() && whole.state.isValid());
        if (!whole.build(tool))
            QSKIP("a tmpfs cannot be mounted here (mounting needs root and a kernel that allows it)");
        const auto before = CliRun::snapshot(whole.root());
        const QString countFile = whole.state.filePath(u"count"_s);
        const CliRun::Result applied
            = CliRun::run(applyArguments(tool, whole.root()), environment(whole.state.path(), countFile, 0));
        QVERIFY2(applied.status == 0, applied.err.constData());
        QFile count(countFile);
        QVERIFY(count.open(QIODevice::ReadOnly));
        total = count.readAll().trimmed().toInt();
        QVERIFY2(total >= 150, qPrintable(u"only %1 calls"_s.arg(total)));
        const CliRun::Result undone = CliRun::run({ u"undo"_s }, environment(whole.state.path(), {}, 0));
        QVERIFY2(undone.status == 0, undone.out.constData());
        QCOMPARE(CliRun::snapshot(whole.root()), before);
    }

    for (int point = 0; point < killPointsPerTool; ++point) {
        const int killAt = 1 + int(qint64(point) * (total - 1) / (killPointsPerTool - 1));
        Case killed;
        QVERIFY(killed.dir.isValid() && killed.state.isValid());
        QVERIFY(killed.build(tool));
        const auto before = CliRun::snapshot(killed.root());

        const CliRun::Result applied
            = CliRun::run(applyArguments(tool, killed.root()), environment(killed.state.path(), {}, killAt));
        QVERIFY2(applied.status == -1, qPrintable(u"not killed at call %1 of %2"_s.arg(killAt).arg(total)));

        const CliRun::Result undone = CliRun::run({ u"undo"_s }, environment(killed.state.path(), {}, 0));
        const QString where = u"killed at call %1 of %2: "_s.arg(killAt).arg(total);
        QVERIFY2(undone.status == 0, qPrintable(where + undone.outText() + undone.errText()));
        QVERIFY2(undone.err.isEmpty(), qPrintable(where + undone.errText()));
        QCOMPARE(temporaries(killed.root()), QStringList());
        const auto after = CliRun::snapshot(killed.root());
        if (after != before) {
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (after.value(it.key()) != it.value())
                    qWarning("%s%s is %s", qPrintable(where), qPrintable(it.key()), qPrintable(after.value(it.key())));
            }
            for (auto it = after.cbegin(); it != after.cend(); ++it) {
                if (!before.contains(it.key()))
                    qWarning("%s%s is new", qPrintable(where), qPrintable(it.key()));
            }
        }
        QVERIFY2(after == before, qPrintable(where + u"the tree differs"_s));
    }
}

QTEST_MAIN(TestCliCrash)
#include "tst_clicrash.moc"
