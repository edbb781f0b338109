#include "app/dmx/myluxa02testdialog.h"
#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace Luxa02ConsoleTest {

constexpr quint32 ConsoleLuxa02Adr = 0x4A000031;
constexpr quint32 ConsoleOtherAdr = 0x4A000032;
// A bound for a loaded machine; every wait ends as soon as its condition holds.
constexpr int ConsoleWaitMs = 30000;

template <typename T>
T* find(QWidget& dialog, const char* name)
{
    auto* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning() << "no child" << name;
    return widget;
}

void setSpin(QWidget& dialog, const char* name, int value)
{
    find<QSpinBox>(dialog, name)->setValue(value);
}

} // namespace Luxa02ConsoleTest

using namespace Luxa02ConsoleTest;

class TestMyLuxa02TestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsAsBuilt();
    void buttonFrames_data();
    void buttonFrames();
    void colourWithMask_data();
    void colourWithMask();
    void synchroOfTheItems_data();
    void synchroOfTheItems();
    void readConfigRetriesSlowly();
    void configureFrames();
    void configureRefusesRgbwi();
    void synchroAndConfigureOnlyForXluxa02();
    void receivedFramesListed();
    void withoutTaskManagerButtonsOff();

private:
    // The console on the module's first item, on an open link unless told.
    std::unique_ptr<MyLuxa02TestDialog> open(bool link = true, QDmxIo* item = nullptr);
    QList<QByteArray> dmxSent() const;
    bool waitSent(int count) const;

    TestTreatComPcRig m_rig;
    std::unique_ptr<MyLuxa02Module> m_module;
};

void TestMyLuxa02TestDialog::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestMyLuxa02TestDialog::init()
{
    QVERIFY(m_rig.create(false));
    m_rig.master->addLightModule(ConsoleLuxa02Adr).dmx = true;
    m_module = std::make_unique<MyLuxa02Module>(ConsoleLuxa02Adr, QVersionNumber(1));
    m_module->setLocalAdr(0x44);
    QVERIFY(m_module->addItem(MyZvEnum::DMX_TYPE_RGB, 1));
    QVERIFY(m_module->addItem(MyZvEnum::DMX_TYPE_RGBW, 4));
    QVERIFY(m_module->addItem(MyZvEnum::DMX_TYPE_CHANNEL, 9));
}

void TestMyLuxa02TestDialog::cleanup()
{
    m_rig.destroy();
    m_module.reset();
}

std::unique_ptr<MyLuxa02TestDialog> TestMyLuxa02TestDialog::open(bool link, QDmxIo* item)
{
    if (link && !m_rig.open())
        return nullptr;
    if (!item)
        item = dynamic_cast<QDmxIo*>(m_module->getIo(0));
    return std::make_unique<MyLuxa02TestDialog>(item, m_rig.manager.get());
}

QList<QByteArray> TestMyLuxa02TestDialog::dmxSent() const
{
    QList<QByteArray> sent;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames(MyFrameDecEnum::CODMX))
        sent << frame.data;
    return sent;
}

bool TestMyLuxa02TestDialog::waitSent(int count) const
{
    const bool reached = waitForTreatComPc([&] { return dmxSent().size() >= count; }, ConsoleWaitMs);
    runForTreatComPc(20);
    return reached;
}

void TestMyLuxa02TestDialog::controlsAsBuilt()
{
    auto dialog = open(false);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("DMX interface test"));
    QCOMPARE(find<QSpinBox>(*dialog, "spAddr")->value(), 2);
    QCOMPARE(find<QSpinBox>(*dialog, "spAddr")->maximum(), 64);
    QCOMPARE(find<QSpinBox>(*dialog, "spChannelNumber")->value(), 3);
    QCOMPARE(find<QSpinBox>(*dialog, "spChannelNumber")->maximum(), 511);
    QCOMPARE(find<QSpinBox>(*dialog, "spRiseTime")->maximum(), 255);
    QVERIFY(find<QRadioButton>(*dialog, "rbDimming")->isChecked());
    QCOMPARE(find<QPushButton>(*dialog, "pbFastconfig")->text(), QStringLiteral("Configure"));
    QCOMPARE(dialog->getCounter(), quint8(0));
}

