/*
 * Checks which module types may act as parents of a given module type, and which modules of a
 * project qualify. The first test is table driven and compares the list of parent types, including
 * its order. The second builds small fake modules and filters a hash of them through
 * getCompatibleParents, which has to agree with that type list. The modules are owned by
 * unique_ptr locals, so the hashes hold plain pointers that stay valid until the test returns.
 */
#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"
#include "core/project/myparentmigration.h"
#include "support/testmain.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

class TestMyParentMigration : public QObject
{
    Q_OBJECT

private slots:
    void parentTypes_data();
    void parentTypes();
    void compatibleParents();
};

namespace {
std::unique_ptr<QBaseModule> parentTestModule(quint16 type, quint32 serial)
{
    TModule record;
    // Zeroing the whole record first gives the fields not set below a defined value before the
    // module reads them.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.moduleType = qToLittleEndian(type);
    // The type fills the top byte of the address and the serial the rest, so type 84 with serial 1
    // gives 0x54000001 and no two test modules share a key.
    record.absoluteAdr = qToLittleEndian((quint32(type) << 24) | serial);
    return std::make_unique<QDummyModule>(&record, nullptr);
}
} // namespace

void TestMyParentMigration::parentTypes_data()
{
    QTest::addColumn<int>("child");
    QTest::addColumn<QList<int>>("parents");

    const QList<int> masters = {82, 84, 103};
    QTest::newRow("XBVOKD500") << 81 << QList<int>{90};
    for (int master : {82, 83, 84, 103})
        QTest::addRow("master %d", master) << master << QList<int>{59, 94, 95};
    QTest::newRow("Modbus") << 241 << QList<int>{93, 97};
    QTest::newRow("Modbus HVAC") << 243 << QList<int>{93, 97};
    QTest::newRow("door station") << 245 << QList<int>{93};
    // This row and the three after it expect the same three masters, in this order; 83 has parents
    // of its own but is not among them.
    QTest::newRow("XJERV01 is no listed master") << 0 << masters;
    QTest::newRow("push button") << 2 << masters;
    QTest::newRow("Modbus energy meter") << 242 << masters;
    QTest::newRow("type 255") << 255 << masters;
}

void TestMyParentMigration::parentTypes()
{
    QFETCH(int, child);
    QFETCH(QList<int>, parents);
    QList<int> got;
    for (QBaseModuleDefs::ModuleType type :
         MyParentMigration::getCompatibleModTypeParents(QBaseModuleDefs::ModuleType(child)))
        got.append(int(type));
    QCOMPARE(got, parents);
}

void TestMyParentMigration::compatibleParents()
{
    const auto xjerv04 = parentTestModule(84, 1);
    const auto xjerv05 = parentTestModule(103, 2);
    const auto xjerv03 = parentTestModule(83, 3);
    const auto upok = parentTestModule(93, 4);
    const auto button = parentTestModule(2, 5);
    const auto doorStation = parentTestModule(245, 6);

    QHash<unsigned int, QBaseModule*> project;
    for (QBaseModule* module : {xjerv04.get(), xjerv05.get(), xjerv03.get(), button.get()})
        project.insert(module->getAbsoluteAdr(), module);
    // Entries keep their keys, whatever they are.
    project.insert(77, xjerv04.get());
    project.insert(78, nullptr);

    // Type 2 accepts 82, 84 and 103, so the module of type 83, the button itself and the null
    // entry drop out, while the second entry for xjerv04 stays under key 77.
    QHash<unsigned int, QBaseModule*> expected;
    expected.insert(xjerv04->getAbsoluteAdr(), xjerv04.get());
    expected.insert(xjerv05->getAbsoluteAdr(), xjerv05.get());
    expected.insert(77, xjerv04.get());
    QCOMPARE(MyParentMigration::getCompatibleParents(*button, project), expected);

    QVERIFY(MyParentMigration::getCompatibleParents(*doorStation, project).isEmpty());
    project.insert(upok->getAbsoluteAdr(), upok.get());
    QHash<unsigned int, QBaseModule*> network;
    network.insert(upok->getAbsoluteAdr(), upok.get());
    QCOMPARE(MyParentMigration::getCompatibleParents(*doorStation, project), network);
}

AMBERVAULT_TEST_APPLESS(TestMyParentMigration)
#include "tst_myparentmigration.moc"
