/*
 * Drives the analog input settings widget against an I/O held in memory: it loads stored values,
 * edits fields by typing or by setting them, and saves them back. Each test builds its own RigAn
 * and then a widget on its I/O, and reaches the inner fields by object name. Edits stay in the
 * widget until saveDataToIo is called, so stored values change only at that point. The checks
 * centre on how minimum, maximum and the two levels limit one another, and on when the range kinds
 * and the preview follow.
 */
#include "app/modbus/myanaloginioextrawidget.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "gui/widgets/myscalerangepreview.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QtTest>

namespace AnalogInExtraTest {

// The module is declared first because members are built in order and the I/O takes its address.
// Destruction runs the other way, so the I/O goes before its module.
struct RigAn
{
    MyGenModbusModule module{0xF1000020, QVersionNumber(1)};
    MyAnalogInModbusIo io{&module, 1};
};

// The warning gives the object name that was not found with type T, which is the first thing to
// look at after a widget in the form is renamed or changes class.
template <typename T>
T* partAn(QWidget& widget, const char* name)
{
    T* found = widget.findChild<T*>(name);
    if (!found)
        qWarning() << "missing" << name;
    return found;
}

// Types a value as the user would: select all, type, leave with Enter.
void typeValueAn(QDoubleSpinBox* box, double value)
{
    box->setFocus();
    box->selectAll();
    // Three decimals match the precision the form test expects of sbMin, so 5.5 is typed as 5.500.
    // Typed text has to fit the box's current limits, which is why callers set the bounds before
    // the levels.
    QTest::keyClicks(box, QString::number(value, 'f', 3));
    QTest::keyClick(box, Qt::Key_Enter);
}

void chooseAn(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    // A failed check leaves only this helper. The box keeps its old choice and the calling test
    // runs on, already marked as failed.
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// The stylesheet colours the preview's range labels carry.
QString previewStylesAn(QWidget& widget)
{
    QStringList styles;
    // Styles from children at any depth are joined into one string, so a test can ask whether a
    // colour appears, but not on which range.
    for (QWidget* child : partAn<MyScaleRangePreview>(widget, "widRangePreview")->findChildren<QWidget*>())
        styles.append(child->styleSheet());
    return styles.join('|');
}

} // namespace AnalogInExtraTest

using namespace AnalogInExtraTest;

class TestMyAnalogInIoExtraWidget : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void newInputHasNoScale();
    void loadsStoredLevels();
    void equalLevelsDisableMiddle();
    void closeBoundsCountAsEqual_data();
    void closeBoundsCountAsEqual();
    void editAndSave();
    void raisingMinimumPushesLevels();
    void minimumAboveMaximumAccepted();
    void rangeColours();
    void unitReachesPreviewWithALevel();
    void wrongIoLeavesTheForm();
};

void TestMyAnalogInIoExtraWidget::form()
{
    RigAn rig;
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    QCOMPARE(widget.objectName(), QString("MyAnalogInIoExtraWidget"));
    auto* min = partAn<QDoubleSpinBox>(widget, "sbMin");
    QCOMPARE(min->decimals(), 3);
    // These are plus and minus the largest finite float, matching the float values the I/O returns
    // for its bounds.
    QCOMPARE(min->maximum(), 3.4028234663852886e38);
    QCOMPARE(min->minimum(), -3.4028234663852886e38);
    QCOMPARE(min->toolTip(), QString("Optionnal. Keep it to 0.0 to ignore this feature."));
    QCOMPARE(partAn<QLineEdit>(widget, "leUnit")->maxLength(), 8);
    auto* low = partAn<QComboBox>(widget, "cbLow");
    QCOMPARE(low->count(), 4);
    QCOMPARE(low->itemText(3), QString("Critical"));
    // The item data equals the position here. Other tests depend on position and range kind
    // agreeing when they pass an enumerator or a plain 2 as the index.
    QCOMPARE(low->itemData(2).toInt(), 2);
    QCOMPARE(low->currentText(), QString("None"));
    QCOMPARE(widget.hasAtLeastOneIssue(), false);
}

