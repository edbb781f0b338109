/*
 * Runs the DMX test dialog against a fake master that answers CODMX frames from scripts, and
 * checks what the dialog shows, asks and sends. A test adds an output to one of two modules,
 * scripts the replies, opens the dialog and runs the event loop until a status, box or frame
 * arrives. The scripts must stand before the loop runs, since the dialog sends its queries on its
 * own. m_answers answers the boxes and can change a script in mid-sequence. Dialogs are locals of
 * the tests, gone before cleanup() takes away the manager and modules they use.
 */
#include "app/dmx/dmxtestdialog.h"
#include "core/com/myframedec.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

namespace DmxTestDialogTest {

constexpr quint32 Luxa01Adr = 0x34000010;
constexpr quint32 Luxa02Adr = 0x4A000020;
constexpr quint8 Codmx = MyFrameDecEnum::CODMX;
constexpr int WaitMs = 3000;

// Finds a child by object name and type, at any depth. A wrong name, or a T the widget is not,
// gives null; the warning then names the child before the caller uses the pointer.
template <typename T>
T* child(QWidget& dialog, const char* name)
{
    auto* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning() << "no child" << name;
    return widget;
}

// Channels of the given types, each used over 0-255.
QList<QDmxIo::structDmxChannel> channelsOf(std::initializer_list<QDmxIo::EnumChannelType> types)
{
    QList<QDmxIo::structDmxChannel> channels;
    for (QDmxIo::EnumChannelType type : types) {
        QDmxIo::structDmxChannel channel;
        // Only the type is set: being used and the range 0-255 come from the struct's own
        // defaults, and the scripted XLUXA01 options, with 00 ff for each channel, rely on them.
        channel.type = type;
        channels.append(channel);
    }
    return channels;
}

// Runs a step of the test's own when a box is asked, before the answer
// goes back to the dialog.
class DmxTestAnswers : public TestUserQuestion
{
public:
    std::function<void()> onAsk;

    Button ask(const Question& question) override
    {
        // An empty std::function throws when called. The step runs before the answer is returned,
        // so whatever the dialog sends after an OK already meets the new script.
        if (onAsk)
            onAsk();
        return TestUserQuestion::ask(question);
    }
};

} // namespace DmxTestDialogTest

using namespace DmxTestDialogTest;

class TestDmxTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutOutputClosesItself();
    void disconnectedStopsAtOnce();
    void matchingLuxa01ShowsTheColours();
    void mismatchOffersTheCopy_data();
    void mismatchOffersTheCopy();
    void copyAcceptedOnlyByItsOwnAnswer_data();
    void copyAcceptedOnlyByItsOwnAnswer();
    void luxa02MatchesOnAddressAndType();
    void luxa02ChannelValues_data();
    void luxa02ChannelValues();
    void unconfiguredSlaveCloses_data();
    void unconfiguredSlaveCloses();
    void sliderChangeIsSentOnce();
    void channelTableReadAndSentBack();
    void colourWheel_data();
    void colourWheel();

private:
    // An XLUXA01 output of the channel types, output number number, base address base.
    QDmxIo* addLuxa01Output(std::initializer_list<QDmxIo::EnumChannelType> types, int number, quint16 base);
    QDmxIo* addLuxa02Item(MyZvEnum::EnumDmxIoType type, quint16 base);
    // Scripts the module's reply to CODMX frames beginning with prefix.
    void reply(quint32 module, const QByteArray& prefix, quint8 command, const QByteArray& data);
    // The same, the module's acknowledge and answers given whole (no acknowledge of the fake's own).
    void script(quint32 module, const QByteArray& prefix, const QList<QPair<quint8, QByteArray>>& answers);
    std::unique_ptr<DmxTestDialog> open(QDmxIo* io);
    QList<QByteArray> dmxSent() const;
    bool waitStatus(DmxTestDialog& dialog, const QString& text) const;

    // Holds the fake master and the manager the dialogs talk through. init() does not open the
    // connection; a test that needs it calls open() on the rig first.
    TestTreatComPcRig m_rig;
    std::unique_ptr<QDmxModule> m_luxa01;
    std::unique_ptr<MyLuxa02Module> m_luxa02;
    std::unique_ptr<DmxTestAnswers> m_answers;
};

