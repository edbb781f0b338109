/*
 * Runs firmware updates against an emulated master and a file receiver, and checks what arrives,
 * what is reported and in which state everything is left. A test adds modules to the project and
 * their emulated twins to the master, writes firmware files, and calls build() once the modules
 * are there; then it fills the update list and lets the rig run it. There are three ways to a
 * module: an STM32 image in chunks through the master, an ESP image, and an OS archive by file
 * transfer. The rig gathers errors, warnings and version texts over all runs of a test, so a test
 * with a second run has to clear what it compares.
 */
#include "flasherupdaterig.h"

#include "core/com/myconnectionmanager.h"
#include "core/com/myzvftdi.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testftpreceiver.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace UpdaterTest {

constexpr quint32 Stm32Adr = 0x29000011;
constexpr quint32 Stm32BAdr = 0x29000012;
constexpr quint32 GatewayAdr = 0x5A000041;
constexpr quint32 DriverAdr = 0x29000042;
constexpr quint32 EspAdr = 0x68000021;
constexpr quint32 EspBAdr = 0x68000022;
constexpr quint32 Upok02Adr = 0x5D000031;
constexpr quint32 Jerv02Adr = 0x52000200;

QByteArray image(int size, quint32 seed)
{
    // A fixed seed gives the same bytes at each call, so a test can build the expected content
    // anew, and different seeds keep two images apart.
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

QString stm32Name(const QString& refName, int version)
{
    // For version 7 the name ends in -OS-STM32-v7-release.bin. The small v is part of the format,
    // and fileChecks() shows that a capital one is refused.
    return QStringLiteral("%1-OS-STM32-v%2-release.bin").arg(refName).arg(version);
}

// Frames of an update sent to the module; the version questions that follow every task are not counted.
int framesTo(const FakeMaster& master, quint32 address)
{
    int count = 0;
    for (const FakeMasterFrame& frame : master.receivedFrames()) {
        if (frame.command == MyFrameDecEnum::COASKVERSION || frame.command == MyFrameDecEnum::COREADABSOLADR)
            continue;
        if (frame.rxType == 3 && frame.rxAddr == address)
            ++count;
    }
    return count;
}

// Md5OtherName is a correct sum listed under another file's name.
enum Md5Mode { Md5None, Md5Right, Md5Wrong, Md5OtherName };
// The order counts: interruptions() takes the values up to StopMidChunk as faults of the STM32
// path, so a new fault of that path has to stand before it.
enum Interruption {
    NackAtErase,
    ChunkAcksDropped,
    LinkClosedMidBody,
    StopMidChunk,
    EspValidationRefused,
    StoreRefused,
    StopMidUpload,
    LinkClosedMidUpload,
    FileMissing,
    Md5Mismatch,
};

} // namespace UpdaterTest

using namespace UpdaterTest;

class TestMyFlasherFtpUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileChecks_data();
    void fileChecks();
    void oversizedFileIsNotRead_data();
    void oversizedFileIsNotRead();
    void refusedFileSendsNothing_data();
    void refusedFileSendsNothing();
    void updateAllOrder();
    void emptyListClosesAtOnce();
    void moduleListedOnce();
    void updateThisModule();
    void stm32EndToEnd_data();
    void stm32EndToEnd();
    void espEndToEnd();
    void ftpEndToEndWithNotices();
    void osUpdateEndIsTold_data();
    void osUpdateEndIsTold();
    void interruptions_data();
    void interruptions();
    void moduleWithoutPathEndsItsTask();
    void projectFileUpload_data();
    void projectFileUpload();

private:
    FlasherUpdateRig m_rig;
};

void TestMyFlasherFtpUpdater::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestMyFlasherFtpUpdater::init()
{
    QVERIFY(m_rig.open());
}

void TestMyFlasherFtpUpdater::cleanup()
{
    m_rig.destroy();
}

// ---- The check before sending ---------------------------------------------------------------

