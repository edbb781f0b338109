/*
 * Checks a model built from a hash of modules keyed by address: the order it lists them in, the
 * virtual modules it adds for a gateway's drivers, lookup by index, its flags and its icons. The
 * tests build modules on the stack, hand their pointers to the model and read the result back,
 * while the icon tests call a static function and need no model. Icons are judged by their
 * rendered pixels against the icon file the module class names. A status text travels from a
 * module through the model's relay signal, which a spy records.
 */
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/io/mybvokio.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/virtual/myvirtualxbvokiomodule.h"
#include "support/testmain.h"

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint32 MasterAdrModelTest = 0x52000100;
constexpr quint32 GatewayAdrModelTest = 0x5A000041;
constexpr quint32 BusAdrModelTest = 0x29000011;

// QIcon has no equality operator, so two icons are compared as images rendered at the same fixed
// size.
QImage imageModelTest(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The first version whose push-button family gives another icon than version 1.
QVersionNumber otherFamilyModelTest()
{
    // Stops at the first major version whose icon path differs. If none up to 255 does, the null
    // version goes back and the caller's QVERIFY fails instead of comparing one icon with itself.
    for (int major = 2; major < 256; ++major) {
        if (QB1Module::getMenuIcon(QVersionNumber(major)) != QB1Module::getMenuIcon(QVersionNumber(1)))
            return QVersionNumber(major);
    }
    return QVersionNumber();
}

} // namespace

class TstMyFlasherDiagnoTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drivers_data();
    void drivers();
    void scanOrder();
    void refIcon_data();
    void refIcon();
    void refIconByVersion();
    void updateStatusRelay();
    void connectedFlag();
};

void TstMyFlasherDiagnoTreeModel::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the pointer type has to be registered
    // before updateStatusRelay() can read the module back.
    qRegisterMetaType<MyBaseIpModule*>("MyBaseIpModule*");
}

void TstMyFlasherDiagnoTreeModel::drivers_data()
{
    QTest::addColumn<QList<quint32>>("driverAddresses");
    QTest::addColumn<QList<quint32>>("expected");
    QTest::addColumn<int>("virtualCount");
    // The expected lists rise by address: 0x29000011, then the drivers 0x51000042 and 0x51000043,
    // then 0x52000100 and 0x5A000041. A QHash has no order of its own, so the order must come from
    // the model.
    QTest::newRow("two drivers on one module")
        << QList<quint32>({0x51000042, 0x51000043})
        << QList<quint32>({BusAdrModelTest, 0x51000042, 0x51000043, MasterAdrModelTest, GatewayAdrModelTest}) << 2;
    // A driver at the bus module's address takes its place in the set.
    QTest::newRow("a driver replacing a module")
        << QList<quint32>({BusAdrModelTest})
        << QList<quint32>({BusAdrModelTest, MasterAdrModelTest, GatewayAdrModelTest}) << 1;
    QTest::newRow("no driver") << QList<quint32>()
                               << QList<quint32>({BusAdrModelTest, MasterAdrModelTest, GatewayAdrModelTest}) << 0;
}

void TstMyFlasherDiagnoTreeModel::drivers()
{
    QFETCH(QList<quint32>, driverAddresses);
    QFETCH(QList<quint32>, expected);
    QFETCH(int, virtualCount);
    MyJerv02Module master(MasterAdrModelTest, QVersionNumber(2));
    QJalen02Module bus(BusAdrModelTest, QVersionNumber(3));
    MyVedalo01Module gateway(GatewayAdrModelTest, QVersionNumber(1));
    // Name and version carry the driver's index, so a virtual module can later be traced to the
    // driver it stands for.
    for (int i = 0; i < driverAddresses.size(); ++i) {
        auto* driver = new MyBvokIo(&gateway, i);
        driver->setAddress(driverAddresses.at(i));
        driver->setVersion(QVersionNumber(4 + i));
        driver->setIoName(QStringLiteral("Driver %1").arg(i));
        gateway.addBvokIo(driver);
    }
    const QHash<unsigned int, QBaseModule*> hash = {
        {MasterAdrModelTest, &master}, {BusAdrModelTest, &bus}, {GatewayAdrModelTest, &gateway}};
    // Declared after the modules it points to, so it is destroyed before them.
    MyFlasherDiagnoTreeModel model(true, false, hash);

    QList<quint32> addresses;
    int virtuals = 0;
    for (QBaseModule* module : model.getModules()) {
        addresses << module->getAbsoluteAdr();
        // The cast tells the model's own virtual modules from those passed in. The name is checked
        // through the address: 0x51000043 is at index 1 of the row, so its module must be called
        // "Driver 1".
        if (auto* driver = dynamic_cast<MyVirtualXbvokioModule*>(module)) {
            ++virtuals;
            QCOMPARE(driver->getParentModule().second, static_cast<QBaseModule*>(&gateway));
            QCOMPARE(driver->getModuleName(), QStringLiteral("Driver %1").arg(driverAddresses.indexOf(module->getAbsoluteAdr())));
        }
    }
    QCOMPARE(addresses, expected);
    QCOMPARE(virtuals, virtualCount);
    // Both views must agree with the list: with a driver at the bus module's address there are
    // three entries, not four.
    QCOMPARE(model.getModulesHash().size(), expected.size());
    QCOMPARE(model.getModulesbyCategory().size(), expected.size());
    // The caller's modules are untouched: the model owns only its drivers.
    QCOMPARE(hash.value(BusAdrModelTest), static_cast<QBaseModule*>(&bus));
}

