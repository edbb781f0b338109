/*
 * Table model with two rows per Lua script record, the even one for the input side and the odd one
 * for the output side. loadStatuses() appends records to m_data and notes their position in
 * m_indexOf, which updateStatus() uses to find the rows of a register kind. Updates then go
 * through setData(), cell by cell, so views hear only of cells that changed. data() gives display
 * texts and, under Qt::UserRole, the raw values that setData() compares with.
 */
#include "gui/status/myluascriptstatusmodel.h"

#include "gui/status/mystatustableutils.h"

namespace MyLuaScriptStatusModelCells {

bool isInputRow(int row)
{
    return row % 2 == 0;
}

// Only the ok flag matters, the converted value is dropped. setData() passes this function to
// stateCode() as the check for a code.
bool validState(quint8 value)
{
    bool ok = false;
    MyLuaModbusItem::validateLuaScriptError(value, &ok);
    return ok;
}

} // namespace MyLuaScriptStatusModelCells

MyLuaScriptStatusModel::MyLuaScriptStatusModel(QObject* parent, const QList<MyLuaScriptStatus>& statuses)
    : QAbstractTableModel(parent)
{
    loadStatuses(statuses);
}

void MyLuaScriptStatusModel::loadStatuses(const QList<MyLuaScriptStatus>& statuses)
{
    emit layoutAboutToBeChanged();
    for (const MyLuaScriptStatus& status : statuses) {
        // Also skips a kind repeated within the same list, since the index is filled as the loop
        // goes.
        if (m_indexOf.contains(status.getZvReg()))
            continue;
        // The size before the append is the position the record is about to take, so these two
        // lines must keep their order. Records are never removed or moved, which keeps the stored
        // positions valid.
        m_indexOf.insert(status.getZvReg(), m_data.size());
        m_data.append(status);
    }
    emit layoutChanged();
}

int MyLuaScriptStatusModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children, hence 0 under a valid parent. Three records make six rows.
    return parent.isValid() ? 0 : 2 * m_data.size();
}

int MyLuaScriptStatusModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MyLuaScriptStatusModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColumnType: return tr("Type");
    case ColumnErrorCode: return tr("Error code");
    case ColumnErrorDescription: return tr("Error description");
    default: return QVariant();
    }
}

bool MyLuaScriptStatusModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    Q_UNUSED(section)
    Q_UNUSED(orientation)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return false;
}

const MyLuaScriptStatus* MyLuaScriptStatusModel::recordOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.column() >= ColumnCount)
        return nullptr;
    // Rows 4 and 5 both give record 2; the parity of the row then tells input from output.
    const int record = index.row() / 2;
    return record < m_data.size() ? &m_data.at(record) : nullptr;
}

QVariant MyLuaScriptStatusModel::data(const QModelIndex& index, int role) const
{
    const MyLuaScriptStatus* status = recordOf(index);
    if (!status)
        return QVariant();
    // Picks the side once, so the roles below need not distinguish the two rows again, except for
    // the wording of the type.
    const bool input = MyLuaScriptStatusModelCells::isInputRow(index.row());
    const MyLuaModbusItem::LuaScriptError state = input ? status->getInError() : status->getOutError();
    const QString& text = input ? status->getInErrorStr() : status->getOutErrorStr();
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        if (column == ColumnType) {
            const QString name = MyLuaModbusItem::getRegisterName(status->getZvReg());
            if (input) {
                //: %1 will be replaced by the name of the register
                return tr("Lua script to %1").arg(name);
            }
            //: %1 will be replaced by the name of the register
            return tr("%1 to Lua script").arg(name);
        }
        if (column == ColumnErrorCode)
            return MyLuaModbusItem::stringize(state);
        return text;
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::ForegroundRole:
        // Only the error code cell is styled; the other columns leave font, colour and icon to the
        // view.
        if (column != ColumnErrorCode)
            return QVariant();
        return MyStatusTableUtils::stateCellRole(role, state == MyLuaModbusItem::LuaScriptErrorNone);
    case Qt::TextAlignmentRole:
        return column == ColumnErrorDescription ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    // The raw values: the number of the register kind, the number of the state and the text
    // itself.
    case Qt::UserRole:
        if (column == ColumnType)
            return int(status->getZvReg());
        if (column == ColumnErrorCode)
            return int(state);
        return text;
    default:
        return QVariant();
    }
}

bool MyLuaScriptStatusModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Other roles are refused, the default Qt::EditRole included, so a caller must name
    // Qt::UserRole. An equal value also returns false, which means unchanged here and not only
    // refused.
    if (role != Qt::UserRole || !recordOf(index) || value == data(index, role))
        return false;
    MyLuaScriptStatus& status = m_data[index.row() / 2];
    const bool input = MyLuaScriptStatusModelCells::isInputRow(index.row());

    switch (index.column()) {
    case ColumnErrorCode: {
        const std::optional<quint8> code =
            MyStatusTableUtils::stateCode(value, qMetaTypeId<MyLuaModbusItem::LuaScriptError>(),
                                          &MyLuaScriptStatusModelCells::validState, "MyLuaModbusItem::LuaScriptError");
        // No code came out of the value, so the record stays as it was.
        if (!code)
            return false;
        const auto state = MyLuaModbusItem::LuaScriptError(*code);
        // Compares again after the conversion, because a value can differ as a QVariant from the
        // stored number and still stand for the same state.
        if (state == (input ? status.getInError() : status.getOutError()))
            return false;
        if (input)
            status.setInError(state);
        else
            status.setOutError(state);
        break;
    }
    case ColumnErrorDescription: {
        const QString text = value.toString();
        if (text == (input ? status.getInErrorStr() : status.getOutErrorStr()))
            return false;
        if (input)
            status.setInErrorStr(text);
        else
            status.setOutErrorStr(text);
        break;
    }
    default:
        // The type column cannot be written: its register kind is the key of m_indexOf, and
        // changing it would break the lookup.
        return false;
    }
    // Names no roles, which tells views that all may have changed: a new state alters text, icon,
    // font and colour together.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags MyLuaScriptStatusModel::flags(const QModelIndex& index) const
{
    // Cells can be selected but not edited by the user; changes come from code.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void MyLuaScriptStatusModel::updateStatus(const MyZvEnum::EnumThirdPartySensorRegisterType& zvReg,
                                          const MyLuaModbusItem::LuaScriptError& inError, const QString& inErrorStr,
                                          const MyLuaModbusItem::LuaScriptError& outError,
                                          const QString& outErrorStr)
{
    const auto it = m_indexOf.constFind(zvReg);
    if (it == m_indexOf.constEnd())
        return;
    // Record 1 gives row 2 for the input and row 3 for the output. Each call below decides alone
    // whether its cell changed, so between none and four notifications follow.
    const int row = 2 * it.value();
    setData(index(row, ColumnErrorCode), int(inError), Qt::UserRole);
    setData(index(row, ColumnErrorDescription), inErrorStr, Qt::UserRole);
    setData(index(row + 1, ColumnErrorCode), int(outError), Qt::UserRole);
    setData(index(row + 1, ColumnErrorDescription), outErrorStr, Qt::UserRole);
}

void MyLuaScriptStatusModel::updateStatus(const MyLuaScriptStatus& status)
{
    updateStatus(status.getZvReg(), status.getInError(), status.getInErrorStr(), status.getOutError(),
                 status.getOutErrorStr());
}
