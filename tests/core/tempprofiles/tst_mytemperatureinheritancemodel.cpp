#include "core/io/qtorio.h"
#include "core/tempprofiles/mytemperatureinheritanceitem.h"
#include "core/tempprofiles/mytemperatureinheritancemodel.h"
#include "core/tempprofiles/mytemperatureinheritancesaver.h"
#include "core/tempprofiles/mytemperatureslavemimedata.h"
#include "support/testmain.h"
#include "support/testtempsensors.h"

#include <QColor>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace TestTempSensors;

namespace InheritanceModelTest {

// "A[B:100 C:010] B[] C[]": the master rows, each with its slave rows and
// their options (temperature mode, regulation mode, set point), read through
// the model's own index, rowCount and data.
QString treeOf(const MyTemperatureInheritanceModel& model)
{
    QStringList masters;
    for (int m = 0; m < model.rowCount(); ++m) {
        const QModelIndex master = model.index(m, 0);
        QStringList slaves;
        for (int s = 0; s < model.rowCount(master); ++s) {
            const QModelIndex slave = model.index(s, 0, master);
            QString options;
            for (int o = 0; o < model.rowCount(slave); ++o) {
                const auto* option =
                    dynamic_cast<const MyTemperatureInheritanceItemOption*>(model.itemOf(model.index(o, 0, slave)));
                options += option && option->isActivated() ? QLatin1Char('1') : QLatin1Char('0');
            }
            slaves.append(model.itemOf(slave)->getIo()->getIoName() + QLatin1Char(':') + options);
        }
        masters.append(model.itemOf(master)->getIo()->getIoName() + QLatin1Char('[') + slaves.join(QLatin1Char(' '))
                       + QLatin1Char(']'));
    }
    return masters.join(QLatin1Char(' '));
}

// Slave lists given as "A>B:100 B>A:011": master, slave and the three flags.
void addSlaves(Installation& install, const QString& text)
{
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString flags = part.section(QLatin1Char(':'), 1);
        install[part.left(1)]->AddDependSensor(slaveRecord(install[part.mid(2, 1)], flags.at(0) == QLatin1Char('1'),
                                                           flags.at(1) == QLatin1Char('1'),
                                                           flags.at(2) == QLatin1Char('1')));
    }
}

QModelIndex masterRow(const MyTemperatureInheritanceModel& model, const QString& name)
{
    for (int m = 0; m < model.rowCount(); ++m) {
        const QModelIndex master = model.index(m, 0);
        if (model.itemOf(master)->getIo()->getIoName() == name)
            return master;
    }
    return QModelIndex();
}

} // namespace InheritanceModelTest

using namespace InheritanceModelTest;

class TestMyTemperatureInheritanceModel : public QObject
{
    Q_OBJECT

private slots:
    void drops_data();
    void drops();
    void dropsOutsideMasterRows();
    void newSlaveRow();
    void save_data();
    void save();
    void rowColours();
    void recordCompletedFromItsAddress();
    void unknownAddressLeavesTheTree_data();
    void unknownAddressLeavesTheTree();
    void parentOfOptionRow();
    void itemsAndHeader();
};

void TestMyTemperatureInheritanceModel::drops_data()
{
    QTest::addColumn<int>("sensors");
    QTest::addColumn<QString>("slaves");
    QTest::addColumn<QString>("drops"); // "B>A": B dropped on master A
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("tree");

    QTest::newRow("one sensor: nothing can be dropped") << 1 << "" << "A>A" << "0" << "A[]";
    QTest::newRow("B on A twice") << 2 << "" << "B>A B>A" << "1 0" << "A[B:100] B[]";
    QTest::newRow("A on A") << 2 << "" << "A>A" << "0" << "A[] B[]";
    QTest::newRow("mutual slaves") << 2 << "" << "B>A A>B" << "1 1" << "A[B:100] B[A:100]";
    QTest::newRow("a slave already stored") << 3 << "A>B:011" << "B>A C>A" << "0 1" << "A[B:011 C:100] B[] C[]";
    QTest::newRow("a slave of several masters") << 3 << "" << "C>A C>B" << "1 1" << "A[C:100] B[C:100] C[]";
}

