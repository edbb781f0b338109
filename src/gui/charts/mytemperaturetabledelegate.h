#pragma once

#include <QItemDelegate>

class MyTemperatureProfileModel;

// Edits a range's start time (bounded by its neighbours) or its set point.
class MyTemperatureTableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit MyTemperatureTableDelegate(QObject* parent);

    MyTemperatureProfileModel* getModel() const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
