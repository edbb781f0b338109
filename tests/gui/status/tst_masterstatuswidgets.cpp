/*
 * Checks what the status list displays for a master's I/Os by feeding in status records and
 * comparing label texts, tooltips, tick states and icons found by object name. Builder functions
 * wrap one status record in a QVariant, and the _data slots set lists of such records beside the
 * expected results. Qt Test runs the slot of the same name once for each of those rows. The cloud,
 * CPU, memory, storage and gateway slots leave the comparison to StatusWidgetRows::checkRow, while
 * the other tests look into a ListFixture's widgets directly. Expectations describe the state
 * after a row's last record, so rows with two records test the change between them.
 */
#include "core/foundation/utils.h"
#include "gui/status/myemmcstoragestatuswidget.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mycheckboxredgreen.h"
#include "support/testmain.h"
#include "support/teststatusmaster.h"

#include "gui/status/statuswidgetrows.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// The widgets of a master's own status I/Os (cloud, processor, memory,
// storage, bus gateway), as the status list builds them over a real master
// module; values come through the project's status dispatch.
namespace MasterStatusWidgetsTest {

// One number drives three flags: allowed -1 or 0 gives neither registered nor connected, 1 gives
// registered only, and 2 or more gives both. The error type is a plain int, cast on use, so that
// rows can write the code they expect to see in the info text.
QVariant cloudValue(qint8 allowed, const QByteArray& server = QByteArray(), const QByteArray& uid = QByteArray(),
               const QByteArray& iid = QByteArray(), int errorType = 0, const QByteArray& error = QByteArray())
{
    MyCloudStatus status;
    status.setAllowed(allowed);
    status.setRegistered(allowed > 0);
    status.setConnected(allowed > 1);
    status.setServer(server);
    status.setObxUid(uid);
    status.setInstallId(iid);
    status.setError(MyCloudStatus::ZorvanisCloudServiceErrorType(errorType), error);
    return QVariant::fromValue(status);
}

// Loads are whole hundredths, so 37 stands for a load of 0.37, and the quint8 range ends at 2.55.
QVariant cpuValue(quint8 count, quint8 load1, quint8 load5, quint8 load15)
{
    MyCpuStatus status;
    status.setNbrCpu(count);
    status.set1minLoad(load1);
    status.set5minLoad(load5);
    status.set15minLoad(load15);
    return QVariant::fromValue(status);
}

// Free RAM is a quarter of the total, by integer division: 1 GiB gives the 256 MiB expected below.
// The uptime is in seconds. The three OS sizes are fixed to cover different units: 1536 shows as
// 1.50 kiB, 0 as 0 B and 1048576 as 1.00 MiB.
QVariant memoryValue(quint64 total, quint64 uptime)
{
    MyMemStatus status;
    status.setTotalRam(total);
    status.setFreeRam(total / 4);
    status.setUptime(uptime);
    status.setOsExeSize(1536);
    status.setOsDataSize(0);
    status.setOsTotalSize(1048576);
    return QVariant::fromValue(status);
}

// The revision and end-of-life state are ints cast to their enums, which lets a row pass a value
// the widget has no text for, such as state 4.
QVariant storageValue(int revision, quint8 wearout, int eol = 1, const QList<MyPartitionInfo>& partitions = {})
{
    MyEmmcStorageStatus status;
    status.setJedecEmmcVersion(MyEmmcStorageStatus::ExtCsdJedecRev(revision));
    status.setWearoutLevelSlc(wearout);
    status.setWearoutLevelMlc(3);
    status.setEolReservedBlocks(MyEmmcStorageStatus::EolState(eol));
    // 3 GiB. The ull suffix matters, because 3 << 30 does not fit in a 32-bit int.
    status.setSize(3ull << 30);
    status.setPartitions(partitions);
    return QVariant::fromValue(status);
}

// The state is an int so that rows can go past the states the widget knows, such as 6. The
// description is a std::string of raw bytes, which the UTF-8 row relies on.
QVariant gatewayValue(int state, bool online, const std::string& description = std::string(), quint8 version = 12)
{
    MyZvBusGwStatus status;
    status.setVersion(version);
    status.setState(MyZvBusGwStatus::GwState(state));
    status.setOnline(online);
    status.setDescription(description);
    return QVariant::fromValue(status);
}

// Free space is stored as given, even when it exceeds the size; the partitions test needs that
// impossible case.
MyPartitionInfo partition(quint64 size, quint64 free, const char* node = "/dev/mmcblk0p1", const char* mount = "/")
{
    MyPartitionInfo info;
    info.setSize(size);
    info.setFreeSpace(free);
    info.setDevNodeName(node);
    info.setMountPointName(mount);
    return info;
}

} // namespace MasterStatusWidgetsTest

