/*
 * Exercises the editor for a percent input's two levels and three range types, together with the
 * colour preview beside them. Each slot builds its own module, IO and widget, and the widget loads
 * the IO while it is constructed, so levels that should be shown at the start are set before that.
 * Boxes and combos are reached by object name. Edits stay in the widget until saveDataToIo copies
 * them to an IO.
 */
#include "app/modbus/mypercentinioextrawidget.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "gui/widgets/myscalerangepreview.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVersionNumber>
#include <QtTest>

namespace PercentInExtraTest {

// The name is matched at run time and must equal the object name in the form; findChild gives null
// for one that does not match.
QSpinBox* spinPc(QWidget& widget, const char* name)
{
    return widget.findChild<QSpinBox*>(name);
}

QComboBox* comboPc(QWidget& widget, const char* name)
{
    return widget.findChild<QComboBox*>(name);
}

// Looks up the preview first and then the label inside it. The raw style sheet text is returned,
// so the tests compare the style that was set and not a painted pixel.
QString rangeStylePc(QWidget& widget, const char* label)
{
    return widget.findChild<MyScaleRangePreview*>("widRangePreview")->findChild<QLabel*>(label)->styleSheet();
}

} // namespace PercentInExtraTest

using namespace PercentInExtraTest;

// Qt Test finds the private slots through the meta object. As the class is declared in a .cpp, the
// .moc include at the end of the file has to supply that meta object.
class TestMyPercentInIoExtraWidget : public QObject
{
    Q_OBJECT

private slots:
    void loadsLevelsWhateverTheBounds();
    void equalLevelsDisableMiddle();
    void levelsBoundEachOther();
    void noneColours();
    void editAndSave();
    void wrongIoLogged();
};

void TestMyPercentInIoExtraWidget::loadsLevelsWhateverTheBounds()
{
    MyGenModbusModule module(0xF1000060, QVersionNumber(1));
    MyPercentInModbusIo io(&module, 1);
    // Three different range types, so that a mix-up between the three combos would show.
    io.setLevels(30, 70, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeCritical);
    MyPercentInIoExtraWidget widget(nullptr, &io);
    QCOMPARE(widget.objectName(), QString("MyPercentInIoExtraWidget"));
    QCOMPARE(spinPc(widget, "sbLow")->value(), 30);
    QCOMPARE(spinPc(widget, "sbHigh")->value(), 70);
    QCOMPARE(comboPc(widget, "cbLow")->currentText(), QString("Normal"));
    QCOMPARE(comboPc(widget, "cbMiddle")->currentText(), QString("Warning"));
    QCOMPARE(comboPc(widget, "cbHigh")->currentText(), QString("Critical"));
    // A second load with levels outside the bounds the boxes now hold.
    MyPercentInModbusIo other(&module, 2);
    // The first load left sbHigh with a minimum of 30. Setting 10 against that old bound would be
    // clamped to 30, so a load has to free the bounds before it sets the values.
    other.setLevels(5, 10, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone);
    widget.loadDataFromIo(&other);
    QCOMPARE(spinPc(widget, "sbLow")->value(), 5);
    QCOMPARE(spinPc(widget, "sbHigh")->value(), 10);
    QCOMPARE(widget.hasAtLeastOneIssue(), false);
}

void TestMyPercentInIoExtraWidget::equalLevelsDisableMiddle()
{
    MyGenModbusModule module(0xF1000061, QVersionNumber(1));
    MyPercentInModbusIo io(&module, 1);
    io.setLevels(30, 70, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeNone);
    MyPercentInIoExtraWidget widget(nullptr, &io);
    // 30 is still allowed, as the minimum of sbHigh is the low level. With both levels at 30 no
    // middle range is left, so its combo is disabled and falls back to None.
    spinPc(widget, "sbHigh")->setValue(30);
    QVERIFY(!comboPc(widget, "cbMiddle")->isEnabled());
    QCOMPARE(comboPc(widget, "cbMiddle")->currentText(), QString("None"));
    // Moving the levels apart enables the combo again but does not bring back the earlier Warning.
    spinPc(widget, "sbHigh")->setValue(60);
    QVERIFY(comboPc(widget, "cbMiddle")->isEnabled());
    QCOMPARE(comboPc(widget, "cbMiddle")->currentText(), QString("None"));
}

