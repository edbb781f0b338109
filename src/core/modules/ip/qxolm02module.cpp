#include "core/modules/ip/qxolm02module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qdummyio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/ip/mytouchscreentools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// The I/O numbers 0 to 24 that hold placeholders, I/O 19 aside.
const int placeholderNumbersQXolm02Module[] = {6, 7, 8, 9, 14, 15, 16, 17, 18, 21, 22, 23, 24};

// Number of the I/O that is a video display on the XOLM04.
constexpr int VideoNumberQXolm02Module = 19;

} // namespace

QXolm02Module::QXolm02Module(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                             const QTextCodec* codec)
    : MyBaseTouchScreenModule(type, record, codec, SensorPageAllHandlesNoKind)
    , m_osVersion(0, 0, 0)
{
    createIos();
}

QXolm02Module::QXolm02Module(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                             const QVersionNumber& version, const QVersionNumber& osVersion)
    : MyBaseTouchScreenModule(type, absoluteAdr, version, SensorPageAllHandlesNoKind)
    , m_osVersion(osVersion)
{
    createIos();
}

QXolm02Module::~QXolm02Module()
{
    m_byNumber.clear();
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_sensors);
    MyBusModuleTools::deleteIos(m_irInputs);
    MyBusModuleTools::deleteIos(m_leds);
    MyBusModuleTools::deleteIos(m_videos);
    MyBusModuleTools::deleteIos(m_relays);
    MyBusModuleTools::deleteIos(m_placeholders);
}

void QXolm02Module::createIos()
{
    const QString refName = getRefName();
    const QString inputNames[] = {tr("Input %1 1"), tr("Input %1 2"), tr("Input %1 3"), tr("Input %1 4")};
    const QString outputNames[] = {tr("Output %1 1"), tr("Output %1 2"), tr("Output %1 3"), tr("Output %1 4")};
    for (int i = 0; i < 4; ++i) {
        auto* input = new QInputIo(this, i);
        MyTouchScreenTools::setUpIo(*input, inputNames[i].arg(refName), ":/Icons/XOLM0xInputIco",
                                    ":/Icons/XOLM0xInputIcoOn", {178, 139});
        m_inputs.append(input);
    }
    for (int i = 0; i < 4; ++i) {
        auto* led = new MyLedIndicatorIo(this, 10 + i);
        MyTouchScreenTools::setUpIo(*led, outputNames[i].arg(refName), ":/Icons/XOLM0xOutputIcoOff",
                                    ":/Icons/XOLM0xOutputIcoOn", {115, 114});
        m_leds.append(led);
    }
    auto* sensor = new QTempIo(this, 4);
    MyTempSensorTools::setUpSensor(*sensor, tr("T° Sensor") + QLatin1Char(' ') + refName,
                                   QStringLiteral(":/Icons/TOLMSensorIco"));
    m_sensors.append(sensor);
    auto* ir = new QIrIo(this, 5);
    MyTouchScreenTools::setUpIo(*ir, tr("Ir Sensor") + QLatin1Char(' ') + refName, ":/Icons/TOLMIrIco",
                                ":/Icons/TOLMIrIco", {});
    m_irInputs.append(ir);
    if (getModuleType() == QBaseModuleDefs::XOLM04) {
        auto* video = new QVideoIo(this, VideoNumberQXolm02Module);
        video->setIconOff(QStringLiteral(":/Icons/XolmVidOutput"));
        video->setIconOn(QStringLiteral(":/Icons/XolmVidOutput"));
        m_videos.append(video);
    } else {
        m_placeholders.append(new QDummyIo(this, VideoNumberQXolm02Module));
    }
    auto* lock = new QTorIo(this, 20);
    MyTouchScreenTools::setUpIo(*lock, tr("Screen lock") + QLatin1Char(' ') + refName,
                                ":/Icons/screenLockOffIco", ":/Icons/screenLockOnIco", {});
    lock->setEnableForSimulation(false);
    lock->setEnableForRestore(false);
    lock->setEnableForScreen(false);
    m_relays.append(lock);
    for (const int number : placeholderNumbersQXolm02Module)
        m_placeholders.append(new QDummyIo(this, number));

    m_byNumber = MyTouchScreenTools::byNumber(IoCount, m_inputs, m_sensors, m_irInputs, m_leds, m_videos,
                                              m_relays, m_placeholders);
    m_defaultScreenLayout = true;
}

