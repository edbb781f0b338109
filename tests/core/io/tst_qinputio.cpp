/*
 * Checks the push-button input QInputIo and its three relatives, MyInputTriggerIo, QMovIo and
 * QIrIo, mostly by running the same table-driven tests on a kind chosen per row. Key events go in
 * through setPushStatus, or setTelecoPushStatus for remote keys, and the tests follow what is
 * stored, what is reported as news, and what the icon and conditions then show. Links hung on an
 * input interact with its long push setting: some force it to stay on, and switching it on
 * rewrites others. The remaining tests compare the parameter stream and the TIn record byte by
 * byte, and prove that key settings and key state stay out of both.
 */
#include "core/io/myinputtriggerio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using StatusQInputIo = MyZvEnum::InputPushStatus;

class TestModuleQInputIo : public QBaseModule
{
public:
    TestModuleQInputIo(QBaseModuleDefs::ModuleType type, quint32 serial, quint16 localAdr)
        : QBaseModule(type, (quint32(type) << 24) | serial, QVersionNumber(1, 0))
    {
        setLocalAdr(localAdr);
    }

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return 0; }
};

// The classes of the push-button input family.
enum IoKind { KindInput, KindTrigger, KindMov, KindIr };

// Returns the object through its base class, so the tests reach the overrides of the derived
// classes by virtual calls. A kind outside the listed ones falls back to a plain QInputIo. The
// caller owns the result; the module is only passed on and may be null.
std::unique_ptr<QInputIo> makeIoQInputIo(int kind, QBaseModule* module, int number)
{
    switch (kind) {
    case KindTrigger:
        return std::make_unique<MyInputTriggerIo>(module, number);
    case KindMov:
        return std::make_unique<QMovIo>(module, number);
    case KindIr:
        return std::make_unique<QIrIo>(module, number);
    default:
        return std::make_unique<QInputIo>(module, number);
    }
}

// One step of a key-event sequence: an event pushed (or a reset when the
// status is Reset) and what the input answers and shows afterwards.
struct PushStep
{
    int status;
    // Second half of the pair given to setPushStatus. When it is false the status is still stored,
    // but the call must not report it.
    bool flag;
    // Expected return value of setPushStatus; not looked at for a reset.
    bool reported;
    bool icon;
    // Expected isInitialStatusReceived after the step. It separates an input that was told "no
    // action" from one that has heard nothing yet, since both hold the same status.
    bool initial;
};
// Lies outside the real event codes, so one status column can hold both events and resets.
constexpr int ResetQInputIo = -1;

constexpr StatusQInputIo NA = MyZvEnum::NO_ACTION;
constexpr StatusQInputIo DC = MyZvEnum::DEB_COURT;
constexpr StatusQInputIo FC = MyZvEnum::FIN_COURT;
constexpr StatusQInputIo DL = MyZvEnum::DEB_LONG;
constexpr StatusQInputIo FL = MyZvEnum::FIN_LONG;
constexpr StatusQInputIo PW = MyZvEnum::PRESSED_WAIT;
constexpr StatusQInputIo TR = MyZvEnum::TRIGGERED;

// After a reset the icon is off and no initial status counts as received. Those two fields are
// checked; flag and reported are only fillers here.
const PushStep ResetStepQInputIo{ResetQInputIo, false, false, false, false};

// One remote-control event of an infrared receiver, or a reset.
struct RemoteStep
{
    int status;
    // Remote key number that goes with the event; ignored when the step is a reset.
    int key;
    bool reported;
};

QByteArray writeParamsQInputIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Only the stream status is returned. Whether the object took over the data is checked separately,
// usually by serialising it again.
QDataStream::Status readParamsQInputIo(QBaseIo& io, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    return in.status();
}

// Version 4 base block of a dynamic I/O with default voice control and no image.
const QByteArray DynamicBaseBlockQInputIo = QByteArray::fromHex("00000004"
                                                        "00000001" "00" "00" "ffffffff"
                                                        "00000000"
                                                        "01"
                                                        "00000000"
                                                        "00000000");

// A link hanging on an input, with the command, type of action and remote
// key the test gives it.
class InputLink : public TestLinkBase
{
public:
    // The remote key defaults to 0, the value used by links of inputs that have no keys. Command
    // and type of action come in as plain numbers so that the data tables can stay compact.
    InputLink(int command, int typeAction, int touche = 0, EnumTypeLink typeLink = TL_IO_IO)
        : TestLinkBase(1)
    {
        setTypeOfLink(typeLink);
        setAction(QBaseLinkDefs::EnumCommand(command));
        setTypeAction(EnumTypeAction(typeAction));
        setTouche(quint8(touche));
    }
};

// {command, type of action, remote key}
struct LinkSetup
{
    int command;
    // In the rows below 1 is push, 2 end of push, 3 long push and 4 end of long push. Rows with 0
    // are there for what their command does on its own.
    int typeAction;
    int touche;
};

// Hangs the links on the input, which owns them from then on.
QList<QBaseLink*> addLinks(QInputIo& io, const QVector<LinkSetup>& setups)
{
    // The returned pointers do not own the links and stay usable only while the input lives. They
    // keep the order of the setups, so a row can name a link by its index.
    QList<QBaseLink*> links;
    for (const LinkSetup& setup : setups) {
        auto* link = new InputLink(setup.command, setup.typeAction, setup.touche);
        io.addLink(link);
        links << link;
    }
    return links;
}

// Names for the setter calls that the settings table can ask for; the switch in settings() turns
// each into one or two calls.
enum SettingOp { LongPushByte5, LongPushOn, LongPushOnThenOff, LongPushOnThenByte0, Inverted, ShortPushForbidden,
                 KeyLongPushOn };

} // namespace

// QFETCH and addColumn carry values through QVariant, which needs these types registered as
// metatypes. The macro specialises a Qt template, so it must stand outside the unnamed namespace
// and before the first use.
Q_DECLARE_METATYPE(QVector<PushStep>)
Q_DECLARE_METATYPE(QVector<RemoteStep>)
Q_DECLARE_METATYPE(QVector<LinkSetup>)

class TestQInputIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults_data();
    void constructorDefaults();
    void pushSequence_data();
    void pushSequence();
    void refusedPushStatus_data();
    void refusedPushStatus();
    void conditions_data();
    void conditions();
    void settings_data();
    void settings();
    void motionDetectorSettings();
    void longPushForced_data();
    void longPushForced();
    void longPushOnMovesPushLinks_data();
    void longPushOnMovesPushLinks();
    void remoteKeyLongPushForced_data();
    void remoteKeyLongPushForced();
    void tempoLink_data();
    void tempoLink();
    void remoteKeyLongPush_data();
    void remoteKeyLongPush();
    void remoteSequence_data();
    void remoteSequence();
    void remoteRefusedStatus();
    void paramBlockBytes_data();
    void paramBlockBytes();
    void paramBlockRoundTrip_data();
    void paramBlockRoundTrip();
    void paramBlockRefused_data();
    void paramBlockRefused();
    void masterRecordBytes_data();
    void masterRecordBytes();
};

void TestQInputIo::constructorDefaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("screen");
    QTest::addColumn<bool>("condition");

    QTest::newRow("push-button") << int(KindInput) << 2 << true << true;
    QTest::newRow("trigger") << int(KindTrigger) << 53 << true << false;
    QTest::newRow("motion sensor") << int(KindMov) << 34 << true << true;
    // For the trigger and the infrared input the condition column is false, yet the test still
    // expects the On and Off entries in the condition map for them. The flag and the map are
    // independent.
    QTest::newRow("infrared input") << int(KindIr) << 9 << false << false;
}

void TestQInputIo::constructorDefaults()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, screen);
    QFETCH(bool, condition);

    TestModuleQInputIo module(QBaseModuleDefs::ModuleType(1), 9, 0x0021);
    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, &module, 4);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(int(io->getIoNum()), 4);
    QCOMPARE(io->isEnableForScreen(), screen);
    QCOMPARE(io->isEnableForCondition(), condition);
    QVERIFY(!io->isEnableForMemo());
    QVERIFY(!io->isEnableForRestore());
    QVERIFY(!io->isEnableForSimulation());
    QVERIFY(!io->isEnableForAmbiance());
    QVERIFY(io->isHiddenScreen());

    const QHash<QString, MyCondition::EnumConditionAction> conditions = io->getConditionMap();
    QCOMPARE(conditions.size(), 2);
    QCOMPARE(conditions.value(QStringLiteral("On")), MyCondition::CondActOn);
    QCOMPARE(conditions.value(QStringLiteral("Off")), MyCondition::CondActOff);

    QVERIFY(io->getIoName().isEmpty());
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    QVERIFY(!io->getInverted());
    QCOMPARE(io->getLongPush(), quint8(0));
    QVERIFY(io->getStartShortPushAllowed());
    // NO_ACTION is the value before any event as well as a possible event, so the initial status
    // flag is checked next to it.
    QCOMPARE(io->getPushStatus(), MyZvEnum::NO_ACTION);
    QVERIFY(!io->isInitialStatusReceived());
    QVERIFY(!io->getIconStatus());
    QCOMPARE(io->getLabelStatus(), QString());
}

void TestQInputIo::pushSequence_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("longPush");
    QTest::addColumn<QVector<PushStep>>("steps");

    // {status, flag, reported, icon, initial status received}
    QTest::newRow("short push: first reported, same not, reset, reported again")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{DC, true, true, true, true}, {DC, true, false, true, true}, ResetStepQInputIo,
                             {DC, true, true, true, true}};
    // The second event carries the flag but is still not reported: it is compared with the stored
    // status, not with the last one reported. A push swallowed this way stays swallowed until the
    // status changes or is reset.
    QTest::newRow("short push with flag off stored, not reported")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{DC, false, false, true, true}, {DC, true, false, true, true}};
    // With long push on, the start of a push is not news, although it is stored and lights the
    // icon. The end of the short push is what gets reported.
    QTest::newRow("short push start with long push on stored, not reported")
        << int(KindInput) << 1 << 8
        << QVector<PushStep>{{DC, true, false, true, true}, {FC, true, true, false, true}};
    // The last step is a real change from DC to FC, but its flag is off, so the status and the
    // icon change without a report.
    QTest::newRow("whole short pushes")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{DC, true, true, true, true}, {FC, true, true, false, true},
                             {DC, true, true, true, true}, {FC, false, false, false, true}};
    // A repeated FC is normally no news. After a reset the same event counts as a first one again.
    QTest::newRow("end of short push: first reported, repeat not")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{FC, true, true, false, true}, {FC, true, false, false, true}, ResetStepQInputIo,
                             {FC, true, true, false, true}};
    QTest::newRow("end of short push first with flag off")
        << int(KindInput) << 1 << 0 << QVector<PushStep>{{FC, false, false, false, true}};
    // Long push on changes the rule for repeats: since the start is not reported, each FC counts
    // as a push of its own. The flag still has the last word, as the third step shows.
    QTest::newRow("end of short push repeated with long push on")
        << int(KindInput) << 1 << 8
        << QVector<PushStep>{{FC, true, true, false, true}, {FC, true, true, false, true},
                             {FC, false, false, false, true}};
    // Type 41 reports a repeated FC even with long push off. The next row runs the same steps on
    // type 38, where the repeat is dropped, so the exception belongs to the module type.
    QTest::newRow("end of short push repeated on module type 41")
        << int(KindInput) << 41 << 0
        << QVector<PushStep>{{FC, true, true, false, true}, {FC, true, true, false, true}};
    QTest::newRow("end of short push repeated on module type 38")
        << int(KindInput) << 38 << 0
        << QVector<PushStep>{{FC, true, true, false, true}, {FC, true, false, false, true}};
    // PW is reported on every arrival, even when nothing changed, unless the flag is off. It
    // lights the icon but does not count as an initial status.
    QTest::newRow("pressed and waiting reported each time, no initial status")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{PW, true, true, true, false}, {PW, true, true, true, false},
                             {PW, false, false, true, false}};
    // TR behaves like a pulse: reported every time, never lighting the icon, and leaving the
    // initial status flag as it was.
    QTest::newRow("trigger reported each time, no initial status")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{TR, true, true, false, false}, {TR, true, true, false, false}, ResetStepQInputIo,
                             {TR, true, true, false, false}};
    // PW does not withdraw an initial status received earlier. The final DC is reported because PW
    // has replaced the stored status in between.
    QTest::newRow("pressed and waiting keeps an earlier initial status")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{DC, true, true, true, true}, {PW, true, true, true, true},
                             {DC, true, true, true, true}};
    // The first NA equals the value stored at construction and is reported all the same, because
    // no initial status had been received. Only the repeat is dropped.
    QTest::newRow("no action: first reported, repeat not")
        << int(KindInput) << 1 << 0
        << QVector<PushStep>{{NA, true, true, false, true}, {NA, true, false, false, true}, ResetStepQInputIo,
                             {NA, true, true, false, true}};
    // Repeats of DL and FL are dropped even with long push on, unlike repeats of FC.
    QTest::newRow("long push start and end")
        << int(KindInput) << 1 << 8
        << QVector<PushStep>{{DL, true, true, true, true}, {DL, true, false, true, true},
                             {FL, true, true, false, true}, {FL, true, false, false, true}, ResetStepQInputIo,
                             {FL, true, true, false, true}};
    QTest::newRow("long push with flag off")
        << int(KindInput) << 1 << 0 << QVector<PushStep>{{DL, false, false, true, true}};
    // PW is reported but turns the icon off here, whereas a plain push-button stays lit. DC and DL
    // light it.
    QTest::newRow("motion detector: only a started push lights")
        << int(KindMov) << 1 << 0
        << QVector<PushStep>{{DC, true, true, true, true}, {DC, true, false, true, true},
                             {PW, true, true, false, true}, {DL, true, true, true, true}, ResetStepQInputIo,
                             {DC, true, true, true, true}};
    // The byte setter used by the test stores 0 on a motion detector, so the 8 of this row has no
    // effect: DC is reported at once and the repeated FC is dropped.
    QTest::newRow("motion detector has no long push")
        << int(KindMov) << 1 << 8
        << QVector<PushStep>{{DC, true, true, true, true}, {FC, true, true, false, true},
                             {FC, true, false, false, true}};
    QTest::newRow("trigger input ignores long push")
        << int(KindTrigger) << 1 << 8
        << QVector<PushStep>{{DC, true, true, true, true}, {DC, true, false, true, true}, ResetStepQInputIo,
                             {DC, true, true, true, true}};
    // These events come in through the ordinary push path without a key number; the remote path
    // has its own sequence test.
    QTest::newRow("infrared input keys")
        << int(KindIr) << 1 << 0
        << QVector<PushStep>{{DC, true, true, true, true}, {DC, true, false, true, true}, ResetStepQInputIo,
                             {DC, true, true, true, true}};
}

