#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qtempio.h"
#include "core/io/qtextinputio.h"
#include "core/io/qtorio.h"
#include "core/links/qregulationlink.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/status/myclockstatus.h"
#include "gui/trees/mytreewidget.h"
#include "gui/trees/treetestsupport.h"
#include "support/testlinks.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QPalette>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace TestTreeNodeRefreshRig {

// Two small picture files of different colours: what the probes below give as
// their icon with and without status, so a test sees which one a node shows.
class IconFiles
{
public:
    IconFiles()
    {
        on = write(QStringLiteral("on.png"), Qt::green);
        off = write(QStringLiteral("off.png"), Qt::red);
    }
    QString on;
    QString off;

private:
    QString write(const QString& name, Qt::GlobalColor colour)
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }
    QTemporaryDir m_dir;
};

IconFiles& iconFiles()
{
    static IconFiles files;
    return files;
}

// An object of class Base whose tree icon is one of the two files, and which
// remembers the status flag it was last asked for.
template<typename Base>
class IconProbe : public Base
{
public:
    using Base::Base;
    QString getNodeIcon(bool withStatus) const override
    {
        lastStatus = withStatus;
        return withStatus ? iconFiles().on : iconFiles().off;
    }
    mutable bool lastStatus = false;
};

// A link whose output kind the test sets along with its output.
class ProbeLink : public IconProbe<TestOutputLink>
{
public:
    void setOutputObjectType(qint32 kind) { m_outputObjectType = kind; }
};

QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

QImage imageOf(const QString& path)
{
    return imageOf(QIcon(path));
}

QBrush normalBrush()
{
    return QPalette().brush(QPalette::Active, QPalette::WindowText);
}

QBrush greyedBrush()
{
    return QPalette().brush(QPalette::Disabled, QPalette::WindowText);
}

const QString MasterOnlyText = QStringLiteral("'Master Only' variable. No status or action available");


} // namespace TestTreeNodeRefreshRig

using namespace TestTreeNodeRefreshRig;
using namespace TreeTestSupport;

class TestTreeNodeRefresh : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void titleKeepsItsText();
    void houseShowsItsName();
    void groupShowsItsMemberCount();
    void holdLastActionMark_data();
    void holdLastActionMark();
    void inputTextIsNeverMarked();
    void refreshAnnouncesOnlyChanges();
    void masterOnlyVariables_data();
    void masterOnlyVariables();
    void groupMemberOfAnotherClassIsNotGreyed();
    void linkToAMasterOnlyVariable_data();
    void linkToAMasterOnlyVariable();
    void linkToAnIoKeepsItsTooltip();
    void disabledClockGreysItsChildren();
    void nodesThatAreNotRefreshed_data();
    void nodesThatAreNotRefreshed();
    void unreadableRecords_data();
    void unreadableRecords();
    void refreshWalksEveryItem();
    void outputOfALinkToAGroup();
    void outputsOfARegulationLink();
    void inputsOfLinks();
    void extractorsOfOtherNodes();
    void iconNames_data();
    void iconNames();
};

// Each case expects its own lines, whatever ran just before it.
void TestTreeNodeRefresh::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestTreeNodeRefresh::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    QVERIFY(!imageOf(QStringLiteral(":/Icons/HandSelected")).isNull());
    // The greyed look is only seen when the palette tells the two apart.
    QVERIFY(normalBrush() != greyedBrush());
    QVERIFY(imageOf(iconFiles().on) != imageOf(iconFiles().off));
}

void TestTreeNodeRefresh::titleKeepsItsText()
{
    MyTreeWidget tree;
    QTreeWidgetItem* title = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleGroups),
                                              QStringLiteral("My groups"), true, false, false);
    QCOMPARE(title->text(0), QStringLiteral("My groups"));
    QCOMPARE(imageOf(title->icon(0)), imageOf(QStringLiteral(":/Icons/MemoOffIco")));
    tree.refresh(false, true, true);
    QCOMPARE(title->text(0), QStringLiteral("My groups"));
}

