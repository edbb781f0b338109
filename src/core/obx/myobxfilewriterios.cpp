#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qin10vio.h"
#include "core/io/qnepoio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"

#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

constexpr quint16 ObxNoNextIo = 0xFFFF;

void setObxNextIo(TIn* record, int next)
{
    record->nextInOffset = qToLittleEndian<quint16>(next < 0 ? ObxNoNextIo : quint16(next));
}

quint32 nepoTravelMs(const QTime& time)
{
    return time.isValid() ? quint32(time.msecsSinceStartOfDay()) : 0u;
}

} // namespace

int MyObxFileWriter::appendIoRecord(QBaseIo* io, TIn* record)
{
    const unsigned long long identity = io ? io->getExtendedAddr() : 0;
    return m_tables.AddInTable(MyObxFileTables56::TableInputs, record, identity);
}

void MyObxFileWriter::createIoRecords(QBaseModule& module, int moduleIndex, const QTextCodec* codec)
{
    auto* moduleRecord =
        static_cast<TModule*>(m_tables.getItemInObx(MyObxFileTables56::TableModules, quint16(moduleIndex)));
    if (!moduleRecord)
        return;
    switch (int(module.getModuleType())) {
    case 7:
    case 34: createNepoIoRecords(module, *moduleRecord, codec); break;
    case 22: createRsIoRecords(module, *moduleRecord, codec); break;
    case 23: createXkolaIoRecords(module, *moduleRecord, codec); break;
    case 30: createNepoBtIoRecords(module, *moduleRecord, codec); break;
    case 31: createIn10VIoRecords(module, *moduleRecord, codec); break;
    default: createGeneralIoRecords(module, *moduleRecord, codec); break;
    }
}

void MyObxFileWriter::createGeneralIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec)
{
    const int count = module.getNumberOfIo();
    moduleRecord.firstInOffset = qToLittleEndian<quint16>(ObxNoNextIo);
    TIn* previous = nullptr;
    bool first = true;
    for (int i = 0; i < count; ++i) {
        QBaseIo* io = module.getIo(i);
        if (!io)
            continue;
        TIn* record = m_tables.newRecordFromObject(io, codec);
        setObxNextIo(record, -1);
        const int index = appendIoRecord(io, record);
        if (index < 0)
            continue;
        if (previous)
            setObxNextIo(previous, index);
        previous = record;
        if (first) {
            moduleRecord.firstInOffset = qToLittleEndian<quint16>(quint16(index));
            first = false;
        }
        createIoParamRecord(*io, reinterpret_cast<char*>(record), codec);
        io->zv2_setOffset(index);
    }
}

void MyObxFileWriter::createNepoIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec)
{
    const int count = module.getNumberOfIo();
    for (int i = 0; i < count; ++i) {
        auto* shutter = dynamic_cast<QNepoIo*>(module.getIo(i));
        if (!shutter) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterios Unable to convert QBaseIo to")
                << "Unable to convert QBaseIo to QNepoIo";
            continue;
        }
        const quint32 upMs = nepoTravelMs(shutter->getUpTimeout());
        const quint32 downMs = nepoTravelMs(shutter->getDownTimeout());
        // A byte holds 255 units of 2 s: a longer time is written 255, reported.
        const MyParamDataRecord::InlineBytes units = MyParamDataRecord::inlineNepo(downMs, upMs);
        if (upMs / 2000u > 255u || downMs / 2000u > 255u)
            reportShutterTimeCut(*shutter);

        TIn* up = m_tables.newRecordFromObject(shutter, codec);
        up->ioNum = qToLittleEndian<quint16>(quint16(2 * i));
        up->paramOffset[0] = units.second;
        const int upIndex = appendIoRecord(shutter, up);
        if (upIndex >= 0) {
            shutter->zv2_setOffset(upIndex);
            if (i == 0)
                moduleRecord.firstInOffset = qToLittleEndian<quint16>(quint16(upIndex));
        }
        TIn* down = m_tables.newRecordFromObject(shutter, codec);
        down->ioNum = qToLittleEndian<quint16>(quint16(2 * i + 1));
        down->paramOffset[0] = units.first;
        appendIoRecord(shutter, down);
    }
}

void MyObxFileWriter::createRsIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec)
{
    for (QBaseIoDefs::TypeIo type : {QBaseIoDefs::TypeStringInputIo, QBaseIoDefs::TypeStringOutputIo}) {
        const int count = module.getNumberOfIo(type);
        for (int k = 0; k < count; ++k) {
            QBaseIo* io = module.getIo(type, k);
            if (!io)
                continue;
            TIn* record = m_tables.newRecordFromObject(io, codec);
            setObxNextIo(record, -1);
            const int index = appendIoRecord(io, record);
            if (index < 0)
                continue;
            createIoParamRecord(*io, reinterpret_cast<char*>(record), codec);
            io->zv2_setOffset(index);
            if (type == QBaseIoDefs::TypeStringInputIo && k == 0)
                moduleRecord.firstInOffset = qToLittleEndian<quint16>(quint16(index));
        }
    }
}

