#pragma once

#include "core/modules/family/mybasedoorstationmodule.h"

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QVersionNumber>

class MyDoorBirdItem;
class MyInputTriggerIo;
class MyTorBasicTempoIo;
class QCamIo;
class QInputIo;
class QMovIo;

// The door-station module of a DoorBird intercom: one input per button, one
// relay per relay of the station, a motion detector, a door-unlock input and
// a camera, made once from the station's record. I/O numbers run through the
// module in that order, so a module-wide position equals the number.
class MyDoorBirdModule : public MyBaseDoorStationModule
{
    Q_DECLARE_TR_FUNCTIONS(MyDoorBirdModule)

public:
    MyDoorBirdModule(const TModule* record, QSharedPointer<MyDoorBirdItem> item, const QTextCodec* codec);
    // A newly found station, named after its MAC address.
    MyDoorBirdModule(quint32 absoluteAdr, QSharedPointer<MyDoorBirdItem> item);
    ~MyDoorBirdModule() override;

    static constexpr qint32 ParamVersion = 3;
    // Seconds a relay of the station stays on.
    static constexpr int RelayTempo = 5;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    QBaseIo* getPbIo(int index) const override;
    QBaseIo* getUnlockIo(int index) const override;
    QBaseIo* getRelayIo(int index) const override;
    QBaseIo* getMovIo(int index) const override;
    int getPbIoCount() const override;
    int getUnlockIoCount() const override;
    int getRelayIoCount() const override;
    int getMovIoCount() const override;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos(const QSharedPointer<MyDoorBirdItem>& item);
    // Size of the fixed list of a type the module keeps; -1 for another type.
    int fixedCount(const QBaseIoDefs::TypeIo& type) const;
    // A station record pushed for the camera; true when it changed the
    // camera's address and so the module's record.
    bool applyStationRecord(QCamIo& camera, const QVariant& value);

    QList<MyInputTriggerIo*> m_pbIos;
    QList<MyTorBasicTempoIo*> m_relayIos;
    QList<QMovIo*> m_movIos;
    QList<QInputIo*> m_unlockIos;
    QList<QCamIo*> m_camIos;
};
