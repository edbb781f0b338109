#include "gui/scripting/myluasyntaxhighlighter.h"

#include "support/testmain.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace TstMyLuaSyntaxHighlighter {

using Reg = MyModbusRegItem;
using Enums = MyModbusLuaEnums;

const QString Keyword = QStringLiteral("#000080 bold");
const QString ClassName = QStringLiteral("#800080 bold");
const QString Comment = QStringLiteral("#ff0000");
const QString Function = QStringLiteral("#0000ff italic");
const QString Name = QStringLiteral("#008000 bold");
const QString Quoted = QStringLiteral("#008000");
const QString Plain;

MyModBusModel reg(const QString& name)
{
    return MyModBusModel(40, name, Reg::ModbusRegTypeHolding, Enums::RegisterAccessNormal, QString(), 1,
                         Enums::DataFormat16Bits);
}

// The look of one character as "<colour> [bold] [italic]", empty when no
// rule coloured it.
QString lookAt(const QTextDocument& document, int line, int column)
{
    const QTextBlock block = document.findBlockByNumber(line);
    QString look;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (column < range.start || column >= range.start + range.length)
            continue;
        if (!range.format.hasProperty(QTextFormat::ForegroundBrush))
            continue;
        look = range.format.foreground().color().name();
        if (range.format.fontWeight() == QFont::Bold)
            look += QStringLiteral(" bold");
        if (range.format.fontItalic())
            look += QStringLiteral(" italic");
    }
    return look;
}

} // namespace TstMyLuaSyntaxHighlighter

using namespace TstMyLuaSyntaxHighlighter;

class TestMyLuaSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void looks_data();
    void looks();
    void contextNamesStartEmpty();
    void settersKeepTheirValues();
    void reloadKeepsTheLooks();
};

void TestMyLuaSyntaxHighlighter::looks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("look");

    QTest::newRow("keyword") << "return x" << 0 << 0 << Keyword;
    QTest::newRow("after keyword") << "return x" << 0 << 7 << Plain;
    QTest::newRow("keyword prefix of a word") << "returned = 1" << 0 << 0 << Plain;
    QTest::newRow("goto is no keyword") << "goto x" << 0 << 0 << Plain;
    QTest::newRow("last keyword") << "while x do" << 0 << 0 << Keyword;
    QTest::newRow("keyword in string") << "x = \"if\"" << 0 << 5 << Quoted;
    QTest::newRow("keyword in comment") << "-- if x" << 0 << 3 << Comment;
    QTest::newRow("call in comment") << "-- foo(x)" << 0 << 3 << Function;
    QTest::newRow("register in comment") << "-- mb_speed" << 0 << 3 << Name;
    QTest::newRow("constant in comment") << "-- ZV_ON" << 0 << 3 << Name;
    QTest::newRow("register") << "mb_speed = 1" << 0 << 0 << Name;
    QTest::newRow("register prefix of a word") << "mb_speed2 = 1" << 0 << 0 << Plain;
    QTest::newRow("device register") << "zv_fanspeed = 2" << 0 << 0 << Name;
    QTest::newRow("constant") << "x = ZV_ON" << 0 << 4 << Name;
    QTest::newRow("strings from first to last quote") << "x = \"a\" .. \"b\"" << 0 << 8 << Quoted;
    QTest::newRow("single quotes") << "x = 'a'" << 0 << 5 << Plain;
    QTest::newRow("class-like") << "Quit" << 0 << 0 << ClassName;
    QTest::newRow("class-like QTimer") << "QTimer" << 0 << 3 << ClassName;
    QTest::newRow("lower-case q") << "quit" << 0 << 0 << Plain;
    QTest::newRow("call") << "print(x)" << 0 << 0 << Function;
    QTest::newRow("call parenthesis") << "print(x)" << 0 << 5 << Plain;
    QTest::newRow("one-line block comment start") << "--[[]] x" << 0 << 0 << Comment;
    QTest::newRow("one-line block comment end") << "--[[]] x" << 0 << 5 << Comment;
    QTest::newRow("call after one-line block comment") << "--[[]] f(x)" << 0 << 7 << Function;
    QTest::newRow("call inside block comment") << "--[[ f(x)" << 0 << 5 << Comment;
    QTest::newRow("block comment over keyword") << "a --[[ if\nreturn x\ny ]] z" << 1 << 0 << Comment;
    QTest::newRow("block comment before start") << "a --[[ if\nreturn x\ny ]] z" << 0 << 0 << Plain;
    QTest::newRow("block comment first line") << "a --[[ if\nreturn x\ny ]] z" << 0 << 7 << Comment;
    QTest::newRow("block comment closing") << "a --[[ if\nreturn x\ny ]] z" << 2 << 3 << Comment;
    QTest::newRow("after block comment") << "a --[[ if\nreturn x\ny ]] z" << 2 << 5 << Plain;
    QTest::newRow("unclosed block comment") << "--[[\nreturn\nx = \"s\"" << 2 << 4 << Comment;
    QTest::newRow("level-1 long bracket is a line comment") << "--[==[ x\nreturn" << 0 << 7 << Comment;
    QTest::newRow("level-1 long bracket opens nothing") << "--[==[ x\nreturn" << 1 << 0 << Keyword;
    QTest::newRow("second block comment on a line") << "--[[a]] f(x) --[[ g(y)" << 0 << 18 << Comment;
    QTest::newRow("between two block comments") << "--[[a]] f(x) --[[ g(y)" << 0 << 8 << Function;
    QTest::newRow("second block comment runs on") << "--[[a]] f(x) --[[ g(y)\nreturn" << 1 << 0 << Comment;
    // Register names are matched literally, whatever characters they hold.
    QTest::newRow("name with a dot") << "x = a.c" << 0 << 4 << Name;
    QTest::newRow("dot of a name is no wildcard") << "x = abc" << 0 << 4 << Plain;
    QTest::newRow("name with a parenthesis") << "mb_(x" << 0 << 3 << Name;
    QTest::newRow("line after a name with a parenthesis") << "mb_(x\nreturn" << 1 << 0 << Keyword;
}

