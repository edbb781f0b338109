/*
 * Carries what a link between an input and an output has in common: identity, command, type of
 * action, timing, value bytes, conditions and two owned parameter records, one for each side. The
 * ends themselves are not held here: the getters give null until a derived class overrides them,
 * and the text and offset methods pick a getter by the object kind or by the zv2 end type.
 * Commands go through setAction, whose lookup table decides what is kept and which type of action
 * comes with it. Constructors draw a serial from the project, and copies get a new one and their
 * own records.
 */
#include "core/links/qbaselink.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include "core/audio/mystationclass.h"
#include "core/foundation/mymetatype.h"
#include "core/io/myfanio.h"
#include "core/io/qbaseio.h"
#include "core/io/mygestureio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qtextoutputio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/mycodeirclass.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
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
#include "core/project/qobxtools.h"

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QTime>

#include <bitset>

namespace {
// The identity block after its version: I/O type byte, absolute and parent
// addresses, then the embedded object record (version, type byte, extended address).
constexpr int LinkIdentityRestSize = 1 + 4 + 8 + 4 + 1 + 8;
// The one version deSerialize accepts; a block with another version leaves the link unchanged.
constexpr qint32 LinkIdentityVersion = 1;
// Upper limit setSpeed puts on XHUMO outputs and groups: a request for 5 is stored as 3.
constexpr quint8 LinkMaxFanRegulatorSpeed = 3;
constexpr quint8 LinkMaxDimmerPercent = 100;
// The amplifier source that is its tuner rather than an auxiliary input.
constexpr quint8 LinkTunerSource = 4;

// A copy of a link record of class T, or null when the record is not one.
template <typename T>
QBaseParam* copyLinkRecord(const QBaseParam* record, const char* className)
{
    // The cast checks that the class agrees with the kind the record reports. A mismatch gives
    // null, so the copied link has no record there instead of a wrongly typed one. The caller owns
    // the copy.
    if (const auto* typed = dynamic_cast<const T*>(record))
        return new T(*typed);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink Link record of kind").nospace()
        << "Link record of kind " << record->getParamType() << " is not a " << className << ", not copied";
    return nullptr;
}

bool isInputSideLinkKind(qint32 kind)
{
    return kind == QBaseParam::ParamKindLinkEnv || kind == QBaseParam::ParamKindLinkAccessCtrl;
}

bool isOutputSideLinkKind(qint32 kind)
{
    // A range test that rests on the numbering of the kinds: one numbered between
    // ParamKindLinkXpolu and ParamKindLinkStation counts as output side and is refused by
    // setParamLinkInput.
    return kind >= QBaseParam::ParamKindLinkXpolu && kind <= QBaseParam::ParamKindLinkStation;
}

// Memo types whose links carry a fan speed.
bool isLinkFanMemoType(int type)
{
    return type == QMemoObj::MemoXhumo || type == QMemoObj::MemoFan;
}

// The counterpart of isLinkFanMemoType for a direct I/O output. getActionText uses both to choose
// between speed wording and dimmer wording for the same command.
bool isLinkFanIoType(int type)
{
    return type == QBaseIoDefs::TypeXhumoComboIo || type == QBaseIoDefs::TypeFanIo;
}
} // namespace

namespace QBaseLinkHelpers {
// What a family of commands brings of its own: the type of action
// setAction() gives them, their class for isComplexAction(), and whether a
// push-button input needs long push for them. Unlisted commands are simple,
// keep the type of action they are given and need no long push.
struct CommandFamily
{
    QBaseLink::EnumTypeAction typeAction;
    int commandClass;
    bool longPush;
    QBaseLinkDefs::EnumCommand commands[8]; // up to the first CMDNOACTION
};

constexpr int Maintain = QBaseLink::CommandMaintain;
constexpr int Function = QBaseLink::CommandFunction;

// CommandTable writes the rows in order, so a command listed in two rows would take the later one.
// CMDFCTDIMWITHVAL has a row of its own because it shares TA_DIM_FUNCTION with CMDFCTDIM but needs
// no long push. The last row fills all eight slots of commands, so a further direct command needs
// a larger array.
const CommandFamily Families[] = {
    {QBaseLink::TA_MAINTAIN, Maintain, false, {QBaseLinkDefs::CMDMAINT, QBaseLinkDefs::CMDDMXMAINT}},
    {QBaseLink::TA_SHUTTER_HOLD, Maintain, true, {QBaseLinkDefs::CMDNEPOMAINTUP, QBaseLinkDefs::CMDNEPOMAINTDOWN}},
    {QBaseLink::TA_DIM_FUNCTION, Function, true, {QBaseLinkDefs::CMDFCTDIM, QBaseLinkDefs::CMDDMXFCTDIM}},
    {QBaseLink::TA_DIM_FUNCTION, Function, false, {QBaseLinkDefs::CMDFCTDIMWITHVAL}},
    {QBaseLink::TA_SHUTTER_FUNCTION, Function, true, {QBaseLinkDefs::CMDNEPOFCT}},
    {QBaseLink::TA_VOLUME_UP, Function, false, {QBaseLinkDefs::CMDSNDFCTVOLUP}},
    {QBaseLink::TA_VOLUME_DOWN, Function, false, {QBaseLinkDefs::CMDSNDFCTVOLDOWN}},
    {QBaseLink::TA_VOLUME_FUNCTION, Function, false, {QBaseLinkDefs::CMDSNDFUNCVOL}},
    {QBaseLink::TA_IR_MAINTAIN, Function, true, {QBaseLinkDefs::CMDIRDIM}},
    {QBaseLink::TA_US_SHUTTER_UP, Function, true, {QBaseLinkDefs::CMDUSSHUTUP}},
    {QBaseLink::TA_US_SHUTTER_DOWN, Function, true, {QBaseLinkDefs::CMDUSSHUTDOWN}},
    {QBaseLink::TA_US_SHUTTER_FUNCTION, Function, true, {QBaseLinkDefs::CMDFCTUSSHUT}},
    {QBaseLink::TA_FUNCTION_UP, Function, true, {QBaseLinkDefs::CMDFCTDIMUP, QBaseLinkDefs::CMDDMXFCTDIMUP}},
    {QBaseLink::TA_FUNCTION_DOWN, Function, true, {QBaseLinkDefs::CMDFCTDIMDOWN, QBaseLinkDefs::CMDDMXFCTDIMDOWN}},
    {QBaseLink::TA_DIRECT, QBaseLink::CommandSimple, false,
     {QBaseLinkDefs::CMDDIRECTE, QBaseLinkDefs::CMDINVERSE, QBaseLinkDefs::CMDPROPODIRECT,
      QBaseLinkDefs::CMDPROPOINVERSE, QBaseLinkDefs::CMDREGULFAN, QBaseLinkDefs::CMDCOOLHEAT,
      QBaseLinkDefs::CMDDIRECTMIX, QBaseLinkDefs::CMDPROPOMIX}},
};

// The command setAction() keeps of one that brings no type of action: none
// for the master's own commands and for codes it does not take (logged).
QBaseLinkDefs::EnumCommand plainCommandKept(QBaseLinkDefs::EnumCommand command, bool known, bool& logged)
{
    // Reset first, so that a caller reusing its variable does not see the answer for an earlier
    // command.
    logged = false;
    switch (command) {
    // Commands of the master's own that a link never carries.
    case QBaseLinkDefs::CMDLPGETSTATUS:
    case QBaseLinkDefs::CMDLPSIMULPUSH:
        return QBaseLinkDefs::CMDNOACTION;
    // These become CMDNOACTION like the two above, but are reported; the two above are dropped
    // silently.
    case QBaseLinkDefs::CMDSNDTOGGLEMUTE:
    case QBaseLinkDefs::CMDSNDSEEK:
    case QBaseLinkDefs::CMDSNDFCTVOLSTOP:
        logged = true;
        return QBaseLinkDefs::CMDNOACTION;
    default:
        // Gaps in the numbering and codes past the last command.
        if (!known) {
            logged = true;
            return QBaseLinkDefs::CMDNOACTION;
        }
        return command;
    }
}

// Each command code below 256: its family, whether the enumeration names it,
// and what setAction() keeps of it. Built once; setAction() runs twice for
// every link a file holds.
struct CommandTable
{
    // Points into the static Families array, so the pointers stay good for the whole run. Null
    // marks a command without a family.
    const CommandFamily* family[256] = {};
    std::bitset<256> known;
    std::bitset<256> logged;
    // One byte is enough because codes from 256 up never reach the table; keptCommandPastTable
    // deals with them.
    quint8 kept[256] = {};

