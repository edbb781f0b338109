/*
 * Declares the value types that status pushes carry and the temperature sensor that takes them in.
 * A push reaches the sensor as a QVariant through updateStatus(), while parameters are read and
 * written through two stream kinds. The measured temperature and the current modes are read from
 * m_status; the set points in force live apart, in one range for heating and one for cooling.
 * Heating and cooling run in parallel throughout, with separate profiles, ids and ranges, so a
 * change to one side usually needs its twin. Profiles, links and slaves hang off the same sensor
 * object.
 */
#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/params/mytempioslave.h"
#include "core/status/mystatusrecord.h"
#include "core/status/mytempiostatus.h"
#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QVariant>

// Only pointers to these two classes appear below, so forward declarations are enough; code that
// calls through the pointers must include their headers itself.
class QParamSensor;
class QRegulationLink;

// Single values a status push may carry for a temperature sensor, each under
// its own registered name (the names travel inside the pushes).

struct MyHeatingSetPointType
{
    // 0.0 is also a real temperature, so a default-constructed value cannot be told from a pushed
    // zero.
    double heatingSetPoint = 0.0;
    static const char* metatypeName() { return "MyHeatingSetPointType"; }
};

struct MyCoolingSetPointType
{
    double coolingSetPoint = 0.0;
    static const char* metatypeName() { return "MyCoolingSetPointType"; }
};

struct MyModeTemperatureType
{
    // Starts as the unknown mode, so unlike the temperature types a value that was never filled
    // can be recognised.
    MyZvEnum::ModeTemperature modeTemperature = MyZvEnum::ModeTempUnknown;
    static const char* metatypeName() { return "MyModeTemperatureType"; }
};

struct MyModeRegulType
{
    MyZvEnum::ModeRegulation modeRegulation = MyZvEnum::ModeRegulUnkown;
    static const char* metatypeName() { return "MyModeRegulType"; }
};

struct MytemperatureUpdateType
{
    double finalTemperature = 0.0;
    // The lower-case t belongs to the registered name. Qt looks type names up case-sensitively, so
    // tidying the spelling here would break pushes that carry the present name.
    static const char* metatypeName() { return "MytemperatureUpdateType"; }
};

struct MyTemperatureUpdateRawType
{
    double rawTemperature = 0.0;
    static const char* metatypeName() { return "MyTemperatureUpdateRawType"; }
};

// The fields are declared in a different order from the one they are streamed in. A mix-up goes
// unnoticed, since neighbouring doubles read without error: cooling 26 and heating 20 would simply
// come out as heating 26 and cooling 20.
struct MytemperatureFullUpdateType
{
    double finalTemperature = 0.0;
    double currentHeatingSetPoint = 0.0;
    double currentCoolingSetPoint = 0.0;
    double profileHeatingSetPoint = 0.0;
    double profileCoolingSetPoint = 0.0;
    MyZvEnum::ModeTemperature modeTemperature = MyZvEnum::ModeTempUnknown;
    MyZvEnum::ModeRegulation modeRegulation = MyZvEnum::ModeRegulUnkown;
    static const char* metatypeName() { return "MytemperatureFullUpdateType"; }
};

// Readers change the value only when the whole value was read.
QDataStream& operator<<(QDataStream& out, const MyHeatingSetPointType& value);
// After a failed read the value still holds its earlier content, so the caller has to check the
// stream's status to tell old data from new.
QDataStream& operator>>(QDataStream& in, MyHeatingSetPointType& value);
QDataStream& operator<<(QDataStream& out, const MyCoolingSetPointType& value);
QDataStream& operator>>(QDataStream& in, MyCoolingSetPointType& value);
QDataStream& operator<<(QDataStream& out, const MyModeTemperatureType& value);
QDataStream& operator>>(QDataStream& in, MyModeTemperatureType& value);
QDataStream& operator<<(QDataStream& out, const MyModeRegulType& value);
QDataStream& operator>>(QDataStream& in, MyModeRegulType& value);
QDataStream& operator<<(QDataStream& out, const MytemperatureUpdateType& value);
QDataStream& operator>>(QDataStream& in, MytemperatureUpdateType& value);
QDataStream& operator<<(QDataStream& out, const MyTemperatureUpdateRawType& value);
QDataStream& operator>>(QDataStream& in, MyTemperatureUpdateRawType& value);
// Stream order: current cooling, current heating, final temperature,
// regulation mode, temperature mode, profile cooling, profile heating.
QDataStream& operator<<(QDataStream& out, const MytemperatureFullUpdateType& value);
QDataStream& operator>>(QDataStream& in, MytemperatureFullUpdateType& value);

