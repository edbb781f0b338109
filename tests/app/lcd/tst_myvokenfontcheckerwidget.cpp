/*
 * Drives the font checker widget against an emulated bus master and compares three things: what
 * the widget shows, which frames reached the master, and what ended up in the emulated flash. The
 * fixture builds a fresh rig and two modules around each test, and the tests then create the tool
 * on one of them. Font files go to the path the font manager reports, clicks start the jobs, and
 * the jobs advance only while the wait helpers run. State straight after a click is therefore
 * checked before any wait, and results after one.
 */
#include "app/lcd/myvokenfontcheckerwidget.h"
#include "core/com/mytreatcompc.h"
#include "core/lcd/mybasecomtask.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/myvokenchecksumchecker.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qvoken01module.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace fontcheckertest {

constexpr quint32 Voken = 0x26000201;
constexpr quint32 Jalen = 0x29000202;
// Upper limit for a wait, not a fixed delay: the waits end as soon as their condition holds.
constexpr int Wait = 5000;

// Repeatable pattern for a font body. Since 31 is odd, 256 consecutive bytes take 256 different
// values, so shifted or dropped data shows up in a comparison. The seed moves the start: with seed
// 2 the bytes begin 2, 33, 64.
QByteArray fontBytes(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

// The style sheet each time it changes, with the text shown at that moment.
class StyleRecorder : public QObject
{
public:
    // Watches the label from construction on, so the label must already exist and earlier changes
    // are not recorded. No Q_OBJECT is needed, as the class only overrides a virtual function.
    explicit StyleRecorder(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    QStringList records;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::StyleChange)
            records << m_label->styleSheet() + QStringLiteral(" | ") + m_label->text();
        // False passes the event on, so the label still restyles itself as usual.
        return false;
    }

private:
    QLabel* m_label;
};

} // namespace fontcheckertest

using namespace fontcheckertest;

// QtTest runs the private slots; those ending in _data supply the rows of the test they are named
// after. init() and cleanup() surround every row, so flash contents, faults and received frames do
// not carry over from one row to the next. Font files on disk are not removed by cleanup().
class TstMyVokenFontCheckerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkShowsResult_data();
    void checkShowsResult();
    void flashWritesThenChecks();
    void flashRefuses_data();
    void flashRefuses();
    void eraseClearsLabelThenErases();
    void eraseWithoutSectorList();
    void controlsDuringJob();
    void faultsEndTheJob_data();
    void faultsEndTheJob();
    void reboot_data();
    void reboot();
    void rebootEndsTheJob();
    void notConnected();

private:
    // The tool on the module, the font of every size written beside the program.
    MyVokenFontCheckerWidget* makeTool(QBaseModule* module);
    QString fontPath(QBaseModule* module, MyFontManager::FontSize size) const;
    QByteArray writeFont(QBaseModule* module, MyFontManager::FontSize size, int length);
    // Looks a control up by object name and type. A name or type that does not match yields null,
    // and the callers dereference the result directly, so the strings must equal the object names
    // set in the widget.
    template <class T>
    T* child(const char* name) const
    {
        return m_tool->findChild<T*>(QLatin1String(name));
    }
    QString status() const { return child<QLabel>("lbComStatus")->text(); }
    QString statusStyle() const { return child<QLabel>("lbComStatus")->styleSheet(); }
    bool gridEnabled() const;
    // Not the opposite of gridEnabled(): it also requires the reboot button to be usable. With
    // half the controls enabled, both return false.
    bool gridDisabled() const;
    // Call it after a click that has already disabled the controls. If they were still enabled, it
    // would return at once and the result would be read too early.
    bool waitForGrid() { return waitForTreatComPc([this] { return gridEnabled(); }, Wait); }

    // Members are destroyed in reverse order, so the tool goes before the modules and the rig it
    // was given pointers to. cleanup() also lets the tool go first.
    TestTreatComPcRig m_rig;
    std::unique_ptr<QVoken01Module> m_voken;
    std::unique_ptr<QJalen02Module> m_jalen;
    std::unique_ptr<MyVokenFontCheckerWidget> m_tool;
};

