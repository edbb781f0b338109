/*
 * Sends mouse presses to a label inside a counting parent and checks both ends: how often the
 * label reports a click, and whether the press travels on to the parent. The table varies the
 * button, the clickable flag and the enabled state.
 */
#include "gui/widgets/myclickablelabel.h"
#include "support/testmain.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace ClickableLabelTest {

// Counts the presses that reach it from its children.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace ClickableLabelTest

class TestMyClickableLabel : public QObject
{
    Q_OBJECT

private slots:
    void press_data();
    void press();
};

// Any of the three buttons counts as a click. The last two rows both expect none, but for
// different reasons: the label that is not clickable keeps the press, while the disabled one lets
// it reach the owner.
void TestMyClickableLabel::press_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("clickable");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left button") << true << true << int(Qt::LeftButton) << 1;
    QTest::newRow("right button") << true << true << int(Qt::RightButton) << 1;
    QTest::newRow("middle button") << true << true << int(Qt::MiddleButton) << 1;
    QTest::newRow("not clickable") << true << false << int(Qt::LeftButton) << 0;
    QTest::newRow("disabled") << false << true << int(Qt::LeftButton) << 0;
}

void TestMyClickableLabel::press()
{
    QFETCH(bool, enabled);
    QFETCH(bool, clickable);
    QFETCH(int, button);
    QFETCH(int, clicks);

    ClickableLabelTest::PressCounter owner;
    // The owner deletes the label, as its parent.
    auto* label = new MyClickableLabel(QStringLiteral("Holding registers"), &owner);
    QVERIFY(label->isClickable());
    label->setClickable(clickable);
    QCOMPARE(label->isClickable(), clickable);
    label->setEnabled(enabled);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QSignalSpy clicked(label, &MyClickableLabel::clicked);

    // Press and release are both sent, so a label reporting on each of them would give 2 instead
    // of 1.
    QTest::mousePress(label, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.size(), clicks);
    // An enabled label keeps every press, clickable or not; a disabled
    // widget passes its mouse events to its owner as the framework does.
    QCOMPARE(owner.presses, enabled ? 0 : 1);
}

AMBERVAULT_TEST_WIDGETS(TestMyClickableLabel)
#include "tst_myclickablelabel.moc"
