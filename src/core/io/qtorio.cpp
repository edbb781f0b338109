#include "core/io/qtorio.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

#include <exception>

QTorIo::QTorIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number)
    : QBaseIo(module, type, number)
{
    m_isFollowable = true;
    m_onChangeEnabled = true;
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff}, ioType);
    setIconOff(QStringLiteral(":/Icons/TorBipOff"));
    setIconOn(QStringLiteral(":/Icons/TorBipOn"));
}

QTorIo::QTorIo(QBaseModule* module, int number)
    : QTorIo(module, QBaseIoDefs::TypeTorIo, number)
{
}

QTorIo::~QTorIo() = default;

bool QTorIo::getIconStatus() const
{
    return m_torIoStatus.getValue();
}

QString QTorIo::getLabelStatus() const
{
    // The icon alone shows a relay's state.
    return QString();
}

MyCondition::ConditionResult QTorIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                     const QVariant& value) const
{
    Q_UNUSED(value)
    switch (action) {
    case MyCondition::CondActOn:
        return m_torIoStatus.getValue() ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActOff:
        return m_torIoStatus.getValue() ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtorio Action") << "Action" << int(action) << "not handled for QTorIo";
        return MyCondition::CondNotApplicable;
    }
}

bool QTorIo::setTorIoStatus(bool value)
{
    if (value == m_torIoStatus.getValue() && isInitialStatusReceived())
        return false;
    m_torIoStatus.setValue(value);
    setInitialStatus(true);
    return true;
}

bool QTorIo::setTorIoStatus(const MyTorIoStatus& status)
{
    if (status == m_torIoStatus && isInitialStatusReceived())
        return false;
    m_torIoStatus = status;
    setInitialStatus(true);
    return true;
}

const MyTorIoStatus& QTorIo::getTorIoStatus() const
{
    return m_torIoStatus;
}

void QTorIo::resetStatus()
{
    setInitialStatus(false);
    m_torIoStatus.clear();
}

void QTorIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QTorIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QTorIo::deSerializeParam(QDataStream& in)
{
    deSerializeTorParam(in);
}

void QTorIo::deSerializeParam(MyByteReader& in)
{
    deSerializeTorParam(in);
}

template <typename Stream>
void QTorIo::deSerializeSubclassParam(Stream& in, const char* className, std::initializer_list<qint32> known)
{
    qint32 version = 0;
    if (readParamVersion(in, className, version, known))
        deSerializeTorParam(in);
}

template <typename Stream>
void QTorIo::deSerializeTorParam(Stream& in)
{
    qint32 version = 0;
    switch (MyStreamTools::readVersion(in, version, {1, ParamVersion})) {
    case MyStreamTools::VersionUnreadable:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtorio Unable to extract version of")
            << "Unable to extract version of QTorIo" << getIoName(false) << "parameters !!";
        return;
    case MyStreamTools::VersionUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtorio Unable to extract QTorIo")
            << "Unable to extract QTorIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    case MyStreamTools::VersionKnown:
        break;
    }

    if (version == ParamVersion) {
        deSerializeBaseParam(in);
        return;
    }

    // The oldest form held only the voice-control flag and friendly name.
    qint8 useVoiceControl = 0;
    QString friendlyName;
    try {
        in >> useVoiceControl >> friendlyName;
    } catch (const std::exception&) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtorio Unable to de-serialize") << "Unable to de-serialize";
        in.setStatus(QDataStream::ReadCorruptData);
    }
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtorio Unable to extract QTorIo")
            << "Unable to extract QTorIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    }
    MyParamVoiceControl voiceControl = getParamVoiceControl();
    voiceControl.setUseVoiceControl(useVoiceControl != 0);
    voiceControl.setFriendlyName(friendlyName);
    setParamVoiceControl(voiceControl);
}

template <typename Stream>
void QTorIo::serializeSubclassParam(Stream& out, qint32 version) const
{
    out << version;
    serializeVersionedParam(out, ParamVersion);
}

template void QTorIo::serializeSubclassParam(QDataStream& out, qint32 version) const;
template void QTorIo::serializeSubclassParam(MyByteWriter& out, qint32 version) const;
template void QTorIo::deSerializeSubclassParam(QDataStream& in, const char* className,
                                               std::initializer_list<qint32> known);
template void QTorIo::deSerializeSubclassParam(MyByteReader& in, const char* className,
                                               std::initializer_list<qint32> known);