void TstMyVokenFontCheckerWidget::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyVokenFontCheckerWidget::init()
{
    QVERIFY(m_rig.create(false));
    // Both modules are registered with the master before the rig is opened.
    m_rig.master->addModule(Voken, 2);
    m_rig.master->addModule(Jalen, 4);
    QVERIFY(m_rig.open(2, 10));
    m_voken = std::make_unique<QVoken01Module>(Voken, QVersionNumber(1, 0));
    m_jalen = std::make_unique<QJalen02Module>(Jalen, QVersionNumber(1, 0));
}

void TstMyVokenFontCheckerWidget::cleanup()
{
    // The tool goes first because it was handed raw pointers to the manager and to a module.
    m_tool.reset();
    m_rig.destroy();
    m_voken.reset();
    m_jalen.reset();
}

MyVokenFontCheckerWidget* TstMyVokenFontCheckerWidget::makeTool(QBaseModule* module)
{
    // The tool has no parent, so m_tool is its sole owner and the returned pointer is valid until
    // the next reset or makeTool(). On a second call, the new tool is built before the old one is
    // destroyed.
    m_tool = std::make_unique<MyVokenFontCheckerWidget>(nullptr, m_rig.manager.get(), module,
                                                        MyFontManager::CodePage1252);
    return m_tool.get();
}

QString TstMyVokenFontCheckerWidget::fontPath(QBaseModule* module, MyFontManager::FontSize size) const
{
    // The module type is part of the lookup, so a font must be written for the same module that
    // the tool is later given.
    return MyFontManager::getFontFilename(MyFontManager::CodePage1252, size, module->getModuleType());
}

QByteArray TstMyVokenFontCheckerWidget::writeFont(QBaseModule* module, MyFontManager::FontSize size, int length)
{
    // The size doubles as the seed, so fonts of different sizes differ in content even at equal
    // length.
    const QByteArray bytes = fontBytes(length, int(size));
    QFile file(fontPath(module, size));
    // An empty result means failure. A length of 0 would look the same, which is why the test
    // without a font file does not come through here.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QByteArray();
    return bytes;
}

bool TstMyVokenFontCheckerWidget::gridEnabled() const
{
    for (const char* name : {"radLittle", "radMedium", "radBig", "pbChecksum", "pbErase", "pbFlash", "pbReboot"}) {
        if (!child<QWidget>(name)->isEnabled())
            return false;
    }
    return true;
}

bool TstMyVokenFontCheckerWidget::gridDisabled() const
{
    for (const char* name : {"radLittle", "radMedium", "radBig", "pbChecksum", "pbErase", "pbFlash"}) {
        if (child<QWidget>(name)->isEnabled())
            return false;
    }
    return child<QWidget>("pbReboot")->isEnabled();
}

void TstMyVokenFontCheckerWidget::checkShowsResult_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("size");
    // The column type must match the row values exactly, hence the u suffix on the addresses: a
    // plain 0xE0000 would be an int and be rejected.
    QTest::addColumn<quint32>("base");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("label");
    QTest::newRow("Medium, type 41, CRC-32, matching")
        << true << "radMedium" << int(MyFontManager::FontMedium) << 0xE0000u << true << "lbMediumStat";
    QTest::newRow("High, type 38, folded sum, matching")
        << false << "radBig" << int(MyFontManager::FontBig) << 0x160000u << true << "lbBigStat";
    QTest::newRow("Little, type 38, folded sum, erased flash")
        << false << "radLittle" << int(MyFontManager::FontLittle) << 0x178000u << false << "lbLittleStat";
    QTest::newRow("Little, type 41, CRC-32, erased flash")
        << true << "radLittle" << int(MyFontManager::FontLittle) << 0xF0000u << false << "lbLittleStat";
}

