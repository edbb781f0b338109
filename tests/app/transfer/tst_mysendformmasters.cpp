/*
 * Runs the application send dialog against two emulated masters and checks what it tells the user,
 * line by line, and what each master then holds. A test builds the rig with openTwoMasters, spoils
 * one thing in the project, the font files, the image source or a fake, saves the project, and
 * only then opens the dialog. It waits until Close is the one button left and compares the
 * dialog's lines with the fakes' recorded commands, erase counts, flash and stored application
 * file. The masters are served one after the other, so a fault on the second usually finds the
 * first already finished, and the expected closing lines depend on that. The rig, the second
 * master and the image source are shared through members that init and cleanup renew around each
 * data row.
 */
#include "app/transfer/mysendform.h"

#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qfyroio.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/myvokenimagesource.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycodeirclass.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtransferdialog.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace tstmysendformmasters {

constexpr quint32 SecondMaster = 0x54000124;
// An LCD push-button behind each master.
constexpr quint32 FirstLcd = 0x26000201;
constexpr quint32 SecondLcd = 0x26000202;
// An infrared emitter behind the second master, in the rows that add it.
constexpr quint32 SecondEmitter = 0x25000203;
// Flash offsets in the emulated push-button, used to read images back and to pick the byte to
// corrupt. The image area ends where the screensaver begins: 0x150000 - 0x100000 = 0x50000, or
// 327680 bytes, which is why an area of 0x50001 bytes is one too many.
constexpr int ImageBase = 0x100000;
constexpr int ScreenSaverBase = 0x150000;
constexpr int LittleFontBase = 0x178000;
// Another master of the second's type, which a connection may reach instead.
constexpr quint32 OtherMaster = 0x54000999;
// Unscaled; it goes through TestMain::scaledMs wherever it is used, so delays derived from it keep
// their proportion to the wait when the tests are slowed down.
constexpr int InitWaitMs = 1500;
// Written into both masters' folders before a send. Finding it there afterwards proves that the
// master kept its application, since a finished send leaves a copy of the project file in its
// place.
const QByteArray oldApplication("the application the master held before");

// The LCD areas the images database would give, by module address.
class AreasSendMasters : public MyVokenImageSource
{
public:
    // An address without an entry gives an empty array, because QHash::value returns a default
    // one. The screensaver row that expects "not found" relies on this: it enables the screensaver
    // and inserts no bytes.
    QByteArray getImageByteArray(MyBaseVokenModule* module) override
    {
        return areas.value(module->getAbsoluteAdr());
    }
    QByteArray getScreenSaverByteArray(MyBaseVokenModule* module) override
    {
        return savers.value(module->getAbsoluteAdr());
    }
    // Filled by the tests directly and keyed by absolute address, so one source can serve both
    // masters and still give each push-button different bytes.
    QHash<quint32, QByteArray> areas;
    QHash<quint32, QByteArray> savers;
};

// Gives repeatable bytes that differ by seed, so content that landed on the wrong module shows up.
// With seed 1 the first bytes are 13, 20, 27; with seed 2 they are 26, 33, 40. The modulo keeps
// values within 0 to 250, so no byte equals the 0xFF that checkUntouched expects of unwritten
// flash.
QByteArray patternSendMasters(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed * 13) % 251);
    return bytes;
}

// A file that can't be opened reads as empty, the same as an empty file. The last test uses this
// to expect QByteArray() from a master whose application was erased.
QByteArray contentSendMasters(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the missing folders first, since QFile does not create them. The result of mkpath needs
// no check of its own: without the folder the open fails and the function returns false. A short
// write also counts as a failure.
bool writeSendMasters(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The one place that turns a raw code page and a size into a font path. The tests write, remove
// and name the file through it, so the path expected in an error message is the path that was
// really touched.
QString fontPathSendMasters(quint16 codePage, MyFontManager::FontSize size)
{
    return MyFontManager::getFontFilename(quint16(MyFontManager::getFontCodePageFromCodePageValue(codePage)), size,
                                          QBaseModuleDefs::XVOKEN01);
}

// An infrared emitter behind a master (the second by default), with codes codes.
void addEmitterSendMasters(MyObxManager& project, FakeMaster& fake, int codes, quint32 masterAddress = SecondMaster)
{
    auto* emitter =
        dynamic_cast<QFyroModule*>(project.CreateModuleItem(QBaseModuleDefs::XFYRO01, SecondEmitter, QVersionNumber(2)));
    QBaseModule* master = project.getModuleFromAddress(masterAddress);
    emitter->setParentModule(master);
    master->addChildModule(emitter);
    // The data words stay zero: the tests depend on how many codes there are, not on what they
    // hold.
    quint16 words[MyCodeIrClass::MaxDataWords] = {};
    for (int number = 0; number < codes; ++number) {
        MyCodeIrClass code;
        code.setName(QString("Code %1").arg(number));
        code.setIrData(words, MyCodeIrClass::MaxDataWords);
        // Spreads the codes over the outputs in turn: code 0 goes to output 0, and code number
        // OutputCount starts again at output 0. The code is added to the project's global data
        // first, and the output keeps what that call returns.
        static_cast<QFyroIo*>(emitter->getOutIo(number % QFyroModule::OutputCount))
            ->addIrcodeIo(project.getGlobalData().addIrCode(code));
    }
    fake.addModule(SecondEmitter, 2);
}

} // namespace tstmysendformmasters

using namespace tstmysendformmasters;

// The send dialog with two masters, each with an LCD push-button behind it,
// on two fake masters.
class TstMySendFormMasters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each data row, so a fault set on a fake or a
    // change to the project in one row can't reach the next.
    void init();
    void cleanup();
    void eachMasterWaitsForItsOwnReport_data();
    void eachMasterWaitsForItsOwnReport();
    void masterNotConnectedIsNamed_data();
    void masterNotConnectedIsNamed();
    void refusedBeforeAnyErase_data();
    void refusedBeforeAnyErase();
    void stageFailureShowsItsReason_data();
    void stageFailureShowsItsReason();
    void masterAnsweringIsTheOneNamed_data();
    void masterAnsweringIsTheOneNamed();
    void lostConnectionEndsAtOnce_data();
    void lostConnectionEndsAtOnce();
    void stopTellsWhatEachMasterHolds_data();
    void stopTellsWhatEachMasterHolds();
    void failureTellsWhatEachMasterHolds_data();
    void failureTellsWhatEachMasterHolds();
    void sessionThatMayNotBeUsedIsTold_data();
    void sessionThatMayNotBeUsedIsTold();

private:
    // The rig's master and a second one, the second joined when connected;
    // font files of the project's code page (placeholders unless real),
    // an image area for each push-button, an old application in each
    // master's folder. The project is saved by the test.
    bool openTwoMasters(bool secondConnected, bool realFonts = false);
    // Offers both masters to the dialog under their original addresses. Tests that need one
    // master, or another key, build the map themselves.
    std::unique_ptr<MySendForm> makeDialog();
    // The name as the dialog is expected to print it, without the four leading spaces that the
    // tests add.
    QString moduleText(quint32 address) const;
    // Runs until the dialog shows its result.
    bool waitForResult(const MySendForm& dialog);
    // Checks one master and the push-button behind it for any trace of a send.
    void checkUntouched(FakeMaster& fake, const QString& folder, quint32 lcd);

    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<TestTransferRig> m_rig;
    // Null until openTwoMasters has run. The row with a single master never creates it, so code
    // that reaches for it must first know that there are two.
    std::unique_ptr<TestTransferMaster> m_second;
    // Both managers hold a plain pointer to this object, so it has to outlive them. As a direct
    // member it does, and cleanup empties it only after they are gone.
    AreasSendMasters m_areas;
};

