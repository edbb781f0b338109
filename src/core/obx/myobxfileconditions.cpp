// Conditions of links and regulation links: table 4 "Condition", one record
// per condition, chained per link from the link's first condition.

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"

#include <QSet>
#include <QtDebug>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace {

using ConditionRecord = MyObxFileTables56::TConditionV2;

// Condition actions the old record forms use.
constexpr quint8 ConditionActionOn = 1;
constexpr quint8 ConditionActionOff = 2;
constexpr quint8 ConditionActionVarEqual = 11;
constexpr quint8 ConditionActionMemoEqual = 16;
constexpr quint8 ConditionActionMemoExactlyOn = 39;
constexpr quint8 ConditionActionMemoAllOn = 41;
constexpr quint8 ConditionActionMemoAllOff = 42;
// Index of the compared value of a variable condition in the value bytes
// (record byte 6).
constexpr int ConditionComparedValueAt = 1;
// The record holds these bytes in two fields, values and then data, while MyCondition keeps them
// as one run. The assertion in fillTable ties the two layouts together.
constexpr int ConditionValueBytes = 10;

// The variable a condition reads, user or system; null for another kind.
const QVarObj* conditionVariableOf(const MyCondition& condition)
{
    // The result can be null for a matching kind too, when the condition has no variable set, so
    // callers need just one test for both cases.
    switch (condition.getConditionInputType()) {
    case MyCondition::InputVariable:
        return condition.getInputVar();
    case MyCondition::InputVarSys:
        return condition.getInputVarSys();
    default:
        return nullptr;
    }
}

// Older files store a boolean variable's state as "equal to" 1 or 0.
void convertBooleanVariableCondition(const MyCondition& condition, ConditionRecord& record)
{
    const QVarObj* variable = conditionVariableOf(condition);
    if (!variable || variable->getTypeofVariable() != QVarObj::VarBoolean || record.action != ConditionActionVarEqual)
        return;
    // For a boolean variable, action 11 with compared value 1 becomes action 1; with any other
    // value it becomes 2. The compared byte is cleared afterwards, so it must be read first.
    // Variables of other types keep "equal to".
    record.action = record.values[ConditionComparedValueAt] == 1 ? ConditionActionOn : ConditionActionOff;
    record.values[ConditionComparedValueAt] = 0;
}

// Older files use the plain on/off and "equal" actions on memos.
void convertMemoCondition(const MyCondition& condition, ConditionRecord& record)
{
    if (condition.getConditionInputType() != MyCondition::InputMemo)
        return;
    // One else-if chain, so an action is rewritten at most once: 16 becomes 39, 1 becomes 41, 2
    // becomes 42. Other actions, the new forms among them, stay as they are, so a second pass
    // would change nothing.
    if (record.action == ConditionActionMemoEqual)
        record.action = ConditionActionMemoExactlyOn;
    else if (record.action == ConditionActionOn)
        record.action = ConditionActionMemoAllOn;
    else if (record.action == ConditionActionOff)
        record.action = ConditionActionMemoAllOff;
}

// Offset-indexed objects for a condition chain rebuilt from the writer's
// tables; each index is built on first use, keeping the first object of an
// offset as the project's own searches do.
class ConditionChainLookups
{
public:
    // Keeps a reference to the project and bare pointers to its objects, so it must not outlive
    // them. An index is not refreshed once built: offsets set later are not seen, which is why an
    // instance should serve one walk only.
    explicit ConditionChainLookups(const MyObxManager& project) : m_project(project) {}

    QBaseIo* io(int offset)
    {
        // The flag is set apart from the map's content, so a project without any I/O is scanned
        // once and not again at each look-up.
        if (!m_iosBuilt) {
            m_iosBuilt = true;
            for (const QBaseModule* module : m_project.getModuleList()) {
                if (!module)
                    continue;
                for (int index = 0; index < module->getNumberOfIo(); ++index) {
                    QBaseIo* item = module->getIo(index);
                    // QHash::insert would replace an earlier entry of the same offset; the
                    // contains test is what makes the first one win. Offsets are taken over all
                    // modules together, not per module.
                    if (item && !m_ios.contains(item->zv2_getOffset()))
                        m_ios.insert(item->zv2_getOffset(), item);
                }
            }
        }
        return m_ios.value(offset, nullptr);
    }

