/*
 * Edits a boolean cell with a check box set inside a plain container widget that covers the cell.
 * The view gets the container as its editor, so loading and storing both go through
 * extractCheckbox to reach the box.
 */
#include "mycheckboxdelegate.h"

#include "gui/widgets/mycheckboxredgreen.h"

#include <QHBoxLayout>

MyCheckBoxDelegate::MyCheckBoxDelegate(QObject* parent, bool invert) : QStyledItemDelegate(parent), m_invert(invert)
{
}

void MyCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* MyCheckBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    Q_UNUSED(index)
    auto* editor = new QWidget(parent);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new MyCheckBoxRedGreen(editor);
    // extractCheckbox finds the box by this name; if the two differ, values are neither loaded nor
    // stored.
    box->setObjectName(QStringLiteral("editorCheckbox"));
    box->setAutoLegend(true);
    layout->addWidget(box, 1, option.decorationAlignment);
    // The cell's own text must not show through the editor.
    editor->setAutoFillBackground(true);
    box->setAutoFillBackground(true);
    return editor;
}

void MyCheckBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Comparing with the flag acts as an exclusive or: a stored true with m_invert set opens the
    // box unchecked.
    if (QCheckBox* box = extractCheckbox(editor))
        box->setChecked(index.data(Qt::EditRole).toBool() != m_invert);
}

void MyCheckBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The shown state is stored as it is, without undoing the inversion. In the inverted case a
    // stored true opens unchecked and closes as false if left alone.
    if (QCheckBox* box = extractCheckbox(editor))
        model->setData(index, box->isChecked(), Qt::EditRole);
}

void MyCheckBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

QCheckBox* MyCheckBoxDelegate::extractCheckbox(QWidget* editor) const
{
    if (!editor)
        return nullptr;
    if (auto* box = qobject_cast<MyCheckBoxRedGreen*>(editor))
        return box;
    return editor->findChild<QCheckBox*>(QStringLiteral("editorCheckbox"));
}
