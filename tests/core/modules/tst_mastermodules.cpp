#include "core/io/myaccessctrlio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qtorio.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/params/mycardaccessitem.h"
#include "core/status/mycpustatus.h"
#include "core/status/mydimiostatus.h"
#include "core/status/myemmcstoragestatus.h"
#include "core/status/mymemstatus.h"
#include "core/status/mystatusdata.h"
#include "core/status/myzvbusgwstatus.h"
#include "support/testmain.h"
#include "testmodule.h"

#include <QtTest>

#include <memory>

namespace MasterModulesFixtures {

using Io = QBaseIoDefs;

inline quint32 adr(int type)
{
    return (quint32(type) << 24) | 0x000123;
}

inline std::unique_ptr<MyBaseJervNgModule> make(int type)
{
    switch (type) {
    case QBaseModuleDefs::XJERV02:
        return std::make_unique<MyJerv02Module>(adr(type), QVersionNumber(14));
    case QBaseModuleDefs::XJERV05:
        return std::make_unique<MyJerv05Module>(adr(type), QVersionNumber(14));
    default:
        return std::make_unique<MyJerv04Module>(adr(QBaseModuleDefs::XJERV04), QVersionNumber(14));
    }
}

// One fixed I/O as a master presents it.
struct IoRow
{
    Io::TypeIo type;
    int number;
    QString name;
    QString iconOff;
    QString iconOn;
};

inline QList<IoRow> supportRows(int firstNumber)
{
    const QString dflt = QStringLiteral(":/Icons/DefaultIco");
    return {{Io::TypeVirtualCloudIo, firstNumber, "Cloud", ":/PrgIcons/EarthTangoIco", ":/PrgIcons/EarthTangoIco"},
            {Io::TypeVirtualStorageIo, firstNumber + 1, "Storage (for support only)", dflt, dflt},
            {Io::TypeVirtualMemoryIo, firstNumber + 2, "Memory (for support only)", dflt, dflt},
            {Io::TypeVirtualCpuIo, firstNumber + 3, "CPU (for support only)", dflt, dflt},
            {Io::TypeVirtualZvBusGwIo, firstNumber + 4, "ZV bus GW (for support only)", dflt, dflt}};
}

// Every fixed I/O of a new master, in the order of getIo(int).
inline QList<IoRow> ioRows(int type)
{
    QList<IoRow> rows;
    const auto add = [&rows](Io::TypeIo ioType, int number, const QString& name, const char* off, const char* on) {
        rows.append({ioType, number, name, QLatin1String(off), QLatin1String(on)});
    };
    if (type == QBaseModuleDefs::XJERV02) {
        for (int i = 0; i < 12; ++i)
            add(Io::TypeInputIo, i, QStringLiteral("Input %1").arg(i + 1), ":/Icons/Xjerv02QumaOff",
                ":/Icons/Xjerv02QumaOn");
        add(Io::TypeNepoIo, 12, "Shutter output 1", ":/Icons/Xjerv02NepoDown", ":/Icons/Xjerv02NepoUp");
        for (int i = 0; i < 6; ++i)
            add(Io::TypeTorIo, 13 + i, QStringLiteral("Relay output %1").arg(i + 1), ":/Icons/Xjerv02XpedaOff",
                ":/Icons/Xjerv02XpedaOn");
        for (int i = 6; i < 8; ++i)
            add(Io::TypeTorIo, 13 + i, QStringLiteral("Relay output %1").arg(i + 1), ":/Icons/Xjerv02MireOff",
                ":/Icons/Xjerv02MireOn");
        for (int i = 0; i < 2; ++i)
            add(Io::TypeOut10VIo, 21 + i, QStringLiteral("0-10V output %1").arg(i + 1), ":/Icons/Xjerv02Out10v000",
                ":/Icons/Xjerv02Out10v100");
        add(Io::TypeAccessCtrlIo, 23, "Access control 1", ":/Icons/Xjerv02AccessOff", ":/Icons/Xjerv02AccessOn");
        for (int i = 0; i < 2; ++i)
            add(Io::TypeLedIo, 24 + i, QStringLiteral("Access control O%1").arg(i + 1), ":/Icons/Xjerv02LedOff",
                ":/Icons/Xjerv02LedOn");
        rows += supportRows(26);
    } else if (type == QBaseModuleDefs::XJERV05) {
        for (int i = 0; i < 16; ++i)
            add(Io::TypeInputIo, i, QStringLiteral("Input %1").arg(i + 1), ":/Icons/Xjerv02QumaOff",
                ":/Icons/Xjerv02QumaOn");
        for (int i = 0; i < 4; ++i)
            add(Io::TypeTorIo, 17 + i, QStringLiteral("Relay output %1").arg(i + 1), ":/Icons/Xjerv02XpedaOff",
                ":/Icons/Xjerv02XpedaOn");
        rows += supportRows(21);
    } else {
        rows += supportRows(0);
    }
    return rows;
}

inline MyStatusData push(quint32 address, Io::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

// A status record as bytes: values compared field by field whatever their
// type (a variant compares types without an equality of their own bytewise).
inline QByteArray bytes(const MyStatusData& data)
{
    return TestStreams::streamed(data);
}

inline QVariant pushEvent()
{
    return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_COURT, true));
}