// Qt Test finds the tests through the private slots and pairs them by name, so renaming one means
// renaming its _data slot too. A _data slot must add its columns before its first row.
class TestMasterStatusWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cloud_data();
    // Only the I/O type is passed here; the records and expected texts come from the current row
    // of cloud_data.
    void cloud() { StatusWidgetRows::checkRow(QBaseIoDefs::TypeVirtualCloudIo); }
    void cpu_data();
    void cpu() { StatusWidgetRows::checkRow(QBaseIoDefs::TypeVirtualCpuIo); }
    void memory_data();
    void memory() { StatusWidgetRows::checkRow(QBaseIoDefs::TypeVirtualMemoryIo); }
    void storage_data();
    void storage() { StatusWidgetRows::checkRow(QBaseIoDefs::TypeVirtualStorageIo); }
    void gateway_data();
    void gateway() { StatusWidgetRows::checkRow(QBaseIoDefs::TypeVirtualZvBusGwIo); }
    void partitions_data();
    void partitions();
    void listChoosesWidgetByType_data();
    void listChoosesWidgetByType();
    void masterTextsStayPlain();
    void cloudIndicatorsReadOnlyGreyWhenDisabled();
};

void TestMasterStatusWidgets::initTestCase()
{
    // Qt Test calls this once before the first test, so the registration is in place before any
    // status value is pushed.
    MyStatusData::registerMetaType();
}

void TestMasterStatusWidgets::cloud_data()
{
    using namespace MasterStatusWidgetsTest;
    StatusWidgetRows::addColumns();
    // An empty record list checks the widget as built. Expected entries read objectName=value,
    // with checked or unchecked for a tick box and objectName.toolTip=text for a tooltip.
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"cbEnabled=unchecked", "lbNameValue=-", "cbRegistered=unchecked", "cbConnected=unchecked",
                       "lbUidValue=-", "lbIidValue=-", "lbInfoValue=-"}
        << QStringList();
    // A default record differs from no record at all: the server turns from a dash to n/a and the
    // ids from a dash to empty text, while the info keeps its dash because there is no error.
    QTest::newRow("a new record: allowed -1 unticks, empty server n/a")
        << QVariantList{QVariant::fromValue(MyCloudStatus())}
        << QStringList{"cbEnabled=unchecked", "lbNameValue=n/a", "lbUidValue=", "lbIidValue=", "lbInfoValue=-"}
        << QStringList();
    QTest::newRow("allowed 0 unticks") << QVariantList{cloudValue(0)} << QStringList{"cbEnabled=unchecked"}
                                       << QStringList();
    // With allowed at 1 the builder sets registered but not connected, since 1 > 1 is false. The
    // server name is shown as a short label, not as received.
    QTest::newRow("allowed 1, registered")
        << QVariantList{cloudValue(1, "cloudtest-eu")}
        << QStringList{"cbEnabled=checked", "cbRegistered=checked", "cbConnected=unchecked", "lbNameValue=Test"}
        << QStringList();
    // Any positive allowed value ticks the box, not just 1; 5 also exceeds 1, so connected is set.
    QTest::newRow("allowed 5, connected, production")
        << QVariantList{cloudValue(5, "cloud.zorvanis.com")}
        << QStringList{"cbEnabled=checked", "cbConnected=checked", "lbNameValue=Production"} << QStringList();
    QTest::newRow("unknown server") << QVariantList{cloudValue(1, "example.org")} << QStringList{"lbNameValue=Unknown"}
                                    << QStringList();
    QTest::newRow("error Timeout type 3")
        << QVariantList{cloudValue(1, "x", "u", "i", 3, "Timeout")}
        << QStringList{"lbInfoValue=Timeout (Error code : 3)"} << QStringList();
    // The explicit length of 12 (7 letters, the zero byte, 4 letters) keeps the tail in the
    // QByteArray. Without it the constructor would stop at the zero byte and the row would no
    // longer test the cut.
    QTest::newRow("error text up to its zero byte")
        << QVariantList{cloudValue(1, "x", "u", "i", 11, QByteArray("Refused\0junk", 12))}
        << QStringList{"lbInfoValue=Refused (Error code : 11)"} << QStringList();
    // The byte E9 is é in Latin-1 but not valid UTF-8 on its own, so this row fails if the ids are
    // decoded as UTF-8. The lengths 5 and 3 are given so that the zero byte inside the first id
    // survives.
    QTest::newRow("ids up to their zero byte, Latin-1")
        << QVariantList{cloudValue(1, "x", QByteArray("ab\0cd", 5), QByteArray("\xe9t\xe9", 3))}
        << QStringList{"lbUidValue=ab", QStringLiteral("lbIidValue=été")} << QStringList();
    // The second record has error type 0 and an empty text, which must wipe the Timeout text left
    // by the first.
    QTest::newRow("a later error cleared shows a dash")
        << QVariantList{cloudValue(1, "x", "u", "i", 3, "Timeout"), cloudValue(1, "x", "u", "i")}
        << QStringList{"lbInfoValue=-"} << QStringList();
    // Names without the Value suffix are the caption labels. The last entry expects an empty
    // tooltip, so adding one to lbEnabled breaks this row.
    QTest::newRow("captions and tooltips")
        << QVariantList()
        << QStringList{"lbUid=UID", "lbIid=IID", "lbInfo=Info",
                       "lbInfo.toolTip=This information is relevant if you contact support about issues related to "
                       "Zorvanis cloud",
                       "lbEnabled.toolTip="}
        << QStringList();
}

