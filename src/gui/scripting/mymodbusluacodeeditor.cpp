#include "gui/scripting/mymodbusluacodeeditor.h"

#include "gui/scripting/myluasyntaxhighlighter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace MyModBusLuaCodeEditorDetail {

// A whole-width tint of one line.
QTextEdit::ExtraSelection tint(const QTextCursor& cursor, const QColor& color)
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(color.lighter(160));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = cursor;
    selection.cursor.clearSelection();
    return selection;
}

} // namespace MyModBusLuaCodeEditorDetail

MyModBusLuaCodeEditor::MyModBusLuaCodeEditor(QWidget* parent)
    : MyPlainTextEdit(parent)
    , lineNumberArea(new MyModBusLuaLineNumberArea(this))
    , highlighter(new MyLuaSyntaxHighlighter(document()))
    , completer(new QCompleter(this))
{
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->setModel(&completerModel);

    connect(this, &QPlainTextEdit::blockCountChanged, this, &MyModBusLuaCodeEditor::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &MyModBusLuaCodeEditor::updateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MyModBusLuaCodeEditor::cb_cursorPositionChanged);
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &MyModBusLuaCodeEditor::cb_completer_activated);
    connect(this, &QPlainTextEdit::textChanged, this, &MyModBusLuaCodeEditor::cb_plaintext_textChanged);

    updateLineNumberAreaWidth(0);
    currentLineSelection = generateCurrentLineHighlight();
    badReturnSelections = generateBadReturnStatementsHighlight();
    applyHightlight();
}

MyModBusLuaCodeEditor::~MyModBusLuaCodeEditor()
{
    // The completer would outlive its model, a member of this editor.
    delete completer;
}

void MyModBusLuaCodeEditor::setModbusRegs(const QList<MyModBusModel>& regs)
{
    highlighter->setModbusRegs(regs);
    updateCompleter();
}

void MyModBusLuaCodeEditor::setZorvanisregs(const QString& name)
{
    highlighter->setZorvanisregs(name);
    updateCompleter();
}

void MyModBusLuaCodeEditor::setCustomKeywords(const QStringList& keywords)
{
    highlighter->setCustomKeywords(keywords);
    updateCompleter();
}

const QList<MyModBusModel>& MyModBusLuaCodeEditor::getModbusRegs() const
{
    return highlighter->getModbusRegs();
}

const QString& MyModBusLuaCodeEditor::getZorvanisregs() const
{
    return highlighter->getZorvanisregs();
}

const QStringList& MyModBusLuaCodeEditor::getCustomKeywords() const
{
    return highlighter->getCustomKeywords();
}

void MyModBusLuaCodeEditor::setInitialLineNumberOffset(const int& offset)
{
    initialLineNumberOffset = offset;
    // The column's numbers, and maybe its width, change with the offset.
    updateLineNumberAreaWidth(0);
    lineNumberArea->update();
}

void MyModBusLuaCodeEditor::hideCompleter()
{
    completer->popup()->hide();
}

