/*
 * Exercises XvokenDialog from loading to OK or Cancel and compares the module's parameters and
 * outputs afterwards with what was stored or edited. A usual test creates a module in m_project,
 * stores values in it, opens the dialog, edits widgets found by object name and presses a button.
 * TestUserQuestion takes the place of message boxes and nested dialogs and must be given its
 * answers or drivers before the action that raises them. The menu runner is static in XvokenDialog
 * and outlives a dialog, so cleanup() clears it. Many cases turn on the module's version number,
 * which decides what the dialog offers.
 */
#include "app/lcd/xjalendialog.h"
#include "app/lcd/xvokendialog.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/links/qbaselink.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/lcd/imageslistwidget.h"
#include "gui/lcd/lcddesignerimages.h"
#include "gui/lcd/xvokengrid.h"
#include "gui/lcd/xvokentile.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QDataStream>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

template<class T> T* childXvokenDialogTest(QObject& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QLatin1String(name));
    // The warning puts the missing name in the log before a caller goes on to use the null
    // pointer.
    if (!child)
        qWarning("no child %s", name);
    return child;
}

QStringList itemTextsXvokenDialogTest(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A failing QVERIFY2 leaves this helper alone: the test is marked as failed, but its function runs
// on with the combo unchanged. Choosing the entry that is already current sends no index change.
void chooseXvokenDialogTest(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

void dropXvokenDialogTest(QWidget* target, quint32 key)
{
    std::unique_ptr<QMimeData> mime(ImagesListWidget::createMimeData(key));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// The module's parameters and every I/O's name and parameters, as bytes.
QByteArray moduleBytesXvokenDialogTest(const QBaseModule& module)
{
    // Two such snapshots compare equal when the module name, the module parameters and the names
    // and parameters of the I/Os are the same, which is how a test proves that nothing was
    // written.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << module.getModuleName();
    module.serializeParam(out);
    for (int i = 0; i < module.getNumberOfIo(); ++i) {
        // A position may hold no I/O. It is skipped and leaves no mark in the bytes.
        if (const QBaseIo* io = module.getIo(i)) {
            out << io->getIoName();
            io->serializeParam(out);
        }
    }
    return bytes;
}

// Clicks the real button, so the dialog's own checks and saving run as they would for a user, and
// a refused OK is possible.
void pressXvokenDialogTest(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    childXvokenDialogTest<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

} // namespace

// The LCD push-button screen designer driven as an installer would: the
// module-wide tabs, the button panel, the image choosers and what OK and
// Cancel leave in the module.
class TstXvokenDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutProjectCloses();
    void gridSizesWhilePositionsAreFree_data();
    void gridSizesWhilePositionsAreFree();
    void pushHandlingFromVersion67_data();
    void pushHandlingFromVersion67();
    void softDimmingOfOldColourModule();
    void temperatureScreensaverOffered_data();
    void temperatureScreensaverOffered();
    void screensaverDelayAndType();
    void unknownScreensaverTypeSavedAsAnalogClock();
    void temperatureScreensaverStoresTheAddress();
    void nightModeSaves_data();
    void nightModeSaves();
    void userNightKeptUntilEdited_data();
    void userNightKeptUntilEdited();
    void levelsBeyondTheBoxesKept_data();
    void levelsBeyondTheBoxesKept();
    void frameColorStyleSheet();
    void partitionColorFromTheColourDialog();
    void cancelLeavesTheModule();
    void fourButtonsSaveDefaultsAndUnusedOutputs();
    void hiddenSpecialMenuWithoutOutputSaves();
    void storedValuesNotOfferedAreKept_data();
    void storedValuesNotOfferedAreKept();
    void linkedInputStaysAButton();
    void soundMenuTakesTheProjectsSoundIo();
    void temperatureMenuShowsTheModulesSensor();
    void clockForcesItsTextSettings();
    void defaultPictureResetsOneIndex_data();
    void defaultPictureResetsOneIndex();
    void doubleClickOpensTheChooser();
    void screensaverImageFromTheChooser();
    void temperatureSensorAsEditedIo();
    void placeholderIoRefusedAndNothingWritten_data();
    void placeholderIoRefusedAndNothingWritten();
    void storedPicturesKeptUntilChanged_data();
    void storedPicturesKeptUntilChanged();

private:
    // The default serial serves tests with a single voken module; a test that needs two passes
    // another serial for one of them.
    MyBaseVokenModule* addVoken(int major, quint32 serial = 0x11);
    // Builds an XvokenDialog whatever the module type, so a test can also open an XJALEN02 module
    // in the base designer.
    std::unique_ptr<XvokenDialog> open(QBaseIo* io);
    XvokenGrid* grid(XvokenDialog& dialog) { return childXvokenDialogTest<XvokenGrid>(dialog, "xvokenGrid"); }

    std::unique_ptr<LcdDesignerImages> m_images;
    std::unique_ptr<MyObxManager> m_project;
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TstXvokenDialog::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TstXvokenDialog::init()
{
    m_images = std::make_unique<LcdDesignerImages>();
    m_images->addVokenDefaults();
    m_project = std::make_unique<MyObxManager>();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TstXvokenDialog::cleanup()
{
    // A runner set by a test may capture that test's locals by reference. Clearing it here works
    // after a failed check too, because cleanup() still runs when a test function has returned
    // early.
    XvokenDialog::setMenuRunner(nullptr);
    m_answers.reset();
    m_project.reset();
    m_images.reset();
}

MyBaseVokenModule* TstXvokenDialog::addVoken(int major, quint32 serial)
{
    // The cast gives null if the project creates no module or one of another class.
    return dynamic_cast<MyBaseVokenModule*>(
        m_project->CreateModuleItem(QBaseModuleDefs::XVOKEN01, serial, QVersionNumber(major)));
}

std::unique_ptr<XvokenDialog> TstXvokenDialog::open(QBaseIo* io)
{
    auto dialog = std::make_unique<XvokenDialog>(m_project.get(), io, nullptr);
    dialog->loadFromObx();
    return dialog;
}

void TstXvokenDialog::withoutProjectCloses()
{
    MyBaseVokenModule* module = addVoken(85);
    // Must come before the constructor, which logs the message. The test also fails if the
    // expected message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "m_pObx is null.");
    XvokenDialog dialog(nullptr, module->getIo(0), nullptr);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Application seems corrupted."));
    // Loading and showing a dialog that has no project must do no harm; it is expected to close
    // itself.
    dialog.loadFromObx();
    dialog.show();
    // Polls while events are processed, since the dialog need not be closed yet when show()
    // returns.
    QTRY_VERIFY(!dialog.isVisible());
}

void TstXvokenDialog::gridSizesWhilePositionsAreFree_data()
{
    // Index of the linked input counted from 0, so 5 is position 6; -1 makes no link.
    QTest::addColumn<int>("linkedPosition");
    QTest::addColumn<QStringList>("sizes");
    QTest::newRow("all free") << -1 << QStringList{"6 buttons", "4 buttons", "2 buttons", "1 buttons"};
    // The module's own grid (4 buttons) is still listed, after the sizes offered.
    QTest::newRow("position 6 linked") << 5 << QStringList{"6 buttons", "4 buttons"};
    QTest::newRow("position 5 linked") << 4 << QStringList{"6 buttons", "4 buttons"};
    QTest::newRow("position 3 linked") << 2 << QStringList{"6 buttons", "4 buttons"};
    // A size is offered when it still covers the linked position. With index 1 linked, two buttons
    // are enough and one is not; with index 2 the smallest that fits is four.
    QTest::newRow("position 2 linked") << 1 << QStringList{"6 buttons", "4 buttons", "2 buttons"};
    QTest::newRow("position 1 linked") << 0 << QStringList{"6 buttons", "4 buttons", "2 buttons", "1 buttons"};
}

void TstXvokenDialog::gridSizesWhilePositionsAreFree()
{
    QFETCH(int, linkedPosition);
    QFETCH(QStringList, sizes);
    MyBaseVokenModule* module = addVoken(85);
    QBaseModule* relays = m_project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x51, QVersionNumber(3));
    // The link runs from the button's input to the first relay I/O. It exists before the dialog
    // opens, because the sizes are compared as they stand after loading.
    if (linkedPosition >= 0) {
        QBaseIo* input = module->getInIo(linkedPosition);
        QVERIFY(input->addLink(m_project->CreateNewLinkItem(input, relays->getIo(0))));
    }
    auto dialog = open(module->getIo(0));
    auto* combo = childXvokenDialogTest<QComboBox>(*dialog, "cbGridSize");
    QCOMPARE(itemTextsXvokenDialogTest(combo), sizes);
    // The grid shown is the module's, never one button for want of an entry.
    QCOMPARE(combo->currentData().toInt(), module->getVokenGridSize());
    QCOMPARE(int(grid(*dialog)->getGridSize()), module->getVokenGridSize());
}

void TstXvokenDialog::pushHandlingFromVersion67_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("saved");
    QTest::newRow("66") << 66 << false << false;
    QTest::newRow("67") << 67 << true << true;
}

void TstXvokenDialog::pushHandlingFromVersion67()
{
    QFETCH(int, major);
    QFETCH(bool, enabled);
    QFETCH(bool, saved);
    MyBaseVokenModule* module = addVoken(major);
    // The stored value is true for both versions. With 66 the box is disabled and cleared, and OK
    // then writes false; with 67 the value survives.
    module->getParamRef().setHandleFirstPush(true);
    auto dialog = open(module->getIo(0));
    auto* box = childXvokenDialogTest<QCheckBox>(*dialog, "cbPushHandling");
    QCOMPARE(box->isEnabled(), enabled);
    QCOMPARE(box->isChecked(), enabled);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getParamConst().getHandleFirstPush(), saved);
}

void TstXvokenDialog::softDimmingOfOldColourModule()
{
    QBaseModule* module = m_project->CreateModuleItem(QBaseModuleDefs::XJALEN02, 0x21, QVersionNumber(9));
    auto* voken = dynamic_cast<MyBaseVokenModule*>(module);
    // Stores false on purpose: at this version the dialog must show the box ticked and locked, and
    // OK must write true over the stored value.
    voken->getParamRef().setDediVar(false);
    auto dialog = open(module->getIo(0));
    auto* box = childXvokenDialogTest<QCheckBox>(*dialog, "cbDediVar");
    QVERIFY(box->isChecked());
    QVERIFY(!box->isEnabled());
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QVERIFY(voken->getParamConst().getDediVar());
}

void TstXvokenDialog::temperatureScreensaverOffered_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("major");
    QTest::addColumn<bool>("offered");
    // The offer does not follow a simple minimum version: of the three rows with type 38, version
    // 85 offers the temperature screensaver while 83 and 86 do not.
    QTest::newRow("XVOKEN02 85") << 38 << 85 << true;
    QTest::newRow("XVOKEN02 83") << 38 << 83 << false;
    QTest::newRow("XVOKEN01 86") << 38 << 86 << false;
    QTest::newRow("XJALEN02") << 41 << 11 << true;
}

