/*
 * Declares an item delegate whose overrides cover an editor's whole life: creation, filling,
 * writing back and placement.
 */
#pragma once

#include <QItemDelegate>

// Edits a phone number in international form: a plus sign and 8 to 23 digits.
class MyPhoneLineEditDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit MyPhoneLineEditDelegate(QObject* parent);

    // Counts characters, the plus sign included, so 23 are left for digits; createEditor() relies
    // on it to cap what its pattern accepts.
    static constexpr int MaxLength = 24;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
