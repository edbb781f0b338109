/*
 * Packs, compares and streams the 64-bit extended address and the kind byte that together identify
 * an object. The constructors build the address from whole words or from separate parts and then
 * register the metatype. Later changes replace one bit range and keep the rest. The stream
 * operators call the virtual serialize() and deSerialize(), so a derived identity is written and
 * read as its own full record.
 */
#include "core/io/myzvobject.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {
constexpr qint32 ZvObjectVersion = 1;
constexpr quint32 Mask24MyZvObject = 0x00FFFFFF;
} // namespace

MyZvObject::MyZvObject(const ObjectType& type, const quint64& extendedAddr)
    : m_zvObjType(type)
    , m_extendedAddr(extendedAddr)
{
    registerMetaType();
}

// The high word is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
// undefined. 0x01000020 and 0x05000003 give 0x0100002005000003.
MyZvObject::MyZvObject(const ObjectType& type, const quint32& highWord, const quint32& lowWord)
    : m_zvObjType(type)
    , m_extendedAddr((quint64(highWord) << 32) | lowWord)
{
    registerMetaType();
}

// The helpers cut the types to 8 bits and the numbers to 24, so no part can run into its
// neighbour. Module type 1, serial 0x20, I/O type 5 and number 3 give 0x0100002005000003.
MyZvObject::MyZvObject(const ObjectType& type, const QBaseModuleDefs::ModuleType& moduleType,
                       const quint32& serial, const QBaseIoDefs::TypeIo& ioType, const quint32& ioNumber)
    : m_zvObjType(type)
    , m_extendedAddr((quint64(makeHighWord(quint32(moduleType), serial)) << 32)
                     | makeLowWord(quint32(ioType), ioNumber))
{
    registerMetaType();
}

// The low word is taken as it comes, so the caller must already have placed the type in its top
// byte.
MyZvObject::MyZvObject(const ObjectType& type, const QBaseModuleDefs::ModuleType& moduleType,
                       const quint32& serial, const quint32& lowWord)
    : m_zvObjType(type)
    , m_extendedAddr((quint64(makeHighWord(quint32(moduleType), serial)) << 32) | lowWord)
{
    registerMetaType();
}

MyZvObject::~MyZvObject() = default;

void MyZvObject::setLowWord(quint32 lowWord)
{
    m_extendedAddr = (m_extendedAddr & Q_UINT64_C(0xFFFFFFFF00000000)) | lowWord;
}

void MyZvObject::updateModuleSerial(const quint32& serial)
{
    // The mask keeps the module type byte and the whole low word. Serial 0x30 turns
    // 0x0100002005000003 into 0x0100003005000003; bits of the serial above 24 are dropped before
    // they could reach the module type.
    m_extendedAddr = (m_extendedAddr & Q_UINT64_C(0xFF000000FFFFFFFF)) | (quint64(serial & Mask24MyZvObject) << 32);
}

bool MyZvObject::operator==(const MyZvObject& other) const
{
    return m_zvObjType == other.m_zvObjType && m_extendedAddr == other.m_extendedAddr;
}

MyZvObject::ObjectType MyZvObject::validateObjectType(quint8 type, bool* ok)
{
    // Kinds 0 to 5 pass, reserved ones included. ok may be null; the caller then can't tell a
    // refused byte from a stored 0, since both give ZvObjNone.
    const bool accepted = type <= ZvObjReserved5;
    if (ok)
        *ok = accepted;
    return accepted ? ObjectType(type) : ZvObjNone;
}

QString MyZvObject::metatypeName()
{
    return QStringLiteral("MyZvObject");
}

void MyZvObject::registerMetaType()
{
    // Every identity constructor lands here; the helper does the work once,
    // even when a variant of the pointer made its name known first.
    MyMetaType::registerType<MyZvObject, MyMetaType::ObjectForms>("MyZvObject");
}

void MyZvObject::serialize(QDataStream& out) const
{
    out << ZvObjectVersion << quint8(m_zvObjType) << quint64(m_extendedAddr);
}

void MyZvObject::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ZvObjectVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvobject Unable to extract MyZvObject in")
            << "Unable to extract MyZvObject in version" << version << "!!";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myzvobject version of MyZvObject not")
            << "!! version of MyZvObject not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    // Both fields go into locals first, so a record cut short leaves the object unchanged.
    quint8 type = 0;
    quint64 address = 0;
    in >> type >> address;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvobject Unable to extract MyZvObject in")
            << "Unable to extract MyZvObject in version" << version << "!!";
        return;
    }
    // A kind a newer program names is logged and carried as stored: it names
    // nothing here, and is written back.
    bool ok = false;
    // The returned kind is ignored on purpose: it would turn an unknown byte into ZvObjNone and
    // lose it when the object is saved again.
    validateObjectType(type, &ok);
    if (!ok)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvobject Type of MyZvObject is not")
            << "Type of MyZvObject is not handled" << int(type);
    // The enum's underlying type is quint8, so a byte without a named enumerator is still a valid
    // value of it.
    m_zvObjType = ObjectType(type);
    m_extendedAddr = address;
}

QDataStream& operator<<(QDataStream& out, const MyZvObject& object)
{
    object.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyZvObject& object)
{
    // The record layout follows the object's dynamic type, so the object passed in must be of the
    // class that wrote the record.
    object.deSerialize(in);
    return in;
}
