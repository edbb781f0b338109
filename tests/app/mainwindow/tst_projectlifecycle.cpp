#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/myprogramstart.h"
#include "core/foundation/myatomicfile.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mymemorykeyring.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/io/qnepoio.h"
#include "core/links/qlinkioio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"

#include "support/testfailingdisk.h"
#include "support/testfileuser.h"
#include "support/testfiles.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

class TestProjectLifeCycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandLineFile_data();
    void commandLineFile();
    void startsWithANewProject();
    void openMissingOrEmptyPath_data();
    void openMissingOrEmptyPath();
    void savedUnderANewNameReadsBackTheSame();
    void infoFilePath_data();
    void infoFilePath();
    void loadReport_data();
    void loadReport();
    void openRows_data();
    void openRows();
    void convertedFileSavesThroughSaveAs();
    void convertedProjectAsksBeforeAnotherFile_data();
    void convertedProjectAsksBeforeAnotherFile();
    void oneFileUnderAnotherSpelling_data();
    void oneFileUnderAnotherSpelling();
    void saveKeepsWhatTheFileSystemSays_data();
    void saveKeepsWhatTheFileSystemSays();
    void openDialogStartsAtTheLastPath();
    void dropOpensTheFirstUrl();
    void saveAs_data();
    void saveAs();
    void saveAsWhereNoFileCanBe();
    void saveAsAsksBeforeReplacing_data();
    void saveAsAsksBeforeReplacing();
    void saveReportReachesTheUser_data();
    void saveReportReachesTheUser();
    void keyringKeepsMasterPasswords_data();
    void keyringKeepsMasterPasswords();
    void openingChangesNothing_data();
    void openingChangesNothing();
    void writtenProjectsOpenUnmodified_data();
    void writtenProjectsOpenUnmodified();
    void newOnAModifiedProject_data();
    void newOnAModifiedProject();
    void closingWithAFailedSaveStaysOpen();
    void cancelledSaveAsLeavesTheProject_data();
    void cancelledSaveAsLeavesTheProject();
    void savedNewProjectOpensUnmodified();
    void moduleActionsFollowTheProject_data();
    void moduleActionsFollowTheProject();
    void failedSaveKeepsTheFileAndSaysWhy_data();
    void failedSaveKeepsTheFileAndSaysWhy();
    void namesNearTheLimitSaveAgain_data();
    void namesNearTheLimitSaveAgain();
    void fileSizeLimitFailsTheSave();
    void fileChangedOnDiskIsAskedAbout_data();
    void fileChangedOnDiskIsAskedAbout();
    void leftoversOfAKilledSaveGo_data();
    void leftoversOfAKilledSaveGo();
    void loadReportNamesItsFileOnlyOnceWritten_data();
    void loadReportNamesItsFileOnlyOnceWritten();

private:
    QString path(const QString& relative) const { return m_root->path() + "/" + relative; }
    // A file of the given project under the root.
    QString writeProject(MyObxManager& project, const QString& relative) const;
    // Saves the window's project as file through Save as, then marks it
    // modified again; gives the file's bytes.
    static QByteArray savedAsThenEdited(MainWindow& window, TestUserQuestion& answers, const QString& file);

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestProjectLifeCycle::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestProjectLifeCycle::cleanup()
{
    MyDateTime::clearFixed();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

QString TestProjectLifeCycle::writeProject(MyObxManager& project, const QString& relative) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!MyObxFileWriter(project).saveObxToDisk(file, true, true, true))
        return QString();
    return file;
}

QByteArray TestProjectLifeCycle::savedAsThenEdited(MainWindow& window, TestUserQuestion& answers, const QString& file)
{
    answers.addFileName(file);
    window.findChild<QAction*>("actionSave_as")->trigger();
    window.getObxManager()->setModified(true);
    answers.asked.clear();
    return TestFiles::read(file);
}

void TestProjectLifeCycle::commandLineFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("program only") << QStringList({"ambervault"}) << QString();
    QTest::newRow("existing file") << QStringList({"ambervault", "<root>/a.obx"}) << "<root>/a.obx";
    QTest::newRow("three arguments open the third") << QStringList({"ambervault", "-x", "<root>/a.obx"})
                                                    << "<root>/a.obx";
    QTest::newRow("missing file") << QStringList({"ambervault", "<root>/missing.obx"}) << QString();
    QTest::newRow("existing file not last") << QStringList({"ambervault", "<root>/a.obx", "-x"}) << QString();
}

void TestProjectLifeCycle::commandLineFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    QFile(path("a.obx")).open(QIODevice::WriteOnly);
    arguments.replaceInStrings("<root>", m_root->path());
    QCOMPARE(MainWindow::commandLineFile(arguments), expected.replace("<root>", m_root->path()));
}

void TestProjectLifeCycle::startsWithANewProject()
{
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QCOMPARE(window.windowTitle(), QString("New application - BETATEST"));
    QVERIFY(window.getCurrentOpenFile().isEmpty());
    QVERIFY(!window.getObxManager()->isModified());
    QVERIFY(answers.asked.isEmpty());
}

void TestProjectLifeCycle::openMissingOrEmptyPath_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << "missing.obx";
    QTest::newRow("not a project") << "notes.obx";
}

void TestProjectLifeCycle::openMissingOrEmptyPath()
{
    QFETCH(QString, file);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    window.getObxManager()->setAppName("Kept");
    const QString given = file.isEmpty() ? QString() : path(file);
    if (file == "notes.obx") {
        QFile notes(given);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("some notes\n");
    }
    QVERIFY(!window.openObxFile(given));
    // An empty path changes nothing; any other failure leaves a new project.
    QCOMPARE(window.getObxManager()->getAppName(), file.isEmpty() ? QString("Kept") : QString("New application"));
    QVERIFY(window.getCurrentOpenFile().isEmpty());
    if (file == "missing.obx")
        QVERIFY(answers.asked.isEmpty());
}

void TestProjectLifeCycle::savedUnderANewNameReadsBackTheSame()
{
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    const QString first = writeProject(project, "given/first.obx");
    QVERIFY(!first.isEmpty());

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(first));
    QCOMPARE(window.getCurrentOpenFile(), first);
    QCOMPARE(window.windowTitle(), QString(first + " - BETATEST"));
    const QString second = path("given/second");
    answers.addFileName(second);
    // The check offers to clear the load report, then to save despite what it finds.
    answers.asked.clear();
    answers.addAnswer(MyUserQuestion::Yes);
    answers.addAnswer(MyUserQuestion::Yes);
    QVERIFY(window.saveAs(true, true));
    QCOMPARE(window.getCurrentOpenFile(), second + ".obx");
    QVERIFY(!window.getObxManager()->isModified());

    MainWindow again;
    QVERIFY(again.openObxFile(second + ".obx"));
    QCOMPARE(TestObxProject::compareProjects(project, *again.getObxManager()), QString());
    QMenu* recent = again.findChild<QMenu*>("menuRecent_projects");
    QCOMPARE(recent->actions().value(0)->data().toString(), second + ".obx");
}

void TestProjectLifeCycle::infoFilePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain name") << "House" << "/x/y.obx" << "House_info.txt";
    QTest::newRow("climbs out") << "../x" << "/x/y.obx" << "___x_info.txt";
    QTest::newRow("separators") << "a/b\\c:d" << "/x/y.obx" << "a_b_c_d_info.txt";
    QTest::newRow("hidden") << ".house" << "/x/y.obx" << "_house_info.txt";
    QTest::newRow("nameless") << "" << "/x/villa.v2.obx" << "villa.v2_info.txt";
}

