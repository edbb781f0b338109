// The value editors of condition rows on inputs and outputs: which editors
// each I/O type gets, what each action shows, and the record bytes they load
// and write.

#include "core/foundation/mylogrepeats.h"
#include "gui/links/myconditionitemdata.h"

#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/links/myconditionrowcodec.h"
#include "core/params/qparamsensor.h"
#include "gui/widgets/widgetutils.h"

#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>


namespace ConditionIoRowTools {
constexpr int IoPlainRowHeight = 42;
constexpr int ValueSpinWidth = 75;
constexpr int ChoiceComboWidth = 140;
constexpr int TempSpinWidth = 60;
constexpr double WindSpeedMaximum = 100;
constexpr double WindAngleMaximum = 360;

// Builds a whole-number editor from 0 to the given maximum. QSpinBox clamps what it is given, so a
// stored value above the maximum shows as the maximum. The box has no parent yet; the caller has
// to add it to a layout.
QSpinBox* valueSpinBox(int maximum, const QString& suffix)
{
    auto* spin = new QSpinBox();
    spin->setRange(0, maximum);
    spin->setSuffix(suffix);
    // Never narrower than its widest value with the unit, which the fixed width cuts in some fonts.
    spin->setMaximumWidth(qMax(ValueSpinWidth, spin->sizeHint().width()));
    return spin;
}

// Asks the codec for the type's shape, so the choice of editors follows the same grouping as the
// stored bytes.
bool isDimmerType(int type)
{
    return MyConditionRowCodec::shapeOf(type) == MyConditionRowCodec::Shape::Dimmer;
}

// True for types edited through the pair of decimal boxes. Every type that passes here needs a
// buildDecimalPair() call in buildIoSettings(), which afterwards uses both boxes without a null
// check.
bool isEnvDecimalType(int type)
{
    const MyConditionRowCodec::Shape shape = MyConditionRowCodec::shapeOf(type);
    return shape == MyConditionRowCodec::Shape::Decimal || shape == MyConditionRowCodec::Shape::Wind;
}

bool isRangeAction(int action)
{
    return action == MyCondition::CondActValueBetween;
}

// These comparisons need one operand, so ioComboChanged() leaves only the first value editor
// visible for them.
bool isSingleValueAction(int action)
{
    return action == MyCondition::CondActValueHigher || action == MyCondition::CondActValueLower
        || action == MyCondition::CondActValueEqual;
}
} // namespace ConditionIoRowTools

using namespace ConditionIoRowTools;

// The texts double as keys: buildTempSettings() fills its combo boxes with them and selects the
// stored mode by text. Two modes sharing one text could not be told apart there. A value without
// its own case gets the "All mode" text.
QString MyConditionItemData::getTempModeText(const MyZvEnum::ModeTemperature& mode)
{
    switch (mode) {
    case MyZvEnum::ModeAbsence:
        return tr("Absence mode");
    case MyZvEnum::ModeAuto:
        return tr("Automatic mode");
    case MyZvEnum::ModeComfort:
        return tr("Comfort mode");
    case MyZvEnum::ModeFrost:
        return tr("Frost mode");
    default:
        return tr("All mode");
    }
}

// Used like the temperature texts, both to label the items and to find the stored one again, so
// each offered mode needs a text of its own.
QString MyConditionItemData::getRegulModeText(const MyZvEnum::ModeRegulation& mode)
{
    switch (mode) {
    case MyZvEnum::ModeOff:
        return tr("Off mode");
    case MyZvEnum::ModeHeat:
        return tr("Heating mode");
    case MyZvEnum::ModeCool:
        return tr("Cooling mode");
    case MyZvEnum::ModeMix:
        return tr("Mixed mode");
    case MyZvEnum::ModeAutoHvac:
        return tr("Auto HVAC mode");
    case MyZvEnum::ModeDry:
        return tr("Dry mode");
    case MyZvEnum::ModeFan:
        return tr("Fan mode");
    default:
        return tr("All mode");
    }
}