void TestMasterStatusWidgets::cpu_data()
{
    using namespace MasterStatusWidgetsTest;
    StatusWidgetRows::addColumns();
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbCoresValue=-", "lbLoad1Value=-", "lbLoad5Value=-", "lbLoad15Value=-"}
        << QStringList();
    // Covers both ends of the quint8 range: 255 must show as 2.55, not be capped at 1.00.
    QTest::newRow("loads 0, 37, 255")
        << QVariantList{cpuValue(4, 0, 37, 255)}
        << QStringList{"lbCoresValue=4", "lbLoad1Value=0.00", "lbLoad5Value=0.37", "lbLoad15Value=2.55"}
        << QStringList();
    // A load of 1 must be padded to 0.01 and 100 must keep its decimals as 1.00.
    QTest::newRow("a new record replaces the values")
        << QVariantList{cpuValue(4, 0, 37, 255), cpuValue(2, 150, 1, 100)}
        << QStringList{"lbCoresValue=2", "lbLoad1Value=1.50", "lbLoad5Value=0.01", "lbLoad15Value=1.00"}
        << QStringList();
}

void TestMasterStatusWidgets::memory_data()
{
    using namespace MasterStatusWidgetsTest;
    StatusWidgetRows::addColumns();
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"lbTotalMemoryValue=-", "lbBlankMemoryValue=-", "lbOsExeValue=-", "lbOsDataValue=-",
                       "lbOsTotalValue=-", "lbUptimeValue=-"}
        << QStringList();
    // 59 seconds is less than one whole minute, so the uptime still reads 00:00:00.
    QTest::newRow("1 GiB, uptime 59 s")
        << QVariantList{memoryValue(1073741824ull, 59)}
        << QStringList{"lbTotalMemoryValue=1.00 GiB", "lbBlankMemoryValue=256 MiB", "lbOsExeValue=1.50 kiB",
                       "lbOsDataValue=0 B", "lbOsTotalValue=1.00 MiB", "lbUptimeValue=0 days 00:00:00"}
        << QStringList();
    // 90061 s is 86400 + 3600 + 60 + 1, that is one day, one hour, one minute and one second; the
    // odd second is dropped. The first record makes sure that a total of 0 replaces an earlier
    // value.
    QTest::newRow("0 B, uptime 90061 s in whole minutes")
        << QVariantList{memoryValue(1073741824ull, 59), memoryValue(0, 90061)}
        << QStringList{"lbTotalMemoryValue=0 B", "lbUptimeValue=1 days 01:01:00"} << QStringList();
    // The largest quint64 divided by 60 is far beyond 32 bits. The expected text is that of
    // 0xFFFFFFFF minutes, so the count must be capped: merely cutting it to its low 32 bits would
    // give 0x44444444 and another text.
    QTest::newRow("uptime past 32 bits of minutes")
        << QVariantList{memoryValue(0, ~quint64(0))}
        << QStringList{"lbUptimeValue=" + Utils::getHumanOperatingTimeFromMinute(0xFFFFFFFFu)} << QStringList();
}

