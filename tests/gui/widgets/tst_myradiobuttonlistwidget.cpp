/*
 * Tests a widget that shows a column of radio buttons and reports the value of the chosen one.
 * Each button carries its value in the dynamic property "data"; the owner appends it to the
 * widget's list, connects its click to the widget's slot and calls refreshUi to place it. Clicks
 * by mouse and calls to select both end in the radioButtonChanged signal, and current() gives the
 * checked value or an invalid variant. Enabling works by value or for all buttons at once and
 * leaves the choice as it is.
 */
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "support/testmain.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace RadioListTest {

// Fills the list the way a factory does, one button per value.
QList<QRadioButton*> fill(MyRadioButtonListWidget& list, const QVariantList& values,
                          const QList<bool>& enabled = {})
{
    QList<QRadioButton*> made;
    for (int i = 0; i < values.size(); ++i) {
        // The list is the parent and so owns the buttons; the returned pointers are good only
        // while the list lives. The shared parent also makes the buttons exclude each other.
        auto* button = new QRadioButton(QStringLiteral("entry %1").arg(i), &list);
        button->setProperty("data", values.at(i));
        button->setToolTip(QStringLiteral("factory tip"));
        // A short or missing enabled list is filled up with true, so most tests need not pass one.
        button->setEnabled(i < enabled.size() ? enabled.at(i) : true);
        QObject::connect(button, &QRadioButton::clicked, &list, &MyRadioButtonListWidget::cb_radioButtonClicked);
        // The append goes to the widget's own list through the returned reference; refreshUi then
        // places what is new there.
        list.radioButtons().append(button);
        list.refreshUi();
        made.append(button);
    }
    return made;
}

} // namespace RadioListTest

class TestMyRadioButtonListWidget : public QObject
{
    Q_OBJECT

private slots:
    void formOfAFreshWidget();
    void refreshAddsEachButtonOnce();
    void clicksFromUnknownSenders();
    void uncheckedClickSendsNothing();
    void selectEmitsAgainForTheCheckedValue();
    void selectChecksTheFirstOfEqualValues();
    void selectOnEmptyOrDisabled_data();
    void selectOnEmptyOrDisabled();
    void enablingByValueChangesEveryMatch();
    void enablingAllKeepsTheChoice();
};

void TestMyRadioButtonListWidget::formOfAFreshWidget()
{
    MyRadioButtonListWidget list;
    QCOMPARE(list.objectName(), QStringLiteral("MyRadioButtonListWidget"));
    QCOMPARE(list.size(), QSize(144, 300));
    QCOMPARE(list.windowTitle(), QStringLiteral("Form"));
    // With no button checked, the value is an invalid variant, which differs from a button whose
    // value is 0 or empty.
    QVERIFY(!list.current().isValid());
    auto* outer = qobject_cast<QVBoxLayout*>(list.layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    auto* column = list.findChild<QVBoxLayout*>(QStringLiteral("vlRadioList"));
    QVERIFY(column);
    QCOMPARE(column->spacing(), 10);
    QCOMPARE(outer->indexOf(column), 0);

    QWidget owner;
    // Having a parent must not change the object name; owner deletes this one.
    auto* named = new MyRadioButtonListWidget(&owner);
    QCOMPARE(named->objectName(), QStringLiteral("MyRadioButtonListWidget"));
}

void TestMyRadioButtonListWidget::refreshAddsEachButtonOnce()
{
    MyRadioButtonListWidget list;
    auto* first = new QRadioButton(&list);
    list.radioButtons().append(first);
    list.refreshUi();
    auto* second = new QRadioButton(&list);
    list.radioButtons().append(second);
    list.refreshUi();
    // This call finds nothing new. The column must still hold two entries, in the order of the
    // list.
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
    // Has to be set before the click. It also fails the test if the warning never comes, so it
    // checks the message as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, "Signal from a radio button that is not in know list. Abort");
    // The signal is emitted directly, so the slot sees a real radio button as sender, but one that
    // was never appended to the list.
    emit stranger.clicked(true);

    QTest::ignoreMessage(QtWarningMsg, "Sender is not a QRadioButton");
    // A call by name comes from no signal, so the slot has no sender to turn into a radio button.
    QMetaObject::invokeMethod(&list, "cb_radioButtonClicked", Q_ARG(bool, true));
    QCOMPARE(changed.size(), 0);
    QVERIFY(!list.current().isValid());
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
    // Emitting by hand gives the slot a false state, which a mouse click on a lone radio button
    // would not produce.
    emit button->clicked(false);
    QCOMPARE(changed.size(), 0);
    list.select(3);
    QCOMPARE(list.current(), QVariant(3));
    // One signal in all: the select reports, which shows that the button is wired up and that the
    // silence before came from the false state.
    QCOMPARE(changed.size(), 1);
}

void TestMyRadioButtonListWidget::selectEmitsAgainForTheCheckedValue()
{
    MyRadioButtonListWidget list;
    const QList<QRadioButton*> buttons = RadioListTest::fill(list, {1, 2});
    // Shown so that the buttons are laid out and the mouse clicks further down land on them.
    list.show();
    QSignalSpy changed(&list, &MyRadioButtonListWidget::radioButtonChanged);
    list.select(2);
    // The button is already checked, yet the value is reported again; a handler must cope with
    // repeats of the same value.
    list.select(2);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0), QVariant(2));
    QVERIFY(buttons.at(1)->isChecked());

    // A click on the checked button reports it again as well.
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    // Two selects and one click make three.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(list.current(), QVariant(2));
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QCOMPARE(list.current(), QVariant(1));
    // Checking one button unchecks its sibling, so current() has a single answer.
    QVERIFY(!buttons.at(1)->isChecked());
}