inline QVariant cpu(quint8 load)
{
    MyCpuStatus status;
    status.setNbrCpu(4);
    status.set1minLoad(load);
    return QVariant::fromValue(status);
}

inline QVariant memory()
{
    MyMemStatus status;
    status.setTotalRam(512);
    return QVariant::fromValue(status);
}

inline QVariant storage()
{
    MyEmmcStorageStatus status;
    status.setSize(4096);
    return QVariant::fromValue(status);
}

inline QVariant cloud()
{
    MyCloudStatus status;
    status.setConnected(true);
    return QVariant::fromValue(status);
}

inline QVariant gateway()
{
    MyZvBusGwStatus status;
    status.setOnline(true);
    return QVariant::fromValue(status);
}

inline QVariant dimStatus(quint8 value)
{
    MyDimIoStatus status;
    status.setValue(value);
    return QVariant::fromValue(status);
}

inline QVariant card()
{
    MyCardAccessItem item;
    item.setId(QByteArray::fromHex("0A0B0C0D"));
    item.setName(QStringLiteral("Badge"));
    return QVariant::fromValue(item);
}

} // namespace MasterModulesFixtures

using namespace MasterModulesFixtures;

#define QCOMPARE_STATUS(actual, expected) QCOMPARE(bytes(actual), bytes(expected))

// The three new-generation masters: their I/Os and numbers, lookups by type,
// status read-outs and the pushes they apply, the module-level records
// included.
class TestMasterModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedIos_data();
    void fixedIos();
    void counts_data();
    void counts();
    void typeLookups_data();
    void typeLookups();
    void lookupEdges();
    void dynamicIos();
    void pushes_data();
    void pushes();
    void jerv02ReadOut();
    void jerv04ReadOut();
    void jerv05ReadOut();
    void supportRecords();
    void paramBlocks_data();
    void paramBlocks();
};

void TestMasterModules::initTestCase()
{
    MyStatusData::registerMetaType();
    MyZvEnum::registerMetaTypes();
    MyCardAccessItem::registerMetaType();
}

void TestMasterModules::fixedIos_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    for (const int type : {int(QBaseModuleDefs::XJERV02), int(QBaseModuleDefs::XJERV04), int(QBaseModuleDefs::XJERV05)}) {
        const QList<IoRow> rows = ioRows(type);
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%s io %d", qPrintable(QBaseModuleDefs::getRefName(QBaseModuleDefs::ModuleType(type), QVersionNumber())), i)
                << type << i;
    }
}

void TestMasterModules::fixedIos()
{
    QFETCH(int, type);
    QFETCH(int, index);
    const auto master = make(type);
    const IoRow row = ioRows(type).at(index);
    const QBaseIo* io = master->getIo(index);
    QVERIFY(io);
    QCOMPARE(io->getQBaseIoType(), row.type);
    QCOMPARE(int(io->getIoNum()), row.number);
    // The number is part of the identity: both agree.
    QCOMPARE(int(io->getExtendedAddr() & 0xFFFFFF), row.number);
    QCOMPARE(io->getIoName(), row.name);
    QCOMPARE(io->getIconOff(), row.iconOff);
    QCOMPARE(io->getIconOn(), row.iconOn);
    QCOMPARE(io->getModule(), master.get());
}

