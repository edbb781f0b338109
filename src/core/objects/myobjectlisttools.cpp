#include "core/objects/myobjectlisttools.h"

#include "core/io/qbaseio.h"

#include <QDebug>

namespace MyObjectListTools {

bool hasSameIoType(const QBaseIo* oldIo, const QBaseIo* newIo)
{
    if (oldIo->getQBaseIoType() == newIo->getQBaseIoType())
        return true;
    qWarning() << oldIo->getNameWithAddress(false, false, false) << "(" << int(oldIo->getQBaseIoType())
               << ") does not have the same type as" << newIo->getNameWithAddress(false, false, false) << "("
               << int(newIo->getQBaseIoType()) << ")";
    return false;
}

void logNotInList(const QBaseIo* io, const QString& ownerName)
{
    qWarning() << io->getNameWithAddress(false, false, false) << "does not belong to" << ownerName;
}

} // namespace MyObjectListTools