void TstMySendFormMasters::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTransferRig>();
    QVERIFY(m_rig->open(TestTransferRig::MasterAddress, TestMain::scaledMs(InitWaitMs)));
}

void TstMySendFormMasters::cleanup()
{
    m_second.reset();
    m_rig.reset();
    m_answers.reset();
    m_areas.areas.clear();
    m_areas.savers.clear();
}

// Returns false at the first step that fails, and callers wrap it in QVERIFY to stop there. The
// second master has to be added first, because the loop then looks it up in the project to hang a
// push-button under it.
bool TstMySendFormMasters::openTwoMasters(bool secondConnected, bool realFonts)
{
    m_second = std::make_unique<TestTransferMaster>();
    if (!m_rig->addMaster(SecondMaster, *m_second, secondConnected))
        return false;
    MyObxManager& project = *m_rig->com.project;
    const QList<QPair<quint32, quint32>> lcds = {{TestTransferRig::MasterAddress, FirstLcd},
                                                 {SecondMaster, SecondLcd}};
    for (const auto& pair : lcds) {
        QBaseModule* master = project.getModuleFromAddress(pair.first);
        QBaseModule* lcd =
            project.CreateModuleItem(QBaseModuleDefs::XVOKEN01, pair.second, QVersionNumber(2));
        if (!master || !lcd)
            return false;
        // Both directions of the link are set by hand: the child learns its parent and the parent
        // lists its child.
        lcd->setParentModule(master);
        master->addChildModule(lcd);
        // The seed is the last byte of the address, 1 for FirstLcd and 2 for SecondLcd, so the two
        // image areas differ from their first byte. 20000 bytes is far below the 327680 that fit.
        m_areas.areas.insert(pair.second, patternSendMasters(20000, int(pair.second & 0xFF)));
    }
    // The project's modules must be known to the fakes too, each behind its own master, so that
    // they have an emulated flash to write and inspect. The version is the 2 given to
    // CreateModuleItem.
    m_rig->com.master->addModule(FirstLcd, 2);
    m_second->fake->addModule(SecondLcd, 2);
    m_rig->com.manager->setVokenImageSource(&m_areas);
    m_second->manager->setVokenImageSource(&m_areas);
    // The font files are named after the code page the project has at this moment. A test that
    // changes the code page afterwards leaves these files behind under the old one.
    const quint16 codePage = project.getParamGlobalConst().getCharsetRaw();
    for (auto size : {MyFontManager::FontLittle, MyFontManager::FontMedium, MyFontManager::FontBig}) {
        // A real font is a 3000-byte pattern seeded by its size, so the three files differ. A
        // placeholder starts with the marker that MyFontManager defines. Tests that need the font
        // stage to write or read flash ask for real fonts.
        const QByteArray font = realFonts ? patternSendMasters(3000, size)
                                          : QByteArray(MyFontManager::PlaceholderMarker) + QByteArray(2000, 'f');
        if (!writeSendMasters(fontPathSendMasters(codePage, size), font))
            return false;
    }
    // The && stops at the first failure, so true means that both masters start out holding the old
    // application.
    return writeSendMasters(m_rig->masterFolder + "/zorvapp.obx", oldApplication)
        && writeSendMasters(m_second->folder + "/zorvapp.obx", oldApplication);
}

std::unique_ptr<MySendForm> TstMySendFormMasters::makeDialog()
{
    // The map holds plain pointers to managers that the rig and the second master own. The dialog
    // must therefore be destroyed before cleanup, which holds as long as it stays local to the
    // test. The second master is listed even when it is not connected, since sorting that out is
    // the dialog's work.
    QHash<quint32, MyTreatComPc*> managers{{TestTransferRig::MasterAddress, m_rig->com.manager.get()},
                                           {SecondMaster, m_second->manager.get()}};
    auto dialog = std::make_unique<MySendForm>(nullptr, managers, m_rig->projectPath);
    dialog->show();
    return dialog;
}

// The address must be in the project at the time of the call, because the module is used without a
// check. The name is read live: after an address has been changed, the module is found only under
// the new one.
QString TstMySendFormMasters::moduleText(quint32 address) const
{
    const QBaseModule* module = m_rig->com.project->getModuleFromAddress(address);
    return module->getModuleNameWithAdr(false, false) + " (" + module->getRefName() + ")";
}

bool TstMySendFormMasters::waitForResult(const MySendForm& dialog)
{
    // Takes Close as the only button as the sign that the send is over, whether it succeeded or
    // failed. It returns false when the scaled 20 seconds run out, so its result belongs in a
    // QVERIFY.
    return waitForTreatComPc([&] { return transferButtons(dialog) == QStringList({"Close"}); },
                             TestMain::scaledMs(20000));
}

void TstMySendFormMasters::checkUntouched(FakeMaster& fake, const QString& folder, quint32 lcd)
{
    // An empty list means that not even an identity question went out. A failed check here leaves
    // only this helper; Qt Test records the failure, but the calling test goes on.
    QCOMPARE(transferCommandsOf(fake), QList<int>());
    QCOMPARE(fake.applicationErases(), 0);
    QCOMPARE(contentSendMasters(folder + "/zorvapp.obx"), oldApplication);
    const FakeMaster::EmulatedModule* module = fake.emulatedModule(lcd);
    QVERIFY(module->erases.isEmpty());
    // Flash that was never written reads 0xFF throughout. Compared with QVERIFY, so a mismatch
    // does not print the whole flash.
    QVERIFY(module->flash == QByteArray(FakeMaster::EmulatedFlashSize, char(0xFF)));
}

