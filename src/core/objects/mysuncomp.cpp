/*
 * Turns a Julian day number and a place into sunrise and sunset times through a chain of formulas.
 * Julian centuries give the sun's longitude and the ecliptic's tilt, these give the declination,
 * and with the latitude that gives the hour angle, which longitude and the equation of time turn
 * into minutes UTC. The get functions check the place, convert the minutes to seconds and, in the
 * Tz forms, add the zone offset last. A NaN hour angle marks a day without the event and travels
 * up to minutesToSunSeconds, which turns it into false. The only state kept is each thread's last
 * results.
 */
#include "core/objects/mysuncomp.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double SunCompPi = 3.141592653589793;
// Official zenith of sunrise and sunset: refraction and the sun's radius.
constexpr double SunZenith = 90.833;

} // namespace

double MySunComp::deg2Rad(double angle)
{
    return angle * SunCompPi / 180.0;
}

double MySunComp::rad2Deg(double angle)
{
    return angle * 180.0 / SunCompPi;
}

double MySunComp::compTimeJulianCent(double julianDate)
{
    // 2451545 gives 0, and 2488070, which is 36525 days later, gives 1.
    return (julianDate - 2451545.0) / 36525.0;
}

double MySunComp::compJDFromJulianCent(double t)
{
    return t * 36525.0 + 2451545.0;
}

double MySunComp::compGeomMeanLongSun(double t)
{
    // Whole turns taken off in one step (exact, like subtracting 360 in turn,
    // but bounded for any t); a NaN stays NaN.
    double l0 = std::fmod(280.46646 + t * (36000.76983 + 0.0003032 * t), 360.0);
    // fmod keeps the sign of its first operand, so dates before the epoch can come out negative: t
    // = -0.01 gives about -79.54, which becomes 280.46.
    if (l0 < 0.0)
        l0 += 360.0;
    return l0;
}

double MySunComp::compGeomMeanAnomalySun(double t)
{
    // Not reduced to one turn: the callers here only pass it, or whole multiples of it, to a sine,
    // where extra turns make no difference.
    return 357.52911 + t * (35999.05029 - 0.0001537 * t);
}

double MySunComp::compEccentricityEarthOrbit(double t)
{
    return 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
}

double MySunComp::compSunEqOfCenter(double t)
{
    const double m = deg2Rad(compGeomMeanAnomalySun(t));
    return std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) + std::sin(2.0 * m) * (0.019993 - 0.000101 * t)
           + std::sin(3.0 * m) * 0.000289;
}

double MySunComp::compSunTrueLong(double t)
{
    return compGeomMeanLongSun(t) + compSunEqOfCenter(t);
}

double MySunComp::compSunApparentLong(double t)
{
    const double omega = 125.04 - 1934.136 * t;
    return compSunTrueLong(t) - 0.00569 - 0.00478 * std::sin(deg2Rad(omega));
}

double MySunComp::compMeanOblOfEcliptic(double t)
{
    const double seconds = 21.448 - t * (46.815 + t * (0.00059 - t * 0.001813));
    // The tilt is built from 23 degrees, 26 minutes and the seconds above: at t = 0 that is 21.448
    // seconds, or about 23.4393 degrees.
    return 23.0 + (26.0 + seconds / 60.0) / 60.0;
}

double MySunComp::compObliquityCorrection(double t)
{
    // The same omega as in compSunApparentLong; a change to one formula has to be made in the
    // other, or longitude and tilt are corrected for different angles.
    const double omega = 125.04 - 1934.136 * t;
    return compMeanOblOfEcliptic(t) + 0.00256 * std::cos(deg2Rad(omega));
}

double MySunComp::compSunDeclination(double t)
{
    const double sint = std::sin(deg2Rad(compObliquityCorrection(t))) * std::sin(deg2Rad(compSunApparentLong(t)));
    return rad2Deg(std::asin(sint));
}

