// Links of the project file: every link of the project as a record of table
// 3, chained from its owner's record, with its parameter records.

#include "core/foundation/mylogrepeats.h"
#include "core/obx/myobxfilewriter.h"

#include "core/audio/mystationclass.h"
#include "core/io/qbaseio.h"
#include "core/io/qcamio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qbaseparam.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinksetorder.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamlinkxpolu.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"

#include <QDebug>
#include <QtEndian>

#include <climits>

namespace ObxWriterLinksDetail {

using namespace MyObxFileTables56;

// Module types whose text inputs may start a link.
bool moduleWritesTextLinks(int moduleType)
{
    return moduleType == 22 || moduleType == 28 || moduleType == 43;
}

// A system variable's record is at its kind in table 22.
int linkOwnerRecordOffset(const QBaseIo* io)
{
    if (const auto* varSys = dynamic_cast<const QVarSysObj*>(io))
        return varSys->zv2_getOffset();
    return io ? io->zv2_getOffset() : 0;
}

// The "TextesIO" record of a text on one text I/O: a text shown by several
// I/Os has a record on each. Its first record when none is the I/O's.
int linkTextRecordOffset(const MyParamLinkText& text, const QBaseIo* io, const qZV2_TableManager& tables)
{
    if (!text.itemText())
        return 0;
    for (int offset : text.itemText()->zv2_getZv2Offset()) {
        const auto* record = static_cast<const SStrIOV1*>(tables.getItemInObx(TableTextesIO, quint16(offset)));
        if (record && io && record->ioTable == TableInputs
            && qFromLittleEndian(record->ioOffset) == quint16(io->zv2_getOffset()))
            return offset;
    }
    const int first = text.itemText()->getFirstZv2Offset();
    return first < 0 ? 0 : first;
}

// Offset of the input object's own record in the table the link names;
// inputKind is the link's zv2_getInputType().
int linkRecordInputOffset(const QBaseLink& link, int inputKind, const qZV2_TableManager& tables)
{
    if (inputKind == QBaseLink::Zv2EndText) {
        // The text-I/O record of the text the link reacts to, on its own
        // input: a text shown by several I/Os has a record for each.
        const auto* text = dynamic_cast<const MyParamLinkText*>(link.getParamLinkInput());
        if (!text || !text->itemText())
            return 0;
        return linkTextRecordOffset(*text, link.getInput(), tables);
    }
    return link.zv2_getInputOffset();
}

// No input type given: the link is asked for it.
constexpr int linkAskInputKind = INT_MIN;

void putLinkParamPlace(quint8* tableAt, quint8* offsetAt, quint8 table, int offset)
{
    *tableAt = table;
    qToLittleEndian<quint16>(quint16(offset), offsetAt);
}

} // namespace ObxWriterLinksDetail

