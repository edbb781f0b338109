#pragma once

#include "core/io/myaccessctrlio.h"
#include "core/io/mybvokio.h"
#include "core/io/myco2io.h"
#include "core/io/myfanio.h"
#include "core/io/mygestureio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/mywindio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qtextinputio.h"
#include "core/io/qtextoutputio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/io/qvokenoutio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qdummymodule.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/masterrecords.h"

#include <QtEndian>

#include <memory>

// A link with no objects of its own, for tests that need only what the link
// base does. Its duplicates are not exercised: they are null.
class TestLinkBase : public QBaseLink
{
public:
    // The serial comes first here but second in QBaseLink, and the project may be left out, in
    // which case the base gets null.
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
    // The default argument is evaluated at each call that omits it, so the first such link gets 1
    // and the next 2. A serial given explicitly does not move the counter: after
    // TestOutputLink(2), the second automatic link also has serial 2, so a test that needs
    // distinct serials should not mix the two ways carelessly.
    explicit TestOutputLink(quint32 serial = ++s_lastSerial)
        : TestLinkBase(serial)
    {
    }

    // The test keeps ownership of what these point to and must keep it alive as long as the link
    // may be asked for it. Null, the initial value, means no output of that kind.
    QBaseIo* outIo = nullptr;
    QMemoObj* memo = nullptr;
    QAmbScene* scene = nullptr;
    QVarObj* variable = nullptr;
    QVarSysObj* varSys = nullptr;
    QZoneObj* zone = nullptr;
    MyCloudNotificationObj* notification = nullptr;

    // The getters read the fields at each call, so a test can change an output on a link already
    // in use. Nothing keeps the fields exclusive: several can be set at once, and each getter
    // answers for its own field alone.
    QBaseIo* getOutputIo() const override { return outIo; }
    QMemoObj* getOutputMemo() const override { return memo; }
    QAmbScene* getOutputAmbScene() const override { return scene; }
    QVarObj* getOutputVariable() const override { return variable; }
    QVarSysObj* getOutputVarSys() const override { return varSys; }
    QZoneObj* getOutputZone() const override { return zone; }
    MyCloudNotificationObj* getCloudNotifOutput() const override { return notification; }

private:
    // Inline, so all sources of a test program that include this header share one counter. It is
    // never reset, so automatic serials depend on how many links were made before; a test should
    // read the serial from the link instead of assuming it.
    static inline quint32 s_lastSerial = 0;
};

namespace TestLinks {

// A plain I/O of any type with the name "Plain <number>", to stand where an
// I/O of that type is not of the class a link expects.
class PlainIo : public QBaseIo
{
public:
    // The type is passed on unchecked. With QBaseIoDefs::TypeDimIo, for example, the object
    // reports a dimmer's type to the base, yet a dynamic_cast to QDimIo gives null.
    PlainIo(QBaseIoDefs::TypeIo type, int number)
        : QBaseIo(nullptr, type, number)
    {
        // Number 7 gives the name "Plain 7", which lets a test tell several of them apart in
        // texts.
        setIoName(QStringLiteral("Plain %1").arg(number));
    }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        // Neither the action nor the value is looked at, so no condition on this I/O ever counts
        // as met or unmet.
        return MyCondition::CondNotApplicable;
    }
    // Holds no status of its own, so there is nothing to reset.
    void resetStatus() override {}
};

// A module of the given type with nothing else, to hang an I/O on.
inline std::unique_ptr<QDummyModule> moduleOfType(quint16 type)
{
    // The braces zero the whole record, so the fields not set below are 0 instead of stack
    // leftovers.
    TModule record{};
    record.used = 1;
    // The type goes into the top byte of the address: type 0x12 gives 0x12000010, stored as the
    // bytes 10 00 00 12. The cast comes before the shift because a quint16 would be promoted to a
    // signed int, which a type of 0x80 or more would overflow. Only the low eight bits of the type
    // fit here.
    record.absoluteAdr = qToLittleEndian(quint32(type) << 24 | 0x10);
    // Holds the full 16-bit type, in little-endian order like the address, whatever the byte order
    // of the machine.
    record.moduleType = qToLittleEndian(type);
    return std::make_unique<QDummyModule>(&record, nullptr);
}

inline QDmxIo::structDmxChannel dmxChannel(QDmxIo::EnumChannelType type)
{
    QDmxIo::structDmxChannel channel;
    // Only the type is set; the other members stay as the struct's default construction leaves
    // them.
    channel.type = type;
    return channel;
}

