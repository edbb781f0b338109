#pragma once

#include "core/params/qbaseparam.h"

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QSharedPointer>

// Input-side parameter of a link triggered by an access-control input: the
// key of the card that fires the link.
class MyParamLinkAccessCtrl : public QBaseParam
{
public:
    MyParamLinkAccessCtrl();
    MyParamLinkAccessCtrl(const MyParamLinkAccessCtrl&) = default;
    ~MyParamLinkAccessCtrl() override;

    QByteArray getUuid() const { return m_uuid; }
    void setUuid(const QByteArray& uuid) { m_uuid = uuid; }

    bool operator==(const MyParamLinkAccessCtrl& other) const;
    bool operator!=(const MyParamLinkAccessCtrl& other) const { return !(*this == other); }
    bool operator==(const MyParamLinkAccessCtrl* other) const;
    MyParamLinkAccessCtrl& operator=(const MyParamLinkAccessCtrl& other);

    static QString metatypeName();
    static void registerMetaType();

private:
    QByteArray m_uuid;
};

QDataStream& operator<<(QDataStream& out, const MyParamLinkAccessCtrl& param);
QDataStream& operator>>(QDataStream& in, MyParamLinkAccessCtrl& param);
QDebug operator<<(QDebug debug, const MyParamLinkAccessCtrl& param);

Q_DECLARE_METATYPE(MyParamLinkAccessCtrl)
Q_DECLARE_METATYPE(MyParamLinkAccessCtrl*)
Q_DECLARE_METATYPE(const MyParamLinkAccessCtrl*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamLinkAccessCtrl>)