void TestProjectLifeCycle::infoFilePath()
{
    QFETCH(QString, name);
    QFETCH(QString, opened);
    QFETCH(QString, expected);

    const QString file = MainWindow::infoFilePath(name, opened);
    QCOMPARE(QFileInfo(file).fileName(), expected);
    QCOMPARE(QFileInfo(file).absolutePath(), QFileInfo(QIniSettings::getLogPath() + "/x").absolutePath());
}

void TestProjectLifeCycle::loadReport_data()
{
    QTest::addColumn<int>("entries");

    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
}

void TestProjectLifeCycle::loadReport()
{
    QFETCH(int, entries);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    project.setAppName("../Villa");
    for (int i = 0; i < entries; ++i)
        project.getConversionInfoRef().addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelWarning,
                                                QStringLiteral("entry %1").arg(i), QByteArray(), 0, false);
    window.obxAfterReadStuff();

    const QString file = QIniSettings::getLogPath() + "/___Villa_info.txt";
    QCOMPARE(QFileInfo::exists(file), entries > 0);
    QCOMPARE(answers.asked.size(), entries > 0 ? 1 : 0);
    if (entries == 0)
        return;
    const MyUserQuestion::Question& box = answers.asked.first();
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QCOMPARE(box.text, "Warnings while opening the OBX file!\nInformation are saved in " + file);
    QCOMPARE(box.informativeText, QString("Please check your configuration!"));
    QCOMPARE(box.detailedText, project.getConversionInfoConst().getAllInfo());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("entry 0\r\nentry 1\r\nentry 2\r\n"));
}

namespace ProjectLifeCycleTest {

enum Damage { UnhandledModule, CutInModules, UnreadableVersion, OlderFileVersion };

// The relay module's address gets the top byte of a type the program does not know.
QByteArray withUnhandledModule(const QByteArray& file)
{
    int unknown = 0;
    for (int raw = 255; raw > 0 && unknown == 0; --raw) {
        QBaseModuleDefs::ModuleType type;
        if (!QBaseModuleDefs::validateModuleType(quint8(raw), type))
            unknown = raw;
    }
    TestObxFileLines split(file);
    for (int r : split.records("Modules")) {
        QByteArray& line = split.lines[r];
        if (TestObxFileLines::byteAt(line, 0) == 1 && TestObxFileLines::byteAt(line, 7) == QBaseModuleDefs::XMIRE01) {
            TestObxFileLines::setByte(line, 7, unknown);
            break;
        }
    }
    return split.join();
}

// Everything after the middle of the first module record is lost.
QByteArray cutInModules(const QByteArray& file)
{
    const TestObxFileLines split(file);
    const QList<int> records = split.records("Modules");
    QByteArray cut;
    for (int i = 0; i < records.first(); ++i)
        cut += split.lines.at(i);
    return cut + split.lines.at(records.first()).left(split.lines.at(records.first()).size() / 2);
}

// The file-version line of the header names the previous file version.
QByteArray withOlderFileVersion(const QByteArray& file)
{
    const int start = file.indexOf("\r\n", file.indexOf("*****")) + 2;
    QByteArray line = file.mid(start, file.indexOf("\r\n", start) - start);
    const QByteArray number = line.left(4).trimmed();
    line.replace(0, 4, QByteArray::number(number.toInt(nullptr, 16) - 1, 16).rightJustified(4, ' '));
    return TestObxFileLines::withFileVersionLine(file, line);
}

} // namespace ProjectLifeCycleTest

void TestProjectLifeCycle::openRows_data()
{
    using namespace ProjectLifeCycleTest;
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("infoFile");

    QTest::newRow("unhandled module, Yes") << int(UnhandledModule) << int(MyUserQuestion::Yes) << true
                                           << QStringList{"Unhandled module", "Warnings while opening the OBX file!"}
                                           << true;
    QTest::newRow("unhandled module, No") << int(UnhandledModule) << int(MyUserQuestion::No) << false
                                          << QStringList{"Unhandled module", "Warnings while the opening of the OBX file!"}
                                          << true;
    QTest::newRow("cut file opens with its report") << int(CutInModules) << int(MyUserQuestion::NoButton) << true
                                                    << QStringList{"Warnings while opening the OBX file!"} << true;
    QTest::newRow("unreadable version fails with its report")
        << int(UnreadableVersion) << int(MyUserQuestion::NoButton) << false
        << QStringList{"Warnings while the opening of the OBX file!"} << true;
    QTest::newRow("older file version") << int(OlderFileVersion) << int(MyUserQuestion::NoButton) << true
                                        << QStringList() << false;
}

void TestProjectLifeCycle::openRows()
{
    using namespace ProjectLifeCycleTest;
    QFETCH(int, damage);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(QStringList, boxes);
    QFETCH(bool, infoFile);

    MyObxManager project;
    TestObxProject::addEveryModule(project);
    // Answered and up to date, so that opening reports only the damage.
    project.getParamGlobal().setCloudAllowed(1);
    for (QBaseModule* module : project.getModuleListByModType(QBaseModuleDefs::ModuleType(74)))
        module->setVersion(QVersionNumber(14));
    const int modules = project.getModuleList().size();
    const QByteArray saved = TestFiles::read(writeProject(project, "saved/villa.obx"));
    QVERIFY(!saved.isEmpty());
    QByteArray file;
    switch (damage) {
    case UnhandledModule:
        file = withUnhandledModule(saved);
        break;
    case CutInModules:
        file = cutInModules(saved);
        break;
    case UnreadableVersion:
        file = TestObxFileLines::withFileVersionLine(saved, "garbage");
        break;
    default:
        file = withOlderFileVersion(saved);
        break;
    }
    QVERIFY(file != saved);
    const QString damaged = TestFiles::write(m_root->path(), "projects/villa.obx", file);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    if (answer != MyUserQuestion::NoButton)
        answers.addAnswer(MyUserQuestion::Button(answer));
    QCOMPARE(window.openObxFile(damaged), opened);

    QStringList asked;
    for (const MyUserQuestion::Question& question : answers.asked)
        asked << (question.title == "Unhandled module" && asked.isEmpty() ? question.title
                                                                          : question.text.section('\n', 0, 0));
    QCOMPARE(asked, boxes);
    for (const MyUserQuestion::Question& question : answers.asked)
        QCOMPARE(question.icon, MyUserQuestion::IconWarning);
    if (damage == UnhandledModule) {
        QVERIFY(answers.asked.first().text.endsWith("\nDo you want to remove this module from your application ?"));
        // The warnings box after No is the same box: it keeps the title.
        QCOMPARE(answers.asked.last().title, opened ? QString("Open OBX file") : QString("Unhandled module"));
    }

    const QString info = QIniSettings::getLogPath() + "/villa_info.txt";
    QCOMPARE(QFileInfo::exists(info), infoFile);
    if (infoFile) {
        // One CRLF line per report entry; an entry may hold line breaks of its own.
        const QByteArray lines = TestFiles::read(info);
        QVERIFY(lines.count("\r\n") >= 1);
        QVERIFY(lines.endsWith("\r\n"));
    }

    MyObxManager& current = *window.getObxManager();
    if (!opened) {
        QCOMPARE(current.getAppName(), QString("New application"));
        QVERIFY(window.getCurrentOpenFile().isEmpty());
        return;
    }
    if (damage == CutInModules) {
        QVERIFY(current.getModuleList().size() < modules);
    } else if (damage == UnhandledModule) {
        QCOMPARE(current.getModuleList().size(), modules - 1);
        QCOMPARE(window.getCurrentOpenFile(), damaged);
    } else {
        // A converted file is not written over: its place is the projects folder of this version.
        QVERIFY(current.isConverted());
        QCOMPARE(current.getModuleList().size(), modules);
        QCOMPARE(window.getCurrentOpenFile(),
                 QIniSettings::getObxPath(current.getVersion()) + QDir::separator() + "villa.obx");
    }
}

