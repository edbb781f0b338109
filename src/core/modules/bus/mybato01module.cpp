/*
 * Represents an energy meter module with one meter I/O whose handled measures depend on the number
 * of phases. createIos and setNumberOfPhases turn the phase number into the meter's flags through
 * patchHandledValuesFlags, and updateStatus runs the flags of incoming records through the same
 * method. After a load the direction is reversed: the meter's stored flags decide the phase
 * number. The module owns the list of meters, which the lookups and counts work on.
 */
#include "core/modules/bus/mybato01module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Status kind of the energy meters.
constexpr MyZvEnum::StatusType StatusEnergyMeter = MyZvEnum::StatusType(101);

constexpr quint32 TariffT3T4Mask = MyElecIoStatus::UpdateElecTotalEnergyT3 | MyElecIoStatus::UpdateElecTotalEnergyT4;

} // namespace

MyBato01Module::MyBato01Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XBATO01, record, codec)
{
    // The phase number has to be set before createIos, which derives the meter's flags from it.
    m_numberOfPhases = MyZvEnum::ElecPhaseL1;
    setMainBusType(BusTypeZvBusNg);
    createIos();
}

MyBato01Module::MyBato01Module(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XBATO01, absoluteAddress, version)
{
    m_numberOfPhases = MyZvEnum::ElecPhaseL1;
    setMainBusType(BusTypeZvBusNg);
    createIos();
}

MyBato01Module::~MyBato01Module()
{
    // takeFirst removes the pointer from the list before it is deleted, so the list never holds a
    // dangling one.
    while (!m_elecIos.isEmpty())
        delete m_elecIos.takeFirst();
}

void MyBato01Module::createIos()
{
    auto* io = new QElecIo(this, 0);
    io->setIoName(tr("Meter %1").arg(getRefName()));
    io->setIconOff(QStringLiteral(":/Icons/MonoElecIco"));
    io->setIconOn(QStringLiteral(":/Icons/MonoElecIco"));
    ElecFlags flags = getHandledValuesFlags();
    patchHandledValuesFlags(m_numberOfPhases, flags);
    io->setHandledValuesFlags(flags);
    m_elecIos.append(io);
}

void MyBato01Module::setNumberOfPhases(const MyZvEnum::ElecPhaseNumber& phases)
{
    m_numberOfPhases = phases;
    for (QElecIo* io : qAsConst(m_elecIos)) {
        // The flags are rebuilt from the full set, so measures removed for a smaller phase number
        // come back with a larger one. Flags set on the meter by other means are overwritten.
        ElecFlags flags = getHandledValuesFlags();
        patchHandledValuesFlags(m_numberOfPhases, flags);
        io->setHandledValuesFlags(flags);
    }
}

QString MyBato01Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/MonoElecIco");
}

MyBato01Module::ElecFlags MyBato01Module::getHandledValuesFlags()
{
    return ElecFlags(MyElecIoStatus::UpdateElecAll);
}

// Turns the bits of the present phases on and those of the missing phases and of tariffs 3 and 4
// off, leaving other bits as given. For ElecPhaseL2 the L1 and L2 bits are set and the L3 bits
// cleared; values without a case of their own get all three phases. Clearing is applied last, so
// it wins over setting.
void MyBato01Module::patchHandledValuesFlags(const MyZvEnum::ElecPhaseNumber& phases, ElecFlags& flags)
{
    quint32 set = MyElecIoStatus::PhaseL1Mask | MyElecIoStatus::PhaseL2Mask | MyElecIoStatus::PhaseL3Mask;
    quint32 cleared = 0;
    switch (phases) {
    case MyZvEnum::ElecPhaseL1:
        set = MyElecIoStatus::PhaseL1Mask;
        cleared = MyElecIoStatus::PhaseL2Mask | MyElecIoStatus::PhaseL3Mask;
        break;
    case MyZvEnum::ElecPhaseL2:
        set = MyElecIoStatus::PhaseL1Mask | MyElecIoStatus::PhaseL2Mask;
        cleared = MyElecIoStatus::PhaseL3Mask;
        break;
    default:
        break;
    }
    // The module measures no tariff energy beyond the second tariff.
    cleared |= TariffT3T4Mask;
    flags = ElecFlags((quint32(flags) | set) & ~cleared);
}

QVersionNumber MyBato01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

// A version without segments is ignored, so it cannot wipe out a firmware version already known.
void MyBato01Module::setOsVersion(const QVersionNumber& version)
{
    // The meter has no system of its own: its OS version is its firmware version.
    if (version.segmentCount() > 0)
        setVersion(version);
}

