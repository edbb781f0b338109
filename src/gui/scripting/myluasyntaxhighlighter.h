#pragma once

#include "core/scripting/mymodbusmodel.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

class QTextDocument;

// Colours a Modbus Lua script: Lua keywords, comments, strings and calls,
// plus the names the script gets from its context (the device's Modbus
// registers, the device register it serves and its constants).
class MyLuaSyntaxHighlighter : public QSyntaxHighlighter
{
public:
    struct HighlightingRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    explicit MyLuaSyntaxHighlighter(QTextDocument* parent);

    // Each setter rebuilds the rules and re-highlights the whole document.
    void setModbusRegs(const QList<MyModBusModel>& regs);
    void setZorvanisregs(const QString& name);
    void setCustomKeywords(const QStringList& keywords);
    const QList<MyModBusModel>& getModbusRegs() const { return modbusRegs; }
    const QString& getZorvanisregs() const { return zorvanisregs; }
    const QStringList& getCustomKeywords() const { return customKeywords; }
    QStringList getModbusRegsName() const;

    void reloadHighlight();

    // Rule builders, in the order reloadHighlight() runs them: a later rule's
    // look wins on the characters two rules share.
    void keywordHighlight();
    void classHighlight();
    void singleLineCommentHighlight();
    void multiLineCommentHighlight();
    void functionHighlight();
    void modbusHighlight();
    void zorvanisHighlight();
    void stringHighlight();
    void customKeywordHighlight();

protected:
    void highlightBlock(const QString& text) override;

private:
    void appendWordRule(const QString& word);

    std::vector<HighlightingRule> highlightingRules;
    QRegularExpression commentStartExpression;
    QRegularExpression commentEndExpression;
    QTextCharFormat keywordFormat;
    QTextCharFormat classFormat;
    QTextCharFormat singleLineCommentFormat;
    QTextCharFormat multiLineCommentFormat;
    QTextCharFormat quotationFormat;
    QTextCharFormat functionFormat;
    QList<MyModBusModel> modbusRegs;
    QString zorvanisregs;
    QStringList customKeywords;
};
