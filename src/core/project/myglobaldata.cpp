/*
 * Keeps the project's shared lists and handles lookups in two steps: a search turns an id or a
 * master-table offset into a list position, then a helper copies, replaces or removes the item
 * there, taking -1 as a failed search. Small overloads per item type let the same search templates
 * serve differently built items, and visitTable() picks the list for a table value. Stations,
 * groups, codes and functions are held by value, so their getters hand out copies and changes go
 * back through a refresh call or a pointer. Profiles, texts and web radios are shared objects, so
 * editing a listed one changes it for all its holders.
 */
#include "core/project/myglobaldata.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

#include <cmath>

namespace MyGlobalDataLookup {

// First list position whose item satisfies match; -1 when none.
template <typename Item, typename Match>
int firstPosition(const QList<Item>& list, Match match)
{
    for (int i = 0; i < list.size(); ++i) {
        if (match(list.at(i)))
            return i;
    }
    return -1;
}

// Id and master-table offset of each kind of item; a text answers with the
// first of its offsets and matches any of them.
int idOf(const MyStationClass& station) { return station.getId(); }
int zv2Of(const MyStationClass& station) { return station.getZv2Offset(); }
int idOf(const MyStationGroupClass& group) { return group.id; }
int zv2Of(const MyStationGroupClass& group) { return group.zv2Offset; }
int idOf(const MyCodeIrClass& code) { return code.getId(); }
int zv2Of(const MyCodeIrClass& code) { return code.getOffset(); }
int idOf(const QExplicitlySharedDataPointer<MyTempProfileItem>& profile) { return profile->getId(); }
int zv2Of(const QExplicitlySharedDataPointer<MyTempProfileItem>& profile) { return profile->zv2_getOffset(); }
int idOf(const MyFunctionClass& function) { return function.m_id; }
int zv2Of(const MyFunctionClass& function) { return function.m_zv2Offset; }
int idOf(const QExplicitlySharedDataPointer<MyTextItem>& text) { return text->getId(); }
int zv2Of(const QExplicitlySharedDataPointer<MyTextItem>& text) { return text->getFirstZv2Offset(); }

// An item type added later needs its idOf() and zv2Of() overloads above these templates. The item
// types are declared outside this namespace, so a call inside a template finds just the overloads
// already declared at that point.
template <typename Item>
bool hasZv2(const Item& item, int zv2Offset)
{
    return zv2Of(item) == zv2Offset;
}

// For a text this non-template overload wins over the template above. A text with offsets 40 and
// 90, in that order, is therefore found by 90, while zv2Of() still answers 40, so going from
// offset to id and back need not return the same offset.
bool hasZv2(const QExplicitlySharedDataPointer<MyTextItem>& text, int zv2Offset)
{
    return text->zv2_containOffset(zv2Offset);
}

template <typename Item>
int positionOfId(const QList<Item>& list, int id)
{
    return firstPosition(list, [id](const Item& item) { return idOf(item) == id; });
}

template <typename Item>
int positionOfZv2(const QList<Item>& list, int zv2Offset)
{
    return firstPosition(list, [zv2Offset](const Item& item) { return hasZv2(item, zv2Offset); });
}

// Copies the item at a list position; false when there is none.
template <typename Item>
bool copyAt(const QList<Item>& list, int position, Item& out)
{
    // Accepts the -1 of a failed search, so callers can pass a search result straight in. On
    // failure out keeps its former content.
    if (position < 0 || position >= list.size())
        return false;
    out = list.at(position);
    return true;
}

// Overwrites the item at a list position; false when there is none.
template <typename Item>
bool replaceAt(QList<Item>& list, int position, const Item& item)
{
    if (position < 0 || position >= list.size())
        return false;
    // The non-const operator[] detaches first, so a copy of the list taken earlier keeps the old
    // item.
    list[position] = item;
    return true;
}

template <typename Item>
bool removeAt(QList<Item>& list, int position)
{
    if (position < 0 || position >= list.size())
        return false;
    list.removeAt(position);
    return true;
}

// Integer part of ten times a frequency, as a 16-bit station step. Values
// that no int holds match nothing.
bool stationStep(double tenTimes, quint16& step)
{
    // The range is tested before the cast because converting a NaN, an infinity or a double too
    // large for int is undefined behaviour.
    if (!std::isfinite(tenTimes) || std::fabs(tenTimes) >= 2147483647.0)
        return false;
    // The cast cuts the fraction off and does not round: 1059.2 and 1059.6 both give step 1059.
    step = quint16(int(tenTimes));
    return true;
}

} // namespace MyGlobalDataLookup

