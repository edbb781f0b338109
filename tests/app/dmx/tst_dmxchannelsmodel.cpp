/*
 * Checks the channel table model, the delegate that edits its cells and the two input widgets
 * behind the name and the bounds, without the dialog around them. The model holds a QDmxIo of its
 * own; tests change it directly or through editors and read the result back from that same object.
 * The delegate is built on the same pointer, so the model is declared first and destroyed last.
 * Some tests call the delegate by hand, while one lets a real table view drive it.
 */
#include "app/dmx/dmxchannellineedit.h"
#include "app/dmx/dmxchannelsmodel.h"
#include "app/dmx/dmxchannelsmodeldelegate.h"
#include "app/dmx/dmxchannelspinbox.h"
#include "core/io/qdmxio.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace DmxChannelsModelTest {

// The delegate's editor of one cell, fed from the working copy.
std::unique_ptr<QWidget> editorOf(DmxChannelsModel& model, DmxChannelsModelDelegate& delegate, int row, int column)
{
    const QModelIndex index = model.index(row, column);
    // Created without a parent, the editor belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QWidget> editor(delegate.createEditor(nullptr, QStyleOptionViewItem(), index));
    // No view is involved here, so the step that loads the cell's value into the editor has to be
    // called by hand.
    delegate.setEditorData(editor.get(), index);
    return editor;
}

} // namespace DmxChannelsModelTest

using namespace DmxChannelsModelTest;

// Qt Test runs the private slots in turn; a slot ending in _data is not a test but supplies the
// rows for the slot of the same name.
class TestDmxChannelsModel : public QObject
{
    Q_OBJECT

private slots:
    void newModelHasOneChannelInUse();
    void setLastUsedChannel_data();
    void setLastUsedChannel();
    void typeTexts_data();
    void typeTexts();
    void headers();
    void cellTextsSizeColumns();
    void editorsShowTheChannel();
    void unknownTypeLeavesComboEmptyAndKeepsType();
    void longNameIsCutToSevenCharacters();
    void editorsWriteIntoWorkingCopy();
    void editorsShowNoSelection();
};

// Eight channels exist from the start, but the row count follows the channels in use, which is
// one.
void TestDmxChannelsModel::newModelHasOneChannelInUse()
{
    DmxChannelsModel model;
    const QDmxIo* copy = model.getDmxIo();
    QCOMPARE(copy->getChannels().size(), 8);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(copy->getChannelName(0), QStringLiteral("Chan. 1"));
    QCOMPARE(copy->getChannelType(0), QDmxIo::DMX_CH_INTENSITY);
    QCOMPARE(int(copy->getChannelMinValue(0)), 0);
    QCOMPARE(int(copy->getChannelMaxValue(0)), 255);
    // The unused channels already carry their default name, type and maximum, so a row that is
    // switched on later has something to show.
    for (int i = 1; i < 8; ++i) {
        QCOMPARE(copy->getChannelName(i), QStringLiteral("Chan. %1").arg(i + 1));
        QVERIFY(!copy->isUsed(i));
        QCOMPARE(copy->getChannelType(i), QDmxIo::DMX_CH_INTENSITY);
        QCOMPARE(int(copy->getChannelMaxValue(i)), 255);
    }
    QCOMPARE(model.flags(model.index(0, 2)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
}

// The argument is a zero-based index, so the row count is one higher: channel 7 gives 8 rows.
// Index 8 is past the end and must change nothing, which leaves the 3 rows set beforehand and
// sends no signal.
void TestDmxChannelsModel::setLastUsedChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("layoutSignals");
    QTest::newRow("last channel") << 7 << 8 << 1;
    QTest::newRow("first channel") << 0 << 1 << 1;
    QTest::newRow("middle") << 3 << 4 << 1;
    QTest::newRow("past the end") << 8 << 3 << 0;
}

void TestDmxChannelsModel::setLastUsedChannel()
{
    QFETCH(int, channel);
    QFETCH(int, rows);
    QFETCH(int, layoutSignals);
    DmxChannelsModel model;
    // Starting from three rows makes the accepted cases a real change: 7 and 3 grow the table, 0
    // shrinks it.
    model.setLastUsedChannel(2);
    int layouts = 0;
    // Connected after the first call, so that only the signal of the call under test is counted.
    connect(&model, &QAbstractItemModel::layoutChanged, this, [&layouts]() { ++layouts; });
    model.setLastUsedChannel((unsigned char)channel);
    QCOMPARE(layouts, layoutSignals);
    QCOMPARE(model.rowCount(), rows);
    // The channels in use form one unbroken run from channel 0. With 4 rows, channels 0 to 3 are
    // used and 4 to 7 are not.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(model.getDmxIo()->isUsed(i), i < rows);
}

void TestDmxChannelsModel::typeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("red") << 0 << "Red channel";
    QTest::newRow("green") << 1 << "Green channel";
    QTest::newRow("blue") << 2 << "Blue channel";
    QTest::newRow("intensity") << 3 << "Intensity channel";
    QTest::newRow("white") << 4 << "White channel";
    QTest::newRow("unknown") << 7 << "";
}

