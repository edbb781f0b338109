#include "core/modules/ip/mybasejervngmodule.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include "core/foundation/mykeyring.h"
#include "core/io/myaccessctrlio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qtorio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/status/mydimiostatus.h"

#include <QDataStream>
#include <QDebug>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

const MyZvComDevice::TargetUrl portTargetsMyBaseJervNgModule[] = {MyZvComDevice::TargetLan,
                                                                  MyZvComDevice::TargetWan};

QString passwordOfMyBaseJervNgModule(const MyZvComDevice& port, const MyZvComDevice::TargetUrl& target)
{
    return port.getUrl(target, false).password(QUrl::FullyDecoded);
}

bool holdsPasswordMyBaseJervNgModule(const MyZvComDevice& port)
{
    for (const MyZvComDevice::TargetUrl target : portTargetsMyBaseJervNgModule) {
        if (!passwordOfMyBaseJervNgModule(port, target).isEmpty())
            return true;
    }
    return false;
}

} // namespace

MyBaseJervNgModule::MyBaseJervNgModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                       const QTextCodec* codec)
    : MyBaseIpModule(type, record, codec)
{
    initJervNg();
}

MyBaseJervNgModule::MyBaseJervNgModule(const QBaseModuleDefs::ModuleType& type, const unsigned int& absoluteAdr,
                                       const QVersionNumber& version)
    : MyBaseIpModule(type, absoluteAdr, version)
{
    initJervNg();
}

MyBaseJervNgModule::~MyBaseJervNgModule() = default;

void MyBaseJervNgModule::initJervNg()
{
    // Every master of the family starts with the configuration program and
    // the integration service, both over secure WebSocket with a login.
    // PlainWire over UDP and the router port openings accept commands
    // without a password: they stay off until the user turns them on.
    m_xupokParam.setServiceOptions(m_xupokParam.getServiceOptions() | MyParamXupok::ServiceConfigWss
                                   | MyParamXupok::ServicePlainWireWss);
    m_enableForMemo = false;
    setMainBusType(BusTypeZvBusNg);
    m_cloudCapable = true;
}

QVersionNumber MyBaseJervNgModule::getOsVersion() const
{
    return getVersion();
}

void MyBaseJervNgModule::setOsVersion(const QVersionNumber& version)
{
    if (version.segmentCount() > 0)
        setVersion(version);
}

MyEthCfg MyBaseJervNgModule::getModuleEthCfg() const
{
    return m_xupokParam.getEthCfg();
}

QVersionNumber MyBaseJervNgModule::getWebSocketTransferVersion()
{
    return QVersionNumber(14, 0, 1);
}

int MyBaseJervNgModule::getNumberOfIo() const
{
    return ownIoCount(QBaseIoDefs::TypeUnknown) + getFlattenedDynamicIosCount();
}

int MyBaseJervNgModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return ownIoCount(type);
    return ownIoCount(type) + getDynamicIosCount(type);
}

QBaseIo* MyBaseJervNgModule::getIo(int index) const
{
    return index < 0 ? nullptr : ownIoAt(QBaseIoDefs::TypeUnknown, index);
}

QBaseIo* MyBaseJervNgModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    if (type == QBaseIoDefs::TypeUnknown)
        return getIo(index);
    const int own = ownIoCount(type);
    if (index < own)
        return ownIoAt(type, index);
    const auto it = getDynamicIosConst().constFind(type);
    if (it == getDynamicIosConst().constEnd() || index - own >= it.value().size())
        return nullptr;
    return it.value().at(index - own);
}

int MyBaseJervNgModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    const int own = ownIoIndex(io);
    if (own >= 0)
        return own;
    const auto it = getDynamicIosConst().constFind(io->getQBaseIoType());
    if (it == getDynamicIosConst().constEnd())
        return -1;
    const int position = it.value().indexOf(const_cast<QBaseIo*>(io));
    return position < 0 ? -1 : ownIoCount(io->getQBaseIoType()) + position;
}

