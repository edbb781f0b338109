#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/status/mymodbusregstatus.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

// The Modbus registers a Modbus I/O's scripts use, one row per register kind,
// register type and address, with the last value and error polled. Rows are
// only ever added; updates change the value and error of rows already shown.
class MyModbusRegStatusModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnZvReg = 0,
        ColumnType = 1,
        ColumnAddress = 2,
        ColumnValue = 3,
        ColumnState = 4,
        ColumnCount = 5
    };

    explicit MyModbusRegStatusModel(QObject* parent = nullptr,
                                    const QList<MyModbusRegStatus>& statuses = QList<MyModbusRegStatus>());

    const QList<MyModbusRegStatus>& getData() const { return m_data; }

    // The row of a register: kind << 24 | type << 16 | address.
    static unsigned long getId(const MyZvEnum::EnumThirdPartySensorRegisterType& zvReg,
                               const MyModbusRegItem::EnumModbusRegType& type, const unsigned short& address);
    static unsigned long getId(const MyModbusRegStatus& status);
    // The type's letter and the address in at least four digits ("H0007");
    // empty for a type that does not exist.
    static QString shortRegNameString(const MyModbusRegItem::EnumModbusRegType& type, const unsigned short& address);

    // Appends the records of registers not shown yet; the first record of a register wins.
    void loadStatuses(const QList<MyModbusRegStatus>& statuses);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The headers are fixed.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the raw value (Qt::UserRole) of the value or the state cell; true when it changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // An id that is not shown changes nothing.
    void updateStatus(unsigned long id, const unsigned short& value, const MyModbusRegItem::ModBusError& error);
    void updateStatus(const MyModbusRegStatus& status);

private:
    const MyModbusRegStatus* recordOf(const QModelIndex& index) const;

    QList<MyModbusRegStatus> m_data;
    QHash<unsigned long, int> m_indexOf;
};
