/*
 * Drives the LOGINPSW dialog through its widgets and compares what they show with fixed texts. A
 * challenge pasted into the request field is split into user name, nonce and salt; those three and
 * a password then give two digests, the second of which ends the answer "LOGINPSW@user:digest".
 * The two lookup functions reach the widgets by object name, so a case breaks when a name in the
 * form changes. Each case builds its own dialog, and cases with a _data twin run once for each row
 * of it.
 */
#include "app/master/myloginpswgeneratorform.h"

#include "support/testmain.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace tstmyloginpswgeneratorform {

// Serves both as the expected tool tip text and as a pasted challenge, so the example shown to the
// user is also proved to work. It has six parts between colons.
const QString ToolTipExample =
    QStringLiteral("INFO:REQUESTSALT:USERNAME=user:NONCE=2061538720416275014:SALT=412093170:INFO");
// Digests worked out apart from the program.
const QString SecretStage1 = QStringLiteral(
    "a6408aa8ce1781281a2594659b8c5ab6479d4cd2de789febb4d5b79b0a52d7aa65499e6d7c45239ca2cf35631aa6eeaf3ce195d5f788ac0"
    "094290a56b603a8a7");
// Second digest for the same inputs as the first; this one, not the first, is what the final
// answer carries.
const QString SecretStage2 = QStringLiteral(
    "60234b5ed87fc1f8cf4de90978f00e29faae5c63e486f32e8c067d08cfee99fd1a2f2008998e984f7a415887425b93af560766446022cce"
    "3678db91124fda136");
// Expected when user name, password, nonce and salt are all empty: the form still computes both
// stages instead of refusing.
const QString EmptyStage1 = QStringLiteral(
    "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a8"
    "1a538327af927da3e");
const QString EmptyStage2 = QStringLiteral(
    "8fb29448faee18b656030e8f5a8b9e9a695900f36a3b7d7ebb0d9d51e06c8569d81a55e39b481cf50546d697e7bde1715aa6badede8ddc8"
    "01c739777be77f166");
// First digest for the password "pässwort" with the salt "salt", user name and nonce empty. The
// "ä" is two bytes in UTF-8 and one in Latin-1, so another encoding would give another digest.
const QString Utf8Stage1 = QStringLiteral(
    "6fffe0f7d374b249f71333b8cbab1209b24d07ca8e1c3160d724b8af8a783eafaf36d1f124f1654fe0abfb18afbb4b8c406284a6679c691"
    "e9f939433076f2953");

// Searches the whole widget tree and also matches subclasses of QLineEdit. The result is null when
// the name or type doesn't fit, and the callers use it without a check.
QLineEdit* field(QDialog& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* button(QDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace tstmyloginpswgeneratorform

using namespace tstmyloginpswgeneratorform;

class TstMyLoginPswGeneratorForm : public QObject
{
    Q_OBJECT

private slots:
    void formTexts();
    void pastedChallenge_data();
    void pastedChallenge();
    void challengeMovesFocusToPassword();
    void answerComputed_data();
    void answerComputed();
    void enterComputes_data();
    void enterComputes();
    void copyToClipboard();
};

void TstMyLoginPswGeneratorForm::formTexts()
{
    MyLoginPswGeneratorForm dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString("LOGINPSW generator"));
    QCOMPARE(dialog.size(), QSize(400, 402));
    QCOMPARE(field(dialog, "lineEditRequestSalt")->toolTip(),
             "Input string should be like '" + ToolTipExample + "'");
    // The class name is read from the meta object, since the lookup as QLineEdit would also
    // succeed for a plain line edit.
    QCOMPARE(field(dialog, "lineEditPassword")->metaObject()->className(), "MyPasswordLineEdit");
    for (const char* name : {"lineEditShaStage1", "lineEditShaStage2", "lineEditLoginPsw"})
        QVERIFY(field(dialog, name)->isReadOnly());
    QCOMPARE(button(dialog, "pushButtonGenLoginPsw")->text(), QString("Generate LOGINPSW"));
    QCOMPARE(button(dialog, "pushButtonCopyCliplboard")->text(), QString("Copy to clipboard"));
    // The flags are compared as a whole, so a further standard button would fail here too.
    QCOMPARE(dialog.findChild<QDialogButtonBox*>("buttonBox")->standardButtons(), QDialogButtonBox::Close);
}

void TstMyLoginPswGeneratorForm::pastedChallenge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields"); // user name, nonce, salt
    // These must equal the texts pastedChallenge puts in first: a row that expects them says the
    // challenge was ignored and no field was touched.
    const QStringList kept = {"old user", "old nonce", "old salt"};
    QTest::newRow("tool tip example") << ToolTipExample << QStringList({"user", "2061538720416275014", "412093170"});
    QTest::newRow("five parts") << "INFO:REQUESTSALT:NONCE=1:SALT=2:INFO" << kept;
    QTest::newRow("lower-case first word") << "info:REQUESTSALT:USERNAME=u:NONCE=1:SALT=2:INFO" << kept;
    QTest::newRow("lower-case request") << "INFO:requestsalt:USERNAME=u:NONCE=1:SALT=2:INFO" << kept;
    QTest::newRow("no closing word") << "INFO:REQUESTSALT:USERNAME=u:NONCE=1:SALT=2:END" << kept;
    // Six parts are enough even without USERNAME. Keys are found by name and not by place: NONCE
    // and SALT are taken from the third and fourth part, ROLE is passed over, and the user name
    // stays as it was.
    QTest::newRow("another key instead of the user")
        << "INFO:REQUESTSALT:NONCE=7:SALT=8:ROLE=admin:INFO" << QStringList({"old user", "7", "8"});
    // Only the text between the first and second equals sign counts, so "ab=cd" gives "ab".
    QTest::newRow("equals sign in the salt")
        << "INFO:REQUESTSALT:USERNAME=u:NONCE=1:SALT=ab=cd:INFO" << QStringList({"u", "1", "ab"});
    // Parts are applied from left to right: NONCE is 1, then 9. With no SALT part the old salt
    // remains.
    QTest::newRow("later key wins")
        << "INFO:REQUESTSALT:USERNAME=u:NONCE=1:NONCE=9:INFO" << QStringList({"u", "9", "old salt"});
    // A key with nothing after the equals sign clears its field, unlike a missing key, which
    // leaves it.
    QTest::newRow("empty values")
        << "INFO:REQUESTSALT:USERNAME=:NONCE=:SALT=:INFO" << QStringList({"", "", ""});
}

