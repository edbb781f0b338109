#include "app/helpers/myaboutform.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "support/testmain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

namespace AboutFormTest {

// The info lines of the flag setters, as they come.
QStringList infoLines;
QtMessageHandler previousHandler = nullptr;

void collectInfo(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtInfoMsg)
        infoLines.append(message);
    else
        previousHandler(type, context, message);
}

// What the user types lands on the focused widget and reaches the box from there.
QWidget* keyTarget(MyAboutForm& about)
{
    QWidget* focus = about.focusWidget();
    return focus ? focus : &about;
}

void type(MyAboutForm& about, const QString& text)
{
    QTest::keyClicks(keyTarget(about), text);
}

// A character that ends any word begun by an earlier case: the buffer lives
// as long as the program.
void breakWord(MyAboutForm& about)
{
    type(about, QStringLiteral("#"));
}

QLabel* status(const MyAboutForm& about)
{
    return about.findChild<QLabel*>("labelStatus");
}

} // namespace AboutFormTest

class TestMyAboutForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void words_data();
    void words();
    void wordTypedTwiceTogglesTwice();
    void multiMasterWordOnlySwitchesOn();
    void wordSplitByKeys_data();
    void wordSplitByKeys();
    void wordAcrossTwoBoxes();
    void escapeClosesAndIsNotTyped();
    void statusLine_data();
    void statusLine();
    void tabs();

private:
    std::unique_ptr<MyAboutForm> showAbout();
};

void TestMyAboutForm::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    QCoreApplication::setApplicationName("Ambervault");
}

void TestMyAboutForm::init()
{
    AboutFormTest::infoLines.clear();
    AboutFormTest::previousHandler = qInstallMessageHandler(AboutFormTest::collectInfo);
}

void TestMyAboutForm::cleanup()
{
    qInstallMessageHandler(AboutFormTest::previousHandler);
}

std::unique_ptr<MyAboutForm> TestMyAboutForm::showAbout()
{
    auto about = std::make_unique<MyAboutForm>(nullptr);
    about->show();
    if (!QTest::qWaitForWindowExposed(about.get()))
        return nullptr;
    about->activateWindow();
    AboutFormTest::breakWord(*about);
    return about;
}

