#include "core/io/mybvokio.h"
#include "core/lightbus/mylightbuslists.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QVersionNumber>
#include <QtEndian>

namespace LightBusListsTest {

constexpr quint32 DriverType = 0x51000000;

// One driver record of a scan reply: address, a byte, version, separator.
QByteArray lightBusRecord(quint32 address, quint8 version, quint8 unused = 0)
{
    uchar bytes[4];
    qToBigEndian(address, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4) + char(unused) + char(version) + char(0x44);
}

QStringList namesOf(const QList<XbvokScannedItem>& list)
{
    QStringList names;
    for (const XbvokScannedItem& item : list)
        names.append(item.getName());
    return names;
}

} // namespace LightBusListsTest

using namespace LightBusListsTest;

class TestMyLightBusLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordsAreEqualByAddress();
    void recordFromADriverIo();
    void groupText_data();
    void groupText();
    void decodeSortsKnownAndNew();
    void decodeEveryByteInEveryPosition_data();
    void decodeEveryByteInEveryPosition();
    void decodeMalformedRecords_data();
    void decodeMalformedRecords();
    void decodeRepeatedRecordOnce();
    void scanSettling_data();
    void scanSettling();
    void addAllReversesTheNewOrder();
    void deleteAndAddBack();
    void usedDriverCannotBeDropped();
    void replaceMissingByNew();
    void applyCreatesAndMarks();

private:
    MyBvokIo* addDriver(quint32 serial, const QString& name, bool away = false);
    // A link from a push button makes the driver used in the project.
    void useDriver(MyBvokIo* driver);

    TestTreatComPcRig m_rig;
    MyVedalo01Module* m_module = nullptr;
};

void TestMyLightBusLists::init()
{
    QVERIFY(m_rig.create(true));
    m_module = dynamic_cast<MyVedalo01Module*>(
        m_rig.project->CreateModuleItem(QBaseModuleDefs::XVEDALO01, 77, QVersionNumber(2)));
    QVERIFY(m_module);
}

void TestMyLightBusLists::cleanup()
{
    m_rig.destroy();
    m_module = nullptr;
}

MyBvokIo* TestMyLightBusLists::addDriver(quint32 serial, const QString& name, bool away)
{
    auto* driver = new MyBvokIo(m_module, m_module->getNumberOfIo());
    driver->setAddress(DriverType | serial);
    driver->setIoName(name);
    driver->setVersion(QVersionNumber(4));
    driver->setGroup(0x11);
    driver->setIsAway(away);
    m_module->addBvokIo(driver);
    return driver;
}

void TestMyLightBusLists::useDriver(MyBvokIo* driver)
{
    QBaseModule* buttons = m_rig.project->CreateModuleItem(QBaseModuleDefs::XQUMA08, 12, QVersionNumber(1));
    QVERIFY(buttons);
    QBaseLink* link = m_rig.project->CreateNewLinkItem(buttons->getIo(0), driver);
    QVERIFY(link);
    buttons->getIo(0)->addLink(link);
    QVERIFY(m_rig.project->isIoUsed(driver));
}

void TestMyLightBusLists::recordsAreEqualByAddress()
{
    XbvokScannedItem first(DriverType | 5, 3);
    XbvokScannedItem second(DriverType | 5, 9);
    first.setName(QStringLiteral("One"));
    second.setName(QStringLiteral("Two"));
    QVERIFY(first == second);
    QVERIFY(!(first == XbvokScannedItem(DriverType | 6, 3)));
    QCOMPARE(first.getSoftVersion(), QVersionNumber(3));
    QCOMPARE(first.getNewSoftVersion(), QVersionNumber(0));
    QCOMPARE(first.getIsAway(), false);
}

void TestMyLightBusLists::recordFromADriverIo()
{
    const XbvokScannedItem item(addDriver(1234, QStringLiteral("Spots"), true));
    QCOMPARE(item.getAddress(), DriverType | 1234);
    QCOMPARE(item.getName(), QStringLiteral("Spots"));
    QCOMPARE(item.getGroup(), 0x11ULL);
    QCOMPARE(item.getSoftVersion(), QVersionNumber(4));
    QCOMPARE(item.getIsAway(), true);
    QCOMPARE(item.getNewAddress(), 0u);
}

void TestMyLightBusLists::groupText_data()
{
    QTest::addColumn<quint64>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << quint64(0) << "0";
    QTest::newRow("1, 5, 64") << quint64(0x8000000000000011ULL) << "1, 5, 64";
    QTest::newRow("64 alone") << quint64(0x8000000000000000ULL) << "64";
    QTest::newRow("2") << quint64(2) << "2";
}

