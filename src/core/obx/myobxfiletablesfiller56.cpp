#include "core/obx/myobxfiletablesfiller56.h"

#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/qobxtools.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr quint8 FillerGraphExpanded = 0x80;
constexpr quint8 FillerGraphHidden = 0x04;

} // namespace

bool MyObxFileTablesFiller56::fillObject(QHorlObj& clock, const MyObxFileTables56::THorlogeV4& record,
                                         const QTextCodec* codec)
{
    clock.setSystem(record.systemFlags != 0);
    clock.setWeekDay(record.weekDays);
    clock.setRoom(qFromLittleEndian<quint16>(record.roomId));
    clock.setExpand((record.graph & FillerGraphExpanded) != 0);
    clock.setHiddenScreen((record.graph & FillerGraphHidden) != 0);
    for (int i = 0; i < 4; ++i)
        clock.setImage(qFromLittleEndian<quint16>(record.images[i]), i);
    clock.setTime(unsigned(MyObxFileTables56::clockTimeMs(record)));
    clock.setMaskYear(record.yearMask);
    clock.setMaskMonth(record.monthMask);
    clock.setMaskDay(record.dayMask);
    clock.setName(QObxTools::getQStringFromText(record.name, int(sizeof(record.name)), codec));
    clock.copyConfigToStatus();
    return true;
}

bool MyObxFileTablesFiller56::fillObject(MyHorlAstroObj& clock, const MyObxFileTables56::THorlogeV4& record,
                                         const QTextCodec* codec)
{
    fillObject(static_cast<QHorlObj&>(clock), record, codec);
    clock.setAnticipate(MyObxFileTables56::astroAnticipate(record));
    clock.setOffset(MyObxFileTables56::astroOffset(record));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QPeriodicObj& periodic, const MyObxFileTables56::SPeriodV2& record,
                                         const QTextCodec* codec)
{
    periodic.setExpand((record.graph & FillerGraphExpanded) != 0);
    periodic.setPeriod(qFromLittleEndian<quint32>(record.period));
    periodic.setName(QObxTools::getQStringFromText(record.name, int(sizeof(record.name)), codec));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::THorlogeV4& record, const QHorlObj& clock,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.weekDays = clock.getWeekDay();
    record.roomId = qToLittleEndian<quint16>(clock.getRoom());
    MyObxFileTables56::setClockTime(record, clock.getTime());
    record.yearMask = clock.getMaskYear();
    record.monthMask = clock.getMaskMonth();
    record.dayMask = clock.getMaskDay();
    if (clock.isExpand())
        record.graph |= FillerGraphExpanded;
    if (clock.isHiddenScreen())
        record.graph |= FillerGraphHidden;
    for (int i = 0; i < 4; ++i)
        record.images[i] = qToLittleEndian<quint16>(clock.getImage(i));
    record.clockType = clock.getType();
    record.systemFlags = clock.isSystem() ? 1 : 0;
    QObxTools::setTextFromQstring(clock.getName(), record.name, int(sizeof(record.name)), codec);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::THorlogeV4& record, const MyHorlAstroObj& clock,
                                        const QTextCodec* codec)
{
    fillTable(record, static_cast<const QHorlObj&>(clock), codec);
    MyObxFileTables56::setAstroOffset(record, clock.getOffset(), clock.getAnticipate());
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SPeriodV2& record, const QPeriodicObj& periodic,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = periodic.getExpand() ? FillerGraphExpanded : 0;
    record.periodCopy = qToLittleEndian<quint32>(quint32(periodic.getPeriod()));
    record.period = qToLittleEndian<quint32>(quint32(periodic.getPeriod()));
    record.marker38 = 1;
    QObxTools::setTextFromQstring(periodic.getName(), record.name, int(sizeof(record.name)), codec);
    return true;
}

namespace {
// Memo and variable names: at most 63 bytes and a zero.
constexpr int NameFieldFiller56 = 64;
constexpr int NameReadFiller56 = 63;
constexpr quint8 GraphHiddenFiller56 = 0x04;
constexpr quint8 GraphExpandedFiller56 = 0x80;
} // namespace

bool MyObxFileTablesFiller56::fillObject(QMemoObj& memo, const MyObxFileTables56::SMemoV5& record,
                                         const QTextCodec* codec)
{
    memo.setName(QObxTools::getQStringFromText(record.name, NameReadFiller56, codec));
    memo.setMemoOptions(QMemoObj::MemoOptions(record.memoOptions));
    memo.setExpand(record.graph & GraphExpandedFiller56);
    for (int i = 0; i < 2; ++i)
        memo.setImage(qFromLittleEndian<quint16>(record.images[i]), i);
    memo.setGraph(record.graph);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SMemoV5& record, const QMemoObj& memo,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = memo.getGraph();
    record.memoType = quint8(memo.getMemoType());
    record.memoOptions = quint8(memo.getMemoOptions());
    for (int i = 0; i < 2; ++i)
        record.images[i] = qToLittleEndian<quint16>(memo.getImage(i));
    QObxTools::setTextFromQstring(memo.getName(), record.name, NameFieldFiller56, codec);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SMemoListV2& record, MyObxFileTables56::ZvTable56 table,
                                        unsigned short offset)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.memberTable = quint8(table);
    record.memberOffset = qToLittleEndian<quint16>(offset);
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QVarObj& variable, const MyObxFileTables56::SVarV4& record,
                                         const QTextCodec* codec)
{
    // The maximum depends on the type and the default on the maximum.
    variable.setHiddenScreen(record.graph & GraphHiddenFiller56);
    variable.setTypeofVariable(quint8(QVarObj::validateVariableType(record.variableType)));
    variable.setMaxi(record.maximum);
    variable.setDefaultValue(record.defaultValue);
    variable.setLoop(record.loop);
    for (int i = 0; i < 4; ++i)
        variable.setImage(qFromLittleEndian<quint16>(record.images[i]), i);
    variable.setMasterOnly(record.masterOnly);
    variable.setIoName(QObxTools::getQStringFromText(record.name, NameReadFiller56, codec));
    variable.setGraph(record.graph);
    // A loaded variable shows its start-up value until the installation reports.
    variable.setState(variable.getDefaultValue());
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SVarV4& record, const QVarObj& variable,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.variableType = quint8(variable.getTypeofVariable());
    record.defaultValue = variable.getDefaultValue();
    record.maximum = variable.getMaxi();
    record.loop = variable.getLoop();
    record.graph = variable.getGraph();
    for (int i = 0; i < 4; ++i)
        record.images[i] = qToLittleEndian<quint16>(variable.getImage(i));
    record.masterOnly = variable.getMasterOnly();
    QObxTools::setTextFromQstring(variable.getName(false), record.name, NameFieldFiller56, codec);
    return true;
}
