#pragma once

#include <QStyledItemDelegate>

// Editor of the voice-assistant device kind: a combo box offering only the
// kinds allowed for the row's I/O type (read from the cell's user role),
// sorted by their translated names.
class MyComboVaTypeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MyComboVaTypeDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // A kind the row's type does not offer leaves no item selected.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
