/*
 * Keeps the one input of an analogue link and turns its thresholds into text. The input class
 * given at construction decides which of the six pointers is in use, so storing, reading back and
 * replacing the input all depend on that class. Thresholds sit in the two input-value bytes for a
 * 0-10 V input and in a MyParamLinkEnv record for a sensor, and the copy constructor resets them
 * when the class changes. The description picks its source by the class and by the type of action;
 * a function link reads a function id from the same two bytes.
 */
#include "core/links/mybaselinkanalog.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qin10vio.h"
#include "core/params/myparamlinkenv.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myobxmanager.h"

#include <QDebug>

MyBaseLinkAnalog::MyBaseLinkAnalog(MyObxManager* project, QBaseIo* input, QBaseIoDefs::TypeIo inputClass)
    : QBaseLink(project)
    , m_inputClass(inputClass)
{
    // m_inputClass is already set by the initialiser list; the call switches on it to choose the
    // pointer to fill.
    setInputOfClass(input);
    if (inputClass != QBaseIoDefs::TypeIn10VIo)
        setParamLinkInput(new MyParamLinkEnv());
}

MyBaseLinkAnalog::MyBaseLinkAnalog(const MyBaseLinkAnalog& other, QBaseIo* input, QBaseIoDefs::TypeIo inputClass)
    : QBaseLink(other)
    , m_inputClass(inputClass)
{
    // With no input given, the source's pointer for the requested class is taken. A source of
    // another class has never filled that pointer, so the copy then has no input.
    setInputOfClass(input ? input : other.inputOfClass(inputClass));
    if (other.m_inputClass == inputClass)
        return;
    // Percent bytes and sensor units do not convert into one another.
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybaselinkanalog Analogue link copied onto")
        << "Analogue link copied onto another kind of input: thresholds reset";
    // A function link holds its function id in these two bytes. The id does not depend on the
    // input's unit, so only real thresholds are zeroed.
    if (getTypeAction() != TA_FUNCTION) {
        setInputValue1(0);
        setInputValue2(0);
    }
    // A sensor starts from an empty thresholds record; a 0-10 V input keeps
    // its thresholds in the input values, so a sensor's record must go (the
    // writer would save it instead of them).
    if (inputClass != QBaseIoDefs::TypeIn10VIo)
        setParamLinkInput(new MyParamLinkEnv());
    else if (dynamic_cast<const MyParamLinkEnv*>(getParamLinkInput()))
        setParamLinkInput(nullptr);
}

// Stores without a check: the static_cast needs an object that really is of the class m_inputClass
// names. Only that class's pointer is written, so inputOfClass() returns null for the other
// classes. A class outside the six stores nothing and leaves getInput() null.
void MyBaseLinkAnalog::setInputOfClass(QBaseIo* input)
{
    switch (m_inputClass) {
    case QBaseIoDefs::TypeIn10VIo:
        m_in10V = static_cast<QIn10VIo*>(input);
        break;
    case QBaseIoDefs::TypeHumidityIo:
        m_humidity = static_cast<MyHumidityIo*>(input);
        break;
    case QBaseIoDefs::TypePressureIo:
        m_pressure = static_cast<MyPressureIo*>(input);
        break;
    case QBaseIoDefs::TypeLuxIo:
        m_lux = static_cast<MyLuxIo*>(input);
        break;
    case QBaseIoDefs::TypeCo2Io:
        m_co2 = static_cast<MyCo2Io*>(input);
        break;
    case QBaseIoDefs::TypeWindIo:
        m_wind = static_cast<MyWindIo*>(input);
        break;
    default:
        break;
    }
}

