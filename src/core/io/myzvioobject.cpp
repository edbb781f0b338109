/*
 * Adds to the base identity a type, a 32-bit absolute address (type byte over a 24-bit number) and
 * the parent's extended address. The setters that alter the absolute address finish with
 * setLowWord(), which copies it into the low half of the base's extended address. serialize()
 * writes this class's version and fields, then the base record. deSerialize() reads in the same
 * order and stores the new values once both parts have been read.
 */
#include "core/io/myzvioobject.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {
constexpr qint32 ZvIoObjectVersion = 1;
constexpr quint32 Mask24MyZvIoObject = 0x00FFFFFF;
} // namespace

MyZvIoObject::~MyZvIoObject() = default;

void MyZvIoObject::setIoType(const QBaseIoDefs::TypeIo& type)
{
    m_zvIoObjType = type;
    // The type is held twice, in m_zvIoObjType and in the top byte. With type 5 over number
    // 0x000012 the address becomes 0x05000012.
    m_absAddr = (m_absAddr & Mask24MyZvIoObject) | ((quint32(type) & 0xFF) << 24);
    setLowWord(m_absAddr);
}

void MyZvIoObject::updateIoSerial(const quint32& number)
{
    m_absAddr = (m_absAddr & 0xFF000000) | (number & Mask24MyZvIoObject);
    setLowWord(m_absAddr);
}

void MyZvIoObject::setAbsAddr(const quint32& address)
{
    // Just an address whose low 24 bits are all ones counts as unset, whatever its type byte. So
    // 0x05FFFFFF given 0x1234 becomes 0x00001234, while m_zvIoObjType keeps its value.
    if ((m_absAddr & Mask24MyZvIoObject) != Mask24MyZvIoObject) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvioobject Absolute address is already set")
            << "Absolute address is already set to" << m_absAddr << "!";
        return;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvioobject Patching AbsAddr from")
        << "Patching AbsAddr from" << m_absAddr << "to" << address;
    // Old records carried a bare 16-bit number: only 24 bits survive, the type byte is cleared.
    m_absAddr = address & Mask24MyZvIoObject;
    setLowWord(m_absAddr);
}

bool MyZvIoObject::isAcceptedIoType(quint32 type)
{
    // The listed numbers are refused wherever the upper bound lies; the rest pass from 0 up to and
    // including TypeIoMax.
    switch (type) {
    case 22:
    case 28:
    case 30:
    case 32:
    case 33:
    case 35:
    case 43:
    case 47:
    case 48:
        return false;
    default:
        return type <= quint32(QBaseIoDefs::TypeIoMax);
    }
}

QBaseIoDefs::TypeIo MyZvIoObject::getZvIoObjType(const quint32& absoluteAddress)
{
    const quint32 type = absoluteAddress >> 24;
    return isAcceptedIoType(type) ? QBaseIoDefs::TypeIo(type) : QBaseIoDefs::TypeUnknown;
}

bool MyZvIoObject::operator==(const MyZvIoObject& other) const
{
    return m_zvIoObjType == other.m_zvIoObjType && m_absAddr == other.m_absAddr
        && m_parentExtAddr == other.m_parentExtAddr && MyZvObject::operator==(other);
}

QString MyZvIoObject::metatypeName()
{
    return QStringLiteral("MyZvIoObject");
}

void MyZvIoObject::registerMetaType()
{
    // Every identity constructor lands here; the helper does the work once,
    // even when a variant of the pointer made its name known first.
    MyMetaType::registerType<MyZvIoObject, MyMetaType::ObjectForms>("MyZvIoObject");
}

void MyZvIoObject::serialize(QDataStream& out) const
{
    // The casts fix the width of each field on the stream, and deSerialize() must extract the same
    // widths in the same order.
    out << ZvIoObjectVersion << quint8(m_zvIoObjType) << quint32(m_absAddr) << quint64(m_parentExtAddr);
    MyZvObject::serialize(out);
}

void MyZvIoObject::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ZvIoObjectVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvioobject Unable to extract MyZvIoObject")
            << "Unable to extract MyZvIoObject in version" << version << "!!";
        return;
    }
    // An unhandled version is logged and leaves the members as they were.
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myzvioobject version of MyZvIoObject not")
            << "!! version of MyZvIoObject not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    quint8 type = 0;
    quint32 absAddr = 0;
    quint64 parentExtAddr = 0;
    in >> type >> absAddr >> parentExtAddr;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvioobject Unable to extract MyZvIoObject")
            << "Unable to extract MyZvIoObject in version" << version << "!!";
        return;
    }
    if (!isAcceptedIoType(type)) {
        // The embedded identity is left unread: the stream is corrupt from here on.
        m_zvIoObjType = QBaseIoDefs::TypeUnknown;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvioobject Type of MyZvIoObject is not")
            << "Type of MyZvIoObject is not handled" << int(type);
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // The embedded record is read into a copy: one that cannot be read leaves
    // the whole identity as it was.
    MyZvObject base(*this);
    base.MyZvObject::deSerialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    m_zvIoObjType = QBaseIoDefs::TypeIo(type);
    m_absAddr = absAddr;
    m_parentExtAddr = parentExtAddr;
    MyZvObject::operator=(base);
    // Must follow the base assignment, which brings in the stored extended address whole; its low
    // word is then made equal to m_absAddr again.
    setLowWord(m_absAddr);
}
