#include "core/modules/bus/mypaso07module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/myluxio.h"
#include "core/io/qmovio.h"

#include <QDataStream>
#include <QDebug>

MyPaso07Module::MyPaso07Module(const TModule* record, const QTextCodec* codec)
    : MyBaseSmartMovModule(QBaseModuleDefs::XPASO07, record, codec)
{
    MyPaso07Module::createIos();
}

MyPaso07Module::MyPaso07Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseSmartMovModule(QBaseModuleDefs::XPASO07, absoluteAdr, version)
{
    MyPaso07Module::createIos();
}

MyPaso07Module::~MyPaso07Module()
{
    clearIos();
}

void MyPaso07Module::createIos()
{
    m_enableForMemo = false;

    QMovIo* mov = addMotionSensor(tr("Motion detector %1").arg(getRefName()));
    // Every firmware of this model has the smart detection.
    mov->setHandleSmartDetector(true);

    addLuxSensor(tr("Luminosity %1").arg(getRefName()));
}

void MyPaso07Module::clearIos()
{
    deleteIos();
}

QString MyPaso07Module::getNodeIcon() const
{
    return QStringLiteral(":/Icons/XpasoLux");
}

QString MyPaso07Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/MovIcoOff");
}

void MyPaso07Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseSmartMovModule::serializeParam(stream);
}

void MyPaso07Module::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {OldParamVersion,
                                                                              ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mypaso07module MyBaseSmartMovModule : Unable to")
            << "MyBaseSmartMovModule : Unable to deSerializeParam version";
        return;
    }

    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mypaso07module Unexpected version, unable to")
            << "Unexpected version, unable to read param";
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    if (version == ParamVersion) {
        MyBaseSmartMovModule::deSerializeParam(stream);
        return;
    }

    bool enableNoAction = false;
    qint16 luxNoAction = 0;
    qint16 hysteresis = 0;
    qint8 sensibility = 0;
    qint16 tempo = 0;
    qint16 preavis = 0;
    stream >> enableNoAction >> luxNoAction >> hysteresis >> sensibility >> tempo >> preavis;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mypaso07module MyBaseSmartMovModule : Unable to")
            << "MyBaseSmartMovModule : Unable to deSerializeParam version";
        return;
    }
    setEnableNoAction(enableNoAction);
    setLuxNoAction(quint16(luxNoAction));
    setNoActionHysteresis(quint16(hysteresis));
    setSensibility(quint8(sensibility));
    setTempoValue(quint16(tempo));
    setPreavisValue(quint16(preavis));
}
