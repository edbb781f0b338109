#pragma once

#include <QAbstractItemModel>
#include <QList>

class MyObxManager;
class MyStationModelNodeStation;

// The project's stations as a flat list, on a private copy: changes reach the
// project only through saveToObx.
class MyStationStationsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    MyStationStationsModel(MyObxManager* obxManager, QObject* parent = nullptr);
    ~MyStationStationsModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    const QList<MyStationModelNodeStation*>& getStations() const { return m_stations; }
    // Exact: case and blanks count.
    bool hasThisStationName(const QString& name) const;
    // Equal when both read the same with 6 significant digits.
    bool hasThisStationFrequency(double frequency) const;
    // id 0 for a station not in the project; emits layoutChanged.
    void appendStation(const QString& name, double frequency, int id = 0);
    // Emits nothing: the caller signals the change.
    void removeStation(int row);

    // Updates the stations of the project, removes those taken out, adds the new ones.
    void saveToObx();

private:
    void loadFromObx();
    void updateExistingStations();
    void removeExistingStations();
    void addNewStations();

    MyObxManager* m_obxManager;
    QList<MyStationModelNodeStation*> m_stations;
    QList<MyStationModelNodeStation*> m_removedStations;
};
