#include "app/tempprofiles/mytemperatureslavemodel.h"
#include "gui/widgets/myiconcache.h"

#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"

#include <QIcon>

MyTemperatureSlaveModel::MyTemperatureSlaveModel(const QString& header, const MyObxManager* project,
                                                 QObject* parent)
    : QAbstractTableModel(parent)
    , m_header(header)
{
    if (project)
        m_ios = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(project).getIos();
}

int MyTemperatureSlaveModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_ios.size();
}

int MyTemperatureSlaveModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant MyTemperatureSlaveModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_ios.size())
        return QVariant();
    const QTempIo* io = m_ios.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return io->getNameWithAddress(false, false, false);
    case Qt::DecorationRole:
        return MyIconCache::icon(io->getNodeIcon(false));
    default:
        return QVariant();
    }
}

QVariant MyTemperatureSlaveModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_header;
    return QVariant();
}
