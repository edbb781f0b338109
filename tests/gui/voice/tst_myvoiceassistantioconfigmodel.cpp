#include "gui/voice/myvoiceassistantioconfigmodel.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testresources.h"
#include "support/testvoiceassistant.h"

#include <QFont>
#include <QIcon>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace VoiceModelTest {

// The model's only row.
QModelIndex cell(const MyVoiceAssistantIoConfigModel& model, int column)
{
    return model.index(0, column);
}

bool isBold(const MyVoiceAssistantIoConfigModel& model, int column)
{
    return model.data(cell(model, column), Qt::FontRole).value<QFont>().weight() == QFont::Bold;
}

} // namespace VoiceModelTest

using namespace VoiceModelTest;
using TestVoiceAssistant::voiceParam;
using Model = MyVoiceAssistantIoConfigModel;

class TestMyVoiceAssistantIoConfigModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void columnsAndRoles();
    void sameIdLoadedTwice();
    void loadsMerge();
    void boldFollowsChanges();
    void clearingTheName_data();
    void clearingTheName();
    void enablingFillsTheName_data();
    void enablingFillsTheName();
    void nameClearedAfterLoadingStaysEmpty();
    void kindWrites_data();
    void kindWrites();
    void equalValueRefused_data();
    void equalValueRefused();
    void otherRolesAndBadIndexes();
    void flagsAndHeaders();

private:
    MyVoiceAssistantIoData relayEntry(int index, const MyParamVoiceControl& param) const;
    MyVoiceAssistantIoData sceneEntry(const MyParamVoiceControl& param) const;

    std::unique_ptr<MyObxManager> m_project;
    QBaseModule* m_module = nullptr;
    QAmbScene* m_scene = nullptr;
};

void TestMyVoiceAssistantIoConfigModel::initTestCase()
{
    initAmbervaultResources();
    // The spies read these arguments.
    qRegisterMetaType<Qt::Orientation>();
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestMyVoiceAssistantIoConfigModel::init()
{
    m_project = std::make_unique<MyObxManager>();
    m_module = m_project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x21, QVersionNumber(2));
    QVERIFY(m_module);
    m_module->getIo(QBaseIoDefs::TypeTorIo, 0)->setIoName(QStringLiteral("Kitchen light"));
    m_module->getIo(QBaseIoDefs::TypeTorIo, 1)->setIoName(QStringLiteral("Hall light"));
    m_scene = TestVoiceAssistant::addScene(*m_project, QStringLiteral("Evening"), 1);
}

void TestMyVoiceAssistantIoConfigModel::cleanup()
{
    m_project.reset();
    m_module = nullptr;
    m_scene = nullptr;
}

MyVoiceAssistantIoData TestMyVoiceAssistantIoConfigModel::relayEntry(int index, const MyParamVoiceControl& param) const
{
    return MyVoiceAssistantIoData(MyAbstractObject(m_module->getIo(QBaseIoDefs::TypeTorIo, index)), param);
}

MyVoiceAssistantIoData TestMyVoiceAssistantIoConfigModel::sceneEntry(const MyParamVoiceControl& param) const
{
    return MyVoiceAssistantIoData(MyAbstractObject(m_scene), param);
}