    QMemoObj* memo(int offset)
    {
        if (!m_memosBuilt) {
            m_memosBuilt = true;
            for (QMemoObj* item : m_project.getMemoList()) {
                if (item && !m_memos.contains(item->zv2_getOffset()))
                    m_memos.insert(item->zv2_getOffset(), item);
            }
        }
        return m_memos.value(offset, nullptr);
    }

    QAmbScene* scene(int offset)
    {
        if (!m_scenesBuilt) {
            m_scenesBuilt = true;
            // Scenes are reached through their groups, but the offset alone is the key: it is a
            // position in one scene table shared by the groups.
            for (const QAmbGroupObj* group : m_project.getAmbGroupList()) {
                if (!group)
                    continue;
                for (QAmbScene* item : group->getAmbianceListItems()) {
                    if (item && !m_scenes.contains(item->zv2_getOffset()))
                        m_scenes.insert(item->zv2_getOffset(), item);
                }
            }
        }
        return m_scenes.value(offset, nullptr);
    }

    QVarObj* variable(int offset)
    {
        if (!m_variablesBuilt) {
            m_variablesBuilt = true;
            for (QVarObj* item : m_project.getVariableList()) {
                if (item && !m_variables.contains(item->zv2_getOffset()))
                    m_variables.insert(item->zv2_getOffset(), item);
            }
        }
        return m_variables.value(offset, nullptr);
    }

    QVarSysObj* varSys(int offset)
    {
        if (!m_varSysBuilt) {
            m_varSysBuilt = true;
            for (QVarSysObj* item : m_project.getVariableSysList()) {
                if (item && !m_varSys.contains(item->zv2_getOffset()))
                    m_varSys.insert(item->zv2_getOffset(), item);
            }
        }
        return m_varSys.value(offset, nullptr);
    }

private:
    const MyObxManager& m_project;
    QHash<int, QBaseIo*> m_ios;
    QHash<int, QMemoObj*> m_memos;
    QHash<int, QAmbScene*> m_scenes;
    QHash<int, QVarObj*> m_variables;
    QHash<int, QVarSysObj*> m_varSys;
    bool m_iosBuilt = false;
    bool m_memosBuilt = false;
    bool m_scenesBuilt = false;
    bool m_variablesBuilt = false;
    bool m_varSysBuilt = false;
};

} // namespace

// ---------------------------------------------------------------- records

bool MyObxFileTablesFiller56::fillObject(MyCondition& condition, const MyObxFileTables56::TConditionV2& record)
{
    // Takes over only the action and the value bytes. What the condition looks at was settled when
    // it was constructed, and the chain's next offset stays with the code that walks the records.
    MyCondition::structConditionData& data = condition.getConditionDataRef();
    data.conditionAction = MyCondition::EnumConditionAction(record.action);
    // The values field comes first and data follows directly behind it; fillTable splits the run
    // at the same place, so both must change together.
    std::memcpy(data.data, record.values, sizeof(record.values));
    std::memcpy(data.data + sizeof(record.values), record.data, sizeof(record.data));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::TConditionV2& record, const MyCondition& condition,
                                        MyObxFileTables56::ZvTable56 table, unsigned short offset)
{
    static_assert(sizeof(record.values) + sizeof(record.data) == ConditionValueBytes, "ten value bytes");
    // This also sets next to 0, which ends the chain. A link to a following record must therefore
    // be written after this call, never before it.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.inTable = quint8(table);
    record.inOffset = qToLittleEndian<quint16>(offset);
    const MyCondition::structConditionData& data = condition.getConditionDataConst();
    record.action = quint8(data.conditionAction);
    std::memcpy(record.values, data.data, sizeof(record.values));
    std::memcpy(record.data, data.data + sizeof(record.values), sizeof(record.data));
    return true;
}

// ---------------------------------------------------------------- reading

quint64 MyObxFileReader::conditionUsnAt(int table, int offset) const
{
    // Result 0 means no object. An offset outside 16 bits or an unknown table number gives it
    // silently; a valid place without a serial is logged as well. The range test comes before the
    // narrowing to quint16, which would turn 65541 into 5.
    ZvTable56 known = ZvTable56(0);
    if (offset < 0 || offset > 0xFFFF || !qZV2_TableManager::validateTableNumber(quint8(table), known))
        return 0;
    const quint64 usn = m_tables.getUsnFromIoZv2TableOffset(known, quint16(offset));
    if (usn == 0)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileconditions Error : USN not found for ZV2").noquote()
            << "Error : USN not found for ZV2 Offset" << QStringLiteral("%1-%2").arg(table).arg(offset);
    return usn;
}

