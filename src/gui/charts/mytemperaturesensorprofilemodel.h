#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class MyGlobalData;
class MyObxManager;
class MyTemperatureProfileModel;

// The project's temperature profiles for the sensor window's list, one row
// per profile, sorted by name (code unit by code unit, capitals first), then
// by id. The decoration marks the roles of a profile in the day shown.
class MyTemperatureSensorProfileModel : public QAbstractListModel
{
    Q_OBJECT

public:
    MyTemperatureSensorProfileModel(MyObxManager* project, QObject* parent = nullptr);
    ~MyTemperatureSensorProfileModel() override;

    static constexpr int MarkSide = 26;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void load();
    QModelIndex indexFromProfileId(const int& id) const;
    void setTemperatureTableModel(MyTemperatureProfileModel* model);
    MyTemperatureProfileModel* getTemperatureTableModel() const;

    // Null without a project.
    MyGlobalData* getGlobalData();
    const MyGlobalData* getGlobalData() const;

private:
    struct Entry
    {
        QString name;
        int id;
    };

    MyObxManager* m_project = nullptr;
    QPointer<MyTemperatureProfileModel> m_dayModel;
    QVector<Entry> m_entries;
};
