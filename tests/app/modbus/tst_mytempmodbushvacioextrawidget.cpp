/*
 * Exercises the editor for the heating and cooling limits, the temperature step and the supported
 * regulation modes of a Modbus temperature IO. The limits and the step are kept in the IO, the
 * modes in its parameter sensor, and both are loaded when the widget is constructed and written by
 * saveDataToIo. A separate call, synchonizeParamSensor, fits the sensor's set point increment and
 * limits to those of the IO. Each slot, and each data row, works on objects of its own.
 */
#include "app/modbus/mytempmodbushvacioextrawidget.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/params/qparamsensor.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QtTest>

namespace TempModbusHvacExtraTest {

// findChild compares names case-sensitively, and the boxes are not spelled alike
// ("SpinboxMinHeatTemp", "spinBoxMaxHeat", "SpinBoxMaxCoolTemp"), so the names have to be copied
// exactly.
QDoubleSpinBox* spinHv(QWidget& widget, const char* name)
{
    return widget.findChild<QDoubleSpinBox*>(name);
}

QCheckBox* checkHv(QWidget& widget, const char* name)
{
    return widget.findChild<QCheckBox*>(name);
}

using ModesHv = QSet<MyZvEnum::ModeRegulation>;

} // namespace TempModbusHvacExtraTest

using namespace TempModbusHvacExtraTest;

class TestMyTempModbusHvacIoExtraWidget : public QObject
{
    Q_OBJECT

private slots:
    void loadsLimitsAndModes();
    void saveWritesLimitsAndModes();
    void noModeSavesEmptySet();
    void incrementFollowsStep_data();
    void incrementFollowsStep();
    void limitsOnlyMoveInwards_data();
    void limitsOnlyMoveInwards();
    void wrongIoLogged();
};

