#pragma once

#include "core/io/qdmxio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"

#include <QtEndian>

#include <memory>

// A link with no objects of its own, for tests that need only what the link
// base does. Its duplicates are not exercised: they are null.
class TestLinkBase : public QBaseLink
{
public:
    explicit TestLinkBase(quint32 serial, MyObxManager* project = nullptr)
        : QBaseLink(project, serial)
    {
    }

    QBaseLink* duplicateLink(QBaseIo*) const override { return nullptr; }
    QBaseLink* duplicateLink(QHorlObj*) const override { return nullptr; }
    QBaseLink* duplicateLink(QPeriodicObj*) const override { return nullptr; }

protected:
    // A copy under the serial given, as the concrete links duplicate themselves.
    TestLinkBase(const TestLinkBase& other, quint32 serial)
        : QBaseLink(other, serial)
    {
    }
};

// A link whose output of every kind the test sets directly. Each new one
// takes the next serial unless one is given.
class TestOutputLink : public TestLinkBase
{
public:
    explicit TestOutputLink(quint32 serial = ++s_lastSerial)
        : TestLinkBase(serial)
    {
    }

    QBaseIo* outIo = nullptr;
    QMemoObj* memo = nullptr;
    QAmbScene* scene = nullptr;
    QVarObj* variable = nullptr;
    QVarSysObj* varSys = nullptr;
    QZoneObj* zone = nullptr;
    MyCloudNotificationObj* notification = nullptr;

    QBaseIo* getOutputIo() const override { return outIo; }
    QMemoObj* getOutputMemo() const override { return memo; }
    QAmbScene* getOutputAmbScene() const override { return scene; }
    QVarObj* getOutputVariable() const override { return variable; }
    QVarSysObj* getOutputVarSys() const override { return varSys; }
    QZoneObj* getOutputZone() const override { return zone; }
    MyCloudNotificationObj* getCloudNotifOutput() const override { return notification; }

private:
    static inline quint32 s_lastSerial = 0;
};

namespace TestLinks {

// A module of the given type with nothing else, to hang an I/O on.
inline std::unique_ptr<QDummyModule> moduleOfType(quint16 type)
{
    TModule record{};
    record.used = 1;
    record.absoluteAdr = qToLittleEndian(quint32(type) << 24 | 0x10);
    record.moduleType = qToLittleEndian(type);
    return std::make_unique<QDummyModule>(&record, nullptr);
}

inline QDmxIo::structDmxChannel dmxChannel(QDmxIo::EnumChannelType type)
{
    QDmxIo::structDmxChannel channel;
    channel.type = type;
    return channel;
}

} // namespace TestLinks