void TestDmxTestDialog::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestDmxTestDialog::init()
{
    QVERIFY(m_rig.create(false));
    m_rig.master->addLightModule(Luxa01Adr).dmx = true;
    m_rig.master->addLightModule(Luxa02Adr).dmx = true;
    m_luxa01 = std::make_unique<QDmxModule>(Luxa01Adr, QVersionNumber(1));
    m_luxa01->setLocalAdr(0x31);
    m_luxa02 = std::make_unique<MyLuxa02Module>(Luxa02Adr, QVersionNumber(1));
    m_luxa02->setLocalAdr(0x32);
    m_answers = std::make_unique<DmxTestAnswers>();
    m_answers->install();
}

void TestDmxTestDialog::cleanup()
{
    m_answers.reset();
    m_rig.destroy();
    m_luxa01.reset();
    m_luxa02.reset();
}

QDmxIo* TestDmxTestDialog::addLuxa01Output(std::initializer_list<QDmxIo::EnumChannelType> types, int number,
                                           quint16 base)
{
    QDmxIo* io = nullptr;
    // Fills the module up to the wanted number: for number 1 on an empty module, outputs 0 and 1
    // are made and the last one is set up and returned. The number must not be below the count
    // already there, or the loop makes nothing and io stays null.
    for (int i = m_luxa01->getNumberOfIo(); i <= number; ++i) {
        io = new QDmxIo(m_luxa01.get(), i);
        m_luxa01->appendIo(io);
    }
    io->setChannels(channelsOf(types));
    io->setBaseAdress(base);
    return io;
}

QDmxIo* TestDmxTestDialog::addLuxa02Item(MyZvEnum::EnumDmxIoType type, quint16 base)
{
    return m_luxa02->addItem(type, base);
}

void TestDmxTestDialog::reply(quint32 module, const QByteArray& prefix, quint8 command, const QByteArray& data)
{
    // This request is never sent. It only gives moduleReplyTo() the two ends of the exchange, the
    // PC's communication type and the module's address, from which the reply is built.
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig.manager->getPcComType());
    request.rxType = 3;
    request.rxAddr = module;
    // The script is set by command and prefix alone; module only shapes the reply. This works with
    // two modules because their queries begin differently, 02 and 07 for the XLUXA01, 11 and 17
    // for the XLUXA02. Setting a prefix again has to replace the earlier script, which the copy
    // tests count on.
    m_rig.master->setScriptFor(Codmx, prefix, {FakeMaster::moduleReplyTo(request, command, data).toWire()});
}

void TestDmxTestDialog::script(quint32 module, const QByteArray& prefix,
                               const QList<QPair<quint8, QByteArray>>& answers)
{
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig.manager->getPcComType());
    request.rxType = 3;
    request.rxAddr = module;
    // One item for each answer, in the order given: the acknowledge first, then the data. An empty
    // list leaves the request unanswered while the fake's own acknowledge is off.
    QList<QByteArray> items;
    for (const auto& answer : answers)
        items << FakeMaster::moduleReplyTo(request, answer.first, answer.second).toWire();
    m_rig.master->setScriptFor(Codmx, prefix, items);
}

std::unique_ptr<DmxTestDialog> TestDmxTestDialog::open(QDmxIo* io)
{
    return std::make_unique<DmxTestDialog>(io, m_rig.manager.get());
}

QList<QByteArray> TestDmxTestDialog::dmxSent() const
{
    QList<QByteArray> sent;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames(Codmx))
        sent << frame.data;
    return sent;
}

