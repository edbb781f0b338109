#include "app/dmx/myluxa02form.h"
#include "app/dmx/dmxstatuscheck.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/objects/objecteditorsrig.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/myabstractobject.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace ObjectEditorsTest;

namespace Luxa02FormTest {

QComboBox* typeCombo(QDialog& dialog) { return child<QComboBox>(dialog, "comboRgbType"); }
QSpinBox* startBox(QDialog& dialog) { return child<QSpinBox>(dialog, "sbDmxAddress"); }
QLabel* endLabel(QDialog& dialog) { return child<QLabel>(dialog, "lbEndAddr"); }
QLineEdit* nameEdit(QDialog& dialog) { return child<QLineEdit>(dialog, "editOutputName"); }

void selectType(QDialog& dialog, int code)
{
    QComboBox* combo = typeCombo(dialog);
    combo->setCurrentIndex(combo->findData(code));
}

void enterText(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QStringList tabNames(QDialog& dialog)
{
    auto* tabs = child<QTabWidget>(dialog, "tabWidget");
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names.append(tabs->widget(i)->objectName());
    return names;
}

// The module's items as "name@base/channels", in the module's order.
QStringList itemsOf(const MyLuxa02Module* module)
{
    QStringList items;
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        const auto* io = dynamic_cast<const QDmxIo*>(module->getIo(i));
        items.append(QStringLiteral("%1@%2/%3").arg(io->getIoName()).arg(io->getBaseAdress()).arg(io->getNumberOfChannel()));
    }
    return items;
}

} // namespace Luxa02FormTest

using namespace Luxa02FormTest;

class TestMyLuxa02Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheItem();
    void voiceTabShowsWhole();
    void newItemProposal();
    void newItem_data();
    void newItem();
    void refusedNewItemThenCancel();
    void editNeverConflictsWithItself_data();
    void editNeverConflictsWithItself();
    void usedItemKeepsItsType();
    void unofferedType_data();
    void unofferedType();
    void fullModuleIgnoresOk();
    void storedStartKeptUntilEdited_data();
    void storedStartKeptUntilEdited();
    void cancelChangesNothing();
    void moduleNameWrittenOnOk();
    void noModuleClosesItself();
    void statusFollowsTheConnection();

private:
    std::unique_ptr<MyLuxa02Form> open(QDmxIo* item);
    QDmxIo* add(MyZvEnum::EnumDmxIoType type, int base, const QString& name);

    std::unique_ptr<ObjectEditorsRig> m_rig;
    MyLuxa02Module* m_module = nullptr;
};

void TestMyLuxa02Form::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = dynamic_cast<MyLuxa02Module*>(m_rig->addModule(QBaseModuleDefs::XLUXA02, 21));
    QVERIFY(m_module);
    while (m_module->getNumberOfIo() > 0)
        m_module->removeIo(dynamic_cast<QDmxIo*>(m_module->getIo(0)));
}

void TestMyLuxa02Form::cleanup()
{
    m_module = nullptr;
    m_rig.reset();
}

std::unique_ptr<MyLuxa02Form> TestMyLuxa02Form::open(QDmxIo* item)
{
    return std::make_unique<MyLuxa02Form>(nullptr, m_module, item, m_rig->project.get(), m_rig->manager.get());
}

QDmxIo* TestMyLuxa02Form::add(MyZvEnum::EnumDmxIoType type, int base, const QString& name)
{
    QDmxIo* io = m_module->addItem(type, quint16(base));
    if (io)
        io->setIoName(name);
    return io;
}

// The voice assistant's search row and table fit inside their tab at the size the dialog opens with.
void TestMyLuxa02Form::voiceTabShowsWhole()
{
    QDmxIo* io = add(MyZvEnum::DMX_TYPE_RGB, 1, "First");
    auto dialog = open(io);
    QCOMPARE(voiceTabCut(*dialog, "tabVoiceAssist"), QString());
}

