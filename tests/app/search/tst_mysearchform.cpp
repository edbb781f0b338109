/*
 * Runs where-used searches over small projects built for each test and checks both the lists
 * gathered and the tree drawn from them. A MyWhereUsedSearch fills plain lists. A MySearchForm
 * searches as soon as it is constructed and turns those lists into titled sections under its tree
 * widget. Each test therefore has to create its links, memos and groups before the form, or call
 * performSearch again afterwards. The helper functions read the tree back as strings and object
 * ids, so expectations can be written as short lists.
 */
#include "app/search/mysearchform.h"
#include "core/foundation/qnodedata.h"
#include "core/objects/qcameraobj.h"
#include "core/project/mywhereusedsearch.h"
#include "gui/trees/mytreewidget.h"

#include "app/search/searchtestproject.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QDialogButtonBox>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace SearchFormFixtures {

using SearchTestProject::Uses;

// Returns the record pointer stored in the item's first column, not a copy, so tests can compare
// it with form.getNodeData() to prove that both are the same record. The item must not be null.
QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
}

// Finds the tree by its object name, so renaming that widget in the form makes this return null.
// The helpers below use the result without checking it.
MyTreeWidget* treeOf(MySearchForm& form)
{
    return form.findChild<MyTreeWidget*>(QStringLiteral("treeWidget"));
}

// "Links+2": each top-level item's text, "+" when expanded, "-" when not,
// and its number of children.
QStringList sectionsOf(MySearchForm& form)
{
    QStringList sections;
    MyTreeWidget* tree = treeOf(form);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        // A collapsed title "Links" over a single line gives "Links-1". A placeholder line counts
        // as a child, so a 1 does not by itself mean that something was found.
        sections.append(item->text(0) + (item->isExpanded() ? "+" : "-") + QString::number(item->childCount()));
    }
    return sections;
}

// Matches the exact text of top-level items only and returns the first hit. It gives null for an
// absent section, so callers that chain child(0) rely on the title being drawn.
QTreeWidgetItem* sectionOf(MySearchForm& form, const QString& text)
{
    MyTreeWidget* tree = treeOf(form);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// The objects under a section, as their record's object ids.
QList<long long> objectsUnder(MySearchForm& form, const QString& section)
{
    QList<long long> ids;
    QTreeWidgetItem* title = sectionOf(form, section);
    // Testing title in the loop condition turns an absent section into an empty list. A section
    // that is drawn without results gives {0} instead, from its placeholder line.
    for (int i = 0; title && i < title->childCount(); ++i) {
        // Starting from 0 keeps the id defined for a record that holds no object.
        long long id = 0;
        recordOf(title->child(i))->getData(&id);
        ids.append(id);
    }
    return ids;
}

// Turns an address into the number form used by objectsUnder, so a match means the very same
// object and not just an equal one.
long long idOf(const void* object)
{
    return reinterpret_cast<long long>(object);
}

// The first list two searches gathered apart; empty when all ten agree.
QString differenceOf(const MyWhereUsedSearch& a, const MyWhereUsedSearch& b)
{
    // List comparison covers order as well as content, so two searches that find the same links in
    // a different sequence count as different.
    const QList<QPair<const char*, bool>> lists = {
        {"links", a.getLinks() == b.getLinks()},
        {"regulation links", a.getRegulationLinks() == b.getRegulationLinks()},
        {"memos", a.getMemos() == b.getMemos()},
        {"atmospheres", a.getAmbianceGroups() == b.getAmbianceGroups()},
        {"conditions", a.getConditionLinks() == b.getConditionLinks()},
        {"zones", a.getZones() == b.getZones()},
        {"followers", a.getFollowers() == b.getFollowers()},
        {"I/Os with links", a.getIoWithLinks() == b.getIoWithLinks()},
        {"slave sensors", a.getSlaveSensors() == b.getSlaveSensors()},
        {"related modules", a.getRelatedModules() == b.getRelatedModules()},
        {"room", a.getRoom() == b.getRoom()},
    };
    for (const auto& list : lists) {
        // The first difference hides later ones, so a reported "links" says nothing about the
        // entries after it.
        if (!list.second)
            return QLatin1String(list.first);
    }
    // The empty string is what indexAnswersAsTheProject takes as agreement.
    return QString();
}

// The sections in the order they are drawn when nothing is found: each is collapsed over one
// placeholder line. The root item is not included, so tests put it in front themselves.
const QStringList emptySections = {"Clocks-1",     "Periodic events-1",   "Links-1", "Regulation Links-1",
                                   "Groups for followers-1", "Groups-1", "Temperature zones-1", "Followers-1",
                                   "On-change events-1", "Condition-1", "Atmospheres-1"};

} // namespace SearchFormFixtures

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data to
// supply rows for the slot of the same name. Each test that searches builds its own project, so
// the order carries no state between them.
class TestMySearchForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outputUsedEverywhere();
    void moduleIsTheUnionOfItsIos();
    void indexAnswersAsTheProject();
    void unhandledNodes_data();
    void unhandledNodes();
    void nodeOfTheWrongObject();
    void commandSearchSortsByTrigger();
    void commandZeroRepeatsTheStoredOne();
    void noResultDrawsElevenGreyLines();
    void sectionsWithResultsFirst();
    void inputsAndOutputsWithLinksOfAModule();
    void loneNullFollowerLeavesFollowersEmpty();
    void copySurvivesClearTree();
    void clicks();
    void standAloneFormClosesItself_data();
    void standAloneFormClosesItself();
};

