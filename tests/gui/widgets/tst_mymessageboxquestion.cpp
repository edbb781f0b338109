/*
 * Checks the class that puts questions to the user through real message boxes and file dialogs.
 * Such calls block until the dialog closes, so a test first queues a zero timer and then makes the
 * call; the timer fires in the dialog's own event loop, finds the active modal widget, inspects it
 * and answers it. What the timer sees is mostly copied into locals and compared after the call
 * returns. The last tested path replaces the real boxes with a scripted set of answers for the
 * length of a block.
 */
#include "gui/widgets/mymessageboxquestion.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestMyMessageBoxQuestion : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void dontShowAgain_data();
    void dontShowAgain();
    void execRunsDialogsOnly();
    void fileDialogGivesTheChosenPath();
    void currentIsTheInstalledScript();
    void boxShowsItsButtons_data();
    void boxShowsItsButtons();
};

void TestMyMessageBoxQuestion::answers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("click");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<int>("answer");

    using Q = MyUserQuestion;
    // Flags and enums are carried as plain int, the type of the table columns, and cast back when
    // the question is filled in.
    const int yesNo = Q::Yes | Q::No;
    const int all = Q::Yes | Q::No | Q::Cancel;
    QTest::newRow("Yes") << yesNo << int(Q::No) << int(QMessageBox::Yes) << int(Q::IconQuestion) << true << int(Q::Yes);
    QTest::newRow("No") << yesNo << int(Q::No) << int(QMessageBox::No) << int(Q::IconCritical) << false << int(Q::No);
    QTest::newRow("Cancel") << all << int(Q::Cancel) << int(QMessageBox::Cancel) << int(Q::IconQuestion) << false
                            << int(Q::Cancel);
    // A click value of -1 stands for pressing Escape, which must give the same answer as the
    // Cancel button.
    QTest::newRow("Escape with Cancel") << all << int(Q::Cancel) << -1 << int(Q::IconQuestion) << false << int(Q::Cancel);
}

void TestMyMessageBoxQuestion::answers()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, click);
    QFETCH(int, icon);
    QFETCH(bool, rich);
    QFETCH(int, answer);

    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::Icon(icon);
    question.title = QStringLiteral("Title");
    question.text = QStringLiteral("<b>Text</b>");
    question.richText = rich;
    question.detailedText = QStringLiteral("details");
    question.buttons = MyUserQuestion::Buttons(buttons);
    question.defaultButton = MyUserQuestion::Button(defaultButton);

    QString seenTitle;
    int seenIcon = -1;
    int seenFormat = -1;
    QAbstractButton* seenDefault = nullptr;
    QAbstractButton* expectedDefault = nullptr;
    QString seenDetails;
    // This has to be queued before ask is called, since ask does not return until the box has been
    // answered.
    QTimer::singleShot(0, this, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenIcon = int(box->icon());
        seenFormat = int(box->textFormat());
        seenDetails = box->detailedText();
        seenDefault = box->defaultButton();
        // The table uses No and Cancel as default buttons, so anything other than No is looked up
        // as Cancel. A new default button in the table needs a further case here.
        expectedDefault = box->button(defaultButton == MyUserQuestion::No ? QMessageBox::No : QMessageBox::Cancel);
        // Escape is sent as a key to the box, while the other answers click the matching standard
        // button.
        if (click < 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(click))->click();
    });
    MyMessageBoxQuestion asker;
    QCOMPARE(int(asker.ask(question)), answer);
    QCOMPARE(seenTitle, QStringLiteral("Title"));
    QCOMPARE(seenIcon, int(icon == MyUserQuestion::IconCritical ? QMessageBox::Critical : QMessageBox::Question));
    // Without the rich flag the format is AutoText, not plain text: Qt then decides from the text
    // itself, so markup such as "<b>" may still take effect.
    QCOMPARE(seenFormat, int(rich ? Qt::RichText : Qt::AutoText));
    QCOMPARE(seenDetails, QStringLiteral("details"));
    QVERIFY(seenDefault);
    // The buttons are compared by address, after the box has been answered; do not read through
    // these pointers here.
    QCOMPARE(seenDefault, expectedDefault);
}

void TestMyMessageBoxQuestion::boxShowsItsButtons_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("shown");
    using Q = MyUserQuestion;
    // A waiting box the caller closes: no button, not even an OK of its own.
    QTest::newRow("none") << int(Q::NoButton) << 0;
    QTest::newRow("Ok") << int(Q::Ok) << 1;
    QTest::newRow("Yes and No") << int(Q::Yes | Q::No) << 2;
}