void TestMyLuxa02Form::loadsTheItem()
{
    add(MyZvEnum::DMX_TYPE_RGB, 1, "First");
    QDmxIo* io = add(MyZvEnum::DMX_TYPE_RGBW, 20, "Stage");
    auto dialog = open(io);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("DMX slave Stage"));
    QCOMPARE(dialog->minimumSize(), QSize(400, 320));
    QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(tabNames(*dialog), (QStringList{"tabSettings", "tabStatus", "tabVoiceAssist"}));
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentIndex(), 0);
    QComboBox* combo = typeCombo(*dialog);
    QStringList texts;
    QList<int> codes;
    for (int i = 0; i < combo->count(); ++i) {
        texts.append(combo->itemText(i));
        codes.append(combo->itemData(i).toInt());
    }
    QCOMPARE(texts, (QStringList{"RGB", "RGBI", "RGBW", "RGBWI", "DMX channel"}));
    QCOMPARE(codes, (QList<int>{1, 2, 3, 6, 4}));
    QCOMPARE(combo->currentText(), QStringLiteral("RGBW"));
    QVERIFY(combo->isEnabled());
    QCOMPARE(startBox(*dialog)->minimum(), 1);
    QCOMPARE(startBox(*dialog)->maximum(), 511);
    QCOMPARE(startBox(*dialog)->value(), 20);
    QCOMPARE(nameEdit(*dialog)->text(), QStringLiteral("Stage"));
    QCOMPARE(endLabel(*dialog)->text(), QStringLiteral("23"));
    QCOMPARE(child<MyModuleInfoWidget>(*dialog, "gbModuleInfo")->getAddress(), m_module->getAbsoluteAdr());
    auto* voice = dialog->findChild<MyVoiceAssistantIoConfigForm*>();
    QVERIFY(voice);
    QCOMPARE(voice->parentWidget()->objectName(), QStringLiteral("tabVoiceAssist"));
    QCOMPARE(voice->parentWidget()->layout()->contentsMargins(), QMargins());
    // The end follows the type and the start as they change.
    selectType(*dialog, MyZvEnum::DMX_TYPE_RGBWI);
    QCOMPARE(endLabel(*dialog)->text(), QStringLiteral("24"));
    startBox(*dialog)->setValue(2);
    QCOMPARE(endLabel(*dialog)->text(), QStringLiteral("6 (Conflicts with 'First')"));
    QCOMPARE(endLabel(*dialog)->styleSheet(), QStringLiteral("color: red"));
    startBox(*dialog)->setValue(4);
    QCOMPARE(endLabel(*dialog)->text(), QStringLiteral("8"));
    QVERIFY(endLabel(*dialog)->styleSheet().isEmpty());
}

void TestMyLuxa02Form::newItemProposal()
{
    add(MyZvEnum::DMX_TYPE_RGB, 1, "A");
    add(MyZvEnum::DMX_TYPE_RGB, 4, "B");
    add(MyZvEnum::DMX_TYPE_RGB, 7, "C");
    auto dialog = open(nullptr);
    QCOMPARE(nameEdit(*dialog)->text(), QStringLiteral("DMX output 4"));
    QCOMPARE(typeCombo(*dialog)->currentText(), QStringLiteral("RGBI"));
    QCOMPARE(tabNames(*dialog), QStringList{"tabSettings"});
    QCOMPARE(endLabel(*dialog)->text(), QStringLiteral("4 (Conflicts with 'A')"));
    QCOMPARE(m_module->getNumberOfIo(), 3);
}

