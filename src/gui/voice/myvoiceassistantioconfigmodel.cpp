/*
 * Feeds a table of voice-assistant entries to a view and takes the edits back. A row number is
 * first turned into an id by idOf, and the id then finds both the edited entry and its loaded
 * parameters. Edits go through setData, which may call itself for a neighbouring column because
 * the enable flag and the friendly name depend on each other. The difference between edited and
 * loaded parameters appears as a bold font in the whole row.
 */
#include "myvoiceassistantioconfigmodel.h"
#include "gui/widgets/myiconcache.h"

#include "core/io/qbaseio.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>

MyVoiceAssistantIoConfigModel::MyVoiceAssistantIoConfigModel(QObject* parent,
                                                             const QList<MyVoiceAssistantIoData>& list)
    : QAbstractTableModel(parent)
{
    loadData(list);
}

// Entries missing from the list stay in the table, and known ids keep their row. With rows 7, 9
// and a list of 9, 4 the rows become 7, 9, 4. Loading an id again drops its edits, since both
// hashes take the new parameters. If an id occurs twice in the list, it gets one row and the later
// entry wins.
void MyVoiceAssistantIoConfigModel::loadData(const QList<MyVoiceAssistantIoData>& list)
{
    // The proxy must hear of the change before it: it keeps its own mapping.
    emit layoutAboutToBeChanged();
    for (const MyVoiceAssistantIoData& entry : list) {
        const quint64 id = entry.getId();
        // This test has to run before the insert below, otherwise a new id would already be known
        // and never get a row.
        if (!m_entries.contains(id))
            m_rows.append(id);
        m_entries.insert(id, entry);
        m_loaded.insert(id, entry.getParam());
    }
    emit layoutChanged();
}

int MyVoiceAssistantIoConfigModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

int MyVoiceAssistantIoConfigModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// On failure id is left untouched, so a caller must test the result before using it.
bool MyVoiceAssistantIoConfigModel::idOf(const QModelIndex& index, quint64& id) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return false;
    id = m_rows.at(index.row());
    return true;
}

QVariant MyVoiceAssistantIoConfigModel::data(const QModelIndex& index, int role) const
{
    quint64 id = 0;
    if (!idOf(index, id))
        return QVariant();
    const MyVoiceAssistantIoData entry = m_entries.value(id);
    const MyParamVoiceControl& param = entry.getParam();
    const int column = index.column();
    // The font is answered ahead of the columns because it is the same for all cells of a row.
    if (role == Qt::FontRole) {
        QFont font = QGuiApplication::font();
        font.setWeight(isParamsModified(index) ? QFont::Bold : QFont::Normal);
        return font;
    }
    switch (column) {
    case ColumnId:
        if (role == Qt::DisplayRole)
            return id;
        break;
    case ColumnName:
        if (role == Qt::DisplayRole)
            return entry.getAbstractObj().getNodeText();
        if (role == Qt::DecorationRole)
            return MyIconCache::icon(entry.getAbstractObj().getNodeIcon());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter);
        break;
    case ColumnEnabled:
        if (role == Qt::DisplayRole)
            return param.getUseVoiceControl() ? tr("Enabled") : tr("Disabled");
        if (role == Qt::DecorationRole)
            return MyIconCache::icon(param.getUseVoiceControl() ? QStringLiteral(":/Icons/YesVGreen")
                                                    : QStringLiteral(":/Icons/NoXRed"));
        if (role == Qt::EditRole)
            return param.getUseVoiceControl();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        break;
    case ColumnType:
        if (role == Qt::DisplayRole)
            return MyZvEnum::getVoiceAssistHumanString(param.getVoiceAssistantType());
        if (role == Qt::EditRole)
            return int(param.getVoiceAssistantType());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        // The voice type delegate reads this role to choose the kinds to offer; its ioTypeOf takes
        // the plain int.
        if (role == Qt::UserRole)
            return int(entry.getIoType());
        break;
    case ColumnFriendlyName:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return param.getFriendlyName();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return QVariant();
}

