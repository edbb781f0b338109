/*
 * Holds a clock's configuration and, apart from it, the live status last pushed by the master,
 * together with the links the clock triggers. The configuration setters leave the status alone;
 * copyConfigToStatus() carries the settings over, and the constructor does so once. Pushes enter
 * through updateStatus(), which stores what differs and returns just the changes, guided by a flag
 * telling whether a full status has been stored since construction or the last reset. Link calls
 * go to one owned list, searched through pointers to the getter of the wanted kind of object. A
 * small versioned record saves the touch-screen picture name.
 */
#include "core/objects/qhorlobj.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"

#include <QDebug>

namespace {

// Until the link texts exist, debug lines name a link by its identity.
QString horlLinkDebugText(const QBaseLink* link)
{
    return QStringLiteral("%1").arg(link->getExtendedAddr(), 16, 16, QLatin1Char('0'));
}

} // namespace

QHorlObj::QHorlObj(MyZvEnum::ClockType type)
    : MyZvIoObject(0, QBaseIoDefs::TypeHorlObj, 0)
    , m_type(type)
{
    MyClockStatus::registerMetaType();
    m_name = type == MyZvEnum::ClockStartup ? tr("Startup clock") : tr("Clock");
    // With the default members this gives time 0, weekday mask 0x7F and an enabled clock; the
    // received flag stays false because no push has come.
    copyConfigToStatus();
}

QHorlObj::~QHorlObj() = default;

// ---- Configuration ----

void QHorlObj::setTime(const unsigned int& ms)
{
    m_time = ms;
}

void QHorlObj::setWeekDay(uchar weekDay)
{
    m_weekDay = weekDay;
}

void QHorlObj::setMaskDay(uchar day)
{
    m_maskDay = day;
}

void QHorlObj::setMaskMonth(uchar month)
{
    m_maskMonth = month;
}

void QHorlObj::setMaskYear(uchar year)
{
    m_maskYear = year;
}

void QHorlObj::setType(const MyZvEnum::ClockType& type)
{
    if (!m_system)
        m_type = type;
}

ushort QHorlObj::getImage(int index) const
{
    return index >= 0 && index < 4 ? m_images[index] : 0;
}

void QHorlObj::setImage(ushort image, int index)
{
    if (index < 0 || index >= 4) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qhorlobj Offset out of range") << "Offset out of range ";
        return;
    }
    m_images[index] = image;
}

int QHorlObj::getImageDbIdx(int index) const
{
    return index >= 0 && index < 4 ? m_imageDbIdx[index] : 0;
}

void QHorlObj::setImageDbIdx(int key, int index)
{
    if (index >= 0 && index < 4)
        m_imageDbIdx[index] = key;
}

// ---- Status ----

MyClockStatus QHorlObj::getClockStatusFromConfig() const
{
    MyClockStatus status;
    status.setTime(m_time);
    // The weekday byte packs two things: the low seven bits are the days and the top bit disables
    // the clock. 0x9F gives day mask 0x1F and a disabled clock.
    status.setWeekDayMask(m_weekDay & WeekDayAllDays);
    status.setDayMask(m_maskDay);
    status.setMonthMask(m_maskMonth);
    status.setYearMask(m_maskYear);
    status.setEnable((m_weekDay & WeekDayDisabled) == 0);
    status.setOffset(0);
    status.setAnticipate(false);
    return status;
}

void QHorlObj::copyConfigToStatus()
{
    // The qualified name switches off virtual dispatch, so a subclass that overrides
    // getClockStatusFromConfig() still gets the plain settings stored here.
    m_status = QHorlObj::getClockStatusFromConfig();
}

const MyClockStatus& QHorlObj::getClockStatus() const
{
    return m_status;
}

void QHorlObj::setClockStatus(const MyClockStatus& status)
{
    m_status = status;
    m_initialStatusReceived = true;
}

