/*
 * Holds the way a Modbus slave is reached as a connection type with two sets of settings, and
 * stores it as a versioned stream record. Each setter switches the type together with the settings
 * it takes. Assignment, comparison and streaming follow the type, so settings not in force do not
 * count there. A record is the version, a type byte and the settings of that type, with nothing
 * after the byte when there is no link.
 */
#include "core/modbus/mymodbuscomconfigitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"

#include <QDebug>

namespace {
// Written at the head of each record and the only version the reader accepts, so a changed layout
// needs a new number and a reader that knows both.
constexpr qint32 ComConfigVersion = 1;
} // namespace

MyModbusComConfigItem& MyModbusComConfigItem::operator=(const MyModbusComConfigItem& other)
{
    if (&other == this)
        return *this;
    // With ConnectionNone neither set is copied and the target keeps its own settings. Copy
    // construction differs: it takes both sets.
    m_connectionType = other.m_connectionType;
    if (m_connectionType == ConnectionSerial)
        m_serial = other.m_serial;
    else if (m_connectionType == ConnectionTcp)
        m_tcp = other.m_tcp;
    return *this;
}

void MyModbusComConfigItem::setComConfig(const MyModbusSlaveSerialConfigItem& serial)
{
    m_connectionType = ConnectionSerial;
    m_serial = serial;
}

void MyModbusComConfigItem::setComConfig(const MyModbusSlaveTcpConfigItem& tcp)
{
    m_connectionType = ConnectionTcp;
    m_tcp = tcp;
}

const MyModbusSlaveSerialConfigItem& MyModbusComConfigItem::getComSerialConfig() const
{
    if (m_connectionType != ConnectionSerial)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuscomconfigitem Serial settings asked of a")
            << "Serial settings asked of a Modbus link of type" << m_connectionType;
    return m_serial;
}

const MyModbusSlaveTcpConfigItem& MyModbusComConfigItem::getComTcpConfig() const
{
    if (m_connectionType != ConnectionTcp)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuscomconfigitem TCP settings asked of a Modbus")
            << "TCP settings asked of a Modbus link of type" << m_connectionType;
    return m_tcp;
}

MyModbusComConfigItem::ConnectionType MyModbusComConfigItem::validateConnectionType(const quint8& raw, bool* ok)
{
    // A refused value and a stored 0 both come back as ConnectionNone; ok is what tells them
    // apart.
    return MyStatusRecord::validateEnum(raw, {ConnectionNone, ConnectionSerial, ConnectionTcp}, ConnectionNone,
                                        ok);
}

bool MyModbusComConfigItem::operator==(const MyModbusComConfigItem& other) const
{
    if (m_connectionType != other.m_connectionType)
        return false;
    if (m_connectionType == ConnectionSerial)
        return m_serial == other.m_serial;
    if (m_connectionType == ConnectionTcp)
        return m_tcp == other.m_tcp;
    return true;
}

QDataStream& operator<<(QDataStream& out, const MyModbusComConfigItem& item)
{
    // The type is written signed and read back unsigned, which is one byte with the same bits
    // either way.
    out << ComConfigVersion << qint8(item.getConnectionType());
    if (item.getConnectionType() == MyModbusComConfigItem::ConnectionSerial)
        out << item.getComSerialConfig();
    else if (item.getConnectionType() == MyModbusComConfigItem::ConnectionTcp)
        out << item.getComTcpConfig();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusComConfigItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ComConfigVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuscomconfigitem version of MyModbusComConfigItem")
            << "!! version of MyModbusComConfigItem not handled" << version;
    // An unknown version and a failed read both end here, before item is touched.
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    quint8 raw = 0;
    in >> raw;
    // QDataStream hands out 0 when the data has run out, which would pass for ConnectionNone. The
    // status test has to come before the value is used.
    if (in.status() != QDataStream::Ok)
        return in;
    bool ok = false;
    const auto type = MyModbusComConfigItem::validateConnectionType(raw, &ok);
    if (!ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    if (type == MyModbusComConfigItem::ConnectionSerial) {
        // Read into a local and handed over only when complete, so item does not end up with half
        // a record. setComConfig then changes type and settings together.
        MyModbusSlaveSerialConfigItem serial;
        in >> serial;
        if (in.status() != QDataStream::Ok) {
            in.setStatus(QDataStream::ReadCorruptData);
            return in;
        }
        item.setComConfig(serial);
    } else if (type == MyModbusComConfigItem::ConnectionTcp) {
        MyModbusSlaveTcpConfigItem tcp;
        in >> tcp;
        if (in.status() != QDataStream::Ok) {
            in.setStatus(QDataStream::ReadCorruptData);
            return in;
        }
        item.setComConfig(tcp);
    }
    return in;
}
