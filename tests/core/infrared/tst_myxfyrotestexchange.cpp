#include "core/infrared/myxfyrotestexchange.h"
#include "core/io/qfyroio.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/objects/mycodeirclass.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QtTest>

namespace XfyroTestTest {

MyCodeIrClass playCode(const QString& name, const QByteArray& words, int offset)
{
    MyCodeIrClass code;
    code.setName(name);
    code.setIrData(words);
    code.setOffset(offset);
    return code;
}

struct PlayRig
{
    bool start()
    {
        if (!com.create(true))
            return false;
        module = dynamic_cast<QFyroModule*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x511, QVersionNumber(1)));
        if (!module)
            return false;
        code = playCode(QStringLiteral("Volume up"), QByteArray::fromHex("10002000"), 0x0103);
        const int id = com.project->getGlobalData().addIrCode(code);
        code.setId(id);
        static_cast<QFyroIo*>(module->getIo(1))->addIrcodeIo(id);
        com.master->addModule(module->getAbsoluteAdr());
        if (!com.open())
            return false;
        test = std::make_unique<MyXfyroTestExchange>(module, com.manager.get());
        return true;
    }
    FakeMaster::EmulatedModule* emitter() { return com.master->emulatedModule(module->getAbsoluteAdr()); }

    TestTreatComPcRig com;
    QFyroModule* module = nullptr;
    MyCodeIrClass code;
    std::unique_ptr<MyXfyroTestExchange> test;
};

} // namespace XfyroTestTest

using namespace XfyroTestTest;

class TestMyXfyroTestExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestTreatComPcRig::registerTypes(); }

    void playData_data()
    {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("slot 1 on output 0") << 0 << 0 << 1 << QByteArray::fromHex("00002300010000");
        QTest::newRow("slot 200 on output 2") << 7 << 2 << 200 << QByteArray::fromHex("07022300c80000");
        QTest::newRow("sequence 255") << 255 << 1 << 3 << QByteArray::fromHex("ff012300030000");
    }
    void playData()
    {
        QFETCH(int, sequence);
        QFETCH(int, output);
        QFETCH(int, slot);
        QFETCH(QByteArray, data);
        QCOMPARE(MyXfyroTestExchange::playData(quint8(sequence), quint8(output), quint16(slot)), data);
    }

    void imageFor_data()
    {
        QTest::addColumn<bool>("codesAdded");
        QTest::addColumn<int>("slot");
        QTest::newRow("no code added: full image, the whole 16-bit table offset") << false << 0x0103;
        QTest::newRow("a code added: temporary image, slot 1") << true << 1;
    }
    void imageFor()
    {
        QFETCH(bool, codesAdded);
        QFETCH(int, slot);
        PlayRig rig;
        QVERIFY(rig.start());
        quint16 chosen = 0;
        const QByteArray image =
            MyXfyroTestExchange::imageFor(rig.module, rig.com.project.get(), rig.code, 1, codesAdded, chosen);
        QCOMPARE(int(chosen), slot);
        QCOMPARE(image, codesAdded ? QFyroModule::getTemporaryIrTable(rig.code, 1)
                                   : rig.module->getFatAndCodeTable(rig.com.project.get()));
    }

    // The image reaches the module's memory, then the slot is played on the
    // output; the sequence number grows by one at each play.
    void writesThenPlays()
    {
        PlayRig rig;
        QVERIFY(rig.start());
        rig.test->setSequenceNumber(255);
        QSignalSpy messages(rig.test.get(), &MyXfyroTestExchange::statusMessage);
        QSignalSpy played(rig.test.get(), &MyXfyroTestExchange::played);
        const QByteArray image = QFyroModule::getTemporaryIrTable(rig.code, 1);
        QCOMPARE(rig.test->start(image, 1, 1), MyTreatComPc::ComSuccess);
        QVERIFY(rig.test->isWaitingWrite());
        QVERIFY(waitForTreatComPc([&]() { return played.size() == 1; }, 5000));
        QCOMPARE(rig.emitter()->irMemory.left(image.size()), image);
        QCOMPARE(rig.emitter()->irActions, QList<QByteArray>{QByteArray::fromHex("ff012300010000")});
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0).first().toString(), QStringLiteral("Checking IR code"));
        QCOMPARE(messages.at(1).first().toString(), QStringLiteral("Testing IR code"));
        QVERIFY(!rig.test->isWaitingWrite());
        QVERIFY(!rig.test->isWaitingPlay());

        QCOMPARE(rig.test->start(image, 1, 1), MyTreatComPc::ComSuccess);
        QVERIFY(waitForTreatComPc([&]() { return played.size() == 2; }, 5000));
        QCOMPARE(rig.emitter()->irActions.last(), QByteArray::fromHex("00012300010000"));
    }

    // A code at table offset 300 plays slot 300, its high byte in byte 3.
    void playsTheWholeSlot()
    {
        PlayRig rig;
        QVERIFY(rig.start());
        rig.code.setOffset(300);
        QSignalSpy played(rig.test.get(), &MyXfyroTestExchange::played);
        quint16 slot = 0;
        const QByteArray image =
            MyXfyroTestExchange::imageFor(rig.module, rig.com.project.get(), rig.code, 1, false, slot);
        QCOMPARE(int(slot), 300);
        QCOMPARE(rig.test->start(image, 1, slot), MyTreatComPc::ComSuccess);
        QVERIFY(waitForTreatComPc([&]() { return played.size() == 1; }, 5000));
        QCOMPARE(rig.emitter()->irActions.last().mid(1), QByteArray::fromHex("0123012c0000"));
        QCOMPARE(int(rig.test->getTestSlot()), 300);
    }

    void writeTimeoutPlaysNothing()
    {
        PlayRig rig;
        QVERIFY(rig.start());
        rig.emitter()->silent = true;
        QSignalSpy messages(rig.test.get(), &MyXfyroTestExchange::statusMessage);
        QSignalSpy failed(rig.test.get(), &MyXfyroTestExchange::failed);
        QTest::ignoreMessage(QtWarningMsg, "task aborted");
        QCOMPARE(rig.test->start(QFyroModule::getTemporaryIrTable(rig.code, 1), 1, 1), MyTreatComPc::ComSuccess);
        QVERIFY(waitForTreatComPc([&]() { return !rig.test->isWaitingWrite(); }, 5000));
        // The status line is cleared and the failure told.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last().first().toString(), QString());
        QCOMPARE(failed.size(), 1);
        QVERIFY(!rig.test->isWaitingPlay());
        QVERIFY(rig.emitter()->irActions.isEmpty());
    }

    // A module marked away is refused: no end would come, so the test stops.
    void refusedWriteStops()
    {
        PlayRig rig;
        QVERIFY(rig.start());
        rig.module->setAway(true);
        QSignalSpy messages(rig.test.get(), &MyXfyroTestExchange::statusMessage);
        QVERIFY(rig.test->start(QFyroModule::getTemporaryIrTable(rig.code, 1), 1, 1) != MyTreatComPc::ComSuccess);
        QVERIFY(!rig.test->isWaitingWrite());
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last().first().toString(), QString());
    }
};

AMBERVAULT_TEST_GUILESS(TestMyXfyroTestExchange)
#include "tst_myxfyrotestexchange.moc"
