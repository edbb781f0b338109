#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/trees/mytreewidget.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testwindowmasters.h"
#include "support/teststatusios.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

// Outside any namespace: the resource's initialiser is a global function.
inline void tstMainWindowTreeWorkInitResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace tstmainwindowtreework {

constexpr quint32 masterAddress = 0x54000201;
// Input modules that make the trees longer than the window.
constexpr int fillerModules = 40;

// The trees' delegate, counting how many items the view measures.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

// What some work cost the three trees: items measured, and item changes the
// views were told of one by one.
struct Cost
{
    int measured = 0;
    int itemChanges = 0;
};

// An item as the trees show it.
struct Shown
{
    QString text;
    qint64 icon = 0;
    QColor foreground;
    bool operator==(const Shown& other) const
    {
        return text == other.text && icon == other.icon && foreground == other.foreground;
    }
};

// The real window shown on a project of a master served by a fake master over
// TCP, an I/O of every status kind and filler input modules, the trees'
// titles opened.
struct LiveRig
{
    LiveRig() { QVERIFY(fake.listen()); }

    void build()
    {
        window = std::make_unique<MainWindow>();
        MyObxManager& project = *window->getObxManager();
        master = addServedMaster(project, masterAddress, fake.tcpUrl());
        QVERIFY(master);
        fake.setAbsoluteAddress(masterAddress);
        quint32 serial = 0x300;
        for (QBaseIoDefs::TypeIo type : TestStatusIos::handledTypes()) {
            QBaseIo* io = TestStatusIos::addIo(project, type, ++serial);
            if (io && io->getModule()) {
                io->getModule()->assignNewParentModule(master);
                ios.insert(type, io);
            }
        }
        for (int i = 0; i < fillerModules; ++i) {
            QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::XQUMA08, ++serial, QVersionNumber(2));
            QVERIFY(module);
            module->assignNewParentModule(master);
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                if (module->getIo(i) && module->getIo(i)->getQBaseIoType() == QBaseIoDefs::TypeInputIo)
                    fillerInputs.append(module->getIo(i));
            }
        }
        window->obxAfterReadStuff();
        project.setModified(false);
        window->resize(1200, 1600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (MyTreeWidget* tree : trees()) {
            // A branch opens at once, not at the end of an animation; the
            // scroll bar stays, so that a column that widens never resizes
            // the viewport (a new size is measured whole).
            tree->setAnimated(false);
            tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                tree->topLevelItem(i)->setExpanded(true);
            auto* delegate = new CountingDelegate(tree);
            tree->setItemDelegate(delegate);
            delegates.append(delegate);
        }
        settle();
    }

    QList<MyTreeWidget*> trees() const
    {
        QList<MyTreeWidget*> found;
        for (const char* name : {"roomTree", "inputTree", "outputTree"})
            found.append(window->findChild<MyTreeWidget*>(QLatin1String(name)));
        return found;
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    MyTreatComPc* taskManager() const { return window->getTaskManager(masterAddress); }

    // The events work leaves pending run (layouts, fits, painting).
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    template<typename Work> Cost cost(Work work)
    {
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (MyTreeWidget* tree : trees())
            spies.append(std::make_shared<QSignalSpy>(tree->model(), &QAbstractItemModel::dataChanged));
        for (CountingDelegate* delegate : qAsConst(delegates))
            delegate->measured = 0;
        work();
        settle();
        Cost cost;
        for (CountingDelegate* delegate : qAsConst(delegates))
            cost.measured += delegate->measured;
        for (const auto& spy : qAsConst(spies))
            cost.itemChanges += spy->count();
        return cost;
    }

    bool enterPcActive()
    {
        if (!connectServedMaster(*window, fake, masterAddress))
            return false;
        window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
        action("actionPC_Active")->setChecked(true);
        settle();
        return window->isPcActive();
    }

    // The views know the height of every row shown, as once a tree has been
    // scrolled through: a row's first refresh below the window measures the
    // rows above it once, which no later push repeats.
    void knowRowHeights() const
    {
        for (MyTreeWidget* tree : trees()) {
            QTreeWidgetItem* last = nullptr;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                bool shown = true;
                for (QTreeWidgetItem* parent = (*it)->parent(); parent && shown; parent = parent->parent())
                    shown = parent->isExpanded();
                if (shown)
                    last = *it;
            }
            if (last)
                tree->visualItemRect(last);
        }
        settle();
    }

    // Every item of the input and output trees, in order.
    QList<Shown> shown() const
    {
        QList<Shown> items;
        for (MyTreeWidget* tree : trees()) {
            if (tree->objectName() == QLatin1String("roomTree"))
                continue;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                items.append({(*it)->text(0), (*it)->icon(0).cacheKey(), (*it)->foreground(0).color()});
        }
        return items;
    }

    TestUserQuestion answers;
    FakeMaster fake;
    std::unique_ptr<MainWindow> window;
    MyBaseJervNgModule* master = nullptr;
    QHash<QBaseIoDefs::TypeIo, QBaseIo*> ios;
    QList<QBaseIo*> fillerInputs;
    QList<CountingDelegate*> delegates;
};