void TstMyVokenFontCheckerWidget::checkShowsResult()
{
    QFETCH(bool, colour);
    QFETCH(QString, radio);
    QFETCH(int, size);
    QFETCH(quint32, base);
    QFETCH(bool, written);
    QFETCH(QString, label);
    // The two pointer types have no common type for the conditional operator, so one branch is
    // cast to the base and the other converts by itself.
    QBaseModule* module = colour ? static_cast<QBaseModule*>(m_jalen.get()) : m_voken.get();
    const quint32 address = colour ? Jalen : Voken;
    const QByteArray font = writeFont(module, MyFontManager::FontSize(size), 4000);
    QVERIFY(!font.isEmpty());
    // Puts the font straight into the emulated flash, so the check is tested without relying on
    // the flash job. Replacing as many bytes as are inserted leaves the later addresses where they
    // were.
    if (written)
        m_rig.master->emulatedModule(address)->flash.replace(int(base), font.size(), font);
    makeTool(module);
    QTest::mouseClick(child<QRadioButton>(qPrintable(radio)), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(qPrintable(radio))->isChecked());
    QTest::mouseClick(child<QPushButton>("pbChecksum"), Qt::LeftButton);
    QVERIFY(waitForGrid());

    const FakeMasterFrame request = m_rig.master->receivedFrames().last();
    QCOMPARE(int(request.command), int(MyFrameDecEnum::COCHECKSUMEXT));
    QCOMPARE(request.rxAddr, address);
    // Six hex digits of address, then six of length. For base 0xE0000 the number gives "e0000",
    // padded to "0e0000"; 4000 bytes are 0x000fa0, so the frame holds 0E 00 00 00 0F A0.
    QCOMPARE(request.data, QByteArray::fromHex(QByteArray::number(base, 16).rightJustified(6, '0') + "000fa0"));
    const QString style = written ? QStringLiteral("color: green") : QStringLiteral("color: red");
    QCOMPARE(status(), written ? QStringLiteral("Checksum matches") : QStringLiteral("Checksum mismatches"));
    QCOMPARE(statusStyle(), style);
    QCOMPARE(child<QLabel>(qPrintable(label))->text(), written ? QStringLiteral("OK") : QStringLiteral("Bad"));
    QCOMPARE(child<QLabel>(qPrintable(label))->styleSheet(), style);
    // The checker is released.
    QTRY_VERIFY(m_tool->findChildren<MyVokenChecksumChecker*>().isEmpty());
}