void TestProjectLifeCycle::convertedFileSavesThroughSaveAs()
{
    MyObxManager project;
    project.getParamGlobal().setCloudAllowed(1);
    // As the program writes it: opening has no clock to set up.
    project.createSystemClocks(true);
    const QByteArray older =
        ProjectLifeCycleTest::withOlderFileVersion(TestFiles::read(writeProject(project, "saved.obx")));
    const QString file = TestFiles::write(m_root->path(), "old/villa.obx", older);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(file));
    const QString proposed = window.getCurrentOpenFile();
    QVERIFY(!QFileInfo::exists(proposed));

    // No file at the current path yet: Save asks where, proposing it; cancelled, nothing is written.
    QVERIFY(!window.save());
    QCOMPARE(answers.filesAsked.size(), 1);
    QCOMPARE(answers.filesAsked.first().title, QString("Save file"));
    QCOMPARE(answers.filesAsked.first().directory, proposed);
    QCOMPARE(TestFiles::read(file), older);

    answers.addFileName(proposed);
    QVERIFY(window.save());
    QVERIFY(QFileInfo::exists(proposed));
    QVERIFY(!window.getObxManager()->isConverted());
    QCOMPARE(TestFiles::read(file), older);
}

void TestProjectLifeCycle::convertedProjectAsksBeforeAnotherFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("Cancel") << int(MyUserQuestion::Cancel) << false << false;
    QTest::newRow("box closed") << int(MyUserQuestion::NoButton) << false << false;
    QTest::newRow("No, Save as cancelled") << int(MyUserQuestion::No) << false << false;
    QTest::newRow("No, saved elsewhere") << int(MyUserQuestion::No) << true << false;
    QTest::newRow("Yes: overwritten, as asked") << int(MyUserQuestion::Yes) << false << true;
}

// An older project opened from elsewhere is written to the projects folder,
// where another project of that name may already lie: the window never read
// that file, so Save asks before it replaces it.
void TestProjectLifeCycle::convertedProjectAsksBeforeAnotherFile()
{
    QFETCH(int, answer);
    QFETCH(bool, elsewhere);
    QFETCH(bool, overwritten);

    MyObxManager project;
    project.getParamGlobal().setCloudAllowed(1);
    project.createSystemClocks(true);
    const QByteArray older =
        ProjectLifeCycleTest::withOlderFileVersion(TestFiles::read(writeProject(project, "saved.obx")));
    const QString file = TestFiles::write(m_root->path(), "stick/villa.obx", older);
    const QString proposed = QIniSettings::getObxPath(project.getVersion()) + QDir::separator() + "villa.obx";
    const QByteArray another("another project of the same name, kept");
    QVERIFY(QDir().mkpath(QFileInfo(proposed).absolutePath()));
    QVERIFY(MyAtomicFile::writeFile(proposed, another));

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(file));
    QCOMPARE(window.getCurrentOpenFile(), proposed);
    answers.asked.clear();
    window.getObxManager()->setModified(true);
    answers.addAnswer(MyUserQuestion::Button(answer));
    if (elsewhere)
        answers.addFileName(path("elsewhere.obx"));
    window.findChild<QAction*>("actionSave")->trigger();

    QCOMPARE(answers.asked.size(), 1);
    const MyUserQuestion::Question box = answers.asked.first();
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QCOMPARE(box.text, proposed + " is another file than the one this project was opened from.\nDo you want to "
                                  "overwrite it?");
    QCOMPARE(box.buttons, MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel);
    QCOMPARE(box.defaultButton, MyUserQuestion::No);
    QCOMPARE(answers.filesAsked.size(), answer == MyUserQuestion::No ? 1 : 0);
    QCOMPARE(TestFiles::read(proposed) != another, overwritten);
    QCOMPARE(TestFiles::read(file), older);
    const bool saved = overwritten || elsewhere;
    QCOMPARE(window.getObxManager()->isModified(), !saved);
    QCOMPARE(window.getCurrentOpenFile(), elsewhere ? path("elsewhere.obx") : proposed);
    if (!saved)
        return;
    // Written once, the file is this window's own: the next Save asks nothing.
    answers.asked.clear();
    window.getObxManager()->setModified(true);
    QVERIFY(window.save());
    QVERIFY(answers.asked.isEmpty());
}

void TestProjectLifeCycle::oneFileUnderAnotherSpelling_data()
{
    // How the file is named when it is opened; <projects> is the projects
    // folder, <name> its own name, <root> the test's root.
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<bool>("sameFile");
    QTest::newRow("relative path") << "relative:<projects>/villa.obx" << true;
    QTest::newRow("symlinked folder") << "<root>/linked/villa.obx" << true;
    QTest::newRow("dot segments") << "<projects>/./../<name>/./villa.obx" << true;
    QTest::newRow("hard link") << "<root>/hard/villa.obx" << true;
    QTest::newRow("a different file of that name") << "<root>/stick/villa.obx" << false;
}

// An older project already in the projects folder, opened under another
// spelling of its path, is saved where it was read without a question; a
// different file there is still asked about. The recent list names one
// file once, however it was spelt.
void TestProjectLifeCycle::oneFileUnderAnotherSpelling()
{
    QFETCH(QString, spelling);
    QFETCH(bool, sameFile);

    MyObxManager project;
    project.getParamGlobal().setCloudAllowed(1);
    project.createSystemClocks(true);
    const QByteArray older =
        ProjectLifeCycleTest::withOlderFileVersion(TestFiles::read(writeProject(project, "saved.obx")));
    const QString projects = QIniSettings::getObxPath(project.getVersion());
    const QString proposed = projects + QDir::separator() + "villa.obx";
    QVERIFY(QDir().mkpath(projects));
    QVERIFY(MyAtomicFile::writeFile(proposed, older));
    QVERIFY(QFile::link(projects, path("linked")));
    QVERIFY(QDir().mkpath(path("hard")));
    QCOMPARE(::link(QFile::encodeName(proposed).constData(), QFile::encodeName(path("hard/villa.obx")).constData()),
             0);
    TestFiles::write(m_root->path(), "stick/villa.obx", older);

    // A relative spelling is relative to the working folder, put back after the case.
    const QString workingFolder = QDir::currentPath();
    const auto restore = qScopeGuard([&workingFolder] { QDir::setCurrent(workingFolder); });
    QString opened = spelling;
    opened.replace("<projects>", projects).replace("<name>", QFileInfo(projects).fileName());
    opened.replace("<root>", m_root->path());
    if (opened.startsWith("relative:")) {
        QVERIFY(QDir::setCurrent(m_root->path()));
        opened = QDir(m_root->path()).relativeFilePath(opened.mid(9));
        QVERIFY(QDir::isRelativePath(opened));
    }
    QVERIFY(QFileInfo::exists(opened));
    QVERIFY(opened != proposed);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(opened));
    QVERIFY(window.getObxManager()->isConverted());
    QCOMPARE(window.getCurrentOpenFile(), proposed);
    answers.asked.clear();
    window.getObxManager()->setModified(true);
    answers.addAnswer(MyUserQuestion::Cancel);
    window.findChild<QAction*>("actionSave")->trigger();

    if (!sameFile) {
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(answers.asked.first().text.startsWith(proposed + " is another file than the one this project"));
        QCOMPARE(TestFiles::read(proposed), older);
        return;
    }
    QVERIFY2(answers.asked.isEmpty(), answers.asked.isEmpty() ? "" : qPrintable(answers.asked.first().text));
    QVERIFY(!window.getObxManager()->isModified());
    QVERIFY(TestFiles::read(proposed) != older);

    // Opened again under both spellings, it is one entry of the recent list.
    QVERIFY(window.openObxFile(proposed));
    const QString hardLinked = path("hard/villa.obx");
    if (opened != hardLinked && QFileInfo::exists(opened))
        QVERIFY(window.openObxFile(opened));
    const QStringList recent = QIniSettings().getRecentObxList();
    QCOMPARE(recent.size(), 1);
    QCOMPARE(recent.first(), window.getCurrentOpenFile());
}

