#pragma once

#include <QItemDelegate>

class QDmxIo;

// Creates and feeds the editors of the channel table and writes what they
// hold straight into the model's working copy (the model has no setData).
class DmxChannelsModelDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    DmxChannelsModelDelegate(QDmxIo* dmxIo, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    static constexpr int MaxNameLength = 7;

private:
    QDmxIo* m_dmxIo;
};