    // The three passes depend on each other: the last one reads both the families and the known
    // bits, so it has to come after them.
    CommandTable()
    {
        for (const CommandFamily& entry : Families) {
            for (QBaseLinkDefs::EnumCommand member : entry.commands) {
                // CMDNOACTION ends the shorter rows and must not be entered as a member, or having
                // no action would itself bring a type of action. The unsigned comparison also
                // keeps a negative code from becoming an array index.
                if (member != QBaseLinkDefs::CMDNOACTION && unsigned(member) < 256)
                    family[member] = &entry;
            }
        }
        const QMetaEnum commands = QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>();
        for (int i = 0; i < commands.keyCount(); ++i) {
            const int value = commands.value(i);
            if (value >= 0 && value < 256)
                known.set(size_t(value));
        }
        // A code in a family is kept as it is. For the others plainCommandKept decides once: a gap
        // in the numbering is stored as CMDNOACTION with its logged bit set, so setAction reports
        // it whenever it meets it.
        for (int value = 0; value < 256; ++value) {
            bool logs = false;
            kept[value] = family[value] ? quint8(value)
                                        : quint8(plainCommandKept(QBaseLinkDefs::EnumCommand(value),
                                                                  known.test(size_t(value)), logs));
            logged.set(size_t(value), logs);
        }
    }
};

const CommandTable& commandTable()
{
    // Built on the first call, and by the rules of the language just once even if several threads
    // arrive together.
    static const CommandTable table;
    return table;
}

// The family of a command; null for an unlisted one.
const CommandFamily* familyOf(QBaseLinkDefs::EnumCommand command)
{
    // As unsigned, a negative code turns into a very large number and fails the range test, so it
    // gives null like a code past the table.
    const unsigned value = unsigned(command);
    return value < 256 ? commandTable().family[value] : nullptr;
}

// The offset of an object in its master table, or 0 with the missing line.
template <typename T>
int offsetOrMissing(const T* object, const char* missingLine)
{
    if (object)
        return object->zv2_getOffset();
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink line 209") << missingLine;
    return 0;
}

// The offset of the first record of a text link's item; -1 for an item
// without one, 0 with a warning when the record is no text record.
int textItemOffset(const QBaseParam* record)
{
    // A missing record fails the cast as well, so null and a record of another class both end in
    // the warning and 0. The -1 is kept for a text record that has no item.
    if (const auto* text = dynamic_cast<const MyParamLinkText*>(record))
        return text->itemText() ? text->itemText()->getFirstZv2Offset() : -1;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink MyParamLinkText not found") << "MyParamLinkText not found ";
    return 0;
}

// Puts a record in the slot in place of the one held there, which it frees;
// a record of the other side's kind is refused with the line given.
bool replaceLinkRecord(QBaseParam*& held, QBaseParam* record, bool (*otherSide)(qint32), const char* refusal)
{
    // Giving back the record already held must stop here: going on would delete it and then store
    // the dangling pointer.
    if (record == held)
        return true;
    if (record && otherSide(record->getParamType())) {
        // On refusal the held record stays and the refused one is not freed, so it still belongs
        // to the caller. After a true result the link owns the record.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink Link record of kind (230)")
            << "Link record of kind" << record->getParamType() << refusal;
        return false;
    }
    // A null record passes the check above and simply empties the slot.
    delete held;
    held = record;
    return true;
}
} // namespace QBaseLinkHelpers

// Takes the serial as given. The constructors that get a project, with or without separate global
// parameters, draw a serial first and delegate here.
QBaseLink::QBaseLink(MyObxManager* project, quint32 uniqueSerial)
    : MyZvIoObject(0, QBaseIoDefs::TypeLinkObj, uniqueSerial)
    , m_project(project)
{
    registerMetaType();
}

QBaseLink::QBaseLink(MyObxManager* project)
    : QBaseLink(project, nextUniqueSerial(project))
{
}

// Copying a link uses up a serial of the source's project, so the copy has an identity of its own
// even when the rest is equal.
QBaseLink::QBaseLink(const QBaseLink& other)
    : QBaseLink(other, nextUniqueSerial(other.m_project))
{
}

quint32 QBaseLink::nextUniqueSerial(MyObxManager* project)
{
    // Without a project there is nothing to draw from. The link is still built, with serial 0, and
    // the warning is the sign that it has no serial of its own.
    if (!project) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink Link built without a project:")
            << "Link built without a project: serial 0";
        return 0;
    }
    return project->getParamGlobal().getNextUniqueSerial();
}

// Gives back the low 24 bits of the absolute address: 0x0C000123 releases 0x000123. The destructor
// does not do this, so deleting a link and releasing its serial are two separate steps.
void QBaseLink::releaseSerial() const
{
    if (m_project)
        m_project->getParamGlobal().releaseUniqueSerial(getAbsAddr() & 0xFFFFFF);
}

// Draws the serial from the global parameters passed in and not through project, which is just
// stored here and may therefore be null without the warning of nextUniqueSerial.
QBaseLink::QBaseLink(MyObxManager* project, MyParamGlobal& global)
    : QBaseLink(project, global.getNextUniqueSerial())
{
}

// The identity is not taken from the source: the base part starts afresh with the given serial,
// while the link data below is copied field by field. A new member of the class has to be added to
// this list, or copies will hold its default value.
QBaseLink::QBaseLink(const QBaseLink& other, quint32 uniqueSerial)
    : MyZvIoObject(0, QBaseIoDefs::TypeLinkObj, uniqueSerial)
    , m_project(other.m_project)
    , m_inputObjectType(other.m_inputObjectType)
    , m_outputObjectType(other.m_outputObjectType)
    , m_typeLink(other.m_typeLink)
    , m_timeDelay(other.m_timeDelay)
    , m_timeTempo(other.m_timeTempo)
    , m_modeTempo(other.m_modeTempo)
    , m_invertedTempo(other.m_invertedTempo)
    , m_modeDelay(other.m_modeDelay)
    , m_delayHasElapsed(other.m_delayHasElapsed)
    , m_modeMaint(other.m_modeMaint)
    , m_value(other.m_value)
    , m_riseTime(other.m_riseTime)
    , m_touche(other.m_touche)
    , m_data1(other.m_data1)
    , m_data2(other.m_data2)
    , m_inputValue1(other.m_inputValue1)
    , m_inputValue2(other.m_inputValue2)
    , m_command(other.m_command)
    , m_conditions(other.m_conditions)
{
    // As the source holds it: an on-change link may carry the type its
    // command brings (a maintain command) or none yet (a zone link from an
    // output), which the editor's rule would refuse.
    m_typeAction = other.m_typeAction;
    // Validity and reason travel together, so a copy of a refused link is refused too and can
    // still say why.
    m_valid = other.m_valid;
    m_refusalReason = other.m_refusalReason;
    // Deep copies, because each link deletes its own records in the destructor; sharing the
    // pointers would free them twice. duplicateParams may give null, or an empty record for an
    // access card.
    m_paramLink = duplicateParams(other.getParamLink());
    m_paramLinkInput = duplicateParams(other.getParamLinkInput());
    registerMetaType();
}

// The two records are what this class owns through pointers. The objects at the ends of the link
// are not freed here.
QBaseLink::~QBaseLink()
{
    delete m_paramLink;
    delete m_paramLinkInput;
}

// Reads the identity block into a separate object and assigns it to the link in the last line.
// Whatever fails on the way, be it the version, the length, the content or the type, the link
// keeps its former identity.
void QBaseLink::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {LinkIdentityVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink QBaseLink: identity block ends")
            << "QBaseLink: identity block ends before its version, link unchanged";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink QBaseLink: identity block")
            << "QBaseLink: identity block version" << version << "not handled, link unchanged";
        return;
    }
    // The version has already been taken from the stream, so it is written again in front of the
    // rest, in the same byte order. The base reader then finds the block complete from its version
    // on.
    QByteArray block;
    {
        QDataStream head(&block, QIODevice::WriteOnly);
        head.setByteOrder(in.byteOrder());
        head << version;
    }
    // The rest is 26 bytes: 1 + 4 + 8 + 4 + 1 + 8. Reading it in one go takes the whole block off
    // the stream before it is parsed, so a damaged block does not shift what follows it.
    QByteArray rest(LinkIdentityRestSize, '\0');
    const int got = in.readRawData(rest.data(), LinkIdentityRestSize);
    // readRawData gives fewer bytes at the end of the data and -1 on an error; the log shows that
    // -1 as 0.
    if (got != LinkIdentityRestSize) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink QBaseLink: identity block cut")
            << "QBaseLink: identity block cut short," << qMax(got, 0) << "of" << LinkIdentityRestSize
            << "bytes after the version, link unchanged";
        // A short raw read can leave the status at Ok. Setting it here lets the caller notice the
        // failure, while an earlier error status is left alone.
        if (in.status() == QDataStream::Ok)
            in.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    block.append(rest);

    QDataStream blockIn(block);
    // The inner stream must read with the byte order and the stream version of the outer one, or
    // the same bytes would give other numbers.
    blockIn.setByteOrder(in.byteOrder());
    blockIn.setVersion(in.version());
    // Copies just the MyZvIoObject part of the link. The qualified call runs the base reader on
    // that copy, so nothing in the link changes yet.
    MyZvIoObject identity(*this);
    identity.MyZvIoObject::deSerialize(blockIn);
    if (blockIn.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink QBaseLink: identity block")
            << "QBaseLink: identity block damaged, link unchanged";
        // The error arose on the inner stream. The outer one read its bytes without trouble and
        // would still report Ok, so the failure has to be passed on by hand, here and in the
        // checks below.
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (!blockIn.atEnd()) {
        // The embedded object record had a version its reader left unread.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink QBaseLink: embedded object")
            << "QBaseLink: embedded object record not readable, link unchanged";
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // A block can be well formed and yet describe another I/O object; taking it over would change
    // the type of this link.
    if (identity.getZvIoObjType() != QBaseIoDefs::TypeLinkObj) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink QBaseLink: identity block of I/O")
            << "QBaseLink: identity block of I/O type" << int(identity.getZvIoObjType())
            << "is not a link, link unchanged";
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Assigns the base part alone. Command, timing, records and conditions stay as they are.
    MyZvIoObject::operator=(identity);
}

// The meaning of this byte depends on the command and the output: amplifier source, channel mask,
// automatic fan flag, blink period in steps of 50 ms, or the low byte of a radio frequency.
// Setting one of them overwrites the others.
quint8 QBaseLink::setData1(const quint8& data)
{
    m_data1 = data;
    return m_data1;
}

// Holds the high byte of a radio frequency; setDmxMask clears it.
quint8 QBaseLink::setData2(const quint8& data)
{
    m_data2 = data;
    return m_data2;
}

// The base has no ends to exchange, so this does nothing. I/O objects used in conditions are
// exchanged separately by replaceIoInConditions.
void QBaseLink::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    Q_UNUSED(oldIo)
    Q_UNUSED(newIo)
}

// With Zv2EndNone, zv2_getOutputOffset takes its default branch, which logs and gives 0. A derived
// class with an output has to override this for its offset to be found.
int QBaseLink::zv2_getOutputType() const
{
    return Zv2EndNone;
}

