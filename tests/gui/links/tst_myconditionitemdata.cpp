/*
 * Tests one row of a condition editor, which is built from an object or a stored MyCondition and
 * turned back into an action and data bytes by getConditionItem(). The helpers find widgets by
 * object name, choose actions by their text and read data bytes by their number in the record. The
 * typical path is to show a row, edit it, compare the bytes, then reopen a row from the result and
 * compare the widgets. An unedited row must return the stored bytes, while an edited one writes
 * what its editors hold for the chosen action. Objects are declared before the rows that refer to
 * them, so they outlive them.
 */
#include "gui/links/myconditionitemdata.h"

#include "core/io/qdmxio.h"
#include "core/io/qtempio.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/qparamsensor.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace ConditionRowTest {

// Returns null when no child has both this name and type T. The warning then tells which name was
// not found, which helps when the caller uses the result at once.
template <typename T>
T* part(QWidget& row, const char* name)
{
    T* found = row.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// A widget that does not exist counts as not shown, so a row that never builds a widget and a row
// that hides it give the same answer.
bool shown(QWidget& row, const char* name)
{
    QWidget* widget = part<QWidget>(row, name);
    return widget && widget->isVisible();
}

QStringList actionTexts(QWidget& row)
{
    auto* combo = part<QComboBox>(row, "comboAction");
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// QVERIFY2 returns from this helper only. With an action that is not offered the test is marked as
// failed but runs on with the old selection.
void chooseAction(QWidget& row, const QString& action)
{
    auto* combo = part<QComboBox>(row, "comboAction");
    const int index = combo->findText(action);
    QVERIFY2(index >= 0, qPrintable(action));
    combo->setCurrentIndex(index);
}

// Data bytes 4 to 13 of the record.
QByteArray bytesOf(const MyCondition& condition)
{
    return QByteArray(reinterpret_cast<const char*>(condition.getConditionDataConst().data), 10);
}

// n is the number within the record and starts at 4: byte 5 is data[1], byte 13 is data[9]. A
// smaller n would give an index below the array.
quint8 byteOf(const MyCondition& condition, int n)
{
    return condition.getConditionDataConst().data[n - 4];
}

// Changes its own copy and returns it. The byte numbers are those of byteOf(), so {5, 7} puts 7
// into data[1]; bytes that are not listed keep what the MyCondition constructor set.
MyCondition storedCondition(MyCondition condition, MyCondition::EnumConditionAction action, QList<QPair<int, int>> bytes)
{
    condition.getConditionDataRef().conditionAction = action;
    for (const auto& entry : bytes)
        condition.getConditionDataRef().data[entry.first - 4] = quint8(entry.second);
    return condition;
}

// A row shown, so that its widgets' visibility can be read.
template <typename Object>
std::unique_ptr<MyConditionItemData> shownRow(Object object)
{
    // The type of object picks the constructor: a clock type, an object or a stored condition. A
    // bare nullptr would not tell which one is meant, so callers cast it. Without a parent the row
    // is a window of its own, and show() is needed because isVisible() is false for children of a
    // window that is not shown.
    auto row = std::make_unique<MyConditionItemData>(nullptr, object, 0);
    row->show();
    return row;
}

} // namespace ConditionRowTest

using namespace ConditionRowTest;

// The tests call getConditionItem() again after an edit instead of relying on the earlier result,
// and they copy the record before reopening a row from it. They never delete the returned pointer.
class TestMyConditionItemData : public QObject
{
    Q_OBJECT

private slots:
    void newClockRow();
    void clockRecordsReopenUnchanged_data();
    void clockRecordsReopenUnchanged();
    void dateBoxesKeepOneChecked();
    void groupRow_data();
    void groupRow();
    void variableRows();
    void sceneRowKeepsItsBytes();
    void storedActionNotOffered();
    void rowsWithoutObject();
    void temperatureBytes();
    void temperatureModes();
    void decimalBytes_data();
    void decimalBytes();
    void luminosityBetweenSwapped();
    void dmxChannel_data();
    void dmxChannel();
    void rgbwOffWritesNoValue();
    void windUnits();
    void fanCoil();
    void dimmerAndRelay();
    void analogInputTooltip();
    void malformedRecordKeptWhenUntouched_data();
    void malformedRecordKeptWhenUntouched();
};

void TestMyConditionItemData::newClockRow()
{
    auto row = shownRow(QBaseIoDefs::TypeHorlObj);
    // The expected texts are in alphabetical order here and in the other tests that compare a full
    // list, so a new action has to be added at its sorted place.
    QCOMPARE(actionTexts(*row), QStringList({"After", "Before", "Date between", "Time between"}));
    QCOMPARE(part<QComboBox>(*row, "comboAction")->currentText(), QStringLiteral("After"));
    QVERIFY(shown(*row, "timeStart"));
    for (int day = 1; day <= 7; ++day)
        QVERIFY(shown(*row, qPrintable(QStringLiteral("checkDay%1").arg(day))));
    for (const char* name : {"timeEnd", "label1", "label2", "checkDayFrom", "checkMonthFrom", "spinDayFrom",
                             "spinDayTo", "spinMonthFrom", "spinMonthTo", "labelDayTo", "labelMonthTo"})
        QVERIFY2(!shown(*row, name), name);
    const MyCondition* condition = row->getConditionItem();
    QCOMPARE(int(condition->getConditionDataConst().conditionAction), int(MyCondition::CondActAfter));
    QCOMPARE(condition->getTimeBegin(), QTime(0, 0, 0));
    // 0x7F has the seven low bits set, one for each day box, so a new clock row starts with every
    // day chosen.
    QCOMPARE(byteOf(*condition, 8), quint8(0x7F));
    QCOMPARE(part<QLabel>(*row, "labelName")->text(), QStringLiteral("Clock"));
}

void TestMyConditionItemData::clockRecordsReopenUnchanged_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("action");
    QTest::newRow("before") << 0 << "Before";
    QTest::newRow("time between over midnight") << 1 << "Time between";
    QTest::newRow("date, days only") << 2 << "Date between";
    QTest::newRow("date, months only") << 3 << "Date between";
}