MyBaseIpModule::FileLists MyBaseJervNgModule::getNeededFileLists(bool useIp,
                                                                 const QList<FileCategory>& categories) const
{
    return getUpdateFileLists(useIp, categories, getVersion() >= getWebSocketTransferVersion());
}

QString MyBaseJervNgModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyBaseJervNgModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xjerv02");
}

QVersionNumber MyBaseJervNgModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyBaseJervNgModule::isUpdatable() const
{
    return true;
}

bool MyBaseJervNgModule::isFtpUpdatable() const
{
    return true;
}

MyZvComDevice MyBaseJervNgModule::withoutPasswords(const MyZvComDevice& port)
{
    MyZvComDevice copy(port);
    for (const MyZvComDevice::TargetUrl target : portTargetsMyBaseJervNgModule) {
        QUrl url = copy.getUrl(target, false);
        if (url.password(QUrl::FullyDecoded).isEmpty())
            continue;
        url.setPassword(QString(), QUrl::DecodedMode);
        copy.setUrl(url, target, true);
    }
    return copy;
}

void MyBaseJervNgModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    stream << m_periodicReset;
    // Kept credentials live in the desktop keyring (storeCredentials), never
    // in the project file.
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "mybasejervngmodule Password of MyBaseJervNgModule")
        << "Password of MyBaseJervNgModule is been dropped!";
    stream << withoutPasswords(m_associatedPort);
    stream << m_xupokParam;
    MyBaseIpModule::serializeParam(stream);
}

template <typename Stream>
void MyBaseJervNgModule::readJervNgParam(Stream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {1, 2, ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasejervngmodule MyBaseJervNgModule : Unable to")
            << "MyBaseJervNgModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasejervngmodule MyBaseJervNgModule: Unexpected")
            << "MyBaseJervNgModule: Unexpected version, unable to read param";
        return;
    }

    MyParamPeriodicReset reset;
    MyZvComDevice port;
    MyParamXupok xupok;
    stream >> reset;
    if (version >= 2)
        stream >> port;
    else
        port.setSerial(getAbsoluteAdr());
    if (version >= 3)
        stream >> xupok;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasejervngmodule MyBaseJervNgModule : Unable to (221)")
            << "MyBaseJervNgModule : Unable to deSerializeParam data";
        return;
    }

    // The nested block is read before anything is assigned: a failure there
    // leaves this module's own fields as they were.
    readJervNgIpBlock(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    m_periodicReset = reset;
    // Files of older programs may hold passwords: they serve this session
    // only, and are not written back.
    if (holdsPasswordMyBaseJervNgModule(port))
        port.setCacheCredentials(true);
    m_associatedPort = port;
    if (version >= 3)
        m_xupokParam = xupok;
}

void MyBaseJervNgModule::readJervNgIpBlock(QDataStream& stream)
{
    MyBaseIpModule::deSerializeParam(stream);
}

void MyBaseJervNgModule::readJervNgIpBlock(MyByteReader& in)
{
    deSerializeIpParam(in);
}

void MyBaseJervNgModule::deSerializeParam(QDataStream& stream)
{
    readJervNgParam(stream);
}

void MyBaseJervNgModule::deSerializeJervNgParam(MyByteReader& in)
{
    readJervNgParam(in);
}

