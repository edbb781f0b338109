#include "core/modules/qdummymodule.h"

#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using Defs = QBaseModuleDefs;

namespace {

quint32 adrQDummyModule(quint8 type, quint32 serial)
{
    return (quint32(type) << 24) | serial;
}

TModule makeRecordQDummyModule(quint16 type, quint32 absoluteAdr, quint8 graph, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = graph;
    record.localAdr = qToLittleEndian(quint16(0x0031));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.moduleType = qToLittleEndian(type);
    record.version = qToLittleEndian(quint16(12));
    record.lastIoSerial = 3;
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

QByteArray qint32sQDummyModule(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    for (qint32 value : values)
        out << value;
    return bytes;
}

// The base block of a module with parent 0x54000001, two children and built-in set.
QByteArray baseBlock()
{
    QByteArray bytes = qint32sQDummyModule({1, qint32(adrQDummyModule(84, 1)), 2, qint32(adrQDummyModule(9, 5)), qint32(adrQDummyModule(9, 6))});
    bytes.append('\x01');
    return bytes;
}

} // namespace

class TestQDummyModule : public QObject
{
    Q_OBJECT

private slots:
    void takesTypeFromRecord();
    void nullRecord();
    void hasNoIos();
    void statusPushMarksPresent();
    void paramBlockWritesVersion2ThenBase();
    void paramBlockRead_data();
    void paramBlockRead();
};

void TestQDummyModule::takesTypeFromRecord()
{
    const TModule record = makeRecordQDummyModule(25, adrQDummyModule(25, 0x77), 0x80, "Motor bridge");
    QDummyModule module(&record, nullptr);

    QCOMPARE(module.getModuleType(), Defs::XWAVO01);
    QCOMPARE(module.getAbsoluteAdr(), adrQDummyModule(25, 0x77));
    QCOMPARE(module.getExtendedAddr(), quint64(adrQDummyModule(25, 0x77)) << 32);
    QCOMPARE(module.getLocalAdr(), quint16(0x31));
    QCOMPARE(module.getVersion(), QVersionNumber(12));
    QCOMPARE(module.getLastIoSerial(), 3u);
    QCOMPARE(module.getModuleName(), QStringLiteral("Motor bridge"));
    QCOMPARE(module.isExpand(), true);
    QCOMPARE(module.isAway(), false);
    QCOMPARE(module.isEnableForMemo(), false);
    QCOMPARE(module.getRefName(), QStringLiteral("XWAVO01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/InterroAway"));
    QCOMPARE(module.isBaseIpModule(), false);
    QCOMPARE(module.isUpdatable() || module.isStm32Updatable() || module.isFtpUpdatable()
                 || module.isTcpUpdatable(),
             false);
}

void TestQDummyModule::nullRecord()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no module record given"));
    QDummyModule module(nullptr, nullptr);
    QCOMPARE(module.getModuleType(), Defs::NO_MODULE_TYPE);
    QCOMPARE(module.getAbsoluteAdr(), 0u);
    QCOMPARE(module.getLocalAdr(), quint16(0xFFFF));
    QVERIFY(module.getModuleName().isEmpty());
}

void TestQDummyModule::hasNoIos()
{
    const TModule record = makeRecordQDummyModule(59, adrQDummyModule(59, 1), 0, "DALI");
    QDummyModule module(&record, nullptr);

    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeUnknown), 0);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeDaliIo), 0);
    QCOMPARE(module.getMaxNumberOfIo(), 0);
    QVERIFY(!module.getIo(0));
    QVERIFY(!module.getIo(-1));
    QVERIFY(!module.getIo(QBaseIoDefs::TypeUnknown, 0));
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);

    // Re-addressing walks the (empty) I/O list without harm.
    module.setLocalAdr(0x40);
    QCOMPARE(module.getLocalAdr(), quint16(0x40));
}

void TestQDummyModule::statusPushMarksPresent()
{
    const TModule record = makeRecordQDummyModule(59, adrQDummyModule(59, 1), 0x40, "DALI");
    QDummyModule module(&record, nullptr);
    QVERIFY(module.isAway());

    MyStatusData push;
    push.setType(QBaseIoDefs::TypeDaliIo);
    push.setAdrAbsolue(adrQDummyModule(59, 1));
    push.setIoStatusList({qMakePair(0, QVariant(5))});

    const MyStatusData changed = module.updateStatus(push);
    QCOMPARE(module.isAway(), false);
    QVERIFY(changed.getIoStatusList().isEmpty());
    QCOMPARE(changed, MyStatusData());

    for (int kind : {0, 1, 2, 101})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());
}

void TestQDummyModule::paramBlockWritesVersion2ThenBase()
{
    const TModule record = makeRecordQDummyModule(25, adrQDummyModule(25, 2), 0, "X");
    QDummyModule module(&record, nullptr);
    QDataStream in(baseBlock());
    in.setVersion(QDataStream::Qt_5_15);
    module.QBaseModule::deSerializeParam(in);

    const QByteArray bytes = TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });

    QCOMPARE(bytes.left(4), qint32sQDummyModule({2}));
    // Child order follows the hash, so compare the base block by reading it back.
    QDummyModule copy(&record, nullptr);
    QDataStream back(bytes);
    back.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(back);
    QCOMPARE(back.status(), QDataStream::Ok);
    QVERIFY(back.atEnd());
    QCOMPARE(copy.getParentModule().first, adrQDummyModule(84, 1));
    QCOMPARE(copy.getChildModules().size(), 2);
    QCOMPARE(copy.getBuiltIn(), true);
}

void TestQDummyModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sQDummyModule({2}) + baseBlock() << QString() << true << ok;
    QTest::newRow("older program: base block only")
        << baseBlock() << "QDummyModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    QTest::newRow("older program: base version 0")
        << qint32sQDummyModule({0, 99}) << "QDummyModule::deSerializeParam : unhandled old version. Rollback." << false << ok;
    QTest::newRow("version 3") << qint32sQDummyModule({3}) + baseBlock()
                               << "QDummyModule: Unexpected version, unable to read param" << false
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative version") << qint32sQDummyModule({-1}) + baseBlock()
                                      << "QDummyModule: Unexpected version, unable to read param" << false
                                      << int(QDataStream::ReadCorruptData);
    QTest::newRow("version unreadable") << QByteArray("\x00\x00", 2)
                                        << "QDummyModule : Unable to deSerializeParam version" << false
                                        << int(QDataStream::ReadCorruptData);
}

void TestQDummyModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const TModule record = makeRecordQDummyModule(25, adrQDummyModule(25, 2), 0, "X");
    QDummyModule module(&record, nullptr);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getParentModule().first, baseRead ? adrQDummyModule(84, 1) : 0u);
    QCOMPARE(module.getChildModules().size(), baseRead ? 2 : 0);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestQDummyModule)
#include "tst_qdummymodule.moc"