void TestQInputIo::pushSequence()
{
    QFETCH(int, kind);
    QFETCH(int, moduleType);
    QFETCH(int, longPush);
    QFETCH(QVector<PushStep>, steps);

    TestModuleQInputIo module(QBaseModuleDefs::ModuleType(moduleType), 3, 0x0040);
    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, &module, 0);
    io->setIoName(QStringLiteral("Key"));
    // The cast picks the setter that stores a byte. The overload taking a bool stores 8 for true
    // and also rewrites links, which is not wanted here.
    io->setLongPush(quint8(longPush));

    for (int i = 0; i < steps.size(); ++i) {
        const PushStep& step = steps.at(i);
        // Names the failing step, because the data row alone does not tell where in the sequence
        // the answer went wrong.
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        if (step.status == ResetQInputIo) {
            io->resetStatus();
            QCOMPARE(io->getPushStatus(), MyZvEnum::NO_ACTION);
        } else {
            QVERIFY2(io->setPushStatus(qMakePair(StatusQInputIo(step.status), step.flag)) == step.reported, where);
            // Checked whether or not the event was reported: an accepted status is stored in both
            // cases.
            QCOMPARE(io->getPushStatus(), StatusQInputIo(step.status));
        }
        QVERIFY2(io->getIconStatus() == step.icon, where);
        QVERIFY2(io->isInitialStatusReceived() == step.initial, where);
        // The label stays empty and the name and node icon stay plain whatever the key does; only
        // the icon status follows the events.
        QCOMPARE(io->getLabelStatus(), QString());
        QCOMPARE(io->getIoName(true), QStringLiteral("Key"));
        QCOMPARE(io->getNodeIcon(true), QStringLiteral(":/Icons/DefaultIco"));
    }
}

void TestQInputIo::refusedPushStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("earlierPush");

    // Without an earlier push the refused event must not count as a first status either.
    QTest::newRow("7 before any status") << 7 << false;
    QTest::newRow("7 after a push") << 7 << true;
    QTest::newRow("large") << 200 << true;
    QTest::newRow("negative") << -1 << true;
}

void TestQInputIo::refusedPushStatus()
{
    QFETCH(int, status);
    QFETCH(bool, earlierPush);

    QInputIo io(nullptr, 1);
    if (earlierPush)
        io.setPushStatus(qMakePair(MyZvEnum::DEB_COURT, true));
    // The message has to be announced before the call that logs it, and the test fails if it does
    // not appear.
    QTest::ignoreMessage(QtDebugMsg, "Error: unauthorised push type for input");
    QVERIFY(!io.setPushStatus(qMakePair(StatusQInputIo(status), true)));
    // A refused status leaves the stored one alone: after a push it is still DEB_COURT, otherwise
    // still NO_ACTION.
    QCOMPARE(io.getPushStatus(), earlierPush ? MyZvEnum::DEB_COURT : MyZvEnum::NO_ACTION);
    QCOMPARE(io.isInitialStatusReceived(), earlierPush);
}

