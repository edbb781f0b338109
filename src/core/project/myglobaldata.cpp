#include "core/project/myglobaldata.h"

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

int stationId(const MyStationClass& station) { return station.getId(); }
int stationZv2(const MyStationClass& station) { return station.getZv2Offset(); }
int groupId(const MyStationGroupClass& group) { return group.id; }
int groupZv2(const MyStationGroupClass& group) { return group.zv2Offset; }
int codeIrId(const MyCodeIrClass& code) { return code.getId(); }
int codeIrZv2(const MyCodeIrClass& code) { return code.getOffset(); }
int profileId(const QExplicitlySharedDataPointer<MyTempProfileItem>& profile) { return profile->getId(); }
int profileZv2(const QExplicitlySharedDataPointer<MyTempProfileItem>& profile) { return profile->zv2_getOffset(); }
int functionId(const MyFunctionClass& function) { return function.m_id; }
int functionZv2(const MyFunctionClass& function) { return function.m_zv2Offset; }
int textId(const QExplicitlySharedDataPointer<MyTextItem>& text) { return text->getId(); }

template <typename Item>
int positionOfId(const QList<Item>& list, int (*idOf)(const Item&), int id)
{
    return firstPosition(list, [idOf, id](const Item& item) { return idOf(item) == id; });
}

template <typename Item>
int positionOfZv2(const QList<Item>& list, int (*zv2Of)(const Item&), int zv2Offset)
{
    return firstPosition(list, [zv2Of, zv2Offset](const Item& item) { return zv2Of(item) == zv2Offset; });
}

int positionOfTextZv2(const QList<QExplicitlySharedDataPointer<MyTextItem>>& texts, int zv2Offset)
{
    return firstPosition(texts, [zv2Offset](const QExplicitlySharedDataPointer<MyTextItem>& text) {
        return text->zv2_containOffset(zv2Offset);
    });
}

// Id at the first master-table offset match, -1 when none.
template <typename Item>
int idAtZv2(const QList<Item>& list, int (*idOf)(const Item&), int (*zv2Of)(const Item&), int zv2Offset)
{
    const int position = positionOfZv2(list, zv2Of, zv2Offset);
    return position < 0 ? -1 : idOf(list.at(position));
}

// Master-table offset of the item with that id, -1 when none.
template <typename Item>
int zv2OfId(const QList<Item>& list, int (*idOf)(const Item&), int (*zv2Of)(const Item&), int id)
{
    const int position = positionOfId(list, idOf, id);
    return position < 0 ? -1 : zv2Of(list.at(position));
}

// Integer part of ten times a frequency, as a 16-bit station step. Values
// that no int holds match nothing.
bool stationStep(double tenTimes, quint16& step)
{
    if (!std::isfinite(tenTimes) || std::fabs(tenTimes) >= 2147483647.0)
        return false;
    step = quint16(int(tenTimes));
    return true;
}

} // namespace MyGlobalDataLookup

MyGlobalData::MyGlobalData()
{
    clearTableId();
}

void MyGlobalData::clearTableId()
{
    for (int& id : m_tableIds)
        id = 1;
}

int MyGlobalData::getNewId(EnumGlobalTable table)
{
    const int index = int(table);
    if (index < 0 || index >= TableCount)
        return -1;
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
    clearTableId();
}

int MyGlobalData::getItemCount(EnumGlobalTable table) const
{
    switch (table) {
    case TableStation:
        return m_stations.size();
    case TableStationGroup:
        return m_stationGroups.size();
    case TableCodeIr:
        return m_codesIr.size();
    case TableTempProfile:
        return m_profiles.size();
    case TableFunction:
        return m_functions.size();
    case TableText:
        return m_texts.size();
    }
    return 0;
}

int MyGlobalData::getOffsetFromId(EnumGlobalTable table, int id) const
{
    using namespace MyGlobalDataLookup;
    switch (table) {
    case TableStation:
        return positionOfId(m_stations, stationId, id);
    case TableStationGroup:
        return positionOfId(m_stationGroups, groupId, id);
    case TableCodeIr:
        return positionOfId(m_codesIr, codeIrId, id);
    case TableTempProfile:
        return positionOfId(m_profiles, profileId, id);
    case TableFunction:
        return positionOfId(m_functions, functionId, id);
    case TableText:
        return positionOfId(m_texts, textId, id);
    }
    return -1;
}

int MyGlobalData::getIdFromZv2Offset(EnumGlobalTable table, int zv2Offset) const
{
    using namespace MyGlobalDataLookup;
    switch (table) {
    case TableStation:
        return idAtZv2(m_stations, stationId, stationZv2, zv2Offset);
    case TableStationGroup:
        return idAtZv2(m_stationGroups, groupId, groupZv2, zv2Offset);
    case TableCodeIr:
        return idAtZv2(m_codesIr, codeIrId, codeIrZv2, zv2Offset);
    case TableTempProfile:
        return idAtZv2(m_profiles, profileId, profileZv2, zv2Offset);
    case TableFunction:
        return idAtZv2(m_functions, functionId, functionZv2, zv2Offset);
    case TableText: {
        const int position = positionOfTextZv2(m_texts, zv2Offset);
        return position < 0 ? -1 : m_texts.at(position)->getId();
    }
    }
    return -1;
}