void TestMyLuxa02TestDialog::buttonFrames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("counter");
    QTest::newRow("send channel 300") << "pushButton_3" << "" << QByteArray::fromHex("30012c80") << 0;
    QTest::newRow("colour, no mask") << "pushButton_2" << "" << QByteArray::fromHex("2100020a141e0005") << 1;
    QTest::newRow("get status") << "pbReadStatus" << "" << QByteArray::fromHex("170002") << 1;
    QTest::newRow("colour cycle") << "pbColorCycle" << "" << QByteArray::fromHex("3200020005") << 1;
    QTest::newRow("stop cycle") << "pbStopCycle" << "" << QByteArray::fromHex("0a02") << 0;
    QTest::newRow("read cfg") << "pbReadConfig" << "" << QByteArray::fromHex("1100") << 1;
    QTest::newRow("dim down") << "dim" << "rbDimDown" << QByteArray::fromHex("220002042301" "02") << 2;
    QTest::newRow("dim up") << "dim" << "rbDimUp" << QByteArray::fromHex("220002032301" "02") << 2;
    QTest::newRow("dim") << "dim" << "" << QByteArray::fromHex("220002002301" "02") << 2;
    QTest::newRow("dim, mask") << "dim" << "cbChanB" << QByteArray::fromHex("25000204" "230102") << 2;
}

// Channel 300, value 128; R 10, G 20, B 30, rise 5, address 2. The dim
// rows hold the press then the release frame.
void TestMyLuxa02TestDialog::buttonFrames()
{
    QFETCH(QString, button);
    QFETCH(QString, checked);
    QFETCH(QByteArray, data);
    QFETCH(int, counter);
    auto dialog = open();
    QVERIFY(dialog);
    setSpin(*dialog, "spChannelNumber", 300);
    setSpin(*dialog, "spChannelValue", 128);
    setSpin(*dialog, "spRed", 10);
    setSpin(*dialog, "spGreen", 20);
    setSpin(*dialog, "spBlue", 30);
    setSpin(*dialog, "spRiseTime", 5);
    if (checked.startsWith("rb"))
        find<QRadioButton>(*dialog, checked.toLatin1().constData())->setChecked(true);
    else if (!checked.isEmpty())
        find<QCheckBox>(*dialog, checked.toLatin1().constData())->setChecked(true);
    if (button == "dim") {
        QPushButton* dim = find<QPushButton>(*dialog, "pbStartDim");
        QTest::mousePress(dim, Qt::LeftButton);
        QVERIFY(waitSent(1));
        QTest::mouseRelease(dim, Qt::LeftButton);
        QVERIFY(waitSent(2));
        QCOMPARE(dmxSent().size(), 2);
        QCOMPARE(dmxSent().at(0) + dmxSent().at(1), data);
    } else {
        QTest::mouseClick(find<QPushButton>(*dialog, button.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(waitSent(1));
        QCOMPARE(dmxSent(), QList<QByteArray>{data});
    }
    QCOMPARE(int(dialog->getCounter()), counter);
    const FakeMasterFrame frame = m_rig.master->receivedFrames(MyFrameDecEnum::CODMX).first();
    QCOMPARE(frame.rxAddr, ConsoleLuxa02Adr);
    QVERIFY(frame.ackRequested);
}

void TestMyLuxa02TestDialog::colourWithMask_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("four channels") << 2 << QByteArray::fromHex("24000209" "0005" "0a141e28");
    QTest::newRow("three channels") << 1 << QByteArray::fromHex("24000109" "0005" "0a141e");
    QTest::newRow("one channel") << 3 << QByteArray::fromHex("24000309" "0005" "0a");
    QTest::newRow("address 0") << 0 << QByteArray();
    QTest::newRow("beyond the items") << 4 << QByteArray();
}

// R and W/I checked: mask 9, then the values the addressed item takes.
void TestMyLuxa02TestDialog::colourWithMask()
{
    QFETCH(int, address);
    QFETCH(QByteArray, data);
    auto dialog = open();
    QVERIFY(dialog);
    setSpin(*dialog, "spAddr", address);
    setSpin(*dialog, "spRed", 10);
    setSpin(*dialog, "spGreen", 20);
    setSpin(*dialog, "spBlue", 30);
    setSpin(*dialog, "spWhite", 40);
    setSpin(*dialog, "spRiseTime", 5);
    find<QCheckBox>(*dialog, "cbChanR")->setChecked(true);
    find<QCheckBox>(*dialog, "cbWhite")->setChecked(true);
    QTest::mouseClick(find<QPushButton>(*dialog, "pushButton_2"), Qt::LeftButton);
    if (data.isEmpty())
        runForTreatComPc(100);
    else
        QVERIFY(waitSent(1));
    QCOMPARE(dmxSent(), data.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{data});
    QCOMPARE(dialog->getCounter(), quint8(1));
}

void TestMyLuxa02TestDialog::synchroOfTheItems_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("three items") << 3 << QByteArray::fromHex("2600000102");
    QTest::newRow("one item") << 1 << QByteArray::fromHex("260000");
}

