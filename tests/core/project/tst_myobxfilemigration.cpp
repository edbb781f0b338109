/*
 * Runs the conversion passes of MyObxFileMigration on small projects built in memory, mostly one
 * pass at a time and in some tests through the whole check. MigrationProject holds the project,
 * MigrationSlotModule and linkMigration fill it with I/Os and links, and the report left in the
 * project's conversion info is read back as codes and entries. A typical test builds its objects,
 * calls a pass, then compares both the changed objects and the report. Several tests call a patch
 * twice to show that the second call finds nothing to do. Expected log lines have to be announced
 * before the call that writes them, because QtTest fails a test whose announced message never
 * arrives.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/project/myobxfilemigration.h"

#include "core/io/myanaloginmodbusio.h"
#include "core/io/qdmxio.h"
#include "core/io/mypowersupplyio.h"
#include "core/io/qbaseio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myethcfg.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamxupok.h"
#include "core/params/qparamsensor.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myluamodbusitem.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// Named, not anonymous: the tests hold pointers to these fixtures.
namespace ObxMigrationFixtures {

using Info = myObxConversionInfo;

// The type goes into the top byte and the serial into the low 24 bits: type 84 (0x54) with serial
// 10 gives 0x5400000A. The serial is not masked, so it must stay below 0x1000000 or it would alter
// the type byte.
quint32 adrMigration(quint32 type, quint32 serial)
{
    return (type << 24) | serial;
}

// A module of any type presenting the I/Os it is given, in order; it owns them.
class MigrationSlotModule : public QBaseModule
{
public:
    // The type is handed to the base class and also packed into the address, so the two cannot
    // disagree.
    MigrationSlotModule(QBaseModuleDefs::ModuleType type, quint32 serial, const QVersionNumber& version = QVersionNumber(1))
        : QBaseModule(type, adrMigration(type, serial), version)
    {
    }
    // The I/Os must come from new and must not be deleted by a test. Null entries do no harm here,
    // since deleting a null pointer does nothing.
    ~MigrationSlotModule() override { qDeleteAll(m_ios); }

    // Returns the pointer with its own type, so a test can create an I/O, store it and go on using
    // its specific methods in one expression. Passing a bare nullptr gives the compiler nothing to
    // deduce T from, so an empty slot needs the type spelled out, as in add<QInputIo>(nullptr).
    template <typename T>
    T* add(T* io)
    {
        // The place in this list is the index that getIo() answers to. It is not compared with the
        // index the I/O received in its own constructor, and the two do differ in some tests.
        m_ios.append(io);
        return io;
    }

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    // Empty slots count here, while the overload taking a type skips them. The sum over the types
    // can therefore be lower than this number.
    int getNumberOfIo() const override { return m_ios.size(); }
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override
    {
        int count = 0;
        for (const QBaseIo* io : m_ios)
            count += io && io->getQBaseIoType() == type ? 1 : 0;
        return count;
    }
    // An index outside the list gives a null pointer, just as an empty slot does, so a caller
    // walking the indexes has to test for null in both cases.
    QBaseIo* getIo(int index) const override { return m_ios.value(index); }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override
    {
        for (QBaseIo* io : m_ios) {
            // The order of the conditions matters: index is only counted down once the type
            // matches. With input, sensor, input and a request for input number 1, the first input
            // takes index from 1 to 0, the sensor leaves it alone, and the second input is
            // returned.
            if (io && io->getQBaseIoType() == type && index-- == 0)
                return io;
        }
        return nullptr;
    }
    // Gives the place among all the I/Os, not among those of the same type, and -1 for an I/O this
    // module does not hold. The cast is there only because the list stores non-const pointers;
    // nothing is changed through it.
    int getIoTypeIndex(const QBaseIo* io) const override { return m_ios.indexOf(const_cast<QBaseIo*>(io)); }

private:
    // Owned by the module. A null entry stands for an empty slot and keeps the indexes of the I/Os
    // after it unchanged.
    QList<QBaseIo*> m_ios;
};

// A project with one master, every web service off and an empty report, so
// each test sees only what its own objects cause.
struct MigrationProject
{
    // Passing false leaves the module list empty and master null, which is what the test of the
    // missing master needs. A test that uses fixture.master must keep the default.
    MigrationProject(bool withMaster = true)
    {
        // The settings are edited on a local copy, so they reach the project only through the
        // setter that follows. The same holds for the DynDNS settings below.
        MyNtpInfo ntp = project.getParamGlobal().getNtpInfo();
        ntp.setEnabled(false);
        project.getParamGlobal().setNtpInfo(ntp);
        MyDynDnsItem dyn = project.getParamGlobal().getDynDnsItem();
        dyn.setEnabled(false);
        project.getParamGlobal().setDynDnsItem(dyn);
        // The cloud setting is a number, not a flag: webServices() expects both 0 and 255 to count
        // as inactive and 1 as active.
        project.getParamGlobal().setCloudAllowed(0);
        if (withMaster) {
            // Serial 10 is lower than the serials given to second masters in this suite (20 and
            // 0x30). Tests that expect this one to be the main master, or to be reported first,
            // depend on that.
            master = new MyJerv04Module(adrMigration(84, 10), QVersionNumber(3));
            project.addModule(master);
        }
    }

    // The module is added without a parent. In a whole check such a module gets one and an entry
    // with code 15, so a test that wants neither must call assignNewParentModule() itself.
    MigrationSlotModule* module(QBaseModuleDefs::ModuleType type, quint32 serial,
                                const QVersionNumber& version = QVersionNumber(1))
    {
        auto* created = new MigrationSlotModule(type, serial, version);
        project.addModule(created);
        return created;
    }

    // Flattens the report into plain numbers, so one comparison covers how many entries there are,
    // which they are and in what order.
    QList<int> codes() const
    {
        QList<int> out;
        for (const Info::ErrorItem& item : project.getConversionInfoConst().getErrors())
            out.append(int(item.code));
        return out;
    }

    // The index must be lower than the number of entries, since at() accepts no other. The tests
    // compare the codes or the count first; a failed QCOMPARE leaves the test function, so a
    // missing entry is not read.
    const Info::ErrorItem& entry(int index) const { return project.getConversionInfoConst().getErrors().at(index); }

    // Runs the whole check as for a project saved with the given version. With the default 59 none
    // of the steps listed in versionGating_data() applies, which leaves the checks that do not
    // depend on the version. The flag starts as false, so a true result can only come from the
    // check.
    bool run(quint32 version = 59)
    {
        bool modified = false;
        MyObxFileMigration::checkObxForMigration(project, modified, version);
        return modified;
    }

    MyObxManager project;
    // Null when the fixture was built without a master. The test of that case looks the created
    // one up in the module list instead.
    MyJerv04Module* master = nullptr;
};

// Builds a link and hands it to the owner, which may also be a variable object. The input values
// are qint8, so they range from -128 to 127. The type of the link is not set here: tests of
// on-change links call setTypeOfLink() on the returned pointer.
TestOutputLink* linkMigration(QBaseIo* owner, QBaseLink::EnumTypeAction action, qint8 value1 = 0, qint8 value2 = 0)
{
    auto* link = new TestOutputLink;
    link->setTypeAction(action);
    link->setInputValue1(value1);
    link->setInputValue2(value2);
    // The returned pointer is read again after a pass has run. This works as long as passes change
    // links in place instead of replacing them.
    owner->addLink(link);
    return link;
}

} // namespace ObxMigrationFixtures

using namespace ObxMigrationFixtures;

// QtTest runs each private slot as a test, feeds it the rows of the slot with the same name plus
// _data, and calls init() before every row. Each test or row therefore builds its own
// MigrationProject, and no project state is carried from one to the next.
class TestMyObxFileMigration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyProjectGainsMaster();
    void versionGating_data();
    void versionGating();
    void betweenLinks_data();
    void betweenLinks();
    void inputsHiddenInThreePasses();
    void notificationsAndCards();
    void plainWireService_data();
    void plainWireService();
    void sensorProfiles_data();
    void sensorProfiles();
    void dmxInterfaceVersion_data();
    void dmxInterfaceVersion();
    void emptyDmxGroup();
    void mixedDmxGroup_data();
    void mixedDmxGroup();
    void modbusRegisters();
    void modbusRegistersInWholeCheck_data();
    void modbusRegistersInWholeCheck();
    void webServices_data();
    void webServices();
    void parentModules();
    void doorStations_data();
    void doorStations();
    void onChangeLinks_data();
    void onChangeLinks();
    void onChangeLinksInWholeCheck_data();
    void onChangeLinksInWholeCheck();
    void onChangeLinksAmongManyIos_data();
    void onChangeLinksAmongManyIos();
    void zoneModes();
    void twiceWithCurrentVersion();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyObxFileMigration::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyObxFileMigration::emptyProjectGainsMaster()
{
    // At 41 every step of versionGating_data() applies and at 59 none does, so the two runs
    // together show that the master is created whatever the version.
    for (const quint32 version : {41u, 59u}) {
        MigrationProject fixture(false);
        // A spy records only what is emitted after it was created, so it has to exist before the
        // check runs.
        QSignalSpy spy(&fixture.project, &MyObxManager::modified);
        QVERIFY(fixture.run(version));
        QCOMPARE(fixture.project.getModuleList().size(), 1);
        const QBaseModule* master = fixture.project.getModuleList().first();
        QCOMPARE(int(master->getModuleType()), 84);
        // This is type 84 (0x54) in the top byte with serial 0, the address of a master that
        // stands for no particular device.
        QCOMPARE(master->getAbsoluteAdr(), 0x54000000u);
        QCOMPARE(master->getVersion(), QVersionNumber(0));
        // The type number alone would also fit a plain QBaseModule carrying it; the cast proves
        // that the object has the real master class.
        QVERIFY(dynamic_cast<const MyJerv04Module*>(master));
        // Adding the master leaves no report entry. It shows only in the returned flag and in the
        // modified signal checked below.
        QCOMPARE(fixture.project.getConversionInfoConst().getNumberofInfo(), 0);
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toBool(), true);
    }
}

void TestMyObxFileMigration::versionGating_data()
{
    // Each flag column says whether that step must take effect for a project of the given version.
    // The rows stand on both sides of each limit: the first step stops between 41 and 42, power
    // and increment between 46 and 47, inputs between 47 and 48, and renumbering between 56 and
    // 57.
    QTest::addColumn<quint32>("version");
    QTest::addColumn<bool>("between");   // step 2
    QTest::addColumn<bool>("power");     // step 3
    QTest::addColumn<bool>("increment"); // step 4
    QTest::addColumn<bool>("inputs");    // step 5
    QTest::addColumn<bool>("renumber");  // step 6

    QTest::newRow("41") << 41u << true << true << true << true << true;
    QTest::newRow("42") << 42u << false << true << true << true << true;
    QTest::newRow("46") << 46u << false << true << true << true << true;
    // The one row where steps 3 and 4 are already off while step 5 still applies, so the limits
    // cannot be merged without failing here.
    QTest::newRow("47") << 47u << false << false << false << true << true;
    QTest::newRow("48") << 48u << false << false << false << false << true;
    QTest::newRow("56") << 56u << false << false << false << false << true;
    QTest::newRow("57") << 57u << false << false << false << false << false;
    QTest::newRow("59") << 59u << false << false << false << false << false;
}

// One project holds a candidate for every step, and each effect is compared with its column. A
// step that is skipped by mistake fails the row, and so does one that runs for a version that
// should not get it.
void TestMyObxFileMigration::versionGating()
{
    QFETCH(quint32, version);
    QFETCH(bool, between);
    QFETCH(bool, power);
    QFETCH(bool, increment);
    QFETCH(bool, inputs);
    QFETCH(bool, renumber);

    MigrationProject fixture;
    // The sensor's increment is later compared with this value. Rows from 47 on expect the two to
    // differ, so the default set here must not be the increment a new sensor starts with.
    fixture.project.getParamGlobal().setDefautIncStep(1.0);
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, 3);
    // Without a parent, the check would assign one and report the project as modified in every
    // row, and the comparison of the modified flag at the end would no longer speak for the five
    // steps alone.
    module->assignNewParentModule(fixture.master);
    QIn10VIo* analog = module->add(new QIn10VIo(module, 0));
    // If step 2 runs, 10 and 60 become 11 and 59; otherwise both stay as they are.
    TestOutputLink* link = linkMigration(analog, QBaseLink::TA_VALUE_BETWEEN, 10, 60);
    MyPowerSupplyIo* supply = module->add(new MyPowerSupplyIo(module, 1));
    QTempIo* sensor = module->add(new QTempIo(module, 2));
    QInputIo* input = module->add(new QInputIo(module, 3));
    // Both I/Os are made visible explicitly, so a hidden one after the run can only be the work of
    // step 3 for the supply or step 5 for the input.
    supply->setHiddenScreen(false);
    input->setHiddenScreen(false);
    auto* notification = new MyCloudNotificationObj();
    fixture.project.addCloudNotif(notification);
    // Taken before the run, because the step is recognised only by the address being different
    // afterwards.
    const quint32 notifAddress = notification->getAbsAddr();
    // Announced only for versions that renumber. In the other rows the message must not come, and
    // waiting for it would fail the test.
    if (renumber)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^@#@#@#@ Converting Notif"));

    const bool modified = fixture.run(version);

    QCOMPARE(link->getInputValue1() == 11 && link->getInputValue2() == 59, between);
    QCOMPARE(supply->isHiddenScreen(), power);
    QCOMPARE(supply->getImage(0) == 235 && supply->getImage(1) == 233, power);
    QCOMPARE(sensor->getSetPointIncrement() == 1.0f, increment);
    QCOMPARE(input->isHiddenScreen(), inputs);
    // Code 8 is also used when the PlainWire service is switched off, but that takes a second
    // master or an XUPOK02, and this project has neither. Here the code can only come from the
    // hidden input.
    QCOMPARE(fixture.codes().contains(8), inputs);
    QCOMPARE(notification->getAbsAddr() != notifAddress, renumber);
    // For 57 and 59 the whole expression is false, so this also demands that the checks without a
    // version limit leave this project untouched.
    QCOMPARE(modified, between || power || increment || inputs || renumber);
}

void TestMyObxFileMigration::betweenLinks_data()
{
    QTest::addColumn<int>("value1");
    QTest::addColumn<int>("value2");
    QTest::addColumn<int>("expected1");
    QTest::addColumn<int>("expected2");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("modified");

    // The old test excluded both bounds, so 40 and 41 had no whole number between them and the
    // link could not fire. Moving the bounds inwards would give 41 and 40, so the values stay and
    // the link is reported. The project counts as modified although the numbers are the same.
    QTest::newRow("40 41 never fired") << 40 << 41 << 40 << 41 << true << true;
    QTest::newRow("equal values") << 7 << 7 << 7 << 7 << true << true;
    // Values 11 to 59 matched when the bounds were excluded. With the bounds included, storing 11
    // and 59 keeps exactly that set, so nothing has to be reported.
    QTest::newRow("10 60 inclusive") << 10 << 60 << 11 << 59 << false << true;
    // The first value is above the second. Such a link is left as it is, without an entry and
    // without marking the project as modified.
    QTest::newRow("100 0 kept") << 100 << 0 << 100 << 0 << false << false;
    QTest::newRow("negative bounds") << -20 << -5 << -19 << -5 << false << true;
}

void TestMyObxFileMigration::betweenLinks()
{
    QFETCH(int, value1);
    QFETCH(int, value2);
    QFETCH(int, expected1);
    QFETCH(int, expected2);
    QFETCH(bool, reported);
    QFETCH(bool, modified);

    MigrationProject fixture;
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, 3);
    QIn10VIo* analog = module->add(new QIn10VIo(module, 0));
    TestOutputLink* link = linkMigration(analog, QBaseLink::TA_VALUE_BETWEEN, qint8(value1), qint8(value2));
    // Same I/O and same values, but another action: the pass has to choose links by their action
    // and must not touch this one.
    TestOutputLink* other = linkMigration(analog, QBaseLink::TA_VALUE_ABOVE, 10, 60);

    bool changed = false;
    // Calls the step directly, so the version plays no part and nothing else adds to the report.
    MyObxFileMigration::patchAnlogInIoFctAnalogBetween(fixture.project, changed);

    QCOMPARE(int(link->getInputValue1()), expected1);
    QCOMPARE(int(link->getInputValue2()), expected2);
    QCOMPARE(int(other->getInputValue1()), 10);
    QCOMPARE(int(other->getInputValue2()), 60);
    QCOMPARE(changed, modified);
    QCOMPARE(fixture.project.getConversionInfoConst().getNumberofInfo(), reported ? 1 : 0);
    if (reported) {
        const Info::ErrorItem& item = fixture.entry(0);
        QCOMPARE(int(item.code), 1);
        QCOMPARE(int(item.level), 2);
        // This entry carries no address. The I/O and the link can be identified only from the
        // description, which is why the text is compared in full.
        QCOMPARE(item.object, quint64(0));
        QCOMPARE(item.description,
                 QStringLiteral("The link on %1 (%2) was previously never executed. Now it will be correctly handled. "
                                "Please check this link!")
                     .arg(analog->getNameWithAddress(false, false, false), link->getDescription(false, false)));
    }
}

void TestMyObxFileMigration::inputsHiddenInThreePasses()
{
    MigrationProject fixture;
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, 3);
    // The I/Os are added in the reverse of the order in which they are reported. The entries
    // checked below therefore prove that the passes go by kind of input and not by slot.
    QIrIo* infrared = module->add(new QIrIo(module, 0));
    QMovIo* motion = module->add(new QMovIo(module, 1));
    QInputIo* button = module->add(new QInputIo(module, 2));
    // Already hidden, so it must produce no entry: four I/Os, but three codes.
    QInputIo* hidden = module->add(new QInputIo(module, 3));
    infrared->setHiddenScreen(false);
    motion->setHiddenScreen(false);
    button->setHiddenScreen(false);
    hidden->setHiddenScreen(true);
    // The description quotes this name, which makes the expected text independent of how a default
    // name is built.
    button->setIoName(QStringLiteral("Door"));

    bool changed = false;
    MyObxFileMigration::patchInputIoDefaultParam(fixture.project, changed);

    QVERIFY(changed);
    QVERIFY(infrared->isHiddenScreen() && motion->isHiddenScreen() && button->isHiddenScreen());
    // Push buttons first, then motion sensors, then infrared inputs.
    QCOMPARE(fixture.codes(), (QList<int>{8, 8, 8}));
    QCOMPARE(fixture.entry(0).object, button->getExtendedAddr());
    QCOMPARE(fixture.entry(1).object, motion->getExtendedAddr());
    QCOMPARE(fixture.entry(2).object, infrared->getExtendedAddr());
    QCOMPARE(int(fixture.entry(0).level), 2);
    QCOMPARE(fixture.entry(0).description,
             QStringLiteral("The input 'Door' is now hidden by default in the default house layout of XOLM0x modules."));

    // The hidden flag itself records that the work is done. A second call finds no visible input,
    // changes nothing and keeps the report at three entries.
    bool again = false;
    MyObxFileMigration::patchInputIoDefaultParam(fixture.project, again);
    QVERIFY(!again);
    QCOMPARE(fixture.codes().size(), 3);
}

void TestMyObxFileMigration::notificationsAndCards()
{
    MigrationProject fixture;
    MyParamGlobal& global = fixture.project.getParamGlobal();
    // Draws some serials first so that the counter is not fresh. The numbers expected below still
    // follow from the card with serial 0x1A and not from this count.
    for (int i = 0; i < 5; ++i)
        global.getNextUniqueSerial();
    auto* notification = new MyCloudNotificationObj();
    notification->setName(QStringLiteral("Alarm"));
    fixture.project.addCloudNotif(notification);
    // Two cards that differ in their serial: 0x00001A has to survive the pass, while 0xFFFFFF has
    // to be replaced.
    auto kept = QSharedPointer<MyCardAccessItem>::create(0xEF00000000000000ull, 0x00001A);
    auto renumbered = QSharedPointer<MyCardAccessItem>::create(0xEF00000000000000ull, 0xFFFFFF);
    // The literal is split because a \x escape swallows every hex digit that follows, and A and B
    // are hex digits. Written in one piece, the first byte would not be 0x01. The length 3 covers
    // that byte and the two letters.
    fixture.project.addCardAccessItem(QByteArray("\x01" "AA", 3), kept);
    fixture.project.addCardAccessItem(QByteArray("\x01" "BB", 3), renumbered);
    const quint32 keptAddress = kept->getAbsAddr();
    // The top byte holds the type and must survive; only the low 24 bits are exchanged for a new
    // serial.
    const quint32 notifType = notification->getAbsAddr() & 0xFF000000u;
    const quint32 cardType = renumbered->getAbsAddr() & 0xFF000000u;

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^@#@#@#@ Converting Notif Alarm [0-9a-f]+ to USN [0-9a-f]+$"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^@#@#@#@ Converting Card token .* [0-9a-f]+ to USN [0-9a-f]+$"));
    bool changed = false;
    MyObxFileMigration::patchZvIoObjectAbsAdrFromZv2offset(fixture.project, changed);

    QVERIFY(changed);
    // The kept card's serial (0x1A) was reserved when it was added: the new
    // serials come after it.
    QCOMPARE(notification->getAbsAddr(), notifType | 0x1Bu);
    // The low 32 bits of the extended address have to follow the new absolute address, or lookups
    // by either one would disagree.
    QCOMPARE(notification->getExtendedAddr() & 0xFFFFFFFFu, quint64(notifType | 0x1Bu));
    QCOMPARE(kept->getAbsAddr(), keptAddress);
    QCOMPARE(renumbered->getAbsAddr(), cardType | 0x1Cu);
    QCOMPARE(fixture.project.getConversionInfoConst().getNumberofInfo(), 0);

    // Every notification is renumbered again, even one holding a unique serial.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^@#@#@#@ Converting Notif"));
    MyObxFileMigration::patchZvIoObjectAbsAdrFromZv2offset(fixture.project, changed);
    // The notification moves on to 0x1D, the next free serial after the card's 0x1C. The card
    // already has an ordinary serial and keeps it, so only one message was announced for this
    // call.
    QCOMPARE(notification->getAbsAddr(), notifType | 0x1Du);
    QCOMPARE(renumbered->getAbsAddr(), cardType | 0x1Cu);
}

void TestMyObxFileMigration::plainWireService_data()
{
    QTest::addColumn<bool>("secondMaster");
    QTest::addColumn<bool>("upok");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("bothWithService");

    // The service may stay only where a single master stands alone. A second master or a network
    // module each suffices to have it cleared.
    QTest::newRow("single master") << false << false << false << false;
    QTest::newRow("two masters") << true << false << true << false;
    QTest::newRow("network module") << false << true << true << false;
    // Both masters carry the service here, so both are cleared and each gets its own entry.
    QTest::newRow("two masters with the service") << true << false << true << true;
}

void TestMyObxFileMigration::plainWireService()
{
    QFETCH(bool, secondMaster);
    QFETCH(bool, upok);
    QFETCH(bool, cleared);
    QFETCH(bool, bothWithService);

    MigrationProject fixture;
    // Two options are set so that the test can tell clearing one of them from resetting them all:
    // ServiceConfigWss must still be there afterwards.
    const MyParamXupok::ServiceOptions options = MyParamXupok::ServicePlainWireWss | MyParamXupok::ServiceConfigWss;
    fixture.master->getXupokParamRef().setServiceOptions(options);
    MyJerv04Module* other = nullptr;
    if (secondMaster) {
        other = new MyJerv04Module(adrMigration(84, 20), QVersionNumber(3));
        // Without the service there is nothing to switch off, so this master gets no entry even
        // though its presence triggers the clearing on the other one.
        other->getXupokParamRef().setServiceOptions(bothWithService ? options : MyParamXupok::ServiceConfigWss);
        fixture.project.addModule(other);
    }
    if (upok)
        fixture.project.addModule(new MyUpok02Module(adrMigration(93, 4), QVersionNumber(1)));

    bool changed = false;
    MyObxFileMigration::disableNavexServiceInXjerv(fixture.project, changed);

    QCOMPARE(changed, cleared);
    QCOMPARE(fixture.master->getXupokParam().getServiceOptions(),
             cleared ? MyParamXupok::ServiceOptions(MyParamXupok::ServiceConfigWss) : options);
    if (other)
        QCOMPARE(other->getXupokParam().getServiceOptions(), MyParamXupok::ServiceOptions(MyParamXupok::ServiceConfigWss));
    // One entry per master, in the order of their addresses.
    QList<MyJerv04Module*> reported;
    // The first master has address 0x5400000A and the second 0x54000014, so the first is expected
    // ahead of the second.
    if (cleared)
        reported.append(fixture.master);
    if (bothWithService)
        reported.append(other);
    QList<int> codes;
    for (int k = 0; k < reported.size(); ++k)
        codes.append(8);
    QCOMPARE(fixture.codes(), codes);
    for (int k = 0; k < reported.size(); ++k) {
        QCOMPARE(int(fixture.entry(k).level), int(myObxConversionInfo::LevelInfo));
        QCOMPARE(fixture.entry(k).object, reported.at(k)->getExtendedAddr());
        QCOMPARE(fixture.entry(k).description,
                 QStringLiteral("The PlainWire service has been disabled on the %1 due to presence of the XUPOK02 in "
                                "application or the multi-Master mode !")
                     .arg(reported.at(k)->getModuleNameWithAdr(false, false)));
    }
}

void TestMyObxFileMigration::sensorProfiles_data()
{
    // The value doubles as a switch: anything from 0 up is cast to a link command, and -1 leaves
    // the sensor without regulation.
    QTest::addColumn<int>("action"); // -1: no regulation link
    QTest::addColumn<QStringList>("texts");

    const QString heating = QStringLiteral("At least one heating profile is not set for some days or comfort mode while "
                                           "heating regulation is used !");
    const QString cooling = QStringLiteral("At least one cooling profile is not set for some days or comfort mode while "
                                           "cooling regulation is used !");
    QTest::newRow("no regulation") << -1 << QStringList();
    QTest::newRow("heating") << int(QBaseLinkDefs::CMDDIRECTE) << QStringList{heating};
    QTest::newRow("cooling") << int(QBaseLinkDefs::CMDINVERSE) << QStringList{cooling};
    // A mixed command uses both kinds of profile, so it yields two entries, heating before
    // cooling.
    QTest::newRow("mixed") << int(QBaseLinkDefs::CMDDIRECTMIX) << QStringList{heating, cooling};
}

void TestMyObxFileMigration::sensorProfiles()
{
    QFETCH(int, action);
    QFETCH(QStringList, texts);

    MigrationProject fixture;
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, 3);
    // A new sensor has no profiles set. The row without a regulation link shows that this alone is
    // not reported; it matters only once a link makes use of the profiles.
    QTempIo* sensor = module->add(new QTempIo(module, 0));
    QInputIo* output = module->add(new QInputIo(module, 1));
    if (action >= 0) {
        auto* link = new QRegulationLink(nullptr, sensor, static_cast<QBaseIo*>(output));
        link->setAction(QBaseLinkDefs::EnumCommand(action));
        sensor->addRegulationLink(link);
    }

    MyObxFileMigration::checkQTempIoProfiles(fixture.project);

    const QString prefix = sensor->getNameWithAddress(false, false, false) + QStringLiteral(" : ");
    // The count is checked before the loop, both to catch surplus entries and to keep entry(i)
    // within the report.
    QCOMPARE(fixture.project.getConversionInfoConst().getNumberofInfo(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(int(fixture.entry(i).code), 9);
        QCOMPARE(int(fixture.entry(i).level), 2);
        QCOMPARE(fixture.entry(i).object, sensor->getExtendedAddr());
        QCOMPARE(fixture.entry(i).description, prefix + texts.at(i));
    }
}

void TestMyObxFileMigration::dmxInterfaceVersion_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("reported");

    // An empty version number sorts below 14, so a module whose version is not known is treated as
    // too old.
    QTest::newRow("no version") << QVersionNumber() << true;
    // Versions are compared part by part from the left, so 13.2 is below 14 whatever its second
    // part. Version 14 itself is accepted.
    QTest::newRow("13") << QVersionNumber(13, 2) << true;
    QTest::newRow("14") << QVersionNumber(14) << false;
}

void TestMyObxFileMigration::dmxInterfaceVersion()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, reported);

    MigrationProject fixture;
    MigrationSlotModule* luxa = fixture.module(QBaseModuleDefs::XLUXA02, 5, version);
    // Version 1 is far below 14, but this is the other model and must not count. Otherwise the row
    // for 14 would be reported too.
    fixture.module(QBaseModuleDefs::XLUXA01, 6, QVersionNumber(1));

    // The call does two things: it returns the answer and writes the entry checked below. Calling
    // it just to ask therefore adds to the report.
    QCOMPARE(MyObxFileMigration::hasLuxa02VersionLowerThan14(fixture.project), reported);
    QCOMPARE(fixture.codes(), reported ? QList<int>{2} : QList<int>{});
    if (reported) {
        QCOMPARE(int(fixture.entry(0).level), 3);
        QCOMPARE(fixture.entry(0).object, quint64(0));
        QCOMPARE(fixture.entry(0).description, luxa->getModuleNameWithAdr(false, false)
                                                   + QStringLiteral(" : The minimal version of module must be version 14 !"));
    }
}

void TestMyObxFileMigration::emptyDmxGroup()
{
    MigrationProject fixture;
    QMemoObj* dmx = fixture.project.createNewMemo(QMemoObj::MemoDmx);
    dmx->setName(QStringLiteral("Stage"));
    // This group is empty as well but of another kind. Only one code is expected, so the check
    // must pass over groups that are not DMX groups.
    fixture.project.createNewMemo(QMemoObj::MemoMixed);

    QTest::ignoreMessage(QtDebugMsg, "Memo is empty");
    MyObxFileMigration::checkMemoDmxValidity(fixture.project);

    // An empty DMX group gives the same code and text as a mixed one, so code 18 by itself does
    // not tell the two cases apart.
    QCOMPARE(fixture.codes(), QList<int>{18});
    QCOMPARE(int(fixture.entry(0).level), 2);
    QCOMPARE(fixture.entry(0).object, quint64(0));
    QCOMPARE(fixture.entry(0).description,
             dmx->getNameWithAddress(false, false, false)
                 + QStringLiteral(" : This group contains a mix of XLUXA01 and XLUXA02 outputs which is not allowed ! "
                                  "Please, edit this group and remove either XLUXA01 outputs either XLUXA02 outputs."));
}

void TestMyObxFileMigration::mixedDmxGroup_data()
{
    QTest::addColumn<bool>("mixed");

    QTest::newRow("both interface models") << true;
    QTest::newRow("second model only") << false;
}

void TestMyObxFileMigration::mixedDmxGroup()
{
    QFETCH(bool, mixed);

    MigrationProject fixture;
    // The variables are named after the model, not the order: second is the XLUXA02 and first the
    // XLUXA01.
    MigrationSlotModule* second = fixture.module(QBaseModuleDefs::XLUXA02, 5, QVersionNumber(14));
    MigrationSlotModule* first = fixture.module(QBaseModuleDefs::XLUXA01, 6);
    QDmxIo* a = second->add(new QDmxIo(second, 0));
    QDmxIo* b = mixed ? first->add(new QDmxIo(first, 0)) : second->add(new QDmxIo(second, 1));
    QMemoObj* dmx = fixture.project.createNewMemo(QMemoObj::MemoDmx);
    dmx->addIo(a);
    dmx->addIo(b);
    // Makes sure that both outputs were accepted. A group left empty is reported with code 18 too,
    // so without this line the mixed row could pass for the wrong reason.
    QCOMPARE(dmx->getItemCount(), 2);

    MyObxFileMigration::checkMemoDmxValidity(fixture.project);

    QCOMPARE(fixture.codes(), mixed ? QList<int>{18} : QList<int>{});
}

void TestMyObxFileMigration::modbusRegisters()
{
    MigrationProject fixture;
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::MODBUS, 7);
    auto* io = module->add(new MyAnalogInModbusIo(module, 0));
    io->createRegister();
    const QList<MyBaseModbusIo::RegisterType> types = io->getRegisterTypeList();
    // The code below takes the first register type, which is only allowed on a list that is not
    // empty.
    QVERIFY(!types.isEmpty());

    // Freshly created registers match the tables: nothing to say.
    bool changed = false;
    MyObxFileMigration::checkModbusLuaConstants(fixture.project);
    MyObxFileMigration::patchModbusZvRegDescription(fixture.project, changed);
    MyObxFileMigration::patchModbusZvRegSendOnChange(fixture.project, changed);
    QVERIFY(!changed);
    QCOMPARE(fixture.codes(), QList<int>{});

    const MyBaseModbusIo::RegisterType type = types.first();
    // A reference, so the edits below land in the I/O's own item. The constants, in contrast, are
    // copied out and have to be put back with the setter.
    MyLuaModbusItem& item = io->getLuaItem(type);
    QMap<int, QString> constants = item.getZvLuaConstants();
    // One additional key is enough to make the map differ from the expected table; the entries
    // already present stay correct.
    constants.insert(999, QStringLiteral("ZV_OLD"));
    item.setZvLuaConstants(constants);
    item.getModbusZvItemRef().setModbus2zvRetInfo(QStringLiteral("old text"));
    // The flag is read first and then inverted, so the test does not depend on whether the default
    // for this register is on or off.
    const bool sendOnChange = item.getModbusZvItemConst().getSendOnChange();
    item.getModbusZvItemRef().setSendOnChange(!sendOnChange);
    const QString prefix = io->getNameWithAddress(false, false, false) + QStringLiteral(" : ");
    const QString typeText = MyZvEnum::getThirdPartyRegisterTypeString(type);
    const QString luaName = MyLuaModbusItem::getRegisterName(type);

    MyObxFileMigration::checkModbusLuaConstants(fixture.project);
    MyObxFileMigration::patchModbusZvRegDescription(fixture.project, changed);
    MyObxFileMigration::patchModbusZvRegSendOnChange(fixture.project, changed);

    QVERIFY(changed);
    // The order follows the three calls above: constants, description, flag. The last two share
    // code 16 and differ only in level and text, the flag being the milder one with level 1.
    QCOMPARE(fixture.codes(), (QList<int>{12, 16, 16}));
    QCOMPARE(int(fixture.entry(0).level), 2);
    QCOMPARE(int(fixture.entry(1).level), 2);
    QCOMPARE(int(fixture.entry(2).level), 1);
    QCOMPARE(fixture.entry(0).object, io->getExtendedAddr());
    QCOMPARE(fixture.entry(0).description,
             prefix + QStringLiteral("Constants for '%1' Lua script have changed. Please review the Lua script !").arg(typeText));
    QCOMPARE(fixture.entry(1).description,
             prefix + QStringLiteral("The description for '%1' Zorvanis register (%2) have changed. Please review the "
                                     "Lua script 'Data read from ModBus'!")
                          .arg(typeText, luaName));
    QCOMPARE(fixture.entry(2).description,
             prefix + QStringLiteral("The 'SendOnChange' flag of '%1' Zorvanis register (%2) have changed. This has no "
                                     "effect on configuration or Lua script.")
                          .arg(typeText, luaName));
    // Constants stay for the user to review; description and flag are replaced.
    QVERIFY(io->getLuaItemConst(type).getZvLuaConstants().contains(999));
    QCOMPARE(io->getLuaItemConst(type).getModbusZvItemConst().getModbus2zvRetInfo(),
             MyLuaModbusItem::getRegisterDescription(type));
    QCOMPARE(io->getLuaItemConst(type).getModbusZvItemConst().getSendOnChange(), sendOnChange);

    // Only the two patches are repeated. The constants check changes nothing, as its missing flag
    // argument shows, so it would report the leftover key 999 again.
    bool again = false;
    MyObxFileMigration::patchModbusZvRegDescription(fixture.project, again);
    MyObxFileMigration::patchModbusZvRegSendOnChange(fixture.project, again);
    QVERIFY(!again);
}

void TestMyObxFileMigration::modbusRegistersInWholeCheck_data()
{
    QTest::addColumn<QList<int>>("staleFirst");
    QTest::addColumn<QList<int>>("staleSecond");
    QTest::addColumn<QList<int>>("codes");

    // Stale parts of each I/O's first register: 0 constants, 1 description,
    // 2 send-on-change flag.
    QTest::newRow("nothing stale") << QList<int>{} << QList<int>{} << QList<int>{};
    QTest::newRow("second only") << QList<int>{} << QList<int>{0, 2} << QList<int>{12, 16};
    // The entries are grouped by pass and not by I/O: both constants come first as 12, 12, then
    // both descriptions, then both flags, all four as 16.
    QTest::newRow("all on both") << QList<int>{0, 1, 2} << QList<int>{0, 1, 2}
                                 << QList<int>{12, 12, 16, 16, 16, 16};
}

// The whole check reports the sensors and reports and patches the Modbus
// registers as the four passes run one after the other do, in the same
// order, with I/Os of other kinds between them.
void TestMyObxFileMigration::modbusRegistersInWholeCheck()
{
    QFETCH(QList<int>, staleFirst);
    QFETCH(QList<int>, staleSecond);
    QFETCH(QList<int>, codes);

    // One complete project together with pointers to the Modbus I/Os inside it. The pointers are
    // valid only while the fixture lives, so both are kept in the same object, which is filled by
    // reference and not copied.
    struct Built
    {
        MigrationProject fixture;
        QList<MyAnalogInModbusIo*> modbusIos;
    };
    // Called twice per row to obtain two equal projects, one for the whole check and one for the
    // separate passes. A single project would not do, since the first run patches what the second
    // should find.
    const auto build = [&](Built& built) {
        MigrationSlotModule* first = built.fixture.module(QBaseModuleDefs::MODBUS, 7);
        MigrationSlotModule* plain = built.fixture.module(QBaseModuleDefs::XQUMA04, 8);
        MigrationSlotModule* second = built.fixture.module(QBaseModuleDefs::MODBUS, 9);
        // Has to be added before the sensor: the regulation link below fetches it as I/O 0 of this
        // module.
        plain->add(new QInputIo(plain, 0));
        // A sensor whose heating has no profiles: its warning comes first.
        QTempIo* sensor = plain->add(new QTempIo(plain, 1));
        auto* regulation = new QRegulationLink(nullptr, sensor, static_cast<QBaseIo*>(plain->getIo(0)));
        regulation->setAction(QBaseLinkDefs::CMDDIRECTE);
        sensor->addRegulationLink(regulation);
        // Only the first module gets this input, so its Modbus I/O sits in slot 1 while that of
        // the second module sits in slot 0. A walk that expected a fixed slot would miss one of
        // them.
        first->add(new QInputIo(first, 0));
        for (MigrationSlotModule* module : {first, second}) {
            auto* io = module->add(new MyAnalogInModbusIo(module, 1));
            io->createRegister();
            built.modbusIos.append(io);
        }
        for (int k = 0; k < 2; ++k) {
            MyAnalogInModbusIo* io = built.modbusIos.at(k);
            const MyBaseModbusIo::RegisterType type = io->getRegisterTypeList().first();
            MyLuaModbusItem& item = io->getLuaItem(type);
            const QList<int>& stale = k == 0 ? staleFirst : staleSecond;
            if (stale.contains(0)) {
                QMap<int, QString> constants = item.getZvLuaConstants();
                constants.insert(999, QStringLiteral("ZV_OLD"));
                item.setZvLuaConstants(constants);
            }
            if (stale.contains(1))
                item.getModbusZvItemRef().setModbus2zvRetInfo(QStringLiteral("old text"));
            if (stale.contains(2))
                item.getModbusZvItemRef().setSendOnChange(!item.getModbusZvItemConst().getSendOnChange());
        }
    };
    // Keeps only the sensor and Modbus entries. The whole check reports more, such as a parent for
    // each of the three modules, and the separate passes below do not produce those.
    const auto modbusEntries = [](const MigrationProject& fixture) {
        QList<Info::ErrorItem> out;
        for (const Info::ErrorItem& item : fixture.project.getConversionInfoConst().getErrors()) {
            if (int(item.code) == 9 || int(item.code) == 12 || int(item.code) == 16)
                out.append(item);
        }
        return out;
    };

    Built whole;
    build(whole);
    const bool wholeModified = whole.fixture.run();

    Built passes;
    build(passes);
    bool passesModified = false;
    MyObxFileMigration::checkQTempIoProfiles(passes.fixture.project);
    MyObxFileMigration::checkModbusLuaConstants(passes.fixture.project);
    MyObxFileMigration::patchModbusZvRegDescription(passes.fixture.project, passesModified);
    MyObxFileMigration::patchModbusZvRegSendOnChange(passes.fixture.project, passesModified);

    const QList<Info::ErrorItem> wholeEntries = modbusEntries(whole.fixture);
    const QList<Info::ErrorItem> passEntries = modbusEntries(passes.fixture);
    QList<int> wholeCodes;
    for (const Info::ErrorItem& item : wholeEntries)
        wholeCodes.append(int(item.code));
    // The sensor entry leads although its module was created between the two Modbus modules, so
    // the profiles of all sensors are checked before any register.
    QCOMPARE(wholeCodes, QList<int>{9} + codes);
    // Equal sizes are required first, as the loop reads both lists with the same index.
    QCOMPARE(wholeEntries.size(), passEntries.size());
    for (int k = 0; k < wholeEntries.size(); ++k) {
        QCOMPARE(int(wholeEntries.at(k).level), int(passEntries.at(k).level));
        QCOMPARE(wholeEntries.at(k).description, passEntries.at(k).description);
        // The addresses can be compared directly because both projects use the same module types,
        // serials and slots.
        QCOMPARE(wholeEntries.at(k).object, passEntries.at(k).object);
    }
    // The implication holds in one direction only. With nothing stale the passes change nothing,
    // yet the whole check still assigns parent modules and reports a modification.
    if (passesModified)
        QVERIFY(wholeModified);
    // Holds for every row, stale or not: after the whole check each first register has the
    // description and the flag of the tables.
    for (int k = 0; k < 2; ++k) {
        MyAnalogInModbusIo* io = whole.modbusIos.at(k);
        const MyBaseModbusIo::RegisterType type = io->getRegisterTypeList().first();
        QCOMPARE(io->getLuaItemConst(type).getModbusZvItemConst().getModbus2zvRetInfo(),
                 MyLuaModbusItem::getRegisterDescription(type));
        QCOMPARE(io->getLuaItemConst(type).getModbusZvItemConst().getSendOnChange(),
                 MyBaseModbusIo::getDefaultSendOnChange(type));
    }
}

void TestMyObxFileMigration::webServices_data()
{
    QTest::addColumn<bool>("dynDns");
    QTest::addColumn<bool>("ntp");
    QTest::addColumn<int>("cloud");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("all off") << false << false << 0 << false << "0.0.0.0" << "" << false << QList<int>{};
    QTest::newRow("cloud unanswered") << false << false << 255 << false << "" << "" << false << QList<int>{};
    // A service without gateway and DNS gives two entries, 13 for the gateway and then 14 for the
    // DNS server.
    QTest::newRow("DynDNS, both missing") << true << false << 0 << false << "0.0.0.0" << "" << true << QList<int>{13, 14};
    QTest::newRow("NTP, DNS missing") << false << true << 0 << false << "192.168.1.1" << "0.0.0.0" << true << QList<int>{14};
    QTest::newRow("cloud, complete") << false << false << 1 << false << "192.168.1.1" << "8.8.8.8" << true << QList<int>{};
    // With DHCP on, the addresses are supplied by the network, so the missing ones are not
    // reported although a service is active.
    QTest::newRow("cloud, DHCP on") << false << false << 1 << true << "" << "" << true << QList<int>{};
}

void TestMyObxFileMigration::webServices()
{
    QFETCH(bool, dynDns);
    QFETCH(bool, ntp);
    QFETCH(int, cloud);
    QFETCH(bool, dhcp);
    QFETCH(QString, gateway);
    QFETCH(QString, dns);
    QFETCH(bool, active);
    QFETCH(QList<int>, codes);

    MigrationProject fixture;
    MyParamGlobal& global = fixture.project.getParamGlobal();
    MyDynDnsItem dyn = global.getDynDnsItem();
    dyn.setEnabled(dynDns);
    global.setDynDnsItem(dyn);
    MyNtpInfo ntpInfo = global.getNtpInfo();
    ntpInfo.setEnabled(ntp);
    global.setNtpInfo(ntpInfo);
    // The cast turns 255 into -1. That value must not be taken for an enabled cloud service, so a
    // test for anything other than 0 would fail the second row.
    global.setCloudAllowed(qint8(cloud));
    // Another local copy: the changes take effect only with the setEthCfg() call below.
    MyEthCfg cfg = fixture.master->getXupokParam().getEthCfg();
    cfg.setDhcpEnabled(dhcp);
    cfg.setGateway(QHostAddress(gateway));
    cfg.setDns(QHostAddress(dns));
    fixture.master->getXupokParamRef().setEthCfg(cfg);

    QCOMPARE(MyObxFileMigration::checkAtLeastOneWebServiceActive(fixture.project), active);
    // Starts as the opposite of the expected answer, so the comparison fails if the call leaves
    // the flag unwritten.
    bool seen = !active;
    // True means that nothing is missing, which includes the case where no service is active and
    // the addresses do not matter.
    QCOMPARE(MyObxFileMigration::checkIpCfgForWebServices(fixture.project, &seen), codes.isEmpty());
    QCOMPARE(seen, active);
    QCOMPARE(fixture.codes(), codes);
    const QString prefix = fixture.master->getModuleNameWithAdr(false, false) + QStringLiteral(" : ");
    for (int i = 0; i < codes.size(); ++i) {
        QCOMPARE(int(fixture.entry(i).level), 2);
        QCOMPARE(fixture.entry(i).object, fixture.master->getExtendedAddr());
        QCOMPARE(fixture.entry(i).description,
                 prefix + QStringLiteral("The IP address of %1 must be set to have web services (cloud, DynDNS, NTP, "
                                         "...) working !")
                              .arg(codes.at(i) == 13 ? "gateway" : "DNS"));
    }
    // The second argument may be null when the caller has no use for the activity flag. This call
    // comes last, after the report was compared, so entries it adds cannot disturb the checks
    // above.
    QVERIFY(MyObxFileMigration::checkIpCfgForWebServices(fixture.project, nullptr) == codes.isEmpty());
}

void TestMyObxFileMigration::parentModules()
{
    MigrationProject fixture;
    // A second master at a higher address: the main master is the lower one.
    auto* high = new MyJerv04Module(adrMigration(84, 0x30), QVersionNumber(3));
    fixture.project.addModule(high);
    MigrationSlotModule* child = fixture.module(QBaseModuleDefs::XNIB01, 3);
    MigrationSlotModule* placed = fixture.module(QBaseModuleDefs::XNIB01, 4);
    // Already has a parent, and not the main master. The pass must respect that choice and only
    // serve modules that have none.
    placed->assignNewParentModule(high);
    // The variable starts without a module. Like the orphaned module it ends up with the main
    // master, but this is written to the log and not to the report.
    auto* variable = new QVarObj(99);
    fixture.project.getVariableList().append(variable);

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^VAR OLD PARENT"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^ -> NEW PARENT"));
    bool changed = false;
    MyObxFileMigration::updateParentModule(fixture.project, changed);

    QVERIFY(changed);
    // The parent is kept as an address and a pointer, and the master in turn lists its children by
    // address. All three have to agree, so each is checked.
    QCOMPARE(child->getParentModule().second, static_cast<QBaseModule*>(fixture.master));
    QCOMPARE(child->getParentModule().first, fixture.master->getAbsoluteAdr());
    QVERIFY(fixture.master->getChildModules().contains(child->getAbsoluteAdr()));
    QCOMPARE(placed->getParentModule().second, static_cast<QBaseModule*>(high));
    QCOMPARE(variable->getModule(), static_cast<QBaseModule*>(fixture.master));
    // A single entry for three candidates: the module that was already placed and the variable add
    // nothing.
    QCOMPARE(fixture.codes(), QList<int>{15});
    QCOMPARE(int(fixture.entry(0).level), 1);
    QCOMPARE(fixture.entry(0).object, child->getExtendedAddr());
    QCOMPARE(fixture.entry(0).description, QStringLiteral("%1: %2 has been set as parent module.")
                                               .arg(child->getModuleNameWithAdr(false, false),
                                                    fixture.master->getModuleNameWithAdr(false, false)));

    bool again = false;
    MyObxFileMigration::updateParentModule(fixture.project, again);
    // Everything has a parent now, so the second call changes nothing and the report keeps its one
    // entry.
    QVERIFY(!again);
    QCOMPARE(fixture.codes().size(), 1);
}

void TestMyObxFileMigration::doorStations_data()
{
    QTest::addColumn<int>("upoks");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QList<int>>("codes");

    // Two network modules are used in the first rows, because with just one the test could not
    // show which of them is chosen.
    QTest::newRow("listed by a network module") << 2 << true << QList<int>{};
    QTest::newRow("network module not listing it") << 2 << false << QList<int>{15};
    QTest::newRow("no network module") << 0 << false << QList<int>{2};
}

void TestMyObxFileMigration::doorStations()
{
    QFETCH(int, upoks);
    QFETCH(bool, listed);
    QFETCH(QList<int>, codes);

    MigrationProject fixture;
    QList<MyUpok02Module*> networks;
    for (int i = 0; i < upoks; ++i) {
        auto* network = new MyUpok02Module(adrMigration(93, quint32(4 + i)), QVersionNumber(1));
        // Given a parent beforehand, so the network modules cause no entries of their own and the
        // codes speak for the door station alone.
        network->assignNewParentModule(fixture.master);
        fixture.project.addModule(network);
        networks.append(network);
    }
    // The helper returns an owning pointer; release() gives that ownership up, so it does not
    // delete the module at the end of the statement while the project still refers to it.
    QBaseModule* door = TestModules::dummyModule(245, 0xFFFFF0).release();
    fixture.project.addModule(door);
    // Listed by the last network module and not the first, so the pass has to follow the listing.
    // Falling back to the first one would give a different parent and fail.
    if (listed)
        networks.last()->addChildModule(door);

    bool changed = false;
    MyObxFileMigration::updateParentModule(fixture.project, changed);

    QCOMPARE(fixture.codes(), codes);
    // Only the assignment reported with code 15 counts as a change. The complaint with code 2
    // alters nothing in the project.
    QCOMPARE(changed, codes == QList<int>{15});
    if (listed) {
        QCOMPARE(door->getParentModule().second, static_cast<QBaseModule*>(networks.last()));
    } else if (upoks) {
        // With no listing to follow, the first network module is taken, and it has to list the
        // door station as its child from then on.
        QCOMPARE(door->getParentModule().second, static_cast<QBaseModule*>(networks.first()));
        QVERIFY(networks.first()->getChildModules().contains(door->getAbsoluteAdr()));
        QCOMPARE(int(fixture.entry(0).level), 1);
        QCOMPARE(fixture.entry(0).object, door->getExtendedAddr());
    } else {
        // The project does have a master, but a door station is not attached to it as other
        // modules would be. It stays without a parent and is reported.
        QCOMPARE(door->getParentModule().first, 0u);
        QCOMPARE(int(fixture.entry(0).level), 2);
        QCOMPARE(fixture.entry(0).object, door->getExtendedAddr());
        QCOMPARE(fixture.entry(0).description,
                 door->getModuleNameWithAdr(false, false) + QStringLiteral(" : Not linked to any interface module !"));
    }
}

void TestMyObxFileMigration::onChangeLinks_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("expected");

    QTest::newRow("31 kept") << 31 << 31;
    QTest::newRow("30 kept") << 30 << 30;
    // Actions 30 to 32 are valid for an on-change link. Everything else is replaced by 32, whether
    // it is 0 or some other number such as 7.
    QTest::newRow("0 becomes 32") << 0 << 32;
    QTest::newRow("7 becomes 32") << 7 << 32;
}

void TestMyObxFileMigration::onChangeLinks()
{
    QFETCH(int, action);
    QFETCH(int, expected);

    MigrationProject fixture;
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, 3);
    QInputIo* input = module->add(new QInputIo(module, 0));
    TestOutputLink* onIo = linkMigration(input, QBaseLink::EnumTypeAction(action));
    onIo->setTypeOfLink(QBaseLink::TL_ON_CHANGE);
    // Its action is 0 as well, but it is not an on-change link, so the pass must leave it alone.
    TestOutputLink* plain = linkMigration(input, QBaseLink::TA_NONE);
    auto* variable = new QVarObj(98);
    fixture.project.getVariableList().append(variable);
    // Links on variables are checked in the same way as links on I/Os, but variables are not in
    // any module's I/O list and need a walk of their own.
    TestOutputLink* onVariable = linkMigration(variable, QBaseLink::EnumTypeAction(action));
    onVariable->setTypeOfLink(QBaseLink::TL_ON_CHANGE);

    const bool patched = expected != action;
    if (patched) {
        // One announcement covers one message. Both the I/O's link and the variable's link write
        // this line, so it is announced twice.
        QTest::ignoreMessage(QtDebugMsg, QStringLiteral("unexpected type action for on-change events %1").arg(action).toLatin1());
        QTest::ignoreMessage(QtDebugMsg, QStringLiteral("unexpected type action for on-change events %1").arg(action).toLatin1());
    }
    bool changed = false;
    MyObxFileMigration::checkOnChangeLinkTypeAction(fixture.project, changed);

    QCOMPARE(changed, patched);
    QCOMPARE(int(onIo->getTypeAction()), expected);
    QCOMPARE(int(onVariable->getTypeAction()), expected);
    QCOMPARE(int(plain->getTypeAction()), 0);
    // The I/O's link is reported before the variable's, and the entries read below rely on this
    // order.
    QCOMPARE(fixture.codes(), patched ? (QList<int>{1, 1}) : QList<int>{});
    if (patched) {
        QCOMPARE(int(fixture.entry(0).level), 2);
        QCOMPARE(fixture.entry(0).object, onIo->getExtendedAddr());
        QCOMPARE(fixture.entry(0).description,
                 QStringLiteral("The type of the action of the On-change link on the output %1 has been modified. "
                                "Please check this link!")
                     .arg(input->getNameWithAddress(false, false, false)));
        QCOMPARE(fixture.entry(1).object, onVariable->getExtendedAddr());
    }
}

void TestMyObxFileMigration::onChangeLinksInWholeCheck_data()
{
    // Actions of the on-change links on the first module's input, on the
    // second module's input and on a variable; 30 to 32 are kept.
    QTest::addColumn<QList<int>>("firstIo");
    QTest::addColumn<QList<int>>("secondIo");
    QTest::addColumn<QList<int>>("variable");
    QTest::addColumn<int>("patched");

    QTest::newRow("none") << QList<int>{} << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("all allowed") << QList<int>{30, 31, 32} << QList<int>{31} << QList<int>{32} << 0;
    // Of the three links on the first input, 0 and 7 are replaced and 31 stays; with the 7 on the
    // second input that makes three.
    QTest::newRow("on the I/Os") << QList<int>{0, 31, 7} << QList<int>{7} << QList<int>{} << 3;
    QTest::newRow("on the variable only") << QList<int>{31} << QList<int>{} << QList<int>{0, 30} << 1;
    QTest::newRow("everywhere") << QList<int>{7} << QList<int>{0, 0} << QList<int>{7} << 4;
}

// The whole check patches the on-change links as the passes run one after
// the other do: the same entries in the same order, after the parent
// modules' entries, and the same actions.
void TestMyObxFileMigration::onChangeLinksInWholeCheck()
{
    QFETCH(QList<int>, firstIo);
    QFETCH(QList<int>, secondIo);
    QFETCH(QList<int>, variable);
    QFETCH(int, patched);

    // The links are kept in the order in which they were created. Links at the same place in two
    // of these objects correspond to each other, which the comparison at the end depends on.
    struct Built
    {
        MigrationProject fixture;
        QList<QBaseLink*> links;
    };
    const auto build = [&](Built& built) {
        // Indexed by module: the first list belongs to the first module, the second to the other
        // one.
        const QList<int>* actions[] = {&firstIo, &secondIo};
        for (int k = 0; k < 2; ++k) {
            MigrationSlotModule* module = built.fixture.module(QBaseModuleDefs::XNIB01, quint32(3 + k));
            module->add(new QInputIo(module, 0));
            QInputIo* input = module->add(new QInputIo(module, 1));
            // A link of another type with any action is left alone.
            built.links.append(linkMigration(input, QBaseLink::TA_NONE));
            for (int action : *actions[k]) {
                TestOutputLink* link = linkMigration(input, QBaseLink::EnumTypeAction(action));
                link->setTypeOfLink(QBaseLink::TL_ON_CHANGE);
                built.links.append(link);
            }
        }
        auto* holder = new QVarObj(98);
        built.fixture.project.getVariableList().append(holder);
        for (int action : variable) {
            TestOutputLink* link = linkMigration(holder, QBaseLink::EnumTypeAction(action));
            link->setTypeOfLink(QBaseLink::TL_ON_CHANGE);
            built.links.append(link);
        }
    };

    Built whole;
    build(whole);
    const bool wholeModified = whole.fixture.run();

    Built passes;
    build(passes);
    MyObxManager& project = passes.fixture.project;
    bool passesModified = false;
    // The passes have to be called in the order the whole check uses. Entries are compared by
    // position, so swapping two passes that both report would fail the test even if each pass did
    // its job.
    MyObxFileMigration::patchMissingXjerv(project, passesModified);
    MyObxFileMigration::disableNavexServiceInXjerv(project, passesModified);
    MyObxFileMigration::checkQTempIoProfiles(project);
    MyObxFileMigration::hasLuxa02VersionLowerThan14(project);
    MyObxFileMigration::checkMemoDmxValidity(project);
    MyObxFileMigration::checkModbusLuaConstants(project);
    MyObxFileMigration::patchModbusZvRegDescription(project, passesModified);
    MyObxFileMigration::patchModbusZvRegSendOnChange(project, passesModified);
    MyObxFileMigration::checkIpCfgForWebServices(project, nullptr);
    MyObxFileMigration::updateParentModule(project, passesModified);
    MyObxFileMigration::checkOnChangeLinkTypeAction(project, passesModified);
    // There are no zones in this project, so this pass adds nothing; it is called to keep the
    // sequence complete.
    MyObxFileMigration::checkTempZoneUserModes(project, passesModified);

    const QList<Info::ErrorItem>& wholeEntries = whole.fixture.project.getConversionInfoConst().getErrors();
    const QList<Info::ErrorItem>& passEntries = project.getConversionInfoConst().getErrors();
    // Comparing the codes first also proves that both reports have the same length, which the loop
    // below needs for its shared index.
    QCOMPARE(whole.fixture.codes(), passes.fixture.codes());
    // Two parent-module entries, then one per patched link.
    QList<int> expectedCodes{15, 15};
    for (int k = 0; k < patched; ++k)
        expectedCodes.append(1);
    QCOMPARE(whole.fixture.codes(), expectedCodes);
    // Links are numbered from one count for all: compared by their place.
    const auto objectOf = [](const Built& built, quint64 object) -> QString {
        // Turns an address into something comparable between the projects: a link becomes its
        // place in the list, for example link 2. Any other object, such as a module, keeps its
        // address in hex, which is the same in both projects.
        for (int k = 0; k < built.links.size(); ++k) {
            if (built.links.at(k)->getExtendedAddr() == object)
                return QStringLiteral("link %1").arg(k);
        }
        return QString::number(object, 16);
    };
    for (int k = 0; k < wholeEntries.size(); ++k) {
        QCOMPARE(int(wholeEntries.at(k).level), int(passEntries.at(k).level));
        QCOMPARE(wholeEntries.at(k).description, passEntries.at(k).description);
        QCOMPARE(objectOf(whole, wholeEntries.at(k).object), objectOf(passes, passEntries.at(k).object));
    }
    QCOMPARE(wholeModified, passesModified);
    QCOMPARE(whole.links.size(), passes.links.size());
    for (int k = 0; k < whole.links.size(); ++k) {
        QCOMPARE(int(whole.links.at(k)->getTypeAction()), int(passes.links.at(k)->getTypeAction()));
        // The plain links have action 0 and are skipped here, since the range 30 to 32 applies
        // only to on-change links.
        if (whole.links.at(k)->getTypeOfLink() == QBaseLink::TL_ON_CHANGE)
            QVERIFY(whole.links.at(k)->getTypeAction() >= 30 && whole.links.at(k)->getTypeAction() <= 32);
    }
}

void TestMyObxFileMigration::onChangeLinksAmongManyIos_data()
{
    // Places, in the walk over 3 modules of 20 I/O slots each, of the I/Os
    // holding an on-change link to patch: first and last I/Os, those the
    // walk asks ahead for near its end, a module's edges.
    QTest::addColumn<QList<int>>("places");

    QTest::newRow("none") << QList<int>{};
    QTest::newRow("first") << QList<int>{0};
    // A place is 20 times the module's number plus the slot, so the last I/O is 20 * 2 + 19 = 59.
    QTest::newRow("last") << QList<int>{59};
    QTest::newRow("near the end") << QList<int>{42, 43, 50, 51, 54, 55, 58};
    // Places 19 and 20 are the last slot of the first module and the first slot of the second; 39
    // and 40 are the same edge one module later.
    QTest::newRow("module edges") << QList<int>{19, 20, 39, 40};
    QTest::newRow("every third") << QList<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 45, 48, 57};
}

// Over more I/Os than the walk asks ahead for, with empty slots, I/Os without
// links and I/Os with several: every on-change link to patch is patched, in
// the I/Os' order, the others left alone.
void TestMyObxFileMigration::onChangeLinksAmongManyIos()
{
    QFETCH(QList<int>, places);

    MigrationProject fixture;
    QList<QBaseLink*> toPatch;
    QList<QBaseLink*> others;
    for (int k = 0; k < 3; ++k) {
        MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, quint32(3 + k));
        for (int slot = 0; slot < 20; ++slot) {
            const int place = 20 * k + slot;
            // Slot 7 of each module stays empty unless the row wants a link there. The last row
            // does so with place 27, slot 7 of the second module.
            if (slot == 7 && !places.contains(place)) {
                module->add<QInputIo>(nullptr);
                continue;
            }
            QInputIo* input = module->add(new QInputIo(module, slot));
            // Puts zero to three unrelated links ahead, so that the on-change links do not always
            // come first in their I/O.
            for (int extra = 0; extra < place % 4; ++extra)
                others.append(linkMigration(input, QBaseLink::TA_NONE));
            // Every fifth place also gets an on-change link with an accepted action. At place 0,
            // 15 or 20 it can share an I/O with one that has to be patched, so the decision must
            // be made per link and not per I/O.
            if (place % 5 == 0) {
                TestOutputLink* kept = linkMigration(input, QBaseLink::TA_OUTPUT_SET);
                kept->setTypeOfLink(QBaseLink::TL_ON_CHANGE);
                others.append(kept);
            }
            if (places.contains(place)) {
                TestOutputLink* link = linkMigration(input, QBaseLink::TA_NONE);
                link->setTypeOfLink(QBaseLink::TL_ON_CHANGE);
                // The loops go by module and slot, so this list is in the order of the walk and
                // can be matched with the report by index.
                toPatch.append(link);
            }
        }
    }
    // True in every row, even with no link to patch, because the three modules are given a parent.
    QCOMPARE(fixture.run(), true);

    QList<int> expectedCodes{15, 15, 15};
    for (int k = 0; k < toPatch.size(); ++k)
        expectedCodes.append(1);
    QCOMPARE(fixture.codes(), expectedCodes);
    for (int k = 0; k < toPatch.size(); ++k) {
        QCOMPARE(int(toPatch.at(k)->getTypeAction()), int(QBaseLink::TA_OUTPUT_CHANGE));
        // The first three entries belong to the parents of the modules, so the entry for link k is
        // at 3 + k.
        QCOMPARE(fixture.entry(3 + k).object, quint64(toPatch.at(k)->getExtendedAddr()));
    }
    // The const view keeps the range loop from detaching the list, which could copy it for no
    // benefit.
    for (const QBaseLink* link : qAsConst(others))
        QVERIFY(link->getTypeAction() == QBaseLink::TA_NONE || link->getTypeAction() == QBaseLink::TA_OUTPUT_SET);
}

void TestMyObxFileMigration::zoneModes()
{
    using Mode = MyZvEnum::ModeRegulation;
    using Masks = QParamSensor::ConfigModeRegulMasks;
    MigrationProject fixture;
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, 3);
    QTempIo* first = module->add(new QTempIo(module, 0));
    QTempIo* second = module->add(new QTempIo(module, 1));
    // The two sensors share only off and heating. Cooling is supported by the first alone, which
    // is the case that decides how the zone combines them.
    first->getParamSensor()->setSupportedRegulMode(QSet<Mode>{MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool});
    second->getParamSensor()->setSupportedRegulMode(QSet<Mode>{MyZvEnum::ModeOff, MyZvEnum::ModeHeat});
    QZoneObj* zone = fixture.project.createNewZone();
    zone->setName(QStringLiteral("Ground"));
    zone->addTempIo(first);
    zone->addTempIo(second);
    QZoneObj* empty = fixture.project.createNewZone();

    bool changed = false;
    MyObxFileMigration::checkTempZoneUserModes(fixture.project, changed);

    QVERIFY(changed);
    // A mode stays visible only if all sensors of the zone support it. Cooling is therefore hidden
    // even though one sensor has it, along with the modes that neither supports, and heating is
    // not in the mask.
    QCOMPARE(zone->getHideModeRegul(), Masks(QParamSensor::MaskRegulCool | QParamSensor::MaskRegulMix
                                             | QParamSensor::MaskRegulAutoHvac | QParamSensor::MaskRegulDry
                                             | QParamSensor::MaskRegulFan));
    // A zone without sensors offers nothing to match, so it keeps an empty mask and gets no entry.
    QCOMPARE(empty->getHideModeRegul(), Masks());
    QCOMPARE(fixture.codes(), QList<int>{17});
    QCOMPARE(int(fixture.entry(0).level), 2);
    QCOMPARE(fixture.entry(0).object, zone->getExtendedAddr());
    // The number shown in brackets is the low 24 bits of the zone's address, without the type
    // byte.
    QCOMPARE(fixture.entry(0).description,
             QStringLiteral("The display regulation mode of the zone Ground [%1] has been patched to match the "
                            "configuration of its temperature sensors. Please check this zone!")
                 .arg(zone->getAbsAddr() & 0xFFFFFFu));

    bool again = false;
    MyObxFileMigration::checkTempZoneUserModes(fixture.project, again);
    // The mask already matches the sensors, so the second call neither changes the zone nor
    // reports it again.
    QVERIFY(!again);
    QCOMPARE(fixture.codes().size(), 1);
}

void TestMyObxFileMigration::twiceWithCurrentVersion()
{
    MigrationProject fixture;
    // With no network module in the project this door station cannot be given a parent, so it is
    // reported in each run.
    fixture.project.addModule(TestModules::dummyModule(245, 0xFFFFF0).release());
    fixture.project.createNewMemo(QMemoObj::MemoDmx);
    MigrationSlotModule* module = fixture.module(QBaseModuleDefs::XNIB01, 3);
    QInputIo* input = module->add(new QInputIo(module, 0));
    // A project of version 59 is past the step that hides inputs. The input is made visible so
    // that the check after the first run can show that it was left alone.
    input->setHiddenScreen(false);
    TestOutputLink* onChange = linkMigration(input, QBaseLink::TA_NONE);
    onChange->setTypeOfLink(QBaseLink::TL_ON_CHANGE);

    QTest::ignoreMessage(QtDebugMsg, "Memo is empty");
    QTest::ignoreMessage(QtDebugMsg, "unexpected type action for on-change events 0");
    QVERIFY(fixture.run(59));
    // Door station (2), empty DMX group (18), module parent (15), on-change link (1).
    QCOMPARE(fixture.codes(), (QList<int>{18, 2, 15, 1}));
    QVERIFY(!input->isHiddenScreen());

    // Only this line is announced for the second run. The link now has a valid action and writes
    // nothing, and announcing its message again would fail the test.
    QTest::ignoreMessage(QtDebugMsg, "Memo is empty");
    fixture.run(59);
    // Only the checks speak again; the patches found nothing left.
    QCOMPARE(fixture.codes(), (QList<int>{18, 2, 15, 1, 18, 2}));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included after it; without that include the program would not link.
AMBERVAULT_TEST_GUILESS(TestMyObxFileMigration)
#include "tst_myobxfilemigration.moc"