int QBaseLink::zv2_getInputType() const
{
    return Zv2EndNone;
}

// Also the fallback icon of outputObjectIcon, which calls this version by its qualified name.
QString QBaseLink::getNodeIcon(bool withStatus) const
{
    Q_UNUSED(withStatus)
    return QStringLiteral(":/Icons/DefaultIco");
}

QBaseIo* QBaseLink::getOutputIo() const
{
    return nullptr;
}

// False tells the caller that nothing was set, since the base has no output to replace; setInputIo
// does the same for the input.
bool QBaseLink::setOutputIo(QBaseIo* io)
{
    Q_UNUSED(io)
    return false;
}

bool QBaseLink::setInputIo(QBaseIo* io)
{
    Q_UNUSED(io)
    return false;
}

qint32 QBaseLink::getParamType() const
{
    const QBaseParam* record = getParamLink();
    return record ? record->getParamType() : QBaseParam::ParamKindNone;
}

QBaseParam* QBaseLink::getParamLink() const
{
    return m_paramLink;
}

qint32 QBaseLink::getInputParamType() const
{
    return m_paramLinkInput ? m_paramLinkInput->getParamType() : QBaseParam::ParamKindNone;
}

// Takes ownership when it returns true and frees the record held before; null empties the slot.
// When it returns false, for an environment or access control record, the caller still owns the
// record.
bool QBaseLink::setParamLink(QBaseParam* record)
{
    return QBaseLinkHelpers::replaceLinkRecord(m_paramLink, record, isInputSideLinkKind,
                                                "belongs to the input side, refused as output record");
}

void QBaseLink::deleteParamLink()
{
    // The pointer is cleared after the delete because the destructor and the next setParamLink
    // both delete whatever it holds.
    delete m_paramLink;
    m_paramLink = nullptr;
}

// The mirror of setParamLink for the input slot, with the same rules of ownership; here the kinds
// of the output side are refused.
bool QBaseLink::setParamLinkInput(QBaseParam* record)
{
    return QBaseLinkHelpers::replaceLinkRecord(m_paramLinkInput, record, isOutputSideLinkKind,
                                                "belongs to the output side, refused as input record");
}

// Gives a new record that the caller owns, or null when there is none to copy or its class does
// not match its kind. The kind selects the class, so that the copy keeps the fields of the derived
// record.
QBaseParam* QBaseLink::duplicateParams(const QBaseParam* record)
{
    if (!record)
        return nullptr;
    switch (record->getParamType()) {
    case QBaseParam::ParamKindLinkXpolu:
        return copyLinkRecord<QParamLinkXpolu>(record, "QParamLinkXpolu");
    case QBaseParam::ParamKindLinkIr:
        return copyLinkRecord<QParamLinkIr>(record, "QParamLinkIr");
    case QBaseParam::ParamKindLinkCamera:
        return copyLinkRecord<QParamLinkCamera>(record, "QParamLinkCamera");
    case QBaseParam::ParamKindLinkDmx:
        return copyLinkRecord<QParamLinkDmx>(record, "QParamLinkDmx");
    case QBaseParam::ParamKindLinkSetOrder:
        return copyLinkRecord<QParamLinkSetOrder>(record, "QParamLinkSetOrder");
    case QBaseParam::ParamKindLinkStation:
        return copyLinkRecord<QParamLinkStation>(record, "QParamLinkStation");
    case QBaseParam::ParamKindLinkEnv:
        return copyLinkRecord<MyParamLinkEnv>(record, "MyParamLinkEnv");
    case QBaseParam::ParamKindLinkText:
        return copyLinkRecord<MyParamLinkText>(record, "MyParamLinkText");
    case QBaseParam::ParamKindLinkAccessCtrl:
        // The copy has no card until the user picks one.
        return new MyParamLinkAccessCtrl();
    // A kind without a case is copied as a plain QBaseParam, which drops whatever a derived class
    // adds. A new kind of record with fields of its own therefore needs its own case above.
    default: {
        auto* copy = new QBaseParam();
        *copy = *record;
        return copy;
    }
    }
}

// The getters for the ends give null in the base, and a derived class overrides those it has. Code
// that calls them has to expect null even when the object kind says that such an end exists.
QBaseIo* QBaseLink::getInput() const
{
    return nullptr;
}

QHorlObj* QBaseLink::getInputHorloge() const
{
    return nullptr;
}

QPeriodicObj* QBaseLink::getInputPeriodic() const
{
    return nullptr;
}

QMemoObj* QBaseLink::getOutputMemo() const
{
    return nullptr;
}

QVarObj* QBaseLink::getOutputVariable() const
{
    return nullptr;
}

QAmbScene* QBaseLink::getOutputAmbScene() const
{
    return nullptr;
}

QZoneObj* QBaseLink::getOutputZone() const
{
    return nullptr;
}

QVarSysObj* QBaseLink::getOutputVarSys() const
{
    return nullptr;
}

MyCloudNotificationObj* QBaseLink::getCloudNotifOutput() const
{
    return nullptr;
}

// The object kind chooses the getter, and a null answer gives the error text in place of a name.
// The flags hex, local and withAddress matter for a direct I/O output alone; a kind without a case
// gives an empty string and a log line.
QString QBaseLink::getOutputLinkText(bool hex, bool local, bool withAddress) const
{
    const QString missing = QStringLiteral("Error in link");
    switch (m_outputObjectType) {
    case LinkObjIo:
        if (QBaseIo* io = getOutputIo())
            return withAddress ? io->getNameWithAddress(false, hex, local) : io->getIoName(false);
        return missing;
    case LinkObjMemo:
        if (QMemoObj* memo = getOutputMemo())
            return memo->getName();
        return missing;
    case LinkObjScene:
        if (QAmbScene* scene = getOutputAmbScene())
            return scene->getName();
        return missing;
    case LinkObjVariable:
        if (QVarObj* variable = getOutputVariable())
            return variable->getName(false);
        return missing;
    case LinkObjZone:
        if (QZoneObj* zone = getOutputZone())
            return zone->getName();
        return QStringLiteral("Error  in link");
    case LinkObjVarSys:
        if (QVarSysObj* varSys = getOutputVarSys())
            return varSys->getName(false);
        return missing;
    case LinkObjCloudNotif:
        if (MyCloudNotificationObj* notification = getCloudNotifOutput())
            return notification->getName() + QLatin1Char(' ') + notification->getTitle();
        return missing;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink type not handled in")
            << " type not handled in getOutputLinkText " << m_outputObjectType;
        return QString();
    }
}

// An on-change link accepts just the three TA_OUTPUT types, since it reacts to its parent and not
// to a push. On refusal the type held before stays in place.
bool QBaseLink::setTypeAction(QBaseLink::EnumTypeAction type)
{
    if (m_typeLink == TL_ON_CHANGE && type != TA_OUTPUT_SET && type != TA_OUTPUT_RESET && type != TA_OUTPUT_CHANGE) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink unexpected type action for")
            << "unexpected type action for on-change events" << int(m_typeAction);
        return false;
    }
    m_typeAction = type;
    return true;
}

QString QBaseLink::getInputLinkText() const
{
    return QString();
}

QString QBaseLink::getDmxChannelMaskText() const
{
    return QString();
}

bool QBaseLink::setTypeAction(QBaseLink::EnumTypeAction type, QBaseLinkDefs::EnumCommand command)
{
    // The command is stored before the type is checked, so it has changed even when this method
    // returns false. For a maintain or function command the type argument is ignored. A direct
    // command such as CMDDIRECTE counts as simple: it first gets TA_DIRECT and then the type given
    // here.
    setAction(command);
    // Maintain and function commands keep the type of action setAction() gave them.
    if (isComplexAction(command) != CommandSimple)
        return true;
    return setTypeAction(type);
}

namespace {

// Whether command is one of the enumeration's values: the enumeration's own
// lookup only for codes past the table.
bool isKnownLinkCommand(QBaseLinkDefs::EnumCommand command)
{
    const int value = int(command);
    // Below 256 the table already holds the answer. Negative codes and larger ones go to
    // valueToKey, which gives null for a value without a name.
    if (value >= 0 && value < 256)
        return QBaseLinkHelpers::commandTable().known.test(size_t(value));
    return QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>().valueToKey(value) != nullptr;
}

} // namespace

namespace {

// The slow paths of setAction(), out of line so that its table path stays short.
Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void logUnhandledLinkAction(int command)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [ERROR] action not handled").nospace()
        << "[ERROR] action not handled " << command;
}

// Applies the same rule as the table to codes outside it. Such a code has no family, so the type
// of action is left alone; a code the enumeration does not name becomes CMDNOACTION and is logged.
Q_NEVER_INLINE QBaseLinkDefs::EnumCommand keptCommandPastTable(QBaseLinkDefs::EnumCommand command)
{
    bool logged = false;
    const QBaseLinkDefs::EnumCommand kept =
        QBaseLinkHelpers::plainCommandKept(command, isKnownLinkCommand(command), logged);
    if (logged)
        logUnhandledLinkAction(int(command));
    return kept;
}

} // namespace

// Stores the command and, if it belongs to a family, the type of action that goes with it. A
// command without a family leaves m_typeAction alone: after CMDMAINT, a call with CMDON still
// leaves TA_MAINTAIN, so use setTypeAction with both arguments when the type has to change too.
void QBaseLink::setAction(QBaseLinkDefs::EnumCommand command)
{
    const unsigned value = unsigned(command);
    if (value >= 256) {
        m_command = keptCommandPastTable(command);
        return;
    }
    // Keeping the reference in a static spares the call to commandTable on later runs.
    static const QBaseLinkHelpers::CommandTable& table = QBaseLinkHelpers::commandTable();
    if (const QBaseLinkHelpers::CommandFamily* family = table.family[value]) {
        m_typeAction = family->typeAction;
        m_command = command;
        return;
    }
    // The table remembers whether a code deserves a log line, because the decision itself was made
    // when the table was built.
    if (table.logged.test(value))
        logUnhandledLinkAction(int(command));
    m_command = QBaseLinkDefs::EnumCommand(table.kept[value]);
}

