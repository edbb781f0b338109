/*
 * Checks how ambiance_form shows a scene of an atmosphere group and what it writes back. Each test
 * builds a project in memory, opens the form on a scene of it, works the widgets found by object
 * name, and then compares the form or the scene. Edits stay in the form until OK, so the stored
 * scene is read after pressOk() or after Cancel. Several tests store values that the widgets
 * cannot display, because those have to survive an OK that did not touch them.
 */
#include "app/objects/ambiance_form.h"
#include "core/io/qdimio.h"
#include "core/io/qnepoio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "gui/links/mycomboboxtableitem.h"
#include "objectformfixture.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace ObjectFormFixture;

namespace AmbianceFormTest {

// An atmosphere group of a dimmer and a shutter with one scene.
struct SceneInstallation : Project
{
    // voiceModule decides whether the project holds the module that the form requires for voice
    // control. Tests rely on the order of the two I/Os: table row 0 and scene item 0 are the
    // dimmer, row 1 and item 1 the shutter.
    explicit SceneInstallation(bool voiceModule)
    {
        FormModule* owner = module(10);
        dimmer = io<QDimIo>(owner, "Dimmer");
        shutter = io<QNepoIo>(owner, "Shutter");
        // Serial 7 cannot clash with the modules made by module(), which number from 0x100
        // upwards.
        if (voiceModule)
            project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 7, QVersionNumber(1));
        group = new QAmbGroupObj();
        project->getAmbGroupList().append(group);
        group->addIoInList(dimmer);
        group->addIoInList(shutter);
        scene = group->createZv2AmbianceScene();
        // The hash is needed by the friendly name tests: on loading, "Movie#night" is proposed as
        // "Movie night".
        scene->setName("Movie#night");
    }

    // Borrowed pointers, valid only while the installation lives. Tests declare the form after the
    // installation, so the form is destroyed first.
    QBaseIo* dimmer = nullptr;
    QBaseIo* shutter = nullptr;
    QAmbGroupObj* group = nullptr;
    QAmbScene* scene = nullptr;
};

// click() works on a form that was never shown and runs the connected slots before it returns, so
// form.result() and the scene can be read on the next line. A disabled button would ignore it.
void pressOk(ambiance_form& form)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Null when the row does not exist or its widget is of another class. Callers use the result
// unchecked, so the row must be one of the group's I/Os.
MyComboBoxTableItem* cellOf(ambiance_form& form, int row)
{
    return qobject_cast<MyComboBoxTableItem*>(child<QTableWidget>(form, "tableAmbiance")->cellWidget(row, 0));
}

} // namespace AmbianceFormTest

using namespace AmbianceFormTest;

// The slots share no members: each builds its own installation and form, so they can run alone or
// in any order.
class TestAmbiance_Form : public QObject
{
    Q_OBJECT

private slots:
    void tableRows();
    void okWritesItemsAndVoice();
    void untouchedOkKeepsTheScene();
    void actionChosenBackKeepsTheItem();
    void cancelWritesNothing();
    void withoutVoiceModule();
    void friendlyNameFollowsName();
    void emptyFriendlyNameRefused();
    void nameLimit();
    void actionChangeResizesRow();
    void groupWithoutOutputs();
};

void TestAmbiance_Form::tableRows()
{
    SceneInstallation install(true);
    // Set before the form is built, since the combo box is expected to show the action from the
    // start.
    install.scene->getSceneItemData(1)->setAction(11);
    ambiance_form form(nullptr, install.scene, install.project.get());
    auto* table = child<QTableWidget>(form, "tableAmbiance");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Action"));
    QCOMPARE(table->verticalHeaderItem(0)->text(), QString("Dimmer"));
    QCOMPARE(table->verticalHeaderItem(1)->text(), QString("Shutter"));
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    // The table has a single column, so the 1 expected here is not a table column: it matches the
    // index of the row.
    QCOMPARE(cellOf(form, 1)->getCol(), 1);
    QCOMPARE(cellOf(form, 1)->findChild<QComboBox*>("comboAction")->currentText(), QString("Down"));
    QCOMPARE(child<QLineEdit>(form, "lineEditName")->text(), QString("Movie#night"));
}

