// Scenes, zones, rooms and the house layout taken through what a save keeps
// and rebuilt as a load rebuilds them: new room ids, new zone serials, the
// parameter blocks found again by their keys, every reference intact.

#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qzoneobj.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QMap>
#include <QtTest>

#include <memory>
#include <vector>

// Named, not anonymous: the test class's members and members' signatures use them.
namespace SystemObjectsRoundTrip {

class OutputRoundTrip : public QBaseIo
{
public:
    OutputRoundTrip(QBaseIoDefs::TypeIo type, int number)
        : QBaseIo(nullptr, type, number)
    {
    }

    bool getIconStatus() const override { return false; }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override {}
};

// What the master tables keep of a scene item: its bytes, and for texts and
// DMX values an index into a table of their own.
struct ActionRecordRoundTrip
{
    MySceneItemData bytes; // operands, delays, modes, station id
    int textIndex = -1;
    int dmxIndex = -1;
};

struct SceneRecordRoundTrip
{
    QString name;
    quint16 roomOffset = 0;
    QList<ActionRecordRoundTrip> actions;
};

struct ZoneRecordRoundTrip
{
    QString name;
    quint16 roomOffset = 0;
    QList<int> sensors; // positions in the sensor table
};

struct HouseRecordRoundTrip
{
    QString name;
    int floorNumber = 0;
    int roomNumber = 0;
};

// Everything a save keeps.
struct SavedRoundTrip
{
    QList<HouseRecordRoundTrip> house;
    QList<SceneRecordRoundTrip> scenes;
    QList<ZoneRecordRoundTrip> zones;
    QList<QString> texts;
    QList<QPair<QByteArray, quint8>> dmx;
    // Parameter blocks by key, as the project file keeps them.
    QMap<quint32, QByteArray> blocks;
};

} // namespace SystemObjectsRoundTrip

namespace {

template <typename T>
void applyBlockRoundTrip(T& object, const QByteArray& block)
{
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    object.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
}

QExplicitlySharedDataPointer<MyTextItem> textRoundTrip(const QString& text)
{
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    item->setCurrentText(text);
    return item;
}

} // namespace

class TestSystemObjectsRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyReferenceSurvives();

private:
    SystemObjectsRoundTrip::SavedRoundTrip save();
    void load(const SystemObjectsRoundTrip::SavedRoundTrip& saved);

    std::vector<std::unique_ptr<SystemObjectsRoundTrip::OutputRoundTrip>> m_outputs;
    std::vector<std::unique_ptr<QTempIo>> m_sensors;
    // The project as saved.
    MyHouseLayout m_house;
    QAmbGroupObj m_group;
    std::vector<std::unique_ptr<QZoneObj>> m_zones;
    // The project as loaded.
    std::unique_ptr<MyHouseLayout> m_loadedHouse;
    std::unique_ptr<QAmbGroupObj> m_loadedGroup;
    std::vector<std::unique_ptr<QZoneObj>> m_loadedZones;
};

using SystemObjectsRoundTrip::ActionRecordRoundTrip;
using SystemObjectsRoundTrip::HouseRecordRoundTrip;
using SystemObjectsRoundTrip::OutputRoundTrip;
using SystemObjectsRoundTrip::SavedRoundTrip;
using SystemObjectsRoundTrip::SceneRecordRoundTrip;
using SystemObjectsRoundTrip::ZoneRecordRoundTrip;