// A created box shows the buttons asked for, once shown.
void TestMyMessageBoxQuestion::boxShowsItsButtons()
{
    QFETCH(int, buttons);
    QFETCH(int, shown);
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconInformation;
    question.title = QStringLiteral("Check device configuration");
    question.text = QStringLiteral("Please wait...");
    // No detailed text is set in this question, because QMessageBox would add a button for it and
    // raise the count.
    question.buttons = MyUserQuestion::Buttons(buttons);
    // The caller owns the created box, hence the unique_ptr.
    const std::unique_ptr<QMessageBox> box(MyMessageBoxQuestion::createBox(question));
    box->show();
    // The count is taken after showing on purpose: QMessageBox adds an OK button by itself at that
    // moment if none was set up, and the "none" case must stay at 0.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->buttons().size(), shown);
}

void TestMyMessageBoxQuestion::dontShowAgain_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("expected");

    QTest::newRow("left unticked") << false << false << false;
    QTest::newRow("ticked") << false << true << true;
    // "tick" means one click, which toggles: a box that starts checked ends unchecked, so the
    // result is false.
    QTest::newRow("shown ticked, unticked") << true << true << false;
}

void TestMyMessageBoxQuestion::dontShowAgain()
{
    QFETCH(bool, initial);
    QFETCH(bool, tick);
    QFETCH(bool, expected);

    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconInformation;
    question.title = QStringLiteral("Welcome");
    question.text = QStringLiteral("Hello");
    question.informativeText = QStringLiteral("More");
    question.buttons = MyUserQuestion::Ok;

    QString seenInformative;
    QString seenCheckText;
    int seenIcon = -1;
    QTimer::singleShot(0, this, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenInformative = box->informativeText();
        seenIcon = int(box->icon());
        // The check box is found by its object name, which the dialog code has to keep.
        auto* check = box->findChild<QCheckBox*>(QStringLiteral("checkBoxDontShow"));
        QVERIFY(check);
        seenCheckText = check->text();
        QCOMPARE(check->isChecked(), initial);
        if (tick)
            check->click();
        box->button(QMessageBox::Ok)->click();
    });
    // The flag works both ways: its value on entry sets the check box, and the state of the check
    // box on closing is written back.
    bool dontShow = initial;
    MyMessageBoxQuestion asker;
    QCOMPARE(asker.askDontShowAgain(question, dontShow), MyUserQuestion::Ok);
    QCOMPARE(dontShow, expected);
    QCOMPARE(seenInformative, QStringLiteral("More"));
    QCOMPARE(seenIcon, int(QMessageBox::Information));
    QCOMPARE(seenCheckText, QStringLiteral("Don't show this dialog again"));
}

void TestMyMessageBoxQuestion::execRunsDialogsOnly()
{
    MyMessageBoxQuestion asker;
    QDialog dialog;
    // Queued first, so that accept runs inside the event loop that exec starts.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    QCOMPARE(asker.exec(&dialog), int(QDialog::Accepted));

    QObject notADialog;
    // Just the start of the warning is fixed; the pattern accepts whatever follows. An object that
    // is no dialog has to come back as Rejected without waiting for the user.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not a dialog to run:"));
    QCOMPARE(asker.exec(&notADialog), int(QDialog::Rejected));
}

void TestMyMessageBoxQuestion::fileDialogGivesTheChosenPath()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("house.obx"));
    // The file must exist, because a dialog for opening accepts existing files. The temporary
    // QFile closes it again at the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    QTimer::singleShot(0, this, [&]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(path);
        // accept is protected in QFileDialog, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    MyMessageBoxQuestion asker;
    QCOMPARE(asker.getOpenFileName({QStringLiteral("Open"), folder.path(), QStringLiteral("Projects (*.obx)")}), path);

    QTimer::singleShot(0, this, [&]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->reject();
    });
    // A cancelled dialog gives an empty path, which is how a caller tells it from a choice.
    QCOMPARE(asker.getSaveFileName({QStringLiteral("Save"), folder.path(), QString()}), QString());
}

void TestMyMessageBoxQuestion::currentIsTheInstalledScript()
{
    // The address of the default asker is kept, so the end of the test can show that the very same
    // object is back.
    MyUserQuestion* boxes = &MyMessageBoxQuestion::current();
    QVERIFY(dynamic_cast<MyMessageBoxQuestion*>(boxes));
    {
        // The block limits the life of the script: its single prepared answer is Yes, and when it
        // is destroyed the default asker must be current again.
        TestUserQuestion script({MyUserQuestion::Yes});
        script.install();
        QCOMPARE(&MyMessageBoxQuestion::current(), static_cast<MyUserQuestion*>(&script));
        MyUserQuestion::Question question;
        question.title = QStringLiteral("Q");
        QCOMPARE(MyMessageBoxQuestion::current().ask(question), MyUserQuestion::Yes);
        // The script also records what it was asked, here one question.
        QCOMPARE(script.asked.size(), 1);
    }
    QCOMPARE(&MyMessageBoxQuestion::current(), boxes);
}

AMBERVAULT_TEST_WIDGETS(TestMyMessageBoxQuestion)
#include "tst_mymessageboxquestion.moc"