void TestMyConditionItemData::clockRecordsReopenUnchanged()
{
    QFETCH(int, which);
    QFETCH(QString, action);
    MyCondition condition(QBaseIoDefs::TypeHorlObj);
    switch (which) {
    case 0:
        condition.setTimeBegin(MyCondition::CondActBefore, QTime(10, 15), {Qt::Monday, Qt::Friday});
        break;
    case 1:
        // The end lies before the start, so the span runs over midnight. The row must keep the two
        // times in this order.
        condition.setTimeBetween(MyCondition::CondActTimeBetween, QTime(22, 0), QTime(6, 0), {Qt::Sunday});
        break;
    // The values run day from, month from, day to, month to, with 0 for the part that is not used:
    // 3, 0, 20, 0 is day 3 to 20, and 0, 11, 0, 2 is November to February, across the new year.
    default:
        condition.getConditionDataRef().conditionAction = MyCondition::CondActDateBetween;
        if (which == 2)
            condition.setDateBetween(MyCondition::CondActDateBetween, 3, 0, 20, 0);
        else
            condition.setDateBetween(MyCondition::CondActDateBetween, 0, 11, 0, 2);
        break;
    }
    auto row = shownRow(&condition);
    QVERIFY(row->isValid());
    QCOMPARE(part<QComboBox>(*row, "comboAction")->currentText(), action);
    const MyCondition* result = row->getConditionItem();
    QCOMPARE(int(result->getConditionDataConst().conditionAction), int(condition.getConditionDataConst().conditionAction));
    // No widget was touched, so the whole record is compared, including bytes that the shown
    // editors do not use.
    QCOMPARE(bytesOf(*result), bytesOf(condition));
    if (which == 3) {
        QVERIFY(!part<QCheckBox>(*row, "checkDayFrom")->isChecked());
        QVERIFY(!part<QSpinBox>(*row, "spinDayFrom")->isEnabled());
        QVERIFY(part<QCheckBox>(*row, "checkMonthFrom")->isChecked());
        QVERIFY(part<QSpinBox>(*row, "spinMonthFrom")->isEnabled());
        QVERIFY(part<QSpinBox>(*row, "spinMonthTo")->isEnabled());
        QVERIFY(shown(*row, "spinMonthTo"));
        QVERIFY(!shown(*row, "timeStart"));
    }
}

void TestMyConditionItemData::dateBoxesKeepOneChecked()
{
    auto row = shownRow(QBaseIoDefs::TypeHorlObj);
    chooseAction(*row, "Date between");
    auto* dayBox = part<QCheckBox>(*row, "checkDayFrom");
    auto* monthBox = part<QCheckBox>(*row, "checkMonthFrom");
    QVERIFY(!part<QSpinBox>(*row, "spinMonthFrom")->isEnabled());
    part<QSpinBox>(*row, "spinDayFrom")->setValue(4);
    part<QSpinBox>(*row, "spinDayTo")->setValue(25);
    // The day box is the only one checked, so unchecking it checks it again. This way a date range
    // always has days, months or both.
    dayBox->setChecked(false);
    QVERIFY(dayBox->isChecked());
    const MyCondition* dayOnly = row->getConditionItem();
    QCOMPARE(int(dayOnly->getConditionDataConst().conditionAction), int(MyCondition::CondActDateBetween));
    // The first day, 4, is in byte 5 and the last day, 25 or 0x19, in byte 9. The literal is split
    // in the same places as the record: four bytes, one byte, four bytes, one byte.
    QCOMPARE(bytesOf(*dayOnly).toHex(), QByteArray("00040000" "3f" "19000000" "00").toLower());
    monthBox->setChecked(true);
    dayBox->setChecked(false);
    QVERIFY(!part<QSpinBox>(*row, "spinDayFrom")->isEnabled());
    QVERIFY(part<QSpinBox>(*row, "spinMonthTo")->isEnabled());
    // The days are off by now, so here the month box comes back on. The box that stays is the last
    // one checked, not a fixed one.
    monthBox->setChecked(false);
    QVERIFY(monthBox->isChecked());
}

void TestMyConditionItemData::groupRow_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expectedAction");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // An empty first or second text means that this label must be hidden, and an empty action that
    // the row offers no actions at all. The count is what the test types in, and counted tells
    // whether the action uses it.
    QTest::newRow("all on") << 0 << "All on" << 3 << 41 << false << "No settings" << "";
    QTest::newRow("at most off") << 0 << "At most 'n' off" << 3 << 38 << true << "At most" << "outputs off";
    QTest::newRow("exactly on") << 2 << "Exactly 'n' on" << 9 << 39 << true << "" << "outputs on";
    QTest::newRow("shutters") << 1 << "" << 0 << 255 << false << "" << "";
}

