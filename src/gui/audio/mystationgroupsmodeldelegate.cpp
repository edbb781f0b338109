/*
 * Lets a view rename station groups in place. Each override passes its index to groupAt, which
 * yields a group node or null, and that result decides what happens. For a group the name travels
 * from the node into a line edit and back; for another index a blank widget opens and both
 * transfer steps do nothing.
 */
#include "gui/audio/mystationgroupsmodeldelegate.h"

#include "core/audio/mystationgroupsmodel.h"
#include "core/audio/mystationmodelnode.h"

#include <QLineEdit>

namespace MyStationGroupsDelegateNodes {

// The model check must come before the cast: internalPointer is read as a MyStationModelNode only
// for an index of MyStationGroupsModel itself. An index of a proxy model gives null. The
// dynamic_cast then turns nodes of other kinds into null.
MyStationModelNodeGroup* groupAt(const QModelIndex& index)
{
    if (!index.isValid() || !qobject_cast<const MyStationGroupsModel*>(index.model()))
        return nullptr;
    return dynamic_cast<MyStationModelNodeGroup*>(static_cast<MyStationModelNode*>(index.internalPointer()));
}

} // namespace MyStationGroupsDelegateNodes

MyStationGroupsModelDelegate::MyStationGroupsModelDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* MyStationGroupsModelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    // The plain widget is not a QLineEdit, so the casts in setEditorData and setModelData reject
    // it and nothing is written.
    Q_UNUSED(option)
    if (!MyStationGroupsDelegateNodes::groupAt(index))
        return new QWidget(parent);
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(tr("Group name"));
    return edit;
}

void MyStationGroupsModelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const MyStationModelNodeGroup* group = MyStationGroupsDelegateNodes::groupAt(index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor); group && edit)
        edit->setText(group->getName());
}

void MyStationGroupsModelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                const QModelIndex& index) const
{
    MyStationModelNodeGroup* group = MyStationGroupsDelegateNodes::groupAt(index);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // The name goes straight to the node, not through the model's setData.
    if (group && edit && qobject_cast<MyStationGroupsModel*>(model))
        group->setName(edit->text());
}
