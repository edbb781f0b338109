#include "gui/scripting/myluasyntaxhighlighter.h"

#include <QFont>

namespace MyLuaSyntaxHighlighterDetail {

// Line states kept by the document between lines.
constexpr int OutsideComment = 0;
constexpr int InsideComment = 1;

} // namespace MyLuaSyntaxHighlighterDetail

MyLuaSyntaxHighlighter::MyLuaSyntaxHighlighter(QTextDocument* parent)
    : QSyntaxHighlighter(parent)
{
    reloadHighlight();
}

void MyLuaSyntaxHighlighter::setModbusRegs(const QList<MyModBusModel>& regs)
{
    modbusRegs = regs;
    reloadHighlight();
}

void MyLuaSyntaxHighlighter::setZorvanisregs(const QString& name)
{
    zorvanisregs = name;
    reloadHighlight();
}

void MyLuaSyntaxHighlighter::setCustomKeywords(const QStringList& keywords)
{
    customKeywords = keywords;
    reloadHighlight();
}

QStringList MyLuaSyntaxHighlighter::getModbusRegsName() const
{
    QStringList names;
    names.reserve(modbusRegs.size());
    for (const MyModBusModel& reg : modbusRegs)
        names.append(reg.getName());
    return names;
}

void MyLuaSyntaxHighlighter::reloadHighlight()
{
    highlightingRules.clear();
    keywordHighlight();
    classHighlight();
    singleLineCommentHighlight();
    multiLineCommentHighlight();
    functionHighlight();
    modbusHighlight();
    zorvanisHighlight();
    stringHighlight();
    customKeywordHighlight();
    rehighlight();
}

void MyLuaSyntaxHighlighter::appendWordRule(const QString& word)
{
    // Names come from the register list and the constants, which may hold
    // characters a pattern gives a meaning to: matched literally.
    highlightingRules.push_back(
        {QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word))), keywordFormat});
}

void MyLuaSyntaxHighlighter::keywordHighlight()
{
    keywordFormat = QTextCharFormat();
    keywordFormat.setForeground(QColor(Qt::darkBlue));
    keywordFormat.setFontWeight(QFont::Bold);
    static const char* const Keywords[] = {"and",   "break", "do",     "else", "elseif", "end",    "false",
                                           "for",   "function", "if",  "in",   "local",  "nil",    "not",
                                           "or",    "repeat", "return", "then", "true",  "until",  "while"};
    for (const char* keyword : Keywords)
        appendWordRule(QLatin1String(keyword));
    // The context names that follow share the keywords' weight in green.
    keywordFormat.setForeground(QColor(Qt::darkGreen));
}

void MyLuaSyntaxHighlighter::classHighlight()
{
    classFormat = QTextCharFormat();
    classFormat.setFontWeight(QFont::Bold);
    classFormat.setForeground(QColor(Qt::darkMagenta));
    highlightingRules.push_back({QRegularExpression(QStringLiteral("\\bQ[A-Za-z]+\\b")), classFormat});
}

void MyLuaSyntaxHighlighter::singleLineCommentHighlight()
{
    singleLineCommentFormat = QTextCharFormat();
    singleLineCommentFormat.setForeground(QColor(Qt::red));
    highlightingRules.push_back({QRegularExpression(QStringLiteral("--[^\n]*")), singleLineCommentFormat});
}

void MyLuaSyntaxHighlighter::multiLineCommentHighlight()
{
    // No rule: highlightBlock() follows these comments across lines.
    multiLineCommentFormat = QTextCharFormat();
    multiLineCommentFormat.setForeground(QColor(Qt::red));
    commentStartExpression = QRegularExpression(QStringLiteral("--\\[\\["));
    commentEndExpression = QRegularExpression(QStringLiteral("\\]\\]"));
}

void MyLuaSyntaxHighlighter::functionHighlight()
{
    functionFormat = QTextCharFormat();
    functionFormat.setFontItalic(true);
    functionFormat.setForeground(QColor(Qt::blue));
    highlightingRules.push_back({QRegularExpression(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), functionFormat});
}

void MyLuaSyntaxHighlighter::modbusHighlight()
{
    for (const MyModBusModel& reg : qAsConst(modbusRegs))
        appendWordRule(reg.getName());
}

void MyLuaSyntaxHighlighter::zorvanisHighlight()
{
    // Kept when the name is empty: it then matches empty spans only.
    appendWordRule(zorvanisregs);
}

void MyLuaSyntaxHighlighter::stringHighlight()
{
    quotationFormat = QTextCharFormat();
    quotationFormat.setForeground(QColor(Qt::darkGreen));
    highlightingRules.push_back({QRegularExpression(QStringLiteral("\".*\"")), quotationFormat});
}

void MyLuaSyntaxHighlighter::customKeywordHighlight()
{
    for (const QString& keyword : qAsConst(customKeywords))
        appendWordRule(keyword);
}

void MyLuaSyntaxHighlighter::highlightBlock(const QString& text)
{
    using namespace MyLuaSyntaxHighlighterDetail;
    for (const HighlightingRule& rule : highlightingRules) {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }
    setCurrentBlockState(OutsideComment);

    int startIndex = previousBlockState() == InsideComment ? 0 : text.indexOf(commentStartExpression);
    while (startIndex >= 0) {
        const QRegularExpressionMatch end = commentEndExpression.match(text, startIndex);
        int length = 0;
        if (!end.hasMatch()) {
            setCurrentBlockState(InsideComment);
            length = text.length() - startIndex;
        } else {
            length = end.capturedStart() - startIndex + end.capturedLength();
        }
        setFormat(startIndex, length, multiLineCommentFormat);
        startIndex = text.indexOf(commentStartExpression, startIndex + length);
    }
}
