#include "core/modules/virtual/mybasevirtualmodule.h"

#include <QDataStream>
#include <QDebug>

MyBaseVirtualModule::MyBaseVirtualModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                         const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseVirtualModule::MyBaseVirtualModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                         const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseVirtualModule::~MyBaseVirtualModule() = default;

void MyBaseVirtualModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void MyBaseVirtualModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok) {
        qWarning() << "MyBaseVirtualModule : Unable to deSerializeParam version";
        return;
    }
    if (version != ParamVersion) {
        qWarning() << "Unexpected version, unable to read param";
        return;
    }
    QBaseModule::deSerializeParam(stream);
}