QString MyBato01Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyBato01Module::isBaseIpModule() const
{
    return false;
}

int MyBato01Module::getNumberOfIo() const
{
    return m_elecIos.size();
}

// A type the module does not have gives -1, not 0, so a caller that adds up counts has to allow
// for it.
int MyBato01Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return getNumberOfIo();
    if (type == QBaseIoDefs::TypeElecIo)
        return m_elecIos.size();
    return -1;
}

QBaseIo* MyBato01Module::getIo(int index) const
{
    if (index < 0 || index >= m_elecIos.size())
        return nullptr;
    return m_elecIos.at(index);
}

QBaseIo* MyBato01Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    if (type == QBaseIoDefs::TypeUnknown)
        return index < getNumberOfIo() ? getIo(index) : nullptr;
    if (type == QBaseIoDefs::TypeElecIo)
        return index < m_elecIos.size() ? m_elecIos.at(index) : nullptr;
    return nullptr;
}

int MyBato01Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeElecIo)
        return -1;
    // Comparing addresses finds only this module's own meter; one that belongs to another module
    // gives -1.
    for (int i = 0; i < m_elecIos.size(); ++i) {
        if (m_elecIos.at(i) == io)
            return i;
    }
    return -1;
}

bool MyBato01Module::isUpdatable() const
{
    return true;
}

bool MyBato01Module::isStm32Updatable() const
{
    return false;
}

bool MyBato01Module::isFtpUpdatable() const
{
    return false;
}

bool MyBato01Module::isTcpUpdatable() const
{
    return true;
}

MyStatusData MyBato01Module::updateStatus(MyStatusData status)
{
    // A refused push returns a default MyStatusData, while an accepted push without a usable pair
    // returns its address and type with an empty list.
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData result;
    result.setAdrAbsolue(status.getAdrAbsolue());
    result.setType(status.getType());

    QList<QPair<int, QVariant>> applied;
    const QList<QPair<int, QVariant>> pairs = status.getIoStatusList();
    for (const QPair<int, QVariant>& pair : pairs) {
        if (!pair.second.canConvert<MyElecIoStatus>()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybato01module MyBato01Module only handles").noquote()
                << QStringLiteral("MyBato01Module only handles MyElecIoStatus. Received: ")
                    + MyBusModuleTools::typeNameOf(pair.second);
            continue;
        }
        // The pushed type takes part in the lookup: the unknown type and the meter type both find
        // the meter at index 0, while another type gives null and the pair is skipped.
        auto* meter = dynamic_cast<QElecIo*>(getIo(status.getType(), pair.first));
        if (!meter)
            continue;
        // Measures of phases the module does not have are not taken.
        MyElecIoStatus record = pair.second.value<MyElecIoStatus>();
        ElecFlags flags = record.getUpdateFlags();
        patchHandledValuesFlags(m_numberOfPhases, flags);
        record.setUpdateFlags(flags);
        meter->updateStatus(record);
        // The pair is returned as it came in, with its original flags, because only the local copy
        // was changed.
        applied.append(pair);
    }
    result.setIoStatusList(applied);
    return result;
}

MyStatusData MyBato01Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == StatusEnergyMeter) {
        for (const QElecIo* io : m_elecIos) {
            // A meter that has not reported yet is left out, so the list may be empty.
            if (io->isInitialStatusReceived())
                pairs.append(qMakePair(int(io->getIoNum()), QVariant::fromValue(io->getStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

// Works as the inverse of patchHandledValuesFlags: flags that count as two phases give
// ElecPhaseL2, and a count other than 2 or 3 gives ElecPhaseL1.
void MyBato01Module::restoreNumberOfPhases()
{
    if (m_elecIos.isEmpty())
        return;
    // Only the number changes: the stored flags are the user's and stay.
    switch (QElecIo::getNumberOfPhases(m_elecIos.first()->getHandledValuesFlags())) {
    case 3:
        m_numberOfPhases = MyZvEnum::ElecPhaseL3;
        break;
    case 2:
        m_numberOfPhases = MyZvEnum::ElecPhaseL2;
        break;
    default:
        m_numberOfPhases = MyZvEnum::ElecPhaseL1;
        break;
    }
}

void MyBato01Module::serializeParam(QDataStream& stream) const
{
    // The version goes first and the base block follows. The phase number is not written here,
    // since restoreNumberOfPhases derives it from the meter's flags on loading.
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void MyBato01Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MyBato01Module"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
    // The I/O's own parameters are read before the module's block.
    restoreNumberOfPhases();
}
