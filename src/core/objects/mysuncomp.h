#pragma once

#include <QtGlobal>

// Sunrise and sunset of one date at one place, as seconds after midnight, with
// the low-precision solar position of the NOAA calculator (after Meeus) and
// the official zenith of 90.833 degrees. The masters run the same model, so it
// is kept as it is: dates are Julian day numbers used directly as Julian dates
// (no half day taken off), latitudes are degrees north, longitudes degrees WEST
// (east negative), offsets seconds east of UTC. Results are unsigned 32-bit,
// computed modulo 2^32: a sunrise before 0 h UTC wraps below zero and comes
// back to local time once its zone's offset is added.
//
// An operation fails (false, results untouched) for a latitude outside -90 to
// 90 or a longitude outside -180 to 180, and on a day when the sun does not
// rise or set at that place (polar day or night): there is no time to give.
class MySunComp
{
public:
    MySunComp() = delete;

    static bool getSunRiseDataUtc(const qint64& date, const double& latitude, const double& longitude,
                                  quint32& sunrise);
    static bool getSunSetDataUtc(const qint64& date, const double& latitude, const double& longitude,
                                 quint32& sunset);
    // Both or neither are written.
    static bool getSunDataUtc(const qint64& date, const double& latitude, const double& longitude,
                              quint32& sunrise, quint32& sunset);
    static bool getSunRiseDataTz(const qint64& date, const double& latitude, const double& longitude,
                                 const qint32& utcOffset, quint32& sunrise);
    static bool getSunSetDataTz(const qint64& date, const double& latitude, const double& longitude,
                                const qint32& utcOffset, quint32& sunset);
    static bool getSunDataTz(const qint64& date, const double& latitude, const double& longitude,
                             const qint32& utcOffset, quint32& sunrise, quint32& sunset);

    // Minutes after 0 h UTC of the day; not a number when the sun does not
    // rise or set that day.
    static double compSunriseUTC(double julianDate, double latitude, double longitude);
    static double compSunsetUTC(double julianDate, double latitude, double longitude);

    // Julian centuries since J2000.0 and back.
    static double compTimeJulianCent(double julianDate);
    static double compJDFromJulianCent(double t);

    // Solar quantities at t (Julian centuries), in degrees unless stated.
    static double compGeomMeanLongSun(double t);
    static double compGeomMeanAnomalySun(double t);
    static double compEccentricityEarthOrbit(double t); // unitless
    static double compSunEqOfCenter(double t);
    static double compSunTrueLong(double t);
    static double compSunApparentLong(double t);
    static double compMeanOblOfEcliptic(double t);
    static double compObliquityCorrection(double t);
    static double compSunDeclination(double t);
    static double compEquationOfTime(double t); // minutes of time

    // Hour angle in radians; not a number when the sun stays above or below
    // the horizon all day.
    static double compHourAngleSunrise(double latitude, double solarDeclination);
    static double compHourAngleSunset(double latitude, double solarDeclination);

    static double deg2Rad(double angle);
    static double rad2Deg(double angle);

private:
    // Checks the place and writes the refusal message; true when it is valid.
    static bool checkSunPosition(const double& latitude, const double& longitude);
    // Seconds after 0 h UTC, modulo 2^32; false when minutes is not finite.
    static bool minutesToSunSeconds(double minutes, quint32& seconds);
};
