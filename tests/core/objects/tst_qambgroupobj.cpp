/*
 * Checks a group of outputs together with its scenes. The group keeps an ordered list of outputs
 * and a list of scenes, and a scene keeps one item for each output, matched purely by position.
 * Adding or removing an output through the group therefore has to change the items of its scenes
 * at the same index, while replacing an output leaves them alone. The later tests cover generated
 * scene names, addresses, and the versioned parameter block that stores a scene's voice control
 * settings.
 */
#include "core/objects/qambgroupobj.h"

#include "core/io/qbaseio.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambscene.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// An output of a given I/O type, with no module.
class OutputQAmbGroupObj : public QBaseIo
{
public:
    // The output hands a null module to its base, so a test can create it on the stack with just a
    // type, a number and a name.
    OutputQAmbGroupObj(QBaseIoDefs::TypeIo type, int number, const QString& name)
        : QBaseIo(nullptr, type, number)
    {
        setIoName(name);
    }

    // The status functions give fixed answers; the tests here depend on the type, the name and the
    // identity of an output.
    bool getIconStatus() const override { return false; }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override {}
};

// The actions of a scene's items, in order.
QList<int> actionsQAmbGroupObj(const QAmbScene* scene)
{
    // The action serves as a tag that tells which item sits at which position after the list has
    // changed.
    QList<int> actions;
    for (int i = 0; i < scene->getAmbianceDataCount(); ++i)
        actions.append(scene->getSceneItemData(i)->getAction());
    return actions;
}

// Gives item i of the scene the action base + i.
void numberItemsQAmbGroupObj(QAmbScene* scene, int base)
{
    // With base 10 and three items the actions become 10, 11 and 12. The cast to quint8 would wrap
    // above 255, so bases stay small.
    for (int i = 0; i < scene->getAmbianceDataCount(); ++i)
        scene->getSceneItemData(i)->setAction(quint8(base + i));
}

// Writes a parameter block by hand: first the four-byte version, then whatever the callback adds.
// This allows old, future and damaged blocks to be built.
QByteArray voiceBlockQAmbGroupObj(qint32 version, const std::function<void(QDataStream&)>& fields)
{
    return TestStreams::written([&](QDataStream& out) {
        out << version;
        fields(out);
    });
}

// Builds a complete voice setting in one expression for the tests that write or compare one.
MyParamVoiceControl voiceQAmbGroupObj(bool use, MyZvEnum::VoiceAssistType type, const QString& name)
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(use);
    voice.setVoiceAssistantType(type);
    voice.setFriendlyName(name);
    return voice;
}

} // namespace

class TestQAmbGroupObj : public QObject
{
    Q_OBJECT

private slots:
    void newGroupAndScene();
    void displayByteAndImages();
    void sceneWithoutOutputs();
    void itemsFollowTheOutputs();
    void removeOutputOutOfRange();
    void outputListedTwice();
    void replaceOutput();
    void sceneNames();
    void sceneNamesDoNotRepeatAfterADeletion();
    void deleteScene();
    void sceneItemsByPosition();
    void sceneAddresses();
    void paramBlockRoundTrip();
    void paramBlockVersions_data();
    void paramBlockVersions();
};

