#include "core/modules/bus/qmonelecmodule.h"

#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

constexpr quint32 OneLineFlagsQMonElecModule = 0x926;

} // namespace

QMonElecModule::QMonElecModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XUNIBATO01, record, codec)
{
    createIos();
}

QMonElecModule::QMonElecModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XUNIBATO01, absoluteAddress, version)
{
    createIos();
}

QMonElecModule::~QMonElecModule()
{
    while (!m_elecIos.isEmpty())
        delete m_elecIos.takeFirst();
}

void QMonElecModule::createIos()
{
    m_frequency = MyZvEnum::Freq50Hz;

    auto* io = new QElecIo(this, 0);
    io->setIoName(tr("Single phase meter", "'Meter' is for 'Energy meter'"));
    io->setIconOff(QStringLiteral(":/Icons/MonoElecIco"));
    io->setIconOn(QStringLiteral(":/Icons/MonoElecIco"));
    io->setHandledValuesFlags(getHandledValuesFlags());
    m_elecIos.append(io);
}

QString QMonElecModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/MonoElecIco");
}

int QMonElecModule::getVirtualVersion()
{
    return -1;
}

QFlags<MyElecIoStatus::UpdateElecType> QMonElecModule::getHandledValuesFlags()
{
    return QFlags<MyElecIoStatus::UpdateElecType>(OneLineFlagsQMonElecModule);
}

QString QMonElecModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QMonElecModule::isBaseIpModule() const
{
    return false;
}

int QMonElecModule::getNumberOfIo() const
{
    return m_elecIos.size();
}

int QMonElecModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeElecIo)
        return getNumberOfIo();
    return 0;
}

QBaseIo* QMonElecModule::getIo(int index) const
{
    return index == 0 ? m_elecIos.value(0) : nullptr;
}

QBaseIo* QMonElecModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeElecIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* QMonElecModule::getInIo(int index) const
{
    return getIo(index);
}

int QMonElecModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeElecIo)
        return -1;
    for (int i = 0; i < m_elecIos.size(); ++i) {
        if (m_elecIos.at(i) == io)
            return i;
    }
    return -1;
}

bool QMonElecModule::isUpdatable() const
{
    return !isVirtualModule();
}

bool QMonElecModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

MyStatusData QMonElecModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == StatusEnergyMeter) {
        for (const QElecIo* io : m_elecIos) {
            if (io->isInitialStatusReceived())
                pairs.append(qMakePair(int(io->getIoNum()), QVariant::fromValue(io->getStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

MyStatusData QMonElecModule::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData result;
    result.setAdrAbsolue(status.getAdrAbsolue());
    result.setType(status.getType());

    QList<QPair<int, QVariant>> changed;
    const QList<QPair<int, QVariant>> pairs = status.getIoStatusList();
    for (const QPair<int, QVariant>& pair : pairs) {
        if (!pair.second.canConvert<MyElecIoStatus>()) {
            qWarning().noquote() << QStringLiteral("QMonElecModule only handles MyElecIoStatus. Received: ")
                    + MyBusModuleTools::typeNameOf(pair.second);
            continue;
        }
        auto* meter = dynamic_cast<QElecIo*>(getIo(status.getType(), pair.first));
        if (meter && meter->updateStatus(pair.second.value<MyElecIoStatus>()))
            changed.append(pair);
    }
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

void QMonElecModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QMonElecModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QMonElecModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