// After this the next full status counts as new even if it is all zeros, and enable-only values
// are ignored until it comes.
void QHorlObj::resetStatus()
{
    m_initialStatusReceived = false;
    m_status = MyClockStatus();
}

MyStatusData QHorlObj::getStatus() const
{
    MyStatusData status;
    status.setType(QBaseIoDefs::TypeHorlObj);
    status.setAdrAbsolue(getAbsoluteAdr());
    status.appendStatusItem(qMakePair(0, QVariant::fromValue(getClockStatus())));
    return status;
}

// Works through the pairs in order, comparing each with the status left by the one before. A push
// of another type, or one that changes nothing, returns a default result with an empty list, so
// callers can go by the list.
MyStatusData QHorlObj::updateStatus(MyStatusData status)
{
    MyStatusData result;
    if (status.getType() != QBaseIoDefs::TypeHorlObj) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qhorlobj Type of status not handled")
            << "Type of status not handled" << int(status.getType());
        return result;
    }

    MyStatusData::IoStatusList changed;
    for (const auto& item : status.getIoStatusList()) {
        const QVariant& value = item.second;
        if (value.userType() == qMetaTypeId<MyClockStatus>()) {
            // A value that cannot be converted reads as a status of all zeros.
            const MyClockStatus received = value.value<MyClockStatus>();
            // An equal status is skipped only once one was received: the first must set the flag
            // and be reported even if it matches the configuration copied at construction.
            if (received == getClockStatus() && m_initialStatusReceived)
                continue;
            setClockStatus(received);
            changed.append(item);
        } else if (value.userType() == QMetaType::Bool) {
            const bool enable = value.toBool();
            // An enable-only value has no full status to amend before the first one has arrived,
            // and a system clock does not take it at all.
            if (enable == getClockStatus().getEnable() || !m_initialStatusReceived || m_system)
                continue;
            MyClockStatus updated = getClockStatus();
            updated.setEnable(enable);
            m_status = updated;
            // The reported pair carries the whole clock status under the same index, not the bare
            // bool, so receivers handle one kind of value.
            changed.append(qMakePair(item.first, QVariant::fromValue(m_status)));
        } else {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qhorlobj bad QVariant format")
                << "bad QVariant format" << value.typeName();
        }
    }

    if (!changed.isEmpty()) {
        result.setType(status.getType());
        result.setAdrAbsolue(status.getAdrAbsolue());
        result.setIoStatusList(changed);
    }
    return result;
}

// ---- Links ----

bool QHorlObj::addLink(QBaseLink* link)
{
    return m_links.append(link);
}

bool QHorlObj::moveLink(QBaseLink* link, QBaseLink* target)
{
    return m_links.move(link, target);
}

bool QHorlObj::deleteLink(int index)
{
    return m_links.deleteLinkAt(index);
}

bool QHorlObj::deleteLink(QBaseLink* link)
{
    // Must come before the log line, which reads the link's address.
    if (!link)
        return false;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qhorlobj Ask del Link") << "Ask del Link " << horlLinkDebugText(link);
    // A link this clock does not hold is left alone and reported as false.
    if (!m_links.contains(link))
        return false;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qhorlobj del Link") << "del Link " << horlLinkDebugText(link);
    return m_links.deleteLink(link);
}

void QHorlObj::deleteAllLink()
{
    // takeFirst() hands the link over before it is deleted, so the list does not keep a dangling
    // pointer; a null return ends the loop.
    while (QBaseLink* link = m_links.takeFirst()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qhorlobj del All Link") << "del All Link " << horlLinkDebugText(link);
        delete link;
    }
}

bool QHorlObj::ioIsUsed(const QBaseIo* io) const
{
    return m_links.ioIsUsed(io);
}

// This and the other searches by output object differ only in the QBaseLink getter they hand to
// the list along with the object to look for.
QList<QBaseLink*> QHorlObj::searchLinksInHorlWithIo(QBaseIo* io) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputIo, io);
}

