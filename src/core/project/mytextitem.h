#pragma once

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QSharedData>
#include <QSharedPointer>
#include <QString>

#include <utility>

// A text shared by text I/Os, text links and scene actions; the project's
// text table holds each distinct string once. One text may be written to the
// master tables once per I/O offering it, hence a list of table offsets.
class MyTextItem : public QSharedData
{
    Q_GADGET

public:
    MyTextItem();
    // The reference count belongs to each object's own holders.
    MyTextItem(const MyTextItem& other);
    MyTextItem& operator=(const MyTextItem& other);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString getCurrentText() const { return m_currentText; }
    void setCurrentText(QString text) { m_currentText = std::move(text); }

    // -1 when the text has no table offset.
    int getFirstZv2Offset() const;
    bool zv2_containOffset(int offset) const { return m_offsetSet.contains(offset); }
    QList<int> zv2_getZv2Offset() const { return m_zv2Offsets; }
    void zv2_setOffsets(const QList<int>& offsets);
    void zv2_clearListOffset();
    // Appends the offset unless the list holds it already.
    void zv2_addOffset(int offset);

    bool operator==(const MyTextItem& other) const;
    bool operator!=(const MyTextItem& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyTextItem"; }
    static void registerMetaType();

private:
    int m_id = 0;
    QList<int> m_zv2Offsets;
    // Membership of the offsets, so adding many stays linear.
    QSet<int> m_offsetSet;
    QString m_currentText;
};

QDataStream& operator<<(QDataStream& out, const MyTextItem& item);
QDataStream& operator>>(QDataStream& in, MyTextItem& item);
QDebug operator<<(QDebug debug, const MyTextItem& item);

Q_DECLARE_METATYPE(MyTextItem)
Q_DECLARE_METATYPE(MyTextItem*)
Q_DECLARE_METATYPE(const MyTextItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyTextItem>)