void TestMySearchForm::initTestCase()
{
    // Qt needs this explicit call when resources are linked in from a static library, since their
    // registration can otherwise be dropped by the linker. It runs once, before the other tests.
    Q_INIT_RESOURCE(ambervault);
}

// Gives one output two links, a memo and an atmosphere, then checks the raw lists first and the
// tree sections second.
void TestMySearchForm::outputUsedEverywhere()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    QBaseIo* output = uses.relay(0);
    QBaseLink* fromButton = uses.link(uses.button(0), output);
    QBaseLink* fromClock = uses.link(uses.clock, output);
    QVERIFY(fromButton && fromClock);
    // A link between another button and another output, which has to stay out of the results
    // below.
    uses.link(uses.button(1), uses.relay(1));
    QMemoObj* memo = uses.memoOf(output);
    QAmbGroupObj* group = uses.atmosphereOf(output);

    MyWhereUsedSearch search(&project);
    QVERIFY(search.searchNode(QNodeData(QNodeData::NodeOutput, output, QNodeData::ExtraNone), true));
    // The search keeps both links in one list, whatever their source. Only the form separates the
    // clock's link from the button's.
    QCOMPARE(search.getLinks(), QList<QBaseLink*>({fromButton, fromClock}));
    QCOMPARE(search.getMemos(), QList<QMemoObj*>({memo}));
    QCOMPARE(search.getAmbianceGroups(), QList<QAmbGroupObj*>({group}));
    QVERIFY(search.getConditionLinks().isEmpty());
    // A search without followers yields a list with one null entry, so isEmpty() cannot be used to
    // ask whether there are any.
    QCOMPARE(search.getFollowers(), QList<QBaseIo*>({nullptr}));

    // Searching again without clearing lists everything twice; the tree shows it once.
    const QNodeData node(QNodeData::NodeOutput, output, QNodeData::ExtraNone);
    MySearchForm form(nullptr, &node, &project);
    QVERIFY(form.performSearch(nullptr, false));
    // The constructor's search found two links and this one, told not to clear, adds the same two
    // again: 2 + 2 = 4. The null node makes the form search its stored one.
    QCOMPARE(form.getResults().getLinks().size(), 4);
    QCOMPARE(objectsUnder(form, "Links"), QList<long long>({idOf(fromButton)}));
    QCOMPARE(objectsUnder(form, "Clocks"), QList<long long>({idOf(fromClock)}));
    QCOMPARE(objectsUnder(form, "Groups"), QList<long long>({idOf(memo)}));
    QCOMPARE(objectsUnder(form, "Atmospheres"), QList<long long>({idOf(group)}));
    QTreeWidgetItem* link = sectionOf(form, "Links")->child(0);
    QCOMPARE(link->text(0), fromButton->getDescription(false, false));
    QCOMPARE(recordOf(link)->getNodeType(), qint32(QNodeData::NodeLink));
    QCOMPARE(sectionOf(form, "Groups")->child(0)->text(0), memo->getName());
}

