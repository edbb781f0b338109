#include "core/modules/bus/qrula01module.h"

#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

QRula01Module::QRula01Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XRULA01, record, codec)
{
    createIos();
}

QRula01Module::QRula01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XRULA01, absoluteAdr, version)
{
    createIos();
}

QRula01Module::~QRula01Module()
{
    delete m_tempIo;
    m_tempIo = nullptr;
}

void QRula01Module::createIos()
{
    m_enableForMemo = false;

    m_tempIo = new QTempIo(this, 0);
    MyTempSensorTools::setUpSensor(*m_tempIo, tr("Sensor %1").arg(getRefName()), QStringLiteral(":/Icons/T1Ico"));
}

QString QRula01Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/T1Ico");
}

QVersionNumber QRula01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

MytemperatureFullUpdateType QRula01Module::getTemperatureFullUpdate(const QTempIo& io)
{
    MytemperatureFullUpdateType update;
    update.finalTemperature = double(io.getStatusTemp());
    update.currentHeatingSetPoint = double(io.getCurrentHeatSetPoint());
    update.currentCoolingSetPoint = double(io.getCurrentCoolSetPoint());
    update.profileHeatingSetPoint = double(io.getCurrentHeatProfileSetPoint());
    update.profileCoolingSetPoint = double(io.getCurrentCoolProfileSetPoint());
    update.modeTemperature = io.getCurrentModeTemp();
    update.modeRegulation = io.getCurrentModeRegul();
    return update;
}

QString QRula01Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool QRula01Module::isBaseIpModule() const
{
    return false;
}

int QRula01Module::getNumberOfIo() const
{
    return 1;
}

int QRula01Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    return (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeTempIo) ? 1 : 0;
}

QBaseIo* QRula01Module::getIo(int index) const
{
    return MyTempSensorTools::singleSensorIo(*this, m_tempIo, QBaseIoDefs::TypeTempIo, index);
}

QBaseIo* QRula01Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    return MyTempSensorTools::singleSensorIo(*this, m_tempIo, type, index);
}

QBaseIo* QRula01Module::getSensorIo(int index) const
{
    return MyTempSensorTools::sensorInRange(m_tempIo, index, getNumberOfIo(QBaseIoDefs::TypeTempIo));
}

int QRula01Module::getIoTypeIndex(const QBaseIo* io) const
{
    return MyTempSensorTools::singleSensorIndex(m_tempIo, io, "QRula01Module");
}

MyStatusData QRula01Module::updateStatus(MyStatusData status)
{
    return MyTempSensorTools::updateSingleSensor(*this, status);
}

MyStatusData QRula01Module::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusTempSensors)
        return MyStatusData();

    QList<QPair<int, QVariant>> pairs;
    for (int i = 0; i < getNumberOfIo(); ++i)
        MyTempSensorTools::appendStatus(pairs, dynamic_cast<const QTempIo*>(getIo(i)));
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void QRula01Module::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void QRula01Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("QRula01Module"), ParamVersion);
}
