/*
 * Tests the editor cell of a scene table by driving its child widgets and reading back the scene
 * item it builds. Scene supplies one output in one scene and builds cells for it, while the free
 * helpers list the entries of a combo or pick an action by its number. A test prepares the stored
 * item, builds the cell, edits widgets found by object name and compares getData() with the
 * expected action and bytes. init() makes a new project and module for each test, and outputs
 * built on that module are locals, so they are gone before cleanup() resets it.
 */
#include "gui/links/mycomboboxtableitem.h"
#include "core/audio/mystationgroupclass.h"
#include "core/io/myrgbwio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qnepoio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtextoutputio.h"
#include "core/io/qtorio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qvarobj.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/mytextitem.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace SceneCellTest {

// One atmosphere group of one output and one scene, in a project.
struct Scene
{
    // The output joins the group before the scene is created, so the scene is made for a group
    // that already has it and item() can read entry 0.
    explicit Scene(QBaseIo* io)
    {
        group.addIoInList(io);
        scene = group.createZv2AmbianceScene();
    }
    MySceneItemData& item() { return *scene->getSceneItemData(0); }
    // The cell is a child of parent and is also owned by the returned pointer. It has to be
    // destroyed before the Scene: a QWidget deletes the children it still has, and the pointer
    // would then delete the same cell again. Declaring the cell after the Scene, as the tests do,
    // gives that order.
    std::unique_ptr<MyComboBoxTableItem> cell(QBaseIo* io, MyObxManager& project)
    {
        return std::make_unique<MyComboBoxTableItem>(&parent, io, scene, 0, 1, &project);
    }

    QWidget parent;
    QAmbGroupObj group;
    QAmbScene* scene = nullptr;
};

QComboBox* actionCombo(MyComboBoxTableItem& cell)
{
    return cell.findChild<QComboBox*>("comboAction");
}

// Joins text and data of each entry: text "On" with data 2 gives "On 2". An entry without integer
// data would read as 0.
QStringList entries(QComboBox* combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(QStringLiteral("%1 %2").arg(combo->itemText(index)).arg(combo->itemData(index).toInt()));
    return texts;
}

// Selects by action number, so a test does not depend on the position of the entry. For an action
// that is not offered findData() returns -1, and setCurrentIndex(-1) leaves nothing selected.
void choose(MyComboBoxTableItem& cell, int action)
{
    QComboBox* combo = actionCombo(cell);
    combo->setCurrentIndex(combo->findData(action));
}

} // namespace SceneCellTest

using namespace SceneCellTest;

// Qt Test calls init() and cleanup() around each test and each data row. A slot ending in _data
// fills the table of the slot with the same name. Q_OBJECT in a .cpp file makes the .moc include
// at the end necessary.
class TestMyComboBoxTableItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesByKind_data();
    void entriesByKind();
    void unknownActionOpensAsNone();
    void dimmerValueAndTime();
    void dmxChannels();
    void rgbwValue();
    void rgbwWhiteChannel();
    void longTextIsCut();
    void soundStationsAndSources();
    void soundWithoutStations();
    void soundOutsideAmplifier();
    void emptyCell();

private:
    // Texts and stations added here last for one test only, which lets the tests compare exact
    // lists and counts.
    std::unique_ptr<MyObxManager> m_project;
    // The outputs are given its bare pointer, so it has to outlive them.
    std::unique_ptr<QBaseModule> m_module;
};

void TestMyComboBoxTableItem::init()
{
    m_project = std::make_unique<MyObxManager>();
    m_module = TestModules::dummyModule(10, 1);
}

void TestMyComboBoxTableItem::cleanup()
{
    m_module.reset();
    m_project.reset();
}

void TestMyComboBoxTableItem::entriesByKind_data()
{
    // The kind is the number that the switch in entriesByKind() turns into an output. The expected
    // strings have the form built by entries(), in combo order.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("dimmer") << 3 << QStringList{"None 0", "On 2", "Off 3", "Dimmer value 5"};
    QTest::newRow("shutter") << 6 << QStringList{"None 0", "Up 10", "Down 11"};
    QTest::newRow("relay") << 1 << QStringList{"None 0", "On 2", "Off 3"};
    QTest::newRow("boolean variable") << 160 << QStringList{"None 0", "On 2", "Off 3"};
    QTest::newRow("numeric variable") << 161 << QStringList{"None 0", "Value 5"};
    QTest::newRow("DMX") << 25 << QStringList{"None 0", "Value 71"};
    QTest::newRow("RGBW") << 46 << QStringList{"None 0", "On 68", "Off 69", "Value 71"};
    QTest::newRow("text") << 5 << QStringList{"None 0", "Send text 18"};
}

