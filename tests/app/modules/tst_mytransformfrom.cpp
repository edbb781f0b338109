/*
 * Tests the dialog that moves the links of used modules to replacement modules. Fixture builds a
 * small project with known used and free I/Os, open() starts the dialog on it, and the helpers
 * work it as a user would: choose a kind, double-click modules between the lists, press a button.
 * The tests then read back lists, counters, button states and the project itself. The project must
 * stay untouched until OK succeeds, and a refused transformation must leave it byte for byte the
 * same.
 */
#include "app/modules/mytransformfrom.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/qquma04module.h"
#include "core/obx/myobxfilewriter.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testmodulelists.h"
#include "support/testuserquestion.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace TransformFromTest {

using Type = QBaseModuleDefs::ModuleType;

// Finds a child by type and object name and returns null when there is none. The callers use the
// result unchecked, so a renamed widget makes the test crash rather than fail a comparison.
template <typename Widget>
Widget* part(QDialog& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QLatin1String(name));
}

// Reads the module pointers back from the items' user data in row order, so the result also shows
// the order in which the list displays them.
QList<QBaseModule*> modulesOf(QDialog& dialog, const char* listName)
{
    QList<QBaseModule*> modules;
    QListWidget* list = part<QListWidget>(dialog, listName);
    for (int row = 0; row < list->count(); ++row)
        modules.append(list->item(row)->data(Qt::UserRole).value<QBaseModule*>());
    return modules;
}

bool doubleClick(QDialog& dialog, const char* listName, const QBaseModule* module)
{
    return TestModuleLists::doubleClickModule(&dialog, listName, module);
}

// Selects by the kind stored with the entry, since the kind is not the index: kind 4 sits at index
// 2. If the kind is not offered, the selection stays as it was, so kinds 5 to 7 need debug mode
// switched on before the dialog opens.
void chooseKind(QDialog& dialog, int kind)
{
    QComboBox* combo = part<QComboBox>(dialog, "cbTfoType");
    for (int index = 0; index < combo->count(); ++index) {
        if (int(combo->itemData(index).value<MyTransformFrom::ModuleCategory>()) == kind)
            combo->setCurrentIndex(index);
    }
}

