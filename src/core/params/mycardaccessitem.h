#pragma once

#include "core/io/myzvioobject.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>

// An access card (token) of the installation's access-control readers. A
// card is known by its key: the reader's bus byte followed by the identifier,
// so the same identifier read on two buses gives two cards.
class MyCardAccessItem : public MyZvIoObject
{
    Q_GADGET

public:
    // Stored as 32 bits in card records; the numbers never change.
    enum BusSource : qint32 {
        BusWire1 = 0,
        BusWiegand = 1,
    };
    Q_ENUM(BusSource)

    MyCardAccessItem();
    MyCardAccessItem(const quint64& parentExtendedAddress, const quint32& number);
    MyCardAccessItem(const MyCardAccessItem&) = default;
    ~MyCardAccessItem() override;

    void serialize(QDataStream& out) const override;
    void deSerialize(QDataStream& in) override;

    void setId(const QByteArray& id) { m_id = id; }
    QByteArray getId() const { return m_id; }
    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setBusSource(const BusSource& source) { m_busSource = source; }
    BusSource getBusSource() const { return m_busSource; }
    QByteArray getUuid() const;
    // The id up to its first zero byte when it is printable text, else its bytes in hex.
    static QString idText(const QByteArray& id);

    static bool validateBusSource(quint8 raw, BusSource& source);

    bool operator==(const MyCardAccessItem& other) const;
    bool operator!=(const MyCardAccessItem& other) const { return !(*this == other); }
    bool operator==(const MyCardAccessItem* other) const;
    MyCardAccessItem& operator=(const MyCardAccessItem& other);

    static QString metatypeName();
    static void registerMetaType();

private:
    QByteArray m_id;
    QString m_name;
    // The constructors leave the bus open in the card's description; a wired
    // reader is the plain default here.
    BusSource m_busSource = BusWire1;
};

QDataStream& operator<<(QDataStream& out, const MyCardAccessItem& item);
QDataStream& operator>>(QDataStream& in, MyCardAccessItem& item);
QDebug operator<<(QDebug debug, const MyCardAccessItem& item);

Q_DECLARE_METATYPE(MyCardAccessItem)
Q_DECLARE_METATYPE(MyCardAccessItem*)
Q_DECLARE_METATYPE(const MyCardAccessItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyCardAccessItem>)