MyGlobalData::MyGlobalData()
{
    // The counter array has no initializer of its own, so this call gives it its first values.
    clearTableId();
}

void MyGlobalData::clearTableId()
{
    for (int& id : m_tableIds)
        id = 1;
}

int MyGlobalData::getNewId(EnumGlobalTable table)
{
    // An enum variable can hold a number that names no table, so the index is checked before it
    // reaches the array.
    const int index = int(table);
    if (index < 0 || index >= TableCount)
        return -1;
    // Counts up before returning and never looks at the list, so the id of a removed item is not
    // handed out again until the counters are reset.
    return ++m_tableIds[index];
}

void MyGlobalData::clearAll()
{
    m_stations.clear();
    m_stationGroups.clear();
    m_codesIr.clear();
    m_profiles.clear();
    m_functions.clear();
    m_webradios.clear();
    m_texts.clear();
    // The counters restart together with the emptied lists. Restarting them while items remained
    // would hand out ids that those items already carry.
    clearTableId();
}

// Calls visit with the list that belongs to table and returns its result, or fallback when the
// value names no table. The lists have different item types, so visit must be a generic callable
// that compiles for each of them and returns something convertible to int. A new table needs a
// case here as well as a larger TableCount.
template <typename Visit>
int MyGlobalData::visitTable(EnumGlobalTable table, int fallback, Visit visit) const
{
    switch (table) {
    case TableStation:
        return visit(m_stations);
    case TableStationGroup:
        return visit(m_stationGroups);
    case TableCodeIr:
        return visit(m_codesIr);
    case TableTempProfile:
        return visit(m_profiles);
    case TableFunction:
        return visit(m_functions);
    case TableText:
        return visit(m_texts);
    }
    return fallback;
}

int MyGlobalData::getItemCount(EnumGlobalTable table) const
{
    return visitTable(table, 0, [](const auto& list) { return list.size(); });
}

int MyGlobalData::getOffsetFromId(EnumGlobalTable table, int id) const
{
    return visitTable(table, -1, [id](const auto& list) { return MyGlobalDataLookup::positionOfId(list, id); });
}

int MyGlobalData::getIdFromZv2Offset(EnumGlobalTable table, int zv2Offset) const
{
    // The generic lambda is instantiated once per list type, and overload resolution then picks
    // the matching idOf() and offset test.
    return visitTable(table, -1, [zv2Offset](const auto& list) {
        const int position = MyGlobalDataLookup::positionOfZv2(list, zv2Offset);
        return position < 0 ? -1 : MyGlobalDataLookup::idOf(list.at(position));
    });
}

int MyGlobalData::getzv2OffsetFromId(EnumGlobalTable table, int id) const
{
    return visitTable(table, -1, [id](const auto& list) {
        const int position = MyGlobalDataLookup::positionOfId(list, id);
        return position < 0 ? -1 : MyGlobalDataLookup::zv2Of(list.at(position));
    });
}

bool MyGlobalData::setZv2Offset(EnumGlobalTable table, int zv2Offset, int id)
{
    // An unknown table value also gives -1 here, so the switch below is reached just for a real
    // table and an existing item.
    const int position = getOffsetFromId(table, id);
    if (position < 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myglobaldata [Error] data not found")
            << "[Error] data not found (zv2Offset not updated)";
        return false;
    }
    switch (table) {
    case TableStation:
        m_stations[position].setZv2Offset(zv2Offset);
        return true;
    case TableStationGroup:
        m_stationGroups[position].zv2Offset = zv2Offset;
        return true;
    default:
        break;
    }
    // The other items take their offset through their own setters; saying
    // true here would let the writer believe the offset was recorded.
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myglobaldata table not handled") << "table not handled";
    return false;
}

// Stations

int MyGlobalData::addStation(const MyStationClass& station)
{
    MyStationClass stored = station;
    // The id is set on the local copy before it is appended, so the caller's station keeps its own
    // id and has to take the new one from the return value.
    stored.setId(getNewId(TableStation));
    m_stations.append(stored);
    return stored.getId();
}

int MyGlobalData::addStation(const QString& name, const double& freq)
{
    MyStationClass station;
    station.setName(name);
    station.setFreq(freq);
    return addStation(station);
}

bool MyGlobalData::getStation(MyStationClass& out, int id) const
{
    return MyGlobalDataLookup::copyAt(m_stations, getOffsetFromId(TableStation, id), out);
}

bool MyGlobalData::getStationById(MyStationClass& out, int id) const
{
    return getStation(out, id);
}