void TestProjectLifeCycle::saveKeepsWhatTheFileSystemSays_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("viaExit");
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the user's read-only project, No") << "user 0444" << false << false << "Permission denied";
    QTest::newRow("the user's read-only project, saved elsewhere") << "user 0444" << false << true
                                                                   << "Permission denied";
    QTest::newRow("another's project, Exit, No") << "root 0644" << true << false << "Permission denied";
    QTest::newRow("the user's read-only project, Exit, saved elsewhere") << "user 0444" << true << true
                                                                         << "Permission denied";
    QTest::newRow("the user's read-only project, changed on disk since") << "user 0444 changed on disk" << false
                                                                         << false << "Permission denied";
    QTest::newRow("a folder at the path, No") << "folder" << false << false << "Is a directory";
    QTest::newRow("a folder at the path, saved elsewhere") << "folder" << false << true << "Is a directory";
    QTest::newRow("the user's own project") << "user 0640" << false << false << QString();
    QTest::newRow("root replaces a read-only project") << "root 0444" << false << false << QString();
    QTest::newRow("root saves the user's project") << "user 0600 by root" << false << false << QString();
}

// Save writes only what the user may write, and the file keeps its owner,
// group and mode; a refused save says why at once, keeps the file and the
// edits, and offers Save as.
void TestProjectLifeCycle::saveKeepsWhatTheFileSystemSays()
{
    QFETCH(QString, file);
    QFETCH(bool, viaExit);
    QFETCH(bool, elsewhere);
    QFETCH(QString, refusal);
    if (file != QLatin1String("folder") && !TestFileUser::isRoot())
        QSKIP("Giving a file to another user needs root");

    // The save time tells the files apart.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    // The user reaches the folder.
    QCOMPARE(::chmod(QFile::encodeName(m_root->path()).constData(), 0755), 0);
    QVERIFY(QDir().mkpath(path("saved")));
    const QString project = path("saved/villa.obx");
    const QByteArray saved = savedAsThenEdited(window, answers, project);
    QVERIFY(!saved.isEmpty());
    answers.filesAsked.clear();
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 6, 0)));
    const bool userSaves = file.startsWith("user") ? !file.endsWith("by root") : file == "root 0644";
    QByteArray onDisk = saved;
    if (file.endsWith("changed on disk")) {
        // Another program wrote it since: the refusal still comes before the
        // question about that change, whose Yes could only fail.
        onDisk = saved + '\n';
        QFile changed(project);
        QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(changed.write(onDisk), qint64(onDisk.size()));
    }
    if (file == "folder") {
        QVERIFY(QFile::remove(project));
        QVERIFY(QDir().mkdir(project));
    } else {
        if (file.startsWith("user"))
            QVERIFY(TestFileUser::giveTo(project));
        QCOMPARE(::chmod(QFile::encodeName(project).constData(), mode_t(file.section(' ', 1, 1).toInt(nullptr, 8))),
                 0);
    }
    const struct stat before = TestFileUser::statOf(project);

    if (viaExit)
        answers.addAnswer(MyUserQuestion::Yes);
    answers.addAnswer(elsewhere ? MyUserQuestion::Yes : MyUserQuestion::No);
    if (elsewhere)
        answers.addFileName(path("saved/elsewhere.obx"));
    bool closed = false;
    {
        std::unique_ptr<TestFileUser> user;
        if (userSaves)
            user = std::make_unique<TestFileUser>();
        if (viaExit) {
            QCloseEvent event;
            QCoreApplication::sendEvent(&window, &event);
            closed = event.isAccepted();
        } else {
            QAction* save = window.findChild<QAction*>("actionSave");
            QVERIFY(save->isEnabled());
            save->trigger();
        }
    }

    const struct stat after = TestFileUser::statOf(project);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(int(after.st_mode & 07777), int(before.st_mode & 07777));
    if (refusal.isEmpty()) {
        QVERIFY(answers.asked.isEmpty());
        QVERIFY(TestFiles::read(project) != saved);
        QVERIFY(!window.getObxManager()->isModified());
        return;
    }
    // The refusal first, and no question whose Yes could only fail.
    QCOMPARE(answers.asked.size(), viaExit ? 2 : 1);
    const MyUserQuestion::Question& box = answers.asked.last();
    QCOMPARE(box.icon, MyUserQuestion::IconCritical);
    QCOMPARE(box.text, "Unable to create " + project + "\n" + refusal);
    QCOMPARE(box.informativeText, QString("Do you want to save the project under another name?"));
    QCOMPARE(box.buttons, MyUserQuestion::Yes | MyUserQuestion::No);
    if (file == "folder")
        QVERIFY(QFileInfo(project).isDir());
    else
        QCOMPARE(TestFiles::read(project), onDisk);
    QCOMPARE(answers.filesAsked.size(), elsewhere ? 1 : 0);
    QCOMPARE(closed, viaExit && elsewhere);
    QCOMPARE(window.getObxManager()->isModified(), !elsewhere);
    QCOMPARE(window.getCurrentOpenFile(), elsewhere ? path("saved/elsewhere.obx") : project);
    QCOMPARE(window.windowTitle().contains('*'), !elsewhere);
}

void TestProjectLifeCycle::openDialogStartsAtTheLastPath()
{
    MyObxManager project;
    project.setAppName("Villa");
    const QString file = writeProject(project, "projects/villa.obx");

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    answers.addFileName(file);
    window.on_actionOuvrir_triggered();
    // Cancelled the second time: the current project stays.
    window.on_actionOuvrir_triggered();

    QCOMPARE(answers.filesAsked.size(), 2);
    QCOMPARE(answers.filesAsked[0].title, QString("Open File"));
    QCOMPARE(answers.filesAsked[0].filter, QString("Obx Files (*.obx) ;;All files (*.*) "));
    QCOMPARE(answers.filesAsked[0].directory, QIniSettings::getObxPath(window.getObxManager()->getVersion()));
    QCOMPARE(answers.filesAsked[1].directory, file);
    QCOMPARE(window.getCurrentOpenFile(), file);
    QCOMPARE(window.getObxManager()->getAppName(), QString("villa"));
}

void TestProjectLifeCycle::dropOpensTheFirstUrl()
{
    MyObxManager first;
    first.getParamGlobal().setCloudAllowed(1);
    MyObxManager second;
    second.getParamGlobal().setCloudAllowed(1);
    const QString firstFile = writeProject(first, "first.obx");
    const QString secondFile = writeProject(second, "second.obx");

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    // Delivered as the desktop does: the window must take the drag before the drop.
    const auto dropOn = [&window](QMimeData& data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        return true;
    };
    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(firstFile), QUrl::fromLocalFile(secondFile)});
    QVERIFY(dropOn(urls));
    QCOMPARE(window.getCurrentOpenFile(), firstFile);

    // Data without a URL is refused at the door.
    QMimeData text;
    text.setText(secondFile);
    QVERIFY(!dropOn(text));
    QCOMPARE(window.getCurrentOpenFile(), firstFile);
}