// Compares one search for a whole module with separate searches for each of its outputs, then
// follows how the room of the result is chosen.
void TestMySearchForm::moduleIsTheUnionOfItsIos()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    MyRoomObject* kitchen = uses.room(QStringLiteral("Kitchen"));
    MyRoomObject* garage = uses.room(QStringLiteral("Garage"));
    // The first and last outputs get different rooms, so the test can tell which of them decides
    // the module's room.
    const int last = uses.relays->getNumberOfIo() - 1;
    uses.relay(0)->setRoomId(kitchen->getRoomId());
    uses.relay(last)->setRoomId(garage->getRoomId());
    uses.link(uses.button(0), uses.relay(0));
    uses.link(uses.periodic, uses.relay(2));
    uses.memoOf(uses.relay(0));
    uses.memoOf(uses.relay(last));

    // Passing false keeps earlier results, so this one object collects the union over all outputs.
    // The module search below clears first and has to arrive at the same lists in the same order.
    MyWhereUsedSearch each(&project);
    for (int i = 0; i <= last; ++i)
        QVERIFY(each.searchNode(QNodeData(uses.relay(i)), false));
    MyWhereUsedSearch module(&project);
    QVERIFY(module.searchNode(QNodeData(static_cast<QBaseModule*>(uses.relays)), true));
    QCOMPARE(module.getLinks().size(), 2);
    QCOMPARE(module.getLinks(), each.getLinks());
    QCOMPARE(module.getMemos(), each.getMemos());
    QCOMPARE(module.getFollowers(), each.getFollowers());
    // The last I/O decides: the kitchen of output 0 gives way to the garage.
    QCOMPARE(module.getRoom(), garage);

    // The last I/O without a room leaves the house.
    uses.relay(last)->setRoomId(0);
    QVERIFY(module.searchNode(QNodeData(static_cast<QBaseModule*>(uses.relays)), true));
    // Output 0 is still in the kitchen, but that room is not used as a fallback once the last
    // output has none.
    QVERIFY(!module.getRoom());
    const QNodeData node(static_cast<QBaseModule*>(uses.relays));
    MySearchForm form(nullptr, &node, &project);
    QCOMPARE(treeOf(form)->topLevelItem(0)->text(0), QStringLiteral("House"));

    // The room is looked up when a form searches, so a new form is needed to see this change.
    uses.relay(last)->setRoomId(garage->getRoomId());
    MySearchForm inGarage(nullptr, &node, &project);
    QTreeWidgetItem* root = treeOf(inGarage)->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("Garage"));
    QVERIFY(root->isExpanded());
    QCOMPARE(root->childCount(), 1);
    // The searched node's line carries the form's own record, not another copy of it.
    QCOMPARE(recordOf(root->child(0)), inGarage.getNodeData());
}

