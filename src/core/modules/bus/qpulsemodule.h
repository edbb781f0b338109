#pragma once

#include "core/modules/qbasemodule.h"

#include <QByteArray>
#include <QVersionNumber>

class QPulseCombinationIo;
class QPulseIo;

// The pulse counter module: three pulse inputs, each counting the pulses of a
// meter, and one combination that adds or subtracts up to three of them. The
// master pushes no status for it; its dialog reads the counters and hands
// each counter-data frame to decodeStatus.
class QPulseModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QPulseModule)

public:
    QPulseModule(const TModule* record, const QTextCodec* codec);
    QPulseModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QPulseModule() override;

    static QString getMenuIcon();

    // Stores the counter of one counter-data frame in its pulse input, dated
    // in years 2000 to 2255; data that is too short or carries an impossible
    // date is logged and changes nothing. Always true.
    bool decodeStatus(QByteArray data);
    // True when neither an input nor the combination is configured.
    bool isAllInputHidden() const;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    QString getModuleNameWithAdr(bool hex, bool local) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr int PulseInputCount = 3;
    static constexpr int IoCount = PulseInputCount + 1;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();

    // The three pulse inputs, then the combination.
    QBaseIo* m_ios[IoCount] = {nullptr, nullptr, nullptr, nullptr};
};