void TestMyTemperatureInheritanceModel::drops()
{
    QFETCH(int, sensors);
    QFETCH(QString, slaves);
    QFETCH(QString, drops);
    QFETCH(QString, accepted);
    QFETCH(QString, tree);

    Installation install(sensors);
    addSlaves(install, slaves);
    MyTemperatureInheritanceModel model(install.project.get(), install["A"]);
    QStringList results;
    for (const QString& drop : drops.split(QLatin1Char(' '))) {
        MyTemperatureSlaveMimeData data(install[drop.left(1)]);
        const QModelIndex master = masterRow(model, drop.right(1));
        const bool can = model.canDropMimeData(&data, Qt::MoveAction, -1, -1, master);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        const bool dropped = model.dropMimeData(&data, Qt::MoveAction, -1, -1, master);
        QCOMPARE(dropped, can);
        QCOMPARE(layout.count(), dropped ? 1 : 0);
        results.append(QString::number(int(can)));
    }
    QCOMPARE(results.join(QLatin1Char(' ')), accepted);
    QCOMPARE(treeOf(model), tree);
    // Nothing reaches the project before saving.
    QCOMPARE(slavesOf(install["A"]).size(), slaves.startsWith(QLatin1String("A>")) ? 1 : 0);
}

void TestMyTemperatureInheritanceModel::dropsOutsideMasterRows()
{
    Installation install(3);
    addSlaves(install, QStringLiteral("A>B:100"));
    MyTemperatureInheritanceModel model(install.project.get(), install["A"]);
    MyTemperatureSlaveMimeData data(install["C"]);
    const QModelIndex master = masterRow(model, QStringLiteral("A"));
    const QModelIndex slave = model.index(0, 0, master);
    const QModelIndex option = model.index(1, 0, slave);
    QVERIFY(option.isValid());
    QVERIFY(!model.canDropMimeData(&data, Qt::MoveAction, -1, -1, QModelIndex()));
    QVERIFY(!model.canDropMimeData(&data, Qt::MoveAction, -1, -1, slave));
    QVERIFY(!model.canDropMimeData(&data, Qt::MoveAction, -1, -1, option));
    QVERIFY(!model.dropMimeData(&data, Qt::MoveAction, -1, -1, option));
    // Between two slave rows the drop comes with the master as parent.
    QVERIFY(model.canDropMimeData(&data, Qt::CopyAction, 0, 0, master));
    QMimeData text;
    text.setText(QStringLiteral("C"));
    QVERIFY(!model.canDropMimeData(&text, Qt::MoveAction, -1, -1, master));
    QCOMPARE(treeOf(model), QStringLiteral("A[B:100] B[] C[]"));
}

