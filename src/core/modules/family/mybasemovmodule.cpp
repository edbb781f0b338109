#include "core/modules/family/mybasemovmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/myluxio.h"
#include "core/io/qmovio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>

namespace {

const char PushEventTypeNameMyBaseMovModule[] = "MyZvEnum::InputPushStatusEvent";

// The push-event pair travels under its registered name; make sure the name
// is known before the first push is read or the first snapshot is built.
void ensurePushEventRegisteredMyBaseMovModule()
{
    static const bool registered = [] {
        MyZvEnum::registerMetaTypes();
        return true;
    }();
    Q_UNUSED(registered)
}

bool holdsPushEventMyBaseMovModule(const QVariant& value)
{
    const int id = QMetaType::type(PushEventTypeNameMyBaseMovModule);
    return value.isValid() && id != QMetaType::UnknownType && value.userType() == id;
}

} // namespace

MyBaseMovModule::MyBaseMovModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                 const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseMovModule::MyBaseMovModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                 const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseMovModule::~MyBaseMovModule()
{
    deleteIos();
}

QMovIo* MyBaseMovModule::addMotionSensor(const QString& name)
{
    auto* mov = new QMovIo(this, m_movIos.size());
    m_movIos.append(mov);
    mov->setIoName(name);
    mov->setImage(158, 0);
    mov->setImage(159, 1);
    mov->setIconOff(QStringLiteral(":/Icons/MovIcoOff"));
    mov->setIconOn(QStringLiteral(":/Icons/MovIcoOn"));
    return mov;
}

// A luminosity sensor takes the number of the motion sensor made before it.
MyLuxIo* MyBaseMovModule::addLuxSensor(const QString& name)
{
    auto* lux = new MyLuxIo(this, m_movIos.size());
    m_luxIos.append(lux);
    lux->setIoName(name);
    lux->setIconOff(QStringLiteral(":/Icons/XpasoLux"));
    lux->setIconOn(QStringLiteral(":/Icons/XpasoLux"));
    return lux;
}

void MyBaseMovModule::deleteIos()
{
    while (!m_luxIos.isEmpty())
        delete m_luxIos.takeFirst();
    while (!m_movIos.isEmpty())
        delete m_movIos.takeFirst();
}

bool MyBaseMovModule::isBaseIpModule() const
{
    return false;
}

MyStatusData MyBaseMovModule::updateStatus(MyStatusData status)
{
    ensurePushEventRegisteredMyBaseMovModule();
    return MyBusModuleTools::applyStatusPush(
        *this, status, [](QBaseIo* io, const QPair<int, QVariant>& pair) {
            if (!io)
                return false;
            const QVariant& value = pair.second;
            switch (io->getQBaseIoType()) {
            case QBaseIoDefs::TypeMovIo: {
                auto* mov = dynamic_cast<QMovIo*>(io);
                if (!mov)
                    return false;
                if (!holdsPushEventMyBaseMovModule(value)) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasemovmodule bad QVariant format").noquote()
                        << "bad QVariant format" << MyBusModuleTools::typeNameOf(value);
                    return false;
                }
                return mov->setPushStatus(value.value<MyZvEnum::InputPushStatusEvent>());
            }
            case QBaseIoDefs::TypeLuxIo: {
                auto* lux = dynamic_cast<MyLuxIo*>(io);
                // A value that is no number at all is not a lux reading; one that
                // fails the conversion itself counts as 0 lux.
                if (!lux || !value.canConvert<quint16>())
                    return false;
                return lux->setStatus(value.value<quint16>());
            }
            default:
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemovmodule Unhandled type of io")
                    << "Unhandled type of io" << int(io->getQBaseIoType());
                return false;
            }
        });
}

MyStatusData MyBaseMovModule::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != 0 && type != 1)
        return MyStatusData();
    ensurePushEventRegisteredMyBaseMovModule();

    QList<QPair<int, QVariant>> pairs;
    for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeMovIo); ++i) {
        const auto* mov = dynamic_cast<const QMovIo*>(getIo(QBaseIoDefs::TypeMovIo, i));
        if (!mov || !mov->isInitialStatusReceived())
            continue;
        const MyZvEnum::InputPushStatusEvent event(mov->getPushStatus(), mov->getIconStatus());
        pairs.append(qMakePair(int(mov->getIoNum()), QVariant::fromValue(event)));
    }
    for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeLuxIo); ++i) {
        const auto* lux = dynamic_cast<const MyLuxIo*>(getIo(QBaseIoDefs::TypeLuxIo, i));
        if (!lux || !lux->isInitialStatusReceived())
            continue;
        pairs.append(qMakePair(int(lux->getIoNum()), QVariant(int(lux->getCurrentLux()))));
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

int MyBaseMovModule::getNumberOfIo() const
{
    return m_movIos.size() + m_luxIos.size();
}

int MyBaseMovModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeMovIo:
        return m_movIos.size();
    case QBaseIoDefs::TypeLuxIo:
        return m_luxIos.size();
    default:
        return 0;
    }
}

QBaseIo* MyBaseMovModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_movIos.size())
        return m_movIos.at(index);
    index -= m_movIos.size();
    if (index < m_luxIos.size())
        return m_luxIos.at(index);
    return nullptr;
}

QBaseIo* MyBaseMovModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeMovIo:
        return index < m_movIos.size() ? m_movIos.at(index) : nullptr;
    case QBaseIoDefs::TypeLuxIo:
        return index < m_luxIos.size() ? m_luxIos.at(index) : nullptr;
    default:
        return nullptr;
    }
}

int MyBaseMovModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeMovIo:
        return m_movIos.indexOf(const_cast<QMovIo*>(dynamic_cast<const QMovIo*>(io)));
    case QBaseIoDefs::TypeLuxIo:
        return m_luxIos.indexOf(const_cast<MyLuxIo*>(dynamic_cast<const MyLuxIo*>(io)));
    default:
        return -1;
    }
}

void MyBaseMovModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << qint8(m_sensibility);
    QBaseModule::serializeParam(stream);
}

void MyBaseMovModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemovmodule MyBaseMovModule : Unable to")
            << "MyBaseMovModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemovmodule Unexpected version, unable to")
            << "Unexpected version, unable to read param";
    if (versionRead != MyStreamTools::VersionKnown)
        return;

    qint8 sensibility = 0;
    stream >> sensibility;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemovmodule MyBaseMovModule : Unable to")
            << "MyBaseMovModule : Unable to deSerializeParam version";
        return;
    }
    QBaseModule::deSerializeParam(stream);
    if (stream.status() == QDataStream::Ok)
        setSensibility(quint8(sensibility));
}

QVersionNumber MyBaseMovModule::getVirtualVersion()
{
    return QVersionNumber(255);
}