void TestTreeNodeRefresh::houseShowsItsName()
{
    MyTreeWidget tree;
    auto* record = new QNodeData(30, QNodeData::ExtraString);
    record->setExtraData(QStringLiteral("Villa"));
    QTreeWidgetItem* house = tree.addRootNode(record, QStringLiteral("initial"), false, false, false);
    QCOMPARE(house->text(0), QStringLiteral("Villa"));
}

void TestTreeNodeRefresh::groupShowsItsMemberCount()
{
    auto module = TestModules::dummyModule(6, 0x40);
    QTorIo relay(module.get(), 0);
    QMemoObj empty(QMemoObj::MemoMixed);
    empty.setName(QStringLiteral("Name"));
    QMemoObj full(QMemoObj::MemoMixed);
    full.setName(QStringLiteral("Hall %2"));
    full.addIo(&relay);
    QMemoObj follow(QMemoObj::MemoFollow);
    follow.setName(QStringLiteral("Leader"));

    MyTreeWidget tree;
    QCOMPARE(tree.addRootNode(new QNodeData(&empty), QString(), false, false, false)->text(0),
             QStringLiteral("Name {0}"));
    QCOMPARE(tree.addRootNode(new QNodeData(&full), QString(), false, false, false)->text(0),
             QStringLiteral("Hall %2 {1}"));
    QCOMPARE(tree.addRootNode(new QNodeData(&follow), QString(), false, false, false)->text(0),
             QStringLiteral("Leader"));
}

void TestTreeNodeRefresh::holdLastActionMark_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("7") << 7 << "[07] ";
    QTest::newRow("1") << 1 << "[01] ";
    QTest::newRow("123") << 123 << "[123] ";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestTreeNodeRefresh::holdLastActionMark()
{
    QFETCH(int, index);
    QFETCH(QString, prefix);
    auto module = TestModules::dummyModule(6, 0x41);
    IconProbe<QTorIo> relay(module.get(), 3);
    relay.setIoName(QStringLiteral("Porch"));
    relay.setHoldLastActionIndex(index);

    MyTreeWidget tree;
    QTreeWidgetItem* item = tree.addRootNode(new QNodeData(QNodeData::NodeOutput, &relay, QNodeData::ExtraNone),
                                             QString(), false, true, false);
    QCOMPARE(item->text(0), prefix + relay.getNameWithAddress(false, true, false));
    const QImage expected = prefix.isEmpty() ? imageOf(iconFiles().off) : imageOf(QStringLiteral(":/Icons/HandSelected"));
    QCOMPARE(imageOf(item->icon(0)), expected);
    QCOMPARE(imageOf(item->icon(0)) == imageOf(iconFiles().off), prefix.isEmpty());
}

void TestTreeNodeRefresh::refreshAnnouncesOnlyChanges()
{
    auto module = TestModules::dummyModule(6, 0x43);
    IconProbe<QTorIo> relay(module.get(), 2);
    relay.setIoName(QStringLiteral("Hall"));
    MyTreeWidget tree;
    QTreeWidgetItem* title = tree.addRootNode(nullptr, QStringLiteral("Outputs"), false, false, false);
    QTreeWidgetItem* item = tree.addChildNode(
        title, new QNodeData(QNodeData::NodeOutput, &relay, QNodeData::ExtraNone), QString(), false, false, false);
    QCOMPARE(item->parent(), title);
    QCOMPARE(item->text(0), relay.getNameWithAddress(false, false, false));
    QCOMPARE(imageOf(item->icon(0)), imageOf(iconFiles().off));

    QSignalSpy changes(tree.model(), &QAbstractItemModel::dataChanged);
    MyTreeWidget::refreshNode(item, false, false, false);
    QCOMPARE(changes.count(), 0);

    // Another icon.
    MyTreeWidget::refreshNode(item, true, false, false);
    QCOMPARE(imageOf(item->icon(0)), imageOf(iconFiles().on));
    QVERIFY(changes.count() > 0);
    // Another text, the same icon.
    changes.clear();
    relay.setIoName(QStringLiteral("Porch"));
    MyTreeWidget::refreshNode(item, true, false, false);
    QCOMPARE(item->text(0), relay.getNameWithAddress(true, false, false));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(imageOf(item->icon(0)), imageOf(iconFiles().on));
}