void TestMyTemperatureInheritanceModel::newSlaveRow()
{
    Installation install(2);
    MyTemperatureInheritanceModel model(install.project.get(), install["A"]);
    MyTemperatureSlaveMimeData data(install["B"]);
    QVERIFY(model.dropMimeData(&data, Qt::MoveAction, -1, -1, masterRow(model, QStringLiteral("A"))));
    const QModelIndex slave = model.index(0, 0, masterRow(model, QStringLiteral("A")));
    QCOMPARE(model.data(slave).toString(), install["B"]->getNameWithAddress(false, false, false));
    const QStringList texts{"Temperature mode inheritance", "Regulation mode inheritance", "Setpoint inheritance"};
    const QList<bool> on{true, false, false};
    QCOMPARE(model.rowCount(slave), 3);
    for (int o = 0; o < 3; ++o) {
        const QModelIndex option = model.index(o, 0, slave);
        QCOMPARE(model.data(option).toString(), texts.at(o));
        const QIcon expected(on.at(o) ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
        QCOMPARE(model.data(option, Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
                 expected.pixmap(16).toImage());
        QCOMPARE(model.rowCount(option), 0);
    }
    auto* item = dynamic_cast<MyTemperatureInheritanceItemSlave*>(model.itemOf(slave));
    QVERIFY(item);
    QVERIFY(item->getTemperatureMode()->isActivated());
    QVERIFY(!item->getRegulationMode()->isActivated());
    QVERIFY(!item->getSetpointMode()->isActivated());
}

void TestMyTemperatureInheritanceModel::save_data()
{
    QTest::addColumn<QString>("slaves");
    QTest::addColumn<QString>("removed"); // "A:0": slave row 0 of master A, in order
    QTest::addColumn<QString>("drops");
    QTest::addColumn<QStringList>("saved"); // every sensor's list after saving

    QTest::newRow("untouched") << "A>B:011 A>C:100 C>A:111" << "" << ""
                               << QStringList{"B:0:1:1,C:1:0:0", "", "A:1:1:1"};
    QTest::newRow("every slave of a master removed")
        << "A>B:011 A>C:100 C>A:111" << "A:0 A:0" << "" << QStringList{"", "", "A:1:1:1"};
    QTest::newRow("lists of all sensors in tree order")
        << "A>B:011" << "" << "C>A C>B A>B" << QStringList{"B:0:1:1,C:1:0:0", "C:1:0:0,A:1:0:0", ""};
    QTest::newRow("removed then dropped again goes last")
        << "A>B:011 A>C:100" << "A:0" << "B>A" << QStringList{"C:1:0:0,B:1:0:0", "", ""};
}

void TestMyTemperatureInheritanceModel::save()
{
    QFETCH(QString, slaves);
    QFETCH(QString, removed);
    QFETCH(QString, drops);
    QFETCH(QStringList, saved);

    Installation install(3);
    addSlaves(install, slaves);
    MyTemperatureInheritanceModel model(install.project.get(), install["B"]);
    for (const QString& row : removed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QModelIndex master = masterRow(model, row.left(1));
        QVERIFY(model.removeSlaveRow(model.index(row.mid(2).toInt(), 0, master)));
    }
    for (const QString& drop : drops.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        MyTemperatureSlaveMimeData data(install[drop.left(1)]);
        QVERIFY(model.dropMimeData(&data, Qt::MoveAction, -1, -1, masterRow(model, drop.right(1))));
    }
    MyTemperatureInheritanceSaver(install.project.get(), model.getRootNode()).exec();
    QStringList lists;
    for (QTempIo* sensor : install.order)
        lists.append(slavesOf(sensor).join(QLatin1Char(',')));
    QCOMPARE(lists, saved);
    // Every saved record knows its sensor and that sensor's address.
    for (QTempIo* sensor : install.order) {
        for (const MyTempIoSlave& record : sensor->getDependenciesListConst())
            QCOMPARE(record.getSlaveTempIoExtAddr(), record.getSlaveTempIo()->getExtendedAddr());
    }
}

void TestMyTemperatureInheritanceModel::rowColours()
{
    Installation install(3);
    addSlaves(install, QStringLiteral("A>B:100 C>B:100"));
    MyTemperatureInheritanceModel model(install.project.get(), install["B"]);
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    QCOMPARE(model.data(masterRow(model, "A"), Qt::ForegroundRole).value<QColor>(), black);
    QCOMPARE(model.data(masterRow(model, "B"), Qt::ForegroundRole).value<QColor>(), red);
    QCOMPARE(model.data(masterRow(model, "C"), Qt::ForegroundRole).value<QColor>(), black);
    // B as a slave elsewhere, and its options, are black.
    const QModelIndex slaveB = model.index(0, 0, masterRow(model, "A"));
    QCOMPARE(model.data(slaveB, Qt::ForegroundRole).value<QColor>(), black);
    QCOMPARE(model.data(model.index(0, 0, slaveB), Qt::ForegroundRole).value<QColor>(), black);
    QVERIFY(!model.data(QModelIndex(), Qt::ForegroundRole).isValid());
    QVERIFY(!model.data(slaveB, Qt::ToolTipRole).isValid());
}

void TestMyTemperatureInheritanceModel::recordCompletedFromItsAddress()
{
    Installation install(2);
    MyTempIoSlave record;
    record.setSlaveTempIoExtAddr(install["B"]->getExtendedAddr());
    record.setPropagateSetpoint(true);
    install["A"]->AddDependSensor(record);
    QVERIFY(!install["A"]->getDependencySensor(0)->getSlaveTempIo());
    {
        // Built and dropped unsaved, as a cancelled dialog does.
        MyTemperatureInheritanceModel model(install.project.get(), install["A"]);
        QCOMPARE(treeOf(model), QStringLiteral("A[B:001] B[]"));
    }
    QCOMPARE(install["A"]->getDependencySensor(0)->getSlaveTempIo(), install["B"]);
    QCOMPARE(slavesOf(install["A"]), QStringList{"B:0:0:1"});
}

void TestMyTemperatureInheritanceModel::unknownAddressLeavesTheTree_data()
{
    QTest::addColumn<bool>("relay");

    QTest::newRow("no object at the address") << false;
    QTest::newRow("an I/O of another type") << true;
}

void TestMyTemperatureInheritanceModel::unknownAddressLeavesTheTree()
{
    QFETCH(bool, relay);
    Installation install(2);
    quint64 address = 0x1300FFFF08000009ULL;
    if (relay)
        address = install.modules.first()->add<QTorIo>(QStringLiteral("relay"))->getExtendedAddr();
    MyTempIoSlave unknown;
    unknown.setSlaveTempIoExtAddr(address);
    install["A"]->AddDependSensor(unknown);
    install["A"]->AddDependSensor(slaveRecord(install["B"], true, false, true));

    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Slave sensor 0x%1 of %2 is not a temperature sensor of the "
                                                   "project: left out of the inheritance tree")
                                        .arg(address, 16, 16, QLatin1Char('0'))
                                        .arg(install["A"]->getNameWithAddress(false, false, false))));
    MyTemperatureInheritanceModel model(install.project.get(), install["A"]);
    QCOMPARE(treeOf(model), QStringLiteral("A[B:101] B[]"));
    // Kept until the tree is saved.
    QCOMPARE(install["A"]->getDependeciesCount(), 2);
    MyTemperatureInheritanceSaver(install.project.get(), model.getRootNode()).exec();
    QCOMPARE(slavesOf(install["A"]), QStringList{"B:1:0:1"});
}

