#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qfyromodule.h"

#include "core/project/masterrecords.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QHash>
#include <QVector>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

constexpr quint32 FyroAdr = (quint32(37) << 24) | 0x000456;

TModule makeRecordIrModule(quint32 absoluteAdr, quint8 graph, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = graph;
    record.localAdr = qToLittleEndian(quint16(0x0021));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    // The class gives the type; the record's own field is not read.
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(3));
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

// A code as the project's IR code table gives it: its table offset is the
// number the module knows it by.
MyCodeIrClass makeCode(quint16 number, const QList<quint16>& words)
{
    MyCodeIrClass code;
    code.setOffset(number);
    const QVector<quint16> data = words.toVector();
    code.setIrData(data.constData(), data.size());
    return code;
}

QList<quint16> repeated(int count, quint16 word)
{
    return QVector<quint16>(count, word).toList();
}

// 40 words that sum to 0x1234.
QList<quint16> words1234()
{
    QList<quint16> words = repeated(39, 1);
    words.append(0x1234 - 39);
    return words;
}

QFyroModule::IrCodeLookup lookupIn(const QHash<int, MyCodeIrClass>& table)
{
    return [table](MyCodeIrClass& code, int id) {
        if (!table.contains(id))
            return false;
        code = table.value(id);
        return true;
    };
}

QByteArray qint32sIrModule(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

QFyroIo* output(const QFyroModule& module, int index)
{
    return static_cast<QFyroIo*>(module.getIo(index));
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockIrModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

using CodeLists = QList<QList<int>>;

class TestIrModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newModule_data();
    void newModule();
    void ioGetters_data();
    void ioGetters();
    void ioTypeIndex();
    void codeTableImage_data();
    void codeTableImage();
    void codeTableBlocks();
    void codeTableFull();
    void codeTableFromProject();
    void temporaryTable();
    void status();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestIrModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestIrModule::newModule_data()
{
    QTest::addColumn<bool>("fromRecord");
    QTest::newRow("new module") << false;
    QTest::newRow("from a record") << true;
}

void TestIrModule::newModule()
{
    QFETCH(bool, fromRecord);

    const TModule record = makeRecordIrModule(FyroAdr, 0x40, "Living IR");
    const std::unique_ptr<QFyroModule> module(fromRecord ? new QFyroModule(&record, nullptr)
                                                         : new QFyroModule(FyroAdr, QVersionNumber(3, 1)));

    QCOMPARE(module->getModuleType(), QBaseModuleDefs::XFYRO01);
    QCOMPARE(module->getAbsoluteAdr(), FyroAdr);
    QCOMPARE(module->getRefName(), QStringLiteral("XFYRO01"));
    QCOMPARE(module->getModuleName(), fromRecord ? QStringLiteral("Living IR") : QStringLiteral("Module XFYRO01"));
    QCOMPARE(module->isAway(), fromRecord);
    QCOMPARE(module->getNodeIcon(), QStringLiteral(":/Icons/Fyro"));
    QCOMPARE(QFyroModule::getMenuIcon(), QStringLiteral(":/Icons/Fyro"));
    QCOMPARE(QFyroModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module->isBaseIpModule());
    QVERIFY(!module->isUpdatable());
    QVERIFY(!module->isStm32Updatable());
    QCOMPARE(module->getNumberOfIo(), 3);
    QCOMPARE(module->getNumberOfIrCode(), 0);

    for (int i = 0; i < 3; ++i) {
        const QFyroIo* io = output(*module, i);
        QVERIFY(io);
        QCOMPARE(io->getQBaseIoType(), QBaseIoDefs::TypeFyroIo);
        QCOMPARE(io->getModule(), module.get());
        QCOMPARE(int(io->getIoNum()), i);
        QCOMPARE(io->getIoName(), QStringLiteral("Ir emitter %1").arg(i + 1));
        QCOMPARE(io->getImage(0), quint16(201));
        QCOMPARE(io->getImage(1), quint16(201));
        QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/Fyro"));
        QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/Fyro"));
    }
}

void TestIrModule::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // Output getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    QTest::newRow("any type, first") << 0 << 0 << 3 << 0;
    QTest::newRow("any type, last") << 0 << 2 << 3 << 2;
    QTest::newRow("emitter, 1") << 19 << 1 << 3 << 1;
    QTest::newRow("emitter, past the end") << 19 << 3 << 3 << -1;
    QTest::newRow("emitter, negative") << 19 << -1 << 3 << -1;
    QTest::newRow("relay type") << 1 << 0 << 0 << -1;
    QTest::newRow("sound type") << 18 << 2 << 0 << -1;
}

void TestIrModule::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    const QFyroModule module(FyroAdr, QVersionNumber(3));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QBaseIo* const io = module.getIo(QBaseIoDefs::TypeIo(type), index);
    if (expected < 0)
        QVERIFY(!io);
    else
        QCOMPARE(io, module.getIo(expected));

    const bool inList = index >= 0 && index < 3;
    QCOMPARE(module.getIo(index) != nullptr, inList);
    QCOMPARE(module.getOutIo(index), module.getIo(index));
    QVERIFY(!module.getInIo(index));
    QVERIFY(!module.getSensorIo(index));
}

