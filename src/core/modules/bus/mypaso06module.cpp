#include "core/modules/bus/mypaso06module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/myluxio.h"
#include "core/io/qmovio.h"

#include <QDataStream>
#include <QDebug>

MyPaso06Module::MyPaso06Module(const TModule* record, const QTextCodec* codec)
    : MyBaseSmartMovModule(QBaseModuleDefs::XPASO06, record, codec)
{
    MyPaso06Module::createIos();
}

MyPaso06Module::MyPaso06Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseSmartMovModule(QBaseModuleDefs::XPASO06, absoluteAdr, version)
{
    MyPaso06Module::createIos();
}

// The motion base deletes the sensors of both lists.
MyPaso06Module::~MyPaso06Module() = default;

QVersionNumber MyPaso06Module::smartDetectorVersion()
{
    return QVersionNumber(8);
}

// Only ever switches on: a later lower version keeps the handling.
void MyPaso06Module::applySmartDetectorRule(QMovIo* sensor) const
{
    if (sensor && QVersionNumber::compare(getVersion(), smartDetectorVersion()) >= 0)
        sensor->setHandleSmartDetector(true);
}

void MyPaso06Module::setVersion(QVersionNumber version)
{
    MyBaseSmartMovModule::setVersion(std::move(version));
    for (QMovIo* sensor : qAsConst(m_movIos))
        applySmartDetectorRule(sensor);
}

void MyPaso06Module::createIos()
{
    QMovIo* mov = addMotionSensor(tr("Motion detector %1").arg(getRefName()));
    applySmartDetectorRule(mov);

    addLuxSensor(tr("Luminosity %1").arg(getRefName()));
}

void MyPaso06Module::clearIos()
{
    deleteIos();
}

QString MyPaso06Module::getNodeIcon() const
{
    return QStringLiteral(":/Icons/XpasoLux");
}

QString MyPaso06Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/XpasoLux");
}

QBaseModuleDefs::ModuleType MyPaso06Module::getPolymorphModType() const
{
    return QBaseModuleDefs::XLUNE01;
}

void MyPaso06Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseSmartMovModule::serializeParam(stream);
}

void MyPaso06Module::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mypaso06module MyBaseSmartMovModule : Unable to")
            << "MyBaseSmartMovModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mypaso06module Unexpected version, unable to")
            << "Unexpected version, unable to read param";
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    MyBaseSmartMovModule::deSerializeParam(stream);
}
