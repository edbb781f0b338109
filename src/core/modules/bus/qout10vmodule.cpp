#include "core/modules/bus/qout10vmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qout10vio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

constexpr quint16 ImageSlot0QOut10VModule = 7;
constexpr quint16 ImageSlot1QOut10VModule = 24;

} // namespace

QOut10VModule::QOut10VModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XEXA02, record, codec)
{
    createIos();
}

QOut10VModule::QOut10VModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XEXA02, absoluteAddress, version)
{
    createIos();
}

QOut10VModule::~QOut10VModule()
{
    delete m_output;
}

void QOut10VModule::createIos()
{
    m_output = new QOut10VIo(this, 0);
    m_output->setIoName(tr("0 - 10V"));
    m_output->setImage(ImageSlot0QOut10VModule, 0);
    m_output->setImage(ImageSlot1QOut10VModule, 1);
    m_output->setIconOff(QStringLiteral(":/Icons/Out10VIco000"));
    m_output->setIconOn(QStringLiteral(":/Icons/Out10VIco100"));
    m_output->setIconOnPattern(QStringLiteral(":/Icons/Out10VIco%1"));
}

QString QOut10VModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/Out10VIco000");
}

QVersionNumber QOut10VModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QOut10VModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QOut10VModule::isBaseIpModule() const
{
    return false;
}

int QOut10VModule::getNumberOfIo() const
{
    return 1;
}

int QOut10VModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeOut10VIo)
        return 1;
    return 0;
}

QBaseIo* QOut10VModule::getIo(int index) const
{
    return index == 0 ? m_output : nullptr;
}

QBaseIo* QOut10VModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeOut10VIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* QOut10VModule::getOutIo(int index) const
{
    return getIo(index);
}

int QOut10VModule::getIoTypeIndex(const QBaseIo* io) const
{
    return (io && io == m_output) ? 0 : -1;
}

MyStatusData QOut10VModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if ((type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) && m_output->isInitialStatusReceived())
        pairs.append(qMakePair(int(m_output->getIoNum()), QVariant::fromValue(m_output->getDimStatus())));
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeOut10VIo, getAbsoluteAdr(), pairs);
}

MyStatusData QOut10VModule::updateStatus(MyStatusData status)
{
    return MyBusModuleTools::applyStatusPush(
        *this, status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyOutputPair(io, pair); });
}

bool QOut10VModule::applyOutputPair(QBaseIo* io, const QPair<int, QVariant>& pair)
{
    const QVariant& value = pair.second;
    // One past the output the master sends the dim direction in bit 0.
    if (pair.first == getNumberOfIo()) {
        m_output->setDimSide(value.toInt() & 0x1);
        return false;
    }
    auto* output = dynamic_cast<QOut10VIo*>(io);
    if (!output)
        return false;

    if (value.userType() == QMetaType::Int) {
        if (pair.first != 0)
            return false;
        return output->setStatus(quint8(value.toUInt() & 0xFF));
    }
    if (MyBusModuleTools::holdsType(value, MyDimIoStatus::metatypeName()))
        return output->setDimStatus(value.value<MyDimIoStatus>());

    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qout10vmodule OU10V Status must be an int or a").noquote()
        << "OU10V Status must be an int or a MyDimIoStatus: instead we have" << MyBusModuleTools::typeNameOf(value);
    return false;
}

void QOut10VModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QOut10VModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QOut10VModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