// The macro takes one type at a time, so a push type added above needs its own line here besides
// its two stream operators.
MY_DECLARE_STATUS_METATYPES(MyHeatingSetPointType)
MY_DECLARE_STATUS_METATYPES(MyCoolingSetPointType)
MY_DECLARE_STATUS_METATYPES(MyModeTemperatureType)
MY_DECLARE_STATUS_METATYPES(MyModeRegulType)
MY_DECLARE_STATUS_METATYPES(MytemperatureUpdateType)
MY_DECLARE_STATUS_METATYPES(MyTemperatureUpdateRawType)
MY_DECLARE_STATUS_METATYPES(MytemperatureFullUpdateType)

// Temperature sensor (I/O type 8): the measured temperature, and everything
// needed to regulate one heating/cooling zone from it: modes, set points,
// the week's profiles, the regulation links it owns and its slave sensors.
class QTempIo : public QBaseIo
{
    // Provides a static tr() without Q_OBJECT. The name given is the translation context, so
    // changing it would miss the translations stored under QTempIo.
    Q_DECLARE_TR_FUNCTIONS(QTempIo)

public:
    using ProfilePointer = QExplicitlySharedDataPointer<MyTempProfileItem>;

    QTempIo(QBaseModule* module, int ioNumber);
    ~QTempIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& kind,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // The parameter is a non-const reference: the caller must pass a variable, not a literal such
    // as 21.5f, and should expect that it may be altered.
    virtual bool setTempIoStatus(float& value);
    // The flag behind this is private and its getter is not virtual, so an override must call this
    // version for getUseAsyncModeRegul() to report the change.
    virtual void setUseAsyncModeRegul(bool enable);

    // Parameters and flags.
    QParamSensor* getParamSensor() { return m_paramSensor; }
    const QParamSensor* getParamSensorConst() const { return m_paramSensor; }
    float getCompensation() const;
    float getHysterese() const;
    float getSetPointIncrement() const;
    void setSetPointIncrement(float increment);
    bool getHasAccurateMeasTemp() const { return m_hasAccurateMeasTemp; }
    void setHasAccurateMeasTemp(bool accurate) { m_hasAccurateMeasTemp = accurate; }
    bool getUseAsyncModeRegul() const { return m_useAsyncModeRegul; }
    bool getCheckSlave() const { return m_checkSlave; }
    void setCheckSlave(bool check) { m_checkSlave = check; }

    // Status.
    const MyTempIoStatus& getStatus() const { return m_status; }
    float getStatusTemp() const { return m_status.getFinalTemp(); }
    QString getStatusTempString() const;
    MyZvEnum::ModeTemperature getCurrentModeTemp() const { return m_status.getModeTemp(); }
    MyZvEnum::ModeRegulation getCurrentModeRegul() const { return m_status.getModeRegul(); }
    MyZvEnum::ModeTemperature getLastActiveModeTemp() const { return m_lastActiveModeTemp; }
    MyZvEnum::ModeRegulation getLastActiveModeRegul() const { return m_lastActiveModeRegul; }
    bool canHeat() const { return m_canHeat; }
    bool canCool() const { return m_canCool; }
    void setTempStatus(const float& value);
    void setCurrentModeRegul(const MyZvEnum::ModeRegulation& mode);
    // Applies one pushed value; true when the sensor changed.
    bool updateStatus(const QVariant& value);

