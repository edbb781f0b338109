#include "core/modules/family/mybasesmartmovmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/myluxio.h"
#include "core/io/qmovio.h"

#include <QDataStream>
#include <QDebug>

MyBaseSmartMovModule::MyBaseSmartMovModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                           const QTextCodec* codec)
    : MyBaseMovModule(type, record, codec)
{
}

MyBaseSmartMovModule::MyBaseSmartMovModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                           const QVersionNumber& version)
    : MyBaseMovModule(type, absoluteAdr, version)
{
}

MyBaseSmartMovModule::~MyBaseSmartMovModule() = default;

bool MyBaseSmartMovModule::isUpdatable() const
{
    return !isVirtualModule();
}

bool MyBaseSmartMovModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

MyLuxIo* MyBaseSmartMovModule::getAssociatedLuxIo(QMovIo* sensor) const
{
    if (!sensor)
        return nullptr;
    return dynamic_cast<MyLuxIo*>(getIo(QBaseIoDefs::TypeLuxIo, getIoTypeIndex(sensor)));
}

// The 16-bit values travel as signed numbers, bit for bit.
void MyBaseSmartMovModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << qint8(m_enableNoAction ? 1 : 0) << qint16(m_luxNoAction)
           << qint16(m_noActionHysteresis) << qint16(m_tempoValue) << qint16(m_preavisValue);
    MyBaseMovModule::serializeParam(stream);
}

void MyBaseSmartMovModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasesmartmovmodule MyBaseSmartMovModule : Unable to")
            << "MyBaseSmartMovModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasesmartmovmodule Unexpected version, unable to")
            << "Unexpected version, unable to read param";
    if (versionRead != MyStreamTools::VersionKnown)
        return;

    qint8 enableNoAction = 0;
    qint16 luxNoAction = 0;
    qint16 hysteresis = 0;
    qint16 tempo = 0;
    qint16 preavis = 0;
    stream >> enableNoAction >> luxNoAction >> hysteresis >> tempo >> preavis;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasesmartmovmodule MyBaseSmartMovModule : Unable to")
            << "MyBaseSmartMovModule : Unable to deSerializeParam version";
        return;
    }
    MyBaseMovModule::deSerializeParam(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    setEnableNoAction(enableNoAction != 0);
    setLuxNoAction(quint16(luxNoAction));
    setNoActionHysteresis(quint16(hysteresis));
    setTempoValue(quint16(tempo));
    setPreavisValue(quint16(preavis));
}