void TestQAmbGroupObj::newGroupAndScene()
{
    QAmbGroupObj group;
    QCOMPARE(group.getAmbianceCount(), 0);
    QCOMPARE(group.getNumberOfIo(), 0);
    QCOMPARE(int(group.getGraph()), 0);
    QCOMPARE(group.getZv2Offset(), 0);
    QVERIFY(group.getName().isEmpty());
    QCOMPARE(group.getNodeIcon(true), QStringLiteral(":/Icons/AmbIco"));
    // A position outside the list gives a null pointer, for scenes and outputs alike, so callers
    // have to test the result.
    QVERIFY(!group.getAmbianceListItem(0));
    QVERIFY(!group.getAmbianceOutput(-1));

    // The scene refers to its group. Declared after it, the scene is destroyed first and never
    // outlives the group.
    QAmbScene scene(&group);
    QCOMPARE(scene.getName(), QStringLiteral("New scene"));
    QCOMPARE(scene.getParentAmbianceGroup(), &group);
    QCOMPARE(int(scene.getGraph()), 0);
    QCOMPARE(scene.getNodeIcon(false), QStringLiteral(":/Icons/SceneIco"));
    QVERIFY(scene.getImageXolm05().isEmpty());
    QVERIFY(!scene.getParamVoiceControl().getUseVoiceControl());
    const auto map = scene.getConditionMap();
    QCOMPARE(map.size(), 2);
    QCOMPARE(int(map.value(QStringLiteral("Same atmosphere"))), 14);
    QCOMPARE(int(map.value(QStringLiteral("Diff. atmosphere"))), 15);
    // The scene is not in the group's list until the caller appends it.
    QCOMPARE(group.getAmbianceCount(), 0);
}

void TestQAmbGroupObj::displayByteAndImages()
{
    QAmbGroupObj group;
    // The top bit of the graph byte holds the expanded state and the lower bits keep their value:
    // 0x05 becomes 0x85 when expanded and returns to 0x05 when collapsed.
    group.setGraph(0x05);
    group.setExpand(true);
    QCOMPARE(int(group.getGraph()), 0x85);
    QVERIFY(group.isExpand());
    group.setExpand(false);
    QCOMPARE(int(group.getGraph()), 0x05);
    QVERIFY(!group.isExpand());

    group.setImage(3, 9);
    // Images have positions 0 to 3. Writes to 4 and -1 are ignored, and reading there gives 0.
    group.setImage(4, 7);
    group.setImage(-1, 7);
    QCOMPARE(int(group.getImage(3)), 9);
    QCOMPARE(int(group.getImage(4)), 0);
    QCOMPARE(int(group.getImage(-1)), 0);

    QAmbScene scene(&group);
    // Unlike the other positions, the first image of a new scene is already set.
    QCOMPARE(int(scene.getImage(0)), 118);
    QCOMPARE(int(scene.getImage(1)), 0);
    QCOMPARE(int(scene.getImage(2)), 0);
    QCOMPARE(int(scene.getImage(3)), 0);
    scene.setImage(4, 7);
    QCOMPARE(int(scene.getImage(4)), 0);
    scene.setImage(2, 33);
    QCOMPARE(int(scene.getImage(2)), 33);
}

void TestQAmbGroupObj::sceneWithoutOutputs()
{
    QAmbGroupObj group;
    // The group had no outputs when the scene was created, so the scene has no items and even
    // position 0 is out of range.
    QAmbScene* scene = group.createZv2AmbianceScene();
    QCOMPARE(scene->getAmbianceDataCount(), 0);
    QTest::ignoreMessage(QtWarningMsg, "Error: MySceneItemData not found out of range 0");
    QVERIFY(!scene->getSceneItemData(0));
    // The pattern pins just the start of the message, so the test does not depend on what follows
    // it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Ambiance data not found in scene "));
    scene->setAmbianceData(0, MySceneItemData());
}

