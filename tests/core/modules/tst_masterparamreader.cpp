#include "core/com/myzvcomdevice.h"
#include "core/foundation/mybytereader.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/params/myethcfg.h"
#include "core/params/myparamperiodicreset.h"
#include "core/params/myparamxupok.h"
#include "core/foundation/mylogrepeats.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Defs = QBaseModuleDefs;
using MasterMaker = std::function<MyBaseJervNgModule*()>;

quint32 adrMasterParamReader(Defs::ModuleType type, quint32 serial)
{
    return (quint32(type) << 24) | serial;
}

// Everything reading a master's block can change, with the status, the bytes
// taken and the log lines.
struct MasterParamReadOutcome
{
    quint32 parent = 0;
    QList<quint32> children;
    bool builtIn = false;
    MyParamPeriodicReset reset;
    MyZvComDevice port;
    MyParamXupok xupok;
    int status = -1;
    qint64 taken = -1;
    QStringList lines;
};

MasterParamReadOutcome outcomeOfMasterParamRead(const MyBaseJervNgModule& master)
{
    MasterParamReadOutcome outcome;
    outcome.parent = master.getParentModule().first;
    outcome.children = master.getChildModules().keys();
    std::sort(outcome.children.begin(), outcome.children.end());
    outcome.builtIn = master.getBuiltIn();
    outcome.reset = master.getPeriodicReset();
    outcome.port = master.getAssociatedPort();
    outcome.xupok = master.getXupokParam();
    return outcome;
}

QDataStream& prepareMasterParamStream(QDataStream& out)
{
    out.setVersion(QDataStream::Qt_5_15);
    out.setByteOrder(QDataStream::BigEndian);
    return out;
}

MasterParamReadOutcome readMasterParamThroughStream(MyBaseJervNgModule& master, const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    prepareMasterParamStream(in);
    // Each read writes its own lines, whatever the one before wrote.
    MyLogRepeats::forgetBudgetsForTest();
    TestLog::Lines lines(false);
    master.deSerializeParam(in);
    MasterParamReadOutcome outcome = outcomeOfMasterParamRead(master);
    outcome.lines = lines.lines();
    outcome.status = int(in.status());
    outcome.taken = buffer.pos();
    return outcome;
}

MasterParamReadOutcome readMasterParamFromBytes(MyBaseJervNgModule& master, const QByteArray& bytes)
{
    MyByteReader in(bytes);
    // Each read writes its own lines, whatever the one before wrote.
    MyLogRepeats::forgetBudgetsForTest();
    TestLog::Lines lines(false);
    static_cast<QBaseModule&>(master).deSerializeParam(in);
    MasterParamReadOutcome outcome = outcomeOfMasterParamRead(master);
    outcome.lines = lines.lines();
    outcome.status = int(in.status());
    outcome.taken = in.position();
    return outcome;
}

// The parts of a master's block, each as the stream writes it.
struct MasterParamParts
{
    MyParamPeriodicReset reset;
    MyZvComDevice port;
    MyParamXupok xupok;
    QList<quint32> children;
};