    // Regulation links; the sensor owns those in its list.
    void addRegulationLink(QRegulationLink* link);
    void appendRegulationLinks(const QList<QRegulationLink*>& links);
    QList<QRegulationLink*> takeRegulationLinks();
    // Returns a copy of the list, so a loop over it survives changes to the sensor's own list. The
    // links are not copied: one deleted meanwhile leaves a dangling pointer in the copy.
    QList<QRegulationLink*> getRegulationList() const { return m_regulationLinks; }
    // Refers to the live list, so adding, moving or removing links during a loop over it can
    // invalidate the iterators.
    const QList<QRegulationLink*>& getRegulationLinks() const { return m_regulationLinks; }
    // Null for an index outside the list.
    QRegulationLink* getRegulationLink(int index) const;
    int getRegulationLinkCount() const { return m_regulationLinks.size(); }
    // List positions change with a move, so an index obtained earlier may give another link from
    // getRegulationLink() afterwards.
    bool moveRegulationLink(QRegulationLink* link, QRegulationLink* before);
    bool deleteRegulationLink(QRegulationLink* link);
    bool removeRegulationList(QRegulationLink* link);
    bool hasHeatingRegulationLink() const;
    bool hasCoolingRegulationLink() const;
    bool isHeatingConfigurationValid() const;
    bool isCoolingConfigurationValid() const;
    QList<QRegulationLink*> searchRegulCondition(QBaseIo* io) const;

    // Slave sensors, known by their extended address.
    void AddDependSensor(const MyTempIoSlave& slave);
    MyTempIoSlave* getDependencySensor(int index);
    QList<MyTempIoSlave>& getDependenciesList() { return m_slaves; }
    const QList<MyTempIoSlave>& getDependenciesListConst() const { return m_slaves; }
    int getDependeciesCount() const { return m_slaves.size(); }

    // Profiles of the week entries (Monday to Sunday, then comfort).
    void assignHeatingProfile(const MyZvEnum::OneWeekOfProfile& entry, ProfilePointer profile);
    void assignCoolingProfile(const MyZvEnum::OneWeekOfProfile& entry, ProfilePointer profile);
    void unsetHeatingProfile(const MyZvEnum::OneWeekOfProfile& entry);
    void unsetCoolingProfile(const MyZvEnum::OneWeekOfProfile& entry);
    void unsetHeatingProfile(ProfilePointer profile);
    void unsetCoolingProfile(ProfilePointer profile);
    bool isProfileUsed(ProfilePointer profile) const;
    // The result has two parts, the pointer and found; check found before using the pointer. The
    // pointer shares the profile and never detaches, so an edit through it is seen by every other
    // holder.
    ProfilePointer getHeatingProfile(const MyZvEnum::OneWeekOfProfile& entry, bool& found) const;
    ProfilePointer getCoolingProfile(const MyZvEnum::OneWeekOfProfile& entry, bool& found) const;
    bool hasAllHeatingProfiles() const;
    bool hasAllCoolingProfiles() const;
    void zv2_setHeatingProfileId(int id, const MyZvEnum::OneWeekOfProfile& entry);
    void zv2_setCoolingProfileId(int id, const MyZvEnum::OneWeekOfProfile& entry);
    int zv2_getHeatingProfileId(const MyZvEnum::OneWeekOfProfile& entry) const;
    int zv2_getCoolingProfileId(const MyZvEnum::OneWeekOfProfile& entry) const;
    int getHeatingProfileId(MyZvEnum::OneWeekOfProfile entry) const;
    int getCoolingProfileId(MyZvEnum::OneWeekOfProfile entry) const;

    // Set points. A current range holds the set point in force and, as its
    // begin time, the time of day up to which it holds (invalid: all day).
    void setCurrentHeatSetPoint(float value);
    void setCurrentCoolSetPoint(float value);
    float getCurrentHeatSetPoint() const { return float(m_currentHeatRange.getTemperature()); }
    float getCurrentCoolSetPoint() const { return float(m_currentCoolRange.getTemperature()); }
    // The range's begin time works as an end here: 20.0 with a begin time of 22:00 means that 20
    // degrees hold until 22:00, not from then on.
    const MyTempPlageItem& getCurrentHeatPlage() const { return m_currentHeatRange; }
    const MyTempPlageItem& getCurrentCoolPlage() const { return m_currentCoolRange; }
    // Replaces the whole range, time included, where setCurrentHeatSetPoint() is given only a
    // temperature.
    void setCurrentHeatSp(const MyTempPlageItem& range) { m_currentHeatRange = range; }
    void setCurrentCoolSp(const MyTempPlageItem& range) { m_currentCoolRange = range; }
    void setAbscenceHeatSetPoint(float value) { m_absenceHeatSetPoint = value; }
    void setAbscenceCoolSetPoint(float value) { m_absenceCoolSetPoint = value; }
    void setFrostSetPoint(float value) { m_frostSetPoint = value; }
    // keep: only the valid-to times follow the profile, the set points stay.
    void setCurrentModeTemp(const MyZvEnum::ModeTemperature& mode, bool force, bool keep);
    bool verifyNewSetPoint();
    bool profileNeedspdated(ProfilePointer profile, MyTempPlageItem range, bool cooling);
    float getCurrentHeatProfileSetPoint() const;
    float getCurrentCoolProfileSetPoint() const;
    bool isOnDemand() const;
    // These four are const and only return a value; the set point in force stays as it is until
    // the result is passed to a setter.
    float getIncHeatSetPoint() const;
    float getDecHeatSetPoint() const;
    float getIncCoolSetPoint() const;
    float getDecCoolSetPoint() const;