// The bytes 3, 245, 2 stand for 1013.2: 3 * 256 + 245 is the whole part and 2 the tenths.
double MyConditionItemData::DataToDouble(const quint8* bytes)
{
    return MyConditionRowCodec::decimalOf(bytes);
}

void MyConditionItemData::setDoubleToData(double value, quint8* bytes)
{
    MyConditionRowCodec::setDecimal(value, bytes);
}

// Reads the type from the record's object on each call instead of caching it. Without a record or
// an object the result is 0.
int MyConditionItemData::ioType() const
{
    QBaseIo* io = m_condition ? m_condition->getQBaseIo() : nullptr;
    return io ? int(io->getQBaseIoType()) : 0;
}

// Creates both boxes through the addresses of the member pointers, so the loop assigns the members
// themselves. The values are loaded later by buildIoSettings(), and ioComboChanged() decides
// whether the second box is visible.
void MyConditionItemData::buildDecimalPair(double maximum, const QString& suffix)
{
    for (QDoubleSpinBox** box : {&m_doubleValue1, &m_doubleValue2}) {
        *box = new QDoubleSpinBox();
        (*box)->setDecimals(1);
        (*box)->setRange(0, maximum);
        (*box)->setSuffix(suffix);
        m_settingsLayout->addWidget(*box);
    }
}

