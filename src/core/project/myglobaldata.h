#pragma once

#include "core/audio/mystationclass.h"
#include "core/audio/mystationgroupclass.h"
#include "core/audio/mywebradioitem.h"
#include "core/objects/mycodeirclass.h"
#include "core/project/myfunctionclass.h"
#include "core/project/mytextitem.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QStringList>

// The project's tables that belong to no module. Stations, groups, IR codes,
// profiles and functions get a run-time id from a per-table counter; the
// master-table offset (zv2 offset) is kept apart from it. In member names
// "Offset" alone is a list position, "Zv2Offset" a master-table offset.
// Lookups scan in list order and the first match wins. Writes through the
// non-const list accessors detach the lists from copies taken earlier.
class MyGlobalData
{
public:
    enum EnumGlobalTable {
        TableStation = 0,
        TableStationGroup = 1,
        TableCodeIr = 2,
        TableTempProfile = 3,
        TableFunction = 4,
        TableText = 5,
    };

    MyGlobalData();

    // Every counter back to 1, so the next id handed out is 2.
    void clearTableId();
    // The table's next id; -1 for a value that names no table.
    int getNewId(EnumGlobalTable table);
    // Empties every list, then clearTableId().
    void clearAll();

    // 0 for a value that names no table.
    int getItemCount(EnumGlobalTable table) const;
    // List position of the item with that id, -1 when none. Texts compare
    // their own id.
    int getOffsetFromId(EnumGlobalTable table, int id) const;
    // Id of the first item at that master-table offset (a text: whose offset
    // list holds it); -1 when none.
    int getIdFromZv2Offset(EnumGlobalTable table, int zv2Offset) const;
    // Master-table offset of the item with that id (a text: its first one,
    // -1 when it has none); -1 when no item has the id.
    int getzv2OffsetFromId(EnumGlobalTable table, int id) const;
    // Stores the offset in the station or station group with that id. False
    // when no item has the id, and for the tables whose items take their
    // offset elsewhere (nothing is changed there).
    bool setZv2Offset(EnumGlobalTable table, int zv2Offset, int id);

    // Stations
    int getStationCount() const { return m_stations.size(); }
    // Stores a copy under a new id (the argument's id is discarded); returns the id.
    int addStation(const MyStationClass& station);
    // A new station at offset -1; returns its id.
    int addStation(const QString& name, const double& freq);
    bool getStation(MyStationClass& out, int id) const;
    bool getStationById(MyStationClass& out, int id) const;
    bool getStationByOffset(MyStationClass& out, int index) const;
    bool getStationByZv2Offset(MyStationClass& out, int zv2Offset) const;
    // -1 when index is not a list position.
    int getStationIdByOffset(int index) const;
    // List position of the station with that id; -1 when none.
    int getOffsetOfStation(quint16 id) const;
    // Overwrite the whole station (its id too) at that position or id.
    bool refreshStationByOffset(const MyStationClass& station, const int& index);
    bool refreshStationById(const MyStationClass& station, const int& id);
    // Also drops the id from every station group, so no group lists a station
    // that is gone.
    bool removeStationById(const int& id);
    // Exact frequency match.
    bool searchStation(MyStationClass& out, const double& freq) const;
    // Name of the first station on the same 0.1 MHz step; otherwise the
    // frequency itself with two decimals.
    QString getStationNameByFreq(float freq) const;
    QStringList getListStationName() const;
    QStringList getListStationNameWithFreq() const;

    // Station groups
    int addStationGroup(const MyStationGroupClass& group);
    // A new empty group at offset 0; returns its id.
    int addStationGroup(const QString& name);
    bool getStationGroup(MyStationGroupClass& out, int id) const;
    bool getStationGroupById(MyStationGroupClass& out, const int& id) const;
    bool getStationGroupByOffset(MyStationGroupClass& out, int index) const;
    bool getStationGroupByZv2Offset(MyStationGroupClass& out, int zv2Offset) const;
    // Into the table: use straight away, the next change to the table may move it.
    MyStationGroupClass* getStationGroupPointer(int id);
    // Appends without checking the station (duplicates allowed).
    bool addStationToStationGroup(int groupId, int stationId);
    bool refreshStationGroupByOffset(const MyStationGroupClass& group, const int& index);
    bool refreshStationGroupById(const MyStationGroupClass& group, const int& id);
    bool removeStationGroupById(const int& id);