void TstMySendFormMasters::eachMasterWaitsForItsOwnReport_data()
{
    QTest::addColumn<bool>("slowSecond");
    // The value for FakeMaster::setInitReport: 0 in the row where the send succeeds, -1 for a
    // master that never reports the end of its initialisation.
    QTest::addColumn<int>("secondReport");
    // The second master's image writes take longer than the wait for the
    // end of initialisation: the first master's wait, long over, must not
    // end the send.
    QTest::newRow("second master's stages outlast the wait") << true << 0;
    // The second master never reports: the time-out is its own.
    QTest::newRow("second master never reports") << false << -1;
}

void TstMySendFormMasters::eachMasterWaitsForItsOwnReport()
{
    QFETCH(bool, slowSecond);
    QFETCH(int, secondReport);
    QVERIFY(openTwoMasters(true));
    QVERIFY(m_rig->saveProject());
    FakeMaster& second = *m_second->fake;
    // Each extended memory write of the second master is held back by a tenth of the wait, 150 ms
    // before scaling. Twenty such writes make 3000 ms, twice the wait, which is the bound the
    // elapsed time is checked against further down.
    if (slowSecond)
        second.setCommandFault(MyFrameDecEnum::COWRITEMEMEXT, FakeMaster::delay(TestMain::scaledMs(InitWaitMs / 10)));
    second.setInitReport(secondReport);
    QElapsedTimer clock;
    clock.start();
    auto dialog = makeDialog();
    // The order matters as well as the content: the first master is served before the second.
    QCOMPARE(dialog->getTargets(), QList<quint32>({TestTransferRig::MasterAddress, SecondMaster}));
    QVERIFY(waitForResult(*dialog));
    const QStringList lines = transferLines(*dialog);
    const QString first = moduleText(TestTransferRig::MasterAddress);
    const QString secondName = moduleText(SecondMaster);
    // One line for each master, which shows that each had a wait of its own.
    QCOMPARE(lines.filter("Waiting end of initialization...").size(), 2);
    // The wording depends on how the whole send ended: "received" in the list after a success,
    // "has received" once another master has failed. So the first master's line changes with the
    // second's report although its own send was the same.
    QVERIFY2(lines.contains("    " + first + (secondReport == 0 ? " received" : " has received") + " the application."),
             qPrintable(lines.join('\n')));
    if (secondReport == 0) {
        QVERIFY2(lines.contains("File transfered with success."), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("    " + secondName + " received the application."));
        QVERIFY(!dialog->hasError());
        // The second master's stages did outlast the wait.
        QVERIFY(clock.elapsed() > 2 * TestMain::scaledMs(InitWaitMs));
    } else {
        const QString timeout = "    " + secondName
            + " received the application but did not report the end of its initialization.";
        QVERIFY2(lines.contains(timeout), qPrintable(lines.join('\n')));
        QVERIFY(transferLineRed(*dialog, timeout));
        QVERIFY(!lines.contains("File transfered with success."));
    }
    // Both masters hold the whole application and their push-button its images.
    for (const auto& master : {qMakePair(m_rig->com.master.get(), m_rig->masterFolder),
                               qMakePair(m_second->fake.get(), m_second->folder)}) {
        // Holds for both rows: a missing report comes after the file is stored, so the master has
        // the new application either way. One erase also shows that no master was sent to twice.
        QCOMPARE(master.first->applicationErases(), 1);
        QCOMPARE(contentSendMasters(master.second + "/zorvapp.obx"), contentSendMasters(m_rig->projectPath));
    }
    QVERIFY(m_rig->com.master->emulatedModule(FirstLcd)->flash.mid(ImageBase, 20000) == m_areas.areas.value(FirstLcd));
    QVERIFY(second.emulatedModule(SecondLcd)->flash.mid(ImageBase, 20000) == m_areas.areas.value(SecondLcd));
    // The task managers take their images from the program's source again.
    QCOMPARE(m_rig->com.manager->getVokenImageSource(), static_cast<MyVokenImageSource*>(&m_areas));
    QCOMPARE(m_second->manager->getVokenImageSource(), static_cast<MyVokenImageSource*>(&m_areas));
}

void TstMySendFormMasters::masterNotConnectedIsNamed_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("the others get it") << int(MyUserQuestion::Yes);
    QTest::newRow("nothing is sent") << int(MyUserQuestion::No);
}

void TstMySendFormMasters::masterNotConnectedIsNamed()
{
    QFETCH(int, answer);
    QVERIFY(openTwoMasters(false));
    QVERIFY(m_rig->saveProject());
    // The answer must be queued before the dialog is made, since the question is asked while it is
    // built and shown: it is already recorded when makeDialog returns.
    m_answers->addAnswer(MyUserQuestion::Button(answer));
    auto dialog = makeDialog();
    // Attached after the question has been answered. On No the dialog closes later, from the event
    // loop, so the spy still sees it.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    const QString first = moduleText(TestTransferRig::MasterAddress);
    const QString second = moduleText(SecondMaster);
    QCOMPARE(dialog->getTargets(), QList<quint32>({TestTransferRig::MasterAddress}));
    QCOMPARE(dialog->getMastersLeftOut(), QList<quint32>({SecondMaster}));
    // Asked before anything is sent, naming the master left out.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text,
             "These masters are not connected and will not receive the application:\n" + second
                 + "\n\nDo you want to send it to the other masters ?");
    // No is the default, so confirming without reading sends nothing.
    QCOMPARE(m_answers->asked.first().defaultButton, MyUserQuestion::No);
    const QString leftOut = "    " + second + " is not connected: the application is not sent to it.";
    QVERIFY(transferLines(*dialog).contains(leftOut));
    QCOMPARE(transferIconOf(*dialog, leftOut), QString("failed"));
    if (answer == MyUserQuestion::No) {
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestMain::scaledMs(5000));
        // Leaves time for a late frame to arrive, because checkUntouched sees only what has
        // reached the fake by then.
        runForTreatComPc(50);
        checkUntouched(*m_rig->com.master, m_rig->masterFolder, FirstLcd);
    } else {
        QVERIFY(waitForResult(*dialog));
        const QStringList lines = transferLines(*dialog);
        QVERIFY2(lines.contains("File transfered with success."), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("    " + first + " received the application."));
        const QString notSent = "    " + second + " did not receive the application: not connected.";
        QVERIFY(lines.contains(notSent));
        QVERIFY(transferLineRed(*dialog, notSent));
        QCOMPARE(m_rig->com.master->applicationErases(), 1);
        QCOMPARE(contentSendMasters(m_rig->masterFolder + "/zorvapp.obx"), contentSendMasters(m_rig->projectPath));
    }
    // Still one question at the end: nothing further was asked, neither during the send nor at its
    // close.
    QCOMPARE(m_answers->asked.size(), 1);
    // Checked for both answers: the master left out must stay untouched whether or not the other
    // one is served.
    checkUntouched(*m_second->fake, m_second->folder, SecondLcd);
}

