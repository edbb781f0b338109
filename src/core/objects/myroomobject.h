#pragma once

#include "core/foundation/myzvenum.h"

#include <QDebug>
#include <QString>

class QDataStream;

// One floor or room of a house layout, or one page of a touch screen's layout.
class MyRoomObject
{
public:
    MyRoomObject() = default;
    MyRoomObject(const MyRoomObject& other) = default;
    virtual ~MyRoomObject();

    MyZvEnum::EnumRoomFloor getTypeOfRoom() const { return m_typeOfRoom; }
    void setTypeOfRoom(const MyZvEnum::EnumRoomFloor& type) { m_typeOfRoom = type; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int getIdPicture() const { return m_idPicture; }
    void setIdPicture(const int& id) { m_idPicture = id; }
    QString getImageXolm05() const { return m_imageXolm05; }
    void setImageXolm05(const QString& image) { m_imageXolm05 = image; }
    int getImageDbIdx() const { return m_imageDbIdx; }
    void setImageDbIdx(const int& index) { m_imageDbIdx = index; }
    int getZv2_offset() const { return m_zv2Offset; }
    void setZv2_offset(int offset) { m_zv2Offset = offset; }
    int getZv2_FloorOffset() const { return m_zv2FloorOffset; }
    void setZv2_FloorOffset(int offset) { m_zv2FloorOffset = offset; }
    int getRoomId() const { return m_roomId; }
    void setRoomId(const int& id) { m_roomId = id; }
    int getLayoutPlace() const { return m_layoutPlace; }
    void setLayoutPlace(const int& place) { m_layoutPlace = place; }
    bool getIsHiddenForscreen() const { return m_hiddenForScreen; }
    void setIsHiddenForscreen(bool hidden) { m_hiddenForScreen = hidden; }
    int getParentId() const { return m_parentId; }
    void setParentId(const int& id) { m_parentId = id; }

    // 0xF4 is the object-kind byte of floors and rooms.
    quint32 getAbsoluteAdr() const { return 0xF4000000 | (quint32(m_roomId) & 0x00FFFFFF); }
    QString getAbsoluteAdrInString(bool hex) const;
    QString getLocaleAdrInString(bool hex) const { return getAbsoluteAdrInString(hex); }
    QString getIcon(bool selected) const;
    QString getIcon() const { return getIcon(false); }

    // The two ZV2 offsets take no part: they only say where the entry was last written.
    bool operator==(const MyRoomObject& other) const;
    bool operator!=(const MyRoomObject& other) const { return !(*this == other); }
    MyRoomObject& operator=(const MyRoomObject& other);
    MyRoomObject& operator=(const MyRoomObject* other);

    // The extension record the project file keeps for the entry: its XOLM05 image.
    virtual void serializeParam(QDataStream& out) const;
    virtual void deSerializeParam(QDataStream& in);
    // Key of the extension record in the project file: 0xF4 over the index of
    // the entry's house-table record (its ZV2 offset), which the file keeps;
    // room ids are handed out anew when a project is read.
    quint32 getParamKey() const { return 0xF4000000 | (quint32(m_zv2Offset) & 0x00FFFFFF); }

    static constexpr qint32 ParamVersion = 1;
    static constexpr qint32 StreamVersion = 1;

private:
    // The creator always sets the kind.
    MyZvEnum::EnumRoomFloor m_typeOfRoom = MyZvEnum::EntryFloor;
    QString m_name;
    int m_idPicture = -1;
    QString m_imageXolm05;
    int m_imageDbIdx = -1;
    int m_zv2Offset = -1;
    int m_zv2FloorOffset = -1;
    int m_roomId = -1;
    int m_layoutPlace = -1;
    bool m_hiddenForScreen = false;
    int m_parentId = -1;
};

// The full stream form: writes version 1, reads versions 1 and 2 (2 adds the
// XOLM05 image); the ZV2 offsets are not part of it.
QDataStream& operator<<(QDataStream& out, const MyRoomObject& room);
QDataStream& operator>>(QDataStream& in, MyRoomObject& room);
QDebug operator<<(QDebug debug, const MyRoomObject& room);
