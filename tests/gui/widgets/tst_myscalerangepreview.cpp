/*
 * Tests a small preview of a scale split into a low, a middle and a high colour range by two
 * levels. The parts are private children, so the tests reach them by object name through the
 * helpers. Each level setter writes its label and decides anew whether the middle range is wide
 * enough to be shown. Colours are set separately and must not affect that decision.
 */
#include "gui/widgets/myscalerangepreview.h"
#include "support/testmain.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

class TestMyScaleRangePreview : public QObject
{
    Q_OBJECT

private slots:
    void formOfAFreshPreview();
    void levels_data();
    void levels();
    void coloursLeaveTheMiddleRangeAlone();

private:
    static QWidget* part(const MyScaleRangePreview& preview, const char* name)
    {
        return preview.findChild<QWidget*>(QLatin1String(name));
    }
    // A missing label gives a text that no expected value equals, so the comparison fails with a
    // readable result instead of following a null pointer.
    static QString labelText(const MyScaleRangePreview& preview, const char* name)
    {
        auto* label = qobject_cast<QLabel*>(part(preview, name));
        return label ? label->text() : QStringLiteral("<missing>");
    }
    // These parts are shown and hidden as one group. The high value label is among them, so when
    // the levels meet only the low value is left standing.
    static const QList<const char*>& middleRange()
    {
        static const QList<const char*> names{"lbHighVal", "lbMiddleColor", "lbPad2", "vlHigh"};
        return names;
    }
};

