/*
 * Checks that a tool keeps one fixed identity while its title follows the language, and that
 * symbols are drawn in the requested colour. The identity tests look tools up by raw value, first
 * without a translation and then with the German catalogue installed. The drawing tests render
 * symbols to images and read the pixels back, including a name that has no symbol.
 */
#include "ui/feature.h"
#include "ui/icons.h"
#include "ui/palette.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

class TestSymbols : public QObject {
    Q_OBJECT

private slots:
    void featureFromRawValue_data();
    void featureFromRawValue();
    void translatedTitleLeavesTheIdentity_data();
    void translatedTitleLeavesTheIdentity();
    void symbolsAreDrawnInTheirTint_data();
    void symbolsAreDrawnInTheirTint();
    void unknownSymbolDrawsNothing();
};

void TestSymbols::featureFromRawValue_data()
{
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<std::optional<Feature>>("feature");
    QTest::newRow("rename") << QStringLiteral("Change File Name") << std::optional(Feature::rename);
    QTest::newRow("duplicates") << QStringLiteral("Remove Duplicates") << std::optional(Feature::duplicates);
    QTest::newRow("restructure") << QStringLiteral("Restructure Folders") << std::optional(Feature::restructure);
    // The lookup is exact: a difference in case, the enumerator's own name or an empty string
    // gives an empty optional.
    QTest::newRow("other case") << QStringLiteral("remove duplicates") << std::optional<Feature>();
    QTest::newRow("case name is no raw value") << QStringLiteral("rename") << std::optional<Feature>();
    QTest::newRow("empty") << QString() << std::optional<Feature>();
}

void TestSymbols::featureFromRawValue()
{
    QFETCH(QString, rawValue);
    QFETCH(std::optional<Feature>, feature);
    // The leading :: is needed because the test method of the same name hides the free function
    // inside this class.
    QVERIFY(::featureFromRawValue(rawValue) == feature);
    // Without a translation the title equals the raw value. The guard also keeps the rows without
    // a match from dereferencing an empty optional.
    if (feature)
        QCOMPARE(title(*feature), rawValue);
}

void TestSymbols::translatedTitleLeavesTheIdentity_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<QString>("german");
    QTest::newRow("rename") << Feature::rename << u"Change File Name"_s << u"Dateinamen ändern"_s;
    QTest::newRow("duplicates") << Feature::duplicates << u"Remove Duplicates"_s << u"Duplikate entfernen"_s;
    QTest::newRow("restructure") << Feature::restructure << u"Restructure Folders"_s << u"Ordner umstrukturieren"_s;
}

// In another language the sidebar shows the translated title, while the tool is still known, and
// hashed, by its English one.
void TestSymbols::translatedTitleLeavesTheIdentity()
{
    QFETCH(Feature, feature);
    QFETCH(QString, rawValue);
    QFETCH(QString, german);
    // Taken before the catalogue is installed, as the reference for the hash taken under German.
    const size_t englishHash = qHash(feature);
    QTranslator catalogue;
    QVERIFY(catalogue.load(u"tessarin_de"_s, u":/i18n"_s));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    // Everything is read into locals while German is installed and compared after its removal, so
    // the final title() check can also show that the English text comes back.
    const QString shown = title(feature);
    const size_t shownHash = qHash(feature);
    const std::optional<Feature> byRawValue = ::featureFromRawValue(rawValue);
    // The translated title must not work as a key: "Duplikate entfernen" has to find no tool.
    const std::optional<Feature> byShownTitle = ::featureFromRawValue(shown);
    // Here the :: reaches past the local variable rawValue, which hides the function.
    const QString stored = ::rawValue(feature);
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, german);
    QCOMPARE(stored, rawValue);
    QVERIFY(byRawValue == feature);
    QVERIFY(!byShownTitle);
    QCOMPARE(shownHash, englishHash);
    QCOMPARE(title(feature), rawValue);
}

void TestSymbols::symbolsAreDrawnInTheirTint_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names {
        iconName(Feature::rename),
        iconName(Feature::duplicates),
        iconName(Feature::restructure),
        QStringLiteral("chevron.left.2"),
        QStringLiteral("chevron.right.2"),
        QStringLiteral("folder.fill"),
        QStringLiteral("tablecells"),
        QStringLiteral("square"),
        QStringLiteral("checkmark.square.fill"),
        QStringLiteral("trash"),
        QStringLiteral("arrow.right"),
        QStringLiteral("checkmark.seal.fill"),
        QStringLiteral("checkmark.circle.fill"),
        QStringLiteral("xmark.circle.fill"),
        QStringLiteral("exclamationmark.triangle.fill"),
        QStringLiteral("xmark.octagon.fill"),
        QStringLiteral("clock.arrow.circlepath"),
        QStringLiteral("info.circle"),
    };
    // One row per symbol, so a failure names the symbol and the remaining ones still run.
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestSymbols::symbolsAreDrawnInTheirTint()
{
    QFETCH(QString, name);
    // Asked first because an unknown name still yields an image of the right size, only a
    // transparent one.
    QVERIFY(Icons::exists(name));
    for (const QColor& tint : { Palette::gold(), Palette::accent() }) {
        // A size of 24 at a pixel ratio of 2.0 gives 48 by 48 real pixels.
        const QImage image = Icons::tinted(name, tint, 24, 2.0).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        // Counts the nearly opaque pixels for this tint. The total must lie above 48 and below
        // 1728, three quarters of the 2304 in the image, so neither a blank image nor a filled
        // square passes.
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Soft edge pixels are skipped, as rounding at partial opacity can shift their
                // colour. The comparison below uses rgb(), which leaves alpha out.
                if (pixel.alpha() < 250)
                    continue;
                ++covered;
                QCOMPARE(pixel.rgb(), tint.rgb());
            }
        }
        // Every symbol leaves part of its square empty and fills a visible part of it.
        QVERIFY2(covered > 48 && covered < 48 * 48 * 3 / 4, qPrintable(QString::number(covered)));
    }
}

void TestSymbols::unknownSymbolDrawsNothing()
{
    QVERIFY(!Icons::exists(QStringLiteral("no.such.symbol")));
    // With no ratio given, 16 units come out as 16 pixels, so (8, 8) lies at the centre, the one
    // spot tested for transparency.
    const QImage image = Icons::tinted(QStringLiteral("no.such.symbol"), Palette::gold(), 16).toImage();
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(image.pixelColor(8, 8).alpha(), 0);
}

QTEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
