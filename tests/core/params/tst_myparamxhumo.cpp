/*
 * Checks the defaults of MyParamXhumo, the upper limit of its three speed offsets, its six disable
 * flags, and copying. The setters and getters travel through the test tables as std::function
 * values, so one test body serves all three offsets and another all six flags. flagBits folds the
 * flags into one number, which lets a single comparison show both that the wanted flag changed and
 * that the other five did not.
 */
#include "core/params/myparamxhumo.h"
#include "support/testmain.h"

#include <QtTest>

#include <functional>

namespace {

using Setter = std::function<void(MyParamXhumo&, quint8)>;
using Getter = std::function<quint8(const MyParamXhumo&)>;
using FlagSetter = std::function<void(MyParamXhumo&, bool)>;

// The six flags in declaration order, packed as bits 0 to 5.
int flagBits(const MyParamXhumo& param)
{
    // The bit values exist only in this test. The "bit" column of flagsAreIndependent_data uses
    // the same ones, so both places have to change together.
    return (param.getDisableInAbsenceHeat() ? 0x01 : 0)
        | (param.getDisableInGelHeat() ? 0x02 : 0)
        | (param.getDisableInAutoComfortHeat() ? 0x04 : 0)
        | (param.getDisableInAbsenceCool() ? 0x08 : 0)
        | (param.getDisableInGelCool() ? 0x10 : 0)
        | (param.getDisableInAutoComfortCool() ? 0x20 : 0);
}

} // namespace

// Needed for addColumn and QFETCH to carry these types. The macro specialises a Qt template and
// therefore stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(FlagSetter)

class TestMyParamXhumo : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void speedOffsetsClamp_data();
    void speedOffsetsClamp();
    void flagsAreIndependent_data();
    void flagsAreIndependent();
    void copyKeepsKindAndFields();
};

void TestMyParamXhumo::defaults()
{
    const MyParamXhumo param;
    QCOMPARE(param.getParamType(), qint32(QBaseParam::ParamKindXhumo));
    // Pins the number behind the enumerator as well, so renumbering the kinds fails here.
    QCOMPARE(param.getParamType(), qint32(9));
    QCOMPARE(param.getSpeedOffset1(), quint8(5));
    QCOMPARE(param.getSpeedOffset2(), quint8(15));
    QCOMPARE(param.getSpeedOffset3(), quint8(25));
    // Only absence and frost protection while cooling.
    QCOMPARE(flagBits(param), 0x18);
}

void TestMyParamXhumo::speedOffsetsClamp_data()
{
    QTest::addColumn<Setter>("set");
    QTest::addColumn<Getter>("get");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    // Crosses three offsets with five values. An accessor pair wired to the wrong offset shows up
    // under its own row name.
    const struct {
        const char* name;
        Setter set;
        Getter get;
    } offsets[] = {
        {"offset 1", &MyParamXhumo::setSpeedOffset1, &MyParamXhumo::getSpeedOffset1},
        {"offset 2", &MyParamXhumo::setSpeedOffset2, &MyParamXhumo::getSpeedOffset2},
        {"offset 3", &MyParamXhumo::setSpeedOffset3, &MyParamXhumo::getSpeedOffset3},
    };
    for (const auto& offset : offsets) {
        QTest::addRow("%s, 0", offset.name) << offset.set << offset.get << 0 << 0;
        QTest::addRow("%s, 199", offset.name) << offset.set << offset.get << 199 << 199;
        // 200 is the largest value that is stored as given. From 201 up to 255, the end of the
        // quint8 range, the setter stores 200 and does not ignore the call.
        QTest::addRow("%s, 200", offset.name) << offset.set << offset.get << 200 << 200;
        QTest::addRow("%s, 201", offset.name) << offset.set << offset.get << 201 << 200;
        QTest::addRow("%s, 255", offset.name) << offset.set << offset.get << 255 << 200;
    }
}

void TestMyParamXhumo::speedOffsetsClamp()
{
    QFETCH(Setter, set);
    QFETCH(Getter, get);
    QFETCH(int, value);
    QFETCH(int, stored);

    MyParamXhumo param;
    set(param, quint8(value));
    QCOMPARE(int(get(param)), stored);
}

void TestMyParamXhumo::flagsAreIndependent_data()
{
    QTest::addColumn<FlagSetter>("set");
    QTest::addColumn<int>("bit");

    // The conversion to FlagSetter is spelled out because Qt Test requires the type of a value to
    // match its column exactly. A bare member pointer has another type.
    QTest::newRow("absence, heating") << FlagSetter(&MyParamXhumo::setDisableInAbsenceHeat) << 0x01;
    QTest::newRow("frost, heating") << FlagSetter(&MyParamXhumo::setDisableInGelHeat) << 0x02;
    QTest::newRow("auto or comfort, heating") << FlagSetter(&MyParamXhumo::setDisableInAutoComfortHeat) << 0x04;
    QTest::newRow("absence, cooling") << FlagSetter(&MyParamXhumo::setDisableInAbsenceCool) << 0x08;
    QTest::newRow("frost, cooling") << FlagSetter(&MyParamXhumo::setDisableInGelCool) << 0x10;
    QTest::newRow("auto or comfort, cooling") << FlagSetter(&MyParamXhumo::setDisableInAutoComfortCool) << 0x20;
}

void TestMyParamXhumo::flagsAreIndependent()
{
    QFETCH(FlagSetter, set);
    QFETCH(int, bit);

    MyParamXhumo param;
    set(param, true);
    // The defaults already hold 0x18. For the bit 0x01 the two results are 0x19 and 0x18. For
    // 0x08, which is on from the start, they are 0x18 and 0x10, so there it is the second step
    // that shows the setter at work.
    QCOMPARE(flagBits(param), 0x18 | bit);
    set(param, false);
    QCOMPARE(flagBits(param), 0x18 & ~bit);
}

void TestMyParamXhumo::copyKeepsKindAndFields()
{
    MyParamXhumo source;
    source.setSpeedOffset1(1);
    source.setSpeedOffset2(2);
    source.setSpeedOffset3(3);
    // Starting from 0x18, this adds 0x04 and the next call removes 0x10, which leaves the 0x0c
    // expected below.
    source.setDisableInAutoComfortHeat(true);
    source.setDisableInGelCool(false);
    // The version is set through the same object and has to be copied along with the offsets and
    // flags.
    source.setVersion(4);

    MyParamXhumo assigned;
    assigned = source;
    const MyParamXhumo copied(source);
    // qAsConst gives both pointers the type const MyParamXhumo*. With two different pointer types
    // the braced list could not be deduced.
    for (const MyParamXhumo* param : {&qAsConst(assigned), &copied}) {
        QCOMPARE(param->getParamType(), qint32(QBaseParam::ParamKindXhumo));
        QCOMPARE(param->getVersion(), quint32(4));
        QCOMPARE(param->getSpeedOffset1(), quint8(1));
        QCOMPARE(param->getSpeedOffset2(), quint8(2));
        QCOMPARE(param->getSpeedOffset3(), quint8(3));
        QCOMPARE(flagBits(*param), 0x0c);
    }
}

AMBERVAULT_TEST_APPLESS(TestMyParamXhumo)
#include "tst_myparamxhumo.moc"
