#include "core/params/mysmtpcfg.h"

#include "core/status/mystatusrecord.h"

#include <QIODevice>

namespace {
constexpr qint32 SmtpVersion = 1;
} // namespace

QByteArray MySmtpCfg::getRawParam() const
{
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    writeFields(out);
    return raw;
}

void MySmtpCfg::writeFields(QDataStream& out) const
{
    out << m_host << qint16(m_port) << m_user << m_password << m_starttls;
}

bool MySmtpCfg::operator==(const MySmtpCfg& other) const
{
    return m_host == other.m_host && m_port == other.m_port && m_user == other.m_user
        && m_password == other.m_password && m_starttls == other.m_starttls;
}

bool MySmtpCfg::operator==(const MySmtpCfg* other) const
{
    return other && *this == *other;
}

MySmtpCfg& MySmtpCfg::operator=(const MySmtpCfg* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MySmtpCfg& cfg)
{
    out << SmtpVersion;
    cfg.writeFields(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MySmtpCfg& cfg)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {SmtpVersion}, "MySmtpCfg"))
        return in;
    // Byte arrays are read in steps, so a forged length cannot force a large allocation.
    QByteArray host;
    quint16 port = 0;
    QByteArray user;
    QByteArray password;
    bool starttls = false;
    in >> host >> port >> user >> password >> starttls;
    if (in.status() != QDataStream::Ok)
        return in;
    cfg.setHost(host);
    cfg.setPort(port);
    cfg.setUser(user);
    cfg.setPsw(password);
    cfg.setStarttls(starttls);
    return in;
}

QDebug operator<<(QDebug debug, const MySmtpCfg& cfg)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MySmtpCfg(host: " << cfg.getHost().constData() << ", port: " << cfg.getPort()
                    << ", user: " << cfg.getUser().constData()
                    << ", password: " << (cfg.getPsw().isEmpty() ? "<none>" : "<set>")
                    << ", STARTTLS: " << cfg.getStarttls() << ')';
    return debug;
}
