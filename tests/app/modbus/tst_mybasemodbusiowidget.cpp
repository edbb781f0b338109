/*
 * Tests how the base widget ties script buttons to Lua items: the warning icons and the
 * ioHasIssues signal, the conversion of registers to editor models and back, and the path of a
 * click through the Lua editor into the stored item. Most tests fill a bare widget with buttons
 * and items directly, while one runs a relay widget against a real I/O. The dialogs run inside the
 * simulated click, so a test that expects them sets up its EditorScriptBm and calls install()
 * first. Once the click returns, the test compares what the editor showed with what the item now
 * holds.
 */
#include "app/modbus/mybasemodbusiowidget.h"
#include "app/modbus/mytormodbusiowidget.h"
#include "core/io/mytormodbusio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QVersionNumber>
#include <QtTest>

#include <memory>

namespace BaseModbusIoWidgetTest {

using RegTypeBm = MyZvEnum::EnumThirdPartySensorRegisterType;

// The base with buttons made by the test: nothing of its own to load or save.
class BareWidgetBm : public MyBaseModbusIoWidget
{
public:
    BareWidgetBm()
        : MyBaseModbusIoWidget(nullptr)
    {
    }
    void saveDataToIo(QBaseIo*) const override {}
    void loadDataFromIo(const QBaseIo*) override {}

    QPushButton* addButton(RegTypeBm type, bool enabled)
    {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("pb%1").arg(int(type)));
        // The click slot takes the register type from this property, not from the editButtons key,
        // so a button needs both to be refreshed and to be clickable.
        button->setProperty("LuaRegType", QVariant::fromValue(type));
        button->setEnabled(enabled);
        editButtons.insert(type, button);
        connect(button, &QPushButton::clicked, this, &MyBaseModbusIoWidget::cb_pushButtonLua_clicked);
        return button;
    }
    // Gives tests the live hash, so they can insert items and change them in place. Unlike
    // getRegister(), it doesn't throw for a type that has no item.
    QHash<RegTypeBm, MyLuaModbusItem>& items() { return luaItems; }
};

// Sets only name, address and type. Access, data format, count and description keep the defaults
// of MyModbusRegItem, so a test that depends on one of those has to set it itself.
MyModbusRegItem regBm(const QString& name, quint16 address, MyModbusRegItem::EnumModbusRegType type)
{
    MyModbusRegItem item;
    item.setRegisterName(name);
    item.setAddressOffset(address);
    item.setModbusType(type);
    return item;
}

// An item of the type whose scripts are both optional: valid whatever it holds.
MyLuaModbusItem optionalItemBm(RegTypeBm type)
{
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(type);
    item.setScriptInMandatory(false);
    item.setScriptOutMandatory(false);
    return item;
}

// Mandatory input script, none written: invalid.
MyLuaModbusItem invalidItemBm(RegTypeBm type)
{
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(type);
    item.setScriptInMandatory(true);
    item.setScriptOutMandatory(false);
    return item;
}

QStringList namesOfBm(const QList<MyModbusRegItem>& regs)
{
    QStringList names;
    for (const MyModbusRegItem& r : regs)
        names.append(r.getRegisterName());
    return names;
}

// Drives the Lua script editor the script buttons open: records what it
// shows, then types the user part given and presses OK, or presses Cancel.
struct EditorScriptBm
{
    // False presses Cancel and leaves the code as it was; true replaces the code with typedCode
    // and presses OK.
    bool accepted = false;
    int runs = 0;
    QString seenTitle;
    QString seenName;
    QString seenDeclarations;
    QString seenCode;
    // Only the user part of the script. The header line and the local declarations aren't typed;
    // they are found around this text in the stored script.
    QString typedCode = QStringLiteral("return 1");
    // Answers for the message boxes, in the order they are asked. install() reads them, so they
    // must be set before it is called.
    QList<MyUserQuestion::Button> boxAnswers;
    // Runs the register definition dialog the editor opens on an empty list.
    TestUserQuestion::Driver configDriver;
    // Null until install() builds it from boxAnswers. Afterwards tests read from it which
    // questions were asked and which dialogs ran.
    std::unique_ptr<TestUserQuestion> answers;

