#include "core/modules/mybasemodbusmodule.h"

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
