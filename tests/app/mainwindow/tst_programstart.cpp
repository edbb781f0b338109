#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/myprogramstart.h"
#include "app/mainwindow/mystartsplash.h"
#include "core/com/mynetworkportsearcher.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymemorykeyring.h"
#include "core/foundation/mystartupnotices.h"
#include "core/images/obxdbstartup.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/foundation/qinisettings.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "core/images/imagesdbfixture.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace tstprogramstart {

// What the user saw when a box of the start came.
struct Seen
{
    QString what;
    bool overShownWindow = false;
    bool modal = false;
    int treesRows = 0;
};

QString titles(const TestUserQuestion& answers)
{
    QStringList texts;
    for (const MyUserQuestion::Question& question : answers.asked)
        texts << question.title;
    return texts.join(',');
}

} // namespace tstprogramstart

using namespace tstprogramstart;

// The program's start as main runs it: the main window is shown first, then
// the boxes of the start come over it, one after the other.
class TstProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxesComeOverTheShownWindow_data();
    void boxesComeOverTheShownWindow();
    void loadReportWaitsForTheWindow();
    void noticesComeInOneBoxOverTheShownWindow();
    void damagedSettingsFileStillStarts_data();
    void damagedSettingsFileStillStarts();
    void startUpRepairsToldOnce_data();
    void startUpRepairsToldOnce();

private:
    // Records each start-up dialog and box as it comes, with the window then.
    void recordDialogs(const QString& name, bool waitForSearch);

    std::unique_ptr<ImagesDbFixture> m_db;
    std::unique_ptr<TestUserQuestion> m_answers;
    QList<Seen> m_seen;
    int m_savedSplashMs = 0;
};

void TstProgramStart::init()
{
    // Each test is a start of the program of its own.
    MyStartupNotices::forgetForTest();
    MyLogRepeats::forgetBudgetsForTest();
    m_db = std::make_unique<ImagesDbFixture>();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_seen.clear();
    m_savedSplashMs = MyStartSplash::getMinimumShowMs();
    MyStartSplash::setMinimumShowMs(0);
}

void TstProgramStart::cleanup()
{
    MyStartSplash::setMinimumShowMs(m_savedSplashMs);
    m_answers.reset();
    m_db.reset();
}

void TstProgramStart::recordDialogs(const QString& name, bool waitForSearch)
{
    m_answers->setDriver(name, [this, waitForSearch](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        auto* window = qobject_cast<MainWindow*>(dialog->parentWidget());
        Seen seen;
        seen.what = dialog->objectName();
        if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
            seen.what += QLatin1Char(':') + tabs->currentWidget()->objectName();
        seen.what += QStringLiteral(" after %1 boxes").arg(m_answers->asked.size());
        seen.overShownWindow = window && window->isVisible();
        seen.modal = dialog->isModal();
        if (window) {
            for (const char* tree : {"roomTree", "inputTree", "outputTree"})
                seen.treesRows += window->findChild<MyTreeWidget*>(QLatin1String(tree))->topLevelItemCount();
        }
        m_seen.append(seen);
        // The user reads the box while the port search ends behind it.
        if (waitForSearch && window)
            if (!TestMain::waitFor([window] { return !window->getLastScannedPorts().isEmpty(); }, 5000))
                m_seen.last().what += QStringLiteral(", the search never ended");
        return int(QDialog::Accepted);
    });
}

void TstProgramStart::boxesComeOverTheShownWindow_data()
{
    QTest::addColumn<bool>("gplShown");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("first start") << false
                                 << QStringList({"TasksLoadProgressDialog after 0 boxes",
                                                 "myAboutForm:tabGpl after 0 boxes",
                                                 "myAboutForm:tabBetatest after 0 boxes"});
    QTest::newRow("later start") << true
                                 << QStringList({"TasksLoadProgressDialog after 0 boxes",
                                                 "myAboutForm:tabBetatest after 0 boxes"});
}