// An I/O object gives its own I/O name. Other objects, and an I/O object whose data pointer is
// null, fall back to the node text.
QString MyVoiceAssistantIoConfigModel::defaultFriendlyName(const MyVoiceAssistantIoData& entry) const
{
    const MyAbstractObject& object = entry.getAbstractObj();
    if (object.getType() == MyAbstractObject::AbstractIo && object.getIoData())
        return object.getIoData()->getIoName();
    return object.getNodeText();
}

// Only the edit role is accepted, and a value equal to the current one returns false without a
// signal. That early return also ends the nested calls, for example when the default name is empty
// too. Each case stores param in the entry before it calls setData again, because the nested call
// reads the parameters afresh from the entry and would otherwise work on the old ones.
bool MyVoiceAssistantIoConfigModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    quint64 id = 0;
    if (role != Qt::EditRole || !idOf(index, id))
        return false;
    if (data(index, Qt::EditRole) == value)
        return false;
    auto entry = m_entries.find(id);
    if (entry == m_entries.end())
        entry = m_entries.insert(id, MyVoiceAssistantIoData());
    MyParamVoiceControl param = entry->getParam();
    switch (index.column()) {
    case ColumnType:
        // The number is cut to 8 bits before it is validated. An empty variant, as an editor
        // without a selection sends it, arrives here as 0.
        param.setVoiceAssistantType(MyZvEnum::validateVoidAssistType(quint8(value.toInt())));
        entry->setParam(param);
        break;
    case ColumnFriendlyName: {
        const QString name = value.toString();
        param.setFriendlyName(name);
        entry->setParam(param);
        // An entry left without a name cannot be spoken to.
        if (name.isEmpty())
            setData(index.siblingAtColumn(ColumnEnabled), false, Qt::EditRole);
        break;
    }
    case ColumnEnabled: {
        // Switching on an entry that had no name when loaded and has none now triggers a second
        // setData for the name, so both cells change and signal. Switching off leaves the name
        // alone.
        const bool use = value.toBool();
        param.setUseVoiceControl(use);
        entry->setParam(param);
        // A name the user cleared himself stays cleared.
        if (use && m_loaded.value(id).getFriendlyName().isEmpty() && param.getFriendlyName().isEmpty())
            setData(index.siblingAtColumn(ColumnFriendlyName), defaultFriendlyName(*entry), Qt::EditRole);
        break;
    }
    default:
        break;
    }
    emit dataChanged(index, index, {Qt::FontRole});
    return true;
}

QVariant MyVoiceAssistantIoConfigModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColumnName:
        return QStringLiteral("Zorvanis");
    case ColumnEnabled:
        return tr("Enabled");
    case ColumnType:
        return tr("Type");
    case ColumnFriendlyName:
        return QStringLiteral("Name for voice assistant");
    default:
        return QVariant();
    }
}

bool MyVoiceAssistantIoConfigModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                                  int role)
{
    Q_UNUSED(role)
    if (value == headerData(section, orientation))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags MyVoiceAssistantIoConfigModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The enable flag is edited as a value in an editor, not as an item check state, for which
    // data() returns nothing.
    Qt::ItemFlags result = QAbstractTableModel::flags(index) & ~Qt::ItemIsUserCheckable;
    const int column = index.column();
    if (column == ColumnEnabled || column == ColumnType || column == ColumnFriendlyName)
        result |= Qt::ItemIsEditable;
    return result;
}

// Compares whole parameter sets, not a record of edits: a name changed from "Lamp" to "Light"
// marks the row, and changing it back to "Lamp" clears the mark.
bool MyVoiceAssistantIoConfigModel::isParamsModified(const QModelIndex& index) const
{
    quint64 id = 0;
    if (!idOf(index, id))
        return false;
    return m_entries.value(id).getParam() != m_loaded.value(id);
}