void TstMyFlasherDiagnoTreeModel::scanOrder()
{
    MyJerv02Module master(MasterAdrModelTest, QVersionNumber(2));
    QJalen02Module bus(BusAdrModelTest, QVersionNumber(3));
    // Shares the type byte 0x29 with the bus module, so the two are ordered by the rest of the
    // address: 0x29000001 comes before 0x29000011.
    QJalen02Module other(0x29000001, QVersionNumber(3));
    MyFlasherDiagnoTreeModel model(false, true, {{MasterAdrModelTest, &master}, {BusAdrModelTest, &bus}, {0x29000001, &other}});
    QCOMPARE(model.getModules(), QList<QBaseModule*>({&other, &bus, &master}));
    QCOMPARE(model.getModule(0), static_cast<QBaseModule*>(&other));
    QCOMPARE(model.getModule(2), static_cast<QBaseModule*>(&master));
    // An index equal to the size and a negative one both give null, so a caller may ask without
    // checking the range first.
    QCOMPARE(model.getModule(3), nullptr);
    QCOMPARE(model.getModule(-1), nullptr);
    QVERIFY(model.isModified());
    QVERIFY(!model.isConnected());
}

void TstMyFlasherDiagnoTreeModel::refIcon_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("path");
    // The number in each row name is the top address byte in decimal: 0x52 is 82. An empty path
    // stands for a type that must give a null icon.
    QTest::newRow("82 XJERV02") << 0x52000001u << MyJerv02Module::getMenuIcon();
    QTest::newRow("83 XJERV03, none") << 0x53000001u << QString();
    QTest::newRow("84 XJERV04") << 0x54000001u << MyJerv04Module::getMenuIcon();
    QTest::newRow("41 XJALEN02") << 0x29000001u << QJalen02Module::getMenuIcon();
    QTest::newRow("90 XVEDALO01") << 0x5A000001u << MyVedalo01Module::getMenuIcon();
    QTest::newRow("0 XJERV01, none") << 0x00000001u << QString();
    QTest::newRow("107 above 106, none") << 0x6B000001u << QString();
    QTest::newRow("16 no module type") << 0x10000001u << QString();
    QTest::newRow("255 no module type") << 0xFF000001u << QString();
}

void TstMyFlasherDiagnoTreeModel::refIcon()
{
    QFETCH(quint32, address);
    QFETCH(QString, path);
    const QIcon icon = MyFlasherDiagnoTreeModel::getRefIcon(address, QVersionNumber(1));
    // Checked apart from the pixels, because two icons without an image would both render as null
    // images and compare equal.
    QCOMPARE(icon.isNull(), path.isEmpty());
    if (!path.isEmpty())
        QCOMPARE(imageModelTest(icon), imageModelTest(QIcon(path)));
}

void TstMyFlasherDiagnoTreeModel::refIconByVersion()
{
    const QVersionNumber other = otherFamilyModelTest();
    QVERIFY(!other.isNull());
    const QIcon first = MyFlasherDiagnoTreeModel::getRefIcon(0x02000001, QVersionNumber(1));
    const QIcon second = MyFlasherDiagnoTreeModel::getRefIcon(0x02000001, other);
    QCOMPARE(imageModelTest(first), imageModelTest(QIcon(QB1Module::getMenuIcon(QVersionNumber(1)))));
    QCOMPARE(imageModelTest(second), imageModelTest(QIcon(QB1Module::getMenuIcon(other))));
    // The two icon paths are known to differ, but not yet the pictures; this shows that the
    // version changes what the user sees.
    QVERIFY(imageModelTest(first) != imageModelTest(second));
    // Type 38 takes its icon from the version too.
    for (const QVersionNumber& version : {QVersionNumber(1), QVersionNumber(40)})
        QCOMPARE(imageModelTest(MyFlasherDiagnoTreeModel::getRefIcon(0x26000001, version)),
                 imageModelTest(QIcon(QVoken01Module::getMenuIcon(version))));
}

void TstMyFlasherDiagnoTreeModel::updateStatusRelay()
{
    MyJerv02Module master(MasterAdrModelTest, QVersionNumber(2));
    MyFlasherDiagnoTreeModel model(true, false, {{MasterAdrModelTest, &master}});
    QSignalSpy relayed(&model, &MyFlasherDiagnoTreeModel::updateStatusDisplay);
    // The length is given so that the zero byte stays inside the array: 13 letters, the zero and
    // "junk" make 18. The relayed text must end at the zero.
    master.setUpdateStatus(QByteArray("Uncompressing\0junk", 18));
    QCOMPARE(relayed.size(), 1);
    QCOMPARE(relayed.first().at(0).value<MyBaseIpModule*>(), static_cast<MyBaseIpModule*>(&master));
    QCOMPARE(relayed.first().at(1).toString(), QStringLiteral("Uncompressing"));
    // A call from no IP module relays nothing.
    model.cb_ipModule_newUpdateStatus(QStringLiteral("stray"));
    // Still the one signal from the master's own status above.
    QCOMPARE(relayed.size(), 1);
}

void TstMyFlasherDiagnoTreeModel::connectedFlag()
{
    MyFlasherDiagnoTreeModel model(true, false, {});
    // The model starts without modules, so the flag is seen to depend on the connection calls
    // alone: false leaves it disconnected, true with an opened session connects it.
    model.cb_treatComPc_connectStateChanged(false, MyZvFtdi::SessionState(0), QString());
    QVERIFY(!model.isConnected());
    model.cb_treatComPc_connectStateChanged(true, MyZvFtdi::SessionOpened, QStringLiteral("open"));
    QVERIFY(model.isConnected());
    QVERIFY(model.getModules().isEmpty());
}

// The icon tests render QPixmaps, which need a GUI application.
AMBERVAULT_TEST_WIDGETS(TstMyFlasherDiagnoTreeModel)
#include "tst_myflasherdiagnotreemodel.moc"