// The width a tree's column gets when measured whole, as the header measures it.
int fittedWidth(MyTreeWidget& tree)
{
    QHeaderView* header = tree.header();
    // The view's measure of the column (public in the base class).
    const int contents = std::max(static_cast<QAbstractItemView&>(tree).sizeHintForColumn(0), header->sectionSizeHint(0));
    return qBound(header->minimumSectionSize(), contents, header->maximumSectionSize());
}

enum class Switch { Enter, Leave, MasterLost };

enum class Change { Drawn, TitleClosed, AllExpanded, AllCollapsed, Resized, TaggedByPush, Renamed, RenamedHidden };

} // namespace tstmainwindowtreework

Q_DECLARE_METATYPE(tstmainwindowtreework::Switch)
Q_DECLARE_METATYPE(tstmainwindowtreework::Change)

namespace tstmainwindowtreework {

class TstMainWindowTreeWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pushMeasuresOnlyItsOwnItems_data();
    void pushMeasuresOnlyItsOwnItems();
    void modeSwitchCostsAtMostOneRedraw_data();
    void modeSwitchCostsAtMostOneRedraw();
    void columnsFitTheirContents_data();
    void columnsFitTheirContents();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<LiveRig> m_rig;
};

void TstMainWindowTreeWork::initTestCase()
{
    tstMainWindowTreeWorkInitResources();
    MyStatusData::registerMetaType();
    MyZvEnum::registerMetaTypes();
}

void TstMainWindowTreeWork::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    QIniSettings settings;
    settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(0)));
    m_rig = std::make_unique<LiveRig>();
    m_rig->answers.install();
}

void TstMainWindowTreeWork::cleanup()
{
    m_rig.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMainWindowTreeWork::pushMeasuresOnlyItsOwnItems_data()
{
    QTest::addColumn<int>("type");
    for (QBaseIoDefs::TypeIo type : TestStatusIos::handledTypes())
        QTest::newRow(qPrintable(QStringLiteral("I/O type %1").arg(int(type)))) << int(type);
}

// A push over the session refreshes the items of the I/O it names: the views
// measure those items, never the rows of the whole tree.
void TstMainWindowTreeWork::pushMeasuresOnlyItsOwnItems()
{
    QFETCH(int, type);
    LiveRig& rig = *m_rig;
    rig.build();
    QBaseIo* io = rig.ios.value(QBaseIoDefs::TypeIo(type));
    if (!io)
        QSKIP("no module of the project holds this I/O type");
    QVERIFY(rig.enterPcActive());
    rig.knowRowHeights();
    const QBaseModule* module = io->getModule();
    MyStatusData push;
    push.setType(io->getQBaseIoType());
    push.setAdrAbsolue(module->getAbsoluteAdr());
    push.appendStatusItem(qMakePair(module->getIoTypeIndex(io), TestStatusIos::sampleValue(io->getQBaseIoType())));

    QSignalSpy applied(rig.window->getObxManager(), &MyObxManager::moduleStatusChanged);
    const Cost cost = rig.cost([&]() {
        rig.fake.sendStatusPushToAll(push);
        QVERIFY(applied.wait(5000));
    });
    QVERIFY2(cost.itemChanges > 0, "the push changed no item of the trees");
    QVERIFY2(cost.measured <= 3 * cost.itemChanges,
             qPrintable(QStringLiteral("%1 items measured for %2 item changes").arg(cost.measured).arg(cost.itemChanges)));
}

void TstMainWindowTreeWork::modeSwitchCostsAtMostOneRedraw_data()
{
    QTest::addColumn<Switch>("change");
    QTest::newRow("entering") << Switch::Enter;
    QTest::newRow("leaving") << Switch::Leave;
    QTest::newRow("leaving as the master is lost") << Switch::MasterLost;
}

// Entering and leaving PC-active refresh every node, here with the filler
// inputs pressed, whose nodes then change look: the views measure and hear of
// no more than one redraw of the trees makes them, and the nodes show what a
// redraw in the new mode shows.
void TstMainWindowTreeWork::modeSwitchCostsAtMostOneRedraw()
{
    QFETCH(Switch, change);
    LiveRig& rig = *m_rig;
    rig.build();
    QVERIFY(rig.enterPcActive());
    if (change == Switch::Enter) {
        rig.action("actionPC_Active")->setChecked(false);
        LiveRig::settle();
        QVERIFY(!rig.window->isPcActive());
    }
    for (QBaseIo* input : qAsConst(rig.fillerInputs))
        TestStatusIos::push(*rig.window->getObxManager(), *input,
                            QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_LONG, true)));
    QVERIFY(!rig.fillerInputs.isEmpty() && rig.fillerInputs.constLast()->getIconStatus());
    LiveRig::settle();
    const Cost redraw = rig.cost([&]() { rig.window->drawTrees(0, 0); });
    QVERIFY(redraw.measured > 0);

    const Cost switched = rig.cost([&]() {
        switch (change) {
        case Switch::Enter:
            rig.action("actionPC_Active")->setChecked(true);
            break;
        case Switch::Leave:
            rig.action("actionPC_Active")->setChecked(false);
            break;
        case Switch::MasterLost:
            rig.fake.closeAll();
            QTRY_VERIFY(!rig.taskManager()->isConnected());
            break;
        }
    });
    QCOMPARE(rig.window->isPcActive(), change == Switch::Enter);
    QVERIFY2(switched.measured <= redraw.measured,
             qPrintable(QStringLiteral("%1 items measured, %2 by a redraw").arg(switched.measured).arg(redraw.measured)));
    QVERIFY2(switched.itemChanges <= redraw.itemChanges,
             qPrintable(QStringLiteral("%1 item changes, %2 by a redraw").arg(switched.itemChanges).arg(redraw.itemChanges)));

    const QList<Shown> refreshed = rig.shown();
    rig.window->drawTrees(0, 0);
    LiveRig::settle();
    QVERIFY(refreshed == rig.shown());
}

