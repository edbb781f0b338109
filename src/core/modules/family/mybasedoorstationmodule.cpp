#include "core/modules/family/mybasedoorstationmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDataStream>
#include <QDebug>

MyBaseDoorStationModule::MyBaseDoorStationModule(const TModule* record, QSharedPointer<MyDoorStationItem> item,
                                                 const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::DOORSTATION, record, codec)
    , m_doorStationItem(std::move(item))
{
    setUp(record == nullptr);
}

MyBaseDoorStationModule::MyBaseDoorStationModule(const quint32& absoluteAdr, QSharedPointer<MyDoorStationItem> item)
    : QBaseModule(QBaseModuleDefs::DOORSTATION, absoluteAdr, QVersionNumber())
    , m_doorStationItem(std::move(item))
{
    setUp(false);
}

MyBaseDoorStationModule::~MyBaseDoorStationModule() = default;

void MyBaseDoorStationModule::setUp(bool recordMissing)
{
    // Callers always hand both; the module cannot stand without them.
    if (recordMissing)
        qFatal("Unable to create a MyDoorBirdModule with a null TModule");
    if (!m_doorStationItem)
        qFatal("Unable to create a MyDoorStationItem with a null MyDoorBirdItem");
    m_is3rdPartyEth = true;
    setMainBusType(BusTypeEthernet);
}

MyDoorStationItem::DoorStationType MyBaseDoorStationModule::getDoorStationType() const
{
    return m_doorStationItem->getDeviceType();
}

void MyBaseDoorStationModule::setParamDoorStation(const MyParamDoorStation& param)
{
    m_paramDoorStation = param;
}

void MyBaseDoorStationModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << m_paramDoorStation;
    QBaseModule::serializeParam(stream);
}

void MyBaseDoorStationModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {1, ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasedoorstationmodule MyBaseDoorStationModule : Unable")
            << "MyBaseDoorStationModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasedoorstationmodule Unexpected param version for")
            << "Unexpected param version for MyBaseDoorStationModule, unable to read param" << version;
        return;
    }
    MyParamDoorStation param;
    stream >> param;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasedoorstationmodule MyBaseDoorStationModule : Unable")
            << "MyBaseDoorStationModule : Unable to deSerializeParam version";
        return;
    }
    m_paramDoorStation = param;
    // A block of version 1 ends with the parameters.
    if (version == ParamVersion)
        QBaseModule::deSerializeParam(stream);
}
