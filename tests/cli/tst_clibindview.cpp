#include "helpers/clirun.h"
#include "support/bindfsmount.h"
#include "support/testtree.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// A folder seen twice: bindfs shows the files of Music a second time under another folder of the
// chosen one, as the same inodes on another device number, as a NAS share mounted twice or an
// sshfs, rclone or gvfs view does. Each file then looks like a copy of itself; moving one path
// to the Trash takes the other with it. One copy of every file must stay in place.
class TestCliBindView : public QObject {
    Q_OBJECT

private slots:
    void folderSeenTwice_data();
    void folderSeenTwice();
};

namespace {

// Every item below root but the Trash folders a file system may hold at its top.
QMap<QString, QByteArray> withoutTrash(const QString& root)
{
    QMap<QString, QByteArray> items = TestTree::snapshot(root);
    for (auto it = items.begin(); it != items.end();) {
        if (it.key().startsWith(u".Trash"_s))
            it = items.erase(it);
        else
            ++it;
    }
    return items;
}

} // namespace

void TestCliBindView::folderSeenTwice_data()
{
    // The view's name decides which path of each file the scan keeps: "View" is shorter than
    // "Music", so the view's path is kept and the real one is to go; "Views" sorts after it, so
    // the real path is kept and the view's is to go, into the Trash at the top of the FUSE mount.
    QTest::addColumn<QString>("view");
    QTest::newRow("the view's path kept") << u"View"_s;
    QTest::newRow("the real path kept") << u"Views"_s;
}

void TestCliBindView::folderSeenTwice()
{
    QFETCH(QString, view);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QString music = root + u"/Music"_s;
    TestTree::copyFixture(u"tagged.mp3"_s, music, u"a.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, music, u"Sub/b.flac"_s);
    // A real pair besides, seen twice as well: four paths of two files in one group.
    TestTree::copyFixture(u"tagged.ogg"_s, music, u"x.ogg"_s);
    TestTree::copyFixture(u"tagged.ogg"_s, music, u"Sub/x.ogg"_s);
    const QString mountPoint = root + u'/' + view;
    const BindfsMount mount(music, mountPoint);
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.whyNot() + u": the folder cannot be shown twice"_s));
    QVERIFY(QFileInfo::exists(mountPoint + u"/a.mp3"_s));
    const auto before = withoutTrash(music);

    const CliRun::Result result = CliRun::run({ u"duplicates"_s, root, u"--apply"_s, u"--json"_s });
    QCOMPARE(result.status, 1);
    const QJsonObject document = result.json();
    QVERIFY(document.value(u"applied"_s).toBool());
    QCOMPARE(document.value(u"result"_s).toObject().value(u"style"_s).toString(), u"warning"_s);

    // No copy is said to be gone that is still there, and every copy that stayed is reported
    // failed with a reason; every kept copy is in place.
    const QJsonArray groups = document.value(u"groups"_s).toArray();
    QVERIFY(!groups.isEmpty());
    int failed = 0;
    for (const QJsonValue& groupValue : groups) {
        const QJsonObject group = groupValue.toObject();
        const QString keeper = root + u'/' + group.value(u"keeper"_s).toString();
        QFile kept(keeper);
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(keeper));
        for (const QJsonValue& copyValue : group.value(u"copies"_s).toArray()) {
            const QJsonObject copy = copyValue.toObject();
            const QString path = root + u'/' + copy.value(u"from"_s).toString();
            const QString status = copy.value(u"status"_s).toString();
            if (status == u"done"_s) {
                QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
            } else {
                QCOMPARE(status, u"failed"_s);
                QVERIFY(!copy.value(u"reason"_s).toString().isEmpty());
                ++failed;
            }
        }
    }
    QVERIFY(failed > 0);
    // In each group the first copy to go takes its kept copy along, comes back, and the group
    // stops there: no file of Music went.
    QCOMPARE(withoutTrash(music), before);
}

QTEST_GUILESS_MAIN(TestCliBindView)
#include "tst_clibindview.moc"