// Direct commands have a family but are entered as CommandSimple, so they give the same answer as
// a command without a family.
int QBaseLink::isComplexAction(QBaseLinkDefs::EnumCommand command)
{
    const QBaseLinkHelpers::CommandFamily* family = QBaseLinkHelpers::familyOf(command);
    return family ? family->commandClass : CommandSimple;
}

// Gives out a usable mode as well as false, so a caller that ignores the result still holds a
// value of the enumeration and not the raw byte.
bool QBaseLink::refuseModeDelay(quint8 raw, QBaseLink::EnumModeDelay& out)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink EnumModeDelay not handled").nospace()
        << "EnumModeDelay not handled " << int(raw);
    out = DelayMode0;
    return false;
}

// As refuseModeDelay, but the mode it falls back to is TempoMode1 and not the first value.
bool QBaseLink::refuseModeTempo(quint8 raw, QBaseLink::EnumModeTempo& out)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink EnumModeTempo not handled").nospace()
        << "EnumModeTempo not handled " << int(raw);
    out = TempoMode1;
    return false;
}

QString QBaseLink::getActionText(const QBaseLinkDefs::EnumCommand& command) const
{
    const QString unknown = QStringLiteral("???");
    const auto ioMissing = [&unknown]() {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error output io not found") << " Error output io not found";
        return unknown;
    };
    const auto memoMissing = [&unknown]() {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error output memo not found") << " Error output memo not found";
        return unknown;
    };
    // Commands 71, 74, 75 and 76 name colour outputs apart from DMX ones.
    const auto colourOrDmx = [&](const char* colourText, const char* dmxText) {
        // The kind of output is looked up when the text is asked for. An output that is neither an
        // I/O nor a memo gets the DMX wording.
        if (m_outputObjectType == LinkObjIo) {
            const QBaseIo* io = getOutputIo();
            if (!io)
                return ioMissing();
            return tr(io->getQBaseIoType() == QBaseIoDefs::TypeRgbwIo ? colourText : dmxText);
        }
        if (m_outputObjectType == LinkObjMemo) {
            const QMemoObj* memo = getOutputMemo();
            if (!memo)
                return memoMissing();
            return tr(memo->getMemoType() == QMemoObj::MemoRgbw ? colourText : dmxText);
        }
        return tr(dmxText);
    };

    switch (int(command)) {
    case QBaseLinkDefs::CMDVALDIM:
        switch (m_outputObjectType) {
        case LinkObjMemo: {
            const QMemoObj* memo = getOutputMemo();
            if (!memo)
                return memoMissing();
            return isLinkFanMemoType(memo->getMemoType()) ? tr("Speed") : tr("Dimmer value");
        }
        case LinkObjVariable:
            return tr("Value");
        case LinkObjIo: {
            const QBaseIo* io = getOutputIo();
            if (!io)
                return ioMissing();
            // XHUMO outputs and fan outputs take a speed, so they are set apart from true dimmers
            // here, as they are for increase and decrease further down.
            return isLinkFanIoType(io->getQBaseIoType()) ? tr("Speed") : tr("Dimmer value");
        }
        default:
            return tr("Dimmer value");
        }
    case QBaseLinkDefs::CMDVALDIMOFF:
        return zv2_getOutputType() == Zv2EndVariable ? tr("Value/0 alternated") : tr("Value/Off alternated");
    case QBaseLinkDefs::CMDINC:
    case QBaseLinkDefs::CMDDEC: {
        const bool increase = command == QBaseLinkDefs::CMDINC;
        switch (m_outputObjectType) {
        case LinkObjMemo: {
            const QMemoObj* memo = getOutputMemo();
            if (!memo)
                return memoMissing();
            if (isLinkFanMemoType(memo->getMemoType()))
                return increase ? tr("Increase speed") : tr("Decrease speed");
            return increase ? tr("Increase") : unknown;
        }
        case LinkObjZone:
            return increase ? tr("Increment setpoint") : tr("Decrement setpoint");
        case LinkObjIo: {
            const QBaseIo* io = getOutputIo();
            if (!io)
                return ioMissing();
            if (isLinkFanIoType(io->getQBaseIoType()))
                return increase ? tr("Increase speed") : tr("Decrease speed");
            return unknown;
        }
        default:
            return increase ? tr("Increase") : tr("Decrease");
        }
    }
    case QBaseLinkDefs::CMDSENDSTR:
        return m_outputObjectType == LinkObjCloudNotif ? tr("Send notification") : tr("Send text");
    case QBaseLinkDefs::CMDDMXVALDIM:
        // QT_TR_NOOP marks the literals for the translation tools without translating them; tr()
        // in colourOrDmx then looks up the one chosen. Plain literals would not be collected for
        // translation.
        return colourOrDmx(QT_TR_NOOP("Color value"), QT_TR_NOOP("DMX value"));
    case QBaseLinkDefs::CMDDMXVALDIMOFF:
        return colourOrDmx(QT_TR_NOOP("Color value/Off alternated"), QT_TR_NOOP("DMX value/Off alternated"));
    case QBaseLinkDefs::CMDDMXFCTDIMUP:
        return colourOrDmx(QT_TR_NOOP("HSV dimmer function raise"), QT_TR_NOOP("DMX function raise"));
    case QBaseLinkDefs::CMDDMXFCTDIMDOWN:
        return colourOrDmx(QT_TR_NOOP("HSV dimmer function drop"), QT_TR_NOOP("DMX function drop"));
    // The player commands name nothing on a link's output.
    case QBaseLinkDefs::CMDSNDPLAYPAUSE:
    case QBaseLinkDefs::CMDSNDPLAY:
    case QBaseLinkDefs::CMDSNDPAUSE:
    case QBaseLinkDefs::CMDSNDSTOP:
        return unknown;
    default:
        // Gaps in the numbering and codes past the last command give "???" there too.
        return QBaseLinkDefs::getActionTextGeneric(command);
    }
}

// An empty string means that the type has no wording of its own; getDescription then leaves out
// the whole bracket.
QString QBaseLink::getTypeActionText() const
{
    switch (m_typeAction) {
    case FINCOURT:
        return tr("end of push");
    case DEBLONG:
        return tr("long push");
    case FINLONG:
        return tr("end of long push");
    case TA_VALUE_ABOVE:
        return tr("Value above");
    case TA_VALUE_UNDER:
        return tr("Value under");
    case TA_VALUE_EQUAL:
        return tr("Value equal");
    case TA_VALUE_BETWEEN:
        return tr("Value between");
    case TA_FUNCTION:
        return tr("function");
    default:
        return QString();
    }
}

quint16 QBaseLink::cappedTimeTempo()
{
    // The log speaks of 12 hours, which is 43200 seconds and still fits the 16-bit result.
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [WARNING] temporisation >max")
        << "[WARNING] temporisation >max tempo -> set max value (12 Hours)";
    return MaxTime;
}

void QBaseLink::setValDimmerPercent(quint8 percent)
{
    // Values above 100 are lowered without a log line: 150 is stored as 100.
    m_value = qMin(percent, LinkMaxDimmerPercent);
}

quint8 QBaseLink::refusedTouche(quint8 touche)
{
    // Key 0 takes the place of the invalid one, and the log line shows what was asked for.
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error Invalid key offset").nospace()
        << "Error Invalid key offset: " << int(touche) << " for ir link";
    return 0;
}

MyZvEnum::GestureType QBaseLink::getGesture() const
{
    // The gesture is kept in the first input value. It is cut to one byte and then validated, so a
    // number read from elsewhere does not become a gesture unchecked.
    return MyZvEnum::validateGestureType(quint8(m_inputValue1));
}

