#pragma once

#include <QItemDelegate>

// Edits the names of station groups; stations are not editable.
class MyStationGroupsModelDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit MyStationGroupsModelDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The text is taken as it stands, an empty name included.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