void TestIrModule::ioTypeIndex()
{
    const QFyroModule module(FyroAdr, QVersionNumber(3));
    const QFyroModule other(FyroAdr + 1, QVersionNumber(3));

    for (int i = 0; i < 3; ++i)
        QCOMPARE(module.getIoTypeIndex(module.getIo(i)), i);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    // Same number, other module: not one of these outputs.
    QCOMPARE(module.getIoTypeIndex(other.getIo(1)), -1);
}

void TestIrModule::codeTableImage_data()
{
    QTest::addColumn<CodeLists>("lists");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("missing");
    // The FAT entries expected, in order, as hex.
    QTest::addColumn<QByteArray>("entries");

    // Code 7 (number 0x0102): words 1, 2, 3; code 9 (number 0x0030): 0x1234
    // as 40 words; code 11 (number 5): 256 words of 1.
    QTest::newRow("no code") << CodeLists{{}, {}, {}} << 0 << 0 << QByteArray();
    QTest::newRow("one code on output 1") << CodeLists{{}, {7}, {}} << 1 << 0
                                          << QByteArray("0201" "0600" "03" "01" "0000");
    QTest::newRow("shared code") << CodeLists{{7, 9}, {}, {7}} << 3 << 0
                                 << QByteArray("0201" "0600" "03" "00" "0000"
                                               "3000" "3412" "28" "00" "0000"
                                               "0201" "0600" "03" "02" "0000");
    QTest::newRow("deleted code skipped") << CodeLists{{42, 9}, {}, {}} << 2 << 1
                                          << QByteArray("3000" "3412" "28" "00" "0000");
    QTest::newRow("256 words written as length 0") << CodeLists{{}, {}, {11}} << 1 << 0
                                                   << QByteArray("0500" "0001" "00" "02" "0000");
}

void TestIrModule::codeTableImage()
{
    QFETCH(CodeLists, lists);
    QFETCH(int, listed);
    QFETCH(int, missing);
    QFETCH(QByteArray, entries);

    const QHash<int, MyCodeIrClass> table {
        {7, makeCode(0x0102, {1, 2, 3})},
        {9, makeCode(0x0030, words1234())},
        {11, makeCode(5, repeated(256, 1))},
    };

    QFyroModule module(FyroAdr, QVersionNumber(3));
    for (int out = 0; out < 3; ++out) {
        for (int id : lists.at(out))
            output(module, out)->addIrcodeIo(id);
    }
    QCOMPARE(module.getNumberOfIrCode(), listed);

    for (int i = 0; i < missing; ++i)
        QTest::ignoreMessage(QtDebugMsg, " Ir code not Found");
    const QByteArray image = module.getFatAndCodeTable(lookupIn(table));
    const QByteArray fat = QByteArray::fromHex(entries);
    const int placed = fat.size() / 8;

    QCOMPARE(image.size(), 1024 + 512 * placed);
    QCOMPARE(image.left(fat.size()).toHex(), fat.toHex());
    QCOMPARE(image.mid(fat.size(), 1024 - fat.size()), QByteArray(1024 - fat.size(), '\0'));
}

void TestIrModule::codeTableBlocks()
{
    QFyroModule module(FyroAdr, QVersionNumber(3));
    output(module, 0)->addIrcodeIo(1);
    output(module, 0)->addIrcodeIo(2);
    output(module, 2)->addIrcodeIo(1);
    const MyCodeIrClass a = makeCode(10, {0xABCD, 0x0001});
    const MyCodeIrClass b = makeCode(20, {0x1111});

    const QByteArray image = module.getFatAndCodeTable(lookupIn({{1, a}, {2, b}}));
    QCOMPARE(image.size(), 1024 + 3 * 512);
    QCOMPARE(image.mid(1024, 512), a.getDataByteArray());
    // A short code still takes its full 512 bytes, so later codes stay in place.
    QCOMPARE(image.mid(1024 + 512, 512), QByteArray::fromHex("1111") + QByteArray(510, '\0'));
    QCOMPARE(image.mid(1024 + 1024, 512), a.getDataByteArray());
    QCOMPARE(image.mid(1024, 4).toHex(), QByteArray("cdab0100"));

    // Without a code table every code is missing.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtDebugMsg, " Ir code not Found");
    QCOMPARE(module.getFatAndCodeTable(QFyroModule::IrCodeLookup()), QByteArray(1024, '\0'));
}

