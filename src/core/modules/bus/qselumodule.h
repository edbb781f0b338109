#pragma once

#include "core/io/qdaliio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

// The DALI interface XSELU01: one DALI line with up to 64 ballasts. It has no
// fixed I/O; each ballast is a DALI output held among the dynamic I/Os, added
// and removed by the DALI configuration dialog and the project-file reader.
// Group masks, short addresses and identities live in the outputs' slave
// records and are read from there each time, never cached here.
class QSeluModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QSeluModule)

public:
    QSeluModule(const TModule* record, const QTextCodec* codec);
    QSeluModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QSeluModule() override;

    static constexpr int MaxDaliOutputs = 64;
    // DALI groups are numbered 1 to 16.
    static constexpr int DaliGroupCount = 16;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();

    // First output, in list order, whose slave record holds that short address.
    QDaliIo* getDaliFromShortAdr(quint8 shortAddress) const;
    QDaliIo* getDaliIoFromEanSerial(quint64 ean, quint32 serial) const;
    // The lowest group no output belongs to, 1 to 16; 0 when all are taken.
    quint8 getDaliNextFreeGrp() const;

    // Only stored and handed back; never written to the project.
    qint64 getLastCfgSendTime() const { return m_lastCfgSendTime; }
    void setLastCfgSendTime(const qint64& time) { m_lastCfgSendTime = time; }

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    // Every dynamic I/O, whatever its type.
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    int getMaxNumberOfIo() const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    QList<QBaseIo*> daliOutputs() const;
    bool applyDaliPair(QBaseIo* io, const QPair<int, QVariant>& pair);

    qint64 m_lastCfgSendTime = 0;
};
