#include "app/objects/zoneform.h"
#include "core/io/qtempio.h"
#include "core/objects/qzoneobj.h"
#include "core/params/qparamsensor.h"
#include "objectformfixture.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace ObjectFormFixture;

namespace ZoneFormTest {

using Temp = MyZvEnum::ModeTemperature;
using Regul = MyZvEnum::ModeRegulation;

// Four sensors on one module, named so their order is their name's.
struct ZoneInstallation : Project
{
    ZoneInstallation()
    {
        FormModule* owner = module(19);
        for (const char* name : {"Sensor D", "Sensor B", "Sensor A", "Sensor C"}) {
            QTempIo* sensor = io<QTempIo>(owner, name);
            sensor->getParamSensor()->setSupportedRegulMode(
                {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool});
            sensors.insert(name, sensor);
        }
    }
    QZoneObj* zone(const QString& name, const QStringList& members)
    {
        QZoneObj* zone = project->createNewZone();
        zone->setName(name);
        for (const QString& member : members)
            zone->addTempIo(sensors.value(member));
        project->setModified(false);
        return zone;
    }

    QHash<QString, QTempIo*> sensors;
};

MyTreeWidget* tree(ZoneForm& form, const char* name)
{
    return child<MyTreeWidget>(form, name);
}

QCheckBox* tempBox(ZoneForm& form, Temp mode)
{
    return form.findChild<QCheckBox*>(form.getCheckBoxTempModeObjName(mode));
}

QCheckBox* regulBox(ZoneForm& form, Regul mode)
{
    return form.findChild<QCheckBox*>(form.getCheckBoxRegulModeObjName(mode));
}

void pressOk(ZoneForm& form)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

QStringList sensorNames(const QZoneObj& zone)
{
    QStringList names;
    for (QTempIo* sensor : zone.getTempIoList())
        names.append(sensor->getIoName());
    return names;
}

// "name:enabled:ticked" of each box of a group box, in grid order.
QStringList boxesOf(ZoneForm& form, const char* groupBox)
{
    QStringList states;
    const auto boxes = child<QGroupBox>(form, groupBox)->findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes)
        states.append(QStringLiteral("%1:%2:%3").arg(box->text()).arg(box->isEnabled()).arg(box->isChecked()));
    return states;
}

} // namespace ZoneFormTest

using namespace ZoneFormTest;

class TestZoneForm : public QObject
{
    Q_OBJECT

private slots:
    void namesAndPriorities();
    void newZoneAndSensorLists();
    void insertKeyAndDropPositions();
    void nothingDropsOnSensors();
    void removedSensorReturnsSorted();
    void zoneKeysAndMenu();
    void okWritesAndCancelDoesNot();
    void emptyZoneRefused();
    void withoutProjectCloses();
    void emptyNewZoneBoxes();
    void firstSensorsTickCommonModes();
    void noCommonTemperatureMode();
    void existingZoneMasks();
    void removalForgetsTicks();
};

void TestZoneForm::namesAndPriorities()
{
    ZoneInstallation install;
    ZoneForm form(nullptr, install.project.get(), nullptr);
    QCOMPARE(form.getCheckBoxTempModeObjName(MyZvEnum::ModeFrost), QString("dynCbTempNofrost"));
    QCOMPARE(form.getCheckBoxRegulModeObjName(MyZvEnum::ModeAutoHvac), QString("dynCbRegulAutoHVAC"));
    QCOMPARE(form.getModeTempDisplayPriority(MyZvEnum::ModeAuto), 1);
    QCOMPARE(form.getModeTempDisplayPriority(MyZvEnum::ModeFrost), 4);
    QCOMPARE(form.getModeTempDisplayPriority(Temp(3)), -1);
    QCOMPARE(form.getModeRegulDisplayPriority(MyZvEnum::ModeOff), 7);
    QCOMPARE(form.getModeRegulDisplayPriority(MyZvEnum::ModeRegulUnkown), -1);
    QCOMPARE(form.getModeRegulDisplayPriority(Regul(8)), -1);
    // Grid order follows the priorities; Off alone on the last row.
    QCOMPARE(boxesOf(form, "groupBoxTemp"),
             (QStringList{"Auto:0:0", "Comfort:0:0", "Absence:0:0", "No frost:0:0"}));
    auto* grid = form.findChild<QGridLayout*>("gridLayoutRegulMode");
    QCOMPARE(grid->itemAtPosition(3, 0)->widget(), regulBox(form, MyZvEnum::ModeOff));
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), regulBox(form, MyZvEnum::ModeCool));
}

