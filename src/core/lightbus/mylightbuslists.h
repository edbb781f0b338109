#pragma once

#include "core/lightbus/xbvokscanneditem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>

class MyBvokIo;
class MyObxManager;
class MyVedalo01Module;

// The drivers of an LED-driver module's light bus while its dialog is open:
// present (driver I/Os after OK), away (driver I/Os not found), new (found,
// not in the project) and deleted (driver I/Os removed at OK). A scan fills
// them, the list editor moves records between them by row, and apply()
// writes them into the module.
class MyLightBusLists
{
    Q_DECLARE_TR_FUNCTIONS(MyLightBusLists)

public:
    MyLightBusLists(MyVedalo01Module* module, MyObxManager* project);

    // The module's driver I/Os: away ones to the away list, the others present.
    void loadFromModule();

    QList<XbvokScannedItem> newList;
    QList<XbvokScannedItem> presentList;
    QList<XbvokScannedItem> awayList;
    QList<XbvokScannedItem> deletedList;

    // The driver I/O of the module at an address; null when there is none.
    MyBvokIo* driverAt(unsigned int address) const;
    bool checkIoIsInObx(const XbvokScannedItem& item) const { return driverAt(item.getAddress()) != nullptr; }
    // The driver I/O at the record's address is used in the project.
    bool isUsed(const XbvokScannedItem& item) const;
    bool moduleHasDrivers() const;

    // The driver records of a scan reply (its data from byte 3 on), seven
    // bytes each ending with the separator 0x44 (the last may lack it):
    // known drivers to the present list with the project's data, the others
    // to the new list named after their model. A record without its
    // separator, or cut short, ends the decoding with a warning.
    void decodeXbvokInfo(QByteArray records);
    static QString convertGroupMaskToString(unsigned long long mask);
    // A scan starts over: present, new and away emptied, deleted kept.
    void clearScanLists();
    // Every driver I/O the present list lacks becomes away.
    void isIoAway();
    // After a successful scan: true when the user must decide in the list
    // editor; otherwise every new record has joined the present list.
    bool settleScan();

    // The moves of the list editor; a row outside its list changes nothing.
    void setItemToPresent(int row);
    void addNewItem(int row) { setItemToPresent(row); }
    void addAll();
    void setAsPresent(int row);
    // False (with a warning) when the driver is used in the project.
    bool deleteItemPresent(int row);
    bool deleteAwayItem(int row);
    // The missing driver takes the address and version of the first new
    // record of that name; false when there is none.
    bool replaceAwayItem(int row, const QString& newName);

    // OK: deleted drivers removed, away ones marked, present ones updated or
    // created in list order.
    void apply();

private:
    bool dropToNew(QList<XbvokScannedItem>& list, int row);
    void rebuildIndex() const;

    MyVedalo01Module* m_module = nullptr;
    MyObxManager* m_project = nullptr;
    mutable QHash<unsigned int, MyBvokIo*> m_byAddress;
    mutable bool m_indexValid = false;
    // Addresses the replies of the running scan listed.
    QSet<unsigned int> m_decoded;
};
