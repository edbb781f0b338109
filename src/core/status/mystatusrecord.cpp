/*
 * Gives status records a shared version check and a tolerant comparison of doubles. Both
 * readRecordVersion overloads pass through one template, so either kind of stream follows the same
 * rule: the caller lists the versions it can read and gets true only for one of them.
 */
#include "core/status/mystatusrecord.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>
#include <QtGlobal>

namespace MyStatusRecord {

void logVersionNotHandled(const char* recordName, qint32 version)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystatusrecord version of")
        << "!! version of" << recordName << "not handled" << version;
}

template <typename Stream>
bool readRecordVersionMyStatusRecord(Stream& in, qint32& version, std::initializer_list<qint32> known,
                                     const char* recordName)
{
    const MyStreamTools::VersionRead read = MyStreamTools::readVersion(in, version, known);
    if (read == MyStreamTools::VersionUnknown)
        logVersionNotHandled(recordName, version);
    return read == MyStreamTools::VersionKnown;
}

bool readRecordVersion(QDataStream& in, qint32& version, std::initializer_list<qint32> known,
                       const char* recordName)
{
    return readRecordVersionMyStatusRecord(in, version, known, recordName);
}

bool readRecordVersion(MyByteReader& in, qint32& version, std::initializer_list<qint32> known,
                       const char* recordName)
{
    return readRecordVersionMyStatusRecord(in, version, known, recordName);
}

bool fuzzyEqual(double a, double b, double tolerance)
{
    // The bound is inclusive: 0.25 and 0.5 are equal at tolerance 0.25. A NaN on either side gives
    // false, even against itself.
    return qAbs(a - b) <= tolerance;
}

} // namespace MyStatusRecord