// Indexes the project's memos and scenes by offset on the first condition that needs them. They
// must be in the project with their offsets set by then: later ones are not found until
// resetConditionLookups is called.
void MyObxFileReader::buildConditionLookups()
{
    if (m_conditionLookupsBuilt)
        return;
    m_conditionLookupsBuilt = true;
    m_conditionMemos.clear();
    m_conditionScenes.clear();
    for (QMemoObj* memo : m_project.getMemoList()) {
        // As in the writer's look-ups, the first object of an offset is kept when several share
        // it.
        if (memo && !m_conditionMemos.contains(memo->zv2_getOffset()))
            m_conditionMemos.insert(memo->zv2_getOffset(), memo);
    }
    for (const QAmbGroupObj* group : m_project.getAmbGroupList()) {
        if (!group)
            continue;
        for (QAmbScene* scene : group->getAmbianceListItems()) {
            if (scene && !m_conditionScenes.contains(scene->zv2_getOffset()))
                m_conditionScenes.insert(scene->zv2_getOffset(), scene);
        }
    }
}

// Drops the bare pointers to memos and scenes. The next condition on either kind scans the project
// again.
void MyObxFileReader::resetConditionLookups()
{
    m_conditionLookupsBuilt = false;
    m_conditionMemos.clear();
    m_conditionScenes.clear();
}

// Builds a condition from the record's table and offset alone; action and values are filled in
// later by the caller, who also owns the result. I/Os and variables are found through their serial
// in the object map, memos and scenes through the offset indexes. Null means the target was not
// found or its table is not handled.
MyCondition* MyObxFileReader::createCondition(const MyObxFileTables56::TConditionV2& record)
{
    const int offset = qFromLittleEndian(record.inOffset);
    switch (record.inTable) {
    case MyObxFileTables56::TableInputs: {
        const quint64 usn = conditionUsnAt(record.inTable, offset);
        if (usn == 0)
            return nullptr;
        // The cast covers two cases at once: no object under this serial, and an object of another
        // class.
        auto* io = dynamic_cast<QBaseIo*>(m_objectMap.value(usn, nullptr));
        return io ? new MyCondition(io) : nullptr;
    }
    case MyObxFileTables56::TableHorloge:
        // A clock condition names no object, so the record's offset is not looked at.
        return new MyCondition(QBaseIoDefs::TypeHorlObj);
    case MyObxFileTables56::TableMemo: {
        buildConditionLookups();
        QMemoObj* memo = m_conditionMemos.value(offset, nullptr);
        return memo ? new MyCondition(memo) : nullptr;
    }
    case MyObxFileTables56::TableAmbiance: {
        buildConditionLookups();
        QAmbScene* scene = m_conditionScenes.value(offset, nullptr);
        return scene ? new MyCondition(scene) : nullptr;
    }
    case MyObxFileTables56::TableVariable: {
        const quint64 usn = conditionUsnAt(record.inTable, offset);
        if (usn == 0)
            return nullptr;
        auto* variable = dynamic_cast<QVarObj*>(m_objectMap.value(usn, nullptr));
        return variable ? new MyCondition(variable) : nullptr;
    }
    case MyObxFileTables56::TableVariableSysteme: {
        const quint64 usn = conditionUsnAt(record.inTable, offset);
        if (usn == 0)
            return nullptr;
        if (auto* varSys = dynamic_cast<QVarSysObj*>(m_objectMap.value(usn, nullptr)))
            return new MyCondition(varSys);
        // Reported here because the user can act on it. As null is returned too,
        // readConditionChain also calls its skipped handler, and a link that reports skipped
        // conditions then shows a second message.
        m_project.getConversionInfoRef().addError(
            myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning,
            tr("A link is using a system variable as condition that does not exists anymore under Ambervault ! This "
               "condition will be removed."),
            QByteArray(), 0, false);
        return nullptr;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileconditions Table for this condition not")
            << "Table for this condition not handled" << int(record.inTable);
        return nullptr;
    }
}

// Follows the next offsets from first until 0. A condition that cannot be built goes to skipped
// and the walk continues; false is returned only when the chain itself breaks. Conditions passed
// to add before the break stay added, so a caller gets the front part of a broken chain.
bool MyObxFileReader::readConditionChain(int first, bool memoForms,
                                         const std::function<void(const MyCondition&)>& add,
                                         const std::function<void(const MyObxFileTables56::TConditionV2&)>& skipped)
{
    // Each walk has its own number, so a record's owner tells whether this walk or an earlier one
    // took it.
    const quint32 chain = ++m_chainSerial;
    int offset = first;
    while (offset != 0) {
        const auto* stored = static_cast<const ConditionRecord*>(
            m_tables.getItemInObx(MyObxFileTables56::TableCondition, quint16(offset)));
        if (!stored) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileconditions [ERROR] Link not Found") << "[ERROR] Link not Found";
            return false;
        }
        // For a chain 5, 7, 5 the second visit to 5 finds this walk's number and stops. The test
        // has to precede takeChainRecord, which marks the record as taken by this walk.
        if (chainRecordOwner(MyObxFileTables56::TableCondition, offset) == chain) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileconditions Condition chain loops back to")
                << "Condition chain loops back to record" << offset << ", stopped";
            return false;
        }
        if (!takeChainRecord(MyObxFileTables56::TableCondition, offset, chain))
            return false;
        // The conversions below change the record, so they work on a copy and the table keeps what
        // the file holds.
        ConditionRecord record = *stored;
        // Freed at the end of each step: add receives a reference and has to copy the condition if
        // it wants to keep it.
        const std::unique_ptr<MyCondition> condition(createCondition(record));
        if (!condition) {
            skipped(record);
        } else {
            // Both conversions need the finished condition to know its kind, and must run before
            // fillObject, which copies the action and values as they then stand.
            convertBooleanVariableCondition(*condition, record);
            if (memoForms)
                convertMemoCondition(*condition, record);
            MyObxFileTablesFiller56::fillObject(*condition, record);
            add(*condition);
        }
        // Reached for skipped conditions too, so one missing target does not cut off the rest of
        // the chain.
        offset = qFromLittleEndian(record.next);
    }
    return true;
}