void TestQInputIo::conditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("result");

    // Condition 1 asks for on and 2 for off. The result is 1 for a match, 0 for no match and 2 for
    // a kind of condition the input does not handle. DC, DL and PW count as on; NA, FC, FL and TR
    // count as off.
    QTest::newRow("on, no action") << int(KindInput) << int(NA) << 1 << 0;
    QTest::newRow("on, short push started") << int(KindInput) << int(DC) << 1 << 1;
    QTest::newRow("on, short push ended") << int(KindInput) << int(FC) << 1 << 0;
    QTest::newRow("on, long push started") << int(KindInput) << int(DL) << 1 << 1;
    QTest::newRow("on, long push ended") << int(KindInput) << int(FL) << 1 << 0;
    QTest::newRow("on, pressed and waiting") << int(KindInput) << int(PW) << 1 << 1;
    QTest::newRow("on, triggered") << int(KindInput) << int(TR) << 1 << 0;
    QTest::newRow("off, no action") << int(KindInput) << int(NA) << 2 << 1;
    QTest::newRow("off, short push started") << int(KindInput) << int(DC) << 2 << 0;
    QTest::newRow("off, short push ended") << int(KindInput) << int(FC) << 2 << 1;
    QTest::newRow("off, long push started") << int(KindInput) << int(DL) << 2 << 0;
    QTest::newRow("off, long push ended") << int(KindInput) << int(FL) << 2 << 1;
    QTest::newRow("off, pressed and waiting") << int(KindInput) << int(PW) << 2 << 0;
    QTest::newRow("off, triggered") << int(KindInput) << int(TR) << 2 << 1;
    QTest::newRow("other kind") << int(KindInput) << int(DC) << 5 << 2;
    QTest::newRow("kind none") << int(KindInput) << int(NA) << 0 << 2;
    // The motion detector answers by key state, even where its icon is off.
    QTest::newRow("motion: on, pressed and waiting") << int(KindMov) << int(PW) << 1 << 1;
    QTest::newRow("motion: off, short push started") << int(KindMov) << int(DC) << 2 << 0;
    QTest::newRow("motion: other kind") << int(KindMov) << int(DC) << 11 << 2;
    QTest::newRow("infrared: on, long push started") << int(KindIr) << int(DL) << 1 << 1;
    QTest::newRow("infrared: off, no action") << int(KindIr) << int(NA) << 2 << 1;
    QTest::newRow("infrared: other kind") << int(KindIr) << int(FC) << 3 << 2;
    // The trigger answers 0 to everything, on and off alike. Even an unhandled kind gives 0 rather
    // than 2, so no warning is expected for it.
    QTest::newRow("trigger: on, short push started") << int(KindTrigger) << int(DC) << 1 << 0;
    QTest::newRow("trigger: off, no action") << int(KindTrigger) << int(NA) << 2 << 0;
    QTest::newRow("trigger: other kind") << int(KindTrigger) << int(DC) << 5 << 0;
}

void TestQInputIo::conditions()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(int, condition);
    QFETCH(int, result);

    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, nullptr, 1);
    io->setPushStatus(qMakePair(StatusQInputIo(status), true));
    // The expected text names QInputIo for the motion detector and the infrared input too, since
    // the answer is the shared one.
    if (result == MyCondition::CondNotApplicable)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Action %1 not handled for QInputIo").arg(condition)));
    // The value is not looked at.
    QCOMPARE(int(io->isStatusMatches(MyCondition::EnumConditionAction(condition), QVariant(1))), result);
    QCOMPARE(int(io->isStatusMatches(MyCondition::EnumConditionAction(condition), QVariant())), result);
}

void TestQInputIo::settings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("longPush");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("shortPushAllowed");

    QTest::newRow("long push byte") << int(KindInput) << int(LongPushByte5) << 5 << false << true;
    // The bool setter has a fixed value for on, 8, while the byte setter keeps what it is given,
    // such as 5 in the row above.
    QTest::newRow("long push on stores 8") << int(KindInput) << int(LongPushOn) << 8 << false << true;
    QTest::newRow("long push on then off") << int(KindInput) << int(LongPushOnThenOff) << 0 << false << true;
    QTest::newRow("long push on then byte 0") << int(KindInput) << int(LongPushOnThenByte0) << 0 << false << true;
    QTest::newRow("inverted") << int(KindInput) << int(Inverted) << 0 << true << true;
    QTest::newRow("short push forbidden") << int(KindInput) << int(ShortPushForbidden) << 0 << false << false;
    // The setter with a key number has no effect on an input without keys; the input-wide byte
    // stays 0.
    QTest::newRow("no per-key long push") << int(KindInput) << int(KeyLongPushOn) << 0 << false << true;
    QTest::newRow("trigger: long push byte ignored") << int(KindTrigger) << int(LongPushByte5) << 0 << false << true;
    QTest::newRow("trigger: long push on ignored") << int(KindTrigger) << int(LongPushOn) << 0 << false << true;
    QTest::newRow("trigger: inverted") << int(KindTrigger) << int(Inverted) << 0 << true << true;
    QTest::newRow("trigger: short push setting ignored")
        << int(KindTrigger) << int(ShortPushForbidden) << 0 << false << true;
    // The two setters differ on a motion detector: the byte setter stores 0 whatever it gets,
    // while the bool setter stores 8 as usual.
    QTest::newRow("motion: long push byte stores 0") << int(KindMov) << int(LongPushByte5) << 0 << false << true;
    QTest::newRow("motion: long push on stores 8") << int(KindMov) << int(LongPushOn) << 8 << false << true;
    QTest::newRow("motion: short push always allowed")
        << int(KindMov) << int(ShortPushForbidden) << 0 << false << true;
    QTest::newRow("infrared: long push byte") << int(KindIr) << int(LongPushByte5) << 5 << false << true;
    // The infrared input keeps one setting per remote key beside its input-wide byte, and setting
    // key 3 must not show in the latter.
    QTest::newRow("infrared: per-key long push leaves the byte")
        << int(KindIr) << int(KeyLongPushOn) << 0 << false << true;
    QTest::newRow("infrared: short push forbidden") << int(KindIr) << int(ShortPushForbidden) << 0 << false << false;
}

void TestQInputIo::settings()
{
    QFETCH(int, kind);
    QFETCH(int, op);
    QFETCH(int, longPush);
    QFETCH(bool, inverted);
    QFETCH(bool, shortPushAllowed);

    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, nullptr, 1);
    switch (SettingOp(op)) {
    case LongPushByte5:
        io->setLongPush(quint8(5));
        break;
    case LongPushOn:
        io->setLongPush(true);
        break;
    case LongPushOnThenOff:
        io->setLongPush(true);
        io->setLongPush(false);
        break;
    case LongPushOnThenByte0:
        io->setLongPush(true);
        // The byte 0 switches long push off just as the bool false does, as long as no link forces
        // it on.
        io->setLongPush(quint8(0));
        break;
    case Inverted:
        io->setInverted(true);
        break;
    case ShortPushForbidden:
        io->setStartShortPushAllowed(false);
        break;
    case KeyLongPushOn:
        // The call with two arguments is the per-key setter: key 3, on.
        io->setLongPush(3, true);
        break;
    }
    QCOMPARE(int(io->getLongPush()), longPush);
    QCOMPARE(io->getInverted(), inverted);
    QCOMPARE(io->getStartShortPushAllowed(), shortPushAllowed);
}

// The two flags of the motion detector are stored separately: clearing one must leave the other
// set, and neither may show up as the inverted setting.
void TestQInputIo::motionDetectorSettings()
{
    QMovIo io(nullptr, 1);
    QVERIFY(!io.getLightLed());
    QVERIFY(!io.getHandleSmartDetector());
    io.setLightLed(true);
    io.setHandleSmartDetector(true);
    QVERIFY(io.getLightLed());
    QVERIFY(io.getHandleSmartDetector());
    QVERIFY(!io.getInverted());
    io.setLightLed(false);
    QVERIFY(!io.getLightLed());
    QVERIFY(io.getHandleSmartDetector());
}