void TestMasterStatusWidgets::storage_data()
{
    using namespace MasterStatusWidgetsTest;
    StatusWidgetRows::addColumns();
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"lbCapacityValue=-", "lbVersionValue=-", "lbHealthValue=-", "lbSlcWearoutValue=-",
                       "lbMlcWearoutValue=-"}
        << QStringList();
    // Revision 5 maps to the version text 4.41, and the builder's default state 1 reads as Ok. The
    // MLC value of 3 % is fixed in the builder.
    QTest::newRow("revision 5, health ok")
        << QVariantList{storageValue(5, 0)}
        << QStringList{"lbCapacityValue=3.00 GiB", "lbVersionValue=4.41", "lbHealthValue=Ok",
                       "lbSlcWearoutValue=0 %", "lbMlcWearoutValue=3 %"}
        << QStringList();
    QTest::newRow("revision 8, warning") << QVariantList{storageValue(8, 10, 2)}
                                         << QStringList{"lbVersionValue=5.1", "lbHealthValue=Warning"}
                                         << QStringList();
    // Revision 9 has no version text here and falls back to x.x. A wear-out above 100 is shown as
    // received, not capped.
    QTest::newRow("revision 9, critical, wear-out 255")
        << QVariantList{storageValue(9, 255, 3)}
        << QStringList{"lbVersionValue=x.x", "lbHealthValue=Critical", "lbSlcWearoutValue=255 %"} << QStringList();
    // The warning comes first so that the dash proves state 0 resets the label; with state 0 alone
    // the dash could be left over from the start.
    QTest::newRow("health not defined") << QVariantList{storageValue(5, 0, 2), storageValue(5, 0, 0)}
                                        << QStringList{"lbHealthValue=-"} << QStringList();
    // State 4 leaves the Warning text in place, yet the rest of the record is still applied: the
    // SLC wear-out moves from 0 to 1 %.
    QTest::newRow("a state above 3 keeps the health shown")
        << QVariantList{storageValue(5, 0, 2), storageValue(5, 1, 4)}
        << QStringList{"lbHealthValue=Warning", "lbSlcWearoutValue=1 %"} << QStringList();
    QTest::newRow("tooltips")
        << QVariantList()
        << QStringList{"lbHealth.toolTip=Overall status for reserved blocks",
                       "lbSlcWearout.toolTip=Wearout level of SLC (1-bit) cells. 0-100% value : if 0%, perfect "
                       "health; if 100%, storage is defect/damaged",
                       "lbMlcWearout.toolTip=Wearout level of MLC (2-bit) cells. 0-100% value : if 0%, perfect "
                       "health; if 100%, storage is defect/damaged"}
        << QStringList();
}

