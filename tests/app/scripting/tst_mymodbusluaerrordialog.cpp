#include "app/scripting/mymodbusluaerrordialog.h"

#include "support/testmain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class TestMyModbusLuaErrorDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheText_data();
    void showsTheText();
    void okCloses();
};

void TestMyModbusLuaErrorDialog::showsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("interpreter message") << "[string \"--VESKO...\"]:4: attempt to call a nil value";
    QTest::newRow("empty") << "";
    QTest::newRow("several lines") << "line 1\nline 2\n\tline 3";
}

void TestMyModbusLuaErrorDialog::showsTheText()
{
    QFETCH(QString, text);
    MyModbusLuaErrorDialog dialog(text, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("MyModbusLuaErrorDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lua script error"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("The Lua script returned the following error:"));
    auto* box = dialog.findChild<QPlainTextEdit*>(QStringLiteral("errorPlainTextEdit"));
    QCOMPARE(box->toPlainText(), text);
    QVERIFY(box->isReadOnly());
    // Typing into it changes nothing.
    dialog.show();
    QTest::keyClicks(box, QStringLiteral("abc"));
    QCOMPARE(box->toPlainText(), text);
}

void TestMyModbusLuaErrorDialog::okCloses()
{
    MyModbusLuaErrorDialog dialog(QStringLiteral("failed"), nullptr);
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);
    dialog.show();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

AMBERVAULT_TEST_WIDGETS(TestMyModbusLuaErrorDialog)
#include "tst_mymodbusluaerrordialog.moc"
