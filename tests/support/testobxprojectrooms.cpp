#include "support/testobxproject.h"

#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/project/myobxmanager.h"

namespace TestObxProject {

void addHouseRooms(MyObxManager& project)
{
    MyHouseLayout& house = project.getHouseLayoutRef();
    project.setHouseLayoutName(QStringLiteral("Villa"));
    const int roomCounts[] = {2, 3};
    for (int floorPosition = 0; floorPosition < 2; ++floorPosition) {
        MyRoomObject* floor = house.addnewFloor(QStringLiteral("Floor %1").arg(floorPosition + 1));
        floor->setIdPicture(floorPosition == 0 ? -1 : 7);
        floor->setLayoutPlace(10 + floorPosition);
        for (int room = 0; room < roomCounts[floorPosition]; ++room) {
            MyRoomObject* entry =
                house.addnewRoom(QStringLiteral("Room %1.%2").arg(floorPosition + 1).arg(room + 1), floor->getRoomId());
            entry->setIdPicture(20 + room);
            entry->setLayoutPlace(room + 1);
            // The touch screens' picture of the first room.
            if (floorPosition == 0 && room == 0)
                entry->setImageXolm05(QStringLiteral("living room.png"));
        }
    }
}

namespace {

QString compareRoomEntries(const MyRoomObject& a, const MyRoomObject& b, const QString& where)
{
    if (a.getName() != b.getName())
        return where + QStringLiteral("name %1 != %2").arg(a.getName(), b.getName());
    // A picture of -1 comes back as the 16-bit field's 65535.
    if (quint16(a.getIdPicture()) != quint16(b.getIdPicture()))
        return where + QStringLiteral("picture %1 != %2").arg(a.getIdPicture()).arg(b.getIdPicture());
    if (a.getImageXolm05() != b.getImageXolm05())
        return where + QStringLiteral("touch-screen picture %1 != %2").arg(a.getImageXolm05(), b.getImageXolm05());
    if (quint16(a.getLayoutPlace()) != quint16(b.getLayoutPlace()))
        return where + QStringLiteral("layout place %1 != %2").arg(a.getLayoutPlace()).arg(b.getLayoutPlace());
    return QString();
}

} // namespace

QString compareHouseRooms(const MyObxManager& expected, const MyObxManager& actual)
{
    if (expected.getHouseLayoutName() != actual.getHouseLayoutName())
        return QStringLiteral("house name %1 != %2").arg(expected.getHouseLayoutName(), actual.getHouseLayoutName());
    const MyHouseLayout& left = expected.getHouseLayoutRef();
    const MyHouseLayout& right = actual.getHouseLayoutRef();
    if (left.getNumberOfFloor() != right.getNumberOfFloor())
        return QStringLiteral("floor count %1 != %2").arg(left.getNumberOfFloor()).arg(right.getNumberOfFloor());
    for (int position = 0; position < left.getNumberOfFloor(); ++position) {
        const MyRoomObject* a = left.getFloorByOffset(position);
        const MyRoomObject* b = right.getFloorByOffset(position);
        const QString where = QStringLiteral("floor %1: ").arg(position);
        QString difference = compareRoomEntries(*a, *b, where);
        if (!difference.isEmpty())
            return difference;
        const QList<int> leftRooms = left.getRoomsInFloorList(a->getRoomId());
        const QList<int> rightRooms = right.getRoomsInFloorList(b->getRoomId());
        if (leftRooms.size() != rightRooms.size())
            return where + QStringLiteral("room count %1 != %2").arg(leftRooms.size()).arg(rightRooms.size());
        for (int room = 0; room < leftRooms.size(); ++room) {
            difference = compareRoomEntries(*left.getRoomFloor(leftRooms.at(room)),
                                            *right.getRoomFloor(rightRooms.at(room)),
                                            where + QStringLiteral("room %1: ").arg(room));
            if (!difference.isEmpty())
                return difference;
        }
    }
    return QString();
}

} // namespace TestObxProject
