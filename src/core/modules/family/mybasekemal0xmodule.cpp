#include "core/modules/family/mybasekemal0xmodule.h"

#include "core/io/qinputio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyBaseKemal0xModule::MyBaseKemal0xModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                         const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseKemal0xModule::MyBaseKemal0xModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                         const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseKemal0xModule::~MyBaseKemal0xModule()
{
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_leds);
    MyBusModuleTools::deleteIos(m_sensors);
}

void MyBaseKemal0xModule::createModelIos(const MyPushButtonModel& model)
{
    MyPushButtonTools::appendKeys(this, model, m_inputs, m_leds);
    auto* sensor = new QTempIo(this, 2 * model.keys);
    m_sensors.append(sensor);
    MyTempSensorTools::setUpSensor(*sensor, MyPushButtonTools::modelText(model, model.sensorName).arg(getRefName()),
                                   QStringLiteral(":/Icons/XkemaTemp"));
}

QString MyBaseKemal0xModule::getNodeIcon() const
{
    return QString();
}

QString MyBaseKemal0xModule::getMenuIcon()
{
    return QString();
}

QVersionNumber MyBaseKemal0xModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyBaseKemal0xModule::isBaseIpModule() const
{
    return false;
}

MyStatusData MyBaseKemal0xModule::updateStatus(MyStatusData status)
{
    return MyPushButtonTools::applyPush(*this, status);
}

MyStatusData MyBaseKemal0xModule::getStatus(const MyZvEnum::StatusType& type) const
{
    return MyPushButtonTools::readOut(*this, type,
                                      {{MyZvEnum::StatusInputs, QBaseIoDefs::TypeInputIo},
                                       {MyZvEnum::StatusOutputs, QBaseIoDefs::TypeOutputC8Io},
                                       {MyZvEnum::StatusTempSensors, QBaseIoDefs::TypeTempIo}});
}

QBaseIo* MyBaseKemal0xModule::getInputOfLedFollow(QBaseIo* io) const
{
    return MyPushButtonTools::inputOfLed(io, m_leds, m_inputs, "output is not a QOutputC8Io *");
}

QBaseIo* MyBaseKemal0xModule::getLedIOInput(QBaseIo* io) const
{
    return MyPushButtonTools::ledOfInput(io, m_inputs, m_leds, true);
}

int MyBaseKemal0xModule::getNumberOfIo() const
{
    return m_inputs.size() + m_leds.size() + m_sensors.size();
}

int MyBaseKemal0xModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeOutputC8Io:
        return m_leds.size();
    case QBaseIoDefs::TypeTempIo:
        return m_sensors.size();
    default:
        return 0;
    }
}

QBaseIo* MyBaseKemal0xModule::getIo(int index) const
{
    QBaseIo* io = MyBusModuleTools::ioAt(index, m_inputs, m_leds, m_sensors);
    if (!io && index >= getNumberOfIo())
        qDebug() << "Io not found, offset out of range" << index - m_inputs.size() - m_leds.size();
    return io;
}

QBaseIo* MyBaseKemal0xModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::ioAt(index, m_inputs);
    case QBaseIoDefs::TypeOutputC8Io:
        return MyBusModuleTools::ioAt(index, m_leds);
    case QBaseIoDefs::TypeTempIo:
        return MyBusModuleTools::ioAt(index, m_sensors);
    default:
        return nullptr;
    }
}

QBaseIo* MyBaseKemal0xModule::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

QBaseIo* MyBaseKemal0xModule::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds);
}

QBaseIo* MyBaseKemal0xModule::getSensorIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_sensors);
}

int MyBaseKemal0xModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTempIo:
        return MyBusModuleTools::indexOfIo(m_sensors, io);
    case QBaseIoDefs::TypeOutputC8Io:
        return MyBusModuleTools::indexOfIo(m_leds, io);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    default:
        qDebug() << "Type of Io not handled in MyKemal0xBaseModule" << int(io->getQBaseIoType());
        return -1;
    }
}

void MyBaseKemal0xModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyBaseKemal0xModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyKemal0xBaseModule"), ParamVersion);
}

void MyBaseKemal0xModule::serializeModelParam(QDataStream& stream) const
{
    MyBusModuleTools::writeModelBlock(stream, ModelParamVersion,
                                       [this, &stream] { MyBaseKemal0xModule::serializeParam(stream); });
}

void MyBaseKemal0xModule::deSerializeModelParam(QDataStream& stream, const MyPushButtonModel& model)
{
    MyBusModuleTools::readModelBlock(stream, QString::fromLatin1(model.className), ModelParamVersion,
                                      [this, &stream] { MyBaseKemal0xModule::deSerializeParam(stream); });
}
