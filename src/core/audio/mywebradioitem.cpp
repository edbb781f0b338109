/*
 * Holds the copying, comparison and streaming of one web radio, with its cover kept in compressed
 * form throughout. A record goes out as a version followed by four values. It comes back through
 * locals that reach the setters only once all of them have been read. The list operators delegate
 * to shared helpers.
 */
#include "core/audio/mywebradioitem.h"

#include "core/audio/myaudiostreams.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/myrecordlists.h"

#include <QtDebug>

namespace {

// Version, then a text, three byte arrays (each at least its count).
constexpr qint64 MinRecordSizeMyWebradioItem = 4 + 4 + 3 * 4;

} // namespace

MyWebradioItem::MyWebradioItem()
{
    registerMetaType();
}

MyWebradioItem::MyWebradioItem(const MyWebradioItem& other)
    : QSharedData()
    , m_name(other.m_name)
    , m_url(other.m_url)
    , m_pngArtCover(other.m_pngArtCover)
    , m_artCoverCacheFileName(other.m_artCoverCacheFileName)
{
}

MyWebradioItem& MyWebradioItem::operator=(const MyWebradioItem& other)
{
    // The base class part is not assigned, so the shared pointers already holding this object keep
    // a correct reference count.
    if (&other != this) {
        m_name = other.m_name;
        m_url = other.m_url;
        m_pngArtCover = other.m_pngArtCover;
        m_artCoverCacheFileName = other.m_artCoverCacheFileName;
    }
    return *this;
}

MyWebradioItem& MyWebradioItem::operator=(const MyWebradioItem* other)
{
    // A null pointer leaves the item unchanged.
    if (other)
        *this = *other;
    return *this;
}

void MyWebradioItem::setPngArtCover(const QByteArray& cover, bool compressed)
{
    // qCompress turns an empty cover into four zero bytes, which getPngArtCover reads back as no
    // cover. Bytes passed as already compressed are not checked here.
    m_pngArtCover = compressed ? cover : qCompress(cover);
}

QByteArray MyWebradioItem::getPngArtCover(bool compressed) const
{
    if (compressed)
        return m_pngArtCover;
    // Four bytes of length then a zlib stream; anything shorter holds no cover.
    if (m_pngArtCover.size() <= 4)
        return QByteArray();
    return qUncompress(m_pngArtCover);
}

bool MyWebradioItem::operator==(const MyWebradioItem& other) const
{
    // Covers are compared in their stored form, so nothing is uncompressed, and the same picture
    // compressed differently counts as different.
    return m_name == other.m_name && m_url == other.m_url && m_pngArtCover == other.m_pngArtCover
        && m_artCoverCacheFileName == other.m_artCoverCacheFileName;
}

bool MyWebradioItem::operator==(const MyWebradioItem* other) const
{
    return other && *this == *other;
}

void MyWebradioItem::registerMetaType()
{
    if (MyMetaType::registerType<MyWebradioItem, MyMetaType::RecordForms>(metatypeName())) {
        MyMetaType::registerAs<QExplicitlySharedDataPointer<MyWebradioItem>>(
            "QExplicitlySharedDataPointer<MyWebradioItem>");
        MyMetaType::registerAs<QList<QExplicitlySharedDataPointer<MyWebradioItem>>>(
            "QList<QExplicitlySharedDataPointer<MyWebradioItem>>");
    }
}

QDataStream& operator<<(QDataStream& out, const MyWebradioItem& item)
{
    // The order must match the reads in operator>>. A QUrl is streamed as its encoded bytes, which
    // is why the reader takes byte arrays and converts them from Latin-1.
    out << MyWebradioItem::StreamVersion << item.getName() << item.getUrl() << item.getPngArtCover(true)
        << item.getArtCoverCacheFileName();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyWebradioItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MyWebradioItem::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mywebradioitem version of MyWebradioItem not")
            << "!! version of MyWebradioItem not handled" << quint32(version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    QString name;
    QByteArray url;
    QByteArray cover;
    QByteArray cacheName;
    // The first failed read stops the chain, before any setter has run.
    if (!MyStreamTools::readQString(in, name) || !MyAudioStreams::readNullableBytes(in, url) || !MyAudioStreams::readNullableBytes(in, cover)
        || !MyAudioStreams::readNullableBytes(in, cacheName))
        return in;
    item.setName(name);
    item.setUrl(QUrl(QString::fromLatin1(url)));
    // The stream carries the stored form; passing false would compress the cover twice.
    item.setPngArtCover(cover, true);
    item.setArtCoverCacheFileName(QUrl(QString::fromLatin1(cacheName)));
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyWebradioItem>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyWebradioItem>& list)
{
    // The smallest record takes 4 + 4 + 12 = 20 bytes, so 100 remaining bytes can hold at most 5.
    MyRecordLists::read(in, list, MinRecordSizeMyWebradioItem);
    return in;
}
