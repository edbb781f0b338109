#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class MyObxManager;
class QTempIo;

// Every temperature sensor of the project, one row each, as the list the
// slave sensors are dragged from.
class MyTemperatureSlaveModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    MyTemperatureSlaveModel(const QString& header, const MyObxManager* project, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QList<QTempIo*> getIos() const { return m_ios; }

private:
    QString m_header;
    QList<QTempIo*> m_ios;
};