void TestQInputIo::longPushForced_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<LinkSetup>>("links");
    QTest::addColumn<int>("except");
    QTest::addColumn<bool>("forcedExcept");
    QTest::addColumn<bool>("forced");

    // except: index of the link left out, -1 for none
    QTest::newRow("no link") << int(KindInput) << QVector<LinkSetup>{} << -1 << false << false;
    QTest::newRow("push link") << int(KindInput) << QVector<LinkSetup>{{2, 1, 0}} << -1 << false << false;
    QTest::newRow("end of push link") << int(KindInput) << QVector<LinkSetup>{{2, 2, 0}} << -1 << false << false;
    QTest::newRow("long push link") << int(KindInput) << QVector<LinkSetup>{{2, 3, 0}} << -1 << true << true;
    QTest::newRow("end of long push link") << int(KindInput) << QVector<LinkSetup>{{7, 4, 0}} << -1 << true << true;
    // The type of action is 0 here, so the command alone makes this link force long push. Commands
    // 4 and 12 further down show that holding a key is not enough by itself.
    QTest::newRow("dimmer function") << int(KindInput) << QVector<LinkSetup>{{6, 0, 0}} << -1 << true << true;
    QTest::newRow("DMX function drop") << int(KindInput) << QVector<LinkSetup>{{76, 0, 0}} << -1 << true << true;
    QTest::newRow("maintain does not force") << int(KindInput) << QVector<LinkSetup>{{4, 0, 0}} << -1 << false << false;
    QTest::newRow("shutter hold does not force")
        << int(KindInput) << QVector<LinkSetup>{{12, 0, 0}} << -1 << false << false;
    // Leaving out link 1 leaves only the plain push link, so the answer is false; with nothing
    // left out it is true.
    QTest::newRow("the only long push link left out")
        << int(KindInput) << QVector<LinkSetup>{{2, 1, 0}, {2, 3, 0}} << 1 << false << true;
    // Link 0 is skipped and link 1 does not force, so the search has to go on to link 2, whose
    // command does.
    QTest::newRow("another forcing link behind the one left out")
        << int(KindInput) << QVector<LinkSetup>{{2, 3, 0}, {2, 1, 0}, {14, 0, 0}} << 0 << true << true;
    QTest::newRow("non-forcing link left out")
        << int(KindInput) << QVector<LinkSetup>{{2, 1, 0}, {2, 4, 0}} << 0 << true << true;
    QTest::newRow("motion detector with a long push link")
        << int(KindMov) << QVector<LinkSetup>{{2, 3, 0}} << -1 << true << true;
    // Asked without a key number, the infrared input looks at the links of all keys, so a link on
    // key 9 is enough.
    QTest::newRow("infrared input, any key") << int(KindIr) << QVector<LinkSetup>{{2, 3, 9}} << -1 << true << true;
    // The trigger answers false even with two links that would force long push on the other kinds.
    QTest::newRow("trigger never forced")
        << int(KindTrigger) << QVector<LinkSetup>{{2, 3, 0}, {6, 0, 0}} << -1 << false << false;
}

void TestQInputIo::longPushForced()
{
    QFETCH(int, kind);
    QFETCH(QVector<LinkSetup>, links);
    QFETCH(int, except);
    QFETCH(bool, forcedExcept);
    QFETCH(bool, forced);

    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, nullptr, 1);
    const QList<QBaseLink*> added = addLinks(*io, links);
    // A null pointer leaves no link out, which is why -1 is turned into nullptr. The second call
    // always asks about the full set.
    QCOMPARE(io->isLongPushForced(except < 0 ? nullptr : added.at(except)), forcedExcept);
    QCOMPARE(io->isLongPushForced(nullptr), forced);
    // Only the infrared receiver knows keys.
    if (kind != KindIr)
        QVERIFY(!io->isLongPushForced(nullptr, 0));

    if (kind == KindInput || kind == KindIr) {
        // A forcing link keeps long push on, whichever setter turns it off.
        io->setLongPush(quint8(5));
        io->setLongPush(false);
        // With a forcing link the value 5 survives the attempt to switch off; without one it drops
        // to 0.
        QCOMPARE(int(io->getLongPush()), forced ? 5 : 0);
        io->setLongPush(quint8(7));
        io->setLongPush(quint8(0));
        QCOMPARE(int(io->getLongPush()), forced ? 7 : 0);
        // A forcing link blocks only the way to 0. Another non-zero byte is taken in either case,
        // so 7 can become 3.
        io->setLongPush(quint8(3));
        QCOMPARE(int(io->getLongPush()), 3);
    }
    // For the motion detector a forcing link holds only against the bool setter, which leaves 8 in
    // place. The byte setter stores 0 even then.
    if (kind == KindMov) {
        io->setLongPush(true);
        io->setLongPush(false);
        QCOMPARE(int(io->getLongPush()), forced ? 8 : 0);
        io->setLongPush(quint8(0));
        QCOMPARE(int(io->getLongPush()), 0);
    }
    if (kind == KindTrigger) {
        io->setLongPush(true);
        QCOMPARE(int(io->getLongPush()), 0);
    }
}

void TestQInputIo::longPushOnMovesPushLinks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<LinkSetup>>("links");
    QTest::addColumn<QVector<LinkSetup>>("after");
    QTest::addColumn<int>("longPush");

    // Only links of type 1 may change, and only in their type: the first two become type 2, while
    // those of types 2 to 6 stay as they are. Commands and positions are kept.
    const QVector<LinkSetup> mixed{{2, 1, 0}, {7, 1, 0}, {2, 3, 0}, {3, 4, 0}, {2, 2, 0}, {6, 5, 0}, {4, 6, 0}};
    QTest::newRow("push links become end of push links")
        << int(KindInput) << mixed
        << QVector<LinkSetup>{{2, 2, 0}, {7, 2, 0}, {2, 3, 0}, {3, 4, 0}, {2, 2, 0}, {6, 5, 0}, {4, 6, 0}} << 8;
    QTest::newRow("motion detector") << int(KindMov) << QVector<LinkSetup>{{41, 1, 0}}
                                     << QVector<LinkSetup>{{41, 2, 0}} << 8;
    // The remote key 4 has to survive the change of type, otherwise the link would answer to
    // another key.
    QTest::newRow("infrared input") << int(KindIr) << QVector<LinkSetup>{{2, 1, 4}}
                                    << QVector<LinkSetup>{{2, 2, 4}} << 8;
    // The trigger ignores the setter altogether: the byte stays 0 and the push link keeps its
    // type.
    QTest::newRow("trigger leaves its links") << int(KindTrigger) << QVector<LinkSetup>{{2, 1, 0}}
                                              << QVector<LinkSetup>{{2, 1, 0}} << 0;
}