void TestQAmbGroupObj::itemsFollowTheOutputs()
{
    OutputQAmbGroupObj o0(QBaseIoDefs::TypeTorIo, 0, QStringLiteral("A"));
    OutputQAmbGroupObj o1(QBaseIoDefs::TypeTorIo, 1, QStringLiteral("B"));
    OutputQAmbGroupObj o2(QBaseIoDefs::TypeTorIo, 2, QStringLiteral("C"));
    OutputQAmbGroupObj o3(QBaseIoDefs::TypeTorIo, 3, QStringLiteral("D"));

    QAmbGroupObj group;
    group.addIoInList(&o0);
    group.addIoInList(&o1);
    group.addIoInList(&o2);
    // A scene created after the outputs starts with an item for each of them, three here.
    QAmbScene* first = group.createZv2AmbianceScene();
    QAmbScene* second = group.createZv2AmbianceScene();
    QCOMPARE(first->getAmbianceDataCount(), 3);
    numberItemsQAmbGroupObj(first, 10);
    numberItemsQAmbGroupObj(second, 20);

    // A new output: every scene gets a default item for it.
    group.addIoInList(&o3);
    // The parentheses around the braced list keep its commas from splitting the arguments of the
    // QCOMPARE macro.
    QCOMPARE(actionsQAmbGroupObj(first), (QList<int> {10, 11, 12, 0}));
    QCOMPARE(actionsQAmbGroupObj(second), (QList<int> {20, 21, 22, 0}));
    // The item added afterwards must also point back to its own scene.
    QCOMPARE(second->getSceneItemData(3)->getScene(), second);
    // QCOMPARE wants both sides to have the same type, hence the cast from the derived class to
    // QBaseIo.
    QCOMPARE(group.getAmbianceOutput(3), static_cast<QBaseIo*>(&o3));
    QCOMPARE(first->getAmbianceOutput(3), static_cast<QBaseIo*>(&o3));
    QCOMPARE(first->getAmbianceOutputs().size(), 4);

    // Removing output 1 removes item 1 of every scene; the later ones move up.
    QVERIFY(group.removeIo(1));
    QCOMPARE(group.getAmbianceOutputs(), (QList<QBaseIo*> {&o0, &o2, &o3}));
    // 11 belonged to the removed output. If a scene missed the removal, its later items would be
    // applied to the wrong outputs.
    QCOMPARE(actionsQAmbGroupObj(first), (QList<int> {10, 12, 0}));
    QCOMPARE(actionsQAmbGroupObj(second), (QList<int> {20, 22, 0}));
    QVERIFY(group.isInAmbianceGroup(&o2));
    QVERIFY(!group.isIoinList(&o1));

    // A negative position removes nothing and still answers true.
    QVERIFY(group.removeIo(-1));
    // The count is the real check here, because the returned true says nothing about whether an
    // output was removed.
    QCOMPARE(group.getNumberOfIo(), 3);
    QCOMPARE(first->getAmbianceDataCount(), 3);
}

void TestQAmbGroupObj::removeOutputOutOfRange()
{
    OutputQAmbGroupObj o0(QBaseIoDefs::TypeTorIo, 0, QStringLiteral("A"));
    QAmbGroupObj group;
    for (int i = 0; i < 3; ++i)
        group.addIoInList(&o0);
    // The same output may be listed several times. Each listing counts as a position of its own
    // with its own item, so the scene gets three.
    QAmbScene* scene = group.createZv2AmbianceScene();

    // With three outputs the last valid position is 2. A position that is too high answers false
    // with a warning, unlike a negative one, which answers true.
    QTest::ignoreMessage(QtWarningMsg, "Can't delete io, offset out of range 3");
    QVERIFY(!group.removeIo(3));
    QCOMPARE(group.getNumberOfIo(), 3);
    QCOMPARE(scene->getAmbianceDataCount(), 3);
}

