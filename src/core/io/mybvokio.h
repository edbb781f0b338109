#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mybvokiostatus.h"

#include <QList>
#include <QPair>
#include <QVersionNumber>

// One LED driver on the light bus of a low-voltage LED-driver module, found by
// a bus scan. Its own settings travel in the master tables; the parameter
// record holds only the base part.
class MyBvokIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyBvokIo)

public:
    // Codes 3 to 5 are accepted from the master tables but have no text.
    enum xbvokMaxCurrent : quint8 {
        Current250mA = 0,
        Current350mA = 1,
        Current500mA = 2,
    };

    MyBvokIo(QBaseModule* module, int number);
    ~MyBvokIo() override;

    // The driver's own absence from the bus, not the module's.
    bool isAway() const override;
    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    void setIsAway(bool away) { m_away = away; }

    // Model type byte over a 24-bit serial.
    unsigned int getAddress() const { return m_address; }
    void setAddress(const unsigned int& address) { m_address = address; }

    // Bit g-1 set: member of hardware group g (1 to 64).
    unsigned long long getGroup() const { return m_group; }
    void setGroup(const unsigned long long& group) { m_group = group; }
    bool addIoInGroup(int group);
    bool removeIoFromGroup(int group);

    QVersionNumber getVersion() const { return m_version; }
    void setVersion(const QVersionNumber& version) { m_version = version; }

    bool getUseMemo() const { return m_useMemo; }
    void setUseMemo(bool use) { m_useMemo = use; }
    unsigned char getValMemo() const { return m_valMemo; }
    void setValMemo(const unsigned char& value) { m_valMemo = value; }
    unsigned char getValMin() const { return m_valMin; }
    void setValMin(const unsigned char& value) { m_valMin = value; }
    unsigned char getValMax() const { return m_valMax; }
    void setValMax(const unsigned char& value) { m_valMax = value; }

    MyBvokIo::xbvokMaxCurrent getSelectedCurrent() const { return m_selectedCurrent; }
    void setSelectedCurrent(const MyBvokIo::xbvokMaxCurrent& current) { m_selectedCurrent = current; }
    // Accepts 0 to 5; anything else gives 0 and false.
    static bool validateXbvokMaxCurrent(unsigned char raw, MyBvokIo::xbvokMaxCurrent& current);
    // The currents the driver model (top byte of the address) offers, in order.
    QList<QPair<QString, MyBvokIo::xbvokMaxCurrent>> getListOfPossibleCurrent() const;

    const MyBvokIoStatus& getStatus() const { return m_status; }
    // These two store without change tracking.
    unsigned char getCurrentDimValue() const { return m_status.getValue(); }
    void setCurrentDimValue(const unsigned char& value) { m_status.setValue(value); }
    unsigned char getDimSide() const { return m_status.getDimSide(); }
    void setDimSide(const unsigned char& side) { m_status.setDimSide(side); }
    // True when the pushed status differs from the stored one or is the first
    // since creation or the last reset.
    bool setStatus(const QVariant& value);

    static constexpr qint32 ParamVersion = 1;
    static constexpr int GroupCount = 64;

private:
    unsigned int m_address = 0;
    unsigned long long m_group = 0;
    QVersionNumber m_version;
    bool m_useMemo = true;
    quint8 m_valMemo = 0;
    quint8 m_valMin = 1;
    quint8 m_valMax = 100;
    bool m_away = false;
    xbvokMaxCurrent m_selectedCurrent = Current250mA;
    MyBvokIoStatus m_status;
};
