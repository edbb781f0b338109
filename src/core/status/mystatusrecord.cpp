#include "core/status/mystatusrecord.h"

#include <QDebug>
#include <QtGlobal>

namespace MyStatusRecord {

void logVersionNotHandled(const char* recordName, qint32 version)
{
    qDebug() << "!! version of" << recordName << "not handled" << version;
}

bool fuzzyEqual(double a, double b, double tolerance)
{
    return qAbs(a - b) <= tolerance;
}

} // namespace MyStatusRecord