void TestMyFlasherFtpUpdater::fileChecks_data()
{
    using Kind = MyFlasherFtpUpdater::FirmwareKind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("md5");
    // An empty reason means that the file is accepted.
    QTest::addColumn<QString>("reason");
    const int stm32 = int(Kind::Stm32Image);
    const int esp = int(Kind::EspImage);
    const int os = int(Kind::OsArchive);
    // An STM32 image may come without an .md5 file, but one that is there has to match, as the
    // wrong one below shows. The ESP image and the OS archive are refused without it.
    QTest::newRow("STM32 v12, no .md5") << stm32 << "XREF-OS-STM32-v12-x.bin" << 1000 << int(Md5None) << "";
    QTest::newRow("STM32 capital V") << stm32 << "XREF-OS-STM32-V12-x.bin" << 1000 << int(Md5None)
                                     << "the name carries no STM32 version";
    QTest::newRow("STM32 v and letters") << stm32 << "XREF-OS-STM32-vab-x.bin" << 1000 << int(Md5None)
                                         << "the name carries no STM32 version";
    QTest::newRow("STM32 without OS") << stm32 << "XREF-STM32-v3-x.bin" << 1000 << int(Md5None)
                                      << "the name carries no STM32 version";
    QTest::newRow("STM32 without STM32") << stm32 << "XREF-OS-v3-x.bin" << 1000 << int(Md5None)
                                         << "the name carries no STM32 version";
    QTest::newRow("STM32 right .md5") << stm32 << "XREF-OS-STM32-v3-x.bin" << 1000 << int(Md5Right) << "";
    QTest::newRow("STM32 wrong .md5") << stm32 << "XREF-OS-STM32-v3-x.bin" << 1000 << int(Md5Wrong)
                                      << "the MD5 sum differs";
    // The limit is exclusive: 256 bytes are refused and 257 pass.
    QTest::newRow("STM32 256 bytes") << stm32 << "XREF-OS-STM32-v3-x.bin" << 256 << int(Md5None)
                                     << "an image must be over 256 bytes";
    QTest::newRow("STM32 257 bytes") << stm32 << "XREF-OS-STM32-v3-x.bin" << 257 << int(Md5None) << "";
    QTest::newRow("another model's name") << stm32 << "XOTHER-OS-STM32-v3-x.bin" << 1000 << int(Md5None)
                                          << "the name does not carry XREF";
    // The reference name ends at the "-" the file search takes.
    QTest::newRow("a longer model's name") << esp << "XREF2-4.0.0.bin" << 1000 << int(Md5Right)
                                           << "the name does not carry XREF";
    QTest::newRow("a longer model's STM32 name") << stm32 << "XREFX-OS-STM32-v3-x.bin" << 1000 << int(Md5None)
                                                 << "the name does not carry XREF";
    QTest::newRow("the name without a dash") << os << "XREF.tar.gpg" << 100 << int(Md5Right)
                                             << "the name does not carry XREF";
    // The case of the reference name does not matter, unlike that of the v before an STM32
    // version.
    QTest::newRow("the name in small letters") << esp << "xref-2.0.0.bin" << 1000 << int(Md5Right) << "";
    QTest::newRow("ESP right .md5") << esp << "XREF-2.0.0.bin" << 1000 << int(Md5Right) << "";
    QTest::newRow("ESP .md5 missing") << esp << "XREF-2.0.0.bin" << 1000 << int(Md5None) << "the MD5 file is missing";
    QTest::newRow("ESP wrong .md5") << esp << "XREF-2.0.0.bin" << 1000 << int(Md5Wrong) << "the MD5 sum differs";
    QTest::newRow("ESP 256 bytes") << esp << "XREF-2.0.0.bin" << 256 << int(Md5Right)
                                   << "an image must be over 256 bytes";
    // The sum fits the bytes, so nothing but the file name inside the .md5 shows that the image
    // was made for another model.
    QTest::newRow("another model's image renamed") << esp << "XREF-2.0.0.bin" << 1000 << int(Md5OtherName)
                                                   << "the MD5 file is for XOTHER-2.0.0.bin";
    // 100 bytes are enough here: the rule of more than 256 bytes holds for images, not for
    // archives.
    QTest::newRow("OS right .md5") << os << "XREF-2.0.0.tar.gpg" << 100 << int(Md5Right) << "";
    QTest::newRow("OS .md5 missing") << os << "XREF-2.0.0.tar.gpg" << 100 << int(Md5None) << "the MD5 file is missing";
    QTest::newRow("OS wrong .md5") << os << "XREF-2.0.0.tar.gpg" << 100 << int(Md5Wrong) << "the MD5 sum differs";
}

void TestMyFlasherFtpUpdater::fileChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, md5);
    QFETCH(QString, reason);
    const QByteArray bytes = image(size, 3);
    // With false the rig writes no .md5 file, so the test can choose its content or leave it out.
    const QString path = m_rig.writeFirmware(name, bytes, false);
    QFile sum(path + ".md5");
    if (md5 != Md5None) {
        QVERIFY(sum.open(QIODevice::WriteOnly));
        if (md5 == Md5Right)
            sum.write(FlasherUpdateRig::md5Line(bytes, name));
        else if (md5 == Md5Wrong)
            sum.write(FlasherUpdateRig::md5Line(bytes + "x", name));
        else
            sum.write(FlasherUpdateRig::md5Line(bytes, "XOTHER-2.0.0.bin"));
        sum.close();
    }
    QByteArray read;
    QByteArray md5File;
    QString why;
    const bool ok = MyFlasherFtpUpdater::readCheckedFirmware(path, "XREF", MyFlasherFtpUpdater::FirmwareKind(kind), read,
                                                             md5File, why);
    QCOMPARE(why, reason);
    QCOMPARE(ok, reason.isEmpty());
    // After a refusal the output must be empty, so a caller that overlooks the result has no
    // unchecked bytes to send.
    QCOMPARE(read, ok ? bytes : QByteArray());
}

void TestMyFlasherFtpUpdater::oversizedFileIsNotRead_data()
{
    // Sparse files: the sizes cost no disk, and a check that read them would
    // take seconds and gigabytes.
    using Kind = MyFlasherFtpUpdater::FirmwareKind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");
    // 2147483648, one more than a signed 32-bit number holds. The archive row has exactly this
    // size and is already refused.
    const qint64 twoGiB = qint64(1) << 31;
    QTest::newRow("ESP image over 2 GB") << int(Kind::EspImage) << "XREF-2.0.0.bin" << twoGiB + 1 << "the file is too large";
    QTest::newRow("STM32 image over 2 GB") << int(Kind::Stm32Image) << "XREF-OS-STM32-v3-x.bin" << 3 * twoGiB
                                           << "the file is too large";
    QTest::newRow("OS archive of 2 GB") << int(Kind::OsArchive) << "XREF-2.0.0.tar.gpg" << twoGiB << "the file is too large";
    // 0x1000000 is 16777216, and the largest size that 24 bits can hold is 16777215.
    QTest::newRow("image one byte over 24 bits") << int(Kind::EspImage) << "XREF-2.0.0.bin" << qint64(0x1000000)
                                                 << "an image must fit 24 bits";
    // Readable, but no image: told from its size, not after reading its 256 MiB.
    QTest::newRow("STM32 image of 256 MiB") << int(Kind::Stm32Image) << "XREF-OS-STM32-v3-x.bin" << (qint64(256) << 20)
                                            << "an image must fit 24 bits";
}

