#include "core/modules/bus/qmodbusmodule.h"

#include "core/io/qdummyio.h"
#include "core/modules/mybusmoduletools.h"

QModBusModule::QModBusModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XRAMQ01, record, codec)
{
    createIos();
}

QModBusModule::QModBusModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XRAMQ01, absoluteAdr, version)
{
    createIos();
}

QModBusModule::~QModBusModule()
{
    delete m_interfaceIo;
    m_interfaceIo = nullptr;
}

void QModBusModule::createIos()
{
    m_interfaceIo = new QDummyIo(this, 0);
    m_interfaceIo->setIoName(tr("ModBus interface"));
}

QString QModBusModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/ModBusIco");
}

QString QModBusModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QModBusModule::isBaseIpModule() const
{
    return false;
}

MyStatusData QModBusModule::updateStatus(MyStatusData status)
{
    MyBusModuleTools::acceptPush(*this, status);
    return MyStatusData();
}

MyStatusData QModBusModule::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

int QModBusModule::getNumberOfIo() const
{
    return 1;
}

int QModBusModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return 0;
}

QBaseIo* QModBusModule::getIo(int index) const
{
    return index == 0 ? m_interfaceIo : nullptr;
}

QBaseIo* QModBusModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    Q_UNUSED(type)
    Q_UNUSED(index)
    return nullptr;
}

int QModBusModule::getIoTypeIndex(const QBaseIo* io) const
{
    Q_UNUSED(io)
    return -1;
}

bool QModBusModule::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool QModBusModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

void QModBusModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void QModBusModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("QModBusModule"), ParamVersion);
}
