#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QFlags>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>

// Small value sets shared by the I/O classes, links, parameter records, the
// project file and many dialogs. Numbers are stored in bus frames, master
// tables and project files, so every value is explicit and never changes.
// Validators turn raw numbers into these values; the success flag may be null.
class MyZvEnum
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(MyZvEnum)

public:
    MyZvEnum() {}

    // --- Enumerations known to the meta-object system -----------------------

    enum ModeRegulation : qint32 {
        ModeOff = 0,
        ModeHeat = 1,
        ModeCool = 2,
        ModeMix = 3,
        ModeRegulUnkown = 4,
        ModeAutoHvac = 5,
        ModeDry = 6,
        ModeFan = 7,
    };
    Q_ENUM(ModeRegulation)

    enum ModeTemperature : qint32 {
        ModeAbsence = 1,
        ModeAuto = 2,
        ModeComfort = 5,
        ModeFrost = 6,
        ModeTempUnknown = 255,
    };
    Q_ENUM(ModeTemperature)

    enum DaliType : qint32 {
        TypeTL = 0,
        TypeER = 1,
        TypeDIS = 2,
        Type12V = 3,
        Type220V = 4,
        TypeDAC = 5,
        TypeLED = 6,
        TypeSW = 7,
        TypeRGB = 8,
    };
    Q_ENUM(DaliType)

    enum InputPushStatus : qint32 {
        NO_ACTION = 0,
        DEB_COURT = 1,    // short push begins
        FIN_COURT = 2,    // short push ends
        DEB_LONG = 3,     // long push begins
        FIN_LONG = 4,     // long push ends
        PRESSED_WAIT = 5,
        TRIGGERED = 6,
    };
    Q_ENUM(InputPushStatus)

    enum EnumDmxIoType : qint32 {
        DMX_TYPE_UNKNOWN = 0,
        DMX_TYPE_RGB = 1,
        DMX_TYPE_RGBI = 2,
        DMX_TYPE_RGBW = 3,
        DMX_TYPE_CHANNEL = 4,
        DMX_TYPE_MULTICHANNEL = 5,
        DMX_TYPE_RGBWI = 6,
    };
    Q_ENUM(EnumDmxIoType)

    enum DoorStationStatus : qint32 {
        Online = 1,
        Calling = 2,
        Catched = 4,
        Talking = 8,
        Playing = 16,
        Manual = 32,
    };
    Q_ENUM(DoorStationStatus)
    Q_DECLARE_FLAGS(DoorStationStatuses, DoorStationStatus)
    Q_FLAG(DoorStationStatuses)

    enum ScreenMenuType : qint32 {
        MenuUndefined = 0,
        MenuHouse = 1,
        MenuSettings = 2,
        MenuTempSensors = 4,
        MenuTempProfiles = 8,
        MenuClocks = 16,
        MenuCameras = 32,
        MenuWebradios = 64,
    };
    Q_ENUM(ScreenMenuType)
    Q_DECLARE_FLAGS(ScreenMenuTypes, ScreenMenuType)
    Q_FLAG(ScreenMenuTypes)

    enum ScreenSpecialPopupType : qint32 {
        PopupUndefined = 0,
        PopupNetwork = 1,
        PopupDate = 2,
        PopupRestart = 4,
        PopupAbout = 8,
        PopupClean = 16,
        PopupBacklight = 32,
        PopupProfile = 64,
        PopupClock = 128,
    };
    Q_ENUM(ScreenSpecialPopupType)
    Q_DECLARE_FLAGS(ScreenSpecialPopupTypes, ScreenSpecialPopupType)
    Q_FLAG(ScreenSpecialPopupTypes)

    // Errors reported by the Modbus interface module; bits may combine.
    enum Xramq02ModbusError : quint8 {
        MB_ERROR_UNDEF = 0,
        MB_SLAVE_AWAY = 1,
        MB_SERIAL_NOT_INIT = 2,
        MB_TX_ERROR = 4,
        MB_ERROR_FRAME = 8,
    };
    Q_FLAG(Xramq02ModbusError)

    // --- Other enumerations --------------------------------------------------

    // Shutter output state; 4 and 5 remember the direction of the last move.
    enum NepoOutputStatus : qint32 {
        NepoNone = 0,
        NepoStopped = 1,
        NepoGoingUp = 2,
        NepoGoingDown = 3,
        NepoUp = 4,
        NepoDown = 5,
    };

    // What a module's status read-out covers. The status records own the
    // meaning of each kind; only the value set is fixed here.
    enum StatusType : qint32 {
        StatusAll = 0,
        StatusInputs = 1,
        StatusOutputs = 2,
        StatusKind3 = 3,
        StatusTempSensors = 4,
        StatusKind5 = 5,
        StatusKind6 = 6,
        StatusKind7 = 7,
        StatusIrInputs = 8,
        StatusVideo = 16,
        StatusKind17 = 17,
        StatusKind32 = 32,
        StatusKind33 = 33,
        StatusKind34 = 34,
        StatusKind35 = 35,
        StatusKind36 = 36,
        StatusKind37 = 37,
        StatusKind38 = 38,
        StatusKind96 = 96,
        StatusHumidityAnalog = 97,
        StatusKind98 = 98,
        StatusKind99 = 99,
        StatusKind100 = 100,
        StatusElecMeter = 101,
        StatusModule102 = 102,
        StatusModule103 = 103,
        StatusModule104 = 104,
        StatusModule105 = 105,
        StatusKind106 = 106,
        StatusModule107 = 107,
    };

    enum GestureType : qint32 {
        GestureNone = 0,
        GestureUp = 4,
        GestureDown = 5,
    };

    // Sixteen compass points clockwise from north, as sent by the wind sensor.
    enum WindDirection : quint8 {
        WindN = 160,
        WindNNE = 161,
        WindNE = 162,
        WindENE = 163,
        WindE = 164,
        WindESE = 165,
        WindSE = 166,
        WindSSE = 167,
        WindS = 168,
        WindSSW = 169,
        WindSW = 170,
        WindWSW = 171,
        WindW = 172,
        WindWNW = 173,
        WindNW = 174,
        WindNNW = 175,
        WindError = 187,
    };

    enum ScreenScaleRangeType : quint8 {
        ScaleRangeNone = 0,
        ScaleRangeNormal = 1,
        ScaleRangeWarning = 2,
        ScaleRangeCritical = 3,
    };

    enum EnumThirdPartySensorRegisterType : qint32 {
        RegisterUnknown = 0,
        RegisterMeasuredTemp = 1,
        RegisterSetPoint = 2,
        RegisterTempMode = 3,
        RegisterError = 4,
        RegisterFanSpeed = 5,
        RegisterVanesPosition = 6,
        RegisterFrequency = 7,
        RegisterPowerFactorL1 = 8,
        RegisterPowerFactorL2 = 9,
        RegisterPowerFactorL3 = 10,
        RegisterVoltageL1 = 11,
        RegisterVoltageL2 = 12,
        RegisterVoltageL3 = 13,
        RegisterCurrentL1 = 14,
        RegisterCurrentL2 = 15,
        RegisterCurrentL3 = 16,
        RegisterPowerL1 = 17,
        RegisterPowerL2 = 18,
        RegisterPowerL3 = 19,
        RegisterConsumedPower = 20,
        RegisterProducedPower = 21,
        RegisterTotalPower = 22,
        RegisterEnergyL1 = 23,
        RegisterEnergyL2 = 24,
        RegisterEnergyL3 = 25,
        RegisterForwardEnergy = 26,
        RegisterReverseEnergy = 27,
        RegisterTotalEnergy = 28,
        RegisterTotalEnergyT1 = 29,
        RegisterTotalEnergyT2 = 30,
        RegisterTotalEnergyT3 = 31,
        RegisterTotalEnergyT4 = 32,
        RegisterTariffIndicator = 33,
        RegisterRelayState = 34,
        RegisterVersion = 35,
        RegisterPercentInput = 36,
        RegisterAnalogInput = 37,
        RegisterSerialNumber = 38,
        RegisterAll = 39,
        RegisterAllButTxOnChange = 40,
    };

    // Number of phases of an energy meter; the meters use 1 and 3.
    enum ElecPhaseNumber : qint32 {
        ElecPhaseNone = 0,
        ElecPhaseL1 = 1,
        ElecPhaseL2 = 2,
        ElecPhaseL3 = 3,
    };

    // Device kind announced to a voice assistant; the keys are the identifiers.
    enum VoiceAssistType : qint32 {
        VA_OTHER = 0,
        VA_LIGHT = 1,
        VA_DIM_LIGHT = 2,
        VA_OUTLET = 3,
        VA_SCENE = 4,
        VA_TEMPERATURE_SENSOR = 5,
        VA_THERMOSTAT = 6,
        VA_RGB_LIGHT = 7,
        VA_SHUTTER = 8,
        VA_SWITCH = 9,
        VA_CONTACT_SENSOR = 10,
        VA_MOTION_SENSOR = 11,
        VA_DOORBELL = 12,
    };

    // Board byte of an IP module's MAC address. 6 was never assigned.
    enum MacBoardId : quint8 {
        MacBoardUnknown = 0,
        MacXJERV02 = 1,
        MacXAKU02 = 2,
        MacXAKU03 = 3,
        MacXAKU04 = 4,
        MacXUPOK01 = 5,
        MacXAKU07 = 7,
        MacXJERV03 = 8,
        MacXOLM02 = 9,
        MacXOLM04 = 10,
        MacXOLM35 = 11,
        MacXOLM05 = 12,
        MacXTIRO01 = 13,
        MacXTIRO02 = 14,
        MacXJERV04 = 15,
        MacXUPOK02 = 16,
        MacBOXXMEDO = 17,
        MacXJERV05 = 18,
        MacXBATO01 = 19,
    };

    // Language numbers of a master; 0 also stands for every language the
    // masters do not know.
    enum Zv2Languages : quint8 {
        LangEnglish = 0,
        LangFrench = 1,
        LangDutch = 2,
        LangItalian = 3,
        LangSpanish = 4,
        LangCatalan = 5,
        LangPortuguese = 6,
        LangSwedish = 7,
        LangGreek = 8,
        LangHebrew = 9,
        LangCroatian = 10,
        LangEstonian = 11,
        LangHungarian = 12,
        LangSlovenian = 13,
        LangUkrainian = 14,
        LangRussian = 15,
        LangGerman = 16,
        LangSlovak = 17,
        LangCzech = 18,
        LangTurkish = 19,
        LangLithuanian = 20,
        LangRomanian = 21,
        LangPolish = 22,
        LangKazakh = 23,
        LangMacedonian = 24,
        LangLatvian = 25,
        LangArabic = 26,
    };

    enum EnumDaliCurve : quint8 {
        DaliCurveLogarithmic = 0,
        DaliCurveLinear = 1,
    };

    enum EnumFrequency : qint32 {
        Freq50Hz = 0,
        Freq60Hz = 1,
    };

    enum EnumPulse01TypePulse : quint8 {
        PulseUnused = 0,
        PulseInputCombination = 1,
        PulseWater = 2,
        PulseElectricity = 3,
        PulseGas = 4,
        PulseFuelOil = 5,
        PulseWind = 6,
        PulseOther = 255,
    };

    // Stored in 32 bits: a value a newer program names is carried whole.
    enum EnumPulse01RefTime : quint32 {
        RefTimeSecond = 0,
        RefTimeMinute = 1,
        RefTimeHour = 2,
        RefTimeDay = 3,
        RefTimeOptimized = 254,
        RefTimeGlobalOptimized = 255,
    };

    // Sign of a counter inside a pulse combination.
    enum EnumPulse01SigmaPulse : quint8 {
        SigmaNone = 0,
        SigmaAdd = 1,
        SigmaSubtract = 2,
    };

    // Sub-command of a pulse-counter data frame. 254 is what the validator
    // answers for a sub-command it does not know; no frame carries it.
    enum EnumCoDataPulseSubCmd : quint8 {
        PulseSubCmd0 = 0,
        PulseSubCmd1 = 1,
        PulseSubCmd2 = 2,
        PulseSubCmd3 = 3,
        PulseSubCmd4 = 4,
        PulseSubCmd5 = 5,
        PulseSubCmd6 = 6,
        PulseSubCmd7 = 7,
        PulseSubCmd8 = 8,
        PulseSubCmd9 = 9,
        PulseSubCmdInvalid = 254,
        PulseSubCmd255 = 255,
    };

    enum EnumCoDataPulseCounterType : quint8 {
        CounterAbsolute = 0,
        CounterPartial = 1,
    };

    // Week entry of a temperature profile: the seven days, then the comfort entry.
    enum OneWeekOfProfile : qint32 {
        WeekMonday = 0,
        WeekTuesday = 1,
        WeekWednesday = 2,
        WeekThursday = 3,
        WeekFriday = 4,
        WeekSaturday = 5,
        WeekSunday = 6,
        WeekComfort = 7,
        WeekNone = 8,
    };

    // 0 comes from older projects and means an ordinary clock.
    enum ClockType : quint8 {
        ClockLegacy = 0,
        ClockStandard = 5,
        ClockSunrise = 242,
        ClockSunset = 243,
        ClockStartup = 244,
    };

    enum EnumRoomFloor : qint32 {
        EntryFloor = 0,
        EntryRoom = 1,
    };

    // --- Value sets known only through their validators --------------------

    enum EnumDaliCommitNotifyStatus : quint8 {
        DaliCommitNotify0 = 0,
        DaliCommitNotify1 = 1,
    };

    // Energy-meter frame sub-commands, single phase.
    enum EnumCoAskDataMonoElecSubCmd : quint8 {
        AskMonoElec1 = 1,
        AskMonoElec2 = 2,
        AskMonoElec3 = 3,
        AskMonoElec4 = 4,
        AskMonoElec5 = 5,
        AskMonoElec6 = 6,
        AskMonoElec7 = 7,
        AskMonoElec240 = 240,
    };

    enum EnumCoDataMonoElecSubCmd : quint8 {
        DataMonoElec1 = 1,
        DataMonoElec2 = 2,
        DataMonoElec3 = 3,
        DataMonoElec4 = 4,
        DataMonoElec5 = 5,
        DataMonoElec6 = 6,
        DataMonoElec7 = 7,
        DataMonoElec240 = 240,
        DataMonoElec242 = 242,
    };

    enum EnumCoSetDataMonoElecSubCmd : quint8 {
        SetMonoElec1 = 1,
        SetMonoElec5 = 5,
        SetMonoElec7 = 7,
        SetMonoElec240 = 240,
        SetMonoElec241 = 241,
        SetMonoElec242 = 242,
    };

    // Energy-meter frame sub-commands, three phases.
    enum EnumCoAskDataTriElecSubCmd : quint8 {
        AskTriElec1 = 1,
        AskTriElec2 = 2,
        AskTriElec3 = 3,
        AskTriElec4 = 4,
        AskTriElec5 = 5,
        AskTriElec6 = 6,
        AskTriElec7 = 7,
        AskTriElec240 = 240,
        AskTriElec241 = 241,
    };

    enum EnumCoDataTriElecSubCmd : quint8 {
        DataTriElec1 = 1,
        DataTriElec2 = 2,
        DataTriElec3 = 3,
        DataTriElec4 = 4,
        DataTriElec5 = 5,
        DataTriElec6 = 6,
        DataTriElec7 = 7,
        DataTriElec8 = 8,
        DataTriElec240 = 240,
        DataTriElec241 = 241,
    };

    enum EnumCoSetDataTriElecSubCmd : quint8 {
        SetTriElec1 = 1,
        SetTriElec5 = 5,
        SetTriElec7 = 7,
        SetTriElec240 = 240,
    };

    // Reset options of pulse-counter data; single bits.
    enum EnumCoDataPulseRazOpt : quint8 {
        PulseRazOpt1 = 1,
        PulseRazOpt2 = 2,
        PulseRazOpt64 = 64,
        PulseRazOpt128 = 128,
    };

    enum EnumCoSoundSubCmd : quint8 {
        SoundSubCmd1 = 1,
        SoundSubCmd2 = 2,
        SoundSubCmd17 = 17,
        SoundSubCmd18 = 18,
        SoundSubCmd19 = 19,
        SoundSubCmd20 = 20,
        SoundSubCmd21 = 21,
        SoundSubCmd22 = 22,
        SoundSubCmd23 = 23,
        SoundSubCmd24 = 24,
        SoundSubCmd25 = 25,
        SoundSubCmd26 = 26,
        SoundSubCmd27 = 27,
        SoundSubCmd28 = 28,
        SoundSubCmd29 = 29,
        SoundSubCmd30 = 30,
        SoundSubCmd31 = 31,
        SoundSubCmd32 = 32,
        SoundSubCmd33 = 33,
        SoundSubCmd160 = 160,
    };

    enum EnumTreatDimSide : quint8 {
        DimSide0 = 0,
        DimSide1 = 1,
        DimSide2 = 2,
    };

    // Code ids 0 to 37; 37 is also the answer for an unknown id.
    enum EnumThirdPartyCodeId : quint8 {
        CodeId0 = 0, CodeId1 = 1, CodeId2 = 2, CodeId3 = 3, CodeId4 = 4,
        CodeId5 = 5, CodeId6 = 6, CodeId7 = 7, CodeId8 = 8, CodeId9 = 9,
        CodeId10 = 10, CodeId11 = 11, CodeId12 = 12, CodeId13 = 13, CodeId14 = 14,
        CodeId15 = 15, CodeId16 = 16, CodeId17 = 17, CodeId18 = 18, CodeId19 = 19,
        CodeId20 = 20, CodeId21 = 21, CodeId22 = 22, CodeId23 = 23, CodeId24 = 24,
        CodeId25 = 25, CodeId26 = 26, CodeId27 = 27, CodeId28 = 28, CodeId29 = 29,
        CodeId30 = 30, CodeId31 = 31, CodeId32 = 32, CodeId33 = 33, CodeId34 = 34,
        CodeId35 = 35, CodeId36 = 36, CodeId37 = 37,
    };

    // Kind of Modbus interface module.
    enum EnumModbusRamq02Type : quint8 {
        Ramq02Type0 = 0,
        Ramq02Type1 = 1,
        Ramq02Type2 = 2,
    };

    // --- Records and compound types ------------------------------------------

    // One picture of an LCD push-button or of the menu generator.
    struct pictureListData {
        quint32 pictureId = 0xFFFFFFFF;  // all bits set (-1) while unknown
        quint32 fatOffset = 0;           // offset in the module's picture storage
        bool systemFlag = false;         // set for the menu generator's system images
        QString pictureName;

        bool operator==(const pictureListData& other) const
        {
            return pictureId == other.pictureId && fatOffset == other.fatOffset
                && systemFlag == other.systemFlag && pictureName == other.pictureName;
        }
        bool operator!=(const pictureListData& other) const { return !(*this == other); }
    };

    // Push-button event: the push status and whether the button is held.
    typedef QPair<InputPushStatus, bool> InputPushStatusEvent;
    // Remote-control event: the push status and the key.
    typedef QPair<InputPushStatus, qint32> TelecoPushStatusEvent;

    // Organisationally unique identifier that starts every module MAC address.
    static constexpr quint8 MacVendorPrefix[3] = {0x70, 0xB3, 0xD5};

    // --- Validators --------------------------------------------------------------

    static ModeRegulation validateModeRegulation(quint8 value, bool* ok = nullptr);
    static ModeTemperature validateModeTemperature(quint8 value, bool* ok = nullptr);
    static DaliType validateDaliType(int value, bool* ok = nullptr);
    static EnumDaliCurve validateEnumDaliCurve(int value, bool* ok = nullptr);
    static EnumDaliCommitNotifyStatus validateDaliCommitNotifyStatus(int value, bool* ok = nullptr);
    static EnumDmxIoType validateDmxType(int value, bool* ok = nullptr);
    static InputPushStatus validateInputPushStatus(quint32 value, bool* ok = nullptr);
    static NepoOutputStatus validateNepoOutStatus(quint8 value, bool* ok = nullptr);
    static StatusType validateStatusType(quint8 value, bool* ok = nullptr);
    static GestureType validateGestureType(quint8 value, bool* ok = nullptr);
    static WindDirection validateWindDirection(quint8 value, bool* ok = nullptr);
    static MacBoardId validateMacBoardId(quint8 value, bool* ok = nullptr);
    static Zv2Languages validateZv2Languages(int value, bool* ok = nullptr);
    static EnumFrequency validateEnumFrequency(int value, bool* ok = nullptr);
    static EnumCoAskDataMonoElecSubCmd validateCoAskDataMonoElecSubCmd(int value, bool* ok = nullptr);
    static EnumCoDataMonoElecSubCmd validateCoDataMonoElecSubCmd(int value, bool* ok = nullptr);
    static EnumCoSetDataMonoElecSubCmd validateCoSetDataMonoElecSubCmd(quint8 value, bool* ok = nullptr);
    static EnumCoAskDataTriElecSubCmd validateCoAskDataTriElecSubCmd(quint8 value, bool* ok = nullptr);
    static EnumCoDataTriElecSubCmd validateCoDataTriElecSubCmd(quint8 value, bool* ok = nullptr);
    static EnumCoSetDataTriElecSubCmd validateCoSetDataTriElecSubCmd(quint8 value, bool* ok = nullptr);
    static EnumCoDataPulseSubCmd validateCoDataPulseSubCmd(quint8 value, bool* ok = nullptr);
    static EnumPulse01TypePulse validateEnumPulse01TypePulse(quint8 value, bool* ok = nullptr);
    static EnumPulse01RefTime validateEnumPulse01RefTime(quint8 value, bool* ok = nullptr);
    static EnumPulse01SigmaPulse validateEnumPulse01SigmaPulse(quint8 value, bool* ok = nullptr);
    static EnumCoDataPulseRazOpt validateEnumCoDataPulseRazOpt(quint8 value, bool* ok = nullptr);
    static EnumCoDataPulseCounterType validateEnumCoDataPulseCounterType(int value, bool* ok = nullptr);
    static EnumCoSoundSubCmd validateEnumCoSoundSubCmd(quint8 value, bool* ok = nullptr);
    static OneWeekOfProfile validateOneWeekOfProfile(quint8 value, bool* ok = nullptr);
    static EnumTreatDimSide validateTreatDimSide(int value, bool* ok = nullptr);
    static EnumThirdPartyCodeId validateEnumThirdPartyCodeId(int value, bool* ok = nullptr);
    static EnumThirdPartySensorRegisterType validateEnumThirdPartySensorRegisterType(quint32 value,
                                                                                     bool* ok = nullptr);
    static EnumModbusRamq02Type validateEnumModbusRamq02Type(quint32 value, bool* ok = nullptr);
    static ScreenMenuType validateScreenMenuType(quint8 value, bool* ok = nullptr);
    static ScreenSpecialPopupType validateScreenSpecialPopupType(quint8 value, bool* ok = nullptr);
    static ScreenScaleRangeType validateScreenScaleRangeType(quint8 value, bool* ok = nullptr);
    static Xramq02ModbusError validateXramq02ModbusError(quint8 value, bool* ok = nullptr);
    static VoiceAssistType validateVoidAssistType(quint8 value, bool* ok = nullptr);
    static ClockType validateClockType(quint8 value, bool* ok = nullptr);
    static ElecPhaseNumber validateElecPhaseNumber(quint8 value, bool* ok = nullptr);

    // --- Display texts -----------------------------------------------------------

    static QString getModeRegulString(const ModeRegulation& mode);
    static QString getModeTempString(const ModeTemperature& mode);
    static QString getDaliTypeString(const quint8& type);
    static QString getPulseTypeString(EnumPulse01TypePulse type);
    static QString getPulseRefTimeString(EnumPulse01RefTime refTime);
    static QString getPulseSygmaString(EnumPulse01SigmaPulse sigma);
    static QString getVoiceAssistHumanString(const VoiceAssistType& type);
    static QString getVoiceAssistTypeString(const VoiceAssistType& type);
    static QString getThirdPartyRegisterTypeString(const EnumThirdPartySensorRegisterType& type);
    static QString getWindDirString(const WindDirection& direction, bool shortText);

    static QHash<QString, EnumDaliCurve> getDaliCurveHash();
    static QHash<QString, EnumFrequency> getFreqHash();

    static OneWeekOfProfile convertDateDayToDayOfWeekProfile(Qt::DayOfWeek day);

    // --- IP module addresses -----------------------------------------------------

    static QByteArray buildMacAddress(const MacBoardId& boardId, const quint16& serial);
    static QString buildIPv6llFromMacAddress(const QByteArray& mac);

    // Registers the shared types with their stream operators so that a QVariant
    // holding one can be written and read back. Names already known are left alone.
    static void registerMetaTypes();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyZvEnum::DoorStationStatuses)
