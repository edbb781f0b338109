/*
 * Keeps a flat table of Modbus registers and finds the row of a register through a hash from a
 * packed id to a row number. loadStatuses() appends records and fills the hash, and updateStatus()
 * looks up the id and passes the new value and error through setData(), which signals only real
 * changes. Rows are neither removed nor moved, and that is what keeps the stored row numbers
 * right. Views read everything back through data().
 */
#include "gui/status/mymodbusregstatusmodel.h"

#include "core/foundation/mylogrepeats.h"
#include "core/scripting/myluamodbusitem.h"
#include "gui/status/mystatustableutils.h"

#include <QDebug>

namespace MyModbusRegStatusModelCells {

// Only the ok flag counts here; the converted error is dropped. The signature is the one
// stateCode() takes as its check in setData().
bool validError(quint8 value)
{
    bool ok = false;
    MyModbusRegItem::validateModbusError(value, &ok);
    return ok;
}

} // namespace MyModbusRegStatusModelCells

MyModbusRegStatusModel::MyModbusRegStatusModel(QObject* parent, const QList<MyModbusRegStatus>& statuses)
    : QAbstractTableModel(parent)
{
    // Going through loadStatuses() fills m_indexOf together with m_data, so updates find these
    // rows too.
    loadStatuses(statuses);
}

// Kind 2, type 1 and address 7 give 33554432 + 65536 + 7 = 33619975. The largest kind, 40, still
// fits in 32 bits after the shift, which matters where unsigned long is no wider than that.
unsigned long MyModbusRegStatusModel::getId(const MyZvEnum::EnumThirdPartySensorRegisterType& zvReg,
                                            const MyModbusRegItem::EnumModbusRegType& type,
                                            const unsigned short& address)
{
    // Kinds are below 41 and types one byte (an extension is 255), so the
    // three fields never overlap.
    return (static_cast<unsigned long>(quint32(zvReg)) << 24) | (static_cast<unsigned long>(quint32(type) & 0xFF) << 16)
           | static_cast<unsigned long>(address);
}

unsigned long MyModbusRegStatusModel::getId(const MyModbusRegStatus& status)
{
    return getId(status.getZvReg(), status.getType(), status.getAddress());
}

QString MyModbusRegStatusModel::shortRegNameString(const MyModbusRegItem::EnumModbusRegType& type,
                                                   const unsigned short& address)
{
    QString pattern;
    switch (type) {
    case MyModbusRegItem::ModbusRegTypeHolding: pattern = QStringLiteral("H%1"); break;
    case MyModbusRegItem::ModbusRegTypeInput: pattern = QStringLiteral("I%1"); break;
    case MyModbusRegItem::ModbusRegTypeCoil: pattern = QStringLiteral("C%1"); break;
    case MyModbusRegItem::ModbusRegTypeDiscreteInput: pattern = QStringLiteral("D%1"); break;
    case MyModbusRegItem::ModbusRegTypeExtension: pattern = QStringLiteral("E%1"); break;
    case MyModbusRegItem::ModbusRegTypeNone: pattern = QStringLiteral("?%1"); break;
    default: return QString();
    }
    // Four is a minimum width, not a limit: address 7 becomes 0007, while 12345 keeps its five
    // digits.
    return pattern.arg(uint(address), 4, 10, QLatin1Char('0'));
}

void MyModbusRegStatusModel::loadStatuses(const QList<MyModbusRegStatus>& statuses)
{
    emit layoutAboutToBeChanged();
    for (const MyModbusRegStatus& status : statuses) {
        const unsigned long id = getId(status);
        // Catches registers already shown as well as repeats within this list, since each new id
        // enters the hash at once.
        if (m_indexOf.contains(id))
            continue;
        // The size before the append is the row the record will get: with three rows present it
        // goes to row 3. Appending first would store a number one too high.
        m_indexOf.insert(id, m_data.size());
        m_data.append(status);
    }
    emit layoutChanged();
}

int MyModbusRegStatusModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so only the invalid root index has rows.
    return parent.isValid() ? 0 : m_data.size();
}

int MyModbusRegStatusModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MyModbusRegStatusModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers stay empty, where the Qt default would number the rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColumnType: return tr("Type");
    case ColumnAddress: return tr("Address");
    case ColumnValue: return tr("Value");
    case ColumnState: return tr("State");
    default: return QVariant();
    }
}

bool MyModbusRegStatusModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    Q_UNUSED(section)
    Q_UNUSED(orientation)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return false;
}