void TestMyAnalogInIoExtraWidget::newInputHasNoScale()
{
    RigAn rig;
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    // A new I/O has minimum and maximum both at 0, so there is no span to divide: the group is
    // disabled and the levels are held at 0.
    QVERIFY(!partAn<QGroupBox>(widget, "grpScale")->isEnabled());
    auto* low = partAn<QDoubleSpinBox>(widget, "sbLow");
    auto* high = partAn<QDoubleSpinBox>(widget, "sbHigh");
    QCOMPARE(low->maximum(), 0.0);
    QCOMPARE(high->minimum(), 0.0);
    QCOMPARE(high->maximum(), 0.0);
    // Kinds chosen while min equals max are not saved.
    partAn<QComboBox>(widget, "cbHigh")->setCurrentIndex(2);
    // Kinds are put on the I/O itself first, so reading None afterwards shows that saving cleared
    // them, not that they were never set.
    rig.io.setLevels(0, 0, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeCritical);
    widget.saveDataToIo(&rig.io);
    QCOMPARE(rig.io.getLowRangeType(), MyZvEnum::ScaleRangeNone);
    QCOMPARE(rig.io.getHighRangeType(), MyZvEnum::ScaleRangeNone);
}

void TestMyAnalogInIoExtraWidget::loadsStoredLevels()
{
    RigAn rig;
    rig.io.setMin(0);
    rig.io.setMax(100);
    rig.io.setUnit("bar");
    rig.io.setLevels(20, 80, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeCritical);
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    auto* low = partAn<QDoubleSpinBox>(widget, "sbLow");
    auto* high = partAn<QDoubleSpinBox>(widget, "sbHigh");
    QCOMPARE(low->value(), 20.0);
    QCOMPARE(high->value(), 80.0);
    // Each level is limited by the other one as well as by the scale: low may go from 0 to 80 and
    // high from 20 to 100.
    QCOMPARE(low->minimum(), 0.0);
    QCOMPARE(low->maximum(), 80.0);
    QCOMPARE(high->minimum(), 20.0);
    QCOMPARE(high->maximum(), 100.0);
    QVERIFY(partAn<QGroupBox>(widget, "grpScale")->isEnabled());
    QCOMPARE(partAn<QComboBox>(widget, "cbLow")->currentText(), QString("Normal"));
    QCOMPARE(partAn<QComboBox>(widget, "cbMiddle")->currentText(), QString("Warning"));
    QCOMPARE(partAn<QComboBox>(widget, "cbHigh")->currentText(), QString("Critical"));
    QCOMPARE(partAn<QLineEdit>(widget, "leUnit")->text(), QString("bar"));
}

void TestMyAnalogInIoExtraWidget::equalLevelsDisableMiddle()
{
    RigAn rig;
    rig.io.setMin(0);
    rig.io.setMax(100);
    rig.io.setLevels(20, 80, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeCritical);
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    auto* middle = partAn<QComboBox>(widget, "cbMiddle");
    // 20 is the low level and so the smallest value the high box takes. Typing it leaves the
    // middle range with no width.
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbHigh"), 20);
    QVERIFY(!middle->isEnabled());
    QCOMPARE(middle->currentText(), QString("None"));
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbHigh"), 50);
    QVERIFY(middle->isEnabled());
    // Opening the range again enables the list but does not bring back the stored Warning. The
    // user has to choose again.
    QCOMPARE(middle->currentText(), QString("None"));
}

// QtTest calls this before closeBoundsCountAsEqual because of the _data suffix. Against the
// minimum of 10, the given maxima lie 0.0005, 0.002 and 90 higher, and only the first counts as no
// scale.
void TestMyAnalogInIoExtraWidget::closeBoundsCountAsEqual_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("scale");
    QTest::newRow("within 0.001") << 10.0005 << false;
    QTest::newRow("0.002 apart") << 10.002 << true;
    QTest::newRow("far apart") << 100.0 << true;
}