void TestMyLuaSyntaxHighlighter::looks()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, look);

    // As in an editor: the document reports its changes through its layout.
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    auto* highlighter = new MyLuaSyntaxHighlighter(&document);
    highlighter->setModbusRegs({reg(QStringLiteral("mb_speed")), reg(QStringLiteral("a.c")), reg(QStringLiteral("mb_("))});
    highlighter->setZorvanisregs(QStringLiteral("zv_fanspeed"));
    highlighter->setCustomKeywords({QStringLiteral("ZV_OFF"), QStringLiteral("ZV_ON")});
    document.setPlainText(text);
    QCOMPARE(lookAt(document, line, column), look);
}

void TestMyLuaSyntaxHighlighter::contextNamesStartEmpty()
{
    QTextDocument document(QStringLiteral("mb_speed = zv_fanspeed + ZV_ON\nreturn mb_speed"));
    auto* highlighter = new MyLuaSyntaxHighlighter(&document);
    highlighter->setModbusRegs({reg(QStringLiteral("mb_speed"))});
    QCOMPARE(lookAt(document, 1, 7), Name);
    // Emptied again, only the Lua rules are left.
    highlighter->setModbusRegs({});
    highlighter->setZorvanisregs(QString());
    highlighter->setCustomKeywords({});
    QCOMPARE(lookAt(document, 0, 0), Plain);
    QCOMPARE(lookAt(document, 0, 11), Plain);
    QCOMPARE(lookAt(document, 0, 25), Plain);
    QCOMPARE(lookAt(document, 1, 0), Keyword);
    QCOMPARE(lookAt(document, 1, 7), Plain);
}

void TestMyLuaSyntaxHighlighter::settersKeepTheirValues()
{
    QTextDocument document;
    MyLuaSyntaxHighlighter highlighter(&document);
    QVERIFY(highlighter.getModbusRegs().isEmpty());
    QVERIFY(highlighter.getZorvanisregs().isEmpty());
    QVERIFY(highlighter.getCustomKeywords().isEmpty());
    highlighter.setModbusRegs({reg(QStringLiteral("mb_b")), reg(QStringLiteral("mb_a"))});
    highlighter.setZorvanisregs(QStringLiteral("zv_mode"));
    highlighter.setCustomKeywords({QStringLiteral("ZV_OFF")});
    QCOMPARE(highlighter.getModbusRegsName(), (QStringList{QStringLiteral("mb_b"), QStringLiteral("mb_a")}));
    QCOMPARE(highlighter.getModbusRegs().size(), 2);
    QCOMPARE(highlighter.getZorvanisregs(), QStringLiteral("zv_mode"));
    QCOMPARE(highlighter.getCustomKeywords(), QStringList{QStringLiteral("ZV_OFF")});
}

void TestMyLuaSyntaxHighlighter::reloadKeepsTheLooks()
{
    QTextDocument document(QStringLiteral("if ZV_OFF then"));
    auto* highlighter = new MyLuaSyntaxHighlighter(&document);
    for (int i = 0; i < 3; ++i)
        highlighter->setCustomKeywords({QStringLiteral("ZV_OFF")});
    QCOMPARE(lookAt(document, 0, 0), Keyword);
    QCOMPARE(lookAt(document, 0, 3), Name);
    QCOMPARE(lookAt(document, 0, 10), Keyword);
}

AMBERVAULT_TEST_WIDGETS(TestMyLuaSyntaxHighlighter)
#include "tst_myluasyntaxhighlighter.moc"
