/*
 * Samples the spring's curve from 0 towards 1 for three settings and checks its start, early rise,
 * overshoot and settling.
 */
#include "ui/spring.h"

#include <QTest>

class TestSpring : public QObject {
    Q_OBJECT

private slots:
    void settles_data();
    void settles();
};

void TestSpring::settles_data()
{
    QTest::addColumn<double>("response");
    QTest::addColumn<double>("damping");
    QTest::addColumn<bool>("overshoots");
    QTest::newRow("sidebar spring") << 0.28 << 0.85 << true;
    QTest::newRow("bouncy") << 0.5 << 0.4 << true;
    QTest::newRow("critically damped") << 0.28 << 1.0 << false;
}

void TestSpring::settles()
{
    QFETCH(double, response);
    QFETCH(double, damping);
    QFETCH(bool, overshoots);

    const double settle = Spring::settleTime(response, damping);
    QVERIFY(settle > 0.0 && settle < 5.0);
    QCOMPARE(Spring::position(0.0, response, damping), 0.0);

    // Sample densely: the curve starts moving at once, peaks above 1 only when underdamped, and
    // stays within the tolerance from the settle time on.
    double peak = 0.0;
    // Runs to three times the settle time, because an underdamped curve could swing out of the
    // tolerance again after first entering it.
    for (double t = 0.0; t <= settle * 3.0; t += 0.0005) {
        const double value = Spring::position(t, response, damping);
        peak = qMax(peak, value);
        if (t >= settle)
            QVERIFY2(qAbs(value - 1.0) <= 0.001, qPrintable(QString::number(t)));
    }
    // A quarter of the response, 0.07 for a response of 0.28, must already bring clear movement.
    QVERIFY(Spring::position(response / 4.0, response, damping) > 0.2);
    // The margin of 1e-9 keeps rounding noise in the critically damped row from counting as
    // overshoot.
    QCOMPARE(peak > 1.0 + 1e-9, overshoots);
}

QTEST_GUILESS_MAIN(TestSpring)
#include "tst_spring.moc"