QPushButton* okButton(QDialog& dialog)
{
    return part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

QString text(QDialog& dialog, const char* labelName)
{
    return part<QLabel>(dialog, labelName)->text();
}

// A project whose dry-contact modules are fully used, partly used and
// unused, with touch screens of both models and an unused master.
struct Fixture
{
    // Must stay the first member: the module pointers below are initialised by add(), which uses
    // the project, and members are initialised in declaration order.
    MyObxManager project;
    QBaseModule* master = add(Type::XJERV04, 1);
    QBaseModule* relays = add(Type::XMIRE01, 2);
    QBaseModule* full = add(Type::XQUMA04, 3);
    QBaseModule* partly = add(Type::XQUMA08, 4);
    QBaseModule* unused = add(Type::XQUMA20, 5);
    QBaseModule* spare = add(Type::XQUMA08, 6);
    QBaseModule* videoUsed = add(Type::XOLM04, 7);
    QBaseModule* screenFree = add(Type::XOLM04, 8);
    QBaseModule* screenUsed = add(Type::XOLM02, 9);
    QBaseModule* screenUsed2 = add(Type::XOLM02, 10);

    Fixture()
    {
        // Uses up the four inputs of the full module. Every link in this constructor goes to its
        // own relay output, 0 to 7, so that none competes with another.
        for (int i = 0; i < 4; ++i)
            link(full->getIo(i), relays->getIo(i));
        // One input used and seven free, so this module can serve as a source and as a
        // replacement.
        link(partly->getIo(0), relays->getIo(4));
        link(screenUsed->getInIo(0), relays->getIo(5));
        link(screenUsed2->getInIo(0), relays->getIo(6));
        link(videoUsed->getInIo(0), relays->getIo(7));
        // The memo on I/O 19 is what sets this screen apart. A link alone, as on screenUsed, keeps
        // a screen in the used list, but videoOutputInUseListsNeither expects this one in neither
        // list.
        project.createNewMemo(QMemoObj::MemoMixed)->addIo(videoUsed->getIo(19));
    }

    // Serials are offset by 0x500, so the ten modules get 0x501 to 0x50A. A further module needs a
    // number outside that range.
    QBaseModule* add(Type type, quint32 serial)
    {
        return project.CreateModuleItem(type, 0x500 + serial, QVersionNumber(3));
    }

    // The project may return no link, in which case nothing is attached and nothing is reported. A
    // created link is registered on its source I/O here.
    void link(QBaseIo* from, QBaseIo* to)
    {
        if (QBaseLink* created = project.CreateNewLinkItem(from, to))
            from->addLink(created);
    }

    // Clears the modified flag that building the fixture may have set, so that a later
    // isModified() check speaks for the dialog alone. Prepare the project before calling this. The
    // dialog works on the fixture's project and must be destroyed before the fixture, which
    // declaring it later ensures.
    std::unique_ptr<MyTransformFrom> open()
    {
        project.setModified(false);
        return std::make_unique<MyTransformFrom>(nullptr, project);
    }
};

// An input module whose third input is missing, as a damaged project may hold.
class HoledQuma04 : public QQuma04Module
{
public:
    using QQuma04Module::QQuma04Module;
    // Index 2 is the third input, which the refusal message counts from one as I/O 3. The other
    // indexes behave as in the real module.
    QBaseIo* getIo(int index) const override { return index == 2 ? nullptr : QQuma04Module::getIo(index); }
};

// Saves the project into memory so that two states can be compared byte for byte. A failed save
// gives an empty array, so a caller must check that the first result is not empty; two failed
// saves would otherwise compare equal.
QByteArray savedBytes(MyObxManager& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Holds the clock still during the save, because a time written to the file would make two
    // saves of the same project differ. It is released right after, before the result is looked
    // at, so a failed save does not leave it fixed.
    MyDateTime::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    const bool saved = MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("transform.obx"), false, true, false);
    MyDateTime::clearFixed();
    return saved ? buffer.data() : QByteArray();
}

} // namespace TransformFromTest

using namespace TransformFromTest;

class TestMyTransformFrom : public QObject
{
    Q_OBJECT

private slots:
    void kindsOffered_data();
    void kindsOffered();
    void dryContactsListing();
    void videoOutputInUseListsNeither();
    void displaysKeepOnePerSide();
    void countsTurnRedAndForceCompaction();
    void moduleInBothRolesDisablesOk();
    void okAndGroupsWithoutSource_data();
    void okAndGroupsWithoutSource();
    void masterInUseDisablesMasterKinds();
    void okTransfersCancelChangesNothing();
    void refusedTransformationSaysWhy();
};

void TestMyTransformFrom::kindsOffered_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("kinds");
    const QStringList plain{"Dry contacts", "Relays", "Displays"};
    // The kinds are not consecutive: 2 is not offered. Debug mode appends 5, 6 and 7 after these
    // three.
    QTest::newRow("plain") << false << plain << QList<int>{1, 3, 4};
    QTest::newRow("debug") << true
                           << plain + QStringList{"XJERV04 to XJERV05 (a new XVEDALO01 will be created)",
                                                  "XJERV04+XVEDALO01 to XJERV05 (existing XVEDALO01 will be "
                                                  "attached to XJERV05)",
                                                  "XJERV05 to XJERV04 (detach XVEDALO)"}
                           << QList<int>{1, 3, 4, 5, 6, 7};
}