void TestMyFlasherFtpUpdater::oversizedFileIsNotRead()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString path = m_rig.writeFirmware(name, image(300, 3), false);
    // Starts from 300 real bytes and grows the file without writing the rest. A file system that
    // refuses the size skips the row instead of failing it.
    if (!QFile::resize(path, size))
        QSKIP("this file system cannot hold a sparse file that large");
    QFile sum(path + ".md5");
    QVERIFY(sum.open(QIODevice::WriteOnly));
    // The sum of other content: a check that went on to the MD5 would give a different reason from
    // the one expected.
    sum.write(FlasherUpdateRig::md5Line("x", name));
    sum.close();
    QByteArray read;
    QByteArray md5File;
    QString why;
    // Reading the file would take its gigabytes at the peak of the memory in use.
    const qint64 peakBefore = TestMain::peakMemoryKb();
    QVERIFY(!MyFlasherFtpUpdater::readCheckedFirmware(path, "XREF", MyFlasherFtpUpdater::FirmwareKind(kind), read,
                                                      md5File, why));
    QCOMPARE(why, reason);
    QVERIFY(read.isEmpty());
    // Peak memory never falls, so the difference shows what the check added. The limit is 64 MiB,
    // where reading the 256 MiB image would need four times as much.
    const qint64 grown = TestMain::peakMemoryKb() - peakBefore;
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more at the peak").arg(grown)));
    QFile::remove(path);
}

void TestMyFlasherFtpUpdater::refusedFileSendsNothing_data()
{
    QTest::addColumn<QString>("row");
    QTest::newRow("STM32 name with capital V") << "stm32";
    QTest::newRow("ESP without .md5") << "esp";
    QTest::newRow("ESP 256-byte image") << "esp256";
    QTest::newRow("OS archive with a wrong .md5") << "os";
}

void TestMyFlasherFtpUpdater::refusedFileSendsNothing()
{
    QFETCH(QString, row);
    QBaseModule* module = nullptr;
    QString expectedError;
    if (row == "stm32") {
        module = m_rig.add(new QJalen02Module(Stm32Adr, QVersionNumber(1, 0)));
        // The file is there under a name with a capital V, so the refusal comes from the name
        // check and not from a missing file.
        m_rig.writeFirmware(stm32Name(module->getRefName(), 5).replace("-v5-", "-V5-"), image(1000, 1), false);
        expectedError = "Task error while updating %1";
    } else if (row.startsWith("esp")) {
        module = m_rig.add(new MyBato01Module(EspAdr, QVersionNumber(1, 0, 0)));
        m_rig.rig.master->addModule(EspAdr).esp = true;
        // Each row breaks one rule: "esp" has a good size and no .md5, "esp256" has its .md5 but
        // is one byte too small.
        m_rig.writeFirmware(module->getRefName() + "-2.0.0.bin", image(row == "esp" ? 1000 : 256, 1), row != "esp");
        // The STM32 path says "while updating", the other two "when updating"; both wordings are
        // compared in full.
        expectedError = "Task error when updating %1";
    } else {
        module = m_rig.add(new MyUpok02Module(Upok02Adr, QVersionNumber(1, 0, 0)));
        m_rig.rig.master->addModule(Upok02Adr);
        const QString path = m_rig.writeFirmware(module->getRefName() + "-2.0.0.tar.gpg", image(500, 1), false);
        QFile sum(path + ".md5");
        QVERIFY(sum.open(QIODevice::WriteOnly));
        sum.write(QByteArray(32, '0') + "\n");
        sum.close();
        expectedError = "Task error when updating %1";
    }
    m_rig.build();
    QVERIFY(m_rig.runOne(module));
    // The file is checked before the first frame, so a refused one leaves the module as it was.
    QCOMPARE(framesTo(*m_rig.rig.master, module->getAbsoluteAdr()), 0);
    QCOMPARE(m_rig.errors, QStringList{QString(expectedError).arg(module->getModuleNameWithAdr(false, false))});
    QCOMPARE(m_rig.warnings.size(), 1);
    // The text goes on with the reason in brackets, so just the beginning is compared.
    QVERIFY2(m_rig.warnings.first().startsWith("Error|The O.S. file can not be opened ("),
             qPrintable(m_rig.warnings.first()));
    // The manager has to be free again after a refusal, or the next task could not start.
    QCOMPARE(m_rig.rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(m_rig.updater->getUpdateState(), MyFlasherEnums::UpdateStateDone);
}

// ---- The update list ---------------------------------------------------------------------

void TestMyFlasherFtpUpdater::updateAllOrder()
{
    auto* a = m_rig.add(new QJalen02Module(Stm32Adr, QVersionNumber(1, 0)));
    auto* b = m_rig.add(new MyBato01Module(EspAdr, QVersionNumber(1, 0, 0)));
    auto* c = m_rig.add(new MyJerv04Module(0x54000300, QVersionNumber(1)));
    auto* d = m_rig.add(new QJalen02Module(Stm32BAdr, QVersionNumber(1, 0)));
    auto* e = m_rig.add(new MyBato01Module(EspBAdr, QVersionNumber(1, 0, 0)));
    m_rig.build();
    // Added with the kinds mixed, so the sorting has something to do: the STM32 modules go first,
    // d at 0x29000012 before a at 0x29000011, then the ESP modules b and e, and the network module
    // c last.
    for (QBaseModule* module : QList<QBaseModule*>{a, b, c, d, e})
        m_rig.updater->cb_addToUpdateList(module);
    m_rig.updater->sortListToUpdate();
    QCOMPARE(m_rig.updater->getListToUpdate(), (QList<QBaseModule*>{d, a, b, e, c}));

    // Run as sorted: without firmware files every task ends in error and the run goes on.
    m_rig.updater->cb_clearListToUpdate();
    // Filled again in the unsorted order, so the order of the errors shows that the run sorts the
    // list itself.
    for (QBaseModule* module : QList<QBaseModule*>{a, b, c, d, e})
        m_rig.updater->cb_addToUpdateList(module);
    QVERIFY(m_rig.runAll());
    // One error for each module, which makes an error's index the module's place in the run.
    QCOMPARE(m_rig.errors.size(), 5);
    QVERIFY(m_rig.errors.at(0).contains(d->getModuleNameWithAdr(false, false)));
    QVERIFY(m_rig.errors.at(1).contains(a->getModuleNameWithAdr(false, false)));
    QVERIFY(m_rig.errors.at(2).contains(b->getModuleNameWithAdr(false, false)));
    QVERIFY(m_rig.errors.at(3).contains(e->getModuleNameWithAdr(false, false)));
    QVERIFY(m_rig.errors.at(4).contains(c->getModuleNameWithAdr(false, false)));
    QVERIFY(!m_rig.updater->getIsUpdateAll());
}

void TestMyFlasherFtpUpdater::emptyListClosesAtOnce()
{
    m_rig.build();
    QSignalSpy buttons(m_rig.updater.get(), &MyFlasherFtpUpdater::setButtonBoxEnabled);
    QSignalSpy label(m_rig.updater.get(), &MyFlasherFtpUpdater::setStatAllLabel);
    QSignalSpy errorList(m_rig.updater.get(), &MyFlasherFtpUpdater::displayErrorList);
    QSignalSpy ends(m_rig.updater.get(), &MyFlasherFtpUpdater::updateEnd);
    // The spies are made before this call because most of the closing happens inside it: the
    // checks that follow run without the event loop.
    m_rig.updater->cb_startUpdateAll();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first().first().toBool(), true);
    QCOMPARE(label.first().first().toString(), QString());
    QCOMPARE(errorList.size(), 1);
    QCOMPARE(m_rig.listRefreshes, 1);
    // The run still counts as going on while the versions are refreshed; it ends with updateEnd,
    // which needs the event loop.
    QVERIFY(m_rig.updater->getIsUpdateAll());
    QVERIFY(m_rig.updater->isRefreshVersionRunning());
    QVERIFY(ends.wait(1000));
    QVERIFY(!m_rig.updater->getIsUpdateAll());
}

