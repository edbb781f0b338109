#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

// A web radio of the project's web radio table, shared through
// QExplicitlySharedDataPointer between the table and the web radio editor.
// The project file keeps each one as a QtData value of this type; its cover
// is held and streamed compressed.
class MyWebradioItem : public QSharedData
{
    Q_GADGET

public:
    // Registers the type on the first construction.
    MyWebradioItem();
    // A copy has its own reference count and does not register.
    MyWebradioItem(const MyWebradioItem& other);
    MyWebradioItem& operator=(const MyWebradioItem& other);
    MyWebradioItem& operator=(const MyWebradioItem* other);

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QUrl getUrl() const { return m_url; }
    void setUrl(const QUrl& url) { m_url = url; }
    // Carried, compared and streamed with the item; nothing sets it.
    QUrl getArtCoverCacheFileName() const { return m_artCoverCacheFileName; }
    void setArtCoverCacheFileName(const QUrl& name) { m_artCoverCacheFileName = name; }

    // compressed false: the PNG file's bytes, stored compressed (qCompress);
    // compressed true: bytes already in the stored form, kept as they are.
    void setPngArtCover(const QByteArray& cover, bool compressed);
    // compressed false: the PNG file's bytes, empty when the stored bytes do
    // not uncompress; true: the stored bytes.
    QByteArray getPngArtCover(bool compressed) const;

    // Name, URL, stored cover bytes and cover cache name, in that order.
    bool operator==(const MyWebradioItem& other) const;
    bool operator!=(const MyWebradioItem& other) const { return !(*this == other); }
    bool operator==(const MyWebradioItem* other) const;
    bool operator!=(const MyWebradioItem* other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyWebradioItem"; }
    static void registerMetaType();

    static constexpr qint32 StreamVersion = 1;

private:
    QString m_name;
    QUrl m_url;
    QByteArray m_pngArtCover;
    QUrl m_artCoverCacheFileName;
};

QDataStream& operator<<(QDataStream& out, const MyWebradioItem& item);
// Reads into locals: a cut record or an unknown version leaves the item as it
// was and marks the stream failed.
QDataStream& operator>>(QDataStream& in, MyWebradioItem& item);
// The framework's list form, the count checked against what is left.
QDataStream& operator<<(QDataStream& out, const QList<MyWebradioItem>& list);
QDataStream& operator>>(QDataStream& in, QList<MyWebradioItem>& list);

Q_DECLARE_METATYPE(MyWebradioItem)
Q_DECLARE_METATYPE(MyWebradioItem*)
Q_DECLARE_METATYPE(const MyWebradioItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyWebradioItem>)
Q_DECLARE_METATYPE(QExplicitlySharedDataPointer<MyWebradioItem>)
