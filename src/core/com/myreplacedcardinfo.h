#pragma once

#include "core/com/myscannedcardinfo.h"

#include <QMetaType>
#include <QString>

// A module about to be replaced: what a scan knows of it, and its name.
class MyReplacedCardInfo
{
public:
    // Registers the meta-types on first use, so the record can travel in queued calls.
    MyReplacedCardInfo();

    // Takes the scanned fields; the name stays.
    MyReplacedCardInfo& operator=(const MyScannedCardInfo& scanned)
    {
        m_scanned = scanned;
        return *this;
    }

    unsigned int getAbsAddr() const { return m_scanned.getAbsAddr(); }
    void setAbsAddr(const unsigned int& absAddr) { m_scanned.setAbsAddr(absAddr); }
    unsigned short getLocAddr() const { return m_scanned.getLocAddr(); }
    void setLocAddr(const unsigned short& locAddr) { m_scanned.setLocAddr(locAddr); }
    QVersionNumber getVersion() const { return m_scanned.getVersion(); }
    void setVersion(const QVersionNumber& version) { m_scanned.setVersion(version); }
    bool getLoaderMode() const { return m_scanned.getLoaderMode(); }
    void setLoaderMode(bool loaderMode) { m_scanned.setLoaderMode(loaderMode); }
    bool getAway() const { return m_scanned.getAway(); }
    void setAway(bool away) { m_scanned.setAway(away); }
    MyScannedCardInfo::BusType getBusType() const { return m_scanned.getBusType(); }
    void setBusType(MyScannedCardInfo::BusType busType) { m_scanned.setBusType(busType); }
    QString getModuleName() const { return m_moduleName; }
    void setModuleName(const QString& name) { m_moduleName = name; }

    bool operator==(const MyReplacedCardInfo& other) const
    {
        return m_scanned == other.m_scanned && m_moduleName == other.m_moduleName;
    }
    bool operator!=(const MyReplacedCardInfo& other) const { return !(*this == other); }

    // "MyReplacedCardInfo" and its list, once per run.
    static void registerMetaType();

private:
    MyScannedCardInfo m_scanned;
    QString m_moduleName;
};

Q_DECLARE_METATYPE(MyReplacedCardInfo)