void TestMyLuxa02Form::newItem_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString overlap = "You can't use these addresses because there is an address conflict with the output named '%1'.";
    const QString overflow = "You can't use the base address.The resulting end address (%1) is higher than the maximum "
                             "authorized value (511).";
    // "First" RGB at 1..3, "Empty" with no used channel at 7, "Chan" at 10, "Wide" RGBWI at 9..13.
    QTest::newRow("RGBI at 3 meets First") << 2 << 3 << "6 (Conflicts with 'First')" << "Overlapping addresses"
                                          << overlap.arg("First");
    QTest::newRow("both met: the earlier is named") << 6 << 8 << "12 (Conflicts with 'Chan')"
                                                    << "Overlapping addresses" << overlap.arg("Chan");
    QTest::newRow("no used channel never conflicts") << 2 << 4 << "7" << "" << "";
    QTest::newRow("RGBI at 508 ends at 511") << 2 << 508 << "511" << "" << "";
    QTest::newRow("RGBWI at 508 ends at 512") << 6 << 508 << "512" << "Overflowing max address" << overflow.arg(512);
    QTest::newRow("DMX channel at 511") << 4 << 511 << "511" << "" << "";
}

// A new item joins the module only when OK passes both checks; a refusal
// leaves the module as it was and the dialog open, and a corrected OK then
// adds exactly one item.
void TestMyLuxa02Form::newItem()
{
    QFETCH(int, code);
    QFETCH(int, start);
    QFETCH(QString, end);
    QFETCH(QString, title);
    QFETCH(QString, text);
    add(MyZvEnum::DMX_TYPE_RGB, 1, "First");
    QDmxIo* empty = m_module->additem(5);
    QVERIFY(empty);
    empty->setBaseAdress(7);
    empty->setIoName("Empty");
    empty->setUsed(0, false);
    QCOMPARE(empty->getNumberOfChannel(), 0);
    add(MyZvEnum::DMX_TYPE_CHANNEL, 10, "Chan");
    add(MyZvEnum::DMX_TYPE_RGBWI, 9, "Wide");
    const QStringList before = itemsOf(m_module);

    auto dialog = open(nullptr);
    selectType(*dialog, code);
    startBox(*dialog)->setValue(start);
    enterText(nameEdit(*dialog), "Spot");
    QCOMPARE(endLabel(*dialog)->text(), end);
    press(*dialog, QDialogButtonBox::Ok);
    if (!title.isEmpty()) {
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().icon, MyUserQuestion::IconWarning);
        QCOMPARE(m_rig->answers.asked.first().title, title);
        QCOMPARE(m_rig->answers.asked.first().text, text);
        QVERIFY(dialog->result() != QDialog::Accepted);
        QCOMPARE(itemsOf(m_module), before);
        QCOMPARE(startBox(*dialog)->value(), start);
        // Moved to free addresses, the same dialog adds the item once.
        selectType(*dialog, MyZvEnum::DMX_TYPE_RGB);
        startBox(*dialog)->setValue(100);
        start = 100;
        code = MyZvEnum::DMX_TYPE_RGB;
        press(*dialog, QDialogButtonBox::Ok);
    }
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(itemsOf(m_module).mid(0, before.size()), before);
    QCOMPARE(m_module->getNumberOfIo(), before.size() + 1);
    const QDmxIo* added = nullptr;
    for (int i = 0; i < m_module->getNumberOfIo(); ++i) {
        if (m_module->getIo(i)->getIoName() == QLatin1String("Spot"))
            added = dynamic_cast<const QDmxIo*>(m_module->getIo(i));
    }
    QVERIFY(added);
    QCOMPARE(int(added->getDmxType()), code);
    QCOMPARE(int(added->getBaseAdress()), start);
}

void TestMyLuxa02Form::refusedNewItemThenCancel()
{
    auto dialog = open(nullptr);
    selectType(*dialog, MyZvEnum::DMX_TYPE_RGBWI);
    startBox(*dialog)->setValue(510);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_module->getNumberOfIo(), 0);
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getNumberOfIo(), 0);
}

void TestMyLuxa02Form::editNeverConflictsWithItself_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("name");
    QTest::newRow("name only") << 20 << "Renamed";
    QTest::newRow("within its own range") << 21 << "Stage";
}

