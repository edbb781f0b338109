#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qlino_01module.h"

#include "core/links/qbaselink.h"
#include "core/project/masterrecords.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

constexpr quint32 LinoAdr = (quint32(22) << 24) | 0x000789;

TModule makeRecordRs232Module(quint32 absoluteAdr, quint8 graph, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = graph;
    record.localAdr = qToLittleEndian(quint16(0x0033));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(6));
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

// A link that counts its destruction, so the test sees which links an input took along.
class CountedLink : public TestLinkBase
{
public:
    explicit CountedLink(int* deaths)
        : TestLinkBase(1)
        , m_deaths(deaths)
    {
        setTypeOfLink(TL_IO_IO);
    }
    ~CountedLink() override { ++*m_deaths; }

private:
    int* m_deaths;
};

QByteArray qint32sRs232Module(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockRs232Module = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

class TestRs232Module : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newModule_data();
    void newModule();
    void ioGetters_data();
    void ioGetters();
    void ioTypeIndex();
    void allLinks();
    void deleteLink_data();
    void deleteLink();
    void status();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestRs232Module::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestRs232Module::newModule_data()
{
    QTest::addColumn<bool>("fromRecord");
    QTest::newRow("new module") << false;
    QTest::newRow("from a record") << true;
}

void TestRs232Module::newModule()
{
    QFETCH(bool, fromRecord);

    const TModule record = makeRecordRs232Module(LinoAdr, 0x40, "Serial");
    const std::unique_ptr<QLino_01Module> module(fromRecord ? new QLino_01Module(&record, nullptr)
                                                            : new QLino_01Module(LinoAdr, QVersionNumber(6)));

    QCOMPARE(module->getModuleType(), QBaseModuleDefs::XLINO01);
    QCOMPARE(module->getAbsoluteAdr(), LinoAdr);
    QCOMPARE(module->getRefName(), QStringLiteral("XLINO01"));
    QCOMPARE(module->getModuleName(), fromRecord ? QStringLiteral("Serial") : QStringLiteral("Module XLINO01"));
    QCOMPARE(module->isAway(), fromRecord);
    QCOMPARE(module->getNodeIcon(), QStringLiteral(":/Icons/RSBusIco"));
    QCOMPARE(QLino_01Module::getMenuIcon(), QStringLiteral(":/Icons/RSBusIco"));
    QCOMPARE(QLino_01Module::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module->isBaseIpModule());
    QVERIFY(!module->isUpdatable());
    QVERIFY(!module->isStm32Updatable());

    const QParamRsBus& param = module->getParamConst();
    QCOMPARE(param.getBaudRate(), 9600u);
    QCOMPARE(param.getNumberOfBits(), quint8(8));
    QCOMPARE(param.getMode(), QParamRsBus::Mode1);
    QCOMPARE(param.getParity(), QParamRsBus::ParityNone);
    QCOMPARE(param.getStopBits(), quint8(1));
    QVERIFY(!param.getExtendedMode());

    QCOMPARE(module->getNumberOfIo(), 2);
    const QBaseIo* input = module->getIo(0);
    const QBaseIo* output = module->getIo(1);
    QVERIFY(dynamic_cast<const QTextInputIo*>(input));
    QVERIFY(dynamic_cast<const QTextOutputIo*>(output));
    QCOMPARE(int(input->getIoNum()), 0);
    QCOMPARE(int(output->getIoNum()), 1);
    for (const QBaseIo* io : {input, output}) {
        QCOMPARE(io->getModule(), module.get());
        QCOMPARE(io->getIoName(), QStringLiteral("RS - BUS"));
        QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/RSBusIco"));
        QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/RSBusIco"));
        QCOMPARE(io->getImage(0), quint16(0));
    }
}

void TestRs232Module::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // getIo(index) of the I/O getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    QTest::newRow("text input") << 4 << 0 << 1 << 0;
    QTest::newRow("text input, past the end") << 4 << 1 << 1 << -1;
    QTest::newRow("text output") << 5 << 0 << 1 << 1;
    QTest::newRow("text output, negative") << 5 << -1 << 1 << -1;
    QTest::newRow("any type, input") << 0 << 0 << 2 << 0;
    QTest::newRow("any type, output") << 0 << 1 << 2 << 1;
    QTest::newRow("any type, past the end") << 0 << 2 << 2 << -1;
    QTest::newRow("relay type") << 1 << 0 << 0 << -1;
    QTest::newRow("push-button type") << 2 << 0 << 0 << -1;
}

void TestRs232Module::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    const QLino_01Module module(LinoAdr, QVersionNumber(6));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QBaseIo* const io = module.getIo(QBaseIoDefs::TypeIo(type), index);
    if (expected < 0)
        QVERIFY(!io);
    else
        QCOMPARE(io, module.getIo(expected));

    QCOMPARE(module.getInIo(0), module.getIo(0));
    QCOMPARE(module.getOutIo(0), module.getIo(1));
    for (int bad : {-1, 1}) {
        QVERIFY(!module.getInIo(bad));
        QVERIFY(!module.getOutIo(bad));
    }
    QVERIFY(!module.getIo(-1));
    QVERIFY(!module.getIo(2));
}

void TestRs232Module::ioTypeIndex()
{
    const QLino_01Module module(LinoAdr, QVersionNumber(6));
    const QLino_01Module other(LinoAdr + 1, QVersionNumber(6));
    const QTextInputIo loose(nullptr, 0, QStringLiteral("loose"));

    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    QCOMPARE(module.getIoTypeIndex(module.getIo(1)), 0);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(other.getIo(1)), -1);
    QCOMPARE(module.getIoTypeIndex(&loose), -1);
}