void TestProjectLifeCycle::saveAs_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no extension") << "a" << "a.obx";
    QTest::newRow("extension kept") << "b.obx" << "b.obx";
    QTest::newRow("capitals are not the extension") << "a.OBX" << "a.OBX.obx";
    QTest::newRow("cancelled") << QString() << QString();
}

void TestProjectLifeCycle::saveAs()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    window.getObxManager()->setModified(true);
    const QString title = window.windowTitle();
    if (!chosen.isEmpty())
        answers.addFileName(path(chosen));

    QCOMPARE(window.saveAs(true, true), !expected.isEmpty());
    QCOMPARE(answers.filesAsked.size(), 1);
    QCOMPARE(answers.filesAsked.first().title, QString("Save file"));
    QCOMPARE(answers.filesAsked.first().filter, QString("Obx Files (*.obx)"));
    QCOMPARE(answers.filesAsked.first().defaultSuffix, QString("obx"));
    if (expected.isEmpty()) {
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(window.getCurrentOpenFile().isEmpty());
        return;
    }
    QCOMPARE(window.getCurrentOpenFile(), path(expected));
    QVERIFY(QFileInfo::exists(path(expected)));
    QVERIFY(!window.getObxManager()->isModified());
    QCOMPARE(window.getSettings().getRecentObxList().value(0), path(expected));
}

void TestProjectLifeCycle::saveAsWhereNoFileCanBe()
{
    // A file where the folder should be stops any user, root too.
    QVERIFY(QFile(path("locked")).open(QIODevice::WriteOnly));

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    window.getObxManager()->setModified(true);
    answers.addFileName(path("locked/p.obx"));
    const QString title = window.windowTitle();
    QVERIFY(!window.saveAs(true, true));

    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(answers.asked.first().text, "Unable to create " + path("locked/p.obx") + "\nNot a directory");
    QVERIFY(window.getCurrentOpenFile().isEmpty());
    QVERIFY(window.getObxManager()->isModified());
    QCOMPARE(window.windowTitle(), title);
}

void TestProjectLifeCycle::saveAsAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");

    // "House" typed where House.obx exists: the dialog did not ask about House.obx.
    QTest::newRow("suffix added, Yes") << "House" << int(MyUserQuestion::Yes) << true << true;
    QTest::newRow("suffix added, No") << "House" << int(MyUserQuestion::No) << true << false;
    QTest::newRow("suffix added, box closed") << "House" << int(MyUserQuestion::NoButton) << true << false;
    // The dialog itself asked about the name it returned.
    QTest::newRow("full name") << "House.obx" << int(MyUserQuestion::NoButton) << false << true;
}

void TestProjectLifeCycle::saveAsAsksBeforeReplacing()
{
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);

    const QByteArray old("an older project");
    QFile existing(path("House.obx"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(old);
    existing.close();

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    window.getObxManager()->setModified(true);
    answers.addFileName(path(chosen));
    answers.addAnswer(MyUserQuestion::Button(answer));
    window.findChild<QAction*>("actionSave_as")->trigger();

    QCOMPARE(answers.asked.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(answers.asked.first().text, QString("House.obx already exists.\nDo you want to replace it?"));
        QCOMPARE(answers.asked.first().defaultButton, MyUserQuestion::No);
    }
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll() != old, replaced);
    QCOMPARE(window.getCurrentOpenFile(), replaced ? path("House.obx") : QString());
    QCOMPARE(window.getObxManager()->isModified(), !replaced);
}

void TestProjectLifeCycle::saveReportReachesTheUser_data()
{
    QTest::addColumn<bool>("fullTable");
    QTest::newRow("shutter time cut: saved, report shown") << false;
    QTest::newRow("link table full: refused, reason shown") << true;
}

void TestProjectLifeCycle::saveReportReachesTheUser()
{
    QFETCH(bool, fullTable);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::ModuleType(0x54), 0x54000001, QVersionNumber(2));
    QBaseModule* shutters = project.CreateModuleItem(QBaseModuleDefs::ModuleType(7), 0x321, QVersionNumber(2));
    QBaseModule* inputs = project.CreateModuleItem(QBaseModuleDefs::XQUMA04, 0x322, QVersionNumber(2));
    QVERIFY(master && shutters && inputs);
    shutters->assignNewParentModule(master);
    inputs->assignNewParentModule(master);
    auto* shutter = dynamic_cast<QNepoIo*>(shutters->getIo(0));
    QVERIFY(shutter);
    shutter->setUpTimeout(QTime(0, 10, 0));
    if (fullTable) {
        QBaseIo* input = inputs->getIo(0);
        for (int i = 0; i < 0x10000; ++i)
            QVERIFY(input->addLink(new QLinkIoIo(&project, input, shutter)));
        QTest::ignoreMessage(QtWarningMsg, "Table Link is full: more than 65536 records, the project is not saved");
    }
    project.setModified(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Travel time of .* above 510 s, 510 s written$"));
    answers.addFileName(path("cut.obx"));
    window.findChild<QAction*>("actionSave_as")->trigger();

    QCOMPARE(answers.asked.size(), 1);
    const MyUserQuestion::Question& box = answers.asked.first();
    QCOMPARE(QFileInfo::exists(path("cut.obx")), !fullTable);
    QCOMPARE(project.isModified(), fullTable);
    if (fullTable) {
        QCOMPARE(box.icon, MyUserQuestion::IconCritical);
        QCOMPARE(box.text,
                 QString("The table Link cannot hold more than 65536 records. The project has not been saved."));
        QVERIFY(window.getCurrentOpenFile().isEmpty());
        return;
    }
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QVERIFY2(box.text.startsWith("Warnings while saving the OBX file!"), qPrintable(box.text));
    QVERIFY2(box.detailedText.contains("It has been saved as 510 s."), qPrintable(box.detailedText));
    QCOMPARE(window.getCurrentOpenFile(), path("cut.obx"));
}

void TestProjectLifeCycle::keyringKeepsMasterPasswords_data()
{
    QTest::addColumn<QString>("keyring");
    QTest::addColumn<bool>("kept");
    QTest::newRow("desktop keyring") << "available" << true;
    QTest::newRow("no keyring service: kept for the session") << "unavailable" << false;
    // The desktop keyring itself, with no session bus: it answers "failed".
    QTest::newRow("no session bus: kept for the session") << "no bus" << false;
}