// Creates the editors of the row's I/O type and loads them from the decoded record, which must
// exist. Editors the type does not use stay null; ioComboChanged() and ioValues() rely on that to
// skip them or read them as 0.
void MyConditionItemData::buildIoSettings()
{
    const int type = ioType();
    const MyCondition::structConditionData& record = m_condition->getConditionDataConst();
    const MyConditionRowValues values = MyConditionRowCodec::decode(type, record);
    // Dimmers are recognised by shape rather than by a single type, so they are handled ahead of
    // the switch. The level box and the label take turns, depending on the action.
    if (isDimmerType(type)) {
        m_spinValue1 = valueSpinBox(100, QStringLiteral("%"));
        m_settingsLayout->addWidget(m_spinValue1);
        addNoSettingsLabel();
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(values.value1);
        return;
    }
    switch (type) {
    case QBaseIoDefs::TypeTempIo:
        buildTempSettings(values);
        break;
    case QBaseIoDefs::TypeXhumoComboIo:
        m_spinValue1 = valueSpinBox(3, QString());
        m_spinValue1->setPrefix(tr("Speed") + QStringLiteral(": "));
        // The item data 0, 8 and 16 is what ioValues() passes to the codec as modeA; the
        // translated texts are for display only.
        m_modeComboA = new QComboBox();
        m_modeComboA->addItem(tr("Off"), 0);
        m_modeComboA->addItem(tr("Heat"), 8);
        m_modeComboA->addItem(tr("Cool"), 16);
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_modeComboA);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(values.value1);
        // The mode is loaded only from a record whose action is the valve one. With any other
        // action the combo box stays on its first item, "Off".
        if (record.conditionAction == MyCondition::CondActFanValve)
            setComboVal(m_modeComboA, values.modeA);
        break;
    case QBaseIoDefs::TypeFanIo:
        m_spinValue1 = valueSpinBox(3, QString());
        m_spinValue1->setPrefix(tr("Speed") + QStringLiteral(": "));
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(values.value1);
        break;
    case QBaseIoDefs::TypeIn10VIo:
        m_spinValue1 = valueSpinBox(100, QStringLiteral("%"));
        m_spinValue2 = valueSpinBox(100, QStringLiteral("%"));
        // Connected before the values are loaded further down, so that a loaded value which
        // changes the box also sets its tooltip.
        connect(m_spinValue1, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &MyConditionItemData::cb_itemSpinboxValueChanged);
        connect(m_spinValue2, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &MyConditionItemData::cb_itemSpinboxBtwValueChanged);
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_spinValue2);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(values.value1);
        m_spinValue2->setValue(values.value2);
        break;
    case QBaseIoDefs::TypeDmxIo:
        m_spinValue1 = valueSpinBox(255, QString());
        m_choiceCombo = new QComboBox();
        m_choiceCombo->setMaximumWidth(ChoiceComboWidth);
        fillDmxCombo();
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_choiceCombo);
        m_spinValue1->setValue(values.value1);
        // The record holds a channel code while the combo box needs a position. The two can be
        // matched because fillDmxCombo() adds the items in channel order, so it has to run before
        // this selection.
        m_choiceCombo->setCurrentIndex(MyConditionRowCodec::dmxChannelIndex(quint8(values.choice)));
        break;
    case QBaseIoDefs::TypeLuxIo:
        m_spinValue1 = valueSpinBox(16000, tr(" Lux"));
        m_spinValue2 = valueSpinBox(16000, tr(" Lux"));
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_spinValue2);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(values.value1);
        m_spinValue2->setValue(values.value2);
        break;
    case QBaseIoDefs::TypeHumidityIo:
        buildDecimalPair(100, tr(" %rH"));
        m_settingsLayout->addStretch();
        break;
    case QBaseIoDefs::TypePressureIo:
        buildDecimalPair(1100, tr(" hPa"));
        m_settingsLayout->addStretch();
        break;
    case QBaseIoDefs::TypeCo2Io:
        buildDecimalPair(40000, tr(" ppm"));
        m_settingsLayout->addStretch();
        break;
    case QBaseIoDefs::TypeWindIo:
        buildDecimalPair(WindSpeedMaximum, tr(" km/h"));
        m_rbSpeed = new QRadioButton(tr("Speed"));
        m_rbAngle = new QRadioButton(tr("Angle"));
        // Both buttons share one slot. They exclude each other as radio buttons with the same
        // parent, so the slot only has to look at one of them.
        connect(m_rbSpeed, &QRadioButton::clicked, this, &MyConditionItemData::cb_itemRbKnotsClicked);
        connect(m_rbAngle, &QRadioButton::clicked, this, &MyConditionItemData::cb_itemRbKnotsClicked);
        m_settingsLayout->addWidget(m_rbSpeed);
        m_settingsLayout->addWidget(m_rbAngle);
        m_settingsLayout->addStretch();
        // The unit first: an angle above the speed maximum would be cut on loading.
        (values.angle ? m_rbAngle : m_rbSpeed)->setChecked(true);
        // setChecked() does not emit clicked(), so the slot is called by hand to set suffix and
        // maximum. For a stored angle of 270 the maximum must already be 360 when the value is
        // loaded after the switch; at 100 the box would show 100.
        cb_itemRbKnotsClicked(true);
        break;
    case QBaseIoDefs::TypeRgbwIo:
        m_spinValue1 = valueSpinBox(255, QString());
        m_choiceCombo = new QComboBox();
        m_choiceCombo->setMaximumWidth(ChoiceComboWidth);
        m_choiceCombo->addItem(tr("Red"), 0);
        m_choiceCombo->addItem(tr("Green"), 1);
        m_choiceCombo->addItem(tr("Blue"), 2);
        m_choiceCombo->addItem(tr("White"), 3);
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_choiceCombo);
        m_spinValue1->setValue(values.value1);
        setComboVal(m_choiceCombo, values.choice);
        break;
    default:
        addNoSettingsLabel();
        break;
    }
    // Loaded only now that the boxes have their final range. QDoubleSpinBox starts with a maximum
    // of 99.99, which would cut a pressure such as 1013.2.
    if (isEnvDecimalType(type)) {
        m_doubleValue1->setValue(values.decimal1);
        m_doubleValue2->setValue(values.decimal2);
    }
}

