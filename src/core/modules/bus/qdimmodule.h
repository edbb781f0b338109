#pragma once

#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

class QDimIo;

// The eight-channel dimmer module: eight dimmable outputs, DIM 1 to DIM 8.
// The dimmer settings belong to the outputs; the module routes the master's
// pushes to them and keeps only the base parameter block.
class QDimModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QDimModule)

public:
    QDimModule(const TModule* record, const QTextCodec* codec);
    QDimModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QDimModule() override;

    static constexpr int OutputCount = 8;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    // Layout of the module's parameter record that its firmware understands:
    // 0 below major 45, 1 for 45, 2 from 46 on (0 without a version).
    int getParamVersion() const;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();
    bool applyDimPair(QBaseIo* io, const QPair<int, QVariant>& pair);

    QList<QDimIo*> m_dimIos;
};