void TstProgramStart::boxesComeOverTheShownWindow()
{
    QFETCH(bool, gplShown);
    QFETCH(QStringList, dialogs);
    {
        QIniSettings settings;
        settings.setDontShow(QIniSettings::GplShown, gplShown);
        // The search at start reports the custom port: the connection help follows.
        settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(MyZvFtdi::SearchEthernet)));
        settings.addCustomComPort(QStringLiteral("ws://10.0.0.3:17481"));
    }
    recordDialogs(QStringLiteral("TasksLoadProgressDialog"), false);
    recordDialogs(QStringLiteral("myAboutForm"), true);

    const std::unique_ptr<MainWindow> window = MyProgramStart::showMainWindow();
    QVERIFY(window->isVisible());
    // Nothing is asked before the event loop runs.
    QVERIFY(m_seen.isEmpty());
    QVERIFY(m_answers->asked.isEmpty());

    QTRY_COMPARE(titles(*m_answers), QStringLiteral("Help"));
    QStringList seen;
    for (const Seen& dialog : qAsConst(m_seen)) {
        seen << dialog.what;
        QVERIFY2(dialog.overShownWindow, qPrintable(dialog.what));
        QVERIFY2(dialog.treesRows > 0, qPrintable(dialog.what));
        QVERIFY2(dialog.modal || dialog.what.startsWith("TasksLoadProgressDialog"), qPrintable(dialog.what));
    }
    QCOMPARE(seen, dialogs);
    QVERIFY(m_answers->asked.first().text.startsWith("1 port is available."));
    QVERIFY(QIniSettings().getDontShow(QIniSettings::GplShown));

    // Once the start is over, a box is asked when it comes.
    emit window->getPortSearcher()->scannedPorts({});
    QCOMPARE(titles(*m_answers), QStringLiteral("Help,Help"));
    window->finishStartup();
    QCOMPARE(m_seen.size(), dialogs.size());
}

// The load report of the file named on the command line comes over the shown
// window, before the About boxes.
void TstProgramStart::loadReportWaitsForTheWindow()
{
    QIniSettings().setDontShow(QIniSettings::GplShown, true);
    recordDialogs(QStringLiteral("myAboutForm"), false);
    MainWindow window(nullptr, MainWindow::Start::Program);
    MyObxManager& project = *window.getObxManager();
    project.setAppName("Villa");
    project.getConversionInfoRef().addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelWarning,
                                            QStringLiteral("entry"), QByteArray(), 0, false);
    window.obxAfterReadStuff();
    QVERIFY(m_answers->asked.isEmpty());
    // The report file is written at once.
    QVERIFY(QFileInfo::exists(QIniSettings::getLogPath() + "/Villa_info.txt"));

    window.show();
    window.finishStartup();
    QCOMPARE(titles(*m_answers), QStringLiteral("Open OBX file"));
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(m_answers->asked.first().text.startsWith("Warnings while opening the OBX file!"));
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().what, QStringLiteral("myAboutForm:tabBetatest after 1 boxes"));

    window.obxAfterReadStuff();
    QCOMPARE(m_answers->asked.size(), 2);
}

namespace tstprogramstart {

QByteArray escapedSettingsBytes(const QByteArray& bytes)
{
    QByteArray text;
    for (const char c : bytes)
        text += "\\x" + QByteArray::number(uchar(c), 16);
    return text;
}

// A "@DateTime(" value's bytes: a date-time of the stream version the
// settings use, its time spec byte and what follows it.
QByteArray settingsDateTime(qint8 spec, const std::function<void(QDataStream&)>& rest)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << quint32(QMetaType::QDateTime) << qint8(0) << qint64(QDate(2026, 3, 1).toJulianDay()) << quint32(0)
        << spec;
    if (rest)
        rest(out);
    return bytes;
}

} // namespace tstprogramstart

