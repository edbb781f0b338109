/*
 * Tests the dialog that edits a module's I/Os of one type, with a list on one side and the page of
 * the current entry in a scroll area. Additions and deletions are only collected, in getIoToAdd()
 * and getIoToRemove(), while names stay in the pages until accept() writes them. Changing the
 * module itself is left to the caller, a part the tests play by hand. Confirmations are answered
 * from a queue in the rig, which has to be filled before the click that asks.
 */
#include "app/modbus/mygeniolistwidget.h"
#include "app/modbus/mygenmodbusiowidget.h"
#include "core/io/myabstractobject.h"
#include "core/io/myanaloginputio.h"
#include "core/io/mytormodbusio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVersionNumber>
#include <QtTest>

#include <memory>

namespace GenIoListWidgetTest {

// The project, the module and the answers shared by one test. The editor is created after the rig
// and so destroyed before it, while the module its I/Os belong to still exists.
struct RigLs
{
    RigLs() { answers.install(); }
    // Relays of the module, numbered from 0, named R0, R1...
    QList<QBaseIo*> relays(int count)
    {
        QList<QBaseIo*> ios;
        for (int i = 0; i < count; ++i) {
            auto* io = new MyTorModbusIo(&module, i);
            io->setIoName(QStringLiteral("R%1").arg(i));
            // The relay is registered in the module here, so deleting it in the editor counts as a
            // pending removal and not as a dropped addition.
            module.addDynamicIo(io);
            ios.append(io);
        }
        return ios;
    }
    std::unique_ptr<MyGenIoListWidget> editor(const QList<QBaseIo*>& ios, const QBaseIo* selected, bool editable)
    {
        return std::make_unique<MyGenIoListWidget>(nullptr, project, QBaseIoDefs::TypeTorIo, ios, selected, editable);
    }

    MyObxManager project;
    MyGenModbusModule module{0xF1000050, QVersionNumber(1)};
    TestUserQuestion answers;
};

QListWidget* listLs(QWidget& editor)
{
    return editor.findChild<QListWidget*>("listWidget");
}

QStringList entriesLs(QWidget& editor)
{
    QStringList texts;
    for (int i = 0; i < listLs(editor)->count(); ++i)
        texts.append(listLs(editor)->item(i)->text());
    return texts;
}

QPushButton* pbLs(QWidget& editor, const char* name)
{
    return editor.findChild<QPushButton*>(name);
}

// Returns the page of the current entry. Another row brings another page, so call this again after
// each change of selection.
QWidget* shownLs(QWidget& editor)
{
    return editor.findChild<QScrollArea*>("scrollArea")->widget();
}

QString shownNameLs(QWidget& editor)
{
    QWidget* widget = shownLs(editor);
    // Empty when the scroll area holds no widget, so a missing page shows up as a failed
    // comparison instead of a crash.
    return widget ? widget->findChild<QLineEdit*>("nameEdit")->text() : QString();
}

} // namespace GenIoListWidgetTest

using namespace GenIoListWidgetTest;

class TestMyGenIoListWidget : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void emptyEditableList();
    void selectedIoInRed();
    void deleteKeepsNumbers();
    void deletePendingAdditionDeletesIt();
    void cancelledDeleteChangesNothing();
    void usedIoCannotBeDeleted();
    void issueIconFollowsTheWidget();
    void acceptSavesKeptAndNewIos();
    void refusesOtherIos();
    void rejectDropsPendingChanges();
};

void TestMyGenIoListWidget::layout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("listShown");
    // The only case with a hidden list: a single I/O that can't be added to or removed leaves
    // nothing to choose.
    QTest::newRow("one fixed I/O") << 1 << false << false;
    QTest::newRow("several fixed I/Os") << 3 << false << true;
    QTest::newRow("one dynamic I/O") << 1 << true << true;
}

