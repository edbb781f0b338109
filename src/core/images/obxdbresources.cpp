#include "core/images/obxdbresources.h"

#include <QtGlobal>

void initObxDbResources()
{
    // Registering twice is harmless: the framework skips a known resource tree.
    Q_INIT_RESOURCE(imagesdb);
}