void TestMyConditionItemData::groupRow()
{
    QFETCH(int, memoType);
    QFETCH(QString, action);
    QFETCH(int, count);
    QFETCH(int, expectedAction);
    QFETCH(bool, counted);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    std::vector<std::unique_ptr<QBaseIo>> members;
    for (int i = 0; i < 5; ++i) {
        // Type 2 gets dimmers, the other types get relays. The vector owns the outputs, while the
        // group is given bare pointers.
        members.push_back(TestLinks::ioOfType(memoType == 2 ? QBaseIoDefs::TypeDimIo : QBaseIoDefs::TypeTorIo, nullptr, i));
        memo.addIo(members.back().get());
    }
    auto row = shownRow(&memo);
    // The shutter group has nothing to choose or type. Its record then carries action 255, the
    // same value that a null group gives in rowsWithoutObject().
    if (action.isEmpty()) {
        QCOMPARE(actionTexts(*row), QStringList());
    } else {
        QCOMPARE(actionTexts(*row).size(), 8);
        QCOMPARE(part<QSpinBox>(*row, "spinValue1")->maximum(), memo.getItemCount());
        chooseAction(*row, action);
        part<QSpinBox>(*row, "spinValue1")->setValue(count);
        QCOMPARE(shown(*row, "spinValue1"), counted);
        QCOMPARE(shown(*row, "label1"), !first.isEmpty());
        if (!first.isEmpty())
            QCOMPARE(part<QLabel>(*row, "label1")->text(), first);
        QCOMPARE(shown(*row, "label2"), !second.isEmpty());
        if (!second.isEmpty())
            QCOMPARE(part<QLabel>(*row, "label2")->text(), second);
    }
    const MyCondition* condition = row->getConditionItem();
    QCOMPARE(int(condition->getConditionDataConst().conditionAction), expectedAction);
    // The maximum of the box is the number of outputs, so 9 typed for five outputs is stored as 5.
    // An action without a count, such as "All on", stores 0 although 3 was typed.
    QCOMPARE(int(byteOf(*condition, 5)), counted ? qMin(count, memo.getItemCount()) : 0);
}

void TestMyConditionItemData::variableRows()
{
    QVarObj flag(1);
    auto flagRow = shownRow(&flag);
    QCOMPARE(actionTexts(*flagRow), QStringList({"False", "True"}));
    QCOMPARE(part<QLabel>(*flagRow, "label1")->text(), QStringLiteral("No settings"));
    // A variable left at its default type is a plain true or false: the action holds the whole
    // condition, and no number box is built.
    QCOMPARE(flagRow->findChild<QSpinBox*>(), nullptr);
    chooseAction(*flagRow, "True");
    QCOMPARE(int(flagRow->getConditionItem()->getConditionDataConst().conditionAction), 1);

    QVarObj level(2);
    // Type and maximum are set before the row is built, since the row takes its actions and the
    // limit of its number box from them.
    level.setTypeofVariable(QVarObj::VarNumeric);
    level.setMaxi(100);
    auto levelRow = shownRow(&level);
    for (const char* text : {"Equal to", "Higher than", "Lower than", "Not"})
        QVERIFY2(actionTexts(*levelRow).contains(QLatin1String(text)), text);
    QCOMPARE(part<QSpinBox>(*levelRow, "spinValue1")->maximum(), 100);
    chooseAction(*levelRow, "Higher than");
    part<QSpinBox>(*levelRow, "spinValue1")->setValue(42);
    const MyCondition* condition = levelRow->getConditionItem();
    QCOMPARE(int(condition->getConditionDataConst().conditionAction), int(MyCondition::CondActVarHigher));
    QCOMPARE(int(byteOf(*condition, 5)), 42);

    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    auto dayRow = shownRow(&dayNight);
    QVERIFY(actionTexts(*dayRow).contains(QStringLiteral("Day")));
    QVERIFY(actionTexts(*dayRow).contains(QStringLiteral("Night")));
    chooseAction(*dayRow, "Night");
    // Day and night need no data byte, because the choice is the action itself, with 2 for night.
    QCOMPARE(int(dayRow->getConditionItem()->getConditionDataConst().conditionAction), 2);
    QCOMPARE(dayRow->getConditionItem()->getConditionInputType(), qint32(MyCondition::InputVarSys));
}

void TestMyConditionItemData::sceneRowKeepsItsBytes()
{
    QAmbGroupObj group;
    QAmbScene* scene = group.createZv2AmbianceScene();
    // Byte 6 has no editor in this row, yet it must survive a change of action. A relay row
    // behaves differently and clears its data bytes, as dimmerAndRelay() checks.
    MyCondition condition = storedCondition(MyCondition(scene), MyCondition::CondActSceneSame, {{6, 9}});
    auto row = shownRow(&condition);
    QCOMPARE(actionTexts(*row), QStringList({"Diff. atmosphere", "Same atmosphere"}));
    QCOMPARE(part<QLabel>(*row, "label1")->text(), QStringLiteral("No settings"));
    chooseAction(*row, "Diff. atmosphere");
    const MyCondition* result = row->getConditionItem();
    QCOMPARE(int(result->getConditionDataConst().conditionAction), int(MyCondition::CondActSceneDiffers));
    QCOMPARE(int(byteOf(*result, 6)), 9);
}

