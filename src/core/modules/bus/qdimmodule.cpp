#include "core/modules/bus/qdimmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qdimio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

constexpr quint16 ImageSlot0QDimModule = 7;
constexpr quint16 ImageSlot1QDimModule = 24;
// Firmware majors 1 to 36 came before the bus loader existed.
constexpr int FirstLoaderMajorQDimModule = 37;

int firstSegmentQDimModule(const QVersionNumber& version)
{
    return version.isNull() ? 0 : version.majorVersion();
}

} // namespace

QDimModule::QDimModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XVEDA01, record, codec)
{
    createIos();
}

QDimModule::QDimModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XVEDA01, absoluteAddress, version)
{
    createIos();
}

QDimModule::~QDimModule()
{
    MyBusModuleTools::deleteIos(m_dimIos);
}

void QDimModule::createIos()
{
    for (int i = 0; i < OutputCount; ++i) {
        auto* io = new QDimIo(this, i);
        m_dimIos.append(io);
        io->setIoName(tr("DIM %1").arg(i + 1));
        io->setImage(ImageSlot0QDimModule, 0);
        io->setImage(ImageSlot1QDimModule, 1);
        io->setIconOff(QStringLiteral(":/Icons/DimIco000"));
        io->setIconOn(QStringLiteral(":/Icons/DimIco100"));
        io->setIconOnPattern(QStringLiteral(":/Icons/DimIco%1"));
    }
}

QString QDimModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/DimIco000");
}

QVersionNumber QDimModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

int QDimModule::getParamVersion() const
{
    const int major = firstSegmentQDimModule(getVersion());
    if (major < 45)
        return 0;
    return major == 45 ? 1 : 2;
}

QString QDimModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QDimModule::isBaseIpModule() const
{
    return false;
}

int QDimModule::getNumberOfIo() const
{
    return m_dimIos.size();
}

int QDimModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeDimIo)
        return getNumberOfIo();
    return 0;
}

QBaseIo* QDimModule::getIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_dimIos);
}

QBaseIo* QDimModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeDimIo)
        return nullptr;
    return getOutIo(index);
}

QBaseIo* QDimModule::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_dimIos);
}

int QDimModule::getIoTypeIndex(const QBaseIo* io) const
{
    return io ? MyBusModuleTools::indexOfIo(m_dimIos, io) : -1;
}

bool QDimModule::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool QDimModule::isStm32Updatable() const
{
    if (isVirtualModule())
        return false;
    const int major = firstSegmentQDimModule(getVersion());
    return major == 0 || major >= FirstLoaderMajorQDimModule;
}

MyStatusData QDimModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < m_dimIos.size(); ++i) {
            if (m_dimIos.at(i)->isInitialStatusReceived())
                pairs.append(qMakePair(i, QVariant::fromValue(m_dimIos.at(i)->getDimIoStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

MyStatusData QDimModule::updateStatus(MyStatusData status)
{
    return MyBusModuleTools::applyStatusPush(
        *this, status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyDimPair(io, pair); });
}

bool QDimModule::applyDimPair(QBaseIo* io, const QPair<int, QVariant>& pair)
{
    const QVariant& value = pair.second;
    auto* output = dynamic_cast<QDimIo*>(io);
    if (!output) {
        // One past the last output the master sends the dimming directions,
        // one bit per output; it is not reported back.
        if (pair.first == getNumberOfIo() && value.userType() == QMetaType::Int) {
            const int mask = value.toInt();
            for (int i = 0; i < m_dimIos.size(); ++i)
                m_dimIos.at(i)->setDimSide((mask >> i) & 0x1);
        }
        return false;
    }
    if (MyBusModuleTools::holdsType(value, MyDimIoStatus::metatypeName()))
        return output->setDimIoStatus(value.value<MyDimIoStatus>());
    if (value.userType() == QMetaType::Int)
        return output->setDimIoStatus(quint8(value.toInt() & 0xFF));

    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdimmodule status must be an int or a").noquote()
        << "status must be an int or a MyDimIoStatus" << MyBusModuleTools::typeNameOf(value);
    return false;
}

void QDimModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void QDimModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("QDimModule"), ParamVersion);
}
