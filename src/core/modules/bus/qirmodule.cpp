#include "core/modules/bus/qirmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qirio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>

namespace {

const char TelecoEventTypeName[] = "MyZvEnum::TelecoPushStatusEvent";

// The remote event travels under its registered name; make sure the name is
// known before the first push is read or the first read-out is built.
int telecoEventTypeId()
{
    static const bool registered = [] {
        MyZvEnum::registerMetaTypes();
        return true;
    }();
    Q_UNUSED(registered)
    return QMetaType::type(TelecoEventTypeName);
}

} // namespace

QIrModule::QIrModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XFOSI01, record, codec)
{
    createIos();
}

QIrModule::QIrModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XFOSI01, absoluteAddress, version)
{
    createIos();
}

QIrModule::~QIrModule()
{
    delete m_irIo;
}

void QIrModule::createIos()
{
    m_irIo = new QIrIo(this, 0);
    m_irIo->setIoName(tr("Ir sensor"));
    m_irIo->setImage(0, 0);
    m_irIo->setImage(0, 1);
    m_irIo->setIconOff(QStringLiteral(":/Icons/IrIcoOff"));
    m_irIo->setIconOn(QStringLiteral(":/Icons/IrIcoOn"));
}

QString QIrModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/IrIcoOff");
}

QVersionNumber QIrModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QIrModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QIrModule::isBaseIpModule() const
{
    return false;
}

int QIrModule::getNumberOfIo() const
{
    return 1;
}

int QIrModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeIrIo)
        return 1;
    return 0;
}

QBaseIo* QIrModule::getIo(int index) const
{
    return index == 0 ? m_irIo : nullptr;
}

QBaseIo* QIrModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    return m_irIo;
}

QBaseIo* QIrModule::getInIo(int index) const
{
    if (index < 0 || index >= getNumberOfIo(QBaseIoDefs::TypeIrIo))
        return nullptr;
    return m_irIo;
}

int QIrModule::getIoTypeIndex(const QBaseIo* io) const
{
    return (io && io == m_irIo) ? 0 : -1;
}

MyStatusData QIrModule::updateStatus(MyStatusData status)
{
    const QBaseIoDefs::TypeIo type = status.getType();
    return MyBusModuleTools::applyStatusPush(*this, status,
                                             [this, type](QBaseIo* io, const QPair<int, QVariant>& pair) {
                                                 return applyIrPair(type, io, pair);
                                             });
}

bool QIrModule::applyIrPair(const QBaseIoDefs::TypeIo& type, QBaseIo* io, const QPair<int, QVariant>& pair)
{
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qirmodule io not found") << "io not found" << int(type) << pair.first;
        return false;
    }
    auto* irIo = dynamic_cast<QIrIo*>(io);
    if (!irIo || io->getQBaseIoType() != QBaseIoDefs::TypeIrIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qirmodule status not handled") << " status not handled" << int(type);
        return false;
    }
    const int eventId = telecoEventTypeId();
    if (eventId == QMetaType::UnknownType || pair.second.userType() != eventId) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qirmodule bad QVariant format").noquote()
            << "bad QVariant format" << MyBusModuleTools::typeNameOf(pair.second);
        return false;
    }
    return irIo->setTelecoPushStatus(pair.second.value<MyZvEnum::TelecoPushStatusEvent>());
}

MyStatusData QIrModule::getStatus(const MyZvEnum::StatusType& type) const
{
    // Unlike most modules the answer always names the module, even with no pair.
    MyStatusData status;
    status.setType(QBaseIoDefs::TypeUnknown);
    status.setAdrAbsolue(getAbsoluteAdr());
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusIrInputs)
        return status;

    // The event's registered name is an alias of its pair type.
    telecoEventTypeId();
    QList<QPair<int, QVariant>> pairs;
    if (m_irIo->isInitialStatusReceived())
        pairs.append(qMakePair(int(m_irIo->getIoNum()), QVariant::fromValue(m_irIo->getTelecoPushStatus())));
    if (!pairs.isEmpty())
        status.setIoStatusList(pairs);
    return status;
}

void QIrModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QIrModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QIrModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
