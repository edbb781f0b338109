// The objects that carry new-generation parameter blocks, for the project
// generator and the comparer.

#include "support/testobxproject.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/project/myobxmanager.h"

#include <QDataStream>
#include <QHash>

#include <algorithm>

namespace TestObxProject {

namespace {

// Runs the object's own serializeParam into a fresh buffer, so compareParamNg can compare the
// bytes two objects write without listing their fields here. A value that serializeParam leaves
// out is not compared.
template <typename Object>
QByteArray paramNgBytesTestObx(const Object& object)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version is pinned because QDataStream otherwise takes the default of the Qt it is built
    // with, and the byte layout of Qt types can change with it.
    out.setVersion(QDataStream::Qt_5_15);
    object.serializeParam(out);
    return bytes;
}

// Parameter bytes of every object of one kind, by the key its block is
// stored under.
template <typename List, typename Key>
QHash<quint32, QByteArray> paramNgByKeyTestObx(const List& objects, Key key)
{
    QHash<quint32, QByteArray> out;
    for (const auto* object : objects) {
        // Null entries are skipped. When two objects share a key, the first one in the list is
        // kept.
        if (object && !out.contains(key(object)))
            out.insert(key(object), paramNgBytesTestObx(*object));
    }
    return out;
}

// Looks up each expected key in actual and returns the first difference, or an empty string. Keys
// found only in actual are not reported. If actual lacks room key 0x2a the text is "room 0000002a:
// missing", with the key in hex, padded with zeros to eight digits.
QString compareParamNgKind(const char* kind, const QHash<quint32, QByteArray>& expected,
                           const QHash<quint32, QByteArray>& actual)
{
    // QHash gives its keys in no fixed order. Sorting them makes the lowest differing key the one
    // reported on every run.
    QList<quint32> keys = expected.keys();
    std::sort(keys.begin(), keys.end());
    for (const quint32 key : keys) {
        if (!actual.contains(key))
            return QStringLiteral("%1 %2: missing").arg(QLatin1String(kind)).arg(key, 8, 16, QLatin1Char('0'));
        if (actual.value(key) != expected.value(key))
            return QStringLiteral("%1 %2: parameters").arg(QLatin1String(kind)).arg(key, 8, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace

// Hands out the offsets tableOffsetBase + 1 to tableOffsetBase + 7. With a base of 10 the floor
// gets 11, the kitchen 12, the scene 13, the clock 14, the memo 15 and the zones 16 and 17. The
// scene's group gets none.
void addParamNgObjects(MyObxManager& project, int tableOffsetBase)
{
    MyHouseLayout& house = project.getHouseLayoutRef();
    MyRoomObject* floor = house.addnewFloor(QStringLiteral("Ground"));
    // The room is attached through the floor's id, so the floor has to be created first.
    MyRoomObject* kitchen = house.addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId());
    house.zv2_setRoomObjectZv2Offset(floor->getRoomId(), tableOffsetBase + 1);
    house.zv2_setRoomObjectZv2Offset(kitchen->getRoomId(), tableOffsetBase + 2);

    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    QAmbScene* evening = group->createZv2AmbianceScene();
    evening->zv2_setOffset(tableOffsetBase + 3);

    auto* clock = new QHorlObj(MyZvEnum::ClockType(0));
    clock->zv2_setOffset(tableOffsetBase + 4);
    project.getClockList().append(clock);

    QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
    memo->zv2_setOffset(tableOffsetBase + 5);

    for (int index = 0; index < 2; ++index) {
        QZoneObj* zone = project.createNewZone();
        zone->zv2_setOffset(tableOffsetBase + 6 + index);
    }
}

// Changes only objects already in the project, so it has to run after they are added. With the
// image "pic" the kitchen gets "picKitchen". Zone names contain the zone's offset, as in "pic zone
// 16", so offsets must be set before this call.
void setEveryParamNg(MyObxManager& project, const QString& image)
{
    for (MyRoomObject* room : project.getHouseLayoutRef().getAllRoomFloorList())
        room->setImageXolm05(image + room->getName());
    for (QAmbScene* scene : project.getAllScenes()) {
        // Scenes get voice control settings instead of an image. They are edited in a local copy,
        // and nothing reaches the scene until setParamVoiceControl stores it.
        MyParamVoiceControl voice = scene->getParamVoiceControl();
        voice.setUseVoiceControl(true);
        voice.setFriendlyName(image);
        scene->setParamVoiceControl(voice);
    }
    for (QHorlObj* clock : project.getClockList())
        clock->setImageXolm05(image + QStringLiteral(" clock"));
    for (QMemoObj* memo : project.getMemoList())
        memo->setImageXolm05(image + QStringLiteral(" memo"));
    for (QZoneObj* zone : project.getZoneList())
        zone->setImageXolm05(image + QStringLiteral(" zone %1").arg(zone->zv2_getOffset()));
    for (QBaseModule* module : project.getModuleList()) {
        const int count = module->getNumberOfIo();
        // The index also counts skipped I/Os, so a placeholder at 1 gives the names "io 0" and "io
        // 2". It restarts in each module, so names repeat between modules.
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io->getQBaseIoType() != QBaseIoDefs::TypeDummyIo)
                io->setImageXolm05(image + QStringLiteral(" io %1").arg(index), QBaseIo::ImageXolm05);
        }
    }
}

QString compareParamNg(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QBaseModule*>& left = expected.getModuleList();
    for (const QBaseModule* module : left) {
        // Modules are paired by address and not by list position, so another order in actual is no
        // difference.
        const QBaseModule* other = actual.getModuleFromAddress(module->getAbsoluteAdr());
        const QString where = QStringLiteral("module %1: ").arg(module->getAbsoluteAdr(), 8, 16, QLatin1Char('0'));
        if (!other)
            return where + QStringLiteral("missing");
        if (paramNgBytesTestObx(*module) != paramNgBytesTestObx(*other))
            return where + QStringLiteral("parameters");
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            // Which I/Os exist is the I/O records' comparison; placeholders
            // carry no block.
            const QBaseIo* io = module->getIo(index);
            const QBaseIo* otherIo = other->getIo(index);
            if (!io || !otherIo || io->getQBaseIoType() == QBaseIoDefs::TypeDummyIo)
                continue;
            if (paramNgBytesTestObx(*io) != paramNgBytesTestObx(*otherIo))
                return where + QStringLiteral("I/O %1 parameters").arg(index);
        }
    }
    // Both projects are indexed with the same key functions. Rooms and zones use getParamKey, the
    // other kinds their absolute address.
    const auto roomKey = [](const MyRoomObject* room) { return room->getParamKey(); };
    const auto sceneKey = [](const QAmbScene* scene) { return scene->getAbsoluteAdr(); };
    const auto clockKey = [](const QHorlObj* clock) { return clock->getAbsoluteAdr(); };
    const auto memoKey = [](const QMemoObj* memo) { return memo->getAbsoluteAdr(); };
    const auto zoneKey = [](const QZoneObj* zone) { return zone->getParamKey(); };
    // Each later kind is compared only while difference is still empty, so a differing room hides
    // a differing zone.
    QString difference = compareParamNgKind(
        "room", paramNgByKeyTestObx(expected.getHouseLayoutRef().getAllRoomFloorList(), roomKey),
        paramNgByKeyTestObx(actual.getHouseLayoutRef().getAllRoomFloorList(), roomKey));
    if (difference.isEmpty())
        difference = compareParamNgKind("scene", paramNgByKeyTestObx(expected.getAllScenes(), sceneKey),
                                        paramNgByKeyTestObx(actual.getAllScenes(), sceneKey));
    if (difference.isEmpty())
        difference = compareParamNgKind("clock", paramNgByKeyTestObx(expected.getClockList(), clockKey),
                                        paramNgByKeyTestObx(actual.getClockList(), clockKey));
    if (difference.isEmpty())
        difference = compareParamNgKind("memo", paramNgByKeyTestObx(expected.getMemoList(), memoKey),
                                        paramNgByKeyTestObx(actual.getMemoList(), memoKey));
    if (difference.isEmpty())
        difference = compareParamNgKind("zone", paramNgByKeyTestObx(expected.getZoneList(), zoneKey),
                                        paramNgByKeyTestObx(actual.getZoneList(), zoneKey));
    return difference;
}

} // namespace TestObxProject