void TestProjectLifeCycle::keyringKeepsMasterPasswords()
{
    QFETCH(QString, keyring);
    QFETCH(bool, kept);
    const QString note("No keyring service answers: master passwords are kept for this session only.");
    const quint32 address = (quint32(QBaseModuleDefs::XJERV04) << 24) | 0x123;

    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (keyring == "no bus")
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    MyMemoryKeyring desktop;
    desktop.setAvailable(keyring == "available");
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    if (keyring != "no bus")
        window.setDesktopKeyring(&desktop);
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Keyring: "));
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        window.getObxManager()->CreateModuleItem(QBaseModuleDefs::XJERV04, 0x123, QVersionNumber(2)));
    QVERIFY(master);
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(QUrl("wss://admin:S3cret-Lan@192.168.1.20:443"), MyZvComDevice::TargetLan, true);
    port.setSaveCredentials(true);
    master->setAssociatedPort(port);
    window.getObxManager()->setModified(true);

    const auto notes = [&answers, &note] {
        int shown = 0;
        for (const MyUserQuestion::Question& question : qAsConst(answers.asked))
            shown += question.text == note ? 1 : 0;
        return shown;
    };
    answers.addFileName(path("villa.obx"));
    window.findChild<QAction*>("actionSave_as")->trigger();
    QVERIFY(QFileInfo::exists(path("villa.obx")));
    QFile file(path("villa.obx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("S3cret"));
    QCOMPARE(desktop.contains(master->getCredentialKey(MyZvComDevice::TargetLan)), kept);
    // The user is told at once, in a box: the status bar is hidden.
    QTRY_COMPARE(notes(), kept ? 0 : 1);

    // New, then the file again: the password comes back from the keyring.
    window.findChild<QAction*>("actionNew")->trigger();
    QVERIFY(window.getObxManager()->getMasterModuleList().isEmpty());
    QVERIFY(window.openObxFile(path("villa.obx")));
    auto* reopened = dynamic_cast<MyBaseJervNgModule*>(window.getObxManager()->getModuleFromAddress(address));
    QVERIFY(reopened);
    QTRY_COMPARE(reopened->getAssociatedPort().getUrl(MyZvComDevice::TargetLan, false).password(),
                 QString("S3cret-Lan"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    QCOMPARE(notes(), kept ? 0 : 1);
}

void TestProjectLifeCycle::openingChangesNothing_data()
{
    QTest::addColumn<int>("modules");
    QTest::newRow("one master") << 0;
    QTest::newRow("a master and a module") << 1;
}

void TestProjectLifeCycle::openingChangesNothing()
{
    QFETCH(int, modules);

    // Built in the program as a user does, saved, then opened again.
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    MyObxManager& built = *window.getObxManager();
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        built.CreateModuleItem(QBaseModuleDefs::XJERV04, 0x123, QVersionNumber(2)));
    QVERIFY(master);
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(QUrl("ws://192.168.1.20:17483"), MyZvComDevice::TargetLan, true);
    master->setAssociatedPort(port);
    if (modules > 0) {
        QBaseModule* relays = built.CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x101, QVersionNumber(2));
        QVERIFY(relays);
        relays->assignNewParentModule(master);
    }
    built.setModified(true);
    const QString file = path("plain.obx");
    answers.addFileName(file);
    window.findChild<QAction*>("actionSave_as")->trigger();
    QVERIFY(QFileInfo::exists(file));
    window.findChild<QAction*>("actionNew")->trigger();

    answers.addFileName(file);
    window.findChild<QAction*>("actionOuvrir")->trigger();
    QCOMPARE(window.getCurrentOpenFile(), file);
    QVERIFY(!window.getObxManager()->isModified());
    QVERIFY(!window.windowTitle().contains('*'));
    // Nothing to save: Exit asks nothing.
    answers.asked.clear();
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    QVERIFY(event.isAccepted());
    QVERIFY(answers.asked.isEmpty());
}

void TestProjectLifeCycle::writtenProjectsOpenUnmodified_data()
{
    QTest::addColumn<int>("masterType");
    QTest::newRow("XJERV02") << int(QBaseModuleDefs::XJERV02);
    QTest::newRow("XJERV04") << int(QBaseModuleDefs::XJERV04);
    QTest::newRow("XJERV05") << int(QBaseModuleDefs::XJERV05);
}

// One-master projects the program writes, from New as a user starts, saved,
// closed and opened again through the menus: nothing to save afterwards, also
// once the window has run the events opening queued.
void TestProjectLifeCycle::writtenProjectsOpenUnmodified()
{
    QFETCH(int, masterType);
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    window.findChild<QAction*>("actionNew")->trigger();
    MyObxManager& built = *window.getObxManager();
    QVERIFY(built.CreateModuleItem(QBaseModuleDefs::ModuleType(masterType), 0x123, QVersionNumber(2)));
    built.setModified(true);
    const QString file = path("written.obx");
    answers.addFileName(file);
    window.findChild<QAction*>("actionSave_as")->trigger();
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(!built.isModified());
    window.findChild<QAction*>("actionNew")->trigger();

    answers.addFileName(file);
    window.findChild<QAction*>("actionOuvrir")->trigger();
    QCOMPARE(window.getCurrentOpenFile(), file);
    const bool afterOpen = window.getObxManager()->isModified();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!afterOpen);
    QVERIFY(!window.getObxManager()->isModified());
    QVERIFY(!window.windowTitle().contains('*'));
}

void TestProjectLifeCycle::newOnAModifiedProject_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("Cancel") << int(MyUserQuestion::Cancel) << false;
    QTest::newRow("box closed") << int(MyUserQuestion::NoButton) << false;
    QTest::newRow("No") << int(MyUserQuestion::No) << true;
    // Yes on a project without a file asks for one; none is given.
    QTest::newRow("Yes, save cancelled") << int(MyUserQuestion::Yes) << false;
}

void TestProjectLifeCycle::newOnAModifiedProject()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    MyObxManager* before = window.getObxManager();
    before->setAppName("Mine");
    before->setModified(true);
    answers.addAnswer(MyUserQuestion::Button(answer));
    window.findChild<QAction*>("actionNew")->trigger();

    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().title, QString("Closing application"));
    QCOMPARE(answers.asked.first().text,
             QString("Some modifications in the application are not saved. Do you want to save them to the OBX file?"));
    QCOMPARE(answers.asked.first().defaultButton, MyUserQuestion::Cancel);
    QCOMPARE(window.getObxManager() != before, replaced);
    QCOMPARE(window.getObxManager()->getAppName(), replaced ? QString("New application") : QString("Mine"));
    QCOMPARE(window.getObxManager()->isModified(), !replaced);
}

void TestProjectLifeCycle::closingWithAFailedSaveStaysOpen()
{
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    const QString file = path("gone.obx");
    answers.addFileName(file);
    QVERIFY(window.saveAs(true, true));
    window.getObxManager()->setModified(true);
    // Save finds the file gone and asks for a new name, which is refused.
    QFile::remove(file);
    answers.asked.clear();
    answers.addAnswer(MyUserQuestion::Yes);

    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().title, QString("Exit application"));
    QVERIFY(window.getObxManager()->isModified());

    answers.addAnswer(MyUserQuestion::No);
    QCloseEvent second;
    QCoreApplication::sendEvent(&window, &second);
    QVERIFY(second.isAccepted());
}

void TestProjectLifeCycle::moduleActionsFollowTheProject_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("XOLM05") << 85 << QStringList({"actionIp_Camera_Management", "actionWebradio"});
    QTest::newRow("XOLM04") << 55 << QStringList({"actionIp_Camera_Management"});
    QTest::newRow("XSONA01") << 35 << QStringList({"actionStation_group", "actionStation_management"});
}

void TestProjectLifeCycle::moduleActionsFollowTheProject()
{
    QFETCH(int, type);
    QFETCH(QStringList, enabled);

    MyObxManager project;
    QVERIFY(project.CreateModuleItem(QBaseModuleDefs::ModuleType(84), 0x100, QVersionNumber(2)));
    QVERIFY(project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), 0x101, QVersionNumber(2)));
    TestObxProject::finishAsOpened(project);
    const QString file = writeProject(project, "modules.obx");
    QVERIFY(!file.isEmpty());

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(file));
    QStringList seen;
    for (const char* name :
         {"actionIp_Camera_Management", "actionStation_group", "actionStation_management", "actionWebradio"}) {
        if (window.findChild<QAction*>(name)->isEnabled())
            seen.append(name);
    }
    QCOMPARE(seen, enabled);

    // A new project takes them away again.
    window.findChild<QAction*>("actionNew")->trigger();
    for (const char* name :
         {"actionIp_Camera_Management", "actionStation_group", "actionStation_management", "actionWebradio"})
        QVERIFY(!window.findChild<QAction*>(name)->isEnabled());
}