void TestSystemObjectsRoundTrip::init()
{
    for (int i = 0; i < 4; ++i)
        m_outputs.push_back(std::make_unique<OutputRoundTrip>(QBaseIoDefs::TypeDimIo, i));
    for (int i = 0; i < 3; ++i)
        m_sensors.push_back(std::make_unique<QTempIo>(nullptr, i));

    // A house edited before the save: its ids do not start at 1.
    m_house.addnewFloor(QStringLiteral("scratch"));
    m_house.clearRoomList();
    const int ground = m_house.addnewFloor(QStringLiteral("Ground"))->getRoomId();
    const int first = m_house.addnewFloor(QStringLiteral("First"))->getRoomId();
    m_house.addnewRoom(QStringLiteral("Kitchen"), ground)->setImageXolm05(QStringLiteral("kitchen.png"));
    m_house.addnewRoom(QStringLiteral("Bedroom"), first)->setImageXolm05(QStringLiteral("bed.png"));
    m_house.addnewRoom(QStringLiteral("Hall"), ground);
    m_house.getRoomFloor(first)->setImageXolm05(QStringLiteral("first.png"));

    m_group.setName(QStringLiteral("Evening"));
    for (auto& output : m_outputs)
        m_group.addIoInList(output.get());
    const QExplicitlySharedDataPointer<MyTextItem> welcome = textRoundTrip(QStringLiteral("Welcome"));
    for (int s = 0; s < 2; ++s) {
        QAmbScene* scene = m_group.createZv2AmbianceScene();
        MyParamVoiceControl voice;
        voice.setUseVoiceControl(true);
        voice.setVoiceAssistantType(MyZvEnum::VA_SCENE);
        voice.setFriendlyName(QStringLiteral("Scene %1").arg(s));
        scene->setParamVoiceControl(voice);
        scene->setRoomId(s == 0 ? m_house.getRoomsInFloorList(ground).at(1) : first);

        MySceneItemData plain;
        plain.setAction(6);
        plain.setParam(quint8(50 + s), 0);
        plain.setData(3, 2);
        plain.setDelay(30);
        plain.setModeDelay(1);
        plain.setTempo(600);
        plain.setModeTempo(4);
        scene->setAmbianceData(0, plain);
        MySceneItemData text;
        text.setAction(18);
        text.setText(welcome); // both scenes share one text
        scene->setAmbianceData(1, text);
        MySceneItemData station;
        station.setAction(37);
        station.setIdStation(4 + s);
        scene->setAmbianceData(2, station);
        MySceneItemData dmx;
        dmx.setAction(71);
        dmx.setDmxValue(QByteArray::fromHex("ff80").append(char(s)));
        dmx.setDmxMask(0x07);
        scene->setAmbianceData(3, dmx);
    }

    // Zones numbered from a serial counter that the load does not repeat.
    for (int z = 0; z < 2; ++z) {
        auto zone = std::make_unique<QZoneObj>(quint32(100 + z));
        zone->setName(QStringLiteral("Zone %1").arg(z));
        zone->setImageXolm05(QStringLiteral("zone%1.png").arg(z));
        zone->setHideModeTemp(QParamSensor::ConfigModeTempMasks(QFlag(1 << z)));
        zone->setHideModeRegul(QParamSensor::ConfigModeRegulMasks(QFlag(0x10 << z)));
        zone->setRoomId(z == 0 ? ground : m_house.getRoomsInFloorList(first).at(0));
        zone->addTempIo(m_sensors.at(size_t(z)).get());
        zone->addTempIo(m_sensors.at(2).get());
        m_zones.push_back(std::move(zone));
    }

    // Items on the screen layout of the house.
    m_house.addRoomFloorInAbstractList();
    m_house.addIteminList(m_group.getAmbianceListItem(1), first);
    m_house.addIteminList(m_zones.at(0).get(), ground);
}

void TestSystemObjectsRoundTrip::cleanup()
{
    m_loadedHouse.reset();
    m_loadedGroup.reset();
    m_loadedZones.clear();
    m_zones.clear();
    m_house.clearRoomList();
    while (m_group.getAmbianceCount() > 0)
        m_group.deleteScene(m_group.getAmbianceListItem(0));
    while (m_group.getNumberOfIo() > 0)
        m_group.removeIo(0);
    m_sensors.clear();
    m_outputs.clear();
}