QBaseIo* MyBaseLinkAnalog::inputOfClass(QBaseIoDefs::TypeIo inputClass) const
{
    switch (inputClass) {
    case QBaseIoDefs::TypeIn10VIo:
        return m_in10V;
    case QBaseIoDefs::TypeHumidityIo:
        return m_humidity;
    case QBaseIoDefs::TypePressureIo:
        return m_pressure;
    case QBaseIoDefs::TypeLuxIo:
        return m_lux;
    case QBaseIoDefs::TypeCo2Io:
        return m_co2;
    case QBaseIoDefs::TypeWindIo:
        return m_wind;
    default:
        return nullptr;
    }
}

QBaseIo* MyBaseLinkAnalog::getInput() const
{
    return inputOfClass(m_inputClass);
}

bool MyBaseLinkAnalog::isAnalogInputClass(int type)
{
    switch (type) {
    case QBaseIoDefs::TypeIn10VIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
        return true;
    default:
        return false;
    }
}

// The I/O type is asked first, then the dynamic_cast confirms that the object's real class agrees,
// which is what the static_cast in setInputOfClass() depends on. inputClass is written even when
// that cast fails, so use it only after a non-null result.
QBaseIo* MyBaseLinkAnalog::analogInputOf(QBaseIo* io, QBaseIoDefs::TypeIo& inputClass)
{
    if (!io || !isAnalogInputClass(io->getQBaseIoType()))
        return nullptr;
    inputClass = io->getQBaseIoType();
    bool isClass = false;
    switch (inputClass) {
    case QBaseIoDefs::TypeIn10VIo:
        isClass = dynamic_cast<QIn10VIo*>(io);
        break;
    case QBaseIoDefs::TypeHumidityIo:
        isClass = dynamic_cast<MyHumidityIo*>(io);
        break;
    case QBaseIoDefs::TypePressureIo:
        isClass = dynamic_cast<MyPressureIo*>(io);
        break;
    case QBaseIoDefs::TypeLuxIo:
        isClass = dynamic_cast<MyLuxIo*>(io);
        break;
    case QBaseIoDefs::TypeCo2Io:
        isClass = dynamic_cast<MyCo2Io*>(io);
        break;
    // Only the wind input is left here, because isAnalogInputClass() has let just the six classes
    // through. A class added there needs its own case here, or it would be tested as MyWindIo.
    default:
        isClass = dynamic_cast<MyWindIo*>(io);
        break;
    }
    return isClass ? io : nullptr;
}

bool MyBaseLinkAnalog::replaceAnalogInput(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!isIoReplaceable(oldIo, newIo) || oldIo != getInput())
        return false;
    // The class has to stay the same because the thresholds remain as they are, in the unit and
    // place that belong to that class.
    QBaseIoDefs::TypeIo newClass = QBaseIoDefs::TypeUnknown;
    if (!analogInputOf(newIo, newClass) || newClass != m_inputClass)
        return false;
    setInputOfClass(newIo);
    return true;
}

bool MyBaseLinkAnalog::getFunction(MyFunctionClass& function, int id) const
{
    return m_project && m_project->getGlobalData().getFunction(function, id);
}

// Both bytes are read unsigned before they are joined; a negative low byte would set all the bits
// above it. Input values 44 and 1 give 1 * 256 + 44 = 300.
int MyBaseLinkAnalog::getFunctionId() const
{
    return int(getSecondLinkRefValue()) << 8 | getFirstLinkRefValue();
}

// The input values are signed bytes: id 200 is stored as -56 and comes back as 200 through the
// quint8 cast in getFirstLinkRefValue().
void MyBaseLinkAnalog::setFunctionId(int id)
{
    setInputValue1(qint8(id & 0xFF));
    setInputValue2(qint8((id >> 8) & 0xFF));
}

