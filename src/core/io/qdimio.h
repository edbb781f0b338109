#pragma once

#include "core/io/qbaseio.h"
#include "core/params/qparamdimmer.h"
#include "core/status/mydimiostatus.h"

// A dimmer channel: of a dimmer module, or of the RGBW controller in its
// four-dimmer mode. Keeps its dimmer settings and the last level pushed; its on
// icon follows the level through the icon pattern.
class QDimIo : public QBaseIo
{
public:
    QDimIo(QBaseModule* module, int number);
    ~QDimIo() override;

    void setIconOnPattern(const QString& pattern) override;
    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // True when the status is to be reported: it changed, or it is the first
    // since creation or the last reset.
    bool setDimIoStatus(unsigned char level);
    bool setDimIoStatus(unsigned char level, bool side);
    // Leaves the on icon as it is: only the level setters move it.
    bool setDimIoStatus(const MyDimIoStatus& status);
    const MyDimIoStatus& getDimIoStatus() const { return m_dimIoStatus; }
    quint8 getDimValue() const { return m_dimIoStatus.getValue(); }
    bool getStatusOnOffChange() const { return m_dimIoStatus.getStatusOnOffChange(); }

    // The dim side is the up flag of the dim state.
    bool getDimSide() const;
    void setDimSide(bool up);

    const QParamDimmer& getDimParamConst() const { return m_dimParam; }
    QParamDimmer& getDimParamRef() { return m_dimParam; }

    static constexpr qint32 ParamVersion = 1;

private:
    template <typename Stream>
    void deSerializeDimParam(Stream& in);
    template <typename Stream>
    void serializeDimParam(Stream& out) const;

    QParamDimmer m_dimParam;
    MyDimIoStatus m_dimIoStatus;
};