void TestTreeNodeRefresh::inputTextIsNeverMarked()
{
    auto module = TestModules::dummyModule(6, 0x42);
    IconProbe<QTextInputIo> text(module.get(), 0, QStringLiteral("In"));
    text.setHoldLastActionIndex(5);
    MyTreeWidget tree;
    QTreeWidgetItem* item = tree.addRootNode(new QNodeData(QNodeData::NodeInput, &text, QNodeData::ExtraNone),
                                             QString(), true, false, false);
    QCOMPARE(item->text(0), text.getNameWithAddress(true, false, false));
    QCOMPARE(imageOf(item->icon(0)), imageOf(iconFiles().on));
}

// Variables as variable nodes (13), system-variable nodes (29), I/O nodes (17)
// and group members (7).
void TestTreeNodeRefresh::masterOnlyVariables_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("masterOnly");
    QTest::addColumn<bool>("pcActive");
    QTest::addColumn<bool>("greyed");
    QTest::addColumn<bool>("logged");
    for (int nodeType : {13, 29, 17, 7}) {
        const bool system = nodeType == 29;
        const bool logs = nodeType == 13 || nodeType == 29;
        const QByteArray name = QByteArray::number(nodeType);
        QTest::newRow(name + " master only, PC active") << nodeType << system << true << true << true << logs;
        QTest::newRow(name + " master only, not PC active") << nodeType << system << true << false << false << false;
        QTest::newRow(name + " ordinary, PC active") << nodeType << system << false << true << false << false;
    }
    QTest::newRow("17 system variable, master only, PC active") << 17 << true << true << true << true << false;
    QTest::newRow("7 system variable, master only, PC active") << 7 << true << true << true << true << false;
}

void TestTreeNodeRefresh::masterOnlyVariables()
{
    QFETCH(int, nodeType);
    QFETCH(bool, system);
    QFETCH(bool, masterOnly);
    QFETCH(bool, pcActive);
    QFETCH(bool, greyed);
    QFETCH(bool, logged);

    IconProbe<QVarObj> variable(1u);
    IconProbe<QVarSysObj> varSys(QVarSysObj::VarSysDayNight);
    QVarObj& object = system ? static_cast<QVarObj&>(varSys) : variable;
    object.setIoName(QStringLiteral("Boiler"));
    object.setMasterOnly(masterOnly ? 1 : 0);
    const bool& lastStatus = system ? varSys.lastStatus : variable.lastStatus;

    MyTreeWidget tree;
    QTreeWidgetItem* title = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleVariables), QString(), false,
                                              false, false);
    QTreeWidgetItem* item = tree.addChildNode(title, new QNodeData(nodeType, &object, QNodeData::ExtraNone),
                                              QString(), false, false, false);
    item->setToolTip(0, QStringLiteral("earlier"));

    TestLog::Lines log;
    MyTreeWidget::refreshNode(item, pcActive, false, true);
    QCOMPARE(log.lines().contains(QStringLiteral("Disable masterOnly var Boiler")), logged);
    QCOMPARE(item->foreground(0), greyed ? greyedBrush() : normalBrush());
    QCOMPARE(item->toolTip(0), greyed ? MasterOnlyText : QString());
    const bool status = pcActive && !greyed;
    QCOMPARE(lastStatus, status);
    QCOMPARE(imageOf(item->icon(0)), imageOf(status ? iconFiles().on : iconFiles().off));
    switch (nodeType) {
    case 13:
        QCOMPARE(item->text(0), object.getNameWithAddress(status, false, true));
        break;
    case 7:
        QCOMPARE(item->text(0), object.getIoName(status));
        break;
    default:
        QCOMPARE(item->text(0), object.getName(status));
        break;
    }
}

