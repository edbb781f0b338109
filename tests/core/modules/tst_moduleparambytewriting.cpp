/*
 * Writes the parameter block of a module in two ways, through TestParamBlockBytes::streamed and
 * TestParamBlockBytes::written, and compares the bytes. Modules get their state from a handmade
 * base block read by the base class, so parent, children and built-in flag can be set alike on any
 * module class. One test takes a short list of classes through four configurations, the other
 * tries the type numbers 0 to 255 on a MyObxManager.
 */
#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/modules/bus/qledmodule.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myparamngforobx.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testparamblockbytes.h"

#include <QDataStream>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using DefsModuleByteWriting = QBaseModuleDefs;
using MakerModuleByteWriting = std::function<QBaseModule*()>;

// The type fills the top byte and the serial the lower 24 bits: type 0x3A with serial 5 gives
// 0x3A000005. A serial of 0x01000000 or more would run into the type.
quint32 adrModuleByteWriting(DefsModuleByteWriting::ModuleType type, quint32 serial)
{
    return (quint32(type) << 24) | serial;
}

template <typename Module>
MakerModuleByteWriting makerModuleByteWriting(DefsModuleByteWriting::ModuleType type)
{
    // Makes a new module on each call, and the caller owns it.
    return [type] { return new Module(adrModuleByteWriting(type, 5), QVersionNumber(2, 1)); };
}

// The classes that write their block straight.
QList<QPair<const char*, MakerModuleByteWriting>> kindsModuleByteWriting()
{
    // Test rows store an index into this list, so its order must be the same whenever it is built.
    return {
        {"quma04", makerModuleByteWriting<QQuma04Module>(DefsModuleByteWriting::XQUMA04)},
        {"quma08", makerModuleByteWriting<QQuma08Module>(DefsModuleByteWriting::XQUMA08)},
        {"quma20", makerModuleByteWriting<QQuma20Module>(DefsModuleByteWriting::XQUMA20)},
        {"mire", makerModuleByteWriting<QMireModule>(DefsModuleByteWriting::XMIRE01)},
        {"led", makerModuleByteWriting<QLedModule>(DefsModuleByteWriting::XSOLI01)},
        {"wika", makerModuleByteWriting<QWikaModule>(DefsModuleByteWriting::XWIKA01)},
    };
}

// Parent, children and built-in flag set through the base block.
void configureModuleByteWriting(QBaseModule& module, quint32 parent, const QList<quint32>& children, bool builtIn)
{
    QByteArray bytes;
    {
        QDataStream base(&bytes, QIODevice::WriteOnly);
        base.setVersion(QDataStream::Qt_5_15);
        // Version, parent, child count, the children, then one byte for the flag. With two
        // children that makes 4 + 4 + 4 + 8 + 1 = 21 bytes.
        base << qint32(1) << parent << qint32(children.size());
        for (quint32 child : children)
            base << child;
        base << qint8(builtIn ? 1 : 0);
    }
    MyByteReader in(bytes);
    // The qualified name bypasses the virtual call. The bytes hold the base block alone, and a
    // subclass reader may expect fields of its own ahead of it.
    module.QBaseModule::deSerializeParam(in);
}

} // namespace

// Module parameter blocks written straight to bytes give the stream's bytes.
class TestModuleParamByteWriting : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheStream_data();
    void writesAsTheStream();
    void everyModuleWritesAsTheStream();
};

void TestModuleParamByteWriting::writesAsTheStream_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("parent");
    QTest::addColumn<QList<quint32>>("children");
    QTest::addColumn<bool>("builtIn");
    const quint32 master = adrModuleByteWriting(DefsModuleByteWriting::XJERV04, 7);
    // Out of order: the block lists them ascending.
    const QList<quint32> children = {adrModuleByteWriting(DefsModuleByteWriting::XQUMA08, 9),
                                     adrModuleByteWriting(DefsModuleByteWriting::XMIRE01, 1),
                                     adrModuleByteWriting(DefsModuleByteWriting::XQUMA04, 2)};
    const auto kinds = kindsModuleByteWriting();
    for (int kind = 0; kind < kinds.size(); ++kind) {
        QTest::addRow("%s new", kinds.at(kind).first) << kind << quint32(0) << QList<quint32>() << false;
        QTest::addRow("%s with parent", kinds.at(kind).first) << kind << master << QList<quint32>() << false;
        QTest::addRow("%s with children", kinds.at(kind).first) << kind << master << children << false;
        // mid(1) drops the first child and leaves two, so this row differs from the one above in
        // parent, child count and flag.
        QTest::addRow("%s built in", kinds.at(kind).first) << kind << quint32(0) << children.mid(1) << true;
    }
}

void TestModuleParamByteWriting::writesAsTheStream()
{
    QFETCH(int, kind);
    QFETCH(quint32, parent);
    QFETCH(QList<quint32>, children);
    QFETCH(bool, builtIn);
    std::unique_ptr<QBaseModule> module(kindsModuleByteWriting().at(kind).second());
    configureModuleByteWriting(*module, parent, children, builtIn);
    // Makes sure the children arrived; otherwise both writers could agree on an empty list and the
    // row would test nothing.
    QCOMPARE(module->getChildModules().size(), children.size());
    const QByteArray expected = TestParamBlockBytes::streamed(*module);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(TestParamBlockBytes::written(*module).toHex(), expected.toHex());
}

// Every module type, whichever class writes its block: a class below one
// that writes straight and that adds to the block would lose it.
void TestModuleParamByteWriting::everyModuleWritesAsTheStream()
{
    // Making every kind of module logs much.
    TestLog::Lines lines(false);
    MyObxManager project;
    int checked = 0;
    for (quint32 type = 0; type < 256; ++type) {
        // The serial grows with the type, 0x103 for type 3, so no two modules share one.
        QBaseModule* module =
            project.CreateModuleItem(DefsModuleByteWriting::ModuleType(type), 0x100 + type, QVersionNumber(2));
        // Null means the manager makes no module for this number.
        if (!module)
            continue;
        // The same module serves both rounds, first as created and then with parent, child and
        // flag set.
        for (bool configured : {false, true}) {
            if (configured)
                configureModuleByteWriting(*module, adrModuleByteWriting(DefsModuleByteWriting::XJERV04, 3),
                                           {adrModuleByteWriting(DefsModuleByteWriting::XQUMA04, 4)}, true);
            const QByteArray expected = TestParamBlockBytes::streamed(*module);
            const QByteArray written = TestParamBlockBytes::written(*module);
            // Reported before the comparison, because QCOMPARE leaves the function on a mismatch
            // and its output would not name the type.
            if (written != expected)
                qWarning() << "module type" << type << (configured ? "configured" : "new");
            QCOMPARE(written.toHex(), expected.toHex());
            ++checked;
        }
    }
    // Two checks per module, so passing takes at least 51 types. Without this, a manager that
    // created nothing would let the test succeed.
    QVERIFY(checked > 100);
}

AMBERVAULT_TEST_GUILESS(TestModuleParamByteWriting)
#include "tst_moduleparambytewriting.moc"
