#include "core/objects/myroomobject.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDataStream>
#include <QDebug>

MyRoomObject::~MyRoomObject() = default;

QString MyRoomObject::getAbsoluteAdrInString(bool hex) const
{
    const quint32 id = getAbsoluteAdr() & 0x00FFFFFF;
    if (hex)
        return QStringLiteral("0x%1").arg(id, 6, 16, QLatin1Char('0'));
    return QString::number(id);
}

QString MyRoomObject::getIcon(bool selected) const
{
    switch (m_typeOfRoom) {
    case MyZvEnum::EntryFloor:
        return selected ? QStringLiteral(":/Icons/EtageSelectedIco") : QStringLiteral(":/Icons/EtageIco");
    case MyZvEnum::EntryRoom:
        return selected ? QStringLiteral(":/Icons/PieceSelectedIco") : QStringLiteral(":/Icons/PieceIco");
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myroomobject case myType not handled")
            << "case myType not handled" << int(m_typeOfRoom);
        return QStringLiteral(":/Icons/PieceIco");
    }
}

bool MyRoomObject::operator==(const MyRoomObject& other) const
{
    return m_name == other.m_name && m_idPicture == other.m_idPicture && m_roomId == other.m_roomId
           && m_layoutPlace == other.m_layoutPlace && m_typeOfRoom == other.m_typeOfRoom
           && m_hiddenForScreen == other.m_hiddenForScreen && m_imageDbIdx == other.m_imageDbIdx
           && m_parentId == other.m_parentId && m_imageXolm05 == other.m_imageXolm05;
}

MyRoomObject& MyRoomObject::operator=(const MyRoomObject& other)
{
    if (this == &other)
        return *this;
    m_typeOfRoom = other.m_typeOfRoom;
    m_name = other.m_name;
    m_idPicture = other.m_idPicture;
    m_imageXolm05 = other.m_imageXolm05;
    m_imageDbIdx = other.m_imageDbIdx;
    m_zv2Offset = other.m_zv2Offset;
    m_zv2FloorOffset = other.m_zv2FloorOffset;
    m_roomId = other.m_roomId;
    m_layoutPlace = other.m_layoutPlace;
    m_hiddenForScreen = other.m_hiddenForScreen;
    m_parentId = other.m_parentId;
    return *this;
}

MyRoomObject& MyRoomObject::operator=(const MyRoomObject* other)
{
    if (other)
        *this = *other;
    return *this;
}

void MyRoomObject::serializeParam(QDataStream& out) const
{
    out << ParamVersion << m_imageXolm05.toUtf8();
}

void MyRoomObject::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    switch (MyStreamTools::readVersion(in, version, {ParamVersion})) {
    case MyStreamTools::VersionUnreadable:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myroomobject Unable to extract version of")
            << "Unable to extract version of MyRoomObject" << m_name << "parameters !!";
        return;
    case MyStreamTools::VersionUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myroomobject Version")
            << "Version" << version << "of MyRoomObject" << m_name << "parameters not handled !!";
        return;
    case MyStreamTools::VersionKnown:
        break;
    }
    // The framework's byte-array form: a null array has the length 0xFFFFFFFF.
    // Its reader grows the array with what really arrives.
    QByteArray image;
    in >> image;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myroomobject Unable to extract MyRoomObject")
            << "Unable to extract MyRoomObject" << m_name << "parameters in version" << version << "!!";
        return;
    }
    const int end = image.indexOf('\0');
    m_imageXolm05 = QString::fromUtf8(end < 0 ? image : image.left(end));
}

QDataStream& operator<<(QDataStream& out, const MyRoomObject& room)
{
    out << MyRoomObject::StreamVersion << room.getName() << qint32(room.getIdPicture()) << qint32(room.getRoomId())
        << qint32(room.getLayoutPlace()) << qint32(room.getTypeOfRoom()) << room.getIsHiddenForscreen()
        << qint32(room.getImageDbIdx()) << qint32(room.getParentId());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyRoomObject& room)
{
    qint32 version = 0;
    switch (MyStreamTools::readVersion(in, version, {1, 2})) {
    case MyStreamTools::VersionUnreadable:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myroomobject Unable to extract version of (107)")
            << "Unable to extract version of MyRoomObject" << room.getName();
        return in;
    case MyStreamTools::VersionUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myroomobject Version (110)")
            << "Version" << version << "of MyRoomObject" << room.getName() << "not handled !!";
        return in;
    case MyStreamTools::VersionKnown:
        break;
    }

    QString name;
    qint32 picture = 0;
    qint32 roomId = 0;
    qint32 layoutPlace = 0;
    qint32 kind = 0;
    bool hidden = false;
    qint32 imageDbIdx = 0;
    qint32 parentId = 0;
    QString image = room.getImageXolm05();
    bool ok = MyStreamTools::readQString(in, name);
    if (ok) {
        in >> picture >> roomId >> layoutPlace >> kind >> hidden >> imageDbIdx >> parentId;
        ok = in.status() == QDataStream::Ok;
    }
    if (ok && version == 2)
        ok = MyStreamTools::readQString(in, image);
    if (!ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myroomobject Unable to extract MyRoomObject (133)")
            << "Unable to extract MyRoomObject" << room.getName() << "in version" << version << "!!";
        return in;
    }
    room.setName(name);
    room.setIdPicture(picture);
    room.setRoomId(roomId);
    room.setLayoutPlace(layoutPlace);
    room.setTypeOfRoom(MyZvEnum::EnumRoomFloor(kind));
    room.setIsHiddenForscreen(hidden);
    room.setImageDbIdx(imageDbIdx);
    room.setParentId(parentId);
    room.setImageXolm05(image);
    return in;
}

QDebug operator<<(QDebug debug, const MyRoomObject& room)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "(Name:" << room.getName() << ", type:" << int(room.getTypeOfRoom())
                    << ", Id:" << room.getRoomId() << ", ParentId:" << room.getParentId()
                    << ", isHidden:" << (room.getIsHiddenForscreen() ? "true" : "false")
                    << ", LayoutPlace:" << room.getLayoutPlace() << ", PicId:" << room.getIdPicture()
                    << ", PicDbIdx:" << room.getImageDbIdx() << ", ImgXolm05:" << room.getImageXolm05()
                    << ", zv2offset:" << room.getZv2_offset() << ")";
    return debug;
}
