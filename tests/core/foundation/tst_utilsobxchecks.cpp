/*
 * Drives three Utils helpers against small in-memory projects: the voice assistant readiness
 * check, the choice of a new project ID when a serial number changes, and the check before saving.
 * Each test builds a project, hands in a scripted question object where the helper may ask
 * something, makes the call, then compares the return value, the boxes that were asked and the
 * state left in the project. Table rows come from the _data slots, and every row starts with its
 * own project, so no report entry or ID carries over. Log expectations and the signal spy have to
 * be set up before the call they observe.
 */
#include "core/foundation/myuserquestion.h"
#include "core/foundation/utils.h"

#include "core/modules/bus/myluxa02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testmodules.h"
#include "support/testuserquestion.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

// Named, not anonymous: the test class uses it as a member type.
namespace UtilsObxCheckFixtures {

// Answers the questions from a script, in order, and keeps what was asked.
using ScriptedQuestion = TestUserQuestion;

// Packs a module address: the type goes in the top byte and the serial in the 24 bits below it.
// Type 84 with serial 10 gives 0x54000000 | 0x0A = 0x5400000A. Nothing masks the serial, so it has
// to stay below 0x1000000 or its high bits would mix into the type.
quint32 adrUtilsCheck(quint32 type, quint32 serial)
{
    return (type << 24) | serial;
}

// A project with one master and every web service off, so the checks add
// nothing unless the test says so.
void quietProject(MyObxManager& project)
{
    // The global parameters are held by reference, so the setters below act on the project itself.
    // The NTP and DynDNS settings are local copies: switching one off has no effect on the project
    // until it is set back.
    MyParamGlobal& global = project.getParamGlobal();
    MyNtpInfo ntp = global.getNtpInfo();
    ntp.setEnabled(false);
    global.setNtpInfo(ntp);
    MyDynDnsItem dyn = global.getDynDnsItem();
    dyn.setEnabled(false);
    global.setDynDnsItem(dyn);
    // Zero is the refused state, as opposed to 1 for allowed and 255 for not yet answered in the
    // tables further down.
    global.setCloudAllowed(0);
    project.addModule(new MyJerv04Module(adrUtilsCheck(84, 10), QVersionNumber(3)));
}

} // namespace UtilsObxCheckFixtures

using namespace UtilsObxCheckFixtures;

// Qt Test finds the tests through the private slots and pairs each one with the slot of the same
// name plus _data, so the two have to be renamed together. A column name must also match its
// QFETCH variable, and the column type must match exactly.
class TestUtilsObxChecks : public QObject
{
    Q_OBJECT

private slots:
    void voiceAssistant_data();
    void voiceAssistant();
    void newObxUid_data();
    void newObxUid();
    void newObxUidMessage();
    void checkObxForErrors_data();
    void checkObxForErrors();
    void checkObxForErrorsShowsEachLevelAsItIs_data();
    void checkObxForErrorsShowsEachLevelAsItIs();
    void checkChangesNothingOnANewProject();
};

// The rows fix the return value and also how messages are joined. The missing module is reported
// before the cloud, and a line break is written only between two texts, never in front of the
// first.
void TestUtilsObxChecks::voiceAssistant_data()
{
    QTest::addColumn<bool>("upok");
    QTest::addColumn<int>("cloud");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("after");

    const QString noUpok = QStringLiteral("The application does not contain any XUPOK02 module !");
    const QString noCloud =
        QStringLiteral("The access to the Zorvanis cloud must be enabled in the regional settings dialog !");
    QTest::newRow("ready") << true << 1 << QString() << true << QString();
    QTest::newRow("both missing") << false << 0 << QString() << false << noUpok + "\n" + noCloud;
    // 255 becomes -1 when the test casts it to qint8. That unanswered state counts as not enabled
    // here, so it yields the same message as a refusal.
    QTest::newRow("cloud unanswered") << true << 255 << QString() << false << noCloud;
    // Text already in the string is kept and the new message is appended after a line break: "x"
    // becomes "x", a break, then the module message.
    QTest::newRow("after earlier text") << false << 1 << QStringLiteral("x") << false << "x\n" + noUpok;
    QTest::newRow("both after earlier text") << false << 0 << QStringLiteral("x") << false
                                             << "x\n" + noUpok + "\n" + noCloud;
}

