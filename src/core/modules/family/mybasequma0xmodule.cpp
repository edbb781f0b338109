#include "core/modules/family/mybasequma0xmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>

namespace {

constexpr quint16 InputImage0 = 155;
constexpr quint16 InputImage1 = 154;

const char PushEventTypeNameMyBasequma0xModule[] = "MyZvEnum::InputPushStatusEvent";

// Key events travel under their registered name: it must be known before the
// first push is read or the first snapshot is built.
int pushEventTypeId()
{
    static const int id = [] {
        MyZvEnum::registerMetaTypes();
        return QMetaType::type(PushEventTypeNameMyBasequma0xModule);
    }();
    return id;
}

// The value's type name must stand for the key-event type, under whichever
// of its names the value was made.
bool holdsPushEventMyBasequma0xModule(const QVariant& value)
{
    const int id = pushEventTypeId();
    const char* name = value.typeName();
    return value.isValid() && name && id != QMetaType::UnknownType && QMetaType::type(name) == id;
}

} // namespace

MyBasequma0xModule::MyBasequma0xModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                       const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBasequma0xModule::MyBasequma0xModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                       const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBasequma0xModule::~MyBasequma0xModule()
{
    while (!m_inputs.isEmpty())
        delete m_inputs.takeFirst();
}

QInputIo* MyBasequma0xModule::appendInput(const QString& name, const QString& iconOff, const QString& iconOn)
{
    auto* input = new QInputIo(this, m_inputs.size());
    m_inputs.append(input);
    input->setIoName(name);
    input->setImage(InputImage0, 0);
    input->setImage(InputImage1, 1);
    input->setIconOff(iconOff);
    input->setIconOn(iconOn);
    input->setHiddenScreen(true);
    return input;
}

QVersionNumber MyBasequma0xModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyBasequma0xModule::isBaseIpModule() const
{
    return false;
}

int MyBasequma0xModule::getNumberOfIo() const
{
    return m_inputs.size();
}

int MyBasequma0xModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeInputIo)
        return m_inputs.size();
    return 0;
}

QBaseIo* MyBasequma0xModule::getIo(int index) const
{
    if (index < 0 || index >= m_inputs.size())
        return nullptr;
    return m_inputs.at(index);
}

QBaseIo* MyBasequma0xModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeInputIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* MyBasequma0xModule::getInIo(int index) const
{
    return getIo(index);
}

int MyBasequma0xModule::getIoTypeIndex(const QBaseIo* io) const
{
    const auto* input = dynamic_cast<const QInputIo*>(io);
    if (!input)
        return -1;
    return m_inputs.indexOf(const_cast<QInputIo*>(input));
}

MyStatusData MyBasequma0xModule::updateStatus(MyStatusData status)
{
    const QBaseIoDefs::TypeIo pushType = status.getType();
    return MyBusModuleTools::applyStatusPush(
        *this, status, [this, pushType](QBaseIo* io, const QPair<int, QVariant>& pair) {
            if (!io)
                return false;
            if (io->getQBaseIoType() != QBaseIoDefs::TypeInputIo) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasequma0xmodule status not handled").noquote()
                    << " status not handled" << int(pushType);
                return false;
            }
            const QVariant& value = pair.second;
            if (!holdsPushEventMyBasequma0xModule(value)) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasequma0xmodule bad QVariant format").noquote()
                    << "bad QVariant format" << MyBusModuleTools::typeNameOf(value);
                return false;
            }
            if (pair.first >= getNumberOfIo())
                return false;
            // An event that cannot be taken out counts as no action, released.
            const MyZvEnum::InputPushStatusEvent event =
                value.canConvert<MyZvEnum::InputPushStatusEvent>()
                    ? value.value<MyZvEnum::InputPushStatusEvent>()
                    : MyZvEnum::InputPushStatusEvent(MyZvEnum::NO_ACTION, false);
            return m_inputs.at(pair.first)->setPushStatus(event);
        });
}

MyStatusData MyBasequma0xModule::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusInputs)
        return MyStatusData();
    pushEventTypeId();

    QList<QPair<int, QVariant>> pairs;
    for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeInputIo); ++i) {
        const auto* input = dynamic_cast<const QInputIo*>(getIo(QBaseIoDefs::TypeInputIo, i));
        if (!input || !input->isInitialStatusReceived())
            continue;
        const MyZvEnum::InputPushStatusEvent event(input->getPushStatus(), input->getIconStatus());
        pairs.append(qMakePair(int(input->getIoNum()), QVariant::fromValue(event)));
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeInputIo, getAbsoluteAdr(), pairs);
}

void MyBasequma0xModule::serializeParam(QDataStream& stream) const
{
    serializeFamilyParam(stream);
}

void MyBasequma0xModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MyQuma0xBaseModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}

void MyBasequma0xModule::deSerializeFamilyParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("MyQuma0xBaseModule"), ParamVersion))
        QBaseModule::deSerializeBaseParam(in);
}
