#pragma once

#include <QVersionNumber>
#include <QString>

class MyBvokIo;

// One lamp driver of a light bus while the LED-driver module dialog compares
// a bus scan with the project: found by the scan or taken from a driver I/O.
// Records are equal when their addresses are.
class XbvokScannedItem
{
public:
    XbvokScannedItem(unsigned int address, unsigned char version);
    explicit XbvokScannedItem(const MyBvokIo* io);
    XbvokScannedItem(const XbvokScannedItem& other) = default;
    XbvokScannedItem& operator=(const XbvokScannedItem& other) = default;
    ~XbvokScannedItem() = default;

    unsigned int getAddress() const { return m_address; }
    void setAddress(unsigned int const& address) { m_address = address; }
    QString getName() const { return m_name; }
    void setName(QString const& name) { m_name = name; }
    unsigned long long getGroup() const { return m_group; }
    void setGroup(unsigned long long const& group) { m_group = group; }
    unsigned int getNewAddress() const { return m_newAddress; }
    void setNewAddress(unsigned int const& address) { m_newAddress = address; }
    bool getIsAway() const { return m_isAway; }
    void setIsAway(bool away) { m_isAway = away; }
    QVersionNumber getSoftVersion() const { return m_softVersion; }
    void setSoftVersion(QVersionNumber const& version) { m_softVersion = version; }
    QVersionNumber getNewSoftVersion() const { return m_newSoftVersion; }
    void setNewSoftVersion(QVersionNumber const& version) { m_newSoftVersion = version; }

    bool operator==(XbvokScannedItem const& other) const { return m_address == other.m_address; }

private:
    unsigned int m_address = 0;
    QVersionNumber m_softVersion;
    QString m_name;
    unsigned long long m_group = 0;
    unsigned int m_newAddress = 0;
    QVersionNumber m_newSoftVersion = QVersionNumber(0);
    bool m_isAway = false;
};
