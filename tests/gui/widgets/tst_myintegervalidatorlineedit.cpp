/*
 * Follows a number typed as decimal or hexadecimal text through the field's check to its value,
 * state, colour and signal. A check runs on construction, on a text change and when the focus
 * leaves; most setters only store their setting for the next check, so the tests configure first
 * and enter text afterwards. State and value are separate results: a number outside the limits is
 * invalid but still readable through getValue. Colours are tested through the complete style sheet
 * text.
 */
#include "gui/widgets/myintegervalidatorlineedit.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QtTest>

class TestMyIntegerValidatorLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void placeholder_data();
    void placeholder();
    void registerValues_data();
    void registerValues();
    void notationsAndLimits_data();
    void notationsAndLimits();
    void everyCheckEmitsTheValue();
    void forceInvalid();
    void limitsApplyAtTheNextCheck();
    void focusShowsTheTypingColour();

private:
    // Minimum and maximum.
    using Limits = QPair<int, int>;

    // The tests compare the style sheet letter by letter, so even a changed space in the field's
    // own text would fail them.
    static QString background(const QString& colour)
    {
        return QStringLiteral("QLineEdit {background-color:%1}").arg(colour);
    }

    // Default colour while the field has the focus and is being typed in, before validity is
    // shown.
    static const QString& focusColour()
    {
        static const QString colour = QStringLiteral("#FFEFD5");
        return colour;
    }
    // Default colour once a check has accepted the text.
    static const QString& validColour()
    {
        static const QString colour = QStringLiteral("#FFFFFF");
        return colour;
    }
    // Default colour for rejected text, which includes an empty field.
    static const QString& invalidColour()
    {
        static const QString colour = QStringLiteral("#FFA07A");
        return colour;
    }

    // The register-value fields of the Lua dialogs.
    static void setUpAsRegisterValue(MyIntegerValidatorLineEdit& lineEdit)
    {
        // Decimal and 0x notation are both accepted from 0 to 65535. The empty focus background
        // makes the field show validity during typing.
        lineEdit.setHexadecimalNotationAllowed(true, QStringLiteral("0x"));
        lineEdit.setSignedDecimalAllowed(false);
        lineEdit.setValueMinLimit(0);
        lineEdit.setValueMaxLimit(0xFFFF);
        lineEdit.setFocusBackground(QString());
    }

    // Sets the text and checks it, also when the text does not change.
    static void enter(MyIntegerValidatorLineEdit& lineEdit, const QString& text)
    {
        // QLineEdit reports no change when the same text is set again, so the check is then
        // started by calling the slot.
        if (lineEdit.text() == text)
            lineEdit.cb_textChanged(text);
        else
            lineEdit.setText(text);
    }
};

void TestMyIntegerValidatorLineEdit::construction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("value");
    QTest::newRow("empty") << QString() << false << 0u;
    QTest::newRow("with a number") << QStringLiteral("42") << true << 42u;
}

void TestMyIntegerValidatorLineEdit::construction()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(uint, value);

    // The constructor has to check the text itself: state, value and colour are read below without
    // any edit.
    MyIntegerValidatorLineEdit lineEdit(text);
    QCOMPARE(lineEdit.getFocusBackground(), focusColour());
    QCOMPARE(lineEdit.getValidBackground(), validColour());
    QCOMPARE(lineEdit.getInvalidBackground(), invalidColour());
    QVERIFY(!lineEdit.getForceInvalid());
    QVERIFY(lineEdit.isIntegerNotationAllowed());
    QVERIFY(!lineEdit.isHexadecimalNotationAllowed());
    QCOMPARE(lineEdit.getHexadecimalNotationPrefix(), QStringLiteral("0x"));
    QVERIFY(!lineEdit.getSignedDecimalAllowed());
    QCOMPARE(lineEdit.isValid(), valid);
    // Without the focus the result is one of these two states; Intermediate belongs to typing and
    // is tested with the focus.
    QCOMPARE(lineEdit.getState(), valid ? QValidator::Acceptable : QValidator::Invalid);
    QCOMPARE(lineEdit.getValue(), value);
    QCOMPARE(lineEdit.styleSheet(), background(valid ? validColour() : invalidColour()));

    // The parent constructor checks its empty text the same way.
    QWidget owner;
    auto* child = new MyIntegerValidatorLineEdit(&owner);
    QCOMPARE(child->getState(), QValidator::Invalid);
    QCOMPARE(child->styleSheet(), background(invalidColour()));
}

