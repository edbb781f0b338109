#pragma once

#include "core/links/qbaselinkdefs.h"

#include <QList>
#include <QSet>

// The order in which the link editor lists the commands a link may take.
class MyListActionSorter
{
public:
    MyListActionSorter() = delete;

    // Every command ever offered, in display order.
    static const QList<QBaseLinkDefs::EnumCommand> orderedCommand;

    // The given commands in display order; a command outside the order is left out.
    static QList<QBaseLinkDefs::EnumCommand> sortLinkActions(const QSet<QBaseLinkDefs::EnumCommand>& commands);
};