void TstXvokenDialog::temperatureScreensaverOffered()
{
    QFETCH(int, type);
    QFETCH(int, major);
    QFETCH(bool, offered);
    QBaseModule* module = m_project->CreateModuleItem(QBaseModuleDefs::ModuleType(type), 0x31, QVersionNumber(major));
    auto dialog = open(module->getIo(0));
    auto* combo = childXvokenDialogTest<QComboBox>(*dialog, "cbScreenSaverType");
    // These four entries are expected for every row, in this order, with the temperature entry
    // last where it is offered.
    QStringList types{"None", "Analogical clock", "Numerical clock", "Personalized"};
    if (offered)
        types << "Temperature";
    QCOMPARE(itemTextsXvokenDialogTest(combo), types);
}

void TstXvokenDialog::screensaverDelayAndType()
{
    MyBaseVokenModule* module = addVoken(85);
    auto dialog = open(module->getIo(0));
    auto* type = childXvokenDialogTest<QComboBox>(*dialog, "cbScreenSaverType");
    auto* delay = childXvokenDialogTest<QSpinBox>(*dialog, "sbScreensaverSec");
    // Starts from a known state, None with a delay of 0, so the 60 seconds seen next must come
    // from choosing a clock.
    chooseXvokenDialogTest(type, "None");
    delay->setValue(0);
    chooseXvokenDialogTest(type, "Numerical clock");
    QCOMPARE(delay->value(), 60);
    chooseXvokenDialogTest(type, "Personalized");
    QVERIFY(childXvokenDialogTest<QPushButton>(*dialog, "btnScreensaverPerso")->isEnabled());
    chooseXvokenDialogTest(type, "None");
    QVERIFY(!childXvokenDialogTest<QPushButton>(*dialog, "btnScreensaverPerso")->isEnabled());
    // The delay and the type follow each other in one direction: setting 0 under None changes
    // nothing, while a delay of 10 under None switches the type to the analogue clock.
    delay->setValue(0);
    QCOMPARE(type->currentText(), QStringLiteral("None"));
    delay->setValue(10);
    QCOMPARE(type->currentText(), QStringLiteral("Analogical clock"));
}