void TestMasterModules::counts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("count");
    const int j02 = QBaseModuleDefs::XJERV02;
    const int j04 = QBaseModuleDefs::XJERV04;
    const int j05 = QBaseModuleDefs::XJERV05;
    const QList<QList<int>> table{
        {j02, 0, 31}, {j02, 1, 8}, {j02, 2, 12}, {j02, 6, 1}, {j02, 10, 2}, {j02, 23, 2}, {j02, 40, 1},
        {j02, 62, 1}, {j02, 63, 0}, {j02, 64, 1}, {j02, 65, 1}, {j02, 66, 1}, {j02, 67, 1}, {j02, 8, 0},
        {j04, 0, 5},  {j04, 1, 0},  {j04, 2, 0},  {j04, 62, 1}, {j04, 64, 1}, {j04, 65, 1}, {j04, 66, 1},
        {j04, 67, 1}, {j05, 0, 25}, {j05, 1, 4},  {j05, 2, 16}, {j05, 6, 0},  {j05, 10, 0}, {j05, 62, 1},
        {j05, 64, 1}, {j05, 65, 1}, {j05, 66, 1}, {j05, 67, 1}};
    for (const QList<int>& row : table)
        QTest::addRow("%s type %d", qPrintable(QBaseModuleDefs::getRefName(QBaseModuleDefs::ModuleType(row[0]), QVersionNumber())),
                      row[1])
            << row[0] << row[1] << row[2];
}

void TestMasterModules::counts()
{
    QFETCH(int, type);
    QFETCH(int, ioType);
    QFETCH(int, count);
    const auto master = make(type);
    QCOMPARE(master->getNumberOfIo(Io::TypeIo(ioType)), count);
    QCOMPARE(master->getNumberOfIo(), ioRows(type).size());
    QCOMPARE(master->getMaxNumberOfIo(), master->getNumberOfIo());
}

void TestMasterModules::typeLookups_data()
{
    QTest::addColumn<int>("type");
    QTest::addRow("XJERV02") << int(QBaseModuleDefs::XJERV02);
    QTest::addRow("XJERV04") << int(QBaseModuleDefs::XJERV04);
    QTest::addRow("XJERV05") << int(QBaseModuleDefs::XJERV05);
}

void TestMasterModules::typeLookups()
{
    QFETCH(int, type);
    const auto master = make(type);
    // Every I/O is found by its type at the position getIoTypeIndex gives,
    // and type 0 reaches the flat index.
    for (int i = 0; i < master->getNumberOfIo(); ++i) {
        QBaseIo* io = master->getIo(i);
        QVERIFY(io);
        const int position = master->getIoTypeIndex(io);
        QVERIFY2(position >= 0, qPrintable(io->getIoName()));
        QCOMPARE(master->getIo(io->getQBaseIoType(), position), io);
        QCOMPARE(master->getIo(Io::TypeUnknown, i), io);
    }
    QCOMPARE(master->getIo(-1), nullptr);
    QCOMPARE(master->getIo(master->getNumberOfIo()), nullptr);
    QCOMPARE(master->getIo(Io::TypeVirtualCpuIo, -1), nullptr);
    QCOMPARE(master->getIo(Io::TypeVirtualCpuIo, 1), nullptr);
    QCOMPARE(master->getIoTypeIndex(nullptr), -1);
}

