#include "core/lcd/myvokendatawriter.h"
#include "vokentaskrig.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QtTest>

class TstMyVokenDataWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writesInChunks_data();
    void writesInChunks();
    void refusesBeforeSending_data();
    void refusesBeforeSending();

private:
    TestTreatComPcRig m_rig;
};

void TstMyVokenDataWriter::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyVokenDataWriter::init()
{
    QVERIFY(vokentaskrig::open(m_rig));
}

void TstMyVokenDataWriter::cleanup()
{
    m_rig.destroy();
}

void TstMyVokenDataWriter::writesInChunks_data()
{
    QTest::addColumn<quint32>("module");
    QTest::addColumn<quint32>("base");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<quint32>>("addresses");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QStringList>("infos");
    QTest::newRow("2500 bytes at 0xF0000")
        << vokentaskrig::Jalen << 0xF0000u << 2500 << QList<quint32> {0xF0000, 0xF0400, 0xF0800}
        << QList<int> {1024, 1024, 452}
        << QStringList {"Writing address 0x000f0000 (0%) ...", "Writing address 0x000f0400 (40%) ...",
                        "Writing address 0x000f0800 (81%) ..."};
    QTest::newRow("exactly 1024 bytes") << vokentaskrig::Voken << 0x170000u << 1024 << QList<quint32> {0x170000}
                                        << QList<int> {1024}
                                        << QStringList {"Writing address 0x00170000 (0%) ..."};
    QTest::newRow("one byte") << vokentaskrig::Voken << 0x178000u << 1 << QList<quint32> {0x178000} << QList<int> {1}
                              << QStringList {"Writing address 0x00178000 (0%) ..."};
}

void TstMyVokenDataWriter::writesInChunks()
{
    QFETCH(quint32, module);
    QFETCH(quint32, base);
    QFETCH(int, size);
    QFETCH(QList<quint32>, addresses);
    QFETCH(QList<int>, lengths);
    QFETCH(QStringList, infos);
    const QByteArray data = vokentaskrig::pattern(size, 5);
    MyVokenDataWriter writer(nullptr, *m_rig.manager);
    QSignalSpy infoSpy(&writer, &MyVokenDataWriter::info);
    QSignalSpy progressSpy(&writer, &MyVokenDataWriter::progress);
    QSignalSpy successSpy(&writer, &MyVokenDataWriter::success);

    QCOMPARE(writer.writeData(module, base, data), MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return successSpy.size() == 1; }, vokentaskrig::Wait));

    const QList<FakeMasterFrame> frames = vokentaskrig::framesTo(m_rig, module, MyFrameDecEnum::COWRITEMEMEXT);
    QCOMPARE(frames.size(), addresses.size());
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(vokentaskrig::read24(frames.at(i).data, 0), addresses.at(i));
        QCOMPARE((quint8(frames.at(i).data.at(3)) << 8) | quint8(frames.at(i).data.at(4)), lengths.at(i));
        QCOMPARE(frames.at(i).data.size(), 5 + lengths.at(i));
    }
    const FakeMasterFrame& first = frames.first();
    QCOMPARE(first.data.left(3), QByteArray(1, char(base >> 16)) + char(base >> 8) + char(base));
    QCOMPARE(int(first.sendMode), 1);
    QVERIFY(first.ackRequested);
    QCOMPARE(int(first.addressFormat), 0x18);
    QCOMPARE(int(first.priority), 0x20);
    QCOMPARE(int(first.txType), int(m_rig.manager->getPcComType()));
    QCOMPARE(first.txAddr, 0u);

    QStringList shown;
    for (const QList<QVariant>& info : infoSpy) {
        shown << info.at(0).toString();
        QVERIFY(!info.at(1).toBool());
    }
    QCOMPARE(shown, infos);
    QCOMPARE(progressSpy.first(), (QList<QVariant> {0, size}));
    QCOMPARE(progressSpy.last(), (QList<QVariant> {size, size}));
    QCOMPARE(progressSpy.size(), frames.size() + 1);
    QCOMPARE(m_rig.master->emulatedModule(module)->flash.mid(int(base), size), data);
    // Nothing is sent after the last acknowledge.
    runForTreatComPc(300);
    QCOMPARE(vokentaskrig::framesTo(m_rig, module, MyFrameDecEnum::COWRITEMEMEXT).size(), frames.size());
    QCOMPARE(successSpy.size(), 1);
    QCOMPARE(writer.sendCommand(), MyTreatComPc::ComTaskNoDataFrame);
}

void TstMyVokenDataWriter::refusesBeforeSending_data()
{
    QTest::addColumn<quint32>("base");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("error");
    QTest::newRow("empty data") << 0xF0000u << 0 << int(MyTreatComPc::ComTaskNoDataFrame);
    QTest::newRow("past the 24-bit addresses") << 0xFFFF00u << 0x101 << int(MyTreatComPc::ComAddressOutOfRange);
}

void TstMyVokenDataWriter::refusesBeforeSending()
{
    QFETCH(quint32, base);
    QFETCH(int, size);
    QFETCH(int, error);
    MyVokenDataWriter writer(nullptr, *m_rig.manager);
    QSignalSpy infoSpy(&writer, &MyVokenDataWriter::info);
    QSignalSpy progressSpy(&writer, &MyVokenDataWriter::progress);
    QCOMPARE(int(writer.writeData(vokentaskrig::Jalen, base, vokentaskrig::pattern(size, 1))), error);
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QVERIFY(infoSpy.isEmpty());
    QVERIFY(progressSpy.isEmpty());
}

AMBERVAULT_TEST_GUILESS(TstMyVokenDataWriter)
#include "tst_myvokendatawriter.moc"
