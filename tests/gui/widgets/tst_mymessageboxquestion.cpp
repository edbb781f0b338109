#include "gui/widgets/mymessageboxquestion.h"

#include "support/testmain.h"

#include <QAbstractButton>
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
    const int yesNo = Q::Yes | Q::No;
    const int all = Q::Yes | Q::No | Q::Cancel;
    QTest::newRow("Yes") << yesNo << int(Q::No) << int(QMessageBox::Yes) << int(Q::IconQuestion) << true << int(Q::Yes);
    QTest::newRow("No") << yesNo << int(Q::No) << int(QMessageBox::No) << int(Q::IconCritical) << false << int(Q::No);
    QTest::newRow("Cancel") << all << int(Q::Cancel) << int(QMessageBox::Cancel) << int(Q::IconQuestion) << false
                            << int(Q::Cancel);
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
    QTimer::singleShot(0, this, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenIcon = int(box->icon());
        seenFormat = int(box->textFormat());
        seenDetails = box->detailedText();
        seenDefault = box->defaultButton();
        expectedDefault = box->button(defaultButton == MyUserQuestion::No ? QMessageBox::No : QMessageBox::Cancel);
        if (click < 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(click))->click();
    });
    MyMessageBoxQuestion asker;
    QCOMPARE(int(asker.ask(question)), answer);
    QCOMPARE(seenTitle, QStringLiteral("Title"));
    QCOMPARE(seenIcon, int(icon == MyUserQuestion::IconCritical ? QMessageBox::Critical : QMessageBox::Question));
    QCOMPARE(seenFormat, int(rich ? Qt::RichText : Qt::AutoText));
    QCOMPARE(seenDetails, QStringLiteral("details"));
    QVERIFY(seenDefault);
    QCOMPARE(seenDefault, expectedDefault);
}

AMBERVAULT_TEST_WIDGETS(TestMyMessageBoxQuestion)
#include "tst_mymessageboxquestion.moc"
