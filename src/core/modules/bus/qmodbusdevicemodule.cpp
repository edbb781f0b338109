#include "core/modules/bus/qmodbusdevicemodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"

#include <QDebug>

QModBusDeviceModule::QModBusDeviceModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                         const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

QModBusDeviceModule::QModBusDeviceModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                         const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

QModBusDeviceModule::~QModBusDeviceModule() = default;

int QModBusDeviceModule::getNumberOfIo() const
{
    return 0;
}

int QModBusDeviceModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return 0;
}

QBaseIo* QModBusDeviceModule::getIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* QModBusDeviceModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    Q_UNUSED(type)
    Q_UNUSED(index)
    return nullptr;
}

bool QModBusDeviceModule::setModBusAdr(quint8 address)
{
    if (address > MaxModBusAdr) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmodbusdevicemodule Error bad ModBus address (max")
            << "Error bad ModBus address (max 63): " << int(address);
        return false;
    }
    m_modBusAdr = address;
    return true;
}

void QModBusDeviceModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void QModBusDeviceModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("QModBusDeviceModule"), ParamVersion);
}