void TestMyAnalogInIoExtraWidget::closeBoundsCountAsEqual()
{
    QFETCH(double, max);
    QFETCH(bool, scale);
    RigAn rig;
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    auto* minBox = partAn<QDoubleSpinBox>(widget, "sbMin");
    auto* maxBox = partAn<QDoubleSpinBox>(widget, "sbMax");
    maxBox->setValue(max);
    minBox->setValue(10);
    QCOMPARE(partAn<QGroupBox>(widget, "grpScale")->isEnabled(), scale);
    // Setting the index from code works on a disabled group too, so the first row shows that
    // saving drops a kind even when the list holds one.
    partAn<QComboBox>(widget, "cbLow")->setCurrentIndex(MyZvEnum::ScaleRangeWarning);
    widget.saveDataToIo(&rig.io);
    QCOMPARE(rig.io.getLowRangeType(), scale ? MyZvEnum::ScaleRangeWarning : MyZvEnum::ScaleRangeNone);
}

void TestMyAnalogInIoExtraWidget::editAndSave()
{
    RigAn rig;
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbMax"), 50);
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbMin"), -10);
    partAn<QLineEdit>(widget, "leUnit")->setText("kPa");
    // The order of typing matters. The high level is capped at 0 until the maximum is raised to
    // 50, and the low level is capped by the high one, so 40 has to be in place before 5.5 can be
    // typed.
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbHigh"), 40);
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbLow"), 5.5);
    chooseAn(partAn<QComboBox>(widget, "cbLow"), "Critical");
    chooseAn(partAn<QComboBox>(widget, "cbMiddle"), "Normal");
    chooseAn(partAn<QComboBox>(widget, "cbHigh"), "Warning");
    // Nothing reaches the I/O before saving.
    QCOMPARE(rig.io.getMax(), 0.0f);
    widget.saveDataToIo(&rig.io);
    QCOMPARE(rig.io.getMin(), -10.0f);
    QCOMPARE(rig.io.getMax(), 50.0f);
    QCOMPARE(rig.io.getUnit(), QString("kPa"));
    QCOMPARE(rig.io.getLowLevel(), 5.5f);
    QCOMPARE(rig.io.getHighLevel(), 40.0f);
    QCOMPARE(rig.io.getLowRangeType(), MyZvEnum::ScaleRangeCritical);
    QCOMPARE(rig.io.getMiddleRangeType(), MyZvEnum::ScaleRangeNormal);
    QCOMPARE(rig.io.getHighRangeType(), MyZvEnum::ScaleRangeWarning);
    // A second widget shows what was saved.
    MyAnalogInIoExtraWidget again(nullptr, &rig.io);
    // 5.5 and 40 have exact float forms, so they return unchanged after being stored as float and
    // loaded into a double box.
    QCOMPARE(partAn<QDoubleSpinBox>(again, "sbLow")->value(), 5.5);
    QCOMPARE(partAn<QDoubleSpinBox>(again, "sbHigh")->value(), 40.0);
}

void TestMyAnalogInIoExtraWidget::raisingMinimumPushesLevels()
{
    RigAn rig;
    rig.io.setMin(0);
    rig.io.setMax(100);
    rig.io.setLevels(20, 30, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone);
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    auto* low = partAn<QDoubleSpinBox>(widget, "sbLow");
    auto* high = partAn<QDoubleSpinBox>(widget, "sbHigh");
    // From levels 20 and 30, a minimum of 25 lifts only the low level. A minimum of 60 passes both
    // and moves both to 60.
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbMin"), 25);
    QCOMPARE(low->value(), 25.0);
    QCOMPARE(high->value(), 30.0);
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbMin"), 60);
    QCOMPARE(low->value(), 60.0);
    QCOMPARE(high->value(), 60.0);
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbMax"), 70);
    // A maximum of 70 still lies above both levels, so what matters here is that they stay in
    // order and that the high level's limit follows the new maximum.
    QVERIFY(low->value() <= high->value());
    QCOMPARE(high->maximum(), 70.0);
}