namespace {
// Where a fan speed of a link goes, once the output has been checked.
enum class LinkSpeedTarget { Refused, Capped, Validated, Ignored };

// The common check behind getSpeed, setSpeed and setFanModeAuto. It tells whether the output has a
// speed and how a new one must be limited; fan is non-null just when the answer is Validated.
LinkSpeedTarget linkSpeedTarget(const QBaseLink& link, const MyFanIo*& fan)
{
    fan = nullptr;
    switch (link.getOutputObjectType()) {
    case QBaseLink::LinkObjIo: {
        const QBaseIo* io = link.getOutputIo();
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error :output Io not found") << "Error :output Io not found";
            return LinkSpeedTarget::Refused;
        }
        if (io->getQBaseIoType() == QBaseIoDefs::TypeXhumoComboIo)
            return LinkSpeedTarget::Capped;
        if (io->getQBaseIoType() == QBaseIoDefs::TypeFanIo) {
            // The I/O type alone is not enough for the call to validateSpeed, so the class is
            // checked too; a mismatch is refused.
            fan = dynamic_cast<const MyFanIo*>(io);
            if (fan)
                return LinkSpeedTarget::Validated;
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error :output Io of type 13 is")
                << "Error :output Io of type 13 is not a MyFanIo";
            return LinkSpeedTarget::Refused;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink no speed data in link for this")
            << "no speed data in link for this type of io";
        return LinkSpeedTarget::Refused;
    }
    case QBaseLink::LinkObjMemo: {
        const QMemoObj* memo = link.getOutputMemo();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error :output memo not found")
                << "Error :output memo not found";
            return LinkSpeedTarget::Refused;
        }
        // XHUMO groups get the fixed limit and need no member to be looked at, unlike fan groups,
        // whose first member validates the speed for the whole group.
        if (memo->getMemoType() == QMemoObj::MemoXhumo)
            return LinkSpeedTarget::Capped;
        if (memo->getMemoType() == QMemoObj::MemoFan) {
            // A fan group without a fan as its first member takes nothing.
            fan = dynamic_cast<const MyFanIo*>(memo->getItem(0));
            return fan ? LinkSpeedTarget::Validated : LinkSpeedTarget::Ignored;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink no speed data in link for this")
            << "no speed data in link for this type of io";
        return LinkSpeedTarget::Refused;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink no speed data for this type of")
            << "no speed data for this type of link";
        return LinkSpeedTarget::Refused;
    }
}
} // namespace

bool QBaseLink::getSpeed(quint8& speed) const
{
    const MyFanIo* fan = nullptr;
    // When the link is refused, speed is left untouched, so the caller must look at the result
    // before using it. A fan group without a fan still gives out m_value.
    if (linkSpeedTarget(*this, fan) == LinkSpeedTarget::Refused)
        return false;
    speed = m_value;
    return true;
}

bool QBaseLink::setSpeed(quint8 speed)
{
    const MyFanIo* fan = nullptr;
    switch (linkSpeedTarget(*this, fan)) {
    case LinkSpeedTarget::Refused:
        return false;
    // Returns true although nothing is stored: the kind of link is right, but there is no fan to
    // validate the speed against.
    case LinkSpeedTarget::Ignored:
        return true;
    case LinkSpeedTarget::Capped:
        // Speeds 0 to 3 are kept, and anything higher becomes 3.
        m_value = qMin(speed, LinkMaxFanRegulatorSpeed);
        return true;
    case LinkSpeedTarget::Validated: {
        bool ok = false;
        // validateSpeed gives the speed to store even when it rejects the one asked for. The
        // method then still returns true, so the log line is what shows that another speed was
        // taken.
        m_value = fan->validateSpeed(speed, &ok);
        if (!ok)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink Unable to set speed to")
                << "Unable to set speed to" << int(speed) << " ! Set to default:" << int(m_value);
        return true;
    }
    }
    // Each value of the enumeration returns above; this line gives a result for the path the
    // compiler cannot rule out.
    return false;
}

// The automatic mode is kept as 1 or 0 in the first data byte, apart from the speed in m_value, so
// switching it leaves the speed as it was.
bool QBaseLink::setFanModeAuto(bool automatic)
{
    const MyFanIo* fan = nullptr;
    if (linkSpeedTarget(*this, fan) == LinkSpeedTarget::Refused)
        return false;
    setData1(automatic ? 1 : 0);
    return true;
}

namespace {
// Only a video display output has an automatic disconnection time.
bool isVideoDisplayLink(const QBaseLink& link)
{
    // The kind is tested before the I/O type, because getOutputIo has nothing to give for another
    // kind. Both tests also guard the getter, where m_timeTempo would otherwise be read as a
    // disconnection time.
    if (link.getOutputObjectType() != QBaseLink::LinkObjIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error set time aut dsiconnect")
            << "Error set time aut dsiconnect output is not a io";
        return false;
    }
    const QBaseIo* io = link.getOutputIo();
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeVideoIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error set time aut dsiconnect")
            << "Error set time aut dsiconnect output is not a video io";
        return false;
    }
    return true;
}

// Only DMX and RGBW outputs and groups take a channel mask.
bool isDmxMaskLink(const QBaseLink& link)
{
    // A direct output and a group are checked alike: the object must exist and be of the DMX or
    // RGBW type. The log line tells which of the two failed.
    switch (link.getOutputObjectType()) {
    case QBaseLink::LinkObjIo: {
        const QBaseIo* io = link.getOutputIo();
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Io not found") << "Io not found";
            return false;
        }
        if (io->getQBaseIoType() != QBaseIoDefs::TypeDmxIo && io->getQBaseIoType() != QBaseIoDefs::TypeRgbwIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Io is not a dmx type") << "Io is not a dmx type";
            return false;
        }
        return true;
    }
    case QBaseLink::LinkObjMemo: {
        const QMemoObj* memo = link.getOutputMemo();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink memo not found") << "memo not found";
            return false;
        }
        if (memo->getMemoType() != QMemoObj::MemoDmx && memo->getMemoType() != QMemoObj::MemoRgbw) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink memo is not dmx") << " memo is not dmx";
            return false;
        }
        return true;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink invalid type for dmx get mask") << "invalid type for dmx get mask";
        return false;
    }
}
} // namespace

bool QBaseLink::getDisconnectCamTime(quint16& seconds) const
{
    // When this returns false, seconds keeps the value the caller put there.
    if (!isVideoDisplayLink(*this))
        return false;
    seconds = m_timeTempo;
    return true;
}

bool QBaseLink::setDisconnectCamTime(quint16 seconds)
{
    if (!isVideoDisplayLink(*this))
        return false;
    // A video output uses the timer field for its disconnection time, so a longer time is cut to
    // MaxDisconnectCamTime before it is stored.
    m_timeTempo = qMin(seconds, MaxDisconnectCamTime);
    return true;
}

quint8 QBaseLink::getDmxMask() const
{
    // A result of 0 can mean an empty mask or an output that takes none.
    return isDmxMaskLink(*this) ? getData1() : 0;
}

void QBaseLink::setDmxMask(quint8 mask)
{
    if (!isDmxMaskLink(*this))
        return;
    // The mask takes the first data byte and clears the second, so no remainder of an earlier use
    // stays beside it.
    setData1(mask);
    setData2(0);
}

double QBaseLink::getFrequency() const
{
    // Joins the three bytes that setFrequency split: with 244 in the first data byte and 1 in the
    // second, the second part is 244 + 256 = 500.
    return QObxTools::zvFreqToDouble(m_value, ushort(getData1() | (getData2() << 8)));
}

void QBaseLink::setFrequency(double mhz)
{
    const QPair<uchar, ushort> frequency = QObxTools::doubleToZvFreq(mhz);
    // A frequency takes up m_value and both data bytes, so whatever they held before is lost. A
    // second part of 500 is 0x01F4 and is stored as 0xF4 and 0x01.
    m_value = frequency.first;
    setData1(quint8(frequency.second & 0xFF));
    setData2(quint8(frequency.second >> 8));
}

MyStationClass QBaseLink::getStation() const
{
    // Without a station record the caller gets a default station and no log line.
    if (const auto* record = dynamic_cast<const QParamLinkStation*>(getParamLink()))
        return record->getStation();
    return MyStationClass();
}

void QBaseLink::setStation(const MyStationClass& station)
{
    QBaseParam* record = getParamLink();
    // The record is made on the first use and handed to setParamLink, which owns it from then on.
    // A record of another class is neither replaced nor changed; the station is dropped with a log
    // line.
    if (!record) {
        auto* created = new QParamLinkStation();
        created->setStation(station);
        setParamLink(created);
        return;
    }
    auto* stationRecord = dynamic_cast<QParamLinkStation*>(record);
    if (!stationRecord) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink paramLink type mismatch, cast")
            << "paramLink type mismatch, cast fails";
        return;
    }
    stationRecord->setStation(station);
}

QByteArray QBaseLink::getAccessCardUuid() const
{
    // The cast gives null for an empty slot as well as for a record of another class, so one test
    // covers both.
    if (const auto* record = dynamic_cast<const MyParamLinkAccessCtrl*>(m_paramLinkInput))
        return record->getUuid();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink m_accessCtrlLinkUuid not")
        << "m_accessCtrlLinkUuid not allocated to load AccessCardUuid";
    return QByteArray();
}

void QBaseLink::setAccessCardUuid(const QByteArray& uuid)
{
    // Does nothing unless an access control record is already in the input slot; attach one with
    // setParamLinkInput first.
    if (auto* record = dynamic_cast<MyParamLinkAccessCtrl*>(m_paramLinkInput))
        record->setUuid(uuid);
}

int QBaseLink::addToCondition(const MyCondition& condition)
{
    // The result is the new number of conditions, so the one just added has the index one below
    // it: the first call on an empty list gives 1 for index 0.
    m_conditions.append(condition);
    return m_conditions.size();
}

MyCondition* QBaseLink::getCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    // Points into the list itself, so changes reach the link directly. Adding or removing a
    // condition can make the pointer invalid; fetch it again afterwards.
    return &m_conditions[index];
}

bool QBaseLink::deleteCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return false;
    // The conditions behind the removed one move down by one index, so a loop that deletes several
    // should run from the end.
    m_conditions.removeAt(index);
    return true;
}

bool QBaseLink::conditionsAreMet() const
{
    return MyCondition::areAllMet(m_conditions);
}

void QBaseLink::replaceIoInConditions(QBaseIo* oldIo, QBaseIo* newIo)
{
    MyCondition::replaceIoInList(m_conditions, oldIo, newIo);
}

// Compares pointers, not names or addresses. Pass a real object: null would be equal to an end
// whose getter finds nothing.
bool QBaseLink::ifItemUsed(const QBaseIo* io) const
{
    if (zv2_getInputType() == Zv2EndIo && getInput() == io)
        return true;
    if (zv2_getOutputType() == Zv2EndIo && getOutputIo() == io)
        return true;
    // A text output is an I/O object too, but outputObjectZv2Type reports it as Zv2EndText, so the
    // test for Zv2EndIo above would miss it.
    if (zv2_getOutputType() == Zv2EndText && getOutputIo() == io)
        return true;
    for (const MyCondition& condition : m_conditions) {
        if (condition.getConditionInputType() == MyCondition::InputIo && condition.getQBaseIo() == io)
            return true;
    }
    return false;
}