void TestProjectLifeCycle::cancelledSaveAsLeavesTheProject_data()
{
    QTest::addColumn<bool>("afterNew");
    QTest::newRow("project of the start") << false;
    QTest::newRow("project of File > New") << true;
}

// The check before the file dialog changes nothing on a project the program
// has just made: a cancelled Save as leaves it untouched and Exit asks nothing.
void TestProjectLifeCycle::cancelledSaveAsLeavesTheProject()
{
    QFETCH(bool, afterNew);
    // The two saves compared hold the same save time.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    if (afterNew)
        window.findChild<QAction*>("actionNew")->trigger();
    MyObxManager& project = *window.getObxManager();
    QVERIFY(!project.isModified());
    const QString title = window.windowTitle();
    const QByteArray before = TestObxProject::savedBytes(project);
    answers.asked.clear();

    window.findChild<QAction*>("actionSave_as")->trigger();
    QCOMPARE(answers.filesAsked.size(), 1);
    QVERIFY(answers.asked.isEmpty());
    QVERIFY(!project.isModified());
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(!window.windowTitle().contains('*'));
    QVERIFY(!window.findChild<QAction*>("actionSave")->isEnabled());
    QVERIFY(project.getModuleList().isEmpty());
    QVERIFY(project.getMasterModuleList().isEmpty());
    QVERIFY(window.getCurrentOpenFile().isEmpty());
    QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(project)), QString());

    // Exit after a cancelled Save as asks nothing.
    window.findChild<QAction*>("actionSave_as")->trigger();
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    QVERIFY(event.isAccepted());
    QVERIFY(answers.asked.isEmpty());
}

// The file of a project just made still holds the master a file always has,
// and opens unmodified.
void TestProjectLifeCycle::savedNewProjectOpensUnmodified()
{
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    answers.addFileName(path("fresh.obx"));
    window.findChild<QAction*>("actionSave_as")->trigger();
    QVERIFY(answers.asked.isEmpty());
    QCOMPARE(window.getCurrentOpenFile(), path("fresh.obx"));
    QVERIFY(!window.getObxManager()->isModified());

    QVERIFY(window.openObxFile(path("fresh.obx")));
    const MyObxManager& reopened = *window.getObxManager();
    QVERIFY(!reopened.isModified());
    QCOMPARE(reopened.getMasterModuleList().keys(), QList<unsigned int>({0x54000000u}));
}

void TestProjectLifeCycle::failedSaveKeepsTheFileAndSaysWhy_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("viaExit");
    QTest::addColumn<QString>("reason");

    QTest::newRow("sync EIO") << "sync" << EIO << qint64(-1) << false << "Input/output error";
    QTest::newRow("close EIO") << "close" << EIO << qint64(-1) << false << "Input/output error";
    QTest::newRow("rename EIO") << "rename" << EIO << qint64(-1) << false << "Input/output error";
    QTest::newRow("rename: immutable file") << "rename" << EPERM << qint64(-1) << false << "Operation not permitted";
    QTest::newRow("disk full at byte 0") << "none" << ENOSPC << qint64(0) << false << "No space left on device";
    QTest::newRow("disk full at byte 5000") << "none" << ENOSPC << qint64(5000) << false
                                            << "No space left on device";
    QTest::newRow("read-only folder") << "open" << EACCES << qint64(-1) << false << "Permission denied";
    QTest::newRow("read-only mount") << "open" << EROFS << qint64(-1) << false << "Read-only file system";
    QTest::newRow("Exit, sync EIO") << "sync" << EIO << qint64(-1) << true << "Input/output error";
    QTest::newRow("Exit, disk full at byte 100") << "none" << ENOSPC << qint64(100) << true
                                                 << "No space left on device";
}

// The save fails at each step of the write-back, through Save and through
// Exit's question: the old file stays byte for byte, no temporary file is
// left, the project stays modified and the box says why.
void TestProjectLifeCycle::failedSaveKeepsTheFileAndSaysWhy()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(qint64, limit);
    QFETCH(bool, viaExit);
    QFETCH(QString, reason);

    // The save time tells the files apart (the name comes from the file's).
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    const QString file = path("saved/villa.obx");
    QDir().mkpath(path("saved"));
    const QByteArray saved = savedAsThenEdited(window, answers, file);
    QVERIFY(!saved.isEmpty());

    // The log keeps the system's error number.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(": %1 \\(errno %2\\)$").arg(reason).arg(error)));
    {
        TestFailingDisk disk(TestFailingDisk::stepNamed(step), error, limit);
        if (viaExit) {
            answers.addAnswer(MyUserQuestion::Yes);
            QCloseEvent event;
            QCoreApplication::sendEvent(&window, &event);
            QVERIFY(!event.isAccepted());
        } else {
            QAction* save = window.findChild<QAction*>("actionSave");
            QVERIFY(save->isEnabled());
            save->trigger();
        }
    }
    QVERIFY(!answers.asked.isEmpty());
    const MyUserQuestion::Question& box = answers.asked.last();
    QCOMPARE(box.icon, MyUserQuestion::IconCritical);
    QCOMPARE(box.text, "Unable to create " + file + "\n" + reason);
    QCOMPARE(TestFiles::read(file), saved);
    QCOMPARE(QDir(path("saved")).entryList(QDir::Files | QDir::Hidden), QStringList{"villa.obx"});
    QVERIFY(window.getObxManager()->isModified());
    QVERIFY(window.windowTitle().contains('*'));
    QCOMPARE(window.getCurrentOpenFile(), file);

    // The disk works again: the same Save goes through.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 6, 0)));
    answers.asked.clear();
    QVERIFY(window.save());
    QVERIFY(answers.asked.isEmpty());
    QVERIFY(!window.getObxManager()->isModified());
    QVERIFY(TestFiles::read(file) != saved);
}

void TestProjectLifeCycle::namesNearTheLimitSaveAgain_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("248 bytes") << 248 << true;
    QTest::newRow("249 bytes") << 249 << true;
    QTest::newRow("252 bytes") << 252 << true;
    QTest::newRow("255 bytes") << 255 << true;
    QTest::newRow("256 bytes: refused with the reason") << 256 << false;
}

// Every name Save as takes can be saved over by Save.
void TestProjectLifeCycle::namesNearTheLimitSaveAgain()
{
    QFETCH(int, bytes);
    QFETCH(bool, accepted);
    const QString file = path(QString(bytes - 4, QLatin1Char('n')) + ".obx");

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    answers.addFileName(file);
    window.getObxManager()->setModified(true);
    QCOMPARE(window.saveAs(true, true), accepted);
    if (!accepted) {
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(answers.asked.first().text, "Unable to create " + file + "\nFile name too long");
        QVERIFY(window.getObxManager()->isModified());
        return;
    }
    QVERIFY(answers.asked.isEmpty());
    for (int i = 0; i < 2; ++i) {
        window.getObxManager()->setAppName(QStringLiteral("Edit %1").arg(i));
        window.getObxManager()->setModified(true);
        window.findChild<QAction*>("actionSave")->trigger();
        QVERIFY(answers.asked.isEmpty());
        QVERIFY(!window.getObxManager()->isModified());
    }
    QCOMPARE(QDir(m_root->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
}

// ulimit -f below the project's size: the program lives on, the save fails as
// a short write does and says so.
void TestProjectLifeCycle::fileSizeLimitFailsTheSave()
{
    MyProgramStart::prepareProcess();
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    const QString file = path("villa.obx");
    const QByteArray saved = savedAsThenEdited(window, answers, file);
    QVERIFY(saved.size() > 2048);

    struct rlimit before = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit limited = before;
    limited.rlim_cur = 2048;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool result = window.save();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);

    QVERIFY(!result);
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().text, "Unable to create " + file + "\nFile too large");
    QCOMPARE(TestFiles::read(file), saved);
    QVERIFY(window.getObxManager()->isModified());
    QCOMPARE(QDir(m_root->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"villa.obx"});
}

