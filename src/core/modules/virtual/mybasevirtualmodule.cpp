/*
 * Writes and reads one layer of a module's parameter block: a version number, followed by whatever
 * the module base adds. Both directions keep that order, because each layer reads on from where
 * the one before it stopped.
 */
#include "core/modules/virtual/mybasevirtualmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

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
    // The braces list the versions accepted here. Raising ParamVersion without keeping 1 in that
    // list would turn blocks saved with version 1 into unknown ones.
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasevirtualmodule MyBaseVirtualModule : Unable to")
            << "MyBaseVirtualModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasevirtualmodule Unexpected version, unable to")
            << "Unexpected version, unable to read param";
        // The module base's reader is not called, so its fields keep the values they had.
        return;
    }
    QBaseModule::deSerializeParam(stream);
}