MasterParamParts richMasterParamParts()
{
    MasterParamParts parts;
    parts.reset.setEnabled(true);
    parts.reset.setInterval(3, MyParamPeriodicReset::GranularityDaily);
    parts.reset.setExecutionHour(QTime(4, 30));
    parts.port.setUrl(QUrl(QStringLiteral("wss://admin:secret@192.168.1.20:8443/zv?x=1")),
                      MyZvComDevice::TargetLan, true);
    parts.port.setUrl(QUrl(QStringLiteral("wss://home.example.net:443")), MyZvComDevice::TargetWan, true);
    parts.port.setCurrentTargetUrl(MyZvComDevice::TargetWan);
    parts.port.setSerial(0x123456);
    parts.port.setModType(MyZvComDevice::MODXJERV04);
    parts.port.setAlias(QStringLiteral("Cellier é"));
    parts.port.setBookmarked(true);
    parts.port.setVersion(QVersionNumber(5, 2, 17));
    parts.port.setSaveCredentials(true);
    parts.port.setAutoReconnect(true);
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("fe80::1:2")));
    entry.setNetmask(QHostAddress(QStringLiteral("ffff:ffff:ffff:ffff::")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    cfg.setDns(QHostAddress::Any);
    cfg.setDhcpEnabled(false);
    parts.xupok.setEthCfg(cfg);
    parts.xupok.setServiceOptions(MyParamXupok::ServiceOptions(0x15));
    parts.children = {adrMasterParamReader(Defs::XQUMA04, 4), adrMasterParamReader(Defs::XMIRE01, 9)};
    return parts;
}

// A master block of that layout version: 1 has no port and no xupok
// settings, 2 no xupok settings.
QByteArray masterParamBlock(qint32 modelVersion, qint32 version, const MasterParamParts& parts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepareMasterParamStream(out);
    out << modelVersion << version << parts.reset;
    if (version >= 2)
        out << parts.port;
    if (version >= 3)
        out << parts.xupok;
    out << qint32(1) << qint32(1) << adrMasterParamReader(Defs::XJERV04, 1) << qint32(parts.children.size());
    for (const quint32 child : parts.children)
        out << child;
    out << qint8(1);
    return bytes;
}

QByteArray withByteMasterParamReader(QByteArray bytes, int at, char value)
{
    bytes[at] = value;
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(MasterMaker)

class TestMasterParamReader : public QObject
{
    Q_OBJECT

private slots:
    void sameAsStream_data();
    void sameAsStream();
    void wholeBlockRead();
    void hostAddressAsStream_data();
    void hostAddressAsStream();
};

void TestMasterParamReader::sameAsStream_data()
{
    QTest::addColumn<MasterMaker>("make");
    QTest::addColumn<QByteArray>("block");

    const QVersionNumber version(4);
    const QList<QPair<const char*, MasterMaker>> models = {
        {"XJERV04", [version] { return new MyJerv04Module(adrMasterParamReader(Defs::XJERV04, 1), version); }},
        {"XJERV02", [version] { return new MyJerv02Module(adrMasterParamReader(Defs::XJERV02, 1), version); }},
    };
    const MasterParamParts rich = richMasterParamParts();
    MasterParamParts plain;
    MasterParamParts nullTexts = rich;
    nullTexts.port.setAlias(QString());
    nullTexts.port.setUrl(QUrl(QStringLiteral("ws://10.0.0.2")), MyZvComDevice::TargetWan, true);
    nullTexts.port.setVersion(QVersionNumber());
    for (const auto& model : models) {
        const qint32 own = model.first == QByteArray("XJERV04") ? MyJerv04Module::ParamVersion
                                                                 : MyJerv02Module::ParamVersion;
        const QByteArray whole = masterParamBlock(own, MyBaseJervNgModule::ParamVersion, rich);
        QTest::addRow("%s whole", model.first) << model.second << whole;
        QTest::addRow("%s plain", model.first)
            << model.second << masterParamBlock(own, MyBaseJervNgModule::ParamVersion, plain);
        QTest::addRow("%s null texts", model.first)
            << model.second << masterParamBlock(own, MyBaseJervNgModule::ParamVersion, nullTexts);
        QTest::addRow("%s version 1", model.first) << model.second << masterParamBlock(own, 1, rich);
        QTest::addRow("%s version 2", model.first) << model.second << masterParamBlock(own, 2, rich);
        QTest::addRow("%s unknown version", model.first) << model.second << masterParamBlock(own, 9, rich);
        QTest::addRow("%s unknown model version", model.first)
            << model.second << masterParamBlock(own + 5, MyBaseJervNgModule::ParamVersion, rich);
        QTest::addRow("%s trailing byte", model.first) << model.second << whole + QByteArray(1, '\x05');
        for (int length = 0; length < whole.size(); ++length)
            QTest::addRow("%s cut to %d", model.first, length) << model.second << whole.left(length);
        // Every byte damaged three ways: types, lengths, counts and versions
        // all come out of range somewhere.
        for (int at = 0; at < whole.size(); ++at) {
            QTest::addRow("%s byte %d all ones", model.first, at)
                << model.second << withByteMasterParamReader(whole, at, '\xFF');
            QTest::addRow("%s byte %d zero", model.first, at)
                << model.second << withByteMasterParamReader(whole, at, '\0');
            QTest::addRow("%s byte %d plus one", model.first, at)
                << model.second << withByteMasterParamReader(whole, at, char(whole.at(at) + 1));
        }
    }
}

// Read straight from its bytes, a master's block leaves the master, the
// status, the bytes taken and the log lines as the stream over them does.
void TestMasterParamReader::sameAsStream()
{
    QFETCH(MasterMaker, make);
    QFETCH(QByteArray, block);

    std::unique_ptr<MyBaseJervNgModule> viaStream(make());
    std::unique_ptr<MyBaseJervNgModule> viaBytes(make());

    const MasterParamReadOutcome expected = readMasterParamThroughStream(*viaStream, block);
    const MasterParamReadOutcome read = readMasterParamFromBytes(*viaBytes, block);

    QCOMPARE(read.parent, expected.parent);
    QCOMPARE(read.children, expected.children);
    QCOMPARE(read.builtIn, expected.builtIn);
    QVERIFY(read.reset == expected.reset);
    QVERIFY(read.port == expected.port);
    QCOMPARE(read.port.getUrl(MyZvComDevice::TargetLan, false).toString(),
             expected.port.getUrl(MyZvComDevice::TargetLan, false).toString());
    QCOMPARE(read.port.getCacheCredentials(), expected.port.getCacheCredentials());
    QVERIFY(read.xupok == expected.xupok);
    QCOMPARE(read.status, expected.status);
    QCOMPARE(read.taken, expected.taken);
    QCOMPARE(read.lines, expected.lines);
}

// The comparison above means something: a whole block sets every field.
void TestMasterParamReader::wholeBlockRead()
{
    const MasterParamParts rich = richMasterParamParts();
    MyJerv04Module master(adrMasterParamReader(Defs::XJERV04, 1), QVersionNumber(4));
    const MasterParamReadOutcome read = readMasterParamFromBytes(
        master, masterParamBlock(MyJerv04Module::ParamVersion, MyBaseJervNgModule::ParamVersion, rich));

    QCOMPARE(read.status, int(QDataStream::Ok));
    QCOMPARE(read.lines, QStringList());
    QVERIFY(read.reset == rich.reset);
    QVERIFY(read.xupok == rich.xupok);
    QCOMPARE(read.xupok.getEthCfg().getIpAddress().ip(), QHostAddress(QStringLiteral("fe80::1:2")));
    QCOMPARE(read.xupok.getEthCfg().getDns(), QHostAddress(QHostAddress::Any));
    // The password read keeps for the session.
    MyZvComDevice port = rich.port;
    port.setCacheCredentials(true);
    QVERIFY(read.port == port);
    QCOMPARE(read.port.getUrl(MyZvComDevice::TargetLan, false).password(), QStringLiteral("secret"));
    QCOMPARE(read.port.getAlias(), QStringLiteral("Cellier é"));
    QCOMPARE(read.port.getVersion(), QVersionNumber(5, 2, 17));
    QCOMPARE(read.parent, adrMasterParamReader(Defs::XJERV04, 1));
    QList<quint32> children = rich.children;
    std::sort(children.begin(), children.end());
    QCOMPARE(read.children, children);
    QVERIFY(read.builtIn);
}

void TestMasterParamReader::hostAddressAsStream_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QList<QHostAddress> addresses = {
        QHostAddress(),
        QHostAddress(QStringLiteral("10.1.2.3")),
        QHostAddress(QStringLiteral("::ffff:10.1.2.3")),
        QHostAddress(QStringLiteral("fe80::7:8%eth0")),
        QHostAddress(QHostAddress::Any),
        QHostAddress(QHostAddress::AnyIPv6),
    };
    for (int k = 0; k < addresses.size(); ++k) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareMasterParamStream(out);
        out << addresses.at(k);
        QTest::addRow("address %d", k) << bytes;
        for (int length = 0; length < bytes.size(); ++length)
            QTest::addRow("address %d cut to %d", k, length) << bytes.left(length);
    }
    for (int protocol = -128; protocol < 128; ++protocol) {
        QTest::addRow("protocol %d", protocol)
            << QByteArray(1, char(protocol)) + QByteArray::fromHex("0a0b0c0d0e0f101112131415161718190000000461006200");
    }
}

// The address, the status and the bytes taken, as the framework's stream reader.
void TestMasterParamReader::hostAddressAsStream()
{
    QFETCH(QByteArray, bytes);

    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    prepareMasterParamStream(stream);
    QHostAddress expected(QStringLiteral("1.2.3.4"));
    stream >> expected;

    MyByteReader in(bytes);
    QHostAddress read(QStringLiteral("1.2.3.4"));
    readHostAddress(in, read);

    QCOMPARE(read, expected);
    QCOMPARE(read.protocol(), expected.protocol());
    QCOMPARE(read.toString(), expected.toString());
    QCOMPARE(read.scopeId(), expected.scopeId());
    QCOMPARE(int(in.status()), int(stream.status()));
    QCOMPARE(in.position(), buffer.pos());
}

AMBERVAULT_TEST_APPLESS(TestMasterParamReader)
#include "tst_masterparamreader.moc"