void TestMyFlasherFtpUpdater::moduleListedOnce()
{
    auto* a = m_rig.add(new QJalen02Module(Stm32Adr, QVersionNumber(1, 0)));
    m_rig.build();
    m_rig.updater->cb_addToUpdateList(a);
    m_rig.updater->cb_addToUpdateList(a);
    // The second call for the same module is ignored, so it is not flashed twice in one run.
    QCOMPARE(m_rig.updater->getListToUpdate(), QList<QBaseModule*>{a});
}

void TestMyFlasherFtpUpdater::updateThisModule()
{
    auto* a = m_rig.add(new QJalen02Module(Stm32Adr, QVersionNumber(1, 0)));
    m_rig.build();
    // The QVariant holds a pointer to this node, which therefore has to live as long as the calls
    // that use it.
    QNodeData node(a);
    QTest::ignoreMessage(QtWarningMsg, "Module not in update list");
    m_rig.updater->updateModule(QVariant::fromValue(&node));
    // The module is remembered as the one to update, but as it is not on the list no task starts.
    QCOMPARE(m_rig.updater->getModuleToUpdate(), a);
    QCOMPARE(m_rig.taskEnds, 0);

    QTest::ignoreMessage(QtWarningMsg, "Unable to get QNodeData");
    m_rig.updater->updateModule(QVariant());

    // From the action's record: the task starts (and, with no file, ends in error).
    m_rig.updater->cb_addToUpdateList(a);
    QObject action;
    // The slot reads the node from the "nodeData" property of the object that called it, so a
    // plain QObject can stand in for the menu action.
    action.setProperty("nodeData", QVariant::fromValue(&node));
    // The slot needs a real sender. Naming an object that had no name emits objectNameChanged
    // once, which serves as the click.
    QObject::connect(&action, &QObject::objectNameChanged, m_rig.updater.get(), &MyFlasherFtpUpdater::cb_updateModule);
    action.setObjectName("Update this module");
    // Checked without waiting: with no firmware file the task starts and ends within the slot's
    // call.
    QCOMPARE(m_rig.taskEnds, 1);
    QCOMPARE(m_rig.errors.size(), 1);
}

// ---- Each path end to end ----------------------------------------------------------------------

void TestMyFlasherFtpUpdater::stm32EndToEnd_data()
{
    QTest::addColumn<bool>("viaGateway");
    QTest::newRow("directly") << false;
    QTest::newRow("through the light-bus gateway") << true;
}

void TestMyFlasherFtpUpdater::stm32EndToEnd()
{
    QFETCH(bool, viaGateway);
    const quint32 address = viaGateway ? DriverAdr : Stm32Adr;
    auto* module = m_rig.add(new QJalen02Module(address, QVersionNumber(1, 0)));
    if (viaGateway) {
        auto* gateway = m_rig.add(new MyVedalo01Module(GatewayAdr, QVersionNumber(1, 0)));
        m_rig.rig.master->addModule(GatewayAdr).gateway = true;
        // The parent is what leads the update through the gateway.
        module->setParentModule(gateway);
    }
    FakeMaster::EmulatedModule& emulated = m_rig.rig.master->addModule(address, 4);
    // The version the emulated module will report in its hello; it matches the file, so the update
    // counts as successful.
    emulated.helloVersion = 7;
    const QByteArray bytes = image(3000, 7);
    m_rig.writeFirmware(stm32Name(module->getRefName(), 7), bytes, false);
    // The older file is written last, so taking the most recent file instead of the greatest
    // version would flash the wrong bytes.
    m_rig.writeFirmware(stm32Name(module->getRefName(), 6), image(3000, 6), false);
    m_rig.rig.project->setModified(false);
    m_rig.build();
    m_rig.updater->cb_addToUpdateList(module);
    QVERIFY(m_rig.runAll());
    QCOMPARE(m_rig.errors, QStringList());
    // The emulated memory may reach past the image, so just the first 3000 bytes are compared.
    QCOMPARE(m_rig.rig.master->emulatedModule(address)->program.left(bytes.size()), bytes);
    // The same bytes could have come on the direct way; the gateway's count proves the route.
    if (viaGateway)
        QVERIFY(m_rig.rig.master->emulatedModule(GatewayAdr)->relayed > 0);
    // The version is asked after the flashing, so the text may come later than the end of the run
    // and has to be waited for.
    QVERIFY(m_rig.waitVersionText(address, "Updated to version 7."));
    QCOMPARE(m_rig.versionColors.value(address), QString("green"));
    QCOMPARE(module->getVersion(), QVersionNumber(7));
    QVERIFY(m_rig.rig.project->isModified());
    QCOMPARE(m_rig.updater->getLastStatus(address)->getUpgradedVersionState(), MyFlasherEnums::VersionStateUpgraded);

    // Flashed again in the same opening: asked and shown again.
    m_rig.writeFirmware(stm32Name(module->getRefName(), 8), image(3000, 8), false);
    m_rig.rig.master->emulatedModule(address)->helloVersion = 8;
    // The module is not added again: it is still on the list from the first run.
    QVERIFY(m_rig.runAll());
    QCOMPARE(m_rig.errors, QStringList());
    QVERIFY(m_rig.waitVersionText(address, "Updated to version 8."));
    QCOMPARE(module->getVersion(), QVersionNumber(8));
}