void TestTreeNodeRefresh::groupMemberOfAnotherClassIsNotGreyed()
{
    // An I/O announcing the system-variable type without being one.
    TestLinks::PlainIo plain(QBaseIoDefs::TypeVarSysObj, 4);
    MyTreeWidget tree;
    QTreeWidgetItem* item = tree.addRootNode(new QNodeData(QNodeData::NodeIoName8, &plain, QNodeData::ExtraNone),
                                             QString(), true, false, false);
    QCOMPARE(item->foreground(0), normalBrush());
    QCOMPARE(item->toolTip(0), QString());
    QCOMPARE(item->text(0), plain.getIoName(true));
}

void TestTreeNodeRefresh::linkToAMasterOnlyVariable_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("pcActive");
    QTest::addColumn<bool>("greyed");
    QTest::newRow("system variable, PC active") << true << true << true;
    QTest::newRow("system variable, not PC active") << true << false << false;
    QTest::newRow("variable, PC active") << false << true << true;
}

void TestTreeNodeRefresh::linkToAMasterOnlyVariable()
{
    QFETCH(bool, system);
    QFETCH(bool, pcActive);
    QFETCH(bool, greyed);
    QVarSysObj varSys(QVarSysObj::VarSysSimulation);
    QVarObj variable(2u);
    varSys.setMasterOnly(1);
    variable.setMasterOnly(1);
    ProbeLink link;
    if (system) {
        link.varSys = &varSys;
        link.setOutputObjectType(8);
    } else {
        link.variable = &variable;
        link.setOutputObjectType(5);
    }
    MyTreeWidget tree;
    QTreeWidgetItem* item = tree.addRootNode(new QNodeData(static_cast<QBaseLink*>(&link)), QString(), pcActive,
                                             true, false);
    QCOMPARE(item->foreground(0), greyed ? greyedBrush() : normalBrush());
    QCOMPARE(item->toolTip(0), greyed ? MasterOnlyText : QString());
    QCOMPARE(link.lastStatus, pcActive && !greyed);
    QCOMPARE(item->text(0), link.getDescription(true, false));
}

void TestTreeNodeRefresh::linkToAnIoKeepsItsTooltip()
{
    auto module = TestModules::dummyModule(6, 0x43);
    QTorIo relay(module.get(), 1);
    ProbeLink link;
    link.outIo = &relay;
    link.setOutputObjectType(1);
    MyTreeWidget tree;
    QTreeWidgetItem* item = tree.addRootNode(new QNodeData(static_cast<QBaseLink*>(&link)), QString(), false,
                                             false, false);
    item->setToolTip(0, QStringLiteral("earlier"));
    item->setForeground(0, greyedBrush());
    MyTreeWidget::refreshNode(item, true, false, false);
    QCOMPARE(item->toolTip(0), QStringLiteral("earlier"));
    QCOMPARE(item->foreground(0), normalBrush());
    QVERIFY(link.lastStatus);
}

