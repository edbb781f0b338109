#pragma once

// The rows of the city table, in their stored order (row numbers are kept in
// projects). Names are UTF-8 exactly as stored, odd spellings included.
namespace QSunCityTable {

struct Row
{
    const char* continent;
    const char* country;
    const char* city;
    double latitude;  // degrees north
    double longitude; // degrees west (east negative)
    int timeZone;     // quarter hours west of UTC
};

const Row* rows();
int rowCount();

} // namespace QSunCityTable
