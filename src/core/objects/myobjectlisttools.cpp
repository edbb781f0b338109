#include "core/objects/myobjectlisttools.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"

#include <QDebug>

namespace MyObjectListTools {

bool hasSameIoType(const QBaseIo* oldIo, const QBaseIo* newIo)
{
    if (oldIo->getQBaseIoType() == newIo->getQBaseIoType())
        return true;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobjectlisttools (")
        << oldIo->getNameWithAddress(false, false, false) << "(" << int(oldIo->getQBaseIoType())
        << ") does not have the same type as" << newIo->getNameWithAddress(false, false, false) << "("
        << int(newIo->getQBaseIoType()) << ")";
    return false;
}

void logNotInList(const QBaseIo* io, const QString& ownerName)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobjectlisttools does not belong to")
        << io->getNameWithAddress(false, false, false) << "does not belong to" << ownerName;
}

} // namespace MyObjectListTools
