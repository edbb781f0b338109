#include "core/modules/bus/mydoorbirdmodule.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/qcamio.h"
#include "core/io/qinputio.h"
#include "core/io/qmovio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/objects/qcameraobj.h"

#include <QDataStream>
#include <QDebug>
#include <QUrl>

namespace {

const char* const ManufacturerMyDoorBirdModule = "DoorBird";
const char* const VideoSchemeMyDoorBirdModule = "rtsp";
// I/O numbers 0 to 255; three I/Os (motion, unlock, camera) are always there.
constexpr int MaxIoCountMyDoorBirdModule = 256;
constexpr int FixedIoCountMyDoorBirdModule = 3;

template <class T>
QBaseIo* elementMyDoorBirdModule(const QList<T*>& ios, int index)
{
    return (index >= 0 && index < ios.size()) ? ios.at(index) : nullptr;
}

// Names, icons and pictures of a new I/O; slots without a picture stay unset.
void setUpIoMyDoorBirdModule(QBaseIo& io, const QString& name, const char* iconOff, const char* iconOn,
                             int imageOff = -1, int imageOn = -1)
{
    io.setIoName(name);
    io.setIconOff(QLatin1String(iconOff));
    io.setIconOn(QLatin1String(iconOn));
    if (imageOff >= 0)
        io.setImage(quint16(imageOff), 0);
    if (imageOn >= 0)
        io.setImage(quint16(imageOn), 1);
}

// The value types of the snapshots, registered before the first one.
void registerTypesMyDoorBirdModule()
{
    static const bool done = [] {
        MyZvEnum::registerMetaTypes();
        MyDoorBirdItem::registerMetaType();
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace

MyDoorBirdModule::MyDoorBirdModule(const TModule* record, QSharedPointer<MyDoorBirdItem> item,
                                   const QTextCodec* codec)
    : MyBaseDoorStationModule(record, item, codec)
{
    createIos(item);
}

MyDoorBirdModule::MyDoorBirdModule(quint32 absoluteAdr, QSharedPointer<MyDoorBirdItem> item)
    : MyBaseDoorStationModule(absoluteAdr, item)
{
    //: %1 will be replace by the name of manufacturer (DoorBird); %2 will be replaced be MAC address.
    //: 'door intercom' means videophone
    setModuleName(tr("%1 door intercom (%2)").arg(QLatin1String(ManufacturerMyDoorBirdModule), item->getMAC()));
    createIos(item);
}

MyDoorBirdModule::~MyDoorBirdModule()
{
    MyBusModuleTools::deleteIos(m_pbIos);
    MyBusModuleTools::deleteIos(m_relayIos);
    MyBusModuleTools::deleteIos(m_movIos);
    MyBusModuleTools::deleteIos(m_unlockIos);
    MyBusModuleTools::deleteIos(m_camIos);
}

void MyDoorBirdModule::createIos(const QSharedPointer<MyDoorBirdItem>& item)
{
    const QString maker = QLatin1String(ManufacturerMyDoorBirdModule);

    // I/O numbers are one byte: the buttons and relays share what the
    // motion detector, the unlock input and the camera leave.
    const int room = MaxIoCountMyDoorBirdModule - FixedIoCountMyDoorBirdModule;
    const int buttons = qMin(item->getButtonCount(), room);
    const int relays = qMin(item->getRelayCount(), room - buttons);
    if (buttons < item->getButtonCount() || relays < item->getRelayCount())
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirdmodule Door station with")
            << "Door station with" << item->getButtonCount() << "buttons and" << item->getRelayCount() << "relays: only"
            << buttons << "and" << relays << "are given I/Os";

    for (int i = 1; i <= buttons; ++i) {
        auto* io = new MyInputTriggerIo(this, getNumberOfIo());
        //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset
        setUpIoMyDoorBirdModule(*io, tr("%1 input %2").arg(maker).arg(i), ":/Icons/XtiroOffIco",
                                ":/Icons/XtiroOnIco", 178, 139);
        m_pbIos.append(io);
    }
    for (int j = 1; j <= relays; ++j) {
        auto* io = new MyTorBasicTempoIo(this, getNumberOfIo(), RelayTempo);
        //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset
        setUpIoMyDoorBirdModule(*io, tr("%1 relay %2").arg(maker).arg(j), ":/Icons/TorMonTempoOff",
                                ":/Icons/TorMonTempoOn");
        m_relayIos.append(io);
    }

    auto* motion = new QMovIo(this, getNumberOfIo());
    //: %1 will be replace by the name of the manufacturer (DoorBird)
    setUpIoMyDoorBirdModule(*motion, tr("%1 motion detector").arg(maker), ":/Icons/MovIcoOff", ":/Icons/MovIcoOn",
                            158, 159);
    m_movIos.append(motion);

    auto* unlock = new QInputIo(this, getNumberOfIo());
    //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset
    setUpIoMyDoorBirdModule(*unlock, tr("%1 unlock door %2").arg(maker).arg(1), ":/Icons/screenLockOffIco",
                            ":/Icons/screenLockOnIco", 27, 26);
    m_unlockIos.append(unlock);

    QCameraObj camera;
    camera.setDeviceType(QCameraObj::VideoTypeDoorStation);
    camera.setStillJpeg(false);
    camera.setUrl(QUrl(getDoorStationItem()->getVideoLink(), QUrl::TolerantMode));
    const QString mac = item->getMAC();
    if (mac.isEmpty()) {
        //: %1 will be replace by the name of the manufacturer (DoorBird).
        camera.setName(tr("%1 camera").arg(maker));
    } else {
        //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by the MAC address.
        camera.setName(tr("%1 camera (%2)").arg(maker, mac));
    }
    auto* cameraIo = new QCamIo(this, getNumberOfIo(), camera);
    cameraIo->setIoName(camera.getName());
    m_camIos.append(cameraIo);
}

QString MyDoorBirdModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xtiro");
}

QVersionNumber MyDoorBirdModule::getVirtualVersion()
{
    return QVersionNumber(0);
}

QBaseIo* MyDoorBirdModule::getPbIo(int index) const
{
    return index < getPbIoCount() ? elementMyDoorBirdModule(m_pbIos, index) : nullptr;
}

QBaseIo* MyDoorBirdModule::getUnlockIo(int index) const
{
    return index < getUnlockIoCount() ? elementMyDoorBirdModule(m_unlockIos, index) : nullptr;
}

QBaseIo* MyDoorBirdModule::getRelayIo(int index) const
{
    return index < getRelayIoCount() ? elementMyDoorBirdModule(m_relayIos, index) : nullptr;
}

QBaseIo* MyDoorBirdModule::getMovIo(int index) const
{
    return index < getMovIoCount() ? elementMyDoorBirdModule(m_movIos, index) : nullptr;
}

int MyDoorBirdModule::getPbIoCount() const
{
    return m_pbIos.size();
}

int MyDoorBirdModule::getUnlockIoCount() const
{
    return m_unlockIos.size();
}

int MyDoorBirdModule::getRelayIoCount() const
{
    return m_relayIos.size();
}

int MyDoorBirdModule::getMovIoCount() const
{
    return m_movIos.size();
}

QString MyDoorBirdModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyDoorBirdModule::isBaseIpModule() const
{
    return false;
}

int MyDoorBirdModule::fixedCount(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeInputIo: return m_unlockIos.size();
    case QBaseIoDefs::TypeCamIo: return m_camIos.size();
    case QBaseIoDefs::TypeMovIo: return m_movIos.size();
    case QBaseIoDefs::TypeTorBasicTempoIo: return m_relayIos.size();
    case QBaseIoDefs::TypeInputTriggerIo: return m_pbIos.size();
    default: return -1;
    }
}

int MyDoorBirdModule::getNumberOfIo() const
{
    return m_pbIos.size() + m_relayIos.size() + m_movIos.size() + m_unlockIos.size() + m_camIos.size();
}

int MyDoorBirdModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    return qMax(fixedCount(type), 0) + getDynamicIosCount(type);
}