void TestMyIntegerValidatorLineEdit::placeholder_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<bool>("hexadecimal");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("decimal") << true << false << QStringLiteral("0x") << QStringLiteral("1234");
    // The placeholder joins one sample for each allowed notation, with the prefix in front of the
    // hexadecimal one; with neither allowed it is empty.
    QTest::newRow("both") << true << true << QStringLiteral("0x") << QStringLiteral("1234 or 0xC35F");
    QTest::newRow("hexadecimal, dollar") << false << true << QStringLiteral("$") << QStringLiteral("$C35F");
    QTest::newRow("hexadecimal, no prefix") << false << true << QString() << QStringLiteral("C35F");
    QTest::newRow("neither") << false << false << QStringLiteral("0x") << QString();
}

void TestMyIntegerValidatorLineEdit::placeholder()
{
    QFETCH(bool, decimal);
    QFETCH(bool, hexadecimal);
    QFETCH(QString, prefix);
    QFETCH(QString, placeholder);

    MyIntegerValidatorLineEdit lineEdit(QStringLiteral("7"));
    QCOMPARE(lineEdit.placeholderText(), QStringLiteral("1234"));
    // Created after the constructor's check, so only checks started by the setters would be
    // counted.
    QSignalSpy checks(&lineEdit, &MyIntegerValidatorLineEdit::valueChanged);
    lineEdit.setHexadecimalNotationAllowed(hexadecimal, prefix);
    lineEdit.setIntegerNotationAllowed(decimal);
    // Allowing signed numbers must leave the placeholder as it is, since the expected text has no
    // signed sample.
    lineEdit.setSignedDecimalAllowed(true);
    QCOMPARE(lineEdit.placeholderText(), placeholder);
    QCOMPARE(lineEdit.isIntegerNotationAllowed(), decimal);
    QCOMPARE(lineEdit.isHexadecimalNotationAllowed(), hexadecimal);
    QCOMPARE(lineEdit.getHexadecimalNotationPrefix(), prefix);
    // The setters do not check the text again.
    QCOMPARE(checks.size(), 0);
    // The value dates from construction. Even the row that allows neither notation still gives 7,
    // because nothing has read the text again.
    QCOMPARE(lineEdit.getValue(), 7u);
}

void TestMyIntegerValidatorLineEdit::registerValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("value");

    // 12 * 4096 + 3 * 256 + 5 * 16 + 15 = 50015.
    QTest::newRow("0xC35F") << QStringLiteral("0xC35F") << true << 50015u;
    QTest::newRow("65535") << QStringLiteral("65535") << true << 65535u;
    QTest::newRow("0") << QStringLiteral("0") << true << 0u;
    // One above the limit of 65535. The number could be read, so the value is still 65536 although
    // the field is invalid; text that cannot be read gives 0.
    QTest::newRow("65536") << QStringLiteral("65536") << false << 65536u;
    QTest::newRow("0x10000") << QStringLiteral("0x10000") << false << 65536u;
    // Reading does not stop at the first wrong letter: the value is 0 and not 12.
    QTest::newRow("12a") << QStringLiteral("12a") << false << 0u;
    QTest::newRow("empty") << QString() << false << 0u;
    // The prefix is compared with its case, so 0X is not taken for 0x, and the text is no decimal
    // number either.
    QTest::newRow("capital prefix") << QStringLiteral("0X1F") << false << 0u;
    QTest::newRow("prefix alone") << QStringLiteral("0x") << false << 0u;
    // Signed numbers are off here, so the minus sign makes the text unreadable and the value is 0.
    QTest::newRow("negative") << QStringLiteral("-1") << false << 0u;
}

void TestMyIntegerValidatorLineEdit::registerValues()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(uint, value);

    // Starts with a text that no row uses, so entering a row's text is a change and starts a
    // check.
    MyIntegerValidatorLineEdit lineEdit(QStringLiteral("1"));
    setUpAsRegisterValue(lineEdit);
    QSignalSpy changed(&lineEdit, &MyIntegerValidatorLineEdit::valueChanged);
    enter(lineEdit, text);
    QCOMPARE(lineEdit.isValid(), valid);
    QCOMPARE(lineEdit.getState(), valid ? QValidator::Acceptable : QValidator::Invalid);
    QCOMPARE(lineEdit.getValue(), value);
    QCOMPARE(lineEdit.getUnsignedValue(), value);
    QCOMPARE(lineEdit.styleSheet(), background(valid ? validColour() : invalidColour()));
    // One check sends one signal, for invalid text too. A receiver must ask isValid, since the 0
    // sent for "12a" looks the same as a real 0.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toUInt(), value);
}