double MySunComp::compEquationOfTime(double t)
{
    const double epsilon = compObliquityCorrection(t);
    const double l0 = deg2Rad(compGeomMeanLongSun(t));
    const double e = compEccentricityEarthOrbit(t);
    const double m = deg2Rad(compGeomMeanAnomalySun(t));

    double y = std::tan(deg2Rad(epsilon) / 2.0);
    y *= y;

    const double eTime = y * std::sin(2.0 * l0) - 2.0 * e * std::sin(m) + 4.0 * e * y * std::sin(m) * std::cos(2.0 * l0)
                         - 0.5 * y * y * std::sin(4.0 * l0) - 1.25 * e * e * std::sin(2.0 * m);
    // eTime is in radians; one degree of the earth's turn takes 4 minutes (1440 / 360), hence the
    // factor.
    return rad2Deg(eTime) * 4.0;
}

double MySunComp::compHourAngleSunrise(double latitude, double solarDeclination)
{
    const double latRad = deg2Rad(latitude);
    const double sdRad = deg2Rad(solarDeclination);
    // On the equator at declination 0 this is cos(90.833 degrees), about -0.0145, and the angle
    // becomes 90.833 degrees. At latitude 80 and declination 23 it is about -2.5, a day on which
    // the sun does not set.
    const double arg = std::cos(deg2Rad(SunZenith)) / (std::cos(latRad) * std::cos(sdRad))
                       - std::tan(latRad) * std::tan(sdRad);
    // Outside -1 to 1 the sun stays above (or below) the horizon all day; acos
    // would give NaN anyway, this makes the case explicit.
    if (!(arg >= -1.0 && arg <= 1.0))
        return std::nan("");
    return std::acos(arg);
}

double MySunComp::compHourAngleSunset(double latitude, double solarDeclination)
{
    // The minus sign leaves a NaN a NaN, so the callers' test for a missing event works for sunset
    // too.
    return -compHourAngleSunrise(latitude, solarDeclination);
}

namespace {

// Both passes of the event time; sunset only flips the sign of the hour angle.
double sunEventMinutesUtc(double julianDate, double latitude, double longitude, bool sunrise)
{
    const auto hourAngle = [&](double t) {
        const double declination = MySunComp::compSunDeclination(t);
        return sunrise ? MySunComp::compHourAngleSunrise(latitude, declination)
                       : MySunComp::compHourAngleSunset(latitude, declination);
    };

    const double t = MySunComp::compTimeJulianCent(julianDate);
    const double firstAngle = hourAngle(t);
    if (std::isnan(firstAngle))
        return firstAngle;
    // 720 is noon in minutes, and each degree west adds 4. At longitude 0 with an angle of 90.833
    // degrees, sunrise falls at 720 - 363.33 = 356.67 minutes and sunset at 1083.33, both before
    // the equation of time is taken off.
    const double first = 720.0 + 4.0 * (longitude - MySunComp::rad2Deg(firstAngle)) - MySunComp::compEquationOfTime(t);

    // The second pass takes the sun's position at the moment found by the first one, since the
    // declination moves during the day; first / 1440 is that moment as a fraction of a day.
    const double t2 = MySunComp::compTimeJulianCent(MySunComp::compJDFromJulianCent(t) + first / 1440.0);
    const double secondAngle = hourAngle(t2);
    // Near the edge of a polar day or night the first pass can find an event and the second none,
    // so the test is needed again.
    if (std::isnan(secondAngle))
        return secondAngle;
    return 720.0 + 4.0 * (longitude - MySunComp::rad2Deg(secondAngle)) - MySunComp::compEquationOfTime(t2);
}

// The last result of each event per thread: a project's astronomical clocks
// ask for the same day and place again and again.
double rememberedSunEventMinutesUtc(double julianDate, double latitude, double longitude, bool sunrise)
{
    struct Remembered
    {
        double julianDate = 0.0;
        double latitude = 0.0;
        double longitude = 0.0;
        double minutes = 0.0;
        bool valid = false;
    };
    // Sunrise and sunset have a slot each, so asking for both in turn does not push either out.
    // Being thread_local, the slots need no lock.
    thread_local Remembered remembered[2];
    Remembered& last = remembered[sunrise ? 0 : 1];
    // The valid flag keeps the zeros of a fresh slot from passing for a result of date 0 at 0, 0.
    // The match is exact: the slightest change in a coordinate computes anew.
    if (last.valid && last.julianDate == julianDate && last.latitude == latitude && last.longitude == longitude)
        return last.minutes;
    // A NaN result is remembered like any other, so a polar day is not computed again either.
    const double minutes = sunEventMinutesUtc(julianDate, latitude, longitude, sunrise);
    last = Remembered{julianDate, latitude, longitude, minutes, true};
    return minutes;
}

} // namespace