void TestMyConditionItemData::storedActionNotOffered()
{
    QVarObj level(2);
    level.setTypeofVariable(QVarObj::VarNumeric);
    // An action meant for groups is stored for a variable, so the combo has no entry for it. The
    // row then selects "Equal to" instead of leaving the combo without a selection.
    MyCondition condition = storedCondition(MyCondition(&level), MyCondition::CondActMemoAllOn, {{5, 1}});
    auto row = shownRow(&condition);
    QCOMPARE(part<QComboBox>(*row, "comboAction")->currentText(), QStringLiteral("Equal to"));
}

void TestMyConditionItemData::rowsWithoutObject()
{
    auto io = shownRow(static_cast<QBaseIo*>(nullptr));
    QCOMPARE(part<QLabel>(*io, "label1")->text(), QStringLiteral("Invalid type"));
    QCOMPARE(part<QLabel>(*io, "labelName")->text(), QStringLiteral("???"));
    QCOMPARE(actionTexts(*io), QStringList());
    QCOMPARE(int(io->getConditionItem()->getConditionDataConst().conditionAction), 0);
    auto memo = shownRow(static_cast<QMemoObj*>(nullptr));
    // Without an object an output row gives action 0 but a group row gives 255, so there is no
    // single number that means no action.
    QCOMPARE(int(memo->getConditionItem()->getConditionDataConst().conditionAction), 255);

    // A stored condition without its object builds no row.
    MyCondition empty;
    // Rows built above from a null object still return a record, but a row built from an empty
    // condition returns nullptr. Code that opens stored conditions has to check isValid() before
    // it uses the result.
    MyConditionItemData none(nullptr, &empty, 0);
    QVERIFY(!none.isValid());
    QCOMPARE(none.getConditionItem(), nullptr);
}

void TestMyConditionItemData::temperatureBytes()
{
    QTempIo sensor(nullptr, 1);
    auto row = shownRow(static_cast<QBaseIo*>(&sensor));
    chooseAction(*row, "T° higher than");
    QVERIFY(shown(*row, "doubleValue1"));
    QVERIFY(shown(*row, "comboChoice"));
    QVERIFY(!shown(*row, "doubleValue2"));
    QVERIFY(!shown(*row, "comboModeA"));
    // A temperature is stored as sign and size, not as two's complement: -5.5 gives 0x80 for the
    // minus plus 5, so 0x85 in byte 5, and the tenth, 5, in byte 6.
    part<QDoubleSpinBox>(*row, "doubleValue1")->setValue(-5.5);
    part<QComboBox>(*row, "comboChoice")->setCurrentText(QStringLiteral("Comfort mode"));
    MyCondition result = *row->getConditionItem();
    QCOMPARE(int(byteOf(result, 5)), 0x85);
    QCOMPARE(int(byteOf(result, 6)), 5);
    // The mode filter is stored as a mode value and not as the position in the combo: "Comfort
    // mode" is entry 3 but is written as 5.
    QCOMPARE(int(byteOf(result, 8)), 5);
    auto reopened = shownRow(&result);
    QCOMPARE(part<QDoubleSpinBox>(*reopened, "doubleValue1")->value(), -5.5);
    QCOMPARE(part<QComboBox>(*reopened, "comboChoice")->currentIndex(), 3);
    chooseAction(*reopened, "T° between");
    QVERIFY(shown(*reopened, "doubleValue2"));
}

void TestMyConditionItemData::temperatureModes()
{
    QTempIo sensor(nullptr, 1);
    QVERIFY(sensor.getParamSensor());
    // The modes are given as cool, off but listed as off, cool. This list decides which modes
    // appear, and the row decides their order.
    sensor.getParamSensor()->setSupportedRegulMode({MyZvEnum::ModeCool, MyZvEnum::ModeOff});
    auto row = shownRow(static_cast<QBaseIo*>(&sensor));
    auto* regulation = part<QComboBox>(*row, "comboModeB");
    QCOMPARE(regulation->count(), 2);
    QCOMPARE(regulation->itemText(0), QStringLiteral("Off mode"));
    QCOMPARE(regulation->itemText(1), QStringLiteral("Cooling mode"));
    // The text has to equal the entry letter by letter, because findText() looks for an exact
    // match here.
    chooseAction(*row, "Regalation mode is not");
    QVERIFY(shown(*row, "comboModeB"));
    QVERIFY(!shown(*row, "doubleValue1"));
    regulation->setCurrentIndex(1);
    QCOMPARE(int(byteOf(*row->getConditionItem(), 5)), int(MyZvEnum::ModeCool));
    chooseAction(*row, "Temperature mode is");
    QVERIFY(shown(*row, "comboModeA"));
    part<QComboBox>(*row, "comboModeA")->setCurrentText(QStringLiteral("Frost mode"));
    MyCondition result = *row->getConditionItem();
    // Temperature mode and regulation mode share byte 5, and only the action tells which of the
    // two it holds. Code that reads the byte has to look at the action first.
    QCOMPARE(int(byteOf(result, 5)), int(MyZvEnum::ModeFrost));
    auto reopened = shownRow(&result);
    QCOMPARE(part<QComboBox>(*reopened, "comboModeA")->currentText(), QStringLiteral("Frost mode"));
}

