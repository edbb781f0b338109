#include "core/obx/myobxfiletablesfiller56.h"

#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/project/qobxtools.h"

#include <cstring>

namespace {

constexpr quint8 FillerGraphExpanded = 0x80;
constexpr quint8 FillerGraphHidden = 0x04;
constexpr quint8 FillerAnticipate = 0x80;

} // namespace

bool MyObxFileTablesFiller56::fillObject(QHorlObj& clock, const MyObxFileTables56::THorlogeV4& record,
                                         const QTextCodec* codec)
{
    clock.setSystem(record.systemFlags != 0);
    clock.setWeekDay(record.weekDays);
    clock.setRoom(record.roomId);
    clock.setExpand((record.graph & FillerGraphExpanded) != 0);
    clock.setHiddenScreen((record.graph & FillerGraphHidden) != 0);
    for (int i = 0; i < 4; ++i)
        clock.setImage(record.images[i], i);
    // The masters read the three bytes as signed values.
    const qint32 seconds = qint8(record.hour) * 3600 + qint8(record.minute) * 60 + qint8(record.second);
    clock.setTime(unsigned(seconds * 1000));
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
    clock.setAnticipate((record.astroOffsetHigh & FillerAnticipate) != 0);
    clock.setOffset(quint16(((record.astroOffsetHigh & 0x7F) << 8) | record.astroOffsetLow));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QPeriodicObj& periodic, const MyObxFileTables56::SPeriodV2& record,
                                         const QTextCodec* codec)
{
    periodic.setExpand((record.graph & FillerGraphExpanded) != 0);
    periodic.setPeriod(record.period);
    periodic.setName(QObxTools::getQStringFromText(record.name, int(sizeof(record.name)), codec));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::THorlogeV4& record, const QHorlObj& clock,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.weekDays = clock.getWeekDay();
    record.roomId = clock.getRoom();
    const quint32 time = clock.getTime();
    record.hour = quint8(time / 3600000u);
    record.minute = quint8((time % 3600000u) / 60000u);
    record.second = quint8((time / 1000u) % 60u);
    record.yearMask = clock.getMaskYear();
    record.monthMask = clock.getMaskMonth();
    record.dayMask = clock.getMaskDay();
    if (clock.isExpand())
        record.graph |= FillerGraphExpanded;
    if (clock.isHiddenScreen())
        record.graph |= FillerGraphHidden;
    for (int i = 0; i < 4; ++i)
        record.images[i] = clock.getImage(i);
    record.clockType = clock.getType();
    record.systemFlags = clock.isSystem() ? 1 : 0;
    QObxTools::setTextFromQstring(clock.getName(), record.name, int(sizeof(record.name)), codec);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::THorlogeV4& record, const MyHorlAstroObj& clock,
                                        const QTextCodec* codec)
{
    fillTable(record, static_cast<const QHorlObj&>(clock), codec);
    const quint16 offset = clock.getOffset();
    record.astroOffsetLow = quint8(offset & 0xFF);
    // 15 bits of offset: bit 7 of the high byte is the anticipate flag.
    record.astroOffsetHigh = quint8((offset >> 8) & 0x7F);
    if (clock.getAnticipate())
        record.astroOffsetHigh |= FillerAnticipate;
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SPeriodV2& record, const QPeriodicObj& periodic,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = periodic.getExpand() ? FillerGraphExpanded : 0;
    record.periodCopy = quint32(periodic.getPeriod());
    record.period = quint32(periodic.getPeriod());
    record.marker38 = 1;
    QObxTools::setTextFromQstring(periodic.getName(), record.name, int(sizeof(record.name)), codec);
    return true;
}