void TestMyLightBusLists::groupText()
{
    QFETCH(quint64, mask);
    QFETCH(QString, text);
    QCOMPARE(MyLightBusLists::convertGroupMaskToString(mask), text);
}

// A known driver takes the project's data, a new one its model and serial.
void TestMyLightBusLists::decodeSortsKnownAndNew()
{
    addDriver(40, QStringLiteral("Kitchen"));
    MyLightBusLists lists(m_module, m_rig.project.get());
    lists.decodeXbvokInfo(lightBusRecord(DriverType | 1234, 7) + lightBusRecord(DriverType | 40, 9)
                          + lightBusRecord(DriverType | 99, 2));
    QCOMPARE(lists.presentList.size(), 1);
    QCOMPARE(lists.presentList.first().getName(), QStringLiteral("Kitchen"));
    QCOMPARE(lists.presentList.first().getSoftVersion(), QVersionNumber(4));
    QCOMPARE(lists.presentList.first().getGroup(), 0x11ULL);
    const QString model = QBaseModuleDefs::getRefName(DriverType | 1234, QVersionNumber(7));
    QCOMPARE(namesOf(lists.newList),
             QStringList({model + " #1234", QBaseModuleDefs::getRefName(DriverType | 99, QVersionNumber(2)) + " #99"}));
    QCOMPARE(lists.newList.first().getGroup(), 0ULL);
    QCOMPARE(lists.newList.first().getSoftVersion(), QVersionNumber(7));
}

// Every value of every byte of a record, the separator's value included,
// between two plain records: three drivers, each whole, none invented.
void TestMyLightBusLists::decodeEveryByteInEveryPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("serial high") << 0;
    QTest::newRow("serial middle") << 1;
    QTest::newRow("serial low") << 2;
    QTest::newRow("unused") << 3;
    QTest::newRow("version") << 4;
}

// Each row walks the 256 values of its byte; a failure names the value.
void TestMyLightBusLists::decodeEveryByteInEveryPosition()
{
    QFETCH(int, position);
    MyLightBusLists lists(m_module, m_rig.project.get());
    for (int value = 0; value < 256; ++value) {
        quint32 address = DriverType | 0x010203;
        quint8 version = 9;
        quint8 unused = 0;
        if (position < 3)
            address = (address & ~(0xFFu << (8 * (2 - position)))) | (quint32(value) << (8 * (2 - position)));
        else if (position == 3)
            unused = quint8(value);
        else
            version = quint8(value);
        lists.clearScanLists();
        lists.decodeXbvokInfo(lightBusRecord(DriverType | 1, 3) + lightBusRecord(address, version, unused)
                              + lightBusRecord(DriverType | 2, 4));
        const QByteArray at = QByteArray("value 0x") + QByteArray::number(value, 16);
        QVERIFY2(lists.newList.size() == 3, at.constData());
        QVERIFY2(lists.newList.at(0).getAddress() == (DriverType | 1), at.constData());
        QVERIFY2(lists.newList.at(1).getAddress() == address, at.constData());
        QVERIFY2(lists.newList.at(1).getSoftVersion() == QVersionNumber(version), at.constData());
        QVERIFY2(lists.newList.at(1).getName()
                     == QBaseModuleDefs::getRefName(address, QVersionNumber(version)) + " #"
                            + QString::number(address & 0xFFFFFF),
                 at.constData());
        QVERIFY2(lists.newList.at(2).getAddress() == (DriverType | 2), at.constData());
        QVERIFY2(lists.newList.at(2).getSoftVersion() == QVersionNumber(4), at.constData());
    }
}

// A last record may lack its separator; a record cut short or without its
// separator ends the decoding with a warning, keeping the records before it.
void TestMyLightBusLists::decodeMalformedRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QList<quint32>>("decoded");
    const QByteArray first = lightBusRecord(DriverType | 1, 3);
    QTest::newRow("last without separator") << first + lightBusRecord(DriverType | 3, 5).chopped(1) << QString()
                                            << QList<quint32>{DriverType | 1, DriverType | 3};
    QTest::newRow("cut short") << first + QByteArray::fromHex("510000") << "Driver record cut short: 3 bytes left"
                               << QList<quint32>{DriverType | 1};
    QTest::newRow("wrong separator") << first + QByteArray::fromHex("5100000500094551000006000944")
                                     << "Driver record without separator at byte 7"
                                     << QList<quint32>{DriverType | 1};
    QTest::newRow("empty") << QByteArray() << QString() << QList<quint32>{};
}

