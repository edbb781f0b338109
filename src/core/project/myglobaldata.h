#pragma once

#include "core/audio/mystationclass.h"
#include "core/project/myfunctionclass.h"

#include <QHash>
#include <QList>
#include <QString>

// The project's tables that belong to no module. Items get a run-time id from
// a per-table counter; the master-table offset is kept apart from it.
class MyGlobalData
{
public:
    enum EnumGlobalTable {
        TableStation = 0,
        TableStationGroup = 1,
        TableCodeIr = 2,
        TableTempProfile = 3,
        TableFunction = 4,
        TableText = 5,
    };

    MyGlobalData();

    // Every counter back to 1, so the next id handed out is 2.
    void clearTableId();
    // The table's next id; -1 for a value that names no table.
    int getNewId(EnumGlobalTable table);

    int getStationCount() const { return m_stations.size(); }
    // Stores a copy under a new id (the argument's id is discarded); returns the id.
    int addStation(const MyStationClass& station);
    int addStation(const QString& name, const double& freq);

    // Stores a copy under a new id of the function table; returns the id.
    int addFunction(const MyFunctionClass& function);
    // Copies the function with the id into function; false when none has it.
    bool getFunction(MyFunctionClass& function, int id) const;

private:
    static constexpr int TableCount = 6;
    int m_tableIds[TableCount];
    QList<MyStationClass> m_stations;
    QList<MyFunctionClass> m_functions;
    QHash<int, int> m_functionIndexById;
};