void TestMyFlasherFtpUpdater::espEndToEnd()
{
    // Newer than the file to be sent, 2.1.0, so the result has to be told as a downgrade.
    auto* module = m_rig.add(new MyBato01Module(EspAdr, QVersionNumber(3, 0, 0)));
    FakeMaster::EmulatedModule& emulated = m_rig.rig.master->addModule(EspAdr);
    emulated.esp = true;
    emulated.versionText = "PROG C 2.1.0";
    const QByteArray bytes = image(1500, 9);
    m_rig.writeFirmware(module->getRefName() + "-2.1.0.bin", bytes);
    // Compared as text "10.0.0" would come before "2.1.0"; as version numbers it is the greater
    // one.
    m_rig.writeFirmware(module->getRefName() + "-10.0.0.bin", image(1500, 10), false);
    m_rig.rig.project->setModified(false);
    m_rig.build();
    m_rig.updater->cb_addToUpdateList(module);
    QVERIFY(m_rig.runAll());
    // The greatest version is 10.0.0, without its .md5: refused, nothing sent.
    QCOMPARE(m_rig.errors.size(), 1);
    // The refused file is not replaced by the older good one: the task ends and nothing is
    // flashed.
    QCOMPARE(framesTo(*m_rig.rig.master, EspAdr), 0);
    // With 10.0.0 gone, 2.1.0 is the greatest version left and has its .md5 file.
    QFile::remove(QIniSettings::getFirmwarePath() + "/" + module->getRefName() + "-10.0.0.bin");
    m_rig.errors.clear();
    QVERIFY(m_rig.runAll());
    QCOMPARE(m_rig.errors, QStringList());
    QCOMPARE(m_rig.rig.master->emulatedModule(EspAdr)->espImage, bytes);
    QVERIFY(m_rig.waitVersionText(EspAdr, "Downgraded to version 2.1.0."));
    QCOMPARE(module->getVersion(), QVersionNumber(2, 1, 0));
    QVERIFY(m_rig.rig.project->isModified());
    // Once the change is seen the module is not asked again.
    const auto questions = [this] {
        int count = 0;
        for (const FakeMasterFrame& frame : m_rig.rig.master->receivedFrames())
            count += frame.command == MyFrameDecEnum::COASKVERSION && frame.rxAddr == EspAdr ? 1 : 0;
        return count;
    };
    // Lets questions already on their way arrive before they are counted, or the later count could
    // differ without any new question.
    runForTreatComPc(30);
    const int asked = questions();
    // The timer's slot is called by hand, which spares the test the wait for three real periods.
    for (int i = 0; i < 3; ++i)
        m_rig.updater->cb_timer_refreshVersion();
    runForTreatComPc(30);
    QCOMPARE(questions(), asked);
}

void TestMyFlasherFtpUpdater::ftpEndToEndWithNotices()
{
    auto* upok = m_rig.add(new MyUpok02Module(Upok02Adr, QVersionNumber(1)));
    auto* jerv = m_rig.add(new MyJerv02Module(Jerv02Adr, QVersionNumber(1)));
    // For these modules the outcome is judged by the OS version, so both start from a known 1.0.0
    // below the version of their archive.
    upok->setOsVersion(QVersionNumber(1, 0, 0));
    jerv->setOsVersion(QVersionNumber(1, 0, 0));
    m_rig.rig.master->addModule(Upok02Adr).versionText = "PROG C 2.0.0";
    m_rig.rig.master->addModule(Jerv02Adr).versionText = "PROG C 3.0.0";
    // Size and content differ between the two, so an archive sent to the wrong module would be
    // noticed.
    const QByteArray upokArchive = image(40000, 93);
    const QByteArray jervArchive = image(30000, 82);
    m_rig.writeFirmware(upok->getRefName() + "-2.0.0.tar.gpg", upokArchive);
    m_rig.writeFirmware(jerv->getRefName() + "-3.0.0.tar.gpg", jervArchive);
    m_rig.rig.project->setModified(false);
    m_rig.build();
    m_rig.updater->cb_addToUpdateList(upok);
    m_rig.updater->cb_addToUpdateList(jerv);
    QVERIFY(m_rig.runAll());
    QCOMPARE(m_rig.errors, QStringList());

    // Archive and .md5 arrive byte-identical under the names the modules give.
    for (auto pair : {qMakePair(static_cast<MyBaseIpModule*>(upok), upokArchive),
                      qMakePair(static_cast<MyBaseIpModule*>(jerv), jervArchive)}) {
        // Asks each module for the names its files have on the device, which need not be those of
        // the local files.
        const MyBaseIpModule::FileLists names = pair.first->getNeededFileLists(
            true, {MyBaseIpModule::FileOsArchive, MyBaseIpModule::FileOsArchiveMd5});
        const QString archiveName = names.value(MyBaseIpModule::FileOsArchive).second;
        const QString md5Name = names.value(MyBaseIpModule::FileOsArchiveMd5).second;
        QString archivePath;
        QString md5Path;
        for (const QString& path : m_rig.receiver->paths()) {
            // The receiver's paths include the folder. The slash before the name keeps it from
            // matching the tail of a longer one.
            if (path.endsWith("/" + archiveName))
                archivePath = path;
            if (path.endsWith("/" + md5Name))
                md5Path = path;
        }
        QVERIFY2(m_rig.receiver->file(archivePath) == pair.second, qPrintable(archiveName));
        // The .md5 file is sent unchanged, so it still lists the archive under its local name.
        const QString localName = pair.first->getRefName() + (pair.first == upok ? "-2.0.0.tar.gpg" : "-3.0.0.tar.gpg");
        QCOMPARE(m_rig.receiver->file(md5Path), FlasherUpdateRig::md5Line(pair.second, localName));
    }
    // The notices at the end of the run, the most recent (82) first.
    QCOMPARE(m_rig.warnings.size(), 2);
    QVERIFY(m_rig.warnings.at(0).startsWith("Update in progress...|Update of XJERV02 is starting. Please wait 20-30"));
    QVERIFY(m_rig.warnings.at(0).contains("Ambervault will be disconnected from the XJERV02"));
    QCOMPARE(m_rig.warnings.at(1), QString("Update in progress...|Update of XUPOK02 is starting. Please wait 15 minutes "
                                           "until update is done.<br><font color=red>Please do not power off XUPOK02 or "
                                           "send the update again to it !</font>"));

    // The module installs, restarts, and is asked its version.
    for (const char* text : {"Archive uncompress in progress", "Installing rootfs", "System is running"})
        upok->setUpdateStatus(QByteArray(text));
    // The three status texts walk the module through its installation, and the last one, "System
    // is running", counts as the restart.
    QCOMPARE(m_rig.updater->getLastStatus(Upok02Adr)->getLastStatusStep(), MyFlasherEnums::ModuleStateRestarted);
    QVERIFY(m_rig.waitVersionText(Upok02Adr, "Updated to version 2.0.0."));
    QCOMPARE(upok->getOsVersion(), QVersionNumber(2, 0, 0));
    // A new OS version is no change to the project, while the other two paths store a module
    // version and mark it modified.
    QVERIFY(!m_rig.rig.project->isModified());
}

