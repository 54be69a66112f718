#include "model/audioscan.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "model/posixsupport.h"

#include "support/testtree.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using FileServices::Posix::decoded;
using FileServices::Posix::encoded;

namespace {

// Writes a file whose name is given as raw bytes; returns its path as the program sees it.
QString writeRaw(const QString& folder, const QByteArray& name, const QByteArray& content)
{
    const QByteArray path = encoded(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size())
        qFatal("cannot write %s", path.constData());
    ::close(fd);
    return decoded(path);
}

QByteArray readAll(const QString& path)
{
    FileServices::ReadHandle handle;
    if (!handle.open(path))
        return "(cannot open)";
    return handle.read(1 << 20).value_or("(cannot read)");
}

} // namespace

class TestByteNames : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void twinsStayApart();
    void folderWithSuchAName();
};

void TestByteNames::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ASCII") << QByteArray("Track 01.mp3") << u"Track 01.mp3"_s;
    QTest::newRow("valid UTF-8") << QByteArray("Beyonc\xC3\xA9") << u"Beyonc\u00E9"_s;
    QTest::newRow("four-byte UTF-8") << QByteArray("\xF0\x9F\x8E\xB5.flac") << u"\U0001F3B5.flac"_s;
    QTest::newRow("Latin-1 byte") << QByteArray("Beyonc\xE9 - Halo.mp3") << u"Beyonc\uFFFD - Halo.mp3"_s;
    QTest::newRow("real U+FFFD") << QByteArray("Beyonc\xEF\xBF\xBD - Halo.mp3") << u"Beyonc\uFFFD - Halo.mp3"_s;
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF") << u"a\uFFFD\uFFFD"_s;
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80x") << u"\uFFFD\uFFFD\uFFFDx"_s;
    QTest::newRow("cut sequence at the end") << QByteArray("ab\xE2\x82") << u"ab\uFFFD\uFFFD"_s;
    QTest::newRow("lone continuation bytes") << QByteArray("\x80\xBF") << u"\uFFFD\uFFFD"_s;
    QTest::newRow("bytes past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << u"\uFFFD\uFFFD\uFFFD\uFFFD"_s;
    QTest::newRow("0xFF and 0xFE") << QByteArray("\xFF\xFE") << u"\uFFFD\uFFFD"_s;
    // U+10080 is the pair D800 DC80: its low half looks like an escaped byte but is not one.
    QTest::newRow("pair whose low half looks escaped") << QByteArray("\xF0\x90\x82\x80") << u"\U00010080"_s;
}

void TestByteNames::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    const QString text = decoded(bytes);
    QCOMPARE(encoded(text), bytes);
    QCOMPARE(Paths::displayText(text), shown);
    // What is shown is valid text that survives UTF-8.
    QCOMPARE(QString::fromUtf8(Paths::displayText(text).toUtf8()), shown);
    // A file URL handed to the desktop names the same bytes.
    const QUrl url = FileServices::fileUrl(u"/music/"_s + text);
    QCOMPARE(url.scheme(), u"file"_s);
    QCOMPARE(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()), "/music/" + bytes);
}

void TestByteNames::twinsStayApart()
{
    // A Latin-1 name beside the UTF-8 name that shows the same: two files, each listed, read,
    // renamed and trashed as itself.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString latin = writeRaw(dir.path(), "Beyonc\xE9 - Halo.mp3", "LATIN-1 NAME");
    const QString twin = writeRaw(dir.path(), "Beyonc\xEF\xBF\xBD - Halo.mp3", "REAL U+FFFD");
    QVERIFY(latin != twin);
    QCOMPARE(Paths::displayText(latin), Paths::displayText(twin));

    const QStringList files = audioFiles(dir.path());
    QCOMPARE(files.size(), 2);
    QCOMPARE(QSet<QString>({ files[0], files[1] }), QSet<QString>({ latin, twin }));
    // Each listed path reaches its own file.
    const std::optional<FileIdentity> first = FileServices::identityOf(files[0]);
    const std::optional<FileIdentity> second = FileServices::identityOf(files[1]);
    QVERIFY(first && second);
    QVERIFY(!first->sameFile(*second));
    QCOMPARE(readAll(latin), QByteArray("LATIN-1 NAME"));
    QCOMPARE(readAll(twin), QByteArray("REAL U+FFFD"));
    QVERIFY(!FileServices::contentsEqual(latin, twin));

    const std::optional<QStringList> names = FileServices::listFolder(dir.path());
    QVERIFY(names);
    QCOMPARE(QSet<QString>(names->cbegin(), names->cend()),
        QSet<QString>({ Paths::lastComponent(latin), Paths::lastComponent(twin) }));

    // Renamed away and back under the exact bytes.
    const QString aside = dir.filePath(u"aside.mp3"_s);
    QVERIFY(FileServices::moveItem(latin, aside).ok());
    QCOMPARE(FileServices::moveItem(twin, latin).error, QString()); // the free name takes the twin
    QCOMPARE(readAll(latin), QByteArray("REAL U+FFFD"));
    QVERIFY(FileServices::moveItem(latin, twin).ok());
    QVERIFY(FileServices::moveItem(aside, latin).ok());
    QCOMPARE(readAll(latin), QByteArray("LATIN-1 NAME"));
    QCOMPARE(readAll(twin), QByteArray("REAL U+FFFD"));

    QVERIFY(FileServices::removeItem(latin).ok());
    QCOMPARE(TestTree::contentCounts(dir.path()), (QMap<QByteArray, int> { { "REAL U+FFFD", 1 } }));
}

void TestByteNames::folderWithSuchAName()
{
    // A folder whose name is not UTF-8 is entered during a scan, and scans when chosen itself.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = decoded(encoded(dir.path()) + "/Caf\xE9");
    QVERIFY(FileServices::createFolder(folder).ok());
    const QString inside = writeRaw(folder, "Song.flac", "SONG");

    QCOMPARE(audioFiles(dir.path()), QStringList { inside });
    QCOMPARE(audioFiles(folder), QStringList { inside });
    QCOMPARE(readAll(inside), QByteArray("SONG"));
}

QTEST_GUILESS_MAIN(TestByteNames)
#include "tst_bytenames.moc"
