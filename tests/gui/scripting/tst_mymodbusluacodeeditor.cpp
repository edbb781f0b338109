/*
 * Drives the Lua code editor through its public calls and simulated keys, then compares what it
 * holds: checks of return lines, line tints, the width of the line number column, completer words,
 * popup state and font size. Each test builds its own editor, so no text, popup or font size
 * carries over to the next test. The return check is table driven: returnCheck_data() fills the
 * rows and returnCheck() runs once for each. Tests that need real geometry or a popup show the
 * editor first and wait until it is exposed.
 */
#include "gui/scripting/mymodbusluacodeeditor.h"

#include "support/testmain.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QTextBlock>
#include <QtTest>

namespace TstMyModBusLuaCodeEditor {

using Reg = MyModbusRegItem;
using Enums = MyModbusLuaEnums;

// Registers made here differ only in their name. Two of them in one list share address 40, so the
// completer tests can tell them apart by name alone.
MyModBusModel holding(const QString& name)
{
    return MyModBusModel(40, name, Reg::ModbusRegTypeHolding, Enums::RegisterAccessNormal, QString(), 1,
                         Enums::DataFormat16Bits);
}

// Needs a QCompleter among the editor's children. The completer owns the returned view, so callers
// may hide it but must not delete it.
QAbstractItemView* popupOf(MyModBusLuaCodeEditor& editor)
{
    return editor.findChild<QCompleter*>()->popup();
}

// Line numbers (from 1) of the tinted bad "return" lines.
QList<int> badLines(const MyModBusLuaCodeEditor& editor)
{
    // Block numbers count from 0: in "x = 1\nreturn" the bad line is block 1 and is listed as 2.
    // The order of the selections is kept, and the rows compare it too.
    QList<int> lines;
    for (const QTextEdit::ExtraSelection& selection : editor.generateBadReturnStatementsHighlight())
        lines << selection.cursor.blockNumber() + 1;
    return lines;
}

} // namespace TstMyModBusLuaCodeEditor

using namespace TstMyModBusLuaCodeEditor;

class TestMyModBusLuaCodeEditor : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void returnCheck_data();
    void returnCheck();
    void tints();
    void lineNumberColumn();
    void completerWords();
    void completionWhileTyping();
    void popupStaysAfterSpace();
    void ctrlKeys();
};

void TestMyModBusLuaCodeEditor::defaults()
{
    MyModBusLuaCodeEditor editor(nullptr);
    // The starting value -1 switches the return check off, as the row "check off at -1" shows, so
    // a new editor counts as valid.
    QCOMPARE(editor.getExpectedReturnValueNumber(), -1);
    QCOMPARE(editor.getInitialLineNumberOffset(), 0);
    QCOMPARE(editor.getCurrentLineColor(), QStringLiteral("yellow"));
    QCOMPARE(editor.getErrorLineColor(), QStringLiteral("red"));
    QVERIFY(editor.isValid());
    QVERIFY(editor.getModbusRegs().isEmpty());
    QCOMPARE(editor.findChild<QCompleter*>()->caseSensitivity(), Qt::CaseSensitive);
    QCOMPARE(editor.findChild<QCompleter*>()->completionMode(), QCompleter::PopupCompletion);
}

void TestMyModBusLuaCodeEditor::returnCheck_data()
{
    // The column names and types must match the QFETCH lines of returnCheck(), and each row must
    // stream its values in this order.
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("bad");

    QTest::newRow("two values") << 2 << "return a, b" << QList<int>{};
    // Two commas in a row add no value, so "a,, b" gives 2. In the next row a blank stands between
    // the commas and is counted, which gives 3.
    QTest::newRow("empty piece dropped") << 2 << "return a,, b" << QList<int>{};
    QTest::newRow("blank piece counts") << 3 << "return a, , b" << QList<int>{};
    QTest::newRow("indented") << 2 << "x = 1\n    return a, b  " << QList<int>{};
    QTest::newRow("too few") << 2 << "return a" << QList<int>{1};
    QTest::newRow("bare return") << 2 << "x = 1\nreturn" << QList<int>{2};
    // This row and the next two start with the letters of return but have no space after them. All
    // three lines are expected to be bad when 2 values are asked for.
    QTest::newRow("parenthesis") << 2 << "return(a, b)" << QList<int>{1};
    QTest::newRow("tab") << 2 << "return\ta, b" << QList<int>{1};
    QTest::newRow("word starting with return") << 2 << "returned = 1" << QList<int>{1};
    // Only a return at the start of its line, after any indentation, is checked. This one would
    // give fewer than 2 values, yet no line is reported.
    QTest::newRow("return inside a line") << 2 << "if x then return a end" << QList<int>{};
    QTest::newRow("several bad lines") << 1 << "return a, b\nx = 2\nreturn c\nreturn" << QList<int>{1, 4};
    QTest::newRow("check off at 0") << 0 << "return" << QList<int>{};
    QTest::newRow("check off at -1") << -1 << "return a, b, c" << QList<int>{};
}