void TestMyConditionItemData::decimalBytes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    // Bytes 5 and 6 hold the whole part, high byte first, and byte 7 the tenth: 1013.2 becomes
    // 0x03F5 = 1013 and 2. The length 3 is passed because a zero byte would otherwise end the
    // string early.
    QTest::newRow("humidity") << int(QBaseIoDefs::TypeHumidityIo) << 45.5 << QByteArray("\x00\x2d\x05", 3);
    QTest::newRow("pressure") << int(QBaseIoDefs::TypePressureIo) << 1013.2 << QByteArray("\x03\xf5\x02", 3);
    // 40000 is 0x9C40 and uses the top bit, so the whole part must be read as unsigned or it would
    // come back negative.
    QTest::newRow("air quality") << int(QBaseIoDefs::TypeCo2Io) << 40000.0 << QByteArray("\x9c\x40\x00", 3);
    // A double holds 2.3 as slightly less than 2.3, so (2.3 - 2) * 10 is just under 3. Cutting off
    // the decimals would store 2; the tenth has to be rounded.
    QTest::newRow("tenth stored below itself") << int(QBaseIoDefs::TypeHumidityIo) << 2.3 << QByteArray("\x00\x02\x03", 3);
}

void TestMyConditionItemData::decimalBytes()
{
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    auto io = TestLinks::ioOfType(type, nullptr, 1);
    auto row = shownRow(io.get());
    chooseAction(*row, "Higher than");
    QVERIFY(!shown(*row, "doubleValue2"));
    part<QDoubleSpinBox>(*row, "doubleValue1")->setValue(value);
    MyCondition result = *row->getConditionItem();
    QCOMPARE(bytesOf(result).mid(1, 3), bytes);
    auto reopened = shownRow(&result);
    QCOMPARE(part<QDoubleSpinBox>(*reopened, "doubleValue1")->value(), value);
}

void TestMyConditionItemData::luminosityBetweenSwapped()
{
    auto io = TestLinks::ioOfType(QBaseIoDefs::TypeLuxIo, nullptr, 1);
    auto row = shownRow(io.get());
    chooseAction(*row, "Between");
    QVERIFY(shown(*row, "spinValue2"));
    part<QSpinBox>(*row, "spinValue1")->setValue(500);
    part<QSpinBox>(*row, "spinValue2")->setValue(100);
    // 500 is 0x01F4 and 100 is 0x0064, each with the high byte first. The row keeps the larger
    // value in front as typed and does not sort the pair; swapBetween() is what exchanges them.
    QCOMPARE(bytesOf(*row->getConditionItem()).mid(1, 4), QByteArray("\x01\xf4\x00\x64", 4));
    row->swapBetween();
    QCOMPARE(bytesOf(*row->getConditionItem()).mid(1, 4), QByteArray("\x00\x64\x01\xf4", 4));
    chooseAction(*row, "Lower than");
    QVERIFY(!shown(*row, "spinValue2"));
}

void TestMyConditionItemData::dmxChannel_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");
    // Byte 5 has one bit for each channel, so 4 is bit 2 and selects entry 2. With two bits set, 6
    // = 4 + 2, the higher one wins, and with none the first entry is selected.
    QTest::newRow("bit of the third") << 4 << 2;
    QTest::newRow("two bits") << 6 << 2;
    QTest::newRow("none") << 0 << 0;
}

void TestMyConditionItemData::dmxChannel()
{
    QFETCH(int, stored);
    QFETCH(int, index);
    QDmxIo dmx(nullptr, 1);
    dmx.setChannels({TestLinks::dmxChannel(QDmxIo::DMX_CH_RED), TestLinks::dmxChannel(QDmxIo::DMX_CH_GREEN),
                     TestLinks::dmxChannel(QDmxIo::DMX_CH_BLUE)});
    MyCondition condition = ConditionRowTest::storedCondition(MyCondition(&dmx), MyCondition::CondActChannelEqual,
                                                     {{5, stored}, {7, 120}});
    auto row = shownRow(&condition);
    auto* channels = part<QComboBox>(*row, "comboChoice");
    QCOMPARE(channels->count(), 3);
    QCOMPARE(channels->itemData(2).toInt(), 4);
    QCOMPARE(channels->currentIndex(), index);
    QCOMPARE(part<QSpinBox>(*row, "spinValue1")->value(), 120);
    chooseAction(*row, "On");
    QVERIFY(!shown(*row, "spinValue1"));
    const MyCondition* result = row->getConditionItem();
    // After the change of action just the bit of the selected channel is written: a stored 6
    // becomes 4 and a stored 0 becomes 1. "On" uses no level, so byte 7 goes from 120 to 0.
    QCOMPARE(int(byteOf(*result, 5)), 1 << index);
    QCOMPARE(int(byteOf(*result, 7)), 0);
}

void TestMyConditionItemData::rgbwOffWritesNoValue()
{
    auto io = TestLinks::ioOfType(QBaseIoDefs::TypeRgbwIo, nullptr, 1);
    auto row = shownRow(io.get());
    part<QComboBox>(*row, "comboChoice")->setCurrentText(QStringLiteral("Blue"));
    part<QSpinBox>(*row, "spinValue1")->setValue(200);
    chooseAction(*row, "Off");
    // The level box stays visible under "Off", yet 0 is written for it. Its 200 is kept in the box
    // and written again once "Higher than" is chosen, so visibility does not tell what is stored.
    QVERIFY(shown(*row, "spinValue1"));
    const MyCondition* result = row->getConditionItem();
    QCOMPARE(int(byteOf(*result, 5)), 2);
    QCOMPARE(int(byteOf(*result, 7)), 0);
    chooseAction(*row, "Higher than");
    QCOMPARE(int(byteOf(*row->getConditionItem(), 7)), 200);
}