void TestTreeNodeRefresh::disabledClockGreysItsChildren()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setName(QStringLiteral("Morning"));
    MyClockStatus disabled;
    disabled.setEnable(false);
    clock.setClockStatus(disabled);
    TestOutputLink link;

    MyTreeWidget tree;
    QTreeWidgetItem* clockItem = tree.addRootNode(new QNodeData(&clock), QString(), false, false, false);
    QTreeWidgetItem* child = tree.addChildNode(clockItem, new QNodeData(static_cast<QBaseLink*>(&link)), QString(),
                                               false, false, false);
    auto* grandChild = new QTreeWidgetItem(child);
    grandChild->setForeground(0, normalBrush());
    QCOMPARE(clockItem->text(0), QStringLiteral("Morning [00:00:00] [Everyday]"));

    tree.refresh(true, false, false);
    QCOMPARE(clockItem->foreground(0), greyedBrush());
    QCOMPARE(child->foreground(0), greyedBrush());
    QCOMPARE(grandChild->foreground(0), normalBrush());
    QVERIFY(clockItem->text(0).endsWith(QLatin1String(" [Disabled]")));
    MyTreeWidget::refreshNode(child, true, false, false);
    QCOMPARE(child->foreground(0), greyedBrush());

    tree.refresh(false, false, false);
    QCOMPARE(clockItem->foreground(0), normalBrush());
    QCOMPARE(child->foreground(0), normalBrush());

    MyClockStatus enabled;
    enabled.setEnable(true);
    clock.setClockStatus(enabled);
    tree.refresh(true, false, false);
    QCOMPARE(clockItem->foreground(0), normalBrush());
    QCOMPARE(child->foreground(0), normalBrush());
}

void TestTreeNodeRefresh::nodesThatAreNotRefreshed_data()
{
    QTest::addColumn<int>("nodeType");
    for (int type : {0, 18, 22, 25, 27, 28})
        QTest::newRow(QByteArray::number(type)) << type;
}

void TestTreeNodeRefresh::nodesThatAreNotRefreshed()
{
    QFETCH(int, nodeType);
    MyTreeWidget tree;
    QTreeWidgetItem* item = nullptr;
    {
        TestLog::Lines log;
        item = tree.addRootNode(new QNodeData(nodeType, QNodeData::ExtraNone), QStringLiteral("Kept"), false, false,
                                false);
        QCOMPARE(log.lines(), QStringList{QStringLiteral("This node is not supposed to be refreshed %1").arg(nodeType)});
    }
    item->setIcon(0, QIcon(iconFiles().on));
    TestLog::Lines log;
    tree.refresh(true, false, false);
    QCOMPARE(log.lines(), QStringList{QStringLiteral("This node is not supposed to be refreshed %1").arg(nodeType)});
    QCOMPARE(item->text(0), QStringLiteral("Kept"));
    QCOMPARE(imageOf(item->icon(0)), imageOf(iconFiles().on));
}

// Records whose object is not of the class their node type reads: the item
// keeps its text and the line names the case.
void TestTreeNodeRefresh::unreadableRecords_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<int>("object");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("line");
    // object: 0 a clock, 1 a relay, 2 no object with data type 4, 3 no object
    // with data type 17, 4 a group.
    const int critical = QtCriticalMsg;
    const int warning = QtWarningMsg;
    QTest::newRow("2 module") << 2 << 0 << critical << "Unable to getModuleFromNode";
    QTest::newRow("5 group") << 5 << 0 << critical << "Unable to getMemoFromNode";
    QTest::newRow("6 group") << 6 << 1 << critical << "Unable to getMemoFromNode";
    QTest::newRow("7 member") << 7 << 0 << critical << "Unable to getMemoListFromNode";
    QTest::newRow("8 member") << 8 << 4 << critical << "Unable to getMemoListFromNode";
    QTest::newRow("11 scene") << 11 << 0 << critical << "Unable to getAmbSceneFromNode";
    QTest::newRow("12 ambiance group") << 12 << 0 << critical << "Unable to getAmbGroupFromNode";
    QTest::newRow("13 variable") << 13 << 0 << critical << "Unable to getBaseIoFromNode";
    QTest::newRow("13 a relay") << 13 << 1 << warning << "Unable to convert QBaseIo to QVarObj";
    QTest::newRow("29 a relay") << 29 << 1 << warning << "Unable to convert QBaseIo to QVarSysObj";
    QTest::newRow("14 clock") << 14 << 1 << critical << "Unable to horloge from node";
    QTest::newRow("15 link") << 15 << 0 << critical << "Unable to getLinkFromNode";
    QTest::newRow("16 regulation link") << 16 << 1 << critical << "Unable to getLinkFromNode";
    QTest::newRow("19 periodic") << 19 << 0 << critical << "Unable to get periodic data";
    QTest::newRow("20 zone") << 20 << 0 << critical << "Unable to getZoneFromNode";
    QTest::newRow("21 zone member") << 21 << 0 << critical << "Unable to getBaseIoFromNode";
    QTest::newRow("23 room") << 23 << 0 << critical << "Unable to get room/ floor data";
    QTest::newRow("24 variable") << 24 << 2 << critical << "Unable to get var data";
    QTest::newRow("24 system variable") << 24 << 3 << critical << "Unable to get varsys data";
    QTest::newRow("24 group") << 24 << 4 << critical << "Unable to get follower data, data type 3";
    QTest::newRow("31 notification") << 31 << 0 << critical << "Unable to get NodeCloudNotification from node";
    QTest::newRow("3 input") << 3 << 0 << critical << "Unable to getBaseIoFromNode";
    QTest::newRow("32 device status") << 32 << 4 << critical << "Unable to getBaseIoFromNode";
}