void TestMasterStatusWidgets::gateway_data()
{
    using namespace MasterStatusWidgetsTest;
    StatusWidgetRows::addColumns();
    // Icon labels are compared through the string that picture() gives for a resource, which is
    // then appended to the label name like any other expected text.
    const QString green = StatusWidgetRows::picture(":/Icons/YesVGreen");
    const QString red = StatusWidgetRows::picture(":/Icons/NoXRed");
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"lbStatusValue=-", "lbOnlineValue=-", "lbVersionValue=-", "lbDescriptionValue=-"}
        << QStringList();
    // An empty description shows a dash rather than a blank label. The version 12 is the builder's
    // default.
    QTest::newRow("present, online, empty description")
        << QVariantList{gatewayValue(2, true)}
        << QStringList{"lbStatusValue=" + green, "lbStatusValue.toolTip=Present", "lbOnlineValue=" + green,
                       "lbOnlineValue.toolTip=Messages from ZV bus are forwarded to O.S.", "lbVersionValue=12",
                       "lbDescriptionValue=-"}
        << QStringList();
    // Both records have state 2, so only the online flag changes; icon and tooltip must change
    // together.
    QTest::newRow("online then offline switches the icon")
        << QVariantList{gatewayValue(2, true), gatewayValue(2, false)}
        << QStringList{"lbOnlineValue=" + red, "lbOnlineValue.toolTip=Messages from ZV bus are dropped"}
        << QStringList();
    QTest::newRow("unknown") << QVariantList{gatewayValue(0, false)}
                             << QStringList{"lbStatusValue=" + StatusWidgetRows::picture(":/Icons/InterroAway"),
                                            "lbStatusValue.toolTip=Unknown"}
                             << QStringList();
    QTest::newRow("error") << QVariantList{gatewayValue(1, false)}
                           << QStringList{"lbStatusValue=" + red, "lbStatusValue.toolTip=Error"} << QStringList();
    QTest::newRow("updating") << QVariantList{gatewayValue(3, false)}
                              << QStringList{"lbStatusValue=" + StatusWidgetRows::picture(":/Icons/TrpvIcoUp"),
                                             "lbStatusValue.toolTip=Updating"}
                              << QStringList();
    // Version 0 is a real value here and shows as 0, not as the dash used before the first status.
    QTest::newRow("loader, version 0")
        << QVariantList{gatewayValue(4, false, "Stuck in loader", 0)}
        << QStringList{"lbStatusValue=" + StatusWidgetRows::picture(":/Icons/EtageSelectedIco"),
                       "lbStatusValue.toolTip=Loader mode", "lbVersionValue=0", "lbDescriptionValue=Stuck in loader"}
        << QStringList();
    // State 5 shares the red icon and the Error tooltip with state 1.
    QTest::newRow("state 5 as state 1") << QVariantList{gatewayValue(5, false)}
                                        << QStringList{"lbStatusValue=" + red, "lbStatusValue.toolTip=Error"}
                                        << QStringList();
    // State 6 is unknown to the widget: the tooltip stays at Updating from the first record, while
    // version and description still follow the second.
    QTest::newRow("a state above 5 keeps the status shown")
        << QVariantList{gatewayValue(3, false), gatewayValue(6, false, "odd", 13)}
        << QStringList{"lbStatusValue.toolTip=Updating", "lbVersionValue=13", "lbDescriptionValue=odd"}
        << QStringList();
    // The bytes C3 A9 and C3 A0 are é and à in UTF-8. The gateway description is decoded as UTF-8,
    // unlike the cloud ids, which are Latin-1.
    QTest::newRow("UTF-8 description") << QVariantList{gatewayValue(2, true, "d\xc3\xa9j\xc3\xa0 vu")}
                                       << QStringList{QStringLiteral("lbDescriptionValue=déjà vu")} << QStringList();
}

// These rows have their own columns because the result sits in tree items, not in labels that
// checkRow could compare. The used share is (size - free) * 100 / size in whole percent: (1000 -
// 250) * 100 / 1000 = 75.
void TestMasterStatusWidgets::partitions_data()
{
    QTest::addColumn<quint64>("size");
    QTest::addColumn<quint64>("free");
    QTest::addColumn<QString>("used");
    QTest::newRow("1000 bytes, 250 free") << quint64(1000) << quint64(250) << QStringLiteral("75 % used");
    QTest::newRow("no free space") << quint64(1000) << quint64(0) << QStringLiteral("100 % used");
    QTest::newRow("all free") << quint64(1000) << quint64(1000) << QStringLiteral("0 % used");
    // 2 of 3 bytes used is 66.67 %, so rounding would show 67.
    QTest::newRow("truncated, not rounded") << quint64(3) << quint64(1) << QStringLiteral("66 % used");
    // A size of 0 has no share to compute, as it would mean dividing by zero, so a dash is
    // expected.
    QTest::newRow("size 0") << quint64(0) << quint64(0) << QStringLiteral("-");
    // In unsigned arithmetic 100 - 200 wraps to a huge number; the dash checks that this case is
    // caught before the subtraction shows.
    QTest::newRow("more free than size") << quint64(100) << quint64(200) << QStringLiteral("-");
}