void TestMyTransformFrom::kindsOffered()
{
    QFETCH(bool, debug);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, kinds);
    Fixture fixture;
    fixture.project.getParamGlobal().setDebugUiMode(debug);
    auto dialog = fixture.open();
    QComboBox* combo = part<QComboBox>(*dialog, "cbTfoType");
    QStringList shown;
    QList<int> values;
    for (int index = 0; index < combo->count(); ++index) {
        shown.append(combo->itemText(index));
        values.append(int(combo->itemData(index).value<MyTransformFrom::ModuleCategory>()));
    }
    QCOMPARE(shown, texts);
    QCOMPARE(values, kinds);
    QCOMPARE(combo->currentText(), QStringLiteral("Dry contacts"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Transformation of modules"));
    // Nothing was selected by the test, so the lists must be filled for the first kind as soon as
    // the dialog is built.
    QVERIFY(!modulesOf(*dialog, "treeUsed").isEmpty());
}

void TestMyTransformFrom::dryContactsListing()
{
    Fixture fixture;
    auto dialog = fixture.open();
    // The used list is shown sorted, the others in project order.
    const QList<QBaseModule*> used = modulesOf(*dialog, "treeUsed");
    // The order of a sorted list depends on the displayed texts, which this test does not fix, so
    // the content is compared as a set.
    QCOMPARE(QSet<QBaseModule*>(used.begin(), used.end()), QSet<QBaseModule*>({fixture.full, fixture.partly}));
    // The partly used module appears in both lists, since it has links to move and free inputs to
    // offer. The spare one is expected ahead of the unused one although it was created later, so
    // creation order is not what counts here.
    QCOMPARE(modulesOf(*dialog, "treeUnused"), QList<QBaseModule*>({fixture.partly, fixture.spare, fixture.unused}));
    QVERIFY(part<QListWidget>(*dialog, "treeUsed")->isSortingEnabled());
    QCOMPARE(text(*dialog, "lblTotSrcIo"), QStringLiteral("Total IOs to replace : 0"));
    QCOMPARE(text(*dialog, "lblMinIoReq"), QStringLiteral("Minimum of IOs required : 0"));
    QCOMPARE(text(*dialog, "lblTotDestIo"), QStringLiteral("New IOs available : 0"));
    QCOMPARE(text(*dialog, "lblRemark"), QString());
    QVERIFY(!okButton(*dialog)->isEnabled());
    QVERIFY(fixture.project.getModuleList().contains(fixture.full));
    QVERIFY(!fixture.project.isModified());
}

void TestMyTransformFrom::videoOutputInUseListsNeither()
{
    Fixture fixture;
    auto dialog = fixture.open();
    chooseKind(*dialog, 4);
    const QList<QBaseModule*> used = modulesOf(*dialog, "treeUsed");
    const QList<QBaseModule*> unused = modulesOf(*dialog, "treeUnused");
    QVERIFY(!used.contains(fixture.videoUsed));
    QVERIFY(!unused.contains(fixture.videoUsed));
    QVERIFY(used.contains(fixture.screenUsed));
    // Unlike a partly used input module, a screen in use is not offered as a replacement too, so
    // the free one stands alone.
    QCOMPARE(unused, QList<QBaseModule*>{fixture.screenFree});
}

void TestMyTransformFrom::displaysKeepOnePerSide()
{
    Fixture fixture;
    auto dialog = fixture.open();
    QCheckBox* compact = part<QCheckBox>(*dialog, "chkCompactIo");
    // Ticked before the kind changes, so that the check below proves that choosing displays clears
    // the box.
    compact->setChecked(true);
    chooseKind(*dialog, 4);
    QVERIFY(!compact->isChecked());
    QVERIFY(!compact->isEnabled());
    QCOMPARE(text(*dialog, "lblRemark"),
             QStringLiteral("Just check one XOLM0x in 'Used modules' zone and one XOLM0x in 'Unused modules' zone and "
                            "click on OK. If video output of a XOLM04 is used, you will not be able to convert it to "
                            "a XOLM02."));

    QVERIFY(doubleClick(*dialog, "treeUsed", fixture.screenUsed));
    QVERIFY(!okButton(*dialog)->isEnabled());
    QVERIFY(doubleClick(*dialog, "treeUsed", fixture.screenUsed2));
    // The second choice replaces the first, and the next check expects the first screen back in
    // the used list.
    QCOMPARE(modulesOf(*dialog, "treeSourceItems"), QList<QBaseModule*>{fixture.screenUsed2});
    QVERIFY(modulesOf(*dialog, "treeUsed").contains(fixture.screenUsed));
    QVERIFY(doubleClick(*dialog, "treeUnused", fixture.screenFree));
    QVERIFY(okButton(*dialog)->isEnabled());
    // The counters stay at 0 although OK is enabled, so for displays OK depends on one module
    // being chosen on each side and not on I/O counts.
    QCOMPARE(text(*dialog, "lblTotSrcIo"), QStringLiteral("Total IOs to replace : 0"));
    QCOMPARE(text(*dialog, "lblMinIoReq"), QStringLiteral("Minimum of IOs required : 0"));
    QCOMPARE(text(*dialog, "lblTotDestIo"), QStringLiteral("New IOs available : 0"));

    // Double-clicking a chosen one sends every chosen one back.
    QVERIFY(doubleClick(*dialog, "treeDestItems", fixture.screenFree));
    QCOMPARE(modulesOf(*dialog, "treeDestItems"), QList<QBaseModule*>());
    QCOMPARE(modulesOf(*dialog, "treeUnused"), QList<QBaseModule*>{fixture.screenFree});
    QVERIFY(!okButton(*dialog)->isEnabled());
}

void TestMyTransformFrom::countsTurnRedAndForceCompaction()
{
    Fixture fixture;
    auto dialog = fixture.open();
    QCheckBox* compact = part<QCheckBox>(*dialog, "chkCompactIo");
    QLabel* required = part<QLabel>(*dialog, "lblMinIoReq");

    // All four inputs of this module are linked, so 4 are required while 0 are available. That
    // shortage turns the label red and keeps OK disabled.
    QVERIFY(doubleClick(*dialog, "treeUsed", fixture.full));
    QCOMPARE(text(*dialog, "lblTotSrcIo"), QStringLiteral("Total IOs to replace : 4"));
    QCOMPARE(required->text(), QStringLiteral("Minimum of IOs required : 4"));
    QCOMPARE(required->styleSheet(), QStringLiteral("QLabel { color: red;}"));
    QVERIFY(!okButton(*dialog)->isEnabled());

    // Eight free I/Os take the five used ones but not all twelve.
    QVERIFY(doubleClick(*dialog, "treeUsed", fixture.partly));
    QVERIFY(doubleClick(*dialog, "treeUnused", fixture.spare));
    // The total counts every input of both sources, 4 + 8 = 12, while the minimum counts the
    // linked ones, 4 + 1 = 5.
    QCOMPARE(text(*dialog, "lblTotSrcIo"), QStringLiteral("Total IOs to replace : 12"));
    QCOMPARE(required->text(), QStringLiteral("Minimum of IOs required : 5"));
    QCOMPARE(text(*dialog, "lblTotDestIo"), QStringLiteral("New IOs available : 8"));
    QCOMPARE(required->styleSheet(), QString());
    QVERIFY(okButton(*dialog)->isEnabled());
    // With 5 <= 8 < 12 the transfer fits only if unused inputs are left out, so the box is ticked
    // for the user and locked.
    QVERIFY(compact->isChecked());
    QVERIFY(!compact->isEnabled());

    // Twenty more free I/Os take them all: compaction is free again.
    QVERIFY(doubleClick(*dialog, "treeUnused", fixture.unused));
    // 8 + 20 = 28 covers the 12 source inputs, so the forced tick is removed and the choice is
    // given back.
    QCOMPARE(text(*dialog, "lblTotDestIo"), QStringLiteral("New IOs available : 28"));
    QVERIFY(!compact->isChecked());
    QVERIFY(compact->isEnabled());
    QVERIFY(okButton(*dialog)->isEnabled());

    // For dry contacts a double-click returns just the module that was clicked; the other source
    // stays chosen. Displays send the whole side back.
    QVERIFY(doubleClick(*dialog, "treeSourceItems", fixture.full));
    QCOMPARE(modulesOf(*dialog, "treeSourceItems"), QList<QBaseModule*>{fixture.partly});
    QVERIFY(modulesOf(*dialog, "treeUsed").contains(fixture.full));
}

void TestMyTransformFrom::moduleInBothRolesDisablesOk()
{
    Fixture fixture;
    auto dialog = fixture.open();
    QVERIFY(doubleClick(*dialog, "treeUsed", fixture.partly));
    QVERIFY(doubleClick(*dialog, "treeUnused", fixture.partly));
    // One linked input and seven free ones on the same module: by the counts alone, 1 <= 7, OK
    // would be enabled. It is the double role that blocks it.
    QCOMPARE(text(*dialog, "lblMinIoReq"), QStringLiteral("Minimum of IOs required : 1"));
    QCOMPARE(text(*dialog, "lblTotDestIo"), QStringLiteral("New IOs available : 7"));
    QVERIFY(!okButton(*dialog)->isEnabled());
    // More free inputs do not help while the module is still on both sides.
    QVERIFY(doubleClick(*dialog, "treeUnused", fixture.spare));
    QVERIFY(!okButton(*dialog)->isEnabled());
    // Taking it off the replacement side leaves the spare module with 8 free inputs for the 1
    // required, and OK comes on.
    QVERIFY(doubleClick(*dialog, "treeDestItems", fixture.partly));
    QVERIFY(okButton(*dialog)->isEnabled());
}

void TestMyTransformFrom::okAndGroupsWithoutSource_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ok");
    // Used, unused, to be replaced, replacement.
    QTest::addColumn<QList<bool>>("groups");
    QTest::newRow("dry contacts") << 1 << false << QList<bool>{true, true, true, true};
    QTest::newRow("relays") << 3 << false << QList<bool>{true, true, true, true};
    QTest::newRow("displays") << 4 << false << QList<bool>{true, true, true, true};
    // Kinds 5 and 7 need no module to be picked, so the four groups are disabled and OK is
    // available at once. Kind 6 sits in between: a source must be chosen but no replacement, so OK
    // waits.
    QTest::newRow("new vedalo") << 5 << true << QList<bool>{false, false, false, false};
    QTest::newRow("kept vedalo") << 6 << false << QList<bool>{true, false, true, false};
    QTest::newRow("detach") << 7 << true << QList<bool>{false, false, false, false};
}

