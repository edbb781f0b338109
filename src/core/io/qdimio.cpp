/*
 * Keeps the last level and dim state pushed for a dimmer, tells callers whether a push is to be
 * reported, and loads and saves the dimmer settings. The setters compare a push with the stored
 * record and with the first-status flag, which resetStatus lowers so that the next push is
 * reported even when equal. Label text, icon choice and condition tests are left to MyDimLevel,
 * fed with the stored level.
 */
#include "core/io/qdimio.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/mydimlevel.h"

#include <QDebug>

QDimIo::QDimIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeDimIo, number)
{
    m_countsStatusChanges = true;
    m_isFollowable = true;
    m_onChangeEnabled = true;
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff,
                         MyCondition::CondActLevelHigher,
                         MyCondition::CondActLevelLower}, ioType);
}

QDimIo::~QDimIo() = default;

void QDimIo::setIconOnPattern(const QString& pattern)
{
    m_iconOnPattern = MyDimLevel::acceptedPattern(pattern);
}

bool QDimIo::getIconStatus() const
{
    return m_dimIoStatus.getValue() != 0;
}

QString QDimIo::getLabelStatus() const
{
    return MyDimLevel::getLabel(m_dimIoStatus.getValue());
}

MyCondition::ConditionResult QDimIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                     const QVariant& value) const
{
    return MyDimLevel::matches(m_dimIoStatus.getValue(), action, value, "QDimIo");
}

bool QDimIo::setDimIoStatus(unsigned char level)
{
    // Equality alone does not drop a push: with 40 stored and the flag still down, a pushed 40
    // goes through, and a second 40 returns false.
    if (level == m_dimIoStatus.getValue() && isInitialStatusReceived())
        return false;
    m_dimIoStatus.setValue(level);
    countStatusChange();
    if (!m_iconOnPattern.isEmpty())
        setIconOn(MyDimLevel::getIconOn(m_iconOnPattern, level));
    setInitialStatus(true);
    return true;
}

bool QDimIo::setDimIoStatus(unsigned char level, bool side)
{
    // The side is part of the state: a new side alone is a change to report.
    const bool sideChanged = side != getDimSide();
    if (sideChanged)
        setDimSide(side);
    // Stored in a local before the || so that a side change cannot skip the level. With 80 stored
    // and already reported, pushing 80 with the other side gives false here and true overall.
    const bool levelReported = setDimIoStatus(level);
    return levelReported || sideChanged;
}

bool QDimIo::setDimIoStatus(const MyDimIoStatus& status)
{
    if (status == m_dimIoStatus && isInitialStatusReceived())
        return false;
    m_dimIoStatus = status;
    countStatusChange();
    setInitialStatus(true);
    return true;
}

bool QDimIo::getDimSide() const
{
    return m_dimIoStatus.getDimStat().testFlag(MyDimIoStatus::DimStateUp);
}

void QDimIo::setDimSide(bool up)
{
    MyDimIoStatus::DimStates state = m_dimIoStatus.getDimStat();
    state.setFlag(MyDimIoStatus::DimStateUp, up);
    m_dimIoStatus.setDimStat(state);
    countStatusChange();
}

void QDimIo::resetStatus()
{
    setInitialStatus(false);
    m_dimIoStatus.clear();
    countStatusChange();
}

void QDimIo::serializeParam(QDataStream& out) const
{
    serializeDimParam(out);
}

void QDimIo::serializeParam(MyByteWriter& out) const
{
    serializeDimParam(out);
}

// One body for both stream kinds keeps the layouts alike: version, dimmer record, base part.
// deSerializeDimParam reads in this order, so the two must change together.
template <typename Stream>
void QDimIo::serializeDimParam(Stream& out) const
{
    out << ParamVersion;
    MyByteWriter::writeRecord(out, m_dimParam);
    serializeBaseParam(out);
}

void QDimIo::deSerializeParam(QDataStream& in)
{
    deSerializeDimParam(in);
}

void QDimIo::deSerializeParam(MyByteReader& in)
{
    deSerializeDimParam(in);
}

template <typename Stream>
void QDimIo::deSerializeDimParam(Stream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QDimIo", version, {ParamVersion}))
        return;

    // Reads into a copy of the current settings, so a stream that fails in the dimmer record or in
    // the base part leaves m_dimParam as it was.
    QParamDimmer param(m_dimParam);
    MyByteReader::readRecord(in, param);
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qdimio Unable to extract QDimIo")
            << "Unable to extract QDimIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    }
    deSerializeBaseParam(in);
    if (in.status() == QDataStream::Ok)
        m_dimParam = param;
}
