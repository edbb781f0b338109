#pragma once

#include <QAbstractTableModel>
#include <QVector>

class QDmxIo;

// The live values of a DMX output under test, one byte per used channel. It
// never writes into the output: the cells are shown only through persistent
// editors, and the test dialog sends the values to the module.
class DmxTestChannelsModel : public QAbstractTableModel
{
public:
    DmxTestChannelsModel(QDmxIo* io, QObject* parent = nullptr);

    QDmxIo* getDmxIo() const { return m_io; }
    // 0 to 255; -1 for a row beyond the values.
    int getValue(const unsigned char& row) const;
    // Emits nothing: callers emit dataChanged.
    void setValue(const unsigned char& row, const unsigned char& value);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QDmxIo* m_io;
    QVector<quint8> values;
};