bool TestDmxTestDialog::waitStatus(DmxTestDialog& dialog, const QString& text) const
{
    QLabel* status = child<QLabel>(dialog, "lblStatus");
    const bool reached = waitForTreatComPc([&] { return status->text() == text; }, WaitMs);
    if (!reached)
        qWarning() << "status:" << status->text();
    return reached;
}

void TestDmxTestDialog::withoutOutputClosesItself()
{
    DmxTestDialog dialog(nullptr, m_rig.manager.get());
    // Without show() the dialog would be invisible from the start and the wait below would pass at
    // once. That wait is what proves the closing, since Rejected is 0, also the result of a dialog
    // that has not finished.
    dialog.show();
    QVERIFY(TestMain::waitFor([&] { return !dialog.isVisible(); }));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDmxTestDialog::disconnectedStopsAtOnce()
{
    QDmxIo* io = addLuxa01Output({QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}, 0, 12);
    auto dialog = open(io);
    // Checked without running the event loop: the rig was not opened, and the constructor alone
    // has to reach the final step.
    QCOMPARE(dialog->getTaskStep(), int(DmxTestDialog::StepDone));
    QCOMPARE(child<QLabel>(*dialog, "lblStatus")->text(), QStringLiteral("Connected"));
    // isHidden() rather than isVisible(): this dialog is never shown, so isVisible() would be
    // false for its children whether they were hidden on purpose or not.
    QVERIFY(child<QGroupBox>(*dialog, "gbColor")->isHidden());
    QVERIFY(child<QGroupBox>(*dialog, "gbChannels")->isHidden());
    QCOMPARE(child<QLineEdit>(*dialog, "editName")->text(), io->getIoName());
    QCOMPARE(child<QLineEdit>(*dialog, "editAddress")->text(), QStringLiteral("12"));
    QVERIFY(!child<QLineEdit>(*dialog, "editAddress")->isEnabled());
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
}

// An RGBW XLUXA01 output at 300 whose options the module holds: the colour
// group without the intensity row, then the channel-values query.
void TestDmxTestDialog::matchingLuxa01ShowsTheColours()
{
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa01Output(
        {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE, QDmxIo::DMX_CH_WHITE}, 1, 300);
    // Read against the output above: 01, output 01, address 0x012c = 300, 04 channels, then the
    // range 00-ff for each. All of it agrees, so the dialog can go on without a box.
    reply(Luxa01Adr, QByteArray::fromHex("02"), Codmx, QByteArray::fromHex("0101012c0400ff00ff00ff00ff"));
    // After 08 come the output 01 and, in the fourth byte, the channel count 04. The values start
    // at the eleventh byte; here all four are 0.
    reply(Luxa01Adr, QByteArray::fromHex("07"), Codmx, QByteArray::fromHex("0801000400000000000000000000"));
    auto dialog = open(io);
    dialog->show();
    QVERIFY(waitStatus(*dialog, "Ready"));
    const QList<QByteArray> sent = dmxSent();
    QVERIFY(sent.size() >= 2);
    // 02 asks for the options and 07 for the values, both followed by the output number 1. The
    // order matters: the values are asked for only once the options match.
    QCOMPARE(sent.at(0), QByteArray::fromHex("0201"));
    QCOMPARE(sent.at(1), QByteArray::fromHex("0701"));
    QVERIFY(child<QGroupBox>(*dialog, "gbChannels")->isHidden());
    QVERIFY(!child<QGroupBox>(*dialog, "gbColor")->isHidden());
    QVERIFY(child<QSlider>(*dialog, "sliderIntensity")->isHidden());
    QVERIFY(child<QLabel>(*dialog, "labelIntensityWhite")->isHidden());
    QVERIFY(!child<QSlider>(*dialog, "sliderWhite")->isHidden());
    // Asked for 600 x 300; the layout keeps the height its contents need.
    QCOMPARE(dialog->width(), 600);
    QCOMPARE(dialog->height(), qMax(300, dialog->minimumSizeHint().height()));
}

void TestDmxTestDialog::mismatchOffersTheCopy_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK copies") << int(MyUserQuestion::Ok);
    QTest::newRow("Cancel closes") << int(MyUserQuestion::Cancel);
}