void TestMyConditionItemData::windUnits()
{
    auto io = TestLinks::ioOfType(QBaseIoDefs::TypeWindIo, nullptr, 1);
    auto row = shownRow(io.get());
    chooseAction(*row, "Between");
    // The unit applies to both value boxes and sets their suffix and range. Byte 11 stores it,
    // with 1 for degrees and 0 for km/h.
    part<QRadioButton>(*row, "radioAngle")->click();
    QCOMPARE(part<QDoubleSpinBox>(*row, "doubleValue1")->suffix(), QStringLiteral(" °"));
    part<QDoubleSpinBox>(*row, "doubleValue1")->setValue(300);
    part<QDoubleSpinBox>(*row, "doubleValue2")->setValue(300);
    MyCondition angle = *row->getConditionItem();
    QCOMPARE(int(byteOf(angle, 11)), 1);
    // A stored angle reopens whole, beyond the speed maximum.
    auto reopened = shownRow(&angle);
    // On reopening, the unit has to be set before the values. With the speed range still in place,
    // 300 would be cut to 100.
    QVERIFY(part<QRadioButton>(*reopened, "radioAngle")->isChecked());
    QCOMPARE(part<QDoubleSpinBox>(*reopened, "doubleValue1")->value(), 300.0);
    part<QRadioButton>(*row, "radioSpeed")->click();
    // The speed range ends at 100, so the change of unit cuts both boxes from 300 to 100.
    QCOMPARE(part<QDoubleSpinBox>(*row, "doubleValue1")->value(), 100.0);
    QCOMPARE(part<QDoubleSpinBox>(*row, "doubleValue2")->value(), 100.0);
    QCOMPARE(part<QDoubleSpinBox>(*row, "doubleValue2")->suffix(), QStringLiteral(" km/h"));
    QCOMPARE(int(byteOf(*row->getConditionItem(), 11)), 0);
}

void TestMyConditionItemData::fanCoil()
{
    auto io = TestLinks::ioOfType(QBaseIoDefs::TypeXhumoComboIo, nullptr, 1);
    auto row = shownRow(io.get());
    chooseAction(*row, "Fan valve is");
    QVERIFY(shown(*row, "comboModeA"));
    QVERIFY(!shown(*row, "spinValue1"));
    part<QComboBox>(*row, "comboModeA")->setCurrentText(QStringLiteral("Heat"));
    // Byte 5 holds the valve mode under this action and the fan speed under the next one, so 8
    // stands for "Heat" only together with "Fan valve is".
    QCOMPARE(int(byteOf(*row->getConditionItem(), 5)), 8);
    chooseAction(*row, "Fan speed is");
    QVERIFY(shown(*row, "spinValue1"));
    part<QSpinBox>(*row, "spinValue1")->setValue(2);
    QCOMPARE(int(byteOf(*row->getConditionItem(), 5)), 2);
}

void TestMyConditionItemData::dimmerAndRelay()
{
    auto dimmer = TestLinks::ioOfType(QBaseIoDefs::TypeDimIo, nullptr, 1);
    auto row = shownRow(dimmer.get());
    QCOMPARE(actionTexts(*row), QStringList({"Higher than", "Lower than", "Off", "On"}));
    chooseAction(*row, "On");
    QVERIFY(!shown(*row, "spinValue1"));
    QVERIFY(shown(*row, "label1"));
    QCOMPARE(int(byteOf(*row->getConditionItem(), 5)), 0);
    chooseAction(*row, "Higher than");
    QVERIFY(shown(*row, "spinValue1"));
    part<QSpinBox>(*row, "spinValue1")->setValue(60);
    // The RGBW row writes 0 for its level under "Off", but the dimmer row writes whatever its box
    // holds, so the two must not be handled alike.
    chooseAction(*row, "Off");
    // The hidden value is written too.
    QCOMPARE(int(byteOf(*row->getConditionItem(), 5)), 60);

    auto relay = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, nullptr, 2);
    // A relay row has no editor for bytes 5 and 9. The 7 and the 3 can therefore come back only
    // from the stored record, never from a widget.
    MyCondition condition = storedCondition(MyCondition(relay.get()), MyCondition::CondActOn, {{5, 7}, {9, 3}});
    auto relayRow = shownRow(&condition);
    QCOMPARE(part<QLabel>(*relayRow, "label1")->text(), QStringLiteral("No settings"));
    // Untouched, the stored bytes go back; another action writes the bare action.
    const MyCondition* result = relayRow->getConditionItem();
    QCOMPARE(int(result->getConditionDataConst().conditionAction), 1);
    QCOMPARE(bytesOf(*result), bytesOf(condition));
    chooseAction(*relayRow, "Off");
    result = relayRow->getConditionItem();
    QCOMPARE(int(result->getConditionDataConst().conditionAction), 2);
    QCOMPARE(bytesOf(*result), QByteArray(10, '\0'));
}

void TestMyConditionItemData::analogInputTooltip()
{
    auto io = TestLinks::ioOfType(QBaseIoDefs::TypeIn10VIo, nullptr, 1);
    auto* input = dynamic_cast<QIn10VIo*>(io.get());
    QVERIFY(input);
    auto row = shownRow(io.get());
    auto* first = part<QSpinBox>(*row, "spinValue1");
    first->setValue(40);
    QCOMPARE(first->toolTip(), input->getInputValueinString(40));
    // The second value is set before "Between" is chosen and must survive that change of action.
    part<QSpinBox>(*row, "spinValue2")->setValue(70);
    QCOMPARE(part<QSpinBox>(*row, "spinValue2")->toolTip(), input->getInputValueinString(70));
    chooseAction(*row, "Between");
    const MyCondition* result = row->getConditionItem();
    QCOMPARE(int(byteOf(*result, 5)), 40);
    QCOMPARE(int(byteOf(*result, 6)), 70);
}

