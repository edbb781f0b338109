/*
 * Translates the pictures of project objects between image numbers, which the project file keeps,
 * and keys of the images database. Each picture is wrapped in a slot of getters and setters, so
 * one walk, visitPictures, serves I/Os, variables, memos, rooms and clocks, and the Pass value
 * decides what happens to a slot. Converting to keys looks up the file name built from the number.
 * Writing back first resolves the keys without touching the project, then sets the numbers. Two
 * maps cache the answers, so a picture shared by many objects is not queried for each of them.
 */
#include "core/images/mydbutils.h"

#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

// One picture of one object: its image number and its database key.
struct myDbUtils::PictureSlot {
    std::function<int()> number;
    std::function<void(int)> setNumber;
    // A key of 1 or more refers to a database row; 0 and below mean no image.
    std::function<int()> key;
    std::function<void(int)> setKey;
    std::function<QString()> owner;   // names the object in a warning
};

namespace myDbUtilsDetail {

using Slot = myDbUtils::PictureSlot;

// The kind and name of an object, for a warning that must say which one.
QString owner(const char* kind, const QString& name)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind), name);
}

// Slot i of an object with getImage(i)/setImage(n, i)/getImageDbIdx(i)/setImageDbIdx(k, i).
template <typename Object>
Slot indexedSlot(Object* object, int index, std::function<QString()> owner)
{
    // The lambdas hold the bare object pointer, so a slot must not outlive its object; handle uses
    // it at once and stores nothing. The setter narrows the number to 16 bits, which is why
    // imageNumber accepts nothing above 65535.
    return Slot {[object, index]() { return int(object->getImage(index)); },
                 [object, index](int number) { object->setImage(quint16(number), index); },
                 [object, index]() { return object->getImageDbIdx(index); },
                 [object, index](int key) { object->setImageDbIdx(key, index); }, std::move(owner)};
}

// A room has a single picture, so its accessors take no index.
Slot roomSlot(MyRoomObject* room)
{
    return Slot {[room]() { return room->getIdPicture(); }, [room](int number) { room->setIdPicture(number); },
                 [room]() { return room->getImageDbIdx(); }, [room](int key) { room->setImageDbIdx(key); },
                 [room]() { return owner("floor or room", room->getName()); }};
}

bool isOlderTouchScreen(const QBaseModule* module)
{
    return module->getModuleType() == QBaseModuleDefs::XOLM02 || module->getModuleType() == QBaseModuleDefs::XOLM04;
}

} // namespace myDbUtilsDetail

using namespace myDbUtilsDetail;

myDbUtils::myDbUtils(MyObxManager* project, ObxDbImagesManager& images)
    : m_project(project)
    , m_images(images)
{
}

QString myDbUtils::imageFileName(int number)
{
    // A negative number keeps its sign inside the zeros: -1 gives "00-1".
    return QString::number(number).rightJustified(4, QLatin1Char('0')) + QStringLiteral(".png");
}

// Reverse of imageFileName, reading only what precedes the first dot: "0012.png" gives 12 and
// "12345.png" gives 12345. "12.png" (too short), "00-1.png" (a sign) and "70000.png" (above 65535)
// give -1.
int myDbUtils::imageNumber(const QString& imageName)
{
    const QString digits = imageName.section(QLatin1Char('.'), 0, 0);
    if (digits.size() < 4)
        return -1;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    // A long run of digits passes the loop above but overflows the conversion; ok is then false
    // and the result is -1.
    bool ok = false;
    const uint number = digits.toUInt(&ok);
    return ok && number <= 0xFFFF ? int(number) : -1;
}

// Shared by all instances and not reset here: counts each lookup and each skip, an I/O skipped as
// a whole counting once for its four pictures.
quint64 myDbUtils::s_examined = 0;

void myDbUtils::convertZv2ImagetoDbImage()
{
    visitPictures(Pass::ToKeys);
}

void myDbUtils::convertZv2ImagetoDbImage(const Objects& objects)
{
    if (m_project)
        visitPictures(Pass::ToKeys, objects);
}