void TestQAmbGroupObj::outputListedTwice()
{
    OutputQAmbGroupObj a(QBaseIoDefs::TypeTorIo, 0, QStringLiteral("A"));
    OutputQAmbGroupObj b(QBaseIoDefs::TypeTorIo, 1, QStringLiteral("B"));
    OutputQAmbGroupObj c(QBaseIoDefs::TypeTorIo, 2, QStringLiteral("C"));
    QAmbGroupObj group;
    // The casts give the elements one common type, which the braced list in a range for needs in
    // order to be deduced.
    for (QBaseIo* io : {static_cast<QBaseIo*>(&a), static_cast<QBaseIo*>(&b), static_cast<QBaseIo*>(&a),
                        static_cast<QBaseIo*>(&c)})
        group.addIoInList(io);
    QAmbScene* s1 = group.createZv2AmbianceScene();
    QAmbScene* s2 = group.createZv2AmbianceScene();
    // The output order is a, b, a, c, so in this scene the output a owns the items 10 and 12.
    numberItemsQAmbGroupObj(s1, 10);
    numberItemsQAmbGroupObj(s2, 20);

    // Replacing touches only the first position.
    group.replaceIo(&a, &c);
    QCOMPARE(group.getAmbianceOutputs(), (QList<QBaseIo*> {&c, &b, &a, &c}));
    // The first c is now at position 0, so this puts a back there and restores the order a, b, a,
    // c for the removal that follows.
    group.replaceIo(&c, &a);

    // Removing by object removes both positions and both items of every scene.
    QVERIFY(group.removeIo(static_cast<QBaseIo*>(&a)));
    QCOMPARE(group.getAmbianceOutputs(), (QList<QBaseIo*> {&b, &c}));
    // Positions 0 and 2 are gone, which leaves 11 for b and 13 for c. A loop that removes while
    // counting up must not skip the entry that moves into the freed place.
    QCOMPARE(actionsQAmbGroupObj(s1), (QList<int> {11, 13}));
    QCOMPARE(actionsQAmbGroupObj(s2), (QList<int> {21, 23}));

    // An output the group does not hold: nothing, and still true.
    QVERIFY(group.removeIo(static_cast<QBaseIo*>(&a)));
    // The list is unchanged, so the true returned above means that the output is absent now, not
    // that one was removed.
    QCOMPARE(group.getNumberOfIo(), 2);
}

void TestQAmbGroupObj::replaceOutput()
{
    OutputQAmbGroupObj relay(QBaseIoDefs::TypeTorIo, 0, QStringLiteral("Relay"));
    OutputQAmbGroupObj otherRelay(QBaseIoDefs::TypeTorIo, 1, QStringLiteral("Relay 2"));
    OutputQAmbGroupObj stranger(QBaseIoDefs::TypeTorIo, 2, QStringLiteral("Relay 3"));
    OutputQAmbGroupObj dimmer(QBaseIoDefs::TypeDimIo, 0, QStringLiteral("Dimmer"));
    QAmbGroupObj group;
    group.setName(QStringLiteral("Hall"));
    group.addIoInList(&relay);
    QAmbScene* scene = group.createZv2AmbianceScene();
    // This mark shows at the end whether the item survived the replacement.
    scene->getSceneItemData(0)->setAction(5);

    // An output may be replaced only by one of the same I/O type. A relay and a dimmer differ, so
    // the list must stay as it was.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Relay.*\\( 1 \\) does not have the same type as.*Dimmer"));
    group.replaceIo(&relay, &dimmer);
    QCOMPARE(group.getAmbianceOutput(0), static_cast<QBaseIo*>(&relay));

    // The output to be replaced has to be in the group; otherwise the group warns, naming the
    // output and itself, and changes nothing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Relay 3.*does not belong to.*Hall"));
    group.replaceIo(&stranger, &otherRelay);
    QCOMPARE(group.getAmbianceOutput(0), static_cast<QBaseIo*>(&relay));

    // A null on either side is ignored, and the old output keeps its place.
    group.replaceIo(nullptr, &otherRelay);
    group.replaceIo(&relay, nullptr);
    QCOMPARE(group.getAmbianceOutput(0), static_cast<QBaseIo*>(&relay));

    // A valid replacement swaps the pointer at the same position. The scene's item is not created
    // anew, so its action is still 5.
    group.replaceIo(&relay, &otherRelay);
    QCOMPARE(group.getAmbianceOutput(0), static_cast<QBaseIo*>(&otherRelay));
    QCOMPARE(int(scene->getSceneItemData(0)->getAction()), 5);
}