// Each path's end puts the module's outcome on the status line, which would
// otherwise keep "Updating O.S. of ..." once the update is over.
void TestMyFlasherFtpUpdater::osUpdateEndIsTold_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("bus module, flashed through its master") << "stm32";
    QTest::newRow("bus module with its own network image") << "esp";
    QTest::newRow("network module, archive by file transfer") << "ftp";
}

void TestMyFlasherFtpUpdater::osUpdateEndIsTold()
{
    QFETCH(QString, path);
    QBaseModule* module = nullptr;
    if (path == "stm32") {
        module = m_rig.add(new QJalen02Module(Stm32Adr, QVersionNumber(1, 0)));
        m_rig.rig.master->addModule(Stm32Adr, 4).helloVersion = 7;
        m_rig.writeFirmware(stm32Name(module->getRefName(), 7), image(3000, 7), false);
    } else if (path == "esp") {
        module = m_rig.add(new MyBato01Module(EspAdr, QVersionNumber(3, 0, 0)));
        FakeMaster::EmulatedModule& emulated = m_rig.rig.master->addModule(EspAdr);
        emulated.esp = true;
        emulated.versionText = "PROG C 2.1.0";
        m_rig.writeFirmware(module->getRefName() + "-2.1.0.bin", image(1500, 9));
    } else {
        auto* upok = m_rig.add(new MyUpok02Module(Upok02Adr, QVersionNumber(1)));
        upok->setOsVersion(QVersionNumber(1, 0, 0));
        m_rig.rig.master->addModule(Upok02Adr).versionText = "PROG C 2.0.0";
        m_rig.writeFirmware(upok->getRefName() + "-2.0.0.tar.gpg", image(40000, 93));
        module = upok;
    }
    m_rig.build();
    // Connected before the run, because what counts is the last of its texts.
    QSignalSpy status(m_rig.updater.get(), &MyFlasherFtpUpdater::updateStatus);
    m_rig.updater->cb_addToUpdateList(module);
    QVERIFY(m_rig.runAll());
    QCOMPARE(m_rig.errors, QStringList());
    QVERIFY(!status.isEmpty());
    // The outcome has to come last: any progress text after it would stay on the status line.
    QCOMPARE(status.last().at(0).toString(),
             "The O.S. of " + module->getModuleNameWithAdr(false, false) + " is updated.");
}

void TestMyFlasherFtpUpdater::interruptions_data()
{
    // %1 in the error is the module's name, filled in by the test. A * at the end means that just
    // the text before it is compared.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("error");
    // Each error names what the task met first, where it knows.
    QTest::newRow("CONACK at erase") << int(NackAtErase)
                                     << "Task error while updating %1: the module refused the request (error 12)";
    QTest::newRow("all chunk acks dropped") << int(ChunkAcksDropped)
                                            << "Command timeout while updating %1: the module did not answer";
    // Told at once, not once the chunk's retries ran out.
    QTest::newRow("link closed mid-body") << int(LinkClosedMidBody)
                                          << "Task error while updating %1: the connection to the master was lost";
    QTest::newRow("stop mid-chunk") << int(StopMidChunk) << "Task aborted while updating %1";
    QTest::newRow("ESP validation refused") << int(EspValidationRefused)
                                            << "Task error when updating %1: the module refused the request (error 12)";
    QTest::newRow("STOR refused") << int(StoreRefused) << "Task error when updating %1: Error while uploading ftp://*";
    QTest::newRow("stop mid-upload") << int(StopMidUpload) << "Task aborted when updating %1";
    // The archive goes to the module itself; its update still ends with the master's connection.
    QTest::newRow("link closed mid-upload") << int(LinkClosedMidUpload)
                                            << "Task error when updating %1: the connection to the master was lost";
    QTest::newRow("file missing") << int(FileMissing) << "Task aborted when updating %1";
    QTest::newRow(".md5 mismatch") << int(Md5Mismatch) << "Task error when updating %1";
}