bool MyBaseJervNgModule::applyIoStatus(QBaseIo* io, const QVariant& value)
{
    if (!io)
        return false;
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    switch (type) {
    case QBaseIoDefs::TypeTorIo:
        if (auto* relay = dynamic_cast<QTorIo*>(io))
            return relay->setTorIoStatus(value.toBool());
        return false;
    case QBaseIoDefs::TypeLedIo:
        if (auto* led = dynamic_cast<MyLedIndicatorIo*>(io))
            return led->setTorIoStatus(value.toBool());
        return false;
    case QBaseIoDefs::TypeNepoIo:
        if (auto* shutter = dynamic_cast<QNepoIo*>(io))
            return shutter->setNepoIoStatus(value.value<MyZvEnum::NepoOutputStatus>());
        return false;
    case QBaseIoDefs::TypeInputIo:
        if (auto* input = dynamic_cast<QInputIo*>(io))
            return input->setPushStatus(value.canConvert<MyZvEnum::InputPushStatusEvent>()
                                            ? value.value<MyZvEnum::InputPushStatusEvent>()
                                            : MyZvEnum::InputPushStatusEvent(MyZvEnum::NO_ACTION, false));
        return false;
    case QBaseIoDefs::TypeOut10VIo:
        if (auto* output = dynamic_cast<QOut10VIo*>(io)) {
            if (MyBusModuleTools::holdsType(value, MyDimIoStatus::metatypeName()))
                return output->setDimStatus(value.value<MyDimIoStatus>());
        }
        return false;
    case QBaseIoDefs::TypeAccessCtrlIo:
        if (auto* access = dynamic_cast<MyAccessCtrlIo*>(io))
            return access->setAccessIoStatus(value.value<MyCardAccessItem>());
        return false;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasejervngmodule Unhandled type of IO")
            << "Unhandled type of IO" << int(type);
        return false;
    }
}

QString MyBaseJervNgModule::getCredentialKey(const MyZvComDevice::TargetUrl& target) const
{
    return QStringLiteral("master-%1-%2")
        .arg(getAbsoluteAdr(), 8, 16, QLatin1Char('0'))
        .arg(target == MyZvComDevice::TargetWan ? QStringLiteral("wan") : QStringLiteral("lan"));
}

void MyBaseJervNgModule::storeCredentials(MyKeyring& keyring) const
{
    for (const MyZvComDevice::TargetUrl target : portTargetsMyBaseJervNgModule) {
        const QString key = getCredentialKey(target);
        if (!m_associatedPort.getSaveCredentials()) {
            keyring.deleteSecret(key);
            continue;
        }
        // A port whose password has not been restored yet keeps its entry.
        const QString password = passwordOfMyBaseJervNgModule(m_associatedPort, target);
        if (!password.isEmpty())
            keyring.writeSecret(key, password);
    }
}

void MyBaseJervNgModule::restoreCredentials(MyKeyring& keyring, const std::function<void(MyKeyring::Result)>& done)
{
    if (!m_associatedPort.getSaveCredentials()) {
        if (done)
            done(MyKeyring::ResultNotFound);
        return;
    }

    // Both answers may come later, when the module may be gone.
    struct Pending
    {
        int left = 2;
        bool found = false;
        MyKeyring::Result failure = MyKeyring::ResultOk;
    };
    const auto pending = std::make_shared<Pending>();
    const QPointer<MyBaseJervNgModule> self(this);
    for (const MyZvComDevice::TargetUrl target : portTargetsMyBaseJervNgModule) {
        keyring.readSecret(getCredentialKey(target),
                           [self, target, pending, done](MyKeyring::Result result, const QString& secret) {
                               if (self && result == MyKeyring::ResultOk && !secret.isEmpty()) {
                                   QUrl url = self->m_associatedPort.getUrl(target, false);
                                   if (url.isValid() && !url.host().isEmpty()) {
                                       url.setPassword(secret, QUrl::DecodedMode);
                                       self->m_associatedPort.setUrl(url, target, true);
                                       self->m_associatedPort.setCacheCredentials(true);
                                       pending->found = true;
                                   }
                               }
                               if (result == MyKeyring::ResultUnavailable || result == MyKeyring::ResultFailed)
                                   pending->failure = result;
                               if (--pending->left != 0 || !done)
                                   return;
                               if (self && pending->found)
                                   done(MyKeyring::ResultOk);
                               else
                                   done(pending->failure != MyKeyring::ResultOk ? pending->failure
                                                                                : MyKeyring::ResultNotFound);
                           });
    }
}