void TstXvokenDialog::unknownScreensaverTypeSavedAsAnalogClock()
{
    MyBaseVokenModule* module = addVoken(86);
    // Version 86 does not offer the temperature type, so the combo has no entry for the stored
    // value.
    module->getParamRef().getParamBl().setScreenSaverType(QParamBacklightVoken::ScreenSaverTemperature);
    auto dialog = open(module->getIo(0));
    // Unlike the values in storedValuesNotOfferedAreKept(), this one gets no entry of its own: the
    // combo falls to the analogue clock, and OK overwrites the stored type and empties its
    // parameter.
    QCOMPARE(childXvokenDialogTest<QComboBox>(*dialog, "cbScreenSaverType")->currentData().toInt(), 2);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(module->getParamConst().getParamBl().getScreenSaverType(), QParamBacklightVoken::ScreenSaverAnalogClock);
    QVERIFY(module->getParamConst().getParamBl().getScreensaverParam().isEmpty());
}

void TstXvokenDialog::temperatureScreensaverStoresTheAddress()
{
    MyBaseVokenModule* module = addVoken(85);
    module->setLocalAdr(0x1234);
    auto dialog = open(module->getIo(0));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbScreenSaverType"), "Temperature");
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    const QParamBacklightVoken& backlight = module->getParamConst().getParamBl();
    QCOMPARE(backlight.getScreenSaverType(), QParamBacklightVoken::ScreenSaverTemperature);
    // The module's address is split into two bytes with the high one first, so 0x1234 becomes
    // 0x12, 0x34.
    QCOMPARE(backlight.getScreensaverParam(), (QList<quint8>{0x12, 0x34}));
}

void TstXvokenDialog::nightModeSaves_data()
{
    // The mode held by the module before the dialog opens, 0 for disabled and 2 for user. The
    // other columns give the mode chosen in the combo and the values expected after OK.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    // A new module's mode is "Disabled": left so, it keeps its stored night
    // level and times.
    QTest::newRow("disabled") << 0 << "Disabled" << 50 << QTime(22, 0) << QTime(6, 0);
    // The test types 30 percent, 21:30 and 5:45 in all rows. The astronomical mode takes the level
    // but saves null times, and the user mode saves all three.
    QTest::newRow("astronomical") << 0 << "Astronomical" << 30 << QTime() << QTime();
    QTest::newRow("user") << 0 << "User" << 30 << QTime(21, 30) << QTime(5, 45);
    // Here the mode really changes to disabled, which clears the level and both times, whereas the
    // first row leaves the mode alone and keeps them.
    QTest::newRow("user switched to disabled") << 2 << "Disabled" << 0 << QTime() << QTime();
}

void TstXvokenDialog::nightModeSaves()
{
    QFETCH(int, stored);
    QFETCH(QString, mode);
    QFETCH(int, percent);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    MyBaseVokenModule* module = addVoken(85);
    // This is a copy, so the changed mode reaches the module only through setParamBl() below.
    QParamBacklightVoken backlight = module->getParamConst().getParamBl();
    backlight.setNightIntensityMode(QParamBacklight::NightIntensityMode(stored));
    module->getParamRef().setParamBl(backlight);
    auto dialog = open(module->getIo(0));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbBacklightingMode"), mode);
    auto* nightPercent = childXvokenDialogTest<QSpinBox>(*dialog, "sbBacklightingPerc");
    auto* start = childXvokenDialogTest<QTimeEdit>(*dialog, "sbTimeFrom");
    // The night level can be edited in any mode but disabled, and the times in the user mode
    // alone.
    QCOMPARE(nightPercent->isEnabled(), mode != QLatin1String("Disabled"));
    QCOMPARE(start->isEnabled(), mode == QLatin1String("User"));
    // Setting a value from code works on a disabled widget too, so the disabled rows also prove
    // that OK ignores what such boxes hold.
    nightPercent->setValue(30);
    start->setTime(QTime(21, 30));
    childXvokenDialogTest<QTimeEdit>(*dialog, "sbTimeTo")->setTime(QTime(5, 45));
    // The day level does not depend on the night mode and is expected as 70 in all rows.
    childXvokenDialogTest<QSpinBox>(*dialog, "sbActive")->setValue(70);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    const QParamBacklightVoken& saved = module->getParamConst().getParamBl();
    QCOMPARE(int(saved.getNightOnPercent()), percent);
    QCOMPARE(saved.getStartNight(), from);
    QCOMPARE(saved.getEndNight(), to);
    QCOMPARE(int(saved.getDayOnPercent()), 70);
}

void TstXvokenDialog::userNightKeptUntilEdited_data()
{
    // In both columns -1 means that the box is not touched and the stored level must come back.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("night");
    QTest::newRow("untouched") << -1 << -1;
    QTest::newRow("day level edited") << 70 << -1;
    QTest::newRow("night level edited") << -1 << 30;
}

// The stored backlight record comes back from an untouched OK; an edited level
// is written and the rest kept.
void TstXvokenDialog::userNightKeptUntilEdited()
{
    QFETCH(int, day);
    QFETCH(int, night);
    MyBaseVokenModule* module = addVoken(85);
    // The copy also serves as the reference after OK for the two timeouts, which the test does not
    // set itself.
    QParamBacklightVoken stored = module->getParamConst().getParamBl();
    stored.setDayOnPercent(40);
    stored.setIdlePercent(20);
    stored.setScreensaverPercent(10);
    stored.setNightIntensityMode(QParamBacklight::NightIntensityMode(2));
    stored.setNightOnPercent(50);
    stored.setStartNight(QTime(22, 0));
    stored.setEndNight(QTime(6, 0));
    module->getParamRef().setParamBl(stored);
    auto dialog = open(module->getIo(0));
    if (day >= 0)
        childXvokenDialogTest<QSpinBox>(*dialog, "sbActive")->setValue(day);
    if (night >= 0)
        childXvokenDialogTest<QSpinBox>(*dialog, "sbBacklightingPerc")->setValue(night);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const QParamBacklightVoken& backlight = module->getParamConst().getParamBl();
    QCOMPARE(int(backlight.getDayOnPercent()), day >= 0 ? day : 40);
    QCOMPARE(int(backlight.getIdlePercent()), 20);
    // The timeouts are compared with the copy and not with literals, so the test holds whatever
    // defaults a new module has.
    QCOMPARE(backlight.getIdleTimeoutSec(), stored.getIdleTimeoutSec());
    QCOMPARE(int(backlight.getScreensaverPercent()), 10);
    QCOMPARE(backlight.getScreensaverTimeoutSec(), stored.getScreensaverTimeoutSec());
    QCOMPARE(int(backlight.getNightIntensityMode()), 2);
    QCOMPARE(int(backlight.getNightOnPercent()), night >= 0 ? night : 50);
    QCOMPARE(backlight.getStartNight(), QTime(22, 0));
    QCOMPARE(backlight.getEndNight(), QTime(6, 0));
}

