/*
 * Drives fyro01form, the editor for the infrared codes of an XFYRO01 emitter, with mouse and
 * keyboard, and compares its tree, its boxes and what it leaves in the project. Tests without a
 * bus use the rig and the emitter prepared in init(). Tests that learn or play a code build a
 * second rig around a fake master, with a project and emitter of their own, and read from the
 * emulated module what reached it. Message boxes are recorded in the first rig's answers in both
 * cases. Edits live in the dialog's tree until OK moves them into the project's code table and the
 * outputs' id lists.
 */
#include "app/infrared/myxfyrobaseitem.h"
#include "app/modules/fyro01form.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/objects/objecteditorsrig.h"
#include "core/infrared/myxfyrolearnexchange.h"
#include "core/infrared/myxfyrotestexchange.h"
#include "core/io/qfyroio.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/objects/mycodeirclass.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTreeWidget>

using namespace ObjectEditorsTest;

namespace Fyro01FormTest {

// The words are raw bytes, two to a word with the low byte first: "7b00d011" is 0x007b and 0x11d0,
// or 123 and 4560. The offset is the place in the emitter's table by which a play command names
// the code.
MyCodeIrClass fyroCode(const QString& name, const QByteArray& words, int type, int offset)
{
    MyCodeIrClass code;
    code.setName(name);
    code.setIrData(words);
    code.setCodeAction(quint16(type));
    code.setOffset(offset);
    return code;
}

QTreeWidget* fyroTree(QDialog& dialog)
{
    return child<QTreeWidget>(dialog, "treeWidgetCodeIr");
}

// Presses the row with the mouse, as the user does; the dialog is shown.
void fyroPress(QDialog& dialog, QTreeWidgetItem* row)
{
    QTreeWidget* tree = fyroTree(dialog);
    // A row under a collapsed parent has no place on the screen, and its rectangle would be empty.
    // So all its parents are opened first.
    for (QTreeWidgetItem* parent = row->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    // Expanding lays the rows out later; their places are needed now.
    tree->doItemsLayout();
    // Scrolling moves the rows, and the rectangle is given in viewport coordinates, so it is read
    // after this call.
    tree->scrollToItem(row);
    const QRect place = tree->visualItemRect(row);
    // The viewport, not the tree widget itself, receives the mouse events of an item view. Eight
    // pixels in from the left edge of the item lies on the row whatever the length of its text.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(place.left() + 8, place.center().y()));
}

// A disabled button swallows the click, so callers that rely on an effect need the button enabled.
void fyroClick(QDialog& dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

void fyroType(QLineEdit* edit, const QString& text)
{
    // The selection is deleted by its own key press because keyClicks() sends nothing for an empty
    // text: without it, typing "" would leave the old text in place.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Takes the direct children in their order on the screen, so it checks the order of the codes as
// well as their names.
QStringList fyroRowTexts(const QTreeWidgetItem* row)
{
    QStringList texts;
    for (int i = 0; i < row->childCount(); ++i)
        texts.append(row->child(i)->text(0));
    return texts;
}

// Reads the ids from the model, not from the tree, in list order. Ids without an entry in the
// project's table are included, which lets tests see whether such an id was kept or dropped.
QList<int> fyroIds(QFyroModule* module, int output)
{
    QList<int> ids;
    auto* io = static_cast<QFyroIo*>(module->getIo(output));
    for (int k = 0; k < io->getIrCodeItemsCount(); ++k)
        ids.append(io->getItemIdByOffset(k));
    return ids;
}

// Deletes through the row's context menu.
bool fyroDelete(fyro01form& dialog, QTreeWidgetItem* row)
{
    // The press makes the row current, opens its parents and scrolls to it. The rectangle is read
    // again afterwards, since the rows may have moved.
    fyroPress(dialog, row);
    const QRect place = fyroTree(dialog)->visualItemRect(row);
    // The caller owns the menu. It is not executed, which would block the test: its action is
    // triggered directly while the menu still lives.
    std::unique_ptr<QMenu> menu(dialog.createContextMenu(QPoint(place.left() + 8, place.center().y())));
    // Exactly one action is expected. No menu, or one with more entries, gives false, so the
    // caller's QVERIFY fails instead of triggering something else.
    if (!menu || menu->actions().size() != 1)
        return false;
    menu->actions().first()->trigger();
    return true;
}

// An emitter with two codes on output 0 and one on output 1; output 0 also
// lists an id missing from the project's table.
struct FyroProject
{
    void fill(MyObxManager& project, QFyroModule* emitter)
    {
        // Must be set first: output() goes through this pointer, and it is null until then.
        module = emitter;
        module->setModuleName(QStringLiteral("Living emitter"));
        for (int i = 0; i < 3; ++i)
            module->getIo(i)->setIoName(QStringLiteral("Output %1").arg(i + 1));
        MyGlobalData& tables = project.getGlobalData();
        // The codes go into the table before the outputs list them, because addIrCode() hands out
        // the ids the lists are made of.
        play = tables.addIrCode(fyroCode(QStringLiteral("Play"), QByteArray::fromHex("7b00d011"), 1, 0x0102));
        pause = tables.addIrCode(fyroCode(QStringLiteral("Pause"), QByteArray::fromHex("0100"), 2, 0x0003));
        next = tables.addIrCode(fyroCode(QStringLiteral("Next"), QByteArray::fromHex("0200"), 6, 0x0007));
        output(0)->addIrcodeIo(play);
        // The missing id stands between two valid ones, so dropping it also shows whether the
        // order of the others is kept.
        output(0)->addIrcodeIo(9999);
        output(0)->addIrcodeIo(pause);
        output(1)->addIrcodeIo(next);
    }
    QFyroIo* output(int i) const { return static_cast<QFyroIo*>(module->getIo(i)); }

    // Points into the project and does not own the module, so this struct is usable only as long
    // as that project lives.
    QFyroModule* module = nullptr;
    int play = 0;
    int pause = 0;
    int next = 0;
};

// Command numbers as they appear in the frames the fake master receives. The tests use them to
// choose which command gets a fault or which frames are counted.
constexpr quint8 ParamIrCodeCommand = 73;
constexpr quint8 ReadLocalAdrCommand = 52;
constexpr quint8 IrActionCommand = 143;
// First data byte of a ParamIrCodeCommand frame that writes the infrared memory. The start of a
// learn travels under the same command, so the command number alone does not identify a write.
constexpr char IrMemoryWrite = 0x05;

// A fault the fake master gives to the emitter's frames, from the nth write
// of its infrared memory on, or to the play command.
enum IrTestFault {
    WritesFrom = 0,
    Play = 1,
};

} // namespace Fyro01FormTest

using namespace Fyro01FormTest;

// m_rig is created even for the tests that bring a rig with a fake master, because the boxes are
// answered and recorded through it.
class TestFyro01Form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestTreatComPcRig::registerTypes(); }
    void init()
    {
        m_rig.reset(new ObjectEditorsRig);
        // The cast gives null if the factory made another type. A failed QVERIFY in init() makes
        // Qt Test skip the test function, so the tests can use the emitter unchecked.
        auto* module = dynamic_cast<QFyroModule*>(m_rig->addModule(QBaseModuleDefs::XFYRO01, 0x611));
        QVERIFY(module);
        m_emitter.fill(*m_rig->project, module);
    }
    void cleanup() { m_rig.reset(); }

    void opensWithTheOutputsAndCodes()
    {
        // Opened on the last output, yet names and codes of all three are expected: the argument
        // leads to the module, and the dialog shows the whole of it.
        fyro01form dialog(nullptr, m_emitter.output(2), m_rig->manager.get());
        QCOMPARE(child<MyModuleInfoWidget>(dialog, "gbModuleInfo")->findChild<QLineEdit*>()->text(),
                 QStringLiteral("Living emitter"));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditInputOutput1")->text(), QStringLiteral("Output 1"));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditInputOutput2")->text(), QStringLiteral("Output 2"));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditInputOutput3")->text(), QStringLiteral("Output 3"));
        auto* types = child<QComboBox>(dialog, "comboBoxTypeIr");
        QCOMPARE(types->count(), 5);
        // Entries carry their type number as data, and the tests go by that number instead of the
        // position. The undefined type, 37, comes last and is preselected.
        QCOMPARE(types->itemData(0).toInt(), 1);
        QCOMPARE(types->itemData(4).toInt(), 37);
        QCOMPARE(types->currentData().toInt(), 37);
        QCOMPARE(types->currentText(), QStringLiteral("Not defined"));
        QTreeWidget* tree = fyroTree(dialog);
        QCOMPARE(tree->topLevelItemCount(), 3);
        QVERIFY(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("Output 1 [")));
        // Two rows for three listed ids: 9999 has no entry in the table and gets no row.
        QCOMPARE(fyroRowTexts(tree->topLevelItem(0)), (QStringList{"Play", "Pause"}));
        QCOMPARE(fyroRowTexts(tree->topLevelItem(1)), QStringList{"Next"});
        QCOMPARE(fyroRowTexts(tree->topLevelItem(2)), QStringList());
        QVERIFY(!tree->topLevelItem(0)->isExpanded());
        // Not connected.
        QVERIFY(!child<QPushButton>(dialog, "pushButtonLearn")->isEnabled());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonTestCode")->isEnabled());
        QCOMPARE(child<QPushButton>(dialog, "pushButtonLearn")->text(), QStringLiteral("Learn (no master connected)"));
        // isHidden() is used because the dialog is not shown here, and isVisible() would be false
        // in any case.
        QVERIFY(dialog.statusBarWidget()->isHidden());
        QCOMPARE(dialog.windowTitle(), QString());
    }

    void refusesToOpen_data()
    {
        QTest::addColumn<bool>("withManager");
        QTest::addColumn<int>("boxes");
        // Without a manager the refusal is only logged. With a module of the wrong type the user
        // gets one box.
        QTest::newRow("no task manager") << false << 0;
        QTest::newRow("another module") << true << 1;
    }
    void refusesToOpen()
    {
        QFETCH(bool, withManager);
        QFETCH(int, boxes);
        QBaseModule* other = m_rig->addModule(QBaseModuleDefs::XFOSI01, 0x612);
        // Has to be announced before the dialog runs. Qt Test also fails the row if this warning
        // does not come, so the log text is part of what is checked.
        if (!withManager)
            QTest::ignoreMessage(QtWarningMsg, "No MyTreatComPc provided, abort opening");
        // An emitter output whose module is a receiver.
        QFyroIo stray(other, 0);
        fyro01form dialog(nullptr, withManager ? &stray : m_emitter.output(0), withManager ? m_rig->manager.get() : nullptr);
        // exec() must come back by itself. A dialog that did open would wait here, as nothing in
        // this test closes it.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(m_rig->answers.asked.size(), boxes);
        if (boxes) {
            QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("No IR output selected"));
            QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("Please open a XFYRO01 module"));
        }
    }

    void pressingRows()
    {
        fyro01form dialog(nullptr, m_emitter.output(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* tree = fyroTree(dialog);
        QTreeWidgetItem* out0 = tree->topLevelItem(0);
        fyroPress(dialog, out0);
        // Icons cannot be compared by content, so the dialog keeps the name of the icon in a role
        // of its own. The hand marks the output to which a new code would be linked.
        QCOMPARE(out0->data(0, fyro01form::IconNameRole).toString(), QStringLiteral(":/Icons/HandSelected"));
        QCOMPARE(tree->topLevelItem(1)->data(0, fyro01form::IconNameRole).toString(), QStringLiteral(":/Icons/Fyro"));
        QCOMPARE(child<QPushButton>(dialog, "pushButtonAddModify")->text(), QStringLiteral("Add"));
        fyroPress(dialog, out0->child(0));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditNameIr")->text(), QStringLiteral("Play"));
        QCOMPARE(child<QComboBox>(dialog, "comboBoxTypeIr")->currentData().toInt(), 1);
        // The stored bytes 7b 00 d0 11 are the words 123 and 4560. Each is shown with five digits
        // and a space after it, the last one included.
        QCOMPARE(child<QTextEdit>(dialog, "textEditCode")->toPlainText(), QStringLiteral("00123 04560 "));
        QCOMPARE(child<QPushButton>(dialog, "pushButtonAddModify")->text(), QStringLiteral("Apply"));
        // Choosing a code takes the hand away from the output above it, so no output is chosen any
        // more. That is why adding with a code row selected asks for an emitter.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tree->topLevelItem(i)->data(0, fyro01form::IconNameRole).toString(), QStringLiteral(":/Icons/Fyro"));
        // A null QIcon has the cache key 0, so this proves that the code row has an icon,
        // whichever it is.
        QCOMPARE(out0->child(0)->icon(0).cacheKey() != 0, true);
        // Back on an output: "Add", but Add only logs until a new learn.
        fyroPress(dialog, out0);
        QCOMPARE(child<QPushButton>(dialog, "pushButtonAddModify")->text(), QStringLiteral("Add"));
        fyroClick(dialog, "pushButtonAddModify");
        QVERIFY(m_rig->answers.asked.isEmpty());
    }

    void addWithoutLearntCode()
    {
        fyro01form dialog(nullptr, m_emitter.output(0), m_rig->manager.get());
        // Stands in for a learn that was started but has brought no code. Outside learn mode, Add
        // would merely log and no box would come.
        dialog.learnExchange()->setLearnMode(true);
        fyroClick(dialog, "pushButtonAddModify");
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Error"));
        QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("No valid code received"));
        QCOMPARE(fyroTree(dialog)->topLevelItem(2)->childCount(), 0);
    }

    void addCollectsTheErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row"); // -1 none, 0 output, 1 code
        QTest::addColumn<QString>("text");
        // Add gathers all that is wrong into one box, a line for each error, instead of stopping
        // at the first. The other two rows bring one error each.
        QTest::newRow("no name, no output") << "" << -1
                                            << "Please enter a name for the IR code\nSelect an IR emitter to link the code.";
        QTest::newRow("name, code chosen") << "Mute" << 1 << "Select an IR emitter to link the code.";
        QTest::newRow("no name, output chosen") << "" << 0 << "Please enter a name for the IR code";
    }
    void addCollectsTheErrors()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QString, text);
        fyro01form dialog(nullptr, m_emitter.output(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidgetItem* out0 = fyroTree(dialog)->topLevelItem(0);
        if (row == 0)
            fyroPress(dialog, out0);
        else if (row == 1)
            fyroPress(dialog, out0->child(0));
        // There is no master here, so the flags are set by hand. With both set, Add gets past the
        // question whether a code was received and reaches the checks on name and output.
        dialog.learnExchange()->setLearnMode(true);
        dialog.learnExchange()->setCodeReceived(true);
        // Typed after the row was pressed, because pressing a code puts that code's name into this
        // field and would hide the missing name.
        fyroType(child<QLineEdit>(dialog, "lineEditNameIr"), name);
        fyroClick(dialog, "pushButtonAddModify");
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().text, text);
        // The two rows from the project are still the only ones, so a refused Add leaves nothing
        // behind in the tree.
        QCOMPARE(out0->childCount(), 2);
    }

    // Apply renames and retypes a code (an empty name too); OK writes it
    // into the project's table.
    void applyThenOkWritesTheCode()
    {
        fyro01form dialog(nullptr, m_emitter.output(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Pause is the third id of the output but its second row, since the missing id between has
        // none.
        QTreeWidgetItem* pause = fyroTree(dialog)->topLevelItem(0)->child(1);
        fyroPress(dialog, pause);
        fyroType(child<QLineEdit>(dialog, "lineEditNameIr"), QString());
        auto* types = child<QComboBox>(dialog, "comboBoxTypeIr");
        types->setCurrentIndex(types->findData(7));
        fyroClick(dialog, "pushButtonAddModify");
        QCOMPARE(pause->text(0), QString());
        MyCodeIrClass stored;
        // After Apply the row shows the new name while the table still holds "Pause": the change
        // waits in the dialog for OK.
        QVERIFY(m_rig->project->getGlobalData().getIrCode(stored, m_emitter.pause));
        QCOMPARE(stored.getName(), QStringLiteral("Pause"));
        QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_rig->project->getGlobalData().getIrCode(stored, m_emitter.pause));
        QCOMPARE(stored.getName(), QString());
        QCOMPARE(int(stored.getCodeAction()), 7);
        // The missing id is gone from the list; the order stays.
        QCOMPARE(fyroIds(m_emitter.module, 0), (QList<int>{m_emitter.play, m_emitter.pause}));
    }

    void deleteAllThenOk()
    {
        fyro01form dialog(nullptr, m_emitter.output(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* tree = fyroTree(dialog);
        QVERIFY(fyroDelete(dialog, tree->topLevelItem(1)->child(0)));
        QCOMPARE(tree->topLevelItem(1)->childCount(), 0);
        // Deleting on an output row removes all codes below it and keeps the row itself, so the
        // tree still has its three outputs.
        QVERIFY(fyroDelete(dialog, tree->topLevelItem(0)));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
        QCOMPARE(tree->topLevelItemCount(), 3);
        // The dialog remembers the row it works on. After a delete, that must not be one of the
        // deleted codes, so either no item or an output is accepted.
        QVERIFY(!dialog.currentItem() || dialog.currentItem()->getNodeType() == MyXfyroBaseItem::NodeOutput);
        QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(fyroIds(m_emitter.module, 0).isEmpty());
        QVERIFY(fyroIds(m_emitter.module, 1).isEmpty());
        MyCodeIrClass stored;
        // Deleting unlinks the code from its output. Its entry in the project's table remains and
        // can still be read by id.
        QVERIFY(m_rig->project->getGlobalData().getIrCode(stored, m_emitter.next));
    }

    void cancelChangesNothing()
    {
        fyro01form dialog(nullptr, m_emitter.output(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* tree = fyroTree(dialog);
        // One change of each kind is made: a renamed code, an emptied output and a renamed output.
        // Cancel has to drop all three.
        fyroPress(dialog, tree->topLevelItem(0)->child(0));
        fyroType(child<QLineEdit>(dialog, "lineEditNameIr"), QStringLiteral("Renamed"));
        fyroClick(dialog, "pushButtonAddModify");
        QVERIFY(fyroDelete(dialog, tree->topLevelItem(1)));
        fyroType(child<QLineEdit>(dialog, "lineEditInputOutput1"), QStringLiteral("Other"));
        QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        MyCodeIrClass stored;
        QVERIFY(m_rig->project->getGlobalData().getIrCode(stored, m_emitter.play));
        QCOMPARE(stored.getName(), QStringLiteral("Play"));
        // Even the missing id is still listed. Tidying the list belongs to OK, not to opening the
        // dialog.
        QCOMPARE(fyroIds(m_emitter.module, 0), (QList<int>{m_emitter.play, 9999, m_emitter.pause}));
        QCOMPARE(fyroIds(m_emitter.module, 1), QList<int>{m_emitter.next});
        QCOMPARE(m_emitter.output(0)->getIoName(), QStringLiteral("Output 1"));
    }

    void okWithoutProjectWritesOnlyNames()
    {
        // Done before the dialog is built, so it finds no code table. The project itself lives on
        // in the rig, which keeps the emitter valid.
        m_rig->manager->unlinkObx();
        fyro01form dialog(nullptr, m_emitter.output(0), m_rig->manager.get());
        QCOMPARE(fyroTree(dialog)->topLevelItem(0)->childCount(), 0);
        fyroType(child<QLineEdit>(dialog, "lineEditInputOutput2"), QStringLiteral("Amplifier"));
        QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(m_emitter.output(1)->getIoName(), QStringLiteral("Amplifier"));
        // The tree was empty for want of a table, not because the user deleted anything. Writing
        // it back would have cleared these three ids, so OK leaves the lists alone here.
        QCOMPARE(fyroIds(m_emitter.module, 0), (QList<int>{m_emitter.play, 9999, m_emitter.pause}));
    }

    // Behind a fake master: Learn, name, choose the output, Add twice, then
    // Test asks once, writes the temporary image and plays slot 1; OK adds
    // the codes in their order.
    void learnAddTestAndOk()
    {
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        // This module belongs to the project of the local rig. The tests behind a fake master
        // therefore fill an emitter of their own and leave m_emitter, which points into the other
        // project, unused.
        auto* module = dynamic_cast<QFyroModule*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x613, QVersionNumber(1)));
        QVERIFY(module);
        FyroProject emitter;
        emitter.fill(*com.project, module);
        // The answer to a learn comes in two packets with one data word each. The first ends in e8
        // 03, low byte first, which is 0x03e8 or 1000, the value found in the stored code at the
        // end. The same packets serve both rounds of the loop.
        com.master->addModule(module->getAbsoluteAdr()).irLearnPackets = {
            QByteArray::fromHex("02010200e803"), QByteArray::fromHex("020202000100")};
        QVERIFY(com.open());
        fyro01form dialog(nullptr, emitter.output(2), com.manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* tree = fyroTree(dialog);
        QCOMPARE(child<QPushButton>(dialog, "pushButtonLearn")->text(), QStringLiteral("Learn"));
        for (const QString& name : {QStringLiteral("Volume up"), QStringLiteral("Volume down")}) {
            fyroClick(dialog, "pushButtonLearn");
            QVERIFY(waitForTreatComPc([&]() { return dialog.learnExchange()->isCodeReceived(); }, 3000));
            QCOMPARE(child<QTextEdit>(dialog, "textEditCode")->toPlainText(), QStringLiteral("00800 00000 "));
            fyroType(child<QLineEdit>(dialog, "lineEditNameIr"), name);
            // The name is typed first and the output chosen afterwards, so this also checks that
            // choosing an output does not clear the name.
            fyroPress(dialog, tree->topLevelItem(2));
            fyroClick(dialog, "pushButtonAddModify");
            // A successful Add empties both fields, ready for the next code.
            QVERIFY(child<QLineEdit>(dialog, "lineEditNameIr")->text().isEmpty());
            QVERIFY(child<QTextEdit>(dialog, "textEditCode")->toPlainText().isEmpty());
        }
        QVERIFY(m_rig->answers.asked.isEmpty());
        QCOMPARE(fyroRowTexts(tree->topLevelItem(2)), (QStringList{"Volume up", "Volume down"}));
        // fyroPress() opens only the parents of a row, and an output has none, so it was Add that
        // opened this one.
        QVERIFY(tree->topLevelItem(2)->isExpanded());
        // From here on the dialog holds codes the project does not know yet. This is what makes
        // Test ask before it writes to the emitter.
        QVERIFY(dialog.codesAdded());

        // No to the question sends nothing; Yes writes the code alone, once asked.
        FakeMaster::EmulatedModule* emulated = com.master->emulatedModule(module->getAbsoluteAdr());
        QTreeWidgetItem* played = tree->topLevelItem(0)->child(0);
        // The code to be played is an old one from the project. The question comes all the same,
        // because it depends on codes having been added and not on the code chosen.
        tree->setCurrentItem(played);
        m_rig->answers.addAnswer(MyUserQuestion::No);
        fyroClick(dialog, "pushButtonTestCode");
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Testing IR code"));
        QVERIFY(emulated->irActions.isEmpty());
        QVERIFY(dialog.statusBarWidget()->isHidden());
        m_rig->answers.addAnswer(MyUserQuestion::Yes);
        fyroClick(dialog, "pushButtonTestCode");
        QVERIFY(!dialog.statusBarWidget()->isHidden());
        // The status bar is visible for as long as the test runs, so its disappearance marks the
        // end of writing and playing. The memory is compared after that.
        QVERIFY(waitForTreatComPc([&]() { return dialog.statusBarWidget()->isHidden(); }, 5000));
        MyCodeIrClass play;
        QVERIFY(com.project->getGlobalData().getIrCode(play, emitter.play));
        // The temporary image holds the played code and nothing else. It covers the table of the
        // memory and one code block, so only that many bytes are compared.
        QCOMPARE(emulated->irMemory.left(QFyroModule::FatSize + QFyroModule::CodeBlockSize),
                 QFyroModule::getTemporaryIrTable(play, 0));
        QCOMPARE(emulated->irActions.size(), 1);
        // The first byte is left out because it changes with every play. Of the rest, the first is
        // the output, 0, and the fourth the slot, 1. The code's own offset in the project, 0x0102,
        // does not appear, as the image has just this one code.
        QCOMPARE(emulated->irActions.first().mid(1), QByteArray::fromHex("002300010000"));
        fyroClick(dialog, "pushButtonTestCode");
        QVERIFY(waitForTreatComPc([&]() { return emulated->irActions.size() == 2; }, 5000));
        // Still two questions after three presses: a Yes is remembered for the life of the dialog,
        // while the earlier No was not.
        QCOMPARE(m_rig->answers.asked.size(), 2);
        // The byte left out above goes up by one with each play. The sum is cast back to quint8,
        // so 255 is followed by 0.
        QCOMPARE(quint8(emulated->irActions.at(1).at(0)), quint8(emulated->irActions.at(0).at(0) + 1));

        QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
        const QList<int> ids = fyroIds(module, 2);
        QCOMPARE(ids.size(), 2);
        MyCodeIrClass first;
        MyCodeIrClass second;
        QVERIFY(com.project->getGlobalData().getIrCode(first, ids.at(0)));
        QVERIFY(com.project->getGlobalData().getIrCode(second, ids.at(1)));
        QCOMPARE(first.getName(), QStringLiteral("Volume up"));
        QCOMPARE(second.getName(), QStringLiteral("Volume down"));
        QCOMPARE(first.getDataLength(), 2);
        // The raw word is stored, 1000, although the dialog showed 00800 for it while learning.
        // The text field is therefore no source for the code's data.
        QCOMPARE(first.getDataPtr()[0], quint16(1000));
        // No type was chosen before Add, so the code got the preselected one.
        QCOMPARE(int(first.getCodeAction()), 37);
    }

    void learnStartIsTakenOnlyFromItsOwnAnswer_data()
    {
        QTest::addColumn<QString>("start");
        // The text is read in two halves below: its beginning tells how the start is answered, its
        // end whether the acknowledges of the presence check are lost. The last row is both
        // accepted and without acknowledges.
        QTest::newRow("start refused") << "refused";
        QTest::newRow("start unanswered") << "silent";
        QTest::newRow("start accepted") << "accepted";
        // Acknowledges that never come are not waited for beyond the
        // presence check's own tries: the start still leaves.
        QTest::newRow("presence check's acknowledges lost, start accepted") << "accepted, acknowledges lost";
    }

    // A slow bus: the presence check is sent again before its answer comes,
    // so acknowledges of it are still on their way when it is answered. They
    // are not the start's: a start refused or left unanswered is told, and
    // one accepted learns the key.
    void learnStartIsTakenOnlyFromItsOwnAnswer()
    {
        QFETCH(QString, start);
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        auto* module = dynamic_cast<QFyroModule*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x614, QVersionNumber(1)));
        QVERIFY(module);
        FyroProject emitter;
        emitter.fill(*com.project, module);
        com.master->addModule(module->getAbsoluteAdr()).irLearnPackets = {QByteArray::fromHex("02010100e803")};
        // Ticks of 10 ms: the presence check goes again every 200 ms, its
        // answers come 500 ms after each send reaches the module.
        QVERIFY(com.open(10, 40));
        const bool acknowledgesLost = start.endsWith(QLatin1String("acknowledges lost"));
        // With a delay of 500 ms and a new send every 200 ms, checks leave at about 0, 200 and 400
        // ms before the first answer is back. The answers to the later ones then arrive while the
        // start is already under way.
        com.master->setCommandFault(ReadLocalAdrCommand,
                                    acknowledgesLost ? FakeMaster::loseAck(500) : FakeMaster::delay(500));
        const bool accepted = start.startsWith(QLatin1String("accepted"));
        // The 12 given here is the CONACK number the user's message has to name. The refusal comes
        // 300 ms late, which leaves time for an old acknowledge to be mistaken for the start's.
        if (start == QLatin1String("refused"))
            com.master->setCommandFault(ParamIrCodeCommand, FakeMaster::nackAfter(12, 300));
        else if (start == QLatin1String("silent"))
            com.master->setCommandFault(ParamIrCodeCommand, FakeMaster::drop());
        fyro01form dialog(nullptr, emitter.output(0), com.manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        fyroClick(dialog, "pushButtonLearn");
        MyXfyroLearnExchange* learn = dialog.learnExchange();
        // Idle is also the state before a learn, so the wait relies on the click having left it by
        // the time it returns. All rows end in idle, whether a code came or not.
        QVERIFY(waitForTreatComPc([&]() { return learn->getLearnStep() == MyXfyroLearnExchange::LearnIdle; },
                                  TestMain::scaledMs(20000)));
        // Makes sure the slow bus really occurred. With a single presence check there would be no
        // late acknowledge, and the row would pass without testing anything.
        QVERIFY(com.master->receivedFrames(ReadLocalAdrCommand).size() >= 2);
        const QString text = child<QTextEdit>(dialog, "textEditCode")->toPlainText();
        const QString name = module->getModuleNameWithAdr(false, false);
        if (start == QLatin1String("refused"))
            QCOMPARE(text, QStringLiteral("%1 refused to learn a code: the data format is wrong (CONACK 12).").arg(name));
        else if (start == QLatin1String("silent"))
            QCOMPARE(text, QStringLiteral("No answer from %1.").arg(name));
        else
            QCOMPARE(text, QStringLiteral("00800 "));
        QCOMPARE(learn->isCodeReceived(), accepted);
        // The outcome of a learn is told in the code field. A box would be recorded here.
        QVERIFY(m_rig->answers.asked.isEmpty());
    }

    // Without a code added, a stored code plays from the project's full image.
    void testWithoutAddedCodeAsksNothing()
    {
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        auto* module = dynamic_cast<QFyroModule*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x614, QVersionNumber(1)));
        QVERIFY(module);
        FyroProject emitter;
        emitter.fill(*com.project, module);
        com.master->addModule(module->getAbsoluteAdr());
        QVERIFY(com.open());
        fyro01form dialog(nullptr, emitter.output(0), com.manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* tree = fyroTree(dialog);
        // Pressed with no code chosen, and then with an output chosen. Neither starts a test,
        // which shows in the status bar staying hidden.
        fyroClick(dialog, "pushButtonTestCode");
        QVERIFY(dialog.statusBarWidget()->isHidden());
        tree->setCurrentItem(tree->topLevelItem(1));
        fyroClick(dialog, "pushButtonTestCode");
        QVERIFY(dialog.statusBarWidget()->isHidden());
        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        fyroClick(dialog, "pushButtonTestCode");
        FakeMaster::EmulatedModule* emulated = com.master->emulatedModule(module->getAbsoluteAdr());
        QVERIFY(waitForTreatComPc([&]() { return emulated->irActions.size() == 1; }, 5000));
        QVERIFY(m_rig->answers.asked.isEmpty());
        // "Next" has the table offset 7 and sits on output 1.
        QCOMPARE(emulated->irActions.first().mid(1), QByteArray::fromHex("012300070000"));
        // As nothing was added, the project's own image is written, with all codes at their own
        // offsets. So the play command names offset 7 here, where the temporary image would have
        // used slot 1.
        const QByteArray full = module->getFatAndCodeTable(com.project.get());
        QCOMPARE(emulated->irMemory.left(full.size()), full);
    }

    void testFailureIsTold_data()
    {
        // Place and kind of the fault travel as ints and are turned back into their enums in the
        // test. The number of the write counts from 1 and means nothing in the rows for the play
        // command, which carry 0.
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("fromWrite");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("told");
        const QString lost = QStringLiteral("The connection to the master was lost while the infrared table of %1 was "
                                            "written: the emitter's table may be left changed.");
        const QString silent = QStringLiteral("%1 did not answer while its infrared table was written: the test was "
                                              "stopped, and the emitter's table may be left changed.");
        // The first write has gone through when the connection closes, so part of the table is
        // already new. The message warns of that.
        QTest::newRow("connection closed at the second write")
            << int(WritesFrom) << 2 << int(FakeMaster::Close) << lost;
        QTest::newRow("writes refused") << int(WritesFrom) << 1 << int(FakeMaster::Nack)
                                        << QStringLiteral("%1 refused its infrared table: the test was stopped, and "
                                                          "the emitter's table may be left changed.");
        QTest::newRow("silent at the writes") << int(WritesFrom) << 1 << int(FakeMaster::Drop) << silent;
        // An answer that cannot be read counts as none, so garbled answers give the same text as
        // silence.
        QTest::newRow("garbled answers to the writes") << int(WritesFrom) << 1 << int(FakeMaster::Garble) << silent;
        QTest::newRow("play refused") << int(Play) << 0 << int(FakeMaster::Nack)
                                      << QStringLiteral("%1 refused to play the code.");
        QTest::newRow("play silent") << int(Play) << 0 << int(FakeMaster::Drop)
                                     << QStringLiteral("%1 did not answer the test of the code.");
        QTest::newRow("connection closed at the play")
            << int(Play) << 0 << int(FakeMaster::Close)
            << QStringLiteral("The connection to the master was lost while %1 played the code.");
    }

    // Each failure ends the test at once, in a box naming the emitter.
    void testFailureIsTold()
    {
        QFETCH(int, where);
        QFETCH(int, fromWrite);
        QFETCH(int, fault);
        QFETCH(QString, told);
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        auto* module = dynamic_cast<QFyroModule*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x615, QVersionNumber(1)));
        QVERIFY(module);
        FyroProject emitter;
        emitter.fill(*com.project, module);
        com.master->addModule(module->getAbsoluteAdr());
        FakeMaster::Fault given;
        given.kind = FakeMaster::FaultKind(fault);
        // Read for a refusal; the other kinds of fault bring no code. Unlike a refused learn, the
        // messages expected here do not name the number.
        given.nackCode = 13;
        int writes = 0;
        FakeMaster* master = com.master.get();
        if (where == Play) {
            // There is one kind of play frame, so the fault can cover the whole command from the
            // start.
            master->setCommandFault(IrActionCommand, given);
        } else {
            // Counts the memory writes and sets the fault when the wanted one arrives. The counter
            // is last in the condition, so frames that are no writes do not raise it: with 2, the
            // first write is answered normally and the fault holds from the second on.
            connect(master, &FakeMaster::frameReceived, this, [&](const FakeMasterFrame& frame) {
                if (frame.command == ParamIrCodeCommand && frame.data.startsWith(IrMemoryWrite)
                    && ++writes == fromWrite)
                    master->setCommandFault(ParamIrCodeCommand, given);
            });
        }
        QVERIFY(com.open());
        fyro01form dialog(nullptr, emitter.output(1), com.manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* tree = fyroTree(dialog);
        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        // The answer is for the box that tells the failure. No code was added, so no question
        // comes before it to use it up.
        m_rig->answers.addAnswer(MyUserQuestion::Ok);
        fyroClick(dialog, "pushButtonTestCode");
        QVERIFY(waitForTreatComPc([&]() { return !m_rig->answers.asked.isEmpty(); }, 5000));
        // The lambda holds locals of this function by reference while its receiver, the test
        // object, lives on. It is cut off before those locals go.
        disconnect(master, &FakeMaster::frameReceived, this, nullptr);
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Testing IR code"));
        QCOMPARE(m_rig->answers.asked.first().text, told.arg(module->getModuleNameWithAdr(false, false)));
        // After a failure the dialog must be back at rest: bar hidden and neither a write nor a
        // play awaited.
        QVERIFY(dialog.statusBarWidget()->isHidden());
        QVERIFY(!dialog.testExchange()->isWaitingWrite());
        QVERIFY(!dialog.testExchange()->isWaitingPlay());
        // When the table could not be written, the play command must not be sent, since the
        // emitter would play from a table that is half old.
        if (where == WritesFrom)
            QVERIFY(master->emulatedModule(module->getAbsoluteAdr())->irActions.isEmpty());
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
    // Holds plain pointers and ids into m_rig's project. They are valid between init() and
    // cleanup(), and init() replaces them all for the next test.
    FyroProject m_emitter;
};

// Q_OBJECT in a .cpp file needs the moc output included in that same file, below the class it
// describes.
AMBERVAULT_TEST_WIDGETS(TestFyro01Form)
#include "tst_fyro01form.moc"
