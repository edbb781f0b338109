#include "app/firmware/myflasherdiagnotreewidget.h"
#include "app/firmware/myflasherrows.h"
#include "core/com/myreplacedcardinfo.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/status/mycloudstatus.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace DiagnoTreeTest {

constexpr quint32 MasterAdr = 0x52000100;  // XJERV02, present
constexpr quint32 ScreenAdr = 0x32000001;  // XOLM02, present
constexpr quint32 DaliAdr = 0x5A000002;    // XVEDALO01, present
constexpr quint32 AwayDaliAdr = 0x5A000003;
constexpr quint32 AwayJerv04Adr = 0x54000004;
constexpr quint32 VirtualAdr = 0x29000005;
constexpr quint32 VirtualAwayAdr = 0x29000006;
constexpr quint32 OldMasterAdr = 0x00000007; // type 0, away

// The rows under a module row: their texts, a hidden one with "(hidden)"
// after it, a red one with "(red)".
QStringList childTexts(const QTreeWidgetItem* row)
{
    QStringList texts;
    for (int i = 0; i < row->childCount(); ++i) {
        const QTreeWidgetItem* child = row->child(i);
        QString text = child->text(0);
        if (child->isHidden())
            text += " (hidden)";
        if (child->foreground(0).color() == QColor(Qt::red))
            text += " (red)";
        texts << text;
    }
    return texts;
}

QNetworkAddressEntry entry(const char* ip, const char* mask)
{
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(QString(ip)));
    if (mask)
        e.setNetmask(QHostAddress(QString(mask)));
    return e;
}

// A module of any type that reports OS version 4.5.6.
class OsModule : public TestModules::RecordModule
{
public:
    OsModule(quint16 type) : RecordModule(type, 1) {}
    QVersionNumber getOsVersion() const override { return QVersionNumber(4, 5, 6); }
};

} // namespace DiagnoTreeTest

using namespace DiagnoTreeTest;

class TestMyFlasherDiagnoTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyModelShowsNoGroup();
    void groups_data();
    void groups();
    void versionStrings_data();
    void versionStrings();
    void cloudRows_data();
    void cloudRows();
    void liveStatusOnlyInPresentGroup();
    void liveVersionGivesBareText();
    void newModules();
    void addNewModulesEmptiesEveryGroup();
    void connectedRetitlesPresentGroup();

private:
    template <typename Module>
    Module* add(Module* module)
    {
        m_modules.emplace_back(module);
        return module;
    }
    void build();
    QTreeWidgetItem* rowOf(quint32 address) const;

    std::vector<std::unique_ptr<QBaseModule>> m_modules;
    std::unique_ptr<MyFlasherDiagnoTreeModel> m_model;
    std::unique_ptr<MyFlasherDiagnoTreeWidget> m_tree;
    MyJerv02Module* m_master = nullptr;
    MyJerv04Module* m_awayJerv04 = nullptr;
};

void TestMyFlasherDiagnoTreeWidget::init()
{
    m_master = add(new MyJerv02Module(MasterAdr, QVersionNumber(1)));
    m_master->setOsVersion(QVersionNumber(2, 1, 0));
    m_master->setCurrentIp(entry("127.0.0.5", "255.0.0.0"));
    auto* screen = add(new QXolm02Module(QBaseModuleDefs::XOLM02, ScreenAdr, QVersionNumber(1, 4), QVersionNumber()));
    screen->setOsVersion(QVersionNumber(1, 30, 2));
    screen->setCurrentIp(entry("127.0.0.6", nullptr));
    screen->setUpdateStatus("Archive uncompress started");
    add(new MyVedalo01Module(DaliAdr, QVersionNumber(3)));
    add(new MyVedalo01Module(AwayDaliAdr, QVersionNumber(3)))->setAway(true);
    m_awayJerv04 = add(new MyJerv04Module(AwayJerv04Adr, QVersionNumber(1)));
    m_awayJerv04->setAway(true);
    m_awayJerv04->setOsVersion(QVersionNumber(3, 0, 0));
    add(new QJalen02Module(VirtualAdr, QVersionNumber(200)));
    add(new QJalen02Module(VirtualAwayAdr, QVersionNumber(200)))->setAway(true);
    m_modules.push_back(TestModules::dummyModule(0, OldMasterAdr));
    m_modules.back()->setAway(true);
}

