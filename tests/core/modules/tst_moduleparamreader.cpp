#include "core/foundation/mybytereader.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/qbasemodule.h"
#include "core/foundation/mylogrepeats.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testparamblockbytes.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Defs = QBaseModuleDefs;
using ModuleMaker = std::function<QBaseModule*()>;

quint32 adrModuleParamReader(Defs::ModuleType type, quint32 serial)
{
    return (quint32(type) << 24) | serial;
}

// What reading a block left: the module's base fields, the status, the bytes
// taken and the log lines.
struct ModuleParamReadOutcome
{
    quint32 parent = 0;
    QList<quint32> children;
    bool builtIn = false;
    int status = -1;
    qint64 taken = -1;
    QStringList lines;
};

ModuleParamReadOutcome outcomeOfModuleParamRead(const QBaseModule& module)
{
    ModuleParamReadOutcome outcome;
    outcome.parent = module.getParentModule().first;
    outcome.children = module.getChildModules().keys();
    std::sort(outcome.children.begin(), outcome.children.end());
    outcome.builtIn = module.getBuiltIn();
    return outcome;
}

// The block read the way the file reader read it before: a stream at the
// parameter blocks' version and byte order over the block's bytes.
ModuleParamReadOutcome readModuleParamThroughStream(QBaseModule& module, const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    in.setByteOrder(QDataStream::BigEndian);
    // Each read writes its own lines, whatever the one before wrote.
    MyLogRepeats::forgetBudgetsForTest();
    TestLog::Lines lines(false);
    module.deSerializeParam(in);
    ModuleParamReadOutcome outcome = outcomeOfModuleParamRead(module);
    outcome.lines = lines.lines();
    outcome.status = int(in.status());
    outcome.taken = buffer.pos();
    return outcome;
}

ModuleParamReadOutcome readModuleParamFromBytes(QBaseModule& module, const QByteArray& bytes)
{
    MyByteReader in(bytes);
    // Each read writes its own lines, whatever the one before wrote.
    MyLogRepeats::forgetBudgetsForTest();
    TestLog::Lines lines(false);
    module.deSerializeParam(in);
    ModuleParamReadOutcome outcome = outcomeOfModuleParamRead(module);
    outcome.lines = lines.lines();
    outcome.status = int(in.status());
    outcome.taken = in.position();
    return outcome;
}

// A module with a parent, two children and the built-in flag, so a block
// that changes them shows.
void prepareModuleParamReader(QBaseModule& module)
{
    QByteArray bytes;
    {
        QDataStream base(&bytes, QIODevice::WriteOnly);
        base.setVersion(QDataStream::Qt_5_15);
        base << qint32(1) << adrModuleParamReader(Defs::XJERV04, 7) << qint32(2)
             << adrModuleParamReader(Defs::XMIRE01, 1) << adrModuleParamReader(Defs::XQUMA04, 2) << qint8(1);
    }
    MyByteReader in(bytes);
    module.QBaseModule::deSerializeParam(in);
}

// The block of a module with other fields than the prepared ones.
QByteArray writtenModuleParamBlock(const ModuleMaker& make)
{
    std::unique_ptr<QBaseModule> source(make());
    QByteArray base;
    {
        QDataStream out(&base, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << qint32(1) << adrModuleParamReader(Defs::XJERV04, 3) << qint32(3)
            << adrModuleParamReader(Defs::XMIRE01, 9) << adrModuleParamReader(Defs::XQUMA04, 8)
            << adrModuleParamReader(Defs::XQUMA08, 7) << qint8(0);
    }
    MyByteReader in(base);
    source->QBaseModule::deSerializeParam(in);
    return TestParamBlockBytes::streamed(*source);
}

} // namespace

Q_DECLARE_METATYPE(std::function<QBaseModule*()>)

class TestModuleParamReader : public QObject
{
    Q_OBJECT

private slots:
    void sameAsStream_data();
    void sameAsStream();
};

