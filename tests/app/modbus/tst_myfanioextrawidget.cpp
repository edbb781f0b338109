/*
 * Tests the extra fan settings page: the number of speeds and the off and auto options. The widget
 * reads them from the fan when it is built and writes them back only through saveDataToIo(), so
 * edits stay in the controls until then. An I/O that isn't a fan, or a null one, must leave the
 * page as it is.
 */
#include "app/modbus/myfanioextrawidget.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVersionNumber>
#include <QtTest>

class TestMyFanIoExtraWidget : public QObject
{
    Q_OBJECT

private slots:
    void loadAndSave_data();
    void loadAndSave();
    void speedsStopAt99();
    void otherIoUntouched();
};

void TestMyFanIoExtraWidget::loadAndSave_data()
{
    QTest::addColumn<int>("speeds");
    QTest::addColumn<bool>("off");
    QTest::addColumn<bool>("autoState");
    // The rows cover both ends of the range, 0 and 99, and have each checkbox start both checked
    // and unchecked.
    QTest::newRow("3 speeds, off and auto") << 3 << true << true;
    QTest::newRow("0 speeds, auto only") << 0 << false << true;
    QTest::newRow("99 speeds, none") << 99 << false << false;
}

void TestMyFanIoExtraWidget::loadAndSave()
{
    QFETCH(int, speeds);
    QFETCH(bool, off);
    QFETCH(bool, autoState);
    MyGenModbusModule module(0xF1000030, QVersionNumber(1));
    MyFanModbusIo fan(&module, 1);
    fan.setNumberOfSpeed(quint8(speeds));
    fan.setFeatureOffEnabled(off);
    fan.setFeatureAutoEnabled(autoState);
    MyFanIoExtraWidget widget(nullptr, &fan);
    auto* count = widget.findChild<QSpinBox*>("sbNbrSpeed");
    auto* offBox = widget.findChild<QCheckBox*>("cbSpeedEnableOff");
    auto* autoBox = widget.findChild<QCheckBox*>("cbSpeedEnableAuto");
    QCOMPARE(count->value(), speeds);
    QCOMPARE(offBox->isChecked(), off);
    QCOMPARE(autoBox->isChecked(), autoState);
    QCOMPARE(widget.hasAtLeastOneIssue(), false);

    // Unchanged, the same values go back; then the user's changes.
    widget.saveDataToIo(&fan);
    QCOMPARE(int(fan.getNumberOfSpeed()), speeds);
    QCOMPARE(fan.getFeatureOffEnabled(), off);
    QCOMPARE(fan.getFeatureAutoEnabled(), autoState);

    // 5 occurs in none of the rows, and a click inverts each box, so all three values really
    // change in each run.
    count->setValue(5);
    QTest::mouseClick(offBox, Qt::LeftButton);
    QTest::mouseClick(autoBox, Qt::LeftButton);
    // The fan still has the old count: changing a control doesn't write to the I/O.
    QCOMPARE(int(fan.getNumberOfSpeed()), speeds);
    widget.saveDataToIo(&fan);
    QCOMPARE(int(fan.getNumberOfSpeed()), 5);
    QCOMPARE(fan.getFeatureOffEnabled(), !off);
    QCOMPARE(fan.getFeatureAutoEnabled(), !autoState);
}

void TestMyFanIoExtraWidget::speedsStopAt99()
{
    MyGenModbusModule module(0xF1000031, QVersionNumber(1));
    MyFanModbusIo fan(&module, 1);
    MyFanIoExtraWidget widget(nullptr, &fan);
    auto* count = widget.findChild<QSpinBox*>("sbNbrSpeed");
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, "150");
    // Typing is checked only against the limit, because the spin box may keep the digits that fit
    // and refuse the next one. setValue() clamps, so 120 gives exactly 99.
    QVERIFY(count->value() <= 99);
    count->setValue(120);
    QCOMPARE(count->value(), 99);
}

void TestMyFanIoExtraWidget::otherIoUntouched()
{
    MyGenModbusModule module(0xF1000032, QVersionNumber(1));
    MyFanModbusIo fan(&module, 1);
    fan.setNumberOfSpeed(4);
    MyFanIoExtraWidget widget(nullptr, &fan);
    MyAnalogInModbusIo analog(&module, 2);
    analog.setIoName("Level");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyFanIo \"Level\" 57$"));
    // The wrong type is reported as critical and the load stops there, so the count stays at the
    // fan's 4. The calls with null below must leave it alone too.
    widget.loadDataFromIo(&analog);
    QCOMPARE(widget.findChild<QSpinBox*>("sbNbrSpeed")->value(), 4);
    widget.saveDataToIo(&analog);
    widget.loadDataFromIo(nullptr);
    widget.saveDataToIo(nullptr);
    QCOMPARE(widget.findChild<QSpinBox*>("sbNbrSpeed")->value(), 4);
}

AMBERVAULT_TEST_WIDGETS(TestMyFanIoExtraWidget)
#include "tst_myfanioextrawidget.moc"
