#include "core/com/mynetworkportsearcher.h"

#include "core/foundation/qinisettings.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QSet>

MyNetworkPortSearcher::MyNetworkPortSearcher(QIniSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    qRegisterMetaType<QList<MyZvComDevice>>("QList<MyZvComDevice>");
}

MyNetworkPortSearcher::~MyNetworkPortSearcher() = default;

QString MyNetworkPortSearcher::portKey(const MyZvComDevice& device)
{
    QUrl url = device.getUrl(false);
    // "ws://host:1/" and "ws://host:1" are one port.
    if (url.path() == QLatin1String("/"))
        url.setPath(QString());
    return url.toString(QUrl::RemoveUserInfo | QUrl::NormalizePathSegments | QUrl::StripTrailingSlash);
}

void MyNetworkPortSearcher::startSearch(MyZvFtdi::SearchFlag flags)
{
    m_flags = flags;
    if (m_searching)
        return;
    m_searching = true;
    QMetaObject::invokeMethod(this, &MyNetworkPortSearcher::finishSearch, Qt::QueuedConnection);
}

void MyNetworkPortSearcher::finishSearch()
{
    m_searching = false;
    QList<MyZvComDevice> found;
    QSet<QString> foundKeys;
    if ((m_flags & MyZvFtdi::SearchEthernet) != 0) {
        for (const MyZvComDevice& device : m_settings.getCustomComPortList()) {
            const QString key = portKey(device);
            // The settings may list one port twice.
            if (foundKeys.contains(key))
                continue;
            foundKeys.insert(key);
            found.append(device);
        }
    }

    QSet<QString> previousKeys;
    for (const MyZvComDevice& device : qAsConst(m_lastPorts))
        previousKeys.insert(portKey(device));
    QList<MyZvComDevice> present;
    QList<MyZvComDevice> added;
    for (const MyZvComDevice& device : qAsConst(found))
        (previousKeys.contains(portKey(device)) ? present : added).append(device);
    QList<MyZvComDevice> away;
    for (const MyZvComDevice& device : qAsConst(m_lastPorts)) {
        if (!foundKeys.contains(portKey(device)))
            away.append(device);
    }
    m_lastPorts = found;

    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mynetworkportsearcher Port search")
        << "Port search:" << found.size() << "found," << added.size() << "new," << away.size() << "away";
    emit scannedPorts(found);
    emit presentPorts(present);
    emit newPorts(added);
    emit awayPorts(away);
}