void TestAmbiance_Form::okWritesItemsAndVoice()
{
    SceneInstallation install(true);
    ambiance_form form(nullptr, install.scene, install.project.get());
    QVERIFY(child<QCheckBox>(form, "checkBoxAlexaEnable")->isEnabled());
    // Voice control off: the friendly name is the name with spaces for hashes.
    QCOMPARE(child<QLineEdit>(form, "lineEditFriendlyName")->text(), QString("Movie night"));
    QVERIFY(!child<QLineEdit>(form, "lineEditFriendlyName")->isEnabled());
    auto* combo = cellOf(form, 0)->findChild<QComboBox*>("comboAction");
    // The action is looked up by the code kept as item data, not by its place in the list. The
    // same code, 5, is expected from getAction() after OK.
    combo->setCurrentIndex(combo->findData(5));
    cellOf(form, 0)->findChild<QSpinBox*>("spinValue")->setValue(30);
    // click() emits clicked as well as toggled, as a user's click does; setChecked() would emit
    // only toggled.
    child<QCheckBox>(form, "checkBoxAlexaEnable")->click();
    QVERIFY(child<QLineEdit>(form, "lineEditFriendlyName")->isEnabled());
    child<QLineEdit>(form, "lineEditFriendlyName")->setText("Cinema");
    // Voice control is on by now, so this rename must leave the friendly name at "Cinema".
    child<QLineEdit>(form, "lineEditName")->setText("Film");
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(install.scene->getName(), QString("Film"));
    QCOMPARE(int(install.scene->getSceneItemData(0)->getAction()), 5);
    QCOMPARE(int(install.scene->getSceneItemData(0)->getParam0()), 30);
    QCOMPARE(int(install.scene->getSceneItemData(1)->getAction()), 0);
    const MyParamVoiceControl& voice = install.scene->getParamVoiceControl();
    QVERIFY(voice.getUseVoiceControl());
    QCOMPARE(voice.getFriendlyName(), QString("Cinema"));
    // Nothing in the test chooses this type: OK sets it along with the friendly name.
    QCOMPARE(voice.getVoiceAssistantType(), MyZvEnum::VA_SCENE);
}

void TestAmbiance_Form::untouchedOkKeepsTheScene()
{
    // Values the cells and the voice row cannot show go back as stored.
    SceneInstallation install(true);
    install.scene->getSceneItemData(0)->setAction(5);
    // 250 is beyond the spin box, which shows 100. An OK that copied the shown value would store
    // 100, so finding 250 afterwards proves that the untouched cell was not written.
    install.scene->getSceneItemData(0)->setParam(250, 0);
    MyParamVoiceControl voice;
    // The name is stored with voice control off. In that state the row shows the scene's own name
    // instead, so "Kept" is never on screen and could be lost by copying the row back.
    voice.setFriendlyName("Kept");
    install.scene->setParamVoiceControl(voice);
    ambiance_form form(nullptr, install.scene, install.project.get());
    QCOMPARE(cellOf(form, 0)->findChild<QSpinBox*>("spinValue")->value(), 100);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(int(install.scene->getSceneItemData(0)->getAction()), 5);
    QCOMPARE(int(install.scene->getSceneItemData(0)->getParam0()), 250);
    QVERIFY(!install.scene->getParamVoiceControl().getUseVoiceControl());
    QCOMPARE(install.scene->getParamVoiceControl().getFriendlyName(), QString("Kept"));
    // A cell the user changes is written whole.
    ambiance_form again(nullptr, install.scene, install.project.get());
    // The second form also starts from the stored 250 shown as 100; an actual edit replaces it by
    // 40.
    cellOf(again, 0)->findChild<QSpinBox*>("spinValue")->setValue(40);
    pressOk(again);
    QCOMPARE(int(install.scene->getSceneItemData(0)->getParam0()), 40);
}