// Runs the same searches with and without a prebuilt index and requires equal return values and
// equal lists. The index is built once from all I/Os, and the project must stay unchanged while it
// is in use.
void TestMySearchForm::indexAnswersAsTheProject()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    QSet<const QBaseIo*> ios;
    for (QBaseModule* module : project.getModuleList())
        ios.unite(MyWhereUsedIndex::ioSetOf(*module));
    const MyWhereUsedIndex index(project, ios);
    // These counters guard against an empty agreement: two searches that both find nothing would
    // also compare equal.
    int withLinks = 0;
    int withConditions = 0;
    int withFollowers = 0;
    int withRegulation = 0;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            // A module may have gaps, where getIo returns null for an index below getNumberOfIo().
            if (!io)
                continue;
            for (qint32 type : {3, 4, 9, 17}) {
                const QNodeData node(type, io, QNodeData::ExtraNone);
                MyWhereUsedSearch plain(&project);
                MyWhereUsedSearch indexed(&project);
                indexed.setIndex(&index);
                QCOMPARE(indexed.searchNode(node, true), plain.searchNode(node, true));
                QVERIFY2(differenceOf(indexed, plain).isEmpty(),
                         qPrintable(QStringLiteral("%1 of %2 (node type %3)")
                                        .arg(differenceOf(indexed, plain), io->getIoName())
                                        .arg(type)));
                // Counting for a single node type keeps an I/O from being counted once for each of
                // the four types tried.
                if (type != 17)
                    continue;
                withLinks += plain.getLinks().isEmpty() ? 0 : 1;
                withConditions += plain.getConditionLinks().isEmpty() ? 0 : 1;
                // value(0) gives null both for an empty list and for the lone null entry, so only
                // a real follower is counted.
                withFollowers += plain.getFollowers().value(0) ? 1 : 0;
                withRegulation += plain.getRegulationLinks().isEmpty() ? 0 : 1;
            }
        }
    }
    // The project exercises every list the index answers.
    QVERIFY(withLinks > 5);
    QVERIFY(withConditions > 0);
    QVERIFY(withFollowers > 0);
    QVERIFY(withRegulation > 0);
}

// Each number is an index into the nodes array of unhandledNodes, so a new row needs an entry at
// the same position there.
void TestMySearchForm::unhandledNodes_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("clock") << 0;
    QTest::newRow("link") << 1;
    QTest::newRow("periodic") << 2;
    QTest::newRow("camera") << 3;
}

void TestMySearchForm::unhandledNodes()
{
    using namespace SearchFormFixtures;
    QFETCH(int, kind);
    MyObxManager project;
    Uses uses(project);
    QBaseLink* link = uses.link(uses.button(0), uses.relay(0));
    QCameraObj camera;
    const QNodeData nodes[] = {QNodeData(uses.clock), QNodeData(link), QNodeData(uses.periodic), QNodeData(&camera)};
    const QNodeData& node = nodes[kind];

    // The expectation has to be registered before the form exists, because the constructor
    // searches and logs at once. The text must match exactly, and the test fails if the message
    // never arrives.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Node Error: Not Handled %1").arg(node.getNodeType())));
    MySearchForm form(nullptr, &node, &project);
    QVERIFY(!form.getIsValidSearch());
    // An unhandled node leaves the tree without even its root, unlike a search that merely finds
    // nothing.
    QCOMPARE(treeOf(form)->topLevelItemCount(), 0);
}

void TestMySearchForm::nodeOfTheWrongObject()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    uses.memoOf(uses.relay(0));
    // An output node that holds a memo: nothing is searched, the search stays valid.
    const QNodeData wrong(QNodeData::NodeOutput, project.getMemo(0), QNodeData::ExtraNone);
    MySearchForm form(nullptr, &wrong, &project);
    // Validity and success are separate answers: getIsValidSearch() stays true here while
    // performSearch below returns false.
    QVERIFY(form.getIsValidSearch());
    QCOMPARE(treeOf(form)->topLevelItemCount(), 0);
    QVERIFY(!form.performSearch(nullptr, true));
}

// Three links share one command but start from a button, a clock and a periodic object. The fourth
// has another command and must not be listed.
void TestMySearchForm::commandSearchSortsByTrigger()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    QBaseLink* byButton = uses.link(uses.button(0), uses.relay(0), QBaseLinkDefs::CMDMAINT);
    QBaseLink* byClock = uses.link(uses.clock, uses.relay(1), QBaseLinkDefs::CMDMAINT);
    QBaseLink* byPeriodic = uses.link(uses.periodic, uses.relay(2), QBaseLinkDefs::CMDMAINT);
    uses.link(uses.button(1), uses.relay(3), QBaseLinkDefs::CMDON);
    QVERIFY(byButton && byClock && byPeriodic);

    // This constructor takes a command instead of a node, which is why getNodeData() is null
    // afterwards.
    MySearchForm form(nullptr, QBaseLinkDefs::CMDMAINT, &project);
    QVERIFY(form.getIsValidSearch());
    QVERIFY(!form.getNodeData());
    QCOMPARE(form.getLinkAction(), QBaseLinkDefs::CMDMAINT);
    // The section follows the source of the link, not its target, as all three targets are outputs
    // of the same module.
    QCOMPARE(objectsUnder(form, "Clocks"), QList<long long>({idOf(byClock)}));
    QCOMPARE(objectsUnder(form, "Periodic events"), QList<long long>({idOf(byPeriodic)}));
    QCOMPARE(objectsUnder(form, "Links"), QList<long long>({idOf(byButton)}));
    // A command search is rooted at the house, without a searched node.
    QCOMPARE(treeOf(form)->topLevelItem(0)->text(0), QStringLiteral("House"));
    QCOMPARE(treeOf(form)->topLevelItem(0)->childCount(), 0);
}

