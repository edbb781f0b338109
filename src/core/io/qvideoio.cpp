#include "core/io/qvideoio.h"

#include "core/foundation/mybytewriter.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>
#include <QStringList>

namespace {
const qint32 ParamVersionQVideoIo = 1;

QString xolmText(const char* text, const char* comment)
{
    // The pop-up's texts belong to the touch screen that shows them.
    return QCoreApplication::translate("MyXolm05Module", text, comment);
}
} // namespace

QVideoIo::QVideoIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeVideoIo, number)
{
    setEnableForScreen(false);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForCondition(false);
    setEnableForAmbiance(false);
    // The module is required; without one the pop-up still gets a usable name.
    const QString video = tr("video");
    setIoName(module ? module->getRefName() + QLatin1Char(' ') + video : video);
}

QVideoIo::~QVideoIo() = default;

bool QVideoIo::updateStatus(const MyZvEnum::DoorStationStatuses& status)
{
    m_status = status;
    setInitialStatus(true);
    return true;
}

bool QVideoIo::getIconStatus() const
{
    return m_status.testFlag(MyZvEnum::Playing);
}

QString QVideoIo::getLabelStatus() const
{
    QStringList parts;
    if (m_status.testFlag(MyZvEnum::Online))
        parts << xolmText("Online", "Online means 'Video popup can show a video stream'");
    else
        parts << xolmText("Offline",
                          "Offline means 'Video popup can cannot show a video stream due to network issue.");

    if (m_status.testFlag(MyZvEnum::Playing))
        parts << xolmText("Playing", "'Playing' means that a video stream is currently playing.");
    else
        parts << xolmText("Stopped", "'Stopped' means that no video stream is playing.");

    if (m_status.testFlag(MyZvEnum::Calling))
        parts << xolmText("Calling", "'Calling' means that a doorstation is calling and video popup waits for the "
                                     "user to accept incoming call.");
    else if (m_status.testFlag(MyZvEnum::Catched))
        parts << xolmText("Catched", "'Catched' means that the user has accepted an incoming call from a "
                                     "doorstation on a video popup.");
    else if (m_status.testFlag(MyZvEnum::Manual))
        parts << xolmText("Manual", "'Manual' means that the user");

    if (m_status.testFlag(MyZvEnum::Talking))
        parts << xolmText("Talking", "'Talking' means that sound from microphone of XOLM is sent toloudspeaker of "
                                     "doorstation.");
    return parts.join(QLatin1Char('-'));
}

MyCondition::ConditionResult QVideoIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QVideoIo::serializeParam(QDataStream& out) const
{
    // The flags are live status and never stored.
    serializeVersionedParam(out, ParamVersionQVideoIo);
}

void QVideoIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersionQVideoIo);
}

void QVideoIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QVideoIo", {ParamVersionQVideoIo});
}

void QVideoIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "QVideoIo", {ParamVersionQVideoIo});
}

void QVideoIo::resetStatus()
{
    setInitialStatus(false);
    m_status = MyZvEnum::DoorStationStatuses();
}