QBaseIo* MyDoorBirdModule::getIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_pbIos, m_relayIos, m_movIos, m_unlockIos, m_camIos);
}

QBaseIo* MyDoorBirdModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    QBaseIo* io = nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown: return getIo(index);
    case QBaseIoDefs::TypeInputIo: io = elementMyDoorBirdModule(m_unlockIos, index); break;
    case QBaseIoDefs::TypeCamIo: io = elementMyDoorBirdModule(m_camIos, index); break;
    case QBaseIoDefs::TypeMovIo: io = elementMyDoorBirdModule(m_movIos, index); break;
    case QBaseIoDefs::TypeTorBasicTempoIo: io = elementMyDoorBirdModule(m_relayIos, index); break;
    case QBaseIoDefs::TypeInputTriggerIo: io = elementMyDoorBirdModule(m_pbIos, index); break;
    default: break;
    }
    if (io)
        return io;
    // Dynamic I/Os of a type follow its fixed ones, as the count has them.
    return MyBusModuleTools::dynamicIoAt(*this, type, index - qMax(fixedCount(type), 0));
}

int MyDoorBirdModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    int index = -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo: index = MyBusModuleTools::indexOfIo(m_unlockIos, io); break;
    case QBaseIoDefs::TypeCamIo: index = MyBusModuleTools::indexOfIo(m_camIos, io); break;
    case QBaseIoDefs::TypeMovIo: index = MyBusModuleTools::indexOfIo(m_movIos, io); break;
    case QBaseIoDefs::TypeTorBasicTempoIo: index = MyBusModuleTools::indexOfIo(m_relayIos, io); break;
    case QBaseIoDefs::TypeInputTriggerIo: index = MyBusModuleTools::indexOfIo(m_pbIos, io); break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorbirdmodule Type of Io not handled in")
            << "Type of Io not handled in MyDoorBirdModule";
        break;
    }
    if (index >= 0)
        return index;
    const int dynamicIndex = MyBusModuleTools::dynamicIoIndex(*this, io);
    if (dynamicIndex < 0)
        return -1;
    return qMax(fixedCount(io->getQBaseIoType()), 0) + dynamicIndex;
}