int MyModBusLuaCodeEditor::lineNumberAreaWidth()
{
    int largest = qMax(1, blockCount()) + initialLineNumberOffset;
    int digits = 1;
    while (largest >= 10) {
        largest /= 10;
        ++digits;
    }
    return 3 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void MyModBusLuaCodeEditor::updateLineNumberAreaWidth(int)
{
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}

void MyModBusLuaCodeEditor::updateLineNumberArea(const QRect& rect, int dy)
{
    if (dy != 0)
        lineNumberArea->scroll(0, dy);
    else
        lineNumberArea->update(0, rect.y(), lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

void MyModBusLuaCodeEditor::resizeEvent(QResizeEvent* event)
{
    MyPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    lineNumberArea->setGeometry(QRect(contents.left(), contents.top(), lineNumberAreaWidth(), contents.height()));
}

void MyModBusLuaCodeEditor::lineNumberAreaPaintEvent(QPaintEvent* event)
{
    QPainter painter(lineNumberArea);
    painter.fillRect(event->rect(), Qt::lightGray);
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    painter.setPen(Qt::black);
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.drawText(0, top, lineNumberArea->width(), fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + initialLineNumberOffset + 1));
        }
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

QTextEdit::ExtraSelection MyModBusLuaCodeEditor::generateCurrentLineHighlight() const
{
    return MyModBusLuaCodeEditorDetail::tint(textCursor(), QColor(currentLineColor));
}

QTextEdit::ExtraSelection MyModBusLuaCodeEditor::generateLineHighlight(const int& line, const QColor& color) const
{
    return MyModBusLuaCodeEditorDetail::tint(QTextCursor(document()->findBlockByNumber(line - 1)), color);
}

QList<QTextEdit::ExtraSelection> MyModBusLuaCodeEditor::generateBadReturnStatementsHighlight() const
{
    QList<QTextEdit::ExtraSelection> selections;
    if (expectedReturnValueNumber <= 0)
        return selections;
    const QLatin1String keyword("return");
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text().trimmed();
        if (!line.startsWith(keyword))
            continue;
        // Only a space separates "return" from its values here; the values
        // are counted by their commas, empty pieces left out.
        const bool good = line.size() > keyword.size() && line.at(keyword.size()) == QLatin1Char(' ')
                          && line.mid(keyword.size() + 1).split(QLatin1Char(','), Qt::SkipEmptyParts).size()
                                 == expectedReturnValueNumber;
        if (!good)
            selections.append(generateLineHighlight(block.blockNumber() + 1, QColor(errorLineColor)));
    }
    return selections;
}

void MyModBusLuaCodeEditor::applyHightlight()
{
    // A bad line under the cursor shows the error tint on top.
    QList<QTextEdit::ExtraSelection> selections{currentLineSelection};
    selections.append(badReturnSelections);
    setExtraSelections(selections);
}

void MyModBusLuaCodeEditor::updateCompleter()
{
    QStringList words = highlighter->getCustomKeywords();
    words.append(highlighter->getModbusRegsName());
    words.append(highlighter->getZorvanisregs());
    completerModel.setStringList(words);
}

void MyModBusLuaCodeEditor::highlightCurrentLine()
{
    if (isReadOnly()) {
        setExtraSelections({});
        return;
    }
    currentLineSelection = MyModBusLuaCodeEditorDetail::tint(textCursor(), QColor(Qt::yellow));
    setExtraSelections({currentLineSelection});
}

void MyModBusLuaCodeEditor::highlightLine(const int& line, const QColor& color)
{
    badReturnSelections.clear();
    setExtraSelections({generateLineHighlight(line, color)});
}

void MyModBusLuaCodeEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        switch (event->key()) {
        case Qt::Key_Return:
            if (completer->popup()->isVisible()) {
                event->ignore();
            } else {
                completer->complete();
                event->accept();
            }
            return;
        case Qt::Key_Minus:
            zoomOut(1);
            event->accept();
            return;
        case Qt::Key_Plus:
            zoomIn(1);
            event->accept();
            return;
        default:
            break;
        }
    }
    MyPlainTextEdit::keyPressEvent(event);
}

void MyModBusLuaCodeEditor::cb_plaintext_textChanged()
{
    badReturnSelections = generateBadReturnStatementsHighlight();
    applyHightlight();

    QTextCursor before = textCursor();
    before.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    if (before.selectedText() == QLatin1String(" "))
        return;

    QTextCursor word = textCursor();
    word.select(QTextCursor::WordUnderCursor);
    QString prefix = word.selectedText();
    if (prefix.trimmed().isEmpty()) {
        hideCompleter();
        return;
    }
    // Right after a punctuation mark the word under the cursor is that mark:
    // the word before it is the one being typed.
    if (!prefix.at(0).isLetterOrNumber() && !prefix.endsWith(QLatin1Char('_'))) {
        word = textCursor();
        word.movePosition(QTextCursor::Left);
        word.select(QTextCursor::WordUnderCursor);
        prefix = word.selectedText();
        if (prefix.trimmed().isEmpty()) {
            hideCompleter();
            return;
        }
    }
    completer->setCompletionPrefix(prefix);
    QAbstractItemView* popup = completer->popup();
    if (qobject_cast<QListView*>(popup))
        popup->setCurrentIndex(completer->completionModel()->index(0, 0));
    QRect rect = cursorRect();
    rect.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    completer->complete(rect);
}

void MyModBusLuaCodeEditor::cb_completer_activated(const QString& text)
{
    QTextCursor cursor = textCursor();
    const QString rest = text.mid(completer->completionPrefix().length());
    cursor.movePosition(QTextCursor::Left);
    cursor.movePosition(QTextCursor::EndOfWord);
    cursor.insertText(rest);
    setTextCursor(cursor);
    hideCompleter();
}

void MyModBusLuaCodeEditor::cb_cursorPositionChanged()
{
    currentLineSelection = generateCurrentLineHighlight();
    applyHightlight();
}

MyModBusLuaLineNumberArea::MyModBusLuaLineNumberArea(MyModBusLuaCodeEditor* editor)
    : QWidget(editor)
    , codeEditor(editor)
{
    setObjectName(QStringLiteral("lineNumberArea"));
}

QSize MyModBusLuaLineNumberArea::sizeHint() const
{
    return QSize(codeEditor->lineNumberAreaWidth(), 0);
}

void MyModBusLuaLineNumberArea::paintEvent(QPaintEvent* event)
{
    codeEditor->lineNumberAreaPaintEvent(event);
}