// Works in two passes so that a database error cannot leave the project half converted:
// ResolveKeys only fills m_imageOfKey, and one failure ends the work before any number is set.
// ToNumbers then visits the same slots and is answered from that map.
void myDbUtils::setImgNumInObx()
{
    m_databaseError.clear();
    // Forgets earlier answers, including failed ones, so that the keys are read afresh from the
    // database.
    m_imageOfKey.clear();
    visitPictures(Pass::ResolveKeys);
    if (databaseFailed()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydbutils The images database cannot be").noquote()
            << "The images database cannot be read, every picture number is kept:" << m_databaseError;
        return;
    }
    visitPictures(Pass::ToNumbers);
}

// Gathers the objects of the whole project for the walk. The lists may hold null entries, which
// visitPictures skips.
myDbUtils::Objects myDbUtils::projectObjects() const
{
    Objects objects;
    objects.modules = m_project->getModuleList();
    objects.variables = m_project->getVariableList();
    objects.memos.reserve(m_project->getMemoCount());
    for (int i = 0; i < m_project->getMemoCount(); ++i)
        objects.memos.append(m_project->getMemo(i));
    objects.rooms = m_project->getHouseLayoutRef().getAllRoomFloorList();
    objects.clocks = m_project->getClockList();
    return objects;
}

void myDbUtils::visitPictures(Pass pass)
{
    if (m_project)
        visitPictures(pass, projectObjects());
}

void myDbUtils::visitPictures(Pass pass, const Objects& objects)
{
    const bool toKeys = pass == Pass::ToKeys;

    for (QBaseModule* module : objects.modules) {
        if (!module)
            continue;
        // The key of slot 0 is tested once, before the four lookups, so the key it receives there
        // does not stop slots 1 to 3. If its image is not found the key stays 0 and the next
        // conversion tries all four again.
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io)
                continue;
            // An I/O whose first picture has its key already keeps all four.
            if (toKeys && io->getImageDbIdx(0) != 0) {
                ++s_examined;
                continue;
            }
            for (int slot = 0; slot < 4; ++slot)
                handle(pass, indexedSlot(io, slot, [io]() {
                           return owner("I/O", io->getNameWithAddress(false, true, false));
                       }));
        }
    }
    // Variables, memos and clocks: a picture whose key is set keeps it.
    const auto handleUnlessKeyed = [&](const Slot& slot) {
        // Only the conversion to keys skips keyed slots; the two write-back passes need every
        // slot.
        if (!toKeys || slot.key() == 0)
            handle(pass, slot);
        else
            ++s_examined;
    };
    for (QVarObj* variable : objects.variables) {
        if (!variable)
            continue;
        for (int slot = 0; slot < 2; ++slot)
            handleUnlessKeyed(
                indexedSlot(variable, slot, [variable]() {
                return owner("variable", variable->getNameWithAddress(false, true, false));
            }));
    }
    for (QMemoObj* memo : objects.memos) {
        if (!memo)
            continue;
        for (int slot = 0; slot < 2; ++slot)
            handleUnlessKeyed(indexedSlot(memo, slot, [memo]() {
                return owner("memo", memo->getNameWithAddress(false, true, false));
            }));
    }
    if (toKeys)
        m_unknownRoomPictures.clear();
    // A floor or room left without a key gets the default picture when the
    // numbers are written back: the conversion lists them.
    const auto handleRoom = [&](MyRoomObject* room) {
        const Slot slot = roomSlot(room);
        if (!toKeys) {
            // Unlike the other objects, a room is looked up by its number even when it already has
            // a key. If that lookup fails, the old key stays, and the room is listed only when
            // this key yields no image name either.
            handle(pass, slot);
        } else if (!lookUpKey(slot) && imageOfKey(slot.key()).name.isEmpty()) {
            m_unknownRoomPictures.append(
                {room->getName(), room->getTypeOfRoom() == MyZvEnum::EntryFloor, slot.number()});
        }
    };
    for (MyRoomObject* room : objects.rooms) {
        if (room)
            handleRoom(room);
    }
    for (QBaseModule* module : objects.modules) {
        // The cast gives null for a null module too, so the test below covers both. These screens
        // carry floors and rooms in a layout of their own, outside objects.rooms.
        auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(module);
        if (!screen || !isOlderTouchScreen(module))
            continue;
        for (MyRoomObject* room : screen->getScreenLayout().getAllRoomFloorList())
            handleRoom(room);
    }
    for (QHorlObj* clock : objects.clocks) {
        if (clock)
            handleUnlessKeyed(indexedSlot(clock, 0, [clock]() { return owner("clock", clock->getName()); }));
    }
}

