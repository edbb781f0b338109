#include "core/lcd/myvokeneraser.h"
#include "vokentaskrig.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QtTest>

using SectorHash = QHash<unsigned int, unsigned int>;
Q_DECLARE_METATYPE(SectorHash)

class TstMyVokenEraser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void singleAreaFormKeepsEarlierAreas();
    void erasesInAscendingOrder_data();
    void erasesInAscendingOrder();
    void refusesBeforeSending();

private:
    TestTreatComPcRig m_rig;
};

void TstMyVokenEraser::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyVokenEraser::init()
{
    QVERIFY(vokentaskrig::open(m_rig));
}

void TstMyVokenEraser::cleanup()
{
    m_rig.destroy();
}

void TstMyVokenEraser::singleAreaFormKeepsEarlierAreas()
{
    FakeMaster::EmulatedModule& module = *m_rig.master->emulatedModule(vokentaskrig::Voken);
    module.flash.fill('\0');
    MyVokenEraser eraser(nullptr, *m_rig.manager);
    QSignalSpy successSpy(&eraser, &MyVokenEraser::success);
    QSignalSpy infoSpy(&eraser, &MyVokenEraser::info);
    QSignalSpy progressSpy(&eraser, &MyVokenEraser::progress);

    QCOMPARE(eraser.erase(vokentaskrig::Voken, 0x160000, 64), MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return successSpy.size() == 1; }, vokentaskrig::Wait));
    QCOMPARE(m_rig.master->receivedFrames().size(), 1);
    m_rig.master->clearReceived();
    QCOMPARE(eraser.erase(vokentaskrig::Voken, 0x170000, 64), MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return successSpy.size() == 2; }, vokentaskrig::Wait));

    const QList<FakeMasterFrame> frames = vokentaskrig::framesTo(m_rig, vokentaskrig::Voken,
                                                                 MyFrameDecEnum::COERASEMEMEXT);
    QCOMPARE(frames.size(), 2);
    const QByteArray guard = MyFrameDecEnum::guardWord();
    QCOMPARE(guard.size(), 5);
    QCOMPARE(frames.at(0).data, guard + QByteArray::fromHex("40160000"));
    QCOMPARE(frames.at(1).data, guard + QByteArray::fromHex("40170000"));
    QCOMPARE(module.flash.mid(0x160000, 0x20000), QByteArray(0x20000, char(0xFF)));
    QCOMPARE(module.flash.at(0x15FFFF), '\0');
    QCOMPARE(module.flash.at(0x180000), '\0');
    QCOMPARE(infoSpy.last().at(0).toString(), QStringLiteral("Erasing address 0x00170000..."));
    QCOMPARE(progressSpy.last(), (QList<QVariant> {2, 2}));
    QCOMPARE(eraser.sendCommand(), MyTreatComPc::ComTaskNoDataFrame);
}

void TstMyVokenEraser::erasesInAscendingOrder_data()
{
    QTest::addColumn<SectorHash>("sectors");
    QTest::addColumn<QList<quint32>>("order");
    SectorHash little;
    little.insert(0x179000, 4);
    little.insert(0x178000, 4);
    QTest::newRow("little font of type 38") << little << QList<quint32> {0x178000, 0x179000};
    SectorHash many;
    for (quint32 address : {0x1F0000u, 0x0D0000u, 0x100000u, 0x0E0000u, 0x0F0000u})
        many.insert(address, 64);
    QTest::newRow("five areas") << many << QList<quint32> {0x0D0000, 0x0E0000, 0x0F0000, 0x100000, 0x1F0000};
}

void TstMyVokenEraser::erasesInAscendingOrder()
{
    QFETCH(SectorHash, sectors);
    QFETCH(QList<quint32>, order);
    MyVokenEraser eraser(nullptr, *m_rig.manager);
    QSignalSpy successSpy(&eraser, &MyVokenEraser::success);
    QCOMPARE(eraser.erase(vokentaskrig::Jalen, sectors), MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return successSpy.size() == 1; }, vokentaskrig::Wait));
    QList<quint32> erased;
    for (const auto& area : m_rig.master->emulatedModule(vokentaskrig::Jalen)->erases) {
        erased << area.first;
        QCOMPARE(area.second, sectors.value(area.first));
    }
    QCOMPARE(erased, order);
}

void TstMyVokenEraser::refusesBeforeSending()
{
    MyVokenEraser eraser(nullptr, *m_rig.manager);
    QSignalSpy infoSpy(&eraser, &MyVokenEraser::info);
    QCOMPARE(eraser.erase(vokentaskrig::Jalen, SectorHash()), MyTreatComPc::ComTaskNoDataFrame);
    QCOMPARE(eraser.sendCommand(), MyTreatComPc::ComTaskNoDataFrame);
    // An area running past the 24-bit addresses would wrap onto the start of the flash.
    QCOMPARE(eraser.erase(vokentaskrig::Jalen, 0xFF8000, 64), MyTreatComPc::ComAddressOutOfRange);
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QVERIFY(infoSpy.isEmpty());
}

AMBERVAULT_TEST_GUILESS(TstMyVokenEraser)
#include "tst_myvokeneraser.moc"