void TestMyFlasherDiagnoTreeWidget::cleanup()
{
    m_tree.reset();
    m_model.reset();
    m_modules.clear();
}

void TestMyFlasherDiagnoTreeWidget::build()
{
    QHash<unsigned int, QBaseModule*> hash;
    for (const auto& module : m_modules)
        hash.insert(module->getAbsoluteAdr(), module.get());
    m_model = std::make_unique<MyFlasherDiagnoTreeModel>(true, false, hash);
    m_tree = std::make_unique<MyFlasherDiagnoTreeWidget>(nullptr, m_model.get());
}

QTreeWidgetItem* TestMyFlasherDiagnoTreeWidget::rowOf(quint32 address) const
{
    for (QTreeWidgetItem* group : {m_tree->diagnoOkNode(), m_tree->diagnoMissingNode(), m_tree->diagnoVirtualNode(),
                                   m_tree->diagnoNewNode()}) {
        for (int i = 0; i < group->childCount(); ++i) {
            const QNodeData* record = firmware_rows::nodeData(group->child(i));
            if (record && record->getModuleAbsoluteAdr() == address)
                return group->child(i);
        }
    }
    return nullptr;
}

void TestMyFlasherDiagnoTreeWidget::emptyModelShowsNoGroup()
{
    m_modules.clear();
    build();
    QCOMPARE(m_tree->topLevelItemCount(), 4);
    QCOMPARE(m_tree->topLevelItem(0), m_tree->diagnoMissingNode());
    QCOMPARE(m_tree->topLevelItem(1), m_tree->diagnoVirtualNode());
    QCOMPARE(m_tree->topLevelItem(2), m_tree->diagnoNewNode());
    QCOMPARE(m_tree->topLevelItem(3), m_tree->diagnoOkNode());
    QCOMPARE(m_tree->diagnoMissingNode()->text(0), QString("Missing"));
    QCOMPARE(m_tree->diagnoVirtualNode()->text(0), QString("Virtual"));
    QCOMPARE(m_tree->diagnoNewNode()->text(0), QString("New"));
    QCOMPARE(m_tree->diagnoOkNode()->text(0), QString("OK"));
    // The new group, shown when built, is hidden by the first refresh.
    for (int i = 0; i < 4; ++i)
        QVERIFY(m_tree->topLevelItem(i)->isHidden());
    QVERIFY(m_tree->isHeaderHidden());
    QCOMPARE(m_tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(!m_tree->rootIsDecorated());
}

void TestMyFlasherDiagnoTreeWidget::groups_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("master: present, address, mask, cloud, no status")
        << MasterAdr << "OK" << true
        << QStringList{"Type : XJERV02", "Version : 2.1.0", "IP : 127.0.0.5", "Netmask : 255.0.0.0",
                       "Cloud : not configured (red)", "Last status :  (hidden)"};
    QTest::newRow("touch screen: no mask, no cloud, status shown")
        << ScreenAdr << "OK" << true
        << QStringList{"Type : XOLM02", "Version : 1.30.2 (bus 1.4)", "IP : 127.0.0.6",
                       "Last status : Archive uncompress started"};
    QTest::newRow("bus module") << DaliAdr << "OK" << true
                                << QStringList{"Type : XVEDALO01",
                                               "Version : " + QBaseModuleDefs::getTrueVersion(
                                                                  QBaseModuleDefs::XVEDALO01, QVersionNumber(3))
                                                                  .toString()};
    QTest::newRow("away bus module: missing, collapsed") << AwayDaliAdr << "Missing" << false
                                                         << QStringList{"Type : XVEDALO01",
                                                                        "Version : " + QBaseModuleDefs::getTrueVersion(
                                                                                           QBaseModuleDefs::XVEDALO01,
                                                                                           QVersionNumber(3))
                                                                                           .toString()};
    QTest::newRow("virtual") << VirtualAdr << "Virtual" << true
                             << QStringList{"Type : XJALEN02", "Version : Virtual module"};
    QTest::newRow("virtual and away: virtual only, collapsed") << VirtualAwayAdr << "Virtual" << false
                                                               << QStringList{"Type : XJALEN02",
                                                                              "Version : Virtual module"};
    QTest::newRow("away old master stays expanded")
        << OldMasterAdr << "Missing" << true
        << QStringList{"Type : XJERV01",
                       "Version : " + QBaseModuleDefs::getTrueVersion(QBaseModuleDefs::XJERV01, QVersionNumber())
                                          .toString()};
}

