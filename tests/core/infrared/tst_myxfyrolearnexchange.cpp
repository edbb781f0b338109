#include "core/infrared/myxfyroframes.h"
#include "core/infrared/myxfyrolearnexchange.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/objects/mycodeirclass.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QtTest>

namespace XfyroLearnTest {

// An infrared emitter of the project, emulated behind a fake master.
struct LearnRig
{
    bool start()
    {
        if (!com.create(true))
            return false;
        module = dynamic_cast<QFyroModule*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x411, QVersionNumber(1)));
        if (!module)
            return false;
        com.master->addModule(module->getAbsoluteAdr());
        if (!com.open())
            return false;
        learn = std::make_unique<MyXfyroLearnExchange>(module, com.manager.get());
        return true;
    }
    FakeMaster::EmulatedModule* emitter() { return com.master->emulatedModule(module->getAbsoluteAdr()); }
    bool waitIdle() const
    {
        return waitForTreatComPc([this]() { return learn->getLearnStep() == MyXfyroLearnExchange::LearnIdle; }, 3000);
    }

    TestTreatComPcRig com;
    QFyroModule* module = nullptr;
    std::unique_ptr<MyXfyroLearnExchange> learn;
};

QByteArray learnPacket(quint8 number, quint8 count, const QByteArray& words)
{
    return QByteArray(1, char(0x02)) + char(number) + char(count) + char(0) + words;
}

MyFrameDec learnFrameFrom(quint32 address, const QByteArray& data)
{
    MyFrameDec frame;
    frame.setAddresses(MyFrameDecEnum::TXRX_MODULE, address, MyFrameDecEnum::TXRX_PC, quint32(0));
    frame.setCommand(MyFrameDecEnum::COPARAMIRCODE, data);
    return frame;
}

} // namespace XfyroLearnTest

using namespace XfyroLearnTest;

class TestMyXfyroLearnExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestTreatComPcRig::registerTypes(); }

    void learntCodeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000 shows as 800") << QByteArray::fromHex("e803") << "00800 ";
        QTest::newRow("1 shows as 0") << QByteArray::fromHex("0100") << "00000 ";
        QTest::newRow("largest word") << QByteArray::fromHex("ffff") << "52428 ";
        QTest::newRow("odd last byte dropped") << QByteArray::fromHex("e80305") << "00800 ";
        QTest::newRow("two words") << QByteArray::fromHex("64000a00") << "00080 00008 ";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void learntCodeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(MyXfyroLearnExchange::learntCodeText(bytes), text);
    }

    void storedCodeTextShowsTheWords()
    {
        MyCodeIrClass code;
        code.setIrData(QByteArray::fromHex("7b00d011"));
        QCOMPARE(MyXfyroLearnExchange::storedCodeText(code), QStringLiteral("00123 04560 "));
    }

    void learnsACode_data()
    {
        QTest::addColumn<QList<QByteArray>>("packets");
        QTest::addColumn<QByteArray>("learnt");
        QTest::newRow("one packet")
            << QList<QByteArray>{learnPacket(1, 1, QByteArray::fromHex("e8030100"))} << QByteArray::fromHex("e8030100");
        QTest::newRow("three packets in arrival order")
            << QList<QByteArray>{learnPacket(1, 3, QByteArray::fromHex("0100")),
                                 learnPacket(2, 3, QByteArray::fromHex("0200")),
                                 learnPacket(3, 3, QByteArray::fromHex("0300"))}
            << QByteArray::fromHex("010002000300");
    }
    void learnsACode()
    {
        QFETCH(QList<QByteArray>, packets);
        QFETCH(QByteArray, learnt);
        LearnRig rig;
        QVERIFY(rig.start());
        rig.emitter()->irLearnPackets = packets;
        QSignalSpy texts(rig.learn.get(), &MyXfyroLearnExchange::codeTextChanged);
        QVERIFY(rig.learn->start());
        QVERIFY(rig.learn->isLearnMode());
        QVERIFY(rig.learn->isSubscribed());
        QVERIFY(rig.waitIdle());
        QVERIFY(rig.learn->isCodeReceived());
        QVERIFY(!rig.learn->isSubscribed());
        QCOMPARE(rig.learn->getLearntData(), learnt);
        QCOMPARE(rig.learn->getLastPacketNumber(), quint8(packets.size()));
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0).first().toString(),
                 QStringLiteral("Learning IR code from remote control \n\nPress a key on the remote control."));
        QCOMPARE(texts.at(1).first().toString(), MyXfyroLearnExchange::learntCodeText(learnt));
        QCOMPARE(rig.com.master->receivedFrames(MyFrameDecEnum::COREADLOCALADR).size(), 1);
        const QList<FakeMasterFrame> starts = rig.com.master->receivedFrames(MyFrameDecEnum::COPARAMIRCODE);
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first().data, QByteArray(1, char(0x01)));
        QVERIFY(starts.first().ackRequested);
    }

    // A new first packet replaces what an earlier learn left.
    void aNewLearnReplacesTheData()
    {
        LearnRig rig;
        QVERIFY(rig.start());
        rig.emitter()->irLearnPackets = {learnPacket(1, 1, QByteArray::fromHex("0a000b00"))};
        QVERIFY(rig.learn->start());
        QVERIFY(rig.waitIdle());
        rig.emitter()->irLearnPackets = {learnPacket(1, 1, QByteArray::fromHex("0c00"))};
        QVERIFY(rig.learn->start());
        QVERIFY(rig.waitIdle());
        QCOMPARE(rig.learn->getLearntData(), QByteArray::fromHex("0c00"));
    }

    // Learn pressed again while waiting for the key subscribes once: each
    // packet is appended once.
    void learningTwiceSubscribesOnce()
    {
        LearnRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.learn->start());
        QVERIFY(waitForTreatComPc([&]() { return rig.learn->getLearnStep() == MyXfyroLearnExchange::LearnWaitingKey; },
                                  3000));
        QVERIFY(rig.learn->start());
        QVERIFY(waitForTreatComPc([&]() { return rig.learn->getLearnStep() == MyXfyroLearnExchange::LearnWaitingKey; },
                                  3000));
        FakeMasterFrame packet;
        packet.addressFormat = 0x18;
        packet.txType = 3;
        packet.txAddr = rig.module->getAbsoluteAdr();
        packet.rxType = 2;
        packet.command = MyFrameDecEnum::COPARAMIRCODE;
        packet.data = learnPacket(1, 1, QByteArray::fromHex("2200"));
        rig.com.master->sendFrameToAll(packet);
        QVERIFY(rig.waitIdle());
        QCOMPARE(rig.learn->getLearntData(), QByteArray::fromHex("2200"));
        QCOMPARE(rig.emitter()->irLearnStarts, 2);
    }

    void noAnswerShowsTheModule()
    {
        LearnRig rig;
        QVERIFY(rig.start());
        rig.emitter()->silent = true;
        QSignalSpy texts(rig.learn.get(), &MyXfyroLearnExchange::codeTextChanged);
        QVERIFY(rig.learn->start());
        QVERIFY(rig.waitIdle());
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first().first().toString(),
                 QStringLiteral("No answer from %1.").arg(rig.module->getModuleNameWithAdr(false, false)));
        QVERIFY(rig.learn->isLearnMode());
        QVERIFY(!rig.learn->isCodeReceived());
        QVERIFY(!rig.learn->isSubscribed());
    }

    void notConnectedSendsNothing()
    {
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        auto* module = dynamic_cast<QFyroModule*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x412, QVersionNumber(1)));
        MyXfyroLearnExchange learn(module, com.manager.get());
        QVERIFY(!learn.start());
        QCOMPARE(learn.getLearnStep(), int(MyXfyroLearnExchange::LearnIdle));
        QVERIFY(!learn.isLearnMode());
    }

    // Only the module's own frames count.
    void keepsOnlyTheModulesFrames_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("kept");
        QTest::newRow("absolute, own") << 0x18 << true << true;
        QTest::newRow("absolute, other") << 0x18 << false << false;
        QTest::newRow("local, own") << 0x10 << true << true;
        QTest::newRow("local, other") << 0x10 << false << false;
        QTest::newRow("no address") << 0x00 << true << false;
        QTest::newRow("8-bit address") << 0x08 << true << false;
    }
    void keepsOnlyTheModulesFrames()
    {
        QFETCH(int, format);
        QFETCH(bool, own);
        QFETCH(bool, kept);
        QFyroModule module(0x25000411, QVersionNumber(1));
        module.setLocalAdr(0x31);
        MyFrameDec frame;
        switch (format) {
        case 0x18:
            frame.setAddresses(MyFrameDecEnum::TXRX_MODULE, quint32(own ? 0x25000411 : 0x25000412),
                               MyFrameDecEnum::TXRX_PC, quint32(0));
            break;
        case 0x10:
            frame.setAddresses(MyFrameDecEnum::TXRX_MODULE, quint16(own ? 0x31 : 0x32), MyFrameDecEnum::TXRX_PC,
                               quint16(0));
            break;
        case 0x08:
            frame.setAddresses(MyFrameDecEnum::TXRX_MODULE, quint8(0x31), MyFrameDecEnum::TXRX_PC, quint8(0));
            break;
        default:
            break;
        }
        QCOMPARE(MyXfyroFrames::isFromModule(frame, &module), kept);
    }

    // A packet from another module while waiting changes nothing.
    void ignoresAnotherModulesPacket()
    {
        LearnRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.learn->start());
        QVERIFY(waitForTreatComPc([&]() { return rig.learn->getLearnStep() == MyXfyroLearnExchange::LearnWaitingKey; },
                                  3000));
        rig.learn->cb_formXfyroTreatFrame(
            learnFrameFrom(rig.module->getAbsoluteAdr() + 1, learnPacket(1, 1, QByteArray::fromHex("0100"))));
        QCOMPARE(rig.learn->getLearnStep(), int(MyXfyroLearnExchange::LearnWaitingKey));
        QVERIFY(!rig.learn->isCodeReceived());
        rig.learn->cb_formXfyroTreatFrame(
            learnFrameFrom(rig.module->getAbsoluteAdr(), learnPacket(1, 1, QByteArray::fromHex("0100"))));
        QCOMPARE(rig.learn->getLearnStep(), int(MyXfyroLearnExchange::LearnIdle));
        QVERIFY(rig.learn->isCodeReceived());
    }

    // Packets out of order, past their count or past a code's size end the
    // learn with a message and keep no data.
    void refusesUnusablePackets_data()
    {
        QTest::addColumn<QList<QByteArray>>("packets");
        QTest::addColumn<QString>("warning");
        QTest::newRow("second before first") << QList<QByteArray>{learnPacket(2, 2, QByteArray::fromHex("0100"))}
                                             << "Learnt packet 2 of 2 refused (2 bytes)";
        QTest::newRow("third after first") << QList<QByteArray>{learnPacket(1, 3, QByteArray::fromHex("0100")),
                                                                learnPacket(3, 3, QByteArray::fromHex("0300"))}
                                           << "Learnt packet 3 of 3 refused (4 bytes)";
        QTest::newRow("more packets than announced") << QList<QByteArray>{learnPacket(3, 2, QByteArray::fromHex("0100"))}
                                                     << "Learnt packet 3 of 2 refused (2 bytes)";
        QTest::newRow("numbered 0") << QList<QByteArray>{learnPacket(0, 0, QByteArray::fromHex("0100"))}
                                    << "Learnt packet 0 of 0 refused (2 bytes)";
        QTest::newRow("too long") << QList<QByteArray>{learnPacket(1, 2, QByteArray(300, '\x01')),
                                                       learnPacket(2, 2, QByteArray(300, '\x02'))}
                                  << "Learnt packet 2 of 2 refused (600 bytes)";
    }
    void refusesUnusablePackets()
    {
        QFETCH(QList<QByteArray>, packets);
        QFETCH(QString, warning);
        LearnRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.learn->start());
        QVERIFY(waitForTreatComPc([&]() { return rig.learn->getLearnStep() == MyXfyroLearnExchange::LearnWaitingKey; },
                                  3000));
        QSignalSpy texts(rig.learn.get(), &MyXfyroLearnExchange::codeTextChanged);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        for (const QByteArray& packet : packets)
            rig.learn->cb_formXfyroTreatFrame(learnFrameFrom(rig.module->getAbsoluteAdr(), packet));
        QCOMPARE(rig.learn->getLearnStep(), int(MyXfyroLearnExchange::LearnIdle));
        QVERIFY(!rig.learn->isCodeReceived());
        QVERIFY(rig.learn->getLearntData().isEmpty());
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first().first().toString(),
                 QStringLiteral("The module sent an unusable code. Please learn the key again."));
    }

    // A time-out of a frame to another module leaves the learn waiting; one
    // of the module's own frames ends it.
    void onlyItsOwnTimeoutEndsTheLearn()
    {
        LearnRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.learn->start());
        QVERIFY(waitForTreatComPc([&]() { return rig.learn->getLearnStep() == MyXfyroLearnExchange::LearnWaitingKey; },
                                  3000));
        MyFrameDec other;
        other.setAddresses(MyFrameDecEnum::TXRX_PC, quint32(0), MyFrameDecEnum::TXRX_MODULE,
                           quint32(rig.module->getAbsoluteAdr() + 1));
        rig.learn->cb_formXfyroTimeout(other);
        QCOMPARE(rig.learn->getLearnStep(), int(MyXfyroLearnExchange::LearnWaitingKey));
        QVERIFY(rig.learn->isSubscribed());
        MyFrameDec own;
        own.setAddresses(MyFrameDecEnum::TXRX_PC, quint32(0), MyFrameDecEnum::TXRX_MODULE,
                         quint32(rig.module->getAbsoluteAdr()));
        rig.learn->cb_formXfyroTimeout(own);
        QCOMPARE(rig.learn->getLearnStep(), int(MyXfyroLearnExchange::LearnIdle));
    }
};

AMBERVAULT_TEST_GUILESS(TestMyXfyroLearnExchange)
#include "tst_myxfyrolearnexchange.moc"
