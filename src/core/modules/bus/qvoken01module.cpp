#include "core/modules/bus/qvoken01module.h"

#include <QDataStream>

QVoken01Module::QVoken01Module(const TModule* record, const QTextCodec* codec)
    : MyBaseVokenModule(QBaseModuleDefs::XVOKEN01, record, codec)
{
    m_voken02 = hasSensor(getVersion());
    createIos();
    createScreenLayout();
}

QVoken01Module::QVoken01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseVokenModule(QBaseModuleDefs::XVOKEN01, absoluteAdr, version)
{
    m_voken02 = hasSensor(getVersion());
    createIos();
    createScreenLayout();
}

QVoken01Module::~QVoken01Module() = default;

bool QVoken01Module::hasSensor(const QVersionNumber& version)
{
    return (version.majorVersion() & 1) != 0;
}

bool QVoken01Module::isVoken02Type() const
{
    return m_voken02;
}

QString QVoken01Module::getNodeIcon() const
{
    return getMenuIcon(getVersion());
}

QString QVoken01Module::getMenuIcon(QVersionNumber version)
{
    return hasSensor(version) ? QStringLiteral(":/Icons/VokenTemp") : QStringLiteral(":/Icons/VokenIcoOff");
}

QVersionNumber QVoken01Module::getVirtualVersion(bool withSensor)
{
    return QVersionNumber(withSensor ? 255 : 254);
}

bool QVoken01Module::isStm32Updatable() const
{
    if (isVirtualModule())
        return false;
    const int major = getVersion().majorVersion();
    return major == 0 || (major >= 81 && major <= 253);
}

bool QVoken01Module::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

void QVoken01Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QVoken01Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, "QVoken01Module");
}
