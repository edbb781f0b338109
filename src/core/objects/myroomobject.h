#pragma once

#include "core/foundation/myzvenum.h"

#include <QString>

// One floor or room of a house layout, or one page of a touch screen's layout.
class MyRoomObject
{
public:
    MyRoomObject() = default;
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
    QString getIcon(bool selected) const;
    QString getIcon() const { return getIcon(false); }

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
