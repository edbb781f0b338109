/*
 * Keeps the fixed city list, answers lookups on it and works out sunrise and sunset for the
 * selected city. The raw rows become sCity records once, in a table that every QSun then shares,
 * so an instance differs from another in its current row and its time zone. Name lookups turn a
 * name into a row number or -1, and the overloads taking a number absorb the -1 in their bounds
 * check. The sun methods pass the current row's coordinates and a UTC offset in seconds to
 * MySunComp, then convert the seconds it returns to milliseconds.
 */
#include "core/objects/qsun.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/objects/mysuncomp.h"
#include "core/objects/qsuncities.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QTime>

namespace {

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools, which
// cannot see names passed to translate() at run time. The context "QSun" must stay equal to the
// one used in translateContinentName(), or the lookup finds no translation. A continent added to
// the city table also needs an entry here, else its name is shown untranslated with a warning.
const char* const sunContinentNames[] = {
    QT_TRANSLATE_NOOP("QSun", "Africa"),        QT_TRANSLATE_NOOP("QSun", "Asia"),
    QT_TRANSLATE_NOOP("QSun", "Europe"),        QT_TRANSLATE_NOOP("QSun", "North America"),
    QT_TRANSLATE_NOOP("QSun", "Oceania"),       QT_TRANSLATE_NOOP("QSun", "South America"),
};

// Works like the continent list, for translateCountryName(). The spelling must match the city
// table's country column exactly: "UK" is known, "United Kingdom" is not.
const char* const sunCountryNames[] = {
    QT_TRANSLATE_NOOP("QSun", "Argentina"),    QT_TRANSLATE_NOOP("QSun", "Armenia"),
    QT_TRANSLATE_NOOP("QSun", "Australia"),    QT_TRANSLATE_NOOP("QSun", "Austria"),
    QT_TRANSLATE_NOOP("QSun", "Belgium"),      QT_TRANSLATE_NOOP("QSun", "Brazil"),
    QT_TRANSLATE_NOOP("QSun", "Cameroon"),     QT_TRANSLATE_NOOP("QSun", "Canada"),
    QT_TRANSLATE_NOOP("QSun", "China"),        QT_TRANSLATE_NOOP("QSun", "Colombia"),
    QT_TRANSLATE_NOOP("QSun", "Croatia"),      QT_TRANSLATE_NOOP("QSun", "Czech Republic"),
    QT_TRANSLATE_NOOP("QSun", "Egypt"),        QT_TRANSLATE_NOOP("QSun", "Estonia"),
    QT_TRANSLATE_NOOP("QSun", "Finland"),      QT_TRANSLATE_NOOP("QSun", "France"),
    QT_TRANSLATE_NOOP("QSun", "Germany"),      QT_TRANSLATE_NOOP("QSun", "Greece"),
    QT_TRANSLATE_NOOP("QSun", "Hungary"),      QT_TRANSLATE_NOOP("QSun", "India"),
    QT_TRANSLATE_NOOP("QSun", "Indonesia"),    QT_TRANSLATE_NOOP("QSun", "Ireland"),
    QT_TRANSLATE_NOOP("QSun", "Israel"),       QT_TRANSLATE_NOOP("QSun", "Italy"),
    QT_TRANSLATE_NOOP("QSun", "Japan"),        QT_TRANSLATE_NOOP("QSun", "Kazakhstan"),
    QT_TRANSLATE_NOOP("QSun", "Latvia"),       QT_TRANSLATE_NOOP("QSun", "Lithuania"),
    QT_TRANSLATE_NOOP("QSun", "Luxembourg"),   QT_TRANSLATE_NOOP("QSun", "Mexico"),
    QT_TRANSLATE_NOOP("QSun", "Morocco"),      QT_TRANSLATE_NOOP("QSun", "Netherlands"),
    QT_TRANSLATE_NOOP("QSun", "Norway"),       QT_TRANSLATE_NOOP("QSun", "Poland"),
    QT_TRANSLATE_NOOP("QSun", "Portugal"),     QT_TRANSLATE_NOOP("QSun", "Republic Of Macedonia"),
    QT_TRANSLATE_NOOP("QSun", "Romania"),      QT_TRANSLATE_NOOP("QSun", "Russia"),
    QT_TRANSLATE_NOOP("QSun", "Saudi Arabia"), QT_TRANSLATE_NOOP("QSun", "Senegal"),
    QT_TRANSLATE_NOOP("QSun", "Singapore"),    QT_TRANSLATE_NOOP("QSun", "Slovakia"),
    QT_TRANSLATE_NOOP("QSun", "Slovenia"),     QT_TRANSLATE_NOOP("QSun", "South Africa"),
    QT_TRANSLATE_NOOP("QSun", "Spain"),        QT_TRANSLATE_NOOP("QSun", "Sweden"),
    QT_TRANSLATE_NOOP("QSun", "Switzerland"),  QT_TRANSLATE_NOOP("QSun", "Turkey"),
    QT_TRANSLATE_NOOP("QSun", "UK"),           QT_TRANSLATE_NOOP("QSun", "USA"),
    QT_TRANSLATE_NOOP("QSun", "Ukraine"),      QT_TRANSLATE_NOOP("QSun", "Venezuela"),
    QT_TRANSLATE_NOOP("QSun", "Viet Nam"),
};

// N is deduced from the array, so one function serves both lists although their lengths differ,
// and no length has to be kept up to date by hand.
template<std::size_t N>
bool sunNameKnown(const char* const (&names)[N], const QString& name)
{
    // The comparison is exact, case included. QLatin1String fits because the listed names are
    // plain ASCII; an accented name stored as UTF-8 would not match here.
    for (const char* known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

// Milliseconds in a day of 24 hours, 24 * 60 * 60 * 1000. It is the first value that is no longer
// a time of day, so the tests against it are strict.
constexpr quint32 SunDayMs = 86400000;

// "HH:mm:ss" of a time after midnight; empty when it is not inside the day.
QString sunTimeText(quint32 ms)
{
    // The range test comes before the cast and the QTime conversion, which is meant for 0 to
    // 86399999. For example 21930000 gives "06:05:30", while 86400000 gives an empty string.
    return ms < SunDayMs ? QTime::fromMSecsSinceStartOfDay(int(ms)).toString(QStringLiteral("HH:mm:ss")) : QString();
}

// Appends a value the first time it is met. The set makes the test quick on a table of hundreds of
// rows, and the list keeps the values for sorting. Both must start empty together, since a value
// present in only one of them would be lost or doubled.
void appendSunDistinct(QStringList& list, QSet<QString>& seen, const QString& value)
{
    if (!seen.contains(value)) {
        seen.insert(value);
        list.append(value);
    }
}

} // namespace

// ---- Table ----

void QSun::addCity(QVector<sCity>& rows, const QString& continent, const QString& country, const QString& city,
                   double latitude, double longitude, int timeZone)
{
    // A default sCity has used 0 and valid false, which marks "no such row". Real rows therefore
    // have to set both flags here.
    sCity row;
    row.continentName = continent;
    row.countryName = country;
    row.cityName = city;
    row.latitude = latitude;
    row.longitude = longitude;
    row.timeZone = timeZone;
    // Taken before the append, so the size is the number of rows already there and equals the
    // position this row will get: 0 for the first, 1 for the second.
    row.index = rows.size();
    row.used = 1;
    row.valid = true;
    rows.append(row);
}

// Builds the shared table on the first call and returns the same object afterwards. The local
// static is initialised once even when several threads call at the same time, and it is const, so
// the reference may be kept.
const QVector<sCity>& QSun::cityTable()
{
    static const QVector<sCity> table = [] {
        QVector<sCity> rows;
        // Reserving the full count up front avoids moving the records as the vector grows.
        rows.reserve(QSunCityTable::rowCount());
        const QSunCityTable::Row* raw = QSunCityTable::rows();
        for (int i = 0; i < QSunCityTable::rowCount(); ++i) {
            // The names contain accented letters such as "Québec", so the raw bytes are read as
            // UTF-8. The loop keeps the raw order, which makes a record's index equal to its raw
            // row number.
            addCity(rows, QString::fromUtf8(raw[i].continent), QString::fromUtf8(raw[i].country),
                    QString::fromUtf8(raw[i].city), raw[i].latitude, raw[i].longitude, raw[i].timeZone);
        }
        return rows;
    }();
    return table;
}

void QSun::initCities()
{
    // QVector is implicitly shared, so this assignment copies a reference and not the records. It
    // stays cheap as long as m_cities is only read through const access; a non-const access would
    // detach and copy the whole table.
    m_cities = cityTable();
    m_rowCounter = m_cities.size();
}

QSun::QSun(const QString& cityName, const QTimeZone& timeZone)
    : m_timeZone(timeZone)
{
    initCities();
    // An unknown name gives -1, which qMax lifts to 0, the Brussels row. The current index is
    // therefore valid from construction on.
    m_currentCity = qMax(0, getCityIndex(cityName));
}

// Returns a pointer into m_cities, or null when the current index is outside it. The caller does
// not own it and it must not outlive the vector's data; getCity() copies the record at once.
const sCity* QSun::currentRow() const
{
    return m_currentCity >= 0 && m_currentCity < m_cities.size() ? &m_cities.at(m_currentCity) : nullptr;
}

// ---- Rows and lookups ----

sCity QSun::getCity() const
{
    const sCity* row = currentRow();
    return row ? *row : sCity();
}

sCity QSun::getCity(int index) const
{
    return index >= 0 && index < m_cities.size() ? m_cities.at(index) : sCity();
}

sCity QSun::getCity(const QString& cityName) const
{
    // An unknown name becomes index -1, which the overload above answers with the empty record, so
    // no separate test is needed.
    return getCity(getCityIndex(cityName));
}

// Differs from getCity(int) in its fallback: an index out of range, say 576 or -1, gives the first
// row, which is a valid city. A caller that must notice a bad index should use getCity(int) and
// test valid.
sCity QSun::getCitybyIndex(int index) const
{
    if (index >= 0 && index < m_cities.size())
        return m_cities.at(index);
    return m_cities.isEmpty() ? sCity() : m_cities.first();
}

bool QSun::getCitybyIndex(const QString& cityName, const QString& countryName, sCity& city) const
{
    // The two-name lookup logs its own warning on a miss, so a failed call here reports twice,
    // once from each method.
    const int index = getCityIndex(cityName, countryName);
    if (index < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun Unable to find city from index")
            << "Unable to find city from index" << countryName << cityName;
        return false;
    }
    // Written only after a match, so a caller can preset the record with a default and keep it
    // when the lookup fails.
    city = m_cities.at(index);
    return true;
}

// Looks the name up in a hash built once for all instances, since this overload is the base of
// most by-name methods. The match is exact: "Paris" gives 41, "paris" gives -1. No warning is
// logged for a miss.
int QSun::getCityIndex(const QString& cityName) const
{
    // Every instance holds the one table: its first row of each name.
    static const QHash<QString, int> firstRows = [] {
        QHash<QString, int> rows;
        const QVector<sCity>& table = cityTable();
        rows.reserve(table.size());
        for (int i = 0; i < table.size(); ++i) {
            // insert() replaces an existing entry, so without this test a repeated city name would
            // end up on its last row instead of its first.
            if (!rows.contains(table.at(i).cityName))
                rows.insert(table.at(i).cityName, i);
        }
        return rows;
    }();
    return firstRows.value(cityName, -1);
}

// Scans the table and compares both names in upper case, so "PARIS" with "france" gives 41. Naming
// the country tells apart cities that share a name, which the one-name overload cannot do. The
// first matching row wins.
int QSun::getCityIndex(const QString& cityName, const QString& countryName) const
{
    // The arguments are converted once, before the loop; the row names are converted again on each
    // call, which makes this lookup slower than the hashed one.
    const QString city = cityName.toUpper();
    const QString country = countryName.toUpper();
    for (int i = 0; i < m_cities.size(); ++i) {
        if (m_cities.at(i).cityName.toUpper() == city && m_cities.at(i).countryName.toUpper() == country)
            return i;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun Unable to find index of")
        << "Unable to find index of" << countryName << cityName;
    return -1;
}

QString QSun::getCityName() const
{
    return getCityName(m_currentCity);
}

QString QSun::getCityName(int index) const
{
    // An index out of range gives an empty name, unlike the country and continent getters, which
    // answer with a fixed placeholder text.
    return index >= 0 && index < m_cities.size() ? m_cities.at(index).cityName : QString();
}

QString QSun::getCountryName() const
{
    return getCountryName(m_currentCity);
}

QString QSun::getCountryName(int index) const
{
    // The placeholder is plain text and not an empty string, so a caller cannot detect a bad index
    // with isEmpty(). It is not translated either.
    return index >= 0 && index < m_cities.size() ? m_cities.at(index).countryName : QStringLiteral("Country Name");
}

QString QSun::getCountryName(const QString& cityName) const
{
    // Goes from name to row to country: "Paris" gives row 41 and then "France". An unknown city
    // passes -1 on and gets the placeholder.
    return getCountryName(getCityIndex(cityName));
}

QString QSun::getContinentName() const
{
    return getContinentName(m_currentCity);
}

QString QSun::getContinentName(int index) const
{
    return index >= 0 && index < m_cities.size() ? m_cities.at(index).continentName
                                                 : QStringLiteral("Continent Name");
}

QString QSun::getContinentName(const QString& cityName) const
{
    // Takes the same route as the country lookup, with "Continent Name" as the answer for an
    // unknown city.
    return getContinentName(getCityIndex(cityName));
}

sCity QSun::setCity(int index)
{
    // The test comes before the assignment, so m_currentCity can never be set outside the table.
    // The sun methods rely on that to have real coordinates.
    if (index < 0 || index >= m_cities.size())
        return sCity();
    m_currentCity = index;
    return m_cities.at(index);
}

sCity QSun::setCity(const QString& cityName)
{
    // An unknown name arrives as -1 and is refused by the overload above. The returned record's
    // valid flag tells whether the switch took place.
    return setCity(getCityIndex(cityName));
}

// The default is the first row of the table, the same one the constructor falls back to. It does
// not depend on the current city and does not change it.
void QSun::getDefaultCity(sCity& city) const
{
    if (m_cities.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun Unable to get default city,")
            << "Unable to get default city, cityList is empty";
        return;
    }
    city = m_cities.first();
}

// ---- Lists ----

void QSun::fillContinentList(QStringList& list) const
{
    list.clear();
    QSet<QString> seen;
    for (const sCity& row : m_cities)
        appendSunDistinct(list, seen, row.continentName);
    // Rows come in table order, where "Europe" is first. Sorting gives Africa, Asia, Europe, North
    // America, Oceania, South America, the order getNumberOfCountries(int) counts by.
    list.sort(Qt::CaseSensitive);
}

// The continent is compared exactly with the English name stored in the rows, so pass the first
// member of a translateContinentName() pair and not the translated one. "Oceania" gives the single
// entry "Australia"; an unknown continent gives an empty list.
void QSun::fillCountryList(QStringList& list, const QString& continentName) const
{
    list.clear();
    QSet<QString> seen;
    for (const sCity& row : m_cities) {
        if (row.continentName == continentName)
            appendSunDistinct(list, seen, row.countryName);
    }
    list.sort(Qt::CaseSensitive);
}

// The country must also be the English name as stored. An unknown one leaves the list empty.
void QSun::fillVilleList(QStringList& list, const QString& countryName) const
{
    list.clear();
    QSet<QString> seen;
    for (const sCity& row : m_cities) {
        if (row.countryName == countryName)
            appendSunDistinct(list, seen, row.cityName);
    }
    // Sorting goes by code unit and not by alphabet, so accented capitals come after Z: in the
    // Croatian list "Šibenik" stands behind "Zagreb".
    list.sort(Qt::CaseSensitive);
}

int QSun::getNumberOfContinents() const
{
    QStringList list;
    fillContinentList(list);
    return list.size();
}

// Counts the entries the list method would show, so the number agrees with the dialog list for the
// same continent.
int QSun::getNumberOfCountries(const QString& continentName) const
{
    QStringList list;
    fillCountryList(list, continentName);
    return list.size();
}

int QSun::getNumberOfCountries(int continentIndex) const
{
    QStringList continents;
    fillContinentList(continents);
    // The index refers to the sorted list and not to the table order. Index 4 is "Oceania", which
    // has 1 country; 6 is past the end and gives 0.
    if (continentIndex < 0 || continentIndex >= continents.size())
        return 0;
    return getNumberOfCountries(continents.at(continentIndex));
}

// Counts distinct city names, so a name occurring twice in a country counts once. The overload
// without argument counts table rows instead.
int QSun::getNumberOfCities(const QString& countryName) const
{
    QStringList list;
    fillVilleList(list, countryName);
    return list.size();
}

// The first member stays the English key that the list and lookup methods expect; the second is
// for display. Keeping both lets a dialog show one and search with the other.
QPair<QString, QString> QSun::translateContinentName(const QString& name)
{
    if (!sunNameKnown(sunContinentNames, name)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun Unkonw continent") << "Unkonw continent" << name;
        return qMakePair(name, name);
    }
    // translate() returns the source text when no translation is installed, so the second member
    // is then the English name. The temporary byte array lives until the end of the full
    // expression, long enough for the call.
    return qMakePair(name, QCoreApplication::translate("QSun", name.toUtf8().constData()));
}

QPair<QString, QString> QSun::translateCountryName(const QString& name)
{
    // Only names from the marked list go to translate(). Others come back unchanged in both
    // members, so the caller still has something to show.
    if (!sunNameKnown(sunCountryNames, name)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun line 331") << name;
        return qMakePair(name, name);
    }
    return qMakePair(name, QCoreApplication::translate("QSun", name.toUtf8().constData()));
}

// ---- Sun times ----

qint32 QSun::currentUtcOffset() const
{
    // An unset zone has offset 0: local times are then UTC.
    return m_timeZone.isValid() ? m_timeZone.offsetFromUtc(MyDateTime::currentDateTimeUtc()) : 0;
}

// Takes both the day and the offset from the caller, so the result depends on neither the clock
// nor m_timeZone. The offset is in seconds east of UTC, for example 3600 for UTC+1.
int QSun::getDailySunTzWithDate(const qint64& julianDay, quint32& sunrise, quint32& sunset,
                                const qint32& utcOffset) const
{
    const sCity row = getCity();
    quint32 rise = 0;
    quint32 set = 0;
    // The results go into locals first. On failure the caller's variables are left alone, which
    // the header promises.
    if (!MySunComp::getSunDataTz(julianDay, row.latitude, row.longitude, utcOffset, rise, set)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun bad getDailySunTzWithDate()") << "bad getDailySunTzWithDate()";
        return -1;
    }
    // MySunComp counts in seconds after midnight while the callers expect milliseconds: 21930
    // becomes 21930000, which is 06:05:30. A full day is 86400000, far below the limit of quint32.
    sunrise = rise * 1000u;
    sunset = set * 1000u;
    return 0;
}

// The offset is the one in force now, not the one on the given day. Asked in January for a July
// date, a zone with summer time still gets its winter offset; pass the offset to
// getDailySunTzWithDate() when the day's own is needed.
int QSun::getDailySunWithDate(const qint64& julianDay, quint32& sunrise, quint32& sunset) const
{
    const sCity row = getCity();
    quint32 rise = 0;
    quint32 set = 0;
    if (!MySunComp::getSunDataTz(julianDay, row.latitude, row.longitude, currentUtcOffset(), rise, set)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun bad getSunDataTz()") << "bad getSunDataTz()";
        return -1;
    }
    sunrise = rise * 1000u;
    sunset = set * 1000u;
    return 0;
}

// Asks for the sunrise alone, so it does not depend on whether a sunset can be computed for that
// day.
int QSun::getDailySunRiseWithDate(const qint64& julianDay, quint32& sunrise) const
{
    const sCity row = getCity();
    quint32 rise = 0;
    if (!MySunComp::getSunRiseDataTz(julianDay, row.latitude, row.longitude, currentUtcOffset(), rise)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun bad getSunRiseDataTz()") << "bad getSunRiseDataTz()";
        return -1;
    }
    sunrise = rise * 1000u;
    return 0;
}

// Counterpart of the sunrise method, using the same current offset and the same conversion to
// milliseconds.
int QSun::getDailySunSetWithDate(const qint64& julianDay, quint32& sunset) const
{
    const sCity row = getCity();
    quint32 set = 0;
    if (!MySunComp::getSunSetDataTz(julianDay, row.latitude, row.longitude, currentUtcOffset(), set)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun bad getSunSetDataTz()") << "bad getSunSetDataTz()";
        return -1;
    }
    sunset = set * 1000u;
    return 0;
}

int QSun::getDailySun(quint32& sunrise, quint32& sunset) const
{
    // Today is taken from MyDateTime, as is the moment used for the offset, so both follow the
    // same clock. The date is turned into a Julian day number because that is what MySunComp works
    // with.
    return getDailySunWithDate(MyDateTime::currentDate().toJulianDay(), sunrise, sunset);
}

int QSun::getDailySunRise(quint32& sunrise) const
{
    return getDailySunRiseWithDate(MyDateTime::currentDate().toJulianDay(), sunrise);
}

int QSun::getDailySunSet(quint32& sunset) const
{
    return getDailySunSetWithDate(MyDateTime::currentDate().toJulianDay(), sunset);
}

// Uses today's date but the caller's offset, so m_timeZone plays no part except through nothing
// read here. The result is relative to midnight in the caller's offset.
int QSun::getDailySunTz(quint32& sunrise, quint32& sunset, const qint32& utcOffset) const
{
    const sCity row = getCity();
    quint32 rise = 0;
    quint32 set = 0;
    if (!MySunComp::getSunDataTz(MyDateTime::currentDate().toJulianDay(), row.latitude, row.longitude, utcOffset,
                                 rise, set)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qsun bad getSunDataTz()") << "bad getSunDataTz()";
        return -1;
    }
    sunrise = rise * 1000u;
    sunset = set * 1000u;
    return 0;
}

// ---- Year extremes ----

QDateTime QSun::yearExtreme(bool sunrise, bool earliest) const
{
    const sCity row = getCity();
    const int year = MyDateTime::currentDateTime().date().year();
    QDate found;
    quint32 best = 0;
    // The year test ends the loop after 31 December, so leap years need no special case.
    for (QDate date(year, 1, 1); date.isValid() && date.year() == year; date = date.addDays(1)) {
        // The zone's offset at the start of that date in system local time.
        const qint32 offset = m_timeZone.isValid() ? m_timeZone.offsetFromUtc(date.startOfDay(Qt::LocalTime)) : 0;
        quint32 value = 0;
        const bool ok = sunrise ? MySunComp::getSunRiseDataTz(date.toJulianDay(), row.latitude, row.longitude, offset, value)
                                : MySunComp::getSunSetDataTz(date.toJulianDay(), row.latitude, row.longitude, offset, value);
        // A day without the event, as in polar day or night, is left out and the remaining days
        // still compete.
        if (!ok)
            continue;
        if (earliest) {
            // found.isValid() tells whether best holds a real value yet; without it the initial 0
            // would beat every time. The strict comparison keeps the first of several equal days.
            // Values of 86400 or more lie outside the day and are not candidates.
            if (value < 86400u && (!found.isValid() || value < best)) {
                found = date;
                best = value;
            }
        } else if (value > 0u && (!found.isValid() || value > best)) {
            found = date;
            best = value;
        }
    }
    // No day qualified, for instance because every computation failed, so there is no date to
    // build a result from.
    if (!found.isValid())
        return QDateTime();
    // Widened to 64 bits before the multiplication, so the product cannot wrap before it is
    // compared with the length of a day. QTime needs a value inside the day, hence the invalid
    // result otherwise.
    const quint64 ms = quint64(best) * 1000u;
    if (ms >= SunDayMs)
        return QDateTime();
    return QDateTime(found, QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::LocalTime);
}

QDateTime QSun::getEarliestRiseDateTime() const
{
    // The flags are sunrise, then earliest. Both are plain bools, so the compiler does not notice
    // a swapped pair, which would return a different extreme.
    return yearExtreme(true, true);
}

QDateTime QSun::getLatestRiseDateTime() const
{
    return yearExtreme(true, false);
}

QDateTime QSun::getEarliestSetDateTime() const
{
    return yearExtreme(false, true);
}

QDateTime QSun::getLatestSetDateTime() const
{
    return yearExtreme(false, false);
}

// ---- Texts ----

QString QSun::getCityResume() const
{
    const sCity row = getCity();
    quint32 rise = 0;
    quint32 set = 0;
    if (!MySunComp::getSunDataTz(MyDateTime::currentDate().toJulianDay(), row.latitude, row.longitude,
                                 currentUtcOffset(), rise, set)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qsun bad getSunRiseData()") << "bad getSunRiseData()";
        return row.cityName;
    }
    const quint32 riseMs = rise * 1000u;
    const quint32 setMs = set * 1000u;
    // Pads to two digits with a leading zero, so 5 is shown as "05".
    const auto twoDigits = [](quint32 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    // Hours are whole multiples of 3600000 and minutes come from the remainder: 21930000 gives 6
    // and 330000, then 5, shown as "06:05". Seconds are cut off, not rounded. The city name is
    // joined outside arg(), so a percent sign in it is not taken for a place marker.
    return row.cityName + QStringLiteral(" (") + tr("Today")
           + QStringLiteral(", %1:%2 - %3:%4)")
                 .arg(twoDigits(riseMs / 3600000u), twoDigits((riseMs % 3600000u) / 60000u),
                      twoDigits(setMs / 3600000u), twoDigits((setMs % 3600000u) / 60000u));
}

// Runs yearExtreme() four times on top of today's computation, about 1460 sun computations per
// call, so the text is worth keeping if it is needed often.
QString QSun::getCityFullResume() const
{
    const sCity row = getCity();
    quint32 rise = 0;
    quint32 set = 0;
    if (!MySunComp::getSunDataTz(MyDateTime::currentDate().toJulianDay(), row.latitude, row.longitude,
                                 currentUtcOffset(), rise, set)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qsun bad getSunRiseData()") << "bad getSunRiseData()";
        return QString();
    }
    const QString dateFormat = QStringLiteral("HH:mm:ss (yyyy/MM/dd)");
    // One pass, so a "%" in a name is shown as it is.
    return tr("<u>%1 - %2</u><br>- Today's sunrise: <i>%3</i><br>- Today's sunset: <i>%4</i><br><br>- Earliest "
              "sunrise: <i>%5</i><br>- Latest sunset: <i>%6</i><br><br>- Latest sunrise: <i>%7</i><br>- Earliest "
              "sunset: <i>%8</i>")
        .arg(row.cityName, translateCountryName(row.countryName).second, sunTimeText(rise * 1000u),
             sunTimeText(set * 1000u), getEarliestRiseDateTime().toString(dateFormat),
             getLatestSetDateTime().toString(dateFormat), getLatestRiseDateTime().toString(dateFormat),
             getEarliestSetDateTime().toString(dateFormat));
}
