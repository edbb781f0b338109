#include "core/modules/ip/myxolm05module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/mygestureio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qvideoio.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/ip/mytouchscreentools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyXolm05Module::MyXolm05Module(const TModule* record, const QTextCodec* codec)
    : MyBaseTouchScreenModule(QBaseModuleDefs::XOLM05, record, codec, SensorPageIoHandlesWithKind)
{
    initXolm05();
}

MyXolm05Module::MyXolm05Module(const quint32& absoluteAdr, const QVersionNumber& /*version*/,
                               const QVersionNumber& osVersion)
    : MyBaseTouchScreenModule(QBaseModuleDefs::XOLM05, absoluteAdr, osVersion, SensorPageIoHandlesWithKind)
{
    m_param.setSoundVolume(20);
    m_param.setCallVolume(20);
    initXolm05();
}

void MyXolm05Module::initXolm05()
{
    m_cloudCapable = false;
    createIos();
}

MyXolm05Module::~MyXolm05Module()
{
    m_byNumber.clear();
    MyBusModuleTools::deleteIos(m_videos);
    MyBusModuleTools::deleteIos(m_humidities);
    MyBusModuleTools::deleteIos(m_gestures);
    MyBusModuleTools::deleteIos(m_sensors);
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_leds);
}

void MyXolm05Module::createIos()
{
    const QString refName = getRefName();
    const QString inputNames[] = {tr("Input %1 1", "%1 will the name of the module"),
                                  tr("Input %1 2", "%1 will the name of the module"),
                                  tr("Input %1 3", "%1 will the name of the module"),
                                  tr("Input %1 4", "%1 will the name of the module")};
    const QString outputNames[] = {tr("Output %1 1", "%1 will the name of the module"),
                                   tr("Output %1 2", "%1 will the name of the module"),
                                   tr("Output %1 3", "%1 will the name of the module"),
                                   tr("Output %1 4", "%1 will the name of the module")};
    int number = 0;
    for (const QString& name : inputNames) {
        auto* input = new QInputIo(this, number++);
        MyTouchScreenTools::setUpIo(*input, name.arg(refName), ":/Icons/XOLM0xInputIco", ":/Icons/XOLM0xInputIcoOn",
                                    {178, 139});
        input->setEnableForScreen(false);
        m_inputs.append(input);
    }
    for (const QString& name : outputNames) {
        auto* led = new MyLedIndicatorIo(this, number++);
        MyTouchScreenTools::setUpIo(*led, name.arg(refName), ":/Icons/XOLM0xOutputIcoOff",
                                    ":/Icons/XOLM0xOutputIcoOn", {115, 114});
        m_leds.append(led);
    }
    auto* sensor = new QTempIo(this, number++);
    MyTempSensorTools::setUpSensor(*sensor, tr("T° Sensor %1", "%1 will the name of the module").arg(refName),
                                   QStringLiteral(":/Icons/TOLMSensorIco"));
    m_sensors.append(sensor);
    auto* gesture = new MyGestureIo(this, number++);
    MyTouchScreenTools::setUpIo(*gesture, tr("Gesture %1", "%1 will the name of the module").arg(refName), ":/Icons/Xolm05GestureIco",
                                ":/Icons/Xolm05GestureIco", {5, 5});
    m_gestures.append(gesture);
    auto* humidity = new MyHumidityIo(this, number++);
    MyTouchScreenTools::setUpIo(*humidity, tr("Humidity %1", "%1 will the name of the module").arg(refName), ":/Icons/Xolm05HumidityIco",
                                ":/Icons/Xolm05HumidityIco", {5, 5});
    m_humidities.append(humidity);
    auto* video = new QVideoIo(this, number++);
    MyTouchScreenTools::setUpIo(*video, tr("Video %1", "%1 will the name of the module").arg(refName), ":/Icons/Xolm05VideoIco",
                                ":/Icons/Xolm05VideoIcoOn", {5, 5});
    m_videos.append(video);

    m_byNumber = MyTouchScreenTools::byNumber(IoCount, m_inputs, m_leds, m_sensors, m_gestures, m_humidities,
                                              m_videos);
    m_param.setUsedDefaultScreenLayout(true);
    m_param.setDisplayedSensor(sensor);
}

