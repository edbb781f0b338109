#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVector>

// One row of the city table. The empty record (texts empty, numbers and flags
// zero) stands for "no such row": callers test valid.
struct sCity
{
    QString cityName;
    QString countryName;
    // "Africa", "Asia", "Europe", "North America", "Oceania" or "South America".
    QString continentName;
    double latitude = 0.0;  // degrees north
    double longitude = 0.0; // degrees WEST (east negative)
    // Quarter hours west of UTC (the negated standard offset); kept with the
    // row, never computed with.
    qint32 timeZone = 0;
    qint32 index = 0; // row number, 0 to 575
    qint32 used = 0;
    bool valid = false;
};

// The fixed table of 576 cities the installation's location is chosen from,
// one current city and a time zone, with the day's and the year's sunrise and
// sunset of the current city in that zone. Row numbers are stored in projects
// (the installation's city id), so the rows and their order never change; the
// names are kept exactly as stored, odd spellings included. A QSun is a value:
// copies share the one immutable table.
class QSun
{
    Q_DECLARE_TR_FUNCTIONS(QSun)

public:
    // Makes current the first row named exactly cityName, else the first row.
    QSun(const QString& cityName, const QTimeZone& timeZone);

    void setTimeZone(const QTimeZone& timeZone) { m_timeZone = timeZone; }
    QTimeZone getTimeZone() const { return m_timeZone; }

    // ---- Rows and lookups ----
    int getNumberOfCities() const { return m_cities.size(); }
    sCity getCity() const;
    // The empty record out of range.
    sCity getCity(int index) const;
    sCity getCity(const QString& cityName) const;
    // The first row out of range.
    sCity getCitybyIndex(int index) const;
    // City and country compared ignoring case; the record is untouched when
    // nothing matches.
    bool getCitybyIndex(const QString& cityName, const QString& countryName, sCity& city) const;
    // Exact city name; -1 when no row has it.
    int getCityIndex(const QString& cityName) const;
    // City and country compared ignoring case; -1 when nothing matches.
    int getCityIndex(const QString& cityName, const QString& countryName) const;
    QString getCityName() const;
    QString getCityName(int index) const;
    QString getCountryName() const;
    QString getCountryName(int index) const;
    QString getCountryName(const QString& cityName) const;
    QString getContinentName() const;
    QString getContinentName(int index) const;
    QString getContinentName(const QString& cityName) const;
    // The row made current, or the empty record (current city unchanged).
    sCity setCity(int index);
    sCity setCity(const QString& cityName);
    void getDefaultCity(sCity& city) const;

    // ---- Lists for the selection dialogs: distinct values, sorted by UTF-16 code units ----
    void fillContinentList(QStringList& list) const;
    void fillCountryList(QStringList& list, const QString& continentName) const;
    void fillVilleList(QStringList& list, const QString& countryName) const;
    int getNumberOfContinents() const;
    int getNumberOfCountries(const QString& continentName) const;
    // By position in the sorted continent list; 0 outside it.
    int getNumberOfCountries(int continentIndex) const;
    int getNumberOfCities(const QString& countryName) const;

    // (English name, its translation); an unknown name gives itself twice and a warning.
    static QPair<QString, QString> translateContinentName(const QString& name);
    static QPair<QString, QString> translateCountryName(const QString& name);

    // ---- Sun times of the current city, milliseconds after midnight in this
    // QSun's zone. 0 on success; -1 with a warning, results untouched, when
    // there is no such event that day (polar day or night) or the row's place
    // is invalid. Today is the clock seam's local date; the offset, unless
    // given, is the zone's at the current moment. ----
    int getDailySun(quint32& sunrise, quint32& sunset) const;
    int getDailySunRise(quint32& sunrise) const;
    int getDailySunSet(quint32& sunset) const;
    int getDailySunWithDate(const qint64& julianDay, quint32& sunrise, quint32& sunset) const;
    int getDailySunRiseWithDate(const qint64& julianDay, quint32& sunrise) const;
    int getDailySunSetWithDate(const qint64& julianDay, quint32& sunset) const;
    int getDailySunTz(quint32& sunrise, quint32& sunset, const qint32& utcOffset) const;
    int getDailySunTzWithDate(const qint64& julianDay, quint32& sunrise, quint32& sunset,
                              const qint32& utcOffset) const;

    // Extremes over the current year, as local date-times; invalid when no
    // day of the year has the event.
    QDateTime getEarliestRiseDateTime() const;
    QDateTime getLatestRiseDateTime() const;
    QDateTime getEarliestSetDateTime() const;
    QDateTime getLatestSetDateTime() const;

    // "<city> (Today, hh:mm - hh:mm)", or the city name alone when today's
    // times cannot be computed.
    QString getCityResume() const;
    // The HTML summary of the city, its day and its year; empty when today's
    // times cannot be computed.
    QString getCityFullResume() const;

private:
    static const QVector<sCity>& cityTable();
    static void addCity(QVector<sCity>& rows, const QString& continent, const QString& country, const QString& city,
                        double latitude, double longitude, int timeZone);
    void initCities();
    qint32 currentUtcOffset() const;
    QDateTime yearExtreme(bool sunrise, bool earliest) const;
    const sCity* currentRow() const;

    QVector<sCity> m_cities;
    int m_currentCity = 0;
    int m_rowCounter = 0;
    QTimeZone m_timeZone;
};
