// The value editors of condition rows on inputs and outputs: which editors
// each I/O type gets, what each action shows, and the record bytes they load
// and write.

#include "gui/links/myconditionitemdata.h"

#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/params/qparamsensor.h"
#include "core/project/qobxtools.h"
#include "gui/widgets/widgetutils.h"

#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

namespace ConditionIoRowTools {
constexpr int IoPlainRowHeight = 42;
constexpr int ValueSpinWidth = 75;
constexpr int ChoiceComboWidth = 140;
constexpr int TempSpinWidth = 60;
constexpr double WindSpeedMaximum = 100;
constexpr double WindAngleMaximum = 360;

QSpinBox* valueSpinBox(int maximum, const QString& suffix)
{
    auto* spin = new QSpinBox();
    spin->setRange(0, maximum);
    spin->setSuffix(suffix);
    // Never narrower than its widest value with the unit, which the fixed width cuts in some fonts.
    spin->setMaximumWidth(qMax(ValueSpinWidth, spin->sizeHint().width()));
    return spin;
}

bool isDimmerType(int type)
{
    return type == QBaseIoDefs::TypeDimIo || type == QBaseIoDefs::TypeOut10VIo || type == QBaseIoDefs::TypeDaliIo
        || type == QBaseIoDefs::TypeBvokIo;
}

bool isEnvDecimalType(int type)
{
    return type == QBaseIoDefs::TypeHumidityIo || type == QBaseIoDefs::TypePressureIo
        || type == QBaseIoDefs::TypeCo2Io || type == QBaseIoDefs::TypeWindIo;
}

bool isRangeAction(int action)
{
    return action == MyCondition::CondActValueBetween;
}

bool isSingleValueAction(int action)
{
    return action == MyCondition::CondActValueHigher || action == MyCondition::CondActValueLower
        || action == MyCondition::CondActValueEqual;
}
} // namespace ConditionIoRowTools

using namespace ConditionIoRowTools;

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

double MyConditionItemData::DataToDouble(const quint8* bytes)
{
    return (bytes[0] * 256 + bytes[1]) + bytes[2] / 10.0;
}

void MyConditionItemData::setDoubleToData(double value, quint8* bytes)
{
    // Counted in tenths first: a one-decimal value such as 2.3 is stored in
    // binary just below itself, and truncating x and x * 10 apart would lose
    // its tenth.
    const long long tenths = std::llround(std::trunc(value * 10 + (value >= 0 ? 1e-6 : -1e-6)));
    const auto whole = quint16(tenths / 10);
    bytes[0] = quint8(whole >> 8);
    bytes[1] = quint8(whole & 0xFF);
    bytes[2] = quint8(tenths % 10);
}

int MyConditionItemData::ioType() const
{
    QBaseIo* io = m_condition ? m_condition->getQBaseIo() : nullptr;
    return io ? int(io->getQBaseIoType()) : 0;
}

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