void TestUtilsObxChecks::voiceAssistant()
{
    QFETCH(bool, upok);
    QFETCH(int, cloud);
    QFETCH(QString, before);
    QFETCH(bool, ready);
    QFETCH(QString, after);

    MyObxManager project;
    // The module is added only for rows that want it; otherwise the project has no modules at all,
    // which is enough for the first message.
    if (upok)
        project.addModule(new MyUpok02Module(adrUtilsCheck(93, 4), QVersionNumber(1)));
    project.getParamGlobal().setCloudAllowed(qint8(cloud));
    // The helper takes the string by reference and adds to it, so it starts with the row's earlier
    // text and is compared as a whole afterwards.
    QString errors = before;
    QCOMPARE(Utils::isVoiceAssistantReady(project, errors), ready);
    QCOMPARE(errors, after);
}

// The rows cross the cloud state with the answer. Once the cloud setting has been answered,
// allowed or refused, the user decides; while it is unanswered, the ID is replaced without asking.
void TestUtilsObxChecks::newObxUid_data()
{
    QTest::addColumn<int>("cloud");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");

    // The scripted No is there to show that it is not consulted: no box appears and the ID still
    // changes.
    QTest::newRow("never answered, no question") << 255 << int(MyUserQuestion::No) << false << true;
    QTest::newRow("allowed, Yes") << 1 << int(MyUserQuestion::Yes) << true << true;
    QTest::newRow("allowed, No") << 1 << int(MyUserQuestion::No) << true << false;
    QTest::newRow("refused, Yes") << 0 << int(MyUserQuestion::Yes) << true << true;
    QTest::newRow("refused, No") << 0 << int(MyUserQuestion::No) << true << false;
    // NoButton stands for a box closed without a choice. It has to keep the ID just as No does,
    // because a new ID breaks the link to the existing cloud account.
    QTest::newRow("refused, closed") << 0 << int(MyUserQuestion::NoButton) << true << false;
}

void TestUtilsObxChecks::newObxUid()
{
    QFETCH(int, cloud);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, changed);

    MyObxManager project;
    MyParamGlobal& global = project.getParamGlobal();
    global.setCloudAllowed(qint8(cloud));
    // Both IDs are taken as values before the call, so they still hold the old content when the
    // project's ID is replaced. The original ID must survive every row, even those that change the
    // current one.
    const QByteArray original = global.getOriginalUIDArray();
    const QByteArray uid = global.getUIDArray();
    // The spy is created after the cloud state is set, so it counts only signals sent from here
    // on, and a change must send exactly one.
    QSignalSpy spy(&project, &MyObxManager::modified);
    ScriptedQuestion question({MyUserQuestion::Button(answer)});

    // An ignored message that never arrives fails the test, so this also proves that the change is
    // logged. For rows without a change nothing is registered, since the expectation could not be
    // met.
    if (changed)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^OBX UID has been modified from .* to .*$"));
    Utils::askNewObxUid(project, adrUtilsCheck(84, 123), adrUtilsCheck(84, 456), question);

    QCOMPARE(question.asked.size(), asked ? 1 : 0);
    // Compares two booleans: whether the ID differs now, and whether the row says it should.
    QCOMPARE(global.getUIDArray() != uid, changed);
    QCOMPARE(spy.size(), changed ? 1 : 0);
    QCOMPARE(global.getOriginalUIDArray(), original);
    if (changed) {
        // The new ID has to be in the braced text form. QUuid gives a null value for text it
        // cannot parse, so the second check rejects both malformed text and an all-zero ID.
        const QByteArray next = global.getUIDArray();
        QVERIFY(next.startsWith('{') && next.endsWith('}'));
        QVERIFY(!QUuid(next).isNull());
    }
}