void TestMyTemperatureInheritanceModel::parentOfOptionRow()
{
    Installation install(3);
    addSlaves(install, QStringLiteral("B>A:100 B>C:100"));
    MyTemperatureInheritanceModel model(install.project.get(), nullptr);
    const QModelIndex master = masterRow(model, "B");
    const QModelIndex slaveC = model.index(1, 0, master);
    const QModelIndex option = model.index(2, 0, slaveC);
    QCOMPARE(model.parent(option), slaveC);
    QCOMPARE(model.parent(option).row(), 1);
    QCOMPARE(model.parent(slaveC), master);
    QCOMPARE(model.parent(slaveC).row(), 1);
    QVERIFY(!model.parent(master).isValid());
    QVERIFY(!model.parent(QModelIndex()).isValid());
    QVERIFY(!model.index(3, 0, slaveC).isValid());
    QVERIFY(!model.index(0, 1, master).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0, master).sibling(0, 0)), 3);
}

void TestMyTemperatureInheritanceModel::itemsAndHeader()
{
    Installation install(2);
    MyTemperatureInheritanceModel model(install.project.get(), install["A"]);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sensor inheritance"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(model.columnCount(), 1);
    QVERIFY(model.flags(QModelIndex()) & Qt::ItemIsDropEnabled);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDropEnabled);
    QCOMPARE(model.supportedDropActions(), Qt::CopyAction | Qt::MoveAction);

    MyTemperatureInheritanceItem* root = model.getRootNode();
    QCOMPARE(root->getPositionIdxInParent(), 0);
    QCOMPARE(root->getItemName(), QString());
    QVERIFY(!root->getChildAt(-1));
    QVERIFY(!root->getChildAt(2));
    MyTemperatureInheritanceItem* b = root->getChildAt(1);
    QCOMPARE(b->getPositionIdxInParent(), 1);
    QVERIFY(root->hasThisChildIo(install["B"]));
    QVERIFY(root->removeThisChildNode(b));
    QVERIFY(!root->removeThisChildNode(b));
    QCOMPARE(b->getPositionIdxInParent(), -1);
    delete b;

    MyTemperatureSlaveMimeData data(install["A"]);
    QCOMPARE(data.formats(), QStringList{"text/plain"});
    QCOMPARE(data.getIo(), install["A"]);
    QVERIFY(data.hasFormat(QStringLiteral("text/plain")));
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureInheritanceModel)
#include "tst_mytemperatureinheritancemodel.moc"