// Switches long push on for a push-button input whose command needs it, such as CMDFCTDIM. It
// looks at the command stored now, so call it after the command is set. It never switches long
// push off again, even if the new command does not need it.
void QBaseLink::checkInputPushConfiguration()
{
    if (zv2_getInputType() != Zv2EndIo)
        return;
    const QBaseLinkHelpers::CommandFamily* family = QBaseLinkHelpers::familyOf(m_command);
    if (!family || !family->longPush)
        return;
    QBaseIo* input = getInput();
    if (!input) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [ERROR] Input not found") << "[ERROR] Input not found";
        return;
    }
    // Other kinds of input have no long push to set, so they are left alone without a log line.
    if (input->getQBaseIoType() != QBaseIoDefs::TypeInputIo)
        return;
    if (auto* push = dynamic_cast<QInputIo*>(input))
        push->setLongPush(true);
}

// The type is lost in the void pointer: cast the result back to exactly the class that belongs to
// zv2_getOutputType, for example QVarSysObj for Zv2EndVarSys, and not to a base class. Text, zone
// and notification outputs give null.
void* QBaseLink::getLinkOutput() const
{
    switch (zv2_getOutputType()) {
    case Zv2EndIo:
        return getOutputIo();
    case Zv2EndMemo:
        return getOutputMemo();
    case Zv2EndScene:
        return getOutputAmbScene();
    case Zv2EndVariable:
        return getOutputVariable();
    case Zv2EndVarSys:
        return getOutputVarSys();
    default:
        return nullptr;
    }
}

int QBaseLink::zv2_getInputOffset() const
{
    const int type = zv2_getInputType();
    switch (type) {
    case Zv2EndIo:
    case Zv2EndVariable:
    case Zv2EndVarSys:
        // Variables and system variables at the input arrive through getInput as well, because
        // they are I/O objects.
        if (const QBaseIo* io = getInput()) {
            // A system variable's record is at its kind in table 22.
            if (io->getQBaseIoType() == QBaseIoDefs::TypeVarSysObj) {
                if (const auto* varSys = dynamic_cast<const QVarSysObj*>(io))
                    return varSys->zv2_getOffset();
            }
            return io->zv2_getOffset();
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [ERROR] BaseIo not found") << "[ERROR] BaseIo not found";
        return 0;
    case Zv2EndClock:
        return QBaseLinkHelpers::offsetOrMissing(getInputHorloge(), "[ERROR] HorlogeIo not found");
    case Zv2EndText:
        // A text input is found through its parameter record and not through an input object; a
        // text output below does the same with the record of the output side.
        return QBaseLinkHelpers::textItemOffset(getParamLinkInput());
    case Zv2EndPeriodic:
        return QBaseLinkHelpers::offsetOrMissing(getInputPeriodic(), "[ERROR] PeriodicIo not found");
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [ERROR] type of input not")
            << "[ERROR] type of input not handled" << type;
        return 0;
    }
}

int QBaseLink::zv2_getOutputOffset() const
{
    const int type = zv2_getOutputType();
    switch (type) {
    case Zv2EndIo:
        return QBaseLinkHelpers::offsetOrMissing(getOutputIo(), "[ERROR] BaseIo not found");
    case Zv2EndMemo:
        return QBaseLinkHelpers::offsetOrMissing(getOutputMemo(), "[ERROR] Memo not found");
    case Zv2EndScene:
        return QBaseLinkHelpers::offsetOrMissing(getOutputAmbScene(), "[ERROR] Scene not found");
    case Zv2EndVariable:
        // The explicit QBaseIo passes the variable on as its base class, so the offset is asked
        // for through that class.
        return QBaseLinkHelpers::offsetOrMissing<QBaseIo>(getOutputVariable(), "[ERROR] Variable not found");
    case Zv2EndVarSys:
        return QBaseLinkHelpers::offsetOrMissing(getOutputVarSys(), "[ERROR] System variable not found");
    case Zv2EndText:
        return QBaseLinkHelpers::textItemOffset(getParamLink());
    case Zv2EndZone:
        // Zones have no table of their own: the offset is always 0.
        if (!getOutputZone())
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [ERROR] Zone not found") << "[ERROR] Zone not found";
        return 0;
    case Zv2EndCloudNotif:
        // A notification is named by its absolute address, not by an offset in a table as the
        // other ends are.
        if (const MyCloudNotificationObj* notification = getCloudNotifOutput())
            return int(notification->getAbsAddr());
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [ERROR] Notification not found")
            << "[ERROR] Notification not found";
        return 0;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink [ERROR] type of output not")
            << "[ERROR] type of output not handled" << type;
        return 0;
    }
}

void QBaseLink::registerMetaType()
{
    MyMetaType::registerType<QBaseLink, MyMetaType::ObjectForms>("QBaseLink");
}

QString QBaseLink::secondsAsTime(int seconds)
{
    // Counts from midnight, so 3725 seconds read "01:02:05". A full day wraps round: 86400 gives
    // "00:00:00".
    return QTime(0, 0, 0).addSecs(seconds).toString();
}

QString QBaseLink::secondsAsMinutes(int seconds)
{
    // Meant for times under an hour, since the hours are not shown: 125 and 3725 seconds both read
    // "02:05".
    return QTime(0, 0, 0).addSecs(seconds).toString(QStringLiteral("mm:ss"));
}

// Takes the name of the stored command and adds the value that matters for it. Which field that is
// depends on the command, because m_value, the times and the data bytes are shared between many
// commands.
QString QBaseLink::getActionText() const
{
    const QString commandText = getActionText(m_command);
    const QString blank = QStringLiteral(" ");
    const QString colon = QStringLiteral(": ");
    switch (int(m_command)) {
    case QBaseLinkDefs::CMDVALDIM:
    case QBaseLinkDefs::CMDVALDIMOFF:
        return getValueActionText(commandText);
    case QBaseLinkDefs::CMDTEMPO:
    case QBaseLinkDefs::CMDTEMPOVAL:
        return commandText + blank + secondsAsTime(m_timeTempo);
    case QBaseLinkDefs::CMDNEPOUP:
    case QBaseLinkDefs::CMDNEPODOWN:
        // For shutters a time of 0 adds no duration to the text.
        return commandText + blank + (m_timeTempo != 0 ? secondsAsMinutes(m_timeTempo) : QString());
    case QBaseLinkDefs::CMDSENDSTR:
        return commandText + getTextActionPart();
    case QBaseLinkDefs::CMDSNDSRC:
        return getSourceActionText(commandText);
    case QBaseLinkDefs::CMDSNDOFF:
        // Switching the sound off shows the rise time field, not the timer field that the timed
        // commands above use.
        return commandText + colon + secondsAsTime(m_riseTime);
    case QBaseLinkDefs::CMDSNDSETVOL:
    case QBaseLinkDefs::CMDSNDSETVOLMUTE: {
        QString text = commandText + colon + QString::number(m_value) + QLatin1Char('%');
        if (m_riseTime != 0)
            text += QStringLiteral(" in ") + secondsAsTime(m_riseTime);
        return text;
    }
    case QBaseLinkDefs::CMDSNDFMSETFREQ:
        return commandText + colon + QString::number(getFrequency(), 'f', 2) + QStringLiteral(" MHz");
    case QBaseLinkDefs::CMDSNDFMSETSTAT:
        if (const auto* record = dynamic_cast<const QParamLinkStation*>(getParamLink()))
            return commandText + colon + record->getStation().getNameWithFreq();
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Unable to cast paramLink to")
            << "Unable to cast paramLink to QParamLinkStation";
        return QString();
    case QBaseLinkDefs::CMDIRSENDCODE:
    case QBaseLinkDefs::CMDIRDIM:
        return commandText + getInfraredActionPart();
    case QBaseLinkDefs::CMDCLIGNO:
        // The period is stored in steps of 50 ms: 20 reads as 1000 ms, and the largest value, 255,
        // as 12750 ms. It is made an int before the multiplication and would not fit one byte
        // after it.
        return tr("%1 period: %2ms").arg(commandText, QString::number(int(getData1()) * 50));
    case QBaseLinkDefs::CMDDMXONOFF:
    case QBaseLinkDefs::CMDDMXON:
    case QBaseLinkDefs::CMDDMXOFF:
    case QBaseLinkDefs::CMDDMXVALDIM:
    case QBaseLinkDefs::CMDDMXFCTDIM:
    case QBaseLinkDefs::CMDDMXVALDIMOFF:
    case QBaseLinkDefs::CMDDMXFCTDIMUP:
    case QBaseLinkDefs::CMDDMXFCTDIMDOWN:
        return commandText + blank + getDmxChannelMaskText();
    case QBaseLinkDefs::CMDDMXTEMPOVAL:
        return commandText + blank + secondsAsTime(m_timeTempo) + blank + getDmxChannelMaskText();
    case QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF:
        return commandText + QStringLiteral(" Time: ") + secondsAsMinutes(m_riseTime);
    case QBaseLinkDefs::CMDSTARTCAMERA:
    case QBaseLinkDefs::CMDSTOPCAMERA:
        return commandText + getCameraActionPart();
    default:
        return commandText;
    }
}

// Writes m_value in the unit of the output: a fan speed by name, a plain number for a variable,
// otherwise a percentage with the rise time. It returns the whole text and not just the part to
// append, because some outputs do without the command name.
QString QBaseLink::getValueActionText(const QString& commandText) const
{
    const QString colon = QStringLiteral(": ");
    const QString percent = commandText + colon + QString::number(m_value) + QLatin1Char('%');
    const auto fanSpeedName = [this]() {
        // The map goes from name to number, so the name is searched for by its value. A speed that
        // is not in the map gives an empty name.
        const QMap<QString, int> speeds = QFanModule::getSpeedMap();
        for (auto it = speeds.cbegin(); it != speeds.cend(); ++it) {
            if (it.value() == int(m_value))
                return it.key();
        }
        return QString();
    };
    // The rise time is read as seconds here and left out when it is 0.
    const auto timedRise = [this]() {
        return m_riseTime != 0 ? tr(" in %1").arg(secondsAsTime(m_riseTime)) : QString();
    };
    // For DALI the same field is not read as seconds but handed to QDaliIo::getRiseTimeValue,
    // which supplies the figure shown.
    const auto daliRise = [this]() { return tr(" in %1s").arg(QDaliIo::getRiseTimeValue(m_riseTime)); };

    switch (zv2_getOutputType()) {
    case Zv2EndMemo: {
        const QMemoObj* memo = getOutputMemo();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink memo not found in link") << "memo not found in link";
            return QString();
        }
        switch (memo->getMemoType()) {
        case QMemoObj::MemoFan:
            return fanSpeedName();
        case QMemoObj::MemoXhumo:
            return MyFanIo::getSpeedText(m_value);
        case QMemoObj::MemoDali:
            return percent + daliRise();
        default:
            return percent + timedRise();
        }
    }
    case Zv2EndVariable:
        return commandText + QStringLiteral(": set ->") + QString::number(m_value);
    case Zv2EndIo: {
        const QBaseIo* io = getOutputIo();
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink output Io not found in link") << "output Io not found in link";
            return QString();
        }
        if (io->getQBaseIoType() == QBaseIoDefs::TypeXhumoComboIo)
            return commandText + colon + fanSpeedName();
        if (io->getQBaseIoType() == QBaseIoDefs::TypeFanIo) {
            if (dynamic_cast<const MyFanIo*>(io))
                return commandText + colon + MyFanIo::getSpeedText(m_value);
            return QString();
        }
        // Tested before the module is looked at, so an output without a rise time shows the bare
        // percentage whatever module it is on.
        if (m_riseTime == 0)
            return percent;
        const QBaseModule* module = io->getModule();
        // The module decides how the rise time is read, since the I/O object alone does not show
        // it; an output without a module is treated as using seconds.
        if (module && module->getModuleType() == QBaseModuleDefs::XSELU01)
            return percent + daliRise();
        return percent + timedRise();
    }
    default:
        return percent + timedRise();
    }
}

