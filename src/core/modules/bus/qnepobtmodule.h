#pragma once

#include "core/io/qnepobtio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/qparamnepobt.h"

#include <QVersionNumber>

// The low-voltage shutter module RIVIZOZ01: one shutter output whose module
// finds the ends of travel from the motor current. Its motor settings travel
// in the master tables, not in this class's parameter block.
class QNepobtModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QNepobtModule)

public:
    QNepobtModule(const TModule* record, const QTextCodec* codec);
    QNepobtModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QNepobtModule() override;

    static constexpr int ShutterCount = 1;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    const QParamNepobt& getParamConst() const { return m_paramNepobt; }
    QParamNepobt& getParamRef() { return m_paramNepobt; }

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
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();
    bool applyShutterPair(const QBaseIoDefs::TypeIo& pushType, QBaseIo* io, const QPair<int, QVariant>& pair);

    QNepobtIo* m_nepobtIo = nullptr;
    QParamNepobt m_paramNepobt;
};