void TestMyModBusLuaCodeEditor::returnCheck()
{
    QFETCH(int, expected);
    QFETCH(QString, text);
    QFETCH(QList<int>, bad);

    MyModBusLuaCodeEditor editor(nullptr);
    // The number is set before the text, so that it is already in place when the text change makes
    // the editor check its lines.
    editor.setExpectedReturnValueNumber(expected);
    editor.setPlainText(text);
    QCOMPARE(badLines(editor), bad);
    QCOMPARE(editor.isValid(), bad.isEmpty());
    // The current line's tint first, then one per bad line.
    QCOMPARE(editor.extraSelections().size(), 1 + bad.size());
}

void TestMyModBusLuaCodeEditor::tints()
{
    MyModBusLuaCodeEditor editor(nullptr);
    editor.setExpectedReturnValueNumber(1);
    // The text has one correct line and one bare return, which gives exactly one error tint, on
    // block 1.
    editor.setPlainText(QStringLiteral("x = 1\nreturn"));
    const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    QCOMPARE(selections.size(), 2);
    // This is yellow after lighter(160): the brightness would pass its maximum by 60 percent, and
    // that excess is taken off the saturation, leaving 40 percent. Red and blue stay at or drop to
    // their ends, so the blue part becomes 0.6 * 255 = 153, or 99 in hex.
    QCOMPARE(selections.at(0).format.background().color(), QColor(QStringLiteral("#ffff99")));
    QVERIFY(selections.at(0).format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(selections.at(1).format.background().color(), QColor(QStringLiteral("#ff9999")));
    QCOMPARE(selections.at(1).cursor.blockNumber(), 1);

    // Colours apply from the next tint built.
    editor.setErrorLineColor(QStringLiteral("blue"));
    editor.setCurrentLineColor(QStringLiteral("green"));
    editor.moveCursor(QTextCursor::Start);
    editor.insertPlainText(QStringLiteral(" "));
    QCOMPARE(editor.extraSelections().at(0).format.background().color(), QColor(QStringLiteral("green")).lighter(160));
    QCOMPARE(editor.extraSelections().at(1).format.background().color(), QColor(QStringLiteral("blue")).lighter(160));

    editor.highlightLine(1, QColor(Qt::red));
    QCOMPARE(editor.extraSelections().size(), 1);
    QCOMPARE(editor.extraSelections().at(0).cursor.blockNumber(), 0);
    // The bare return is still in the text, but after highlightLine() the editor is expected to
    // count as valid.
    QVERIFY(editor.isValid());

    editor.highlightCurrentLine();
    QCOMPARE(editor.extraSelections().size(), 1);
    QCOMPARE(editor.extraSelections().at(0).format.background().color(), QColor(QStringLiteral("#ffff99")));
    // A read-only editor gets no tint for its current line. The call also has to clear the one
    // left by the call before, otherwise the list would still hold one entry.
    editor.setReadOnly(true);
    editor.highlightCurrentLine();
    QVERIFY(editor.extraSelections().isEmpty());
}

void TestMyModBusLuaCodeEditor::lineNumberColumn()
{
    MyModBusLuaCodeEditor editor(nullptr);
    const int digit = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    // An empty document still has one line, so the column is one digit wide plus 3 pixels.
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + digit);
    editor.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + digit);
    // Shown as 5 to 13: two digits.
    editor.setInitialLineNumberOffset(4);
    // The width follows the highest number shown and not the count of lines: 9 + 4 = 13 needs two
    // digits, and below 9 + 95 = 104 needs three.
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + 2 * digit);
    editor.setInitialLineNumberOffset(95);
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + 3 * digit);

    editor.resize(300, 200);
    editor.show();
    // The column gets its real geometry from events that arrive with showing, so its width and
    // picture are read only after the wait.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto* column = editor.findChild<QWidget*>(QStringLiteral("lineNumberArea"));
    QVERIFY(column);
    QCOMPARE(column->width(), 3 + 3 * digit);
    // The column is painted light grey.
    const QImage image = column->grab().toImage();
    QCOMPARE(image.pixelColor(1, image.height() - 2), QColor(Qt::lightGray));
}

