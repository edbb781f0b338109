#pragma once

#include "core/doorstation/mydoorstationitem.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>

#include <string>

// A DoorBird door station, reached over its HTTP interface under "/bha-api/".
// Every request is synchronous and gives up after a few seconds.
class MyDoorBirdItem : public MyDoorStationItem
{
public:
    // Result codes of the requests, beside 0 for an HTTP 200 reply.
    enum RequestError : int {
        RequestInitFailed = -1,
        RequestTransferFailed = -2,
        RequestBadHttpStatus = -3,
    };

    // Seconds a whole request may take.
    static constexpr long RequestTimeout = 3;
    // The one D2100E station whose second button is wired.
    static const char* const TwoButtonD2100EMac;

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

    static int requestFunction(const QString& url, const QString& credentials, std::string* header,
                               std::string* body);
    static int requestFunction(const QString& url, const QString& credentials);
    static size_t writeFunction(void* data, size_t size, size_t count, std::string* out);

    static const char* metatypeName() { return "MyDoorBirdItem"; }
    // Once per run; the stream operators are registered even when a variant
    // made the name known first.
    static void registerMetaType();

private:
    // Fills the model, MAC, firmware, relays and buttons from the body of an
    // info request.
    void applyInfo(const QByteArray& body);
    QString hostPart() const;
    QString credentials(int user) const;
    QString linkCredentials() const;
    void applyButtons();
};

Q_DECLARE_METATYPE(MyDoorBirdItem)
Q_DECLARE_METATYPE(MyDoorBirdItem*)
Q_DECLARE_METATYPE(const MyDoorBirdItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyDoorBirdItem>)
