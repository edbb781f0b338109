#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modules/qbasemodule.h"
#include "core/status/myeleciostatus.h"

#include <QList>
#include <QVersionNumber>

class QElecIo;

// The energy meter XBATO01: one meter I/O measuring one, two or three phases.
// The number of phases decides which per-phase measures the meter handles and
// which the module takes from a push.
class MyBato01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyBato01Module)

public:
    using ElecFlags = QFlags<MyElecIoStatus::UpdateElecType>;

    MyBato01Module(const TModule* record, const QTextCodec* codec);
    MyBato01Module(const quint32& absoluteAddress, const QVersionNumber& version);
    ~MyBato01Module() override;

    MyZvEnum::ElecPhaseNumber getNumberOfPhases() const { return m_numberOfPhases; }
    // Gives the meter I/O every flag the new number allows, so flags cleared
    // by an earlier number come back.
    void setNumberOfPhases(const MyZvEnum::ElecPhaseNumber& phases);

    static QString getMenuIcon();
    static ElecFlags getHandledValuesFlags();
    // Keeps the per-phase flags of the phases present and drops the others,
    // and the tariff energies T3 and T4; every other flag stays as it is.
    static void patchHandledValuesFlags(const MyZvEnum::ElecPhaseNumber& phases, ElecFlags& flags);
    static QVersionNumber getVirtualVersion();

    void setOsVersion(const QVersionNumber& version) override;
    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    bool isFtpUpdatable() const override;
    bool isTcpUpdatable() const override;
    void serializeParam(QDataStream& stream) const override;
    // Also takes the number of phases back from the meter I/O's stored flags,
    // since the block does not carry it.
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
    void restoreNumberOfPhases();

    MyZvEnum::ElecPhaseNumber m_numberOfPhases = MyZvEnum::ElecPhaseL1;
    QList<QElecIo*> m_elecIos;
};
