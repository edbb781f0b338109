#pragma once

#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/mymastersupportios.h"

#include <QList>

class MyAccessCtrlIo;
class MyLedIndicatorIo;
class QInputIo;
class QNepoIo;
class QOut10VIo;
class QTorIo;

// Master XJERV02: twelve inputs, a shutter, eight relays in two groups, two
// 0-10 V outputs, a card reader with its two LED outputs (numbers 0 to 25),
// then the five module-level status I/Os (26 to 30).
class MyJerv02Module : public MyBaseJervNgModule
{
    Q_OBJECT

public:
    // The user I/Os are numbers 0 to 25, the status I/Os follow.
    static constexpr int SupportFirstNumber = 26;

    MyJerv02Module(const TModule* record, const QTextCodec* codec);
    MyJerv02Module(const unsigned int& absoluteAdr, const QVersionNumber& version);
    ~MyJerv02Module() override;

    QString getNodeIcon() const override;
    static QString getMenuIcon();

    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;

    const MyCpuStatus& getCpuStatus() const { return m_supportIos.getCpuStatus(); }
    const MyMemStatus& getMemoryStatus() const { return m_supportIos.getMemoryStatus(); }
    const MyEmmcStorageStatus& getStorageStatus() const { return m_supportIos.getStorageStatus(); }
    const MyZvBusGwStatus& getZvBusGwStatus() const { return m_supportIos.getZvBusGwStatus(); }

    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    MyStatusData updateStatus(MyStatusData status) override;

    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;
    void deSerializeParam(MyByteReader& in) override;

    static constexpr qint32 ParamVersion = 2;

protected:
    void createIos() override;
    int ownIoCount(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* ownIoAt(const QBaseIoDefs::TypeIo& type, int index) const override;
    int ownIoIndex(const QBaseIo* io) const override;

private:

    QList<QInputIo*> m_inputs;
    QList<QNepoIo*> m_shutters;
    QList<QTorIo*> m_relaysFirst;
    QList<QTorIo*> m_relaysSecond;
    QList<QOut10VIo*> m_outputs10V;
    QList<MyAccessCtrlIo*> m_accessCtrls;
    QList<MyLedIndicatorIo*> m_accessLeds;
    MyMasterSupportIos m_supportIos;
};