bool MyObxFileWriter::createLinkTable(const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    using namespace ObxWriterLinksDetail;

    // Fills, appends and chains one link: the first written sets the owner's
    // head, each later one the previous record's next. A skipped link hands
    // the head on. The offset, -1 when the link was not written.
    // inputTable: the owner's table for variables and system variables,
    // whose links may name their input as an I/O. inputKind: the link's input
    // type when the caller has it already, else asked here.
    const auto writeLink = [this](QBaseLink* link, TLinkV4*& previous, bool withInputSide,
                                  const QTextCodec* textCodec, int inputTable = -1, int inputKind = linkAskInputKind) {
        auto* record = static_cast<TLinkV4*>(m_tables.newRecord(TableLink));
        if (!record)
            return -1;
        MyObxFileTablesFiller56::fillTable(*record, *link);
        record->inTable =
            quint8(inputTable >= 0 ? inputTable : inputKind != linkAskInputKind ? inputKind : link->zv2_getInputType());
        const int kind = inputKind != linkAskInputKind ? inputKind : link->zv2_getInputType();
        record->inOffset = qToLittleEndian(quint16(linkRecordInputOffset(*link, kind, m_tables)));
        record->outTable = quint8(link->zv2_getOutputType());
        int outputOffset = link->zv2_getOutputOffset();
        // A zone has no offset of its own in the link: its place in table 39.
        if (record->outTable == TableZone && link->getOutputZone())
            outputOffset = m_tables.getIoZv2TableOffsetFromUsn(
                static_cast<unsigned long>(link->getOutputZone()->getExtendedAddr())).second;
        if (record->outTable == TableTextesIO) {
            if (const auto* text = dynamic_cast<const MyParamLinkText*>(link->getParamLink()))
                outputOffset = linkTextRecordOffset(*text, link->getOutputIo(), m_tables);
        }
        record->outOffset = qToLittleEndian(quint16(outputOffset));
        CreateParamLinkTable(link, record);
        if (withInputSide)
            CreateParamInputLinkTable(link, record, textCodec);
        // The condition records go before the link's own.
        record->firstCondition = qToLittleEndian(quint16(createConditionTable(link->getAllConditions())));
        const int offset = m_tables.AddInTable(TableLink, record, 0);
        if (offset < 0)
            return -1;
        if (previous) {
            previous->nextTable = TableLink;
            previous->next = qToLittleEndian(quint16(offset));
        }
        previous = record;
        return offset;
    };

    for (QBaseModule* module : m_project.getModuleList()) {
        if (!module)
            continue;
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlinks IO").noquote()
                    << "IO" << i << "of module" << module->getModuleNameWithAdr(true, false) << "is invalid.";
                continue;
            }
            // The record holds one chain head: a sensor with regulation links
            // keeps them, and the links that cannot be kept are named.
            // Only a sensor's type is cast: the cast costs more than the rest.
            const auto* sensor = io->getQBaseIoType() == QBaseIoDefs::TypeTempIo && io->getNumberOfLink() > 0
                                     ? dynamic_cast<const QTempIo*>(io)
                                     : nullptr;
            if (sensor && !sensor->getRegulationLinks().isEmpty()) {
                for (const QBaseLink* link : io->getLinksConst()) {
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlinks Link not saved, the sensor's").noquote()
                        << "Link not saved, the sensor's record holds its regulation links:"
                        << io->getNameWithAddress(false, true, false) << "->"
                        << (link ? link->getOutputLinkText(true, false, true) : QString());
                }
                continue;
            }
            TLinkV4* previous = nullptr;
            // The I/O's record, looked up at its first link that needs it.
            TIn* owner = nullptr;
            bool ownerLooked = false;
            for (int k = 0; k < io->getNumberOfLink(); ++k) {
                QBaseLink* link = io->getLink(k);
                if (!link)
                    continue;
                const int kind = link->zv2_getInputType();
                if (kind == QBaseLink::Zv2EndText) {
                    if (!moduleWritesTextLinks(int(module->getModuleType()))) {
                        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlinks StringIO not handled for this")
                                .noquote()
                            << "StringIO not handled for this module" << module->getModuleName();
                        continue;
                    }
                } else if (kind != QBaseLink::Zv2EndIo) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks Error type of input not found in")
                        << "Error type of input not found in link";
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks TableIo not found for link")
                        << "TableIo not found for link creation";
                    continue;
                }
                if (!ownerLooked) {
                    owner = static_cast<TIn*>(m_tables.getItemInObx(TableInputs, quint16(io->zv2_getOffset())));
                    ownerLooked = true;
                }
                if (!owner) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks TableIo not found for link")
                        << "TableIo not found for link creation";
                    continue;
                }
                const bool first = previous == nullptr;
                const int offset = writeLink(link, previous, true, codec, -1, kind);
                if (offset >= 0 && first) {
                    owner->linkTable = TableLink;
                    owner->firstLinkOffset = qToLittleEndian(quint16(offset));
                }
            }
        }
    }

    const auto writeVariableLinks = [&](QVarObj* variable, ZvTable56 table, const char* error) {
        if (!variable)
            return;
        auto* owner = static_cast<SVarV4*>(m_tables.getItemInObx(table, quint16(linkOwnerRecordOffset(variable))));
        TLinkV4* previous = nullptr;
        for (int k = 0; k < variable->getNumberOfLink(); ++k) {
            QBaseLink* link = variable->getLink(k);
            if (!owner || !link) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks line 215") << error;
                continue;
            }
            const bool first = previous == nullptr;
            const int offset = writeLink(link, previous, false, codec, table);
            if (offset >= 0 && first) {
                owner->firstLinkTable = TableLink;
                owner->firstLinkOffset = qToLittleEndian(quint16(offset));
            }
        }
    };
    for (QVarObj* variable : m_project.getVariableList())
        writeVariableLinks(variable, TableVariable, "error in link creation (variable on change)");
    for (QVarSysObj* variable : m_project.getVariableSysList())
        writeVariableLinks(variable, TableVariableSysteme, "error in link creation (system variable on change)");

    for (QHorlObj* clock : m_project.getClockList()) {
        if (!clock)
            continue;
        auto* owner = static_cast<THorlogeV4*>(m_tables.getItemInObx(TableHorloge, quint16(clock->zv2_getOffset())));
        TLinkV4* previous = nullptr;
        for (int k = 0; k < clock->getLinkCount(); ++k) {
            QBaseLink* link = clock->getLink(k);
            if (!owner || !link) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks error in link creation")
                    << "error in link creation";
                continue;
            }
            const bool first = previous == nullptr;
            const int offset = writeLink(link, previous, false, codec);
            if (offset >= 0 && first) {
                owner->firstLinkTable = TableLink;
                owner->firstLinkOffset = qToLittleEndian(quint16(offset));
            }
        }
    }
    for (QPeriodicObj* periodic : m_project.getPeriodicList()) {
        if (!periodic)
            continue;
        auto* owner =
            static_cast<SPeriodV2*>(m_tables.getItemInObx(TablePeriodic, quint16(periodic->zv2_getOffset())));
        TLinkV4* previous = nullptr;
        for (int k = 0; k < periodic->getLinkCount(); ++k) {
            QBaseLink* link = periodic->getLink(k);
            if (!owner || !link) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks error in link creation")
                    << "error in link creation";
                continue;
            }
            const bool first = previous == nullptr;
            const int offset = writeLink(link, previous, false, codec);
            if (offset >= 0 && first) {
                owner->firstLinkTable = TableLink;
                owner->firstLinkOffset = qToLittleEndian(quint16(offset));
            }
        }
    }
    // Regulation links last: a sensor's regulation chain takes its record's
    // chain head.
    createRegulationLinkTable();
    return true;
}