void TestMyGenIoListWidget::layout()
{
    QFETCH(int, count);
    QFETCH(bool, editable);
    QFETCH(bool, listShown);
    RigLs rig;
    auto editor = rig.editor(rig.relays(count), nullptr, editable);
    // isVisible() stays false until the window itself is shown, so the checks below need this.
    editor->show();
    QCOMPARE(editor->findChild<QWidget*>("widIoList")->isVisible(), listShown);
    QCOMPARE(pbLs(*editor, "pbAdd")->isVisibleTo(editor.get()), editable);
    QCOMPARE(pbLs(*editor, "pbDel")->isVisibleTo(editor.get()), editable);
    QCOMPARE(listLs(*editor)->currentRow(), 0);
    QCOMPARE(shownNameLs(*editor), QString("R0"));
    QVERIFY(shownLs(*editor)->isVisible());
}

void TestMyGenIoListWidget::emptyEditableList()
{
    RigLs rig;
    auto editor = rig.editor({}, nullptr, true);
    QVERIFY(!qobject_cast<MyBaseIoWidget*>(shownLs(*editor)));
    QCOMPARE(listLs(*editor)->currentRow(), -1);
    // Without a current entry the button must do nothing. No answer is queued, and the next line
    // checks that no question came up.
    QTest::mouseClick(pbLs(*editor, "pbDel"), Qt::LeftButton);
    QVERIFY(rig.answers.asked.isEmpty());
    // Adding only sends a request with the I/O type. The editor creates nothing itself; the
    // receiver has to supply the new I/O.
    QSignalSpy spy(editor.get(), &MyGenIoListWidget::requestCreateIoInvoke);
    QTest::mouseClick(pbLs(*editor, "pbAdd"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<QBaseIoDefs::TypeIo>(), QBaseIoDefs::TypeTorIo);
}

void TestMyGenIoListWidget::selectedIoInRed()
{
    RigLs rig;
    const QList<QBaseIo*> ios = rig.relays(3);
    auto editor = rig.editor(ios, ios.at(1), true);
    QCOMPARE(listLs(*editor)->currentRow(), 1);
    QCOMPARE(listLs(*editor)->item(1)->foreground().color(), QColor(Qt::red));
    QCOMPARE(shownNameLs(*editor), QString("R1"));
    // The entry carries its I/O as a pointer in the user role. That is the link to rely on, since
    // the entry text is only a number.
    QCOMPARE(listLs(*editor)->item(1)->data(Qt::UserRole).value<QBaseIo*>(), ios.at(1));
    // An I/O outside the listLs selects nothing in particular.
    MyTorModbusIo stranger(&rig.module, 9);
    auto other = rig.editor(ios, &stranger, true);
    QCOMPARE(listLs(*other)->currentRow(), 0);
    // Row 0 is current by default but has the same colour as row 2: red is kept for an I/O that
    // was passed in and found.
    QCOMPARE(listLs(*other)->item(0)->foreground().color(), listLs(*other)->item(2)->foreground().color());
}

void TestMyGenIoListWidget::deleteKeepsNumbers()
{
    RigLs rig;
    const QList<QBaseIo*> ios = rig.relays(3);
    auto editor = rig.editor(ios, nullptr, true);
    listLs(*editor)->setCurrentRow(1);
    rig.answers.addAnswer(MyUserQuestion::Yes);
    QTest::mouseClick(pbLs(*editor, "pbDel"), Qt::LeftButton);
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.first().title, QString("Confirmation"));
    QCOMPARE(rig.answers.asked.first().text,
             QString("Do you really want to remove this IO ? Current modifications will be lost !"));
    // The remaining entries keep their text after a deletion, so a gap stays where "2" was.
    QCOMPARE(entriesLs(*editor), (QStringList{"1", "3"}));
    QCOMPARE(editor->getIoToRemove(), QList<QBaseIo*>{ios.at(1)});
    // Pending only: the I/O stays in the module.
    QVERIFY(rig.module.hasDynamicIo(ios.at(1)));
    QVERIFY(!shownNameLs(*editor).isEmpty());

    auto* added = new MyTorModbusIo(&rig.module, 7);
    // The caller records the new I/O as pending itself; createWidgetAndAddIoToList() only builds
    // the page and the entry.
    editor->getIoToAdd().append(added);
    QVERIFY(editor->createWidgetAndAddIoToList(added));
    // The new entry reads "3" although its I/O was created with 7. That fits the two entries left
    // plus one, so a text can occur twice and doesn't identify an I/O.
    QCOMPARE(entriesLs(*editor), (QStringList{"1", "3", "3"}));
}