void TestMyLuxa02Form::editNeverConflictsWithItself()
{
    QFETCH(int, start);
    QFETCH(QString, name);
    add(MyZvEnum::DMX_TYPE_RGB, 1, "First");
    QDmxIo* io = add(MyZvEnum::DMX_TYPE_RGBWI, 20, "Stage");
    auto dialog = open(io);
    startBox(*dialog)->setValue(start);
    enterText(nameEdit(*dialog), name);
    QVERIFY(endLabel(*dialog)->styleSheet().isEmpty());
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getBaseAdress()), start);
    QCOMPARE(io->getIoName(), name);
    QCOMPARE(io->getDmxType(), MyZvEnum::DMX_TYPE_RGBWI);
    QCOMPARE(m_module->getNumberOfIo(), 2);
}

void TestMyLuxa02Form::usedItemKeepsItsType()
{
    QDmxIo* io = add(MyZvEnum::DMX_TYPE_RGB, 1, "Stage");
    QDmxIo* leader = add(MyZvEnum::DMX_TYPE_CHANNEL, 100, "Leader");
    io->setFollowItem(MyAbstractObject(leader));
    QVERIFY(m_rig->project->isIoUsed(io));
    auto dialog = open(io);
    QVERIFY(!typeCombo(*dialog)->isEnabled());
    QCOMPARE(typeCombo(*dialog)->toolTip(),
             QStringLiteral("This slave is used in application (links, conditions, ...).\nPlease remove all references "
                            "to it to be able to change the type."));
    startBox(*dialog)->setValue(30);
    enterText(nameEdit(*dialog), "Renamed");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getBaseAdress()), 30);
    QCOMPARE(io->getIoName(), QStringLiteral("Renamed"));
    QCOMPARE(io->getDmxType(), MyZvEnum::DMX_TYPE_RGB);
}

void TestMyLuxa02Form::unofferedType_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("end");
    QTest::newRow("three plain channels") << 3 << 5 << "42";
    QTest::newRow("no channel") << 0 << 5 << "40";
}

// A type the combo does not offer selects nothing; OK for another change keeps
// the item's type and channels as they are.
void TestMyLuxa02Form::unofferedType()
{
    QFETCH(int, channels);
    QFETCH(int, code);
    QFETCH(QString, end);
    QDmxIo* io = m_module->additem(0);
    QVERIFY(io);
    QList<QDmxIo::structDmxChannel> list;
    for (int i = 0; i < channels; ++i) {
        QDmxIo::structDmxChannel channel;
        channel.name = QStringLiteral("Spot %1").arg(i + 1);
        channel.maxValue = quint8(200 + i);
        list.append(channel);
    }
    io->setChannels(list);
    io->setBaseAdress(40);
    QCOMPARE(int(io->getDmxType()), code);
    auto dialog = open(io);
    QCOMPARE(typeCombo(*dialog)->currentIndex(), -1);
    QCOMPARE(endLabel(*dialog)->text(), end);
    enterText(nameEdit(*dialog), "Renamed");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(io->getIoName(), QStringLiteral("Renamed"));
    QCOMPARE(int(io->getDmxType()), code);
    QCOMPARE(io->getChannels().size(), channels);
    for (int i = 0; i < channels; ++i) {
        QCOMPARE(io->getChannelName(i), QStringLiteral("Spot %1").arg(i + 1));
        QCOMPARE(int(io->getChannelMaxValue(i)), 200 + i);
    }
}

// A 65th item is refused with a box; the dialog stays for Cancel.
void TestMyLuxa02Form::fullModuleIgnoresOk()
{
    for (int i = 0; i < MyLuxa02Module::MaxItems; ++i)
        QVERIFY(add(MyZvEnum::DMX_TYPE_CHANNEL, i + 1, QStringLiteral("I%1").arg(i)));
    auto dialog = open(nullptr);
    dialog->show();
    startBox(*dialog)->setValue(300);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Module full"));
    QCOMPARE(m_rig->answers.asked.first().text,
             QStringLiteral("This DMX module already holds its maximum of 64 items: no item can be added."));
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_module->getNumberOfIo(), MyLuxa02Module::MaxItems);
    press(*dialog, QDialogButtonBox::Cancel);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestMyLuxa02Form::storedStartKeptUntilEdited_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("written");
    QTest::newRow("start 0, untouched") << int(MyZvEnum::DMX_TYPE_RGB) << 0 << -1 << 0;
    QTest::newRow("start 512, untouched") << int(MyZvEnum::DMX_TYPE_CHANNEL) << 512 << -1 << 512;
    QTest::newRow("RGBWI ending at 514, untouched") << int(MyZvEnum::DMX_TYPE_RGBWI) << 510 << -1 << 510;
    QTest::newRow("start 0, edited") << int(MyZvEnum::DMX_TYPE_RGB) << 0 << 30 << 30;
    QTest::newRow("start 512, edited") << int(MyZvEnum::DMX_TYPE_CHANNEL) << 512 << 200 << 200;
}