double MySunComp::compSunriseUTC(double julianDate, double latitude, double longitude)
{
    return rememberedSunEventMinutesUtc(julianDate, latitude, longitude, true);
}

double MySunComp::compSunsetUTC(double julianDate, double latitude, double longitude)
{
    return rememberedSunEventMinutesUtc(julianDate, latitude, longitude, false);
}

bool MySunComp::checkSunPosition(const double& latitude, const double& longitude)
{
    // The refusals go to the standard output, without a line end, as the
    // masters' tools print them. A NaN is refused like any other bad value.
    if (!(latitude >= -90.0 && latitude <= 90.0)) {
        std::fputs("Bad Latitude value", stdout);
        std::fflush(stdout);
        return false;
    }
    if (!(longitude >= -180.0 && longitude <= 180.0)) {
        std::fputs("Bad longitude value", stdout);
        std::fflush(stdout);
        return false;
    }
    return true;
}

bool MySunComp::minutesToSunSeconds(double minutes, quint32& seconds)
{
    const double value = minutes * 60.0;
    // Never converts a NaN or a value beyond 64 bits to an integer.
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18)
        return false;
    // The fraction is cut off towards zero, and the step through qint64 lets negative times wrap:
    // -10 minutes is -600 seconds and is stored as 4294966696.
    seconds = quint32(quint64(qint64(value)));
    return true;
}

bool MySunComp::getSunRiseDataUtc(const qint64& date, const double& latitude, const double& longitude,
                                  quint32& sunrise)
{
    // The place is checked here because compSunriseUTC takes any numbers without a test.
    if (!checkSunPosition(latitude, longitude))
        return false;
    return minutesToSunSeconds(compSunriseUTC(double(date), latitude, longitude), sunrise);
}

bool MySunComp::getSunSetDataUtc(const qint64& date, const double& latitude, const double& longitude,
                                 quint32& sunset)
{
    if (!checkSunPosition(latitude, longitude))
        return false;
    return minutesToSunSeconds(compSunsetUTC(double(date), latitude, longitude), sunset);
}

bool MySunComp::getSunDataUtc(const qint64& date, const double& latitude, const double& longitude,
                              quint32& sunrise, quint32& sunset)
{
    if (!checkSunPosition(latitude, longitude))
        return false;
    // Both times go into locals first, so a sunset that fails after a good sunrise leaves the
    // caller's values alone.
    quint32 rise = 0;
    quint32 set = 0;
    if (!minutesToSunSeconds(compSunriseUTC(double(date), latitude, longitude), rise)
        || !minutesToSunSeconds(compSunsetUTC(double(date), latitude, longitude), set))
        return false;
    sunrise = rise;
    sunset = set;
    return true;
}

bool MySunComp::getSunRiseDataTz(const qint64& date, const double& latitude, const double& longitude,
                                 const qint32& utcOffset, quint32& sunrise)
{
    quint32 rise = 0;
    if (!getSunRiseDataUtc(date, latitude, longitude, rise))
        return false;
    // A negative offset wraps in the conversion and the sum wraps back. The stored 4294966696
    // (-600) plus 3600 gives 3000, which is 00:50 local time.
    sunrise = rise + quint32(utcOffset);
    return true;
}

bool MySunComp::getSunSetDataTz(const qint64& date, const double& latitude, const double& longitude,
                                const qint32& utcOffset, quint32& sunset)
{
    quint32 set = 0;
    if (!getSunSetDataUtc(date, latitude, longitude, set))
        return false;
    sunset = set + quint32(utcOffset);
    return true;
}

bool MySunComp::getSunDataTz(const qint64& date, const double& latitude, const double& longitude,
                             const qint32& utcOffset, quint32& sunrise, quint32& sunset)
{
    quint32 rise = 0;
    quint32 set = 0;
    if (!getSunDataUtc(date, latitude, longitude, rise, set))
        return false;
    // The sums are not folded into one day: a time past local midnight stays above 86399.
    sunrise = rise + quint32(utcOffset);
    sunset = set + quint32(utcOffset);
    return true;
}