    // Call this after the other fields are set and before the click. The editor driver captures
    // this, so the struct has to stay alive and in place until the dialog has run.
    void install()
    {
        answers = std::make_unique<TestUserQuestion>(boxAnswers);
        // An item that already has registers goes straight to the script editor, so most tests
        // leave this driver empty.
        if (configDriver)
            answers->setDriver("MyModBusLuaConfigDialog", configDriver);
        answers->setDriver("MyModbusLuaEditorDialog", [this](QObject* object) {
            ++runs;
            auto* dialog = static_cast<QDialog*>(object);
            // Everything is recorded before a key is typed or a button pressed, so the seen fields
            // hold the editor as it opened.
            seenTitle = dialog->windowTitle();
            seenName = dialog->findChild<QLabel*>("registerName")->text();
            seenDeclarations = dialog->findChild<QPlainTextEdit*>("teLuaConst")->toPlainText();
            auto* code = dialog->findChild<QPlainTextEdit*>("codeTextEdit");
            seenCode = code->toPlainText();
            auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            if (!accepted) {
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                return dialog->result();
            }
            // The typed keys replace the selection; without it the old code would stay mixed in
            // with the new.
            code->selectAll();
            QTest::keyClicks(code, typedCode);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // Read after the click, so the driver hands back the result the dialog itself set when
            // OK was pressed.
            return dialog->result();
        });
        answers->install();
    }
};

} // namespace BaseModbusIoWidgetTest

namespace TestStreamsBm {

// Writes the registers one after another, with no count in front. Comparing these bytes also
// covers stored fields that a test doesn't check by name.
QByteArray streamed(const QList<MyModbusRegItem>& regs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding, so the bytes don't follow the default of the Qt version in use.
    out.setVersion(QDataStream::Qt_5_15);
    for (const MyModbusRegItem& reg : regs)
        out << reg;
    return bytes;
}

} // namespace TestStreamsBm

using namespace BaseModbusIoWidgetTest;

class TestMyBaseModbusIoWidget : public QObject
{
    Q_OBJECT

private slots:
    void refreshWithoutButtonsReportsIssues();
    void refresh_data();
    void refresh();
    void warningClearsOnceValid();
    void getRegisterThrowsWithoutItem();
    void editorModels_data();
    void editorModels();
    void registersBackInEditorOrder();
    void clickWithBadProperty_data();
    void clickWithBadProperty();
    void clickWithoutItemOpensNothing();
    void acceptedEditorWritesBack();
    void unchangedEditorKeepsTheItem();
    void relayWidgetEditsItsStateScript();
    void carriedRegisterValuesSurviveTheEditor_data();
    void carriedRegisterValuesSurviveTheEditor();
};

// With no button at all the signal still reports an issue, while hasAtLeastOneIssue() says there
// is none. The two answers are not interchangeable.
void TestMyBaseModbusIoWidget::refreshWithoutButtonsReportsIssues()
{
    BareWidgetBm widget;
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    widget.refreshPushButton();
    widget.refreshPushButton();
    // Each refresh emits, even when nothing has changed since the one before: two calls, two
    // signals.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QCOMPARE(widget.hasAtLeastOneIssue(), false);
}

void TestMyBaseModbusIoWidget::refresh_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("item"); // 0 none, 1 valid, 2 invalid
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<bool>("hasIssue");
    // A disabled button isn't judged, so its invalid item gives no icon and no issue. The signal
    // carries true all the same, as it does for a widget without buttons, because no enabled
    // button is left.
    QTest::newRow("disabled, invalid item") << false << 2 << false << true << false;
    // A missing item is not an issue for the refresh; it only shows when the button is clicked.
    QTest::newRow("enabled, no item") << true << 0 << false << false << false;
    QTest::newRow("enabled, valid item") << true << 1 << false << false << false;
    QTest::newRow("enabled, invalid item") << true << 2 << true << true << true;
}