int QXolm02Module::getNumberOfIo() const
{
    return IoCount;
}

int QXolm02Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return IoCount;
    case QBaseIoDefs::TypeTorIo:
        return m_relays.size();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeTempIo:
        return m_sensors.size();
    case QBaseIoDefs::TypeIrIo:
        return m_irInputs.size();
    case QBaseIoDefs::TypeLedIo:
        return m_leds.size();
    case QBaseIoDefs::TypeDummyIo:
        return m_placeholders.size();
    case QBaseIoDefs::TypeVideoIo:
        return m_videos.size();
    default:
        return 0;
    }
}

QBaseIo* QXolm02Module::getIo(int index) const
{
    return m_byNumber.value(index, nullptr);
}

QBaseIo* QXolm02Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type) || int(type) > int(QBaseIoDefs::TypeVideoIo))
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown: {
        QBaseIo* io = getIo(index);
        return (io && io->getQBaseIoType() != QBaseIoDefs::TypeDummyIo) ? io : nullptr;
    }
    case QBaseIoDefs::TypeTorIo:
        return m_relays.at(index);
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.at(index);
    case QBaseIoDefs::TypeTempIo:
        return m_sensors.at(index);
    case QBaseIoDefs::TypeIrIo:
        return m_irInputs.at(index);
    case QBaseIoDefs::TypeLedIo:
        return m_leds.at(index);
    case QBaseIoDefs::TypeVideoIo:
        return m_videos.at(index);
    default:
        return nullptr;
    }
}

QBaseIo* QXolm02Module::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

QBaseIo* QXolm02Module::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds, m_relays);
}

QBaseIo* QXolm02Module::getSensorIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_sensors);
}

int QXolm02Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
        return MyBusModuleTools::indexOfIo(m_relays, io);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeTempIo:
        return MyBusModuleTools::indexOfIo(m_sensors, io);
    case QBaseIoDefs::TypeIrIo:
        return MyBusModuleTools::indexOfIo(m_irInputs, io);
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::indexOfIo(m_leds, io);
    case QBaseIoDefs::TypeDummyIo:
        return MyBusModuleTools::indexOfIo(m_placeholders, io);
    case QBaseIoDefs::TypeVideoIo:
        return MyBusModuleTools::indexOfIo(m_videos, io);
    default:
        return -1;
    }
}

QBaseIo* QXolm02Module::getLedIOInput(QBaseIo* io) const
{
    return MyBusModuleTools::ioAt(MyBusModuleTools::indexOfIo(m_inputs, io), m_leds);
}

QBaseIo* QXolm02Module::getInputOfLedFollow(QBaseIo* io) const
{
    return MyBusModuleTools::ioAt(MyBusModuleTools::indexOfIo(m_leds, io), m_inputs);
}

MyEthCfg QXolm02Module::getModuleEthCfg() const
{
    MyEthCfg cfg;
    cfg.setDhcpEnabled(m_param.getUseDhcp());
    QNetworkAddressEntry address;
    address.setIp(QHostAddress(m_param.getIpAdr()));
    cfg.setIpAddress(address);
    cfg.setGateway(QHostAddress(quint32(0)));
    cfg.setDns(QHostAddress(quint32(0)));
    return cfg;
}

QVersionNumber QXolm02Module::getOsVersion() const
{
    return m_osVersion;
}

void QXolm02Module::setOsVersion(const QVersionNumber& version)
{
    if (version.segmentCount() == 0)
        return;
    m_osVersion = version;
}