void TestZoneForm::newZoneAndSensorLists()
{
    ZoneInstallation install;
    install.zone("Other", {"Sensor B"});
    install.zone("Third", {});
    // The name is made in the installation's language; the user's is back after.
    install.project->getParamGlobal().setLanguage(QLocale::English);
    const QLocale user = QLocale();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ZoneForm form(nullptr, install.project.get(), nullptr);
    QCOMPARE(QLocale().language(), QLocale::French);
    QLocale::setDefault(user);
    QCOMPARE(form.windowTitle(), QString("Modification of the zone"));
    QCOMPARE(child<QTabWidget>(form, "tabSensors")->tabText(0), QString("Temperature sensors"));
    QCOMPARE(child<QLineEdit>(form, "edZoneName")->text(), QString("Zone #3"));
    QVERIFY(!tree(form, "zoneTree")->dragEnabled());
    // Sensors of other zones are offered too, sorted by their text.
    QCOMPARE(namesOf(tree(form, "sensorTree")), (QStringList{"Sensor A", "Sensor B", "Sensor C", "Sensor D"}));
    QCOMPARE(tree(form, "zoneTree")->topLevelItemCount(), 0);
    QVERIFY(!form.getEditedZone());
}

void TestZoneForm::insertKeyAndDropPositions()
{
    ZoneInstallation install;
    QZoneObj* zone = install.zone("Z", {"Sensor D", "Sensor A"});
    ZoneForm form(nullptr, install.project.get(), zone);
    MyTreeWidget* sensors = tree(form, "sensorTree");
    MyTreeWidget* members = tree(form, "zoneTree");
    QCOMPARE(namesOf(members), (QStringList{"Sensor D", "Sensor A"}));
    QCOMPARE(namesOf(sensors), (QStringList{"Sensor B", "Sensor C"}));
    // Dropped on the second item: in front of it, in selection order.
    selectNamed(sensors, {"Sensor C", "Sensor B"});
    drop(members, sensors->currentItem(), members->topLevelItem(1));
    QCOMPARE(namesOf(members), (QStringList{"Sensor D", "Sensor C", "Sensor B", "Sensor A"}));
    QCOMPARE(ioOfItem(members->currentItem())->getIoName(), QString("Sensor B"));
    // Back out, then Insert appends; the sensor below the selection is current.
    selectNamed(members, {"Sensor C", "Sensor B"});
    pressKey(members, Qt::Key_Right, Qt::AltModifier);
    selectNamed(sensors, {"Sensor B"});
    QVERIFY(!pressKey(sensors, Qt::Key_Insert));
    QCOMPARE(namesOf(members), (QStringList{"Sensor D", "Sensor A", "Sensor B"}));
    QCOMPARE(ioOfItem(sensors->currentItem())->getIoName(), QString("Sensor C"));
    selectNamed(sensors, {"Sensor C"});
    pressKey(sensors, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(namesOf(members), (QStringList{"Sensor D", "Sensor A", "Sensor B", "Sensor C"}));
    QCOMPARE(sensors->topLevelItemCount(), 0);
}

void TestZoneForm::nothingDropsOnSensors()
{
    ZoneInstallation install;
    ZoneForm form(nullptr, install.project.get(), nullptr);
    QMimeData mime;
    QDragMoveEvent event(QPoint(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    event.accept();
    QTest::ignoreMessage(QtDebugMsg, "no data for source node ");
    emit tree(form, "sensorTree")->dragMoveSignal(nullptr, &event);
    QVERIFY(!event.isAccepted());
}

void TestZoneForm::removedSensorReturnsSorted()
{
    ZoneInstallation install;
    QZoneObj* zone = install.zone("Z", {"Sensor B"});
    ZoneForm form(nullptr, install.project.get(), zone);
    MyTreeWidget* members = tree(form, "zoneTree");
    selectNamed(members, {"Sensor B"});
    QVERIFY(pressKey(members, Qt::Key_Delete));
    QCOMPARE(namesOf(tree(form, "sensorTree")), (QStringList{"Sensor A", "Sensor B", "Sensor C", "Sensor D"}));
    QCOMPARE(members->topLevelItemCount(), 0);
}

void TestZoneForm::zoneKeysAndMenu()
{
    ZoneInstallation install;
    QZoneObj* zone = install.zone("Z", {"Sensor A", "Sensor B", "Sensor C"});
    ZoneForm form(nullptr, install.project.get(), zone);
    form.show();
    MyTreeWidget* members = tree(form, "zoneTree");
    selectNamed(members, {"Sensor A"});
    QVERIFY(!pressKey(members, Qt::Key_Up, Qt::AltModifier));
    QVERIFY(pressKey(members, Qt::Key_Down, Qt::AltModifier));
    QCOMPARE(namesOf(members), (QStringList{"Sensor B", "Sensor A", "Sensor C"}));
    selectNamed(members, {"Sensor C"});
    QVERIFY(!pressKey(members, Qt::Key_Down, Qt::AltModifier));
    selectNamed(members, {"Sensor B", "Sensor C"});
    QCOMPARE(chooseMenuEntry(members, itemNamed(members, "Sensor B"), "Delete"), QStringList{"Delete"});
    QCOMPARE(namesOf(members), QStringList{"Sensor A"});
    // Over empty space the menu has no entry.
    QCOMPARE(chooseMenuEntry(members, nullptr, "Delete"), QStringList{});
    QCOMPARE(namesOf(members), QStringList{"Sensor A"});
}

void TestZoneForm::okWritesAndCancelDoesNot()
{
    ZoneInstallation install;
    {
        QZoneObj* zone = install.zone("Kept", {"Sensor A"});
        ZoneForm form(nullptr, install.project.get(), zone);
        selectNamed(tree(form, "sensorTree"), {"Sensor C"});
        pressKey(tree(form, "sensorTree"), Qt::Key_Insert);
        child<QLineEdit>(form, "edZoneName")->setText("Changed");
        child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(sensorNames(*zone), QStringList{"Sensor A"});
        QCOMPARE(zone->getName(), QString("Kept"));
    }
    const int zones = install.project->getZoneList().size();
    ZoneForm form(nullptr, install.project.get(), nullptr);
    selectNamed(tree(form, "sensorTree"), {"Sensor D", "Sensor B"});
    pressKey(tree(form, "sensorTree"), Qt::Key_Insert);
    child<QLineEdit>(form, "edZoneName")->clear();
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QZoneObj* zone = form.getEditedZone();
    QVERIFY(zone);
    QCOMPARE(install.project->getZoneList().size(), zones + 1);
    QCOMPARE(install.project->getZoneList().value(zone->getAbsAddr()), zone);
    QCOMPARE(sensorNames(*zone), (QStringList{"Sensor D", "Sensor B"}));
    QCOMPARE(zone->getName(), QString());
    QVERIFY(install.answers.asked.isEmpty());
}

void TestZoneForm::emptyZoneRefused()
{
    ZoneInstallation install;
    ZoneForm form(nullptr, install.project.get(), nullptr);
    pressOk(form);
    QCOMPARE(install.answers.asked.size(), 1);
    QCOMPARE(install.answers.asked[0].title, QString("Error"));
    QCOMPARE(install.answers.asked[0].text, QString("You must add at least one item."));
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(install.project->getZoneList().isEmpty());
}

void TestZoneForm::withoutProjectCloses()
{
    TestUserQuestion answers;
    answers.install();
    ZoneForm form(nullptr, nullptr, nullptr);
    form.show();
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked[0].title, QString("Error no Obx found"));
    QCOMPARE(answers.asked[0].text, QString("Please open a communication port"));
    QTRY_VERIFY(!form.isVisible());
}

void TestZoneForm::emptyNewZoneBoxes()
{
    ZoneInstallation install;
    ZoneForm form(nullptr, install.project.get(), nullptr);
    QCOMPARE(boxesOf(form, "groupBoxRegul"),
             (QStringList{"Heating:0:0", "Cooling:0:0", "Mixed:0:0", "Auto HVAC:0:0", "Dry:0:0", "Fan:0:0",
                          "Off:0:0"}));
    auto* temp = child<QGroupBox>(form, "groupBoxTemp");
    auto* regul = child<QGroupBox>(form, "groupBoxRegul");
    QCOMPARE(temp->styleSheet(), QString("QGroupBox::title {background-color:#FFA07A;}"));
    QCOMPARE(temp->toolTip(), QString("Temperature sensors do not have any temperature mode in common"));
    QCOMPARE(regul->toolTip(), QString("Temperature sensors do not have any regulation mode in common"));
    QCOMPARE(regulBox(form, MyZvEnum::ModeFan)->toolTip(),
             QString("Not available! Some temperature sensors in this zone do not have this mode."));
    QCOMPARE(tempBox(form, MyZvEnum::ModeAuto)->toolTip(), QString());
}

void TestZoneForm::firstSensorsTickCommonModes()
{
    ZoneInstallation install;
    QParamSensor* a = install.sensors["Sensor A"]->getParamSensor();
    QParamSensor* b = install.sensors["Sensor B"]->getParamSensor();
    a->setHideModeTemp(QParamSensor::MaskTempFrost);
    a->setHideModeRegul(QParamSensor::MaskRegulCool);
    b->setSupportedRegulMode({MyZvEnum::ModeHeat, MyZvEnum::ModeCool});
    ZoneForm form(nullptr, install.project.get(), nullptr);
    MyTreeWidget* sensors = tree(form, "sensorTree");
    selectNamed(sensors, {"Sensor A", "Sensor B"});
    pressKey(sensors, Qt::Key_Insert);
    // No frost is hidden by sensor A: not common.
    QCOMPARE(boxesOf(form, "groupBoxTemp"),
             (QStringList{"Auto:1:1", "Comfort:1:1", "Absence:1:1", "No frost:0:0"}));
    // Cooling is common (supported) though sensor A hides it: enabled, unticked.
    QCOMPARE(boxesOf(form, "groupBoxRegul"),
             (QStringList{"Heating:1:1", "Cooling:1:0", "Mixed:0:0", "Auto HVAC:0:0", "Dry:0:0", "Fan:0:0",
                          "Off:0:0"}));
    QCOMPARE(child<QGroupBox>(form, "groupBoxTemp")->styleSheet(), QString());
    pressOk(form);
    // Shown: Auto, Comfort, Absence (bits 1, 2, 4); Heating (bit 2).
    QCOMPARE(quint32(form.getEditedZone()->getHideModeTemp()), ~quint32(0x07));
    QCOMPARE(quint32(form.getEditedZone()->getHideModeRegul()), ~quint32(0x02));
}

void TestZoneForm::noCommonTemperatureMode()
{
    ZoneInstallation install;
    install.sensors["Sensor A"]->getParamSensor()->setHideModeTemp(
        QParamSensor::MaskTempAuto | QParamSensor::MaskTempComfort);
    install.sensors["Sensor B"]->getParamSensor()->setHideModeTemp(
        QParamSensor::MaskTempAbsence | QParamSensor::MaskTempFrost);
    QZoneObj* zone = install.zone("Z", {"Sensor A", "Sensor B"});
    zone->setName(QStringLiteral("Stored"));
    zone->setHideModeTemp(QParamSensor::MaskTempComfort);
    install.answers.addAnswer(MyUserQuestion::No);
    ZoneForm form(nullptr, install.project.get(), zone);
    child<QLineEdit>(form, "edZoneName")->setText(QStringLiteral("Typed"));
    QCOMPARE(boxesOf(form, "groupBoxTemp"),
             (QStringList{"Auto:0:0", "Comfort:0:0", "Absence:0:0", "No frost:0:0"}));
    pressOk(form);
    QCOMPARE(install.answers.asked.size(), 1);
    QCOMPARE(install.answers.asked[0].title, QString("Warning"));
    QCOMPARE(install.answers.asked[0].text,
             QString("All temperature modes will be hidden on displays. Do you want to continue ?"));
    QCOMPARE(install.answers.asked[0].defaultButton, MyUserQuestion::Yes);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // No leaves the zone as it was: nothing is written before every question has its answer.
    QCOMPARE(quint32(zone->getHideModeTemp()), quint32(QParamSensor::MaskTempComfort));
    QCOMPARE(zone->getName(), QStringLiteral("Stored"));
    // Yes goes on: every mode bit hidden, the bits of no mode as stored.
    install.answers.addAnswer(MyUserQuestion::Yes);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(quint32(zone->getHideModeTemp()),
             quint32(QParamSensor::MaskTempAuto | QParamSensor::MaskTempComfort | QParamSensor::MaskTempAbsence
                     | QParamSensor::MaskTempFrost));
    QCOMPARE(zone->getName(), QStringLiteral("Typed"));
}

void TestZoneForm::existingZoneMasks()
{
    ZoneInstallation install;
    install.sensors["Sensor B"]->getParamSensor()->setHideModeTemp(QParamSensor::MaskTempAbsence);
    QZoneObj* zone = install.zone("Z", {"Sensor A", "Sensor B"});
    zone->setHideModeTemp(QParamSensor::MaskTempComfort);
    zone->setHideModeRegul(QParamSensor::MaskRegulOff);
    ZoneForm form(nullptr, install.project.get(), zone);
    // Comfort hidden by the zone, Absence not common.
    QCOMPARE(boxesOf(form, "groupBoxTemp"),
             (QStringList{"Auto:1:1", "Comfort:1:0", "Absence:0:0", "No frost:1:1"}));
    pressOk(form);
    // The mode bits follow the boxes (Absence, not common, is hidden); the bits
    // that belong to no mode keep their stored value.
    QCOMPARE(quint32(zone->getHideModeTemp()), quint32(QParamSensor::MaskTempComfort | QParamSensor::MaskTempAbsence));
    const quint32 everyRegulationMode = 0x7F;
    QCOMPARE(quint32(zone->getHideModeRegul()),
             everyRegulationMode & ~quint32(QParamSensor::MaskRegulHeat | QParamSensor::MaskRegulCool));
}

void TestZoneForm::removalForgetsTicks()
{
    ZoneInstallation install;
    QZoneObj* zone = install.zone("Z", {"Sensor A", "Sensor B"});
    zone->setHideModeTemp(QParamSensor::MaskTempComfort);
    ZoneForm form(nullptr, install.project.get(), zone);
    tempBox(form, MyZvEnum::ModeComfort)->setChecked(true);
    MyTreeWidget* members = tree(form, "zoneTree");
    selectNamed(members, {"Sensor B"});
    pressKey(members, Qt::Key_Delete);
    QVERIFY(!tempBox(form, MyZvEnum::ModeComfort)->isChecked());
    // Ticked again, it survives an insertion and OK.
    tempBox(form, MyZvEnum::ModeComfort)->setChecked(true);
    selectNamed(tree(form, "sensorTree"), {"Sensor B"});
    pressKey(tree(form, "sensorTree"), Qt::Key_Insert);
    QVERIFY(tempBox(form, MyZvEnum::ModeComfort)->isChecked());
    pressOk(form);
    QVERIFY(zone->hasModeTempDisplayed(MyZvEnum::ModeComfort));
}

AMBERVAULT_TEST_WIDGETS(TestZoneForm)
#include "tst_zoneform.moc"
