#include "core/modules/ip/mybaseipmodule.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include "core/foundation/mydatetime.h"
#include "core/io/myvirtualcloudio.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Board id of a module's MAC address and the module type it stands for.
struct BoardTypeMyBaseIpModule
{
    quint8 board;
    QBaseModuleDefs::ModuleType type;
};

const BoardTypeMyBaseIpModule boardTypesMyBaseIpModule[] = {
    {1, QBaseModuleDefs::XJERV02},    {2, QBaseModuleDefs::XAKU02},      {3, QBaseModuleDefs::XAKU03},
    {4, QBaseModuleDefs::XAKU04},     {5, QBaseModuleDefs::XUPOK01},     {7, QBaseModuleDefs::XAKU07},
    {8, QBaseModuleDefs::XJERV03},    {9, QBaseModuleDefs::XOLM02},      {10, QBaseModuleDefs::XOLM04},
    {11, QBaseModuleDefs::XOLM35},    {12, QBaseModuleDefs::XOLM05},     {13, QBaseModuleDefs::XTIRO01},
    {14, QBaseModuleDefs::XTIRO02},   {15, QBaseModuleDefs::XJERV04},    {16, QBaseModuleDefs::XUPOK02},
    {17, QBaseModuleDefs::BOXXMEDO},  {18, QBaseModuleDefs::XJERV05},    {19, QBaseModuleDefs::XBATO01},
    {20, QBaseModuleDefs::BOXXMEDOH}, {21, QBaseModuleDefs::BOXXMEDOC},  {22, QBaseModuleDefs::BOXXMEDOV},
    {23, QBaseModuleDefs::BOXXMEDOCV},
};

// 0.0.0.0 and :: stand for "no address yet"; connecting there reaches this
// computer, not the module.
bool isKnownHostMyBaseIpModule(const QHostAddress& address)
{
    return !address.isNull() && address != QHostAddress(QHostAddress::AnyIPv4)
        && address != QHostAddress(QHostAddress::AnyIPv6);
}

} // namespace

MyBaseIpModule::MyBaseIpModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                               const QTextCodec* codec)
    : QObject(nullptr)
    , QBaseModule(type, record, codec)
{
    m_currentIp.setIp(QHostAddress(QHostAddress::AnyIPv4));
    MyBaseIpModule::createIos();
}

MyBaseIpModule::MyBaseIpModule(const QBaseModuleDefs::ModuleType& type, quint32 absoluteAdr,
                               const QVersionNumber& version)
    : QObject(nullptr)
    , QBaseModule(type, absoluteAdr, version)
{
    m_currentIp.setIp(QHostAddress(QHostAddress::AnyIPv4));
    MyBaseIpModule::createIos();
}

MyBaseIpModule::~MyBaseIpModule()
{
    while (!m_baseIos.isEmpty())
        delete m_baseIos.takeFirst();
}

void MyBaseIpModule::createIos()
{
    auto* cloud = new MyVirtualCloudIo(this, 0);
    cloud->setIconOff(QStringLiteral(":/PrgIcons/EarthTangoIco"));
    cloud->setIconOn(QStringLiteral(":/PrgIcons/EarthTangoIco"));
    cloud->setIoName(QStringLiteral("Cloud"));
    m_baseIos.append(cloud);
}

MyVirtualCloudIo* MyBaseIpModule::getCloudIo() const
{
    return m_baseIos.isEmpty() ? nullptr : static_cast<MyVirtualCloudIo*>(m_baseIos.first());
}

void MyBaseIpModule::setUpdateStatus(const QByteArray& status)
{
    m_updateStatus.setDescription(status);
    m_updateStatus.setTime(quint64(MyDateTime::currentDateTimeUtc().toMSecsSinceEpoch()));
    const int end = status.indexOf('\0');
    emit newUpdateStatus(QString::fromUtf8(end < 0 ? status : status.left(end)));
}

void MyBaseIpModule::setUpdateStatusTime(const QDateTime& time)
{
    m_updateStatus.setTime(quint64(time.toMSecsSinceEpoch()));
}

QDateTime MyBaseIpModule::getUpdateStatusTime() const
{
    return QDateTime::fromMSecsSinceEpoch(qint64(m_updateStatus.getTime()), Qt::UTC);
}

bool MyBaseIpModule::setCloudStatus(const MyCloudStatus& status)
{
    MyVirtualCloudIo* cloud = getCloudIo();
    return cloud && cloud->setStatus(status);
}

MyCloudStatus MyBaseIpModule::getCloudStatus() const
{
    const MyVirtualCloudIo* cloud = getCloudIo();
    return cloud ? cloud->getStatus() : MyCloudStatus();
}

