#pragma once

#include <QMetaType>
#include <QString>

// Kinds of input/output-like objects. The value is stored in identity records
// and in the top byte of absolute addresses, so the numbers never change.
class QBaseIoDefs
{
    Q_GADGET

public:
    enum TypeIo : qint32 {
        TypeUnknown = 0,
        TypeTorIo = 1,
        TypeInputIo = 2,
        TypeDimIo = 3,
        TypeStringInputIo = 4,
        TypeStringOutputIo = 5,
        TypeNepoIo = 6,
        TypeNepobtIo = 7,
        TypeTempIo = 8,
        TypeIrIo = 9,
        TypeLedIo = 10,
        TypeDummyIo = 11,
        TypeXhumoComboIo = 12,
        TypeFanIo = 13,
        TypeCamIo = 14,
        TypeOutputC8Io = 15,
        TypeVarObj = 16,
        TypeVarSysObj = 17,
        TypeSoundIo = 18,
        TypeFyroIo = 19,
        TypeVokenOutIo = 20,
        TypeIn10VIo = 21,
        TypeOut10VIo = 23,
        TypeElecIo = 24,
        TypeDmxIo = 25,
        TypePulseIo = 26,
        TypePulseCombinationIo = 27,
        TypeDaliIo = 29,
        TypeVideoIo = 31,
        TypeMovIo = 34,
        TypeLuxIo = 36,
        TypeHumidityIo = 37,
        TypePressureIo = 38,
        TypeCo2Io = 39,
        TypeAccessCtrlIo = 40,
        TypeWindIo = 41,
        TypeBvokIo = 42,
        TypeSceneObj = 44,
        TypeHorlObj = 45,
        TypeRgbwIo = 46,
        TypeGestureIo = 49,
        TypeTempProfile = 50,
        TypePowerSupplyIo = 51,
        TypeTorBasicTempoIo = 52,
        TypeInputTriggerIo = 53,
        TypeSwingIo = 54,
        TypeDeviceStatusIo = 55,
        TypePercentInputIo = 56,
        TypeAnalogInputIo = 57,
        TypeCardAccessItem = 58,
        TypeLinkObj = 59,
        TypePoluIo = 60,
        TypeCloudNotificationObj = 61,
        TypeVirtualCloudIo = 62,
        TypeVirtualEthernetIo = 63,
        TypeVirtualMemoryIo = 64,
        TypeVirtualStorageIo = 65,
        TypeVirtualCpuIo = 66,
        TypeVirtualZvBusGwIo = 67,
        TypeZoneObj = 68,
    };
    Q_ENUM(TypeIo)

    // Kind of implementation behind an input/output: 2 for the Modbus-backed
    // classes, by which the generic I/O list picks the Modbus widget.
    enum SubTypeIo : qint32 {
        SubTypeStandard = 0,
        SubTypeReserved1 = 1,
        SubTypeModbus = 2,
        SubTypeReserved3 = 3,
    };
    Q_ENUM(SubTypeIo)

    // Highest value in use; every value fits in one byte.
    static constexpr qint32 TypeIoMax = TypeZoneObj;

    // English display name of a type, not translated; empty for 11, for the
    // values without meaning and for anything above 68.
    static QString getHumanName(const TypeIo& type);
    // The sensors whose links compare a measured value with thresholds.
    static bool isAnalogSensorType(int type)
    {
        switch (type) {
        case TypeIn10VIo:
        case TypeLuxIo:
        case TypeHumidityIo:
        case TypePressureIo:
        case TypeCo2Io:
        case TypeWindIo:
            return true;
        default:
            return false;
        }
    }
};

Q_DECLARE_METATYPE(QBaseIoDefs::TypeIo)
