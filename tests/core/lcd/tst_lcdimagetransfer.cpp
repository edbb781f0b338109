/*
 * Runs the image transfer of one module against a fake master and compares the emulated flash with
 * the areas the image source produces. The rig is created and opened anew for each row, while the
 * pictures database is shared by the whole class. runImageTask starts the transfer and waits for
 * the end signals that init() collects in m_ends. A second run on unchanged data must then get by
 * with checksums alone.
 */
#include "core/com/mytreatcompc.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/lcdimagesdbfixture.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QtTest>

namespace {

// An image source that has no area to give.
class EmptySourceImageTransferTest : public MyVokenImageSource
{
public:
    QByteArray getImageByteArray(MyBaseVokenModule*) override { return QByteArray(); }
    QByteArray getScreenSaverByteArray(MyBaseVokenModule*) override { return QByteArray(); }
};

int countImageTransferTest(const FakeMaster& master, quint8 command)
{
    int count = 0;
    for (const FakeMasterFrame& frame : master.receivedFrames())
        count += frame.command == command;
    return count;
}

} // namespace

// The image transfer of a project's LCD push-buttons with their pictures
// taken from the images database, against the fake master's emulated flash.
class TstLcdImageTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void flashHoldsTheAreas_data();
    void flashHoldsTheAreas();
    void noAreaEndsInError();

private:
    int runImageTask(MyBaseVokenModule* module);

    LcdImagesDbFixture m_fixture;
    TestTreatComPcRig m_rig;
    QList<int> m_ends;
};

void TstLcdImageTransfer::initTestCase()
{
    TestTreatComPcRig::registerTypes();
    QVERIFY(m_fixture.create());
}

void TstLcdImageTransfer::cleanupTestCase()
{
    m_fixture.reset();
}

// The connection needs the manager, so it comes after create(), and it is made before open(). Ends
// left from an earlier row are cleared so that the count starts at 0.
void TstLcdImageTransfer::init()
{
    QVERIFY(m_rig.create());
    m_ends.clear();
    connect(m_rig.manager.get(), &MyTreatComPc::endofSubTask, this,
            [this](MyTreatComPc::returnOfTaskStatus status) { m_ends << int(status); });
    QVERIFY(m_rig.open());
}

void TstLcdImageTransfer::cleanup()
{
    m_rig.destroy();
}

// Returns the task's end status, or a negative number that tells what went wrong: -3 when the task
// did not start, -2 when no end came in time, -1 when it ended more than once. Counting from the
// ends already seen lets a test call this twice.
int TstLcdImageTransfer::runImageTask(MyBaseVokenModule* module)
{
    const int before = m_ends.size();
    if (m_rig.manager->subTask_SendVOKENlmage(module, false) != MyTreatComPc::ComSuccess)
        return -3;
    if (!waitForTreatComPc([&] { return m_ends.size() > before; }, 20000))
        return -2;
    // The event loop runs on a little so that a second end signal, which must not come, would
    // still be counted.
    runForTreatComPc(30);
    return m_ends.size() == before + 1 ? m_ends.last() : -1;
}

void TstLcdImageTransfer::flashHoldsTheAreas_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("collection");
    QTest::addColumn<int>("checksumWidth");
    QTest::newRow("type 38, folded sum") << 38 << 0 << 2;
    QTest::newRow("type 41 flat pictures, CRC-32") << 41 << 1 << 4;
    QTest::newRow("type 41 own pictures, folded sum") << 41 << 0 << 2;
}

