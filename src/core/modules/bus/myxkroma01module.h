#pragma once

#include "core/io/myrgbwio.h"
#include "core/io/qdimio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

// The four-channel LED controller. It drives either four independent dimmers
// or one RGBW output over the same four channels; only the I/Os of the
// current mode exist. The mode itself travels in the master tables (first
// byte of the module's parameter record), not in this class's parameter block.
class MyXkroma01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyXkroma01Module)

public:
    enum Xkroma01OperatingMode : qint32 {
        Classic4Channel = 161,
        RgbwOutput = 163,
    };

    // Leaves the module without mode and I/Os: the project-file reader sets
    // the mode from the master tables. A null record gives a new RGBW module.
    MyXkroma01Module(const TModule* record, const QTextCodec* codec);
    MyXkroma01Module(const quint32& address, const QVersionNumber& version);
    ~MyXkroma01Module() override;

    static constexpr int DimmerCount = 4;
    static constexpr int RgbwCount = 1;
    static constexpr qint32 ParamVersion = 1;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();
    static int getMaxNumberOfIos(QBaseIoDefs::TypeIo type);
    // An unknown mode byte falls back to the four dimmers.
    static Xkroma01OperatingMode validateOperatingMode(const quint8& mode);

    Xkroma01OperatingMode getCurrentMode() const { return m_currentMode; }
    // Refused (false) while any output has a link; the outputs of the new
    // mode get their defaults, those of the old one are lost.
    bool setCurrentMode(Xkroma01OperatingMode mode);
    bool getFollow1stOutput() const { return m_follow1stOutput; }
    void setFollow1stOutput(const bool& follow) { m_follow1stOutput = follow; }

    int getNumberOfIo(const Xkroma01OperatingMode& mode) const;
    // Null unless the mode is the current one.
    QBaseIo* getIo(const Xkroma01OperatingMode& mode, int index) const;
    // The caller gets a new list; the module keeps owning the I/Os.
    QList<QBaseIo*> getCurrentIoList() const;

    void createIos();
    void clearIos();

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    bool isStm32Updatable() const override;
    bool isUpdatable() const override;
    int getMaxNumberOfIo() const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    bool hasLinkedOutput() const;
    // True when the pair changed an output and goes into the answer.
    bool applyDimPair(int index, const QVariant& value);
    bool applyRgbwPair(int index, const QVariant& value);

    Xkroma01OperatingMode m_currentMode;
    bool m_follow1stOutput = false;
    QList<QDimIo*> m_dimIos;
    QList<MyRgbwIo*> m_rgbwIos;
};