void TestMyFlasherDiagnoTreeWidget::groups()
{
    QFETCH(quint32, address);
    QFETCH(QString, group);
    QFETCH(bool, expanded);
    QFETCH(QStringList, children);
    build();
    QTreeWidgetItem* row = rowOf(address);
    QVERIFY(row);
    QCOMPARE(row->parent()->text(0), group);
    QCOMPARE(row->isExpanded(), expanded);
    QCOMPARE(row->childIndicatorPolicy(), group == "OK" ? QTreeWidgetItem::DontShowIndicatorWhenChildless
                                                        : QTreeWidgetItem::DontShowIndicator);
    QCOMPARE(childTexts(row), children);
    QCOMPARE(firmware_rows::isUpdatableItem(row->child(1), MyFlasherEnums::Version), true);
    // Each module is listed once.
    int rows = 0;
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        rows += m_tree->topLevelItem(g)->childCount();
    QCOMPARE(rows, int(m_modules.size()));
    QCOMPARE(m_tree->diagnoOkNode()->childCount(), 3);
    QVERIFY(m_tree->diagnoNewNode()->isHidden());
    QVERIFY(!m_tree->diagnoMissingNode()->isHidden());
}

void TestMyFlasherDiagnoTreeWidget::versionStrings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XJERV02: OS") << 82 << "1" << "Version : 4.5.6";
    QTest::newRow("XOLM05: OS") << 85 << "1" << "Version : 4.5.6";
    QTest::newRow("XJERV05: OS") << 103 << "1" << "Version : 4.5.6";
    QTest::newRow("XOLM04: OS and bus") << 55 << "2.3" << "Version : 4.5.6 (bus 2.3)";
    QTest::newRow("XTIRO02: OS and bus") << 62 << "2.3" << "Version : 4.5.6 (bus 2.3)";
    QTest::newRow("bus module: true version") << 90 << "7" << "";
    QTest::newRow("virtual bus module") << 90 << "200" << "Version : Virtual module";
}

void TestMyFlasherDiagnoTreeWidget::versionStrings()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    const auto module = std::make_unique<OsModule>(quint16(type));
    module->setVersion(QVersionNumber::fromString(version));
    if (expected.isEmpty())
        expected = "Version : "
            + QBaseModuleDefs::getTrueVersion(QBaseModuleDefs::ModuleType(type), QVersionNumber::fromString(version))
                  .toString();
    QCOMPARE(MyFlasherDiagnoTreeWidget::getVersionString(*module), expected);
}

void TestMyFlasherDiagnoTreeWidget::cloudRows_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("255: not configured only") << 255 << true << true << QByteArray("Refused")
                                              << QStringList{"Cloud : not configured (red)"};
    QTest::newRow("0: disabled only") << 0 << true << true << QByteArray("Refused")
                                      << QStringList{"Cloud : disabled"};
    QTest::newRow("2: allowed only") << 2 << true << true << QByteArray("Refused")
                                     << QStringList{"Cloud : allowed"};
    QTest::newRow("1: registered and connected, no error")
        << 1 << true << true << QByteArray() << QStringList{"Cloud : allowed", "Cloud : registered", "Cloud : connected"};
    QTest::newRow("1: error text to its zero byte, number after it")
        << 1 << false << false << QByteArray("Refused\0garbage", 15)
        << QStringList{"Cloud : allowed", "Cloud : not registered (red)", "Cloud : not connected",
                       "Cloud : Refused (3) (red)"};
}

void TestMyFlasherDiagnoTreeWidget::cloudRows()
{
    QFETCH(int, allowed);
    QFETCH(bool, registered);
    QFETCH(bool, connected);
    QFETCH(QByteArray, error);
    QFETCH(QStringList, rows);
    MyCloudStatus cloud;
    cloud.setAllowed(qint8(quint8(allowed)));
    cloud.setRegistered(registered);
    cloud.setConnected(connected);
    cloud.setError(MyCloudStatus::CloudErrorCode3, error);
    m_master->setCloudStatus(cloud);
    build();
    QStringList cloudTexts;
    for (const QString& text : childTexts(rowOf(MasterAdr))) {
        if (text.startsWith("Cloud"))
            cloudTexts << text;
    }
    QCOMPARE(cloudTexts, rows);
}