// An I/O of the given type, owned by the caller.
inline std::unique_ptr<QBaseIo> ioOfType(int type, QBaseModule* module = nullptr, int number = 0)
{
    // The type is a plain int, so a test can loop over numbers, but one without a case below ends
    // the program. A new I/O type therefore needs its own case and include here before tests can
    // ask for it.
    switch (type) {
    case QBaseIoDefs::TypeTorIo:
        return std::make_unique<QTorIo>(module, number);
    case QBaseIoDefs::TypeInputIo:
        return std::make_unique<QInputIo>(module, number);
    case QBaseIoDefs::TypeDimIo:
        return std::make_unique<QDimIo>(module, number);
    case QBaseIoDefs::TypeStringInputIo:
        // The text I/Os also take a name, fixed here, so two of them made by this function differ
        // only by module and number.
        return std::make_unique<QTextInputIo>(module, number, QStringLiteral("In"));
    case QBaseIoDefs::TypeStringOutputIo:
        return std::make_unique<QTextOutputIo>(module, number, QStringLiteral("Out"));
    case QBaseIoDefs::TypeNepoIo:
        return std::make_unique<QNepoIo>(module, number);
    case QBaseIoDefs::TypeNepobtIo:
        return std::make_unique<QNepobtIo>(module, number);
    case QBaseIoDefs::TypeTempIo:
        return std::make_unique<QTempIo>(module, number);
    case QBaseIoDefs::TypeIrIo:
        return std::make_unique<QIrIo>(module, number);
    case QBaseIoDefs::TypeLedIo:
        return std::make_unique<MyLedIndicatorIo>(module, number);
    case QBaseIoDefs::TypeXhumoComboIo:
        return std::make_unique<MyXhumoComboIo>(module, number);
    case QBaseIoDefs::TypeFanIo:
        return std::make_unique<MyFanIo>(module, number);
    case QBaseIoDefs::TypeOutputC8Io:
        return std::make_unique<QOutputC8Io>(module, number);
    case QBaseIoDefs::TypeSoundIo:
        return std::make_unique<QSoundIo>(module, number);
    case QBaseIoDefs::TypeFyroIo:
        return std::make_unique<QFyroIo>(module, number);
    case QBaseIoDefs::TypeVokenOutIo:
        return std::make_unique<QVokenOutIo>(module, number);
    case QBaseIoDefs::TypeOut10VIo:
        return std::make_unique<QOut10VIo>(module, number);
    case QBaseIoDefs::TypeDmxIo:
        return std::make_unique<QDmxIo>(module, number);
    case QBaseIoDefs::TypeDaliIo:
        return std::make_unique<QDaliIo>(module, number);
    case QBaseIoDefs::TypeVideoIo:
        return std::make_unique<QVideoIo>(module, number);
    case QBaseIoDefs::TypeMovIo:
        return std::make_unique<QMovIo>(module, number);
    case QBaseIoDefs::TypeAccessCtrlIo:
        return std::make_unique<MyAccessCtrlIo>(module, number);
    case QBaseIoDefs::TypeBvokIo:
        return std::make_unique<MyBvokIo>(module, number);
    case QBaseIoDefs::TypeRgbwIo:
        return std::make_unique<MyRgbwIo>(module, number);
    case QBaseIoDefs::TypeGestureIo:
        return std::make_unique<MyGestureIo>(module, number);
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return std::make_unique<MyTorBasicTempoIo>(module, number, 0);
    case QBaseIoDefs::TypeInputTriggerIo:
        return std::make_unique<MyInputTriggerIo>(module, number);
    case QBaseIoDefs::TypePoluIo:
        return std::make_unique<QPoluIo>(module, number);
    case QBaseIoDefs::TypeIn10VIo:
        return std::make_unique<QIn10VIo>(module, number);
    case QBaseIoDefs::TypeLuxIo:
        return std::make_unique<MyLuxIo>(module, number);
    case QBaseIoDefs::TypeHumidityIo:
        return std::make_unique<MyHumidityIo>(module, number);
    case QBaseIoDefs::TypePressureIo:
        return std::make_unique<MyPressureIo>(module, number);
    case QBaseIoDefs::TypeCo2Io:
        return std::make_unique<MyCo2Io>(module, number);
    case QBaseIoDefs::TypeWindIo:
        return std::make_unique<MyWindIo>(module, number);
    case QBaseIoDefs::TypeVarObj:
        // Variables are handed out as QBaseIo too, but take no module: the one given is ignored.
        return std::make_unique<QVarObj>(number);
    case QBaseIoDefs::TypeVarSysObj:
        // Both module and number are ignored here; every call gives the same kind of system
        // variable, VarSysDayNight.
        return std::make_unique<QVarSysObj>(QVarSysObj::VarSysDayNight);
    default:
        // qFatal names the type and aborts, so a missing case shows up at once and callers need
        // not check for null.
        qFatal("no I/O of type %d in this test", type);
        return nullptr;
    }
}

} // namespace TestLinks