void TstXvokenDialog::levelsBeyondTheBoxesKept_data()
{
    QTest::addColumn<QString>("edited"); // empty: OK untouched
    QTest::newRow("untouched") << "";
    QTest::newRow("day level typed") << "sbActive";
    QTest::newRow("idle level typed") << "sbDisabledPerc";
    QTest::newRow("screensaver level typed") << "sbScreensaverPerc";
    QTest::newRow("night level typed") << "sbBacklightingPerc";
}

// Levels beyond the boxes' 100 come back as stored from an OK; a box the
// user edits writes what it shows.
void TstXvokenDialog::levelsBeyondTheBoxesKept()
{
    QFETCH(QString, edited);
    MyBaseVokenModule* module = addVoken(85);
    QParamBacklightVoken stored = module->getParamConst().getParamBl();
    // The four levels lie above 100 and differ from one another, so a clipped value or two levels
    // swapped on saving would both show up.
    stored.setDayOnPercent(255);
    stored.setIdlePercent(101);
    stored.setScreensaverPercent(200);
    stored.setNightIntensityMode(QParamBacklight::NightIntensityMode(2));
    stored.setNightOnPercent(150);
    module->getParamRef().setParamBl(stored);
    auto dialog = open(module->getIo(0));
    if (!edited.isEmpty())
        childXvokenDialogTest<QSpinBox>(*dialog, qPrintable(edited))->setValue(60);
    // Saving cannot simply read the boxes, since a box that stops at 100 would turn 255 into 100.
    // An unedited level has to come from the module.
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const QParamBacklightVoken& backlight = module->getParamConst().getParamBl();
    // Gives 60 for the edited box and the stored value for the others. With "sbActive" edited, the
    // day level is expected as 60 and the rest as 101, 200 and 150.
    const auto expected = [&edited](const char* box, int value) { return edited == QLatin1String(box) ? 60 : value; };
    QCOMPARE(int(backlight.getDayOnPercent()), expected("sbActive", 255));
    QCOMPARE(int(backlight.getIdlePercent()), expected("sbDisabledPerc", 101));
    QCOMPARE(int(backlight.getScreensaverPercent()), expected("sbScreensaverPerc", 200));
    QCOMPARE(int(backlight.getNightOnPercent()), expected("sbBacklightingPerc", 150));
}

void TstXvokenDialog::frameColorStyleSheet()
{
    QFrame frame;
    // The function is static and works on any frame, so no dialog or module is needed here.
    XvokenDialog::changeFrameColor(&frame, QColor(0, 128, 255));
    QCOMPARE(frame.styleSheet(), QStringLiteral("background-color: rgb(0,128,255);"));
}

void TstXvokenDialog::partitionColorFromTheColourDialog()
{
    MyBaseVokenModule* module = addVoken(85);
    auto dialog = open(module->getIo(0));
    // The driver must be in place before the click, because the colour dialog opens and is
    // answered within it.
    m_answers->setDriver(QStringLiteral("xvokenColorDialog"), [](QObject* shown) {
        auto* colours = qobject_cast<QColorDialog*>(shown);
        colours->setCurrentColor(QColor(10, 20, 30));
        colours->accept();
        return colours->result();
    });
    childXvokenDialogTest<QPushButton>(*dialog, "btnModifyPartitionColor")->click();
    QCOMPARE(grid(*dialog)->getPartitionColor(), QColor(10, 20, 30));
    QCOMPARE(childXvokenDialogTest<QFrame>(*dialog, "framePartitionColor")->styleSheet(),
             QStringLiteral("background-color: rgb(10,20,30);"));
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    // What the dialog calls the partition colour is stored as the module's border colour.
    QCOMPARE(module->getParamConst().getBorderColor(), QColor(10, 20, 30));
}

void TstXvokenDialog::cancelLeavesTheModule()
{
    MyBaseVokenModule* module = addVoken(85);
    auto* output = dynamic_cast<QVokenOutIo*>(module->getOutIo(0));
    output->setIoName(QStringLiteral("Hall"));
    // The grid size and the day level are copied before the dialog opens, so the later comparison
    // does not depend on what a new module contains.
    const int gridSize = module->getVokenGridSize();
    const quint8 active = module->getParamConst().getParamBl().getDayOnPercent();
    auto dialog = open(module->getIo(0));
    // The three edits reach different places, an I/O's name, the module's grid size and its
    // backlight level, and Cancel must leave them all alone.
    childXvokenDialogTest<QLineEdit>(*dialog, "editTileText")->setText(QStringLiteral("Changed"));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbGridSize"), "1 buttons");
    childXvokenDialogTest<QSpinBox>(*dialog, "sbActive")->setValue(10);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(output->getIoName(), QStringLiteral("Hall"));
    QCOMPARE(module->getVokenGridSize(), gridSize);
    QCOMPARE(module->getParamConst().getParamBl().getDayOnPercent(), active);
}

void TstXvokenDialog::fourButtonsSaveDefaultsAndUnusedOutputs()
{
    MyBaseVokenModule* module = addVoken(85);
    QBaseModule* amplifier = m_project->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x41, QVersionNumber(3));
    // A sound I/O of the amplifier, asked for by type and index. The sixth output is given it
    // below, so there is a link to lose on saving.
    QBaseIo* sound = amplifier->getIo(QBaseIoDefs::TypeIo(18), 0);
    QVERIFY(sound);
    const quint32 picture = m_images->add("lamp.bmp", 50, 50, {FILTER_B4});
    // All six outputs start as buttons with no picture, apart from the second, which keeps a
    // picture of its own for Off. The sixth is turned into a sound menu after the loop.
    for (int n = 0; n < 6; ++n) {
        auto* output = dynamic_cast<QVokenOutIo*>(module->getOutIo(n));
        output->setTypeOutput(QVokenOutIo::FunctionButton);
        output->setImageOnDbId(QVokenOutIo::NoImageDbId);
        output->setImageOffDbId(n == 1 ? picture : QVokenOutIo::NoImageDbId);
    }
    auto* sixth = dynamic_cast<QVokenOutIo*>(module->getOutIo(5));
    sixth->setTypeOutput(QVokenOutIo::FunctionSound);
    sixth->setOutput(sound);
    auto dialog = open(module->getIo(0));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbGridSize"), "4 buttons");
    // An output without a picture is loaded as index 0, and OK later writes the id of the default
    // picture in its place.
    QCOMPARE(grid(*dialog)->getTiles().at(0)->getOnImageDbIdx(), 0u);
    childXvokenDialogTest<QLineEdit>(*dialog, "editTileText")->setText(QStringLiteral("Kitchen"));
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    for (int n = 0; n < 6; ++n) {
        const auto* output = dynamic_cast<const QVokenOutIo*>(module->getOutIo(n));
        // The first four positions are shown and saved as buttons, function 1. Positions 5 and 6
        // are hidden by the four-button grid and saved as unused, function 0.
        QCOMPARE(output->getOutputFunctionType(), n < 4 ? 1 : 0);
        // The default pictures are filled in for the hidden outputs as well, so all six are
        // compared. The second output's own Off picture must not be replaced.
        QCOMPARE(output->getImageOnDbId(), m_images->defaultOn.value(FILTER_B4));
        QCOMPARE(output->getImageOffDbId(), n == 1 ? picture : m_images->defaultOff.value(FILTER_B4));
    }
    // The hidden special menu keeps its I/O; a hidden button has none.
    QCOMPARE(sixth->getOutput(), sound);
    QCOMPARE(dynamic_cast<QVokenOutIo*>(module->getOutIo(4))->getOutput(), nullptr);
    QCOMPARE(module->getOutIo(0)->getIoName(), QStringLiteral("Kitchen"));
    // The stored grid value is a code and not a count: 2 stands for four buttons.
    QCOMPARE(module->getVokenGridSize(), 2);
    QVERIFY(!module->getPictureImageList().isEmpty());
}