void TestQInputIo::longPushOnMovesPushLinks()
{
    QFETCH(int, kind);
    QFETCH(QVector<LinkSetup>, links);
    QFETCH(QVector<LinkSetup>, after);
    QFETCH(int, longPush);

    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, nullptr, 1);
    const QList<QBaseLink*> added = addLinks(*io, links);
    // The links must be attached first, as it is this call that rewrites the ones already present.
    // The pointers in added see the change because the objects are modified in place.
    io->setLongPush(true);
    QCOMPARE(int(io->getLongPush()), longPush);
    for (int i = 0; i < added.size(); ++i) {
        const QByteArray where = QByteArray("link ") + QByteArray::number(i);
        QVERIFY2(int(added.at(i)->getAction()) == after.at(i).command, where);
        QVERIFY2(int(added.at(i)->getTypeAction()) == after.at(i).typeAction, where);
        QVERIFY2(int(added.at(i)->getTouche()) == after.at(i).touche, where);
    }
}

void TestQInputIo::remoteKeyLongPushForced_data()
{
    QTest::addColumn<QVector<LinkSetup>>("links");
    QTest::addColumn<int>("except");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("forced");

    // One set of links for several keys: key 4 forces by type of action, key 7 by command, while
    // key 5 and key 0 have only a plain push link.
    const QVector<LinkSetup> keys{{2, 3, 4}, {2, 1, 5}, {6, 0, 7}, {2, 1, 0}};
    QTest::newRow("long push link of the key") << keys << -1 << 4 << true;
    QTest::newRow("push link of the key") << keys << -1 << 5 << false;
    QTest::newRow("function link of the key") << keys << -1 << 7 << true;
    QTest::newRow("key without link") << keys << -1 << 6 << false;
    QTest::newRow("key 0") << keys << -1 << 0 << false;
    QTest::newRow("long push link of the key left out") << keys << 0 << 4 << false;
    // The link left out belongs to key 4, so the answer for key 7 is unaffected.
    QTest::newRow("other key's link left out") << keys << 0 << 7 << true;
    // Both links of key 9 force long push, so leaving out the first still leaves the second.
    QTest::newRow("two forcing links of one key, first left out")
        << QVector<LinkSetup>{{2, 4, 9}, {2, 3, 9}} << 0 << 9 << true;
}

void TestQInputIo::remoteKeyLongPushForced()
{
    QFETCH(QVector<LinkSetup>, links);
    QFETCH(int, except);
    QFETCH(int, key);
    QFETCH(bool, forced);

    QIrIo io(nullptr, 1);
    const QList<QBaseLink*> added = addLinks(io, links);
    // With a key number, only the links of that key are considered, in contrast to the call
    // without one.
    QCOMPARE(io.isLongPushForced(except < 0 ? nullptr : added.at(except), quint8(key)), forced);
}

void TestQInputIo::tempoLink_data()
{
    QTest::addColumn<QVector<LinkSetup>>("links");
    QTest::addColumn<bool>("tempo");

    QTest::newRow("no link") << QVector<LinkSetup>{} << false;
    // Commands 7, 41 and 73 count as timers, and the type of action plays no part. One such link
    // anywhere in the list is enough; a pulse, command 44, is not a timer.
    QTest::newRow("timer") << QVector<LinkSetup>{{7, 1, 0}} << true;
    QTest::newRow("timer with value") << QVector<LinkSetup>{{41, 2, 0}} << true;
    QTest::newRow("DMX timer behind an on link") << QVector<LinkSetup>{{2, 1, 0}, {73, 1, 0}} << true;
    QTest::newRow("on and maintain") << QVector<LinkSetup>{{2, 1, 0}, {4, 0, 0}} << false;
    QTest::newRow("pulse") << QVector<LinkSetup>{{44, 1, 0}} << false;
}

void TestQInputIo::tempoLink()
{
    QFETCH(QVector<LinkSetup>, links);
    QFETCH(bool, tempo);

    QMovIo io(nullptr, 1);
    addLinks(io, links);
    QCOMPARE(io.hasTempoLink(), tempo);
}

void TestQInputIo::remoteKeyLongPush_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("outOfRange");

    QTest::newRow("first key on") << 1 << true << 8 << false;
    // Keys run from 1 to 33, both ends included. The rows with 0, 34 and -2 lie just outside or
    // below and must be refused.
    QTest::newRow("last key on") << 33 << true << 8 << false;
    QTest::newRow("middle key off") << 17 << false << 0 << false;
    QTest::newRow("key 0") << 0 << true << 0 << true;
    QTest::newRow("key 34") << 34 << true << 0 << true;
    QTest::newRow("negative key") << -2 << true << 0 << true;
}

void TestQInputIo::remoteKeyLongPush()
{
    QFETCH(int, key);
    QFETCH(bool, on);
    QFETCH(int, expected);
    QFETCH(bool, outOfRange);

    QIrIo io(nullptr, 1);
    // A neighbour whose setting must survive.
    io.setLongPush(16, true);
    // Starts a valid key from the opposite setting, so that the call under test has to change
    // something. For the row with key 17, the key is first switched on and must then go back to 0.
    if (key >= 1 && key <= 33)
        io.setLongPush(key, !on);

    const QByteArray message = "key out of range : " + QByteArray::number(key);
    if (outOfRange)
        QTest::ignoreMessage(QtDebugMsg, message.constData());
    // For a key out of range the setter logs one message and the getter logs another, so the
    // message is announced once before each of them.
    io.setLongPush(key, on);
    if (outOfRange)
        QTest::ignoreMessage(QtDebugMsg, message.constData());
    // Reading a key out of range gives 0 besides the message.
    QCOMPARE(int(io.getLongPush(key)), expected);

    QCOMPARE(int(io.getLongPush(16)), 8);
    QCOMPARE(int(io.getLongPush()), 0);
    // A wrong index would hit a neighbour. Every valid key other than the tested one and 16 must
    // still be 0, and so must the input-wide byte checked above.
    for (int other = 1; other <= 33; ++other) {
        if (other != key && other != 16)
            QCOMPARE(int(io.getLongPush(other)), 0);
    }
}