// Type 7 has no text of its own and must give an empty string rather than one of the five names.
void TestDmxChannelsModel::typeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(DmxChannelsModel::getChannelTypeStr(QDmxIo::EnumChannelType(type)), text);
}

void TestDmxChannelsModel::headers()
{
    DmxChannelsModel model;
    const QStringList titles{"Name", "Type", "Min", "Max"};
    for (int section = 0; section < 4; ++section)
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), titles.at(section));
    // Row headers count from 1 and are not limited to existing rows: section 5 gives 6 although
    // this model has a single row.
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant(1));
    QCOMPARE(model.headerData(5, Qt::Vertical), QVariant(6));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // The expected message must be announced before the call that prints it, and the test fails if
    // it never comes.
    QTest::ignoreMessage(QtDebugMsg, "Column index not handled");
    QVERIFY(!model.headerData(4, Qt::Horizontal).isValid());
}

void TestDmxChannelsModel::cellTextsSizeColumns()
{
    DmxChannelsModel model;
    QCOMPARE(model.computeTypeFieldMaxSize(), QStringLiteral("Intensity channel").size());
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString(32, 'x'));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString(17, 'x'));
    // Both bounds show the widest number, even though the stored minimum is 0.
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("  255  "));
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("  255  "));
    // The edit role gives nothing, so an editor cannot take its value from data(); the delegate
    // has to read the channel itself.
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
}

// Uses channel 1 with values unlike the defaults, so an editor that read the wrong row or a
// default would be noticed.
void TestDmxChannelsModel::editorsShowTheChannel()
{
    DmxChannelsModel model;
    QDmxIo* copy = model.getDmxIo();
    model.setLastUsedChannel(1);
    copy->setChannelName(1, "Spot");
    copy->setChannelType(1, QDmxIo::DMX_CH_BLUE);
    copy->setChannelMinValue(1, 12);
    copy->setChannelMaxValue(1, 34);
    DmxChannelsModelDelegate delegate(copy);

    auto name = editorOf(model, delegate, 1, 0);
    auto* edit = qobject_cast<DmxChannelLineEdit*>(name.get());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("Spot"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("Channel name"));
    QCOMPARE(edit->maxLength(), 7);

    auto type = editorOf(model, delegate, 1, 1);
    auto* combo = qobject_cast<QComboBox*>(type.get());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 5);
    // The item data is the type number and equals the item's position, which lets other tests
    // select a type by index.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(combo->itemData(i).toInt(), i);
    QCOMPARE(combo->currentText(), QStringLiteral("Blue channel"));
    QCOMPARE(combo->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);

    for (int column : {2, 3}) {
        auto spinEditor = editorOf(model, delegate, 1, column);
        auto* spin = qobject_cast<DmxChannelSpinBox*>(spinEditor.get());
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 255);
        QCOMPARE(spin->value(), column == 2 ? 12 : 34);
    }
    // A fresh combo starts on intensity.
    std::unique_ptr<QWidget> fresh(delegate.createEditor(nullptr, QStyleOptionViewItem(), model.index(0, 1)));
    QCOMPARE(qobject_cast<QComboBox*>(fresh.get())->currentData().toInt(), 3);
    // Column 4 lies past the last column; the delegate must still return a widget, but neither a
    // line edit nor a spin box.
    std::unique_ptr<QWidget> other(delegate.createEditor(nullptr, QStyleOptionViewItem(), model.index(0, 4)));
    QVERIFY(other && !qobject_cast<QLineEdit*>(other.get()) && !qobject_cast<QSpinBox*>(other.get()));
}