    // Infrared codes
    int addIrCode(const MyCodeIrClass& code);
    bool getIrCode(MyCodeIrClass& out, int id) const;
    bool getIrCodeByOffset(MyCodeIrClass& out, int index) const;
    // Into the table, as getStationGroupPointer.
    MyCodeIrClass* getIrCodebyZv2Offset(int zv2Offset);
    // Overwrites every field (offset and id too) of the code with that id.
    bool refreshItem(MyCodeIrClass code, int id);

    // Temperature profiles
    // Appends the shared profile; one without a positive id gets the next id,
    // one with its own keeps it. Returns the profile's id; -1 (nothing added)
    // for a null pointer.
    int addProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile);
    // A new profile whose slots are added one by one (sorted, a repeated begin
    // time keeping the last set point); returns its id.
    int addProfile(const QString& name, const QList<MyTempPlageItem>& plages, const int& zv2Offset);
    // out is left alone on failure.
    bool getProfile(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int id) const;
    // As getProfile, false at once for a negative id.
    bool getProfileById(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int id) const;
    // Null when no profile has the id.
    QExplicitlySharedDataPointer<MyTempProfileItem> getProfilePtr(int id) const;
    bool getProfileByOffset(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int index) const;
    // False for a negative offset.
    bool getProfileByZv2Offset(QExplicitlySharedDataPointer<MyTempProfileItem>& out, int zv2Offset) const;
    int getOffsetOfProfile(int id) const;
    const QList<QExplicitlySharedDataPointer<MyTempProfileItem>>& getProfiles() const { return m_profiles; }
    // Drops the table's reference to that very object, if listed.
    void removeProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile);

    // Analogue transfer functions
    // Stores a copy under a new id, whatever id it carried; returns the id.
    int addFunction(const MyFunctionClass& function);
    bool getFunction(MyFunctionClass& out, int id) const;
    // Into the table, as getStationGroupPointer.
    MyFunctionClass* getFunctionPointerbyId(int id);
    MyFunctionClass* getFunctionPointerbyOffset(int index);
    // Overwrites every field (id and offset too) of the function with that id.
    bool refreshItem(MyFunctionClass function, int id);
    bool removeFunctionById(const int& id);

    // Shared texts
    // Appends unless that very object (or null) is given.
    void addText(QExplicitlySharedDataPointer<MyTextItem> text);
    // The item holding exactly that text, created and appended when none does.
    QExplicitlySharedDataPointer<MyTextItem> addText(QString text);
    // The first text whose offset list holds zv2Offset. When none does, logs a
    // warning and returns a new empty item that is not added (never null);
    // found, when given, tells the two apart.
    QExplicitlySharedDataPointer<MyTextItem> getItemTextFromzv2Offset(int zv2Offset, bool* found = nullptr) const;
    const QList<QExplicitlySharedDataPointer<MyTextItem>>& getTexts() const { return m_texts; }

    // Web radios: stored and handed out, never looked into.
    const QList<QExplicitlySharedDataPointer<MyWebradioItem>>& getWebradios() const { return m_webradios; }
    void setWebradios(QList<QExplicitlySharedDataPointer<MyWebradioItem>> list);
    void addWebradio(QExplicitlySharedDataPointer<MyWebradioItem> item);

private:
    static constexpr int TableCount = 6;
    bool isListPosition(int index, int count) const { return index >= 0 && index < count; }

    int m_tableIds[TableCount];
    QList<MyStationClass> m_stations;
    QList<MyStationGroupClass> m_stationGroups;
    QList<MyCodeIrClass> m_codesIr;
    QList<QExplicitlySharedDataPointer<MyTempProfileItem>> m_profiles;
    QList<MyFunctionClass> m_functions;
    QList<QExplicitlySharedDataPointer<MyTextItem>> m_texts;
    QList<QExplicitlySharedDataPointer<MyWebradioItem>> m_webradios;
};
