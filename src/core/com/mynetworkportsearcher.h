#pragma once

#include "core/com/myzvcomdevice.h"
#include "core/com/myzvftdi.h"

#include <QList>
#include <QObject>

class QIniSettings;

// Finds the master ports the program can reach. The network itself is not
// browsed: a search reports the user's custom ports of the settings as found
// and compares them with the previous result. The result always comes later,
// from the event loop, so callers connect before or after startSearch alike.
class MyNetworkPortSearcher : public QObject
{
    Q_OBJECT

public:
    explicit MyNetworkPortSearcher(QIniSettings& settings, QObject* parent = nullptr);
    ~MyNetworkPortSearcher() override;

    // Starts a search of the port kinds in flags; a search already waiting
    // takes the new flags and reports once.
    void startSearch(MyZvFtdi::SearchFlag flags);
    bool isSearching() const { return m_searching; }
    // The ports of the last result.
    const QList<MyZvComDevice>& getLastPorts() const { return m_lastPorts; }

    // Two records designate the same port when their current URLs, without
    // the identity query items and the user information, are equal.
    static QString portKey(const MyZvComDevice& device);

signals:
    // Every port found; then those found before too, those new, and those
    // of the previous result not found again.
    void scannedPorts(QList<MyZvComDevice> ports);
    void presentPorts(QList<MyZvComDevice> ports);
    void newPorts(QList<MyZvComDevice> ports);
    void awayPorts(QList<MyZvComDevice> ports);

private:
    void finishSearch();

    QIniSettings& m_settings;
    int m_flags = 0;
    bool m_searching = false;
    QList<MyZvComDevice> m_lastPorts;
};