void TestAmbiance_Form::actionChosenBackKeepsTheItem()
{
    // Another action chosen, then the shown one again: the cell shows what
    // it showed, and the stored value it cannot show stays.
    SceneInstallation install(true);
    install.scene->getSceneItemData(0)->setAction(5);
    install.scene->getSceneItemData(0)->setParam(250, 0);
    ambiance_form form(nullptr, install.scene, install.project.get());
    auto* combo = cellOf(form, 0)->findChild<QComboBox*>("comboAction");
    const int shown = combo->currentIndex();
    // Both calls change the index, so the cell has been touched although it ends as it began.
    // Noting only that something changed would write the shown 100 over the stored 250.
    combo->setCurrentIndex(combo->findData(0));
    combo->setCurrentIndex(shown);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(int(install.scene->getSceneItemData(0)->getAction()), 5);
    QCOMPARE(int(install.scene->getSceneItemData(0)->getParam0()), 250);
}

void TestAmbiance_Form::cancelWritesNothing()
{
    SceneInstallation install(true);
    install.scene->getSceneItemData(0)->setAction(2);
    ambiance_form form(nullptr, install.scene, install.project.get());
    auto* combo = cellOf(form, 0)->findChild<QComboBox*>("comboAction");
    combo->setCurrentIndex(combo->findData(3));
    child<QLineEdit>(form, "lineEditName")->setText("Other");
    // By now a cell and the name both differ from the scene, so anything written before OK would
    // show in the comparisons below.
    child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(install.scene->getName(), QString("Movie#night"));
    QCOMPARE(int(install.scene->getSceneItemData(0)->getAction()), 2);
    QVERIFY(!install.scene->getParamVoiceControl().getUseVoiceControl());
}

void TestAmbiance_Form::withoutVoiceModule()
{
    SceneInstallation install(false);
    MyParamVoiceControl voice;
    // Stored as on, while the form without the module shows the box unchecked. An OK that copied
    // the box would switch voice control off.
    voice.setUseVoiceControl(true);
    voice.setFriendlyName("Stored");
    install.scene->setParamVoiceControl(voice);
    ambiance_form form(nullptr, install.scene, install.project.get());
    auto* check = child<QCheckBox>(form, "checkBoxAlexaEnable");
    auto* friendly = child<QLineEdit>(form, "lineEditFriendlyName");
    QVERIFY(!check->isEnabled());
    QVERIFY(!friendly->isEnabled());
    QCOMPARE(check->toolTip(), QString("XUPOK02 module is required to enable voice control"));
    QCOMPARE(friendly->toolTip(), QString("XUPOK02 module is required to enable voice control"));
    QVERIFY(!check->isChecked());
    child<QLineEdit>(form, "lineEditName")->setText("Late#show");
    pressOk(form);
    // Voice control cannot be edited here: the scene keeps what it stored.
    QCOMPARE(install.scene->getName(), QString("Late#show"));
    QVERIFY(install.scene->getParamVoiceControl().getUseVoiceControl());
    QCOMPARE(install.scene->getParamVoiceControl().getFriendlyName(), QString("Stored"));
    // Compared with the local copy, so the test holds whatever type a new MyParamVoiceControl
    // starts with.
    QCOMPARE(install.scene->getParamVoiceControl().getVoiceAssistantType(), voice.getVoiceAssistantType());
}