void TestMyFlasherFtpUpdater::interruptions()
{
    QFETCH(int, fault);
    QFETCH(QString, error);
    FakeMaster& master = *m_rig.rig.master;
    QBaseModule* module = nullptr;
    QString archivePath;
    QByteArray archive;
    const bool stm32 = fault <= StopMidChunk;
    if (stm32) {
        module = m_rig.add(new QJalen02Module(Stm32Adr, QVersionNumber(1, 0)));
        master.addModule(Stm32Adr, 4).helloVersion = 9;
        m_rig.writeFirmware(stm32Name(module->getRefName(), 9), image(4000, 1), false);
        // A small buffer splits the 4000 bytes over several writes, so there is a second chunk for
        // the faults in the middle of the body.
        m_rig.rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(600);
    } else if (fault == EspValidationRefused) {
        module = m_rig.add(new MyBato01Module(EspAdr, QVersionNumber(1, 0, 0)));
        master.addModule(EspAdr).esp = true;
        master.emulatedModule(EspAdr)->espRefuseValidation = true;
        m_rig.writeFirmware(module->getRefName() + "-2.0.0.bin", image(2000, 2));
    } else {
        module = m_rig.add(new MyUpok02Module(Upok02Adr, QVersionNumber(1)));
        master.addModule(Upok02Adr);
        // 4 MiB keep the transfer running after its first progress signal, which gives the stop or
        // the lost link something to interrupt. The other faults do not need the size.
        archive = image(fault == StopMidUpload || fault == LinkClosedMidUpload ? 4 * 1024 * 1024 : 5000, 3);
        archivePath = m_rig.writeFirmware(module->getRefName() + "-2.0.0.tar.gpg", archive);
    }
    // A module after it: the run goes on to it.
    auto* next = m_rig.add(new MyBato01Module(EspBAdr, QVersionNumber(1, 0, 0)));
    master.addModule(EspBAdr).esp = true;
    const QByteArray nextImage = image(1200, 4);
    m_rig.writeFirmware(next->getRefName() + "-2.0.0.bin", nextImage);
    m_rig.build();

    // Counts chunks or progress signals, depending on the fault. The lambdas hold it by reference,
    // so it must live until the hook is disconnected.
    int writes = 0;
    QMetaObject::Connection hook;
    switch (fault) {
    case NackAtErase:
        // Refuses the erase request, the first of the expected texts with error 12.
        master.setCommandFault(MyFrameDecEnum::COERASEMEM, FakeMaster::nack(quint8(MyFrameDecEnum::ERRFORMAT)));
        break;
    case ChunkAcksDropped:
        // Every chunk to the STM32 module, and nothing of the next module.
        hook = connect(&master, &FakeMaster::frameReceived, this, [&](FakeMasterFrame frame) {
            // A fault covers one frame, so it is set again at each chunk, repeated ones included.
            // The address keeps the next module, which must still succeed, out of it.
            if (frame.command == MyFrameDecEnum::COWRITEMEM && frame.rxAddr == Stm32Adr)
                master.setNextFramesFault(1, FakeMaster::drop());
        });
        break;
    case LinkClosedMidBody:
    case StopMidChunk:
        hook = connect(&master, &FakeMaster::frameReceived, this, [&](FakeMasterFrame frame) {
            // The counter is tested last, so it grows just for chunks to the STM32 module. It
            // passes 2 once, and the fault therefore strikes a single time.
            if (frame.command != MyFrameDecEnum::COWRITEMEM || frame.rxAddr != Stm32Adr || ++writes != 2)
                return;
            if (fault == LinkClosedMidBody) {
                master.closeAll();
            } else {
                // The answer is held back for 100 ms, so the stop arrives while the chunk is still
                // unanswered.
                master.setNextFramesFault(1, FakeMaster::delay(100));
                m_rig.updater->stopUpdate();
            }
        });
        break;
    case StoreRefused:
        m_rig.receiver->setRefuseStore(true);
        break;
    case StopMidUpload:
    case LinkClosedMidUpload:
        // At the first progress of the archive's upload.
        hook = connect(m_rig.rig.manager.get(), &MyTreatComPc::subtask_upDateProcent, this, [&] {
            // Acts on the first progress and lets the later ones pass, so the stop is not
            // repeated.
            if (writes++ != 0)
                return;
            if (fault == LinkClosedMidUpload)
                master.closeAll();
            else
                m_rig.updater->stopUpdate();
        });
        break;
    case FileMissing:
        // Moves just the archive out of the firmware folder; its .md5 stays behind.
        QVERIFY(QFile::rename(archivePath, m_rig.rig.root->path() + "/away"));
        break;
    case Md5Mismatch: {
        // The braces end the life of the file object at the break, which closes it and puts the
        // wrong sum on disk before the run.
        QFile sum(archivePath + ".md5");
        QVERIFY(sum.open(QIODevice::WriteOnly));
        sum.write(FlasherUpdateRig::md5Line(archive + "x", QFileInfo(archivePath).fileName()));
        break;
    }
    // The refused ESP validation needs nothing here: it was set on the emulated module when that
    // was added.
    default:
        break;
    }
    m_rig.updater->cb_addToUpdateList(module);
    m_rig.updater->cb_addToUpdateList(next);
    QVERIFY(m_rig.runAll(30000));
    // Removed before the second run, in which the dropped acknowledgements would otherwise start
    // again.
    disconnect(hook);
    const bool linkClosed = fault == LinkClosedMidBody || fault == LinkClosedMidUpload;
    if (linkClosed) {
        // The next module met the closed link too; the run still ended.
        QVERIFY(m_rig.errors.size() >= 1);
        QCOMPARE(m_rig.errors.first(), error.arg(module->getModuleNameWithAdr(false, false)));
    } else {
        // The FTP server's own words end its row.
        const QString expected = error.arg(module->getModuleNameWithAdr(false, false));
        // One error, from the module with the fault, and below it the proof that the run went on:
        // the next module got its whole image.
        QCOMPARE(m_rig.errors.size(), 1);
        if (expected.endsWith(QLatin1Char('*')))
            QVERIFY2(m_rig.errors.first().startsWith(expected.chopped(1)), qPrintable(m_rig.errors.first()));
        else
            QCOMPARE(m_rig.errors.first(), expected);
        QCOMPARE(master.emulatedModule(EspBAdr)->espImage, nextImage);
    }
    if (fault == FileMissing)
        // No archive of the model is found at all (its .md5 alone does not count).
        QCOMPARE(m_rig.infos, QStringList{"Firmware file not found : "});

    // With the link closed the module cannot be asked for its state, so that row is left out.
    if (stm32 && fault != LinkClosedMidBody) {
        // Left in its loader: shown so, still listed, and flashed again from there.
        QVERIFY(m_rig.waitVersionText(Stm32Adr, "The module is either in loader mode or currently updating."));
        QVERIFY(m_rig.updater->getListToUpdate().contains(module));
    }

    // The fault mended, a second run succeeds.
    master.clearFaults();
    m_rig.receiver->setRefuseStore(false);
    // Only the faults that closed the master's connections need it opened again.
    if (linkClosed)
        QVERIFY(m_rig.reopen());
    if (fault == EspValidationRefused)
        master.emulatedModule(EspAdr)->espRefuseValidation = false;
    if (fault == FileMissing)
        QVERIFY(QFile::rename(m_rig.rig.root->path() + "/away", archivePath));
    // Writing the archive again also writes a matching .md5 file.
    if (fault == Md5Mismatch)
        m_rig.writeFirmware(QFileInfo(archivePath).fileName(), archive);
    // The errors of the first run would otherwise still be in the list compared below.
    m_rig.errors.clear();
    // Leaves the module after it out, so the second run is about the repaired one alone.
    m_rig.updater->cb_clearListToUpdate();
    m_rig.updater->cb_addToUpdateList(module);
    QVERIFY(m_rig.runAll(30000));
    QCOMPARE(m_rig.errors, QStringList());
    // Each path has its own proof: the version reported for STM32, a single accepted validation
    // for ESP, as the refused one does not count, and for file transfer at least two stored files,
    // the archive and its .md5.
    if (stm32)
        QVERIFY(m_rig.waitVersionText(Stm32Adr, "Updated to version 9."));
    else if (fault == EspValidationRefused)
        QCOMPARE(master.emulatedModule(EspAdr)->espValidations, 1);
    else
        QVERIFY(m_rig.receiver->paths().size() >= 2);
}