void TestMyTransformFrom::okAndGroupsWithoutSource()
{
    QFETCH(int, kind);
    QFETCH(bool, ok);
    QFETCH(QList<bool>, groups);
    Fixture fixture;
    fixture.project.getParamGlobal().setDebugUiMode(true);
    auto dialog = fixture.open();
    chooseKind(*dialog, kind);
    QCOMPARE(okButton(*dialog)->isEnabled(), ok);
    const QList<bool> enabled{part<QGroupBox>(*dialog, "grpUsed")->isEnabled(),
                              part<QGroupBox>(*dialog, "grpUnused")->isEnabled(),
                              part<QGroupBox>(*dialog, "grpSrcReplace")->isEnabled(),
                              part<QGroupBox>(*dialog, "grpDestReplace")->isEnabled()};
    QCOMPARE(enabled, groups);
}

void TestMyTransformFrom::masterInUseDisablesMasterKinds()
{
    Fixture fixture;
    fixture.project.getParamGlobal().setDebugUiMode(true);
    // Puts an I/O of the master to use before the dialog opens. Without this memo the same fixture
    // allows kind 5, as the table of okAndGroupsWithoutSource shows.
    fixture.project.createNewMemo(QMemoObj::MemoMixed)->addIo(fixture.master->getIo(0));
    auto dialog = fixture.open();
    chooseKind(*dialog, 5);
    QVERIFY(!okButton(*dialog)->isEnabled());
    chooseKind(*dialog, 7);
    // Kind 7 is not blocked by this memo. Its entry converts from XJERV05, whereas the master in
    // use here is an XJERV04.
    QVERIFY(okButton(*dialog)->isEnabled());
}