void TstMyVokenFontCheckerWidget::flashWritesThenChecks()
{
    const QByteArray font = writeFont(m_jalen.get(), MyFontManager::FontMedium, 2500);
    makeTool(m_jalen.get());
    // Created after the tool, whose label it filters, and before the click, so that the first
    // style change is caught.
    StyleRecorder recorder(child<QLabel>("lbComStatus"));
    QTest::mouseClick(child<QRadioButton>("radMedium"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("pbFlash"), Qt::LeftButton);
    QVERIFY(gridDisabled());
    // Waits for the text rather than for the grid, because the check follows the writing and its
    // result is the end of the whole job. The controls must be usable by then.
    QVERIFY(waitForTreatComPc([this] { return status() == QLatin1String("Checksum matches"); }, Wait));
    QVERIFY(gridEnabled());
    QCOMPARE(m_rig.master->emulatedModule(Jalen)->flash.mid(0xE0000, font.size()), font);
    QCOMPARE(child<QLabel>("lbMediumStat")->text(), QStringLiteral("OK"));
    // "Font written." was shown in green until the check began.
    const int shown = recorder.records.indexOf(QStringLiteral(" | Font written."));
    // The record found has an empty style with the old text still showing, which is the moment the
    // green was removed. It must have a predecessor, so index 0 fails as well as -1 for not found.
    QVERIFY2(shown > 0, qPrintable(recorder.records.join('\n')));
    // Only the style is compared, since the text may be set after the colour.
    QVERIFY(recorder.records.at(shown - 1).startsWith(QLatin1String("color: green | ")));
}

void TstMyVokenFontCheckerWidget::flashRefuses_data()
{
    // Length 0 stands for no file. A non-empty head overwrites the first bytes of the generated
    // font.
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("text");
    QTest::newRow("no font file") << 0 << QByteArray() << "Unable to load font !";
    QTest::newRow("larger than its 8 KiB") << 8193 << QByteArray() << "Font too large for the module ! (8193 > 8192)";
    // An empty text stands for the placeholder refusal, which names the font folder.
    QTest::newRow("placeholder delivered with this program") << 4000 << QByteArray(MyFontManager::PlaceholderMarker)
                                                             << QString();
    QTest::newRow("placeholder of an earlier build")
        << 4000 << QByteArray("cp1252 S8- type 38 placeholder font without glyphs\n") << QString();
}

void TstMyVokenFontCheckerWidget::flashRefuses()
{
    QFETCH(int, length);
    QFETCH(QByteArray, head);
    QFETCH(QString, text);
    // The expected refusal is built at run time.
    if (text.isEmpty())
        text = MyFontManager::placeholderRefusal();
    if (length > 0)
        QVERIFY(!writeFont(m_voken.get(), MyFontManager::FontLittle, length).isEmpty());
    else
        QFile::remove(fontPath(m_voken.get(), MyFontManager::FontLittle));
    if (!head.isEmpty()) {
        QFile file(fontPath(m_voken.get(), MyFontManager::FontLittle));
        // ReadWrite keeps the existing content, whereas WriteOnly alone would truncate it. The
        // file thus stays 4000 bytes long with only its start replaced.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(head), qint64(head.size()));
    }
    makeTool(m_voken.get());
    // No radio button is clicked: the little font is preselected, and that is the file prepared
    // above.
    QTest::mouseClick(child<QPushButton>("pbFlash"), Qt::LeftButton);
    // Read without waiting, so the refusal has to come within the click itself.
    QCOMPARE(status(), text);
    QCOMPARE(statusStyle(), QStringLiteral("color: red"));
    QVERIFY(gridEnabled());
    // Gives a frame sent by mistake time to arrive before the list is checked.
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
}

void TstMyVokenFontCheckerWidget::eraseClearsLabelThenErases()
{
    FakeMaster::EmulatedModule& module = *m_rig.master->emulatedModule(Voken);
    const QByteArray font = writeFont(m_voken.get(), MyFontManager::FontLittle, 8192);
    // 8192 bytes fill the area from 0x178000 up to 0x17A000, so a block left unerased would show
    // in the comparison with 0xFF below.
    module.flash.replace(0x178000, font.size(), font);
    makeTool(m_voken.get());
    // A check comes first so that the label holds "OK" and a style that the erase can clear.
    QTest::mouseClick(child<QPushButton>("pbChecksum"), Qt::LeftButton);
    QVERIFY(waitForGrid());
    QCOMPARE(child<QLabel>("lbLittleStat")->text(), QStringLiteral("OK"));

    QTest::mouseClick(child<QPushButton>("pbErase"), Qt::LeftButton);
    // Cleared during the click, before the first answer can arrive.
    QCOMPARE(child<QLabel>("lbLittleStat")->text(), QString());
    QCOMPARE(child<QLabel>("lbLittleStat")->styleSheet(), QString());
    QVERIFY(gridDisabled());
    QVERIFY(waitForGrid());
    QCOMPARE(status(), QStringLiteral("Font erased !"));
    QCOMPARE(statusStyle(), QStringLiteral("color: green"));
    QCOMPARE(module.flash.mid(0x178000, 0x2000), QByteArray(0x2000, char(0xFF)));
    // Each step erases the earlier blocks again: 0x178000, then 0x178000 and 0x179000.
    const QList<QPair<quint32, quint32>> erases {{0x178000, 4}, {0x178000, 4}, {0x179000, 4}};
    // Compared in order and with repeats: one erase in the first step and two in the second make
    // three entries.
    QCOMPARE(module.erases, erases);
}

void TstMyVokenFontCheckerWidget::eraseWithoutSectorList()
{
    QB1Module other(0x01000203, QVersionNumber(1, 0));
    m_rig.master->addModule(0x01000203);
    makeTool(&other);
    child<QLabel>("lbLittleStat")->setText(QStringLiteral("kept"));
    QTest::mouseClick(child<QPushButton>("pbErase"), Qt::LeftButton);
    // The click must start no job: the controls stay usable, the status stays empty and no frame
    // is sent.
    QVERIFY(gridEnabled());
    QCOMPARE(status(), QString());
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    // The module is a local variable, so the tool using it must go before the function returns,
    // not later in cleanup().
    m_tool.reset();
}

void TstMyVokenFontCheckerWidget::controlsDuringJob()
{
    writeFont(m_jalen.get(), MyFontManager::FontBig, 4000);
    // The delay keeps the job open long enough to look at it: the second look comes after 30, well
    // before the answer at 100.
    m_rig.master->setCommandFault(MyFrameDecEnum::COCHECKSUMEXT, FakeMaster::delay(100));
    makeTool(m_jalen.get());
    QTest::mouseClick(child<QRadioButton>("radBig"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("pbChecksum"), Qt::LeftButton);
    QVERIFY(gridDisabled());
    runForTreatComPc(30);
    QVERIFY(gridDisabled());
    QVERIFY(waitForGrid());
    // The font was written to disk only, not to the flash, so the check runs to its end and
    // reports a mismatch.
    QCOMPARE(status(), QStringLiteral("Checksum mismatches"));
}

void TstMyVokenFontCheckerWidget::faultsEndTheJob_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("text");
    // A check the module did not make is no mismatch: the reason stays shown.
    QTest::newRow("check refused") << "pbChecksum" << int(MyFrameDecEnum::COCHECKSUMEXT) << true
                                   << "Communication error : CONACK ERRFORMAT";
    QTest::newRow("check unanswered") << "pbChecksum" << int(MyFrameDecEnum::COCHECKSUMEXT) << false
                                      << "Communication error : Error Task No Answer";
    QTest::newRow("erase refused") << "pbErase" << int(MyFrameDecEnum::COERASEMEMEXT) << true
                                   << "Communication error : CONACK ERRFORMAT";
    QTest::newRow("flash unanswered") << "pbFlash" << int(MyFrameDecEnum::COWRITEMEMEXT) << false
                                      << "Communication error : Error Task No Answer";
}

void TstMyVokenFontCheckerWidget::faultsEndTheJob()
{
    QFETCH(QString, button);
    QFETCH(int, command);
    QFETCH(bool, refused);
    QFETCH(QString, text);
    writeFont(m_jalen.get(), MyFontManager::FontLittle, 3000);
    FakeMaster::EmulatedModule& module = *m_rig.master->emulatedModule(Jalen);
    // Two ways to fail: the module answers with a refusal, or the command is dropped and the task
    // runs out of time. Each leads to its own message.
    if (refused)
        module.nackCommand = quint8(command);
    else
        m_rig.master->setCommandFault(quint8(command), FakeMaster::drop());
    makeTool(m_jalen.get());
    QTest::mouseClick(child<QPushButton>(qPrintable(button)), Qt::LeftButton);
    QVERIFY(waitForGrid());
    // Runs on after the controls are back, so that a late step replacing the error text would be
    // noticed.
    runForTreatComPc(300);
    QCOMPARE(status(), text);
    QCOMPARE(statusStyle(), QStringLiteral("color: red"));
    QVERIFY(gridEnabled());
}

void TstMyVokenFontCheckerWidget::reboot_data()
{
    // 0 is a normal answer, 1 a silent module, 2 a refusal and 3 a closed port.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("acknowledged") << 0 << "Done !";
    QTest::newRow("unanswered") << 1 << "Unable to reboot module ! (Error Task No Answer)";
    QTest::newRow("refused") << 2 << "Unable to reboot module ! (CONACK ERRFORMAT)";
    QTest::newRow("master not connected")
        << 3 << "Unable to reboot module ! (Communication Failure, master not connected )";
}

void TstMyVokenFontCheckerWidget::reboot()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    FakeMaster::EmulatedModule& module = *m_rig.master->emulatedModule(Voken);
    makeTool(m_voken.get());
    if (state == 1)
        module.silent = true;
    if (state == 2)
        module.nackCommand = MyFrameDecEnum::CORESETSOFT;
    if (state == 3) {
        m_rig.manager->disconnectPort(QStringLiteral("test"));
        // The port does not count as closed when the call returns, so the click has to wait for
        // it.
        QVERIFY(waitForTreatComPc([this] { return !m_rig.manager->isConnected(); }, Wait));
    }
    QTest::mouseClick(child<QPushButton>("pbReboot"), Qt::LeftButton);
    // Without a connection the failure may replace this text before the click returns, so it is
    // not expected there.
    if (state != 3)
        QCOMPARE(status(), QStringLiteral("Rebooting module..."));
    QVERIFY(waitForTreatComPc([this] { return status() != QLatin1String("Rebooting module..."); }, Wait));
    runForTreatComPc(300);
    QCOMPARE(status(), text);
    QCOMPARE(statusStyle(), state == 0 ? QString() : QStringLiteral("color: red"));
    // A silent or refusing module does not reset, so only the acknowledged case counts one.
    QCOMPARE(module.softResets, state == 0 ? 1 : 0);
    if (state != 3) {
        const FakeMasterFrame frame = m_rig.master->receivedFrames().first();
        QCOMPARE(int(frame.command), int(MyFrameDecEnum::CORESETSOFT));
        QCOMPARE(frame.data, MyFrameDecEnum::guardWord());
        QCOMPARE(frame.rxAddr, Voken);
    }
}

