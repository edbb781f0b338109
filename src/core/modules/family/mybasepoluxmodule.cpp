#include "core/modules/family/mybasepoluxmodule.h"

#include "core/io/qinputio.h"
#include "core/io/qpoluio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyBasePoluxModule::MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                     const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
    m_paramBx.setBeepValue(QParamBx::Tick);
}

MyBasePoluxModule::MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                     const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
    m_paramBx.setBeepValue(QParamBx::Tick);
}

MyBasePoluxModule::~MyBasePoluxModule()
{
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_leds);
}

void MyBasePoluxModule::createModelIos(const MyPushButtonModel& model)
{
    MyPushButtonTools::appendKeys(this, model, m_inputs, m_leds);
}

QString MyBasePoluxModule::getNodeIcon() const
{
    return QString();
}

QString MyBasePoluxModule::getMenuIcon()
{
    return QString();
}

QVersionNumber MyBasePoluxModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyBasePoluxModule::isBaseIpModule() const
{
    return false;
}

MyStatusData MyBasePoluxModule::updateStatus(MyStatusData status)
{
    return MyPushButtonTools::applyPush(*this, status);
}

MyStatusData MyBasePoluxModule::getStatus(const MyZvEnum::StatusType& type) const
{
    return MyPushButtonTools::readOut(*this, type,
                                      {{MyZvEnum::StatusInputs, QBaseIoDefs::TypeInputIo},
                                       {MyZvEnum::StatusOutputs, QBaseIoDefs::TypePoluIo}});
}

QBaseIo* MyBasePoluxModule::getInputOfLedFollow(QBaseIo* io) const
{
    return MyPushButtonTools::inputOfLed(io, m_leds, m_inputs, "No output selected");
}

QBaseIo* MyBasePoluxModule::getLedIOInput(QBaseIo* io) const
{
    return MyPushButtonTools::ledOfInput(io, m_inputs, m_leds, false);
}

int MyBasePoluxModule::getNumberOfIo() const
{
    return m_inputs.size() + m_leds.size();
}

int MyBasePoluxModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypePoluIo:
        return m_leds.size();
    default:
        return -1;
    }
}

QBaseIo* MyBasePoluxModule::getIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs, m_leds);
}

QBaseIo* MyBasePoluxModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::ioAt(index, m_inputs);
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypePoluIo:
        return MyBusModuleTools::ioAt(index, m_leds);
    default:
        return nullptr;
    }
}

QBaseIo* MyBasePoluxModule::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

QBaseIo* MyBasePoluxModule::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds);
}

int MyBasePoluxModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypePoluIo:
        return MyBusModuleTools::indexOfIo(m_leds, io);
    default:
        qDebug() << "Type of Io not handled in MyBasePuloxModule" << int(io->getQBaseIoType());
        return -1;
    }
}

void MyBasePoluxModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyBasePoluxModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyBasePoluxModule"), ParamVersion);
}

void MyBasePoluxModule::serializeModelParam(QDataStream& stream) const
{
    MyBusModuleTools::writeModelBlock(stream, ModelParamVersion,
                                       [this, &stream] { MyBasePoluxModule::serializeParam(stream); });
}

void MyBasePoluxModule::deSerializeModelParam(QDataStream& stream, const MyPushButtonModel& model)
{
    MyBusModuleTools::readModelBlock(stream, QString::fromLatin1(model.className), ModelParamVersion,
                                      [this, &stream] { MyBasePoluxModule::deSerializeParam(stream); });
}
