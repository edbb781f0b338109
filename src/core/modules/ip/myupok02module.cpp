#include "core/modules/ip/myupok02module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyUpok02Module::MyUpok02Module(const TModule* record, const QTextCodec* codec)
    : MyBaseIpModule(QBaseModuleDefs::XUPOK02, record, codec)
{
    initUpok02();
}

MyUpok02Module::MyUpok02Module(const unsigned int& absoluteAdr, const QVersionNumber& version)
    : MyBaseIpModule(QBaseModuleDefs::XUPOK02, absoluteAdr, version)
{
    initUpok02();
}

MyUpok02Module::~MyUpok02Module() = default;

void MyUpok02Module::initUpok02()
{
    // Only services that ask for a login: PlainWire over UDP takes commands
    // without a password and stays off until the user turns it on.
    m_xupokParam.setServiceOptions(m_xupokParam.getServiceOptions() | MyParamXupok::ServicePlainWireWss
                                   | MyParamXupok::ServiceConfigWss);
    setMainBusType(BusTypeEthernet);
    m_cloudCapable = true;
}

MyEthCfg MyUpok02Module::getModuleEthCfg() const
{
    return m_xupokParam.getEthCfg();
}

QVersionNumber MyUpok02Module::getOsVersion() const
{
    return getVersion();
}

void MyUpok02Module::setOsVersion(const QVersionNumber& version)
{
    if (version.segmentCount() > 0)
        setVersion(version);
}

MyBaseIpModule::FileLists MyUpok02Module::getNeededFileLists(bool useIp,
                                                             const QList<FileCategory>& categories) const
{
    // Whatever its version, the project goes by the WebSocket file transfer.
    return getUpdateFileLists(useIp, categories, true);
}

QString MyUpok02Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyUpok02Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Upok01IcoOn");
}

QVersionNumber MyUpok02Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyUpok02Module::isUpdatable() const
{
    return true;
}

bool MyUpok02Module::isFtpUpdatable() const
{
    return true;
}

int MyUpok02Module::getNumberOfIo() const
{
    return 0;
}

int MyUpok02Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return 0;
}

QBaseIo* MyUpok02Module::getIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* MyUpok02Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    Q_UNUSED(type)
    Q_UNUSED(index)
    return nullptr;
}

int MyUpok02Module::getIoTypeIndex(const QBaseIo* io) const
{
    Q_UNUSED(io)
    return -1;
}

MyStatusData MyUpok02Module::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusModule102)
        return MyStatusData();
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(),
                                        {qMakePair(-1, QVariant::fromValue(getCloudStatus()))});
}

MyStatusData MyUpok02Module::updateStatus(MyStatusData status)
{
    MyBusModuleTools::acceptPush(*this, status);
    return MyStatusData();
}

void MyUpok02Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    stream << m_xupokParam;
    MyBaseIpModule::serializeParam(stream);
}

void MyUpok02Module::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    switch (MyBusModuleTools::beginParamBlock(stream, QStringLiteral("MyUpok02Module"), {2, ParamVersion},
                                              &version)) {
    case MyBusModuleTools::ParamBlockBaseOnly:
        MyBaseIpModule::deSerializeParam(stream);
        break;
    case MyBusModuleTools::ParamBlockOwn:
        if (version == ParamVersion) {
            MyParamXupok param;
            stream >> param;
            if (stream.status() != QDataStream::Ok) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myupok02module MyUpok02Module : Unable to")
                    << "MyUpok02Module : Unable to deSerializeParam data";
                return;
            }
            setXupokParam(param);
        }
        MyBaseIpModule::deSerializeParam(stream);
        break;
    case MyBusModuleTools::ParamBlockUnreadable:
    case MyBusModuleTools::ParamBlockUnknown:
        break;
    }
}