// Creates the editors for all temperature actions at once: two bounds, a mode filter, a
// temperature mode and a regulation mode. ioComboChanged() then shows those the action needs. Only
// the editors belonging to the stored action are loaded; the others keep their initial state.
void MyConditionItemData::buildTempSettings(const MyConditionRowValues& values)
{
    // Not built with buildDecimalPair(), because temperatures can be negative and the layout puts
    // a stretch between the two boxes.
    for (QDoubleSpinBox** box : {&m_doubleValue1, &m_doubleValue2}) {
        *box = new QDoubleSpinBox();
        (*box)->setRange(-15, 100);
        (*box)->setSuffix(QStringLiteral("°C"));
        (*box)->setMaximumWidth(TempSpinWidth);
        (*box)->setSingleStep(0.1);
        (*box)->setDecimals(1);
    }
    // This combo box is the filter beside the temperature values, so it also offers "every mode".
    // The one for the "mode is" and "mode is not" actions, built next, lists only real modes.
    m_choiceCombo = new QComboBox();
    m_choiceCombo->setMaximumWidth(ChoiceComboWidth);
    for (MyZvEnum::ModeTemperature mode : {MyZvEnum::ModeTempUnknown, MyZvEnum::ModeAuto, MyZvEnum::ModeAbsence,
                                           MyZvEnum::ModeComfort, MyZvEnum::ModeFrost}) {
        // "All modes" is stored as 0.
        const int data = mode == MyZvEnum::ModeTempUnknown ? 0 : int(mode);
        m_choiceCombo->addItem(getTempModeText(mode), data);
    }
    m_modeComboA = new QComboBox();
    for (MyZvEnum::ModeTemperature mode :
         {MyZvEnum::ModeAuto, MyZvEnum::ModeAbsence, MyZvEnum::ModeComfort, MyZvEnum::ModeFrost})
        m_modeComboA->addItem(getTempModeText(mode), int(mode));
    m_modeComboB = new QComboBox();
    // The cast gives null when the object is missing or is no temperature input. The regulation
    // combo box then stays empty, and ioValues() reads its mode as 0.
    auto* sensor = dynamic_cast<QTempIo*>(m_condition->getQBaseIo());
    const QParamSensor* param = sensor ? sensor->getParamSensorConst() : nullptr;
    if (param) {
        for (MyZvEnum::ModeRegulation mode : {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool,
                                              MyZvEnum::ModeMix, MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry,
                                              MyZvEnum::ModeFan}) {
            // Only modes the sensor supports are offered, in the order of the list above rather
            // than in the sensor's own order.
            if (param->getSupportedRegulMode().contains(mode))
                m_modeComboB->addItem(getRegulModeText(mode), int(mode));
        }
    }
    m_settingsLayout->addWidget(m_doubleValue1);
    m_settingsLayout->addStretch(1);
    m_settingsLayout->addWidget(m_doubleValue2);
    m_settingsLayout->addStretch(1);
    m_settingsLayout->addWidget(m_choiceCombo);
    m_settingsLayout->addStretch(1);
    m_settingsLayout->addWidget(m_modeComboA);
    m_settingsLayout->addStretch(1);
    m_settingsLayout->addWidget(m_modeComboB);
    m_settingsLayout->addStretch(10);

    // The stored action decides which decoded fields are loaded, so a mode comparison leaves the
    // temperature boxes and the filter untouched.
    switch (m_condition->getConditionDataConst().conditionAction) {
    case MyCondition::CondActTempModeIs:
    case MyCondition::CondActTempModeIsNot:
        m_modeComboA->setCurrentText(getTempModeText(MyZvEnum::ModeTemperature(values.modeA)));
        break;
    case MyCondition::CondActRegulModeIs:
    case MyCondition::CondActRegulModeIsNot:
        // setCurrentText() on a combo box that is not editable selects the item with that text and
        // does nothing without a match. If the sensor does not offer the stored mode, the first
        // item stays selected.
        m_modeComboB->setCurrentText(getRegulModeText(MyZvEnum::ModeRegulation(values.modeB)));
        break;
    default:
        m_doubleValue1->setValue(values.decimal1);
        m_doubleValue2->setValue(values.decimal2);
        // The filter "every mode" is the first item, code 0.
        setComboVal(m_choiceCombo, values.choice);
        break;
    }
}

