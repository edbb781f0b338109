#include "core/modules/family/mybasepushbuttonmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

#include <optional>

template <class Led>
MyBasePushButtonModule<Led>::MyBasePushButtonModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                                    const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

template <class Led>
MyBasePushButtonModule<Led>::MyBasePushButtonModule(const QBaseModuleDefs::ModuleType& type,
                                                    const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

template <class Led>
MyBasePushButtonModule<Led>::~MyBasePushButtonModule()
{
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_leds);
    MyBusModuleTools::deleteIos(m_sensors);
}

template <class Led>
bool MyBasePushButtonModule<Led>::isLedType(QBaseIoDefs::TypeIo type) const
{
    const MyPushButtonFamily& family = pushButtonFamily();
    return type == family.ledType || (family.ledAlias != QBaseIoDefs::TypeUnknown && type == family.ledAlias);
}

template <class Led>
bool MyBasePushButtonModule<Led>::isSensorType(QBaseIoDefs::TypeIo type) const
{
    return pushButtonFamily().sensorIcon && type == QBaseIoDefs::TypeTempIo;
}

template <class Led>
template <class Result, class Fn>
Result MyBasePushButtonModule<Led>::onListOf(QBaseIoDefs::TypeIo type, Fn fn, Result otherwise) const
{
    if (type == QBaseIoDefs::TypeInputIo)
        return fn(m_inputs);
    if (isLedType(type))
        return fn(m_leds);
    if (isSensorType(type))
        return fn(m_sensors);
    return otherwise;
}

template <class Led>
void MyBasePushButtonModule<Led>::createModelIos(const MyPushButtonModel& model)
{
    MyPushButtonTools::appendKeys(this, model, m_inputs, m_leds);
    const char* sensorIcon = pushButtonFamily().sensorIcon;
    if (!sensorIcon)
        return;
    auto* sensor = new QTempIo(this, 2 * model.keys);
    m_sensors.append(sensor);
    MyTempSensorTools::setUpSensor(*sensor, MyPushButtonTools::modelText(model, model.sensorName).arg(getRefName()),
                                   QString::fromLatin1(sensorIcon));
}

template <class Led>
QString MyBasePushButtonModule<Led>::getNodeIcon() const
{
    return QString();
}

template <class Led>
QString MyBasePushButtonModule<Led>::getMenuIcon()
{
    return QString();
}

template <class Led>
QVersionNumber MyBasePushButtonModule<Led>::getVirtualVersion()
{
    return QVersionNumber(255);
}

template <class Led>
bool MyBasePushButtonModule<Led>::isBaseIpModule() const
{
    return false;
}

template <class Led>
MyStatusData MyBasePushButtonModule<Led>::updateStatus(MyStatusData status)
{
    return MyPushButtonTools::applyPush(*this, status);
}

template <class Led>
MyStatusData MyBasePushButtonModule<Led>::getStatus(const MyZvEnum::StatusType& type) const
{
    const MyPushButtonFamily& family = pushButtonFamily();
    QList<MyPushButtonTools::ReadOutGroup> groups = {{MyZvEnum::StatusInputs, QBaseIoDefs::TypeInputIo},
                                                     {MyZvEnum::StatusOutputs, family.ledType}};
    if (family.sensorIcon)
        groups.append({MyZvEnum::StatusTempSensors, QBaseIoDefs::TypeTempIo});
    return MyPushButtonTools::readOut(*this, type, groups);
}

template <class Led>
QBaseIo* MyBasePushButtonModule<Led>::getInputOfLedFollow(QBaseIo* io) const
{
    return MyPushButtonTools::inputOfLed(io, m_leds, m_inputs, pushButtonFamily().notLedLine);
}

template <class Led>
QBaseIo* MyBasePushButtonModule<Led>::getLedIOInput(QBaseIo* io) const
{
    return MyPushButtonTools::ledOfInput(io, m_inputs, m_leds, pushButtonFamily().silentLedOfInput);
}

template <class Led>
int MyBasePushButtonModule<Led>::getNumberOfIo() const
{
    return m_inputs.size() + m_leds.size() + m_sensors.size();
}

template <class Led>
int MyBasePushButtonModule<Led>::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return getNumberOfIo();
    return onListOf(type, [](const auto& ios) { return int(ios.size()); }, pushButtonFamily().otherTypeCount);
}

template <class Led>
QBaseIo* MyBasePushButtonModule<Led>::getIo(int index) const
{
    QBaseIo* io = MyBusModuleTools::ioAt(index, m_inputs, m_leds, m_sensors);
    const MyPushButtonFamily& family = pushButtonFamily();
    if (!io && family.logOutOfRange && index >= getNumberOfIo()) {
        // The offset past the start of the last list.
        const int start = m_inputs.size() + (family.sensorIcon ? m_leds.size() : 0);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasepushbuttonmodule Io not found, offset out of")
            << "Io not found, offset out of range" << index - start;
    }
    return io;
}

template <class Led>
QBaseIo* MyBasePushButtonModule<Led>::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return getIo(index);
    return onListOf(
        type, [index](const auto& ios) { return MyBusModuleTools::ioAt(index, ios); }, static_cast<QBaseIo*>(nullptr));
}

template <class Led>
QBaseIo* MyBasePushButtonModule<Led>::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

template <class Led>
QBaseIo* MyBasePushButtonModule<Led>::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds);
}

template <class Led>
QBaseIo* MyBasePushButtonModule<Led>::getSensorIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_sensors);
}

template <class Led>
int MyBasePushButtonModule<Led>::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    const auto indexIn = [io](const auto& ios) { return std::optional<int>(MyBusModuleTools::indexOfIo(ios, io)); };
    if (const std::optional<int> index = onListOf(type, indexIn, std::optional<int>()))
        return *index;
    if (const char* line = pushButtonFamily().otherTypeLine)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasepushbuttonmodule line 194") << line << int(type);
    return -1;
}

template <class Led>
void MyBasePushButtonModule<Led>::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

template <class Led>
void MyBasePushButtonModule<Led>::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QString::fromLatin1(pushButtonFamily().blockLogName),
                                          ParamVersion);
}

template <class Led>
void MyBasePushButtonModule<Led>::serializeModelParam(QDataStream& stream, qint32 version) const
{
    MyBusModuleTools::writeModelBlock(stream, version,
                                       [this, &stream] { MyBasePushButtonModule::serializeParam(stream); });
}

template <class Led>
void MyBasePushButtonModule<Led>::deSerializeModelParam(QDataStream& stream, const QString& logName, qint32 version)
{
    MyBusModuleTools::readModelBlock(stream, logName, version,
                                      [this, &stream] { MyBasePushButtonModule::deSerializeParam(stream); });
}

// The LED classes of the families.
template class MyBasePushButtonModule<QOutputC8Io>;
template class MyBasePushButtonModule<QPoluIo>;
template class MyBasePushButtonModule<MyLedIndicatorIo>;
