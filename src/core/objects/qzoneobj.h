#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/myzvioobject.h"
#include "core/params/qparamsensor.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

class QBaseIo;
class QDataStream;
class QTempIo;

// A temperature zone: temperature sensors driven and shown as one thing. The
// sensors belong to their modules; the first one stands for the zone's modes.
class QZoneObj : public MyZvIoObject
{
    Q_DECLARE_TR_FUNCTIONS(QZoneObj)

public:
    // Only the low 24 bits of the address count: the zone's serial.
    explicit QZoneObj(const quint32& absoluteAddress);
    ~QZoneObj() override;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool isExpand() const { return m_expand; }
    void setExpand(bool expand) { m_expand = expand; }
    bool isHiddenScreen() const { return m_hiddenScreen; }
    void setHiddenScreen(bool hidden) { m_hiddenScreen = hidden; }
    int getRoomId() const { return m_roomId; }
    void setRoomId(int id) { m_roomId = id; }
    quint16 getImage(int index) const;
    void setImage(int index, quint16 image);
    QString getImageXolm05() const { return m_imageXolm05; }
    void setImageXolm05(const QString& image) { m_imageXolm05 = image; }
    const QParamSensor::ConfigModeTempMasks& getHideModeTemp() const { return m_hideModeTemp; }
    void setHideModeTemp(const QParamSensor::ConfigModeTempMasks& modes) { m_hideModeTemp = modes; }
    const QParamSensor::ConfigModeRegulMasks& getHideModeRegul() const { return m_hideModeRegul; }
    void setHideModeRegul(const QParamSensor::ConfigModeRegulMasks& modes) { m_hideModeRegul = modes; }

    QString getNodeIcon(bool withStatus) const;

    int getItemCount() const { return m_tempIos.size(); }
    QTempIo* getTempIo(int index) const;
    const QList<QTempIo*>& getTempIoList() const { return m_tempIos; }
    // True only for a temperature sensor that the list holds.
    bool isInList(const QBaseIo* io) const;
    // A zone record lists at most this many sensors.
    static constexpr int MaxTempIos = 64;
    // Appends unless the sensor is already listed or the zone is full; false
    // when not appended.
    bool addTempIo(QTempIo* io);
    // Stored as given, repetitions included.
    void setTempIoList(const QList<QTempIo*>& list) { m_tempIos = list; }
    void clearTempIoList() { m_tempIos.clear(); }
    void replaceTempIo(QBaseIo* oldIo, QBaseIo* newIo);
    bool deleteTempIo(QBaseIo* io);

    // A mode is hidden when the zone's mask holds its bit; a mode without a
    // bit cannot be hidden.
    bool hasModeTempDisplayed(const MyZvEnum::ModeTemperature& mode) const;
    bool hasModeRegulDisplayed(const MyZvEnum::ModeRegulation& mode) const;
    void setCurrentModeTemp(const MyZvEnum::ModeTemperature& mode, bool force, bool keep);
    void setCurrentModeRegul(const MyZvEnum::ModeRegulation& mode);
    // The shown mode after or before the first sensor's current one.
    MyZvEnum::ModeTemperature getNextModeTemp() const;
    MyZvEnum::ModeTemperature getPreviousModeTemp() const;
    MyZvEnum::ModeRegulation getNextModeRegul() const;
    MyZvEnum::ModeRegulation getPreviousModeRegul() const;
    // The regulation modes every sensor supports.
    QSet<MyZvEnum::ModeRegulation> getCommonRegulationMode() const;

    // Position of the zone's record in the master's zone table, set by the
    // project writer at each save and by the reader: unlike the serial, which
    // is drawn anew on every load, it is what the file keeps.
    int zv2_getOffset() const { return m_zv2Offset; }
    void zv2_setOffset(int offset) { m_zv2Offset = offset; }
    // Key of the zone's parameter block in the project file: 0xF7 over the
    // zone's table offset, so the block finds its zone again after a reload.
    quint32 getParamKey() const { return 0xF7000000 | (quint32(m_zv2Offset) & 0x00FFFFFF); }

    QDataStream& serializeParam(QDataStream& out) const;
    QDataStream& deSerializeParam(QDataStream& in);

    static constexpr qint32 ParamVersion = 2;

private:
    MyZvEnum::ModeTemperature stepModeTemp(bool forward) const;
    MyZvEnum::ModeRegulation stepModeRegul(bool forward) const;

    QList<QTempIo*> m_tempIos;
    QString m_name;
    quint16 m_images[4] = {212, 211, 0, 0};
    bool m_expand = false;
    bool m_hiddenScreen = true;
    int m_roomId = 0;
    QString m_imageXolm05;
    QParamSensor::ConfigModeTempMasks m_hideModeTemp;
    QParamSensor::ConfigModeRegulMasks m_hideModeRegul;
    int m_zv2Offset = 0;
};