void TestMyGenIoListWidget::deletePendingAdditionDeletesIt()
{
    RigLs rig;
    auto editor = rig.editor(rig.relays(1), nullptr, true);
    auto* added = new MyTorModbusIo(&rig.module, 5);
    added->setIoName("New");
    editor->getIoToAdd().append(added);
    QListWidgetItem* item = editor->createWidgetAndAddIoToList(added);
    listLs(*editor)->setCurrentItem(item);
    QCOMPARE(shownNameLs(*editor), QString("New"));
    rig.answers.addAnswer(MyUserQuestion::Yes);
    QTest::mouseClick(pbLs(*editor, "pbDel"), Qt::LeftButton);
    QVERIFY(editor->getIoToAdd().isEmpty());
    // The module never had this I/O, so it leaves the list of additions and must not appear among
    // the removals. The pointer isn't used again after the click.
    QVERIFY(editor->getIoToRemove().isEmpty());
    QCOMPARE(entriesLs(*editor), QStringList{"1"});
    QCOMPARE(rig.module.getDynamicIosCount(QBaseIoDefs::TypeTorIo), 1);
}

void TestMyGenIoListWidget::cancelledDeleteChangesNothing()
{
    RigLs rig;
    auto editor = rig.editor(rig.relays(2), nullptr, true);
    rig.answers.addAnswer(MyUserQuestion::No);
    QTest::mouseClick(pbLs(*editor, "pbDel"), Qt::LeftButton);
    QCOMPARE(entriesLs(*editor), (QStringList{"1", "2"}));
    QVERIFY(editor->getIoToRemove().isEmpty());
}

void TestMyGenIoListWidget::usedIoCannotBeDeleted()
{
    RigLs rig;
    const QList<QBaseIo*> ios = rig.relays(2);
    // Relay 1 now follows relay 0, and that makes relay 1 the used one. Relay 0, which is
    // followed, can still be deleted, as the enabled button on row 0 shows.
    ios.at(1)->setFollowItem(MyAbstractObject(ios.at(0)));
    QVERIFY(rig.project.isIoUsed(ios.at(1)));
    auto editor = rig.editor(ios, nullptr, true);
    QVERIFY(pbLs(*editor, "pbDel")->isEnabled());
    listLs(*editor)->setCurrentRow(1);
    // The button is set again for each selected row, so the state of one entry must not carry over
    // to the next.
    QVERIFY(!pbLs(*editor, "pbDel")->isEnabled());
}

void TestMyGenIoListWidget::issueIconFollowsTheWidget()
{
    RigLs rig;
    auto editor = rig.editor(rig.relays(2), nullptr, true);
    // A new relay's state scripts are mandatory and missing.
    QVERIFY(!listLs(*editor)->item(0)->icon().isNull());
    listLs(*editor)->setCurrentRow(1);
    auto* widget = qobject_cast<MyBaseIoWidget*>(shownLs(*editor));
    QVERIFY(widget);
    // Emitted by hand in place of a refresh of the page. Only the entry belonging to this page may
    // change its icon; row 0 keeps its warning.
    emit widget->ioHasIssues(false);
    QVERIFY(listLs(*editor)->item(1)->icon().isNull());
    QVERIFY(!listLs(*editor)->item(0)->icon().isNull());
    emit widget->ioHasIssues(true);
    QVERIFY(!listLs(*editor)->item(1)->icon().isNull());
}