void TestMySearchForm::commandZeroRepeatsTheStoredOne()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    MySearchForm form(nullptr, QBaseLinkDefs::CMDMAINT, &project);
    QVERIFY(sectionOf(form, "Links"));
    // No link exists yet, so the section holds only its placeholder, which reads as id 0.
    QCOMPARE(objectsUnder(form, "Links"), QList<long long>({0}));

    QBaseLink* added = uses.link(uses.button(0), uses.relay(0), QBaseLinkDefs::CMDMAINT);
    // CMDNOACTION makes the form use the command it was constructed with. The link was added after
    // construction, so finding it proves that the project is searched again.
    QVERIFY(form.performSearch(QBaseLinkDefs::CMDNOACTION, true));
    QCOMPARE(objectsUnder(form, "Links"), QList<long long>({idOf(added)}));
    // Through the node entry, a command form runs its command too.
    QVERIFY(form.performSearch(static_cast<const QNodeData*>(nullptr), true));
    QCOMPARE(form.getResults().getLinks(), QList<QBaseLink*>({added}));

    // A fresh search object has no earlier command to repeat, and returns false for the same
    // value.
    MyWhereUsedSearch none(&project);
    QVERIFY(!none.searchCommand(QBaseLinkDefs::CMDNOACTION, true));
}

void TestMySearchForm::noResultDrawsElevenGreyLines()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    const QNodeData node(QNodeData::NodeOutput, uses.relay(0), QNodeData::ExtraNone);
    MySearchForm form(nullptr, &node, &project);
    // The root is expanded over the searched node, followed by the eleven collapsed sections.
    QCOMPARE(sectionsOf(form), QStringList({"House+1"}) + emptySections);

    const QBrush grey = QPalette().brush(QPalette::Disabled, QPalette::WindowText);
    MyTreeWidget* tree = treeOf(form);
    // Index 0 is the root, whose child is the searched node and not a placeholder, so the loop
    // starts at 1.
    for (int i = 1; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* none = tree->topLevelItem(i)->child(0);
        QCOMPARE(none->text(0), QStringLiteral("No matches found"));
        QCOMPARE(none->foreground(0), grey);
        QVERIFY(none->icon(0).isNull());
        QCOMPARE(recordOf(none)->getNodeType(), qint32(QNodeData::NodeNone));
        QVERIFY(!recordOf(none)->isValid());
        // Titles carry their kind and the icon of their kind.
        signed char kind = 0;
        QVERIFY(recordOf(tree->topLevelItem(i))->getExtraData(kind));
        QCOMPARE(recordOf(tree->topLevelItem(i))->getNodeType(), 1);
    }
    signed char rootKind = 0;
    QVERIFY(recordOf(tree->topLevelItem(0))->getExtraData(rootKind));
    QCOMPARE(int(rootKind), int(MyTreeWidget::NodeTypeTitleRoom));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), node.getNodeText(false, false, false));
}

