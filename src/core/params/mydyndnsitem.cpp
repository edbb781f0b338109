#include "core/params/mydyndnsitem.h"

#include "core/foundation/mystreamtools.h"
#include "core/params/myrecordlists.h"
#include "core/status/mystatusrecord.h"

#include <QCoreApplication>

namespace {

constexpr qint32 DynDnsVersion = 1;
// Version, enabled, service, three empty texts, empty URL, module.
constexpr qint64 MinRecordSizeMyDynDnsItem = 4 + 1 + 4 + 3 * 4 + 4 + 4;

} // namespace

MyDynDnsItem::MyDynDnsItem()
{
    registerMetaType();
}

void MyDynDnsItem::clear()
{
    m_enabled = false;
    m_service = ServiceCustom;
    m_userName.clear();
    m_password.clear();
    m_alias.clear();
    m_updateUrl.clear();
    m_moduleAbsAdr = 0;
}

bool MyDynDnsItem::isValid() const
{
    if (m_userName.isEmpty() || m_password.isEmpty() || m_alias.isEmpty())
        return false;
    return m_service != ServiceCustom || !m_updateUrl.isEmpty();
}

MyDynDnsItem::Service MyDynDnsItem::validateService(quint32 raw)
{
    if (raw == ServiceDynDns || raw == ServiceNoIp)
        return Service(raw);
    return ServiceCustom;
}

QString MyDynDnsItem::serviceName(Service service)
{
    switch (service) {
    case ServiceCustom:
        return QCoreApplication::translate("MyDynDnsItem", "Custom");
    case ServiceDynDns:
        return QCoreApplication::translate("MyDynDnsItem", "DynDNS (dyn.com)");
    case ServiceNoIp:
        return QCoreApplication::translate("MyDynDnsItem", "No-IP (noip.com)");
    }
    return QCoreApplication::translate("MyDynDnsItem", "Unkown");
}

QList<MyDynDnsItem::Service> MyDynDnsItem::serviceList()
{
    return {ServiceNoIp, ServiceDynDns, ServiceCustom};
}

bool MyDynDnsItem::operator==(const MyDynDnsItem& other) const
{
    return m_enabled == other.m_enabled && m_service == other.m_service && m_userName == other.m_userName
        && m_password == other.m_password && m_alias == other.m_alias && m_updateUrl == other.m_updateUrl
        && m_moduleAbsAdr == other.m_moduleAbsAdr;
}

bool MyDynDnsItem::operator==(const MyDynDnsItem* other) const
{
    return other && *this == *other;
}

MyDynDnsItem& MyDynDnsItem::operator=(const MyDynDnsItem* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyDynDnsItem::registerMetaType()
{
    if (MyStatusRecord::registerMetaType<MyDynDnsItem>())
        MyStatusRecord::registerEnum<MyDynDnsItem::Service>("MyDynDnsItem", "Service");
}

QDataStream& operator<<(QDataStream& out, const MyDynDnsItem& item)
{
    out << DynDnsVersion << item.getEnabled() << qint32(item.getService()) << item.getUserName()
        << item.getPassword() << item.getAlias() << item.getUpdateUrl() << qint32(item.getModuleAbsAdr());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyDynDnsItem& item)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {DynDnsVersion}, "MyDynDnsItem"))
        return in;
    bool enabled = false;
    qint32 service = 0;
    QString userName;
    QString password;
    QString alias;
    QUrl url;
    qint32 module = 0;
    in >> enabled >> service;
    if (in.status() != QDataStream::Ok || !MyStreamTools::readQStringField(in, userName, "dynamic DNS user name")
        || !MyStreamTools::readQStringField(in, password, "dynamic DNS password")
        || !MyStreamTools::readQStringField(in, alias, "dynamic DNS alias"))
        return in;
    in >> url >> module;
    if (in.status() != QDataStream::Ok)
        return in;
    item.setEnabled(enabled);
    item.setService(MyDynDnsItem::validateService(quint32(service)));
    item.setUserName(userName);
    item.setPassword(password);
    item.setAlias(alias);
    item.setUpdateUrl(url);
    item.setModuleAbsAdr(quint32(module));
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyDynDnsItem>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyDynDnsItem>& list)
{
    MyRecordLists::read(in, list, MinRecordSizeMyDynDnsItem);
    return in;
}

QDebug operator<<(QDebug debug, const MyDynDnsItem& item)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Enabled: " << item.getEnabled() << ", Service: " << int(item.getService())
                    << ", User: " << item.getUserName().toUtf8().constData()
                    << ", Password: " << (item.getPassword().isEmpty() ? "<none>" : "<set>")
                    << ", alias: " << item.getAlias().toUtf8().constData()
                    << ",Update URL: " << item.getUpdateUrl().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8().constData()
                    << ",Module: 0x" << QString::number(item.getModuleAbsAdr(), 16).rightJustified(8, QLatin1Char('0')).toUtf8().constData();
    return debug;
}