void TestMyBaseModbusIoWidget::refresh()
{
    QFETCH(bool, enabled);
    QFETCH(int, item);
    QFETCH(bool, warning);
    QFETCH(bool, emitted);
    QFETCH(bool, hasIssue);
    BareWidgetBm widget;
    QPushButton* button = widget.addButton(MyZvEnum::RegisterRelayState, enabled);
    if (item == 1)
        widget.items().insert(MyZvEnum::RegisterRelayState, optionalItemBm(MyZvEnum::RegisterRelayState));
    if (item == 2)
        widget.items().insert(MyZvEnum::RegisterRelayState, invalidItemBm(MyZvEnum::RegisterRelayState));
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    widget.refreshPushButton();
    // The button is created without an icon, so a non-null one can only be the warning set by the
    // refresh.
    QCOMPARE(!button->icon().isNull(), warning);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), emitted);
    QCOMPARE(widget.hasAtLeastOneIssue(), hasIssue);
}

// Checks that a refresh takes the icon away again and doesn't just set it. The item is repaired in
// place through the hash, with no notice to the widget, so the state must be worked out anew at
// each refresh.
void TestMyBaseModbusIoWidget::warningClearsOnceValid()
{
    BareWidgetBm widget;
    QPushButton* button = widget.addButton(MyZvEnum::RegisterRelayState, true);
    // A disabled button beside the enabled one must not turn the final signal to true.
    widget.addButton(MyZvEnum::RegisterError, false);
    widget.items().insert(MyZvEnum::RegisterRelayState, invalidItemBm(MyZvEnum::RegisterRelayState));
    widget.refreshPushButton();
    QVERIFY(!button->icon().isNull());

    widget.items()[MyZvEnum::RegisterRelayState].getModbusZvItemRef().addModbusReg(
        regBm("mb_state", 1, MyModbusRegItem::ModbusRegTypeHolding));
    widget.items()[MyZvEnum::RegisterRelayState].setScriptIn("--VESKO\nreturn 1");
    // Created after the first refresh, so the signal taken below belongs to the second one.
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    widget.refreshPushButton();
    QVERIFY(button->icon().isNull());
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
    QCOMPARE(widget.hasAtLeastOneIssue(), false);
}

void TestMyBaseModbusIoWidget::getRegisterThrowsWithoutItem()
{
    BareWidgetBm widget;
    widget.items().insert(MyZvEnum::RegisterRelayState, optionalItemBm(MyZvEnum::RegisterRelayState));
    // An unknown type throws instead of quietly adding an empty item to the hash.
    QVERIFY_EXCEPTION_THROWN(widget.getRegister(MyZvEnum::RegisterError), std::bad_typeid);
    // For a known type the result is a reference to the stored item: the change made through it
    // shows up in the hash.
    widget.getRegister(MyZvEnum::RegisterRelayState).setScriptOut("changed");
    QCOMPARE(widget.items().value(MyZvEnum::RegisterRelayState).getScriptOut(), QString("changed"));
}