void TstLcdImageTransfer::flashHoldsTheAreas()
{
    QFETCH(int, type);
    QFETCH(int, collection);
    QFETCH(int, checksumWidth);
    auto* module = dynamic_cast<MyBaseVokenModule*>(
        m_rig.project->CreateModuleItem(QBaseModuleDefs::ModuleType(type), 0x51, QVersionNumber(1, 0)));
    QVERIFY(module);
    for (int n = 1; n < MyBaseVokenModule::KeyCount; ++n)
        dynamic_cast<QVokenOutIo*>(module->getOutIo(n))->setTypeOutput(QVokenOutIo::FunctionNone);
    module->setCollection(QJalenCollection::EnumType(collection));
    module->setThemeName(QStringLiteral("Poison"));
    // Type 41 with collection 1 takes .png pictures from jalen; type 38 and type 41 with
    // collection 0 both take .bmp pictures from voken.
    const QString suffix = type == 41 && collection == 1 ? ".png" : ".bmp";
    const QString folder = type == 38 ? "voken" : collection == 1 ? "jalen" : "voken";
    auto* button = dynamic_cast<QVokenOutIo*>(module->getOutIo(0));
    button->setTypeOutput(QVokenOutIo::FunctionButton);
    button->setImageOnDbId(LcdImagesDbFixture::keyOf(folder + "/B4", "light_on" + suffix));
    button->setImageOffDbId(LcdImagesDbFixture::keyOf(folder + "/B4", "light_off" + suffix));
    QParamBacklightVoken backlight = module->getParamConst().getParamBl();
    backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
    // A whole-screen picture would not fit the screensaver's one erase block.
    backlight.setScreensaverUserImage(LcdImagesDbFixture::keyOf(folder, "03-zorvlogo_tiny" + suffix));
    module->getParamRef().setParamBl(backlight);

    ObxDbImagesManager images;
    MySendVokenImageManager source(images);
    // The manager is given a pointer, so source has to stay alive while the tasks run.
    m_rig.manager->setVokenImageSource(&source);
    m_rig.master->addModule(module->getAbsoluteAdr(), checksumWidth);
    QCOMPARE(runImageTask(module), int(MyTreatComPc::TaskOk));

    const QByteArray area = source.getImageByteArray(module);
    const QByteArray saver = source.getScreenSaverByteArray(module);
    QVERIFY(area.size() > 200000);
    // The logo has 104 x 60 pixels of 2 bytes, 12480 bytes, and 14 more come before them, which
    // makes 12494. Type 41 needs 2 more to reach 12496, a multiple of 4.
    QCOMPARE(saver.size(), type == 38 ? 6 + 8 + 104 * 60 * 2 : 6 + 8 + 104 * 60 * 2 + 2);
    // The length is checked for type 41 alone; with type 38 the left side is true whatever the
    // size.
    QCOMPARE(area.size() % 4 == 0 || type == 38, true);
    const FakeMaster::EmulatedModule* flash = m_rig.master->emulatedModule(module->getAbsoluteAdr());
    const int imageBase = MySendVokenImageManager::getImageBaseAdress(module);
    const int saverBase = MySendVokenImageManager::getScreenSaverBaseAdress(module);
    QVERIFY(flash->flash.mid(imageBase, area.size()) == area);
    QVERIFY(flash->flash.mid(saverBase, saver.size()) == saver);
    QCOMPARE(flash->refusedWrites, 0);

    // The same project again: both areas are found right and nothing is written.
    m_rig.master->clearReceived();
    QCOMPARE(runImageTask(module), int(MyTreatComPc::TaskOk));
    QCOMPARE(countImageTransferTest(*m_rig.master, MyFrameDecEnum::COWRITEMEMEXT), 0);
    QCOMPARE(countImageTransferTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT), 0);
    // One checksum request for the image area and one for the screensaver, counted since
    // clearReceived().
    QCOMPARE(countImageTransferTest(*m_rig.master, MyFrameDecEnum::COCHECKSUMEXT), 2);
}

// The task does start, since runImageTask would give -3 otherwise, but with an empty area it must
// end in TaskError before any checksum or write reaches the module.
void TstLcdImageTransfer::noAreaEndsInError()
{
    auto* module = dynamic_cast<MyBaseVokenModule*>(
        m_rig.project->CreateModuleItem(QBaseModuleDefs::XVOKEN01, 0x52, QVersionNumber(1, 0)));
    QVERIFY(module);
    EmptySourceImageTransferTest source;
    m_rig.manager->setVokenImageSource(&source);
    m_rig.master->addModule(module->getAbsoluteAdr(), 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No image area for "));
    QCOMPARE(runImageTask(module), int(MyTreatComPc::TaskError));
    QCOMPARE(countImageTransferTest(*m_rig.master, MyFrameDecEnum::COCHECKSUMEXT), 0);
    QCOMPARE(countImageTransferTest(*m_rig.master, MyFrameDecEnum::COWRITEMEMEXT), 0);
}

AMBERVAULT_TEST_WIDGETS(TstLcdImageTransfer)
#include "tst_lcdimagetransfer.moc"