int MyGlobalData::getzv2OffsetFromId(EnumGlobalTable table, int id) const
{
    using namespace MyGlobalDataLookup;
    switch (table) {
    case TableStation:
        return zv2OfId(m_stations, stationId, stationZv2, id);
    case TableStationGroup:
        return zv2OfId(m_stationGroups, groupId, groupZv2, id);
    case TableCodeIr:
        return zv2OfId(m_codesIr, codeIrId, codeIrZv2, id);
    case TableTempProfile:
        return zv2OfId(m_profiles, profileId, profileZv2, id);
    case TableFunction:
        return zv2OfId(m_functions, functionId, functionZv2, id);
    case TableText: {
        const int position = positionOfId(m_texts, textId, id);
        return position < 0 ? -1 : m_texts.at(position)->getFirstZv2Offset();
    }
    }
    return -1;
}

bool MyGlobalData::setZv2Offset(EnumGlobalTable table, int zv2Offset, int id)
{
    const int position = getOffsetFromId(table, id);
    if (position < 0) {
        qDebug() << "[Error] data not found (zv2Offset not updated)";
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
    qDebug() << "table not handled";
    return false;
}

// Stations

int MyGlobalData::addStation(const MyStationClass& station)
{
    MyStationClass stored = station;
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
    const int position = MyGlobalDataLookup::positionOfId(m_stations, MyGlobalDataLookup::stationId, id);
    if (position < 0)
        return false;
    out = m_stations.at(position);
    return true;
}

bool MyGlobalData::getStationById(MyStationClass& out, int id) const
{
    return getStation(out, id);
}

bool MyGlobalData::getStationByOffset(MyStationClass& out, int index) const
{
    if (!isListPosition(index, m_stations.size()))
        return false;
    out = m_stations.at(index);
    return true;
}

bool MyGlobalData::getStationByZv2Offset(MyStationClass& out, int zv2Offset) const
{
    const int position = MyGlobalDataLookup::positionOfZv2(m_stations, MyGlobalDataLookup::stationZv2, zv2Offset);
    if (position < 0)
        return false;
    out = m_stations.at(position);
    return true;
}

int MyGlobalData::getStationIdByOffset(int index) const
{
    return isListPosition(index, m_stations.size()) ? m_stations.at(index).getId() : -1;
}

int MyGlobalData::getOffsetOfStation(quint16 id) const
{
    // -1 rather than 0 for a missing id: 0 is the first station's position,
    // and a caller could not tell a missing station from it.
    return MyGlobalDataLookup::positionOfId(m_stations, MyGlobalDataLookup::stationId, int(id));
}

bool MyGlobalData::refreshStationByOffset(const MyStationClass& station, const int& index)
{
    if (!isListPosition(index, m_stations.size()))
        return false;
    m_stations[index] = station;
    return true;
}

bool MyGlobalData::refreshStationById(const MyStationClass& station, const int& id)
{
    return refreshStationByOffset(station, getOffsetFromId(TableStation, id));
}

bool MyGlobalData::removeStationById(const int& id)
{
    const int position = getOffsetFromId(TableStation, id);
    if (position < 0)
        return false;
    m_stations.removeAt(position);
    // A group listing the station would otherwise be saved with a reference
    // that no longer resolves.
    for (MyStationGroupClass& group : m_stationGroups) {
        if (group.stationIds.contains(id))
            group.stationIds.removeAll(id);
    }
    return true;
}

bool MyGlobalData::searchStation(MyStationClass& out, const double& freq) const
{
    const int position = MyGlobalDataLookup::firstPosition(m_stations, [&freq](const MyStationClass& station) {
        return station.getFreq() == freq;
    });
    if (position < 0)
        return false;
    out = m_stations.at(position);
    return true;
}

QString MyGlobalData::getStationNameByFreq(float freq) const
{
    quint16 wanted = 0;
    if (MyGlobalDataLookup::stationStep(double(freq * 10.0f), wanted)) {
        for (const MyStationClass& station : m_stations) {
            quint16 step = 0;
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
    if (!isListPosition(index, m_stationGroups.size()))
        return false;
    out = m_stationGroups.at(index);
    return true;
}

bool MyGlobalData::getStationGroupByZv2Offset(MyStationGroupClass& out, int zv2Offset) const
{
    return getStationGroupByOffset(
        out, MyGlobalDataLookup::positionOfZv2(m_stationGroups, MyGlobalDataLookup::groupZv2, zv2Offset));
}

MyStationGroupClass* MyGlobalData::getStationGroupPointer(int id)
{
    const int position = getOffsetFromId(TableStationGroup, id);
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
    if (!isListPosition(index, m_stationGroups.size()))
        return false;
    m_stationGroups[index] = group;
    return true;
}

bool MyGlobalData::refreshStationGroupById(const MyStationGroupClass& group, const int& id)
{
    return refreshStationGroupByOffset(group, getOffsetFromId(TableStationGroup, id));
}

bool MyGlobalData::removeStationGroupById(const int& id)
{
    const int position = getOffsetFromId(TableStationGroup, id);
    if (position < 0)
        return false;
    m_stationGroups.removeAt(position);
    return true;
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
    const int position = getOffsetFromId(TableCodeIr, id);
    if (position < 0)
        return false;
    out = m_codesIr.at(position);
    return true;
}

bool MyGlobalData::getIrCodeByOffset(MyCodeIrClass& out, int index) const
{
    if (!isListPosition(index, m_codesIr.size())) {
        qDebug() << "Code Ir not found at offset" << index;
        return false;
    }
    out = m_codesIr.at(index);
    return true;
}

MyCodeIrClass* MyGlobalData::getIrCodebyZv2Offset(int zv2Offset)
{
    const int position = MyGlobalDataLookup::positionOfZv2(m_codesIr, MyGlobalDataLookup::codeIrZv2, zv2Offset);
    return position < 0 ? nullptr : &m_codesIr[position];
}

bool MyGlobalData::refreshItem(MyCodeIrClass code, int id)
{
    const int position = getOffsetFromId(TableCodeIr, id);
    if (position < 0)
        return false;
    m_codesIr[position] = code;
    return true;
}

// Temperature profiles

int MyGlobalData::addProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    // A null entry would break every later lookup of the table.
    if (!profile)
        return -1;
    m_profiles.append(profile);
    if (profile->getId() <= 0)
        profile->setId(getNewId(TableTempProfile));
    return profile->getId();
}

int MyGlobalData::addProfile(const QString& name, const QList<MyTempPlageItem>& plages, const int& zv2Offset)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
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
    if (!isListPosition(index, m_profiles.size()))
        return false;
    out = m_profiles.at(index);
    return true;
}

bool MyGlobalData::getProfileByZv2Offset(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int zv2Offset) const
{
    if (zv2Offset < 0)
        return false;
    return getProfileByOffset(
        out, MyGlobalDataLookup::positionOfZv2(m_profiles, MyGlobalDataLookup::profileZv2, zv2Offset));
}

int MyGlobalData::getOffsetOfProfile(int id) const
{
    return getOffsetFromId(TableTempProfile, id);
}

void MyGlobalData::removeProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    m_profiles.removeOne(profile);
}

