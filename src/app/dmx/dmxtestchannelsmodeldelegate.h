#pragma once

#include <QItemDelegate>

// The editors of the DMX test table: the channel's name, then a spin box and a
// slider over the channel's configured range, kept in step through the model.
class DmxTestChannelsModelDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit DmxTestChannelsModelDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // After each value change made in an editor.
    void channelValueChanged(int value);

public slots:
    void changeChannelValue(int value);

private:
    // Set while the delegate pushes an editor's value into the model and the
    // row's editors follow, so that they follow silently.
    mutable bool inModelUpdate = false;
};
