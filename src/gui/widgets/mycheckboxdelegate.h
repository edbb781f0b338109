#pragma once

#include <QStyledItemDelegate>

class QCheckBox;

// Edits a boolean cell with a red/green check box. With the invert flag the
// box shows the negated value, and what it shows on close is stored: in a view
// that edits on the current cell, one click on the cell toggles it.
class MyCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    MyCheckBoxDelegate(QObject* parent, bool invert);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    // The editor itself when it is the box, else its descendant box named
    // "editorCheckbox"; null when there is none.
    QCheckBox* extractCheckbox(QWidget* editor) const;

    bool m_invert;
};