// Uses one output in five different ways, so that five sections have exactly one result each.
void TestMySearchForm::sectionsWithResultsFirst()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    QBaseIo* output = uses.relay(0);
    uses.link(uses.button(0), output);
    uses.link(uses.clock, output);
    uses.link(uses.periodic, output);
    uses.memoOf(output);
    uses.atmosphereOf(output);
    const QNodeData node(QNodeData::NodeOutput, output, QNodeData::ExtraNone);
    MySearchForm form(nullptr, &node, &project);
    // Sections with results are expanded and come first, in the reverse of their order in
    // emptySections: Clocks leads there but is last of the five here. The six empty ones keep
    // their relative order.
    QCOMPARE(sectionsOf(form), QStringList({"House+1", "Atmospheres+1", "Groups+1", "Links+1", "Periodic events+1",
                                            "Clocks+1", "Regulation Links-1", "Groups for followers-1",
                                            "Temperature zones-1", "Followers-1", "On-change events-1",
                                            "Condition-1"}));
    QCOMPARE(sectionOf(form, "Groups")->icon(0).isNull(), false);
}

// For a module, the sections list the I/Os that own links instead of the links themselves. Buttons
// go under "Links" and outputs under "On-change events".
void TestMySearchForm::inputsAndOutputsWithLinksOfAModule()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    QVERIFY(uses.link(uses.button(0), uses.relay(0)));
    QVERIFY(uses.link(uses.button(1), uses.relay(1)));

    const QNodeData buttons(static_cast<QBaseModule*>(uses.buttons));
    MySearchForm form(nullptr, &buttons, &project);
    // The ids are those of the two buttons, although what was added to the project are links.
    QCOMPARE(objectsUnder(form, "Links"), QList<long long>({idOf(uses.button(0)), idOf(uses.button(1))}));
    QTreeWidgetItem* pushButton = sectionOf(form, "Links")->child(1);
    QCOMPARE(recordOf(pushButton)->getNodeType(), qint32(QNodeData::NodeInput));
    QCOMPARE(pushButton->text(0), uses.button(1)->getIoName());

    // An output holding links of its own is an on-change event.
    QBaseLink* onChange = uses.link(uses.relay(3), uses.relay(4));
    // Output 3 is the source here, so it owns the link. Output 4 is only the target and does not
    // appear below.
    QVERIFY(onChange);
    const QNodeData relays(static_cast<QBaseModule*>(uses.relays));
    MySearchForm outputs(nullptr, &relays, &project);
    QCOMPARE(objectsUnder(outputs, "On-change events"), QList<long long>({idOf(uses.relay(3))}));
    QCOMPARE(recordOf(sectionOf(outputs, "On-change events")->child(0))->getNodeType(), 26);
    // Searching the output alone gives the same entry as searching its module.
    const QNodeData output(QNodeData::NodeOutput, uses.relay(3), QNodeData::ExtraNone);
    MySearchForm single(nullptr, &output, &project);
    QCOMPARE(objectsUnder(single, "On-change events"), QList<long long>({idOf(uses.relay(3))}));
}

// Shows that the null entry in the follower list is not drawn as a follower.
void TestMySearchForm::loneNullFollowerLeavesFollowersEmpty()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    QMemoObj* memo = uses.memoOf(uses.relay(0), QMemoObj::MemoFollow);
    const QNodeData node(QNodeData::NodeFollowMemo, memo, QNodeData::ExtraNone);
    MySearchForm form(nullptr, &node, &project);
    QCOMPARE(form.getResults().getFollowers(), QList<QBaseIo*>({nullptr}));
    QCOMPARE(objectsUnder(form, "Followers"), QList<long long>({0}));
    // The id 0 above could also come from a line drawn for the null entry. The text settles that
    // it is the placeholder.
    QCOMPARE(sectionOf(form, "Followers")->child(0)->text(0), QStringLiteral("No matches found"));
}

void TestMySearchForm::copySurvivesClearTree()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    auto node = std::make_unique<QNodeData>(QNodeData::NodeOutput, uses.relay(0), QNodeData::ExtraNone);
    MySearchForm form(nullptr, node.get(), &project);
    // Destroying the caller's node before the next search proves that the form works from its own
    // copy.
    node.reset();
    QVERIFY(form.getNodeData());
    form.clearTree();
    QCOMPARE(treeOf(form)->topLevelItemCount(), 0);
    QBaseLink* link = uses.link(uses.button(0), uses.relay(0));
    // A null node repeats the stored one, so clearTree() must empty the tree without dropping that
    // copy. The link added in between shows that the results are new.
    QVERIFY(form.performSearch(nullptr, true));
    QCOMPARE(objectsUnder(form, "Links"), QList<long long>({idOf(link)}));
    QCOMPARE(recordOf(treeOf(form)->topLevelItem(0)->child(0)), form.getNodeData());
}