void TestModuleParamReader::sameAsStream_data()
{
    QTest::addColumn<ModuleMaker>("make");
    QTest::addColumn<QByteArray>("block");

    const QVersionNumber version(3);
    const QList<QPair<const char*, ModuleMaker>> models = {
        {"XQUMA04", [version] { return new QQuma04Module(adrModuleParamReader(Defs::XQUMA04, 1), version); }},
        {"XQUMA08", [version] { return new QQuma08Module(adrModuleParamReader(Defs::XQUMA08, 1), version); }},
        {"XQUMA20", [version] { return new QQuma20Module(adrModuleParamReader(Defs::XQUMA20, 1), version); }},
        {"XMIRE01", [version] { return new QMireModule(adrModuleParamReader(Defs::XMIRE01, 1), version); }},
        // Classes without a reader of their own read through the reader's stream.
        {"XWIKA01", [version] { return new QWikaModule(adrModuleParamReader(Defs::XWIKA01, 1), version); }},
        {"XJERV04", [version] { return new MyJerv04Module(adrModuleParamReader(Defs::XJERV04, 1), version); }},
    };
    for (const auto& model : models) {
        const QByteArray whole = writtenModuleParamBlock(model.second);
        QTest::addRow("%s whole", model.first) << model.second << whole;
        QTest::addRow("%s trailing byte", model.first) << model.second << whole + QByteArray(1, '\x05');
        for (int length = 0; length < whole.size(); ++length)
            QTest::addRow("%s cut to %d", model.first, length) << model.second << whole.left(length);
        // Older writers: the base block alone, or the family's block without the model's.
        QTest::addRow("%s base block only", model.first)
            << model.second << TestParamBlockBytes::int32s({1, 0x54000002, 0, 0}).left(13);
        QTest::addRow("%s empty base block", model.first) << model.second << TestParamBlockBytes::int32s({0});
        QTest::addRow("%s model block over an older family block", model.first)
            << model.second << TestParamBlockBytes::int32s({2, 1, 0x54000002, 0}) + QByteArray(1, '\0');
        QTest::addRow("%s unknown model version", model.first)
            << model.second << TestParamBlockBytes::int32s({3, 2, 1, 0x54000002, 0}) + QByteArray(1, '\0');
        QTest::addRow("%s unknown family version", model.first)
            << model.second << TestParamBlockBytes::int32s({2, 5, 1, 0x54000002, 0}) + QByteArray(1, '\0');
        QTest::addRow("%s negative version", model.first) << model.second << TestParamBlockBytes::int32s({-1, 2});
        QTest::addRow("%s unknown base version", model.first)
            << model.second << TestParamBlockBytes::int32s({2, 2, 4, 0x54000002, 0});
        QTest::addRow("%s many children cut", model.first)
            << model.second << TestParamBlockBytes::int32s({2, 2, 1, 0x54000002, 0x7FFFFFFF, 0x09000001});
        // A master's list: the stream takes the addresses whole in one go.
        QByteArray listed = TestParamBlockBytes::int32s({2, 2, 1, 0x54000002, 300});
        for (qint32 k = 0; k < 300; ++k)
            listed += TestParamBlockBytes::int32s({qint32(adrModuleParamReader(Defs::XQUMA04, quint32(k + 1)))});
        QTest::addRow("%s 300 children", model.first) << model.second << listed + QByteArray(1, '\1');
        QTest::addRow("%s 300 children, flag missing", model.first) << model.second << listed;
        QTest::addRow("%s 300 children, last one cut", model.first) << model.second << listed.left(listed.size() - 2);
    }
}

// Read straight from its bytes, a module's block leaves the module, the
// status, the bytes taken and the log lines as the stream over them does.
void TestModuleParamReader::sameAsStream()
{
    QFETCH(ModuleMaker, make);
    QFETCH(QByteArray, block);

    std::unique_ptr<QBaseModule> viaStream(make());
    std::unique_ptr<QBaseModule> viaBytes(make());
    prepareModuleParamReader(*viaStream);
    prepareModuleParamReader(*viaBytes);

    const ModuleParamReadOutcome expected = readModuleParamThroughStream(*viaStream, block);
    const ModuleParamReadOutcome read = readModuleParamFromBytes(*viaBytes, block);

    QCOMPARE(read.parent, expected.parent);
    QCOMPARE(read.children, expected.children);
    QCOMPARE(read.builtIn, expected.builtIn);
    QCOMPARE(read.status, expected.status);
    QCOMPARE(read.taken, expected.taken);
    QCOMPARE(read.lines, expected.lines);
}

AMBERVAULT_TEST_APPLESS(TestModuleParamReader)
#include "tst_moduleparamreader.moc"