void TstMySendFormMasters::refusedBeforeAnyErase_data()
{
    // The number picks the case in the test's switch. The refused list names the modules that must
    // be reported: both push-buttons for a fault in the code page or font files they share, one
    // module for a fault of its own.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QList<quint32>>("refused");
    QTest::addColumn<QString>("reason");
    const QList<quint32> both{FirstLcd, SecondLcd};
    const QList<quint32> second{SecondLcd};
    QTest::newRow("code page without LCD fonts") << 0 << both << "No LCD font exists for code page 1256";
    QTest::newRow("infrared codes beyond the FAT")
        << 6 << QList<quint32>{SecondEmitter} << "Too many infrared codes for the module (129 > 128)";
    QTest::newRow("image area larger than its room") << 1 << second << "Images too large for the module";
    QTest::newRow("screensaver larger than its area") << 2 << second << "Screensaver image too large for the module";
    QTest::newRow("screensaver not found") << 3 << second << "Screensaver image not found";
    QTest::newRow("font file missing") << 4 << both << "Font file not found: <medium>";
    QTest::newRow("font larger than its room") << 5 << both << "Font too large for the module (8193 > 8192)";
}

void TstMySendFormMasters::refusedBeforeAnyErase()
{
    QFETCH(int, fault);
    QFETCH(QList<quint32>, refused);
    QFETCH(QString, reason);
    // Fonts with glyphs: a placeholder before the missing font is only reported.
    QVERIFY(openTwoMasters(true, fault == 4));
    MyObxManager& project = *m_rig->com.project;
    const quint16 codePage = project.getParamGlobalConst().getCharsetRaw();
    auto* lcd = dynamic_cast<MyBaseVokenModule*>(project.getModuleFromAddress(SecondLcd));
    QVERIFY(lcd);
    // A changed copy that is prepared in each row, but written back to the module only by the two
    // screensaver cases. Without that step the module keeps its own setting.
    QParamBacklightVoken backlight = lcd->getParamConst().getParamBl();
    backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
    switch (fault) {
    case 0:
        project.getParamGlobal().setCharsetFromRaw(1256);
        break;
    case 1:
        // 0x50001 bytes, one more than the 0x50000 between the start of the image area and the
        // screensaver.
        m_areas.areas.insert(SecondLcd, patternSendMasters(0x50001, 3));
        break;
    case 2:
        lcd->getParamRef().setParamBl(backlight);
        m_areas.savers.insert(SecondLcd, patternSendMasters(0x10001, 4));
        break;
    case 3:
        lcd->getParamRef().setParamBl(backlight);
        break;
    case 4:
        QVERIFY(QFile::remove(fontPathSendMasters(codePage, MyFontManager::FontMedium)));
        // The path is known only at run time, so the data row carries a marker that is replaced
        // here. Native separators are used because the dialog's message is expected to show them.
        reason.replace("<medium>", QDir::toNativeSeparators(fontPathSendMasters(codePage, MyFontManager::FontMedium)));
        break;
    case 5:
        QVERIFY(writeSendMasters(fontPathSendMasters(codePage, MyFontManager::FontLittle), patternSendMasters(8193, 5)));
        break;
    case 6:
        // 129 codes, one above the limit of 128 named in the expected reason. The count is for the
        // emitter as a whole, although the codes are spread over its outputs.
        addEmitterSendMasters(project, *m_second->fake, 129);
        break;
    }
    // Saved after the fault is in place, so that the file handed to the dialog already has the
    // changed code page, setting or emitter.
    QVERIFY(m_rig->saveProject());
    auto dialog = makeDialog();
    QVERIFY(waitForResult(*dialog));
    runForTreatComPc(50);
    const QStringList lines = transferLines(*dialog);
    // The emitter exists only in the row that adds it, and the null check skips it elsewhere.
    // Modules outside the refused list are checked too: their line must be absent, so a fault on
    // one module can't be blamed on its neighbour.
    for (const quint32 address : {FirstLcd, SecondLcd, SecondEmitter}) {
        if (!project.getModuleFromAddress(address))
            continue;
        // The module, and the master it hangs under.
        const quint32 master = address == FirstLcd ? TestTransferRig::MasterAddress : SecondMaster;
        const QString line = "    " + moduleText(address) + " under " + moduleText(master) + ": " + reason;
        QVERIFY2(lines.contains(line) == refused.contains(address), qPrintable(lines.join('\n')));
        if (refused.contains(address))
            QVERIFY(transferLineRed(*dialog, line));
    }
    // Above 0 and not just found: something, such as the refusals, has to stand before it.
    const int nothingSent = lines.indexOf("    Nothing was sent: the masters keep their application.");
    QVERIFY2(nothingSent > 0, qPrintable(lines.join('\n')));
    // Compares everything after that line, so an additional or repeated line at the end fails the
    // test as well.
    QCOMPARE(lines.mid(nothingSent + 1),
             QStringList({"    Error while sending application.",
                          "    " + moduleText(TestTransferRig::MasterAddress) + " keeps its application.",
                          "    " + moduleText(SecondMaster) + " keeps its application."}));
    QCOMPARE(transferIconOf(*dialog, "Computing data..."), QString("failed"));
    QVERIFY(dialog->hasError());
    // Nothing reached either master: each keeps its application and its push-button.
    checkUntouched(*m_rig->com.master, m_rig->masterFolder, FirstLcd);
    checkUntouched(*m_second->fake, m_second->folder, SecondLcd);
    if (fault == 6)
        QVERIFY(m_second->fake->emulatedModule(SecondEmitter)->irMemory == QByteArray(FakeMaster::EmulatedIrSize, '\0'));
}

void TstMySendFormMasters::stageFailureShowsItsReason_data()
{
    // An absolute flash offset a few bytes into the area under test. It must lie within what is
    // really written: 20000 bytes of images, 3000 of screensaver or 3000 of font.
    QTest::addColumn<int>("corruptAt");
    QTest::addColumn<bool>("screenSaver");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("reason");
    // A byte the second master's push-button stores wrong: its check after writing fails.
    QTest::newRow("image area") << ImageBase + 5 << false << "images" << "Image error";
    QTest::newRow("screensaver") << ScreenSaverBase + 7 << true << "images" << "Screensaver error";
    QTest::newRow("font") << LittleFontBase + 3 << false << "fonts" << "Font error";
}