void TstMainWindowTreeWork::columnsFitTheirContents_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("drawn") << Change::Drawn;
    QTest::newRow("a title closed") << Change::TitleClosed;
    QTest::newRow("every node expanded") << Change::AllExpanded;
    QTest::newRow("every node collapsed") << Change::AllCollapsed;
    QTest::newRow("window resized") << Change::Resized;
    QTest::newRow("an input tagged by a push") << Change::TaggedByPush;
    QTest::newRow("an item's text widened") << Change::Renamed;
    QTest::newRow("an item's text widened while the window is hidden") << Change::RenamedHidden;
}

// Whatever changes what the trees show, their columns end as wide as their
// contents measured whole.
void TstMainWindowTreeWork::columnsFitTheirContents()
{
    QFETCH(Change, change);
    LiveRig& rig = *m_rig;
    rig.build();
    QBaseIo* input = rig.ios.value(QBaseIoDefs::TypeInputIo);
    QVERIFY(input);
    // The widest item of the input tree once its tag is put before it.
    input->setIoName(QStringLiteral("A push-button whose name is the longest of the project"));
    rig.window->drawTrees(0, 0);
    LiveRig::settle();
    MyTreeWidget* inputTree = rig.trees().at(1);
    QTreeWidgetItem* inputItem = inputTree->findTreewidgetItem(QNodeData::DataIo, static_cast<long long>(reinterpret_cast<quintptr>(input)));
    QVERIFY(inputItem);
    for (QTreeWidgetItem* parent = inputItem->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    LiveRig::settle();

    const int before = inputTree->header()->sectionSize(0);
    switch (change) {
    case Change::Drawn:
        break;
    case Change::TitleClosed:
        inputTree->topLevelItem(0)->setExpanded(false);
        break;
    case Change::AllExpanded:
        rig.action("actionExpand_all_nodes")->trigger();
        break;
    case Change::AllCollapsed:
        for (MyTreeWidget* tree : rig.trees())
            tree->collapseAll();
        break;
    case Change::Resized:
        rig.window->resize(900, 700);
        break;
    case Change::TaggedByPush: {
        QVERIFY(rig.enterPcActive());
        rig.action("actionTag_triggered_inputs")->setChecked(true);
        const QBaseModule* module = input->getModule();
        MyStatusData push;
        push.setType(input->getQBaseIoType());
        push.setAdrAbsolue(module->getAbsoluteAdr());
        push.appendStatusItem(qMakePair(module->getIoTypeIndex(input), TestStatusIos::sampleValue(input->getQBaseIoType())));
        rig.fake.sendStatusPushToAll(push);
        QTRY_VERIFY(inputItem->text(0).startsWith(QStringLiteral("[01] ")));
        break;
    }
    case Change::Renamed:
        inputItem->setText(0, inputItem->text(0) + QStringLiteral(" and then some more"));
        break;
    case Change::RenamedHidden:
        rig.window->hide();
        LiveRig::settle();
        inputItem->setText(0, inputItem->text(0) + QStringLiteral(" and then some more"));
        LiveRig::settle();
        rig.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        break;
    }
    LiveRig::settle();
    if (change == Change::TaggedByPush || change == Change::Renamed || change == Change::RenamedHidden)
        QVERIFY(inputTree->header()->sectionSize(0) > before);
    for (MyTreeWidget* tree : rig.trees())
        QCOMPARE(tree->header()->sectionSize(0), fittedWidth(*tree));
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowTreeWork)

} // namespace tstmainwindowtreework

#include "tst_mainwindowtreework.moc"