void TestMyPercentInIoExtraWidget::levelsBoundEachOther()
{
    MyGenModbusModule module(0xF1000062, QVersionNumber(1));
    MyPercentInModbusIo io(&module, 1);
    io.setLevels(30, 70, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone);
    MyPercentInIoExtraWidget widget(nullptr, &io);
    QCOMPARE(spinPc(widget, "sbLow")->maximum(), 70);
    QCOMPARE(spinPc(widget, "sbHigh")->minimum(), 30);
    // 90 is clamped to the high level, 70. That in turn lifts the minimum of sbHigh from 30 to 70,
    // which is why the 0 set below ends at 70 and not at 30.
    spinPc(widget, "sbLow")->setValue(90);
    QCOMPARE(spinPc(widget, "sbLow")->value(), 70);
    spinPc(widget, "sbHigh")->setValue(0);
    QCOMPARE(spinPc(widget, "sbHigh")->value(), 70);
    // Only the lower bound of sbHigh moves with the low level; its upper bound stays at 100.
    QCOMPARE(spinPc(widget, "sbHigh")->maximum(), 100);
}

void TestMyPercentInIoExtraWidget::noneColours()
{
    MyGenModbusModule module(0xF1000063, QVersionNumber(1));
    MyPercentInModbusIo io(&module, 1);
    io.setLevels(30, 70, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeCritical);
    MyPercentInIoExtraWidget widget(nullptr, &io);
    QVERIFY(rangeStylePc(widget, "lbLowColor").contains("orange"));
    QVERIFY(rangeStylePc(widget, "lbMiddleColor").contains("lightgreen"));
    QVERIFY(rangeStylePc(widget, "lbHighColor").contains("red"));
    // Index 0 is the None entry in all three combos.
    for (const char* name : {"cbLow", "cbMiddle", "cbHigh"})
        comboPc(widget, name)->setCurrentIndex(0);
    // For None the low label gets the text "none" while the other two get "transparent". The
    // compares are exact, so the difference is part of what is checked.
    QCOMPARE(rangeStylePc(widget, "lbLowColor"), QString("background-color: none;"));
    QCOMPARE(rangeStylePc(widget, "lbMiddleColor"), QString("background-color: transparent;"));
    QCOMPARE(rangeStylePc(widget, "lbHighColor"), QString("background-color: transparent;"));
}

void TestMyPercentInIoExtraWidget::editAndSave()
{
    MyGenModbusModule module(0xF1000064, QVersionNumber(1));
    MyPercentInModbusIo io(&module, 1);
    MyPercentInIoExtraWidget widget(nullptr, &io);
    // The high level goes first. The new IO has both bounds closed around a high level of 0, so a
    // low level of 15 set before it would be clamped to 0.
    spinPc(widget, "sbHigh")->setValue(80);
    spinPc(widget, "sbLow")->setValue(15);
    // Combo indexes 1, 2 and 3 stand for Normal, Warning and Critical, as the compares after the
    // save confirm.
    comboPc(widget, "cbLow")->setCurrentIndex(3);
    comboPc(widget, "cbMiddle")->setCurrentIndex(1);
    comboPc(widget, "cbHigh")->setCurrentIndex(2);
    // Still the value of the untouched IO: editing alone writes nothing.
    QCOMPARE(int(io.getHighLevel()), 0);
    widget.saveDataToIo(&io);
    QCOMPARE(int(io.getLowLevel()), 15);
    QCOMPARE(int(io.getHighLevel()), 80);
    QCOMPARE(io.getLowRangeType(), MyZvEnum::ScaleRangeCritical);
    QCOMPARE(io.getMiddleRangeType(), MyZvEnum::ScaleRangeNormal);
    QCOMPARE(io.getHighRangeType(), MyZvEnum::ScaleRangeWarning);
}

void TestMyPercentInIoExtraWidget::wrongIoLogged()
{
    MyGenModbusModule module(0xF1000065, QVersionNumber(1));
    MyPercentInModbusIo io(&module, 1);
    io.setLevels(30, 70, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone);
    MyPercentInIoExtraWidget widget(nullptr, &io);
    MyFanModbusIo fan(&module, 2);
    fan.setIoName("Fan");
    // The message must be announced before the call that logs it, and the test fails if it never
    // comes. The anchors make the pattern cover the whole text.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyPercentInputIo \"Fan\" 13$"));
    widget.loadDataFromIo(&fan);
    // Neither the fan nor the null pointer may disturb what was loaded, so the low level is still
    // 30 afterwards.
    widget.loadDataFromIo(nullptr);
    QCOMPARE(spinPc(widget, "sbLow")->value(), 30);
}

AMBERVAULT_TEST_WIDGETS(TestMyPercentInIoExtraWidget)
#include "tst_mypercentinioextrawidget.moc"