MyStatusData MyDoorBirdModule::getStatus(const MyZvEnum::StatusType& type) const
{
    registerTypesMyDoorBirdModule();
    const bool all = type == MyZvEnum::StatusAll;
    MyStatusData::IoStatusList pairs;

    if (all || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeTorBasicTempoIo); ++i) {
            const auto* relay = dynamic_cast<const MyTorBasicTempoIo*>(getIo(QBaseIoDefs::TypeTorBasicTempoIo, i));
            if (relay && relay->isInitialStatusReceived())
                pairs.append(qMakePair(int(relay->getIoNum()), QVariant(relay->getIconStatus())));
        }
    }
    if (all || type == MyZvEnum::StatusInputs) {
        for (const QBaseIoDefs::TypeIo inputType :
             {QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeInputTriggerIo, QBaseIoDefs::TypeMovIo}) {
            for (int i = 0; i < getNumberOfIo(inputType); ++i) {
                const auto* input = dynamic_cast<const QInputIo*>(getIo(inputType, i));
                if (!input || !input->isInitialStatusReceived())
                    continue;
                const MyZvEnum::InputPushStatusEvent event(input->getPushStatus(), input->getIconStatus());
                pairs.append(qMakePair(int(input->getIoNum()), QVariant::fromValue(event)));
            }
        }
    }
    if (all || type == MyZvEnum::StatusKind99) {
        const auto* station = dynamic_cast<const MyDoorBirdItem*>(getDoorStationItem().data());
        for (int i = 0; station && i < getNumberOfIo(QBaseIoDefs::TypeCamIo); ++i) {
            const auto* camera = dynamic_cast<const QCamIo*>(getIo(QBaseIoDefs::TypeCamIo, i));
            if (camera && camera->isInitialStatusReceived())
                pairs.append(qMakePair(int(camera->getIoNum()), QVariant::fromValue(*station)));
        }
    }
    if (all || type == MyZvEnum::StatusKind17) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeCamIo); ++i) {
            const auto* camera = dynamic_cast<const QCamIo*>(getIo(QBaseIoDefs::TypeCamIo, i));
            if (camera && camera->isInitialStatusReceived())
                pairs.append(qMakePair(int(camera->getIoNum()), QVariant::fromValue(camera->getStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

MyStatusData MyDoorBirdModule::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData::IoStatusList changed;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList()) {
        QBaseIo* io = getIo(status.getType(), pair.first);
        if (!io)
            continue;
        const QVariant& value = pair.second;
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeTorBasicTempoIo:
            if (auto* relay = dynamic_cast<MyTorBasicTempoIo*>(io)) {
                if (relay->setTorIoStatus(value.toBool()))
                    changed.append(pair);
            }
            break;
        case QBaseIoDefs::TypeInputIo:
        case QBaseIoDefs::TypeInputTriggerIo:
        case QBaseIoDefs::TypeMovIo:
            if (auto* input = dynamic_cast<QInputIo*>(io)) {
                const MyZvEnum::InputPushStatusEvent event =
                    value.canConvert<MyZvEnum::InputPushStatusEvent>()
                        ? value.value<MyZvEnum::InputPushStatusEvent>()
                        : MyZvEnum::InputPushStatusEvent(MyZvEnum::NO_ACTION, false);
                if (input->setPushStatus(event))
                    changed.append(pair);
            }
            break;
        case QBaseIoDefs::TypeCamIo:
            if (auto* camera = dynamic_cast<QCamIo*>(io)) {
                if (value.canConvert<MyDoorBirdItem>()) {
                    if (applyStationRecord(*camera, value))
                        changed.append(pair);
                } else if (value.canConvert<MyZvEnum::DoorStationStatuses>()) {
                    camera->updateStatus(value.value<MyZvEnum::DoorStationStatuses>());
                    changed.append(pair);
                }
            }
            break;
        default:
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirdmodule Unhandled type of IO")
                << "Unhandled type of IO" << int(io->getQBaseIoType());
            break;
        }
    }

    MyStatusData result;
    result.setType(status.getType());
    result.setAdrAbsolue(getAbsoluteAdr());
    result.setIoStatusList(changed);
    return result;
}

bool MyDoorBirdModule::applyStationRecord(QCamIo& camera, const QVariant& value)
{
    const MyDoorBirdItem pushed = value.value<MyDoorBirdItem>();
    const QSharedPointer<MyDoorStationItem> stored = getDoorStationItem();

    // The accounts are the installer's: a push never brings or replaces them.
    if (!pushed.getListOfUser().isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirdmodule Door station record pushed with")
            << "Door station record pushed with credentials, ignored";
        return false;
    }
    // Only a video link to the station already known, by its own scheme, is taken.
    const QUrl pushedLink(pushed.getVideoLink(), QUrl::TolerantMode);
    const QString storedHost = QUrl(stored->getVideoLink(), QUrl::TolerantMode).host();
    if (pushedLink.scheme() != QLatin1String(VideoSchemeMyDoorBirdModule) || storedHost.isEmpty()
        || pushedLink.host() != storedHost) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorbirdmodule Door station record pushed with")
            << "Door station record pushed with another video link, ignored";
        return false;
    }

    // Only the live camera link is refreshed. The stored record keeps its
    // identity, firmware and button and relay lists: the project rebuilds its
    // I/Os from them, so a pushed count would move links onto other I/Os.
    MyDoorBirdItem refreshed(pushed);
    refreshed.setListOfUser(stored->getListOfUser());
    return camera.updateCameraObj(refreshed);
}

void MyDoorBirdModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseDoorStationModule::serializeParam(stream);
}

void MyDoorBirdModule::deSerializeParam(QDataStream& stream)
{
    // Versions up to 2 are the family's own block, written before this class had one.
    MyBusModuleTools::readModelBlock(
        stream, QStringLiteral("MyDoorBirdModule"), ParamVersion,
        [&]() { MyBaseDoorStationModule::deSerializeParam(stream); },
        quint32(MyBaseDoorStationModule::ParamVersion));
}