void MyConditionItemData::buildIoSettings()
{
    const int type = ioType();
    const int action = m_condition->getConditionDataConst().conditionAction;
    const quint8* data = m_condition->getConditionDataConst().data;
    if (isDimmerType(type)) {
        m_spinValue1 = valueSpinBox(100, QStringLiteral("%"));
        m_settingsLayout->addWidget(m_spinValue1);
        addNoSettingsLabel();
        m_settingsLayout->addStretch();
        const bool levelAction = action == MyCondition::CondActLevelHigher || action == MyCondition::CondActLevelLower;
        m_spinValue1->setValue(levelAction ? byte(5) : 0);
        return;
    }
    switch (type) {
    case QBaseIoDefs::TypeTempIo:
        buildTempSettings();
        break;
    case QBaseIoDefs::TypeXhumoComboIo:
        m_spinValue1 = valueSpinBox(3, QString());
        m_spinValue1->setPrefix(tr("Speed") + QStringLiteral(": "));
        m_modeComboA = new QComboBox();
        m_modeComboA->addItem(tr("Off"), 0);
        m_modeComboA->addItem(tr("Heat"), 8);
        m_modeComboA->addItem(tr("Cool"), 16);
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_modeComboA);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(
            action == MyCondition::CondActFanSpeed || action == MyCondition::CondActFanValve ? byte(5) : 0);
        if (action == MyCondition::CondActFanValve)
            setComboVal(m_modeComboA, byte(5));
        break;
    case QBaseIoDefs::TypeFanIo:
        m_spinValue1 = valueSpinBox(3, QString());
        m_spinValue1->setPrefix(tr("Speed") + QStringLiteral(": "));
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(byte(5));
        break;
    case QBaseIoDefs::TypeIn10VIo:
        m_spinValue1 = valueSpinBox(100, QStringLiteral("%"));
        m_spinValue2 = valueSpinBox(100, QStringLiteral("%"));
        connect(m_spinValue1, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &MyConditionItemData::cb_itemSpinboxValueChanged);
        connect(m_spinValue2, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &MyConditionItemData::cb_itemSpinboxBtwValueChanged);
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_spinValue2);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(byte(5));
        m_spinValue2->setValue(byte(6));
        break;
    case QBaseIoDefs::TypeDmxIo:
        m_spinValue1 = valueSpinBox(255, QString());
        m_choiceCombo = new QComboBox();
        m_choiceCombo->setMaximumWidth(ChoiceComboWidth);
        fillDmxCombo();
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_choiceCombo);
        m_spinValue1->setValue(byte(7));
        m_choiceCombo->setCurrentIndex(setDmxChannelCondition());
        break;
    case QBaseIoDefs::TypeLuxIo:
        m_spinValue1 = valueSpinBox(16000, tr(" Lux"));
        m_spinValue2 = valueSpinBox(16000, tr(" Lux"));
        m_settingsLayout->addWidget(m_spinValue1);
        m_settingsLayout->addWidget(m_spinValue2);
        m_settingsLayout->addStretch();
        m_spinValue1->setValue(byte(5) * 256 + byte(6));
        m_spinValue2->setValue(byte(7) * 256 + byte(8));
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
        connect(m_rbSpeed, &QRadioButton::clicked, this, &MyConditionItemData::cb_itemRbKnotsClicked);
        connect(m_rbAngle, &QRadioButton::clicked, this, &MyConditionItemData::cb_itemRbKnotsClicked);
        m_settingsLayout->addWidget(m_rbSpeed);
        m_settingsLayout->addWidget(m_rbAngle);
        m_settingsLayout->addStretch();
        // The unit first: an angle above the speed maximum would be cut on loading.
        (byte(11) == 1 ? m_rbAngle : m_rbSpeed)->setChecked(true);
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
        m_spinValue1->setValue(byte(7));
        setComboVal(m_choiceCombo, byte(5));
        break;
    default:
        addNoSettingsLabel();
        break;
    }
    if (isEnvDecimalType(type)) {
        m_doubleValue1->setValue(DataToDouble(data + 1));
        m_doubleValue2->setValue(DataToDouble(data + 4));
    }
}

