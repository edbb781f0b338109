// Infrared codes (table 36) with their data (241), and analogue functions (44).

#include "core/foundation/mylogrepeats.h"
#include "core/io/qfyroio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycodeirclass.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"

#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

constexpr int IrCodeNameFieldSysobj = 64;
constexpr int IrCodeNameReadSysobj = 63;
constexpr int FunctionNameFieldSysobj = 16;
constexpr int FunctionNameReadSysobj = 15;
constexpr int IrEmitterIoTypeSysobj = 19;

template <typename Record>
Record* newIrCodeRecord(MyObxFileTables56::ZvTable56 table)
{
    return static_cast<Record*>(qZV2_TableManager::allocateTablePtr(table));
}

} // namespace

// ---------------------------------------------------------------- fillers

bool MyObxFileTablesFiller56::fillObject(MyCodeIrClass& code, const MyObxFileTables56::SIRCodeV2& record,
                                         const MyObxFileTables56::SIRDataV1& data, const QTextCodec* codec)
{
    if (!record.used)
        return false;
    code.setCodeAction(qFromLittleEndian<quint16>(record.codeAction));
    code.setDeviceType(record.deviceType);
    code.setImageOffset(qFromLittleEndian<quint16>(record.imageOffset));
    code.setName(QObxTools::getQStringFromText(record.name, IrCodeNameReadSysobj, codec));
    code.setRepeat(data.repeat);
    code.setTimeout(data.timeout);
    // All 256 words: a code read from a file has its full length.
    code.setIrData(QByteArray(reinterpret_cast<const char*>(data.data), int(sizeof(data.data))));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SIRCodeV2& record, const MyCodeIrClass& code,
                                        unsigned short dataOffset, unsigned short emitterOffset,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.ioTable = MyObxFileTables56::TableInputs;
    record.ioOffset = qToLittleEndian<quint16>(emitterOffset);
    record.dataTable = MyObxFileTables56::TableIrData;
    record.dataOffset = qToLittleEndian<quint16>(dataOffset);
    record.codeAction = qToLittleEndian<quint16>(quint16(code.getCodeAction()));
    record.imageOffset = qToLittleEndian<quint16>(code.getImageOffset());
    record.deviceType = code.getDeviceType();
    QObxTools::setTextFromQstring(code.getName(), record.name, IrCodeNameFieldSysobj, codec);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SIRDataV1& record, const MyCodeIrClass& code)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.repeat = code.getRepeat();
    record.timeout = code.getTimeout();
    MyObxFileTables56::setIrCodeData(record, code.getDataByteArray(), code.getDataLength());
    return true;
}

bool MyObxFileTablesFiller56::fillObject(MyFunctionClass& function, const MyObxFileTables56::SParamFctTransV2& record,
                                         const QTextCodec* codec)
{
    if (!record.used)
        return false;
    function.setName(QObxTools::getQStringFromText(record.name, FunctionNameReadSysobj, codec));
    function.fillSelectedValue(record.selectedVal);
    function.fillTrueValue(record.trueVal);
    function.setFunctionType(quint8(record.fctType));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SParamFctTransV2& record, const MyFunctionClass& function,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    std::memcpy(record.trueVal, function.getTrueVal(), sizeof(record.trueVal));
    std::memcpy(record.selectedVal, function.getSelectedVal(), sizeof(record.selectedVal));
    record.fctType = quint8(function.getFunctionType());
    QObxTools::setTextFromQstring(function.getName(), record.name, FunctionNameFieldSysobj, codec);
    return true;
}

// ---------------------------------------------------------------- reading

bool MyObxFileReader::CreateIrCodeObjects()
{
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableCodeIr);
    for (int i = 0; i < count; ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SIRCodeV2*>(
            m_tables.getItemInObx(MyObxFileTables56::TableCodeIr, quint16(i)));
        if (!record || !record->used)
            continue;
        const auto* data = static_cast<const MyObxFileTables56::SIRDataV1*>(
            m_tables.getItemInObx(MyObxFileTables56::TableIrData, qFromLittleEndian<quint16>(record->dataOffset)));
        if (!data) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileircodes No Ir data found") << "No Ir data found";
            continue;
        }
        if (!data->used)
            continue;
        MyCodeIrClass code;
        MyObxFileTablesFiller56::fillObject(code, *record, *data, codec);
        code.setOffset(i);
        const int id = m_project.getGlobalData().addIrCode(code);
        MyZvObject* object = sysObjectAtZv2Place(record->ioTable, qFromLittleEndian<quint16>(record->ioOffset));
        if (!object)
            continue;
        if (auto* emitter = dynamic_cast<QFyroIo*>(object))
            emitter->addIrcodeIo(id);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileircodes Unable to convert QBaseIo to")
                << "Unable to convert QBaseIo to QFyroIo";
    }
    return true;
}