void TestMasterModules::lookupEdges()
{
    MyJerv02Module j02(adr(QBaseModuleDefs::XJERV02), QVersionNumber(14));
    QCOMPARE(j02.getIo(19)->getIoName(), QStringLiteral("Relay output 7"));
    QCOMPARE(j02.getIo(Io::TypeTorIo, 6), j02.getIo(19));
    QCOMPARE(j02.getIoTypeIndex(j02.getIo(19)), 6);
    QCOMPARE(int(j02.getIo(26)->getIoNum()), 26);
    QCOMPARE(j02.getInIo(12), j02.getIo(12));
    QCOMPARE(j02.getOutIo(30), j02.getIo(30));
    QCOMPARE(j02.getIo(Io::TypeTorIo, 8), nullptr);

    MyJerv04Module j04(adr(QBaseModuleDefs::XJERV04), QVersionNumber(14));
    QCOMPARE(j04.getInIo(0), nullptr);
    QCOMPARE(j04.getOutIo(0), nullptr);
    QCOMPARE(j04.getIo(5), nullptr);
    QCOMPARE(j04.getIo(Io::TypeTorIo, 0), nullptr);
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyJerv04Module");
    QCOMPARE(j04.getIoTypeIndex(j02.getIo(0)), -1);

    MyJerv05Module j05(adr(QBaseModuleDefs::XJERV05), QVersionNumber(14));
    QCOMPARE(int(j05.getIo(16)->getIoNum()), 17);
    QCOMPARE(j05.getIo(Io::TypeNepoIo, 0), nullptr);
    QCOMPARE(j05.getInIo(16), j05.getIo(16));
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyJerv05Module");
    QCOMPARE(j05.getIoTypeIndex(j02.getIo(23)), -1);
    // Another master's status I/O is none of this one's.
    QCOMPARE(j05.getIoTypeIndex(j02.getIo(29)), -1);
    QCOMPARE(j05.getIoTypeIndex(j05.getIo(23)), 0);
}

void TestMasterModules::dynamicIos()
{
    MyJerv02Module master(adr(QBaseModuleDefs::XJERV02), QVersionNumber(14));
    auto* relay = new QTorIo(&master, 40);
    auto* dimmer = new QTorIo(&master, Io::TypeDimIo, 41);
    master.addDynamicIo(relay);
    master.addDynamicIo(dimmer);

    QCOMPARE(master.getNumberOfIo(), 33);
    QCOMPARE(master.getNumberOfIo(Io::TypeTorIo), 9);
    QCOMPARE(master.getNumberOfIo(Io::TypeDimIo), 1);
    // Dynamic I/Os come after the class's own of their type, both ways.
    QCOMPARE(master.getIo(Io::TypeTorIo, 8), relay);
    QCOMPARE(master.getIoTypeIndex(relay), 8);
    QCOMPARE(master.getIo(Io::TypeDimIo, 0), dimmer);
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyJerv02Module");
    QCOMPARE(master.getIoTypeIndex(dimmer), 0);
    QCOMPARE(master.getIo(Io::TypeTorIo, 9), nullptr);
    // The flat index does not reach them.
    QCOMPARE(master.getIo(31), nullptr);
}