void MyConditionItemData::buildTempSettings()
{
    for (QDoubleSpinBox** box : {&m_doubleValue1, &m_doubleValue2}) {
        *box = new QDoubleSpinBox();
        (*box)->setRange(-15, 100);
        (*box)->setSuffix(QStringLiteral("°C"));
        (*box)->setMaximumWidth(TempSpinWidth);
        (*box)->setSingleStep(0.1);
        (*box)->setDecimals(1);
    }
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
    auto* sensor = dynamic_cast<QTempIo*>(m_condition->getQBaseIo());
    const QParamSensor* param = sensor ? sensor->getParamSensorConst() : nullptr;
    if (param) {
        for (MyZvEnum::ModeRegulation mode : {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool,
                                              MyZvEnum::ModeMix, MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry,
                                              MyZvEnum::ModeFan}) {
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

    switch (m_condition->getConditionDataConst().conditionAction) {
    case MyCondition::CondActTempModeIs:
    case MyCondition::CondActTempModeIsNot:
        m_modeComboA->setCurrentText(getTempModeText(MyZvEnum::ModeTemperature(byte(5))));
        break;
    case MyCondition::CondActRegulModeIs:
    case MyCondition::CondActRegulModeIsNot:
        m_modeComboB->setCurrentText(getRegulModeText(MyZvEnum::ModeRegulation(byte(5))));
        break;
    default:
        m_doubleValue1->setValue(QObxTools::zvTempToDouble(byte(5), byte(6)));
        m_doubleValue2->setValue(QObxTools::zvTempToDouble(byte(9), byte(10)));
        setComboModeIndex();
        break;
    }
}

void MyConditionItemData::fillDmxCombo()
{
    auto* dmx = dynamic_cast<QDmxIo*>(m_condition ? m_condition->getQBaseIo() : nullptr);
    if (!dmx) {
        qDebug() << "Error dmx io is null";
        return;
    }
    const QList<QDmxIo::structDmxChannel>& channels = dmx->getChannels();
    for (int index = 0; index < channels.size(); ++index)
        m_choiceCombo->addItem(channels.at(index).name, 1 << index);
}

int MyConditionItemData::setDmxChannelCondition() const
{
    const quint8 bit = byte(5);
    return bit == 0 ? 0 : int(std::floor(std::log2(double(bit))));
}

void MyConditionItemData::setComboModeIndex()
{
    switch (byte(8)) {
    case MyZvEnum::ModeAuto:
        m_choiceCombo->setCurrentIndex(1);
        break;
    case MyZvEnum::ModeAbsence:
        m_choiceCombo->setCurrentIndex(2);
        break;
    case MyZvEnum::ModeComfort:
        m_choiceCombo->setCurrentIndex(3);
        break;
    case MyZvEnum::ModeFrost:
        m_choiceCombo->setCurrentIndex(4);
        break;
    default:
        m_choiceCombo->setCurrentIndex(0);
        break;
    }
}

void MyConditionItemData::cb_itemSpinboxValueChanged(int value)
{
    if (auto* input = dynamic_cast<QIn10VIo*>(m_condition ? m_condition->getQBaseIo() : nullptr))
        m_spinValue1->setToolTip(input->getInputValueinString(value));
}

void MyConditionItemData::cb_itemSpinboxBtwValueChanged(int value)
{
    if (auto* input = dynamic_cast<QIn10VIo*>(m_condition ? m_condition->getQBaseIo() : nullptr))
        m_spinValue2->setToolTip(input->getInputValueinString(value));
}

void MyConditionItemData::cb_itemRbKnotsClicked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_rbSpeed || !m_rbAngle || !m_doubleValue1 || !m_doubleValue2)
        return;
    const bool angle = m_rbAngle->isChecked();
    for (QDoubleSpinBox* box : {m_doubleValue1, m_doubleValue2}) {
        box->setSuffix(angle ? tr(" °") : tr(" km/h"));
        box->setMaximum(angle ? WindAngleMaximum : WindSpeedMaximum);
    }
}