bool MyObxFileWriter::CreateParamLinkTable(QBaseLink* link, MyObxFileTables56::TLinkV4* record)
{
    using namespace MyObxFileTables56;
    using ObxWriterLinksDetail::putLinkParamPlace;
    if (!link) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks Link not Found") << "Link not Found";
        return false;
    }
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks struct for link not Found")
            << "struct for link not Found";
        return false;
    }
    const unsigned long identity = static_cast<unsigned long>(link->getExtendedAddr());
    const auto place = [&](ZvTable56 table, int offset) {
        putLinkParamPlace(&record->outParamTable, record->outParamOffset, quint8(table), offset);
        m_tables.setParamZv2TableOffsetForUsn(identity, qMakePair(quint8(table), quint16(offset)));
        return true;
    };
    const auto append = [&](ZvTable56 table, const QByteArray& bytes) {
        const int offset = m_tables.AddInTable(table, MyParamDataRecord::toTableRecord(table, bytes), 0);
        return offset < 0 ? false : place(table, offset);
    };
    const QBaseParam* param = link->getParamLink();
    const MyGlobalData& global = m_project.getGlobalData();
    switch (param ? link->getParamType() : QBaseParam::ParamKindNone) {
    case QBaseParam::ParamKindNone:
        record->outParamTable = 0;
        return MyObxFileTablesFiller56::fillTable(record->outParamOffset, *link);
    case QBaseParam::ParamKindLinkXpolu:
        if (const auto* color = dynamic_cast<const QParamLinkXpolu*>(param))
            return append(TableParametre8, MyParamDataRecord::encodeLinkColor(*color));
        break;
    case QBaseParam::ParamKindLinkIr: {
        if (link->getOutputObjectType() != QBaseLink::LinkObjIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks Error link ir output is not a io")
                << "Error link ir output is not a io";
            return false;
        }
        const auto* ir = dynamic_cast<const QParamLinkIr*>(param);
        if (!ir) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlinks Unable to convert QBaseParam to")
                << "Unable to convert QBaseParam to QParamLinkIr";
            return false;
        }
        const int offset = global.getzv2OffsetFromId(MyGlobalData::TableCodeIr, ir->getLinkIdCode());
        if (offset < 0) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks Ir Code not found") << "Ir Code not found";
            return false;
        }
        return place(TableCodeIr, offset);
    }
    case QBaseParam::ParamKindLinkCamera: {
        const auto* cameraParam = dynamic_cast<const QParamLinkCamera*>(param);
        if (!cameraParam) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlinks Unable to convert QBaseParam to")
                << "Unable to convert QBaseParam to QParamLinkCamera";
            return false;
        }
        const QCameraObj* camera = cameraParam->getCamera();
        const QCamIo* cameraIo = camera ? camera->getParentIo() : nullptr;
        const int offset = cameraIo ? cameraIo->zv2_getOffset() : (camera ? camera->zv2_getOffset() : 0);
        QByteArray bytes = MyParamDataRecord::encodeLinkCamera(cameraIo != nullptr, quint16(offset));
        if (!camera)
            bytes[4] = 0;
        return append(TableParametre16, bytes);
    }
    case QBaseParam::ParamKindLinkDmx:
        if (const auto* dmx = dynamic_cast<const QParamLinkDmx*>(param))
            return append(TableParamLinkDmx, MyParamDataRecord::encodeLinkDmx(*dmx));
        break;
    case QBaseParam::ParamKindLinkSetOrder:
        if (const auto* order = dynamic_cast<const QParamLinkSetOrder*>(param)) {
            QByteArray bytes;
            if (!MyParamDataRecord::encodeSetOrder(*order, bytes)) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlinks Set point out of range, not").noquote()
                    << "Set point out of range, not written for link" << link->getOutputLinkText(true, false, true);
                return false;
            }
            return append(TableParametre8, bytes);
        }
        break;
    case QBaseParam::ParamKindLinkStation: {
        const auto* station = dynamic_cast<const QParamLinkStation*>(param);
        // The station's offset of this save, through its id.
        const int offset =
            station ? global.getzv2OffsetFromId(MyGlobalData::TableStation, station->getStation().getId()) : -1;
        if (offset < 0) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks Error station param not found")
                << "Error station param not found";
            return false;
        }
        return place(TableStation, offset);
    }
    case QBaseParam::ParamKindLinkText: {
        if (link->getTypeAction() != 11)
            return false;
        const auto* text = dynamic_cast<const MyParamLinkText*>(param);
        if (!text)
            return false;
        const int offset = text->itemText() ? text->itemText()->getFirstZv2Offset() : -1;
        return place(TableTextesIO, offset < 0 ? 0xFFFF : offset);
    }
    default:
        break;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlinks [ERROR] type of link param not").noquote()
        << "[ERROR] type of link param not handled, unable to create data";
    return false;
}

