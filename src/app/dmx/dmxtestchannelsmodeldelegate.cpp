/*
 * Shows a channel of the output under test as a name label, a spin box and a slider, and keeps the
 * last two in step. When one of them changes, changeChannelValue has the view commit it;
 * setModelData stores the value and emits dataChanged, and the view then calls setEditorData for
 * both editors. inModelUpdate is set during that round so that they are updated silently.
 * channelValueChanged goes out last.
 */
#include "app/dmx/dmxtestchannelsmodeldelegate.h"

#include "app/dmx/dmxchannelspinbox.h"
#include "app/dmx/dmxtestchannelsmodel.h"
#include "core/io/qdmxio.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

namespace dmxtestchannelsdelegate {

// The output behind a cell; null when the index has no test model.
QDmxIo* outputOf(const QModelIndex& index)
{
    const auto* model = dynamic_cast<const DmxTestChannelsModel*>(index.model());
    return model ? model->getDmxIo() : nullptr;
}

bool isCell(const QModelIndex& index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

} // namespace dmxtestchannelsdelegate

DmxTestChannelsModelDelegate::DmxTestChannelsModelDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* DmxTestChannelsModelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    Q_UNUSED(option)
    if (!dmxtestchannelsdelegate::isCell(index))
        return new QWidget(parent);
    switch (index.column()) {
    case 0:
        return new QLabel(parent);
    case 1: {
        // Opened for good over its cell: it shows its value unselected.
        auto* spin = new DmxChannelSpinBox(parent);
        // Commits on each value change instead of waiting for the editor to lose focus or close.
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &DmxTestChannelsModelDelegate::changeChannelValue);
        return spin;
    }
    case 2: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        connect(slider, &QSlider::valueChanged, this, &DmxTestChannelsModelDelegate::changeChannelValue);
        return slider;
    }
    default:
        return new QWidget(parent);
    }
}

void DmxTestChannelsModelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (!dmxtestchannelsdelegate::isCell(index))
        return;
    QDmxIo* io = dmxtestchannelsdelegate::outputOf(index);
    const auto* model = dynamic_cast<const DmxTestChannelsModel*>(index.model());
    // An index from another kind of model gives no output and no value, so the editor is left as
    // it is.
    if (!io || !model)
        return;
    const int row = index.row();
    if (index.column() == 0) {
        if (auto* label = qobject_cast<QLabel*>(editor))
            label->setText(io->getChannelName(row));
        return;
    }
    const int value = model->getValue(quint8(row));
    auto apply = [&](auto* widget) {
        // The range goes before the value: a new spin box or slider ends at 99 and would cut a
        // value such as 200.
        widget->setRange(io->getChannelMinValue(row), io->getChannelMaxValue(row));
        // Editors following a change one of them made stay silent; a change
        // from outside lets them tell the dialog as the user's would.
        widget->blockSignals(inModelUpdate);
        widget->setValue(value);
        widget->blockSignals(false);
    };
    if (index.column() == 1) {
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            apply(spin);
    } else if (index.column() == 2) {
        if (auto* slider = qobject_cast<QAbstractSlider*>(editor))
            apply(slider);
    }
}

void DmxTestChannelsModelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                const QModelIndex& index) const
{
    auto* testModel = dynamic_cast<DmxTestChannelsModel*>(model);
    if (!dmxtestchannelsdelegate::isCell(index) || !testModel)
        return;
    const int row = index.row();
    const int column = index.column();
    if (column == 1) {
        auto* spin = qobject_cast<QSpinBox*>(editor);
        if (!spin)
            return;
        // Stored before the signal, because setEditorData reads the value back from the model.
        testModel->setValue(quint8(row), quint8(spin->value()));
        // The view reacts inside the emit, so the flag covers the refresh of both editors. It is
        // lowered right after, so that a later change from outside is not silenced.
        inModelUpdate = true;
        // The range spans columns 1 and 2, so the slider follows the spin box.
        emit testModel->dataChanged(index, testModel->index(row, column + 1));
        inModelUpdate = false;
    } else if (column == 2) {
        auto* slider = qobject_cast<QAbstractSlider*>(editor);
        if (!slider)
            return;
        testModel->setValue(quint8(row), quint8(slider->value()));
        inModelUpdate = true;
        emit testModel->dataChanged(testModel->index(row, column - 1), index);
        inModelUpdate = false;
    }
}

// With the spin box set to 120, the commit stores 120 and moves the slider silently, then
// channelValueChanged(120) is emitted once. Committing first means that listeners already find the
// new value in the model.
void DmxTestChannelsModelDelegate::changeChannelValue(int value)
{
    // The sender is the spin box or slider that changed, which tells the view which cell to
    // commit.
    emit commitData(qobject_cast<QWidget*>(sender()));
    emit channelValueChanged(value);
}