void TestMyComboBoxTableItem::entriesByKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    std::unique_ptr<QBaseIo> io;
    switch (kind) {
    case 3: io = std::make_unique<QDimIo>(m_module.get(), 0); break;
    case 6: io = std::make_unique<QNepoIo>(m_module.get(), 0); break;
    case 1: io = std::make_unique<QTorIo>(m_module.get(), 0); break;
    case 25: io = std::make_unique<QDmxIo>(m_module.get(), 0); break;
    case 46: io = std::make_unique<MyRgbwIo>(m_module.get(), 0); break;
    case 5: io = std::make_unique<QTextOutputIo>(m_module.get(), 0, QStringLiteral("Text")); break;
    // Numbers without a case become variables: 160 gets type 0 and offers On and Off, another
    // number gets type 1 and offers a value. A new output kind needs its own case, or it would be
    // tested as a variable.
    default: {
        auto variable = std::make_unique<QVarObj>(5);
        variable->setTypeofVariable(kind == 160 ? 0 : 1);
        io = std::move(variable);
    }
    }
    Scene scene(io.get());
    auto cell = scene.cell(io.get(), *m_project);
    QCOMPARE(entries(actionCombo(*cell)), expected);
    // The spy starts after the cell is built, so it counts only the signal of the direct call
    // below. The first two arguments repeat the 0 and 1 that Scene::cell() gives the constructor.
    QSignalSpy geometry(cell.get(), &MyComboBoxTableItem::geometryChanged);
    cell->currentComboChanged(0);
    QCOMPARE(geometry.size(), 1);
    QCOMPARE(geometry[0][0].toInt(), 0);
    QCOMPARE(geometry[0][1].toInt(), 1);
    // Shutter, relay and boolean variable offer no entry with a value and must report the same
    // pair of numbers. The numbers of the other kinds are not compared.
    if (kind == 6 || kind == 1 || kind == 160) {
        QCOMPARE(geometry[0][2].toInt(), 38);
        QCOMPARE(geometry[0][3].toInt(), 104);
    }
}

void TestMyComboBoxTableItem::unknownActionOpensAsNone()
{
    QNepoIo shutter(m_module.get(), 0);
    Scene scene(&shutter);
    // A shutter offers 0, 10 and 11, so 5 has no entry. The new cell selects index 0 but still
    // returns the stored 5; it becomes 0 once currentComboChanged() has run. Just opening a cell
    // therefore does not rewrite the action.
    scene.item().setAction(5);
    auto cell = scene.cell(&shutter, *m_project);
    QCOMPARE(actionCombo(*cell)->currentIndex(), 0);
    QCOMPARE(int(cell->getData().getAction()), 5);
    cell->currentComboChanged(5);
    QCOMPARE(int(cell->getData().getAction()), 0);
}

void TestMyComboBoxTableItem::dimmerValueAndTime()
{
    QDimIo dimmer(m_module.get(), 0);
    Scene scene(&dimmer);
    scene.item().setAction(5);
    scene.item().setParam(40, 0);
    // Params 1 and 2 hold the time in seconds, low byte first: 0x2C + 256 * 0x01 = 300 s, shown as
    // five minutes.
    scene.item().setParam(0x2C, 1);
    scene.item().setParam(0x01, 2);
    auto cell = scene.cell(&dimmer, *m_project);
    cell->currentComboChanged(0);
    auto* spin = cell->findChild<QSpinBox*>("spinValue");
    auto* time = cell->findChild<QTimeEdit*>("timeEdit");
    QCOMPARE(spin->value(), 40);
    QCOMPARE(time->time(), QTime(0, 5, 0));
    QCOMPARE(time->maximumTime(), QTime(12, 0, 0));
    // The cell is never shown, so isVisible() would be false for its children whatever their
    // state. isHidden() reads the child's own flag.
    QVERIFY(!spin->isHidden());
    spin->setValue(75);
    time->setTime(QTime(12, 0, 0));
    const MySceneItemData data = cell->getData();
    QCOMPARE(int(data.getParam0()), 75);
    // Twelve hours, the maximum of the editor, are 43200 s: 192 in param 1 and 168 in param 2, as
    // 168 * 256 + 192 = 43200.
    QCOMPARE(data.getParam1() + 256 * data.getParam2(), 43200);
    // "On" keeps the old values and hides the editors.
    choose(*cell, 2);
    QVERIFY(spin->isHidden());
    QCOMPARE(int(cell->getData().getParam0()), 75);
    QCOMPARE(int(cell->getData().getAction()), 2);
}

