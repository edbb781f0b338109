// Texts of text inputs and outputs: table 23 "TextesIO", one record per text
// of an I/O, pointing at the shared texts of table 24 "Textes".

#include "core/foundation/mylogrepeats.h"
#include "core/io/mybasetextio.h"
#include "core/io/qtextinputio.h"
#include "core/io/qtextoutputio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"

#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

constexpr int TextInputIoTypeSysobj = 4;
constexpr int TextOutputIoTypeSysobj = 5;

// Module types whose text I/Os are written: XLINO01, XLINO02 and XAKU02.
bool hasWrittenTextIos(int moduleType)
{
    return moduleType == 22 || moduleType == 28 || moduleType == 43;
}

} // namespace

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SStrIOV1& record, unsigned short ioOffset,
                                        unsigned short textOffset)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.ioTable = MyObxFileTables56::TableInputs;
    record.ioOffset = qToLittleEndian<quint16>(ioOffset);
    record.textTable = MyObxFileTables56::TableTextes;
    record.textOffset = qToLittleEndian<quint16>(textOffset);
    return true;
}

MyZvObject* MyObxFileReader::sysObjectAtZv2Place(int table, int offset)
{
    ZvTable56 known = ZvTable56(0);
    quint64 usn = 0;
    if (table > 0 && table <= 0xFF && offset >= 0 && offset <= 0xFFFF
        && qZV2_TableManager::validateTableNumber(quint8(table), known))
        usn = m_tables.getUsnFromIoZv2TableOffset(known, quint16(offset));
    MyZvObject* object = usn != 0 ? m_objectMap.value(usn, nullptr) : nullptr;
    if (!object)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilestrings Error : USN not found for ZV2").noquote()
            << "Error : USN not found for ZV2 Offset" << QStringLiteral("%1-%2").arg(table).arg(offset);
    return object;
}

bool MyObxFileReader::createStringObject()
{
    const QTextCodec* codec = m_tables.getMainCodec();
    MyGlobalData& global = m_project.getGlobalData();
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableTextesIO);
    for (int i = 0; i < count; ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SStrIOV1*>(
            m_tables.getItemInObx(MyObxFileTables56::TableTextesIO, quint16(i)));
        if (!record || !record->used)
            continue;
        MyZvObject* object = sysObjectAtZv2Place(record->ioTable, qFromLittleEndian<quint16>(record->ioOffset));
        if (!object)
            continue;
        auto* io = dynamic_cast<QBaseIo*>(object);
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilestrings Io not froundfrom SstrIo")
                << "Io not froundfrom SstrIo";
            continue;
        }
        const auto* text = static_cast<const MyObxFileTables56::SStrV1*>(
            m_tables.getItemInObx(MyObxFileTables56::TableTextes, qFromLittleEndian<quint16>(record->textOffset)));
        if (!text)
            continue;
        QExplicitlySharedDataPointer<MyTextItem> item =
            global.addText(QObxTools::getQStringFromText(text->text, int(sizeof(text->text)), codec));
        item->zv2_addOffset(i);
        const int type = int(io->getQBaseIoType());
        MyBaseTextIo* textIo = nullptr;
        if (type == TextInputIoTypeSysobj)
            textIo = dynamic_cast<QTextInputIo*>(io);
        else if (type == TextOutputIoTypeSysobj)
            textIo = dynamic_cast<QTextOutputIo*>(io);
        if (textIo)
            textIo->addTextItem(item);
    }
    return true;
}

QBaseIo* MyObxFileReader::zv2_getIofromStringIooffset(int offset)
{
    if (offset < 0 || offset > 0xFFFF)
        return nullptr;
    const auto* record = static_cast<const MyObxFileTables56::SStrIOV1*>(
        m_tables.getItemInObx(MyObxFileTables56::TableTextesIO, quint16(offset)));
    if (!record)
        return nullptr;
    const quint8 table = record->ioTable;
    if (table != MyObxFileTables56::TableInputs && table != MyObxFileTables56::TableVariable
        && table != MyObxFileTables56::TableVariableSysteme)
        return nullptr;
    return dynamic_cast<QBaseIo*>(sysObjectAtZv2Place(table, qFromLittleEndian<quint16>(record->ioOffset)));
}

bool MyObxFileWriter::CreateStringIoList(const QTextCodec*)
{
    QList<MyBaseTextIo*> textIos;
    for (QBaseModule* module : m_project.getModuleList()) {
        if (!module || !hasWrittenTextIos(int(module->getModuleType())))
            continue;
        const auto inputType = QBaseIoDefs::TypeIo(TextInputIoTypeSysobj);
        for (int k = 0; k < module->getNumberOfIo(inputType); ++k) {
            if (auto* input = dynamic_cast<QTextInputIo*>(module->getIo(inputType, k)))
                textIos.append(input);
        }
        const auto outputType = QBaseIoDefs::TypeIo(TextOutputIoTypeSysobj);
        for (int k = 0; k < module->getNumberOfIo(outputType); ++k) {
            if (auto* output = dynamic_cast<QTextOutputIo*>(module->getIo(outputType, k)))
                textIos.append(output);
        }
    }
    for (MyBaseTextIo* io : textIos) {
        for (const QExplicitlySharedDataPointer<MyTextItem>& item : io->getListTextItem()) {
            if (!item)
                continue;
            item->zv2_clearListOffset();
            const int textOffset = m_tables.zv2_addSstrItem(item->getCurrentText());
            if (textOffset < 0)
                continue;
            auto* record = static_cast<MyObxFileTables56::SStrIOV1*>(
                qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableTextesIO));
            MyObxFileTablesFiller56::fillTable(*record, quint16(io->zv2_getOffset()), quint16(textOffset));
            const int offset = m_tables.AddInTable(MyObxFileTables56::TableTextesIO, record, 0);
            if (offset >= 0)
                item->zv2_addOffset(offset);
        }
    }
    return true;
}