int MyXolm05Module::getNumberOfIo() const
{
    return m_inputs.size() + m_leds.size() + m_sensors.size() + m_gestures.size() + m_humidities.size()
        + m_videos.size();
}

int MyXolm05Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeTempIo:
        return m_sensors.size();
    case QBaseIoDefs::TypeLedIo:
        return m_leds.size();
    case QBaseIoDefs::TypeVideoIo:
        return m_videos.size();
    case QBaseIoDefs::TypeHumidityIo:
        return m_humidities.size();
    case QBaseIoDefs::TypeGestureIo:
        return m_gestures.size();
    default:
        return 0;
    }
}

QBaseIo* MyXolm05Module::getIo(int index) const
{
    return m_byNumber.value(index, nullptr);
}

QBaseIo* MyXolm05Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type) || int(type) > int(QBaseIoDefs::TypeGestureIo))
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.at(index);
    case QBaseIoDefs::TypeTempIo:
        return m_sensors.at(index);
    case QBaseIoDefs::TypeLedIo:
        return m_leds.at(index);
    case QBaseIoDefs::TypeVideoIo:
        return m_videos.at(index);
    case QBaseIoDefs::TypeHumidityIo:
        return m_humidities.at(index);
    case QBaseIoDefs::TypeGestureIo:
        return m_gestures.at(index);
    default:
        return nullptr;
    }
}

QBaseIo* MyXolm05Module::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

QBaseIo* MyXolm05Module::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds);
}

QBaseIo* MyXolm05Module::getSensorIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_sensors);
}

int MyXolm05Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeTempIo:
        return MyBusModuleTools::indexOfIo(m_sensors, io);
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::indexOfIo(m_leds, io);
    case QBaseIoDefs::TypeVideoIo:
        return MyBusModuleTools::indexOfIo(m_videos, io);
    case QBaseIoDefs::TypeHumidityIo:
        return MyBusModuleTools::indexOfIo(m_humidities, io);
    case QBaseIoDefs::TypeGestureIo:
        return MyBusModuleTools::indexOfIo(m_gestures, io);
    default:
        return -1;
    }
}

QBaseIo* MyXolm05Module::getLedIOInput(QBaseIo* io) const
{
    return MyBusModuleTools::ioAt(MyBusModuleTools::indexOfIo(m_inputs, io), m_leds);
}

QBaseIo* MyXolm05Module::getInputOfLedFollow(QBaseIo* io) const
{
    return MyBusModuleTools::ioAt(MyBusModuleTools::indexOfIo(m_leds, io), m_inputs);
}

MyEthCfg MyXolm05Module::getModuleEthCfg() const
{
    return m_param.getEthCfg();
}

QVersionNumber MyXolm05Module::getOsVersion() const
{
    return getVersion();
}

void MyXolm05Module::setOsVersion(const QVersionNumber& version)
{
    if (version.segmentCount() == 0)
        return;
    setVersion(version);
}

MyBaseIpModule::FileLists MyXolm05Module::getNeededFileLists(bool useIp,
                                                             const QList<FileCategory>& categories) const
{
    FileLists files;
    if (categories.isEmpty())
        return files;
    const QString host = getFileHost(useIp);
    const QString webSocket = QStringLiteral("ws://%1:17484").arg(host);
    const QString ftp = QStringLiteral("ftp://anonymous@%1/public").arg(host);
    const QString refName = getRefName().toLower();
    for (const FileCategory category : categories) {
        switch (category) {
        case FileProject:
            files.insert(category, qMakePair(webSocket, QStringLiteral("/tmp/zorvapp-update.obx")));
            break;
        case FileOsArchive:
            files.insert(category, qMakePair(ftp, QStringLiteral("%1.tar.gpg").arg(refName)));
            break;
        case FileOsArchiveMd5:
            files.insert(category, qMakePair(ftp, QStringLiteral("%1.tar.md5").arg(refName)));
            break;
        case FileWallpaper:
            files.insert(category,
                         qMakePair(webSocket, QStringLiteral("/usr/local/data/wallpaper/wallpaper.png")));
            break;
        case FileProjectMd5:
            break;
        }
    }
    return files;
}