void TestQInputIo::remoteSequence_data()
{
    QTest::addColumn<QVector<RemoteStep>>("steps");

    QTest::newRow("first event reported, same not, reset, reported again")
        << QVector<RemoteStep>{{DC, 5, true}, {DC, 5, false}, {ResetQInputIo, 0, false}, {DC, 5, true}};
    // The event and the key are compared as a pair, so the same DC on key 6 is news after DC on
    // key 5.
    QTest::newRow("other key reported") << QVector<RemoteStep>{{DC, 5, true}, {DC, 6, true}, {DC, 6, false}};
    QTest::newRow("other event of the same key reported")
        << QVector<RemoteStep>{{DC, 5, true}, {FC, 5, true}, {FC, 5, false}, {DC, 5, true}};
    // The pair after construction is also NO_ACTION with key 0. The first event is reported
    // nevertheless, so a first event is recognised by more than comparing pairs.
    QTest::newRow("first event equal to the initial pair reported")
        << QVector<RemoteStep>{{NA, 0, true}, {NA, 0, false}};
}

void TestQInputIo::remoteSequence()
{
    QFETCH(QVector<RemoteStep>, steps);

    QIrIo io(nullptr, 1);
    for (int i = 0; i < steps.size(); ++i) {
        const RemoteStep& step = steps.at(i);
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        if (step.status == ResetQInputIo) {
            io.resetStatus();
            // A reset clears the remembered key as well as the status, and this is what makes the
            // same event reportable again.
            QCOMPARE(io.getTelecoPushStatus(), qMakePair(MyZvEnum::NO_ACTION, qint32(0)));
            QCOMPARE(io.getPushStatus(), MyZvEnum::NO_ACTION);
            QVERIFY(!io.isInitialStatusReceived());
            QVERIFY(!io.getIconStatus());
            continue;
        }
        const MyZvEnum::TelecoPushStatusEvent event(StatusQInputIo(step.status), step.key);
        QVERIFY2(io.setTelecoPushStatus(event) == step.reported, where);
        QCOMPARE(io.getTelecoPushStatus(), event);
        // A remote event also updates the ordinary push status, which the icon is taken from.
        QCOMPARE(io.getPushStatus(), StatusQInputIo(step.status));
        // A remote event alone is no first status for the conditions.
        QVERIFY(!io.isInitialStatusReceived());
        // The icon follows the same rule as a push-button: lit for DC, DL and PW, dark for the
        // rest.
        QCOMPARE(io.getIconStatus(), step.status == DC || step.status == DL || step.status == PW);
        QCOMPARE(io.getLabelStatus(), QString());
    }
}

void TestQInputIo::remoteRefusedStatus()
{
    QIrIo io(nullptr, 1);
    io.setTelecoPushStatus(qMakePair(MyZvEnum::DEB_COURT, qint32(4)));
    QTest::ignoreMessage(QtDebugMsg, "Error: unauthorised push type for input");
    // The key is the same as before, so the only reason for refusal is status 9. Neither the
    // remote pair nor the push status may change.
    QVERIFY(!io.setTelecoPushStatus(qMakePair(StatusQInputIo(9), qint32(4))));
    QCOMPARE(io.getTelecoPushStatus(), qMakePair(MyZvEnum::DEB_COURT, qint32(4)));
    QCOMPARE(io.getPushStatus(), MyZvEnum::DEB_COURT);
}

void TestQInputIo::paramBlockBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("versions");

    QTest::newRow("push-button") << int(KindInput) << QByteArray::fromHex("00000001");
    // The derived classes write a version of their own and then the version of QInputIo, eight
    // bytes before the base block. A plain push-button writes only its own four.
    QTest::newRow("trigger") << int(KindTrigger) << QByteArray::fromHex("0000000100000001");
    QTest::newRow("motion sensor") << int(KindMov) << QByteArray::fromHex("0000000100000001");
    QTest::newRow("infrared input") << int(KindIr) << QByteArray::fromHex("0000000100000001");
}

void TestQInputIo::paramBlockBytes()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, versions);

    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, nullptr, 1);
    io->setIsDynamicIo(true);
    // Settings and key state live elsewhere: none of them is in the record.
    io->setInverted(true);
    io->setLongPush(true);
    io->setStartShortPushAllowed(false);
    io->setPushStatus(qMakePair(MyZvEnum::DEB_COURT, true));
    // The LED and per-key settings exist only on the derived classes, so the concrete type is
    // looked up at run time; for other kinds the cast gives null and the step is skipped.
    if (auto* mov = dynamic_cast<QMovIo*>(io.get()))
        mov->setLightLed(true);
    if (auto* ir = dynamic_cast<QIrIo*>(io.get()))
        ir->setLongPush(2, true);
    QCOMPARE(writeParamsQInputIo(*io).toHex(), (versions + DynamicBaseBlockQInputIo).toHex());
}

void TestQInputIo::paramBlockRoundTrip_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("push-button") << int(KindInput);
    QTest::newRow("trigger") << int(KindTrigger);
    QTest::newRow("motion sensor") << int(KindMov);
    QTest::newRow("infrared input") << int(KindIr);
}

void TestQInputIo::paramBlockRoundTrip()
{
    QFETCH(int, kind);

    const std::unique_ptr<QInputIo> source = makeIoQInputIo(kind, nullptr, 1);
    source->setIsDynamicIo(true);
    source->setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    source->setImageXolm05(QStringLiteral("bouton.png"), QBaseIo::ImageXolm05);
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_SCENE);
    // The accented letters check that the text encoding survives the trip, not just plain ASCII.
    voice.setFriendlyName(QStringLiteral("Entr\u00e9e"));
    source->setParamVoiceControl(voice);
    const QByteArray bytes = writeParamsQInputIo(*source);

    const std::unique_ptr<QInputIo> target = makeIoQInputIo(kind, nullptr, 1);
    QCOMPARE(readParamsQInputIo(*target, bytes), QDataStream::Ok);
    // Writing the target again and comparing bytes covers the image and the voice settings that
    // have no check of their own below.
    QCOMPARE(writeParamsQInputIo(*target), bytes);
    QVERIFY(target->isDynamicIo());
    QCOMPARE(target->getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    QCOMPARE(target->getParamVoiceControl().getFriendlyName(), QStringLiteral("Entr\u00e9e"));
}

