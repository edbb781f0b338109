#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/status/mydmxchanneldata.h"

#include <QList>
#include <QString>

// One DMX-512 fixture or group: up to 8 consecutive channels from a base
// address on the universe, each with a role, a name, a range and its live
// value. Channels and base address travel in the master tables, not in the
// parameter record.
class QDmxIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QDmxIo)

public:
    enum EnumChannelType : qint32 {
        DMX_CH_RED = 0,
        DMX_CH_GREEN = 1,
        DMX_CH_BLUE = 2,
        DMX_CH_INTENSITY = 3,
        DMX_CH_WHITE = 4,
    };

    struct structDmxChannel
    {
        bool used = true;
        EnumChannelType type = DMX_CH_INTENSITY;
        quint8 maxValue = 255;
        quint8 minValue = 0;
        QString name = QStringLiteral("Chan.");
        quint8 value = 0;
        MyDmxChannelData::DmxStates dmxState;
    };

    static constexpr int MaxChannels = 8;
    static constexpr quint16 MaxBaseAddress = 512;
    static constexpr qint32 ParamVersion = 1;

    QDmxIo(QBaseModule* module, int number);
    ~QDmxIo() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    const QList<structDmxChannel>& getChannels() const { return m_channels; }
    // Keeps at most the first 8 channels: a fixture has no more.
    void setChannels(const QList<structDmxChannel>& channels);
    int appendChannel(const structDmxChannel& channel);
    void popChannel(signed char n);
    int getNumberOfChannel() const;

    bool isUsed(const int& index) const;
    void setUsed(const int& index, const bool& used);
    QString getChannelName(const int& index) const;
    void setChannelName(const int& index, const QString& name);
    EnumChannelType getChannelType(int index) const;
    void setChannelType(const int& index, const EnumChannelType& type);
    quint8 getChannelMinValue(int index) const;
    void setChannelMinValue(int index, const quint8& value);
    quint8 getChannelMaxValue(const int& index) const;
    void setChannelMaxValue(int index, const quint8& value);
    quint8 getChannelValue(const int& index) const;
    MyDmxChannelData::DmxStates getChanneldmxstate(const int& index) const;

    quint16 getBaseAdress() const { return m_baseAdress; }
    void setBaseAdress(const quint16& address);

    int getRedChannelRef() const { return firstOfType(DMX_CH_RED); }
    int getGreenChannelRef() const { return firstOfType(DMX_CH_GREEN); }
    int getBlueChannelRef() const { return firstOfType(DMX_CH_BLUE); }
    int getIntensityChannelRef() const { return firstOfType(DMX_CH_INTENSITY); }
    int getWhiteChannelRef() const { return firstOfType(DMX_CH_WHITE); }
    bool isRgbSlave(bool strict) const;
    bool isRgbiSlave() const;
    bool isRgbwSlave() const;
    bool isRgbwiSlave() const;

    MyZvEnum::EnumDmxIoType getDmxType() const;
    bool setDmxType(MyZvEnum::EnumDmxIoType type);
    static bool validateChannelType(const int& raw, EnumChannelType& type);

    quint8 getIntensity(bool withWhite) const;
    bool isColorCycleAllowed() const;
    bool isColorCycleActive() const;
    bool isVisuallyOn() const;

    // True when the value is to be reported: it changed, or it is the first
    // since creation or the last reset.
    bool setDmxIoChannelValue(quint8 value, quint8 index);
    bool setDmxIoChannelState(MyDmxChannelData::DmxStates states, quint8 index);
    bool setDmxStatus(quint8 value, quint8 index);
    bool SetDmxIoStatus(const QList<MyDmxChannelData>& data);

private:
    bool inRange(int index) const { return index >= 0 && index < m_channels.size(); }
    int firstOfType(EnumChannelType type) const;
    // Values of channels [0, count), missing channels counting as 0.
    quint8 valueAt(int index) const { return inRange(index) ? m_channels.at(index).value : 0; }
    quint8 maxOfFirst(int count) const;
    bool anyOfFirst(int count) const;
    bool typesAre(std::initializer_list<EnumChannelType> types) const;

    QList<structDmxChannel> m_channels;
    quint16 m_baseAdress = 1;
};