void TestAmbiance_Form::friendlyNameFollowsName()
{
    SceneInstallation install(true);
    ambiance_form form(nullptr, install.scene, install.project.get());
    // Key events are used because they count as typing, which setText() does not. The text goes in
    // at the end of the name, and here the friendly name copies it with its hashes, unlike the
    // proposal made on loading.
    QTest::keyClicks(child<QLineEdit>(form, "lineEditName"), "#2");
    QCOMPARE(child<QLineEdit>(form, "lineEditFriendlyName")->text(), QString("Movie#night#2"));
    child<QCheckBox>(form, "checkBoxAlexaEnable")->click();
    // The name becomes "Movie#night#2x", but once voice control is on the friendly name belongs to
    // the user and stops following.
    QTest::keyClicks(child<QLineEdit>(form, "lineEditName"), "x");
    QCOMPARE(child<QLineEdit>(form, "lineEditFriendlyName")->text(), QString("Movie#night#2"));
}

void TestAmbiance_Form::emptyFriendlyNameRefused()
{
    SceneInstallation install(true);
    ambiance_form form(nullptr, install.scene, install.project.get());
    form.show();
    // focusWidget() is null unless a window of the application is active, so the focus check below
    // needs the form shown and activated.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    child<QCheckBox>(form, "checkBoxAlexaEnable")->click();
    child<QLineEdit>(form, "lineEditFriendlyName")->clear();
    pressOk(form);
    // The script installed by Project answers the box and records it, so pressOk() returns without
    // a person closing the warning.
    QCOMPARE(install.answers.asked.size(), 1);
    QCOMPARE(install.answers.asked[0].title, QString("Voice control"));
    QCOMPARE(install.answers.asked[0].text, QString("Please enter a friendly name for voice control !"));
    QCOMPARE(install.answers.asked[0].icon, MyUserQuestion::IconWarning);
    QVERIFY(form.isVisible());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(form, "lineEditFriendlyName"));
    QCOMPARE(install.scene->getName(), QString("Movie#night"));
}

void TestAmbiance_Form::nameLimit()
{
    SceneInstallation install(true);
    ambiance_form form(nullptr, install.scene, install.project.get());
    auto* name = child<QLineEdit>(form, "lineEditName");
    name->clear();
    // Typed as keys, 40 letters stop at 31 characters and the last nine are dropped.
    QTest::keyClicks(name, QString(40, QLatin1Char('a')));
    QCOMPARE(name->text().size(), 31);
}

void TestAmbiance_Form::actionChangeResizesRow()
{
    SceneInstallation install(true);
    ambiance_form form(nullptr, install.scene, install.project.get());
    auto* table = child<QTableWidget>(form, "tableAmbiance");
    const int width = table->columnWidth(0);
    auto* combo = cellOf(form, 0)->findChild<QComboBox*>("comboAction");
    combo->setCurrentIndex(combo->findData(5));
    // The layout is measured after the new action, so the row must have grown or shrunk with the
    // cell's content. The column must keep its width.
    QCOMPARE(table->rowHeight(0), cellOf(form, 0)->layout()->minimumSize().height());
    QCOMPARE(table->columnWidth(0), width);
}

void TestAmbiance_Form::groupWithoutOutputs()
{
    // The plain Project is used because SceneInstallation would add two I/Os. With no rows to
    // write, OK still has to store the name.
    Project install;
    auto* group = new QAmbGroupObj();
    install.project->getAmbGroupList().append(group);
    QAmbScene* scene = group->createZv2AmbianceScene();
    scene->setName("Empty");
    ambiance_form form(nullptr, scene, install.project.get());
    QCOMPARE(child<QTableWidget>(form, "tableAmbiance")->rowCount(), 0);
    QCOMPARE(child<QLineEdit>(form, "lineEditName")->text(), QString("Empty"));
    child<QLineEdit>(form, "lineEditName")->setText("Renamed");
    pressOk(form);
    QCOMPARE(scene->getName(), QString("Renamed"));
}

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included at the
// end; without it the class has no meta-object and does not link.
AMBERVAULT_TEST_WIDGETS(TestAmbiance_Form)
#include "tst_ambiance_form.moc"