// Only the tiles shown are checked: a special menu hidden by a smaller grid
// blocks nothing and is saved unused, like every hidden tile.
void TstXvokenDialog::hiddenSpecialMenuWithoutOutputSaves()
{
    MyBaseVokenModule* module = addVoken(85);
    // A sound I/O is available, so a refusal would be about the missing choice and not about an
    // empty project.
    m_project->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x41, QVersionNumber(3));
    for (int n = 0; n < 6; ++n)
        dynamic_cast<QVokenOutIo*>(module->getOutIo(n))->setTypeOutput(QVokenOutIo::FunctionButton);
    auto* sixth = dynamic_cast<QVokenOutIo*>(module->getOutIo(5));
    sixth->setTypeOutput(QVokenOutIo::FunctionSound);
    auto dialog = open(module->getIo(0));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbGridSize"), "4 buttons");
    childXvokenDialogTest<QLineEdit>(*dialog, "editTileText")->setText(QStringLiteral("Kitchen"));
    dialog->show();
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // No question at all was raised, which shows that the hidden sixth tile was left out of the
    // check.
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(sixth->getOutputFunctionType(), 0);
    QCOMPARE(module->getOutIo(0)->getIoName(), QStringLiteral("Kitchen"));
    QCOMPARE(module->getVokenGridSize(), 2);

    // With six buttons shown the same special menu is checked again.
    auto six = open(module->getIo(0));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*six, "cbGridSize"), "6 buttons");
    // The first OK saved the sixth output as unused, so the function is set again. It is set on
    // the tile and not through the combo, which would pick a sound I/O by itself.
    grid(*six)->getTiles().at(5)->setOutputFunction(MyVokenFrame::FunctionType(3));
    pressXvokenDialogTest(*six, QDialogButtonBox::Ok);
    // The list of questions is still the one from the first dialog. It was empty then, so a size
    // of 1 means this OK asked exactly once.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("No output selected for special menu on button 6"));
}

void TstXvokenDialog::storedValuesNotOfferedAreKept_data()
{
    QTest::addColumn<QString>("what");
    // The raw value put into the module, and the number expected in the text of the extra combo
    // entry.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("combo");
    QTest::newRow("text alignment none") << "alignment" << 0 << "cbTextAlignment";
    QTest::newRow("text alignment right without vertical bit") << "alignment" << 0x04 << "cbTextAlignment";
    QTest::newRow("text size none") << "size" << 0 << "cbTextSize";
    QTest::newRow("night mode 3") << "night" << 3 << "cbBacklightingMode";
}

// An untouched OK writes back what the module held, even a value the combo has
// no entry for.
void TstXvokenDialog::storedValuesNotOfferedAreKept()
{
    QFETCH(QString, what);
    QFETCH(int, stored);
    QFETCH(QString, combo);
    MyBaseVokenModule* module = addVoken(85);
    // The four buttons on show need a function other than unused, so that the text settings under
    // test belong to real buttons.
    for (int n = 0; n < 4; ++n)
        dynamic_cast<QVokenOutIo*>(module->getOutIo(n))->setTypeOutput(QVokenOutIo::FunctionButton);
    auto* first = dynamic_cast<QVokenOutIo*>(module->getOutIo(0));
    // This is a reference into the module, unlike the copies used elsewhere, so the setters below
    // change the module directly.
    QParamBacklightVoken& backlight = module->getParamRef().getParamBl();
    backlight.setStartNight(QTime(22, 15));
    backlight.setEndNight(QTime(6, 0));
    if (what == "alignment")
        first->getOutParamRef()->setAlign(QFlags<MyVokenFrame::FrameAlign>(stored));
    else if (what == "size")
        first->getOutParamRef()->setTextSize(MyVokenFrame::FrameFont(stored));
    else
        backlight.setNightIntensityMode(QParamBacklight::NightIntensityMode(stored));
    auto dialog = open(module->getIo(0));
    auto* box = childXvokenDialogTest<QComboBox>(*dialog, qPrintable(combo));
    // The combo gains an entry for the stored value: an alignment of 4 shows as "Stored value (4)"
    // and carries 4 as its data, which is what OK writes back.
    QCOMPARE(box->currentData().toInt(), stored);
    QCOMPARE(box->currentText(), QStringLiteral("Stored value (%1)").arg(stored));
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The two settings that a row does not touch must keep the values of a new module: 65 for the
    // alignment, 1 for the text size and 0 for the night mode.
    QCOMPARE(int(first->getOutParamConst()->getAlign()), what == "alignment" ? stored : 65);
    QCOMPARE(int(first->getOutParamConst()->getTextSize()), what == "size" ? stored : 1);
    QCOMPARE(int(module->getParamConst().getParamBl().getNightIntensityMode()), what == "night" ? stored : 0);
    // In this row the times were stored next to a mode the combo does not know, and both must
    // survive as well.
    if (what == "night") {
        QCOMPARE(module->getParamConst().getParamBl().getStartNight(), QTime(22, 15));
        QCOMPARE(module->getParamConst().getParamBl().getEndNight(), QTime(6, 0));
    }
    QCOMPARE(module->getVokenGridSize(), 2);
}

