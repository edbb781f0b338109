#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mydimiostatus.h"

// An analogue 0-10 V (or 1-10 V) control output of a 0-10 V module or a
// master. Its four settings travel in the master tables, not in its
// parameter block; its on icon follows the level through the icon pattern.
class QOut10VIo : public QBaseIo
{
public:
    QOut10VIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number);
    QOut10VIo(QBaseModule* module, int number);
    ~QOut10VIo() override;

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

    // True when the level is to be reported: it changed, or it is the first
    // since creation or the last reset. Levels above 100 are stored as 100.
    virtual bool setStatus(const unsigned char& level);
    // Leaves the on icon as it is: only the level setter moves it.
    bool setDimStatus(const MyDimIoStatus& status);
    const MyDimIoStatus& getDimStatus() const { return m_status; }
    quint8 getStatus() const { return m_status.getValue(); }

    // The dim side is the up flag of the dim state.
    bool getDimSide() const;
    void setDimSide(bool up);

    void setMode1_10V(bool mode) { m_mode1_10V = mode; }
    bool getMode1_10V() const { return m_mode1_10V; }
    void setModeMemo(bool memo) { m_modeMemo = memo; }
    bool getModeMemo() const { return m_modeMemo; }
    void setMinDimLevel(unsigned char level) { m_minDimLevel = level; }
    quint8 getMinDimLevel() const { return m_minDimLevel; }
    void setMaxDimLevel(unsigned char level) { m_maxDimLevel = level; }
    quint8 getMaxDimLevel() const { return m_maxDimLevel; }

    static constexpr qint32 ParamVersion = 1;

private:
    bool m_mode1_10V = false;
    bool m_modeMemo = true;
    quint8 m_minDimLevel = 10;
    quint8 m_maxDimLevel = 100;
    MyDimIoStatus m_status;
};