void TestMyLightBusLists::decodeMalformedRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, warning);
    QFETCH(QList<quint32>, decoded);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    MyLightBusLists lists(m_module, m_rig.project.get());
    lists.decodeXbvokInfo(records);
    QList<quint32> addresses;
    for (const XbvokScannedItem& item : lists.newList)
        addresses.append(item.getAddress());
    QCOMPARE(addresses, decoded);
}

// A driver a reply lists twice, known or new, is taken once, and the
// repeat is logged; a new scan starts afresh.
void TestMyLightBusLists::decodeRepeatedRecordOnce()
{
    addDriver(40, QStringLiteral("Kitchen"));
    MyLightBusLists lists(m_module, m_rig.project.get());
    const QByteArray known = lightBusRecord(DriverType | 40, 9);
    const QByteArray fresh = lightBusRecord(DriverType | 1234, 7);
    QTest::ignoreMessage(QtWarningMsg, "Driver record repeated, ignored: 510004d2");
    QTest::ignoreMessage(QtWarningMsg, "Driver record repeated, ignored: 51000028");
    lists.decodeXbvokInfo(known + fresh + fresh);
    lists.decodeXbvokInfo(known);
    QCOMPARE(namesOf(lists.presentList), QStringList({"Kitchen"}));
    QCOMPARE(lists.newList.size(), 1);
    lists.addAll();
    lists.apply();
    QCOMPARE(m_module->getIoList().size(), 2);

    lists.clearScanLists();
    lists.decodeXbvokInfo(known);
    QCOMPARE(namesOf(lists.presentList), QStringList({"Kitchen"}));
}

void TestMyLightBusLists::scanSettling_data()
{
    QTest::addColumn<bool>("withDrivers");
    QTest::addColumn<QList<quint32>>("found");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("away");
    QTest::newRow("first scan: straight to the table") << false << QList<quint32>{7, 8, 9} << false << 3 << 0;
    QTest::newRow("exactly the project") << true << QList<quint32>{1, 2} << false << 2 << 0;
    QTest::newRow("one new driver") << true << QList<quint32>{1, 2, 3} << true << 2 << 0;
    QTest::newRow("nothing found") << true << QList<quint32>{} << true << 0 << 2;
}

void TestMyLightBusLists::scanSettling()
{
    QFETCH(bool, withDrivers);
    QFETCH(QList<quint32>, found);
    QFETCH(bool, editor);
    QFETCH(int, present);
    QFETCH(int, away);
    if (withDrivers) {
        addDriver(1, QStringLiteral("A"));
        addDriver(2, QStringLiteral("B"));
    }
    MyLightBusLists lists(m_module, m_rig.project.get());
    lists.loadFromModule();
    lists.clearScanLists();
    QByteArray reply;
    for (quint32 serial : found)
        reply += lightBusRecord(DriverType | serial, 1);
    lists.decodeXbvokInfo(reply);
    QCOMPARE(lists.settleScan(), editor);
    QCOMPARE(lists.presentList.size(), present);
    QCOMPARE(lists.awayList.size(), away);
}

void TestMyLightBusLists::addAllReversesTheNewOrder()
{
    MyLightBusLists lists(m_module, m_rig.project.get());
    for (const char* name : {"one", "two", "three"}) {
        XbvokScannedItem item(DriverType | quint32(lists.newList.size() + 1), 1);
        item.setName(QString::fromLatin1(name));
        lists.newList.append(item);
    }
    lists.addAll();
    QVERIFY(lists.newList.isEmpty());
    QCOMPARE(namesOf(lists.presentList), QStringList({"three", "two", "one"}));
}

// A dropped driver I/O waits in the new list and is scheduled for deletion;
// adding it back cancels the deletion.
void TestMyLightBusLists::deleteAndAddBack()
{
    addDriver(1, QStringLiteral("A"));
    MyLightBusLists lists(m_module, m_rig.project.get());
    lists.loadFromModule();
    QVERIFY(lists.deleteItemPresent(0));
    QVERIFY(lists.presentList.isEmpty());
    QCOMPARE(namesOf(lists.newList), QStringList{"A"});
    QCOMPARE(namesOf(lists.deletedList), QStringList{"A"});
    lists.addNewItem(0);
    QVERIFY(lists.deletedList.isEmpty());
    QCOMPARE(namesOf(lists.presentList), QStringList{"A"});
    lists.apply();
    QCOMPARE(m_module->getIoList().size(), 1);
    // Out of range rows change nothing.
    QVERIFY(!lists.deleteItemPresent(5));
    lists.addNewItem(-1);
    QCOMPARE(lists.presentList.size(), 1);
}