void TstXvokenDialog::linkedInputStaysAButton()
{
    MyBaseVokenModule* module = addVoken(85);
    QBaseModule* relays = m_project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x51, QVersionNumber(3));
    QBaseIo* target = relays->getIo(1);
    target->setIoName(QStringLiteral("Garden lights"));
    QBaseIo* input = module->getInIo(1);
    QVERIFY(input->addLink(m_project->CreateNewLinkItem(input, target)));
    // Opened on the second I/O, so the second tile is expected to be selected, and the panel shows
    // the linked position without a click.
    auto dialog = open(module->getIo(1));
    QCOMPARE(grid(*dialog)->getSelectedTile(), grid(*dialog)->getTiles().at(1));
    auto* type = childXvokenDialogTest<QComboBox>(*dialog, "cbImageType");
    QCOMPARE(type->currentText(), QStringLiteral("Button"));
    // The link belongs to a button input, so the function is locked as Button while the link
    // exists.
    QVERIFY(!type->isEnabled());
    auto* autoName = childXvokenDialogTest<QPushButton>(*dialog, "pbAutoName");
    QVERIFY(autoName->isEnabled());
    QTest::mouseClick(autoName, Qt::LeftButton);
    // The expected name is taken from the link itself. The check that it is not empty keeps two
    // empty strings from passing as equal.
    const QString expected = input->getLinkConst(0)->getOutputLinkText(false, false, false);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(childXvokenDialogTest<QLineEdit>(*dialog, "editTileText")->text(), expected);
    QCOMPARE(grid(*dialog)->getTiles().at(1)->getText(), expected);

    // An unlinked position may change its function; a long text is cut at 64.
    grid(*dialog)->getTiles().at(0)->select();
    // The button panel is shared by all tiles and follows the selection, so the same widgets now
    // show the state of the first, unlinked tile.
    QVERIFY(type->isEnabled());
    QVERIFY(!autoName->isEnabled());
    auto* text = childXvokenDialogTest<QLineEdit>(*dialog, "editTileText");
    text->clear();
    // Types 70 characters as a user would; the tile must hold the first 64.
    QTest::keyClicks(text, QString(70, QLatin1Char('a')));
    QCOMPARE(grid(*dialog)->getTiles().at(0)->getText().size(), 64);
}

void TstXvokenDialog::soundMenuTakesTheProjectsSoundIo()
{
    MyBaseVokenModule* module = addVoken(85);
    QBaseModule* amplifier = m_project->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x41, QVersionNumber(3));
    QBaseIo* firstSound = amplifier->getIo(QBaseIoDefs::TypeIo(18), 0);
    auto dialog = open(module->getIo(0));
    XvokenTile* tile = grid(*dialog)->getTiles().at(0);
    // Starts from the big font so that the small one seen after the switch is known to come from
    // the sound menu.
    tile->setTextSize(MyVokenFrame::FontBig);
    auto* type = childXvokenDialogTest<QComboBox>(*dialog, "cbImageType");
    QCOMPARE(itemTextsXvokenDialogTest(type), (QStringList{"Button", "Clock", "Temperature menu", "Sound menu"}));
    chooseXvokenDialogTest(type, "Sound menu");
    QCOMPARE(tile->getOutputFunction(), MyVokenFrame::FunctionSound);
    QCOMPARE(tile->getTextSize(), MyVokenFrame::FontSmall);
    // Choosing the sound menu also sets the display flags: the name is off and the value on.
    QVERIFY(!tile->hasDisplayName());
    QVERIFY(tile->hasDisplayValue());
    auto* outputs = childXvokenDialogTest<QComboBox>(*dialog, "cbOutputs");
    QVERIFY(outputs->isEnabled());
    // The first sound I/O of the project is chosen without any action by the user, both in the
    // combo and on the tile.
    QCOMPARE(outputs->currentText(), firstSound->getNameWithAddress(false, false, false));
    QCOMPARE(tile->getOutputIo(), firstSound);
    // A sound menu has no pictures of its own, so the picture group is disabled.
    QVERIFY(!childXvokenDialogTest<QWidget>(*dialog, "gbImageSelection")->isEnabled());

    // The second sound I/O stays chosen when the tile comes back as a sound menu.
    outputs->setCurrentIndex(1);
    QBaseIo* second = tile->getOutputIo();
    // Makes sure that the amplifier has a second sound I/O. Otherwise the check after switching
    // back would prove nothing.
    QVERIFY(second && second != firstSound);
    chooseXvokenDialogTest(type, "Button");
    chooseXvokenDialogTest(type, "Sound menu");
    QCOMPARE(tile->getOutputIo(), second);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    const auto* output = dynamic_cast<const QVokenOutIo*>(module->getOutIo(0));
    QCOMPARE(output->getOutputFunctionType(), 3);
    QCOMPARE(output->getOutput(), second);
}

void TstXvokenDialog::temperatureMenuShowsTheModulesSensor()
{
    // Created first and with a lower serial, so picking the first sensor in the project would give
    // the wrong one. The menu must take the sensor of the module being edited.
    MyBaseVokenModule* before = addVoken(85, 0x10);
    MyBaseVokenModule* module = addVoken(85);
    QVERIFY(before->getSensorIo() && module->getSensorIo());
    auto dialog = open(module->getIo(2));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbImageType"), "Temperature menu");
    QCOMPARE(grid(*dialog)->getTiles().at(2)->getOutputIo(), module->getSensorIo());
    QCOMPARE(childXvokenDialogTest<QComboBox>(*dialog, "cbOutputs")->currentText(),
             module->getSensorIo()->getNameWithAddress(false, false, false));
}

void TstXvokenDialog::clockForcesItsTextSettings()
{
    MyBaseVokenModule* module = addVoken(85);
    auto dialog = open(module->getIo(0));
    // Sets an alignment and a size that the clock does not use, so the values found afterwards
    // must have been forced by the switch.
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbTextAlignment"), "Top-left");
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbTextSize"), "Big");
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbImageType"), "Clock");
    // The alignment changes as soon as Clock is chosen; OK then stores the same 17, together with
    // the medium font.
    QCOMPARE(childXvokenDialogTest<QComboBox>(*dialog, "cbTextAlignment")->currentData().toInt(), 17);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    const auto* output = dynamic_cast<const QVokenOutIo*>(module->getOutIo(0));
    QCOMPARE(output->getOutputFunctionType(), 5);
    QCOMPARE(int(output->getOutParamConst()->getAlign()), 17);
    QCOMPARE(output->getOutParamConst()->getTextSize(), MyVokenFrame::FontMedium);
    // A clock needs no I/O, so none may be stored and OK must not ask for one.
    QCOMPARE(output->getOutput(), nullptr);
}

void TstXvokenDialog::defaultPictureResetsOneIndex_data()
{
    QTest::addColumn<QString>("label");
    // The indexes expected after the reset. The tile starts with 7 for On and 8 for Off, and the
    // label that was clicked decides which of them becomes 0.
    QTest::addColumn<quint32>("on");
    QTest::addColumn<quint32>("off");
    QTest::newRow("on") << "lblImageOn" << 0u << 8u;
    QTest::newRow("off") << "lblImageOff" << 7u << 0u;
}

