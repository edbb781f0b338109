#pragma once

#include "core/doorstation/mydoorstationitem.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>

#include <string>

// A DoorBird door station, reached over its HTTP interface under "/bha-api/".
// Every request is synchronous and gives up after a few seconds. Only plain
// HTTP is spoken, redirects are not followed, replies are capped, and the
// station's address must be an IP address or a host name before it goes
// into a URL.
class MyDoorBirdItem : public MyDoorStationItem
{
public:
    // Result codes of the requests, beside 0 for an HTTP 200 reply.
    enum RequestError : int {
        RequestInitFailed = -1,
        RequestTransferFailed = -2,
        RequestBadHttpStatus = -3,
        // The address is neither an IP address nor a host name: nothing sent.
        RequestBadHost = -4,
        // The reply's header or body went past MaxReplyBytes.
        RequestReplyTooLarge = -5,
    };

    // Seconds a whole request may take.
    static constexpr long RequestTimeout = 3;
    // Most bytes taken of a reply's body, and of its header lines (the HTTP
    // library itself refuses somewhat more than 300 KiB of header lines, with
    // a failure that names no cause, so the cap of its own comes first).
    static constexpr size_t MaxReplyBytes = 1024 * 1024;
    static constexpr size_t MaxReplyHeaderBytes = 256 * 1024;
    // The HTTP port the stations answer on.
    static constexpr quint16 DefaultHttpPort = 80;
    // The one D2100E station whose second button is wired.
    static const char* const TwoButtonD2100EMac;

    // Sets up the HTTP library; called once at program start, before any
    // thread that could make a request exists. Later calls do nothing.
    static void initHttpLibrary();

    // The whole-request time-out (RequestTimeout seconds) and the stations'
    // HTTP port (DefaultHttpPort), which tests point at a station of their own.
    static long requestTimeoutMs();
    static void setRequestTimeoutMs(long milliseconds);
    static quint16 httpPort();
    static void setHttpPort(quint16 port);

    // A host name that may stand as a URL authority: labels of letters,
    // digits and hyphens (not at either end) joined by dots.
    static bool isValidHostName(const QString& name);

    MyDoorBirdItem();
    // Follows the record's copy rule: the maximum button count and the
    // notification keys are not copied.
    MyDoorBirdItem(const MyDoorBirdItem& other);
    MyDoorBirdItem& operator=(const MyDoorBirdItem& other);
    MyDoorBirdItem& operator=(const MyDoorBirdItem* other);
    ~MyDoorBirdItem() override;

    bool isOnline() const override;
    QString getVideoLink() const override;
    QString getAudioInLink() const override;
    QString getAudioOutLink() const override;
    int getSession() override;
    int getInfo() override;
    int openDoor(quint16 relay) const override;
    int infraRedLightOn() const override;
    int restart() const override;

    static bool isDoorBird(const QHostAddress& address);

    // One GET request. credentials is "user:password" (split at the first
    // colon, which no user name holds), empty for none; it never reaches a log
    // line. A null buffer is replaced by one of the function's own.
    static int requestFunction(const QString& url, const QString& credentials, std::string* header,
                               std::string* body);
    static int requestFunction(const QString& url, const QString& credentials);
    // Appends to *out; takes nothing (which fails the transfer) when out is
    // null or the buffer would grow past MaxReplyBytes.
    static size_t writeFunction(void* data, size_t size, size_t count, std::string* out);
    // The same for the header lines, up to MaxReplyHeaderBytes.
    static size_t headerFunction(void* data, size_t size, size_t count, std::string* out);

    static const char* metatypeName() { return "MyDoorBirdItem"; }
    // Once per run; the stream operators are registered even when a variant
    // made the name known first.
    static void registerMetaType();

private:
    // Fills the model, MAC, firmware, relays and buttons from the body of an
    // info request.
    void applyInfo(const QByteArray& body);
    // The station's address as a URL authority (no port); empty, after a
    // warning, when it is neither an IP address nor a valid host name.
    QString hostPart() const;
    // "http://", the host part and its port, the path; empty without a host part.
    QString requestUrl(const char* path, const QString& query = QString()) const;
    QString credentials(int user) const;
    QString linkCredentials() const;
    void applyButtons();
};

Q_DECLARE_METATYPE(MyDoorBirdItem)
Q_DECLARE_METATYPE(MyDoorBirdItem*)
Q_DECLARE_METATYPE(const MyDoorBirdItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyDoorBirdItem>)