// Gives the part that follows "Send text": the text in quotes from the output record. A
// notification adds nothing, and a text output without a text record gives an empty string; any
// other output gives the error wording.
QString QBaseLink::getTextActionPart() const
{
    if (m_outputObjectType == LinkObjCloudNotif)
        return QString();
    const QBaseIo* io = getOutputIo();
    if (io && dynamic_cast<const QTextOutputIo*>(io)) {
        if (const auto* record = dynamic_cast<const MyParamLinkText*>(getParamLink()))
            return QStringLiteral(" '") + record->getText() + QLatin1Char('\'');
        return QString();
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error: QTextOutputIo not found") << "Error: QTextOutputIo not found";
    return QStringLiteral(" ") + tr("Error, no text found");
}

// The names of the auxiliary inputs belong to the amplifier, so its module has to be found first,
// through the output or through a member of the group.
QString QBaseLink::getSourceActionText(const QString& commandText) const
{
    const QString unknown = QStringLiteral("???");
    const QAmpliModule* amplifier = nullptr;
    switch (m_outputObjectType) {
    case LinkObjIo: {
        const QBaseIo* io = getOutputIo();
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink output Io not found in link") << "output Io not found in link";
            return unknown;
        }
        if (io->getQBaseIoType() != QBaseIoDefs::TypeSoundIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Can't cast output Io") << "Can't cast output Io";
            return unknown;
        }
        amplifier = dynamic_cast<const QAmpliModule*>(io->getModule());
        if (!amplifier) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink output type not handeled in link")
                << "output type not handeled in link";
            return unknown;
        }
        break;
    }
    case LinkObjMemo: {
        const QMemoObj* memo = getOutputMemo();
        const QBaseIo* first = memo ? memo->getItem(0) : nullptr;
        amplifier = first ? dynamic_cast<const QAmpliModule*>(first->getModule()) : nullptr;
        if (!amplifier) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink output memo not found in link")
                << "output memo not found in link";
            return unknown;
        }
        break;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink output type not handeled in link")
            << "output type not handeled in link";
        return unknown;
    }
    // The first data byte is the source: 4 reads ": Tuner", and other numbers are looked up among
    // the auxiliary names of the amplifier.
    if (getData1() == LinkTunerSource)
        return commandText + QStringLiteral(": Tuner");
    return commandText + QStringLiteral(": ") + amplifier->getParamConst().getAuxName(getData1());
}

QString QBaseLink::getInfraredActionPart() const
{
    const QBaseParam* record = getParamLink();
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error unable to find param link")
            << "Error unable to find param link ir";
        return QString();
    }
    const auto* irRecord = dynamic_cast<const QParamLinkIr*>(record);
    // Both the reported kind and the class must fit before the code number is read from the
    // record.
    if (record->getParamType() != QBaseParam::ParamKindLinkIr || !irRecord) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error: Param is not link ir")
            << "Error: Param is not  link ir param";
        return QString();
    }
    MyCodeIrClass code;
    // The record holds just the number of the code; its name is in the global data of the project.
    // The project is tested first, since a link can be built without one.
    if (!m_project || !m_project->getGlobalData().getIrCode(code, irRecord->getLinkIdCode())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error: Ir code not found") << "Error: Ir code not found";
        return QString();
    }
    return QStringLiteral(": ") + code.getName();
}

QString QBaseLink::getCameraActionPart() const
{
    const auto* record = dynamic_cast<const QParamLinkCamera*>(getParamLink());
    // A missing record fails the cast and ends here too. A right record whose camera is not set is
    // reported separately below.
    if (!record || record->getParamType() != QBaseParam::ParamKindLinkCamera) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error: Param is not link ir")
            << "Error: Param is not  link ir param";
        return QString();
    }
    if (const QCameraObj* camera = record->getCamera())
        return QStringLiteral(": ") + camera->getName();
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error: camera not found") << "Error: camera not found";
    return QString();
}

QString QBaseLink::getAccessCardDescription() const
{
    const QBaseIo* input = getInput();
    // A link without an access control input, without a card record or without a project gives an
    // empty part and no log line, because getDescription asks this of every link it describes.
    if (!input || input->getQBaseIoType() != QBaseIoDefs::TypeAccessCtrlIo
        || getInputParamType() != QBaseParam::ParamKindLinkAccessCtrl || !m_project)
        return QString();
    const auto cards = m_project->getCardAccessItems();
    // An unknown identifier gives a null pointer here, so a card that is no longer in the project
    // just disappears from the description.
    const QSharedPointer<MyCardAccessItem> card = cards.value(getAccessCardUuid());
    if (!card)
        return QString();
    // For an identifier ending in the bytes 0A and F3, a card without a name is shown as "
    // [0AF3]".
    QString name = card->getName();
    if (name.isEmpty()) {
        // A card without a name is told apart by the end of its identifier.
        name = QString::fromLatin1(card->getId().right(2).toHex().toUpper());
    }
    return QStringLiteral(" [") + name + QLatin1Char(']');
}

// The translation context comes from the caller, so that a derived class can use its own
// translations. 90 seconds read " [delay 00:01:30]" untranslated, and no delay gives an empty
// string.
QString QBaseLink::delayDescription(const char* context) const
{
    if (m_timeDelay == 0)
        return QString();
    return QStringLiteral(" [") + QCoreApplication::translate(context, "delay ") + secondsAsTime(m_timeDelay)
        + QLatin1Char(']');
}

QString QBaseLink::conditionCountDescription(const char* context) const
{
    if (m_conditions.isEmpty())
        return QString();
    // The count is passed to translate() so that it fills %n and selects the plural form: three
    // conditions give " [3 conditions]".
    return QStringLiteral(" [")
        + QCoreApplication::translate(context, "%n conditions", "%n will be replaced by a number", m_conditions.size())
        + QLatin1Char(']');
}

// Joins the parts in a fixed order: input, output with address, access card, action, delay, type
// of action, conditions. Each optional part brings its own leading blank and brackets, so an empty
// one leaves no gap.
QString QBaseLink::getDescription(bool hex, bool local) const
{
    QString text = getInputLinkText();
    text += getOutputLinkText(hex, local, true);
    text += getAccessCardDescription();
    text += QStringLiteral(" [") + getActionText() + QLatin1Char(']');
    text += delayDescription();
    const QString typeAction = getTypeActionText();
    if (!typeAction.isEmpty())
        text += QStringLiteral(" [") + typeAction + QLatin1Char(']');
    text += conditionCountDescription("QBaseLink");
    return text;
}

QString QBaseLink::getConditionsDescription(bool withStatus) const
{
    const QString lines = MyCondition::conditionsHtmlLines(m_conditions, withStatus, true);
    // Without lines the result is empty and not an empty paragraph, so a caller can test it. The
    // pre style keeps the blanks of the lines, which HTML would otherwise merge.
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre'>") + lines + QStringLiteral("</p>");
}

// The two contexts let a derived class supply its own translations for keys and gestures. An input
// of another type gives an empty string, since it has neither.
QString QBaseLink::keyOrGestureText(const QBaseIo* input, const char* keyContext, const char* gestureContext) const
{
    if (!input) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink Input is null") << "Input is null";
        return QString();
    }
    switch (input->getQBaseIoType()) {
    case QBaseIoDefs::TypeIrIo:
        return QCoreApplication::translate(keyContext, "Key %1 ").arg(int(m_touche));
    case QBaseIoDefs::TypeGestureIo: {
        const QMap<QString, MyZvEnum::GestureType> gestures = MyGestureIo::getGestureMap();
        // The map goes from text to gesture and is searched backwards; a gesture that is not in it
        // leaves the name empty.
        return QCoreApplication::translate(gestureContext, "Gesture %1 ").arg(gestures.key(getGesture()));
    }
    default:
        return QString();
    }
}