void TestMyAboutForm::form()
{
    MyAboutForm about(nullptr);
    QCOMPARE(about.objectName(), QStringLiteral("myAboutForm"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Ambervault"));
    QCOMPARE(about.findChild<QLabel*>("labelGuiVersion")->text(), QStringLiteral("21.12.0 (v21.12.0-0-g455dea5f)"));
    QCOMPARE(about.findChild<QLabel*>("labelLuaVersion")->text(), QStringLiteral("Lua 5.3.6"));
    QVERIFY(QRegularExpression("^5\\.15\\.\\d+ \\((debug|release)\\)$")
                .match(about.findChild<QLabel*>("labelQtVersion")->text())
                .hasMatch());
    QCOMPARE(about.findChild<QLabel*>("labelArchSw")->text(), QSysInfo::buildCpuArchitecture());
    QVERIFY(!about.findChild<QLabel*>("labelObxVersion")->text().isEmpty());
    QVERIFY(!about.findChild<QLabel*>("labelFrameVersion")->text().isEmpty());
    QVERIFY(!about.findChild<QLabel*>("labelComVesrsion")->text().isEmpty());
    QVERIFY(!about.findChild<QLabel*>("lbBetatest")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(AboutFormTest::status(about)->isHidden());

    // Three rendered documents, one per tab, none empty.
    const QList<MyMarkdownViewer*> viewers = about.findChildren<MyMarkdownViewer*>();
    QCOMPARE(viewers.size(), 3);
    for (const char* tab : {"tabZvLic", "tabGpl", "tabBetatest"}) {
        const auto* viewer = about.findChild<QWidget*>(tab)->findChild<MyMarkdownViewer*>();
        QVERIFY2(viewer, tab);
        QVERIFY(viewer->findChild<QDialogButtonBox*>("buttonBox")->isHidden());
        QVERIFY(viewer->findChild<QTextEdit*>("textEdit")->toPlainText().size() > 200);
        QVERIFY(viewer->minimumWidth() >= 500);
    }
}

void TestMyAboutForm::words_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("fairshow");
    QTest::addColumn<bool>("multimaster");
    QTest::addColumn<QString>("line");
    QTest::newRow("debug, capitals") << "KOMPASY" << true << false << false << "Debug menu is true";
    QTest::newRow("debug, lower case") << "kompasy" << true << false << false << "Debug menu is true";
    QTest::newRow("fair show, mixed case") << "FenDraKo" << false << true << false << "Fairshow is true";
    QTest::newRow("multi-master, lower case") << "plenaxjvrus" << false << false << true << "MultiMaster is true";
    QTest::newRow("after other letters") << "hello kompasy" << true << false << false << "Debug menu is true";
    QTest::newRow("not a word") << "kompas" << false << false << false << "";
}

void TestMyAboutForm::words()
{
    QFETCH(QString, typed);
    QFETCH(bool, debug);
    QFETCH(bool, fairshow);
    QFETCH(bool, multimaster);
    QFETCH(QString, line);
    auto about = showAbout();
    QVERIFY(about);
    QSignalSpy finished(about.get(), &QDialog::finished);
    AboutFormTest::type(*about, typed);
    QCOMPARE(about->isDebugMenuOn(), debug);
    QCOMPARE(about->isFairshowModeOn(), fairshow);
    QCOMPARE(about->isMultimasterModeOn(), multimaster);
    QCOMPARE(AboutFormTest::infoLines, line.isEmpty() ? QStringList() : QStringList{line});
    // Letters are the filter's: none reached the box's own key handling.
    QVERIFY(about->isVisible());
    QCOMPARE(finished.count(), 0);
}

void TestMyAboutForm::wordTypedTwiceTogglesTwice()
{
    auto about = showAbout();
    QVERIFY(about);
    AboutFormTest::type(*about, "kompasy");
    QVERIFY(about->isDebugMenuOn());
    QCOMPARE(AboutFormTest::status(*about)->text(), QStringLiteral("Debug menu enabled"));
    QVERIFY(!AboutFormTest::status(*about)->isHidden());
    AboutFormTest::type(*about, "kompasy");
    QVERIFY(!about->isDebugMenuOn());
    QVERIFY(AboutFormTest::status(*about)->isHidden());
    QCOMPARE(AboutFormTest::infoLines, QStringList({"Debug menu is true", "Debug menu is false"}));
}

void TestMyAboutForm::multiMasterWordOnlySwitchesOn()
{
    auto about = showAbout();
    QVERIFY(about);
    about->setMultimasterModeOn(true);
    AboutFormTest::type(*about, "PLENAXJVRUS");
    QVERIFY(about->isMultimasterModeOn());
    QCOMPARE(AboutFormTest::infoLines, QStringList({"MultiMaster is true", "MultiMaster is true"}));
}

void TestMyAboutForm::wordSplitByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("matches");
    QTest::newRow("left arrow") << int(Qt::Key_Left) << true;
    QTest::newRow("shift") << int(Qt::Key_Shift) << true;
    QTest::newRow("F5") << int(Qt::Key_F5) << true;
    QTest::newRow("letter") << int(Qt::Key_X) << false;
    QTest::newRow("digit") << int(Qt::Key_7) << false;
}

void TestMyAboutForm::wordSplitByKeys()
{
    QFETCH(int, key);
    QFETCH(bool, matches);
    auto about = showAbout();
    QVERIFY(about);
    AboutFormTest::type(*about, "FEND");
    QTest::keyClick(AboutFormTest::keyTarget(*about), Qt::Key(key));
    AboutFormTest::type(*about, "RAKO");
    QCOMPARE(about->isFairshowModeOn(), matches);
}

void TestMyAboutForm::wordAcrossTwoBoxes()
{
    {
        auto first = showAbout();
        QVERIFY(first);
        AboutFormTest::type(*first, "komp");
        QVERIFY(!first->isDebugMenuOn());
    }
    MyAboutForm second(nullptr);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    AboutFormTest::type(second, "asy");
    QVERIFY(second.isDebugMenuOn());
}

void TestMyAboutForm::escapeClosesAndIsNotTyped()
{
    {
        auto about = showAbout();
        QVERIFY(about);
        QSignalSpy rejected(about.get(), &QDialog::rejected);
        AboutFormTest::type(*about, "kompas");
        QTest::keyClick(AboutFormTest::keyTarget(*about), Qt::Key_Escape);
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!about->isVisible());
    }
    // Had Escape entered the buffer, the word would be broken.
    MyAboutForm next(nullptr);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    AboutFormTest::type(next, "y");
    QVERIFY(next.isDebugMenuOn());
}

void TestMyAboutForm::statusLine_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("fairshow");
    QTest::addColumn<bool>("multimaster");
    QTest::addColumn<QString>("text");
    QTest::newRow("all off") << false << false << false << "";
    QTest::newRow("debug and multi-master")
        << true << false << true << "Debug menu enabled<br>MultiMaster mode enabled";
    QTest::newRow("fair show only") << false << true << false << "Fairshow mode enabled";
    QTest::newRow("all on") << true << true << true
                            << "Debug menu enabled<br>Fairshow mode enabled<br>MultiMaster mode enabled";
}

void TestMyAboutForm::statusLine()
{
    QFETCH(bool, debug);
    QFETCH(bool, fairshow);
    QFETCH(bool, multimaster);
    QFETCH(QString, text);
    MyAboutForm about(nullptr);
    about.setDebugMenuOn(debug);
    about.setFairshowModeOn(fairshow);
    about.setMultimasterModeOn(multimaster);
    QCOMPARE(AboutFormTest::status(about)->isHidden(), text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(AboutFormTest::status(about)->text(), text);
    QCOMPARE(AboutFormTest::infoLines, QStringList({QString("Debug menu is %1").arg(debug ? "true" : "false"),
                                     QString("Fairshow is %1").arg(fairshow ? "true" : "false"),
                                     QString("MultiMaster is %1").arg(multimaster ? "true" : "false")}));
}

void TestMyAboutForm::tabs()
{
    MyAboutForm about(nullptr);
    auto* tabs = about.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabInfo"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"Info", "Zorvanis license", "GPL-LGPL statement", "Betatest disclaimer"}));
    about.selectGplTab();
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabGpl"));
    about.selectBetatestTab();
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabBetatest"));
}

AMBERVAULT_TEST_WIDGETS(TestMyAboutForm)
#include "tst_myaboutform.moc"
