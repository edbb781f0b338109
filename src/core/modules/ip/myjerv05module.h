#pragma once

#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/mymastersupportios.h"

#include <QHash>
#include <QList>

#include <functional>

class QInputIo;
class QNepoIo;
class QTorIo;

// Master XJERV05: sixteen inputs and four relays, of which each pair can be
// turned into a shutter output, then the five module-level status I/Os.
//
// I/O numbers are those the masters and other programs use: inputs 0 to 15;
// a relay or shutter takes the module's I/O count when it is made (relays 17
// to 20 at first, one shutter 23, two shutters 21 and 22); the status I/Os
// 21 to 25. A shutter may thus share its number with a status I/O: a pushed
// value keyed by number goes to the relay, input or shutter first, since the
// status I/Os' own records come with index -1 or 255.
class MyJerv05Module : public MyBaseJervNgModule
{
    Q_OBJECT

public:
    // Asked with the outputs a change of the shutter count would delete
    // although they hold links; true lets them go.
    using ConfirmRemoval = std::function<bool(const QList<QBaseIo*>& linkedIos)>;

    static constexpr int InputCount = 16;
    static constexpr quint8 MaxShutterCount = 2;

    MyJerv05Module(const TModule* record, const QTextCodec* codec);
    MyJerv05Module(const unsigned int& absoluteAdr, const QVersionNumber& version);
    ~MyJerv05Module() override;

    QString getNodeIcon() const override;
    static QString getMenuIcon();

    quint8 getNumberOfShutterIo() const { return m_shutterCount; }
    // Counts above 2 count as 2. Relays and shutters the change deletes must
    // not hold links (their own, or in links and conditions of this master's
    // I/Os) unless confirm lets them go: otherwise nothing changes and the
    // answer is false. Links of other modules that name them are the
    // caller's to check (getIosRemovedBy).
    bool setNumberOfShutterIo(unsigned char count, const ConfirmRemoval& confirm = ConfirmRemoval());
    // The relays and shutters that count would delete, and those of them
    // that hold links as far as this master sees.
    QList<QBaseIo*> getIosRemovedBy(unsigned char count) const;
    QList<QBaseIo*> getLinkedIosRemovedBy(unsigned char count) const;

    int getNumberOfXpedaIoToAllocate() const;
    int getNumberOfShutterIoToAllocate() const;
    static int getMaxNumberOfRelays() { return 4; }
    // What the master dialog offers; the class holds up to two.
    static int getMaxNumberOfShutter() { return 1; }

    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;

    // Pairs of type 0 are keyed by the I/O's number, as the master's pushes
    // address them; each shutter is listed once, with the outputs.
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    MyStatusData updateStatus(MyStatusData status) override;

    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 3;

protected:
    void createIos() override;
    int ownIoCount(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* ownIoAt(const QBaseIoDefs::TypeIo& type, int index) const override;
    int ownIoIndex(const QBaseIo* io) const override;

private:
    // Brings the relay and shutter lists to the sizes the count asks for.
    void allocateShutterIo();
    bool holdsLinks(QBaseIo* io) const;
    // The I/O a pushed pair of type 0 designates by its number.
    QBaseIo* ioByNumber(int number) const;
    void indexNumbers();

    quint8 m_shutterCount = 0;
    QList<QInputIo*> m_inputs;
    QList<QTorIo*> m_relays;
    QList<QNepoIo*> m_shutters;
    MyMasterSupportIos m_supportIos;
    QHash<int, QBaseIo*> m_byNumber;
};