void TestMyRadioButtonListWidget::selectChecksTheFirstOfEqualValues()
{
    MyRadioButtonListWidget list;
    const QList<QRadioButton*> buttons = RadioListTest::fill(list, {5, 9, 5});
    QSignalSpy changed(&list, &MyRadioButtonListWidget::radioButtonChanged);
    // Buttons 0 and 2 both hold 5. The search stops at the first match, so just one signal is sent
    // and button 2 stays unchecked.
    list.select(5);
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(!buttons.at(2)->isChecked());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(list.current(), QVariant(5));
}

void TestMyRadioButtonListWidget::selectOnEmptyOrDisabled_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty list") << QVariantList{} << QList<bool>{}
                                << QStringLiteral("Given property in userData is not in list !");
    // The test asks for 3 in each row, and neither 1 nor 2 matches it.
    QTest::newRow("unknown value") << QVariantList{1, 2} << QList<bool>{true, true}
                                   << QStringLiteral("Given property in userData is not in list !");
    // A disabled action must never become the link's choice.
    QTest::newRow("disabled button") << QVariantList{4, 3} << QList<bool>{true, false}
                                     << QStringLiteral("Given property belongs to a disabled button, not selected");
}

void TestMyRadioButtonListWidget::selectOnEmptyOrDisabled()
{
    QFETCH(QVariantList, values);
    QFETCH(QList<bool>, enabled);
    QFETCH(QString, message);

    MyRadioButtonListWidget list;
    const QList<QRadioButton*> buttons = RadioListTest::fill(list, values, enabled);
    QSignalSpy changed(&list, &MyRadioButtonListWidget::radioButtonChanged);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    list.select(3);
    QCOMPARE(changed.size(), 0);
    QVERIFY(!list.current().isValid());
    // A refused select must leave no button checked; for the empty list there is nothing to go
    // through.
    for (QRadioButton* button : buttons)
        QVERIFY(!button->isChecked());
}

void TestMyRadioButtonListWidget::enablingByValueChangesEveryMatch()
{
    MyRadioButtonListWidget list;
    const QList<QRadioButton*> buttons = RadioListTest::fill(list, {5, 9, 5});
    // Unlike select, which stops at the first match, this reaches buttons 0 and 2 and leaves the 9
    // between them as it was.
    list.setEnabled(5, false, QStringLiteral("Not with DALI broadcast"));
    QVERIFY(!buttons.at(0)->isEnabled());
    QVERIFY(buttons.at(1)->isEnabled());
    QVERIFY(!buttons.at(2)->isEnabled());
    QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("Not with DALI broadcast"));
    QCOMPARE(buttons.at(1)->toolTip(), QStringLiteral("factory tip"));
    QCOMPARE(buttons.at(2)->toolTip(), QStringLiteral("Not with DALI broadcast"));

    list.setEnabled(5, true, QString());
    QVERIFY(buttons.at(0)->isEnabled());
    QVERIFY(buttons.at(2)->isEnabled());
    // The tip is replaced by the empty text; the factory tip does not come back when a button is
    // enabled again.
    QVERIFY(buttons.at(2)->toolTip().isEmpty());
    QVERIFY(list.isEnabled());
}

void TestMyRadioButtonListWidget::enablingAllKeepsTheChoice()
{
    MyRadioButtonListWidget list;
    const QList<QRadioButton*> buttons = RadioListTest::fill(list, {1, 2, 3}, {true, true, false});
    list.select(2);
    // The spy starts after the select, so the zero at the end counts only what enabling and
    // disabling send.
    QSignalSpy changed(&list, &MyRadioButtonListWidget::radioButtonChanged);

    list.setEnabled(false, QStringLiteral("This action is not available with the analog function!"));
    for (QRadioButton* button : buttons) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("This action is not available with the analog function!"));
    }
    // A disabled button stays checked, so current() goes on reporting a value that select would
    // now refuse.
    QVERIFY(buttons.at(1)->isChecked());
    QCOMPARE(list.current(), QVariant(2));

    // The third button started out disabled and is enabled too: earlier states are not remembered,
    // so a caller has to disable single values again afterwards.
    list.setEnabled(true, QString());
    for (QRadioButton* button : buttons) {
        QVERIFY(button->isEnabled());
        QVERIFY(button->toolTip().isEmpty());
    }
    QVERIFY(buttons.at(1)->isChecked());
    QCOMPARE(list.current(), QVariant(2));
    QCOMPARE(changed.size(), 0);
    // The widget's own enabled state is not one of the buttons' states.
    QVERIFY(list.isEnabled());
}

AMBERVAULT_TEST_WIDGETS(TestMyRadioButtonListWidget)
#include "tst_myradiobuttonlistwidget.moc"