void TestProjectLifeCycle::fileChangedOnDiskIsAskedAbout_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<bool>("saved");

    QTest::newRow("Yes: overwrite") << int(MyUserQuestion::Yes) << QString() << true << true;
    QTest::newRow("No: kept, saved elsewhere") << int(MyUserQuestion::No) << "b.obx" << false << true;
    QTest::newRow("No, Save as cancelled") << int(MyUserQuestion::No) << QString() << false << false;
    QTest::newRow("Cancel") << int(MyUserQuestion::Cancel) << QString() << false << false;
    QTest::newRow("box closed") << int(MyUserQuestion::NoButton) << QString() << false << false;
}

// Two copies of the program on one project: A saves an edit, then B, opened
// before, saves another. B asks before it writes over A's edit.
void TestProjectLifeCycle::fileChangedOnDiskIsAskedAbout()
{
    QFETCH(int, answer);
    QFETCH(QString, elsewhere);
    QFETCH(bool, overwritten);
    QFETCH(bool, saved);

    MyObxManager project;
    project.getParamGlobal().setCloudAllowed(1);
    project.createSystemClocks(true);
    const QString file = writeProject(project, "shared.obx");

    TestUserQuestion answers;
    answers.install();
    MainWindow copyA;
    MainWindow copyB;
    QVERIFY(copyA.openObxFile(file));
    QVERIFY(copyB.openObxFile(file));
    QVERIFY(answers.asked.isEmpty());

    // The save time tells the copies' files apart.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    copyA.getObxManager()->setModified(true);
    QVERIFY(copyA.save());
    // A saves again: its own save is no change by another.
    copyA.getObxManager()->setModified(true);
    QVERIFY(copyA.save());
    QVERIFY(answers.asked.isEmpty());
    const QByteArray ofA = TestFiles::read(file);

    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 6, 0)));
    copyB.getObxManager()->setModified(true);
    answers.addAnswer(MyUserQuestion::Button(answer));
    if (!elsewhere.isEmpty())
        answers.addFileName(path(elsewhere));
    copyB.findChild<QAction*>("actionSave")->trigger();

    QCOMPARE(answers.asked.size(), 1);
    const MyUserQuestion::Question box = answers.asked.first();
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QVERIFY2(box.text.startsWith(file + " has been changed on disk"), qPrintable(box.text));
    QCOMPARE(box.buttons, MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel);
    QCOMPARE(box.defaultButton, MyUserQuestion::No);
    QCOMPARE(answers.filesAsked.size(), answer == MyUserQuestion::No ? 1 : 0);
    QCOMPARE(TestFiles::read(file) != ofA, overwritten);
    QCOMPARE(copyB.getObxManager()->isModified(), !saved);
    QCOMPARE(copyB.getCurrentOpenFile(), elsewhere.isEmpty() ? file : path(elsewhere));
    if (!elsewhere.isEmpty())
        QVERIFY(QFileInfo::exists(path(elsewhere)));
    if (!saved)
        return;
    // Once saved, B's next save is no change by another.
    answers.asked.clear();
    copyB.getObxManager()->setModified(true);
    QVERIFY(copyB.save());
    QVERIFY(answers.asked.isEmpty());
}

void TestProjectLifeCycle::leftoversOfAKilledSaveGo_data()
{
    QTest::addColumn<bool>("byOpening");
    QTest::newRow("the next save") << false;
    QTest::newRow("the next opening") << true;
}

// A save killed before its rename leaves its temporary file beside the
// project; the next save or opening of that project takes it away, and only it.
void TestProjectLifeCycle::leftoversOfAKilledSaveGo()
{
    QFETCH(bool, byOpening);
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    const QString file = path("villa.obx");
    QVERIFY(!savedAsThenEdited(window, answers, file).isEmpty());

    const QString leftover = MyAtomicFile::temporaryPrefix(file) + "k1LLd";
    TestFiles::write(m_root->path(), QFileInfo(leftover).fileName(), "Version Fichier\r\n***");
    const QStringList kept{"villa.obx.backup", "villa.obx.Ab3dEf", "house.obx.~k1LLd"};
    for (const QString& name : kept)
        TestFiles::write(m_root->path(), name, "user file");
    if (byOpening) {
        // The edit is dropped: the file is opened again as it is.
        answers.addAnswer(MyUserQuestion::No);
        QVERIFY(window.openObxFile(file));
    } else {
        QVERIFY(window.save());
    }
    QVERIFY(!QFileInfo::exists(leftover));
    for (const QString& name : kept)
        QCOMPARE(TestFiles::read(path(name)), QByteArray("user file"));
}

void TestProjectLifeCycle::loadReportNamesItsFileOnlyOnceWritten_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("written") << QString() << QString();
    QTest::newRow("a folder at the file's path") << "folder" << "Is a directory";
    QTest::newRow("log folder read-only") << "open" << "Permission denied";
    QTest::newRow("disk full") << "full" << "No space left on device";
}

namespace ProjectLifeCycleTest {

// Records, with each box, whether the load report's file was there.
class InfoFileQuestion : public TestUserQuestion
{
public:
    explicit InfoFileQuestion(const QString& file)
        : m_file(file)
    {
    }
    Button ask(const Question& question) override
    {
        fileThere.append(QFileInfo(m_file).isFile());
        return TestUserQuestion::ask(question);
    }
    QList<bool> fileThere;

private:
    QString m_file;
};

} // namespace ProjectLifeCycleTest

void TestProjectLifeCycle::loadReportNamesItsFileOnlyOnceWritten()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    const QString file = QIniSettings::getLogPath() + "/Villa_info.txt";
    ProjectLifeCycleTest::InfoFileQuestion answers(file);
    answers.install();
    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    project.setAppName("Villa");
    project.getConversionInfoRef().addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelWarning,
                                            QStringLiteral("entry"), QByteArray(), 0, false);
    if (fault == "folder")
        QVERIFY(QDir().mkpath(file));
    {
        const TestFailingDisk::Step step = fault == "open" ? TestFailingDisk::Open : TestFailingDisk::None;
        TestFailingDisk disk(step, fault == "open" ? EACCES : ENOSPC, fault == "full" ? 0 : -1);
        window.obxAfterReadStuff();
    }

    QCOMPARE(answers.asked.size(), 1);
    const QString text = answers.asked.first().text;
    if (reason.isEmpty()) {
        QCOMPARE(text, "Warnings while opening the OBX file!\nInformation are saved in " + file);
        QCOMPARE(answers.fileThere, QList<bool>{true});
        QCOMPARE(TestFiles::read(file), QByteArray("entry\r\n"));
        return;
    }
    QCOMPARE(text, "Warnings while opening the OBX file!\nThe information could not be saved in " + file + ":\n"
                       + reason);
    QCOMPARE(answers.fileThere, QList<bool>{false});
    QCOMPARE(answers.asked.first().detailedText, project.getConversionInfoConst().getAllInfo());
}

AMBERVAULT_TEST_WIDGETS(TestProjectLifeCycle)
#include "tst_projectlifecycle.moc"