// The module restarts: the job cannot go on, and its frame no longer waits.
void TstMyVokenFontCheckerWidget::rebootEndsTheJob()
{
    writeFont(m_jalen.get(), MyFontManager::FontLittle, 3000);
    // Holds back the answer to the write so that the reboot click falls in the middle of the job.
    m_rig.master->setCommandFault(MyFrameDecEnum::COWRITEMEMEXT, FakeMaster::delay(50));
    makeTool(m_jalen.get());
    QTest::mouseClick(child<QPushButton>("pbFlash"), Qt::LeftButton);
    QVERIFY(gridDisabled());
    QTest::mouseClick(child<QPushButton>("pbReboot"), Qt::LeftButton);
    // No events are processed between the click and this line, so the job must be ended by the
    // click itself and not by the reboot's answer.
    QVERIFY(gridEnabled());
    QVERIFY(waitForTreatComPc([this] { return status() == QLatin1String("Done !"); }, Wait));
    // Longer than the delayed answer: if the old job were still alive, its messages would replace
    // "Done !".
    runForTreatComPc(300);
    QCOMPARE(status(), QStringLiteral("Done !"));
    QCOMPARE(m_rig.master->emulatedModule(Jalen)->softResets, 1);
    // One of the two is the reset, so the job sent a single frame and nothing after it.
    QCOMPARE(m_rig.master->receivedFrames().size(), 2);
    // Polls while events run, since tasks may be deleted only once control is back in the event
    // loop.
    QTRY_VERIFY(m_tool->findChildren<MyBaseComTask*>().isEmpty());
}

void TstMyVokenFontCheckerWidget::notConnected()
{
    const QString tip = QStringLiteral("Ambervault is not connected to your installation.");
    // Covers both ways to lack a connection: no manager at all here, and a manager whose port is
    // closed below.
    MyVokenFontCheckerWidget without(nullptr, nullptr, m_jalen.get(), MyFontManager::CodePage1252);
    QVERIFY(!without.isEnabled());
    QCOMPARE(without.toolTip(), tip);
    m_rig.manager->disconnectPort(QStringLiteral("test"));
    QVERIFY(waitForTreatComPc([this] { return !m_rig.manager->isConnected(); }, Wait));
    makeTool(m_jalen.get());
    QVERIFY(!m_tool->isEnabled());
    QCOMPARE(m_tool->toolTip(), tip);
    // The default choice is made even when the widget is disabled; several tests rely on it by not
    // clicking a radio button.
    QVERIFY(child<QRadioButton>("radLittle")->isChecked());
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file, not in
// a header.
AMBERVAULT_TEST_WIDGETS(TstMyVokenFontCheckerWidget)
#include "tst_myvokenfontcheckerwidget.moc"
