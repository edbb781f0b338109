#include "core/modules/bus/myramq02module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include "core/modules/mybusmoduletools.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"

#include <QDataStream>
#include <QDebug>

MyRamq02Module::MyRamq02Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XRAMQ02, record, codec)
{
}

MyRamq02Module::MyRamq02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XRAMQ02, absoluteAdr, version)
{
}

MyRamq02Module::~MyRamq02Module() = default;

QString MyRamq02Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/ModBus3Ico");
}

QVersionNumber MyRamq02Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

void MyRamq02Module::setParam(const MyParamRamq02Module& param)
{
    m_param = param;
    for (QBaseModule* child : getChildModules()) {
        if (auto* device = dynamic_cast<MyBaseModbusModule*>(child)) {
            if (MyParamBaseModbusModule* deviceParam = device->getParam())
                deviceParam->getComCfg().setComConfig(m_param.getSerialCfgConst());
        }
    }
}

MyBaseModbusModule* MyRamq02Module::getModulebySlaveId(quint16 slaveId) const
{
    for (QBaseModule* child : getChildModules()) {
        auto* device = dynamic_cast<MyBaseModbusModule*>(child);
        if (device && device->getSlaveId() == slaveId)
            return device;
    }
    return nullptr;
}

QString MyRamq02Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyRamq02Module::isBaseIpModule() const
{
    return false;
}

MyStatusData MyRamq02Module::updateStatus(MyStatusData status)
{
    // Nothing changes here, so nothing is reported, and the interface is not
    // shown present by a push.
    MyBusModuleTools::isPushForModule(*this, status);
    return MyStatusData();
}

MyStatusData MyRamq02Module::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

int MyRamq02Module::getNumberOfIo() const
{
    return 0;
}

int MyRamq02Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return 0;
}

QBaseIo* MyRamq02Module::getIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* MyRamq02Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    Q_UNUSED(type)
    Q_UNUSED(index)
    return nullptr;
}

int MyRamq02Module::getIoTypeIndex(const QBaseIo* io) const
{
    Q_UNUSED(io)
    return -1;
}

int MyRamq02Module::getMaxNumberOfChildren() const
{
    return MaxChildren;
}

bool MyRamq02Module::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool MyRamq02Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

void MyRamq02Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << m_param;
    QBaseModule::serializeParam(stream);
}

void MyRamq02Module::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myramq02module MyRamq02Module : Unable to")
            << "MyRamq02Module : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myramq02module Unexpected version, unable to")
            << "Unexpected version, unable to read param";
        return;
    }
    MyParamRamq02Module param;
    stream >> param;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myramq02module MyRamq02Module : Unable to")
            << "MyRamq02Module : Unable to deSerializeParam version";
        return;
    }
    setParam(param);
    QBaseModule::deSerializeParam(stream);
}
