/*
 * Checks the table model and the delegate behind the DMX test's channel table: the model keeps a
 * value for each used channel of an output, and the delegate's editors show and change it. init()
 * builds a new module and output before each test and cleanup() drops them, so no state carries
 * over between tests or data rows. The first tests ask the model alone and editorsByColumn() tries
 * the delegate's editors one at a time. The last two put both into a QTableView with persistent
 * editors, where a change has to travel between the model and the two editors of a row.
 */
#include "app/dmx/dmxtestchannelsmodel.h"
#include "app/dmx/dmxtestchannelsmodeldelegate.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "support/testmain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace DmxTestChannelsTest {

// An output of three used channels over the ranges 0-255, 10-200 and 0-100,
// and an unused fourth.
void fillThreeChannels(QDmxIo& io)
{
    QList<QDmxIo::structDmxChannel> channels;
    // The minimum of 10 in the second range tells a first value taken from the channel's minimum
    // from a plain 0. The unused fourth range would show up as an extra row if it were counted.
    const int ranges[][2] = {{0, 255}, {10, 200}, {0, 100}, {5, 6}};
    for (int i = 0; i < 4; ++i) {
        QDmxIo::structDmxChannel channel;
        channel.used = i < 3;
        channel.minValue = quint8(ranges[i][0]);
        channel.maxValue = quint8(ranges[i][1]);
        channel.name = QStringLiteral("Ch %1").arg(i + 1);
        channels.append(channel);
    }
    io.setChannels(channels);
}

} // namespace DmxTestChannelsTest

class TestDmxTestChannelsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAndFirstValues();
    void valuesOutsideTheRows_data();
    void valuesOutsideTheRows();
    void noDataForAnyRole_data();
    void noDataForAnyRole();
    void onlyValueColumnsEditable();
    void editorsByColumn_data();
    void editorsByColumn();
    void sliderMovesTheRowInStep_data();
    void sliderMovesTheRowInStep();
    void changeFromOutsideReachesTheEditors();

private:
    std::unique_ptr<QDmxModule> m_module;
    // Refers to the output appended to m_module and is not deleted by the test; it is valid only
    // between init() and cleanup().
    QDmxIo* m_io = nullptr;
};

void TestDmxTestChannelsModel::init()
{
    m_module = std::make_unique<QDmxModule>(0x34000010u, QVersionNumber(1));
    m_io = new QDmxIo(m_module.get(), 0);
    m_module->appendIo(m_io);
    DmxTestChannelsTest::fillThreeChannels(*m_io);
}

void TestDmxTestChannelsModel::cleanup()
{
    m_module.reset();
    m_io = nullptr;
}

void TestDmxTestChannelsModel::rowsAndFirstValues()
{
    DmxTestChannelsModel model(m_io);
    QCOMPARE(model.getDmxIo(), m_io);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.getValue(0), 0);
    QCOMPARE(model.getValue(1), 10);
    QCOMPARE(model.getValue(2), 0);
}

void TestDmxTestChannelsModel::valuesOutsideTheRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");
    // Row 2 ranges over 0-100, so 42 is stored as it is. Rows 3 and 255 have no used channel
    // behind them, and 255 is the largest row a quint8 can name.
    QTest::newRow("last row") << 2 << 42;
    QTest::newRow("one beyond") << 3 << -1;
    QTest::newRow("far beyond") << 255 << -1;
}

void TestDmxTestChannelsModel::valuesOutsideTheRows()
{
    QFETCH(int, row);
    QFETCH(int, expected);
    DmxTestChannelsModel model(m_io);
    model.setValue(quint8(row), 42);
    QCOMPARE(model.getValue(quint8(row)), expected);
    QCOMPARE(model.getValue(0), 0);
    QCOMPARE(model.getValue(1), 10);
}

void TestDmxTestChannelsModel::noDataForAnyRole_data()
{
    QTest::addColumn<int>("role");
    QTest::newRow("display") << int(Qt::DisplayRole);
    QTest::newRow("edit") << int(Qt::EditRole);
    QTest::newRow("tooltip") << int(Qt::ToolTipRole);
}

void TestDmxTestChannelsModel::noDataForAnyRole()
{
    QFETCH(int, role);
    DmxTestChannelsModel model(m_io);
    // An invalid QVariant is expected in each column: the name and the value appear through the
    // delegate's editors, not through data().
    for (int column = 0; column < 3; ++column)
        QVERIFY(!model.data(model.index(1, column), role).isValid());
}

void TestDmxTestChannelsModel::onlyValueColumnsEditable()
{
    DmxTestChannelsModel model(m_io);
    // QCOMPARE needs the same type on both sides, so the single flag is wrapped in Qt::ItemFlags;
    // the combinations below already have that type.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(model.flags(model.index(0, 2)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

void TestDmxTestChannelsModel::editorsByColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("className");
    QTest::newRow("name") << 0 << true << "QLabel";
    QTest::newRow("spin box") << 1 << true << "DmxChannelSpinBox";
    QTest::newRow("slider") << 2 << true << "QSlider";
    QTest::newRow("column 3") << 3 << true << "QWidget";
    QTest::newRow("invalid index") << 1 << false << "QWidget";
}

