/*
 * Streams one project-file record as version, address, class name and station, and reads it back
 * in the same order. The reader fills a new station object and hands it to the record only after
 * the whole of it has been read. Comparison and assignment work on the shared station pointer,
 * which may be null.
 */
#include "core/doorstation/mydoorstationitemforobx.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QtDebug>

namespace {

constexpr char DoorBirdClassNameForObx[] = "MyDoorBirdItem";

} // namespace

MyDoorStationItemForObx::MyDoorStationItemForObx()
{
    registerMetaType();
}

MyDoorStationItemForObx& MyDoorStationItemForObx::operator=(const MyDoorStationItemForObx& other)
{
    m_moduleAdr = other.m_moduleAdr;
    // The address above is taken in either case, so afterwards address and station may come from
    // different records. The defaulted copy constructor differs: it copies an empty station too.
    if (other.m_doorStationItem)
        m_doorStationItem = other.m_doorStationItem;
    return *this;
}

bool MyDoorStationItemForObx::operator==(const MyDoorStationItemForObx& other) const
{
    if (m_moduleAdr != other.m_moduleAdr || !m_doorStationItem || !other.m_doorStationItem)
        return false;
    // Both pointers are dereferenced to compare content; comparing the pointers would only tell
    // whether the two records share one station object.
    return !(*m_doorStationItem != *other.m_doorStationItem);
}

void MyDoorStationItemForObx::registerMetaType()
{
    MyMetaType::registerType<MyDoorStationItemForObx, MyMetaType::RecordForms>(metatypeName());
}

QDataStream& operator<<(QDataStream& out, const MyDoorStationItemForObx& record)
{
    MyDoorBirdItem::registerMetaType();
    out << MyDoorStationItemForObx::StreamVersion << qint32(record.getModuleAdr());
    const QSharedPointer<MyDoorStationItem> item = record.getDoorStationItem();
    if (!item || item->getDeviceType() == MyDoorStationItem::DoorStationUnknown) {
        out.setStatus(QDataStream::WriteFailed);
        return out;
    }
    out << QByteArray(DoorBirdClassNameForObx) << *item;
    return out;
}

QDataStream& operator>>(QDataStream& in, MyDoorStationItemForObx& record)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead read =
        MyStreamTools::readVersion(in, version, {MyDoorStationItemForObx::StreamVersion});
    if (read == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationitemforobx version of")
            << "!! version of MyDoorStationItemForObx not handled" << version;
    if (read != MyStreamTools::VersionKnown)
        return in;

    qint32 address = 0;
    in >> address;
    QByteArray className;
    if (in.status() != QDataStream::Ok || !MyStreamTools::readBytes(in, className))
        return in;
    if (className != DoorBirdClassNameForObx) {
        // The address is taken even without a station. It is written as qint32 and cast back,
        // which keeps the bits: 4294967295 travels as -1.
        record.setModuleAdr(quint32(address));
        // The name comes from the file: short and printable in the log.
        QByteArray shown = className.left(64);
        for (char& c : shown) {
            // Where char is signed, bytes from 0x80 up are negative and caught by the first test;
            // where it is unsigned, the second test catches them.
            if (c < 0x20 || c > 0x7e)
                c = '?';
        }
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationitemforobx Unhandled type for").noquote()
            << "Unhandled type for MyDoorStationItemForObx:" << QString::fromLatin1(shown);
        return in;
    }
    // Read into a new object, so a read that fails part way leaves the record's address and
    // station untouched.
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    in >> *item;
    if (in.status() != QDataStream::Ok)
        return in;
    record.setModuleAdr(quint32(address));
    record.setDoorStationItem(item);
    return in;
}