// Offers the channels of the row's DMX object by name. If the object is missing or of another
// class, the combo box stays empty and ioValues() reads the choice as 0.
void MyConditionItemData::fillDmxCombo()
{
    auto* dmx = dynamic_cast<QDmxIo*>(m_condition ? m_condition->getQBaseIo() : nullptr);
    if (!dmx) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myconditionitemdataio Error dmx io is null") << "Error dmx io is null";
        return;
    }
    const QList<QDmxIo::structDmxChannel>& channels = dmx->getChannels();
    // Each item carries one bit as its data, not its position: the first channel has 1, the second
    // 2, the third 1 << 2 = 4.
    for (int index = 0; index < channels.size(); ++index)
        m_choiceCombo->addItem(channels.at(index).name, 1 << index);
}

// The box holds a percentage; the input itself turns it into the text shown as tooltip. Nothing
// happens when the row's object is not a 0-10 V input.
void MyConditionItemData::cb_itemSpinboxValueChanged(int value)
{
    if (auto* input = dynamic_cast<QIn10VIo*>(m_condition ? m_condition->getQBaseIo() : nullptr))
        m_spinValue1->setToolTip(input->getInputValueinString(value));
}

// Does the same for the second box, which ioComboChanged() shows only for a range.
void MyConditionItemData::cb_itemSpinboxBtwValueChanged(int value)
{
    if (auto* input = dynamic_cast<QIn10VIo*>(m_condition ? m_condition->getQBaseIo() : nullptr))
        m_spinValue2->setToolTip(input->getInputValueinString(value));
}

// Runs on a click of either button and directly from buildIoSettings(). The argument does not say
// which unit was chosen, so the state is read from the angle button.
void MyConditionItemData::cb_itemRbKnotsClicked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_rbSpeed || !m_rbAngle || !m_doubleValue1 || !m_doubleValue2)
        return;
    const bool angle = m_rbAngle->isChecked();
    for (QDoubleSpinBox* box : {m_doubleValue1, m_doubleValue2}) {
        box->setSuffix(angle ? tr(" °") : tr(" km/h"));
        // Lowering the maximum also clamps the current value: going from angle to speed with 270
        // in the box leaves 100. Going back to angle does not bring 270 back.
        box->setMaximum(angle ? WindAngleMaximum : WindSpeedMaximum);
    }
}