void TstMySendFormMasters::stageFailureShowsItsReason()
{
    QFETCH(int, corruptAt);
    QFETCH(bool, screenSaver);
    QFETCH(QString, stage);
    QFETCH(QString, reason);
    // Real fonts are needed for the font row, where the corrupted byte has to be one that the font
    // stage writes.
    QVERIFY(openTwoMasters(true, true));
    if (screenSaver) {
        auto* lcd = dynamic_cast<MyBaseVokenModule*>(m_rig->com.project->getModuleFromAddress(SecondLcd));
        QParamBacklightVoken backlight = lcd->getParamConst().getParamBl();
        backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
        lcd->getParamRef().setParamBl(backlight);
        m_areas.savers.insert(SecondLcd, patternSendMasters(3000, 9));
    }
    QVERIFY(m_rig->saveProject());
    // Set only on the second master's push-button, so the first master goes through the same
    // stages undisturbed and ends with the application.
    m_second->fake->emulatedModule(SecondLcd)->corruptFlashAt = corruptAt;
    auto dialog = makeDialog();
    QVERIFY(waitForResult(*dialog));
    runForTreatComPc(50);
    const QStringList lines = transferLines(*dialog);
    const QString module = "    " + moduleText(SecondLcd);
    const QString failed = "    Unable to send LCD " + stage + " to " + moduleText(SecondLcd) + " !";
    // Under the module's line: the sub-task's reason, then the failed stage.
    const int moduleLine = lines.lastIndexOf(module);
    const int reasonLine = lines.indexOf("    " + reason);
    QVERIFY2(moduleLine >= 0 && reasonLine > moduleLine, qPrintable(lines.join('\n')));
    QCOMPARE(lines.at(reasonLine + 1), failed);
    QVERIFY(transferLineRed(*dialog, "    " + reason));
    QVERIFY(dialog->hasError());
    // The first master has the application; which masters did is said.
    QCOMPARE(lines.mid(lines.size() - 3),
             QStringList({"    Error while sending application.",
                          "    " + moduleText(TestTransferRig::MasterAddress) + " has received the application.",
                          "    " + moduleText(SecondMaster) + " is erased and has no application."}));
    // Both masters were erased exactly once: the first got its new application afterwards, while
    // the second failed between its erase and its file.
    QCOMPARE(m_rig->com.master->applicationErases(), 1);
    QCOMPARE(m_second->fake->applicationErases(), 1);
}

void TstMySendFormMasters::masterAnsweringIsTheOneNamed_data()
{
    // The address each fake gives when asked who it is. It may differ from the address under which
    // the dialog was given that master's manager.
    QTest::addColumn<quint32>("firstAnswers");
    QTest::addColumn<quint32>("secondAnswers");
    QTest::addColumn<bool>("adopted");
    // The site's DHCP gave each master the other's address.
    QTest::newRow("connections swapped") << SecondMaster << TestTransferRig::MasterAddress << false;
    QTest::newRow("another master of the same type") << TestTransferRig::MasterAddress << OtherMaster << false;
    // The second master was replaced, and the user adopted its serial at
    // connection ("Serial numbers mismatch", Yes): the project names it.
    QTest::newRow("replaced master adopted") << TestTransferRig::MasterAddress << OtherMaster << true;
}

void TstMySendFormMasters::masterAnsweringIsTheOneNamed()
{
    QFETCH(quint32, firstAnswers);
    QFETCH(quint32, secondAnswers);
    QFETCH(bool, adopted);
    QVERIFY(openTwoMasters(true));
    // The address under which the second master is known to the project and the dialog. It moves
    // to OtherMaster when the new serial is adopted, and the names and the manager map below must
    // follow it.
    quint32 secondKey = SecondMaster;
    if (adopted) {
        // As the window adopts it: the module, the index and the session take the new address.
        MyObxManager& project = *m_rig->com.project;
        project.getModuleFromAddress(SecondMaster)->setModuleAdress(OtherMaster);
        // The index by address must be rebuilt after the module's address changes, because the new
        // address is used for lookups from here on, moduleText among them.
        project.reloadModuleHash();
        project.updateModuleAddress(SecondMaster, 0);
        m_second->manager->setComDeviceSerial(OtherMaster);
        secondKey = OtherMaster;
    }
    QVERIFY(m_rig->saveProject());
    // Changed only now, after the rig was opened and the project saved, so the mismatch is first
    // met by the dialog's own identity question.
    m_rig->com.master->setAbsoluteAddress(firstAnswers);
    m_second->fake->setAbsoluteAddress(secondAnswers);
    // Built here and not by makeDialog, which has SecondMaster as a fixed key and would not match
    // an adopted address.
    QHash<quint32, MyTreatComPc*> managers{{TestTransferRig::MasterAddress, m_rig->com.manager.get()},
                                           {secondKey, m_second->manager.get()}};
    MySendForm dialog(nullptr, managers, m_rig->projectPath);
    dialog.show();
    QVERIFY(waitForResult(dialog));
    runForTreatComPc(50);
    const QStringList lines = transferLines(dialog);
    const QString first = moduleText(TestTransferRig::MasterAddress);
    const QString second = moduleText(secondKey);
    if (adopted) {
        QVERIFY2(lines.contains("File transfered with success."), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("    " + second + " received the application."));
        QVERIFY(!dialog.hasError());
        QCOMPARE(m_second->fake->applicationErases(), 1);
        QCOMPARE(contentSendMasters(m_second->folder + "/zorvapp.obx"), contentSendMasters(m_rig->projectPath));
        return;
    }
    // Each master that answers another address is named with both addresses.
    QStringList refused;
    // Eight digits, padded with zeros on the left: 0x54000999 gives 54000999, and 0x1234 would
    // give 00001234.
    const auto hex = [](quint32 address) { return QString::number(address, 16).rightJustified(8, '0'); };
    // The first master is named only in the swapped row. In the other it answers correctly and
    // still receives nothing, because one wrong master stops the send for both.
    if (firstAnswers != TestTransferRig::MasterAddress)
        refused << "    " + first + ": the master on its connection is " + hex(firstAnswers) + ", not "
                       + hex(TestTransferRig::MasterAddress) + ".";
    refused << "    " + second + ": the master on its connection is " + hex(secondAnswers) + ", not "
                   + hex(SecondMaster) + ".";
    refused << "    Nothing was sent: the masters keep their application.";
    const int at = lines.indexOf(refused.first());
    QVERIFY2(at > 0, qPrintable(lines.join('\n')));
    // The refusals must form one unbroken block in target order, closed by the line saying that
    // nothing was sent.
    QCOMPARE(lines.mid(at, refused.size()), refused);
    for (const QString& line : refused)
        QVERIFY(transferLineRed(dialog, line));
    QCOMPARE(lines.mid(at + refused.size()),
             QStringList({"    Error while sending application.", "    " + first + " keeps its application.",
                          "    " + second + " keeps its application."}));
    QVERIFY(dialog.hasError());
    // Asked who they are, nothing more: both keep their application and their push-button.
    for (const auto& master : {qMakePair(m_rig->com.master.get(), m_rig->masterFolder),
                               qMakePair(m_second->fake.get(), m_second->folder)}) {
        // Exactly one identity question each. Both are asked before the first erase, otherwise the
        // first master would have lost its application before the second was found to be wrong.
        QCOMPARE(transferCommandsOf(*master.first), QList<int>({MyFrameDecEnum::COASKMASTERID}));
        QCOMPARE(master.first->applicationErases(), 0);
        QCOMPARE(contentSendMasters(master.second + "/zorvapp.obx"), oldApplication);
    }
    QVERIFY(m_rig->com.master->emulatedModule(FirstLcd)->erases.isEmpty());
    QVERIFY(m_second->fake->emulatedModule(SecondLcd)->erases.isEmpty());
}