void TestMyVoiceAssistantIoConfigModel::columnsAndRoles()
{
    const MyVoiceAssistantIoData entry = relayEntry(0, voiceParam(true, MyZvEnum::VA_OUTLET, QStringLiteral("Oven")));
    Model model(nullptr, {entry});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.data(cell(model, 0)), QVariant(entry.getId()));
    QCOMPARE(model.data(cell(model, 1)).toString(), entry.getAbstractObj().getNodeText());
    QVERIFY(model.data(cell(model, 1)).toString().startsWith(QStringLiteral("Kitchen light [")));
    QVERIFY(!model.data(cell(model, 1), Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(model.data(cell(model, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignVCenter));
    QCOMPARE(model.data(cell(model, 2)).toString(), QStringLiteral("Enabled"));
    QCOMPARE(model.data(cell(model, 2), Qt::EditRole), QVariant(true));
    QCOMPARE(model.data(cell(model, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.data(cell(model, 3)).toString(), QStringLiteral("Outlet"));
    QCOMPARE(model.data(cell(model, 3), Qt::EditRole), QVariant(3));
    QCOMPARE(model.data(cell(model, 3), Qt::UserRole), QVariant(1));
    QCOMPARE(model.data(cell(model, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.data(cell(model, 4)).toString(), QStringLiteral("Oven"));
    QCOMPARE(model.data(cell(model, 4), Qt::EditRole).toString(), QStringLiteral("Oven"));
    QCOMPARE(model.data(cell(model, 4), Qt::TextAlignmentRole).toInt(), int(Qt::AlignVCenter));
    // The two states show apart.
    const QImage on = model.data(cell(model, 2), Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    QVERIFY(model.setData(cell(model, 2), false));
    QCOMPARE(model.data(cell(model, 2)).toString(), QStringLiteral("Disabled"));
    const QImage off = model.data(cell(model, 2), Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    QVERIFY(!on.isNull() && !off.isNull());
    QVERIFY(on != off);
}

void TestMyVoiceAssistantIoConfigModel::sameIdLoadedTwice()
{
    const MyVoiceAssistantIoData first = relayEntry(0, voiceParam(false, MyZvEnum::VA_LIGHT, QStringLiteral("One")));
    const MyVoiceAssistantIoData second = relayEntry(0, voiceParam(true, MyZvEnum::VA_OUTLET, QStringLiteral("Two")));
    Model model(nullptr, {first, second});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(cell(model, 4)).toString(), QStringLiteral("Two"));
    // The later entry is the reference: nothing reads as modified.
    QVERIFY(!model.isParamsModified(cell(model, 4)));
    QVERIFY(model.setData(cell(model, 4), QStringLiteral("One")));
    QVERIFY(model.isParamsModified(cell(model, 4)));
    QCOMPARE(model.getData().size(), 1);
    QCOMPARE(model.getData().value(first.getId()).getParam().getFriendlyName(), QStringLiteral("One"));
}

void TestMyVoiceAssistantIoConfigModel::loadsMerge()
{
    Model model(nullptr, {relayEntry(0, voiceParam(false, MyZvEnum::VA_LIGHT, QString()))});
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    const QModelIndex kept = cell(model, 4);
    model.loadData({sceneEntry(MyParamVoiceControl()), relayEntry(1, MyParamVoiceControl())});
    QCOMPARE(layout.count(), 1);
    QCOMPARE(model.rowCount(), 3);
    // A row keeps designating its entry across loads.
    QVERIFY(model.data(kept).toString().isEmpty());
    QVERIFY(model.data(model.index(0, 1)).toString().startsWith(QStringLiteral("Kitchen light")));
    QCOMPARE(model.getData().size(), 3);
}

void TestMyVoiceAssistantIoConfigModel::boldFollowsChanges()
{
    Model model(nullptr, {relayEntry(0, voiceParam(false, MyZvEnum::VA_LIGHT, QStringLiteral("Lamp")))});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!isBold(model, 1));
    QVERIFY(model.setData(cell(model, 3), int(MyZvEnum::VA_OUTLET)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell(model, 3));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), cell(model, 3));
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::FontRole});
    for (int column = 0; column < 5; ++column)
        QVERIFY(isBold(model, column));
    QVERIFY(model.setData(cell(model, 2), true));
    QVERIFY(model.setData(cell(model, 4), QStringLiteral("Lamp 2")));
    QVERIFY(model.setData(cell(model, 3), int(MyZvEnum::VA_LIGHT)));
    QVERIFY(model.setData(cell(model, 2), false));
    QVERIFY(isBold(model, 4));
    QVERIFY(model.setData(cell(model, 4), QStringLiteral("Lamp")));
    QVERIFY(!model.isParamsModified(cell(model, 4)));
    QVERIFY(!isBold(model, 1));
}

void TestMyVoiceAssistantIoConfigModel::clearingTheName_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled row") << true;
    QTest::newRow("disabled row") << false;
}

void TestMyVoiceAssistantIoConfigModel::clearingTheName()
{
    QFETCH(bool, enabled);
    Model model(nullptr, {relayEntry(0, voiceParam(enabled, MyZvEnum::VA_LIGHT, QStringLiteral("Lamp")))});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(cell(model, 4), QString()));
    QVERIFY(model.data(cell(model, 4)).toString().isEmpty());
    QCOMPARE(model.data(cell(model, 2), Qt::EditRole), QVariant(false));
    // The nested disable signals its own cell; a disabled row has none to signal.
    QCOMPARE(changed.count(), enabled ? 2 : 1);
    QCOMPARE(model.data(cell(model, 3), Qt::EditRole), QVariant(int(MyZvEnum::VA_LIGHT)));
}

void TestMyVoiceAssistantIoConfigModel::enablingFillsTheName_data()
{
    QTest::addColumn<bool>("scene");
    QTest::addColumn<QString>("name");
    QTest::newRow("relay: its name without address") << false << "Kitchen light";
    QTest::newRow("scene: its name") << true << "Evening";
}

void TestMyVoiceAssistantIoConfigModel::enablingFillsTheName()
{
    QFETCH(bool, scene);
    QFETCH(QString, name);
    const MyParamVoiceControl none;
    Model model(nullptr, {scene ? sceneEntry(none) : relayEntry(0, none)});
    QVERIFY(model.setData(cell(model, 2), true));
    QCOMPARE(model.data(cell(model, 4)).toString(), name);
    QCOMPARE(model.data(cell(model, 2), Qt::EditRole), QVariant(true));
    // Disabling keeps the name; enabling again finds one and leaves it.
    QVERIFY(model.setData(cell(model, 2), false));
    QVERIFY(model.setData(cell(model, 4), QStringLiteral("Mine")));
    QVERIFY(model.setData(cell(model, 2), true));
    QCOMPARE(model.data(cell(model, 4)).toString(), QStringLiteral("Mine"));
}

void TestMyVoiceAssistantIoConfigModel::nameClearedAfterLoadingStaysEmpty()
{
    Model model(nullptr, {relayEntry(0, voiceParam(true, MyZvEnum::VA_LIGHT, QStringLiteral("Lamp")))});
    QVERIFY(model.setData(cell(model, 4), QString()));
    QCOMPARE(model.data(cell(model, 2), Qt::EditRole), QVariant(false));
    QVERIFY(model.setData(cell(model, 2), true));
    QCOMPARE(model.data(cell(model, 2), Qt::EditRole), QVariant(true));
    QVERIFY(model.data(cell(model, 4)).toString().isEmpty());
}

void TestMyVoiceAssistantIoConfigModel::kindWrites_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 gives the default") << QVariant(0) << int(MyZvEnum::VA_LIGHT);
    QTest::newRow("13 gives the default") << QVariant(13) << int(MyZvEnum::VA_LIGHT);
    QTest::newRow("byte cut: 259 is 3") << QVariant(259) << int(MyZvEnum::VA_OUTLET);
    QTest::newRow("offered kind") << QVariant(3) << int(MyZvEnum::VA_OUTLET);
    QTest::newRow("not offered, kept") << QVariant(6) << int(MyZvEnum::VA_THERMOSTAT);
    QTest::newRow("no value") << QVariant() << int(MyZvEnum::VA_LIGHT);
}

