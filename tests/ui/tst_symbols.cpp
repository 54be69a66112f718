#include "ui/feature.h"
#include "ui/icons.h"
#include "ui/palette.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

class TestSymbols : public QObject {
    Q_OBJECT

private slots:
    void featureFromRawValue_data();
    void featureFromRawValue();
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
    QTest::newRow("other case") << QStringLiteral("remove duplicates") << std::optional<Feature>();
    QTest::newRow("case name is no raw value") << QStringLiteral("rename") << std::optional<Feature>();
    QTest::newRow("empty") << QString() << std::optional<Feature>();
}

void TestSymbols::featureFromRawValue()
{
    QFETCH(QString, rawValue);
    QFETCH(std::optional<Feature>, feature);
    QVERIFY(::featureFromRawValue(rawValue) == feature);
    if (feature)
        QCOMPARE(title(*feature), rawValue);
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
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestSymbols::symbolsAreDrawnInTheirTint()
{
    QFETCH(QString, name);
    QVERIFY(Icons::exists(name));
    for (const QColor& tint : { Palette::gold(), Palette::accent() }) {
        const QImage image = Icons::tinted(name, tint, 24, 2.0).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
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
    const QImage image = Icons::tinted(QStringLiteral("no.such.symbol"), Palette::gold(), 16).toImage();
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(image.pixelColor(8, 8).alpha(), 0);
}

QTEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