void TestMyBaseModbusIoWidget::editorModels_data()
{
    using R = MyModbusRegItem;
    QTest::addColumn<QList<MyModbusRegItem>>("regs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("extensionsOfFirst");
    QTest::addColumn<bool>("warned");
    QTest::newRow("plain") << QList<R>{regBm("mb_aa", 1, R::ModbusRegTypeHolding), regBm("mb_bb", 2, R::ModbusRegTypeInput)}
                           << QStringList{"mb_aa", "mb_bb"} << QStringList{} << false;
    // Three registers give two models. The extension mb_ax doesn't become a model of its own but
    // is attached to mb_aa, the register just before it in the list.
    QTest::newRow("extension rides in its register")
        << QList<R>{regBm("mb_aa", 1, R::ModbusRegTypeHolding), regBm("mb_ax", 2, R::ModbusRegTypeExtension),
                    regBm("mb_bb", 3, R::ModbusRegTypeCoil)}
        << QStringList{"mb_aa", "mb_bb"} << QStringList{"mb_ax"} << false;
    // An extension with no register before it has no owner, so it is dropped with a warning and
    // the registers after it are still converted.
    QTest::newRow("extension first") << QList<R>{regBm("mb_ax", 2, R::ModbusRegTypeExtension),
                                                 regBm("mb_aa", 1, R::ModbusRegTypeHolding)}
                                     << QStringList{"mb_aa"} << QStringList{} << true;
    // The register named "x" is refused. That leaves mb_ax with no owner, so it goes too, with the
    // same warning as a leading extension; it must not end up attached to mb_bb.
    QTest::newRow("invalid register dropped with its extension")
        << QList<R>{regBm("x", 1, R::ModbusRegTypeHolding), regBm("mb_ax", 2, R::ModbusRegTypeExtension),
                    regBm("mb_bb", 3, R::ModbusRegTypeHolding)}
        << QStringList{"mb_bb"} << QStringList{} << true;
    // Dropped without a warning, unlike an extension that has no owner.
    QTest::newRow("register without type dropped")
        << QList<R>{regBm("mb_aa", 1, R::ModbusRegTypeNone)} << QStringList{} << QStringList{} << false;
}

void TestMyBaseModbusIoWidget::editorModels()
{
    QFETCH(QList<MyModbusRegItem>, regs);
    QFETCH(QStringList, models);
    QFETCH(QStringList, extensionsOfFirst);
    QFETCH(bool, warned);
    // ignoreMessage also makes the message mandatory: the test fails if the warning doesn't come.
    // It has to be announced before the conversion runs.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, "Error. Extension register is the first of the list !");
    const QList<MyModBusModel> result = MyBaseModbusIoWidget::toEditorModels(regs);
    QStringList names;
    for (const MyModBusModel& model : result)
        names.append(model.getName());
    QCOMPARE(names, models);
    QStringList extensions;
    // Two rows with dropped registers differ here: the last one leaves no model at all, and
    // first() must not be called on an empty list.
    if (!result.isEmpty()) {
        for (const MyModBusModel& extension : result.first().getExtensionsConst())
            extensions.append(extension.getName());
    }
    QCOMPARE(extensions, extensionsOfFirst);
}

// The flat list follows the editor's order, not the addresses: 5, 7, 1. The extension comes right
// after its owner, and toEditorModels() relies on that position to attach it again.
void TestMyBaseModbusIoWidget::registersBackInEditorOrder()
{
    MyModBusModel a(5, "mb_aa", MyModbusRegItem::ModbusRegTypeHolding, MyModbusLuaEnums::RegisterAccessReadOnly,
                    "first", 2, MyModbusLuaEnums::DataFormat32Bits4321);
    a.addExtension(MyModBusModel(7, "mb_ax", MyModbusRegItem::ModbusRegTypeExtension,
                                 MyModbusLuaEnums::RegisterAccessNormal, "ext", 1, MyModbusLuaEnums::DataFormat16Bits));
    MyModBusModel b(1, "mb_bb", MyModbusRegItem::ModbusRegTypeCoil, MyModbusLuaEnums::RegisterAccessWriteOnly,
                    "second", 1, MyModbusLuaEnums::DataFormatBit);
    const QList<MyModbusRegItem> regs = MyBaseModbusIoWidget::fromEditorModels({a, b});
    QCOMPARE(namesOfBm(regs), (QStringList{"mb_aa", "mb_ax", "mb_bb"}));
    QCOMPARE(regs.at(0).getAddressOffset(), quint16(5));
    // Access and data format are separate enums on the register and model sides, so values other
    // than the plain ones are checked here to show that each is mapped and not reset.
    QCOMPARE(regs.at(0).getRegisterAccess(), MyModbusRegItem::RegisterAccessReadOnly);
    QCOMPARE(regs.at(0).getDataFormat(), MyModbusRegItem::DataFormat32Bits4321);
    QCOMPARE(regs.at(0).getNbrData(), quint16(2));
    QCOMPARE(regs.at(0).getUserDescription(), QString("first"));
    QCOMPARE(regs.at(1).getModbusType(), MyModbusRegItem::ModbusRegTypeExtension);
    QCOMPARE(regs.at(2).getRegisterAccess(), MyModbusRegItem::RegisterAccessWriteOnly);
    QCOMPARE(regs.at(2).getDataFormat(), MyModbusRegItem::DataFormatBit);
    // And round again: the editor sees the same models.
    const QList<MyModBusModel> back = MyBaseModbusIoWidget::toEditorModels(regs);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0), a);
    QCOMPARE(back.at(1), b);
}