void MyObxFileWriter::createXkolaIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec)
{
    QBaseIo* fan = module.getIo(QBaseIoDefs::TypeFanIo, 0);
    TIn* previous = nullptr;
    if (fan) {
        TIn* record = m_tables.newRecordFromObject(fan, codec);
        setObxNextIo(record, -1);
        const int index = appendIoRecord(fan, record);
        if (index >= 0) {
            fan->zv2_setOffset(index);
            moduleRecord.firstInOffset = qToLittleEndian<quint16>(quint16(index));
            previous = record;
        }
    }
    // The master expects two outputs it no longer drives after the fan.
    for (quint16 number = 1; number <= 2; ++number) {
        auto* dummy = static_cast<TIn*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableInputs));
        dummy->used = 1;
        dummy->localAdr = qToLittleEndian<quint16>(module.getLocalAdr());
        dummy->ioNum = qToLittleEndian<quint16>(number);
        QObxTools::setTextFromQstring(QStringLiteral("Dummy XKOLA output"), dummy->name, 0, codec);
        setObxNextIo(dummy, -1);
        const int index = appendIoRecord(nullptr, dummy);
        if (index < 0)
            continue;
        if (previous)
            setObxNextIo(previous, index);
        previous = dummy;
    }
    const int relays = module.getNumberOfIo(QBaseIoDefs::TypeTorIo);
    for (int k = 0; k < relays; ++k) {
        QBaseIo* relay = module.getIo(QBaseIoDefs::TypeTorIo, k);
        if (!relay)
            continue;
        TIn* record = m_tables.newRecordFromObject(relay, codec);
        setObxNextIo(record, -1);
        const int index = appendIoRecord(relay, record);
        if (index < 0)
            continue;
        if (previous)
            setObxNextIo(previous, index);
        previous = record;
        relay->zv2_setOffset(index);
    }
}

void MyObxFileWriter::createNepoBtIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec)
{
    QBaseIo* shutter = module.getIo(0);
    if (!shutter)
        return;
    TIn* first = m_tables.newRecordFromObject(shutter, codec);
    first->ioNum = 0;
    const int index = appendIoRecord(shutter, first);
    if (index < 0)
        return;
    setObxNextIo(first, index + 1);
    shutter->zv2_setOffset(index);
    moduleRecord.firstInOffset = qToLittleEndian<quint16>(quint16(index));
    TIn* second = m_tables.newRecordFromObject(shutter, codec);
    second->ioNum = qToLittleEndian<quint16>(1);
    setObxNextIo(second, -1);
    appendIoRecord(nullptr, second);
}

void MyObxFileWriter::createIn10VIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec)
{
    auto* in10V = dynamic_cast<QIn10VModule*>(&module);
    if (!in10V) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterios Error module in10V not found")
            << "Error module in10V not found";
        return;
    }
    QIn10VIo* analog = in10V->getAnalogIo();
    if (!analog) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterios Error Io in10V not found") << "Error Io in10V not found";
        return;
    }
    auto* record = static_cast<TIn*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableInputs));
    const int index = appendIoRecord(analog, record);
    if (index < 0)
        return;
    moduleRecord.firstInOffset = qToLittleEndian<quint16>(quint16(index));
    analog->zv2_setOffset(index);

    const bool temperatureMode = in10V->getConfigurationType() == In10VTypes::TypeIn10VSensor;
    QTempIo* temperature = in10V->getTemperatureIo();
    if (temperatureMode) {
        if (!temperature) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterios Error QtempIo in10V not found")
                << "Error QtempIo in10V not found";
            return;
        }
        temperature->fillStructFromObject(record, codec);
        temperature->zv2_setOffset(index);
    } else {
        analog->fillStructFromObject(record, codec);
    }

    MyObxFileTables56::SData32V4 analogParam{};
    if (!MyObxFileTablesFiller56::fillTable(analogParam, *in10V, codec))
        return;
    setObxNextIo(record, -1);
    auto* analogBytes = reinterpret_cast<quint8*>(&analogParam);
    if (temperatureMode) {
        record->moduleConfig = MyObxFileTablesFiller56::AnalogModeTemperature;
        if (CreateParamTables(MyObxFileTables56::TableInputs, temperature, reinterpret_cast<char*>(record), codec)
            && record->paramTable == MyObxFileTables56::TableParametre127) {
            analogBytes[MyObxFileTablesFiller56::AnalogSensorTableAt] = MyObxFileTables56::TableParametre127;
            analogBytes[MyObxFileTablesFiller56::AnalogSensorOffsetAt] = record->paramOffset[0];
            analogBytes[MyObxFileTablesFiller56::AnalogSensorOffsetAt + 1] = record->paramOffset[1];
        }
    } else {
        record->moduleConfig = MyObxFileTablesFiller56::AnalogModeInput;
        if (analog->getImage(0) == 165 || analog->getImage(0) == 5) {
            analog->setImage(163, 0);
            analog->setImage(135, 1);
            record->image[0] = qToLittleEndian<quint16>(163);
            record->image[1] = qToLittleEndian<quint16>(135);
        }
    }
    void* block = qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableParametre32);
    std::memcpy(block, &analogParam, sizeof(analogParam));
    const int paramIndex = m_tables.AddInTable(MyObxFileTables56::TableParametre32, block, 0);
    if (paramIndex < 0)
        return;
    record->paramTable = MyObxFileTables56::TableParametre32;
    record->paramOffset[0] = quint8(paramIndex & 0xFF);
    record->paramOffset[1] = quint8((paramIndex >> 8) & 0xFF);
    m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(analog->getExtendedAddr()),
                                          qMakePair(quint8(MyObxFileTables56::TableParametre32), quint16(paramIndex)));
}