MyEthServiceItem MyBaseIpModule::getIpService(const MyEthServiceItem::EnumService& service) const
{
    for (const MyEthServiceItem& item : m_services) {
        if (item.getService() == service)
            return item;
    }
    return MyEthServiceItem();
}

void MyBaseIpModule::setIpService(const MyEthServiceItem& service)
{
    m_services.removeAll(service);
    m_services.append(service);
}

MyZvEnum::MacBoardId MyBaseIpModule::getMacTypeFromModType(const QBaseModuleDefs::ModuleType& type)
{
    for (const BoardTypeMyBaseIpModule& entry : boardTypesMyBaseIpModule) {
        if (entry.type == type)
            return MyZvEnum::MacBoardId(entry.board);
    }
    return MyZvEnum::MacBoardUnknown;
}

QBaseModuleDefs::ModuleType MyBaseIpModule::getModTypeFromMacType(const MyZvEnum::MacBoardId& board)
{
    for (const BoardTypeMyBaseIpModule& entry : boardTypesMyBaseIpModule) {
        if (entry.board == quint8(board))
            return entry.type;
    }
    return QBaseModuleDefs::NO_MODULE_TYPE;
}

bool MyBaseIpModule::isBaseIpModule() const
{
    return true;
}

QString MyBaseIpModule::getFileHost(bool useIp) const
{
    return getFileHost(useIp, QStringLiteral("%1-%2.local")
                                  .arg(getRefName().toLower())
                                  .arg(getAbsoluteAdr() & 0xFFFFFF));
}

QString MyBaseIpModule::getFileHost(bool useIp, const QString& localHost) const
{
    if (useIp && isKnownHostMyBaseIpModule(m_currentIp.ip()))
        return m_currentIp.ip().toString();
    return localHost;
}

MyBaseIpModule::FileLists MyBaseIpModule::getUpdateFileLists(bool useIp, const QList<FileCategory>& categories,
                                                             bool projectByWebSocket) const
{
    FileLists files;
    if (categories.isEmpty())
        return files;

    const QString host = getFileHost(useIp);
    const QString ftp = QStringLiteral("ftp://anonymous@%1/public").arg(host);
    const QString refName = getRefName().toLower();
    for (const FileCategory category : categories) {
        switch (category) {
        case FileProject:
            if (projectByWebSocket)
                files.insert(category, qMakePair(QStringLiteral("ws://%1:17484").arg(host),
                                                 QStringLiteral("/usr/local/data/ftp/update/zorvapp.obx")));
            else
                files.insert(category, qMakePair(ftp, QStringLiteral("zorvapp.obx")));
            break;
        case FileProjectMd5:
            if (!projectByWebSocket)
                files.insert(category, qMakePair(ftp, QStringLiteral("zorvapp.obx.md5")));
            break;
        case FileOsArchive:
            files.insert(category, qMakePair(ftp, QStringLiteral("%1.tar.gpg").arg(refName)));
            break;
        case FileOsArchiveMd5:
            files.insert(category, qMakePair(ftp, QStringLiteral("%1.tar.md5").arg(refName)));
            break;
        case FileWallpaper:
            break;
        }
    }
    return files;
}

void MyBaseIpModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

template <typename Stream>
void MyBaseIpModule::readIpParam(Stream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaseipmodule MyBaseIpModule : Unable to")
            << "MyBaseIpModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaseipmodule Unexpected version, unable to")
            << "Unexpected version, unable to read param";
        return;
    }
    readIpBaseBlock(stream);
}

void MyBaseIpModule::readIpBaseBlock(QDataStream& stream)
{
    QBaseModule::deSerializeParam(stream);
}

void MyBaseIpModule::readIpBaseBlock(MyByteReader& in)
{
    QBaseModule::deSerializeBaseParam(in);
}

void MyBaseIpModule::deSerializeParam(QDataStream& stream)
{
    readIpParam(stream);
}

void MyBaseIpModule::deSerializeIpParam(MyByteReader& in)
{
    readIpParam(in);
}

bool MyBaseIpModule::operator==(const MyBaseIpModule& other) const
{
    return m_services == other.m_services && m_currentIp == other.m_currentIp
        && m_dhcpState == other.m_dhcpState && m_connected == other.m_connected
        && m_updateStatus.getDescription() == other.m_updateStatus.getDescription()
        && getCloudStatus() == other.getCloudStatus();
}

MyBaseIpModule& MyBaseIpModule::operator=(const MyBaseIpModule& other)
{
    if (this == &other)
        return *this;
    m_currentIp = other.m_currentIp;
    m_gateway = other.m_gateway;
    m_dhcpState = other.m_dhcpState;
    m_connected = other.m_connected;
    m_services = other.m_services;
    m_updateStatus.setDescription(other.m_updateStatus.getDescription());
    m_updateStatus.setTime(other.m_updateStatus.getTime());
    return *this;
}