// The module holds another address: the box offers the copy; OK sends the
// project's configuration and, once taken, the options match.
void TestDmxTestDialog::mismatchOffersTheCopy()
{
    QFETCH(int, answer);
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa01Output(
        {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE, QDmxIo::DMX_CH_WHITE}, 1, 300);
    // The address reads 0x002c = 44 instead of 0x012c = 300; this one byte is the whole
    // difference.
    reply(Luxa01Adr, QByteArray::fromHex("02"), Codmx, QByteArray::fromHex("0101002c0400ff00ff00ff00ff"));
    m_answers->addAnswer(MyUserQuestion::Button(answer));
    auto dialog = open(io);
    dialog->show();
    // What the dialog must send on OK: the project's options in the layout of the module's own
    // options reply, so the same bytes can also serve as the reply to the next query.
    const QByteArray copy = QByteArray::fromHex("0101012c0400ff00ff00ff00ff");
    // The module takes the copy: the options read again match.
    m_answers->onAsk = [&] { reply(Luxa01Adr, QByteArray::fromHex("02"), Codmx, copy); };
    QVERIFY(waitForTreatComPc([&] { return !m_answers->asked.isEmpty(); }, WaitMs));
    const MyUserQuestion::Question& box = m_answers->asked.first();
    QCOMPARE(box.icon, MyUserQuestion::IconCritical);
    QCOMPARE(box.title, QStringLiteral("Synchronization needed"));
    QCOMPARE(box.text, QStringLiteral("The configuration in the module is different from the one you want to use "
                                      "for the test. Click on 'OK' to synchronize the module with the new "
                                      "configuration.\n After this operation you will still need to transfer the "
                                      "application to the master."));
    QCOMPARE(box.buttons, MyUserQuestion::Ok | MyUserQuestion::Cancel);
    if (answer == MyUserQuestion::Cancel) {
        QVERIFY(TestMain::waitFor([&] { return !dialog->isVisible(); }));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // Only the options query went out: neither the copy nor the values query may follow a
        // Cancel.
        QCOMPARE(dmxSent().size(), 1);
        return;
    }
    QVERIFY(waitForTreatComPc([&] { return dmxSent().contains(copy); }, WaitMs));
    QVERIFY(waitForTreatComPc([&] { return !child<QGroupBox>(*dialog, "gbColor")->isHidden(); }, WaitMs));
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(dialog->isVisible());
}

void TestDmxTestDialog::copyAcceptedOnlyByItsOwnAnswer_data()
{
    // Whether the options query is resent and both its acknowledges come
    // late (the second after the user's OK), what answers the copy, and what
    // the status line then tells; empty: the copy was taken and the colours shown.
    QTest::addColumn<bool>("lateAcks");
    QTest::addColumn<QString>("copyAnswer");
    QTest::addColumn<QString>("told");
    // The 12 is the code the scripted refusal carries in its one data byte. The wording between
    // the colon and the bracket is left open by the .* pattern.
    const QString refused = QStringLiteral("^Error: the module refused the copy of the values: .*\\(CONACK 12\\)$");
    const QString silent = QStringLiteral("^Error: the module did not answer$");
    for (const bool late : {false, true}) {
        const char* after = late ? " after the options query's late acknowledges" : "";
        QTest::addRow("acknowledged%s", after) << late << "ack" << QString();
        QTest::addRow("refused%s", after) << late << "refusal" << refused;
        QTest::addRow("unanswered%s", after) << late << "none" << silent;
    }
}

