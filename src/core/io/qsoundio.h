#pragma once

#include "core/audio/mystationclass.h"
#include "core/io/qbaseio.h"
#include "core/status/mysoundiostatus.h"

#include <QHash>
#include <QList>

// One loudspeaker output of the amplifier: its configured limits, the live
// status pushed by the master and the stations a user can step through.
class QSoundIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QSoundIo)

public:
    QSoundIo(QBaseModule* module, int ioNumber);
    ~QSoundIo() override;

    // Configuration.
    // Keeps at most 100; true when the stored value changed.
    bool setMaxVolume(quint8 volume);
    quint8 getMaxVolume() const { return m_maxVolume; }
    // Keeps at most 200, 100 being the middle.
    void setBalance(quint8 balance);
    quint8 getBalance() const { return m_balance; }
    void setStationGroupId(quint16 id) { m_stationGroupId = id; }
    quint16 getStationGroupId() const { return m_stationGroupId; }

    // Status. True when the record differs from the kept one, or is the
    // first since creation or the last reset.
    bool setSoundIostatus(const MySoundIoStatus& status);
    const MySoundIoStatus& getSoundIostatus() const { return m_soundStatus; }
    MySoundIoStatus::Sources getSourceStatus() const { return m_soundStatus.getSource(); }
    double getFrequencyStatus() const { return m_soundStatus.getFrequency(); }
    quint8 getTemperatureStatus() const { return m_soundStatus.getTemperature(); }
    quint8 getAttenuationStatus() const { return m_soundStatus.getAttenuation(); }
    quint8 getPowerValue() const { return m_soundStatus.getPower(); }
    void setPowerValue(const quint8& power) { m_soundStatus.setPower(power); }
    bool getLastDimUp() const;
    QString getSourceText() const { return m_soundStatus.getSoundSourceString(); }
    quint8 getLastPowerValuel() const { return m_lastPowerValue; }
    void setLastSoundLevel(const quint8& level);

    // Run-time stations.
    void addRunTimeStation(const MyStationClass& station);
    void clearRunTimeFrequencyList();
    bool hasMemorizedStations() const { return !m_runTimeStations.isEmpty(); }
    // Both wrap around the list; 0 when there is no station.
    double getNextRunTimeFrequency();
    double getPrevRunTimeFrequency();
    double getRunTimeFrequencyByStationId(const int& id) const;
    QString getRunTimeFrequencyString(bool withFrequency) const;
    int getLastStationSelectedOffset() const { return m_lastStationSelectedOffset; }
    void setLastStationSelectedOffset(int offset) { m_lastStationSelectedOffset = offset; }

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;
    static constexpr quint8 MaxVolumeLimit = 100;
    static constexpr quint8 BalanceLimit = 200;
    static constexpr quint8 DefaultLastPowerValue = 50;

private:
    quint8 m_maxVolume = MaxVolumeLimit;
    quint8 m_balance = 100;
    quint16 m_stationGroupId = 0;
    int m_lastStationSelectedOffset = -1;
    quint8 m_lastPowerValue = DefaultLastPowerValue;
    MySoundIoStatus m_soundStatus;
    QList<MyStationClass> m_runTimeStations;
    QHash<int, MyStationClass> m_runTimeStationsById;
};