    // Mode cycling among the modes the parameters show.
    MyZvEnum::ModeTemperature getNextModeTemp() const;
    MyZvEnum::ModeTemperature getPreviousModeTemp() const;
    MyZvEnum::ModeRegulation getNextModeRegul() const;
    MyZvEnum::ModeRegulation getPreviousModeRegul() const;

    // Static, so it can run before a sensor exists. Qt can read a custom type into a QVariant from
    // a stream only once that type is registered, so this must come before the first push is read.
    static void registerMetaType();

    static constexpr qint32 ParamVersion = 3;

private:
    // One template for both stream kinds keeps their field order the same. It must read the fields
    // in exactly the order in which serializeTempParam() writes them.
    template <typename Stream>
    void deSerializeTempParam(Stream& in);
    template <typename Stream>
    void serializeTempParam(Stream& out) const;

    using ProfileHash = QHash<MyZvEnum::OneWeekOfProfile, ProfilePointer>;

    static bool hasAllProfiles(const ProfileHash& profiles);
    static void unsetProfile(ProfileHash& profiles, const ProfilePointer& profile);
    float stepSetPoint(bool heating, bool up) const;
    MyZvEnum::ModeTemperature stepModeTemp(int direction) const;
    MyZvEnum::ModeRegulation stepModeRegul(int direction) const;
    // Takes a double because pushes carry doubles, while the set point getters return floats.
    // Compare both in one type: 19.1 turned into a float is about 19.1000004, so it would look
    // changed against the double 19.1, whereas 19.5 is exact in both.
    bool applyHeatSetPoint(double value);
    bool applyCoolSetPoint(double value);
    bool applyFullUpdate(const MytemperatureFullUpdateType& update);
    bool mergeStatus(const MyTempIoStatus& pushed);

    QParamSensor* m_paramSensor = nullptr;
    // Ids are held apart from the profile pointers, under the same kind of key, so changing one
    // hash does not update the other. QHash::value() gives 0 for a missing entry, which only
    // contains() can tell from a stored 0.
    QHash<MyZvEnum::OneWeekOfProfile, int> m_heatingProfileIds;
    QHash<MyZvEnum::OneWeekOfProfile, int> m_coolingProfileIds;
    QList<MyTempIoSlave> m_slaves;
    QList<QRegulationLink*> m_regulationLinks;
    ProfileHash m_heatingListProfile;
    ProfileHash m_coolingListProfile;
    bool m_canHeat = false;
    bool m_canCool = false;
    bool m_hasAccurateMeasTemp = true;
    MyTempIoStatus m_status;
    float m_absenceHeatSetPoint = 0.0f;
    float m_absenceCoolSetPoint = 0.0f;
    float m_frostSetPoint = 0.0f;
    MyTempPlageItem m_currentHeatRange;
    MyTempPlageItem m_currentCoolRange;
    // Starting values, not a record of past activity: heating is preset here although m_canHeat
    // starts out false.
    MyZvEnum::ModeTemperature m_lastActiveModeTemp = MyZvEnum::ModeAuto;
    MyZvEnum::ModeRegulation m_lastActiveModeRegul = MyZvEnum::ModeHeat;
    QDateTime m_lastHeatProfileUpdate;
    QDateTime m_lastCoolProfileUpdate;
    // Starts as a null date, which differs from every valid one, so a first comparison with a real
    // day finds them unequal.
    QDate m_lastVerifiedDate;
    bool m_checkSlave = false;
    bool m_useAsyncModeRegul = false;
};