void TestMyLightBusLists::usedDriverCannotBeDropped()
{
    useDriver(addDriver(1, QStringLiteral("Used")));
    addDriver(2, QStringLiteral("Gone"), true);
    useDriver(m_module->getIoList().at(1));
    MyLightBusLists lists(m_module, m_rig.project.get());
    lists.loadFromModule();
    QTest::ignoreMessage(QtWarningMsg, "Io: Used is used in obx");
    QVERIFY(!lists.deleteItemPresent(0));
    QTest::ignoreMessage(QtWarningMsg, "Io: Gone is used in obx");
    QVERIFY(!lists.deleteAwayItem(0));
    QCOMPARE(lists.presentList.size(), 1);
    QCOMPARE(lists.awayList.size(), 1);
    QVERIFY(lists.newList.isEmpty() && lists.deletedList.isEmpty());
}

// The missing driver keeps its I/O, name and group and takes the new address.
void TestMyLightBusLists::replaceMissingByNew()
{
    MyBvokIo* missing = addDriver(10, QStringLiteral("Porch"), true);
    MyLightBusLists lists(m_module, m_rig.project.get());
    lists.loadFromModule();
    XbvokScannedItem found(DriverType | 20, 8);
    found.setName(QStringLiteral("New #20"));
    lists.newList.append(found);
    QVERIFY(!lists.replaceAwayItem(0, QStringLiteral("Nobody")));
    QVERIFY(lists.replaceAwayItem(0, QStringLiteral("New #20")));
    QVERIFY(lists.awayList.isEmpty() && lists.newList.isEmpty());
    QCOMPARE(lists.presentList.first().getNewAddress(), DriverType | 20);
    lists.apply();
    QCOMPARE(m_module->getIoList(), QList<MyBvokIo*>{missing});
    QCOMPARE(missing->getAddress(), DriverType | 20);
    QCOMPARE(missing->getVersion(), QVersionNumber(8));
    QCOMPARE(missing->getIoName(), QStringLiteral("Porch"));
    QCOMPARE(missing->getGroup(), 0x11ULL);
    QVERIFY(!missing->isAway());
}

void TestMyLightBusLists::applyCreatesAndMarks()
{
    MyBvokIo* kept = addDriver(1, QStringLiteral("Kept"));
    MyBvokIo* away = addDriver(2, QStringLiteral("Away"));
    addDriver(3, QStringLiteral("Dropped"));
    MyLightBusLists lists(m_module, m_rig.project.get());
    lists.loadFromModule();
    QVERIFY(lists.deleteItemPresent(2));
    lists.newList.clear();
    lists.presentList.removeAt(1);
    lists.isIoAway();
    QCOMPARE(namesOf(lists.awayList), QStringList({"Away", "Dropped"}));
    lists.awayList.removeAt(1);
    XbvokScannedItem found(DriverType | 30, 6);
    found.setName(QStringLiteral("Fresh"));
    found.setGroup(4);
    lists.presentList.append(found);
    lists.apply();
    const QList<MyBvokIo*> drivers = m_module->getIoList();
    QCOMPARE(drivers.size(), 3);
    QCOMPARE(drivers.at(0), kept);
    QCOMPARE(drivers.at(1), away);
    QVERIFY(away->isAway());
    QVERIFY(!kept->isAway());
    MyBvokIo* fresh = drivers.at(2);
    QCOMPARE(fresh->getIoName(), QStringLiteral("Fresh"));
    QCOMPARE(fresh->getAddress(), DriverType | 30);
    QCOMPARE(fresh->getGroup(), 4ULL);
    QCOMPARE(fresh->getVersion(), QVersionNumber(6));
    QCOMPARE(fresh->getIconOff(), QStringLiteral(":/Icons/DaliOffIco"));
    QCOMPARE(fresh->getIconOn(), QStringLiteral(":/Icons/DaliOnIco"));
    QCOMPARE(int(fresh->getIoNum()), 2);
}

AMBERVAULT_TEST_GUILESS(TestMyLightBusLists)
#include "tst_mylightbuslists.moc"