// The copy the mismatch box offers is taken only on its own answer: a late
// acknowledge of the resent options query is not its acknowledge, and its
// refusal or silence is told, not read as the module's options.
void TestDmxTestDialog::copyAcceptedOnlyByItsOwnAnswer()
{
    QFETCH(bool, lateAcks);
    QFETCH(QString, copyAnswer);
    QFETCH(QString, told);
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa01Output(
        {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE, QDmxIo::DMX_CH_WHITE}, 1, 300);
    const quint8 ack = MyFrameDecEnum::COACKN;
    const QByteArray copy = QByteArray::fromHex("0101012c0400ff00ff00ff00ff");
    // With the fake's own acknowledge off, each script has to bring its own. That makes it
    // possible to leave the copy without one.
    m_rig.master->setAutoAck(false);
    script(Luxa01Adr, QByteArray::fromHex("02"), {{ack, {}}, {Codmx, QByteArray::fromHex("0101002c0400ff00ff00ff00ff")}});
    script(Luxa01Adr, QByteArray::fromHex("07"), {{ack, {}}, {Codmx, QByteArray::fromHex("0801000400000000000000000000")}});
    // Stays empty for "none", so that neither an acknowledge nor a refusal comes for the copy.
    QList<QPair<quint8, QByteArray>> copied;
    if (copyAnswer == QLatin1String("ack"))
        copied = {{ack, {}}};
    else if (copyAnswer == QLatin1String("refusal"))
        copied = {{MyFrameDecEnum::CONACK, QByteArray(1, char(12))}};
    script(Luxa01Adr, copy.left(1), copied);
    if (lateAcks)
        m_rig.master->setLateAcknowledge(Codmx);
    // The step set below makes the copy the module's options in all rows, the refused and
    // unanswered ones too. A dialog that went on after a failed copy would thus find a match and
    // end at Ready with the colours, and the expected error would not come.
    m_answers->addAnswer(MyUserQuestion::Ok);
    // Once copied, the module holds the project's options.
    m_answers->onAsk = [&] { script(Luxa01Adr, QByteArray::fromHex("02"), {{ack, {}}, {Codmx, copy}}); };
    auto dialog = open(io);
    dialog->show();
    QLabel* status = child<QLabel>(*dialog, "lblStatus");
    const auto over = [&] {
        return told.isEmpty() ? !child<QGroupBox>(*dialog, "gbColor")->isHidden() && status->text() == "Ready"
                              : status->text().contains(QRegularExpression(told));
    };
    // Ten times the usual limit, 30 s: in the unanswered rows the resends of the copy have to run
    // out before the error is told.
    QVERIFY2(waitForTreatComPc(over, 10 * WaitMs), qPrintable(status->text()));
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(dialog->isVisible());
    const QList<QByteArray> sent = dmxSent();
    const int first = sent.indexOf(copy);
    QVERIFY(first > 0);
    // The options query went twice where its acknowledges came late.
    QCOMPARE(sent.mid(0, first).count(QByteArray::fromHex("0201")), lateAcks ? 2 : 1);
    if (told.isEmpty())
        return;
    // Nothing but the copy's own resends after it: it was not taken as done.
    for (const QByteArray& frame : sent.mid(first))
        QCOMPARE(frame.toHex(), copy.toHex());
}

