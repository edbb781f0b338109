#include "core/modules/family/mybasepoluxmodule.h"

const MyPushButtonFamily MyBasePoluxModule::Family = {
    QBaseIoDefs::TypePoluIo, QBaseIoDefs::TypeLedIo, nullptr, -1, false, "No output selected", false,
    "Type of Io not handled in MyBasePuloxModule", "MyBasePoluxModule"};

MyBasePoluxModule::MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                     const QTextCodec* codec)
    : MyBasePushButtonModule(type, record, codec)
{
    m_paramBx.setBeepValue(QParamBx::Tick);
}

MyBasePoluxModule::MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                     const QVersionNumber& version)
    : MyBasePushButtonModule(type, absoluteAdr, version)
{
    m_paramBx.setBeepValue(QParamBx::Tick);
}