void TestQAmbGroupObj::sceneNames()
{
    QAmbGroupObj group;
    group.setName(QStringLiteral("Kitchen"));
    // A generated name consists of the group's name, the word Scene and a number that starts at 1.
    QCOMPARE(group.createZv2AmbianceScene()->getName(), QStringLiteral("Kitchen - Scene #1"));
    QCOMPARE(group.createZv2AmbianceScene()->getName(), QStringLiteral("Kitchen - Scene #2"));
    QAmbScene* third = group.createZv2AmbianceScene();
    QCOMPARE(third->getName(), QStringLiteral("Kitchen - Scene #3"));
    // New scenes are appended, so the third one is found at position 2.
    QCOMPARE(group.getAmbianceListItem(2), third);
    QCOMPARE(group.getAmbianceCount(), 3);

    QAmbGroupObj hall;
    hall.setName(QStringLiteral("Hall"));
    QAmbScene* only = hall.createZv2AmbianceScene();
    QCOMPARE(only->getName(), QStringLiteral("Hall - Scene #1"));
    // With its only scene deleted, the group is empty and numbering starts at 1 again.
    QVERIFY(hall.deleteScene(only));
    QCOMPARE(hall.createZv2AmbianceScene()->getName(), QStringLiteral("Hall - Scene #1"));
}

void TestQAmbGroupObj::sceneNamesDoNotRepeatAfterADeletion()
{
    QAmbGroupObj group;
    group.setName(QStringLiteral("Hall"));
    // The pointer is kept to delete the first scene, which leaves one scene whose name already
    // uses number 2.
    QAmbScene* first = group.createZv2AmbianceScene();
    group.createZv2AmbianceScene(); // Hall - Scene #2
    QVERIFY(group.deleteScene(first));

    // Counting alone would give #2 again.
    QCOMPARE(group.createZv2AmbianceScene()->getName(), QStringLiteral("Hall - Scene #3"));
    // Two scenes remain before this call, #2 and #3. Counting on from two gives #3, which is
    // taken, so the next free number is 4.
    QCOMPARE(group.createZv2AmbianceScene()->getName(), QStringLiteral("Hall - Scene #4"));

    // A name the user changed frees its number.
    QAmbGroupObj other;
    other.setName(QStringLiteral("Porch"));
    QAmbScene* renamed = other.createZv2AmbianceScene();
    renamed->setName(QStringLiteral("Evening"));
    QAmbScene* second = other.createZv2AmbianceScene();
    // One scene exists, so the new one gets number 2, even though no scene is called #1 any more.
    QCOMPARE(second->getName(), QStringLiteral("Porch - Scene #2"));
}

void TestQAmbGroupObj::deleteScene()
{
    QAmbGroupObj group;
    QAmbGroupObj otherGroup;
    QAmbScene* mine = group.createZv2AmbianceScene();
    QAmbScene* foreign = otherGroup.createZv2AmbianceScene();
    // A group deletes just the scenes in its own list. One that belongs to another group is
    // refused and stays where it is.
    QVERIFY(!group.deleteScene(foreign));
    QCOMPARE(otherGroup.getAmbianceCount(), 1);
    // A null scene is refused in the same way, with false as the answer.
    QVERIFY(!group.deleteScene(nullptr));

    // appendScene answers the position.
    QCOMPARE(group.appendScene(new QAmbScene(&group)), 1);
    // The appended scene has to survive this, which is why one entry is still expected in the
    // list.
    QVERIFY(group.deleteScene(mine));
    QCOMPARE(group.getAmbianceCount(), 1);
    QCOMPARE(group.getAmbianceListItems().size(), 1);
}