// An XLUXA02 item matches on its address and type alone; its values are
// shown without being sent back.
void TestDmxTestDialog::luxa02MatchesOnAddressAndType()
{
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa02Item(MyZvEnum::DMX_TYPE_RGBW, 200);
    QVERIFY(io);
    // The address 0x00c8 = 200 stands in the fifth and sixth bytes, followed by the type 03 for
    // RGBW. Unlike the XLUXA01 reply, this one carries no channel ranges.
    reply(Luxa02Adr, QByteArray::fromHex("11"), Codmx, QByteArray::fromHex("12000000" "00c803"));
    // 01 is the item, 04 the number of values, and 0a 14 1e 28 are red 10, green 20, blue 30 and
    // white 40.
    reply(Luxa02Adr, QByteArray::fromHex("17"), Codmx, QByteArray::fromHex("18aa01040a141e28"));
    auto dialog = open(io);
    dialog->show();
    QVERIFY(waitStatus(*dialog, "Ready"));
    const QList<QByteArray> sent = dmxSent();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).size(), 3);
    QCOMPARE(quint8(sent.at(0).at(0)), quint8(0x11));
    // The first item of an XLUXA02 goes out as 1, whereas the first output of an XLUXA01 goes as
    // 0, as the frames in channelTableReadAndSentBack() show.
    QCOMPARE(quint8(sent.at(0).at(2)), quint8(1));
    QCOMPARE(sent.at(1), QByteArray::fromHex("1701"));
    QCOMPARE(child<QSlider>(*dialog, "sliderRed")->value(), 10);
    QCOMPARE(child<QSlider>(*dialog, "sliderGreen")->value(), 20);
    QCOMPARE(child<QSlider>(*dialog, "sliderBlue")->value(), 30);
    QCOMPARE(child<QSlider>(*dialog, "sliderWhite")->value(), 40);
    QCOMPARE(child<QLabel>(*dialog, "labelWhiteValue")->text(), QStringLiteral("40"));
    QCOMPARE(child<QLabel>(*dialog, "lblCurrentColor")->styleSheet(),
             QStringLiteral("background-color: rgb(10,20,30);"));
    // Waits past the sending delay: if loading the sliders had started it, a third frame would be
    // here by now.
    runForTreatComPc(DmxTestDialog::CommandDelayMs + 100);
    QCOMPARE(dmxSent().size(), 2);
}

void TestDmxTestDialog::luxa02ChannelValues_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("red");
    // The 00 after the three values 05 06 07 lies beyond the count of 03 and does no harm; red is
    // 5.
    QTest::newRow("three values") << QByteArray::fromHex("1800010305060700") << QString() << 5;
    QTest::newRow("another item") << QByteArray::fromHex("18aa02040a141e28") << " receveived staus from another Io" << 0;
    QTest::newRow("XLUXA01 reply") << QByteArray::fromHex("08aa01040a141e28") << QString() << 0;
    // The count says 05 but only four values follow, so none is taken and red stays 0.
    QTest::newRow("cut short") << QByteArray::fromHex("18aa01050a141e28") << "frame too short for CODMX luxa2 status"
                               << 0;
    QTest::newRow("two values") << QByteArray::fromHex("18aa01020a14") << "number of channelnot treated for luxa2 modules"
                                << 0;
    QTest::newRow("three bytes") << QByteArray::fromHex("18aa01") << "frame too short" << 0;
}

// The query accepts a reply beginning 0x08 as well; the decoding then ignores it.
void TestDmxTestDialog::luxa02ChannelValues()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, log);
    QFETCH(int, red);
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa02Item(MyZvEnum::DMX_TYPE_RGB, 40);
    reply(Luxa02Adr, QByteArray::fromHex("11"), Codmx, QByteArray::fromHex("120000000028" "01"));
    reply(Luxa02Adr, QByteArray::fromHex("17"), Codmx, values);
    // ignoreMessage() must come before the message and fails the test if the message never comes,
    // so it checks the log as well as silencing it. The text has to match character for character,
    // leading space included.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, log.toLatin1().constData());
    auto dialog = open(io);
    dialog->show();
    QVERIFY(waitStatus(*dialog, "Ready"));
    QCOMPARE(child<QSlider>(*dialog, "sliderRed")->value(), red);
    runForTreatComPc(DmxTestDialog::CommandDelayMs + 100);
    QCOMPARE(dmxSent().size(), 2);
}

void TestDmxTestDialog::unconfiguredSlaveCloses_data()
{
    QTest::addColumn<bool>("luxa02");
    QTest::addColumn<bool>("nack");
    QTest::newRow("XLUXA01, refused") << false << true;
    QTest::newRow("XLUXA02, refused") << true << true;
    QTest::newRow("XLUXA02, other options") << true << false;
}

