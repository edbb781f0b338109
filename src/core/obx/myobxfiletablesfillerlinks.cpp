// Link records of table 3: the fields every link carries.

#include "core/foundation/mylogrepeats.h"
#include "core/obx/myobxfiletablesfiller56.h"

#include "core/links/qbaselink.h"
#include "core/project/masterrecords.h"

#include <QDebug>
#include <QtEndian>

#include <cstring>

bool MyObxFileTablesFiller56::fillObject(QBaseLink& link, const MyObxFileTables56::TLinkV4& record)
{
    // The command first: it gives the default type of action and decides
    // whether a delay is kept.
    link.setAction(QBaseLinkDefs::EnumCommand(record.command));
    link.setTimeTempo(qFromLittleEndian(record.timerDuration));
    link.setInvertedTempo(MyObxFileTables56::linkTimerInverted(record.timerMode));
    QBaseLink::EnumModeTempo tempo = QBaseLink::TempoMode1;
    if (!QBaseLink::validateModeTempo(MyObxFileTables56::linkTimerMode(record.timerMode), tempo)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerlinks Unhandled mode tempo").nospace()
            << "Unhandled mode tempo " << int(record.timerMode);
        tempo = QBaseLink::TempoMode1;
    }
    link.setModeTempo(tempo);
    link.setTimeDelay(qFromLittleEndian(record.delay));
    QBaseLink::EnumModeDelay delay = QBaseLink::DelayMode0;
    if (!QBaseLink::validateModeDelay(record.delayMode, delay)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerlinks Unhandled mode delay").nospace()
            << "Unhandled mode delay " << int(record.delayMode);
        delay = QBaseLink::DelayMode0;
    }
    link.setModeDelay(delay);
    link.setModeMaint(record.maintainMode);
    link.setValDimmerRaw(record.dimmerValue);
    link.setRiseTime(qFromLittleEndian(record.riseTime));
    link.setTouche(record.key);
    QBaseLink::EnumTypeAction type = QBaseLink::TA_NONE;
    if (QBaseLink::validateTypeAction(record.actionType, type))
        link.setTypeAction(type);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::TLinkV4& record, const QBaseLink& link)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.key = link.getTouche();
    record.actionType = quint8(link.zv2_getTypeAction());
    record.command = quint8(link.getAction());
    record.maintainMode = link.getModeMaint();
    record.dimmerValue = link.getValDimmer();
    record.riseTime = qToLittleEndian(link.getRiseTime());
    record.timerDuration = qToLittleEndian(link.getTimeTempo());
    record.timerMode = MyObxFileTables56::linkTimerModeByte(quint8(link.getModeTempo()), link.getInvertedTempo());
    record.delayMode = quint8(link.getModeDelay());
    record.delay = qToLittleEndian(link.getTimeDelay());
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QBaseLink& link, const unsigned char* data)
{
    link.setData1(data[0]);
    link.setData2(data[1]);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QBaseLink& link)
{
    data[0] = link.getData1();
    data[1] = link.getData2();
    return true;
}