void TestMyBaseModbusIoWidget::clickWithBadProperty_data()
{
    QTest::addColumn<QVariant>("property");
    QTest::addColumn<QString>("message");
    // Setting an invalid QVariant removes a dynamic property, so the slot finds none on the
    // button.
    QTest::newRow("missing") << QVariant() << "No LuaRegType property for pushbutton \"pbBad\"";
    // A valid variant of the wrong type. The message ends with the type that was found, here
    // QPoint.
    QTest::newRow("not a register type") << QVariant::fromValue(QPoint(1, 2))
                                         << "LuaRegType property is not a "
                                            "MyZvEnum::EnumThirdPartySensorRegisterType for \"pbBad\" QPoint";
}

void TestMyBaseModbusIoWidget::clickWithBadProperty()
{
    QFETCH(QVariant, property);
    QFETCH(QString, message);
    EditorScriptBm script;
    script.install();
    BareWidgetBm widget;
    QPushButton* button = widget.addButton(MyZvEnum::RegisterRelayState, true);
    button->setObjectName("pbBad");
    button->setProperty("LuaRegType", property);
    // The item exists and is valid, so the property alone is what keeps the editor closed.
    widget.items().insert(MyZvEnum::RegisterRelayState, optionalItemBm(MyZvEnum::RegisterRelayState));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(script.runs, 0);
}

// The button is enabled and its property is right; only the item is missing. The click must end in
// a critical message, without opening the editor and without creating an item to edit.
void TestMyBaseModbusIoWidget::clickWithoutItemOpensNothing()
{
    EditorScriptBm script;
    script.install();
    BareWidgetBm widget;
    QPushButton* button = widget.addButton(MyZvEnum::RegisterRelayState, true);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Unable to edit 34 "));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(script.runs, 0);
}

void TestMyBaseModbusIoWidget::acceptedEditorWritesBack()
{
    EditorScriptBm script;
    script.accepted = true;
    script.typedCode = QStringLiteral("return mb_old");
    // The output script is mandatory but no register can be written: the
    // editor asks, and the user goes on without it.
    script.boxAnswers = {MyUserQuestion::Yes};
    script.install();
    BareWidgetBm widget;
    QPushButton* button = widget.addButton(MyZvEnum::RegisterRelayState, true);
    MyLuaModbusItem item = invalidItemBm(MyZvEnum::RegisterRelayState);
    // The leading extension never reaches the editor, so accepting drops it.
    item.getModbusZvItemRef().setModbusRegs({regBm("mb_ax", 2, MyModbusRegItem::ModbusRegTypeExtension),
                                             regBm("mb_old", 1, MyModbusRegItem::ModbusRegTypeInput)});
    item.getModbusZvItemRef().setModbus2zvRetInfo("old in");
    item.setZvLuaConstants({{1, "ON"}, {0, "OFF"}});
    // A stored script has three parts: the --VESKO line, the local declarations and the user's
    // code. The editor splits them, so "old" is all it should show as code.
    item.setScriptIn("--VESKO\nlocal mb_old = ...\nold");
    // With only an input register, nothing can be written to the device, yet the output script is
    // now demanded. That conflict is what brings up the question answered with Yes.
    item.setScriptOutMandatory(true);
    widget.items().insert(MyZvEnum::RegisterRelayState, item);
    // Done before the spy exists, so the single signal counted at the end comes from the click.
    widget.refreshPushButton();
    QVERIFY(!button->icon().isNull());

    QTest::ignoreMessage(QtWarningMsg, "Error. Extension register is the first of the list !");
    QTest::ignoreMessage(QtInfoMsg, "Modif content");
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(script.runs, 1);
    QCOMPARE(script.seenTitle, QString("Lua script editor"));
    QCOMPARE(script.seenName, QString("zv_relaystate"));
    // An input register alone: the editor shows the input script.
    QCOMPARE(script.seenCode, QString("old"));
    // The constants come first and the register after them. They were given as ON, OFF but are
    // declared as OFF = 0, ON = 1.
    QCOMPARE(script.seenDeclarations, QString("local OFF = 0\nlocal ON = 1\nlocal mb_old = ..."));
    QCOMPARE(script.answers->asked.size(), 1);
    QVERIFY(script.answers->asked.first().text.startsWith("The 'Data sent to ModBus' script is mandatory"));

    const MyLuaModbusItem& after = widget.items()[MyZvEnum::RegisterRelayState];
    // The script is put together again from the header, the current declarations and the typed
    // code. The old declaration of mb_old isn't repeated, and the old code is gone.
    QCOMPARE(after.getScriptIn(),
             QString("--VESKO\nlocal OFF = 0\nlocal ON = 1\nlocal mb_old = ...\nreturn mb_old"));
    QCOMPARE(after.getScriptOut(), QString());
    // The return info isn't touched in the editor here and must survive the replacement of the
    // registers.
    QCOMPARE(after.getModbusZvItemConst().getModbus2zvRetInfo(), QString("old in"));
    QCOMPARE(namesOfBm(after.getModbusZvItemConst().getModbusRegsConst()), QStringList{"mb_old"});
    QCOMPARE(spy.count(), 1);
}

