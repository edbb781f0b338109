/*
 * Creates the module object for a door station by comparing a module record's absolute address
 * with the door station items saved as Qt data in the same tables. A null result means that there
 * was no record or that no saved item fits.
 */
#include "core/obx/myobxfilereader.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/doorstation/mydoorstationitemforobx.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/project/myobxmanager.h"

#include <QtEndian>

QBaseModule* MyObxFileReader::createDoorStationModule(const TModule* record, const QTextCodec* codec)
{
    if (!record)
        return nullptr;
    const quint32 address = qFromLittleEndian(record->absoluteAdr);
    // Most recently stored first: the last value of the file wins.
    const QList<QVariant> values = m_tables.getQtDataItems(QLatin1String(MyDoorStationItemForObx::metatypeName()));
    for (const QVariant& value : values) {
        if (!value.canConvert<MyDoorStationItemForObx>())
            continue;
        const MyDoorStationItemForObx stored = value.value<MyDoorStationItemForObx>();
        if (stored.getModuleAdr() != address)
            continue;
        // An item of another class at the same address does not end the search, so an older entry
        // can still match.
        const QSharedPointer<MyDoorBirdItem> item = stored.getDoorStationItem().dynamicCast<MyDoorBirdItem>();
        if (item)
            return new MyDoorBirdModule(record, item, codec);
    }
    return nullptr;
}
