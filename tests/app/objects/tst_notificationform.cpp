#include "app/objects/notificationform.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/params/myparamglobal.h"
#include "objectformfixture.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace ObjectFormFixture;

namespace NotificationFormTest {

QPushButton* okButton(NotificationForm& form)
{
    return child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok);
}

QLineEdit* field(NotificationForm& form, const char* name)
{
    return child<QLineEdit>(form, name);
}

// "name|title|text|push mail sms" of a notification.
QString describeNotification(const MyCloudNotificationObj& notification)
{
    return QStringLiteral("%1|%2|%3|%4%5%6")
        .arg(notification.getName(), notification.getTitle(), notification.getNotification())
        .arg(notification.getsendPush())
        .arg(notification.getSendmail())
        .arg(notification.getSendsms());
}

// A project holding count notifications, unmodified.
struct NotificationProject : Project
{
    explicit NotificationProject(int count)
    {
        for (int n = 1; n <= count; ++n) {
            MyCloudNotificationObj* notification = project->createNewCloudNotification();
            notification->setName(QStringLiteral("Alarm %1").arg(n));
            notification->setTitle(QStringLiteral("Title %1").arg(n));
            notification->setNotification(QStringLiteral("Text %1").arg(n));
        }
        project->setModified(false);
    }
    MyCloudNotificationObj* first() const { return project->getCloudNotifs().value(0); }
};

} // namespace NotificationFormTest

using namespace NotificationFormTest;

class TestNotificationForm : public QObject
{
    Q_OBJECT

private slots:
    void newNotificationNamedAfterCount();
    void okFollowsTheThreeTexts_data();
    void okFollowsTheThreeTexts();
    void cloudWarning_data();
    void cloudWarning();
    void okWritesExistingOnce();
    void cancelChangesNothing();
    void noDestinationGetsPush();
    void returnMovesFocus_data();
    void returnMovesFocus();
    void withoutProjectRejects();
};

void TestNotificationForm::newNotificationNamedAfterCount()
{
    NotificationProject install(2);
    NotificationForm form(nullptr, install.project.get(), nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Notifications"));
    QCOMPARE(field(form, "lineEditName")->text(), QStringLiteral("Notification#3"));
    QCOMPARE(field(form, "lineEditName")->selectedText(), QStringLiteral("Notification#3"));
    QVERIFY(field(form, "lineEditTitle")->text().isEmpty());
    QVERIFY(child<QGroupBox>(form, "GbDestination")->isHidden());
    QVERIFY(!okButton(form)->isEnabled());
    QVERIFY(form.minimumWidth() >= 500);

    QTest::keyClicks(field(form, "lineEditTitle"), QStringLiteral("Door"));
    QTest::keyClicks(field(form, "lineEditNotification"), QStringLiteral("Front door opened"));
    QVERIFY(okButton(form)->isEnabled());
    okButton(form)->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(install.project->getCloudNotifs().size(), 3);
    MyCloudNotificationObj* created = install.project->getCloudNotifs().last();
    QCOMPARE(form.getNotification(), created);
    // Push only, as the form's defaults.
    QCOMPARE(describeNotification(*created), QStringLiteral("Notification#3|Door|Front door opened|100"));
    QVERIFY(install.project->isModified());
}

void TestNotificationForm::okFollowsTheThreeTexts_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("title cleared") << "lineEditTitle" << "" << false;
    QTest::newRow("name cleared") << "lineEditName" << "" << false;
    QTest::newRow("text cleared") << "lineEditNotification" << "" << false;
    QTest::newRow("title of spaces") << "lineEditTitle" << "   " << true;
    QTest::newRow("text of one space") << "lineEditNotification" << " " << true;
}

void TestNotificationForm::okFollowsTheThreeTexts()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    NotificationProject install(1);
    NotificationForm form(nullptr, install.project.get(), install.first());
    QVERIFY(okButton(form)->isEnabled());
    QLineEdit* edit = field(form, qPrintable(fieldName));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QVERIFY(!okButton(form)->isEnabled());
    QTest::keyClicks(edit, text);
    QCOMPARE(okButton(form)->isEnabled(), enabled);
    if (enabled)
        return;
    QTest::keyClicks(edit, QStringLiteral("x"));
    QVERIFY(okButton(form)->isEnabled());
}

void TestNotificationForm::cloudWarning_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("not answered") << int(MyParamGlobal::CloudNotAnswered) << true;
    QTest::newRow("refused") << 0 << true;
    QTest::newRow("allowed") << 1 << false;
}