// The script is left at its default, so the driver presses Cancel. The whole item is compared,
// which would also catch a script or register list rewritten on the way into the editor.
void TestMyBaseModbusIoWidget::unchangedEditorKeepsTheItem()
{
    EditorScriptBm script;
    script.install();
    BareWidgetBm widget;
    QPushButton* button = widget.addButton(MyZvEnum::RegisterRelayState, true);
    MyLuaModbusItem item = invalidItemBm(MyZvEnum::RegisterRelayState);
    item.getModbusZvItemRef().setModbusRegs({regBm("mb_old", 1, MyModbusRegItem::ModbusRegTypeInput)});
    item.setScriptIn("--VESKO\nlocal mb_old = ...\nold");
    widget.items().insert(MyZvEnum::RegisterRelayState, item);
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(script.runs, 1);
    QCOMPARE(widget.items().value(MyZvEnum::RegisterRelayState), item);
    // The icons are refreshed all the same.
    QCOMPARE(spy.count(), 1);
}

void TestMyBaseModbusIoWidget::relayWidgetEditsItsStateScript()
{
    EditorScriptBm script;
    script.accepted = true;
    // No register yet: the editor starts with the register definition dialog.
    script.configDriver = [](QObject* object) {
        auto* dialog = static_cast<QDialog*>(object);
        auto* type = dialog->findChild<QComboBox*>("cbRegType");
        // Picks the entry by its data, so the test doesn't depend on the order or the wording of
        // the list.
        type->setCurrentIndex(type->findData(int(MyModbusRegItem::ModbusRegTypeCoil)));
        QTest::keyClicks(dialog->findChild<QLineEdit*>("addressLineEdit"), "3");
        // Whatever name the dialog proposes is removed first, or the typed text would be added to
        // it.
        dialog->findChild<QLineEdit*>("nameLineEdit")->clear();
        QTest::keyClicks(dialog->findChild<QLineEdit*>("nameLineEdit"), "mb_relay");
        // The register is saved in the dialog before OK closes it; the script editor then opens
        // with that register.
        QTest::mouseClick(dialog->findChild<QPushButton*>("pbSave"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        return dialog->result();
    };
    // configDriver is looked at only here, so it has to be set before this call.
    script.install();
    MyGenModbusModule module(0xF1000010, QVersionNumber(1));
    // The module, the I/O and the widget are declared in this order so that they are destroyed in
    // reverse, and the widget never outlives the I/O it was built on.
    MyTorModbusIo io(&module, 1);
    io.setIoName("Pump");
    MyTorModbusIoWidget widget(nullptr, &io);
    auto* name = widget.findChild<QLineEdit*>("lineEditRelayName");
    auto* button = widget.findChild<QPushButton*>("pushButtonLuaState");
    QVERIFY(name && button);
    QCOMPARE(name->text(), QString("Pump"));
    QTest::ignoreMessage(QtInfoMsg, "Modif content");
    QTest::mouseClick(button, Qt::LeftButton);
    name->setText("Pool pump");
    // The I/O changes only on save.
    QCOMPARE(io.getIoName(), QString("Pump"));
    // The accepted script lives in the widget's own item until saveDataToIo() copies it over, just
    // like the edited name.
    QVERIFY(io.getLuaItemConst(MyZvEnum::RegisterRelayState).getScriptOut().isEmpty());
    widget.saveDataToIo(&io);
    QCOMPARE(io.getIoName(), QString("Pool pump"));
    QCOMPARE(script.answers->dialogsRun, (QStringList{"MyModBusLuaConfigDialog", "MyModbusLuaEditorDialog"}));
    // A read-write coil: the editor shows the output script, typed and kept.
    const QString out = io.getLuaItemConst(MyZvEnum::RegisterRelayState).getScriptOut();
    // In an output script the local that receives the argument is the value zv_relaystate, where
    // an input script receives the register. Only both ends are checked; what is declared between
    // them is left open.
    QVERIFY2(out.startsWith("--VESKO\n") && out.endsWith("\nlocal zv_relaystate = ...\nreturn 1"), qPrintable(out));
    QCOMPARE(namesOfBm(io.getModbusItemList(MyZvEnum::RegisterRelayState)), QStringList{"mb_relay"});
}

AMBERVAULT_TEST_WIDGETS(TestMyBaseModbusIoWidget)
// An access or format a newer device file names rides through the script
// editor: a script edited and accepted writes the registers back as stored.
void TestMyBaseModbusIoWidget::carriedRegisterValuesSurviveTheEditor_data()
{
    // The columns are plain int so that a row can hold values that have no enumerator, such as
    // access 7 or format 9.
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("format");
    QTest::newRow("access 3") << 3 << int(MyModbusRegItem::DataFormat16Bits);
    QTest::newRow("access 255") << 255 << int(MyModbusRegItem::DataFormat32Bits2143);
    QTest::newRow("format 6") << int(MyModbusRegItem::RegisterAccessReadOnly) << 6;
    QTest::newRow("format 255") << int(MyModbusRegItem::RegisterAccessNormal) << 255;
    QTest::newRow("both unknown") << 7 << 9;
    // The control row: values with an enumerator must come back unchanged through the same path.
    QTest::newRow("both listed") << int(MyModbusRegItem::RegisterAccessWriteOnly)
                                 << int(MyModbusRegItem::DataFormatRaw);
}

void TestMyBaseModbusIoWidget::carriedRegisterValuesSurviveTheEditor()
{
    QFETCH(int, access);
    QFETCH(int, format);
    EditorScriptBm script;
    script.accepted = true;
    // Differs from the empty script of the item, so accepting counts as a change and the item is
    // written back.
    script.typedCode = QStringLiteral("return 2");
    script.install();
    BareWidgetBm widget;
    QPushButton* button = widget.addButton(MyZvEnum::RegisterRelayState, true);
    MyLuaModbusItem item = optionalItemBm(MyZvEnum::RegisterRelayState);
    MyModbusRegItem reg = regBm("mb_kept", 4, MyModbusRegItem::ModbusRegTypeHolding);
    reg.setRegisterAccess(MyModbusRegItem::RegisterAccess(access));
    reg.setDataFormat(MyModbusRegItem::DataFormat(format));
    // The count and the description are set as well, so the byte comparison below would show it if
    // the editor reset either of them.
    reg.setNbrData(3);
    reg.setUserDescription(QStringLiteral("kept"));
    item.getModbusZvItemRef().setModbusRegs({reg});
    widget.items().insert(MyZvEnum::RegisterRelayState, item);
    // Taken before the click, as the stored bytes that the accepted registers have to match.
    const QByteArray before = TestStreamsBm::streamed(item.getModbusZvItemConst().getModbusRegsConst());

    QTest::ignoreMessage(QtInfoMsg, "Modif content");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(script.runs, 1);
    const MyLuaModbusItem& after = widget.items()[MyZvEnum::RegisterRelayState];
    // Which of the two scripts the editor shows depends on the register's access, and that varies
    // from row to row, so the typed code may land in either.
    QVERIFY(after.getScriptIn().endsWith(QStringLiteral("return 2")) || after.getScriptOut().endsWith("return 2"));
    const QList<MyModbusRegItem> regs = after.getModbusZvItemConst().getModbusRegsConst();
    QCOMPARE(regs.size(), 1);
    // The two varied fields are compared first for a readable failure; the hex dump then covers
    // the rest of the register.
    QCOMPARE(int(regs.first().getRegisterAccess()), access);
    QCOMPARE(int(regs.first().getDataFormat()), format);
    QCOMPARE(TestStreamsBm::streamed(regs).toHex(), before.toHex());
}

#include "tst_mybasemodbusiowidget.moc"