void MyConditionItemData::ioComboChanged(int action, bool known)
{
    const int type = ioType();
    const int layoutHeight = m_rowLayout->minimumSize().height() + 4;
    int height = IoPlainRowHeight;
    const auto show = [](QWidget* widget, bool visible) {
        if (widget)
            widget->setVisible(visible);
    };
    if (isDimmerType(type)) {
        const bool level = action == MyCondition::CondActLevelHigher || action == MyCondition::CondActLevelLower;
        show(m_label1, !level);
        show(m_spinValue1, level);
        if (level)
            height = layoutHeight;
    } else if (type == QBaseIoDefs::TypeTempIo) {
        const bool range = action == MyCondition::CondActSetPointBetween || action == MyCondition::CondActTempBetween;
        const bool tempMode = action == MyCondition::CondActTempModeIs || action == MyCondition::CondActTempModeIsNot;
        const bool regulMode = action == MyCondition::CondActRegulModeIs || action == MyCondition::CondActRegulModeIsNot;
        const bool values = !tempMode && !regulMode;
        show(m_doubleValue1, values);
        show(m_choiceCombo, values);
        show(m_doubleValue2, range);
        show(m_modeComboA, tempMode);
        show(m_modeComboB, regulMode);
    } else if (type == QBaseIoDefs::TypeXhumoComboIo) {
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
    emit geometryChanged(m_row, height);
}

void MyConditionItemData::writeIo(MyCondition::EnumConditionAction action)
{
    // A row whose object was null offers nothing and keeps the bare action.
    if (!m_condition->getQBaseIo())
        return;
    const int type = ioType();
    const auto value1 = [this]() { return m_spinValue1 ? m_spinValue1->value() : 0; };
    const auto value2 = [this]() { return m_spinValue2 ? m_spinValue2->value() : 0; };
    const auto comboData = [](QComboBox* combo) { return quint8(combo ? combo->currentData().toInt() : 0); };
    const auto writeDecimal = [this](int first, QDoubleSpinBox* box) {
        quint8 bytes[3];
        setDoubleToData(box->value(), bytes);
        for (int i = 0; i < 3; ++i)
            setByte(first + i, bytes[i]);
    };
    const auto writeWord = [this](int first, int value) {
        setByte(first, quint8(value >> 8));
        setByte(first + 1, quint8(value & 0xFF));
    };
    const bool range = action == MyCondition::CondActValueBetween;
    if (isDimmerType(type) || type == QBaseIoDefs::TypeFanIo) {
        setByte(5, quint8(value1()));
        return;
    }
    switch (type) {
    case QBaseIoDefs::TypeTempIo:
        if (action == MyCondition::CondActTempModeIs || action == MyCondition::CondActTempModeIsNot) {
            setByte(5, comboData(m_modeComboA));
        } else if (action == MyCondition::CondActRegulModeIs || action == MyCondition::CondActRegulModeIsNot) {
            setByte(5, comboData(m_modeComboB));
        } else {
            const QPair<quint8, quint8> first = QObxTools::doubleToZvTemp(m_doubleValue1->value());
            const QPair<quint8, quint8> second = QObxTools::doubleToZvTemp(m_doubleValue2->value());
            setByte(5, first.first);
            setByte(6, first.second);
            setByte(9, second.first);
            setByte(10, second.second);
            setByte(8, comboData(m_choiceCombo));
        }
        break;
    case QBaseIoDefs::TypeXhumoComboIo:
        setByte(5, action == MyCondition::CondActFanValve ? comboData(m_modeComboA) : quint8(value1()));
        break;
    case QBaseIoDefs::TypeIn10VIo:
        setByte(5, quint8(value1()));
        if (range)
            setByte(6, quint8(value2()));
        break;
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeRgbwIo: {
        const bool bare = action == MyCondition::CondActChannelOn || action == MyCondition::CondActChannelOff;
        setByte(5, comboData(m_choiceCombo));
        setByte(7, bare ? 0 : quint8(value1()));
        break;
    }
    case QBaseIoDefs::TypeLuxIo:
        writeWord(5, value1());
        if (range)
            writeWord(7, value2());
        break;
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
        writeDecimal(5, m_doubleValue1);
        if (range)
            writeDecimal(8, m_doubleValue2);
        if (type == QBaseIoDefs::TypeWindIo)
            setByte(11, m_rbAngle && m_rbAngle->isChecked() ? 1 : 0);
        break;
    default:
        m_condition->setConditionAction(action);
        break;
    }
}