void TestQInputIo::paramBlockRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");

    const QByteArray v1 = QByteArray::fromHex("00000001");
    QTest::newRow("push-button version 2")
        << int(KindInput) << QByteArray::fromHex("00000002") + DynamicBaseBlockQInputIo
        << "Version 2 of QInputIo \"Key\" parameters not handled !!" << int(QDataStream::ReadCorruptData);
    QTest::newRow("push-button version cut short")
        << int(KindInput) << QByteArray::fromHex("00") << "Unable to extract version of QInputIo \"Key\" parameters !!"
        << int(QDataStream::ReadPastEnd);
    // The outer version is judged first, so the warning names MyInputTriggerIo although a valid
    // inner version follows.
    QTest::newRow("trigger version 0")
        << int(KindTrigger) << QByteArray::fromHex("00000000") + v1 + DynamicBaseBlockQInputIo
        << "Version 0 of MyInputTriggerIo \"Key\" parameters not handled !!" << int(QDataStream::ReadCorruptData);
    // The outer version 1 is accepted and reading moves on to the inner one. The refusal then
    // comes from the base class and names QInputIo.
    QTest::newRow("trigger with inner version 3")
        << int(KindTrigger) << v1 + QByteArray::fromHex("00000003") + DynamicBaseBlockQInputIo
        << "Version 3 of QInputIo \"Key\" parameters not handled !!" << int(QDataStream::ReadCorruptData);
    QTest::newRow("motion version cut short")
        << int(KindMov) << QByteArray::fromHex("000000") << "Unable to extract version of QMovIo \"Key\" parameters !!"
        << int(QDataStream::ReadPastEnd);
    QTest::newRow("motion version 2")
        << int(KindMov) << QByteArray::fromHex("00000002") + v1 + DynamicBaseBlockQInputIo
        << "Version 2 of QMovIo \"Key\" parameters not handled !!" << int(QDataStream::ReadCorruptData);
    QTest::newRow("infrared version 7")
        << int(KindIr) << QByteArray::fromHex("00000007") + v1 + DynamicBaseBlockQInputIo
        << "Version 7 of QIrIo \"Key\" parameters not handled !!" << int(QDataStream::ReadCorruptData);
    // The first four bytes are a complete outer version, but only two of the four inner bytes
    // follow, so it is the base class that reports the missing data.
    QTest::newRow("infrared inner version cut short")
        << int(KindIr) << v1 + QByteArray::fromHex("0000")
        << "Unable to extract version of QInputIo \"Key\" parameters !!" << int(QDataStream::ReadPastEnd);
}

void TestQInputIo::paramBlockRefused()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, status);

    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, nullptr, 1);
    io->setIoName(QStringLiteral("Key"));
    io->setImageXolm05(QStringLiteral("kept.png"), QBaseIo::ImageXolm05);
    // Taken after the name and image are set, so the later comparison notices if a refused read
    // replaces or clears the image.
    const QByteArray before = writeParamsQInputIo(*io);

    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QCOMPARE(int(readParamsQInputIo(*io, bytes)), status);
    QCOMPARE(writeParamsQInputIo(*io), before);
    // The refused blocks with a body describe a dynamic I/O, so this flag would be true if reading
    // had gone on past the bad version.
    QVERIFY(!io->isDynamicIo());
}

void TestQInputIo::masterRecordBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");

    // A different number per kind shows that the record takes it from the object; it ends up in
    // the fifth byte.
    QTest::newRow("push-button") << int(KindInput) << 5;
    QTest::newRow("trigger") << int(KindTrigger) << 0;
    QTest::newRow("motion sensor") << int(KindMov) << 1;
    QTest::newRow("infrared input") << int(KindIr) << 12;
}

void TestQInputIo::masterRecordBytes()
{
    QFETCH(int, kind);
    QFETCH(int, number);

    TestModuleQInputIo module(QBaseModuleDefs::ModuleType(1), 0x77, 0x1234);
    const std::unique_ptr<QInputIo> io = makeIoQInputIo(kind, &module, number);
    io->setIoName(QStringLiteral("Touche 1"));
    io->setImage(0x0A0B, 0);
    io->setConso(3);
    // Simulation and restore are not allowed on inputs; the settings of the
    // key go to their own master-table fields, written elsewhere.
    io->setSimulation(true);
    io->setRestored(true);
    io->setInverted(true);
    // Long push and the push status are set only to prove that they leave the record unchanged.
    // The filler comparison would show them if they were written.
    io->setLongPush(true);
    io->setPushStatus(qMakePair(MyZvEnum::DEB_COURT, true));

    TIn record;
    // Bytes that fillStructFromObject does not write keep 0xAA, and the expected array has the
    // same filler, so the test also fixes which bytes are left alone.
    std::memset(&record, 0xAA, sizeof(record));
    io->fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));

    // In use, hidden on screens, local address and number little-endian.
    QByteArray expected(int(sizeof(TIn)), '\xAA');
    // For number 5 the start reads 01 04 34 12 05 00, with address 0x1234 stored low byte first.
    // The flag byte is 04 alone: the simulation and restore requests above add no bits.
    expected.replace(0, 6, QByteArray::fromHex("01043412") + char(number) + '\0');
    // Image 0x0A0B at index 0 becomes 0b 0a, and the six bytes after it are written as zero rather
    // than left as filler.
    expected.replace(12, 8, QByteArray::fromHex("0b0a000000000000"));
    expected.replace(30, 2, QByteArray::fromHex("0300"));
    // The name is 8 characters plus the closing zero, so nine bytes are replaced.
    expected.replace(36, 9, QByteArray("Touche 1") + '\0');
    QCOMPARE(bytes.toHex(), expected.toHex());

    const std::unique_ptr<QInputIo> copy = makeIoQInputIo(kind, &module, number);
    // Inputs are hidden by default, so the flag is cleared first; the check for hidden below then
    // proves that it came from the record.
    copy->setHiddenScreen(false);
    QVERIFY(copy->setDataFromStruct(&record, nullptr));
    QCOMPARE(copy->getIoName(), QStringLiteral("Touche 1"));
    QVERIFY(copy->isHiddenScreen());
    QCOMPARE(copy->getImage(0), quint16(0x0A0B));
    // The source was inverted with long push on, but the record carries neither, so the copy keeps
    // its defaults.
    QVERIFY(!copy->getInverted());
    QCOMPARE(copy->getLongPush(), quint8(0));
}

AMBERVAULT_TEST_APPLESS(TestQInputIo)
#include "tst_qinputio.moc"