void TestMyModBusLuaCodeEditor::completerWords()
{
    MyModBusLuaCodeEditor editor(nullptr);
    editor.setCustomKeywords({QStringLiteral("ZV_OFF"), QStringLiteral("ZV_ON")});
    editor.setModbusRegs({holding(QStringLiteral("mb_speed")), holding(QStringLiteral("mb_alpha"))});
    editor.setZorvanisregs(QStringLiteral("zv_fanspeed"));
    auto* model = qobject_cast<QStringListModel*>(editor.findChild<QCompleter*>()->model());
    QVERIFY(model);
    // The words come in a fixed order: custom keywords, register names as given, then the last
    // group. They are not sorted, as mb_speed stays before mb_alpha.
    QCOMPARE(model->stringList(), (QStringList{"ZV_OFF", "ZV_ON", "mb_speed", "mb_alpha", "zv_fanspeed"}));
    QCOMPARE(editor.getZorvanisregs(), QStringLiteral("zv_fanspeed"));
    QCOMPARE(editor.getCustomKeywords().size(), 2);
    QCOMPARE(editor.getModbusRegs().size(), 2);
}

void TestMyModBusLuaCodeEditor::completionWhileTyping()
{
    MyModBusLuaCodeEditor editor(nullptr);
    editor.setModbusRegs({holding(QStringLiteral("mb_speed")), holding(QStringLiteral("mb_state"))});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Only the word at the cursor is the prefix, so "x = " is left out. Both names start with
    // "mb_s"; the "p" typed later leaves mb_speed alone.
    QTest::keyClicks(&editor, QStringLiteral("x = mb_s"));
    QAbstractItemView* popup = popupOf(editor);
    QVERIFY(popup->isVisible());
    QCOMPARE(editor.findChild<QCompleter*>()->completionPrefix(), QStringLiteral("mb_s"));
    QCOMPARE(editor.findChild<QCompleter*>()->completionCount(), 2);
    QTest::keyClicks(&editor, QStringLiteral("p"));
    QCOMPARE(editor.findChild<QCompleter*>()->completionCount(), 1);
    // Ctrl+Return chooses in the popup; a plain Return stays a line break.
    QTest::keyClick(popup, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(editor.toPlainText(), QStringLiteral("x = mb_speed"));
    QVERIFY(!popup->isVisible());

    // A change that leaves no word under the cursor hides the popup.
    QTest::keyClicks(&editor, QStringLiteral(" + mb_"));
    QVERIFY(popup->isVisible());
    // Deleting the whole text takes away the word at the cursor while the popup is still open.
    editor.selectAll();
    QTest::keyClick(&editor, Qt::Key_Delete);
    QVERIFY(!popup->isVisible());

    // Ctrl+Return shows it again with what it last offered.
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(popup->isVisible());
    editor.hideCompleter();
    QVERIFY(!popup->isVisible());
}

void TestMyModBusLuaCodeEditor::popupStaysAfterSpace()
{
    MyModBusLuaCodeEditor editor(nullptr);
    editor.setCustomKeywords({QStringLiteral("ZV_ON")});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QAbstractItemView* popup = popupOf(editor);
    QTest::keyClicks(&editor, QStringLiteral("ZV"));
    QVERIFY(popup->isVisible());
    // insertPlainText() changes the document without a key event, so the open popup cannot take
    // the key for itself. The second space shows that a popup already hidden is not opened again
    // by it.
    editor.insertPlainText(QStringLiteral(" "));
    QVERIFY(popup->isVisible());
    popup->hide();
    editor.insertPlainText(QStringLiteral(" "));
    QVERIFY(!popup->isVisible());
}

void TestMyModBusLuaCodeEditor::ctrlKeys()
{
    MyModBusLuaCodeEditor editor(nullptr);
    const qreal size = editor.font().pointSizeF();
    QTest::keyClick(&editor, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(editor.font().pointSizeF() > size);
    // The first minus undoes the plus and the second goes one step below the starting size, so
    // that Ctrl+0 has something to restore.
    QTest::keyClick(&editor, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(editor.font().pointSizeF() < size);
    QTest::keyClick(&editor, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(editor.font().pointSizeF(), size);
    // None of the Ctrl keys may leave its character in the text.
    QVERIFY(editor.toPlainText().isEmpty());
}

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included below; without it
// the meta object would be undefined when linking.
AMBERVAULT_TEST_WIDGETS(TestMyModBusLuaCodeEditor)
#include "tst_mymodbusluacodeeditor.moc"