// Needs a non-null io, which is used without a test. The mask comes from the DMX record when the
// link has one, otherwise from the first data byte, and each set bit adds the letter of its
// channel.
QString QBaseLink::dmxChannelMaskTextOf(const QBaseIo* io) const
{
    const auto* dmxRecord = dynamic_cast<const QParamLinkDmx*>(getParamLink());
    const quint8 mask = (dmxRecord && dmxRecord->getParamType() == QBaseParam::ParamKindLinkDmx)
        ? dmxRecord->getDmxMask()
        : getData1();
    const auto bit = [mask](int index) { return (mask & (1 << index)) != 0; };
    QString letters;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeDmxIo: {
        const auto* dmx = dynamic_cast<const QDmxIo*>(io);
        if (!dmx) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink outputIo is not a QDmxIo *") << "outputIo is not a QDmxIo *";
            return QString();
        }
        // With a single channel there is nothing to choose, so the mask is not looked at.
        if (dmx->getNumberOfChannel() == 1)
            return tr("channel:") + QLatin1Char('I');
        const MyZvEnum::EnumDmxIoType type = dmx->getDmxType();
        const bool rgbKinds = type == MyZvEnum::DMX_TYPE_RGB || type == MyZvEnum::DMX_TYPE_RGBI;
        const bool whiteKinds = type == MyZvEnum::DMX_TYPE_RGBW || type == MyZvEnum::DMX_TYPE_RGBWI;
        if (bit(0))
            letters += QLatin1Char('R');
        if (bit(1))
            letters += QLatin1Char('G');
        if (bit(2))
            letters += QLatin1Char('B');
        // Separates the white and intensity letters from the colours, without a dash when they
        // come first. On an RGBW output, mask 11 sets bits 0, 1 and 3 and reads "RG-W"; on an
        // RGBWI one, mask 31 reads "RGB-W-I".
        const auto appendSeparated = [&letters](QChar letter) {
            if (!letters.isEmpty())
                letters += QLatin1Char('-');
            letters += letter;
        };
        // Bit 3 changes its meaning with the type: intensity for RGB and RGBI, white for RGBW and
        // RGBWI. Bit 4 counts for the white types alone.
        if (bit(3) && (rgbKinds || whiteKinds))
            appendSeparated(rgbKinds ? QLatin1Char('I') : QLatin1Char('W'));
        if (bit(4) && whiteKinds)
            appendSeparated(QLatin1Char('I'));
        return tr("channels:") + letters;
    }
    case QBaseIoDefs::TypeRgbwIo:
        // For this type the bits mean different things for different commands. Mask 3 reads "RGBW"
        // for CMDDMXON, where bit 0 is the colour, but "WI" for CMDDMXVALDIM, where bit 0 is the
        // intensity and the colour is on bit 2.
        switch (m_command) {
        case QBaseLinkDefs::CMDDMXONOFF:
        case QBaseLinkDefs::CMDDMXON:
        case QBaseLinkDefs::CMDDMXOFF:
        case QBaseLinkDefs::CMDDMXMAINT:
        case QBaseLinkDefs::CMDDMXFCTDIM:
        case QBaseLinkDefs::CMDDMXFCTDIMUP:
        case QBaseLinkDefs::CMDDMXFCTDIMDOWN:
            if (bit(0))
                letters += QStringLiteral("RGB");
            if (bit(1))
                letters += QLatin1Char('W');
            return tr("channels:") + letters;
        case QBaseLinkDefs::CMDDMXVALDIM:
        case QBaseLinkDefs::CMDDMXVALDIMOFF:
            if (bit(2))
                letters += QStringLiteral("RGB");
            if (bit(1))
                letters += QLatin1Char('W');
            if (bit(0))
                letters += QLatin1Char('I');
            return tr("channels:") + letters;
        default:
            return QString();
        }
    default:
        return QString();
    }
}

// Variables and system variables can be passed as I/O objects too, but a link treats them as kinds
// of their own, with their own getters. The pointer must not be null.
qint32 QBaseLink::objectKindOfIo(const QBaseIo* io)
{
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeVarObj:
        return LinkObjVariable;
    case QBaseIoDefs::TypeVarSysObj:
        return LinkObjVarSys;
    default:
        return LinkObjIo;
    }
}

bool QBaseLink::startLink(const char* className, bool endsGiven, qint32 inputKind, qint32 outputKind,
                          QBaseLinkDefs::EnumCommand command)
{
    // Cleared first, so that the early return leaves the link invalid. In that case the kinds, the
    // command and the records are not touched.
    m_valid = false;
    if (!endsGiven) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink link built without its input or").nospace()
            << className << ": link built without its input or output, left invalid";
        return false;
    }
    m_inputObjectType = inputKind;
    m_outputObjectType = outputKind;
    // Through setAction, so that a function or maintain command brings its
    // own type of action.
    setAction(command);
    // These two commands need a record to hold their data, so an empty one is attached at once; a
    // record already held is freed by setParamLink. The other commands start without a new record.
    if (command == QBaseLinkDefs::CMDIRSENDCODE)
        setParamLink(new QParamLinkIr());
    else if (command == QBaseLinkDefs::CMDDMXTEMPOVAL)
        setParamLink(new QParamLinkDmx());
    m_valid = true;
    return true;
}

// A text output has an end type of its own because its offset is that of the text and not of the
// output. Null is logged and gives Zv2EndNone.
int QBaseLink::zv2TypeOfTimedOutput(const QBaseIo* output)
{
    if (!output) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaselink Error with output clock link") << "Error with output clock link";
        return Zv2EndNone;
    }
    return output->getQBaseIoType() == QBaseIoDefs::TypeStringOutputIo ? Zv2EndText : Zv2EndIo;
}

// Marks the link invalid and keeps the reason for whoever asks later; copies take it along. With
// logIt false the reason is stored without being written to the log.
void QBaseLink::refuse(const QString& reason, bool logIt)
{
    m_valid = false;
    m_refusalReason = reason;
    if (logIt)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink line 1594").noquote() << reason;
}

// A numeric variable starts with CMDINC and a boolean one with CMDOFF. Other types have no
// suitable default and get CMDNOACTION, with which the link can still be valid.
QBaseLinkDefs::EnumCommand QBaseLink::defaultVariableCommand(const QVarObj& variable)
{
    switch (variable.getTypeofVariable()) {
    case QVarObj::VarBoolean:
        return QBaseLinkDefs::CMDOFF;
    case QVarObj::VarNumeric:
        return QBaseLinkDefs::CMDINC;
    default:
        return QBaseLinkDefs::CMDNOACTION;
    }
}

QString QBaseLink::outputObjectIcon(bool withStatus) const
{
    // The qualified call matters: derived classes such as MyTimedOutputLink override getNodeIcon
    // to call this method, so a virtual call here would go round without end.
    const QString fallback = QBaseLink::getNodeIcon(withStatus);
    // Generic because the getters return different classes. A null object gives the fallback icon.
    const auto iconOf = [&](const auto* object) { return object ? object->getNodeIcon(withStatus) : fallback; };
    switch (m_outputObjectType) {
    case LinkObjIo:
        return iconOf(getOutputIo());
    case LinkObjMemo:
        return iconOf(getOutputMemo());
    case LinkObjScene:
        return iconOf(getOutputAmbScene());
    case LinkObjVariable:
        return iconOf(getOutputVariable());
    case LinkObjVarSys:
        return iconOf(getOutputVarSys());
    case LinkObjCloudNotif: {
        // Handled apart from the lambda because the icon of a notification is asked for without
        // the status argument.
        const MyCloudNotificationObj* notification = getCloudNotifOutput();
        return notification ? notification->getNodeIcon() : fallback;
    }
    default:
        return fallback;
    }
}

// Follows the object kind and not the object: a missing I/O output still counts as Zv2EndIo, and
// zv2_getOutputOffset then reports it as not found. A zone has no case here and gives Zv2EndNone,
// so a link to a zone has to supply its own type.
int QBaseLink::outputObjectZv2Type() const
{
    switch (m_outputObjectType) {
    case LinkObjIo: {
        const QBaseIo* io = getOutputIo();
        return io && io->getQBaseIoType() == QBaseIoDefs::TypeStringOutputIo ? Zv2EndText : Zv2EndIo;
    }
    case LinkObjMemo:
        return Zv2EndMemo;
    case LinkObjScene:
        return Zv2EndScene;
    case LinkObjVariable:
        return Zv2EndVariable;
    case LinkObjVarSys:
        return Zv2EndVarSys;
    case LinkObjCloudNotif:
        return Zv2EndCloudNotif;
    default:
        return Zv2EndNone;
    }
}

// Describes the three types an on-change link may carry; for the others the result is empty. The
// texts are looked up in the context of the caller, and TA_OUTPUT_SET reads " [Parent -> On]"
// untranslated.
QString QBaseLink::parentChangeDescription(const char* context) const
{
    const auto translated = [context](const char* text) { return QCoreApplication::translate(context, text); };
    switch (m_typeAction) {
    case TA_OUTPUT_SET:
        return QStringLiteral(" [") + translated("Parent") + QStringLiteral(" -> ") + translated("On")
            + QLatin1Char(']');
    case TA_OUTPUT_RESET:
        return QStringLiteral(" [") + translated("Parent") + QStringLiteral(" -> ") + translated("Off")
            + QLatin1Char(']');
    case TA_OUTPUT_CHANGE:
        return QStringLiteral(" [") + translated("On every parent changes") + QLatin1Char(']');
    default:
        return QString();
    }
}

// Tells whether one I/O object may take the place of another: both must exist and have the same
// type. A null gives false silently, a difference in type gives false with a warning.
bool QBaseLink::isIoReplaceable(const QBaseIo* oldIo, const QBaseIo* newIo)
{
    if (!oldIo || !newIo)
        return false;
    if (oldIo->getQBaseIoType() != newIo->getQBaseIoType()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaselink line 1677").noquote()
            << MyCondition::ioTypeMismatchText(oldIo, newIo);
        return false;
    }
    return true;
}