bool MyObxFileReader::addConditionToLink(QBaseLink& link, const MyObxFileTables56::TLinkV4& record)
{
    // Most of what follows is only for reporting, so a link without conditions leaves before any
    // of it is set up.
    if (qFromLittleEndian(record.firstCondition) == 0)
        return true;
    myObxConversionInfo& report = m_project.getConversionInfoRef();
    const auto object = static_cast<unsigned long>(link.getExtendedAddr());
    // Passing true asks for the memo conversion, which the regulation links below do without.
    const bool complete = readConditionChain(
        qFromLittleEndian(record.firstCondition), true,
        [&link](const MyCondition& condition) { link.addToCondition(condition); },
        [&](const ConditionRecord& skipped) {
            // With no object found, table number and offset are the only way to say what the
            // condition pointed at; they appear in the report as "table-offset".
            const QString table = QString::number(skipped.inTable);
            const QString offset = QString::number(qFromLittleEndian(skipped.inOffset));
            QString text;
            // The first input the link has, in the order I/O, clock, periodic, names it in the
            // message; a link with none of these gets the general text without numbers.
            if (const QBaseIo* input = link.getInput())
                text = tr("A condition has not been extracted from a link on input '%1' (%2-%3).")
                           .arg(input->getIoName(), table, offset);
            else if (const QHorlObj* clock = link.getInputHorloge())
                text = tr("A condition has not been extracted from a link on clock '%1' (%2-%3).")
                           .arg(clock->getName(), table, offset);
            else if (const QPeriodicObj* periodic = link.getInputPeriodic())
                text = tr("A condition has not been extracted from a link on periodic '%1' (%2-%3).")
                           .arg(periodic->getName(), table, offset);
            else
                text = tr("A condition has not been extracted from a link.");
            report.addError(myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning, text, QByteArray(), object,
                            false);
        });
    // True even if conditions were skipped: those have had their own report each. The message
    // below is for a broken chain, whose remaining records were not read.
    if (complete)
        return true;
    const QBaseIo* input = link.getInput();
    const QString text = input ? tr("A condition can not be extracted from a link on %1. This condition and all "
                                    "following conditions will be removed from this link.")
                                     .arg(input->getIoName())
                               : tr("A condition can not be extracted from a link. This condition and all following "
                                    "conditions will be removed from this link.");
    report.addError(myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning, text, QByteArray(), object, false);
    return false;
}