// A start the box cannot show is kept as stored until the user enters one.
void TestMyLuxa02Form::storedStartKeptUntilEdited()
{
    QFETCH(int, type);
    QFETCH(int, stored);
    QFETCH(int, entered);
    QFETCH(int, written);
    QDmxIo* io = add(MyZvEnum::EnumDmxIoType(type), 100, "Stage");
    QVERIFY(io);
    io->setBaseAdress(quint16(stored));
    QCOMPARE(int(io->getBaseAdress()), stored);
    const int channels = io->getNumberOfChannel();
    auto dialog = open(io);
    if (entered >= 0)
        startBox(*dialog)->setValue(entered);
    enterText(nameEdit(*dialog), "Renamed");
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getBaseAdress()), written);
    QCOMPARE(io->getIoName(), QStringLiteral("Renamed"));
    QCOMPARE(int(io->getDmxType()), type);
    QCOMPARE(io->getNumberOfChannel(), channels);
}

void TestMyLuxa02Form::cancelChangesNothing()
{
    m_module->setModuleName("Rack");
    QDmxIo* io = add(MyZvEnum::DMX_TYPE_RGB, 10, "Stage");
    m_rig->project->setModified(false);
    auto dialog = open(io);
    selectType(*dialog, MyZvEnum::DMX_TYPE_RGBWI);
    startBox(*dialog)->setValue(400);
    enterText(nameEdit(*dialog), "Bar");
    enterText(child<QLineEdit>(*dialog, "editName"), "Other rack");
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(itemsOf(m_module), QStringList{"Stage@10/3"});
    QCOMPARE(io->getDmxType(), MyZvEnum::DMX_TYPE_RGB);
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Rack"));
    QVERIFY(!m_rig->project->isModified());
}

void TestMyLuxa02Form::moduleNameWrittenOnOk()
{
    m_module->setModuleName("Rack");
    QDmxIo* io = add(MyZvEnum::DMX_TYPE_RGB, 10, "Stage");
    auto dialog = open(io);
    auto* box = child<MyModuleInfoWidget>(*dialog, "gbModuleInfo");
    QCOMPARE(box->title(), QStringLiteral("Module settings"));
    QCOMPARE(box->getName(), QStringLiteral("Rack"));
    enterText(child<QLineEdit>(*dialog, "editName"), "Bar rack");
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Rack"));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Bar rack"));
}

void TestMyLuxa02Form::noModuleClosesItself()
{
    QTest::ignoreMessage(QtWarningMsg, "No module provided, abort opening");
    MyLuxa02Form dialog(nullptr, nullptr, nullptr, m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    QVERIFY(TestMain::waitFor([&]() { return !dialog.isVisible(); }));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestMyLuxa02Form::statusFollowsTheConnection()
{
    QDmxIo* io = add(MyZvEnum::DMX_TYPE_RGB, 10, "Stage");
    auto dialog = open(io);
    DmxStatusCheck::followsTheConnection(*dialog, *m_rig->manager);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dialog->findChild<MyStatusListWidget*>()->parentWidget()->parentWidget()->objectName(),
             QStringLiteral("scrollAreaStatus"));
}

AMBERVAULT_TEST_WIDGETS(TestMyLuxa02Form)
#include "tst_myluxa02form.moc"
