#pragma once

#include <QList>
#include <QString>

// One station group: the stations an amplifier output may offer, in order.
// The global tables and the group model read and write the fields directly.
class MyStationGroupClass
{
public:
    MyStationGroupClass() = default;

    const QString& getName() const { return name; }

    int zv2Offset = 0;     // position in the master's station group table
    QString name;
    int id = 0;            // 0 is kept for "all the stations" on an output
    QList<int> stationIds;
};