void TestTreeNodeRefresh::unreadableRecords()
{
    QFETCH(int, nodeType);
    QFETCH(int, object);
    QFETCH(int, level);
    QFETCH(QString, line);
    auto module = TestModules::dummyModule(6, 0x44);
    QTorIo relay(module.get(), 0);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QMemoObj group(QMemoObj::MemoMixed);
    QNodeData* record = nullptr;
    switch (object) {
    case 0:
        record = new QNodeData(nodeType, &clock, QNodeData::ExtraNone);
        break;
    case 1:
        record = new QNodeData(nodeType, static_cast<QBaseIo*>(&relay), QNodeData::ExtraNone);
        break;
    case 2:
        record = new QNodeData(nodeType, static_cast<QVarObj*>(nullptr), QNodeData::ExtraNone);
        break;
    case 3:
        record = new QNodeData(nodeType, static_cast<QVarSysObj*>(nullptr), QNodeData::ExtraNone);
        break;
    default:
        record = new QNodeData(nodeType, &group, QNodeData::ExtraNone);
        break;
    }
    MyTreeWidget tree;
    QTest::ignoreMessage(QtMsgType(level), qPrintable(line));
    QTreeWidgetItem* item = tree.addRootNode(record, QStringLiteral("Kept"), true, false, false);
    QCOMPARE(item->text(0), QStringLiteral("Kept"));
    QVERIFY(item->icon(0).isNull());
    QCOMPARE(item->toolTip(0), QString());
}

void TestTreeNodeRefresh::refreshWalksEveryItem()
{
    auto module = TestModules::dummyModule(6, 0x45);
    QTorIo relay(module.get(), 0);
    relay.setIoName(QStringLiteral("Before"));
    MyTreeWidget tree;
    QTreeWidgetItem* title = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleOutputs), QString(), false,
                                              false, false);
    QTreeWidgetItem* parent = tree.addChildNode(title, new QNodeData(&relay), QString(), false, false, false);
    QTreeWidgetItem* child = tree.addChildNode(parent, new QNodeData(QNodeData::NodeOutput, &relay,
                                                                     QNodeData::ExtraNone),
                                               QString(), false, false, false);
    title->setExpanded(false);
    relay.setIoName(QStringLiteral("After"));
    tree.refresh(false, true, true);
    QCOMPARE(parent->text(0), relay.getNameWithAddress(false, true, true));
    QCOMPARE(child->text(0), relay.getNameWithAddress(false, true, true));
    QVERIFY(child->text(0).startsWith(QLatin1String("After")));
}