void TestMyComboBoxTableItem::dmxChannels()
{
    QDmxIo dmx(m_module.get(), 0);
    QList<QDmxIo::structDmxChannel> channels;
    for (int channel = 0; channel < 8; ++channel) {
        QDmxIo::structDmxChannel item;
        item.name = QStringLiteral("Ch %1").arg(channel);
        item.used = true;
        item.minValue = 0;
        item.maxValue = 255;
        channels.append(item);
    }
    dmx.setChannels(channels);
    Scene scene(&dmx);
    auto cell = scene.cell(&dmx, *m_project);
    choose(*cell, 71);
    cell->findChild<QCheckBox*>("checkDmx2")->setChecked(true);
    cell->findChild<QSpinBox*>("spinDmx2")->setValue(10);
    cell->findChild<QCheckBox*>("checkDmx5")->setChecked(true);
    cell->findChild<QSpinBox*>("spinDmx5")->setValue(200);
    // The box of channel 6 stays unchecked, so its 99 is dropped: byte 6 remains 0 and the mask
    // has just bits 2 and 5, 0x04 + 0x20 = 0x24.
    cell->findChild<QSpinBox*>("spinDmx6")->setValue(99);
    const MySceneItemData data = cell->getData();
    QCOMPARE(data.getDmxValue(), QByteArray::fromHex("00000a0000c80000"));
    QCOMPARE(int(data.getDmxMask()), 0x24);
    // Reopened: the stored channels are checked with their values.
    scene.scene->setAmbianceData(0, data);
    auto reopened = scene.cell(&dmx, *m_project);
    QVERIFY(reopened->findChild<QCheckBox*>("checkDmx5")->isChecked());
    QCOMPARE(reopened->findChild<QSpinBox*>("spinDmx5")->value(), 200);
    QVERIFY(!reopened->findChild<QCheckBox*>("checkDmx6")->isChecked());
}

void TestMyComboBoxTableItem::rgbwValue()
{
    MyRgbwIo rgbw(m_module.get(), 0);
    Scene scene(&rgbw);
    scene.item().setAction(71);
    // The spin boxes start at byte 1, and the leading 06 is carried over unchanged. Three values
    // are stored, so the fourth box opens at 0, yet four are written back: 255, 0, 128 and 7
    // become ff 00 80 07.
    scene.item().setDmxValue(QByteArray::fromHex("06010203"));
    auto cell = scene.cell(&rgbw, *m_project);
    // The boxes are picked by position, so the test depends on the order in which the cell creates
    // them.
    const auto spins = cell->findChildren<QSpinBox*>();
    QCOMPARE(spins.size(), 4);
    QCOMPARE(spins[0]->value(), 1);
    QCOMPARE(spins[2]->value(), 3);
    QCOMPARE(spins[3]->value(), 0);
    spins[0]->setValue(255);
    spins[1]->setValue(0);
    spins[2]->setValue(128);
    spins[3]->setValue(7);
    QCOMPARE(cell->getData().getDmxValue(), QByteArray::fromHex("06ff008007"));
}

void TestMyComboBoxTableItem::rgbwWhiteChannel()
{
    MyRgbwIo rgbw(m_module.get(), 0);
    Scene scene(&rgbw);
    scene.item().setAction(68);
    // Param 0 is 1 for an unchecked box and 2 for a checked one, so it must not be read as a plain
    // 0 or 1 flag.
    scene.item().setParam(1, 0);
    auto cell = scene.cell(&rgbw, *m_project);
    auto* white = cell->findChild<QCheckBox*>("checkWhiteChannel");
    QVERIFY(!white->isChecked());
    white->setChecked(true);
    QCOMPARE(int(cell->getData().getParam0()), 2);
    choose(*cell, 71);
    QVERIFY(white->isHidden());
}

void TestMyComboBoxTableItem::longTextIsCut()
{
    QTextOutputIo text(m_module.get(), 0, QStringLiteral("Text"));
    Scene scene(&text);
    auto cell = scene.cell(&text, *m_project);
    choose(*cell, 18);
    const QString typed = QString(40, QLatin1Char('x'));
    cell->findChild<QComboBox*>("comboText")->setCurrentText(typed);
    const MySceneItemData data = cell->getData();
    QVERIFY(data.getText());
    QCOMPARE(data.getText()->getCurrentText(), typed.left(32));
    // Adding the same 32 characters again returns the object the cell stored. The cut text is thus
    // the one registered in the project, and equal texts share one object.
    QCOMPARE(m_project->getGlobalData().addText(typed.left(32)), data.getText());
    QCOMPARE(text.getTextList(), QStringList{typed.left(32)});
}