void TestQAmbGroupObj::sceneItemsByPosition()
{
    OutputQAmbGroupObj o0(QBaseIoDefs::TypeTorIo, 0, QStringLiteral("A"));
    QAmbGroupObj group;
    // Listing one output twice is a short way to get a scene with two items.
    group.addIoInList(&o0);
    group.addIoInList(&o0);
    QAmbScene* scene = group.createZv2AmbianceScene();

    MySceneItemData edited;
    edited.setAction(18);
    // The value 3 goes to position 2, which getParam2 reads back below.
    edited.setParam(3, 2);
    edited.setModeDelay(1);
    edited.setDelay(30);
    edited.setIdStation(4);
    // The scene takes over the values of the edited item at position 1. The local object stays
    // separate from the one that the scene holds.
    scene->setAmbianceData(1, edited);
    MySceneItemData* item = scene->getSceneItemData(1);
    QCOMPARE(int(item->getAction()), 18);
    QCOMPARE(int(item->getParam2()), 3);
    QCOMPARE(int(item->getDelay()), 30);
    QCOMPARE(item->getIdStation(), 4);
    // The neighbouring item must not have been touched.
    QCOMPARE(int(scene->getSceneItemData(0)->getAction()), 0);

    QTest::ignoreMessage(QtWarningMsg, "Error: MySceneItemData not found out of range -1");
    QVERIFY(!scene->getSceneItemData(-1));

    // Items can be removed and added one by one; positions outside are ignored.
    scene->removeItemSceneData(5);
    scene->removeItemSceneData(-1);
    QCOMPARE(actionsQAmbGroupObj(scene), (QList<int> {0, 18}));
    // Removing the first item moves 18 to position 0, and the new default item is appended behind
    // it. These calls act on the scene alone, so other code that uses them must change the group's
    // output list to match.
    scene->removeItemSceneData(0);
    scene->createAmbSceneData();
    QCOMPARE(int(scene->getSceneItemData(0)->getAction()), 18);
    QCOMPARE(int(scene->getSceneItemData(1)->getAction()), 0);
}

void TestQAmbGroupObj::sceneAddresses()
{
    QAmbGroupObj group;
    QAmbScene scene(&group);
    scene.setName(QStringLiteral("Dinner"));
    scene.setZv2Offset(42);
    // The address joins the top byte 0xFB with the offset: 42 is 0x2A, which gives 0xFB00002A. The
    // string forms leave the top byte out.
    QCOMPARE(scene.getAbsoluteAdr(), quint32(0xFB00002A));
    QCOMPARE(scene.zv2_getOffset(), 42);
    QCOMPARE(scene.getAbsoluteAdrInString(true), QStringLiteral("0x00002a"));
    QCOMPARE(scene.getAbsoluteAdrInString(false), QStringLiteral("42"));
    QCOMPARE(scene.getLocaleAdrInString(true), QStringLiteral("0x00002a"));
    QCOMPARE(scene.getNameWithAddress(true, false, true), QStringLiteral("Dinner [42]"));
    QCOMPARE(scene.getNameWithAddress(false, true, false), QStringLiteral("Dinner [0x00002a]"));
    // Both pairs of offset functions work on one value: what one pair sets, the other reads.
    scene.zv2_setOffset(7);
    QCOMPARE(scene.getZv2Offset(), 7);
    scene.setRoomId(12);
    QCOMPARE(scene.getRoomId(), 12);
}

void TestQAmbGroupObj::paramBlockRoundTrip()
{
    QAmbGroupObj group;
    QAmbScene source(&group);
    source.setParamVoiceControl(voiceQAmbGroupObj(true, MyZvEnum::VA_LIGHT, QStringLiteral("Dinner lights")));
    const QByteArray block = TestStreams::paramBlock(source);
    // The block begins with its version, and the current writer uses 2.
    QCOMPARE(block.left(4), TestStreams::int32Bytes(2));

    QAmbScene target(&group);
    QDataStream in(block);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reaching the end shows that the reader consumes exactly what the writer produced. Leftover
    // bytes would shift whatever is read next from a longer stream.
    QVERIFY(in.atEnd());
    QVERIFY(target.getParamVoiceControl() == source.getParamVoiceControl());
}

