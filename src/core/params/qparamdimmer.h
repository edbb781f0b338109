#pragma once

#include "core/params/qbaseparam.h"

#include <QDataStream>

// Settings of one dimmer output: the level range, the remembered level and
// how the output starts and moves between levels. Levels are percentages;
// nothing here keeps the minimum below the maximum, the dialogs do.
class QParamDimmer : public QBaseParam
{
public:
    enum OutMode : qint32 {
        OutModeSingleEdge = 0,
        OutModeNotSingleEdge = 1,
    };

    enum DimProfile : qint32 {
        DimProfile0 = 0,
        DimProfile1 = 1,
        DimProfile2 = 2,
    };

    // Version written by the stream operator; version 0 records carry nothing.
    static constexpr qint32 StreamVersion = 1;

    QParamDimmer();
    QParamDimmer(const QParamDimmer& other) = default;

    const quint8& getUseMemo() const { return m_useMemo; }
    void setUseMemo(const quint8& useMemo) { m_useMemo = useMemo; }
    const quint8& getValMemo() const { return m_valMemo; }
    void setValMemo(const quint8& level) { m_valMemo = level; }
    const quint8& getValMin() const { return m_valMin; }
    void setValMin(const quint8& level) { m_valMin = level; }
    const quint8& getValMax() const { return m_valMax; }
    void setValMax(const quint8& level) { m_valMax = level; }
    const OutMode& getOutMode() const { return m_outMode; }
    void setOutMode(const OutMode& mode) { m_outMode = mode; }
    const DimProfile& getDimProfile() const { return m_dimProfile; }
    void setDimProfile(const DimProfile& profile) { m_dimProfile = profile; }
    const quint8& getBoostvalue() const { return m_boostValue; }
    void setBoostvalue(const quint8& level) { m_boostValue = level; }
    const quint8& getBeginAtMinValue() const { return m_beginAtMinValue; }
    void setBeginAtMinValue(const quint8& begin) { m_beginAtMinValue = begin; }
    const quint8& getCancelDediVar() const { return m_cancelDediVar; }
    void setCancelDediVar(const quint8& cancel) { m_cancelDediVar = cancel; }

    // Raw numbers from files and tables: an unknown mode falls back to 1,
    // an unknown profile to 0.
    static bool validateOutMode(const int& raw, OutMode& out);
    static bool validateDimProfile(const int& raw, DimProfile& out);

    bool operator==(const QParamDimmer& other) const;
    bool operator!=(const QParamDimmer& other) const { return !(*this == other); }
    bool operator==(const QParamDimmer* other) const;
    bool operator!=(const QParamDimmer* other) const { return !(*this == other); }
    QParamDimmer& operator=(const QParamDimmer& other);
    QParamDimmer& operator=(const QParamDimmer* other);

private:
    quint8 m_useMemo = 0;
    quint8 m_valMemo = 100;
    quint8 m_valMin = 0;
    quint8 m_valMax = 100;
    OutMode m_outMode = OutModeSingleEdge;
    DimProfile m_dimProfile = DimProfile0;
    quint8 m_boostValue = 0;
    quint8 m_beginAtMinValue = 0;
    quint8 m_cancelDediVar = 0;
};

QDataStream& operator<<(QDataStream& out, const QParamDimmer& param);
QDataStream& operator>>(QDataStream& in, QParamDimmer& param);