// Differs from the version for other links in three ways: memo actions stay as stored, skipped
// conditions add no report here, and the report of a broken chain carries 0 as its object. A first
// offset of 0 needs no test, since the walk then ends at once with true.
bool MyObxFileReader::addConditionToLink(QRegulationLink& link, const MyObxFileTables56::TLinkTemperatureV3& record)
{
    const bool complete = readConditionChain(
        qFromLittleEndian(record.firstCondition), false,
        [&link](const MyCondition& condition) { link.addToCondition(condition); },
        [](const ConditionRecord&) {});
    if (complete)
        return true;
    const QTempIo* sensor = link.getInput();
    const QString text = sensor ? tr("A condition can not be extracted from link on %1. This condition and all "
                                     "following conditions will be removed from this link.")
                                      .arg(sensor->getIoName())
                                : tr("A condition can not be extracted from a link. This condition and all following "
                                     "conditions will be removed from this link.");
    m_project.getConversionInfoRef().addError(myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning, text,
                                              QByteArray(), 0, false);
    return false;
}

// ---------------------------------------------------------------- writing

int MyObxFileWriter::createConditionTable(const QList<MyCondition>& conditions)
{
    // Offset 0 means "no condition" both in the result and in next, so a chain can neither start
    // at nor lead to record 0. An empty list, or one in which nothing could be written, gives 0.
    int first = 0;
    int previous = 0;
    for (const MyCondition& condition : conditions) {
        const int kind = condition.getConditionInputType();
        if (kind == MyCondition::InputNone)
            continue;
        // The record is added before the input is looked up. If the look-up then fails, the record
        // stays in the table but outside the chain.
        const int offset =
            m_tables.AddInTable(MyObxFileTables56::TableCondition,
                                m_tables.newRecord(MyObxFileTables56::TableCondition), 0);
        if (offset < 0)
            continue;
        // Stays -1 when the input is missing, has no record or is of an unhandled kind. The
        // condition is then left out and its neighbours are joined: with records 5, 6 and 7 and no
        // target for 6, record 5 leads to 7.
        int table = -1;
        int inputOffset = 0;
        // Keeps this value for inputs that are not variables; rewriteVariableCondition receives it
        // for each record written.
        quint8 variableType = QVarObj::VarBoolean;
        switch (kind) {
        case MyCondition::InputIo:
            if (const QBaseIo* io = condition.getQBaseIo()) {
                // Only an I/O written in this save has a record to point at.
                const QPair<ZvTable56, unsigned short> place =
                    m_tables.getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(io->getExtendedAddr()));
                if (place.first == MyObxFileTables56::TableInputs) {
                    table = MyObxFileTables56::TableInputs;
                    inputOffset = place.second;
                } else {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileconditions Condition on an I/O without")
                        << "Condition on an I/O without record left blank:" << io->getIoName();
                }
            }
            break;
        case MyCondition::InputClock:
            // The offset stays 0: the condition is on the clock as such, and reading ignores the
            // offset for this table.
            table = MyObxFileTables56::TableHorloge;
            break;
        case MyCondition::InputMemo:
            if (const QMemoObj* memo = condition.getInputMemo()) {
                table = MyObxFileTables56::TableMemo;
                // Memos, scenes and variables are written with the offset they hold at this
                // moment, so their own tables must be done before the conditions, or the record
                // would point at a place from an earlier load or save.
                inputOffset = memo->zv2_getOffset();
            }
            break;
        case MyCondition::InputScene:
            if (const QAmbScene* scene = condition.getInputScene()) {
                table = MyObxFileTables56::TableAmbiance;
                inputOffset = scene->zv2_getOffset();
            }
            break;
        case MyCondition::InputVariable:
            if (const QVarObj* variable = condition.getInputVar()) {
                table = MyObxFileTables56::TableVariable;
                inputOffset = variable->zv2_getOffset();
                variableType = quint8(variable->getTypeofVariable());
            }
            break;
        case MyCondition::InputVarSys:
            if (const QVarSysObj* varSys = condition.getInputVarSys()) {
                table = MyObxFileTables56::TableVariableSysteme;
                inputOffset = varSys->zv2_getOffset();
                variableType = quint8(varSys->getTypeofVariable());
            }
            break;
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileconditions TO DO Add in")
                << "TO DO Add in myCondition::fillZv2Structure" << kind;
            break;
        }
        if (table < 0)
            continue;
        auto* record = static_cast<ConditionRecord*>(m_tables.getItemInObx(MyObxFileTables56::TableCondition,
                                                                           quint16(offset)));
        MyObxFileTablesFiller56::fillTable(*record, condition, ZvTable56(table), quint16(inputOffset));
        // Has to follow fillTable, which clears the record and writes the action and values this
        // call works on.
        MyObxFileTables56::rewriteVariableCondition(*record, variableType);
        // A record's successor is known only one round later, so each round patches the record
        // before it. Offsets 5 and 6 give first = 5 and next = 6 in record 5; record 6 keeps the 0
        // from fillTable and ends the chain.
        if (first == 0)
            first = offset;
        else if (auto* before = static_cast<ConditionRecord*>(
                     m_tables.getItemInObx(MyObxFileTables56::TableCondition, quint16(previous))))
            before->next = qToLittleEndian<quint16>(quint16(offset));
        // Moved on only for records that were written, so the next one is never hung behind a
        // record left out above.
        previous = offset;
    }
    return first;
}