MyBaseIpModule::FileLists QXolm02Module::getNeededFileLists(bool useIp,
                                                            const QList<FileCategory>& categories) const
{
    FileLists files;
    if (categories.isEmpty())
        return files;
    const QString host = getFileHost(
        useIp,
        QStringLiteral("%1-%2.local").arg(getRefName().toLower(), QString::number(getAbsoluteAdr(), 16)));
    const QString ftp = QStringLiteral("ftp://anonymous@%1").arg(host);
    const QString refName = getRefName().toUpper();
    for (const FileCategory category : categories) {
        switch (category) {
        case FileProject:
            files.insert(category, qMakePair(ftp, QStringLiteral("zorvapp.obx")));
            break;
        case FileProjectMd5:
            files.insert(category, qMakePair(ftp, QStringLiteral("zorvapp.obx.md5")));
            break;
        case FileOsArchive:
            files.insert(category, qMakePair(ftp, QStringLiteral("%1.tar.bz2").arg(refName)));
            break;
        case FileOsArchiveMd5:
            files.insert(category, qMakePair(ftp, QStringLiteral("%1.tar.bz2.md5").arg(refName)));
            break;
        case FileWallpaper:
            break;
        }
    }
    return files;
}

MyStatusData QXolm02Module::getStatus(const MyZvEnum::StatusType& type) const
{
    const int kind = int(type);
    QList<QPair<int, QVariant>> pairs;
    if (kind == 0 || kind == 1)
        MyTouchScreenTools::appendInputStatus(pairs, m_inputs);
    if (kind == 0 || kind == 8) {
        for (const QIrIo* ir : m_irInputs) {
            if (ir->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(ir->getIoNum())), QVariant::fromValue(ir->getTelecoPushStatus())));
        }
    }
    if (kind == 0 || kind == 2) {
        MyTouchScreenTools::appendOutputStatus(pairs, m_leds);
        MyTouchScreenTools::appendOutputStatus(pairs, m_relays);
    }
    if (kind == 0 || kind == 4) {
        for (const QTempIo* sensor : m_sensors)
            MyTempSensorTools::appendStatus(pairs, sensor);
    }
    if (kind == 0 || kind == 16)
        MyTouchScreenTools::appendVideoStatus(pairs, m_videos);
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

bool QXolm02Module::applyPush(QBaseIo* io, const QVariant& value, const QBaseIoDefs::TypeIo& pushType)
{
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo: {
        const bool led = io->getQBaseIoType() == QBaseIoDefs::TypeLedIo;
        QTorIo* output = led ? MyTouchScreenTools::ioAs<MyLedIndicatorIo>(io, "is not a MyLedIndicatorIo !")
                             : MyTouchScreenTools::ioAs<QTorIo>(io, "is not a QTorIo !");
        if (!output)
            return false;
        if (value.userType() != QMetaType::Bool) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxolm02module status must be a boolean").noquote()
                << "status must be a boolean" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return output->setTorIoStatus(value.toBool());
    }
    case QBaseIoDefs::TypeInputIo:
        return MyTouchScreenTools::applyInputPush(io, value, "is not a QInputIo !");
    case QBaseIoDefs::TypeTempIo: {
        auto* sensor = dynamic_cast<QTempIo*>(io);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxolm02module sensorIo not found") << "sensorIo not found";
            return false;
        }
        return sensor->updateStatus(value);
    }
    case QBaseIoDefs::TypeIrIo: {
        auto* ir = MyTouchScreenTools::ioAs<QIrIo>(io, "is not a QIrIo !");
        if (!ir)
            return false;
        if (!MyBusModuleTools::holdsType(value, "MyZvEnum::TelecoPushStatusEvent")) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxolm02module bad QVariant format").noquote()
                << "bad QVariant format" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return ir->setTelecoPushStatus(value.value<MyZvEnum::TelecoPushStatusEvent>());
    }
    case QBaseIoDefs::TypeVideoIo:
        return MyTouchScreenTools::applyVideoPush(io, value, "is not a QVideoIo !");
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxolm02module status not handled") << " status not handled" << int(pushType);
        return false;
    }
}

MyStatusData QXolm02Module::updateStatus(MyStatusData status)
{
    const QBaseIoDefs::TypeIo pushType = status.getType();
    return MyBusModuleTools::applyAddressedPush(*this, status,
                                                [this, pushType](QBaseIo* io, const QPair<int, QVariant>& pair) {
                                                    return applyPush(io, pair.second, pushType);
                                                });
}

void QXolm02Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseIpModule::serializeParam(stream);
}

void QXolm02Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QXolm02Module"), ParamVersion,
                                     [&]() { MyBaseIpModule::deSerializeParam(stream); });
}
