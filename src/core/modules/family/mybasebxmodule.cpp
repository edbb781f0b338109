#include "core/modules/family/mybasebxmodule.h"

#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>

namespace {

const char PushEventTypeNameMyBaseBxModule[] = "MyZvEnum::InputPushStatusEvent";

// The push-event pair travels under its registered name; make sure the name
// and its pair converter are known before the first push or snapshot.
void ensurePushEventRegisteredMyBaseBxModule()
{
    static const bool registered = [] {
        MyZvEnum::registerMetaTypes();
        return true;
    }();
    Q_UNUSED(registered)
}

// The pair is registered under an alias, so its type name alone does not tell.
bool holdsPushEventMyBaseBxModule(const QVariant& value)
{
    const int id = QMetaType::type(PushEventTypeNameMyBaseBxModule);
    return value.isValid() && id != QMetaType::UnknownType && value.userType() == id;
}

} // namespace

MyBaseBxModule::MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                               const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseBxModule::MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                               const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseBxModule::~MyBaseBxModule()
{
    MyBusModuleTools::deleteIos(m_leds);
    MyBusModuleTools::deleteIos(m_inputs);
}

QInputIo* MyBaseBxModule::addInput(const QString& name, const QString& iconOff, const QString& iconOn,
                                   quint16 image0, quint16 image1)
{
    auto* input = new QInputIo(this, m_inputs.size());
    m_inputs.append(input);
    input->setIoName(name);
    input->setIconOff(iconOff);
    input->setIconOn(iconOn);
    input->setHiddenScreen(true);
    input->setImage(image0, 0);
    input->setImage(image1, 1);
    return input;
}

MyLedIndicatorIo* MyBaseBxModule::addLed(const QString& name)
{
    auto* led = new MyLedIndicatorIo(this, m_inputs.size() + m_leds.size());
    m_leds.append(led);
    led->setIoName(name);
    led->setIconOff(QStringLiteral(":/Icons/LedIcoOff"));
    led->setIconOn(QStringLiteral(":/Icons/LedIcoOn"));
    led->setImage(115, 0);
    led->setImage(114, 1);
    return led;
}

bool MyBaseBxModule::isBaseIpModule() const
{
    return false;
}

QString MyBaseBxModule::getNodeIcon() const
{
    return QString();
}

QString MyBaseBxModule::getMenuIcon(QVersionNumber version)
{
    Q_UNUSED(version)
    return QString();
}

int MyBaseBxModule::getPbFamilyOffset(QBaseModuleDefs::ButtonFamily family)
{
    // Chosen so that the virtual version decodes back to its family.
    switch (family) {
    case QBaseModuleDefs::FAMILY_XKLOD:
        return 1;
    case QBaseModuleDefs::FAMILY_XOSPE:
        return 2;
    case QBaseModuleDefs::FAMILY_XVAKO:
        return 5;
    case QBaseModuleDefs::FAMILY_XLERA:
        return 3;
    case QBaseModuleDefs::FAMILY_XJUNA:
        return 4;
    case QBaseModuleDefs::FAMILY_XKLAU:
        break;
    }
    return 0;
}

QVersionNumber MyBaseBxModule::getVirtualVersion(const QBaseModuleDefs::ButtonFamily& family)
{
    return QVersionNumber(FirstVirtualVersion + getPbFamilyOffset(family));
}