// Checks the whole box once, for an enabled cloud. The answer No keeps the ID, and only the box
// matters here.
void TestUtilsObxChecks::newObxUidMessage()
{
    MyObxManager project;
    project.getParamGlobal().setCloudAllowed(1);
    ScriptedQuestion question({MyUserQuestion::No});
    Utils::askNewObxUid(project, adrUtilsCheck(84, 123), adrUtilsCheck(84, 456), question);

    QCOMPARE(question.asked.size(), 1);
    const MyUserQuestion::Question& box = question.asked.first();
    QCOMPARE(box.title, QStringLiteral("Serial numbers mismatch"));
    // There is no Cancel, and No is the default, so pressing Enter by habit does not give the
    // installation a new ID.
    QCOMPARE(box.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
    QCOMPARE(box.defaultButton, MyUserQuestion::No);
    QCOMPARE(int(box.icon), int(MyUserQuestion::IconQuestion));
    QVERIFY(box.richText);
    // The names come from the same address formatter with a null version, which keeps the expected
    // text independent of how a module name is written.
    const QString oldName = QBaseModuleDefs::getRefNameWithAdr(adrUtilsCheck(84, 123), QVersionNumber());
    const QString newName = QBaseModuleDefs::getRefNameWithAdr(adrUtilsCheck(84, 456), QVersionNumber());
    // %1 is the old module name and %2 the new one, and each occurs several times. The
    // two-argument arg() fills all of them in one pass, so a name that happened to contain a place
    // marker would not be filled again.
    const QString expected =
        QStringLiteral("<center><font color=red size=+1><b>/!\\ READ THIS VERY CAREFULLY /!\\</b></font></center><br><br>"
                       "<center><b><u>Zorvanis cloud</u></b></center><br>"
                       "<p align=justify>"
                       "You are changing the serial number of the XJERV from %1 to %2 while the Zorvanis cloud is enabled !"
                       "<br><br>"
                       "<b>Do you want to update the serial number of XJERV and generate a new unique ID</b> for this "
                       "application (used to identify this installation on the Zorvanis cloud) ?"
                       "<br><br>"
                       "If the %1 of this installation is replaced by the %2 due to <b>repair</b>, <b>choose 'No'</b>."
                       "<br>"
                       "In this case, your Zorvanis cloud account is automatically updated with the new XJERV and you "
                       "do not have to scan the new QR code."
                       "<br><br>"
                       "If you are an <b>integrator</b> who uses a <b>template OBX file</b> to copy a same configuration "
                       "over several installations just by replacing serial number of each modules (useful to copy a "
                       "configuration across similar flats of a building), <b>choose 'Yes'</b> to make each "
                       "installation unique."
                       "<br><br>"
                       "If you are testing this application on a <b>test bench</b>, <b>choose 'Yes'</b>."
                       "<br>"
                       "In this case, a new unique ID will be generated. <b>The Zorvanis cloud account linked to %1 will "
                       "not be able to control this installation with the new %2 seamlessly !!</b> You will need to scan "
                       "the QR code of this new %2 to link this installation to your Zorvanis cloud account."
                       "</p><br><font color=#009900>"
                       "If you don't know what all of this means, choose '<b>No</b>' and verify that your are connected "
                       "to the right XJERV or that you have opened the right OBX file."
                       "<br>"
                       "Integrators or the Zorvanis support's team should probably choose '<b>Yes</b>'."
                       "</font><br>")
            .arg(oldName, newName);
    QCOMPARE(box.text, expected);
}

// Up to two questions can come: one about entries left from before, then one about entries the
// checks add. The size of the report afterwards tells which of the steps really ran.
void TestUtilsObxChecks::checkObxForErrors_data()
{
    QTest::addColumn<bool>("earlier");      // the report holds an entry before
    QTest::addColumn<bool>("newProblem");   // the checks add an entry
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("entries");       // report size afterwards

    using Q = MyUserQuestion;
    QTest::newRow("clean project") << false << false << QList<int>{} << 0 << false << 0;
    QTest::newRow("new problem, Yes saves") << false << true << QList<int>{Q::Yes} << 1 << false << 1;
    QTest::newRow("new problem, No stops") << false << true << QList<int>{Q::No} << 1 << true << 1;
    QTest::newRow("new problem, closed stops") << false << true << QList<int>{Q::NoButton} << 1 << true << 1;
    // A new problem is present, yet the report still holds just the old entry: 1 rather than 2.
    // This proves that Cancel returns before the checks run.
    QTest::newRow("earlier, Cancel stops unchecked") << true << true << QList<int>{Q::Cancel} << 1 << true << 1;
    QTest::newRow("earlier, closed stops unchecked") << true << true << QList<int>{Q::NoButton} << 1 << true << 1;
    QTest::newRow("earlier, Yes clears, clean") << true << false << QList<int>{Q::Yes} << 1 << false << 0;
    QTest::newRow("earlier, No keeps, clean") << true << false << QList<int>{Q::No} << 1 << false << 1;
    // The old entry is cleared and the door station adds its own, so 1 - 1 + 1 = 1 entry remains.
    QTest::newRow("earlier, Yes clears, new Yes") << true << true << QList<int>{Q::Yes, Q::Yes} << 2 << false << 1;
    // No to the first question keeps the old entry and goes on, giving 1 + 1 = 2 entries. No to
    // the second one stops the save, but the report stays filled.
    QTest::newRow("earlier, No keeps, new No") << true << true << QList<int>{Q::No, Q::No} << 2 << true << 2;
}

void TestUtilsObxChecks::checkObxForErrors()
{
    QFETCH(bool, earlier);
    QFETCH(bool, newProblem);
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(bool, blocked);
    QFETCH(int, entries);

    MyObxManager project;
    // Without this the project's own default services could add entries and the counts in the
    // table would no longer hold.
    quietProject(project);
    // Puts one warning in the report before the call, which is what makes the first question
    // appear.
    if (earlier) {
        project.getConversionInfoRef().addError(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning,
                                                QStringLiteral("old"), QByteArray(), 0, false);
    }
    QBaseModule* door = nullptr;
    if (newProblem) {
        // A door station without any network module is reported on every run.
        door = TestModules::dummyModule(245, 0xFFFFF0).release();
        project.addModule(door);
    }
    // The table stores plain integers, so the answers are turned back into buttons, in the order
    // the questions are expected.
    QList<MyUserQuestion::Button> script;
    for (int answer : answers)
        script.append(MyUserQuestion::Button(answer));
    ScriptedQuestion question(script);

    // True means that the save must not go on.
    QCOMPARE(Utils::checkObxForErrors(project, question), blocked);
    QCOMPARE(question.asked.size(), questions);
    QCOMPARE(project.getConversionInfoConst().getNumberofInfo(), entries);
    // Walks through the boxes that were asked. With an earlier entry the first box is at 0 and the
    // one after the checks at 1; without it, the latter is at 0.
    int index = 0;
    if (earlier) {
        const MyUserQuestion::Question& first = question.asked.at(index++);
        QCOMPARE(int(first.icon), int(MyUserQuestion::IconQuestion));
        QCOMPARE(first.title, QStringLiteral("Check before saving"));
        QCOMPARE(first.text, QStringLiteral("Errors were found the last time the OBX file was opened/saved. Do you "
                                            "want to clear them before running the new analyze?"));
        QCOMPARE(first.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel));
        // Cancel is the default, so an absent-minded Enter neither clears the old entries nor
        // starts the checks.
        QCOMPARE(first.defaultButton, MyUserQuestion::Cancel);
    }
    // Skipped when no box is left, as for the Cancel rows: index is 1 and the size is 1.
    if (index < question.asked.size()) {
        const MyUserQuestion::Question& second = question.asked.at(index);
        // The door station's entry is a warning.
        QCOMPARE(int(second.icon), int(MyUserQuestion::IconWarning));
        QCOMPARE(second.title, QStringLiteral("Check before saving"));
        QCOMPARE(second.text,
                 QStringLiteral("New warnings have been found! Do you really want to continue and save the OBX file?"));
        QCOMPARE(second.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
        // The details show the complete report, so an old entry the user chose to keep is listed
        // with the new one.
        QCOMPARE(second.detailedText, project.getConversionInfoConst().getAllInfo());
    }
}

// Each flag adds one entry of a known level, and the rows combine them. The most severe level
// decides both icon and text, so a warning hides an information and an error hides both.
void TestUtilsObxChecks::checkObxForErrorsShowsEachLevelAsItIs_data()
{
    QTest::addColumn<bool>("multiMaster"); // the PlainWire service is switched off: information
    QTest::addColumn<bool>("doorStation"); // a door station without network module: a warning
    QTest::addColumn<bool>("oldDimmer");   // an XLUXA02 below version 14: an error
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    const QString info = "The checks before saving changed the project (see the details). Do you want to continue "
                         "and save the OBX file?";
    const QString warnings = "New warnings have been found! Do you really want to continue and save the OBX file?";
    const QString errors = "New errors has been found! Do you really want to continue and save the OBX file?";
    QTest::newRow("multi-master: information") << true << false << false << int(MyUserQuestion::IconInformation)
                                               << info;
    QTest::newRow("door station: warning") << false << true << false << int(MyUserQuestion::IconWarning) << warnings;
    QTest::newRow("old dimmer: error") << false << false << true << int(MyUserQuestion::IconCritical) << errors;
    QTest::newRow("information and warning") << true << true << false << int(MyUserQuestion::IconWarning)
                                             << warnings;
    QTest::newRow("all three") << true << true << true << int(MyUserQuestion::IconCritical) << errors;
}

// The box after the checks tells what their entries are: an error box only
// for errors.
void TestUtilsObxChecks::checkObxForErrorsShowsEachLevelAsItIs()
{
    QFETCH(bool, multiMaster);
    QFETCH(bool, doorStation);
    QFETCH(bool, oldDimmer);
    QFETCH(int, icon);
    QFETCH(QString, text);

    MyObxManager project;
    quietProject(project);
    if (multiMaster) {
        // Two masters make the project multi-master.
        project.addModule(new MyJerv04Module(adrUtilsCheck(84, 20), QVersionNumber(3)));
        // The loop also reaches the master that quietProject added. Setting the options to this
        // single flag replaces the whole set on both masters.
        for (MyBaseJervNgModule* master : project.getMasterModuleList())
            master->getXupokParamRef().setServiceOptions(MyParamXupok::ServiceOptions(MyParamXupok::ServicePlainWireWss));
    }
    if (doorStation)
        project.addModule(TestModules::dummyModule(245, 0xFFFFF0).release());
    // Version 13 is the highest major version still below the limit of 14, so the row sits right
    // at the edge.
    if (oldDimmer)
        project.addModule(new MyLuxa02Module(adrUtilsCheck(QBaseModuleDefs::XLUXA02, 3), QVersionNumber(13)));
    ScriptedQuestion question({MyUserQuestion::Yes});

    // False lets the save continue, because the script answers Yes whatever the level, even for
    // errors.
    QVERIFY(!Utils::checkObxForErrors(project, question));
    // The report was empty before the call, so the question about earlier entries must not come
    // and this single box is the one after the checks.
    QCOMPARE(question.asked.size(), 1);
    const MyUserQuestion::Question& box = question.asked.first();
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, QStringLiteral("Check before saving"));
    QCOMPARE(box.detailedText, project.getConversionInfoConst().getAllInfo());
}

// A project as New makes it: no module at all. The check asks nothing and
// leaves it as it was; the missing master is the save's to add.
void TestUtilsObxChecks::checkChangesNothingOnANewProject()
{
    MyObxManager project;
    project.createSystemClocks(true);
    // Clears the flag after the clocks are created, so that a set flag further down can only come
    // from the check itself.
    project.setModified(false);
    // The script is empty because no question is expected; the next lines verify that none was
    // asked.
    ScriptedQuestion question;
    QVERIFY(!Utils::checkObxForErrors(project, question));
    QVERIFY(question.asked.isEmpty());
    QVERIFY(!project.isModified());
    QVERIFY(project.getModuleList().isEmpty());
    QVERIFY(project.getMasterModuleList().isEmpty());
    QCOMPARE(project.getConversionInfoConst().getNumberofInfo(), 0);
}

// The class is declared in a .cpp file, so the moc output has to be included below it, or its
// meta-object would be missing at link time.
AMBERVAULT_TEST_GUILESS(TestUtilsObxChecks)
#include "tst_utilsobxchecks.moc"
