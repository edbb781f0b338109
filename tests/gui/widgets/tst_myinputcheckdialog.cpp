/*
 * Builds the dialog with known values and reaches its widgets by object name, as a user would meet
 * them: field, check box and buttons. The tests cover the construction for several echo modes, the
 * two change signals, the values after the dialog has closed, and the width needed by the title.
 * The values are read through getText and getChecked, which must follow the widgets at any moment
 * and not only after OK.
 */
#include "gui/widgets/myinputcheckdialog.h"
#include "gui/widgets/mypasswordlineedit.h"
#include "gui/widgets/mywindowtitle.h"

#include "support/testmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestMyInputCheckDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void construction_data();
    void construction();
    void textSignalsOnlyOnChange();
    void checkSignalsOnlyOnChange();
    void valuesOutliveTheRun_data();
    void valuesOutliveTheRun();
    void titleIsShownWhole_data();
    void titleIsShownWhole();

private:
    // The dialog has no parent, so the caller owns it. It starts with the text "Lamp" and a
    // checked box, and the tests on changes count from those two values.
    static MyInputCheckDialog* make(QLineEdit::EchoMode echo = QLineEdit::Normal, const QString& checkText = "Also")
    {
        return new MyInputCheckDialog(nullptr, "Rename item", "New name:", echo, "Lamp", checkText, true);
    }
};

void TestMyInputCheckDialog::construction_data()
{
    QTest::addColumn<int>("echo");
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("checkText");
    QTest::newRow("normal") << int(QLineEdit::Normal) << false << "Also apply to input";
    // NoEcho and PasswordEchoOnEdit hide text as well, yet they must keep a plain line edit; only
    // Password brings in MyPasswordLineEdit.
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << false << "Also apply to input";
    QTest::newRow("password on edit") << int(QLineEdit::PasswordEchoOnEdit) << false << "x";
    QTest::newRow("password") << int(QLineEdit::Password) << true << "x";
    // The box must be present and visible even when it has no text.
    QTest::newRow("empty check text") << int(QLineEdit::Normal) << false << "";
}

void TestMyInputCheckDialog::construction()
{
    QFETCH(int, echo);
    QFETCH(bool, password);
    QFETCH(QString, checkText);
    std::unique_ptr<MyInputCheckDialog> dialog(make(QLineEdit::EchoMode(echo), checkText));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename item"));
    // The object names are part of what is tested: renaming a widget in the dialog makes these
    // lookups return null.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QVERIFY(edit);
    QCOMPARE(qobject_cast<MyPasswordLineEdit*>(edit) != nullptr, password);
    // The password field keeps its own echo; the others show the mode given.
    QCOMPARE(edit->echoMode(), password ? QLineEdit::Password : QLineEdit::EchoMode(echo));
    QCOMPARE(edit->text(), QStringLiteral("Lamp"));
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(label->text(), QStringLiteral("New name:"));
    QCOMPARE(label->buddy(), edit);
    // A fixed vertical policy keeps the label at its own height when the dialog has height to
    // spare.
    QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    auto* check = dialog->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QCOMPARE(check->text(), checkText);
    QVERIFY(check->isChecked());
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Lets the layout set both the least and the greatest size of the dialog.
    QCOMPARE(dialog->layout()->sizeConstraint(), QLayout::SetMinAndMaxSize);
    // indexOf gives -1 for a widget outside the layout, so these four lines prove membership as
    // well as order.
    QCOMPARE(dialog->layout()->indexOf(label), 0);
    QCOMPARE(dialog->layout()->indexOf(edit), 1);
    QCOMPARE(dialog->layout()->indexOf(check), 2);
    QCOMPARE(dialog->layout()->indexOf(buttons), 3);
    // Needed before the next check, since isVisible is false for a child of a window that is not
    // shown.
    dialog->show();
    QVERIFY(check->isVisible());
    QCOMPARE(dialog->getText(), QStringLiteral("Lamp"));
    QCOMPARE(dialog->getChecked(), true);
}

void TestMyInputCheckDialog::textSignalsOnlyOnChange()
{
    std::unique_ptr<MyInputCheckDialog> dialog(make());
    QSignalSpy changed(dialog.get(), &MyInputCheckDialog::textValueChanged);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    // The field already holds this text, so no signal may follow.
    edit->setText(QStringLiteral("Lamp"));
    QCOMPARE(changed.count(), 0);
    // Puts the cursor behind the last letter, so the key press gives "Lamps" and the Backspace
    // removes that same letter.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_S);
    QCOMPARE(dialog->getText(), QStringLiteral("Lamps"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Two edits, two signals: first "Lamps", then "Lamp". Going back to the first text still
    // counts as a change.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("Lamp"));
    QCOMPARE(dialog->getText(), QStringLiteral("Lamp"));
}

void TestMyInputCheckDialog::checkSignalsOnlyOnChange()
{
    std::unique_ptr<MyInputCheckDialog> dialog(make());
    QSignalSpy changed(dialog.get(), &MyInputCheckDialog::checkValueChanged);
    auto* check = dialog->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    // The box starts checked, so this changes nothing.
    check->setChecked(true);
    QCOMPARE(changed.count(), 0);
    // Two clicks lead from true to false and back, so the first signal carries false and the
    // dialog ends as it began.
    check->click();
    check->click();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(dialog->getChecked(), true);
}

void TestMyInputCheckDialog::valuesOutliveTheRun_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("rejected") << false;
}

void TestMyInputCheckDialog::valuesOutliveTheRun()
{
    QFETCH(bool, accept);
    std::unique_ptr<MyInputCheckDialog> dialog(make());
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Hall"));
    dialog->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(false);
    // exec() blocks, so the click is queued beforehand and runs once the dialog's event loop has
    // started. The dialog is the timer's context object, so the click is dropped if the dialog is
    // gone.
    QTimer::singleShot(0, dialog.get(), [&dialog, accept]() {
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(dialog->exec(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // Cancel does not put the old values back: both rows read "Hall" and false. A caller has to
    // look at the result of exec() before using them.
    QCOMPARE(dialog->getText(), QStringLiteral("Hall"));
    QCOMPARE(dialog->getChecked(), false);
}

void TestMyInputCheckDialog::titleIsShownWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("rename") << "Rename item";
    QTest::newRow("long title") << "Name of the output and of its input";
}

// The dialog sizes itself from its layout: it is still wide enough for its title.
void TestMyInputCheckDialog::titleIsShownWhole()
{
    QFETCH(QString, title);
    // Built directly because make() fixes the title.
    MyInputCheckDialog dialog(nullptr, title, "New name:", QLineEdit::Normal, "Lamp", "Also", true);
    // show() then does the layout work without putting a window on the screen.
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    // Lets waiting layout events run, so the width read next is the settled one.
    QCoreApplication::processEvents();
    QVERIFY2(dialog.width() >= MyWindowTitle::neededWidth(title), qPrintable(QString::number(dialog.width())));
}

AMBERVAULT_TEST_WIDGETS(TestMyInputCheckDialog)
#include "tst_myinputcheckdialog.moc"