bool MyObxFileReader::createFunctionsObjects()
{
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableFunctions);
    for (int i = 0; i < count; ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SParamFctTransV2*>(
            m_tables.getItemInObx(MyObxFileTables56::TableFunctions, quint16(i)));
        MyFunctionClass function;
        if (!record || !MyObxFileTablesFiller56::fillObject(function, *record, codec))
            continue;
        function.m_zv2Offset = i;
        m_project.getGlobalData().addFunction(function);
    }
    return true;
}

// ---------------------------------------------------------------- writing

bool MyObxFileWriter::createIrCodeAndIrDataList(const QTextCodec* codec)
{
    MyGlobalData& global = m_project.getGlobalData();
    // Copies of the codes, their list positions by id, and whether this save
    // wrote each one.
    QList<MyCodeIrClass> codes;
    QHash<int, int> positionById;
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableCodeIr); ++i) {
        MyCodeIrClass code;
        if (!global.getIrCodeByOffset(code, i))
            continue;
        positionById.insert(code.getId(), codes.size());
        codes.append(code);
    }
    QVector<bool> written(codes.size(), false);

    for (QBaseModule* module : m_project.getModuleList()) {
        if (!module)
            continue;
        const auto emitterType = QBaseIoDefs::TypeIo(IrEmitterIoTypeSysobj);
        for (int k = 0; k < module->getNumberOfIo(emitterType); ++k) {
            auto* emitter = dynamic_cast<QFyroIo*>(module->getIo(emitterType, k));
            if (!emitter) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileircodes Unable to convert QBaseIo to")
                    << "Unable to convert QBaseIo to QFyroIo";
                continue;
            }
            for (int p = 0; p < emitter->getIrCodeItemsCount(); ++p) {
                const int position = positionById.value(emitter->getItemIdByOffset(p), -1);
                if (position < 0)
                    continue;
                auto* data = newIrCodeRecord<MyObxFileTables56::SIRDataV1>(MyObxFileTables56::TableIrData);
                MyObxFileTablesFiller56::fillTable(*data, codes.at(position));
                const int dataOffset = m_tables.AddInTable(MyObxFileTables56::TableIrData, data, 0);
                if (dataOffset < 0)
                    continue;
                auto* record = newIrCodeRecord<MyObxFileTables56::SIRCodeV2>(MyObxFileTables56::TableCodeIr);
                MyObxFileTablesFiller56::fillTable(*record, codes.at(position), quint16(dataOffset),
                                                   quint16(emitter->zv2_getOffset()), codec);
                const int offset = m_tables.AddInTable(MyObxFileTables56::TableCodeIr, record, 0);
                if (offset < 0)
                    continue;
                codes[position].setOffset(offset);
                written[position] = true;
            }
        }
    }

    for (int position = 0; position < codes.size(); ++position) {
        MyCodeIrClass& code = codes[position];
        // A code this save did not write keeps no offset of an earlier save,
        // which could now be another code's: links that send it find none.
        if (!written.at(position)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileircodes IR code %1 is listed by no").noquote()
                << QStringLiteral("IR code \"%1\" is listed by no emitter output: not written").arg(code.getName());
            code.setOffset(0);
        }
        global.refreshItem(code, code.getId());
    }
    return true;
}

bool MyObxFileWriter::createFunctionList(const QTextCodec* codec)
{
    MyGlobalData& global = m_project.getGlobalData();
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableFunction); ++i) {
        MyFunctionClass* function = global.getFunctionPointerbyOffset(i);
        if (!function) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileircodes function not found at index").nospace()
                << "function not found at index: " << i;
            continue;
        }
        function->computeTrueValue();
        auto* record = newIrCodeRecord<MyObxFileTables56::SParamFctTransV2>(MyObxFileTables56::TableFunctions);
        MyObxFileTablesFiller56::fillTable(*record, *function, codec);
        function->m_zv2Offset = m_tables.AddInTable(MyObxFileTables56::TableFunctions, record, 0);
    }
    return true;
}
