#pragma once

#include "core/foundation/myzvenum.h"
#include "core/links/qbaselink.h"
#include "core/params/qparamlinksetorder.h"

// Base of the links that act on a temperature zone: set points, temperature
// mode or regulation mode. The concrete link keeps the input object.
class MyBaseLinkTemperature : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseLinkTemperature)

public:
    using RegulMask = QFlags<QParamLinkSetOrder::ModeRegulMask>;

    ~MyBaseLinkTemperature() override;

    quint8 getData1() const override;
    int zv2_getOutputType() const override { return Zv2EndZone; }
    QString getNodeIcon(bool withStatus) const override;
    qint32 getParamType() const override;
    QBaseParam* getParamLink() const override;
    QZoneObj* getOutputZone() const override { return m_zone; }

    double getSetpointHeat() const;
    double getSetpointCold() const;
    void setSetpointHeat(double value);
    void setSetpointCold(double value);
    bool getSetpointIsHeat() const { return m_regulMask.testFlag(QParamLinkSetOrder::MaskSetPointHeating); }
    bool getSetpointIsCold() const { return m_regulMask.testFlag(QParamLinkSetOrder::MaskSetPointCooling); }
    // Both change the link's mask, then copy it whole into the record.
    void setSetpointIsHeat(bool heat);
    void setSetpointIsCold(bool cold);
    // The link's own mask only; the record keeps its own.
    RegulMask getRegulMask() const { return m_regulMask; }
    void setRegulMask(const RegulMask& mask) { m_regulMask = mask; }
    // Heating 21.0, cooling 30.0, heating side on.
    void setDefaultParams();

    MyZvEnum::ModeRegulation getModeRegulation() const { return m_modeRegulation; }
    void setModeRegulation(const MyZvEnum::ModeRegulation& mode) { m_modeRegulation = mode; }
    MyZvEnum::ModeTemperature getModeTemperature() const { return m_modeTemperature; }
    void setModeTemperature(const MyZvEnum::ModeTemperature& mode) { m_modeTemperature = mode; }

    // The action part of the description: what is sent to the zone.
    QString getSpecificActionText() const;

protected:
    MyBaseLinkTemperature(MyObxManager* project, QBaseIo* input, QZoneObj* zone);
    MyBaseLinkTemperature(MyObxManager* project, QHorlObj* input, QZoneObj* zone);
    MyBaseLinkTemperature(MyObxManager* project, QPeriodicObj* input, QZoneObj* zone);
    // A copy with a set-point record of its own; a null zone keeps the source's.
    MyBaseLinkTemperature(const MyBaseLinkTemperature& other, QZoneObj* zone);

    void setOutputZone(QZoneObj* zone) { m_zone = zone; }

private:
    explicit MyBaseLinkTemperature(MyObxManager* project, QZoneObj* zone);
    // True for the commands a temperature link carries without a record.
    static bool isRecordlessCommand(QBaseLinkDefs::EnumCommand command);

    QZoneObj* m_zone = nullptr;
    QParamLinkSetOrder* m_setOrder = nullptr;
    MyZvEnum::ModeRegulation m_modeRegulation = MyZvEnum::ModeOff;
    MyZvEnum::ModeTemperature m_modeTemperature = MyZvEnum::ModeTempUnknown;
    RegulMask m_regulMask = RegulMask(QParamLinkSetOrder::MaskSetPointHeating);
};