void TestMyTransformFrom::okTransfersCancelChangesNothing()
{
    Fixture fixture;
    // Kept because OK removes the module from the project. After that the test looks it up by
    // address and no longer follows the fixture's pointer.
    const quint32 fullAddress = fixture.full->getAbsoluteAdr();
    {
        // The selection is one that OK would accept, so an unchanged project is due to Cancel. The
        // inner scope destroys this dialog before the second one opens.
        auto dialog = fixture.open();
        QVERIFY(doubleClick(*dialog, "treeUsed", fixture.full));
        QVERIFY(doubleClick(*dialog, "treeUnused", fixture.unused));
        part<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    QCOMPARE(fixture.project.getModuleFromAddress(fullAddress), fixture.full);
    QCOMPARE(fixture.unused->getIo(0)->getNumberOfLink(), 0);
    QVERIFY(!fixture.project.isModified());

    auto dialog = fixture.open();
    QVERIFY(doubleClick(*dialog, "treeUsed", fixture.full));
    QVERIFY(doubleClick(*dialog, "treeUnused", fixture.unused));
    okButton(*dialog)->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!fixture.project.getModuleFromAddress(fullAddress));
    // The four links land on the first four inputs, one each, instead of piling up on a single
    // one.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fixture.unused->getIo(i)->getNumberOfLink(), 1);
    // The main window marks the project modified, not the dialog.
    QVERIFY(!fixture.project.isModified());
}

