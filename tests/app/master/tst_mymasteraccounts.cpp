/*
 * Follows one account's permission number from the table to the account sent back. The account is
 * written into a table row, read back as credentials, opened in the editor by a driver that acts
 * as the user, and returned with a new password. At each stop the number or its text is compared
 * with the row's expectation, so a value lost on the way shows where it went missing.
 */
#include "app/master/mymasteraccounts.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

// The accounts page of both master dialogs over a permission its editor does
// not offer: the row names it, and a new password sent for the account keeps
// it unless the user chooses another.
class TestMyMasterAccounts : public QObject
{
    Q_OBJECT

private slots:
    void storedPermissionShownAndKept_data();
    void storedPermissionShownAndKept();
};

void TestMyMasterAccounts::storedPermissionShownAndKept_data()
{
    // An empty "choice" means the user leaves the permission alone; "written" is the number
    // expected in the account sent.
    QTest::addColumn<bool>("withAmbervault");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<int>("written");
    // Each stored permission runs for both values of the constructor's flag, since the two dialogs
    // must treat it alike.
    for (const bool master : {true, false}) {
        const QString dialog = master ? QStringLiteral("master: ") : QStringLiteral("network master: ");
        const auto name = [&dialog](const char* what) { return qPrintable(dialog + QLatin1String(what)); };
        QTest::newRow(name("operator")) << master << 2 << "" << "Viewer (read-only)" << "Operator" << 2;
        QTest::newRow(name("permission 4")) << master << 4 << "" << "Unknown (4)" << "Unknown (4)" << 4;
        QTest::newRow(name("permission 2^31 - 1")) << master << 0x7fffffff << "" << "Unknown (2147483647)"
                                                   << "Unknown (2147483647)" << 0x7fffffff;
        // Numbers outside the known ones are shown in decimal with their sign and come back
        // unchanged, -5 as well as 2147483647, the largest 32-bit int.
        QTest::newRow(name("permission -5")) << master << -5 << "" << "Unknown (-5)" << "Unknown (-5)" << -5;
        QTest::newRow(name("viewer")) << master << 3 << "" << "Viewer (read-only)" << "Viewer (read-only)" << 3;
        QTest::newRow(name("administrator")) << master << 1 << "" << "Administrator" << "Administrator" << 1;
        QTest::newRow(name("permission 4, Disabled chosen"))
            << master << 4 << "Disabled" << "Unknown (4)" << "Unknown (4)" << 0;
        // Table and editor word permission 2 differently: "Viewer (read-only)" in the row,
        // "Operator" in the editor. Choosing the viewer entry therefore does change the number,
        // from 2 to 3.
        QTest::newRow(name("operator, Viewer chosen"))
            << master << 2 << "Viewer (read-only)" << "Viewer (read-only)" << "Operator" << 3;
    }
}

void TestMyMasterAccounts::storedPermissionShownAndKept()
{
    QFETCH(bool, withAmbervault);
    QFETCH(int, stored);
    QFETCH(QString, choice);
    QFETCH(QString, rowText);
    QFETCH(QString, editorText);
    QFETCH(int, written);
    const MyMasterAccounts accounts(withAmbervault);
    MyAceItem account;
    account.setUserName(QStringLiteral("zoe"));
    account.setService(MyMasterAccounts::ServicePlainWire);
    account.setPermission(MyAceItem::Permission(stored));
    QTableView view;
    QStandardItemModel model;
    view.setModel(&model);
    accounts.fillTable(&view, &model, {{account.getUserName(), account}});
    QCOMPARE(model.item(0, accounts.permissionColumn())->text(), rowText);

    MyMasterAccounts::Credentials credentials;
    QVERIFY(accounts.readRow(&model, 0, credentials));
    // The number must come from what the row stores and not from its text: for 2 the text reads
    // like that of 3.
    QCOMPARE(int(credentials.permission), stored);
    TestUserQuestion answers;
    QString shown;
    // The driver captures the local variables by reference and runs inside editCredentials, so
    // they must live until that call returns.
    answers.setDriver(QStringLiteral("credentialsDialog"), [&](QObject* object) {
        auto* editor = static_cast<QDialog*>(object);
        auto* permissions = editor->findChild<QComboBox*>(QStringLiteral("comboBoxPermission"));
        // Read before any key is pressed, so this is the text the editor opens with.
        shown = permissions->currentText();
        if (!choice.isEmpty()) {
            permissions->setFocus();
            // Only Up is pressed, so a choice has to stand above the opening entry. Index 0 ends
            // the loop when the text is never met, and the check of "written" then fails.
            while (permissions->currentText() != choice && permissions->currentIndex() > 0)
                QTest::keyClick(permissions, Qt::Key_Up);
        }
        QTest::keyClicks(editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword")), QStringLiteral("pw"));
        auto* buttons = editor->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxCredentials"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return editor->result();
    });
    answers.install();
    MyAceItem sent;
    QVERIFY(accounts.editCredentials(nullptr, credentials, false, sent));
    QCOMPARE(shown, editorText);
    // A permission the editor doesn't offer must not lead to a question.
    QVERIFY(answers.asked.isEmpty());
    QCOMPARE(int(sent.getPermission()), written);
    // editCredentials also updates the credentials passed in, so they must agree with the account
    // sent.
    QCOMPARE(int(credentials.permission), written);
    QCOMPARE(sent.getUserName(), QStringLiteral("zoe"));
}

AMBERVAULT_TEST_WIDGETS(TestMyMasterAccounts)
#include "tst_mymasteraccounts.moc"