// As the project writer does: offsets assigned in writing order, references
// written as those offsets, blocks stored under their keys.
SavedRoundTrip TestSystemObjectsRoundTrip::save()
{
    SavedRoundTrip saved;
    saved.house.append({QStringLiteral("House"), 0, 0});
    int roomNumber = 1;
    for (int f = 0; f < m_house.getNumberOfFloor(); ++f) {
        MyRoomObject* floor = m_house.getFloorByOffset(f);
        saved.house.append({floor->getName(), f + 1, 0});
        m_house.zv2_setRoomObjectZv2Offset(floor->getRoomId(), saved.house.size() - 1);
        for (int id : m_house.getRoomsInFloorList(floor->getRoomId())) {
            saved.house.append({m_house.getRoomFloor(id)->getName(), f + 1, roomNumber++});
            m_house.zv2_setRoomObjectZv2Offset(id, saved.house.size() - 1);
        }
    }
    for (MyRoomObject* entry : m_house.getAllRoomFloorList())
        saved.blocks.insert(entry->getParamKey(), TestStreams::paramBlock(*entry));

    for (int s = 0; s < m_group.getAmbianceCount(); ++s) {
        QAmbScene* scene = m_group.getAmbianceListItem(s);
        scene->setZv2Offset(s + 1);
        SceneRecordRoundTrip record {scene->getName(), m_house.getZv2_roomOffset(scene->getRoomId()), {}};
        for (int i = 0; i < scene->getAmbianceDataCount(); ++i) {
            const MySceneItemData* item = scene->getSceneItemData(i);
            ActionRecordRoundTrip action;
            action.bytes = *item;
            action.bytes.setText({});
            action.bytes.setDmxValue({});
            if (item->getText()) {
                action.textIndex = saved.texts.indexOf(item->getText()->getCurrentText());
                if (action.textIndex < 0) {
                    saved.texts.append(item->getText()->getCurrentText());
                    action.textIndex = saved.texts.size() - 1;
                }
            }
            if (!item->getDmxValue().isEmpty()) {
                saved.dmx.append({item->getDmxValue(), item->getDmxMask()});
                action.dmxIndex = saved.dmx.size() - 1;
            }
            record.actions.append(action);
        }
        saved.scenes.append(record);
        saved.blocks.insert(scene->getAbsoluteAdr(), TestStreams::paramBlock(*scene));
    }

    for (size_t z = 0; z < m_zones.size(); ++z) {
        QZoneObj* zone = m_zones.at(z).get();
        zone->zv2_setOffset(int(z) + 1);
        ZoneRecordRoundTrip record {zone->getName(), m_house.getZv2_roomOffset(zone->getRoomId()), {}};
        for (QTempIo* sensor : zone->getTempIoList())
            record.sensors.append(int(std::find_if(m_sensors.begin(), m_sensors.end(),
                                                   [sensor](const auto& s) { return s.get() == sensor; })
                                      - m_sensors.begin()));
        saved.zones.append(record);
        saved.blocks.insert(zone->getParamKey(), TestStreams::paramBlock(*zone));
    }
    return saved;
}

