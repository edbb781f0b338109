#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/mytolmrecord.h"

#include <QtDebug>
#include <QtEndian>

namespace {

// The record of the object's parameter location in the given table; null when
// the object has none or the record is missing.
quint8* extraDataParamRecord(const qZV2_TableManager& tables, quint64 identity, MyObxFileTables56::ZvTable56 table)
{
    const QPair<unsigned char, unsigned short> place = tables.getParamZv2TableOffsetFromUsn(identity);
    // Table byte 0: no location (index 0 may hold a record).
    if (place.first == 0)
        return nullptr;
    return static_cast<quint8*>(tables.getItemInObx(table, place.second));
}

void extraDataVariableRooms(qZV2_TableManager& tables, const MyHouseLayout& house, const QVarObj& variable,
                            MyObxFileTables56::ZvTable56 table)
{
    if (variable.getRoomId() == 0)
        return;
    auto* record = static_cast<MyObxFileTables56::SVarV4*>(tables.getItemInObx(table, quint16(variable.zv2_getOffset())));
    if (record)
        record->roomIndex = qToLittleEndian(house.getZv2_roomOffset(variable.getRoomId()));
}

} // namespace

void MyObxFileWriter::createExtraDataIoStep(const QBaseModule& module)
{
    const MyHouseLayout& house = m_project.getHouseLayoutRef();
    const int count = module.getNumberOfIo();
    for (int index = 0; index < count; ++index) {
        QBaseIo* io = module.getIo(index);
        if (!io)
            continue;
        if (io->getRoomId() != 0) {
            auto* record = static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs,
                                                                   quint16(io->zv2_getOffset())));
            if (record)
                record->roomOffset = qToLittleEndian(house.getZv2_roomOffset(io->getRoomId()));
        }
        if (io->getZvIoObjType() != QBaseIoDefs::TypeTempIo)
            continue;
        auto* sensor = dynamic_cast<QTempIo*>(io);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterextradata Unable to convert QBaseIo to")
                << "Unable to convert QBaseIo to QTempIo";
            continue;
        }
        auto* record = reinterpret_cast<MyObxFileTables56::SParamSondeV4*>(
            extraDataParamRecord(m_tables, sensor->getExtendedAddr(), MyObxFileTables56::TableParametre127));
        if (record)
            addStructPlageAndDependencies(sensor, record);
    }
}

bool MyObxFileWriter::createExtraDataList(const QTextCodec* codec)
{
    Q_UNUSED(codec)
    const MyHouseLayout& house = m_project.getHouseLayoutRef();
    for (QBaseModule* module : m_project.getModuleList()) {
        switch (int(module->getModuleType())) {
        case QBaseModuleDefs::XSONA01:
            createXsonaExtraParam(module);
            break;
        case QBaseModuleDefs::XVOKEN01:
        case QBaseModuleDefs::XJALEN02: {
            auto* voken = dynamic_cast<MyBaseVokenModule*>(module);
            if (!voken) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterextradata Unable to convert QBaseModule to")
                    << "Unable to convert QBaseModule to QVoken01Module";
                continue;
            }
            quint8* moduleRecord =
                extraDataParamRecord(m_tables, module->getExtendedAddr(), MyObxFileTables56::TableParametre48);
            if (!moduleRecord)
                continue;
            for (int output = 0; output < 6; ++output) {
                auto* io = dynamic_cast<QVokenOutIo*>(voken->getOutIo(output));
                if (!io)
                    continue;
                quint8* outRecord =
                    extraDataParamRecord(m_tables, io->getExtendedAddr(), MyObxFileTables56::TableParametre48);
                if (!outRecord) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterextradata Struct SparamVOKENout not found")
                            .noquote()
                        << "Struct SparamVOKENout not found: " + io->getIoName();
                    continue;
                }
                const int function = io->getOutputFunctionType();
                moduleRecord[4 + output] = quint8(function);
                if (MyParamDataRecord::vokenOutDrivesOutput(quint8(function)) && io->getOutput()) {
                    outRecord[14] = MyObxFileTables56::TableInputs;
                    qToLittleEndian<quint16>(quint16(io->getOutput()->zv2_getOffset()), outRecord + 16);
                }
            }
            break;
        }
        case QBaseModuleDefs::XOLM02:
        case QBaseModuleDefs::XOLM04: {
            auto* screen = dynamic_cast<QXolm02Module*>(module);
            if (!screen) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterextradata Unable to convert QBaseModule to")
                    << "Unable to convert QBaseModule to QXolm02Module";
                return false;
            }
            auto* record = reinterpret_cast<MyObxFileTables56::STOLM_ParamV3*>(
                extraDataParamRecord(m_tables, module->getExtendedAddr(), MyObxFileTables56::TableParamTolm));
            if (!record)
                continue;
            MyTolmRecord::LayoutOffsets offsets = MyTolmRecord::defaultLayoutOffsets();
            if (!screen->isDefaultScreenLayout()) {
                offsets.display = quint16(screen->getScreenLayoutConst().getZv2_houseOffset());
                offsets.tempPage = quint16(screen->getZv2_temperatureLayoutOffset());
                offsets.clockPage = quint16(screen->getZv2_clockLayoutOffset());
            }
            record->screenTable = MyObxFileTables56::TableXolm02Screen;
            record->tempPageTable = MyObxFileTables56::TableXolm02ScreenDetail;
            record->clockPageTable = MyObxFileTables56::TableXolm02ScreenDetail;
            record->displayOffset = qToLittleEndian(offsets.display);
            record->tempPageOffset = qToLittleEndian(offsets.tempPage);
            record->clockPageOffset = qToLittleEndian(offsets.clockPage);
            break;
        }
        default:
            break;
        }
        createExtraDataIoStep(*module);
    }
    for (const QVarObj* variable : m_project.getVariableList())
        extraDataVariableRooms(m_tables, house, *variable, MyObxFileTables56::TableVariable);
    for (const QVarSysObj* varSys : m_project.getVariableSysList())
        extraDataVariableRooms(m_tables, house, *varSys, MyObxFileTables56::TableVariableSysteme);
    return true;
}