void TstProgramStart::damagedSettingsFileStillStarts_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("dropped");
    // A list of numbers that says it holds 2^31 - 1, or 2^31, of them.
    const QByteArray huge = escapedSettingsBytes(QByteArray::fromHex("0000007f0000000b514c6973743c696e743e007fffffff00000001"));
    const QByteArray past = escapedSettingsBytes(QByteArray::fromHex("0000007f0000000b514c6973743c696e743e008000000000000001"));
    const QByteArray strings = escapedSettingsBytes(QByteArray::fromHex("0000000b7fffffff00000000"));
    const QStringList both {QStringLiteral("display/panesRatio"), QStringLiteral("history/recentFiles")};
    const QStringList panes {QStringLiteral("display/panesRatio")};
    QTest::newRow("lists longer than their data")
        << "[display]\npanesRatio=@Variant(" + huge + ")\n[history]\nrecentFiles=@Variant(" + strings + ")\n" << both;
    QTest::newRow("a hex escape in the value's name")
        << "[display]\npanesRatio=@Vari\\x61nt(" + past + ")\n[history]\nrecentFiles=@\\x56\\x61riant(" + strings
               + ")\n"
        << both;
    QTest::newRow("octal escapes in the value's name")
        << "[display]\npanesRatio=@V\\141riant(" + past + ")\n[history]\nrecentFiles=\\100Variant(" + strings + ")\n"
        << both;
    QTest::newRow("the value's name continued on the next line")
        << "[display]\npanesRatio=@Vari\\\nant(" + past + ")\n[history]\nrecentFiles=@Variant\\\r\n(" + strings
               + ")\n"
        << both;
    QTest::newRow("a quoted value") << "[display]\npanesRatio=\"@Variant(" + huge + ")\"\n" << panes;
    // A form feed starts no section for the framework: the line is a value.
    QTest::newRow("a key that looks like a section")
        << "[display]\n\f[history]=@Variant(" + huge + ")\n" << QStringList {"display/[history]"};
    // After a UTF-8 mark the framework reads plain text as UTF-8: two bytes
    // there are one, and the second entry of this list is a list of 2^31 - 1 texts.
    QTest::newRow("texts read as UTF-8 after a byte-order mark")
        << "\xef\xbb\xbf[display]\npanesRatio=@Variant("
               + escapedSettingsBytes(QByteArray::fromHex("00000009000000020000000c00000008"))
               + "\xc3\xbf\xc3\xbf\xc3\xbf\xc3\xbf"
               + escapedSettingsBytes(QByteArray::fromHex("0000000c0000000b7fffffff00000000000000")) + ")\n"
        << panes;
    // Date-times the program could read but never write again.
    QTest::newRow("a date-time whose time spec is -1")
        << "[update]\nlastCheck=@DateTime(" + escapedSettingsBytes(settingsDateTime(-1, nullptr)) + ")\n"
        << QStringList {"update/lastCheck"};
    QTest::newRow("a date-time whose time spec is 4")
        << "[update]\nlastCheck=@DateTime("
               + escapedSettingsBytes(settingsDateTime(4, [](QDataStream& out) {
                     out << QStringLiteral("Europe/Brussels");
                 }))
               + ")\n"
        << QStringList {"update/lastCheck"};
    QTest::newRow("a date-time in a zone the system does not know")
        << "[update]\nlastCheck=@DateTime("
               + escapedSettingsBytes(settingsDateTime(Qt::TimeZone, [](QDataStream& out) {
                     out << QStringLiteral("Europe/!russels");
                 }))
               + ")\n"
        << QStringList {"update/lastCheck"};
}