bool MyBaseLinkAnalog::sensorValueText(const char* context, QString& text) const
{
    // A missing record, or one of another class, ends here with text unchanged;
    // analogDescription() then returns its placeholder.
    const auto* thresholds = dynamic_cast<const MyParamLinkEnv*>(getParamLinkInput());
    if (!thresholds)
        return false;
    const auto decimal = [](double value) { return QString::number(value, 'f', 1); };
    // Lux thresholds are whole numbers with accessors of their own. The other sensors use the
    // double values, shown with one decimal, so 45 reads as 45.0.
    const QString from = m_inputClass == QBaseIoDefs::TypeLuxIo ? QString::number(thresholds->analogUintFrom())
                                                                 : decimal(thresholds->analogDoubleFrom());
    const QString to = m_inputClass == QBaseIoDefs::TypeLuxIo ? QString::number(thresholds->analogUintTo())
                                                               : decimal(thresholds->analogDoubleTo());
    const bool range = getTypeAction() == TA_VALUE_BETWEEN;
    const char* rangeText = nullptr;
    QString single;
    switch (m_inputClass) {
    case QBaseIoDefs::TypeHumidityIo:
        rangeText = " %1 %rH to %2 %rH";
        single = QStringLiteral("%1 %rH");
        break;
    case QBaseIoDefs::TypePressureIo:
        rangeText = " %1 hPa to %2 hPa";
        single = QStringLiteral("%1 hPa");
        break;
    case QBaseIoDefs::TypeLuxIo:
        rangeText = " %1 lx to %2 lx";
        single = QStringLiteral("%1 lx");
        break;
    case QBaseIoDefs::TypeCo2Io:
        rangeText = " %1 ppm to %2 ppm";
        single = QStringLiteral("%1 ppm");
        break;
    // Wind is the sensor left over. Its record holds either an angle or a speed, and the flag
    // selects the unit for both limits.
    default:
        if (thresholds->getUseWindAngle()) {
            rangeText = " %1° to %2°";
            single = QStringLiteral("%1°");
        } else {
            rangeText = " %1 km/h to %2 km/h";
            single = QStringLiteral("%1 km/h");
        }
        break;
    }
    // A single comparison shows the lower threshold only and leaves the upper one out.
    text += range ? QCoreApplication::translate(context, rangeText).arg(from, to) : single.arg(from);
    return true;
}

QString MyBaseLinkAnalog::analogDescription(const char* context, bool hex, bool local) const
{
    QString text = getTypeActionText() + QLatin1Char(' ');
    const EnumTypeAction typeAction = getTypeAction();
    const bool comparison = typeAction == TA_VALUE_ABOVE || typeAction == TA_VALUE_UNDER
        || typeAction == TA_VALUE_EQUAL || typeAction == TA_VALUE_BETWEEN;
    if (typeAction != TA_FUNCTION && !comparison)
        return QString();
    if (typeAction != TA_FUNCTION) {
        if (m_inputClass == QBaseIoDefs::TypeIn10VIo) {
            // The input itself converts the byte to text, so without an input there is nothing to
            // show.
            if (!m_in10V)
                return QString();
            const QString first = m_in10V->getInputValueinString(getFirstLinkRefValue());
            text += typeAction == TA_VALUE_BETWEEN
                ? QCoreApplication::translate(context, " %1 to %2")
                      .arg(first, m_in10V->getInputValueinString(getSecondLinkRefValue()))
                : first;
        } else if (!sensorValueText(context, text)) {
            return QStringLiteral("???");
        }
    } else {
        MyFunctionClass function;
        if (getFunction(function, getFunctionId())) {
            // This assignment drops the action text put in at the start. A function that is found
            // ends the description here, without the link's own command and delay.
            text = function.getName() + QLatin1Char(' ') + QCoreApplication::translate(context, "on: ");
            text += QLatin1Char(' ') + getOutputLinkText(hex, local, true);
            text += conditionCountDescription(context);
            return text;
        }
        // An id without a function replaces the action text by this message; the output, command,
        // delay and conditions still follow.
        text = QCoreApplication::translate(context, "input function missing");
    }
    text += QLatin1Char(' ') + getOutputLinkText(hex, local, true);
    text += QStringLiteral(" [") + getActionText() + QLatin1Char(']');
    text += delayDescription(context);
    text += conditionCountDescription(context);
    return text;
}