// A type without a combo entry shows as no selection. Saving in that state must leave the stored 7
// alone, and only a real choice, here entry 4, replaces it.
void TestDmxChannelsModel::unknownTypeLeavesComboEmptyAndKeepsType()
{
    DmxChannelsModel model;
    QDmxIo* copy = model.getDmxIo();
    copy->setChannelType(0, QDmxIo::EnumChannelType(7));
    DmxChannelsModelDelegate delegate(copy);
    auto type = editorOf(model, delegate, 0, 1);
    auto* combo = qobject_cast<QComboBox*>(type.get());
    QCOMPARE(combo->currentIndex(), -1);
    delegate.setModelData(combo, &model, model.index(0, 1));
    QCOMPARE(int(copy->getChannelType(0)), 7);
    combo->setCurrentIndex(4);
    delegate.setModelData(combo, &model, model.index(0, 1));
    QCOMPARE(copy->getChannelType(0), QDmxIo::DMX_CH_WHITE);
}

// The cut happens in the editor, whose length limit is 7. Committing it writes the short text
// back, so a longer stored name is shortened even when the user typed nothing.
void TestDmxChannelsModel::longNameIsCutToSevenCharacters()
{
    DmxChannelsModel model;
    QDmxIo* copy = model.getDmxIo();
    copy->setChannelName(0, "Projector left");
    DmxChannelsModelDelegate delegate(copy);
    auto name = editorOf(model, delegate, 0, 0);
    QCOMPARE(qobject_cast<QLineEdit*>(name.get())->text(), QStringLiteral("Project"));
    delegate.setModelData(name.get(), &model, model.index(0, 0));
    QCOMPARE(copy->getChannelName(0), QStringLiteral("Project"));
}

// Typed in the table's open editors and committed with Return, as a user does.
void TestDmxChannelsModel::editorsWriteIntoWorkingCopy()
{
    DmxChannelsModel model;
    QDmxIo* copy = model.getDmxIo();
    DmxChannelsModelDelegate delegate(copy);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    // Row 1 must exist before its editors can be opened.
    model.setLastUsedChannel(1);
    for (int column = 0; column < 4; ++column)
        view.openPersistentEditor(model.index(1, column));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    auto* edit = qobject_cast<QLineEdit*>(view.indexWidget(model.index(1, 0)));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Wash");
    QTest::keyClick(edit, Qt::Key_Return);
    auto* combo = qobject_cast<QComboBox*>(view.indexWidget(model.index(1, 1)));
    combo->setCurrentIndex(0);
    // Emitting commitData makes the view pass the editor to setModelData, without any key or focus
    // change.
    emit delegate.commitData(combo);
    // No rule ties the two bounds: 200 over 100 is stored as entered.
    auto* min = qobject_cast<QSpinBox*>(view.indexWidget(model.index(1, 2)));
    min->setValue(200);
    emit delegate.commitData(min);
    auto* max = qobject_cast<QSpinBox*>(view.indexWidget(model.index(1, 3)));
    max->setValue(100);
    emit delegate.commitData(max);
    // Qt's own item delegates queue the commit that follows Return, so the event loop has to run
    // before the name is read.
    QCoreApplication::processEvents();

    QCOMPARE(copy->getChannelName(1), QStringLiteral("Wash"));
    QCOMPARE(copy->getChannelType(1), QDmxIo::DMX_CH_RED);
    QCOMPARE(int(copy->getChannelMinValue(1)), 200);
    QCOMPARE(int(copy->getChannelMaxValue(1)), 100);
    // Channel 0 is untouched.
    QCOMPARE(copy->getChannelName(0), QStringLiteral("Chan. 1"));
    QCOMPARE(int(copy->getChannelMaxValue(0)), 255);
}

void TestDmxChannelsModel::editorsShowNoSelection()
{
    DmxChannelLineEdit edit;
    edit.setText("Chan. 1");
    edit.selectAll();
    // One event on the stack serves both widgets, since sendEvent delivers at once and does not
    // take ownership.
    QEvent polish(QEvent::Polish);
    QCoreApplication::sendEvent(&edit, &polish);
    QVERIFY(!edit.hasSelectedText());

    DmxChannelSpinBox spin;
    spin.setValue(42);
    spin.selectAll();
    // The selection of a spin box lives in its inner line edit. Checking it first proves there is
    // something for the polish event to clear.
    QVERIFY(spin.findChild<QLineEdit*>()->hasSelectedText());
    QCoreApplication::sendEvent(&spin, &polish);
    QVERIFY(!spin.findChild<QLineEdit*>()->hasSelectedText());
}

AMBERVAULT_TEST_WIDGETS(TestDmxChannelsModel)
#include "tst_dmxchannelsmodel.moc"