MyStatusData MyXolm05Module::getStatus(const MyZvEnum::StatusType& type) const
{
    const int kind = int(type);
    QList<QPair<int, QVariant>> pairs;
    if (kind == 0 || kind == 2)
        MyTouchScreenTools::appendOutputStatus(pairs, m_leds);
    if (kind == 0 || kind == 1)
        MyTouchScreenTools::appendInputStatus(pairs, m_inputs);
    if (kind == 0 || kind == 4) {
        for (const QTempIo* sensor : m_sensors)
            MyTempSensorTools::appendStatus(pairs, sensor);
    }
    if (kind == 0 || kind == 97) {
        for (const MyHumidityIo* humidity : m_humidities) {
            if (humidity->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(humidity->getIoNum())), QVariant(humidity->getHumidty())));
        }
    }
    if (kind == 0 || kind == 16)
        MyTouchScreenTools::appendVideoStatus(pairs, m_videos);
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

bool MyXolm05Module::applyPush(QBaseIo* io, QVariant& value, const QBaseIoDefs::TypeIo& pushType)
{
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
        return MyTouchScreenTools::applyInputPush(io, value, "is not a QInputIo!");
    case QBaseIoDefs::TypeTempIo: {
        auto* sensor = MyTouchScreenTools::ioAs<QTempIo>(io, "is not a QTempIo!");
        if (!sensor)
            return false;
        if (!sensor->updateStatus(value))
            return false;
        // The views show the final temperature, never the raw one.
        if (qstrcmp(value.typeName(), MyTemperatureUpdateRawType::metatypeName()) == 0) {
            MytemperatureUpdateType resulting;
            resulting.finalTemperature = double(sensor->getStatusTemp());
            value = QVariant::fromValue(resulting);
        }
        return true;
    }
    case QBaseIoDefs::TypeLedIo: {
        auto* led = MyTouchScreenTools::ioAs<MyLedIndicatorIo>(io, "is not a MyLedIndicatorIo!");
        if (!led)
            return false;
        if (value.userType() != QMetaType::Bool) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxolm05module status must be a boolean").noquote()
                << "status must be a boolean" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return led->setTorIoStatus(value.toBool());
    }
    case QBaseIoDefs::TypeVideoIo:
        return MyTouchScreenTools::applyVideoPush(io, value, "is not a QVideoIo!");
    case QBaseIoDefs::TypeHumidityIo: {
        auto* humidity = MyTouchScreenTools::ioAs<MyHumidityIo>(io, "is not a MyHumidityIo!");
        if (!humidity)
            return false;
        return humidity->updateStatus(value);
    }
    case QBaseIoDefs::TypeGestureIo: {
        auto* gesture = MyTouchScreenTools::ioAs<MyGestureIo>(io, "is not a MyGestureIo!");
        if (!gesture)
            return false;
        if (!MyBusModuleTools::holdsType(value, "MyZvEnum::GestureType")) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxolm05module bad QVariant format").noquote()
                << "bad QVariant format" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return gesture->updateGesture(value.value<MyZvEnum::GestureType>());
    }
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxolm05module status not handled")
            << " status not handled" << int(pushType);
        return false;
    }
}

MyStatusData MyXolm05Module::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    QList<QPair<int, QVariant>> changed;
    const QList<QPair<int, QVariant>> pairs = status.getIoStatusList();
    for (const QPair<int, QVariant>& pair : pairs) {
        QBaseIo* io = getIo(status.getType(), pair.first);
        if (!io)
            continue;
        QVariant value = pair.second;
        if (applyPush(io, value, status.getType()))
            changed.append(qMakePair(pair.first, value));
    }

    MyStatusData result;
    result.setType(status.getType());
    result.setAdrAbsolue(getAbsoluteAdr());
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

void MyXolm05Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << m_param;
    QBaseModule::serializeParam(stream);
}

void MyXolm05Module::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxolm05module MyXolm05Module : Unable to")
            << "MyXolm05Module : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxolm05module Unexpected class version unable").noquote()
            << QStringLiteral("Unexpected class version unable to read param ! Got class version : %1").arg(version);
        return;
    }
    MyParamXolmNg param;
    stream >> param;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxolm05module Error while extracting XOLM05")
            << "Error while extracting XOLM05 param" << stream.status();
        return;
    }
    setParamXolm(param);
    QBaseModule::deSerializeParam(stream);
}