void TstXvokenDialog::defaultPictureResetsOneIndex()
{
    QFETCH(QString, label);
    QFETCH(quint32, on);
    QFETCH(quint32, off);
    MyBaseVokenModule* module = addVoken(85);
    auto dialog = open(module->getIo(0));
    XvokenTile* tile = grid(*dialog)->getTiles().at(0);
    // The two ids differ and are not 0, so the checks show which side was reset and that the other
    // was left alone.
    tile->setOnImageDbIdx(7);
    tile->setOffImageDbIdx(8);
    QStringList offered;
    // Stands in for showing the menu, which would wait for a click. It notes the entries and
    // returns the second one, or null if there were fewer than two.
    XvokenDialog::setMenuRunner([&offered](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* action : menu->actions())
            offered << action->text();
        return menu->actions().value(1);
    });
    auto* target = dialog->findChild<QLabel*>(label);
    // Emitting the signal replaces a right click, so the dialog need not be shown for this test.
    emit target->customContextMenuRequested(QPoint(3, 3));
    QCOMPARE(offered, (QStringList{"Change image", "Default picture"}));
    QCOMPARE(tile->getOnImageDbIdx(), on);
    QCOMPARE(tile->getOffImageDbIdx(), off);
}

void TstXvokenDialog::doubleClickOpensTheChooser()
{
    MyBaseVokenModule* module = addVoken(85);
    const quint32 lamp = m_images->add("lamp.bmp", 50, 50, {FILTER_B4});
    const quint32 fan = m_images->add("fan.bmp", 50, 50, {FILTER_B4});
    m_images->add("big.bmp", 300, 200, {FILTER_B4});
    auto dialog = open(module->getIo(0));
    dialog->resize(900, 700);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QStringList listed;
    // Runs while the double click is being handled and fills the list before the checks below read
    // it.
    m_answers->setDriver(QStringLiteral("ImageOnOffDialog"), [&](QObject* shown) {
        auto* chooser = qobject_cast<QDialog*>(shown);
        auto* official = chooser->findChild<ImagesListWidget*>("systemImagesListWidget");
        for (int row = 0; row < official->count(); ++row)
            listed << official->item(row)->toolTip();
        // On and Off get different pictures, so a mix-up of the two would be noticed on the tile
        // and in the saved output.
        dropXvokenDialogTest(chooser->findChild<QLabel*>("lblImageOn"), lamp);
        dropXvokenDialogTest(chooser->findChild<QLabel*>("lblImageOff"), fan);
        chooser->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return chooser->result();
    });
    XvokenGrid* view = grid(*dialog);
    // This scene point lies in the fourth tile, index 3, while the dialog was opened on the first.
    // The double click must therefore select the tile as well as open the chooser.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(240, 180)));
    QCOMPARE(m_answers->dialogsRun, QStringList{"ImageOnOffDialog"});
    // The defaults carry the filter too; the large picture does not fit.
    QCOMPARE(listed, (QStringList{"0_voken_default_off.bmp", "0_voken_default_on.bmp", "fan.bmp", "lamp.bmp"}));
    XvokenTile* tile = view->getTiles().at(3);
    QCOMPARE(view->getSelectedTile(), tile);
    QCOMPARE(tile->getOnImageDbIdx(), lamp);
    QCOMPARE(tile->getOffImageDbIdx(), fan);
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    // The choice sits on the tile until OK copies it to the output of the same position.
    QCOMPARE(dynamic_cast<QVokenOutIo*>(module->getOutIo(3))->getImageOnDbId(), lamp);
    QCOMPARE(dynamic_cast<QVokenOutIo*>(module->getOutIo(3))->getImageOffDbId(), fan);
}

void TstXvokenDialog::screensaverImageFromTheChooser()
{
    MyBaseVokenModule* module = addVoken(85);
    const quint32 saver = m_images->add("saver.bmp", 320, 240, {FILTER_SCREENSAVER});
    // A user image without filters. It must not appear in the list of official pictures, whose
    // first entry is clicked below.
    m_images->add("garden.png", 200, 100, {}, DEVICE_VOKEN, CATEGORY_USER_IMAGES);
    auto dialog = open(module->getIo(0));
    chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbScreenSaverType"), "Personalized");
    QString size;
    bool selectionHidden = false;
    m_answers->setDriver(QStringLiteral("ImageOnOffDialog"), [&](QObject* shown) {
        auto* chooser = qobject_cast<QDialog*>(shown);
        chooser->resize(700, 500);
        // The driver shows the chooser itself, because isVisible() is false in an unshown window
        // and the list needs its layout before an item can be clicked.
        chooser->show();
        selectionHidden = !chooser->findChild<QWidget*>("gbImage")->isVisible();
        auto* official = chooser->findChild<ImagesListWidget*>("systemImagesListWidget");
        // The click goes to the centre of the item's rectangle, which is in viewport coordinates,
        // hence the viewport as the target.
        QTest::mouseClick(official->viewport(), Qt::LeftButton, {}, official->visualItemRect(official->item(0)).center());
        size = chooser->findChild<QLabel*>("labelSize")->text();
        chooser->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return chooser->result();
    });
    QTest::mouseClick(childXvokenDialogTest<QPushButton>(*dialog, "btnScreensaverPerso"), Qt::LeftButton);
    QVERIFY(selectionHidden);
    QCOMPARE(size, QStringLiteral("Image size: (320x240)"));
    // The preview is filled when the chooser closes, before OK on the designer stores the
    // picture's id.
    QVERIFY(!childXvokenDialogTest<QLabel>(*dialog, "lblScreensaverPerso")->pixmap(Qt::ReturnByValue).isNull());
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(module->getParamConst().getParamBl().getScreensaverUserImage(), saver);
    QCOMPARE(module->getParamConst().getParamBl().getScreenSaverType(), QParamBacklightVoken::ScreenSaverPersonalized);
}

void TstXvokenDialog::temperatureSensorAsEditedIo()
{
    MyBaseVokenModule* module = addVoken(85);
    XvokenDialog dialog(m_project.get(), module->getSensorIo(), nullptr);
    // Here the sensor brings the very warning that temperatureSensorGivesNoWarning() rules out for
    // XjalenDialog. In both dialogs the first tile ends up selected.
    QTest::ignoreMessage(QtWarningMsg, "Unexpected situation: Index of selected IO is outside grid");
    dialog.loadFromObx();
    QCOMPARE(grid(dialog)->getSelectedTile(), grid(dialog)->getTiles().first());
    QVERIFY(m_answers->asked.isEmpty());
}