void TstMySendFormMasters::lostConnectionEndsAtOnce_data()
{
    QTest::addColumn<int>("command");
    // 0 or more must equal the request's second data byte, -1 accepts the command whatever its
    // data, and -2 watches the first master's requests instead of the second's.
    QTest::addColumn<int>("subCommand");
    QTest::addColumn<bool>("firstReceived");
    QTest::addColumn<bool>("stored");
    // The second master's session closes as it receives the stage's first
    // request (sub-command: the request's second data byte), or once the
    // file is stored (command 0). Closed while the first master is sent (it
    // asks the first master's version), it ends the send at the second's turn.
    QTest::newRow("while the first is sent") << int(MyFrameDecEnum::COASKVERSION) << -2 << true << false;
    // The only row where the first master receives nothing: identities are asked before any master
    // is erased, so a loss at that point ends the send for both.
    QTest::newRow("identity") << int(MyFrameDecEnum::COASKMASTERID) << -1 << false << false;
    QTest::newRow("version") << int(MyFrameDecEnum::COASKVERSION) << -1 << true << false;
    QTest::newRow("erase") << int(MyFrameDecEnum::COSETDATA) << 3 << true << false;
    QTest::newRow("emitter") << int(MyFrameDecEnum::COPARAMIRCODE) << -1 << true << false;
    QTest::newRow("LCD images") << int(MyFrameDecEnum::COCHECKSUMEXT) << -1 << true << false;
    QTest::newRow("LCD fonts") << int(MyFrameDecEnum::COREADMEMEXT) << -1 << true << false;
    QTest::newRow("file request") << int(MyFrameDecEnum::COSETDATA) << 6 << true << false;
    QTest::newRow("file stored") << 0 << -1 << true << true;
}