void TestMasterModules::pushes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pushType");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changed");
    // Flat index of the I/O the push reaches; -1 none.
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("warning");

    const int j02 = QBaseModuleDefs::XJERV02;
    const int j04 = QBaseModuleDefs::XJERV04;
    const int j05 = QBaseModuleDefs::XJERV05;
    const QString none;

    QTest::newRow("02 relay 8 by type") << j02 << 1 << 7 << QVariant(true) << true << 20 << none;
    QTest::newRow("02 relay 1 by type") << j02 << 1 << 0 << QVariant(true) << true << 13 << none;
    QTest::newRow("02 relay past the list") << j02 << 1 << 8 << QVariant(true) << false << -1 << none;
    QTest::newRow("02 shutter by flat index")
        << j02 << 0 << 12 << QVariant::fromValue(MyZvEnum::NepoGoingUp) << true << 12 << none;
    QTest::newRow("02 shutter by type")
        << j02 << 6 << 0 << QVariant::fromValue(MyZvEnum::NepoGoingDown) << true << 12 << none;
    QTest::newRow("02 input") << j02 << 2 << 3 << pushEvent() << true << 3 << none;
    QTest::newRow("02 0-10 V record") << j02 << 23 << 1 << dimStatus(40) << true << 22 << none;
    QTest::newRow("02 0-10 V integer") << j02 << 23 << 1 << QVariant(40) << false << -1 << none;
    QTest::newRow("02 access control") << j02 << 40 << 0 << card() << true << 23 << none;
    QTest::newRow("02 LED output") << j02 << 10 << 1 << QVariant(true) << true << 25 << none;
    QTest::newRow("02 cloud") << j02 << 0 << 255 << cloud() << true << 26 << none;
    QTest::newRow("02 storage") << j02 << 0 << 255 << storage() << true << 27 << none;
    QTest::newRow("02 memory") << j02 << 0 << -1 << memory() << true << 28 << none;
    QTest::newRow("02 cpu") << j02 << 0 << 255 << cpu(30) << true << 29 << none;
    QTest::newRow("02 bus gateway") << j02 << 0 << -1 << gateway() << true << 30 << none;
    QTest::newRow("02 unknown record") << j02 << 0 << 255 << QVariant(QStringLiteral("x")) << false << -1
                                       << QStringLiteral("Status not handled by MyJerv02Module QString");
    QTest::newRow("02 status I/O by index")
        << j02 << 0 << 29 << cpu(30) << false << -1 << QStringLiteral("Unhandled type of IO 66");

    QTest::newRow("04 cloud") << j04 << 0 << 255 << cloud() << true << 0 << none;
    QTest::newRow("04 storage") << j04 << 62 << 255 << storage() << true << 1 << none;
    QTest::newRow("04 memory") << j04 << 0 << -1 << memory() << true << 2 << none;
    QTest::newRow("04 cpu") << j04 << 0 << 255 << cpu(30) << true << 3 << none;
    QTest::newRow("04 bus gateway") << j04 << 0 << 255 << gateway() << true << 4 << none;
    QTest::newRow("04 cpu under an I/O index") << j04 << 0 << 3 << cpu(30) << false << -1 << none;
    QTest::newRow("04 relay pair ignored") << j04 << 1 << 0 << QVariant(true) << false << -1 << none;
    QTest::newRow("04 unknown record") << j04 << 0 << -1 << QVariant(7) << false << -1
                                       << QStringLiteral("Status not handled by MyJerv04Module int");

    QTest::newRow("05 relay 4 by type") << j05 << 1 << 3 << QVariant(true) << true << 19 << none;
    // Pushes of type 0 name the I/O by its number: relay 1 is number 17.
    QTest::newRow("05 relay 1 by number") << j05 << 0 << 17 << QVariant(true) << true << 16 << none;
    QTest::newRow("05 input 16") << j05 << 2 << 15 << pushEvent() << true << 15 << none;
    QTest::newRow("05 no shutter") << j05 << 6 << 0 << QVariant::fromValue(MyZvEnum::NepoGoingUp) << false << -1
                                   << none;
    QTest::newRow("05 cpu") << j05 << 0 << 255 << cpu(30) << true << 23 << none;
    QTest::newRow("05 cloud") << j05 << 0 << -1 << cloud() << true << 20 << none;
    QTest::newRow("05 unknown record") << j05 << 0 << 255 << QVariant(1.5) << false << -1
                                       << QStringLiteral("Status not handled by MyJerv05Module double");
    QTest::newRow("05 cloud I/O by index")
        << j05 << 0 << 21 << QVariant(true) << false << -1 << QStringLiteral("Unhandled type of IO 62");
}

void TestMasterModules::pushes()
{
    QFETCH(int, type);
    QFETCH(int, pushType);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(bool, changed);
    QFETCH(int, target);
    QFETCH(QString, warning);

    const auto master = make(type);
    master->setAway(true);
    const quint32 address = master->getAbsoluteAdr();
    const MyStatusData data = push(address, Io::TypeIo(pushType), {{index, value}});

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    const MyStatusData answer = master->updateStatus(data);
    QVERIFY(!master->isAway());
    QCOMPARE(answer.getAdrAbsolue(), address);
    QCOMPARE(int(answer.getType()), pushType);
    MyStatusData expected = data;
    if (!changed)
        expected.setIoStatusList({});
    QCOMPARE_STATUS(answer, expected);

    for (int i = 0; i < master->getNumberOfIo(); ++i)
        QCOMPARE(master->getIo(i)->isInitialStatusReceived(), i == target);

    // The same value again changes nothing (a card read is a new event each time).
    if (changed && pushType != Io::TypeAccessCtrlIo)
        QVERIFY(master->updateStatus(data).getIoStatusList().isEmpty());
}