void TestNotificationForm::cloudWarning()
{
    QFETCH(int, allowed);
    QFETCH(bool, shown);
    NotificationProject install(1);
    install.project->getParamGlobal().setCloudAllowed(qint8(allowed));
    NotificationForm form(nullptr, install.project.get(), install.first());
    auto* warning = child<QLabel>(form, "lbCloudWarn");
    QCOMPARE(!warning->isHidden(), shown);
    QCOMPARE(warning->text(), QStringLiteral("The Zorvanis cloud is not enabled. Notifications will not work. The "
                                             "access to the Zorvanis cloud must be enabled in the regional settings "
                                             "dialog !"));
    // Editing still works without the cloud.
    QVERIFY(okButton(form)->isEnabled());
}

void TestNotificationForm::okWritesExistingOnce()
{
    NotificationProject install(2);
    MyCloudNotificationObj* edited = install.first();
    edited->setSendmail(true);
    edited->setSendsms(true);
    edited->setSendPush(false);
    NotificationForm form(nullptr, install.project.get(), edited);
    QCOMPARE(field(form, "lineEditName")->text(), QStringLiteral("Alarm 1"));
    QCOMPARE(field(form, "lineEditTitle")->text(), QStringLiteral("Title 1"));
    QCOMPARE(field(form, "lineEditNotification")->text(), QStringLiteral("Text 1"));
    QVERIFY(!child<QCheckBox>(form, "checkBoxNotif")->isChecked());
    QVERIFY(child<QCheckBox>(form, "checkBoxMail")->isChecked());
    field(form, "lineEditTitle")->selectAll();
    QTest::keyClicks(field(form, "lineEditTitle"), QStringLiteral("Flood"));
    // Nothing is written while the dialog runs.
    QCOMPARE(edited->getTitle(), QStringLiteral("Title 1"));
    QSignalSpy accepted(&form, &QDialog::accepted);
    okButton(form)->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(describeNotification(*edited), QStringLiteral("Alarm 1|Flood|Text 1|011"));
    QCOMPARE(install.project->getCloudNotifs().size(), 2);
    QCOMPARE(form.getNotification(), edited);
    // The opener marks the project; the dialog creates nothing.
    QVERIFY(!install.project->isModified());
}

void TestNotificationForm::cancelChangesNothing()
{
    NotificationProject install(2);
    {
        NotificationForm form(nullptr, install.project.get(), nullptr);
        QTest::keyClicks(field(form, "lineEditTitle"), QStringLiteral("Door"));
        QTest::keyClicks(field(form, "lineEditNotification"), QStringLiteral("Open"));
        child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
    QCOMPARE(install.project->getCloudNotifs().size(), 2);
    const QString before = describeNotification(*install.first());
    NotificationForm form(nullptr, install.project.get(), install.first());
    field(form, "lineEditName")->setText(QStringLiteral("Changed"));
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(describeNotification(*install.first()), before);
    QVERIFY(!install.project->isModified());
}

void TestNotificationForm::noDestinationGetsPush()
{
    NotificationProject install(1);
    MyCloudNotificationObj* edited = install.first();
    edited->setSendPush(false);
    NotificationForm form(nullptr, install.project.get(), edited);
    QTest::ignoreMessage(QtWarningMsg, "no destination are selected, -> enable push notification ");
    okButton(form)->click();
    QCOMPARE(describeNotification(*edited), QStringLiteral("Alarm 1|Title 1|Text 1|100"));
}

void TestNotificationForm::returnMovesFocus_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new, OK off") << false;
    QTest::newRow("existing, OK on") << true;
}

void TestNotificationForm::returnMovesFocus()
{
    QFETCH(bool, existing);
    NotificationProject install(existing ? 1 : 0);
    NotificationForm form(nullptr, install.project.get(), install.first());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), field(form, "lineEditName"));
    QTest::keyClick(field(form, "lineEditName"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field(form, "lineEditTitle"));
    QTest::keyClick(field(form, "lineEditTitle"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field(form, "lineEditNotification"));
    QVERIFY(form.isVisible());
    // In the text field Return reaches the default button.
    QTest::keyClick(field(form, "lineEditNotification"), Qt::Key_Return);
    QCOMPARE(form.isVisible(), !existing);
    QCOMPARE(install.project->getCloudNotifs().size(), existing ? 1 : 0);
}

void TestNotificationForm::withoutProjectRejects()
{
    QTest::ignoreMessage(QtWarningMsg, "No Obx provided, abort opening");
    NotificationForm form(nullptr, nullptr, nullptr);
    QSignalSpy finished(&form, &QDialog::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

AMBERVAULT_TEST_WIDGETS(TestNotificationForm)

#include "tst_notificationform.moc"