// A refusal for the maximum (45), or an XLUXA02 holding other options: the
// box asks for the application to be sent, and the dialog closes.
void TestDmxTestDialog::unconfiguredSlaveCloses()
{
    QFETCH(bool, luxa02);
    QFETCH(bool, nack);
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = luxa02 ? addLuxa02Item(MyZvEnum::DMX_TYPE_RGB, 40)
                        : addLuxa01Output({QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}, 0, 1);
    const quint32 address = luxa02 ? Luxa02Adr : Luxa01Adr;
    // Every CODMX frame begins with an empty prefix, so the refusal meets whichever query comes
    // first. The other branch fits the XLUXA02 only, whose options query begins with 11; its reply
    // holds address 0x29 = 41 where the item has 40.
    if (nack)
        reply(address, QByteArray(), MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRMAXIMUM)));
    else
        reply(address, QByteArray::fromHex("11"), Codmx, QByteArray::fromHex("120000000029" "01"));
    auto dialog = open(io);
    dialog->show();
    QVERIFY(TestMain::waitFor([&] { return !dialog->isVisible(); }, WaitMs));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Synchronization needed"));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("This slave does not seem to be configured in the module. Please, send the OBX file "
                            "first to the master to be able to test this DMX slave."));
    QCOMPARE(m_answers->asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
}

// Moves of the red slider within the delay give one sending sequence: the
// connection query, then the values, after the last move.
void TestDmxTestDialog::sliderChangeIsSentOnce()
{
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa01Output({QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}, 2, 7);
    reply(Luxa01Adr, QByteArray::fromHex("02"), Codmx, QByteArray::fromHex("0102000703" "00ff00ff00ff"));
    reply(Luxa01Adr, QByteArray::fromHex("07"), Codmx, QByteArray::fromHex("0802000300000000000000000000"));
    auto dialog = open(io);
    dialog->show();
    QVERIFY(waitStatus(*dialog, "Ready"));
    m_rig.master->clearReceived();
    QSlider* red = child<QSlider>(*dialog, "sliderRed");
    // Five moves, each followed by 30 ms: when the frames are checked, about 150 ms have passed
    // since the first move and 30 ms since the last, and the delay has to be still running.
    for (int value : {10, 60, 120, 200, 255}) {
        red->setValue(value);
        runForTreatComPc(30);
    }
    QCOMPARE(child<QLabel>(*dialog, "lblRedValue")->text(), QStringLiteral("255"));
    QCOMPARE(child<QLabel>(*dialog, "lblCurrentColor")->styleSheet(), QStringLiteral("background-color: rgb(255,0,0);"));
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QVERIFY(waitForTreatComPc([&] { return dmxSent().size() == 1; }, WaitMs));
    QVERIFY(waitStatus(*dialog, "Ready"));
    runForTreatComPc(DmxTestDialog::CommandDelayMs + 100);
    QCOMPARE(m_rig.master->receivedFrames(MyFrameDecEnum::COREADLOCALADR).size(), 1);
    const QList<QByteArray> sent = dmxSent();
    QCOMPARE(sent.size(), 1);
    // Ten bytes: 06, one byte not checked here, the output 02, then 00 07, two zero bytes and the
    // three values. The 00 07 is not the address 7, though it looks like it:
    // channelTableReadAndSentBack() expects 00 03 there with address 20. It goes with the
    // channels, binary 111 for three and 11 for two.
    QCOMPARE(sent.first().size(), 10);
    QCOMPARE(quint8(sent.first().at(0)), quint8(0x06));
    QCOMPARE(sent.first().mid(2), QByteArray::fromHex("020007" "0000" "ff0000"));
}