// The pointer leads into m_data, so it must not be kept across a call that adds rows. Null stands
// for an index outside the table, and callers test it before touching a row.
const MyModbusRegStatus* MyModbusRegStatusModel::recordOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_data.size() || index.column() < 0
        || index.column() >= ColumnCount)
        return nullptr;
    return &m_data.at(index.row());
}

QVariant MyModbusRegStatusModel::data(const QModelIndex& index, int role) const
{
    const MyModbusRegStatus* status = recordOf(index);
    if (!status)
        return QVariant();
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColumnZvReg: return MyLuaModbusItem::getRegisterName(status->getZvReg());
        case ColumnType: return MyModbusRegItem::stringize(status->getType());
        case ColumnAddress: return shortRegNameString(status->getType(), status->getAddress());
        case ColumnValue: return QString::number(status->getValue());
        // recordOf() has limited the column to 0 to 4, so only the state column is left here.
        default: return MyModbusRegItem::stringize(status->getError());
        }
    case Qt::TextAlignmentRole:
        if (column == ColumnAddress)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (column == ColumnState)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::ForegroundRole:
        if (column != ColumnState)
            return QVariant();
        // Icon, font and colour all follow from one question: whether the last error is
        // MbErrorNone.
        return MyStatusTableUtils::stateCellRole(role, status->getError() == MyModbusRegItem::MbErrorNone);
    case Qt::UserRole:
        switch (column) {
        case ColumnZvReg: return int(status->getZvReg());
        // The type's raw value, though nothing reads it.
        case ColumnType: return int(status->getType());
        case ColumnAddress: return QVariant::fromValue<quint16>(status->getAddress());
        // The same type updateStatus() passes to setData(), so the comparison there is between
        // like values.
        case ColumnValue: return QVariant::fromValue<quint16>(status->getValue());
        default: return int(status->getError());
        }
    default:
        return QVariant();
    }
}

// Returns false both for a refused value and for one that changes nothing, and in neither case is
// a signal sent. The default edit role is refused, so callers must name Qt::UserRole.
bool MyModbusRegStatusModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::UserRole || !recordOf(index) || value == data(index, role))
        return false;
    // The index was checked above by recordOf(), so the row exists.
    MyModbusRegStatus& status = m_data[index.row()];

    switch (index.column()) {
    case ColumnValue: {
        bool ok = false;
        const uint number = value.toUInt(&ok);
        if (!ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregstatusmodel Unexpected new value : got")
                << "Unexpected new value : got" << value.typeName() << "- expected : quint16";
            return false;
        }
        // A register holds 16 bits: a wider number keeps its low ones.
        const auto cut = quint16(number & 0xFFFF);
        // A second comparison is needed after the cut: 65543 differs from a stored 7 in the first
        // test, yet its low 16 bits are 7 and nothing changes.
        if (cut == status.getValue())
            return false;
        status.setValue(cut);
        break;
    }
    case ColumnState: {
        // The code is checked before the cast below, so a number that is no known Modbus error
        // does not reach the record.
        const std::optional<quint8> code =
            MyStatusTableUtils::stateCode(value, qMetaTypeId<MyModbusRegItem::ModBusError>(),
                                          &MyModbusRegStatusModelCells::validError, "MyModbusRegItem::ModBusError");
        if (!code)
            return false;
        const auto error = MyModbusRegItem::ModBusError(*code);
        if (error == status.getError())
            return false;
        status.setError(error);
        break;
    }
    default:
        return false;
    }
    // No role list is given, which tells views that every role may have changed; a new error
    // alters the icon, font and colour of its cell as well as the text.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags MyModbusRegStatusModel::flags(const QModelIndex& index) const
{
    // Cells are not editable for the user; setData() serves the updates from code.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Value and error are set one after the other, so an update sends two signals, one or none,
// depending on how many of the two cells changed.
void MyModbusRegStatusModel::updateStatus(unsigned long id, const unsigned short& value,
                                          const MyModbusRegItem::ModBusError& error)
{
    const auto it = m_indexOf.constFind(id);
    if (it == m_indexOf.constEnd())
        return;
    const int row = it.value();
    setData(index(row, ColumnValue), QVariant::fromValue<quint16>(value), Qt::UserRole);
    setData(index(row, ColumnState), int(error), Qt::UserRole);
}

void MyModbusRegStatusModel::updateStatus(const MyModbusRegStatus& status)
{
    updateStatus(getId(status), status.getValue(), status.getError());
}
