/*
 * Keeps a text's table offsets as a list beside a set of the same numbers, and streams the item as
 * a versioned record. The list gives the order and is what gets compared and written, while the
 * set only answers membership, so a method that changes one must change the other.
 */
#include "core/project/mytextitem.h"

#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"

namespace {
constexpr qint32 TextItemVersion = 1;
// Bytes one offset takes in the record; must match the qint32 written for each.
constexpr qint64 TextItemOffsetSize = 4;
} // namespace

MyTextItem::MyTextItem()
{
    registerMetaType();
}

MyTextItem::MyTextItem(const MyTextItem& other)
    : QSharedData(other)
    , m_id(other.m_id)
    , m_zv2Offsets(other.m_zv2Offsets)
    , m_offsetSet(other.m_offsetSet)
    , m_currentText(other.m_currentText)
{
}

MyTextItem& MyTextItem::operator=(const MyTextItem& other)
{
    // The QSharedData base is not assigned: its reference count must keep matching the pointers
    // that already hold this object.
    m_id = other.m_id;
    m_zv2Offsets = other.m_zv2Offsets;
    m_offsetSet = other.m_offsetSet;
    m_currentText = other.m_currentText;
    return *this;
}

int MyTextItem::getFirstZv2Offset() const
{
    return m_zv2Offsets.isEmpty() ? -1 : m_zv2Offsets.first();
}

void MyTextItem::zv2_setOffsets(const QList<int>& offsets)
{
    m_zv2Offsets = offsets;
    // Duplicates stay in the list but collapse in the set: {5, 5, 7} gives three list entries and
    // two set members.
    m_offsetSet = QSet<int>(offsets.cbegin(), offsets.cend());
}

void MyTextItem::zv2_clearListOffset()
{
    m_zv2Offsets.clear();
    m_offsetSet.clear();
}

void MyTextItem::zv2_addOffset(int offset)
{
    if (m_offsetSet.contains(offset))
        return;
    m_offsetSet.insert(offset);
    m_zv2Offsets.append(offset);
}

bool MyTextItem::operator==(const MyTextItem& other) const
{
    // The set is derived from the list, so it is not compared. Order counts: {1, 2} differs from
    // {2, 1}.
    return m_id == other.m_id && m_zv2Offsets == other.m_zv2Offsets && m_currentText == other.m_currentText;
}

void MyTextItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyTextItem>();
}

QDataStream& operator<<(QDataStream& out, const MyTextItem& item)
{
    const QList<int> offsets = item.zv2_getZv2Offset();
    // This field order is the format that operator>> reads back; changing it needs a new version
    // number.
    out << TextItemVersion << qint32(item.getId()) << item.getCurrentText() << qint32(offsets.size());
    for (int offset : offsets)
        out << qint32(offset);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyTextItem& item)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {TextItemVersion}, MyTextItem::metatypeName()))
        return in;

    // Read whole before anything is set: a cut record leaves the item as it was.
    qint32 id = 0;
    in >> id;
    QString text;
    if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, text))
        return in;
    quint32 count = 0;
    if (!MyStreamTools::readCount(in, count, TextItemOffsetSize))
        return in;
    QList<int> offsets;
    offsets.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        qint32 offset = 0;
        in >> offset;
        offsets.append(offset);
    }
    // A read past the end yields 0 and sets the status, so one check after the loop discards such
    // offsets.
    if (in.status() != QDataStream::Ok)
        return in;

    item.setId(id);
    item.setCurrentText(text);
    item.zv2_setOffsets(offsets);
    return in;
}

QDebug operator<<(QDebug debug, const MyTextItem& item)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "(ID:" << item.getId() << ", ZV2Offset:" << item.zv2_getZv2Offset()
                              << ", Text:" << item.getCurrentText() << ")";
    return debug;
}