bool MyObxFileWriter::CreateParamInputLinkTable(QBaseLink* link, MyObxFileTables56::TLinkV4* record,
                                                const QTextCodec*)
{
    using namespace MyObxFileTables56;
    using ObxWriterLinksDetail::putLinkParamPlace;
    if (!link || !record)
        return false;
    // Only the output side goes into the parameter index: the link's
    // recorded place is its output record.
    const auto append = [&](ZvTable56 table, const QByteArray& bytes) {
        const int offset = m_tables.AddInTable(table, MyParamDataRecord::toTableRecord(table, bytes), 0);
        if (offset < 0)
            return false;
        putLinkParamPlace(&record->inParamTable, record->inParamOffset, quint8(table), offset);
        return true;
    };
    const QBaseParam* param = link->getParamLinkInput();
    if (!param) {
        if (link->getTypeAction() == QBaseLink::TA_FUNCTION) {
            const int id = int(quint8(link->getInputValue1())) + 256 * int(quint8(link->getInputValue2()));
            const int offset = m_project.getGlobalData().getzv2OffsetFromId(MyGlobalData::TableFunction, id);
            putLinkParamPlace(&record->inParamTable, record->inParamOffset, TableFunctions,
                              offset < 0 ? 0xFFFF : offset);
            return true;
        }
        record->inParamTable = 0;
        record->inParamOffset[0] = quint8(link->getInputValue1());
        record->inParamOffset[1] = quint8(link->getInputValue2());
        return true;
    }
    switch (param->getParamType()) {
    case QBaseParam::ParamKindLinkEnv:
        if (const auto* env = dynamic_cast<const MyParamLinkEnv*>(param))
            return append(TableParametre16, MyParamDataRecord::encodeLinkEnv(*env));
        return false;
    case QBaseParam::ParamKindLinkAccessCtrl:
        if (const auto* card = dynamic_cast<const MyParamLinkAccessCtrl*>(param)) {
            QByteArray bytes;
            if (!MyParamDataRecord::encodeLinkAccessCard(*card, bytes)) {
                // The identifier itself is never logged.
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlinks Access card identifier longer")
                    << "Access card identifier longer than" << MyParamDataRecord::AccessCardMax << "bytes, not written";
                return false;
            }
            return append(TableParametre127, bytes);
        }
        return false;
    default:
        return false;
    }
}