// Turns a chain back into conditions from the writer's own tables, starting at a link's first
// offset; 0 gives an empty list. On a missing record or a loop it returns what was read up to
// there, and the caller sees the difference only in the log.
QList<MyCondition> MyObxFileWriter::zv2_getListOfConditionFromLink(int offset)
{
    QList<MyCondition> conditions;
    ConditionChainLookups lookups(m_project);
    // Loops are found with a set local to the call, not with owner marks as in the reader, so the
    // same chain can be walked again.
    QSet<int> visited;
    while (offset != 0) {
        // Only the offset passed in can fall outside this range; later ones come from a 16-bit
        // field. Without the test the cast would silently pick another record.
        const auto* stored = offset > 0 && offset <= 0xFFFF
                                 ? static_cast<const ConditionRecord*>(
                                       m_tables.getItemInObx(MyObxFileTables56::TableCondition, quint16(offset)))
                                 : nullptr;
        if (!stored) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileconditions [ERROR] Link not Found") << "[ERROR] Link not Found";
            return conditions;
        }
        if (visited.contains(offset)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileconditions Condition chain loops back to")
                << "Condition chain loops back to record" << offset << ", stopped";
            return conditions;
        }
        visited.insert(offset);
        ConditionRecord record = *stored;
        const int inputOffset = qFromLittleEndian(record.inOffset);
        // Stays null for an unknown table or a target not in the project. Such a record is passed
        // over without a message, and the walk goes on with its next offset.
        std::unique_ptr<MyCondition> condition;
        switch (record.inTable) {
        case MyObxFileTables56::TableInputs:
            if (QBaseIo* io = lookups.io(inputOffset))
                condition.reset(new MyCondition(io));
            break;
        case MyObxFileTables56::TableHorloge:
            condition.reset(new MyCondition(QBaseIoDefs::TypeHorlObj));
            break;
        case MyObxFileTables56::TableMemo:
            if (QMemoObj* memo = lookups.memo(inputOffset))
                condition.reset(new MyCondition(memo));
            break;
        case MyObxFileTables56::TableAmbiance:
            if (QAmbScene* scene = lookups.scene(inputOffset))
                condition.reset(new MyCondition(scene));
            break;
        case MyObxFileTables56::TableVariable:
            if (QVarObj* variable = lookups.variable(inputOffset))
                condition.reset(new MyCondition(variable));
            break;
        case MyObxFileTables56::TableVariableSysteme:
            if (QVarSysObj* varSys = lookups.varSys(inputOffset))
                condition.reset(new MyCondition(varSys));
            break;
        default:
            break;
        }
        if (condition) {
            // As in reading, this precedes fillObject so that the converted action is the one
            // copied. Memo actions are not converted here and come back as the table holds them.
            convertBooleanVariableCondition(*condition, record);
            MyObxFileTablesFiller56::fillObject(*condition, record);
            conditions.append(*condition);
        }
        offset = qFromLittleEndian(record.next);
    }
    return conditions;
}