void TestMyTempModbusHvacIoExtraWidget::loadsLimitsAndModes()
{
    MyAircoModbusModule module(0xF3000080, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setUseAsyncModeRegul(true);
    // Four different limits, so that a box filled from the wrong one would show.
    io.setMBMinHeatTemp(12);
    io.setMBMaxHeatTemp(28);
    io.setMBMinCoolTemp(18);
    io.setMBMaxCoolTemp(30);
    io.setMinimalStep(0.5);
    // The modes go to the parameter sensor, and they must be there before the widget is built to
    // appear in its check boxes.
    io.getParamSensor()->setSupportedRegulMode(ModesHv{MyZvEnum::ModeHeat, MyZvEnum::ModeFan});
    MyTempModbusHvacIoExtraWidget widget(nullptr, &io);
    QCOMPARE(spinHv(widget, "SpinboxMinHeatTemp")->value(), 12.0);
    QCOMPARE(spinHv(widget, "spinBoxMaxHeat")->value(), 28.0);
    QCOMPARE(spinHv(widget, "SpinboxMinCoolTemp")->value(), 18.0);
    QCOMPARE(spinHv(widget, "SpinBoxMaxCoolTemp")->value(), 30.0);
    QCOMPARE(spinHv(widget, "SpinboxStep")->value(), 0.5);
    // singleStep is how far one arrow click moves the box; it is a property apart from the value
    // checked above.
    QCOMPARE(spinHv(widget, "SpinboxStep")->singleStep(), 0.5);
    QCOMPARE(spinHv(widget, "SpinboxStep")->suffix(), QString("°C"));
    QVERIFY(checkHv(widget, "cbHeatMode")->isChecked());
    QVERIFY(checkHv(widget, "cbFanMode")->isChecked());
    // The four modes missing from the set must be unchecked. The name is passed as the message so
    // that a failure tells which box it was.
    for (const char* name : {"cbOffMode", "cbAutoMode", "cbCoolMode", "cbDryMode"})
        QVERIFY2(!checkHv(widget, name)->isChecked(), name);
    QCOMPARE(widget.hasAtLeastOneIssue(), false);
}

void TestMyTempModbusHvacIoExtraWidget::saveWritesLimitsAndModes()
{
    MyAircoModbusModule module(0xF3000081, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setUseAsyncModeRegul(true);
    MyTempModbusHvacIoExtraWidget widget(nullptr, &io);
    spinHv(widget, "SpinboxMinHeatTemp")->setValue(11);
    spinHv(widget, "spinBoxMaxHeat")->setValue(27);
    spinHv(widget, "SpinboxMinCoolTemp")->setValue(19);
    spinHv(widget, "SpinBoxMaxCoolTemp")->setValue(29);
    spinHv(widget, "SpinboxStep")->setValue(1);
    // Every box is checked first and Dry is then cleared, so the saved set must follow each box's
    // final state: five modes, without Dry.
    for (const char* name : {"cbOffMode", "cbAutoMode", "cbHeatMode", "cbCoolMode", "cbFanMode", "cbDryMode"})
        checkHv(widget, name)->setChecked(true);
    checkHv(widget, "cbDryMode")->setChecked(false);
    widget.saveDataToIo(&io);
    QCOMPARE(io.getMBMinHeatTemp(), 11.0);
    QCOMPARE(io.getMBMaxHeatTemp(), 27.0);
    QCOMPARE(io.getMBMinCoolTemp(), 19.0);
    QCOMPARE(io.getMBMaxCoolTemp(), 29.0);
    QCOMPARE(io.getMinimalStep(), 1.0);
    // Sets compare without regard to order. The Auto box stands for ModeAutoHvac.
    QCOMPARE(io.getParamSensorConst()->getSupportedRegulMode(),
             (ModesHv{MyZvEnum::ModeOff, MyZvEnum::ModeAutoHvac, MyZvEnum::ModeHeat, MyZvEnum::ModeCool,
                    MyZvEnum::ModeFan}));
}

void TestMyTempModbusHvacIoExtraWidget::noModeSavesEmptySet()
{
    MyAircoModbusModule module(0xF3000082, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    // Starting from one mode makes the empty result a real change: the save has to replace the old
    // set even when no box is checked.
    io.getParamSensor()->setSupportedRegulMode(ModesHv{MyZvEnum::ModeHeat});
    MyTempModbusHvacIoExtraWidget widget(nullptr, &io);
    checkHv(widget, "cbHeatMode")->setChecked(false);
    widget.saveDataToIo(&io);
    QVERIFY(io.getParamSensorConst()->getSupportedRegulMode().isEmpty());
}

// 0.5 / 0.2 = 2.5 is not a whole number of steps, and the increment drops to the step, 0.2. 1.0 /
// 0.5 = 2 is whole, and the increment stays. A step of 0.05 lies below 0.1 and changes nothing.
void TestMyTempModbusHvacIoExtraWidget::incrementFollowsStep_data()
{
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5 on a 0.2 step") << 0.5 << 0.2 << 0.2;
    QTest::newRow("1.0 on a 0.5 step") << 1.0 << 0.5 << 1.0;
    QTest::newRow("step below 0.1 leaves it") << 0.5 << 0.05 << 0.5;
}

void TestMyTempModbusHvacIoExtraWidget::incrementFollowsStep()
{
    QFETCH(double, increment);
    QFETCH(double, step);
    QFETCH(double, expected);
    MyAircoModbusModule module(0xF3000083, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    MyTempModbusHvacIoExtraWidget widget(nullptr, &io);
    // Both values are set after the widget has loaded, so the expected results hold only if the
    // step is taken from the IO passed in and not from the box.
    io.setMinimalStep(step);
    io.getParamSensor()->setSetPointIncrement(increment);
    widget.synchonizeParamSensor(&io);
    QCOMPARE(io.getParamSensorConst()->getSetPointIncrement(), expected);
    // A null IO must be accepted. Nothing is compared afterwards; reaching the end of the slot is
    // the check.
    widget.synchonizeParamSensor(nullptr);
}

// The IO's heating maximum is 28 in each row. With the async flag the lower value wins: 30 becomes
// 28, while 25 stays 25 and is not widened. Without the flag the sensor keeps its 30.
void TestMyTempModbusHvacIoExtraWidget::limitsOnlyMoveInwards_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<double>("sensorMax");
    QTest::addColumn<double>("expected");
    QTest::newRow("async, sensor above") << true << 30.0 << 28.0;
    QTest::newRow("async, sensor below") << true << 25.0 << 25.0;
    QTest::newRow("not async: the sensor's own") << false << 30.0 << 30.0;
}

void TestMyTempModbusHvacIoExtraWidget::limitsOnlyMoveInwards()
{
    QFETCH(bool, async);
    QFETCH(double, sensorMax);
    QFETCH(double, expected);
    MyAircoModbusModule module(0xF3000084, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setUseAsyncModeRegul(async);
    io.setMBMaxHeatTemp(28);
    MyTempModbusHvacIoExtraWidget widget(nullptr, &io);
    // Set after construction, so that the call below is what has to bring the value down to the
    // limit.
    io.getParamSensor()->setMaxTempHeat(sensorMax);
    widget.synchonizeParamSensor(&io);
    QCOMPARE(io.getParamSensorConst()->getMaxTempHeat(), expected);
}

void TestMyTempModbusHvacIoExtraWidget::wrongIoLogged()
{
    MyAircoModbusModule module(0xF3000085, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    // A step of 1.5 serves as the mark that the two refused loads at the end left the boxes alone.
    io.setMinimalStep(1.5);
    MyTempModbusHvacIoExtraWidget widget(nullptr, &io);
    MyFanModbusIo fan(&module, 2);
    fan.setIoName("Fan");
    // Has to be registered before the load that logs it; a message that never arrives fails the
    // test.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyTempModbusIo \"Fan\" 13$"));
    widget.loadDataFromIo(&fan);
    widget.loadDataFromIo(nullptr);
    QCOMPARE(spinHv(widget, "SpinboxStep")->value(), 1.5);
}

AMBERVAULT_TEST_WIDGETS(TestMyTempModbusHvacIoExtraWidget)
#include "tst_mytempmodbushvacioextrawidget.moc"