void TestMasterModules::jerv02ReadOut()
{
    MyJerv02Module master(adr(QBaseModuleDefs::XJERV02), QVersionNumber(14));
    const quint32 address = master.getAbsoluteAdr();
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusAll), MyStatusData());

    master.updateStatus(push(address, Io::TypeUnknown,
                             {{20, true}, {3, pushEvent()}, {23, card()}, {25, true}, {12, QVariant::fromValue(MyZvEnum::NepoGoingUp)}}));
    master.updateStatus(push(address, Io::TypeOut10VIo, {{0, dimStatus(55)}}));
    master.updateStatus(push(address, Io::TypeUnknown, {{255, cpu(12)}}));

    const auto* input = static_cast<const QInputIo*>(master.getIo(3));
    const QVariant inputValue =
        QVariant::fromValue(MyZvEnum::InputPushStatusEvent(input->getPushStatus(), input->getIconStatus()));
    const QVariant cardValue =
        QVariant::fromValue(static_cast<const MyAccessCtrlIo*>(master.getIo(23))->getCardAccessItem());
    const MyStatusData::IoStatusList outputs{{20, true}, {12, int(MyZvEnum::NepoGoingUp)}, {21, dimStatus(55)}, {25, true}};
    const MyStatusData::IoStatusList inputs{{3, inputValue}, {23, cardValue}};

    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusOutputs), push(address, Io::TypeUnknown, outputs));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusInputs), push(address, Io::TypeUnknown, inputs));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusAll),
             push(address, Io::TypeUnknown, outputs + inputs + MyStatusData::IoStatusList{{29, cpu(12)}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusModule105), push(address, Io::TypeUnknown, {{29, cpu(12)}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusModule104), MyStatusData());
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusTempSensors), MyStatusData());
}

void TestMasterModules::jerv04ReadOut()
{
    MyJerv04Module master(adr(QBaseModuleDefs::XJERV04), QVersionNumber(14));
    const quint32 address = master.getAbsoluteAdr();
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusAll), MyStatusData());

    master.updateStatus(push(address, Io::TypeUnknown,
                             {{255, gateway()}, {255, cpu(3)}, {-1, memory()}, {255, storage()}, {255, cloud()}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusAll),
             push(address, Io::TypeUnknown,
                  {{0, cloud()}, {1, storage()}, {2, memory()}, {3, cpu(3)}, {4, gateway()}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusOutputs), MyStatusData());
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusInputs), MyStatusData());
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusModule102), push(address, Io::TypeUnknown, {{0, cloud()}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusModule104), push(address, Io::TypeUnknown, {{1, storage()}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusModule103), push(address, Io::TypeUnknown, {{2, memory()}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusModule107), push(address, Io::TypeUnknown, {{4, gateway()}}));

    // An unchanged CPU load is no news; a changed one is.
    QVERIFY(master.updateStatus(push(address, Io::TypeUnknown, {{255, cpu(3)}})).getIoStatusList().isEmpty());
    QCOMPARE(master.updateStatus(push(address, Io::TypeUnknown, {{255, cpu(4)}})).getIoStatusList().size(), 1);
}

void TestMasterModules::jerv05ReadOut()
{
    MyJerv05Module master(adr(QBaseModuleDefs::XJERV05), QVersionNumber(14));
    const quint32 address = master.getAbsoluteAdr();
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusInputs), MyStatusData());
    QVERIFY(master.setNumberOfShutterIo(1));

    // By number: inputs 0-15, relays 17 and 18, the shutter 23 (the I/O
    // count when it was made), cloud 21 ... bus gateway 25.
    master.updateStatus(push(address, Io::TypeUnknown,
                             {{17, true}, {23, QVariant::fromValue(MyZvEnum::NepoGoingDown)}, {2, pushEvent()},
                              {255, storage()}}));
    const auto* input = static_cast<const QInputIo*>(master.getIo(2));
    const QVariant inputValue = QVariant::fromValue(MyZvEnum::InputPushStatusEvent(input->getPushStatus(), false));

    const MyStatusData::IoStatusList outputs{{17, true}, {23, int(MyZvEnum::NepoGoingDown)}};
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusOutputs), push(address, Io::TypeUnknown, outputs));
    // The shutter is listed once, with the outputs.
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusInputs), push(address, Io::TypeUnknown, {{2, inputValue}}));
    QCOMPARE_STATUS(master.getStatus(MyZvEnum::StatusAll),
             push(address, Io::TypeUnknown, outputs + MyStatusData::IoStatusList{{2, inputValue}, {22, storage()}}));

    // A read-out of inputs or outputs fed back as a push of type 0 reaches
    // the same I/Os.
    MyJerv05Module copy(adr(QBaseModuleDefs::XJERV05), QVersionNumber(14));
    copy.setNumberOfShutterIo(1);
    copy.updateStatus(master.getStatus(MyZvEnum::StatusOutputs));
    copy.updateStatus(master.getStatus(MyZvEnum::StatusInputs));
    QCOMPARE(bytes(copy.getStatus(MyZvEnum::StatusOutputs)), bytes(master.getStatus(MyZvEnum::StatusOutputs)));
    QCOMPARE(bytes(copy.getStatus(MyZvEnum::StatusInputs)), bytes(master.getStatus(MyZvEnum::StatusInputs)));
}

