#include "core/modules/family/mybasemiro0xmodule.h"

#include "core/io/qinputio.h"
#include "core/io/qoutputc8io.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyBaseMiro0xModule::MyBaseMiro0xModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                       const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseMiro0xModule::MyBaseMiro0xModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                       const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseMiro0xModule::~MyBaseMiro0xModule()
{
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_leds);
}

void MyBaseMiro0xModule::createModelIos(const MyPushButtonModel& model)
{
    MyPushButtonTools::appendKeys(this, model, m_inputs, m_leds);
}

QString MyBaseMiro0xModule::getNodeIcon() const
{
    return QString();
}

QString MyBaseMiro0xModule::getMenuIcon()
{
    return QString();
}

QVersionNumber MyBaseMiro0xModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyBaseMiro0xModule::isBaseIpModule() const
{
    return false;
}

MyStatusData MyBaseMiro0xModule::updateStatus(MyStatusData status)
{
    return MyPushButtonTools::applyPush(*this, status);
}

MyStatusData MyBaseMiro0xModule::getStatus(const MyZvEnum::StatusType& type) const
{
    return MyPushButtonTools::readOut(*this, type,
                                      {{MyZvEnum::StatusInputs, QBaseIoDefs::TypeInputIo},
                                       {MyZvEnum::StatusOutputs, QBaseIoDefs::TypeOutputC8Io}});
}

QBaseIo* MyBaseMiro0xModule::getInputOfLedFollow(QBaseIo* io) const
{
    return MyPushButtonTools::inputOfLed(io, m_leds, m_inputs, "output is not a QOutputC8Io *");
}

QBaseIo* MyBaseMiro0xModule::getLedIOInput(QBaseIo* io) const
{
    return MyPushButtonTools::ledOfInput(io, m_inputs, m_leds, true);
}

int MyBaseMiro0xModule::getNumberOfIo() const
{
    return m_inputs.size() + m_leds.size();
}

int MyBaseMiro0xModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
        return m_leds.size();
    default:
        return 0;
    }
}

QBaseIo* MyBaseMiro0xModule::getIo(int index) const
{
    QBaseIo* io = MyBusModuleTools::ioAt(index, m_inputs, m_leds);
    if (!io && index >= getNumberOfIo())
        qDebug() << "Io not found, offset out of range" << index - m_inputs.size();
    return io;
}

QBaseIo* MyBaseMiro0xModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::ioAt(index, m_inputs);
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
        return MyBusModuleTools::ioAt(index, m_leds);
    default:
        return nullptr;
    }
}

QBaseIo* MyBaseMiro0xModule::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

QBaseIo* MyBaseMiro0xModule::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds);
}

int MyBaseMiro0xModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
        return MyBusModuleTools::indexOfIo(m_leds, io);
    default:
        qDebug() << "Type of Io not handled in MyMiro0xBaseModule" << int(io->getQBaseIoType());
        return -1;
    }
}

void MyBaseMiro0xModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyBaseMiro0xModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyMiro0xBaseModule"), ParamVersion);
}

void MyBaseMiro0xModule::serializeModelParam(QDataStream& stream) const
{
    MyBusModuleTools::writeModelBlock(stream, ModelParamVersion,
                                       [this, &stream] { MyBaseMiro0xModule::serializeParam(stream); });
}

void MyBaseMiro0xModule::deSerializeModelParam(QDataStream& stream, const MyPushButtonModel& model)
{
    MyBusModuleTools::readModelBlock(stream, QString::fromLatin1(model.className), ModelParamVersion,
                                      [this, &stream] { MyBaseMiro0xModule::deSerializeParam(stream); });
}