// A channel output of an XLUXA01: the table takes the module's values, and
// those that changed a row go back to the module once.
void TestDmxTestDialog::channelTableReadAndSentBack()
{
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa01Output({QDmxIo::DMX_CH_INTENSITY, QDmxIo::DMX_CH_RED}, 0, 20);
    QCOMPARE(io->getDmxType(), MyZvEnum::DMX_TYPE_MULTICHANNEL);
    reply(Luxa01Adr, QByteArray::fromHex("02"), Codmx, QByteArray::fromHex("0100001402" "00ff00ff"));
    // The values stand in the eleventh and twelfth bytes: 21 for the intensity in row 0 and 42 for
    // red in row 1.
    reply(Luxa01Adr, QByteArray::fromHex("07"), Codmx, QByteArray::fromHex("0800000200000000000021" "42"));
    auto dialog = open(io);
    dialog->show();
    QVERIFY(waitStatus(*dialog, "Ready"));
    QVERIFY(!child<QGroupBox>(*dialog, "gbChannels")->isHidden());
    QVERIFY(child<QGroupBox>(*dialog, "gbColor")->isHidden());
    QCOMPARE(dialog->size(), QSize(636, 441));
    QTableView* view = child<QTableView>(*dialog, "viewChannels");
    auto* slider = qobject_cast<QSlider*>(view->indexWidget(view->model()->index(1, 2)));
    auto* spin = qobject_cast<QSpinBox*>(view->indexWidget(view->model()->index(0, 1)));
    QVERIFY(slider && spin);
    QCOMPARE(spin->value(), 0x21);
    QCOMPARE(slider->value(), 0x42);
    // The third frame goes out without any user action: options query, values query, then the
    // values just read. Loading the table's editors counts as a change, unlike loading the colour
    // sliders in luxa02MatchesOnAddressAndType().
    QVERIFY(waitForTreatComPc([&] { return dmxSent().size() == 3; }, WaitMs));
    QCOMPARE(dmxSent().at(2).mid(2), QByteArray::fromHex("000003" "0000" "2142"));
    runForTreatComPc(DmxTestDialog::CommandDelayMs + 100);
    QCOMPARE(dmxSent().size(), 3);
}

void TestDmxTestDialog::colourWheel_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // The scripted values leave the sliders at 0, so this click has to move all three to 255.
    QTest::newRow("transparent corner") << QPoint(2, 2) << QColor(255, 255, 255);
    QTest::newRow("red straight down") << QPoint(96, 180) << QColor(255, 0, 0);
    QTest::newRow("outside the picture") << QPoint(300, 300) << QColor(0, 0, 0);
}

void TestDmxTestDialog::colourWheel()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QVERIFY(m_rig.open(10, 10));
    QDmxIo* io = addLuxa01Output({QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}, 0, 1);
    reply(Luxa01Adr, QByteArray::fromHex("02"), Codmx, QByteArray::fromHex("0100000103" "00ff00ff00ff"));
    reply(Luxa01Adr, QByteArray::fromHex("07"), Codmx, QByteArray::fromHex("0800000300000000000000000000"));
    auto dialog = open(io);
    dialog->show();
    QVERIFY(waitStatus(*dialog, "Ready"));
    QLabel* wheel = child<QLabel>(*dialog, "frameColorPicker");
    QVERIFY(!wheel->pixmap(Qt::ReturnByValue).isNull());
    // Only a release is sent, without a press: the colour is picked when the button goes up. The
    // event is handed straight to the label, so a point outside the picture arrives as well.
    QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, at);
    const QColor shown(child<QSlider>(*dialog, "sliderRed")->value(), child<QSlider>(*dialog, "sliderGreen")->value(),
                       child<QSlider>(*dialog, "sliderBlue")->value());
    if (colour == QColor(255, 0, 0)) {
        // The hue straight down is red, within the picture's smoothing.
        QVERIFY(shown.red() > 240 && shown.green() < 40 && shown.blue() < 40);
    } else {
        QCOMPARE(shown, colour);
    }
}

AMBERVAULT_TEST_WIDGETS(TestDmxTestDialog)
#include "tst_dmxtestdialog.moc"