void TestMyLuxa02TestDialog::synchroOfTheItems()
{
    QFETCH(int, items);
    QFETCH(QByteArray, data);
    while (m_module->getNumberOfIo() > items)
        QVERIFY(m_module->removeIo(dynamic_cast<QDmxIo*>(m_module->getIo(m_module->getNumberOfIo() - 1))));
    auto dialog = open();
    QVERIFY(dialog);
    QTest::mouseClick(find<QPushButton>(*dialog, "pbSynchro"), Qt::LeftButton);
    QVERIFY(waitSent(1));
    QCOMPARE(dmxSent(), QList<QByteArray>{data});
}

// "read cfg" is tried again after 100 ticks, every other command after 20:
// a silent module shows the gap between the first two tries.
void TestMyLuxa02TestDialog::readConfigRetriesSlowly()
{
    m_rig.master->emulatedModule(ConsoleLuxa02Adr)->silent = true;
    QVERIFY(m_rig.open(2, 1));
    MyLuxa02TestDialog dialog(dynamic_cast<QDmxIo*>(m_module->getIo(0)), m_rig.manager.get());
    // The gap is the retry timer's, read while the first try waits for its
    // answer; the second try shows that it runs.
    MyTreatComPc* manager = m_rig.manager.get();
    const auto retryGap = [this, manager](QPushButton* button) {
        m_rig.master->clearReceived();
        QTest::mouseClick(button, Qt::LeftButton);
        if (!waitForTreatComPc([manager] { return manager->isRetryTimerActive(); }, ConsoleWaitMs))
            return -1;
        const int gap = manager->getRetryTimerInterval();
        if (!waitForTreatComPc([this] { return dmxSent().size() >= 2; }, ConsoleWaitMs))
            return -1;
        // The retries run out before the next command.
        if (!waitForTreatComPc([manager] { return !manager->isRetryTimerActive(); }, ConsoleWaitMs))
            return -1;
        return gap;
    };
    // 20 ticks of 2 ms against 100.
    QCOMPARE(retryGap(find<QPushButton>(dialog, "pbStopCycle")), 40);
    QCOMPARE(retryGap(find<QPushButton>(dialog, "pbReadConfig")), 200);
}