void TestMyConditionItemData::malformedRecordKeptWhenUntouched_data()
{
    // Stored rows of every kind with values their editors cannot show.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("action");
    // Data bytes from byte 4, in hex; unused for groups, variables and clocks.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("editor");

    // Adds one row for an output. In "00c8" the 00 is byte 4 and the c8, 200, is byte 5. The
    // editor is the widget that the test changes after it has checked the untouched row.
    const auto io = [](const char* name, QBaseIoDefs::TypeIo type, MyCondition::EnumConditionAction action,
                       const char* bytes, const char* editor) {
        QTest::newRow(name) << QStringLiteral("io") << int(type) << int(action) << QByteArray(bytes)
                            << QByteArray(editor);
    };
    using D = QBaseIoDefs;
    using C = MyCondition;
    io("dimmer level 200", D::TypeDimIo, C::CondActLevelHigher, "00c8", "spinValue1");
    io("lux 65535", D::TypeLuxIo, C::CondActValueHigher, "00ffff", "spinValue1");
    // The whole part is 0x10 = 16 and the tenths byte 0x0c = 12. A box with one decimal has no way
    // to show more than 9 tenths.
    io("humidity with 12 tenths", D::TypeHumidityIo, C::CondActValueHigher, "0000100c", "doubleValue1");
    // Byte 11 is 7, which is neither 0 for km/h nor 1 for degrees.
    io("wind unit 7", D::TypeWindIo, C::CondActValueHigher, "0000100000000007", "doubleValue1");
    io("RGBW channel 9", D::TypeRgbwIo, C::CondActChannelHigher, "0009003c", "spinValue1");
    // 0x96 = 150 would be a normal angle but is over the speed maximum of 100, so the limit
    // depends on the unit in byte 11. The next row stores 0x0190 = 400 with the unit set to
    // degrees.
    io("wind 150.0 km/h", D::TypeWindIo, C::CondActValueHigher, "0000960000000000", "doubleValue1");
    io("wind 400 degrees", D::TypeWindIo, C::CondActValueHigher, "0001900000000001", "doubleValue1");
    io("humidity 150", D::TypeHumidityIo, C::CondActValueHigher, "00009600", "doubleValue1");
    io("pressure 1200", D::TypePressureIo, C::CondActValueHigher, "0004b000", "doubleValue1");
    io("CO2 45000", D::TypeCo2Io, C::CondActValueHigher, "00afc800", "doubleValue1");
    // The lower value, 0x14 = 20, fits its box; the upper one in bytes 8 and 9, 0x96 = 150, does
    // not. One value out of range is enough for the notice, even if the other editor is fine.
    io("humidity between, upper 150", D::TypeHumidityIo, C::CondActValueBetween, "0000140000960000",
       "doubleValue1");
    io("0-10 V at 150 %", D::TypeIn10VIo, C::CondActValueHigher, "0096", "spinValue1");
    io("fan speed 5", D::TypeFanIo, C::CondActFanSpeed, "0005", "spinValue1");
    io("fan-coil speed 5", D::TypeXhumoComboIo, C::CondActFanSpeed, "0005", "spinValue1");
    io("fan-coil valve mode 4", D::TypeXhumoComboIo, C::CondActFanValve, "0004", "comboModeA");
    io("temperature mode filter 3", D::TypeTempIo, C::CondActTempHigher, "0000000003", "comboChoice");
    io("temperature mode is 3", D::TypeTempIo, C::CondActTempModeIs, "0003", "comboModeA");
    // The test gives the sensor just the modes off and heat, so the combo has no entry for this
    // one.
    io("regulation mode the sensor does not list", D::TypeTempIo, C::CondActRegulModeIs, "0006", "comboModeB");
    // Byte 5 has no channel bit set, and 0x78 = 120 is the level in byte 7. The test gives this
    // item three channels, because the edited combo needs another entry to move to.
    io("DMX channel byte 0", D::TypeDmxIo, C::CondActChannelEqual, "00000078", "comboChoice");
    // 0x80 is bit 7, but the item has one channel. A combo with a single entry cannot be changed,
    // so the level box is edited here.
    io("DMX channel 7 of a one-channel item", D::TypeDmxIo, C::CondActChannelEqual, "00800078", "spinValue1");
    QTest::newRow("group count 9 of 3 outputs") << QStringLiteral("memo") << 0 << int(C::CondActMemoAtLeastOn)
                                                << QByteArray() << QByteArray("spinValue1");
    QTest::newRow("variable 80 of at most 50") << QStringLiteral("variable") << 0 << int(C::CondActVarEqual)
                                               << QByteArray() << QByteArray("spinValue1");
    QTest::newRow("clock, months 13 to 14") << QStringLiteral("clock") << 0 << int(C::CondActDateBetween)
                                            << QByteArray() << QByteArray("spinMonthFrom");
}

