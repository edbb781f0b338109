#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class MyCpuStatus;
class MyEmmcStorageStatus;
class MyMemStatus;
class MyVirtualCpuIo;
class MyVirtualMemoryIo;
class MyVirtualStorageIo;
class MyVirtualZvBusGwIo;
class MyZvBusGwStatus;
class QBaseIo;
class QBaseModule;

// The five module-level status I/Os every new-generation master shows, in
// their order: cloud (held by the IP module base), storage, memory, CPU and
// bus gateway. The masters share this one implementation of their creation,
// lookups, read-out and pushed records; it owns the four support I/Os.
class MyMasterSupportIos
{
public:
    // cloudIos is the IP module base's list; it outlives this object.
    MyMasterSupportIos(QBaseModule* module, const QList<QBaseIo*>& cloudIos);
    ~MyMasterSupportIos();

    MyMasterSupportIos(const MyMasterSupportIos&) = delete;
    MyMasterSupportIos& operator=(const MyMasterSupportIos&) = delete;

    // Renumbers the cloud I/O to firstNumber, then creates the storage,
    // memory, CPU and bus-gateway I/Os with the numbers that follow.
    void create(int firstNumber);

    // All five, cloud first.
    int count() const;
    QBaseIo* at(int index) const;

    static bool isSupportType(const QBaseIoDefs::TypeIo& type);
    // The I/Os of one of the five types (1 each); 0 for other types.
    int numberOf(const QBaseIoDefs::TypeIo& type) const;
    QBaseIo* get(const QBaseIoDefs::TypeIo& type, int index) const;
    // 0 for one of the five I/Os of this master, -1 otherwise.
    int typeIndexOf(const QBaseIo* io) const;

    // Appends (flat index, record) for each I/O the status kind covers that
    // has its first record; firstIndex is the flat index of the cloud I/O.
    void appendStatus(const MyZvEnum::StatusType& type, int firstIndex,
                      QList<QPair<int, QVariant>>& pairs) const;

    // A pushed pair with this index carries a module-level record.
    static bool isModuleLevelIndex(int index) { return index == -1 || index == 255; }
    // Hands a module-level record, chosen by its registered type name, to its
    // I/O; true when that changed the I/O. Another type is logged with the
    // master's class name and changes nothing.
    bool applyModuleLevel(const QVariant& value, const QString& className);

    const MyCpuStatus& getCpuStatus() const;
    const MyMemStatus& getMemoryStatus() const;
    const MyEmmcStorageStatus& getStorageStatus() const;
    const MyZvBusGwStatus& getZvBusGwStatus() const;

private:
    QBaseModule* m_module;
    const QList<QBaseIo*>& m_cloudIos;
    QList<MyVirtualStorageIo*> m_storageIos;
    QList<MyVirtualMemoryIo*> m_memoryIos;
    QList<MyVirtualCpuIo*> m_cpuIos;
    QList<MyVirtualZvBusGwIo*> m_zvBusGwIos;
};