void TestTreeNodeRefresh::outputOfALinkToAGroup()
{
    auto module = TestModules::dummyModule(6, 0x46);
    QTorIo first(module.get(), 0);
    QTorIo second(module.get(), 1);
    for (QMemoObj::EnumMemoType type : {QMemoObj::MemoMixed, QMemoObj::MemoFollow}) {
        QMemoObj group(type);
        group.addIo(&first);
        group.addIo(&second);
        TestOutputLink link;
        link.memo = &group;
        const QNodeData record(static_cast<QBaseLink*>(&link));

        const QNodeData status = MyTreeWidget::extractOutputFromSpecialNodeForPcActive(record);
        QCOMPARE(status.getNodeType(), qint32(QNodeData::NodeIo));
        QBaseIo* io = nullptr;
        QVERIFY(status.getData(&io));
        QCOMPARE(io, static_cast<QBaseIo*>(&first));

        const QNodeData output = MyTreeWidget::extractOutputFromLinkNode(record);
        QCOMPARE(output.getNodeType(), type == QMemoObj::MemoFollow ? 6 : 5);
        QMemoObj* memo = nullptr;
        QVERIFY(output.getData(&memo));
        QCOMPARE(memo, &group);

        // The group node itself stands for its first member.
        const QNodeData fromGroup = MyTreeWidget::extractOutputFromSpecialNodeForPcActive(QNodeData(&group));
        QVERIFY(fromGroup.getData(&io));
        QCOMPARE(io, static_cast<QBaseIo*>(&first));
    }

    QMemoObj empty(QMemoObj::MemoMixed);
    TestOutputLink link;
    link.memo = &empty;
    QVERIFY(!MyTreeWidget::extractOutputFromSpecialNodeForPcActive(QNodeData(static_cast<QBaseLink*>(&link))).isValid());
    QVERIFY(!MyTreeWidget::extractOutputFromSpecialNodeForPcActive(QNodeData(&empty)).isValid());
}

void TestTreeNodeRefresh::outputsOfARegulationLink()
{
    auto module = TestModules::dummyModule(10, 0x47);
    auto relays = TestModules::dummyModule(6, 0x48);
    QTempIo sensor(module.get(), 0);
    QTorIo relay(relays.get(), 2);
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);

    QRegulationLink toRelay(nullptr, &sensor, static_cast<QBaseIo*>(&relay));
    const QNodeData record(&toRelay);
    const QNodeData output = MyTreeWidget::extractOutputFromLinkNode(record);
    QCOMPARE(output.getNodeType(), QNodeData::getNodeTypeFromIoType(QBaseIoDefs::TypeTorIo));
    QCOMPARE(output.getNodeExtraType(), QNodeData::ExtraNone);
    QBaseIo* io = nullptr;
    QVERIFY(output.getData(&io));
    QCOMPARE(io, static_cast<QBaseIo*>(&relay));
    QVERIFY(MyTreeWidget::extractOutputFromSpecialNodeForPcActive(record).getData(&io));
    QCOMPARE(MyTreeWidget::extractOutputFromSpecialNodeForPcActive(record).getNodeType(), qint32(QNodeData::NodeIo));

    QRegulationLink toVarSys(nullptr, &sensor, &varSys);
    QCOMPARE(MyTreeWidget::extractOutputFromLinkNode(QNodeData(&toVarSys)).getNodeType(),
             qint32(QNodeData::NodeSystemVariable));
    QCOMPARE(MyTreeWidget::extractOutputFromSpecialNodeForPcActive(QNodeData(&toVarSys)).getDataType(),
             QNodeData::DataSystemVariable);
}