void TestMyIntegerValidatorLineEdit::notationsAndLimits_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<bool>("hexadecimal");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("signedDecimal");
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("signedValue");

    // The limits are stored as int but follow the signed setting. Read as unsigned, -1 is
    // 4294967295, so 0 to -1 covers the full 32 bits; read as signed, the maximum lies below the
    // minimum and no number fits.
    const Limits noLimits(0, -1);
    const Limits hundred(-100, 100);
    // The largest 32-bit number passes, and the same bits read as signed give -1.
    QTest::newRow("largest unsigned") << true << false << "0x" << false << noLimits << "4294967295" << true
                                      << 4294967295u << -1;
    // 4294967296 is 2 to the power of 32 and no longer fits, so it counts as unreadable and gives
    // 0, not a value that wrapped round.
    QTest::newRow("beyond 32 bits") << true << false << "0x" << false << noLimits << "4294967296" << false << 0u << 0;
    // Signed reading with limits 0 and -1: 5 is above the maximum of -1 and therefore invalid,
    // though its value is kept. Whoever allows signed numbers has to set limits as well.
    QTest::newRow("signed, default limits") << true << false << "0x" << true << noLimits << "5" << false << 5u << 5;
    // The unsigned view of -5 is 4294967296 - 5 = 4294967291; both getters read the same 32 bits.
    QTest::newRow("signed -5 within 100") << true << false << "0x" << true << hundred << "-5" << true
                                          << 4294967291u << -5;
    // -101 lies one below the minimum. It is kept as 4294967296 - 101 = 4294967195 and marked
    // invalid.
    QTest::newRow("signed below the minimum") << true << false << "0x" << true << hundred << "-101" << false
                                              << 4294967195u << -101;
    QTest::newRow("signed above the maximum") << true << false << "0x" << true << hundred << "101" << false
                                              << 101u << 101;
    QTest::newRow("unsigned -1") << true << false << "0x" << false << noLimits << "-1" << false << 0u << 0;
    // As an unsigned limit -2 means 4294967294. The text equals it and passes, so the maximum
    // itself is allowed.
    QTest::newRow("unsigned limits from negatives") << true << false << "0x" << false << Limits(10, -2)
                                                    << "4294967294" << true << 4294967294u << -2;
    QTest::newRow("dollar prefix") << true << true << "$" << false << noLimits << "$FF" << false << 0u << 0;
    // With an empty prefix any text may be hexadecimal, and that reading wins over decimal: "10"
    // gives 16 although decimal is allowed too.
    QTest::newRow("empty prefix reads hexadecimal") << true << true << "" << false << noLimits << "10" << true
                                                    << 16u << 16;
    QTest::newRow("empty prefix, letters") << true << true << "" << false << noLimits << "ff" << true << 255u << 255;
    // Without the prefix the text is not hexadecimal, and decimal is switched off, so nothing can
    // read it.
    QTest::newRow("hexadecimal only, decimal text") << false << true << "0x" << false << noLimits << "10" << false
                                                    << 0u << 0;
    // All 32 bits are set, which is 4294967295 unsigned and -1 signed.
    QTest::newRow("hexadecimal only") << false << true << "0x" << false << noLimits << "0xFFFFFFFF" << true
                                      << 4294967295u << -1;
    QTest::newRow("neither notation") << false << false << "0x" << false << noLimits << "10" << false << 0u << 0;
}

void TestMyIntegerValidatorLineEdit::notationsAndLimits()
{
    QFETCH(bool, decimal);
    QFETCH(bool, hexadecimal);
    QFETCH(QString, prefix);
    QFETCH(bool, signedDecimal);
    QFETCH(Limits, limits);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(uint, value);
    QFETCH(int, signedValue);

    MyIntegerValidatorLineEdit lineEdit;
    // The settings come before the text because the setters start no check; the other way round,
    // the text would be judged by the defaults.
    lineEdit.setIntegerNotationAllowed(decimal);
    lineEdit.setHexadecimalNotationAllowed(hexadecimal, prefix);
    lineEdit.setSignedDecimalAllowed(signedDecimal);
    lineEdit.setValueMinLimit(limits.first);
    lineEdit.setValueMaxLimit(limits.second);
    enter(lineEdit, text);
    QCOMPARE(lineEdit.isValid(), valid);
    QCOMPARE(lineEdit.getValue(), value);
    QCOMPARE(lineEdit.getSignedValue(), signedValue);
}

void TestMyIntegerValidatorLineEdit::everyCheckEmitsTheValue()
{
    MyIntegerValidatorLineEdit lineEdit;
    QSignalSpy changed(&lineEdit, &MyIntegerValidatorLineEdit::valueChanged);
    // Two keys give two checks, of "0" and of "05".
    QTest::keyClicks(&lineEdit, QStringLiteral("05"));
    lineEdit.setText(QStringLiteral("5"));
    // The third signal comes from replacing "05" by "5". The value stays 5, so the signal reports
    // a check and not a change of value.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.at(0).at(0).toUInt(), 0u);
    QCOMPARE(changed.at(1).at(0).toUInt(), 5u);
    QCOMPARE(changed.at(2).at(0).toUInt(), 5u);
}