Q_DECLARE_OPERATORS_FOR_FLAGS(MyZvEnum::ScreenMenuTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(MyZvEnum::ScreenSpecialPopupTypes)

Q_DECLARE_METATYPE(MyZvEnum::NepoOutputStatus)
Q_DECLARE_METATYPE(MyZvEnum::StatusType)
Q_DECLARE_METATYPE(MyZvEnum::GestureType)
Q_DECLARE_METATYPE(MyZvEnum::ElecPhaseNumber)
Q_DECLARE_METATYPE(MyZvEnum::EnumFrequency)
Q_DECLARE_METATYPE(MyZvEnum::ScreenScaleRangeType)
Q_DECLARE_METATYPE(MyZvEnum::EnumThirdPartySensorRegisterType)

// Stream forms. Readers store what they read without checking it; callers
// validate where they need to. The flag combinations use the framework's form.
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::NepoOutputStatus& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::NepoOutputStatus& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::InputPushStatus& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::InputPushStatus& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::StatusType& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::StatusType& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ModeTemperature& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::ModeTemperature& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ModeRegulation& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::ModeRegulation& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::GestureType& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::GestureType& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::DoorStationStatus& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::DoorStationStatus& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ScreenMenuType& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::ScreenMenuType& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ScreenSpecialPopupType& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::ScreenSpecialPopupType& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::EnumThirdPartySensorRegisterType& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::EnumThirdPartySensorRegisterType& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ScreenScaleRangeType& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::ScreenScaleRangeType& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::Xramq02ModbusError& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::Xramq02ModbusError& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::WindDirection& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::WindDirection& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::ElecPhaseNumber& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::ElecPhaseNumber& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::InputPushStatusEvent& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::InputPushStatusEvent& value);
QDataStream& operator<<(QDataStream& stream, const MyZvEnum::TelecoPushStatusEvent& value);
QDataStream& operator>>(QDataStream& stream, MyZvEnum::TelecoPushStatusEvent& value);
