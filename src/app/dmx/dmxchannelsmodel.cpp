/*
 * Holds an editable copy of a DMX output's channels and tells a table view how many rows to show
 * and how wide its columns need to be. The constructor builds the copy on a module of its own and
 * fills it with default channels; the owner then loads real data through getDmxIo. Changing how
 * many channels are in use goes through setLastUsedChannel, which updates the used flags and
 * announces a new layout. data returns filler text for measuring, so the real cell contents never
 * pass through it.
 */
#include "app/dmx/dmxchannelsmodel.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qdmxmodule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QVersionNumber>

#include <algorithm>

namespace dmxchannelsmodel {

QString trModel(const char* text)
{
    return QCoreApplication::translate("QAbstractTableModel", text);
}

} // namespace dmxchannelsmodel

DmxChannelsModel::DmxChannelsModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_scratchModule(new QDmxModule(0, QVersionNumber(0)))
    , m_dmxIo(new QDmxIo(m_scratchModule, 0))
{
    fillChannelsList();
}

DmxChannelsModel::~DmxChannelsModel()
{
    // The working copy was never appended to the scratch module.
    delete m_dmxIo;
    // Goes second because the output was built with a pointer to this module.
    delete m_scratchModule;
}

// Appends MaxChannels - 1 unused channels with the full 0 to 255 range, named from "Chan. 2" on;
// the first channel is not created here.
void DmxChannelsModel::fillChannelsList()
{
    for (int number = 2; number <= QDmxIo::MaxChannels; ++number) {
        QDmxIo::structDmxChannel channel;
        channel.used = false;
        channel.type = QDmxIo::DMX_CH_INTENSITY;
        channel.minValue = 0;
        channel.maxValue = 255;
        channel.value = 0;
        channel.name = dmxchannelsmodel::trModel("Chan. %1").arg(number);
        m_dmxIo->appendChannel(channel);
    }
}

QString DmxChannelsModel::getChannelTypeStr(const QDmxIo::EnumChannelType& type)
{
    using dmxchannelsmodel::trModel;
    switch (type) {
    case QDmxIo::DMX_CH_RED:
        return trModel("Red channel");
    case QDmxIo::DMX_CH_GREEN:
        return trModel("Green channel");
    case QDmxIo::DMX_CH_BLUE:
        return trModel("Blue channel");
    case QDmxIo::DMX_CH_INTENSITY:
        return trModel("Intensity channel");
    case QDmxIo::DMX_CH_WHITE:
        return trModel("White channel");
    }
    // Reached only by a value outside the enumerators above, which gets an empty name.
    return QString();
}

void DmxChannelsModel::setLastUsedChannel(const unsigned char& channel)
{
    const QList<QDmxIo::structDmxChannel>& channels = m_dmxIo->getChannels();
    if (channel >= channels.size())
        return;
    // The argument is an index, not a count: 2 marks channels 0, 1 and 2 as used and clears the
    // others, so three rows remain.
    for (int i = 0; i < channels.size(); ++i)
        m_dmxIo->setUsed(i, i <= channel);
    emit layoutChanged();
}

int DmxChannelsModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_dmxIo->getNumberOfChannel();
}

int DmxChannelsModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

Qt::ItemFlags DmxChannelsModel::flags(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant DmxChannelsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0:
        return QStringLiteral("Name");
    case 1:
        return QStringLiteral("Type");
    case 2:
        return QStringLiteral("Min");
    case 3:
        return QStringLiteral("Max");
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "dmxchannelsmodel Column index not handled") << "Column index not handled";
        return QVariant();
    }
}

QVariant DmxChannelsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString(32, QLatin1Char('x'));
    case 1:
        // As many characters as the longest type name has: 17 for the untranslated "Intensity
        // channel".
        return QString(computeTypeFieldMaxSize(), QLatin1Char('x'));
    case 2:
    case 3:
        return QStringLiteral("  255  ");
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "dmxchannelsmodel Column index not handled") << "Column index not handled";
        return QVariant();
    }
}

int DmxChannelsModel::computeTypeFieldMaxSize() const
{
    int longest = 0;
    // Relies on the enumerators being consecutive from red to white; a type outside that span is
    // not measured.
    for (int type = QDmxIo::DMX_CH_RED; type <= QDmxIo::DMX_CH_WHITE; ++type)
        longest = std::max(longest, getChannelTypeStr(QDmxIo::EnumChannelType(type)).size());
    return longest;
}
