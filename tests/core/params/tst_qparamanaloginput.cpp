#include "core/params/qparamanaloginput.h"
#include "support/testmain.h"

#include <QtTest>

#include <limits>

namespace {

enum FieldQParamAnalogInput { Hysteresys, MinTimeout, MaxTimeout, BaseLow, BaseHigh, PhysicLow, PhysicHigh };

// Sets one field through its setter and reads it back through its getter.
double setAndGetQParamAnalogInput(FieldQParamAnalogInput field, double value)
{
    QParamAnalogInput param;
    switch (field) {
    case Hysteresys:
        param.setHysteresys(quint16(value));
        return param.getHysteresys();
    case MinTimeout:
        param.setHysteresysMinTimeout(quint16(value));
        return param.getHysteresysMinTimeout();
    case MaxTimeout:
        param.setHysteresysMaxTimeout(quint16(value));
        return param.getHysteresysMaxTimeout();
    case BaseLow:
        param.setBaseLow(value);
        return param.getBaseLow();
    case BaseHigh:
        param.setBaseHigh(value);
        return param.getBaseHigh();
    case PhysicLow:
        param.setPhysicLow(value);
        return param.getPhysicLow();
    case PhysicHigh:
        param.setPhysicHigh(value);
        return param.getPhysicHigh();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

Q_DECLARE_METATYPE(FieldQParamAnalogInput)

class TestQParamAnalogInput : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void clamps_data();
    void clamps();
    void measureUnit_data();
    void measureUnit();
    void endsAreClampedApart();
    void type();
};

void TestQParamAnalogInput::defaults()
{
    const QParamAnalogInput param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getHysteresys(), quint16(0));
    QCOMPARE(param.getHysteresysMaxTimeout(), quint16(60));
    QCOMPARE(param.getHysteresysMinTimeout(), quint16(3));
    QCOMPARE(param.getBaseLow(), 0.0);
    QCOMPARE(param.getBaseHigh(), 10.0);
    QCOMPARE(param.getPhysicLow(), 0.0);
    QCOMPARE(param.getPhysicHigh(), 100.0);
    QCOMPARE(param.getMeasureUnit(), QStringLiteral("%"));
    QCOMPARE(param.getType(), QParamAnalogInput::AnalogTypeInput);
    QCOMPARE(qint32(param.getType()), 1);
}

void TestQParamAnalogInput::clamps_data()
{
    QTest::addColumn<FieldQParamAnalogInput>("field");
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("hysteresis 0") << Hysteresys << 0.0 << 0.0;
    QTest::newRow("hysteresis below the top") << Hysteresys << 99.0 << 99.0;
    QTest::newRow("hysteresis at the top") << Hysteresys << 100.0 << 100.0;
    QTest::newRow("hysteresis above the top") << Hysteresys << 101.0 << 100.0;
    QTest::newRow("hysteresis largest") << Hysteresys << 65535.0 << 100.0;

    QTest::newRow("min time-out 0") << MinTimeout << 0.0 << 3.0;
    QTest::newRow("min time-out below the floor") << MinTimeout << 2.0 << 3.0;
    QTest::newRow("min time-out at the floor") << MinTimeout << 3.0 << 3.0;
    QTest::newRow("min time-out above the floor") << MinTimeout << 4.0 << 4.0;
    QTest::newRow("min time-out largest") << MinTimeout << 65535.0 << 65535.0;

    QTest::newRow("max time-out 0") << MaxTimeout << 0.0 << 0.0;
    QTest::newRow("max time-out largest") << MaxTimeout << 65535.0 << 65535.0;

    QTest::newRow("base low below") << BaseLow << -1.0 << 0.0;
    QTest::newRow("base low at the floor") << BaseLow << 0.0 << 0.0;
    QTest::newRow("base low inside") << BaseLow << 4.5 << 4.5;
    QTest::newRow("base low at the top") << BaseLow << 8.0 << 8.0;
    QTest::newRow("base low above") << BaseLow << 9.0 << 8.0;
    QTest::newRow("base low just above") << BaseLow << 8.001 << 8.0;

    QTest::newRow("base high below") << BaseHigh << 1.0 << 2.0;
    QTest::newRow("base high at the floor") << BaseHigh << 2.0 << 2.0;
    QTest::newRow("base high inside") << BaseHigh << 7.5 << 7.5;
    QTest::newRow("base high at the top") << BaseHigh << 10.0 << 10.0;
    QTest::newRow("base high above") << BaseHigh << 11.0 << 10.0;

    QTest::newRow("physic low below") << PhysicLow << -4000.0 << -3250.0;
    QTest::newRow("physic low at the floor") << PhysicLow << -3250.0 << -3250.0;
    QTest::newRow("physic low inside") << PhysicLow << -12.75 << -12.75;
    QTest::newRow("physic low at the top") << PhysicLow << 3250.0 << 3250.0;
    QTest::newRow("physic low above") << PhysicLow << 3250.5 << 3250.0;

    QTest::newRow("physic high below") << PhysicHigh << -3250.5 << -3250.0;
    QTest::newRow("physic high at the floor") << PhysicHigh << -3250.0 << -3250.0;
    QTest::newRow("physic high at the top") << PhysicHigh << 3250.0 << 3250.0;
    QTest::newRow("physic high above") << PhysicHigh << 4000.0 << 3250.0;

    // Damaged input still lands inside the range.
    QTest::newRow("base low not a number") << BaseLow << nan << 0.0;
    QTest::newRow("base high infinite") << BaseHigh << inf << 10.0;
    QTest::newRow("physic low minus infinity") << PhysicLow << -inf << -3250.0;
    QTest::newRow("physic high not a number") << PhysicHigh << nan << -3250.0;
}

void TestQParamAnalogInput::clamps()
{
    QFETCH(FieldQParamAnalogInput, field);
    QFETCH(double, given);
    QFETCH(double, stored);

    QCOMPARE(setAndGetQParamAnalogInput(field, given), stored);
}

void TestQParamAnalogInput::measureUnit_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("six") << "kWh/m2" << "kWh/m2";
    QTest::newRow("seven, whole") << "m3/hour" << "m3/hour";
    QTest::newRow("eight, cut") << "litres/h" << "litres/";
    QTest::newRow("long") << "degrees Celsius" << "degrees";
    QTest::newRow("non-latin, counted in characters") << QString::fromUtf8("µS/cm²°C") << QString::fromUtf8("µS/cm²°");
}

void TestQParamAnalogInput::measureUnit()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);

    QParamAnalogInput param;
    param.setMeasureUnit(given);
    QCOMPARE(param.getMeasureUnit(), stored);
}

void TestQParamAnalogInput::endsAreClampedApart()
{
    // The two ends of a range are never checked against each other: an
    // inverted scale is a valid setting.
    QParamAnalogInput param;
    param.setBaseLow(8.0);
    param.setBaseHigh(2.0);
    param.setPhysicLow(3000.0);
    param.setPhysicHigh(-3000.0);
    QCOMPARE(param.getBaseLow(), 8.0);
    QCOMPARE(param.getBaseHigh(), 2.0);
    QCOMPARE(param.getPhysicLow(), 3000.0);
    QCOMPARE(param.getPhysicHigh(), -3000.0);
}

void TestQParamAnalogInput::type()
{
    QParamAnalogInput param;
    param.setType(QParamAnalogInput::AnalogTypeTemperature);
    QCOMPARE(param.getType(), QParamAnalogInput::AnalogTypeTemperature);
    QCOMPARE(qint32(param.getType()), 0);
}

AMBERVAULT_TEST_APPLESS(TestQParamAnalogInput)
#include "tst_qparamanaloginput.moc"
