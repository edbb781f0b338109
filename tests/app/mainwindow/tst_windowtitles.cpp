#include "app/mainwindow/mainwindow.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "support/dialogsweeprig.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testwindowtitle.h"
#include "support/windowsweeptest.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mywindowtitle.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace windowtitlestest {

// A window opened by a command: a menu action, or an action of the masters
// list's toolbar on its first master.
WindowSweep::Window command(const QString& name, bool masters)
{
    WindowSweep::Window made;
    made.name = (masters ? QStringLiteral("masters toolbar ") : QStringLiteral("menu ")) + name;
    made.open = [name, masters](MainWindow& window) {
        if (masters) {
            auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("listViewMasters"));
            list->setCurrentIndex(list->model()->index(0, 0));
        }
        if (auto* action = window.findChild<QAction*>(name))
            action->trigger();
    };
    return made;
}

// Every command of the menus and of the masters toolbar the sweep's list
// lacks: those that open windows of their own (Exit ends the program).
QList<WindowSweep::Window> otherCommands(MainWindow& window, const QList<WindowSweep::Window>& known)
{
    QSet<QString> names;
    for (const WindowSweep::Window& swept : known)
        names.insert(swept.name);
    QList<WindowSweep::Window> made;
    QList<QMenu*> menus;
    for (QAction* top : window.menuBar()->actions()) {
        if (top->menu() && top->isVisible())
            menus << top->menu();
    }
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                menus << action->menu();
                continue;
            }
            const QString name = action->objectName();
            if (!name.startsWith(QLatin1String("action")) || !action->isVisible() || !action->isEnabled()
                || action->isCheckable() || name == QLatin1String("actionClose")
                || names.contains(QStringLiteral("menu ") + name))
                continue;
            names.insert(QStringLiteral("menu ") + name);
            made << command(name, false);
        }
    }
    if (auto* masters = window.findChild<QToolBar*>(QStringLiteral("toolBarMasters"))) {
        for (QAction* action : masters->actions()) {
            if (action->isVisible() && !action->isCheckable() && !action->objectName().isEmpty())
                made << command(action->objectName(), true);
        }
    }
    return made;
}

} // namespace windowtitlestest

// Every window the main window opens (its menus, its trees' menus, keys and
// drops) and every box asked on the way says what it is, whole; the editor
// of every node is judged the same way by the editors' sweep's untouched OK.
// Every box any test asks goes through the same judge (TestUserQuestion), so
// no box is left out.
class TestWindowTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void titleSaysWhatTheWindowIs_data();
    void titleSaysWhatTheWindowIs();
    void everyBoxIsJudged_data();
    void everyBoxIsJudged();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ImagesDbFixture> m_images;
    std::unique_ptr<DialogSweep::Rig> m_rig;
    QList<WindowSweep::Window> m_windows;
};

void TestWindowTitles::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_images = std::make_unique<ImagesDbFixture>();
    m_images->connectWithDefaultRows();
    ObxDbConnector::getInstance()->close();
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    m_rig = std::make_unique<DialogSweep::Rig>(
        [](MyObxManager& project) { TestObxProject::addEverything(project, true); });
    QVERIFY(m_rig->isReady());
    MainWindow& window = m_rig->window();
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1400, 1000);
    window.show();
    QCoreApplication::processEvents();
    m_windows = WindowSweep::everyWindow(window);
    m_windows << windowtitlestest::otherCommands(window, m_windows);
    m_rig->restore();
}

void TestWindowTitles::cleanupTestCase()
{
    m_rig.reset();
    MyDateTime::clearFixed();
    m_images.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestWindowTitles::titleSaysWhatTheWindowIs_data()
{
    QTest::addColumn<int>("window");
    for (int i = 0; i < m_windows.size(); ++i)
        QTest::newRow(qPrintable(m_windows.at(i).name)) << i;
}

void TestWindowTitles::titleSaysWhatTheWindowIs()
{
    QFETCH(int, window);
    const WindowSweep::Window& swept = m_windows.at(window);
    const DialogSweep::Outcome outcome = m_rig->runWindow(swept.open, DialogSweep::Step::UntouchedOk, swept.prepare);
    const QStringList found = DialogSweep::titleFaults(outcome);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TestWindowTitles::everyBoxIsJudged_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault");
    QTest::newRow("the program's name") << "ambervault" << "Do you really wish to stop the application transfer ?"
                                        << "only the program's name";
    QTest::newRow("its display name") << "Ambervault" << "Text" << "only the program's name";
    QTest::newRow("no title") << "" << "Text" << "no title";
    QTest::newRow("placeholder") << "Dialog" << "Text" << "the designer's placeholder";
    QTest::newRow("short text, its title whole") << "Save file" << "a.obx already exists." << "";
    QTest::newRow("long title, short text") << "Warnings while saving the OBX file" << "Done." << "";
    QTest::newRow("the transfer's stop question") << "Stop the transfer"
                                                  << "Do you really wish to stop the application transfer ?" << "";
}

// The judge every test's answers use, and the real box: one whose title
// would be cut is as wide as the title bar needs.
void TestWindowTitles::everyBoxIsJudged()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, fault);
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = title;
    question.text = text;
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    const QString found = TestWindowTitle::boxFault(question);
    if (!fault.isEmpty()) {
        QVERIFY2(found.endsWith(fault), qPrintable(found));
        return;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found));

    // Shown by the program's own boxes, without the script, under the
    // program's display name, which the title bar writes after the title.
    const QString displayName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ambervault"));
    MyUserQuestion* script = MyUserQuestion::installed();
    MyUserQuestion::install(nullptr);
    int shownWidth = -1;
    QString shownTitle;
    // Read once the box runs, then closed.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box && box->isVisible() && box->objectName() == QLatin1String("MyMessageBoxQuestion")) {
                shownWidth = box->width();
                shownTitle = box->windowTitle();
                box->reject();
            }
        }
    });
    MyMessageBoxQuestion::current().ask(question);
    MyUserQuestion::install(script);
    QGuiApplication::setApplicationDisplayName(displayName);
    QCOMPARE(shownTitle, title);
    // The title bar as window managers draw it: the title and the display
    // name in a bold font a fifth larger than the widgets', beside an icon
    // and three buttons.
    QFont barFont = QApplication::font();
    barFont.setBold(true);
    if (barFont.pointSizeF() > 0)
        barFont.setPointSizeF(barFont.pointSizeF() * 1.2);
    else
        barFont.setPixelSize(qRound(barFont.pixelSize() * 1.2));
    const int needed =
        QFontMetrics(barFont).horizontalAdvance(title + QStringLiteral(" \u2014 Ambervault")) + 160;
    QVERIFY2(shownWidth >= needed, qPrintable(QStringLiteral("%1 px, needs %2").arg(shownWidth).arg(needed)));
}

AMBERVAULT_TEST_WIDGETS(TestWindowTitles)
#include "tst_windowtitles.moc"
