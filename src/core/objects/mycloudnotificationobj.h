#pragma once

#include "core/io/myzvioobject.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// A message the installation sends through its cloud service when a link
// fires: a title and a text, as a push message, an e-mail and/or an SMS.
// The project owns its notifications; links only point at them.
class MyCloudNotificationObj : public MyZvIoObject
{
public:
    // Identity of I/O type 61 under the given parent, pushing only.
    MyCloudNotificationObj(const quint64& parent, const quint32& number);
    // Placeholder that a stream or an assignment fills.
    MyCloudNotificationObj();
    MyCloudNotificationObj(const MyCloudNotificationObj& other) = default;
    ~MyCloudNotificationObj() override;

    MyCloudNotificationObj& operator=(const MyCloudNotificationObj& other);
    MyCloudNotificationObj& operator=(const MyCloudNotificationObj* other);

    bool operator==(const MyCloudNotificationObj& other) const;
    bool operator!=(const MyCloudNotificationObj& other) const { return !(*this == other); }
    bool operator==(const MyCloudNotificationObj* other) const;
    // True when the pointer designates another object than this one.
    bool operator!=(const MyCloudNotificationObj* other) const { return other != this; }

    const QString& getNotification() const { return m_notification; }
    void setNotification(const QString& text) { m_notification = text; }
    const QString& getTitle() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    // The notification's only label, shown in the trees and link texts.
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool getsendPush() const { return m_sendPush; }
    void setSendPush(bool send) { m_sendPush = send; }
    bool getSendmail() const { return m_sendMail; }
    void setSendmail(bool send) { m_sendMail = send; }
    bool getSendsms() const { return m_sendSms; }
    void setSendsms(bool send) { m_sendSms = send; }
    QString getNodeIcon() const { return m_nodeIcon; }

    void serialize(QDataStream& out) const override;
    void deSerialize(QDataStream& in) override;

    static QString metatypeName();
    static void registerMetaType();

private:
    void copyFrom(const MyCloudNotificationObj& other);

    QString m_notification;
    QString m_title;
    QString m_name;
    bool m_sendPush = true;
    bool m_sendMail = false;
    bool m_sendSms = false;
    QString m_nodeIcon;
};

QDataStream& operator<<(QDataStream& out, const MyCloudNotificationObj& notification);
QDataStream& operator>>(QDataStream& in, MyCloudNotificationObj& notification);
// The framework's list form, with the count checked against the bytes left
// before anything is read; a damaged list leaves the target as it was.
QDataStream& operator<<(QDataStream& out, const QList<MyCloudNotificationObj>& notifications);
QDataStream& operator>>(QDataStream& in, QList<MyCloudNotificationObj>& notifications);

Q_DECLARE_METATYPE(MyCloudNotificationObj)
Q_DECLARE_METATYPE(MyCloudNotificationObj*)
Q_DECLARE_METATYPE(const MyCloudNotificationObj*)
Q_DECLARE_METATYPE(QSharedPointer<MyCloudNotificationObj>)
