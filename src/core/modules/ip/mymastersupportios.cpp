#include "core/modules/ip/mymastersupportios.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myvirtualcloudio.h"
#include "core/io/myvirtualcpuio.h"
#include "core/io/myvirtualmemoryio.h"
#include "core/io/myvirtualstorageio.h"
#include "core/io/myvirtualzvbusgwio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDebug>

namespace {

const QString supportIconMyMasterSupportIos = QStringLiteral(":/Icons/DefaultIco");

template <class T>
T* createSupportIoMyMasterSupportIos(QBaseModule* module, int number, const QString& name)
{
    auto* io = new T(module, number);
    io->setIconOff(supportIconMyMasterSupportIos);
    io->setIconOn(supportIconMyMasterSupportIos);
    io->setIoName(name);
    return io;
}

// The record a pushed value stands for: the one it holds, else what it
// converts to, else a default record. A master without that I/O skips it.
template <class Record, class Io>
bool applyRecordMyMasterSupportIos(Io* io, const QVariant& value)
{
    return io && io->setStatus(value.value<Record>());
}

} // namespace

MyMasterSupportIos::MyMasterSupportIos(QBaseModule* module, const QList<QBaseIo*>& cloudIos)
    : m_module(module)
    , m_cloudIos(cloudIos)
{
}

MyMasterSupportIos::~MyMasterSupportIos()
{
    MyBusModuleTools::deleteIos(m_storageIos);
    MyBusModuleTools::deleteIos(m_memoryIos);
    MyBusModuleTools::deleteIos(m_cpuIos);
    MyBusModuleTools::deleteIos(m_zvBusGwIos);
}

void MyMasterSupportIos::create(int firstNumber)
{
    int number = firstNumber;
    for (QBaseIo* cloud : m_cloudIos) {
        // The number is part of the I/O's identity: both move together.
        cloud->setIoNum(quint8(number));
        cloud->updateIoSerial(quint32(number));
        ++number;
    }
    m_storageIos.append(createSupportIoMyMasterSupportIos<MyVirtualStorageIo>(
        m_module, number++, QStringLiteral("Storage (for support only)")));
    m_memoryIos.append(createSupportIoMyMasterSupportIos<MyVirtualMemoryIo>(
        m_module, number++, QStringLiteral("Memory (for support only)")));
    m_cpuIos.append(createSupportIoMyMasterSupportIos<MyVirtualCpuIo>(
        m_module, number++, QStringLiteral("CPU (for support only)")));
    m_zvBusGwIos.append(createSupportIoMyMasterSupportIos<MyVirtualZvBusGwIo>(
        m_module, number, QStringLiteral("ZV bus GW (for support only)")));
}

int MyMasterSupportIos::count() const
{
    return m_cloudIos.size() + m_storageIos.size() + m_memoryIos.size() + m_cpuIos.size() + m_zvBusGwIos.size();
}

QBaseIo* MyMasterSupportIos::at(int index) const
{
    return MyBusModuleTools::ioAt(index, m_cloudIos, m_storageIos, m_memoryIos, m_cpuIos, m_zvBusGwIos);
}

bool MyMasterSupportIos::isSupportType(const QBaseIoDefs::TypeIo& type)
{
    switch (type) {
    case QBaseIoDefs::TypeVirtualCloudIo:
    case QBaseIoDefs::TypeVirtualMemoryIo:
    case QBaseIoDefs::TypeVirtualStorageIo:
    case QBaseIoDefs::TypeVirtualCpuIo:
    case QBaseIoDefs::TypeVirtualZvBusGwIo:
        return true;
    default:
        return false;
    }
}

int MyMasterSupportIos::numberOf(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeVirtualCloudIo:
        return m_cloudIos.size();
    case QBaseIoDefs::TypeVirtualMemoryIo:
        return m_memoryIos.size();
    case QBaseIoDefs::TypeVirtualStorageIo:
        return m_storageIos.size();
    case QBaseIoDefs::TypeVirtualCpuIo:
        return m_cpuIos.size();
    case QBaseIoDefs::TypeVirtualZvBusGwIo:
        return m_zvBusGwIos.size();
    default:
        return 0;
    }
}