// Shows the editors the chosen action needs, hides others and reports the row height that goes
// with them. Only visibility changes here; hidden editors keep their values and are still read by
// ioValues().
void MyConditionItemData::ioComboChanged(int action, bool known)
{
    const int type = ioType();
    const int layoutHeight = m_rowLayout->minimumSize().height() + 4;
    int height = IoPlainRowHeight;
    // Tolerates null, since a row has only the editors built for its type.
    const auto show = [](QWidget* widget, bool visible) {
        if (widget)
            widget->setVisible(visible);
    };
    if (isDimmerType(type)) {
        const bool level = action == MyCondition::CondActLevelHigher || action == MyCondition::CondActLevelLower;
        // Only the two level comparisons take a number; for other dimmer actions the label takes
        // the place of the box.
        show(m_label1, !level);
        show(m_spinValue1, level);
        if (level)
            height = layoutHeight;
    } else if (type == QBaseIoDefs::TypeTempIo) {
        const bool range = action == MyCondition::CondActSetPointBetween || action == MyCondition::CondActTempBetween;
        const bool tempMode = action == MyCondition::CondActTempModeIs || action == MyCondition::CondActTempModeIsNot;
        const bool regulMode = action == MyCondition::CondActRegulModeIs || action == MyCondition::CondActRegulModeIsNot;
        // Any action that compares no mode shows the first temperature and the mode filter. A
        // range adds the second temperature, so "between" has three editors visible and "higher"
        // two.
        const bool values = !tempMode && !regulMode;
        show(m_doubleValue1, values);
        show(m_choiceCombo, values);
        show(m_doubleValue2, range);
        show(m_modeComboA, tempMode);
        show(m_modeComboB, regulMode);
    } else if (type == QBaseIoDefs::TypeXhumoComboIo) {
        // Speed and valve mode are alternatives, so only one of the two editors is visible for
        // either action.
        if (action == MyCondition::CondActFanSpeed) {
            show(m_modeComboA, false);
            show(m_spinValue1, true);
        } else if (action == MyCondition::CondActFanValve) {
            show(m_modeComboA, true);
            show(m_spinValue1, false);
        } else {
            show(m_modeComboA, false);
        }
    } else if (type == QBaseIoDefs::TypeIn10VIo || type == QBaseIoDefs::TypeLuxIo) {
        // An action the caller marks as not known is treated neither as a range nor as a single
        // comparison, whatever its number is.
        if (known && isRangeAction(action)) {
            show(m_spinValue1, true);
            show(m_spinValue2, true);
            height = layoutHeight;
        } else if (known && isSingleValueAction(action)) {
            show(m_spinValue1, true);
            show(m_spinValue2, false);
            height = layoutHeight;
        } else {
            show(m_spinValue1, false);
        }
    } else if (type == QBaseIoDefs::TypeDmxIo) {
        // Switching a channel on or off needs no level. The channel combo box is left alone,
        // because each DMX action still refers to a channel.
        show(m_spinValue1, action != MyCondition::CondActChannelOn && action != MyCondition::CondActChannelOff);
    } else if (isEnvDecimalType(type)) {
        if (known && isRangeAction(action)) {
            show(m_doubleValue1, true);
            show(m_doubleValue2, true);
            height = layoutHeight;
        } else if (known && isSingleValueAction(action)) {
            show(m_doubleValue1, true);
            show(m_doubleValue2, false);
            height = layoutHeight;
        } else {
            show(m_doubleValue1, false);
        }
    }
    // Emitted on every call, also when the height is the same as before, together with the row
    // number so that the receiver knows which row to resize.
    emit geometryChanged(m_row, height);
}

// Collects the state of all editors, visible or not, without looking at the action. An editor the
// type does not have counts as 0, and so does a combo box with nothing selected, whose data is an
// invalid QVariant.
MyConditionRowValues MyConditionItemData::ioValues() const
{
    const auto comboData = [](QComboBox* combo) { return combo ? combo->currentData().toInt() : 0; };
    MyConditionRowValues values;
    values.value1 = m_spinValue1 ? m_spinValue1->value() : 0;
    values.value2 = m_spinValue2 ? m_spinValue2->value() : 0;
    values.decimal1 = m_doubleValue1 ? m_doubleValue1->value() : 0.0;
    values.decimal2 = m_doubleValue2 ? m_doubleValue2->value() : 0.0;
    values.choice = comboData(m_choiceCombo);
    values.modeA = comboData(m_modeComboA);
    values.modeB = comboData(m_modeComboB);
    values.angle = m_rbAngle && m_rbAngle->isChecked();
    return values;
}

void MyConditionItemData::writeIo(MyCondition::EnumConditionAction action)
{
    // A row whose object was null offers nothing and keeps the bare action.
    if (!m_condition->getQBaseIo())
        return;
    const MyConditionRowValues values = ioValues();
    // The codec writes directly into the record through the reference. When it returns false for
    // this type and action, the row still stores the chosen action, just without values from the
    // editors.
    if (!MyConditionRowCodec::encode(ioType(), action, values, m_condition->getConditionDataRef()))
        m_condition->setConditionAction(action);
}
