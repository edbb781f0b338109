#include "core/project/myfunctionclass.h"
#include "support/testmain.h"

#include <QtTest>

#include <array>

namespace {
using FunctionPoints = QList<QPair<int, int>>;
using FunctionCurve = QVector<int>;

// The expected curve: each piece is (first position, first value, step,
// count), every other position 0.
FunctionCurve functionCurveOf(const QList<std::array<int, 4>>& pieces)
{
    FunctionCurve curve(MyFunctionClass::PositionCount, 0);
    for (const auto& piece : pieces) {
        for (int k = 0; k < piece[3]; ++k)
            curve[piece[0] + k] = piece[1] + k * piece[2];
    }
    return curve;
}

FunctionCurve computedCurve(const MyFunctionClass& function)
{
    FunctionCurve curve;
    for (int x = 0; x < MyFunctionClass::PositionCount; ++x)
        curve << function.getTrueVal()[x];
    return curve;
}
} // namespace

Q_DECLARE_METATYPE(FunctionPoints)
Q_DECLARE_METATYPE(FunctionCurve)

class TestMyFunctionClass : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setFunctionType_data();
    void setFunctionType();
    void selectedValueAtIndex_data();
    void selectedValueAtIndex();
    void computeTrueValue_data();
    void computeTrueValue();
    void clearKeepsTheCurve();
    void fillAndCopy();
};

void TestMyFunctionClass::defaults()
{
    const MyFunctionClass function;
    QCOMPARE(function.getFunctionType(), MyFunctionClass::FunctionLine);
    QVERIFY(function.getName().isEmpty());
}

void TestMyFunctionClass::setFunctionType_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");

    QTest::newRow("0") << 0 << true << 0;
    QTest::newRow("1") << 1 << true << 1;
    QTest::newRow("2") << 2 << false << 0;
    QTest::newRow("255") << 255 << false << 0;
}

void TestMyFunctionClass::setFunctionType()
{
    QFETCH(int, raw);
    QFETCH(bool, accepted);
    QFETCH(int, stored);

    MyFunctionClass function;
    function.setFunctionType(MyFunctionClass::FunctionType1);
    if (!accepted)
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("invalid function type %1  set to default: FunctionLine ").arg(raw)));
    QCOMPARE(function.setFunctionType(quint8(raw)), accepted);
    QCOMPARE(int(function.getFunctionType()), stored);
}

void TestMyFunctionClass::selectedValueAtIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("stored");

    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 100 << true;
    QTest::newRow("101") << 101 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestMyFunctionClass::selectedValueAtIndex()
{
    QFETCH(int, index);
    QFETCH(bool, stored);

    MyFunctionClass function;
    std::array<quint8, MyFunctionClass::PositionCount> before;
    std::copy(function.getSelectedVal(), function.getSelectedVal() + MyFunctionClass::PositionCount, before.begin());
    if (!stored)
        QTest::ignoreMessage(QtDebugMsg, "index out of range");
    function.fillSelectedValueatIndex(42, qint8(index));
    for (int x = 0; x < MyFunctionClass::PositionCount; ++x)
        QCOMPARE(int(function.getSelectedVal()[x]), x == index ? 42 : int(before[size_t(x)]));
}

void TestMyFunctionClass::computeTrueValue_data()
{
    QTest::addColumn<FunctionPoints>("points");
    QTest::addColumn<FunctionCurve>("curve");

    QTest::newRow("no point") << FunctionPoints{} << functionCurveOf({});
    QTest::newRow("only position 0") << FunctionPoints{{0, 40}} << functionCurveOf({{0, 40, 0, 1}});
    QTest::newRow("identity") << FunctionPoints{{0, 0}, {100, 100}} << functionCurveOf({{0, 0, 1, 101}});
    QTest::newRow("up then down")
        << FunctionPoints{{0, 10}, {10, 20}, {20, 0}} << functionCurveOf({{0, 10, 1, 11}, {11, 18, -2, 10}});
    // 10/3 added three times, each sum rounded: 0, 3.33, 6.67, then the point itself.
    QTest::newRow("rounded steps") << FunctionPoints{{0, 0}, {3, 10}} << functionCurveOf({{0, 0, 0, 1}, {1, 3, 0, 1}, {2, 7, 0, 1}, {3, 10, 0, 1}});
    QTest::newRow("start from 0 when position 0 is unset")
        << FunctionPoints{{50, 100}} << functionCurveOf({{0, 0, 2, 51}});
    QTest::newRow("drops to 0 after the last point")
        << FunctionPoints{{0, 0}, {60, 60}} << functionCurveOf({{0, 0, 1, 61}});
}

void TestMyFunctionClass::computeTrueValue()
{
    QFETCH(FunctionPoints, points);
    QFETCH(FunctionCurve, curve);

    MyFunctionClass function;
    function.clearFunction();
    for (const auto& point : points)
        function.fillSelectedValueatIndex(quint8(point.second), qint8(point.first));
    function.computeTrueValue();
    QCOMPARE(computedCurve(function), curve);
    QCOMPARE(int(function.getSelectedValatIndex(100)), curve.last());
    QCOMPARE(int(function.getSelectedValatIndex(200)), 0);
}

void TestMyFunctionClass::clearKeepsTheCurve()
{
    MyFunctionClass function;
    function.fillSelectedValueatIndex(0, 0);
    function.fillSelectedValueatIndex(100, 100);
    function.computeTrueValue();
    function.clearFunction();
    for (int x = 0; x < MyFunctionClass::PositionCount; ++x)
        QCOMPARE(int(function.getSelectedVal()[x]), 255);
    QCOMPARE(int(function.getTrueVal()[50]), 50);
}

void TestMyFunctionClass::fillAndCopy()
{
    std::array<quint8, MyFunctionClass::PositionCount> values;
    for (int x = 0; x < MyFunctionClass::PositionCount; ++x)
        values[size_t(x)] = quint8(x * 2);
    MyFunctionClass function;
    function.fillSelectedValue(values.data());
    function.fillTrueValue(values.data());
    function.setName(QStringLiteral("Ramp"));
    function.m_id = 3;
    function.m_zv2Offset = 7;

    const MyFunctionClass copy(function);
    QCOMPARE(copy.getName(), QStringLiteral("Ramp"));
    QCOMPARE(copy.getId(), 3);
    QCOMPARE(copy.m_zv2Offset, 7);
    QCOMPARE(int(copy.getSelectedVal()[100]), 200);
    QCOMPARE(int(copy.getSelectedValatIndex(99)), 198);
}

AMBERVAULT_TEST_APPLESS(TestMyFunctionClass)
#include "tst_myfunctionclass.moc"