// Two items, an RGB one at 1 and a channel one at 4: two frames of 13
// bytes, numbered 1 and 2, each with the count 2 and the module's counter.
void TestMyLuxa02TestDialog::configureFrames()
{
    while (m_module->getNumberOfIo() > 0)
        QVERIFY(m_module->removeIo(dynamic_cast<QDmxIo*>(m_module->getIo(0))));
    QVERIFY(m_module->addItem(MyZvEnum::DMX_TYPE_RGB, 1));
    QDmxIo* channel = m_module->addItem(MyZvEnum::DMX_TYPE_CHANNEL, 4);
    channel->setChannelMinValue(0, 12);
    channel->setChannelMaxValue(0, 200);
    auto dialog = open();
    QVERIFY(dialog);
    QTest::mouseClick(find<QPushButton>(*dialog, "pbFastconfig"), Qt::LeftButton);
    QVERIFY(waitSent(2));
    const QList<QByteArray> sent = dmxSent();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).size(), 13);
    QCOMPARE(sent.at(0).left(1) + sent.at(0).mid(2), QByteArray::fromHex("10" "000201" "0001" "01" "00ff00ff" "01"));
    QCOMPARE(sent.at(1).left(1) + sent.at(1).mid(2), QByteArray::fromHex("10" "000202" "0004" "04" "0cc800ff" "01"));
    QCOMPARE(quint8(sent.at(1).at(1)), quint8(sent.at(0).at(1) + 1));
    QCOMPARE(dialog->getCounter(), quint8(0));

    const auto frames = MyLuxa02TestDialog::getFrameList(m_module.get());
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.first()->getAddressFormat(), MyFrameDecEnum::ADR_LOCAL);
    QCOMPARE(frames.first()->getCommand(), MyFrameDecEnum::CODMX);
    QVERIFY(MyLuxa02TestDialog::getFrameList(nullptr).isEmpty());
}

void TestMyLuxa02TestDialog::configureRefusesRgbwi()
{
    QVERIFY(m_module->addItem(MyZvEnum::DMX_TYPE_RGBWI, 20));
    QVERIFY(MyLuxa02TestDialog::getFrameList(m_module.get()).isEmpty());
    auto dialog = open();
    QVERIFY(dialog);
    QTest::mouseClick(find<QPushButton>(*dialog, "pbFastconfig"), Qt::LeftButton);
    runForTreatComPc(100);
    QVERIFY(dmxSent().isEmpty());
}

// On an item of an XLUXA01, Synchro and Configure send nothing and keep the counter.
void TestMyLuxa02TestDialog::synchroAndConfigureOnlyForXluxa02()
{
    QDmxModule luxa01(0x34000077u, QVersionNumber(1));
    auto* io = new QDmxIo(&luxa01, 0);
    luxa01.appendIo(io);
    auto dialog = open(true, io);
    QVERIFY(dialog);
    QTest::mouseClick(find<QPushButton>(*dialog, "pbSynchro"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(*dialog, "pbFastconfig"), Qt::LeftButton);
    runForTreatComPc(100);
    QVERIFY(dmxSent().isEmpty());
    QCOMPARE(dialog->getCounter(), quint8(0));
    dialog.reset();
}

// The module's acknowledge is listed; a frame of another module is not.
void TestMyLuxa02TestDialog::receivedFramesListed()
{
    auto dialog = open();
    QVERIFY(dialog);
    QTest::mouseClick(find<QPushButton>(*dialog, "pbStopCycle"), Qt::LeftButton);
    QTextEdit* text = find<QTextEdit>(*dialog, "textEdit");
    QVERIFY(waitForTreatComPc([&] { return !text->toPlainText().isEmpty(); }, ConsoleWaitMs));
    QCOMPARE(text->toPlainText(), QStringLiteral("COACKN - "));
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig.manager->getPcComType());
    request.rxAddr = ConsoleOtherAdr;
    m_rig.master->sendFrameToAll(FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODMX, QByteArray::fromHex("18ab")));
    request.rxAddr = ConsoleLuxa02Adr;
    m_rig.master->sendFrameToAll(FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODMX, QByteArray::fromHex("0aff")));
    QVERIFY(waitForTreatComPc([&] { return text->toPlainText().count('\n') == 1; }, ConsoleWaitMs));
    QCOMPARE(text->toPlainText(), QStringLiteral("COACKN - \nCODMX - 0aff"));
}

void TestMyLuxa02TestDialog::withoutTaskManagerButtonsOff()
{
    MyLuxa02TestDialog dialog(dynamic_cast<QDmxIo*>(m_module->getIo(0)), nullptr);
    QVERIFY(!find<QPushButton>(dialog, "pbSynchro")->isEnabled());
    QVERIFY(!find<QPushButton>(dialog, "pushButton_3")->isEnabled());
    QVERIFY(find<QDialogButtonBox>(dialog, "buttonBox")->isEnabled());
}

AMBERVAULT_TEST_WIDGETS(TestMyLuxa02TestDialog)
#include "tst_myluxa02testdialog.moc"