// A settings file holding a value the framework would fail on (a list that
// says it holds two thousand million entries, however it is spelt; a
// date-time it cannot write again): the program still starts on it, keeps
// its other settings and writes its settings.
void TstProgramStart::damagedSettingsFileStillStarts()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, dropped);
    const QString file = QIniSettings::getConfigPath() + "/qzorvcfg.ini";
    QDir().mkpath(QIniSettings::getConfigPath());
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    const bool marked = lines.startsWith("\xef\xbb\xbf");
    ini.write((marked ? QByteArray("\xef\xbb\xbf") : QByteArray())
              + "[dontshow]\nGplShown=true\n[display]\ndisplaySerial=false\nsavePanesSize=true\n"
              + lines.mid(marked ? 3 : 0) + "[locale]\ncity=GHENT\n");
    ini.close();
    recordDialogs(QStringLiteral("myAboutForm"), false);
    for (const QString& key : qAsConst(dropped))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The settings value " + QRegularExpression::escape(key)
                                                              + " of .* cannot be read"));

    const std::unique_ptr<MainWindow> window = MyProgramStart::showMainWindow();
    QVERIFY(window->isVisible());
    QIniSettings settings;
    QVERIFY(!settings.getDisplaySerial());
    QCOMPARE(settings.getCity(), QStringLiteral("GHENT"));
    // The window stores its own panes again.
    QVERIFY(settings.getPanesRatio().size() < 10);
    QVERIFY(settings.getRecentObxList().isEmpty());
    QVERIFY(QFileInfo::exists(file + ".damaged"));
    // Every value left is written again at the next write.
    settings.setDontShow(QIniSettings::GplShown, false);
    settings.setDontShow(QIniSettings::GplShown, true);
    const QSettings raw(file, QSettings::IniFormat);
    // The window writes its own panes again; nothing else comes back.
    for (const QString& key : qAsConst(dropped))
        QVERIFY2(key == QLatin1String("display/panesRatio") || !raw.contains(key), qPrintable(key));
    window->finishStartup();
}

// A damaged images database set aside and a keyring with no service behind
// it: the notices came to the status bar, which the window hides at start.
void TstProgramStart::noticesComeInOneBoxOverTheShownWindow()
{
    QIniSettings().setDontShow(QIniSettings::GplShown, true);
    recordDialogs(QStringLiteral("TasksLoadProgressDialog"), false);
    recordDialogs(QStringLiteral("myAboutForm"), false);
    const QString path = m_db->dbPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    const QString imagesNotice = ObxDbStartup::setAsideNotice(path + ".bad");
    const QString keyringNotice
        = QStringLiteral("No keyring service answers: master passwords are kept for this session only.");

    const std::unique_ptr<MainWindow> window = MyProgramStart::showMainWindow();
    QVERIFY(QFileInfo::exists(path + ".bad"));
    // Before the event loop runs, a save that keeps a master's password.
    MyMemoryKeyring desktop;
    desktop.setAvailable(false);
    window->setDesktopKeyring(&desktop);
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XJERV04, 0x123, QVersionNumber(2)));
    QVERIFY(master);
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(QUrl("wss://admin:S3cret-Lan@192.168.1.20:443"), MyZvComDevice::TargetLan, true);
    port.setSaveCredentials(true);
    master->setAssociatedPort(port);
    window->getObxManager()->setModified(true);
    m_answers->addFileName(m_db->root() + "/villa.obx");
    window->findChild<QAction*>("actionSave_as")->trigger();
    QVERIFY(QFileInfo::exists(m_db->root() + "/villa.obx"));
    QVERIFY(m_answers->asked.isEmpty());

    QTRY_VERIFY(!m_seen.isEmpty() && m_seen.last().what.startsWith(QLatin1String("myAboutForm")));
    // The one box of notices, first of the start's boxes, before the About box.
    QCOMPARE(m_seen.last().what, QStringLiteral("myAboutForm:tabBetatest after 1 boxes"));
    QVERIFY(!m_answers->asked.isEmpty());
    const MyUserQuestion::Question box = m_answers->asked.first();
    QCOMPARE(box.icon, MyUserQuestion::IconInformation);
    QCOMPARE(box.text, imagesNotice + "\n\n" + keyringNotice);
    QVERIFY(window->isVisible());
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    const auto told = [this](const QString& notice) {
        int boxes = 0;
        for (const MyUserQuestion::Question& question : qAsConst(m_answers->asked))
            boxes += question.text.contains(notice) ? 1 : 0;
        return boxes;
    };

    // Past the start, a notice is asked when it comes, and once.
    window->addStartupNotice(keyringNotice);
    QCOMPARE(told(keyringNotice), 1);
    QCOMPARE(told(imagesNotice), 1);
    window->addStartupNotice(QStringLiteral("Later notice."));
    QCOMPARE(m_answers->asked.last().text, QStringLiteral("Later notice."));
    QCOMPARE(told(QStringLiteral("Later notice.")), 1);
}