void TestMyComboBoxTableItem::soundStationsAndSources()
{
    auto* ampli = m_project->CreateModuleItem(QBaseModuleDefs::XSONA01, 5, QVersionNumber(1));
    QVERIFY(ampli);
    // Enabled and named before the cell is built, so that the source list can show the name; its
    // data is the same 1 that is passed here.
    static_cast<QAmpliModule*>(ampli)->getParamRef().setAuxEnable(1, true);
    static_cast<QAmpliModule*>(ampli)->getParamRef().setAuxName(1, "Aux B");
    auto* sound = static_cast<QSoundIo*>(ampli->getIo(QBaseIoDefs::TypeSoundIo, 0));
    QVERIFY(sound);
    const int first = m_project->getGlobalData().addStation("Radio 1", 101.1);
    m_project->getGlobalData().addStation("Radio 2", 99.5);
    Scene scene(sound);
    scene.item().setAction(37);
    // No station has this id. The station combo then opens with nothing selected, and getData()
    // returns 0 instead of passing the stale id on.
    scene.item().setIdStation(12345);
    auto cell = scene.cell(sound, *m_project);
    QCOMPARE(entries(actionCombo(*cell)),
             (QStringList{"None 0", "On 79", "Off 28", "Volume 31", "Station selection 37", "Source selection 25"}));
    auto* stations = cell->findChild<QComboBox*>("comboStation");
    QCOMPARE(stations->count(), 2);
    QCOMPARE(stations->currentIndex(), -1);
    QCOMPARE(cell->getData().getIdStation(), 0);
    stations->setCurrentIndex(0);
    QCOMPARE(cell->getData().getIdStation(), first);
    auto* sources = cell->findChild<QComboBox*>("comboSource");
    QCOMPARE(entries(sources), (QStringList{"Tuner 4", "Aux B 1"}));
    choose(*cell, 25);
    QVERIFY(!sources->isHidden());
    QVERIFY(stations->isHidden());
    sources->setCurrentIndex(1);
    QCOMPARE(int(cell->getData().getParam0()), 1);
}

// Without a station in the project, action 37 is not offered, which leaves five entries instead of
// six.
void TestMyComboBoxTableItem::soundWithoutStations()
{
    auto* ampli = m_project->CreateModuleItem(QBaseModuleDefs::XSONA01, 5, QVersionNumber(1));
    auto* sound = static_cast<QSoundIo*>(ampli->getIo(QBaseIoDefs::TypeSoundIo, 0));
    Scene scene(sound);
    auto cell = scene.cell(sound, *m_project);
    QCOMPARE(entries(actionCombo(*cell)), (QStringList{"None 0", "On 79", "Off 28", "Volume 31", "Source selection 25"}));
}

void TestMyComboBoxTableItem::soundOutsideAmplifier()
{
    QSoundIo sound(m_module.get(), 0);
    Scene scene(&sound);
    // Has to come before the cell is built, because the warning is raised during the build. The
    // test also fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QAmpliModule");
    auto cell = scene.cell(&sound, *m_project);
    QCOMPARE(actionCombo(*cell)->count(), 5);
    QVERIFY(!cell->findChild<QComboBox*>("comboSource"));
    QVERIFY(!cell->findChild<QComboBox*>("comboStation"));
    // Not joined to the combo: choosing an entry changes nothing.
    choose(*cell, 31);
    QCOMPARE(int(cell->getData().getAction()), 0);
}

void TestMyComboBoxTableItem::emptyCell()
{
    QDimIo dimmer(m_module.get(), 0);
    Scene scene(&dimmer);
    // Without a project the combo stays empty, and the cell must still accept
    // currentComboChanged() and return action 0.
    MyComboBoxTableItem cell(&scene.parent, &dimmer, scene.scene, 0, 1, nullptr);
    QCOMPARE(actionCombo(cell)->count(), 0);
    QSignalSpy geometry(&cell, &MyComboBoxTableItem::geometryChanged);
    cell.currentComboChanged(0);
    QCOMPARE(int(cell.getData().getAction()), 0);
}

AMBERVAULT_TEST_WIDGETS(TestMyComboBoxTableItem)
#include "tst_mycomboboxtableitem.moc"