void TstXvokenDialog::placeholderIoRefusedAndNothingWritten_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("position");
    // Index 6 is the place of the sensor, which version 84 lacks and 85 has; index 13 is the place
    // of the backlight. The version decides which of them holds a placeholder.
    QTest::newRow("sensor placeholder of a module without sensor") << int(QBaseModuleDefs::XVOKEN01) << 84 << 6;
    QTest::newRow("backlight placeholder, without sensor") << int(QBaseModuleDefs::XVOKEN01) << 84 << 13;
    QTest::newRow("backlight placeholder, with sensor") << int(QBaseModuleDefs::XVOKEN01) << 85 << 13;
    QTest::newRow("backlight placeholder, colour model") << int(QBaseModuleDefs::XJALEN02) << 11 << 13;
}

// The trees never show the placeholders; handed one, the designer refuses
// with its box and nothing it could reach writes to the module, OK included.
void TstXvokenDialog::placeholderIoRefusedAndNothingWritten()
{
    QFETCH(int, moduleType);
    QFETCH(int, major);
    QFETCH(int, position);
    auto* module = dynamic_cast<MyBaseVokenModule*>(m_project->CreateModuleItem(
        QBaseModuleDefs::ModuleType(moduleType), 0x31, QVersionNumber(major)));
    QVERIFY(module);
    QBaseIo* placeholder = module->getIo(position);
    QVERIFY(placeholder);
    // Proves that the row really points at a placeholder, so the refusal below has the intended
    // cause.
    QCOMPARE(placeholder->getQBaseIoType(), QBaseIoDefs::TypeDummyIo);
    // Taken before the dialog is constructed, so a write made by the constructor would be seen
    // too.
    const QByteArray before = moduleBytesXvokenDialogTest(*module);

    // The pattern fixes just the start of the message, including the type number 11, because the
    // rest may differ from row to row.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^IO type not handled\\. 11 ")));
    std::unique_ptr<XvokenDialog> dialog;
    // The colour model is opened in its own designer. Both classes are held as XvokenDialog, so
    // the steps below are the same for all rows.
    if (moduleType == int(QBaseModuleDefs::XJALEN02))
        dialog = std::make_unique<XjalenDialog>(m_project.get(), placeholder, nullptr);
    else
        dialog = std::make_unique<XvokenDialog>(m_project.get(), placeholder, nullptr);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Unhandled module."));
    dialog->loadFromObx();
    dialog->show();
    // OK is pressed although the dialog has refused the I/O. The result must still be Rejected and
    // the module unchanged.
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(moduleBytesXvokenDialogTest(*module), before);
}

void TstXvokenDialog::storedPicturesKeptUntilChanged_data()
{
    QTest::addColumn<QString>("action");
    // Tells whether the first button's picture list must be the same after OK; the next column
    // says so for the second button.
    QTest::addColumn<bool>("firstKept");
    QTest::addColumn<bool>("secondKept");
    QTest::newRow("untouched") << "none" << true << true;
    QTest::newRow("second button's picture reset") << "reset" << true << false;
    QTest::newRow("another grid size") << "grid" << false << false;
}

// A picture the images database does not hold stays in the lists until its
// button's picture or the grid size changes.
void TstXvokenDialog::storedPicturesKeptUntilChanged()
{
    QFETCH(QString, action);
    QFETCH(bool, firstKept);
    QFETCH(bool, secondKept);
    MyBaseVokenModule* module = addVoken(85);
    const quint32 lamp = m_images->add("lamp.bmp", 50, 50, {FILTER_B4});
    // Builds a list entry from a name and an id and leaves the other members at their defaults.
    const auto entry = [](const QString& name, quint32 id) {
        MyZvEnum::pictureListData picture;
        picture.pictureId = id;
        picture.pictureName = name;
        return picture;
    };
    // These entries have a name but no id in the images database, so they cannot be built again
    // from it once they are lost.
    const QList<MyZvEnum::pictureListData> far{entry("far.bmp", QVokenOutIo::NoImageDbId),
                                               entry("far.bmp", QVokenOutIo::NoImageDbId)};
    const QList<MyZvEnum::pictureListData> near{entry("lamp.bmp", lamp), entry("lamp.bmp", lamp)};
    for (int n = 0; n < 4; ++n)
        dynamic_cast<QVokenOutIo*>(module->getOutIo(n))->setTypeOutput(QVokenOutIo::FunctionButton);
    auto* first = dynamic_cast<QVokenOutIo*>(module->getOutIo(0));
    auto* second = dynamic_cast<QVokenOutIo*>(module->getOutIo(1));
    first->setPictureDataList(far);
    second->setImageOnDbId(lamp);
    second->setImageOffDbId(lamp);
    second->setPictureDataList(near);
    // The module's list holds one entry for each picture, while a button's own list holds one for
    // On and one for Off.
    const QList<MyZvEnum::pictureListData> modulePictures{far.first(), near.first()};
    module->setPictureImageList(modulePictures);

    // Opened on the second button, so the reset below acts on that one and must leave the first
    // alone.
    auto dialog = open(module->getIo(1));
    if (action == QLatin1String("reset")) {
        // Picks the second menu entry, "Default picture", for the On label.
        XvokenDialog::setMenuRunner([](QMenu* menu, const QPoint&) { return menu->actions().value(1); });
        emit dialog->findChild<QLabel*>("lblImageOn")->customContextMenuRequested(QPoint(3, 3));
    } else if (action == QLatin1String("grid")) {
        // The module holds a four-button grid, so this is a real change of size. It makes both
        // buttons' pictures be built again.
        chooseXvokenDialogTest(childXvokenDialogTest<QComboBox>(*dialog, "cbGridSize"), "6 buttons");
    }
    pressXvokenDialogTest(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    // Compares a result with a flag, so the same line checks that the list was kept in two rows
    // and that it was replaced in the third.
    QCOMPARE(first->getPictureDataList() == far, firstKept);
    QCOMPARE(first->getImageOnDbId() == QVokenOutIo::NoImageDbId, firstKept);
    QCOMPARE(second->getPictureDataList() == near, secondKept);
    const QList<MyZvEnum::pictureListData> pictures = module->getPictureImageList();
    if (firstKept && secondKept)
        QCOMPARE(pictures, modulePictures);
    // The kept button's pictures stay in the module's list, in button order.
    QCOMPARE(pictures.contains(far.first()), firstKept);
    // The first entry of a button's list is its On picture, so it must name the default after the
    // On label was reset.
    if (action == QLatin1String("reset"))
        QCOMPARE(second->getPictureDataList().first().pictureName, QStringLiteral("0_voken_default_on.bmp"));
    // The first button had no known picture to draw again, so a new grid size gives it the
    // default.
    if (!firstKept)
        QCOMPARE(first->getPictureDataList().first().pictureName, QStringLiteral("0_voken_default_on.bmp"));
}

// Generates the program entry for the class; the moc include after it is needed because the class
// lives in a .cpp.
AMBERVAULT_TEST_WIDGETS(TstXvokenDialog)
#include "tst_xvokendialog.moc"
