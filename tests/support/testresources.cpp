/*
 * Registers the ambervault resource collection; Q_INIT_RESOURCE must be expanded outside any
 * namespace.
 */
#include "support/testresources.h"

#include <QtGlobal>

void initAmbervaultResources()
{
    Q_INIT_RESOURCE(ambervault);
}