void TstProgramStart::startUpRepairsToldOnce_data()
{
    QTest::addColumn<bool>("settingsDamaged");
    QTest::addColumn<bool>("imagesDamaged");
    QTest::newRow("nothing repaired") << false << false;
    QTest::newRow("a settings value dropped") << true << false;
    QTest::newRow("the images database set aside and made anew") << false << true;
    QTest::newRow("both") << true << true;
}

// What the start repaired is told on screen once, in the box of notices over
// the shown window, and nothing is told when nothing was repaired; a repair
// later in the run is told when it comes, each kind once per run.
void TstProgramStart::startUpRepairsToldOnce()
{
    QFETCH(bool, settingsDamaged);
    QFETCH(bool, imagesDamaged);
    const QString file = QIniSettings::getConfigPath() + "/qzorvcfg.ini";
    QDir().mkpath(QIniSettings::getConfigPath());
    const QByteArray huge
        = escapedSettingsBytes(QByteArray::fromHex("0000007f0000000b514c6973743c696e743e007fffffff00000001"));
    const auto writeSettings = [&file, &huge](bool damaged) {
        QFile ini(file);
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[dontshow]\nGplShown=true\n[locale]\ncity=GHENT\n");
        if (damaged)
            ini.write("[display]\npanesRatio=@Variant(" + huge + ")\n");
        return true;
    };
    QVERIFY(writeSettings(settingsDamaged));
    const QString path = m_db->dbPath();
    if (imagesDamaged) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile db(path);
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write(QByteArray(8192, 'x'));
    }
    if (settingsDamaged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The settings value display/panesRatio of .* cannot be read"));
    recordDialogs(QStringLiteral("TasksLoadProgressDialog"), false);
    recordDialogs(QStringLiteral("myAboutForm"), false);
    const QString settingsNotice
        = QStringLiteral("Some settings could not be read and are back to their defaults: display/panesRatio. "
                         "The settings file as it was is kept as %1.")
              .arg(QDir::toNativeSeparators(file + ".damaged"));
    const QString imagesNotice = ObxDbStartup::setAsideNotice(path + ".bad");

    const std::unique_ptr<MainWindow> window = MyProgramStart::showMainWindow();
    QVERIFY(window->isVisible());
    // Nothing is asked before the window is up and the event loop runs.
    QVERIFY(m_answers->asked.isEmpty());
    QTRY_VERIFY(!m_seen.isEmpty() && m_seen.last().what.startsWith(QLatin1String("myAboutForm")));
    QStringList expected;
    if (settingsDamaged)
        expected << settingsNotice;
    if (imagesDamaged)
        expected << imagesNotice;
    QStringList boxes;
    for (const MyUserQuestion::Question& question : qAsConst(m_answers->asked)) {
        if (question.title == QLatin1String("Notices"))
            boxes << question.text;
    }
    QCOMPARE(boxes, expected.isEmpty() ? QStringList() : QStringList {expected.join(QStringLiteral("\n\n"))});
    QCOMPARE(QFileInfo::exists(file + ".damaged"), settingsDamaged);

    // The same repair later in the run, twice: told on screen as it comes
    // when the start did not tell it, and never a second time.
    const auto settingsBoxes = [this, &settingsNotice]() {
        int boxes = 0;
        for (const MyUserQuestion::Question& question : qAsConst(m_answers->asked))
            boxes += question.title == QLatin1String("Notices") && question.text.contains(settingsNotice) ? 1 : 0;
        return boxes;
    };
    QCOMPARE(settingsBoxes(), settingsDamaged ? 1 : 0);
    for (int later = 0; later < 2; ++later) {
        QVERIFY(writeSettings(true));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The settings value display/panesRatio of .* cannot be read"));
        QIniSettings again;
        // The window takes what was kept in its own turn.
        QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
        QCOMPARE(settingsBoxes(), 1);
    }
    QVERIFY(MyStartupNotices::take().isEmpty());
}

AMBERVAULT_TEST_WIDGETS(TstProgramStart)
#include "tst_programstart.moc"
