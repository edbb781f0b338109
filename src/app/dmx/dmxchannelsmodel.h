#pragma once

#include "core/io/qdmxio.h"

#include <QAbstractTableModel>

class QDmxModule;

// The channel table of the DMX output dialog. It works on a working copy of
// the output (eight channels on a scratch module that never enters the
// project): the dialog copies the project's channels in when it opens and back
// when it is accepted. Rows are the channels in use, kept at the front by
// setLastUsedChannel. Edits reach the working copy through the delegate.
class DmxChannelsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DmxChannelsModel(QObject* parent = nullptr);
    ~DmxChannelsModel() override;

    QDmxIo* getDmxIo() const { return m_dmxIo; }
    static QString getChannelTypeStr(const QDmxIo::EnumChannelType& type);
    // Channels 0 to channel are in use, the others not; an index past the
    // last channel changes nothing.
    void setLastUsedChannel(const unsigned char& channel);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Cells are covered by editors: their text only sizes the columns.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int computeTypeFieldMaxSize() const;

    static constexpr int ColumnCount = 4;

private:
    void fillChannelsList();

    QDmxModule* m_scratchModule = nullptr;
    QDmxIo* m_dmxIo = nullptr;
};
