#include "core/scripting/mymodbusvaluemodel.h"
#include "support/testmain.h"

#include <QtTest>

namespace TstMyModBusValueModel {

MyModBusModel definitionVm(int extensions, const QString& name = QStringLiteral("mb_p"))
{
    MyModBusModel model(0x10, name, MyModbusRegItem::ModbusRegTypeHolding, MyModbusLuaEnums::RegisterAccessNormal,
                        QStringLiteral("power"), 1 + extensions, MyModbusLuaEnums::DataFormat32Bits4321);
    for (int k = 1; k <= extensions; ++k)
        model.addExtension(MyModBusModel(
            0x10 + k, QStringLiteral("mb_pext%1").arg(k), MyModbusRegItem::ModbusRegTypeExtension,
            MyModbusLuaEnums::RegisterAccessNormal, QString(), k, MyModbusLuaEnums::DataFormat32Bits4321));
    return model;
}

} // namespace TstMyModBusValueModel

using namespace TstMyModBusValueModel;

class TestMyModBusValueModel : public QObject
{
    Q_OBJECT

private slots:
    void validOnlyWhenEveryValueIsSet_data();
    void validOnlyWhenEveryValueIsSet();
    void positionsOutsideTheRangeAreIgnored();
    void copyKeepsDefinitionAndValues();
};

void TestMyModBusValueModel::validOnlyWhenEveryValueIsSet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("extensions");
    QTest::addColumn<QList<int>>("setPositions");
    QTest::addColumn<bool>("valid");
    QTest::newRow("new") << "mb_p" << 1 << QList<int>{} << false;
    QTest::newRow("own value only") << "mb_p" << 1 << QList<int>{0} << false;
    QTest::newRow("extension only") << "mb_p" << 1 << QList<int>{1} << false;
    QTest::newRow("all") << "mb_p" << 1 << QList<int>{0, 1} << true;
    QTest::newRow("no extension") << "mb_p" << 0 << QList<int>{0} << true;
    QTest::newRow("invalid definition") << "" << 0 << QList<int>{0} << false;
}

void TestMyModBusValueModel::validOnlyWhenEveryValueIsSet()
{
    QFETCH(QString, name);
    QFETCH(int, extensions);
    QFETCH(QList<int>, setPositions);
    QFETCH(bool, valid);
    MyModBusValueModel model(definitionVm(extensions, name));
    QCOMPARE(model.getExtValues().size(), extensions);
    for (int position : setPositions)
        model.setValue(position, 7u);
    QCOMPARE(model.isValid(), valid);
    if (!setPositions.isEmpty()) {
        // Back to unset: invalid again.
        model.setValue(setPositions.first(), QVariant());
        QVERIFY(!model.isValid());
    }
}

void TestMyModBusValueModel::positionsOutsideTheRangeAreIgnored()
{
    MyModBusValueModel model(definitionVm(1));
    model.setValue(0, 1u);
    model.setValue(1, 2u);
    model.setValue(2, 3u);
    model.setValue(-1, 4u);
    QCOMPARE(model.getValue(0), QVariant(1u));
    QCOMPARE(model.getValue(1), QVariant(2u));
    QVERIFY(!model.getValue(2).isValid());
    QVERIFY(!model.getValue(-1).isValid());
    QCOMPARE(model.getExtValues().first().getValue(0), QVariant(2u));
    QCOMPARE(model.getExtValues().first().getName(), QStringLiteral("mb_pext1"));
    QCOMPARE(model.getFullAddressDescription(), definitionVm(1).getFullAddressDescription());
}

void TestMyModBusValueModel::copyKeepsDefinitionAndValues()
{
    MyModBusValueModel model(definitionVm(1));
    model.setValue(0, 11u);
    model.setValue(1, 12u);
    const MyModBusValueModel copy(model);
    MyModBusValueModel assigned(definitionVm(0, QStringLiteral("mb_other")));
    assigned = model;
    for (const MyModBusValueModel* other : std::initializer_list<const MyModBusValueModel*>{&copy, &assigned}) {
        QCOMPARE(other->getName(), QStringLiteral("mb_p"));
        QCOMPARE(other->getValue(0), QVariant(11u));
        QCOMPARE(other->getValue(1), QVariant(12u));
        QCOMPARE(other->getExtValues().size(), 1);
        QVERIFY(other->isValid());
    }
}

AMBERVAULT_TEST_APPLESS(TestMyModBusValueModel)
#include "tst_mymodbusvaluemodel.moc"