void TestMyIntegerValidatorLineEdit::forceInvalid()
{
    MyIntegerValidatorLineEdit lineEdit(QStringLiteral("5"));
    lineEdit.setInvalidBackground(QStringLiteral("red"));
    // Unlike the limits and the other colours, this setter acts at once: the field turns red with
    // no new text.
    lineEdit.setForceInvalid(true);
    QVERIFY(lineEdit.getForceInvalid());
    QVERIFY(!lineEdit.isValid());
    // The state still tells what the check found; only isValid and the colour follow the force
    // flag.
    QCOMPARE(lineEdit.getState(), QValidator::Acceptable);
    QCOMPARE(lineEdit.styleSheet(), background(QStringLiteral("red")));
    // A new and readable number must not lift the forced state.
    lineEdit.setText(QStringLiteral("6"));
    QVERIFY(!lineEdit.isValid());
    QCOMPARE(lineEdit.styleSheet(), background(QStringLiteral("red")));

    // Releasing the flag brings back the result of the last check, here the valid 6, without
    // another edit.
    lineEdit.setForceInvalid(false);
    QVERIFY(lineEdit.isValid());
    QCOMPARE(lineEdit.styleSheet(), background(validColour()));
}

void TestMyIntegerValidatorLineEdit::limitsApplyAtTheNextCheck()
{
    MyIntegerValidatorLineEdit lineEdit(QStringLiteral("50"));
    lineEdit.setValueMaxLimit(10);
    lineEdit.setValidBackground(QStringLiteral("green"));
    // 50 is above the new maximum of 10, yet the field stays valid and keeps the old colour,
    // because the text has not been checked since.
    QVERIFY(lineEdit.isValid());
    QCOMPARE(lineEdit.styleSheet(), background(validColour()));
    // The new text starts a check, and 51 fails against the limit of 10.
    lineEdit.setText(QStringLiteral("51"));
    QVERIFY(!lineEdit.isValid());
    QCOMPARE(lineEdit.styleSheet(), background(invalidColour()));
    lineEdit.setText(QStringLiteral("9"));
    // 9 is within the limit, and only now does the valid colour set earlier appear.
    QCOMPARE(lineEdit.styleSheet(), background(QStringLiteral("green")));
}

void TestMyIntegerValidatorLineEdit::focusShowsTheTypingColour()
{
    QWidget window;
    auto* lineEdit = new MyIntegerValidatorLineEdit(&window);
    auto* other = new QLineEdit(&window);
    // There is no layout, so the second field is moved down to keep the two apart.
    other->move(0, 40);
    window.show();
    // A widget gets the keyboard focus only in an active window, so the focus checks below would
    // time out without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    lineEdit->setFocus();
    QTRY_VERIFY(lineEdit->hasFocus());
    // Gaining the focus alone changes nothing.
    QCOMPARE(lineEdit->styleSheet(), background(invalidColour()));

    QTest::keyClicks(lineEdit, QStringLiteral("12"));
    // While the field has the focus and a focus background is set, readable text is only
    // Intermediate. isValid is false then, although getValue already gives 12.
    QCOMPARE(lineEdit->getState(), QValidator::Intermediate);
    QVERIFY(!lineEdit->isValid());
    QCOMPARE(lineEdit->styleSheet(), background(focusColour()));
    QCOMPARE(lineEdit->getValue(), 12u);

    // A limit changed while typing shows at the focus-out.
    lineEdit->setValueMaxLimit(11);
    // Created after the typing, so the one signal counted below comes from the check at focus-out,
    // where 12 meets the new maximum of 11.
    QSignalSpy changed(lineEdit, &MyIntegerValidatorLineEdit::valueChanged);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(lineEdit->getState(), QValidator::Invalid);
    QCOMPARE(lineEdit->styleSheet(), background(invalidColour()));

    // An empty focus background shows validity while typing.
    lineEdit->setFocusBackground(QString());
    lineEdit->setFocus();
    QTRY_VERIFY(lineEdit->hasFocus());
    // Removes the 2 and leaves "1", which is within 11. With no focus background the check gives
    // its final state and colour while the field still has the focus.
    QTest::keyClick(lineEdit, Qt::Key_Backspace);
    QCOMPARE(lineEdit->getState(), QValidator::Acceptable);
    QCOMPARE(lineEdit->styleSheet(), background(validColour()));
}

AMBERVAULT_TEST_WIDGETS(TestMyIntegerValidatorLineEdit)
#include "tst_myintegervalidatorlineedit.moc"