// Column 3 and an invalid index get a plain widget, connected to nothing.
void TestDmxTestChannelsModel::editorsByColumn()
{
    QFETCH(int, column);
    QFETCH(bool, valid);
    QFETCH(QString, className);
    DmxTestChannelsModel model(m_io);
    DmxTestChannelsModelDelegate delegate;
    QWidget parent;
    // The test model has no column 3: a wider model gives its index.
    QStandardItemModel wider(3, 4);
    QModelIndex index;
    if (valid && column < 3)
        index = model.index(1, column);
    else if (valid)
        index = wider.index(1, column);
    QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), index);
    QVERIFY(editor);
    QCOMPARE(QString(editor->metaObject()->className()), className);
    // The spy comes after createEditor(), so only the changes below are counted. A setValue() that
    // leaves the value as it is emits nothing, so one signal also shows that 7 was a change for
    // the new editor.
    QSignalSpy changed(&delegate, &DmxTestChannelsModelDelegate::channelValueChanged);
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(7);
    if (auto* slider = qobject_cast<QSlider*>(editor))
        slider->setValue(7);
    QCOMPARE(changed.count(), className == "QWidget" || className == "QLabel" ? 0 : 1);
}

void TestDmxTestChannelsModel::sliderMovesTheRowInStep_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    QTest::newRow("slider of row 2") << 2 << 2 << 77;
    // 150 lies above 99, the default maximum of both QSpinBox and QSlider, so it is reached only
    // if the editors took over the channel's range of 10-200.
    QTest::newRow("spin box of row 1") << 1 << 1 << 150;
}

// Moving one editor stores the value, the other editor of the row follows
// without a second change, and the dialog hears of it once.
void TestDmxTestChannelsModel::sliderMovesTheRowInStep()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, value);
    DmxTestChannelsModel model(m_io);
    DmxTestChannelsModelDelegate delegate;
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    // Without an open editor a cell has no widget, and indexWidget() below would return null.
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c)
            view.openPersistentEditor(model.index(r, c));
    }
    auto* spin = qobject_cast<QSpinBox*>(view.indexWidget(model.index(row, 1)));
    auto* slider = qobject_cast<QSlider*>(view.indexWidget(model.index(row, 2)));
    auto* label = qobject_cast<QLabel*>(view.indexWidget(model.index(row, 0)));
    QVERIFY(spin && slider && label);
    QCOMPARE(label->text(), QStringLiteral("Ch %1").arg(row + 1));
    QCOMPARE(spin->minimum(), int(m_io->getChannelMinValue(row)));
    QCOMPARE(slider->maximum(), int(m_io->getChannelMaxValue(row)));
    // The spies are set up after the editors are open, so loading the first values is not counted.
    QSignalSpy changed(&delegate, &DmxTestChannelsModelDelegate::channelValueChanged);
    QSignalSpy spinChanged(spin, QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy sliderChanged(slider, &QSlider::valueChanged);
    if (column == 2)
        slider->setValue(value);
    else
        spin->setValue(value);
    QCOMPARE(model.getValue(quint8(row)), value);
    QCOMPARE(spin->value(), value);
    QCOMPARE(slider->value(), value);
    // The sum serves both data rows: the moved editor accounts for the one signal, and the editor
    // that follows must add none, or the two could keep setting each other.
    QCOMPARE(spinChanged.count() + sliderChanged.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), value);
}

// A value set in the model from outside reaches the editors with their
// signals live: the dialog hears of it as of the user's change.
void TestDmxTestChannelsModel::changeFromOutsideReachesTheEditors()
{
    DmxTestChannelsModel model(m_io);
    DmxTestChannelsModelDelegate delegate;
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    for (int c = 0; c < 3; ++c)
        view.openPersistentEditor(model.index(1, c));
    QSignalSpy changed(&delegate, &DmxTestChannelsModelDelegate::channelValueChanged);
    model.setValue(1, 99);
    // The test emits dataChanged itself, over the whole table. The view answers by having the
    // delegate load the open editors again, here those of row 1.
    emit model.dataChanged(model.index(0, 0), model.index(2, 2));
    QCOMPARE(qobject_cast<QSlider*>(view.indexWidget(model.index(1, 2)))->value(), 99);
    QCOMPARE(qobject_cast<QSpinBox*>(view.indexWidget(model.index(1, 1)))->value(), 99);
    // Both editors end at 99, yet one notice is expected, not one from each.
    QCOMPARE(changed.count(), 1);
}

// The test class is declared in a .cpp, so moc's output has to be included after it; without that
// the class has no meta-object and the program does not link.
AMBERVAULT_TEST_WIDGETS(TestDmxTestChannelsModel)
#include "tst_dmxtestchannelsmodel.moc"