// As the project reader does: floors first, then rooms, new ids; zones with
// new serials; each block handed to the object its key finds.
void TestSystemObjectsRoundTrip::load(const SavedRoundTrip& saved)
{
    m_loadedHouse = std::make_unique<MyHouseLayout>();
    for (int i = 0; i < saved.house.size(); ++i) {
        const HouseRecordRoundTrip& record = saved.house.at(i);
        if (record.floorNumber == 0 || record.roomNumber != 0)
            continue;
        MyRoomObject* floor = m_loadedHouse->addnewFloor(record.name);
        floor->setZv2_offset(i);
        floor->setZv2_FloorOffset(record.floorNumber);
    }
    for (int i = 0; i < saved.house.size(); ++i) {
        const HouseRecordRoundTrip& record = saved.house.at(i);
        if (record.roomNumber == 0)
            continue;
        const int floorId = m_loadedHouse->zv2_getFloorByFloorOffset(record.floorNumber);
        m_loadedHouse->addnewRoom(record.name, floorId)->setZv2_offset(i);
    }

    QList<QExplicitlySharedDataPointer<MyTextItem>> texts;
    for (const QString& text : saved.texts)
        texts.append(textRoundTrip(text));
    m_loadedGroup = std::make_unique<QAmbGroupObj>();
    for (auto& output : m_outputs)
        m_loadedGroup->addIoInList(output.get());
    for (int s = 0; s < saved.scenes.size(); ++s) {
        const SceneRecordRoundTrip& record = saved.scenes.at(s);
        auto* scene = new QAmbScene(m_loadedGroup.get());
        scene->setName(record.name);
        scene->setZv2Offset(s + 1);
        m_loadedGroup->appendScene(scene);
        scene->setRoomId(m_loadedHouse->getRoomIdByzv2Offset(record.roomOffset));
        for (int i = 0; i < record.actions.size(); ++i) {
            const ActionRecordRoundTrip& action = record.actions.at(i);
            MySceneItemData item = action.bytes;
            if (action.textIndex >= 0)
                item.setText(texts.at(action.textIndex));
            if (action.dmxIndex >= 0) {
                item.setDmxValue(saved.dmx.at(action.dmxIndex).first);
                item.setDmxMask(saved.dmx.at(action.dmxIndex).second);
            }
            scene->setAmbianceData(i, item);
        }
    }

    for (int z = 0; z < saved.zones.size(); ++z) {
        const ZoneRecordRoundTrip& record = saved.zones.at(z);
        auto zone = std::make_unique<QZoneObj>(quint32(500 + z));
        zone->setName(record.name);
        zone->zv2_setOffset(z + 1);
        zone->setRoomId(m_loadedHouse->getRoomIdByzv2Offset(record.roomOffset));
        for (int sensor : record.sensors)
            zone->addTempIo(m_sensors.at(size_t(sensor)).get());
        m_loadedZones.push_back(std::move(zone));
    }

    for (auto it = saved.blocks.cbegin(); it != saved.blocks.cend(); ++it) {
        const quint32 kind = it.key() & 0xFF000000;
        if (kind == 0xF4000000) {
            MyRoomObject* entry = m_loadedHouse->getRoomFloorByParamKey(it.key());
            QVERIFY2(entry, "a room block found no room");
            applyBlockRoundTrip(*entry, it.value());
        } else if (kind == 0xF7000000) {
            const auto zone = std::find_if(m_loadedZones.begin(), m_loadedZones.end(),
                                           [&it](const auto& z) { return z->getParamKey() == it.key(); });
            QVERIFY2(zone != m_loadedZones.end(), "a zone block found no zone");
            applyBlockRoundTrip(**zone, it.value());
        } else {
            QAmbScene* scene = nullptr;
            for (QAmbScene* candidate : m_loadedGroup->getAmbianceListItems()) {
                if (candidate->getAbsoluteAdr() == it.key())
                    scene = candidate;
            }
            QVERIFY2(scene, "a scene block found no scene");
            applyBlockRoundTrip(*scene, it.value());
        }
    }

    // The default screen layout, rebuilt from the loaded objects.
    m_loadedHouse->addRoomFloorInAbstractList();
    QAmbScene* second = m_loadedGroup->getAmbianceListItem(1);
    m_loadedHouse->addIteminList(second, second->getRoomId());
    m_loadedHouse->addIteminList(m_loadedZones.at(0).get(), m_loadedZones.at(0)->getRoomId());
}

