#pragma once

#include "core/doorstation/mydoorstationitem.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamdoorstation.h"

#include <QSharedPointer>

// Abstract base of the door-station modules (type 245): an IP door intercom
// of another maker whose buttons, door unlock, relays, motion detector and
// camera become I/Os of the installation. It binds the module to the shared
// record of the station and holds the door-station parameters; the settings
// dialog works through this base only.
class MyBaseDoorStationModule : public QBaseModule
{
public:
    ~MyBaseDoorStationModule() override;

    static constexpr qint32 ParamVersion = 2;

    // A new reference to the record the module shares with the project file
    // and the door-station dialogs.
    QSharedPointer<MyDoorStationItem> getDoorStationItem() const { return m_doorStationItem; }
    MyDoorStationItem::DoorStationType getDoorStationType() const;
    const MyParamDoorStation& getParamDoorStation() const { return m_paramDoorStation; }
    void setParamDoorStation(const MyParamDoorStation& param);

    // The station's I/Os by kind; null at or past the count.
    virtual QBaseIo* getPbIo(int index) const = 0;
    virtual QBaseIo* getUnlockIo(int index) const = 0;
    virtual QBaseIo* getRelayIo(int index) const = 0;
    virtual QBaseIo* getMovIo(int index) const = 0;
    virtual int getPbIoCount() const = 0;
    virtual int getUnlockIoCount() const = 0;
    virtual int getRelayIoCount() const = 0;
    virtual int getMovIoCount() const = 0;

    void serializeParam(QDataStream& stream) const override;
    // No transaction. Version 1 holds the parameters only; version 2 the
    // parameters and the module base's block.
    void deSerializeParam(QDataStream& stream) override;

protected:
    // Both need a record; the first also a module record. A missing one is a
    // programming error that ends the program.
    MyBaseDoorStationModule(const TModule* record, QSharedPointer<MyDoorStationItem> item, const QTextCodec* codec);
    MyBaseDoorStationModule(const quint32& absoluteAdr, QSharedPointer<MyDoorStationItem> item);

private:
    // Checks the preconditions, then sets the flags both constructors share.
    void setUp(bool recordMissing);

    QSharedPointer<MyDoorStationItem> m_doorStationItem;
    MyParamDoorStation m_paramDoorStation;
};