void TestTreeNodeRefresh::inputsOfLinks()
{
    auto module = TestModules::dummyModule(10, 0x49);
    QTempIo sensor(module.get(), 0);
    QMemoObj group(QMemoObj::MemoMixed);
    QRegulationLink regulation(nullptr, &sensor, &group);
    const QNodeData input = MyTreeWidget::extractInputFromLinkNode(QNodeData(&regulation));
    QCOMPARE(input.getNodeType(), qint32(QNodeData::NodeTempSensor));
    QBaseIo* io = nullptr;
    QVERIFY(input.getData(&io));
    QCOMPARE(io, static_cast<QBaseIo*>(&sensor));

    // A link without input of any kind.
    TestOutputLink link;
    QVERIFY(!MyTreeWidget::extractInputFromLinkNode(QNodeData(static_cast<QBaseLink*>(&link))).isValid());
}

void TestTreeNodeRefresh::extractorsOfOtherNodes()
{
    auto module = TestModules::dummyModule(6, 0x4A);
    QTorIo relay(module.get(), 0);
    const QNodeData ioRecord(&relay);
    QCOMPARE(MyTreeWidget::extractOutputFromSpecialNodeForPcActive(ioRecord), QNodeData());
    QCOMPARE(MyTreeWidget::extractOutputFromLinkNode(ioRecord), QNodeData());
    QCOMPARE(MyTreeWidget::extractInputFromLinkNode(ioRecord), QNodeData());
    // A link node whose record holds no link.
    const QNodeData wrongLink(QNodeData::NodeLink, static_cast<QBaseIo*>(&relay), QNodeData::ExtraNone);
    QCOMPARE(MyTreeWidget::extractOutputFromLinkNode(wrongLink), QNodeData());
    QCOMPARE(MyTreeWidget::extractOutputFromSpecialNodeForPcActive(QNodeData()), QNodeData());
}

void TestTreeNodeRefresh::iconNames_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<int>("object");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("warning");
    // object: 0 none, 1 a relay, 2 a clock of type 242.
    QTest::newRow("16 regulation link") << 16 << 1 << ":/Icons/DefaultIco" << "NoteType of QNodeData not handled 16";
    QTest::newRow("24 follower") << 24 << 1 << ":/Icons/DefaultIco" << "NoteType of QNodeData not handled 24";
    QTest::newRow("15 link of another data type") << 15 << 1 << ":/Icons/OutputIco" << "";
    QTest::newRow("15 link without object") << 15 << 0 << ":/Icons/OutputIco" << "";
    QTest::newRow("2 module holding a relay") << 2 << 1 << ":/Icons/DefaultIco" << "";
    QTest::newRow("14 sunrise clock") << 14 << 2 << ":/Icons/SunRiseIco" << "";
    QTest::newRow("14 without clock") << 14 << 1 << ":/Icons/DefaultIco" << "";
    QTest::newRow("1 title without kind") << 1 << 0 << ":/Icons/DefaultIco" << "";
    QTest::newRow("31 holding a relay") << 31 << 1 << ":/Icons/DefaultIco" << "";
}

void TestTreeNodeRefresh::iconNames()
{
    QFETCH(int, nodeType);
    QFETCH(int, object);
    QFETCH(QString, icon);
    QFETCH(QString, warning);
    auto module = TestModules::dummyModule(6, 0x4B);
    QTorIo relay(module.get(), 0);
    QHorlObj clock(MyZvEnum::ClockSunrise);
    const QNodeData record = object == 1   ? QNodeData(nodeType, static_cast<QBaseIo*>(&relay), QNodeData::ExtraNone)
                             : object == 2 ? QNodeData(nodeType, &clock, QNodeData::ExtraNone)
                                           : QNodeData(nodeType, QNodeData::ExtraNone);
    TestLog::Lines log;
    QCOMPARE(MyTreeWidget::getQNodeDataIconName(record, true), icon);
    QCOMPARE(log.lines(), warning.isEmpty() ? QStringList() : QStringList{warning});
}

AMBERVAULT_TEST_WIDGETS(TestTreeNodeRefresh)
#include "tst_treenoderefresh.moc"