QList<QBaseLink*> QHorlObj::searchLinksInHorlWithMemo(QMemoObj* memo) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputMemo, memo);
}

QList<QBaseLink*> QHorlObj::searchLinksInHorlWithAmbScn(QAmbScene* scene) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputAmbScene, scene);
}

QList<QBaseLink*> QHorlObj::searchLinksInHorlWithVar(QVarObj* variable) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputVariable, variable);
}

QList<QBaseLink*> QHorlObj::searchLinksInHorlWithVar(QVarSysObj* variable) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputVarSys, variable);
}

QList<QBaseLink*> QHorlObj::searchLinksInHorlWithZone(QZoneObj* zone) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputZone, zone);
}

QList<QBaseLink*> QHorlObj::searchLinksInHorlCloudNotif(MyCloudNotificationObj* notification) const
{
    return m_links.searchByOutput(&QBaseLink::getCloudNotifOutput, notification);
}

QList<QBaseLink*> QHorlObj::searchLinksInHorlWithAction(QBaseLinkDefs::EnumCommand command) const
{
    return m_links.searchByAction(command);
}

// Here the getter is one of MyCondition, so the match is on what a link depends on and not on what
// it drives.
QList<QBaseLink*> QHorlObj::searchCondition(QBaseIo* io) const
{
    return m_links.searchCondition(&MyCondition::getQBaseIo, io);
}

QList<QBaseLink*> QHorlObj::searchCondition(QMemoObj* memo) const
{
    return m_links.searchCondition(&MyCondition::getInputMemo, memo);
}

QList<QBaseLink*> QHorlObj::searchCondition(QVarObj* variable) const
{
    return m_links.searchCondition(&MyCondition::getInputVar, variable);
}

QList<QBaseLink*> QHorlObj::searchCondition(QVarSysObj* variable) const
{
    return m_links.searchCondition(&MyCondition::getInputVarSys, variable);
}

QList<QBaseLink*> QHorlObj::searchCondition(QAmbScene* scene) const
{
    return m_links.searchCondition(&MyCondition::getInputScene, scene);
}

bool QHorlObj::isInCondition(const QBaseIo* io) const
{
    return m_links.isInCondition(&MyCondition::getQBaseIo, io);
}

bool QHorlObj::isInCondition(const QMemoObj* memo) const
{
    return m_links.isInCondition(&MyCondition::getInputMemo, memo);
}

bool QHorlObj::isInCondition(const QVarObj* variable) const
{
    return m_links.isInCondition(&MyCondition::getInputVar, variable);
}

bool QHorlObj::isInCondition(const QVarSysObj* variable) const
{
    return m_links.isInCondition(&MyCondition::getInputVarSys, variable);
}

bool QHorlObj::isInCondition(const QAmbScene* scene) const
{
    return m_links.isInCondition(&MyCondition::getInputScene, scene);
}

// ---- Parameter record ----

QDataStream& QHorlObj::serializeParam(QDataStream& out) const
{
    // The version goes first, since deSerializeParam() decides by it whether the rest can be read.
    out << ParamVersion;
    MyStreamTools::writeBytes(out, m_imageXolm05.toUtf8());
    return out;
}

QDataStream& QHorlObj::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qhorlobj deSerializeParam")
            << "deSerializeParam"
            << "Unable to extract version of clock param NG";
        return in;
    }
    // What follows an unknown version is not read, so the stream is then not at the record's end.
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qhorlobj Version of clock param NG not")
            << "Version of clock param NG not handled for" << m_name;
        return in;
    }
    // The length is checked against what is left before anything is allocated.
    QByteArray image;
    if (!MyStreamTools::readBytes(in, image)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qhorlobj deSerializeParam (329)") << "deSerializeParam"
                                                                               << "Unable to extract clock param NG";
        return in;
    }
    // Assigned after both reads succeeded, so a failed load keeps the earlier picture name.
    m_imageXolm05 = QString::fromUtf8(image);
    return in;
}
