#include "core/modules/bus/qmovmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qmovio.h"

#include <QDataStream>
#include <QDebug>

QMovModule::QMovModule(const TModule* record, const QTextCodec* codec)
    : MyBaseMovModule(QBaseModuleDefs::XPASO01, record, codec)
{
    QMovModule::createIos();
}

QMovModule::QMovModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseMovModule(QBaseModuleDefs::XPASO01, absoluteAdr, version)
{
    QMovModule::createIos();
}

QMovModule::~QMovModule() = default;

void QMovModule::createIos()
{
    m_enableForMemo = false;

    QMovIo* mov = addMotionSensor(tr("Motion detector %1").arg(getRefName()));
    mov->setHandleSmartDetector(false);
}

QString QMovModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString QMovModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/MovIcoOff");
}

// Every input index of the detector stands for its one motion sensor.
QBaseIo* QMovModule::getInIo(int index) const
{
    if (m_movIos.isEmpty() || index < 0)
        return nullptr;
    if (index < getNumberOfIo(QBaseIoDefs::TypeInputIo) || index < getNumberOfIo(QBaseIoDefs::TypeMovIo))
        return m_movIos.first();
    return nullptr;
}

void QMovModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseMovModule::serializeParam(stream);
}

void QMovModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        // The detector family has always logged under the smart base's name.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmovmodule MyBaseSmartMovModule : Unable to")
            << "MyBaseSmartMovModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmovmodule Unexpected version, unable to")
            << "Unexpected version, unable to read param";
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    MyBaseMovModule::deSerializeParam(stream);
}