void TestMyFlasherDiagnoTreeWidget::liveStatusOnlyInPresentGroup()
{
    build();
    m_master->setOsVersion(QVersionNumber(2, 2, 0));
    m_tree->cb_updateStatusDisplay(m_master, "Archive copied");
    QTreeWidgetItem* master = rowOf(MasterAdr);
    QTreeWidgetItem* status = master->child(master->childCount() - 1);
    QVERIFY(!status->isHidden());
    QCOMPARE(status->text(0), QString("Last status : Archive copied"));
    QCOMPARE(status->foreground(0).color(), QColor(Qt::blue));
    QCOMPARE(master->child(1)->text(0), QString("Version : 2.2.0"));

    const QStringList before = childTexts(rowOf(AwayJerv04Adr));
    m_tree->cb_updateStatusDisplay(m_awayJerv04, "Archive copied");
    QCOMPARE(childTexts(rowOf(AwayJerv04Adr)), before);
    m_tree->cb_updateStatusDisplay(nullptr, "Archive copied");
}

void TestMyFlasherDiagnoTreeWidget::liveVersionGivesBareText()
{
    build();
    m_tree->updateModuleVersion(MasterAdr, "Version : 9.9.9", "blue", m_tree->diagnoOkNode());
    m_tree->updateModuleStatus(MasterAdr, "Last status : done", "green", m_tree->diagnoOkNode());
    QTreeWidgetItem* master = rowOf(MasterAdr);
    QCOMPARE(master->child(1)->text(0), QString("Version : 9.9.9"));
    QCOMPARE(master->child(1)->foreground(0).color(), QColor("blue"));
    QTreeWidgetItem* status = master->child(master->childCount() - 1);
    QVERIFY(!status->isHidden());
    QCOMPARE(status->text(0), QString("Last status : done"));
    // Another group's rows are not searched.
    m_tree->updateModuleVersion(AwayJerv04Adr, "Version : 9.9.9", "blue", m_tree->diagnoOkNode());
    QCOMPARE(rowOf(AwayJerv04Adr)->child(1)->text(0), QString("Version : 3.0.0"));
}

void TestMyFlasherDiagnoTreeWidget::newModules()
{
    build();
    MyReplacedCardInfo oldMaster;
    oldMaster.setAbsAddr(0x00000009);
    MyReplacedCardInfo dali;
    dali.setAbsAddr(0x5A00012C);
    dali.setVersion(QVersionNumber(3));
    m_tree->cb_setScannedCardInfos({oldMaster, dali});
    QTreeWidgetItem* group = m_tree->diagnoNewNode();
    QCOMPARE(group->childCount(), 1);
    QCOMPARE(group->child(0)->text(0), QString("XVEDALO01 [300]"));
    QCOMPARE(group->child(0)->childCount(), 0);
    const QNodeData* record = firmware_rows::nodeData(group->child(0));
    QVERIFY(record);
    QCOMPARE(record->getNodeType(), 0);
    QCOMPARE(int(record->getNodeExtraType()), 0);
    QVERIFY(!record->isValid());
}

void TestMyFlasherDiagnoTreeWidget::addNewModulesEmptiesEveryGroup()
{
    build();
    QVERIFY(m_tree->diagnoOkNode()->childCount() > 0);
    m_tree->cb_addNewModules({});
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        QCOMPARE(m_tree->topLevelItem(g)->childCount(), 0);
    // A refresh lists the model's modules again.
    m_tree->cb_refreshDiagnoList();
    QCOMPARE(m_tree->diagnoOkNode()->childCount(), 3);
    QCOMPARE(m_tree->diagnoMissingNode()->childCount(), 3);
    QCOMPARE(m_tree->diagnoVirtualNode()->childCount(), 2);
}

void TestMyFlasherDiagnoTreeWidget::connectedRetitlesPresentGroup()
{
    build();
    m_tree->cb_setConnected(true);
    QCOMPARE(m_tree->diagnoOkNode()->text(0), QString("Available"));
    m_tree->cb_setConnected(false);
    QCOMPARE(m_tree->diagnoOkNode()->text(0), QString("Current modules"));
}

AMBERVAULT_TEST_WIDGETS(TestMyFlasherDiagnoTreeWidget)
#include "tst_myflasherdiagnotreewidget.moc"
