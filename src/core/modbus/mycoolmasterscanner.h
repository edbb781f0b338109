#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpSocket;
class QTimer;

// A TCP client for the text protocol of a CoolMaster HVAC gateway: connects,
// reports the connection state, sends command lines, and lists the indoor
// units the gateway reports in answer to "va".
class MyCoolmasterScanner : public QObject
{
    Q_OBJECT

public:
    // One indoor unit as a "va" line gives it.
    struct CoolMasterIndoorUnitData
    {
        quint8 lineNo = 0;
        quint16 unitNo = 0;
        quint16 numberAt11 = 0;
        quint16 numberAt36 = 0;

        bool operator==(const CoolMasterIndoorUnitData& other) const;
    };

    // A partial line longer than this is dropped: no gateway line is that long.
    static constexpr int MaxPendingLine = 4096;
    // More indoor units than any CoolMaster gateway serves: a longer list is
    // a faulty peer, and the scan ends.
    static constexpr int MaxIndoorUnits = 256;

    MyCoolmasterScanner();

    // Starts connecting to the gateway at url (a URL without a port gives
    // 65535) and returns at once; connectTimeoutMs() later a connection still
    // not up is given up.
    void connectTcp(const QUrl& url);
    // One command line: the Latin-1 form of text and a line feed.
    void sendString(QString text);
    // Asks for the indoor units; false when not connected.
    bool scanIndoorIo();

    static int connectTimeoutMs();
    static void setConnectTimeoutMs(int milliseconds);
    // A scan whose list has not ended this long after "va" ends as failed.
    static int scanTimeoutMs();
    static void setScanTimeoutMs(int milliseconds);

signals:
    void datareceived(QByteArray data);
    void connectStateChanged(bool connected, QAbstractSocket::SocketState state, QString message = QString());
    void indoorUnitFound(QList<MyCoolmasterScanner::CoolMasterIndoorUnitData> list);
    // The scan ended without a list: too many units or no end in time.
    void scanFailed(QString message);

private slots:
    void cb_readyRead();
    void cb_tcpStringStateChange(int state);
    void cb_connectTimeout();
    void cb_socketError();
    void cb_scanTimeout();

private:
    // True while the scan goes on.
    bool decodeScanning(QByteArray data);
    // True when line is a unit line; unit then holds its fields.
    bool decodeVaLine(QByteArray line, CoolMasterIndoorUnitData& unit);
    void giveUpConnecting();
    void failScan(const QString& message);

    QTcpSocket* tcpSocket = nullptr;
    QUrl gatewayUrl;
    bool isConnected = false;
    bool scanRequested = false;
    bool indoorsHeaderSeen = false;
    QList<CoolMasterIndoorUnitData> indoorUnits;
    // The start of a line whose line feed has not come yet.
    QByteArray pendingLine;
    QTimer* connectTimer = nullptr;
    QTimer* scanTimer = nullptr;
};

Q_DECLARE_METATYPE(MyCoolmasterScanner::CoolMasterIndoorUnitData)