void TestMasterModules::supportRecords()
{
    MyJerv02Module master(adr(QBaseModuleDefs::XJERV02), QVersionNumber(14));
    QCOMPARE(master.getCpuStatus(), MyCpuStatus());
    master.updateStatus(push(master.getAbsoluteAdr(), Io::TypeUnknown,
                             {{255, cpu(9)}, {255, memory()}, {255, storage()}, {255, gateway()}}));
    QCOMPARE(QVariant::fromValue(master.getCpuStatus()), cpu(9));
    QCOMPARE(QVariant::fromValue(master.getMemoryStatus()), memory());
    QCOMPARE(QVariant::fromValue(master.getStorageStatus()), storage());
    QCOMPARE(QVariant::fromValue(master.getZvBusGwStatus()), gateway());
}

void TestMasterModules::paramBlocks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addRow("XJERV02") << int(QBaseModuleDefs::XJERV02) << QStringLiteral("MyJerv02Module");
    QTest::addRow("XJERV04") << int(QBaseModuleDefs::XJERV04) << QStringLiteral("MyJerv04Module");
}

void TestMasterModules::paramBlocks()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    const auto written = [](const QBaseModule& module) {
        return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
    };
    auto source = make(type);
    source->setBuiltIn(true);
    QTest::ignoreMessage(QtInfoMsg, "Password of MyBaseJervNgModule is been dropped!");
    const QByteArray own = written(*source);
    // The class header, version 2, stands before the new-generation block.
    QCOMPARE(own.left(8), QByteArray::fromHex("00000002" "00000003"));
    const QByteArray ngBlock = own.mid(4);
    // A new-generation block of version 1: periodic restart only, then the
    // IP module block and the built-in module block.
    const QByteArray oldNgBlock = QByteArray::fromHex("00000001") + TestStreams::streamed(MyParamPeriodicReset())
        + QByteArray::fromHex("00000001" "00000001" "00000000" "00000000" "01");

    struct Case
    {
        QByteArray block;
        QString warning;
        bool read;
        QDataStream::Status status;
    };
    const Case cases[] = {
        {own, QString(), true, QDataStream::Ok},
        // Written before the class had its own header: a base block from the first byte.
        {oldNgBlock, className + QLatin1String("::deSerializeParam : unhandled old version. Rollback."), true,
         QDataStream::Ok},
        {QByteArray::fromHex("00000003") + ngBlock,
         className + QLatin1String(": Unexpected version, unable to read param"), false, QDataStream::ReadCorruptData},
        {QByteArray::fromHex("FFFFFFFF") + ngBlock,
         className + QLatin1String(": Unexpected version, unable to read param"), false, QDataStream::ReadCorruptData},
        {QByteArray::fromHex("0002"), className + QLatin1String(" : Unable to deSerializeParam version"), false,
         QDataStream::ReadCorruptData},
    };
    for (const Case& c : cases) {
        const auto module = make(type);
        if (!c.warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(c.warning));
        QDataStream in(c.block);
        in.setVersion(QDataStream::Qt_5_15);
        module->deSerializeParam(in);
        QCOMPARE(in.status(), c.status);
        QCOMPARE(module->getBuiltIn(), c.read);
        if (c.read)
            QVERIFY(in.atEnd());
    }
}

#undef QCOMPARE_STATUS

AMBERVAULT_TEST_APPLESS(TestMasterModules)
#include "tst_mastermodules.moc"
