#include "core/obx/myobxfilewriter.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/doorstation/mydoorstationitemforobx.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/params/myparamxolm0xobx.h"

#include <QIODevice>
#include <QVariant>
#include <QtDebug>

MyObxFileWriter::ModuleRecordResult MyObxFileWriter::putModuleQtDataLine(QIODevice& device, const QVariant& value,
                                                                         const char* failure)
{
    const QByteArray line = qtDataLine(value);
    if (line.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterdoorstation line 18") << failure;
        return ModuleRecordResult::NotWritten;
    }
    if (!putObxBytes(device, line)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterdoorstation line 22") << failure;
        return ModuleRecordResult::DeviceFailed;
    }
    return ModuleRecordResult::Written;
}

MyObxFileWriter::ModuleRecordResult MyObxFileWriter::writeModuleQtDataRecord(QIODevice& device,
                                                                             const QBaseModule* module)
{
    if (!module)
        return ModuleRecordResult::NoRecord;
    switch (module->getModuleType()) {
    case QBaseModuleDefs::XOLM05: {
        const auto* screen = dynamic_cast<const MyXolm05Module*>(module);
        if (!screen) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterdoorstation Unable to cast MyXolm05Module")
                << "Unable to cast MyXolm05Module";
            return ModuleRecordResult::NotWritten;
        }
        MyParamXolm0xObx record;
        record.setModuleAdr(screen->getAbsoluteAdr());
        record.setParamModule(screen->getParamXolm());
        return putModuleQtDataLine(device, QVariant::fromValue(record), "Failed to serialize MyParamXolm0xObx");
    }
    case QBaseModuleDefs::DOORSTATION: {
        const auto* station = dynamic_cast<const MyBaseDoorStationModule*>(module);
        if (!station) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterdoorstation Unable to cast")
                << "Unable to cast MyBaseDoorStationModule";
            return ModuleRecordResult::NotWritten;
        }
        MyDoorStationItemForObx record;
        record.setModuleAdr(station->getAbsoluteAdr());
        record.setDoorStationItem(station->getDoorStationItem().dynamicCast<MyDoorBirdItem>());
        return putModuleQtDataLine(device, QVariant::fromValue(record),
                                          "Failed to serialize MyDoorStationItemForObx");
    }
    default:
        return ModuleRecordResult::NoRecord;
    }
}