bool MyGlobalData::getStationByOffset(MyStationClass& out, int index) const
{
    // The index is a list position, which shifts down when an earlier station is removed. An id
    // stays with its station, so it is the one to remember.
    return MyGlobalDataLookup::copyAt(m_stations, index, out);
}

bool MyGlobalData::getStationByZv2Offset(MyStationClass& out, int zv2Offset) const
{
    return MyGlobalDataLookup::copyAt(m_stations, MyGlobalDataLookup::positionOfZv2(m_stations, zv2Offset), out);
}

int MyGlobalData::getStationIdByOffset(int index) const
{
    return isListPosition(index, m_stations.size()) ? m_stations.at(index).getId() : -1;
}

// The quint16 parameter limits this lookup to ids from 0 to 65535; getOffsetFromId() takes a full
// int.
int MyGlobalData::getOffsetOfStation(quint16 id) const
{
    // -1 rather than 0 for a missing id: 0 is the first station's position,
    // and a caller could not tell a missing station from it.
    return MyGlobalDataLookup::positionOfId(m_stations, int(id));
}

bool MyGlobalData::refreshStationByOffset(const MyStationClass& station, const int& index)
{
    return MyGlobalDataLookup::replaceAt(m_stations, index, station);
}

// The station passed in should already carry this id. If the entry with id 5 is overwritten by a
// station carrying id 8, a later lookup of 5 fails and the entry answers to 8.
bool MyGlobalData::refreshStationById(const MyStationClass& station, const int& id)
{
    return refreshStationByOffset(station, getOffsetFromId(TableStation, id));
}

bool MyGlobalData::removeStationById(const int& id)
{
    // The position is looked up first, so an unknown id returns false with the groups untouched.
    const int position = getOffsetFromId(TableStation, id);
    if (position < 0)
        return false;
    m_stations.removeAt(position);
    // A group listing the station would otherwise be saved with a reference
    // that no longer resolves.
    for (MyStationGroupClass& group : m_stationGroups) {
        // Drops each occurrence and not just the first, because addStationToStationGroup() lets a
        // group list the same station twice.
        if (group.stationIds.contains(id))
            group.stationIds.removeAll(id);
    }
    return true;
}

bool MyGlobalData::searchStation(MyStationClass& out, const double& freq) const
{
    // Compares with ==, so 105.92 does not find a station at 105.96, although
    // getStationNameByFreq() puts both on the same step.
    const int position = MyGlobalDataLookup::firstPosition(m_stations, [&freq](const MyStationClass& station) {
        return station.getFreq() == freq;
    });
    return MyGlobalDataLookup::copyAt(m_stations, position, out);
}

QString MyGlobalData::getStationNameByFreq(float freq) const
{
    // Both sides go through stationStep(), which makes the comparison one of whole numbers. A
    // request for 105.96 gives 1059 and matches a station at 105.92, whose name is returned. With
    // no station on that step the result is the text "105.96".
    quint16 wanted = 0;
    if (MyGlobalDataLookup::stationStep(double(freq * 10.0f), wanted)) {
        for (const MyStationClass& station : m_stations) {
            quint16 step = 0;
            // A station whose frequency gives no step is skipped: step would still be 0 and could
            // equal a wanted 0.
            if (MyGlobalDataLookup::stationStep(station.getFreq() * 10.0, step) && step == wanted)
                return station.getName();
        }
    }
    return QString::number(double(freq), 'f', 2);
}

QStringList MyGlobalData::getListStationName() const
{
    QStringList names;
    names.reserve(m_stations.size());
    for (const MyStationClass& station : m_stations)
        names.append(station.getName());
    return names;
}

QStringList MyGlobalData::getListStationNameWithFreq() const
{
    QStringList names;
    names.reserve(m_stations.size());
    for (const MyStationClass& station : m_stations)
        names.append(station.getNameWithFreq());
    return names;
}

// Station groups

int MyGlobalData::addStationGroup(const MyStationGroupClass& group)
{
    // The station ids inside the group are copied as they come; nothing here checks that those
    // stations exist.
    MyStationGroupClass stored = group;
    stored.id = getNewId(TableStationGroup);
    m_stationGroups.append(stored);
    return stored.id;
}

int MyGlobalData::addStationGroup(const QString& name)
{
    MyStationGroupClass group;
    group.name = name;
    return addStationGroup(group);
}

bool MyGlobalData::getStationGroup(MyStationGroupClass& out, int id) const
{
    return getStationGroupByOffset(out, getOffsetFromId(TableStationGroup, id));
}

bool MyGlobalData::getStationGroupById(MyStationGroupClass& out, const int& id) const
{
    return getStationGroup(out, id);
}

