#include "core/foundation/mydatetime.h"

namespace {
QDateTime g_fixedNow; // invalid while the real clock is used
}

namespace MyDateTime {

QDateTime currentDateTime()
{
    return g_fixedNow.isValid() ? g_fixedNow.toLocalTime() : QDateTime::currentDateTime();
}

QDateTime currentDateTimeUtc()
{
    return g_fixedNow.isValid() ? g_fixedNow.toUTC() : QDateTime::currentDateTimeUtc();
}

QDate currentDate()
{
    return currentDateTime().date();
}

void setFixed(const QDateTime& now)
{
    g_fixedNow = now;
}

void clearFixed()
{
    g_fixedNow = QDateTime();
}

} // namespace MyDateTime
