#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

class QIrIo;

// The infrared receiver module: one input, the IR sensor, whose status is the
// last remote-control event with the key it came from.
class QIrModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QIrModule)

public:
    QIrModule(const TModule* record, const QTextCodec* codec);
    QIrModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QIrModule() override;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
    bool applyIrPair(const QBaseIoDefs::TypeIo& type, QBaseIo* io, const QPair<int, QVariant>& pair);

    QIrIo* m_irIo = nullptr;
};