void TestMyScaleRangePreview::formOfAFreshPreview()
{
    MyScaleRangePreview preview;
    QCOMPARE(preview.objectName(), QStringLiteral("MyScaleRangePreview"));
    QCOMPARE(preview.size(), QSize(274, 32));
    QCOMPARE(preview.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(preview.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QVERIFY(preview.windowTitle().isEmpty());
    QCOMPARE(labelText(preview, "lbLowVal"), QStringLiteral("0.0"));
    QCOMPARE(labelText(preview, "lbHighVal"), QStringLiteral("0.0"));
    QCOMPARE(labelText(preview, "lbLowColor"), QStringLiteral("x ≤"));
    QCOMPARE(labelText(preview, "lbMiddleColor"), QStringLiteral("< x ≤"));
    QCOMPARE(labelText(preview, "lbHighColor"), QStringLiteral("< x"));
    for (const char* name : {"vlLow", "vlHigh"}) {
        auto* line = qobject_cast<QFrame*>(part(preview, name));
        QVERIFY2(line, name);
        QCOMPARE(line->frameShape(), QFrame::VLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
    }
    // Both labels read 0.0, yet the middle range is not hidden in a fresh preview; that choice
    // comes with the setters. isHidden is used because isVisible is false for everything before
    // the first show.
    for (const char* name : middleRange())
        QVERIFY2(!part(preview, name)->isHidden(), name);

    // The value labels stand over the separators between the colour ranges.
    preview.resize(600, 40);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Positions mean something only after the layout has run, hence the wait above. The check
    // allows less than 30 pixels either way: a separator at 200 accepts a label centre from 171 to
    // 229.
    const int lowCentre = part(preview, "lbLowVal")->geometry().center().x();
    const int highCentre = part(preview, "lbHighVal")->geometry().center().x();
    QVERIFY(qAbs(lowCentre - part(preview, "vlLow")->geometry().center().x()) < 30);
    QVERIFY(qAbs(highCentre - part(preview, "vlHigh")->geometry().center().x()) < 30);
}

void TestMyScaleRangePreview::levels_data()
{
    QTest::addColumn<float>("low");
    QTest::addColumn<int>("lowPrecision");
    QTest::addColumn<float>("high");
    QTest::addColumn<int>("highPrecision");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("lowText");
    QTest::addColumn<QString>("highText");
    QTest::addColumn<bool>("middleShown");

    // The levels are 0.0005 apart and count as one, although the two texts differ.
    QTest::newRow("closer than 0.001") << 10.f << 1 << 10.0005f << 4 << QString() << "10.0" << "10.0005" << false;
    // As floats these are about 0.0010004 apart, just over the limit, so the middle range shows.
    QTest::newRow("0.001 apart") << 10.f << 3 << 10.001f << 3 << QString() << "10.000" << "10.001" << true;
    QTest::newRow("equal levels") << 0.f << 1 << 0.f << 1 << QStringLiteral("%") << "0.0%" << "0.0%" << false;
    // The distance counts, not the order: 20 and 5 are 15 apart, so the middle range stays
    // although the levels are reversed.
    QTest::newRow("high below low") << 20.f << 1 << 5.f << 1 << QStringLiteral("V") << "20.0V" << "5.0V" << true;
    // The text is rounded, not cut: 12.4 becomes 12 and 80.6 becomes 81.
    QTest::newRow("precision 0") << 12.4f << 0 << 80.6f << 0 << QStringLiteral("%") << "12%" << "81%" << true;
    QTest::newRow("unit glued") << 12.5f << 2 << 30.f << 2 << QStringLiteral("°C") << "12.50°C" << "30.00°C" << true;
    QTest::newRow("negative level") << -2.5f << 1 << 3.f << 1 << QStringLiteral("°C") << "-2.5°C" << "3.0°C" << true;
}

void TestMyScaleRangePreview::levels()
{
    QFETCH(float, low);
    QFETCH(int, lowPrecision);
    QFETCH(float, high);
    QFETCH(int, highPrecision);
    QFETCH(QString, unit);
    QFETCH(QString, lowText);
    QFETCH(QString, highText);
    QFETCH(bool, middleShown);

    MyScaleRangePreview preview;
    preview.setLowLevel(low, lowPrecision, unit);
    preview.setHighLevel(high, highPrecision, unit);
    QCOMPARE(labelText(preview, "lbLowVal"), lowText);
    QCOMPARE(labelText(preview, "lbHighVal"), highText);
    for (const char* name : middleRange())
        QVERIFY2(part(preview, name)->isHidden() != middleShown, name);
    for (const char* name : {"lbLowVal", "lbLowColor", "vlLow", "lbHighColor", "lbPad1", "lbPad3"})
        QVERIFY2(!part(preview, name)->isHidden(), name);

    // Either setter recomputes the range: setting the low level last gives the same.
    MyScaleRangePreview reversed;
    // At this point the low level is still the initial one, so the result must come from the
    // second call, not from a decision made once.
    reversed.setHighLevel(high, highPrecision, unit);
    reversed.setLowLevel(low, lowPrecision, unit);
    QCOMPARE(part(reversed, "lbMiddleColor")->isHidden(), !middleShown);
}

void TestMyScaleRangePreview::coloursLeaveTheMiddleRangeAlone()
{
    MyScaleRangePreview preview;
    // Equal levels hide the middle range before any colour is set.
    preview.setLowLevel(4.f, 1, QString());
    preview.setHighLevel(4.f, 1, QString());
    preview.setLowRangeColor(QStringLiteral("lightgreen"));
    // The colour is stored on the hidden label and must not bring it back; it will be there once
    // the levels move apart.
    preview.setMiddleRangeColor(QStringLiteral("orange"));
    preview.setHighRangeColor(QStringLiteral("none"));
    QCOMPARE(part(preview, "lbLowColor")->styleSheet(), QStringLiteral("background-color: lightgreen;"));
    QCOMPARE(part(preview, "lbMiddleColor")->styleSheet(), QStringLiteral("background-color: orange;"));
    QCOMPARE(part(preview, "lbHighColor")->styleSheet(), QStringLiteral("background-color: none;"));
    QVERIFY(part(preview, "lbMiddleColor")->isHidden());
    QVERIFY(part(preview, "lbLowVal")->styleSheet().isEmpty());
}

AMBERVAULT_TEST_WIDGETS(TestMyScaleRangePreview)
#include "tst_myscalerangepreview.moc"
