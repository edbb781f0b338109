#pragma once

#include "core/foundation/myzvenum.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/myluascriptstatus.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

// The states of the Lua scripts of a Modbus I/O, two rows per register kind:
// its input script on the even row, its output script on the odd row. Rows are
// only ever added; updates change the cells of kinds already shown.
class MyLuaScriptStatusModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnType = 0, ColumnErrorCode = 1, ColumnErrorDescription = 2, ColumnCount = 3 };

    explicit MyLuaScriptStatusModel(QObject* parent = nullptr,
                                    const QList<MyLuaScriptStatus>& statuses = QList<MyLuaScriptStatus>());

    const QList<MyLuaScriptStatus>& getData() const { return m_data; }

    // Appends the records of kinds not shown yet; the first record of a kind wins.
    void loadStatuses(const QList<MyLuaScriptStatus>& statuses);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The headers are fixed.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the raw value (Qt::UserRole) of a state or a text cell; true when it changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A kind that is not shown changes nothing.
    void updateStatus(const MyZvEnum::EnumThirdPartySensorRegisterType& zvReg,
                      const MyLuaModbusItem::LuaScriptError& inError, const QString& inErrorStr,
                      const MyLuaModbusItem::LuaScriptError& outError, const QString& outErrorStr);
    void updateStatus(const MyLuaScriptStatus& status);

private:
    // The record of a row, or null past the end.
    const MyLuaScriptStatus* recordOf(const QModelIndex& index) const;

    QList<MyLuaScriptStatus> m_data;
    QHash<MyZvEnum::EnumThirdPartySensorRegisterType, int> m_indexOf;
};