void TstMySendFormMasters::lostConnectionEndsAtOnce()
{
    QFETCH(int, command);
    QFETCH(int, subCommand);
    QFETCH(bool, firstReceived);
    QFETCH(bool, stored);
    // Real fonts, so that the font stage has something to work on and reaches the read request on
    // which one row closes the session.
    QVERIFY(openTwoMasters(true, true));
    // Added only for the row that needs an emitter request, and only behind the second master.
    if (command == MyFrameDecEnum::COPARAMIRCODE)
        addEmitterSendMasters(*m_rig->com.project, *m_second->fake, 2);
    QVERIFY(m_rig->saveProject());
    // A long wait for the end of initialisation: the send must not wait it out.
    MyTransferStageForm::setInitWaitInterval(TestMain::scaledMs(30000));
    FakeMaster& second = *m_second->fake;
    second.setInitReport(-1);
    // Also serves as a flag: the timer is invalid until it is started, so isValid tells whether
    // the session has been closed or its closing set up.
    QElapsedTimer sinceClosed;
    if (stored) {
        connect(&second, &FakeMaster::transferStatusSent, this, [&] {
            // The zero timer puts the closing off until the signal has been fully handled, so the
            // connection is not closed in the middle of the fake's own work.
            QTimer::singleShot(0, &second, [&] {
                sinceClosed.start();
                second.closeAll();
            });
        });
    } else if (subCommand == -2) {
        connect(m_rig->com.master.get(), &FakeMaster::frameReceived, this, [&](const FakeMasterFrame& frame) {
            if (sinceClosed.isValid() || frame.command != command)
                return;
            QTimer::singleShot(0, &second, [&] {
                sinceClosed.start();
                second.closeAll();
            });
        });
    } else {
        connect(&second, &FakeMaster::frameReceived, this, [&](const FakeMasterFrame& frame) {
            // The size is checked before the second byte is read, since a shorter request has
            // none. A timer that is already running means the close was set up earlier, and later
            // matches are ignored.
            if (sinceClosed.isValid() || frame.command != command
                || (subCommand >= 0 && (frame.data.size() < 2 || frame.data.at(1) != subCommand)))
                return;
            sinceClosed.start();
            // The close fault is set for a single frame. Starting the timer first keeps a later
            // request from setting it again.
            second.setNextFramesFault(1, FakeMaster::close());
        });
    }
    auto dialog = makeDialog();
    QVERIFY(waitForResult(*dialog));
    // Read at once, before the additional 50 ms, so that it measures the dialog alone. The row
    // that closes during the first master's send has no upper bound, as the rest of that send
    // still has to run after the close.
    const qint64 afterClose = sinceClosed.elapsed();
    runForTreatComPc(50);
    const QStringList lines = transferLines(*dialog);
    QVERIFY2(sinceClosed.isValid(), qPrintable(lines.join('\n')));
    const QString first = moduleText(TestTransferRig::MasterAddress);
    const QString secondName = moduleText(SecondMaster);
    const QString lost = "    The connection to " + secondName + " was lost: Connection closed by the master.";
    const int lostLine = lines.indexOf(lost);
    QVERIFY2(lostLine > 0, qPrintable(lines.join('\n')));
    QVERIFY(transferLineRed(*dialog, lost));
    // The module is not blamed, no stage runs again, no wait runs out.
    for (const QString& wrong : QStringList({"    No answer from the module (timeout).", "    No reply ! Ignoring...",
                                             "    System seems to be slow, abort"}))
        QVERIFY2(!lines.contains(wrong), qPrintable(lines.join('\n')));
    // At most once: 0 when the connection was lost before the file stage, 1 when it was lost in
    // it. Two would mean that the stage was tried again.
    QVERIFY(lines.filter("Sending application to " + secondName).size() <= 1);
    // Told long before the 30 s wait for the end of initialisation would run out.
    if (subCommand != -2)
        QVERIFY2(afterClose < TestMain::scaledMs(10000), qPrintable(QString::number(afterClose)));
    else
        QCOMPARE(transferCommandsOf(second), QList<int>({MyFrameDecEnum::COASKMASTERID}));
    // The result names the master.
    // Before its erase, the second master keeps its application; from its erase on it has none.
    const bool secondAsked = command == MyFrameDecEnum::COASKMASTERID || command == MyFrameDecEnum::COASKVERSION;
    // The expected closing lines follow from how far the second master had come. Lost on the
    // version request it keeps its application; lost on the erase request or a later stage it
    // counts as erased; lost after the file was stored it has the application but no report.
    QStringList result{"    Error while sending application.",
                       "    " + first + (firstReceived ? " has received the application." : " keeps its application.")};
    result << "    " + secondName
                  + (stored         ? " received the application but did not report the end of its initialization."
                     : secondAsked ? " keeps its application."
                                   : " is erased and has no application.");
    QCOMPARE(lines.mid(lostLine + 1), result);
    QVERIFY(dialog->hasError());
    QCOMPARE(m_rig->com.master->applicationErases(), firstReceived ? 1 : 0);
    // The manager outlives the dialog, so a send cut short must leave it without a running
    // sub-task and with its former image source, ready for further use.
    QCOMPARE(m_second->manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(m_second->manager->getVokenImageSource(), static_cast<MyVokenImageSource*>(&m_areas));
}

void TstMySendFormMasters::stopTellsWhatEachMasterHolds_data()
{
    QTest::addColumn<bool>("onSecond");
    QTest::addColumn<int>("command");
    // What follows the question's fixed first sentence. The warning that the master will not work
    // belongs to a stop between an erase and the stored file; in the other rows just a blank line
    // separates the two parts.
    QTest::addColumn<QString>("held");
    // The stage's request goes unanswered: the user stops while it runs.
    QTest::newRow("first master's LCD images")
        << false << int(MyFrameDecEnum::COCHECKSUMEXT)
        << "\nMaster will not work.\n\n<first> is erased and will be left without an application.\n"
           "<second> keeps its application.";
    QTest::newRow("first master's initialisation wait")
        << false << 0 << "\n\n<first> has received the application.\n<second> keeps its application.";
    QTest::newRow("second master's version")
        << true << int(MyFrameDecEnum::COASKVERSION)
        << "\n\n<first> has received the application.\n<second> keeps its application.";
    QTest::newRow("second master's LCD images")
        << true << int(MyFrameDecEnum::COCHECKSUMEXT)
        << "\nMaster will not work.\n\n<first> has received the application.\n"
           "<second> is erased and will be left without an application.";
}

void TstMySendFormMasters::stopTellsWhatEachMasterHolds()
{
    QFETCH(bool, onSecond);
    QFETCH(int, command);
    QFETCH(QString, held);
    QVERIFY(openTwoMasters(true));
    QVERIFY(m_rig->saveProject());
    MyTransferStageForm::setInitWaitInterval(TestMain::scaledMs(30000));
    FakeMaster& stopped = onSecond ? *m_second->fake : *m_rig->com.master;
    // A dropped request keeps the stage waiting so that the stop falls inside it. Command 0 stands
    // for the wait at the end of initialisation, which is held open by a report that never comes.
    if (command != 0)
        stopped.setCommandFault(quint8(command), FakeMaster::drop());
    else
        stopped.setInitReport(-1);
    auto dialog = makeDialog();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // The stop must not come too early: it waits until the request has reached the fake, or, for
    // command 0, until the dialog shows the line of the initialisation wait.
    QVERIFY(waitForTreatComPc(
        [&] {
            return command != 0 ? !stopped.receivedFrames(quint8(command)).isEmpty()
                                : transferLines(*dialog).contains("    Configuring modules...");
        },
        TestMain::scaledMs(20000)));
    // Queued only now, just before Escape raises the question. The key click is handled before
    // keyClick returns, which is why the finished signal can be counted on the next line without
    // waiting.
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_answers->asked.size(), 1);
    held.replace("<first>", moduleText(TestTransferRig::MasterAddress)).replace("<second>", moduleText(SecondMaster));
    // The Part's question, then what each master is left with.
    QCOMPARE(m_answers->asked.first().text, "Do you really wish to stop the application transfer ?" + held);
    QVERIFY(dialog->hasError());
    // Time in which anything still on its way would reach the fakes, so that the erase counts
    // below include it.
    runForTreatComPc(TestMain::scaledMs(100));
    // Once in each row: every stop comes after the first master's erase, including the stops in
    // the second master's stages.
    QCOMPARE(m_rig->com.master->applicationErases(), 1);
    // Nothing leaves after the stop: the second master is erased only when it was said so.
    QCOMPARE(m_second->fake->applicationErases(), held.contains("without an application") && onSecond ? 1 : 0);
}

void TstMySendFormMasters::failureTellsWhatEachMasterHolds_data()
{
    QTest::addColumn<bool>("twoMasters");
    QTest::addColumn<bool>("onSecond");
    QTest::addColumn<QStringList>("held");
    // The emitter refuses its codes: the stage after its master's erase fails.
    QTest::newRow("one master") << false << false << QStringList({"<first> is erased and has no application."});
    QTest::newRow("the first of two masters")
        << true << false
        << QStringList({"<first> is erased and has no application.", "<second> keeps its application."});
    QTest::newRow("the second of two masters")
        << true << true
        << QStringList({"<first> has received the application.", "<second> is erased and has no application."});
}