void myDbUtils::handle(Pass pass, const PictureSlot& slot)
{
    switch (pass) {
    case Pass::ToKeys:
        lookUpKey(slot);
        break;
    case Pass::ToNumbers:
        writeNumber(slot);
        break;
    case Pass::ResolveKeys:
        // After the first failure nothing will be written, so the remaining keys are not queried.
        if (!databaseFailed())
            imageOfKey(slot.key());
        break;
    }
}

// Number 7 becomes "0007.png", and the key of that row goes into the slot. False means no key was
// found, and the slot keeps the key it had.
bool myDbUtils::lookUpKey(const PictureSlot& slot)
{
    ++s_examined;
    const QString name = imageFileName(slot.number());
    auto found = m_keyOfName.find(name);
    if (found == m_keyOfName.end()) {
        QSqlQuery query = m_images.selectImage(name);
        // A miss is cached as -1, so this instance does not ask again for the same name.
        found = m_keyOfName.insert(name, query.first() ? query.value(0).toInt() : -1);
    }
    if (found.value() < 0) {
        MY_LOG_REPEATS(QtDebugMsg, "image name not found", QStringLiteral("image not found ") + name);
        return false;
    }
    if (slot.key() != found.value())
        slot.setKey(found.value());
    return true;
}

// Gives three distinct answers: a name, an empty name when there is no such image, or failed when
// the database could not be read. Callers must test failed before taking an empty name as a
// missing image.
myDbUtils::KeyImage myDbUtils::imageOfKey(int key)
{
    auto found = m_imageOfKey.find(key);
    if (found == m_imageOfKey.end()) {
        KeyImage image;
        // Keys 0 and below are no image, and no row has them.
        if (key > 0) {
            QSqlQuery query = m_images.selectImage(quint32(key));
            if (!query.isActive() || query.lastError().isValid()) {
                image.failed = true;
            } else if (query.first()) {
                // first() returns false both for an empty result and for a read error; only
                // lastError tells them apart.
                image.name = query.value(3).toString();
            } else if (query.lastError().isValid()) {
                image.failed = true;
            }
            // Keeps the first error only. The text must not stay empty, since a fallback is needed
            // for drivers that report none.
            if (image.failed && m_databaseError.isEmpty()) {
                m_databaseError = query.lastError().text().trimmed();
                if (m_databaseError.isEmpty())
                    m_databaseError = QStringLiteral("the image of key %1 could not be read").arg(key);
            }
        }
        found = m_imageOfKey.insert(key, image);
    }
    return found.value();
}

// With key 5 and the image "0042.png" the slot gets 42; with "logo.png" it gets the default number
// and a warning naming the object.
void myDbUtils::writeNumber(const PictureSlot& slot)
{
    const int key = slot.key();
    const KeyImage image = imageOfKey(key);
    // The slot keeps its number, because a failed read does not show that the image is gone.
    if (image.failed)
        return;
    if (image.name.isEmpty()) {
        MY_LOG_REPEATS(QtDebugMsg, "image key not found", QStringLiteral("image not found  %1").arg(key));
        // A key whose image is gone keeps the number the slot holds; only a
        // slot that references no image takes the default picture.
        if (key <= 0)
            slot.setNumber(myDbUtils::DefaultImageNumber);
        return;
    }
    const QString& name = image.name;
    const int number = imageNumber(name);
    if (number >= 0) {
        slot.setNumber(number);
        return;
    }
    MY_LOG_REPEATS(QtDebugMsg, "image without number", QStringLiteral("No image found ") + name.left(4));
    // The project file keeps numbers only: such a picture cannot be kept.
    MY_LOG_REPEATS(QtWarningMsg, "picture without number",
                   QStringLiteral("The picture %1 of %2 has no image number the project file can keep: the default "
                                  "picture is written")
                       .arg(name, slot.owner()));
    slot.setNumber(myDbUtils::DefaultImageNumber);
}