// Analogue transfer functions

int MyGlobalData::addFunction(const MyFunctionClass& function)
{
    MyFunctionClass stored = function;
    stored.m_id = getNewId(TableFunction);
    m_functions.append(stored);
    return stored.m_id;
}

bool MyGlobalData::getFunction(MyFunctionClass& out, int id) const
{
    const int position = getOffsetFromId(TableFunction, id);
    if (position < 0)
        return false;
    out = m_functions.at(position);
    return true;
}

MyFunctionClass* MyGlobalData::getFunctionPointerbyId(int id)
{
    return getFunctionPointerbyOffset(getOffsetFromId(TableFunction, id));
}

MyFunctionClass* MyGlobalData::getFunctionPointerbyOffset(int index)
{
    return isListPosition(index, m_functions.size()) ? &m_functions[index] : nullptr;
}

bool MyGlobalData::refreshItem(MyFunctionClass function, int id)
{
    MyFunctionClass* stored = getFunctionPointerbyId(id);
    if (!stored)
        return false;
    *stored = function;
    return true;
}

bool MyGlobalData::removeFunctionById(const int& id)
{
    const int position = getOffsetFromId(TableFunction, id);
    if (position < 0)
        return false;
    m_functions.removeAt(position);
    return true;
}

// Shared texts

void MyGlobalData::addText(QExplicitlySharedDataPointer<MyTextItem> text)
{
    if (!text || m_texts.contains(text))
        return;
    m_texts.append(text);
}

QExplicitlySharedDataPointer<MyTextItem> MyGlobalData::addText(QString text)
{
    for (const QExplicitlySharedDataPointer<MyTextItem>& item : qAsConst(m_texts)) {
        if (item->getCurrentText() == text)
            return item;
    }
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    item->setCurrentText(std::move(text));
    m_texts.append(item);
    return item;
}

QExplicitlySharedDataPointer<MyTextItem> MyGlobalData::getItemTextFromzv2Offset(int zv2Offset, bool* found) const
{
    const int position = MyGlobalDataLookup::positionOfTextZv2(m_texts, zv2Offset);
    if (found)
        *found = position >= 0;
    if (position >= 0)
        return m_texts.at(position);
    qWarning() << " QExplicitlySharedDataPointer<MyTextItem> not found";
    return QExplicitlySharedDataPointer<MyTextItem>(new MyTextItem);
}

// Web radios

void MyGlobalData::setWebradios(QList<QExplicitlySharedDataPointer<MyWebradioItem>> list)
{
    if (m_webradios.isSharedWith(list))
        return;
    m_webradios = std::move(list);
}

void MyGlobalData::addWebradio(QExplicitlySharedDataPointer<MyWebradioItem> item)
{
    m_webradios.append(item);
}