void TestMyVoiceAssistantIoConfigModel::kindWrites()
{
    QFETCH(QVariant, value);
    QFETCH(int, stored);
    Model model(nullptr, {relayEntry(0, voiceParam(false, MyZvEnum::VA_DIM_LIGHT, QString()))});
    QVERIFY(model.setData(cell(model, 3), value));
    QCOMPARE(model.data(cell(model, 3), Qt::EditRole), QVariant(stored));
}

void TestMyVoiceAssistantIoConfigModel::equalValueRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("enabled") << 2 << QVariant(true);
    QTest::newRow("kind") << 3 << QVariant(int(MyZvEnum::VA_OUTLET));
    QTest::newRow("name") << 4 << QVariant(QStringLiteral("Oven"));
}

void TestMyVoiceAssistantIoConfigModel::equalValueRefused()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    Model model(nullptr, {relayEntry(0, voiceParam(true, MyZvEnum::VA_OUTLET, QStringLiteral("Oven")))});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(cell(model, column), value));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model.isParamsModified(cell(model, column)));
}

void TestMyVoiceAssistantIoConfigModel::otherRolesAndBadIndexes()
{
    Model model(nullptr, {relayEntry(0, voiceParam(true, MyZvEnum::VA_OUTLET, QStringLiteral("Oven")))});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(cell(model, 4), QStringLiteral("Other"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("Other")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model.data(cell(model, 2), Qt::CheckStateRole).isValid());
    QVERIFY(!model.data(cell(model, 4), Qt::UserRole).isValid());
    QVERIFY(!model.data(cell(model, 0), Qt::EditRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QVERIFY(!model.isParamsModified(QModelIndex()));
    QCOMPARE(model.rowCount(cell(model, 0)), 0);
    QCOMPARE(model.columnCount(cell(model, 0)), 0);
}

void TestMyVoiceAssistantIoConfigModel::flagsAndHeaders()
{
    Model model(nullptr, {relayEntry(0, MyParamVoiceControl())});
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    for (int column = 0; column < 5; ++column) {
        const Qt::ItemFlags flags = model.flags(cell(model, column));
        QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
        QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
        QVERIFY(!flags.testFlag(Qt::ItemIsUserCheckable));
        QCOMPARE(flags.testFlag(Qt::ItemIsEditable), column >= 2);
    }
    const QStringList headers = {QString(), "Zorvanis", "Enabled", "Type", "Name for voice assistant"};
    for (int column = 0; column < 5; ++column)
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers.at(column));
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());

    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    QVERIFY(model.setHeaderData(3, Qt::Horizontal, QStringLiteral("Kind")));
    QCOMPARE(header.count(), 1);
    QCOMPARE(header.at(0).at(1).toInt(), 3);
    QCOMPARE(header.at(0).at(2).toInt(), 3);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Type"));
    QVERIFY(!model.setHeaderData(3, Qt::Horizontal, QStringLiteral("Type")));
    QCOMPARE(header.count(), 1);
}

AMBERVAULT_TEST_WIDGETS(TestMyVoiceAssistantIoConfigModel)
#include "tst_myvoiceassistantioconfigmodel.moc"
