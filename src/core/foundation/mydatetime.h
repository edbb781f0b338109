#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "now" for model code, so tests can fix the clock.
namespace MyDateTime {

QDateTime currentDateTime();
QDateTime currentDateTimeUtc();
QDate currentDate();

// Freezes the clock at the given moment until clearFixed() (tests only).
void setFixed(const QDateTime& now);
void clearFixed();

} // namespace MyDateTime