void TestQAmbGroupObj::paramBlockVersions_data()
{
    QTest::addColumn<QByteArray>("block");
    // Rows with applied set to false end early in the test, so their use, type and name are just
    // placeholders.
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("use");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    const MyParamVoiceControl voice = voiceQAmbGroupObj(true, MyZvEnum::VA_LIGHT, QStringLiteral("Bar"));
    const QString fieldsLost = QStringLiteral("deSerializeParam Unable to extract Scene param NG");
    // The first form keeps the scene's own assistant type (VA_SWITCH below).
    QTest::newRow("version 1") << voiceBlockQAmbGroupObj(1, [](QDataStream& out) {
        // Version 1 holds a one-byte flag and a name, and the flag value 2 is expected to read as
        // true.
        out << qint8(2) << QStringLiteral("Bar");
    }) << true << true << int(MyZvEnum::VA_SWITCH) << "Bar" << int(QDataStream::Ok) << QString();
    QTest::newRow("version 3, no bytes after the count") << voiceBlockQAmbGroupObj(3, [voice](QDataStream& out) {
        out << voice << qint32(0);
    }) << true << true << int(MyZvEnum::VA_LIGHT) << "Bar" << int(QDataStream::Ok) << QString();
    // In version 3 a count follows the voice settings. That many bytes are skipped, so the three
    // extra ones must not remain in the stream.
    QTest::newRow("version 3 with bytes dropped") << voiceBlockQAmbGroupObj(3, [voice](QDataStream& out) {
        out << voice << qint32(3);
        out.writeRawData("abc", 3);
    }) << true << true << int(MyZvEnum::VA_LIGHT) << "Bar" << int(QDataStream::Ok) << QString();
    // The voice settings are complete here, but the count promises 50 bytes and three follow. The
    // read fails as a whole, so the settings must not be applied.
    QTest::newRow("version 3, count past the end") << voiceBlockQAmbGroupObj(3, [voice](QDataStream& out) {
        out << voice << qint32(50);
        out.writeRawData("abc", 3);
    }) << false << false << 0 << "" << int(QDataStream::ReadPastEnd) << fieldsLost;
    // The flag is present but the name is missing.
    QTest::newRow("version 1 cut") << voiceBlockQAmbGroupObj(1, [](QDataStream& out) { out << qint8(1); })
                                   << false << false << 0 << "" << int(QDataStream::ReadPastEnd) << fieldsLost;
    // Four bytes follow the version, too few for a whole voice setting.
    QTest::newRow("version 2 cut") << voiceBlockQAmbGroupObj(2, [](QDataStream& out) { out << qint32(1); })
                                   << false << false << 0 << "" << int(QDataStream::ReadPastEnd) << fieldsLost;
    // An unknown version marks the stream corrupt, so no outer reader goes on mid-record.
    QTest::newRow("version 4") << voiceBlockQAmbGroupObj(4, [voice](QDataStream& out) { out << voice; })
                               << false << false << 0 << "" << int(QDataStream::ReadCorruptData)
                               << "Version of Scene param NG not handled for \"Supper\"";
    // Two bytes cannot hold the four-byte version, so this fails before a version can be chosen.
    QTest::newRow("no version") << QByteArray::fromHex("0000") << false << false << 0 << ""
                                << int(QDataStream::ReadPastEnd)
                                << "deSerializeParam Unable to extract version of scene param NG";
}

void TestQAmbGroupObj::paramBlockVersions()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, applied);
    QFETCH(bool, use);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, warning);

    QAmbGroupObj group;
    QAmbScene scene(&group);
    scene.setName(QStringLiteral("Supper"));
    // These settings differ from those in the rows in the flag and the name, so it is visible
    // whether a block was applied.
    const MyParamVoiceControl before = voiceQAmbGroupObj(false, MyZvEnum::VA_SWITCH, QString());
    scene.setParamVoiceControl(before);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    // The stream format is fixed, so reading does not vary with the Qt version that the test is
    // built against.
    in.setVersion(QDataStream::Qt_5_15);
    scene.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    // After a failed read the scene must still have its earlier settings. The remaining checks
    // concern applied blocks, so the test stops here.
    if (!applied) {
        QVERIFY(scene.getParamVoiceControl() == before);
        return;
    }
    QCOMPARE(scene.getParamVoiceControl().getUseVoiceControl(), use);
    QCOMPARE(int(scene.getParamVoiceControl().getVoiceAssistantType()), type);
    QCOMPARE(scene.getParamVoiceControl().getFriendlyName(), name);
    // For the row with dropped bytes this proves that the three unknown bytes were skipped too.
    QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestQAmbGroupObj)
#include "tst_qambgroupobj.moc"
