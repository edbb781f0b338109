#include "core/modules/bus/qtrielecmodule.h"

#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Frequency, then power factor, voltage, current and power of the lines wired.
constexpr quint32 OneLineFlagsQTriElecModule = 0x926;
constexpr quint32 TwoLinesFlags = 0x1B6E;
constexpr quint32 ThreeLinesFlags = 0x3FFE;

} // namespace

QTriElecModule::QTriElecModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XTERNBATO01, record, codec)
{
    createIos();
}

QTriElecModule::QTriElecModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XTERNBATO01, absoluteAddress, version)
{
    createIos();
}

QTriElecModule::~QTriElecModule()
{
    while (!m_elecIos.isEmpty())
        delete m_elecIos.takeFirst();
}

void QTriElecModule::createIos()
{
    m_wiringConfig = WiringSinglePhase3;
    m_frequency = MyZvEnum::Freq50Hz;

    auto* io = new QElecIo(this, 0);
    io->setIoName(tr("Polyphase meter", "'Meter' is for 'Energy meter'"));
    io->setIconOff(QStringLiteral(":/Icons/MonoElecIco"));
    io->setIconOn(QStringLiteral(":/Icons/MonoElecIco"));
    io->setHandledValuesFlags(getHandledValuesFlags());
    m_elecIos.append(io);
}

QString QTriElecModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/TriElecAIco");
}

int QTriElecModule::getVirtualVersion()
{
    return -1;
}

void QTriElecModule::setWiringConfig(EnumWiringConfig wiring)
{
    m_wiringConfig = wiring;
    if (!m_elecIos.isEmpty())
        m_elecIos.first()->setHandledValuesFlags(getHandledValuesFlags());
}

QFlags<MyElecIoStatus::UpdateElecType> QTriElecModule::getHandledValuesFlags() const
{
    switch (m_wiringConfig) {
    case WiringSinglePhase1:
        return QFlags<MyElecIoStatus::UpdateElecType>(OneLineFlagsQTriElecModule);
    case WiringSinglePhase2:
        return QFlags<MyElecIoStatus::UpdateElecType>(TwoLinesFlags);
    default:
        return QFlags<MyElecIoStatus::UpdateElecType>(ThreeLinesFlags);
    }
}

QString QTriElecModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QTriElecModule::isBaseIpModule() const
{
    return false;
}

int QTriElecModule::getNumberOfIo() const
{
    return m_elecIos.size();
}

int QTriElecModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeElecIo)
        return getNumberOfIo();
    return 0;
}

QBaseIo* QTriElecModule::getIo(int index) const
{
    return index == 0 ? m_elecIos.value(0) : nullptr;
}

QBaseIo* QTriElecModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeElecIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* QTriElecModule::getInIo(int index) const
{
    return getIo(index);
}

int QTriElecModule::getIoTypeIndex(const QBaseIo* io) const
{
    // The I/O number, for the module's own meters only.
    if (!io || MyBusModuleTools::indexOfIo(m_elecIos, io) < 0)
        return -1;
    return int(io->getIoNum());
}

bool QTriElecModule::isUpdatable() const
{
    return !isVirtualModule();
}

bool QTriElecModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

MyStatusData QTriElecModule::getStatus(const MyZvEnum::StatusType& type) const
{
    // The three-phase meter gives no read-out, whatever the kind.
    Q_UNUSED(type)
    return MyStatusData();
}

MyStatusData QTriElecModule::updateStatus(MyStatusData status)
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
            qWarning().noquote() << QStringLiteral("QTriElecModule only handles MyElecIoStatus. Received: ")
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

void QTriElecModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QTriElecModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QTriElecModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
