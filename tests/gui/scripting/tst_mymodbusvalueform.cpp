/*
 * Checks the form that shows one register value with its name and address and reports edits
 * through valueChanged. valueModelVf() makes the model of each form, and the tests find the label
 * and the input field by object name. They cover the first display, typed text, values coming from
 * the model and assignment from one form to another.
 */
#include "gui/scripting/mymodbusvalueform.h"
#include "support/testmain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace TstMyModBusValueForm {

// The address is 0x40, which the labels show in decimal as 64. An invalid QVariant gives a form
// that starts without a number.
MyModBusValueModel valueModelVf(const QVariant& value)
{
    MyModBusModel definition(0x40, QStringLiteral("mb_temp"), MyModbusRegItem::ModbusRegTypeHolding,
                             MyModbusLuaEnums::RegisterAccessNormal, QStringLiteral("Temperature"), 2,
                             MyModbusLuaEnums::DataFormat32Bits4321);
    MyModBusValueModel model(definition);
    model.setValue(0, value);
    return model;
}

} // namespace TstMyModBusValueForm

using namespace TstMyModBusValueForm;

class TestMyModBusValueForm : public QObject
{
    Q_OBJECT

private slots:
    void shows_data();
    void shows();
    void typedTextGivesANumber_data();
    void typedTextGivesANumber();
    void modelValueDoesNotLoop();
    void assignmentRebuilds();
};

void TestMyModBusValueForm::shows_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("fullAddress");
    QTest::addColumn<QString>("label");
    QTest::newRow("short, editable") << true << false << "mb_temp [H0064]";
    // The expected address comes from the model's own method, so this row checks how the label is
    // put together and not how the address is written.
    QTest::newRow("full, read-only") << false << true
                                     << "mb_temp [" + valueModelVf(1u).getFullAddressDescription() + "]";
}

void TestMyModBusValueForm::shows()
{
    QFETCH(bool, editable);
    QFETCH(bool, fullAddress);
    QFETCH(QString, label);
    MyModBusValueForm form(valueModelVf(1234u), editable, fullAddress, nullptr);
    QCOMPARE(form.objectName(), QStringLiteral("MyModBusValueForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    auto* name = form.findChild<QLabel*>("nameWithAddressLabel");
    auto* value = form.findChild<QLineEdit*>("valueLineEdit");
    QCOMPARE(name->text(), label);
    QCOMPARE(name->toolTip(), QStringLiteral("Temperature"));
    QCOMPARE(value->text(), QStringLiteral("1234"));
    QCOMPARE(form.isEditable(), editable);
    QCOMPARE(value->styleSheet(), editable ? QString() : QStringLiteral("color: red;"));
    // 16-bit values only.
    QString text = QStringLiteral("65536");
    int pos = 0;
    // 65536 is one more than the 16-bit maximum of 65535. Any answer but Acceptable passes, and
    // validate() takes both arguments by reference, hence the named variables.
    QCOMPARE(value->validator()->validate(text, pos) == QValidator::Acceptable, false);
}

void TestMyModBusValueForm::typedTextGivesANumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("emitted");
    QTest::newRow("number") << "42" << QVariant(42.0f);
    // An emptied field must report an invalid QVariant and not 0.
    QTest::newRow("empty") << "" << QVariant();
}

void TestMyModBusValueForm::typedTextGivesANumber()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, emitted);
    MyModBusValueForm form(valueModelVf(QVariant()), true, false, nullptr);
    auto* value = form.findChild<QLineEdit*>("valueLineEdit");
    // The text is set before the spy exists, so it is not recorded. It makes clear() a real
    // change, which gives the row "empty" its signal although nothing is typed.
    value->setText("1");
    QSignalSpy spy(&form, &MyModBusValueForm::valueChanged);
    value->clear();
    QTest::keyClicks(value, typed);
    QVERIFY(!spy.isEmpty());
    // Only the last signal counts, as the text can pass through "" and "4" before it reaches "42".
    QCOMPARE(spy.last().at(0), emitted);
    QCOMPARE(form.getText(), typed);
}

void TestMyModBusValueForm::modelValueDoesNotLoop()
{
    MyModBusValueForm form(valueModelVf(5u), true, false, nullptr);
    QSignalSpy spy(&form, &MyModBusValueForm::valueChanged);
    // 5 is what the field already shows, so no signal may follow. 6 changes the text and gives
    // exactly one.
    form.cb_MyModBusValueModel_valueChanged(5u);
    QCOMPARE(spy.count(), 0);
    form.cb_MyModBusValueModel_valueChanged(6u);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(form.getText(), QStringLiteral("6"));
}

void TestMyModBusValueForm::assignmentRebuilds()
{
    MyModBusValueForm source(valueModelVf(77u), true, false, nullptr);
    MyModBusValueForm target(valueModelVf(1u), true, false, nullptr);
    source.setEnabled(false);
    target = source;
    // A single input field shows that the old one was removed and not left beside the new one.
    QCOMPARE(target.findChildren<QLineEdit*>().size(), 1);
    QCOMPARE(target.getText(), QStringLiteral("77"));
    QVERIFY(!target.isEditable());
    QCOMPARE(target.findChild<QLabel*>("nameWithAddressLabel")->text(), QStringLiteral("Name (Address) :"));
    // The target keeps its own model, with the value 1, while its field shows the 77 of the
    // source.
    QCOMPARE(target.getModel().getValue(0), QVariant(1u));
    // The rebuilt field takes 32-bit numbers.
    QString text = QStringLiteral("70000");
    int pos = 0;
    // 70000 is above 65535, so a field limited to 16 bits, as shows() expects after construction,
    // would not accept it.
    QCOMPARE(target.findChild<QLineEdit*>("valueLineEdit")->validator()->validate(text, pos), QValidator::Acceptable);
}

AMBERVAULT_TEST_WIDGETS(TestMyModBusValueForm)
#include "tst_mymodbusvalueform.moc"