// A source missing an I/O: OK says why, the dialog stays open and the
// project saves to the same bytes.
void TestMyTransformFrom::refusedTransformationSaysWhy()
{
    Fixture fixture;
    // Built by hand with the type in the top byte, because the project's own factory would not
    // create this test class. Serial 0x520 lies outside the range the fixture uses.
    auto* holed = new HoledQuma04((quint32(Type::XQUMA04) << 24) | 0x520, QVersionNumber(3));
    QVERIFY(fixture.project.addModule(holed));
    holed->assignNewParentModule(fixture.master);
    // One link is enough to make the module count as used, so that it can be chosen as a source.
    fixture.link(holed->getIo(0), fixture.relays->getIo(0));
    TestUserQuestion answers;
    // Installed before OK is pressed, so that the dialog's message is recorded in answers and can
    // be checked below.
    answers.install();
    auto dialog = fixture.open();
    const QByteArray before = savedBytes(fixture.project);
    QVERIFY(!before.isEmpty());
    // The intact module is chosen first on purpose of order: a transformation that moved sources
    // one by one would already have changed it when it met the damaged one. The link count and the
    // saved bytes below would show that.
    QVERIFY(doubleClick(*dialog, "treeUsed", fixture.full));
    QVERIFY(doubleClick(*dialog, "treeUsed", holed));
    // Twenty free inputs are plenty for the five linked ones, so OK is enabled and the refusal can
    // come only from the I/O that is absent.
    QVERIFY(doubleClick(*dialog, "treeUnused", fixture.unused));
    okButton(*dialog)->click();

    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().title, QStringLiteral("Transform modules"));
    QCOMPARE(answers.asked.first().text, QStringLiteral("The I/O 3 of %1 is missing: nothing has been transformed.")
                                             .arg(holed->getModuleNameWithAdr(false, false)));
    QVERIFY(dialog->result() != int(QDialog::Accepted));
    // Both sources are still chosen, so the user can correct the selection and try again.
    QCOMPARE(modulesOf(*dialog, "treeSourceItems"), (QList<QBaseModule*>{fixture.full, holed}));
    QVERIFY(!fixture.project.isModified());
    QCOMPARE(fixture.full->getIo(0)->getNumberOfLink(), 1);
    // Compares the whole saved project, which also catches changes that the modified flag and the
    // single link count would not show.
    QCOMPARE(savedBytes(fixture.project), before);
}

AMBERVAULT_TEST_WIDGETS(TestMyTransformFrom)
#include "tst_mytransformfrom.moc"
