/*
 * Keeps one value per channel of the tested output, apart from the output itself, starting at each
 * channel's minimum. The values are sized once at construction while rowCount asks the output each
 * time, so getValue and setValue check the row against the values. data returns nothing, since
 * editors show the cells.
 */
#include "app/dmx/dmxtestchannelsmodel.h"

#include "core/io/qdmxio.h"

DmxTestChannelsModel::DmxTestChannelsModel(QDmxIo* io, QObject* parent)
    : QAbstractTableModel(parent)
    , m_io(io)
{
    const int count = io ? io->getNumberOfChannel() : 0;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(io->getChannelMinValue(i));
}

int DmxTestChannelsModel::getValue(const unsigned char& row) const
{
    return row < values.size() ? int(values.at(row)) : -1;
}

void DmxTestChannelsModel::setValue(const unsigned char& row, const unsigned char& value)
{
    if (row < values.size())
        values[row] = value;
}

int DmxTestChannelsModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_io ? m_io->getNumberOfChannel() : 0;
}

int DmxTestChannelsModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 3;
}

QVariant DmxTestChannelsModel::data(const QModelIndex& index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

Qt::ItemFlags DmxTestChannelsModel::flags(const QModelIndex& index) const
{
    // The name column is display only; the value columns 1 and 2 can be edited.
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
