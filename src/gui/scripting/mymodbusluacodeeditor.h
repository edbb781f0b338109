#pragma once

#include "core/scripting/mymodbusmodel.h"
#include "gui/widgets/myplaintextedit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringListModel>
#include <QTextEdit>

class MyLuaSyntaxHighlighter;
class MyModBusLuaLineNumberArea;
class QCompleter;
class QColor;
class QPaintEvent;
class QRect;

// The editor of a Modbus Lua script's user part: line numbers that continue
// those of the generated header, a tinted current line, highlighting, word
// completion over the script's names, and a live check that each "return"
// gives as many values as the script must return.
class MyModBusLuaCodeEditor : public MyPlainTextEdit
{
    Q_OBJECT

public:
    explicit MyModBusLuaCodeEditor(QWidget* parent);
    ~MyModBusLuaCodeEditor() override;

    // Handed to the highlighter; the completer offers them too.
    void setModbusRegs(const QList<MyModBusModel>& regs);
    void setZorvanisregs(const QString& name);
    void setCustomKeywords(const QStringList& keywords);
    const QList<MyModBusModel>& getModbusRegs() const;
    const QString& getZorvanisregs() const;
    const QStringList& getCustomKeywords() const;

    // 0 or less turns the check off; the next text change applies it.
    void setExpectedReturnValueNumber(const int& number) { expectedReturnValueNumber = number; }
    const int& getExpectedReturnValueNumber() const { return expectedReturnValueNumber; }
    // Lines of the stored script in front of this editor's first line.
    void setInitialLineNumberOffset(const int& offset);
    const int& getInitialLineNumberOffset() const { return initialLineNumberOffset; }
    // Colour names; used from the next tint built.
    void setCurrentLineColor(const QString& name) { currentLineColor = name; }
    const QString& getCurrentLineColor() const { return currentLineColor; }
    void setErrorLineColor(const QString& name) { errorLineColor = name; }
    const QString& getErrorLineColor() const { return errorLineColor; }

    // No line is marked as a bad "return".
    bool isValid() const { return badReturnSelections.isEmpty(); }
    void hideCompleter();

    int lineNumberAreaWidth();
    void lineNumberAreaPaintEvent(QPaintEvent* event);

    QTextEdit::ExtraSelection generateCurrentLineHighlight() const;
    // line counts from 1.
    QTextEdit::ExtraSelection generateLineHighlight(const int& line, const QColor& color) const;
    QList<QTextEdit::ExtraSelection> generateBadReturnStatementsHighlight() const;
    void applyHightlight();
    void updateCompleter();
    void highlightLine(const int& line, const QColor& color);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void cb_completer_activated(const QString& text);
    void cb_plaintext_textChanged();
    void cb_cursorPositionChanged();
    void updateLineNumberAreaWidth(int newBlockCount);
    // The current line alone, in plain yellow; nothing on a read-only editor.
    void highlightCurrentLine();
    void updateLineNumberArea(const QRect& rect, int dy);

private:
    QString currentLineColor = QStringLiteral("yellow");
    QString errorLineColor = QStringLiteral("red");
    MyModBusLuaLineNumberArea* lineNumberArea;
    MyLuaSyntaxHighlighter* highlighter;
    QCompleter* completer;
    QStringListModel completerModel;
    int expectedReturnValueNumber = -1;
    QTextEdit::ExtraSelection currentLineSelection;
    QList<QTextEdit::ExtraSelection> badReturnSelections;
    int initialLineNumberOffset = 0;
};

// The line-number column painted by its editor.
class MyModBusLuaLineNumberArea : public QWidget
{
public:
    explicit MyModBusLuaLineNumberArea(MyModBusLuaCodeEditor* editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MyModBusLuaCodeEditor* codeEditor;
};