// Builds a storage list with two partitions, the first taken from the row and the second fixed,
// then checks the tree item by item. The fixed one shows that entries do not affect each other,
// even when the first has size 0.
void TestMasterStatusWidgets::partitions()
{
    using namespace MasterStatusWidgetsTest;
    // QFETCH looks columns up by name and type, so these must match the addColumn calls in
    // partitions_data.
    QFETCH(quint64, size);
    QFETCH(quint64, free);
    QFETCH(QString, used);
    StatusWidgetRows::ListFixture fixture(QBaseIoDefs::TypeVirtualStorageIo,
                        {storageValue(5, 0, 1, {partition(size, free), partition(2048, 1024, "<b>p2</b>", "/data")})});
    auto* tree = fixture.list->findChild<QTreeWidget*>(QStringLiteral("treePartitions"));
    QVERIFY(tree);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = tree->topLevelItem(0);
    QCOMPARE(first->text(0), QStringLiteral("/dev/mmcblk0p1"));
    QVERIFY(first->isExpanded());
    // The child order is part of the check: mount point, size, used share.
    QCOMPARE(first->childCount(), 3);
    QCOMPARE(first->child(0)->text(0), QStringLiteral("/"));
    // The size differs between rows, so the expected text comes from the shared formatting helper;
    // the fixed partition below is checked against a literal instead.
    QCOMPARE(first->child(1)->text(0), Utils::getHumanBinarySizeString(size, QStringLiteral("B")));
    QCOMPARE(first->child(2)->text(0), used);
    const QTreeWidgetItem* second = tree->topLevelItem(1);
    // A device name that looks like markup must reach the item unchanged.
    QCOMPARE(second->text(0), QStringLiteral("<b>p2</b>"));
    QCOMPARE(second->child(0)->text(0), QStringLiteral("/data"));
    QCOMPARE(second->child(1)->text(0), QStringLiteral("2.00 kiB"));
    QCOMPARE(second->child(2)->text(0), QStringLiteral("50 % used"));

    // A new record replaces the list rather than adding to it.
    TestStatusMaster::push(fixture.project, *fixture.object, storageValue(5, 0, 1, {partition(10, 5)}));
    // The tree pointer fetched above is used again after this call, so a refresh has to keep the
    // same QTreeWidget and only change its items. The count of 1 would be 3 if the new partition
    // were added to the old ones.
    fixture.list->refresh();
    QCOMPARE(tree->topLevelItemCount(), 1);
}

// The number in a row name is only a label for the test output; the type under test comes from the
// enum. The expected widget is a class name, compared as text.
void TestMasterStatusWidgets::listChoosesWidgetByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("widget");
    QTest::newRow("18 sound output") << int(QBaseIoDefs::TypeSoundIo) << QStringLiteral("MySoundIoStatusWidget");
    QTest::newRow("24 electric power sensor") << int(QBaseIoDefs::TypeElecIo) << QStringLiteral("MyElecIoStatusWidget");
    QTest::newRow("45 clock") << int(QBaseIoDefs::TypeHorlObj) << QStringLiteral("MyClockStatusWidget");
    QTest::newRow("51 power supply") << int(QBaseIoDefs::TypePowerSupplyIo)
                                     << QStringLiteral("MyPowerSupplyIoStatusWidget");
    QTest::newRow("62 cloud") << int(QBaseIoDefs::TypeVirtualCloudIo) << QStringLiteral("MyCloudStatusWidget");
    QTest::newRow("64 memory") << int(QBaseIoDefs::TypeVirtualMemoryIo) << QStringLiteral("MyMemStatusWidget");
    QTest::newRow("65 storage") << int(QBaseIoDefs::TypeVirtualStorageIo)
                                << QStringLiteral("MyEmmcStorageStatusWidget");
    QTest::newRow("66 CPU") << int(QBaseIoDefs::TypeVirtualCpuIo) << QStringLiteral("MyCpuStatusWidget");
    QTest::newRow("67 bus gateway") << int(QBaseIoDefs::TypeVirtualZvBusGwIo)
                                    << QStringLiteral("MyZvBusGwStatusWidget");
}

