#pragma once

#include "core/io/myfanio.h"
#include "core/io/qdummyio.h"
#include "core/io/qtorio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

// The mechanical ventilation module XKOLA01: one fan output (off, a speed or
// automatic) and two auxiliary relays. Two dummy I/Os keep the I/O numbers
// of the auxiliaries at 3 and 4, so a running position equals the I/O number.
class QXkolaModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QXkolaModule)

public:
    QXkolaModule(const TModule* record, const QTextCodec* codec);
    QXkolaModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QXkolaModule() override;

    static constexpr int AuxiliaryCount = 2;
    static constexpr int DummyIoCount = 2;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    // Positions run over the fan, the dummy I/Os, then the auxiliaries.
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();

    QList<MyFanIo*> m_fanIos;
    QList<QDummyIo*> m_dummyIos;
    QList<QTorIo*> m_torIos;
};