void TestRs232Module::allLinks()
{
    int deaths = 0;
    QLino_01Module module(LinoAdr, QVersionNumber(6));
    QVERIFY(module.getAllLink().isEmpty());

    auto* first = new CountedLink(&deaths);
    auto* second = new CountedLink(&deaths);
    auto* onOutput = new CountedLink(&deaths);
    module.getIo(0)->addLink(first);
    module.getIo(0)->addLink(second);
    module.getIo(1)->addLink(onOutput);

    // The output's links are not the module's to hand out.
    QCOMPARE(module.getAllLink(), (QList<QBaseLink*>{first, second}));
    QCOMPARE(deaths, 0);
}

void TestRs232Module::deleteLink_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("deleted");

    // 0 the input's first link, 1 its second, 2 the output's, 3 a link
    // nobody holds, 4 null.
    QTest::newRow("first link of the input") << 0 << true;
    QTest::newRow("second link of the input") << 1 << false;
    QTest::newRow("link of the output") << 2 << false;
    QTest::newRow("foreign link") << 3 << false;
    QTest::newRow("null link") << 4 << false;
}

void TestRs232Module::deleteLink()
{
    QFETCH(int, which);
    QFETCH(bool, deleted);

    int deaths = 0;
    QLino_01Module module(LinoAdr, QVersionNumber(6));
    QBaseIo* const input = module.getIo(0);
    QBaseIo* const output = module.getIo(1);
    QList<QBaseLink*> links {new CountedLink(&deaths), new CountedLink(&deaths), new CountedLink(&deaths)};
    input->addLink(links.at(0));
    input->addLink(links.at(1));
    output->addLink(links.at(2));
    std::unique_ptr<CountedLink> foreign(new CountedLink(&deaths));
    links << foreign.get() << nullptr;

    QCOMPARE(module.deleteLink(links.at(which)), deleted);
    if (deleted) {
        // The input went with both its links; the output stays with its number.
        QCOMPARE(deaths, 2);
        QCOMPARE(module.getNumberOfIo(), 1);
        QCOMPARE(module.getIo(0), output);
        QCOMPARE(int(output->getIoNum()), 1);
        QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeStringInputIo), 0);
        QVERIFY(!module.getIo(QBaseIoDefs::TypeStringInputIo, 0));
        QCOMPARE(module.getIo(QBaseIoDefs::TypeStringOutputIo, 0), output);
        QVERIFY(module.getAllLink().isEmpty());
        QVERIFY(!module.deleteLink(links.at(1)));
    } else {
        QCOMPARE(deaths, 0);
        QCOMPARE(module.getNumberOfIo(), 2);
        QCOMPARE(module.getIo(0), input);
        QCOMPARE(module.getAllLink(), (QList<QBaseLink*>{links.at(0), links.at(1)}));
    }
}

void TestRs232Module::status()
{
    const TModule record = makeRecordRs232Module(LinoAdr, 0x40, "Serial");
    QLino_01Module module(&record, nullptr);

    MyStatusData push;
    push.setType(QBaseIoDefs::TypeStringInputIo);
    push.setAdrAbsolue(LinoAdr);
    push.setIoStatusList({qMakePair(0, QVariant(QStringLiteral("hello")))});
    QCOMPARE(module.updateStatus(push), MyStatusData());
    QVERIFY(!module.isAway());

    module.setAway(true);
    push.setAdrAbsolue(LinoAdr + 1);
    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    QCOMPARE(module.updateStatus(push), MyStatusData());
    QVERIFY(module.isAway());

    for (int kind : {0, 1, 2})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());
}

void TestRs232Module::paramBlockBytes()
{
    QLino_01Module module(LinoAdr, QVersionNumber(6));
    // The serial settings travel in the master tables, not here.
    module.getParamRef().setBaudRate(19200);
    module.getParamRef().setExtendedMode(true);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(qint32sRs232Module({2}) + BaseBlockRs232Module);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sRs232Module({2}) + BaseBlockRs232Module);
    QCOMPARE(module.getParamConst().getBaudRate(), 19200u);
}

void TestRs232Module::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sRs232Module({2}) + BaseBlockRs232Module << QString() << true << ok;
    QTest::newRow("older program: base block only")
        << BaseBlockRs232Module << "QLino_01Module::deSerializeParam : unhandled old version. Rollback." << true << ok;
    QTest::newRow("version 5") << qint32sRs232Module({5}) + BaseBlockRs232Module
                               << "QLino_01Module: Unexpected version, unable to read param" << false
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative version") << qint32sRs232Module({-7}) + BaseBlockRs232Module
                                      << "QLino_01Module: Unexpected version, unable to read param" << false
                                      << int(QDataStream::ReadCorruptData);
    QTest::newRow("version unreadable") << QByteArray("\x00", 1)
                                        << "QLino_01Module : Unable to deSerializeParam version" << false
                                        << int(QDataStream::ReadCorruptData);
}

void TestRs232Module::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QLino_01Module module(LinoAdr, QVersionNumber(6));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
    QCOMPARE(module.getNumberOfIo(), 2);
}

AMBERVAULT_TEST_APPLESS(TestRs232Module)
#include "tst_rs232module.moc"