MyStatusData MyBaseBxModule::updateStatus(MyStatusData status)
{
    ensurePushEventRegisteredMyBaseBxModule();
    const int pushType = int(status.getType());
    return MyBusModuleTools::applyStatusPush(
        *this, status, [pushType](QBaseIo* io, const QPair<int, QVariant>& pair) {
            if (!io) {
                qDebug() << "io not found" << pushType << pair.first;
                return false;
            }
            const QVariant& value = pair.second;
            switch (io->getQBaseIoType()) {
            case QBaseIoDefs::TypeInputIo: {
                auto* input = dynamic_cast<QInputIo*>(io);
                if (!holdsPushEventMyBaseBxModule(value)) {
                    qDebug().noquote() << "bad QVariant format" << MyBusModuleTools::typeNameOf(value);
                    return false;
                }
                return input && input->setPushStatus(value.value<MyZvEnum::InputPushStatusEvent>());
            }
            case QBaseIoDefs::TypeLedIo: {
                auto* led = dynamic_cast<MyLedIndicatorIo*>(io);
                if (value.userType() != QMetaType::Bool) {
                    qDebug().noquote() << "status must be a boolean" << MyBusModuleTools::typeNameOf(value);
                    return false;
                }
                return led && led->setTorIoStatus(value.toBool());
            }
            default:
                qDebug().noquote() << " status not handled" << pushType;
                return false;
            }
        });
}

MyStatusData MyBaseBxModule::getStatus(const MyZvEnum::StatusType& type) const
{
    const int kind = int(type);
    if (kind != 0 && kind != 1 && kind != 2)
        return MyStatusData();
    ensurePushEventRegisteredMyBaseBxModule();

    QList<QPair<int, QVariant>> pairs;
    QBaseIoDefs::TypeIo recordType = QBaseIoDefs::TypeUnknown;
    if (kind == 0 || kind == 1) {
        recordType = QBaseIoDefs::TypeInputIo;
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeInputIo); ++i) {
            const auto* input = dynamic_cast<const QInputIo*>(getIo(QBaseIoDefs::TypeInputIo, i));
            if (!input || !input->isInitialStatusReceived())
                continue;
            const MyZvEnum::InputPushStatusEvent event(input->getPushStatus(), input->getIconStatus());
            pairs.append(qMakePair(int(input->getIoNum()), QVariant::fromValue(event)));
        }
    }
    if (kind == 0 || kind == 2) {
        recordType = QBaseIoDefs::TypeLedIo;
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeLedIo); ++i) {
            const auto* led = dynamic_cast<const MyLedIndicatorIo*>(getIo(QBaseIoDefs::TypeLedIo, i));
            if (!led || !led->isInitialStatusReceived())
                continue;
            pairs.append(qMakePair(int(led->getIoNum()), QVariant(led->getIconStatus())));
        }
    }
    if (kind == 0)
        recordType = QBaseIoDefs::TypeUnknown;
    return MyBusModuleTools::makeStatus(recordType, getAbsoluteAdr(), pairs);
}

QBaseIo* MyBaseBxModule::getInputOfLedFollow(QBaseIo* io) const
{
    auto* led = dynamic_cast<MyLedIndicatorIo*>(io);
    if (!led) {
        qDebug() << "No output selected";
        return nullptr;
    }
    const int index = m_leds.indexOf(led);
    if (index < 0) {
        qDebug() << "Input not found;";
        return nullptr;
    }
    return index < m_inputs.size() ? m_inputs.at(index) : nullptr;
}

QBaseIo* MyBaseBxModule::getLedIOInput(QBaseIo* io) const
{
    auto* input = dynamic_cast<QInputIo*>(io);
    if (!input) {
        qDebug() << "No input selected";
        return nullptr;
    }
    const int index = m_inputs.indexOf(input);
    if (index < 0) {
        qDebug() << "Input not found;";
        return nullptr;
    }
    return index < m_leds.size() ? m_leds.at(index) : nullptr;
}

int MyBaseBxModule::getNumberOfIo() const
{
    return m_inputs.size() + m_leds.size();
}

int MyBaseBxModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
        return m_leds.size();
    default:
        return 0;
    }
}

QBaseIo* MyBaseBxModule::getIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs, m_leds);
}

QBaseIo* MyBaseBxModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::ioAt(index, m_inputs);
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::ioAt(index, m_leds);
    default:
        return nullptr;
    }
}

QBaseIo* MyBaseBxModule::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

QBaseIo* MyBaseBxModule::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds);
}

int MyBaseBxModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::indexOfIo(m_leds, io);
    default:
        return -1;
    }
}

void MyBaseBxModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyBaseBxModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyBxBaseModule"), ParamVersion);
}