void TestMyFlasherFtpUpdater::moduleWithoutPathEndsItsTask()
{
    // A virtual touch screen takes no path; the run must not hang on it.
    auto* screen = m_rig.add(new QXolm02Module(QBaseModuleDefs::XOLM02, 0x32000051, QVersionNumber(200), QVersionNumber(1)));
    auto* next = m_rig.add(new MyBato01Module(EspAdr, QVersionNumber(1, 0, 0)));
    m_rig.build();
    // The test makes sense only if none of the three ways is open to this module, so that is
    // checked first.
    QVERIFY(!screen->isStm32Updatable() && !screen->isTcpUpdatable() && !screen->isFtpUpdatable());
    m_rig.updater->cb_addToUpdateList(screen);
    m_rig.updater->cb_addToUpdateList(next);
    QTest::ignoreMessage(QtWarningMsg, "Start of update of unhandled stuff !");
    QVERIFY(m_rig.runAll());
    // The screen fails for want of a path, the next module for want of a firmware file. The second
    // error shows that the run went past the first.
    QCOMPARE(m_rig.errors.size(), 2);
    QCOMPARE(m_rig.errors.first(), "No firmware update path for " + screen->getModuleNameWithAdr(false, false));
}

void TestMyFlasherFtpUpdater::projectFileUpload_data()
{
    QTest::addColumn<bool>("withMd5");
    QTest::newRow("project file and its .md5") << true;
    QTest::newRow(".md5 missing") << false;
}

void TestMyFlasherFtpUpdater::projectFileUpload()
{
    QFETCH(bool, withMd5);
    auto* upok = m_rig.add(new MyUpok02Module(Upok02Adr, QVersionNumber(1)));
    m_rig.rig.master->addModule(Upok02Adr);
    m_rig.build();
    const QByteArray project = image(7000, 5);
    const QString path = m_rig.writeFirmware("site.obx", project, withMd5);
    // The .md5 path is named in both rows; in the second one there is no file behind it, which is
    // the case to be tested.
    m_rig.updater->setSourceFileList({{MyBaseIpModule::FileProject, path}, {MyBaseIpModule::FileProjectMd5, path + ".md5"}});
    // Each pair holds the target address and the name on the device, so site.obx is to arrive as
    // zv.obx.
    m_rig.updater->setDestFileList({{MyBaseIpModule::FileProject, qMakePair(QString("ftp://module"), QString("zv.obx"))},
                                    {MyBaseIpModule::FileProjectMd5,
                                     qMakePair(QString("ftp://module"), QString("zv.obx.md5"))}});
    // This upload does not go through the update list, so the module is set by hand, and before
    // the start.
    m_rig.updater->setModuleToUpdate(upok);
    m_rig.updater->startProjectFileUpload();
    QVERIFY(waitForTreatComPc([&] { return m_rig.taskEnds > 0; }, 20000));
    QCOMPARE(m_rig.rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    // Checked in both rows: the project file has arrived even where the missing .md5 then ends the
    // task in error.
    QCOMPARE(m_rig.receiver->file("/public/zv.obx"), project);
    if (withMd5) {
        // The sum is still listed under site.obx, although the project file is called zv.obx on
        // the module.
        QCOMPARE(m_rig.receiver->file("/public/zv.obx.md5"), FlasherUpdateRig::md5Line(project, "site.obx"));
        QCOMPARE(m_rig.errors, QStringList());
    } else {
        QCOMPARE(m_rig.warnings, QStringList{"Error|The OBX MD5 file was not found (" + path + ".md5)"});
        QCOMPARE(m_rig.errors, QStringList{"Error when updating " + upok->getModuleNameWithAdr(false, false)});
    }
    // The state is the same after success and after the error, so it tells that the task is over
    // and not how it went.
    QCOMPARE(m_rig.updater->getUpdateState(), MyFlasherEnums::UpdateStateDone);
}

AMBERVAULT_TEST_GUILESS(TestMyFlasherFtpUpdater)
#include "tst_myflasherftpupdater.moc"