// Builds a list for a single I/O without any record, so the type alone decides the widget. The
// buttons are tested with isHidden() because isVisible() is also false when merely a parent is not
// shown, and would pass for a button nobody had hidden.
void TestMasterStatusWidgets::listChoosesWidgetByType()
{
    QFETCH(int, type);
    QFETCH(QString, widget);
    StatusWidgetRows::ListFixture fixture(QBaseIoDefs::TypeIo(type), {});
    // The search covers the whole widget tree below the list, so a size of 1 also rules out a
    // second status widget nested inside the first.
    const QList<MyBaseStatusWidget*> widgets = fixture.list->findChildren<MyBaseStatusWidget*>();
    QCOMPARE(widgets.size(), 1);
    // className() names the most derived class that has Q_OBJECT. A widget class without that
    // macro would report its base class here and fail.
    QCOMPARE(QString::fromLatin1(widgets.first()->metaObject()->className()), widget);
    // The widgets of a list never show their buttons.
    for (const QAbstractButton* button : widgets.first()->findChildren<QPushButton*>())
        QVERIFY2(button->isHidden(), qPrintable(button->objectName()));
}

// Feeds markup through text fields that come from the master. A QLabel left on automatic format
// would render it as rich text, so the labels must be set to plain text.
void TestMasterStatusWidgets::masterTextsStayPlain()
{
    using namespace MasterStatusWidgetsTest;
    const QByteArray markup("<b>Hot</b><img src=x>");
    // Both fixtures must outlive the table below, which holds raw pointers to their lists.
    StatusWidgetRows::ListFixture cloudList(QBaseIoDefs::TypeVirtualCloudIo,
                                            {cloudValue(1, "x", markup, markup, 2, markup)});
    StatusWidgetRows::ListFixture gatewayList(QBaseIoDefs::TypeVirtualZvBusGwIo,
                                              {gatewayValue(2, true, markup.toStdString())});
    const QString literal = QString::fromLatin1(markup);
    // The info text gets the error code appended, here type 2, while the other labels must equal
    // the markup exactly.
    const struct {
        const QWidget* root;
        const char* name;
        QString text;
    } rows[] = {
        {cloudList.list.get(), "lbInfoValue", literal + QStringLiteral(" (Error code : 2)")},
        {cloudList.list.get(), "lbUidValue", literal},
        {cloudList.list.get(), "lbIidValue", literal},
        {gatewayList.list.get(), "lbDescriptionValue", literal},
    };
    for (const auto& row : rows) {
        // The label is checked before use, and the failure message carries its object name, since
        // the loop has no row name of its own.
        const auto* label = row.root->findChild<QLabel*>(QLatin1String(row.name));
        QVERIFY2(label, row.name);
        QCOMPARE(label->text(), row.text);
        // Comparing the text is not enough: text() returns the same string whether the label
        // renders it as markup or not, so only the format tells the two apart.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

// Checks that the three cloud tick boxes are set up to show a grey icon when disabled and cannot
// be changed by the user.
void TestMasterStatusWidgets::cloudIndicatorsReadOnlyGreyWhenDisabled()
{
    // No record is pushed, so the boxes start unticked; the check after the click relies on that.
    StatusWidgetRows::ListFixture fixture(QBaseIoDefs::TypeVirtualCloudIo, {});
    for (const char* name : {"cbEnabled", "cbRegistered", "cbConnected"}) {
        auto* box = fixture.list->findChild<MyCheckBoxRedGreen*>(QLatin1String(name));
        QVERIFY2(box, name);
        QVERIFY(box->getGrayIconIfDisabled());
        // The style sheet must name the grey icon resource itself, because the flag alone does not
        // show that a picture is set for it.
        QVERIFY(box->styleSheet().contains(QLatin1String("NoXRedGray")));
        // Read-only: a click leaves the master's state as shown.
        box->click();
        // click() on an ordinary enabled check box would toggle it to ticked, so a box that is
        // still unticked proves the click had no effect.
        QVERIFY(!box->isChecked());
    }
}

// The class carries Q_OBJECT inside a .cpp file, so its generated moc code has to be included
// after the class definition, or the build fails for want of its meta-object.
AMBERVAULT_TEST_WIDGETS(TestMasterStatusWidgets)
#include "tst_masterstatuswidgets.moc"
