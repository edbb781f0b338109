#pragma once

#include "core/params/myparamvoicecontrol.h"
#include "core/params/myvoiceassistantiodata.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVector>

// The voice-assistant table: one row per entry, keyed by the entry's id.
// Keeps the parameters as loaded beside the edited ones to mark changed rows,
// and ties the enable flag to the friendly name. Never writes the project.
class MyVoiceAssistantIoConfigModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnId = 0,
        ColumnName = 1,
        ColumnEnabled = 2,
        ColumnType = 3,
        ColumnFriendlyName = 4,
        ColumnCount = 5
    };

    MyVoiceAssistantIoConfigModel(QObject* parent, const QList<MyVoiceAssistantIoData>& list);

    // Merges: an entry replaces the one with the same id and becomes its
    // loaded reference.
    void loadData(const QList<MyVoiceAssistantIoData>& list);
    const QHash<quint64, MyVoiceAssistantIoData>& getData() const { return m_entries; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Stores nothing: only signals a header text that differs.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool isParamsModified(const QModelIndex& index) const;

private:
    // The row's id, or false past the end.
    bool idOf(const QModelIndex& index, quint64& id) const;
    QString defaultFriendlyName(const MyVoiceAssistantIoData& entry) const;

    QHash<quint64, MyVoiceAssistantIoData> m_entries;
    QHash<quint64, MyParamVoiceControl> m_loaded;
    // Row order: ids as they were first loaded, so a row keeps its entry and
    // finding a row's entry is one hash look-up.
    QVector<quint64> m_rows;
};
