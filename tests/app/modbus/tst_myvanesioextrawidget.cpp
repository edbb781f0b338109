/*
 * Exercises the editor for a swing IO's number of vane positions and its freeze, auto and swing
 * features. The widget loads the IO on construction, the test changes each control, and
 * saveDataToIo writes the result back to the same IO. An IO of another type must be logged and
 * left unchanged, both on load and on save.
 */
#include "app/modbus/myvanesioextrawidget.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVersionNumber>
#include <QtTest>

class TestMyVanesIoExtraWidget : public QObject
{
    Q_OBJECT

private slots:
    void loadAndSave_data();
    void loadAndSave();
    void wrongIoLogged();
};

// The rows take all features on, all off, and swing alone, so a box bound to the wrong feature
// shows. 0 and 99 must both fit the spin box, or the loaded value would be clamped.
void TestMyVanesIoExtraWidget::loadAndSave_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<bool>("autoState");
    QTest::addColumn<bool>("swing");
    QTest::newRow("all states") << 5 << true << true << true;
    QTest::newRow("none") << 0 << false << false << false;
    QTest::newRow("swing only") << 99 << false << false << true;
}

void TestMyVanesIoExtraWidget::loadAndSave()
{
    QFETCH(int, positions);
    QFETCH(bool, frozen);
    QFETCH(bool, autoState);
    QFETCH(bool, swing);
    MyGenModbusModule module(0xF1000070, QVersionNumber(1));
    MySwingModbusIo io(&module, 1);
    // The column is an int and the IO takes a quint8, so a row must stay within 0 to 255.
    io.setNumberOfPosition(quint8(positions));
    io.setFeatureFreezePosEnabled(frozen);
    io.setFeatureAutoEnabled(autoState);
    io.setFeatureSwingEnabled(swing);
    MyVanesIoExtraWidget widget(nullptr, &io);
    auto* count = widget.findChild<QSpinBox*>("sbNbrPos");
    auto* off = widget.findChild<QCheckBox*>("cbVanesEnableOff");
    auto* autoBox = widget.findChild<QCheckBox*>("cbVanesEnableAuto");
    auto* swingBox = widget.findChild<QCheckBox*>("cbVanesEnableSwing");
    QCOMPARE(count->value(), positions);
    // The "Off" box shows the freeze position feature.
    QCOMPARE(off->isChecked(), frozen);
    QCOMPARE(autoBox->isChecked(), autoState);
    QCOMPARE(swingBox->isChecked(), swing);

    // 7 occurs in no row and each click inverts a box, so every saved value differs from the
    // loaded one and a save that skips a field fails.
    count->setValue(7);
    QTest::mouseClick(off, Qt::LeftButton);
    QTest::mouseClick(autoBox, Qt::LeftButton);
    QTest::mouseClick(swingBox, Qt::LeftButton);
    widget.saveDataToIo(&io);
    QCOMPARE(int(io.getNumberOfPosition()), 7);
    QCOMPARE(io.getFeatureFreezePosEnabled(), !frozen);
    QCOMPARE(io.getFeatureAutoEnabled(), !autoState);
    QCOMPARE(io.getFeatureSwingEnabled(), !swing);
}

void TestMyVanesIoExtraWidget::wrongIoLogged()
{
    MyGenModbusModule module(0xF1000071, QVersionNumber(1));
    MySwingModbusIo io(&module, 1);
    io.setNumberOfPosition(3);
    MyVanesIoExtraWidget widget(nullptr, &io);
    MyFanModbusIo fan(&module, 2);
    fan.setIoName("Fan");
    // A value to recognise: the refused save must leave the fan's speed count at 2.
    fan.setNumberOfSpeed(2);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MySwingIo \"Fan\" 13$"));
    widget.loadDataFromIo(&fan);
    // Load and save name the expected type differently, MySwingIo and MyVanesIo, so each call
    // needs a pattern of its own.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyVanesIo \"Fan\" 13$"));
    widget.saveDataToIo(&fan);
    QCOMPARE(int(fan.getNumberOfSpeed()), 2);
    QCOMPARE(widget.findChild<QSpinBox*>("sbNbrPos")->value(), 3);
}

AMBERVAULT_TEST_WIDGETS(TestMyVanesIoExtraWidget)
#include "tst_myvanesioextrawidget.moc"