bool MyGlobalData::getStationGroupByOffset(MyStationGroupClass& out, int index) const
{
    return MyGlobalDataLookup::copyAt(m_stationGroups, index, out);
}

bool MyGlobalData::getStationGroupByZv2Offset(MyStationGroupClass& out, int zv2Offset) const
{
    return getStationGroupByOffset(
        out, MyGlobalDataLookup::positionOfZv2(m_stationGroups, zv2Offset));
}

MyStationGroupClass* MyGlobalData::getStationGroupPointer(int id)
{
    const int position = getOffsetFromId(TableStationGroup, id);
    // Indexing the non-const list detaches it first, so the pointer leads into this object's own
    // list and not into data shared with an earlier copy. Changes made through it need no refresh
    // call.
    return position < 0 ? nullptr : &m_stationGroups[position];
}

bool MyGlobalData::addStationToStationGroup(int groupId, int stationId)
{
    MyStationGroupClass* group = getStationGroupPointer(groupId);
    if (!group)
        return false;
    group->stationIds.append(stationId);
    return true;
}

bool MyGlobalData::refreshStationGroupByOffset(const MyStationGroupClass& group, const int& index)
{
    return MyGlobalDataLookup::replaceAt(m_stationGroups, index, group);
}

bool MyGlobalData::refreshStationGroupById(const MyStationGroupClass& group, const int& id)
{
    return refreshStationGroupByOffset(group, getOffsetFromId(TableStationGroup, id));
}

bool MyGlobalData::removeStationGroupById(const int& id)
{
    // The stations listed by the group stay in their own table.
    return MyGlobalDataLookup::removeAt(m_stationGroups, getOffsetFromId(TableStationGroup, id));
}

// Infrared codes

int MyGlobalData::addIrCode(const MyCodeIrClass& code)
{
    MyCodeIrClass stored = code;
    stored.setId(getNewId(TableCodeIr));
    m_codesIr.append(stored);
    return stored.getId();
}

bool MyGlobalData::getIrCode(MyCodeIrClass& out, int id) const
{
    return MyGlobalDataLookup::copyAt(m_codesIr, getOffsetFromId(TableCodeIr, id), out);
}

bool MyGlobalData::getIrCodeByOffset(MyCodeIrClass& out, int index) const
{
    // A failed lookup is logged here, unlike in getIrCode(), where a missing id just gives false.
    if (!MyGlobalDataLookup::copyAt(m_codesIr, index, out)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myglobaldata Code Ir not found at offset")
            << "Code Ir not found at offset" << index;
        return false;
    }
    return true;
}

MyCodeIrClass* MyGlobalData::getIrCodebyZv2Offset(int zv2Offset)
{
    const int position = MyGlobalDataLookup::positionOfZv2(m_codesIr, zv2Offset);
    // Null means that no code has the offset, so callers must test the result before using it.
    return position < 0 ? nullptr : &m_codesIr[position];
}

bool MyGlobalData::refreshItem(MyCodeIrClass code, int id)
{
    // The code replaces the entry as a whole, id included, so it should carry the id it is stored
    // under, as for refreshStationById().
    return MyGlobalDataLookup::replaceAt(m_codesIr, getOffsetFromId(TableCodeIr, id), code);
}

// Temperature profiles

int MyGlobalData::addProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    // A null entry would break every later lookup of the table.
    if (!profile)
        return -1;
    m_profiles.append(profile);
    // The id can be set after the append because the list holds the same object, not a copy. This
    // also writes the id into the profile the caller holds.
    if (profile->getId() <= 0)
        profile->setId(getNewId(TableTempProfile));
    return profile->getId();
}

int MyGlobalData::addProfile(const QString& name, const QList<MyTempPlageItem>& plages, const int& zv2Offset)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
    // The profile is filled completely before it is appended, so the table never lists a
    // half-built one.
    profile->setId(getNewId(TableTempProfile));
    profile->zv2_setOffset(zv2Offset);
    profile->setName(name);
    for (const MyTempPlageItem& plage : plages)
        profile->addPlage(plage);
    m_profiles.append(profile);
    return profile->getId();
}

bool MyGlobalData::getProfile(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int id) const
{
    // Copying gives out another reference to the listed object. An edit through out is at once an
    // edit of the project's profile, and no refresh call is needed.
    return getProfileByOffset(out, getOffsetOfProfile(id));
}

bool MyGlobalData::getProfileById(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int id) const
{
    if (id < 0)
        return false;
    return getProfile(out, id);
}

QExplicitlySharedDataPointer<MyTempProfileItem> MyGlobalData::getProfilePtr(int id) const
{
    const int position = getOffsetOfProfile(id);
    return position < 0 ? QExplicitlySharedDataPointer<MyTempProfileItem>() : m_profiles.at(position);
}

