#pragma once

#include "core/com/myzvftdi.h"

#include <QMetaType>
#include <QString>

// One master of a multi-master installation as the masters list shows it: its
// address, the state of its session and whether its modules are drawn.
class MyMultiMasterData
{
public:
    // Registers the meta-types on first use, so the record can travel in queued calls.
    MyMultiMasterData();

    // The master's 32-bit absolute address, the key of its row.
    unsigned int getSerial() const { return m_serial; }
    void setSerial(const unsigned int& serial) { m_serial = serial; }
    MyZvFtdi::SessionState getCurrentSessionState() const { return m_currentSessionState; }
    void setCurrentSessionState(const MyZvFtdi::SessionState& state) { m_currentSessionState = state; }
    // The state recorded at the session's last failure.
    MyZvFtdi::SessionState getLastSessionStateError() const { return m_lastSessionStateError; }
    void setLastSessionStateError(const MyZvFtdi::SessionState& state) { m_lastSessionStateError = state; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getHostname() const { return m_hostname; }
    void setHostname(const QString& hostname) { m_hostname = hostname; }
    QString getInfo() const { return m_info; }
    void setInfo(const QString& info) { m_info = info; }
    // Checked: the master's modules are drawn in the trees.
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

    bool operator==(const MyMultiMasterData& other) const;
    bool operator!=(const MyMultiMasterData& other) const { return !(*this == other); }

    // "MyMultiMasterData" and its list, once per run.
    static void registerMetaType();

private:
    unsigned int m_serial = 0;
    MyZvFtdi::SessionState m_currentSessionState = MyZvFtdi::SessionUndefined;
    MyZvFtdi::SessionState m_lastSessionStateError = MyZvFtdi::SessionUndefined;
    bool m_checked = true;
    QString m_name;
    QString m_hostname;
    QString m_info;
};

Q_DECLARE_METATYPE(MyMultiMasterData)