void TestMyAnalogInIoExtraWidget::minimumAboveMaximumAccepted()
{
    RigAn rig;
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbMax"), 10);
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbMin"), 20);
    // Neither box corrects the other, and saving keeps the reversed pair of 20 and 10 as it was
    // typed.
    QCOMPARE(partAn<QDoubleSpinBox>(widget, "sbMin")->value(), 20.0);
    QCOMPARE(partAn<QDoubleSpinBox>(widget, "sbMax")->value(), 10.0);
    widget.saveDataToIo(&rig.io);
    QCOMPARE(rig.io.getMin(), 20.0f);
    QCOMPARE(rig.io.getMax(), 10.0f);
}

void TestMyAnalogInIoExtraWidget::rangeColours()
{
    RigAn rig;
    rig.io.setMin(0);
    rig.io.setMax(100);
    rig.io.setLevels(20, 80, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone);
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    // All three kinds start as None, so orange can only come from the Warning chosen below, and
    // its absence after going back to None shows that the preview is updated in both directions.
    QVERIFY(!previewStylesAn(widget).contains("orange"));
    chooseAn(partAn<QComboBox>(widget, "cbHigh"), "Warning");
    QVERIFY(previewStylesAn(widget).contains("orange"));
    chooseAn(partAn<QComboBox>(widget, "cbHigh"), "None");
    QVERIFY(!previewStylesAn(widget).contains("orange"));
    chooseAn(partAn<QComboBox>(widget, "cbLow"), "Normal");
    QVERIFY(previewStylesAn(widget).contains("lightgreen"));
}

void TestMyAnalogInIoExtraWidget::unitReachesPreviewWithALevel()
{
    RigAn rig;
    rig.io.setMin(0);
    rig.io.setMax(100);
    rig.io.setLevels(20, 80, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone, MyZvEnum::ScaleRangeNone);
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    // Reads the labels again on each call, so the same lambda gives the preview text before and
    // after the level changes.
    auto labelsText = [&widget]() {
        QStringList texts;
        for (QLabel* label : partAn<MyScaleRangePreview>(widget, "widRangePreview")->findChildren<QLabel*>())
            texts.append(label->text());
        return texts.join('|');
    };
    QTest::keyClicks(partAn<QLineEdit>(widget, "leUnit"), "mV");
    // Typing a unit alone does not refresh the preview. The next level change does, and the text
    // then has three decimals with the unit directly after them.
    QVERIFY(!labelsText().contains("mV"));
    typeValueAn(partAn<QDoubleSpinBox>(widget, "sbLow"), 25);
    QVERIFY(labelsText().contains("25.000mV"));
}

void TestMyAnalogInIoExtraWidget::wrongIoLeavesTheForm()
{
    RigAn rig;
    rig.io.setMin(1);
    rig.io.setMax(9);
    MyAnalogInIoExtraWidget widget(nullptr, &rig.io);
    MyFanModbusIo fan(&rig.module, 2);
    fan.setIoName("Fan");
    // This has to be registered before the call that logs, and the test fails if the message never
    // comes. The pattern is anchored at both ends, so the wording, the quoted name and the number
    // must all match.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyAnalogInputIo \"Fan\" 13$"));
    widget.loadDataFromIo(&fan);
    // The 9 was loaded by the constructor. Neither an I/O of another type nor a null pointer may
    // clear or replace it.
    QCOMPARE(partAn<QDoubleSpinBox>(widget, "sbMax")->value(), 9.0);
    widget.loadDataFromIo(nullptr);
    QCOMPARE(partAn<QDoubleSpinBox>(widget, "sbMax")->value(), 9.0);
}

AMBERVAULT_TEST_WIDGETS(TestMyAnalogInIoExtraWidget)
#include "tst_myanaloginioextrawidget.moc"