void TstMyLoginPswGeneratorForm::pastedChallenge()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    MyLoginPswGeneratorForm dialog(nullptr);
    field(dialog, "lineEditUsername")->setText("old user");
    field(dialog, "lineEditNonce")->setText("old nonce");
    field(dialog, "lineEditSalt")->setText("old salt");
    // The old values have to be in place before this line, because setting the text is what
    // triggers the parsing.
    field(dialog, "lineEditRequestSalt")->setText(text);
    QCOMPARE(field(dialog, "lineEditUsername")->text(), fields.at(0));
    QCOMPARE(field(dialog, "lineEditNonce")->text(), fields.at(1));
    QCOMPARE(field(dialog, "lineEditSalt")->text(), fields.at(2));
}

void TstMyLoginPswGeneratorForm::challengeMovesFocusToPassword()
{
    MyLoginPswGeneratorForm dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field(dialog, "lineEditRequestSalt")->setFocus();
    // Typing sends one character at a time, so the form also meets each beginning of the text.
    // Neither these nor the finished five-part text may take the focus away.
    QTest::keyClicks(field(dialog, "lineEditRequestSalt"), "INFO:REQUESTSALT:NONCE=1:SALT=2:INFO");
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(field(dialog, "lineEditRequestSalt")));
    field(dialog, "lineEditRequestSalt")->setText(ToolTipExample);
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(field(dialog, "lineEditPassword")));
}

void TstMyLoginPswGeneratorForm::answerComputed_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("nonce");
    QTest::addColumn<QString>("salt");
    QTest::addColumn<QString>("stage1");
    QTest::addColumn<QString>("stage2");
    QTest::newRow("example") << "user" << "secret" << "2061538720416275014" << "412093170" << SecretStage1
                             << SecretStage2;
    QTest::newRow("all empty") << "" << "" << "" << "" << EmptyStage1 << EmptyStage2;
}

void TstMyLoginPswGeneratorForm::answerComputed()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, nonce);
    QFETCH(QString, salt);
    QFETCH(QString, stage1);
    QFETCH(QString, stage2);
    MyLoginPswGeneratorForm dialog(nullptr);
    // Focus is checked at the end, so the window is shown and active before anything is clicked.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field(dialog, "lineEditUsername")->setText(user);
    field(dialog, "lineEditPassword")->setText(password);
    field(dialog, "lineEditNonce")->setText(nonce);
    field(dialog, "lineEditSalt")->setText(salt);
    button(dialog, "pushButtonGenLoginPsw")->click();
    QCOMPARE(field(dialog, "lineEditShaStage1")->text(), stage1);
    QCOMPARE(field(dialog, "lineEditShaStage2")->text(), stage2);
    QCOMPARE(field(dialog, "lineEditLoginPsw")->text(), "LOGINPSW@" + user + ":" + stage2);
    // QLineEdit::setText leaves the cursor at the end of the text, so position 1 shows that the
    // form moves it there itself.
    QCOMPARE(field(dialog, "lineEditLoginPsw")->cursorPosition(), 1);
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(button(dialog, "pushButtonCopyCliplboard")));
}

void TstMyLoginPswGeneratorForm::enterComputes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("user name") << "lineEditUsername";
    QTest::newRow("password") << "lineEditPassword";
    QTest::newRow("nonce") << "lineEditNonce";
    QTest::newRow("salt") << "lineEditSalt";
}

// Return in any of the four input fields must compute like the button. User name and nonce stay
// empty in each row, so one expected digest fits them all.
void TstMyLoginPswGeneratorForm::enterComputes()
{
    QFETCH(QString, name);
    MyLoginPswGeneratorForm dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field(dialog, "lineEditPassword")->setText(QStringLiteral("pässwort"));
    field(dialog, "lineEditSalt")->setText("salt");
    // The temporary byte array lives until the end of this statement, long enough for the lookup.
    QLineEdit* target = field(dialog, name.toLatin1().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(field(dialog, "lineEditShaStage1")->text(), Utf8Stage1);
    // Return in a QDialog can also press a default button; here it must not close the dialog.
    QVERIFY(dialog.isVisible());
}

void TstMyLoginPswGeneratorForm::copyToClipboard()
{
    MyLoginPswGeneratorForm dialog(nullptr);
    // Generate has to come before Copy, for it produces the answer. The dialog needn't be shown,
    // as click() works on a hidden button that is enabled.
    button(dialog, "pushButtonGenLoginPsw")->click();
    button(dialog, "pushButtonCopyCliplboard")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), "LOGINPSW@:" + EmptyStage2);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
AMBERVAULT_TEST_WIDGETS(TstMyLoginPswGeneratorForm)
#include "tst_myloginpswgeneratorform.moc"