QBaseIo* MyMasterSupportIos::get(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeVirtualCloudIo:
        return MyBusModuleTools::ioAt(index, m_cloudIos);
    case QBaseIoDefs::TypeVirtualMemoryIo:
        return MyBusModuleTools::ioAt(index, m_memoryIos);
    case QBaseIoDefs::TypeVirtualStorageIo:
        return MyBusModuleTools::ioAt(index, m_storageIos);
    case QBaseIoDefs::TypeVirtualCpuIo:
        return MyBusModuleTools::ioAt(index, m_cpuIos);
    case QBaseIoDefs::TypeVirtualZvBusGwIo:
        return MyBusModuleTools::ioAt(index, m_zvBusGwIos);
    default:
        return nullptr;
    }
}

int MyMasterSupportIos::typeIndexOf(const QBaseIo* io) const
{
    if (!io || !isSupportType(io->getQBaseIoType()))
        return -1;
    // Another master's status I/O is no I/O of this one.
    for (int i = 0; i < count(); ++i) {
        if (at(i) == io)
            return 0;
    }
    return -1;
}

void MyMasterSupportIos::appendStatus(const MyZvEnum::StatusType& type, int firstIndex,
                                      QList<QPair<int, QVariant>>& pairs) const
{
    const bool all = type == MyZvEnum::StatusAll;
    const auto add = [&pairs](bool wanted, int index, const auto* io) {
        if (wanted && io && io->isInitialStatusReceived())
            pairs.append(qMakePair(index, QVariant::fromValue(io->getStatus())));
    };
    int index = firstIndex;
    for (const QBaseIo* io : m_cloudIos)
        add(all || type == MyZvEnum::StatusModule102, index++, dynamic_cast<const MyVirtualCloudIo*>(io));
    add(all || type == MyZvEnum::StatusModule104, index++, m_storageIos.value(0));
    add(all || type == MyZvEnum::StatusModule103, index++, m_memoryIos.value(0));
    add(all || type == MyZvEnum::StatusModule105, index++, m_cpuIos.value(0));
    add(all || type == MyZvEnum::StatusModule107, index, m_zvBusGwIos.value(0));
}

bool MyMasterSupportIos::applyModuleLevel(const QVariant& value, const QString& className)
{
    if (MyBusModuleTools::holdsType(value, MyMemStatus::metatypeName()))
        return applyRecordMyMasterSupportIos<MyMemStatus>(m_memoryIos.value(0), value);
    if (MyBusModuleTools::holdsType(value, MyEmmcStorageStatus::metatypeName()))
        return applyRecordMyMasterSupportIos<MyEmmcStorageStatus>(m_storageIos.value(0), value);
    if (MyBusModuleTools::holdsType(value, MyCpuStatus::metatypeName()))
        return applyRecordMyMasterSupportIos<MyCpuStatus>(m_cpuIos.value(0), value);
    if (MyBusModuleTools::holdsType(value, MyCloudStatus::metatypeName()))
        return applyRecordMyMasterSupportIos<MyCloudStatus>(
            dynamic_cast<MyVirtualCloudIo*>(m_cloudIos.value(0)), value);
    if (MyBusModuleTools::holdsType(value, MyZvBusGwStatus::metatypeName()))
        return applyRecordMyMasterSupportIos<MyZvBusGwStatus>(m_zvBusGwIos.value(0), value);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymastersupportios Status not handled by").noquote()
        << QLatin1String("Status not handled by ") + className << MyBusModuleTools::typeNameOf(value);
    return false;
}

const MyCpuStatus& MyMasterSupportIos::getCpuStatus() const
{
    static const MyCpuStatus none;
    return m_cpuIos.isEmpty() ? none : m_cpuIos.first()->getStatus();
}

const MyMemStatus& MyMasterSupportIos::getMemoryStatus() const
{
    static const MyMemStatus none;
    return m_memoryIos.isEmpty() ? none : m_memoryIos.first()->getStatus();
}

const MyEmmcStorageStatus& MyMasterSupportIos::getStorageStatus() const
{
    static const MyEmmcStorageStatus none;
    return m_storageIos.isEmpty() ? none : m_storageIos.first()->getStatus();
}

const MyZvBusGwStatus& MyMasterSupportIos::getZvBusGwStatus() const
{
    static const MyZvBusGwStatus none;
    return m_zvBusGwIos.isEmpty() ? none : m_zvBusGwIos.first()->getStatus();
}
