/*
 * Tests the zoom of a plain text editor by wheel and by keyboard, measured through the point size
 * of its font. Wheel events are built by hand and sent to the viewport, while the zero key goes to
 * the editor itself. Besides the size, the tests check what zooming must leave alone: the
 * read-only state, the interaction flags, the typed text, and the font's family and style.
 */
#include "gui/widgets/myplaintextedit.h"
#include "support/testmain.h"

#include <QWheelEvent>
#include <QtTest>

namespace PlainTextEditTest {

// One wheel notch (120 eighths of a degree) per step, away from the user.
void turnWheel(MyPlainTextEdit& editor, int notches, Qt::KeyboardModifiers modifiers)
{
    // The viewport, not the editor's frame, gets the wheel events of a scroll area, so both
    // positions are worked out from it.
    const QPointF centre(editor.viewport()->rect().center());
    const QPointF global(editor.viewport()->mapToGlobal(centre.toPoint()));
    QWheelEvent event(centre, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the caller can read the new font size right after. Negative
    // notches turn the other way: -1 gives a delta of -120.
    QApplication::sendEvent(editor.viewport(), &event);
}

} // namespace PlainTextEditTest

class TestMyPlainTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void wheel_data();
    void wheel();
    void keyZero_data();
    void keyZero();
    void resetKeepsAProgramFontsFamilyAndStyle();
};

void TestMyPlainTextEdit::wheel_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("notches");
    // Growth is in points, one for each notch: two notches with Ctrl give +2.0, and without Ctrl
    // the size must not move.
    QTest::addColumn<double>("growth");

    QTest::newRow("ctrl, editable") << false << int(Qt::ControlModifier) << 2 << 2.0;
    QTest::newRow("ctrl, read-only") << true << int(Qt::ControlModifier) << 2 << 2.0;
    QTest::newRow("ctrl, zoom out") << false << int(Qt::ControlModifier) << -1 << -1.0;
    QTest::newRow("ctrl+shift, editable") << false << int(Qt::ControlModifier | Qt::ShiftModifier) << 1 << 1.0;
    QTest::newRow("no ctrl, editable") << false << int(Qt::NoModifier) << 2 << 0.0;
    QTest::newRow("no ctrl, read-only") << true << int(Qt::NoModifier) << 2 << 0.0;
}

void TestMyPlainTextEdit::wheel()
{
    QFETCH(bool, readOnly);
    QFETCH(int, modifiers);
    QFETCH(int, notches);
    QFETCH(double, growth);

    MyPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("line\n").repeated(200));
    editor.setReadOnly(readOnly);
    // An owner's own interaction flags survive the zoom.
    const Qt::TextInteractionFlags flags = readOnly
        ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
        : editor.textInteractionFlags();
    // This has to follow setReadOnly, which replaces the flags with its own set. Read-only is in
    // turn derived from the flags, so the set for that case leaves out editing.
    editor.setTextInteractionFlags(flags);
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const qreal before = editor.font().pointSizeF();

    PlainTextEditTest::turnWheel(editor, notches, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(editor.font().pointSizeF(), before + growth);
    QCOMPARE(editor.isReadOnly(), readOnly);
    QCOMPARE(editor.textInteractionFlags(), flags);
    // Real typing shows that the editor still takes input after the zoom, beyond what the flags
    // say.
    if (!readOnly) {
        editor.moveCursor(QTextCursor::Start);
        QTest::keyClicks(&editor, QStringLiteral("x"));
        QVERIFY(editor.toPlainText().startsWith(QStringLiteral("xline")));
    }
}

void TestMyPlainTextEdit::keyZero_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("typed");

    QTest::newRow("ctrl+0 after zoom") << 3 << int(Qt::ControlModifier) << true << QString();
    QTest::newRow("ctrl+shift+0 after zoom") << 2 << int(Qt::ControlModifier | Qt::ShiftModifier) << true << QString();
    // With no zoom before it, the reset must change nothing and still not type a 0.
    QTest::newRow("ctrl+0 without zoom") << 0 << int(Qt::ControlModifier) << true << QString();
    QTest::newRow("0 alone types the digit") << 3 << int(Qt::NoModifier) << false << QStringLiteral("0");
}

void TestMyPlainTextEdit::keyZero()
{
    QFETCH(int, zoomSteps);
    QFETCH(int, modifiers);
    QFETCH(bool, reset);
    QFETCH(QString, typed);

    MyPlainTextEdit editor;
    const qreal constructionSize = editor.font().pointSizeF();
    editor.zoomIn(zoomSteps);
    const qreal zoomed = editor.font().pointSizeF();
    // Makes sure the zoom took effect, for instance 9 points and 3 steps giving 12; otherwise the
    // reset below would prove nothing.
    QCOMPARE(zoomed, constructionSize + zoomSteps);

    QTest::keyClick(&editor, Qt::Key_0, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(editor.font().pointSizeF(), reset ? constructionSize : zoomed);
    QCOMPARE(editor.toPlainText(), typed);
}

void TestMyPlainTextEdit::resetKeepsAProgramFontsFamilyAndStyle()
{
    MyPlainTextEdit editor;
    const qreal constructionSize = editor.font().pointSizeF();
    // The cast drops any fraction, and adding 7 still gives a size above the first one: 9 becomes
    // 16. The reset therefore has a visible change to make.
    QFont monospace(QStringLiteral("Monospace"), int(constructionSize) + 7);
    monospace.setBold(true);
    monospace.setItalic(true);
    editor.setFont(monospace);
    const QString family = editor.font().family();

    // The size goes back to that of construction, not to the one given by setFont, while the rest
    // of the font set since then stays.
    editor.resetZoom();
    QCOMPARE(editor.font().pointSizeF(), constructionSize);
    QCOMPARE(editor.font().family(), family);
    QVERIFY(editor.font().bold());
    QVERIFY(editor.font().italic());
}

AMBERVAULT_TEST_WIDGETS(TestMyPlainTextEdit)
#include "tst_myplaintextedit.moc"
