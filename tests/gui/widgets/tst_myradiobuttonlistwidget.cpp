#include "gui/widgets/myradiobuttonlistwidget.h"
#include "support/testmain.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

class TestMyRadioButtonListWidget : public QObject
{
    Q_OBJECT

private slots:
    void refreshAddsEachButtonOnce();
    void clicksFromUnknownSenders();
    void uncheckedClickSendsNothing();
};

void TestMyRadioButtonListWidget::refreshAddsEachButtonOnce()
{
    MyRadioButtonListWidget list;
    auto* first = new QRadioButton(&list);
    list.radioButtons().append(first);
    list.refreshUi();
    auto* second = new QRadioButton(&list);
    list.radioButtons().append(second);
    list.refreshUi();
    list.refreshUi();
    auto* column = list.findChild<QVBoxLayout*>(QStringLiteral("vlRadioList"));
    QVERIFY(column);
    QCOMPARE(column->count(), 2);
    QCOMPARE(column->itemAt(0)->widget(), first);
    QCOMPARE(column->itemAt(1)->widget(), second);
}

void TestMyRadioButtonListWidget::clicksFromUnknownSenders()
{
    MyRadioButtonListWidget list;
    QSignalSpy changed(&list, &MyRadioButtonListWidget::radioButtonChanged);
    QRadioButton stranger;
    stranger.setProperty("data", 7);
    connect(&stranger, &QRadioButton::clicked, &list, &MyRadioButtonListWidget::cb_radioButtonClicked);
    QTest::ignoreMessage(QtWarningMsg, "Signal from a radio button that is not in know list. Abort");
    emit stranger.clicked(true);

    QTest::ignoreMessage(QtWarningMsg, "Sender is not a QRadioButton");
    QMetaObject::invokeMethod(&list, "cb_radioButtonClicked", Q_ARG(bool, true));
    QCOMPARE(changed.size(), 0);
    QVERIFY(!list.getCurrentValue().isValid());
}

void TestMyRadioButtonListWidget::uncheckedClickSendsNothing()
{
    MyRadioButtonListWidget list;
    auto* button = new QRadioButton(&list);
    button->setProperty("data", 3);
    connect(button, &QRadioButton::clicked, &list, &MyRadioButtonListWidget::cb_radioButtonClicked);
    list.radioButtons().append(button);
    list.refreshUi();
    QSignalSpy changed(&list, &MyRadioButtonListWidget::radioButtonChanged);
    QTest::ignoreMessage(QtDebugMsg, "Button has been unchecked (or is not checkable) do not send his property");
    emit button->clicked(false);
    QCOMPARE(changed.size(), 0);
    list.select(3);
    QCOMPARE(list.getCurrentValue(), QVariant(3));
    QCOMPARE(changed.size(), 1);
}

AMBERVAULT_TEST_WIDGETS(TestMyRadioButtonListWidget)
#include "tst_myradiobuttonlistwidget.moc"
