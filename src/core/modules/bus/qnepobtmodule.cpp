#include "core/modules/bus/qnepobtmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

constexpr quint16 ImageSlot0QNepobtModule = 0;
constexpr quint16 ImageSlot1QNepobtModule = 23;

} // namespace

QNepobtModule::QNepobtModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::RIVIZOZ01, record, codec)
{
    createIos();
}

QNepobtModule::QNepobtModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::RIVIZOZ01, absoluteAdr, version)
{
    createIos();
}

QNepobtModule::~QNepobtModule()
{
    delete m_nepobtIo;
    m_nepobtIo = nullptr;
}

void QNepobtModule::createIos()
{
    m_nepobtIo = new QNepobtIo(this, 0);
    m_nepobtIo->setIoName(tr("Shutter %1").arg(QStringLiteral("NEPO BT")));
    m_nepobtIo->setIconOff(QStringLiteral(":/Icons/NepobtIcoDown"));
    m_nepobtIo->setIconOn(QStringLiteral(":/Icons/NepobtIcoUp"));
    m_nepobtIo->setImage(ImageSlot0QNepobtModule, 0);
    m_nepobtIo->setImage(ImageSlot1QNepobtModule, 1);
    m_enableForMemo = false;
}

QString QNepobtModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/NepobtIcoUp");
}

QVersionNumber QNepobtModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QNepobtModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QNepobtModule::isBaseIpModule() const
{
    return false;
}

int QNepobtModule::getNumberOfIo() const
{
    return ShutterCount;
}

int QNepobtModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeNepobtIo)
        return ShutterCount;
    return 0;
}

QBaseIo* QNepobtModule::getIo(int index) const
{
    if (index < 0 || index >= getNumberOfIo(QBaseIoDefs::TypeNepobtIo))
        return nullptr;
    return m_nepobtIo;
}

QBaseIo* QNepobtModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeNepobtIo)
        return nullptr;
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    return m_nepobtIo;
}

QBaseIo* QNepobtModule::getOutIo(int index) const
{
    return getIo(index);
}

int QNepobtModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (io && io == m_nepobtIo)
        return 0;
    return -1;
}

MyStatusData QNepobtModule::updateStatus(MyStatusData status)
{
    const QBaseIoDefs::TypeIo pushType = status.getType();
    return MyBusModuleTools::applyStatusPush(
        *this, status, [this, pushType](QBaseIo* io, const QPair<int, QVariant>& pair) {
            return applyShutterPair(pushType, io, pair);
        });
}

bool QNepobtModule::applyShutterPair(const QBaseIoDefs::TypeIo& pushType, QBaseIo* io,
                                     const QPair<int, QVariant>& pair)
{
    if (!io)
        return false;
    // The found I/O decides, so pushes of type 0 reach the shutter too.
    if (io->getQBaseIoType() != QBaseIoDefs::TypeNepobtIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qnepobtmodule status not handled") << " status not handled" << int(pushType);
        return false;
    }
    if (!MyBusModuleTools::holdsType(pair.second, "MyZvEnum::NepoOutputStatus")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qnepobtmodule bad QVariant format").noquote()
            << "bad QVariant format" << MyBusModuleTools::typeNameOf(pair.second);
        return false;
    }
    auto* nepobt = dynamic_cast<QNepobtIo*>(io);
    if (!nepobt || pair.first < 0 || pair.first > ShutterCount - 1)
        return false;
    return nepobt->setNepobtIoStatus(pair.second.value<MyZvEnum::NepoOutputStatus>());
}

MyStatusData QNepobtModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeNepobtIo); ++i) {
            const auto* io = dynamic_cast<const QNepobtIo*>(getIo(QBaseIoDefs::TypeNepobtIo, i));
            if (io && io->isInitialStatusReceived())
                pairs.append(qMakePair(int(io->getIoNum()), QVariant(int(io->getNepobtIoStatus()))));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeNepobtIo, getAbsoluteAdr(), pairs);
}

void QNepobtModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QNepobtModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QNepobtModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