void TstMySendFormMasters::failureTellsWhatEachMasterHolds()
{
    QFETCH(bool, twoMasters);
    QFETCH(bool, onSecond);
    QFETCH(QStringList, held);
    // Starts with the rig's master alone. The row with one master skips openTwoMasters, so its
    // project has no push-buttons and the emitter is the only module this test adds.
    QHash<quint32, MyTreatComPc*> managers{{TestTransferRig::MasterAddress, m_rig->com.manager.get()}};
    if (twoMasters) {
        QVERIFY(openTwoMasters(true, true));
        managers.insert(SecondMaster, m_second->manager.get());
    }
    // The second fake is reached only when onSecond is set, and the data sets it only together
    // with twoMasters; otherwise m_second is null.
    FakeMaster& refusing = onSecond ? *m_second->fake : *m_rig->com.master;
    addEmitterSendMasters(*m_rig->com.project, refusing, 2, onSecond ? SecondMaster : TestTransferRig::MasterAddress);
    // The fake answers the code request with a refusal, so the stage fails on a reply and not on a
    // time-out. The erase has already happened by then, hence "is erased" for this master.
    refusing.setCommandFault(MyFrameDecEnum::COPARAMIRCODE, FakeMaster::nack(13));
    QVERIFY(m_rig->saveProject());
    MySendForm dialog(nullptr, managers, m_rig->projectPath);
    dialog.show();
    QVERIFY(waitForResult(dialog));
    runForTreatComPc(50);
    const QStringList lines = transferLines(dialog);
    QVERIFY2(lines.contains("    Unable to send infrared codes to " + moduleText(SecondEmitter) + " !"),
             qPrintable(lines.join('\n')));
    QStringList tail{"    Error while sending application."};
    for (QString line : qAsConst(held)) {
        line.replace("<first>", moduleText(TestTransferRig::MasterAddress));
        // With one master the project has no SecondMaster, and moduleText would use a null module,
        // so the name is looked up only when there are two.
        if (twoMasters)
            line.replace("<second>", moduleText(SecondMaster));
        tail << "    " + line;
    }
    QVERIFY2(lines.mid(lines.size() - tail.size()) == tail, qPrintable(lines.join(QLatin1Char(0x0a))));
    // Starts at 1 to pass over the heading line. Each master's line must be red unless it says
    // that the master has received the application.
    for (int i = 1; i < tail.size(); ++i)
        QCOMPARE(transferLineRed(dialog, tail.at(i)), !tail.at(i).endsWith(" has received the application."));
    QVERIFY(dialog.hasError());
    QCOMPARE(refusing.applicationErases(), 1);
}

void TstMySendFormMasters::sessionThatMayNotBeUsedIsTold_data()
{
    // The command of the reply on which the identity is taken back. The version reply comes just
    // before the erase, and the erase's acknowledge just before the images, so each hits the stage
    // that follows.
    QTest::addColumn<int>("resetAt");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("held");
    // The second master's session is asked its identity again (its address
    // moved in the masters list) as the reply before the stage arrives; at
    // 0, the session has not given its address when the send starts.
    QTest::newRow("at the start") << 0 << QString() << "keeps its application.";
    QTest::newRow("erase") << int(MyFrameDecEnum::COVERSION) << QString() << "keeps its application.";
    QTest::newRow("LCD images") << int(MyFrameDecEnum::COACKN) << "Unable to send LCD images to <lcd> !"
                                << "is erased and has no application.";
}

void TstMySendFormMasters::sessionThatMayNotBeUsedIsTold()
{
    QFETCH(int, resetAt);
    QFETCH(QString, failed);
    QFETCH(QString, held);
    QVERIFY(openTwoMasters(true));
    QVERIFY(m_rig->saveProject());
    MyTreatComPc& manager = *m_second->manager;
    FakeMaster& second = *m_second->fake;
    // With the binding on, the session needs a confirmed identity. It is confirmed below for the
    // rows that lose it later; the row at 0 leaves it unconfirmed, so the send is refused at its
    // start.
    manager.setIdentityBinding(true);
    if (resetAt != 0) {
        manager.confirmSessionIdentity(SecondMaster);
        // The erase's acknowledge may come after its wait has run out, once
        // the images were sent: their answers wait until the identity is
        // asked again, so the images stage meets the refusal either way.
        second.setCommandFault(MyFrameDecEnum::COWRITEMEMEXT, FakeMaster::hold());
    }
    connect(&manager, &MyTreatComPc::newFrameReceived, this, [&manager, &second, resetAt](const MyFrameDec& frame) {
        if (frame.getCommand() != resetAt)
            return;
        // The order counts: the identity is taken back first, then the hold is lifted and the held
        // answers are let go, so they arrive when the session may no longer be used. The
        // connection stays in place, so a later frame with the same command repeats these steps.
        manager.resetSessionIdentity();
        second.setCommandFault(MyFrameDecEnum::COWRITEMEMEXT, FakeMaster::Fault());
        second.releaseHeld();
    });
    auto dialog = makeDialog();
    QVERIFY(waitForResult(*dialog));
    runForTreatComPc(50);
    const QStringList lines = transferLines(*dialog);
    // Taken from the manager after the send, so the test checks that its refusal is passed on
    // unchanged and told exactly once, without fixing the wording here.
    const QString reason = "    " + manager.sessionRefusal();
    QVERIFY2(lines.count(reason) == 1, qPrintable(lines.join('\n')));
    QVERIFY(transferLineRed(*dialog, reason));
    // Under the failed stage's line.
    if (!failed.isEmpty())
        QCOMPARE(lines.at(lines.indexOf(reason) - 1), "    " + failed.replace("<lcd>", moduleText(SecondLcd)));
    QVERIFY(lines.indexOf("    Error while sending application.") > lines.indexOf(reason));
    const QString first = moduleText(TestTransferRig::MasterAddress);
    // When the session is refused at the start, the first master keeps its application too: the
    // refusal comes before anything is erased. In the later rows the first master has already been
    // served.
    QCOMPARE(lines.mid(lines.size() - 2),
             QStringList({"    " + first + (resetAt != 0 ? " has received the application." : " keeps its application."),
                          "    " + moduleText(SecondMaster) + " " + held}));
    QVERIFY(dialog->hasError());
    // The stage did not run again; nothing but the identity question left.
    QVERIFY2(lines.filter("Erasing application of " + m_rig->com.project->getModuleFromAddress(SecondMaster)
                              ->getModuleNameWithAdr(false, false)).size() <= 1, qPrintable(lines.join('\n')));
    QCOMPARE(m_second->fake->applicationErases(), resetAt == int(MyFrameDecEnum::COACKN) ? 1 : 0);
    if (resetAt == 0)
        QCOMPARE(transferCommandsOf(*m_second->fake), QList<int>());
    // After the erase the application file is gone or empty, and both read as an empty array. In
    // the other rows the old content must still be there.
    QCOMPARE(contentSendMasters(m_second->folder + "/zorvapp.obx"),
             resetAt == int(MyFrameDecEnum::COACKN) ? QByteArray() : oldApplication);
}

// The include that follows brings in moc's output for the class above. It is needed because a
// Q_OBJECT class defined in a .cpp file has its meta-object code compiled in the same unit.
AMBERVAULT_TEST_WIDGETS(TstMySendFormMasters)
#include "tst_mysendformmasters.moc"