void TestIrModule::codeTableFull()
{
    QFyroModule module(FyroAdr, QVersionNumber(3));
    QHash<int, MyCodeIrClass> table;
    for (int id = 0; id < 130; ++id) {
        table.insert(id, makeCode(quint16(id), {quint16(id)}));
        output(module, id < 65 ? 0 : 1)->addIrcodeIo(id);
    }
    QCOMPARE(module.getNumberOfIrCode(), 130);

    // The FAT area holds 128 entries: more would overwrite the first data block.
    QTest::ignoreMessage(QtWarningMsg, "Ir code table full, code not placed: 128");
    QTest::ignoreMessage(QtWarningMsg, "Ir code table full, code not placed: 129");
    const QByteArray image = module.getFatAndCodeTable(lookupIn(table));
    QCOMPARE(image.size(), 1024 + 128 * 512);
    QCOMPARE(image.mid(127 * 8, 8).toHex(), QByteArray("7f007f0001010000"));
    QCOMPARE(image.mid(1024, 2).toHex(), QByteArray("0000"));
    QCOMPARE(image.mid(1024 + 127 * 512, 2).toHex(), QByteArray("7f00"));
}

void TestIrModule::codeTableFromProject()
{
    MyObxManager project;
    const MyCodeIrClass a = makeCode(10, {0xABCD, 0x0001});
    const MyCodeIrClass b = makeCode(20, {0x1111});
    const int idA = project.getGlobalData().addIrCode(a);
    const int idB = project.getGlobalData().addIrCode(b);

    QFyroModule module(FyroAdr, QVersionNumber(3));
    output(module, 0)->addIrcodeIo(idB);
    output(module, 1)->addIrcodeIo(999);
    output(module, 2)->addIrcodeIo(idA);

    // Each code is looked up by its id in the project's table; one the
    // project no longer holds gets no entry.
    QTest::ignoreMessage(QtDebugMsg, " Ir code not Found");
    const QByteArray image = module.getFatAndCodeTable(&project);
    QCOMPARE(image.size(), 1024 + 2 * 512);
    QCOMPARE(image.mid(1024, 512), QByteArray::fromHex("1111") + QByteArray(510, '\0'));
    QCOMPARE(image.mid(1024 + 512, 512), a.getDataByteArray());
    QCOMPARE(quint8(image.at(5)), quint8(0));
    QCOMPARE(quint8(image.at(8 + 5)), quint8(2));

    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtDebugMsg, " Ir code not Found");
    QCOMPARE(module.getFatAndCodeTable(static_cast<const MyObxManager*>(nullptr)), QByteArray(1024, '\0'));
}

void TestIrModule::temporaryTable()
{
    const MyCodeIrClass code = makeCode(0x0777, words1234());

    const QByteArray image = QFyroModule::getTemporaryIrTable(code, 2);
    QCOMPARE(image.size(), 1536);
    // The module holds the code alone, under number 1.
    QCOMPARE(image.left(8).toHex(), QByteArray("0100" "3412" "28" "02" "0000"));
    QCOMPARE(image.mid(8, 1016), QByteArray(1016, '\0'));
    QCOMPARE(image.mid(1024), code.getDataByteArray());
}

void TestIrModule::status()
{
    const TModule record = makeRecordIrModule(FyroAdr, 0x40, "IR");
    QFyroModule module(&record, nullptr);
    QVERIFY(module.isAway());

    MyStatusData push;
    push.setType(QBaseIoDefs::TypeFyroIo);
    push.setAdrAbsolue(FyroAdr);
    push.setIoStatusList({qMakePair(0, QVariant(1))});
    QCOMPARE(module.updateStatus(push), MyStatusData());
    QVERIFY(!module.isAway());

    // A push for another module is no sign of life of this one.
    module.setAway(true);
    push.setAdrAbsolue(FyroAdr + 1);
    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    QCOMPARE(module.updateStatus(push), MyStatusData());
    QVERIFY(module.isAway());

    for (int kind : {0, 1, 2, 8, 101})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());
}

void TestIrModule::paramBlockBytes()
{
    QFyroModule module(FyroAdr, QVersionNumber(3));
    output(module, 1)->addIrcodeIo(5);
    // The code lists belong to the outputs' own records.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(qint32sIrModule({2}) + BaseBlockIrModule);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sIrModule({2}) + BaseBlockIrModule);
}

void TestIrModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sIrModule({2}) + BaseBlockIrModule << QString() << true << ok;
    QTest::newRow("older program: base block only")
        << BaseBlockIrModule << "QFyroModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    QTest::newRow("version 3") << qint32sIrModule({3}) + BaseBlockIrModule << "QFyroModule: Unexpected version, unable to read param"
                               << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative version") << qint32sIrModule({-1}) + BaseBlockIrModule
                                      << "QFyroModule: Unexpected version, unable to read param" << false
                                      << int(QDataStream::ReadCorruptData);
    QTest::newRow("version unreadable") << QByteArray("\x00\x02", 2)
                                        << "QFyroModule : Unable to deSerializeParam version" << false
                                        << int(QDataStream::ReadCorruptData);
}

void TestIrModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QFyroModule module(FyroAdr, QVersionNumber(3));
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
}

AMBERVAULT_TEST_APPLESS(TestIrModule)
#include "tst_irmodule.moc"
