/*
 * Represents a family of bus power supplies, with the model chosen by the type given to the
 * constructor. Each object owns one MyPowerSupplyIo, made by createIos and found by the lookups
 * under its own type or TypeUnknown. For a push, updateStatus gives applyAddressedPush the step
 * that stores a single report. getStatus works the other way and rebuilds a full report from the
 * values the I/O holds.
 */
#include "core/modules/bus/myxhavi0xmodule.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Pictures for the two states of the I/O: createIos puts ImageOff in slot 0 and ImageOn in slot 1.
constexpr quint16 ImageOff = 235;
constexpr quint16 ImageOn = 233;

} // namespace

MyXhavi0xModule::MyXhavi0xModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                 const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
    createIos();
}

MyXhavi0xModule::MyXhavi0xModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAddress,
                                 const QVersionNumber& version)
    : QBaseModule(type, absoluteAddress, version)
{
    createIos();
}

MyXhavi0xModule::~MyXhavi0xModule()
{
    MyBusModuleTools::deleteIos(m_powerSupplyIos);
}

void MyXhavi0xModule::createIos()
{
    // Number 0 is also the position in the list. getStatus uses the number as the key of its pair,
    // so that key finds the same I/O through getIo.
    auto* io = new MyPowerSupplyIo(this, 0);
    // Named like the model, for example XHAVI04.
    io->setIoName(tr("%1").arg(getRefName()));
    io->setImage(ImageOff, 0);
    io->setImage(ImageOn, 1);
    io->setIconOff(QStringLiteral(":/Icons/Xhavi0xIco"));
    io->setIconOn(QStringLiteral(":/Icons/Xhavi0xAlertIco"));
    io->setIconOnPattern(QStringLiteral(":/Icons/DefaultIco"));
    m_powerSupplyIos.append(io);
}

QString MyXhavi0xModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xhavi0xIco");
}

QVersionNumber MyXhavi0xModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString MyXhavi0xModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyXhavi0xModule::isBaseIpModule() const
{
    return false;
}

bool MyXhavi0xModule::isUpdatable() const
{
    // The answer is the same for real and virtual modules, so isVirtualModule is not asked.
    return false;
}

bool MyXhavi0xModule::isStm32Updatable() const
{
    return false;
}

int MyXhavi0xModule::getNumberOfIo() const
{
    return getNumberOfIo(QBaseIoDefs::TypeUnknown);
}

int MyXhavi0xModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypePowerSupplyIo)
        return m_powerSupplyIos.size();
    return 0;
}

QBaseIo* MyXhavi0xModule::getIo(int index) const
{
    if (index < 0 || index >= m_powerSupplyIos.size())
        return nullptr;
    return m_powerSupplyIos.at(index);
}

QBaseIo* MyXhavi0xModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    if (type == QBaseIoDefs::TypeUnknown)
        return getIo(index);
    // at() needs a valid index, so the upper bound is tested here; negative values have already
    // been turned away above.
    if (type == QBaseIoDefs::TypePowerSupplyIo && index < m_powerSupplyIos.size())
        return m_powerSupplyIos.at(index);
    return nullptr;
}

int MyXhavi0xModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypePowerSupplyIo)
        return -1;
    return MyBusModuleTools::indexOfIo(m_powerSupplyIos, io);
}

MyStatusData MyXhavi0xModule::updateStatus(MyStatusData status)
{
    return MyBusModuleTools::applyAddressedPush(*this, status, [](QBaseIo* io, const QPair<int, QVariant>& pair) {
        auto* supply = dynamic_cast<MyPowerSupplyIo*>(io);
        // A pair that cannot be used gets the answer false, the same as a report that changed
        // nothing, and the I/O stays untouched.
        if (!supply || !MyBusModuleTools::holdsType(pair.second, MyPowerSupplyIoStatus::metatypeName()))
            return false;
        // A failed conversion gives an empty report, which changes nothing.
        return supply->setStatus(pair.second.value<MyPowerSupplyIoStatus>());
    });
}

MyStatusData MyXhavi0xModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusKind98) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypePowerSupplyIo); ++i) {
            const auto* io = dynamic_cast<const MyPowerSupplyIo*>(getIo(QBaseIoDefs::TypePowerSupplyIo, i));
            if (!io || !io->isInitialStatusReceived())
                continue;
            MyPowerSupplyIoStatus status;
            // The report is marked as carrying all measures because current, load, voltage and
            // temperature are all filled in below.
            status.setUpdateType(MyPowerSupplyIoStatus::UpdateAllMeasures);
            status.setCurrent(io->getCurrent());
            status.setLoad(io->getConsumption());
            status.setVoltage(io->getVoltage());
            status.setTemperature(io->getTemperature());
            // The validation needs a flag to write to. The flag is not read afterwards: the code
            // that the call returns goes into the report either way.
            bool ok = true;
            status.setAlarmCode(MyPowerSupplyIoStatus::validatePowerSupplyAlarmCode(io->getAlarmCode(), ok));
            pairs.append(qMakePair(int(io->getIoNum()), QVariant::fromValue(status)));
        }
    }
    // The read-out is labelled TypeUnknown, which the typed getIo accepts too. It leads to the
    // same I/O, since power supplies are the one kind this module holds.
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyXhavi0xModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyXhavi0xModule::deSerializeParam(QDataStream& stream)
{
    // Reader and writer share ParamVersion, so raising it changes the number written and the
    // number expected together.
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyXhavi0xModule"), ParamVersion);
}
