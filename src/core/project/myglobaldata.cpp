#include "core/project/myglobaldata.h"

MyGlobalData::MyGlobalData()
{
    clearTableId();
}

void MyGlobalData::clearTableId()
{
    for (int& id : m_tableIds)
        id = 1;
}

int MyGlobalData::getNewId(EnumGlobalTable table)
{
    const int index = int(table);
    if (index < 0 || index >= TableCount)
        return -1;
    return ++m_tableIds[index];
}

int MyGlobalData::addStation(const MyStationClass& station)
{
    MyStationClass stored = station;
    stored.setId(getNewId(TableStation));
    m_stations.append(stored);
    return stored.getId();
}

int MyGlobalData::addStation(const QString& name, const double& freq)
{
    MyStationClass station;
    station.setName(name);
    station.setFreq(freq);
    return addStation(station);
}

int MyGlobalData::addFunction(const MyFunctionClass& function)
{
    MyFunctionClass stored = function;
    stored.m_id = getNewId(TableFunction);
    m_functionIndexById.insert(stored.m_id, m_functions.size());
    m_functions.append(stored);
    return stored.m_id;
}

bool MyGlobalData::getFunction(MyFunctionClass& function, int id) const
{
    const auto found = m_functionIndexById.constFind(id);
    if (found == m_functionIndexById.constEnd())
        return false;
    function = m_functions.at(found.value());
    return true;
}
