/*
 * Gives item views a line edit restricted to a plus sign and digits; the view creates the editor,
 * fills it from the model and later writes its text back.
 */
#include "myphonelineeditdelegate.h"

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

MyPhoneLineEditDelegate::MyPhoneLineEditDelegate(QObject* parent) : QItemDelegate(parent) {}

QWidget* MyPhoneLineEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    auto* editor = new QLineEdit(parent);
    editor->setMaxLength(MaxLength);
    // One to three digits follow the plus sign, then seven groups of one to three: at least 1 + 7
    // = 8 digits. The pattern would allow 3 + 21 = 24, but the length limit stops at 23.
    const QRegExp pattern(QStringLiteral("([+][0-9]{1,3})([0-9]{1,3}){7}"), Qt::CaseSensitive, QRegExp::RegExp);
    // As a child of the editor, the validator is deleted with it.
    editor->setValidator(new QRegExpValidator(pattern, editor));
    return editor;
}

void MyPhoneLineEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::DisplayRole).toString());
}

void MyPhoneLineEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void MyPhoneLineEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
