#include "model/audioscan.h"

#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestAudioScan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAudioFilesInBrowserOrder();
    void extensions_data();
    void extensions();
    void nothingToList_data();
    void nothingToList();
};

void TestAudioScan::initTestCase()
{
    qputenv("LC_ALL", "C");
}

void TestAudioScan::listsAudioFilesInBrowserOrder()
{
    QTemporaryDir outside;
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && outside.isValid());
    const QString root = dir.path();

    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Track 10.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"Track 2.mp3"_s);
    TestTree::copyFixture(u"untagged.flac"_s, root, u"a.flac"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"B.mp3"_s);
    TestTree::copyFixture(u"untagged.ogg"_s, root, u"music.mp3/inner.ogg"_s);
    TestTree::copyFixture(u"untagged.wav"_s, root, u"sub/Disc 10/z.wav"_s);
    TestTree::copyFixture(u"untagged.wav"_s, root, u"sub/Disc 9/z.wav"_s);
    // Hidden items and everything in hidden folders stay out.
    TestTree::copyFixture(u"untagged.mp3"_s, root, u".hidden.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u".cache/in.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"sub/.git/deep/in.mp3"_s);
    // Links never count, whether to a file or to a folder inside or outside the tree.
    TestTree::copyFixture(u"untagged.mp3"_s, outside.path(), u"elsewhere.mp3"_s);
    QVERIFY(QFile::link(root + u"/Track 2.mp3"_s, root + u"/link.mp3"_s));
    QVERIFY(QFile::link(root + u"/sub"_s, root + u"/linked sub"_s));
    QVERIFY(QFile::link(outside.path(), root + u"/outside"_s));
    QVERIFY(QFile::link(root, root + u"/sub/loop"_s));
    // A fifo, a socket and other names are passed over without being opened.
    QCOMPARE(mkfifo(QFile::encodeName(root + u"/pipe.mp3"_s).constData(), 0644), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(sock >= 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(root + u"/socket.flac"_s);
    QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
    qstrcpy(address.sun_path, socketPath.constData());
    QCOMPARE(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    TestTree::write(root, u"notes.txt"_s, "text");

    const QStringList expected {
        root + u"/a.flac"_s,
        root + u"/B.mp3"_s,
        root + u"/music.mp3/inner.ogg"_s,
        root + u"/sub/Disc 9/z.wav"_s,
        root + u"/sub/Disc 10/z.wav"_s,
        root + u"/Track 2.mp3"_s,
        root + u"/Track 10.mp3"_s,
    };
    QCOMPARE(audioFiles(root), expected);
    // A trailing slash on the folder changes nothing.
    QCOMPARE(audioFiles(root + u'/'), expected);
    ::close(sock);
}

void TestAudioScan::extensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");

    for (const char* ext :
        { "mp3", "flac", "wav", "aiff", "aif", "m4a", "aac", "ogg", "opus", "wma", "alac", "aifc" }) {
        const QString e = QString::fromLatin1(ext);
        QTest::addRow("%s", ext) << u"x."_s + e << true;
        QTest::addRow("%s in capitals", ext) << u"x."_s + e.toUpper() << true;
    }
    QTest::newRow("mixed case") << u"x.FlAc"_s << true;
    QTest::newRow("m4b") << u"x.m4b"_s << false;
    QTest::newRow("mid") << u"x.mid"_s << false;
    QTest::newRow("mp4") << u"x.mp4"_s << false;
    QTest::newRow("partial download") << u"song.mp3.part"_s << false;
    QTest::newRow("no extension") << u"mp3"_s << false;
    QTest::newRow("trailing dot") << u"song.mp3."_s << false;
}

void TestAudioScan::extensions()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), name);
    QCOMPARE(audioFiles(dir.path()), listed ? QStringList { path } : QStringList());
}

void TestAudioScan::nothingToList_data()
{
    QTest::addColumn<QString>("relative");

    QTest::newRow("missing folder") << u"missing"_s;
    QTest::newRow("a file, not a folder") << u"file.mp3"_s;
    QTest::newRow("folder without audio") << u"empty"_s;
}

void TestAudioScan::nothingToList()
{
    QFETCH(QString, relative);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestTree::copyFixture(u"untagged.mp3"_s, dir.path(), u"file.mp3"_s);
    TestTree::write(dir.path(), u"empty/readme.txt"_s, "x");
    QVERIFY(QDir(dir.path()).mkpath(u"empty/inner"_s));
    QVERIFY(audioFiles(dir.path() + u'/' + relative).isEmpty());
}

QTEST_GUILESS_MAIN(TestAudioScan)
#include "tst_audioscan.moc"
