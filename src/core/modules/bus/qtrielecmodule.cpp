#include "core/modules/bus/qtrielecmodule.h"

#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"

namespace {

// Frequency, then power factor, voltage, current and power of the lines wired.
constexpr quint32 OneLineFlagsQTriElecModule = 0x926;
constexpr quint32 TwoLinesFlags = 0x1B6E;
constexpr quint32 ThreeLinesFlags = 0x3FFE;

const MyBaseElecMeterModule::MeterModel MeterQTriElecModule = {"QTriElecModule", QTriElecModule::ParamVersion,
                                                              ":/Icons/TriElecAIco"};

} // namespace

QTriElecModule::QTriElecModule(const TModule* record, const QTextCodec* codec)
    : MyBaseElecMeterModule(QBaseModuleDefs::XTERNBATO01, record, codec, MeterQTriElecModule)
{
    m_wiringConfig = WiringSinglePhase3;
    createMeter(tr("Polyphase meter", "'Meter' is for 'Energy meter'"), getHandledValuesFlags());
}

QTriElecModule::QTriElecModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : MyBaseElecMeterModule(QBaseModuleDefs::XTERNBATO01, absoluteAddress, version, MeterQTriElecModule)
{
    m_wiringConfig = WiringSinglePhase3;
    createMeter(tr("Polyphase meter", "'Meter' is for 'Energy meter'"), getHandledValuesFlags());
}

QTriElecModule::~QTriElecModule() = default;

QString QTriElecModule::getMenuIcon()
{
    return QString::fromLatin1(MeterQTriElecModule.menuIcon);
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

int QTriElecModule::getIoTypeIndex(const QBaseIo* io) const
{
    // The I/O number, for the module's own meters only.
    if (!io || MyBusModuleTools::indexOfIo(m_elecIos, io) < 0)
        return -1;
    return int(io->getIoNum());
}

MyStatusData QTriElecModule::getStatus(const MyZvEnum::StatusType& type) const
{
    // The three-phase meter gives no read-out, whatever the kind.
    Q_UNUSED(type)
    return MyStatusData();
}