// Emits the tree's signal directly instead of simulating the mouse, and counts how often the form
// passes a click on.
void TestMySearchForm::clicks()
{
    using namespace SearchFormFixtures;
    MyObxManager project;
    Uses uses(project);
    QBaseLink* link = uses.link(uses.button(0), uses.relay(0));
    const QNodeData node(QNodeData::NodeOutput, uses.relay(0), QNodeData::ExtraNone);
    MySearchForm form(nullptr, &node, &project);
    QSignalSpy selected(&form, &MySearchForm::selectedLink);
    MyTreeWidget* tree = treeOf(form);

    emit tree->itemClicked(tree->topLevelItem(0), 0);
    emit tree->itemClicked(sectionOf(form, "Links"), 0);
    emit tree->itemClicked(nullptr, 0);
    // The root, a section title and a null item are all ignored.
    QCOMPARE(selected.count(), 0);

    emit tree->itemClicked(sectionOf(form, "Links")->child(0), 0);
    emit tree->itemClicked(tree->topLevelItem(0)->child(0), 0);
    emit tree->itemClicked(sectionOf(form, "Condition")->child(0), 0);
    // Lines below a title are passed on: a found link, the searched node and a placeholder.
    QCOMPARE(selected.count(), 3);
    QBaseLink* clicked = nullptr;
    QVERIFY(selected.at(0).at(0).value<QNodeData*>()->getData(&clicked));
    QCOMPARE(clicked, link);
    QCOMPARE(selected.at(1).at(0).value<QNodeData*>(), form.getNodeData());
    // Even a placeholder reaches the receivers of selectedLink, so they have to check the node
    // type before they ask for an object.
    QCOMPARE(selected.at(2).at(0).value<QNodeData*>()->getNodeType(), qint32(QNodeData::NodeNone));
}

// Only the form that is both stand-alone and given an unhandled node is expected to close. The
// other two rows change one condition each.
void TestMySearchForm::standAloneFormClosesItself_data()
{
    QTest::addColumn<bool>("standAlone");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("closed");
    QTest::newRow("stand-alone, unhandled") << true << false << true;
    QTest::newRow("stand-alone, handled") << true << true << false;
    QTest::newRow("embedded, unhandled") << false << false << false;
}

void TestMySearchForm::standAloneFormClosesItself()
{
    using namespace SearchFormFixtures;
    QFETCH(bool, standAlone);
    QFETCH(bool, handled);
    QFETCH(bool, closed);
    MyObxManager project;
    Uses uses(project);
    const QNodeData node = handled ? QNodeData(uses.relay(0)) : QNodeData(uses.clock);
    // Only the unhandled clock logs the message, and expecting it in the handled row would fail
    // that row.
    if (!handled)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Node Error: Not Handled %1").arg(node.getNodeType())));
    auto* form = new MySearchForm(nullptr, &node, &project, standAlone ? Qt::Dialog : Qt::WindowFlags());
    // The form may close during the test but is inspected afterwards and deleted by hand, so
    // closing must not delete it.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->show();
    // Still visible right after show(), even in the row that closes: the closing only takes effect
    // once events are processed below.
    QVERIFY(form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOk"))->isVisible());
    QCOMPARE(form->objectName(), QStringLiteral("MySearchForm"));
    QCOMPARE(form->size(), QSize(383, 449));
    QCoreApplication::processEvents();
    QCOMPARE(form->isVisible(), !closed);
    form->setButtonBoxVisible(false);
    // isHidden() is true only when the box itself was hidden. Testing isVisible() would prove
    // nothing for the closed form, whose children are not visible anyway.
    QVERIFY(form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOk"))->isHidden());
    delete form;
}

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file, where its
// generated code needs to see the class definition.
AMBERVAULT_TEST_WIDGETS(TestMySearchForm)
#include "tst_mysearchform.moc"