void TestMyConditionItemData::malformedRecordKeptWhenUntouched()
{
    QFETCH(QString, kind);
    QFETCH(int, ioType);
    QFETCH(int, action);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, editor);

    // Declared outside the branches so that the objects still exist while the condition and the
    // rows made from them are in use.
    std::unique_ptr<QBaseIo> io;
    QMemoObj memo{QMemoObj::EnumMemoType(0)};
    std::vector<std::unique_ptr<QBaseIo>> members;
    QVarObj variable(3);
    MyCondition condition;
    if (kind == QLatin1String("memo")) {
        for (int i = 0; i < 3; ++i) {
            members.push_back(TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, nullptr, i));
            memo.addIo(members.back().get());
        }
        condition = MyCondition(&memo);
        // The record accepts 9 for a group of three outputs and the call returns true. The limit
        // comes from the editor box alone, and the same holds for the variable and the months
        // below.
        QVERIFY(condition.setMemoNumberOfItems(MyCondition::EnumConditionAction(action), 9));
    } else if (kind == QLatin1String("variable")) {
        variable.setTypeofVariable(QVarObj::VarNumeric);
        variable.setMaxi(50);
        condition = MyCondition(&variable);
        QVERIFY(condition.setVariableValue(MyCondition::EnumConditionAction(action), 80));
    } else if (kind == QLatin1String("clock")) {
        condition = MyCondition(QBaseIoDefs::TypeHorlObj);
        condition.getConditionDataRef().conditionAction = MyCondition::CondActDateBetween;
        QVERIFY(condition.setDateBetween(MyCondition::CondActDateBetween, 0, 13, 0, 14));
    } else {
        io = TestLinks::ioOfType(QBaseIoDefs::TypeIo(ioType), nullptr, 1);
        if (auto* dmx = dynamic_cast<QDmxIo*>(io.get())) {
            QList<QDmxIo::structDmxChannel> channels = {TestLinks::dmxChannel(QDmxIo::DMX_CH_RED)};
            // Three channels for the row that edits the channel combo, one for the row whose
            // channel bit must lie beyond the list.
            if (stored == "00000078")
                channels << TestLinks::dmxChannel(QDmxIo::DMX_CH_GREEN) << TestLinks::dmxChannel(QDmxIo::DMX_CH_BLUE);
            dmx->setChannels(channels);
        }
        if (auto* sensor = dynamic_cast<QTempIo*>(io.get()))
            sensor->getParamSensor()->setSupportedRegulMode({MyZvEnum::ModeOff, MyZvEnum::ModeHeat});
        condition = MyCondition(io.get());
        condition.getConditionDataRef().conditionAction = MyCondition::EnumConditionAction(action);
        const QByteArray bytes = QByteArray::fromHex(stored);
        // Replaces only as many bytes as the row gives; the bytes after them keep what the
        // constructor set.
        std::copy(bytes.cbegin(), bytes.cend(), condition.getConditionDataRef().data);
    }
    // Copied before the row is built, so a row that changed the stored condition itself would be
    // noticed too.
    const QByteArray before = bytesOf(condition);

    // Untouched, the bytes the editors cannot show go back as stored, and the
    // row says that it cannot show them.
    auto row = shownRow(&condition);
    const MyCondition* untouched = row->getConditionItem();
    QCOMPARE(int(untouched->getConditionDataConst().conditionAction), action);
    QCOMPARE(bytesOf(*untouched).toHex(), before.toHex());
    QVERIFY(row->getSettingsWidget()->toolTip().contains(QStringLiteral("cannot show")));

    // An edited value is written from the editors.
    QWidget* value = part<QWidget>(*row, editor.constData());
    QVERIFY(value);
    QVariant edited;
    if (auto* spin = qobject_cast<QSpinBox*>(value)) {
        // The new value must differ from the one shown, because setting the same value emits no
        // signal and the row would still count as untouched. It goes one down, or one up from the
        // minimum: a box standing at 50 goes to 49.
        spin->setValue(spin->value() > spin->minimum() ? spin->value() - 1 : spin->value() + 1);
        edited = spin->value();
    } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(value)) {
        decimal->setValue(decimal->value() - 1.0);
        edited = decimal->value();
    } else if (auto* combo = qobject_cast<QComboBox*>(value)) {
        QVERIFY(combo->count() > 1);
        // qMax() turns -1, nothing selected, into 0, so the next entry is 1, and from the last
        // entry the remainder wraps to 0. With at least two entries the index is sure to change,
        // which is why the count is checked first.
        combo->setCurrentIndex((qMax(0, combo->currentIndex()) + 1) % combo->count());
        edited = combo->currentIndex();
    }
    // Still invalid if the editor is none of the three widget classes. Without this check such a
    // data row would compare nothing at the end.
    QVERIFY(edited.isValid());
    MyCondition written = *row->getConditionItem();
    QVERIFY(bytesOf(written) != before);
    // The same editor must open with the edited value, which shows that the edit replaced the
    // stored value it could not show.
    auto reopened = shownRow(&written);
    QWidget* shownAgain = part<QWidget>(*reopened, editor.constData());
    if (auto* spin = qobject_cast<QSpinBox*>(shownAgain))
        QCOMPARE(QVariant(spin->value()), edited);
    else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(shownAgain))
        QCOMPARE(QVariant(decimal->value()), edited);
    else if (auto* combo = qobject_cast<QComboBox*>(shownAgain))
        QCOMPARE(QVariant(combo->currentIndex()), edited);
}

AMBERVAULT_TEST_WIDGETS(TestMyConditionItemData)
#include "tst_myconditionitemdata.moc"
