/*
 * Checks the Paths functions, which split and clean absolute paths as plain text. One table gives
 * the expected parts of each path, and its test also joins parent and last component again to see
 * that they agree with the standardized form. A second table covers the standardizing itself: dot
 * components, repeated slashes and the root.
 */
#include "model/paths.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPaths : public QObject {
    Q_OBJECT

private slots:
    void pathParts_data();
    void pathParts();
    void standardized_data();
    void standardized();
};

void TestPaths::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutExtension");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("components");

    // The root counts as a component: /, m, a and Song.MP3 make four.
    QTest::newRow("file") << u"/m/a/Song.MP3"_s << u"Song.MP3"_s << u"MP3"_s << u"/m/a/Song"_s << u"/m/a"_s << 4;
    QTest::newRow("two dots") << u"/m/a.tar.gz"_s << u"a.tar.gz"_s << u"gz"_s << u"/m/a.tar"_s << u"/m"_s << 3;
    QTest::newRow("no extension") << u"/m/song"_s << u"song"_s << QString() << u"/m/song"_s << u"/m"_s << 3;
    QTest::newRow("dot in a folder name only")
        << u"/m/v1.2/song"_s << u"song"_s << QString() << u"/m/v1.2/song"_s << u"/m/v1.2"_s << 4;
    // The closing slash is ignored, so the parts are those of /m/music.mp3.
    QTest::newRow("trailing slash") << u"/m/music.mp3/"_s << u"music.mp3"_s << u"mp3"_s << u"/m/music"_s << u"/m"_s
                                    << 3;
    QTest::newRow("top level") << u"/a"_s << u"a"_s << QString() << u"/a"_s << u"/"_s << 2;
    // The root is its own parent and has no last component.
    QTest::newRow("root") << u"/"_s << QString() << QString() << u"/"_s << u"/"_s << 1;
}

void TestPaths::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, last);
    QFETCH(QString, extension);
    QFETCH(QString, withoutExtension);
    QFETCH(QString, parent);
    QFETCH(int, components);
    QCOMPARE(Paths::lastComponent(path), last);
    QCOMPARE(Paths::extension(path), extension);
    QCOMPARE(Paths::deletingExtension(path), withoutExtension);
    QCOMPARE(Paths::parent(path), parent);
    QCOMPARE(Paths::componentCount(path), components);
    // The root has no name to join. The comparison uses the standardized path because joining does
    // not restore a trailing slash.
    if (!last.isEmpty())
        QCOMPARE(Paths::appending(parent, last), Paths::standardized(path));
}

void TestPaths::standardized_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dot and dot-dot") << u"/m/./a/../b/"_s << u"/m/b"_s;
    QTest::newRow("double slashes") << u"/m//a///b"_s << u"/m/a/b"_s;
    // The first dot-dot has nothing above it and is dropped; the second removes m.
    QTest::newRow("above the root") << u"/../m/.."_s << u"/"_s;
    QTest::newRow("root") << u"/"_s << u"/"_s;
    // Only components that are exactly one or two dots are special.
    QTest::newRow("dots inside names stay") << u"/m/..a/b..c/.d"_s << u"/m/..a/b..c/.d"_s;
}

void TestPaths::standardized()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Paths::standardized(path), expected);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