void TestSystemObjectsRoundTrip::everyReferenceSurvives()
{
    const SavedRoundTrip saved = save();
    load(saved);
    if (QTest::currentTestFailed())
        return;

    // Rooms and floors: new ids, the same names, places and images.
    QCOMPARE(m_loadedHouse->getNumberOfFloor(), 2);
    QVERIFY(m_loadedHouse->getFloorByOffset(0)->getRoomId() != m_house.getFloorByOffset(0)->getRoomId());
    for (int f = 0; f < 2; ++f) {
        const MyRoomObject* before = m_house.getFloorByOffset(f);
        const MyRoomObject* after = m_loadedHouse->getFloorByOffset(f);
        QCOMPARE(after->getName(), before->getName());
        QCOMPARE(after->getImageXolm05(), before->getImageXolm05());
        const QList<int> roomsBefore = m_house.getRoomsInFloorList(before->getRoomId());
        const QList<int> roomsAfter = m_loadedHouse->getRoomsInFloorList(after->getRoomId());
        QCOMPARE(roomsAfter.size(), roomsBefore.size());
        for (int r = 0; r < roomsBefore.size(); ++r) {
            QCOMPARE(m_loadedHouse->getRoomFloor(roomsAfter.at(r))->getName(),
                     m_house.getRoomFloor(roomsBefore.at(r))->getName());
            QCOMPARE(m_loadedHouse->getRoomFloor(roomsAfter.at(r))->getImageXolm05(),
                     m_house.getRoomFloor(roomsBefore.at(r))->getImageXolm05());
        }
    }

    // Scenes: their rooms, their blocks, every item with its values.
    QCOMPARE(m_loadedGroup->getAmbianceCount(), 2);
    for (int s = 0; s < 2; ++s) {
        const QAmbScene* before = m_group.getAmbianceListItem(s);
        const QAmbScene* after = m_loadedGroup->getAmbianceListItem(s);
        QCOMPARE(after->getName(), before->getName());
        QCOMPARE(m_loadedHouse->getRoomFloor(after->getRoomId())->getName(),
                 m_house.getRoomFloor(before->getRoomId())->getName());
        QVERIFY(after->getParamVoiceControl() == before->getParamVoiceControl());
        QCOMPARE(after->getAmbianceDataCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const MySceneItemData* a = after->getSceneItemData(i);
            const MySceneItemData* b = before->getSceneItemData(i);
            QCOMPARE(a->getAction(), b->getAction());
            for (int p = 0; p < 4; ++p)
                QCOMPARE(a->getParam(p), b->getParam(p));
            for (int d = 0; d < 3; ++d)
                QCOMPARE(a->getData(d), b->getData(d));
            QCOMPARE(a->getDelay(), b->getDelay());
            QCOMPARE(a->getModeDelay(), b->getModeDelay());
            QCOMPARE(a->getTempo(), b->getTempo());
            QCOMPARE(a->getModeTempo(), b->getModeTempo());
            QCOMPARE(a->getIdStation(), b->getIdStation());
            QCOMPARE(a->getDmxValue(), b->getDmxValue());
            QCOMPARE(a->getDmxMask(), b->getDmxMask());
            QCOMPARE(bool(a->getText()), bool(b->getText()));
            if (a->getText())
                QCOMPARE(a->getText()->getCurrentText(), b->getText()->getCurrentText());
        }
    }
    // The text the two scenes shared is still one text.
    QCOMPARE(m_loadedGroup->getAmbianceListItem(0)->getSceneItemData(1)->getText().data(),
             m_loadedGroup->getAmbianceListItem(1)->getSceneItemData(1)->getText().data());

    // Zones: new serials, yet each block found its zone.
    for (size_t z = 0; z < 2; ++z) {
        const QZoneObj* before = m_zones.at(z).get();
        const QZoneObj* after = m_loadedZones.at(z).get();
        QVERIFY(after->getAbsAddr() != before->getAbsAddr());
        QCOMPARE(after->getImageXolm05(), before->getImageXolm05());
        QCOMPARE(after->getHideModeTemp(), before->getHideModeTemp());
        QCOMPARE(after->getHideModeRegul(), before->getHideModeRegul());
        QCOMPARE(after->getTempIoList(), before->getTempIoList());
        QCOMPARE(m_loadedHouse->getRoomFloor(after->getRoomId())->getName(),
                 m_house.getRoomFloor(before->getRoomId())->getName());
    }

    // The screen layout places the same objects in the same rooms.
    QCOMPARE(m_loadedHouse->getNumberOfAbstractItem(), m_house.getNumberOfAbstractItem());
    for (int i = 0; i < m_house.getNumberOfAbstractItem(); ++i) {
        const MyAbstractObject* before = m_house.getAbstractItem(i);
        const MyAbstractObject* after = m_loadedHouse->getAbstractItem(i);
        QCOMPARE(after->getType(), before->getType());
        const int roomBefore = m_house.getAbstractItemRoomId(i);
        const int roomAfter = m_loadedHouse->getAbstractItemRoomId(i);
        QCOMPARE(roomAfter == 0, roomBefore == 0);
        if (roomBefore != 0)
            QCOMPARE(m_loadedHouse->getRoomFloor(roomAfter)->getName(), m_house.getRoomFloor(roomBefore)->getName());
        if (before->getType() == MyAbstractObject::AbstractRoom)
            QCOMPARE(after->getRoomData()->getName(), before->getRoomData()->getName());
        if (before->getType() == MyAbstractObject::AbstractScene)
            QCOMPARE(after->getAmbData()->getName(), before->getAmbData()->getName());
        if (before->getType() == MyAbstractObject::AbstractZone)
            QCOMPARE(after->getZoneData()->getName(), before->getZoneData()->getName());
    }
}

AMBERVAULT_TEST_APPLESS(TestSystemObjectsRoundTrip)
#include "tst_systemobjectsroundtrip.moc"
