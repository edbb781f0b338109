#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

class TestMainToolBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttons();
    void checkedStatesFollowTheirActions_data();
    void checkedStatesFollowTheirActions();
    void regionalWarning_data();
    void regionalWarning();
    void errorReport_data();
    void errorReport();
    void logsAreNotAvailable_data();
    void logsAreNotAvailable();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestMainToolBar::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainToolBar::cleanup()
{
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainToolBar::buttons()
{
    MainWindow window;
    for (const char* name : {"tbNew", "tbOpen", "tbSave", "tbSaveAs", "tbPcActive", "tbHoldLastAction", "tbRegionalPref"})
        QVERIFY2(window.findChild<QToolButton*>(name), name);
    QCOMPARE(window.findChild<QToolButton*>("tbSave")->toolTip(), QString("Save (Ctrl+S)"));
    QVERIFY(!window.findChild<QToolButton*>("tbSave")->isEnabled());
    auto* second = window.findChild<QToolBar*>("toolbarQuit");
    QVERIFY(second);
    QVERIFY(second->findChild<QToolButton*>("tbRegionalPref"));
    QCOMPARE(window.findChild<QToolButton*>("tbOpen")->popupMode(), QToolButton::MenuButtonPopup);

    // Rebuilding leaves one of each.
    window.fillMainToolBar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.findChildren<QToolButton*>("tbSaveAs").size(), 1);
    QCOMPARE(window.findChildren<QToolBar*>("toolbarQuit").size(), 1);
}

void TestMainToolBar::checkedStatesFollowTheirActions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");

    QTest::newRow("PC active") << "tbPcActive" << "actionPC_Active";
    QTest::newRow("tag triggered inputs") << "tbHoldLastAction" << "actionTag_triggered_inputs";
}

void TestMainToolBar::checkedStatesFollowTheirActions()
{
    QFETCH(QString, button);
    QFETCH(QString, action);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    auto* tool = window.findChild<QToolButton*>(button);
    auto* act = window.findChild<QAction*>(action);
    if (action == "actionPC_Active") {
        // The mode is refused on the new (empty) project: both stay unchecked.
        act->setChecked(true);
        QVERIFY(!act->isChecked());
        QVERIFY(!tool->isChecked());
        tool->setChecked(true);
        QVERIFY(!act->isChecked());
        QVERIFY(!tool->isChecked());
        return;
    }
    act->setChecked(true);
    QVERIFY(tool->isChecked());
    tool->setChecked(false);
    QVERIFY(!act->isChecked());
    act->setChecked(true);
    window.fillMainToolBar();
    QVERIFY(window.findChild<QToolBar*>("toolbarQuit")->findChild<QToolButton*>(button)->isChecked());
}

void TestMainToolBar::regionalWarning_data()
{
    QTest::addColumn<int>("cloud");
    QTest::addColumn<bool>("altered");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("warning");

    QTest::newRow("never answered") << 255 << false << "QToolButton { background: 'Light Salmon'; }"
                                    << "\n\n/!\\ You do not explicitly setup Zorvanis cloud ! /!\\";
    QTest::newRow("allowed, identity altered")
        << 1 << true << "QToolButton { background: 'Gold'; }"
        << "\n\n/!\\ OBX UID has been altered ! DO NOT USE THIS OBX anymore on ORIGINAL INSTALLATION ! /!\\";
    QTest::newRow("allowed, same identity") << 1 << false << QString() << QString();
    QTest::newRow("refused, identity altered") << 0 << true << QString() << QString();
}

void TestMainToolBar::regionalWarning()
{
    QFETCH(int, cloud);
    QFETCH(bool, altered);
    QFETCH(QString, style);
    QFETCH(QString, warning);

    MainWindow window;
    auto* button = window.findChild<QToolBar*>("toolbarQuit")->findChild<QToolButton*>("tbRegionalPref");
    const QString before = button->toolTip();
    MyParamGlobal& global = window.getObxManager()->getParamGlobal();
    global.setCloudAllowed(qint8(quint8(cloud)));
    if (altered)
        global.setUIDArray(QByteArray::fromHex("0102030405"));
    window.warningRegionalPref();
    QCOMPARE(button->styleSheet(), style);
    // No warning leaves the tooltip as it was.
    QCOMPARE(button->toolTip(), warning.isEmpty() ? before : "Set regional preferences (F7)" + warning);

    // A new project clears the colour.
    window.findChild<QAction*>("actionNew")->trigger();
    QCOMPARE(button->styleSheet().isEmpty(), window.getObxManager()->getParamGlobalConst().getCloudAllowed() != -1);
}

void TestMainToolBar::errorReport_data()
{
    QTest::addColumn<int>("entries");

    QTest::newRow("no entries") << 0;
    QTest::newRow("two entries") << 2;
}

void TestMainToolBar::errorReport()
{
    QFETCH(int, entries);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    myObxConversionInfo& report = window.getObxManager()->getConversionInfoRef();
    for (int i = 0; i < entries; ++i)
        report.addError(myObxConversionInfo::ErrLink, myObxConversionInfo::LevelError, QStringLiteral("link %1").arg(i),
                        QByteArray(), 0, false);
    answers.asked.clear();
    window.findChild<QAction*>("actionError_report")->trigger();

    QCOMPARE(answers.asked.size(), 1);
    const MyUserQuestion::Question& box = answers.asked.first();
    QCOMPARE(box.buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    if (entries == 0) {
        QCOMPARE(box.icon, MyUserQuestion::IconInformation);
        QCOMPARE(box.text, QString("No errors found in the OBX file"));
        return;
    }
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QCOMPARE(box.text, QString("Warnings while opening the OBX file!"));
    QCOMPARE(box.informativeText, QString("Please check your configuration!"));
    QCOMPARE(box.detailedText, QString("* link 0\n* link 1\n"));
}

void TestMainToolBar::logsAreNotAvailable_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("temperature") << "actionTemplog";
    QTest::newRow("simulation") << "actionSimulationlog";
}

void TestMainToolBar::logsAreNotAvailable()
{
    QFETCH(QString, action);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    answers.asked.clear();
    window.findChild<QAction*>(action)->trigger();
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(answers.asked.first().title, QString("Error"));
    QCOMPARE(answers.asked.first().text, QString("Function not yet available !"));
}

AMBERVAULT_TEST_WIDGETS(TestMainToolBar)
#include "tst_maintoolbar.moc"
