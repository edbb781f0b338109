#include "core/modules/mybasemodbusmodule.h"

#include "core/params/myparambasemodbusmodule.h"

#include <QDebug>

MyBaseModbusModule::MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                       const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseModbusModule::MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                       const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseModbusModule::~MyBaseModbusModule() = default;

quint16 MyBaseModbusModule::getSlaveId() const
{
    if (!m_param) {
        qCritical() << "getSlaveId: m_param not initialized !! ";
        return 0;
    }
    return m_param->getIdSlave();
}

void MyBaseModbusModule::setSlaveId(quint16 slaveId)
{
    if (!m_param) {
        qCritical() << "setSlaveId: m_param not initialized !! ";
        return;
    }
    m_param->setIdSlave(slaveId);
}

void MyBaseModbusModule::setParam(const MyParamBaseModbusModule& param)
{
    if (!m_param) {
        qCritical() << "setParam: m_param not initialized !! ";
        return;
    }
    *m_param = param;
}

MyParamBaseModbusModule* MyBaseModbusModule::getParam()
{
    return m_param.get();
}

const MyParamBaseModbusModule* MyBaseModbusModule::getParamConst() const
{
    return m_param.get();
}