bool MyGlobalData::getProfileByOffset(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int index) const
{
    return MyGlobalDataLookup::copyAt(m_profiles, index, out);
}

bool MyGlobalData::getProfileByZv2Offset(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int zv2Offset) const
{
    // Turned away before the scan, so a profile that itself stores -1 is not returned for -1. The
    // station and group lookups by master-table offset have no such check.
    if (zv2Offset < 0)
        return false;
    return getProfileByOffset(
        out, MyGlobalDataLookup::positionOfZv2(m_profiles, zv2Offset));
}

int MyGlobalData::getOffsetOfProfile(int id) const
{
    return getOffsetFromId(TableTempProfile, id);
}

void MyGlobalData::removeProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    // Compares the pointers and not the contents, so an equal but separate profile stays listed.
    // The object lives on while someone else holds a reference to it.
    m_profiles.removeOne(profile);
}

// Analogue transfer functions

int MyGlobalData::addFunction(const MyFunctionClass& function)
{
    MyFunctionClass stored = function;
    // The copy keeps its master-table offset, points and computed curve; just the id is replaced.
    stored.m_id = getNewId(TableFunction);
    m_functions.append(stored);
    return stored.m_id;
}

bool MyGlobalData::getFunction(MyFunctionClass& out, int id) const
{
    return MyGlobalDataLookup::copyAt(m_functions, getOffsetFromId(TableFunction, id), out);
}

MyFunctionClass* MyGlobalData::getFunctionPointerbyId(int id)
{
    // A missing id arrives as position -1, which the bounds check of the called method turns into
    // a null pointer.
    return getFunctionPointerbyOffset(getOffsetFromId(TableFunction, id));
}

MyFunctionClass* MyGlobalData::getFunctionPointerbyOffset(int index)
{
    return isListPosition(index, m_functions.size()) ? &m_functions[index] : nullptr;
}

bool MyGlobalData::refreshItem(MyFunctionClass function, int id)
{
    // As with the codes, the function's own id overwrites the stored one, so it should equal the
    // id passed in.
    return MyGlobalDataLookup::replaceAt(m_functions, getOffsetFromId(TableFunction, id), function);
}

bool MyGlobalData::removeFunctionById(const int& id)
{
    return MyGlobalDataLookup::removeAt(m_functions, getOffsetFromId(TableFunction, id));
}

// Shared texts

void MyGlobalData::addText(QExplicitlySharedDataPointer<MyTextItem> text)
{
    // Null is refused because the lookups dereference each listed text. The duplicate test
    // compares pointers, so two separate items with equal wording can both be listed.
    if (!text || m_texts.contains(text))
        return;
    m_texts.append(text);
}

QExplicitlySharedDataPointer<MyTextItem> MyGlobalData::addText(QString text)
{
    for (const QExplicitlySharedDataPointer<MyTextItem>& item : qAsConst(m_texts)) {
        // Reusing the item means that callers who add the same wording share one object, and
        // changing its text through one of them changes it for the others.
        if (item->getCurrentText() == text)
            return item;
    }
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    // The argument can be moved from here because the comparisons that needed it are finished.
    item->setCurrentText(std::move(text));
    m_texts.append(item);
    return item;
}

QExplicitlySharedDataPointer<MyTextItem> MyGlobalData::getItemTextFromzv2Offset(int zv2Offset, bool* found) const
{
    const int position = MyGlobalDataLookup::positionOfZv2(m_texts, zv2Offset);
    // Written before either return, so found is set on success and on failure alike.
    if (found)
        *found = position >= 0;
    if (position >= 0)
        return m_texts.at(position);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myglobaldata QExplicitlySharedDataPointer<MyT")
        << " QExplicitlySharedDataPointer<MyTextItem> not found";
    // Callers can use the result without a null test, but whatever they write into this item stays
    // out of the table.
    return QExplicitlySharedDataPointer<MyTextItem>(new MyTextItem);
}

// Web radios

void MyGlobalData::setWebradios(QList<QExplicitlySharedDataPointer<MyWebradioItem>> list)
{
    // Lists that share their data have the same content, so handing back an unmodified copy of
    // getWebradios() ends here without replacing anything.
    if (m_webradios.isSharedWith(list))
        return;
    m_webradios = std::move(list);
}

void MyGlobalData::addWebradio(QExplicitlySharedDataPointer<MyWebradioItem> item)
{
    // Appends whatever it is given, null and repeated items included, so code that reads the list
    // has to allow for both.
    m_webradios.append(item);
}