void TestMyGenIoListWidget::acceptSavesKeptAndNewIos()
{
    RigLs rig;
    const QList<QBaseIo*> ios = rig.relays(2);
    auto editor = rig.editor(ios, nullptr, true);
    // This edit stays in the page of row 0 while other rows are selected; accept() has to save the
    // pages that aren't shown as well.
    shownLs(*editor)->findChild<QLineEdit*>("nameEdit")->setText("Renamed");
    auto* added = new MyTorModbusIo(&rig.module, 4);
    added->setIoName("Relay");
    editor->getIoToAdd().append(added);
    listLs(*editor)->setCurrentItem(editor->createWidgetAndAddIoToList(added));
    shownLs(*editor)->findChild<QLineEdit*>("nameEdit")->setText("Added");
    listLs(*editor)->setCurrentRow(1);
    rig.answers.addAnswer(MyUserQuestion::Yes);
    // Edited and then deleted: accept() must skip this page, so the relay is still called R1
    // below.
    shownLs(*editor)->findChild<QLineEdit*>("nameEdit")->setText("Removed");
    QTest::mouseClick(pbLs(*editor, "pbDel"), Qt::LeftButton);
    // Nothing is written before accept.
    QCOMPARE(ios.at(0)->getIoName(), QString("R0"));
    editor->accept();
    QCOMPARE(ios.at(0)->getIoName(), QString("Renamed"));
    QCOMPARE(added->getIoName(), QString("Added"));
    QCOMPARE(ios.at(1)->getIoName(), QString("R1"));
    // accept() leaves both lists filled, because the caller needs them to update the module.
    QCOMPARE(editor->getIoToAdd(), QList<QBaseIo*>{added});
    QCOMPARE(editor->getIoToRemove(), QList<QBaseIo*>{ios.at(1)});
    // The slave dialog hands them over; the editor then deletes nothing it gave away.
    rig.module.delDynamicIo(editor->getIoToRemove());
    // Both lists are emptied before the editor is destroyed, since by then the I/Os in them are no
    // longer the editor's to handle.
    editor->getIoToRemove().clear();
    rig.module.addDynamicIo(editor->getIoToAdd());
    editor->getIoToAdd().clear();
    editor.reset();
    // Two relays at the start, one removed and one added, give two again.
    QCOMPARE(rig.module.getDynamicIosCount(QBaseIoDefs::TypeTorIo), 2);
    QVERIFY(rig.module.hasDynamicIo(added));
}

void TestMyGenIoListWidget::refusesOtherIos()
{
    RigLs rig;
    auto editor = rig.editor(rig.relays(1), nullptr, true);
    MyAnalogInputIo plain(&rig.module, 3);
    plain.setIoName("Plain");
    // The refusal opens a message box, which needs its answer queued before the call.
    rig.answers.addAnswer(MyUserQuestion::Ok);
    QTest::ignoreMessage(QtWarningMsg, "IO \"Plain\" of type 57 is not handled");
    // A null result means that no page and no entry were made. The refused I/O is a local object
    // here and stays with the caller.
    QVERIFY(!editor->createWidgetAndAddIoToList(&plain));
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.first().title, QString("Error"));
    QCOMPARE(rig.answers.asked.first().text,
             QString("This type of IO is not handled ! Please, contact the support. (57 - 0 - Plain)"));
    QCOMPARE(entriesLs(*editor), QStringList{"1"});
}

void TestMyGenIoListWidget::rejectDropsPendingChanges()
{
    RigLs rig;
    const QList<QBaseIo*> ios = rig.relays(2);
    auto editor = rig.editor(ios, nullptr, true);
    auto* added = new MyTorModbusIo(&rig.module, 4);
    editor->getIoToAdd().append(added);
    editor->createWidgetAndAddIoToList(added);
    rig.answers.addAnswer(MyUserQuestion::Yes);
    QTest::mouseClick(pbLs(*editor, "pbDel"), Qt::LeftButton);
    editor->reject();
    // Unlike accept(), reject() empties both lists, so a caller that reads them afterwards finds
    // nothing to apply.
    QVERIFY(editor->getIoToAdd().isEmpty());
    QVERIFY(editor->getIoToRemove().isEmpty());
    // The module still counts its two relays: neither the pending addition nor the confirmed
    // deletion ever reached it.
    QCOMPARE(rig.module.getDynamicIosCount(QBaseIoDefs::TypeTorIo), 2);
}

AMBERVAULT_TEST_WIDGETS(TestMyGenIoListWidget)
#include "tst_mygeniolistwidget.moc"
