/*
 * Builds a ready-made scene for tests of the LCD menus: one display module whose six outputs each
 * show a different kind of device, with those devices taken from five other modules that the same
 * object holds. The constructor does all the work in order: it loads the picture list, attaches an
 * I/O to each output that needs one, then gives the devices fixed statuses. Tests then reach the
 * I/Os through the accessors, or through related() when a data row names one as text. The
 * accessors look the I/O up in its module on each call, so nothing is cached and a change made
 * through one is seen by the next.
 */
#pragma once

#include "core/io/mydevicestatusio.h"
#include "core/io/myfanio.h"
#include "core/io/myswingio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qinputio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenframe.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/status/myeventlogitem.h"

#include <QVersionNumber>

// An XVOKEN02 whose six outputs show one thing of each kind (plain button,
// temperature, clock, amplifier, fan, HVAC unit), the devices they show with
// known statuses, and a picture list that holds some of the menus' pictures at
// known FAT offsets and lacks others.
struct LcdMenuFixture
{
    using F = MyVokenFrame;
    using Io = QBaseIoDefs;
    // No picture in the list below has this offset; theirs run from 11 to 52.
    static constexpr quint32 Missing = 0xFFFFFFFF;

    // Each module has an id of its own. The outputs of this one refer to I/Os of the modules
    // declared below, so the fixture has to stay alive as a whole while a test uses any of them.
    QVoken01Module voken{0x26000001u, QVoken01Module::getVirtualVersion(true)};
    QVoken01Module sensorModule{0x26000002u, QVoken01Module::getVirtualVersion(true)};
    QVoken01Module coilSensorModule{0x26000003u, QVoken01Module::getVirtualVersion(true)};
    QFanModule fanCoil{0x27000004u, QVersionNumber(1)};
    QAmpliModule amplifier{0x23000005u, QVersionNumber(1)};
    MyAircoModbusModule hvac{0xF3FFFFFDu, QVersionNumber(1, 0, 0)};

    // Sets up the display before the devices: pictures first, then what each output shows, then
    // the statuses. The values differ from device to device (21.5, 22.0 and 23.5 degrees, for
    // instance), so a menu that reads the wrong source gives a visibly different result.
    LcdMenuFixture()
    {
        QList<MyZvEnum::pictureListData> pictures;
        // The tens digit tells the family: 1 for therm, 2 for fan, 3 for sound, 4 for hvac and 5
        // for btn, so a wrong offset in a failed comparison points to its picture. The gaps in the
        // names, such as fan_01 or hvac_02, are pictures the list lacks. The two btn entries have
        // to stay first, because they are picked by position below.
        const QList<QPair<const char*, quint32>> known = {
            {"btn_on.png", 51},           {"btn_off.png", 52},           {"therm_00_maxi.png", 11},
            {"therm_01_plus.png", 12},    {"therm_02_moins.png", 13},    {"therm_03_heat.png", 14},
            {"therm_04_cool.png", 15},    {"fan_00_speed0.png", 21},     {"fan_02_speed2.png", 22},
            {"fan_03_speed3.png", 23},    {"fan_05_heating.png", 24},    {"fan_06_off.png", 25},
            {"fan_08_moins.png", 26},     {"sound_00_menu_on.png", 31},  {"sound_01_menu_off.png", 32},
            {"sound_02_volume_up.png", 33}, {"sound_03_volume_down.png", 34}, {"sound_04_prev.png", 35},
            {"hvac_01_off.png", 41},      {"hvac_05_dry.png", 42},       {"hvac_06_moins.png", 43},
            {"hvac_07_plus.png", 44},     {"hvac_10_fan_crop.png", 45},
        };
        for (const auto& entry : known)
            pictures << picture(entry.first, entry.second);
        voken.setPictureImageList(pictures);
        // Positions 0 and 1 are btn_on.png at 51 and btn_off.png at 52, so output 0 carries its
        // own pair besides the list of the module.
        output(0)->setPictureDataList({pictures.at(0), pictures.at(1)});

        output(0)->setIoName(QStringLiteral("Hall"));
        input(0)->setLongPush(quint8(8));
        // The button and the clock have no device behind them, hence the null I/O; the other four
        // outputs point to an I/O of another module.
        show(0, F::FunctionButton, nullptr);
        show(1, F::FunctionTemperature, sensor());
        show(2, F::FunctionClock, nullptr);
        show(3, F::FunctionSound, sound());
        show(4, F::FunctionXkola, fan());
        show(5, F::FunctionHvac, hvacTemp());

        setSensor(sensor(), 21.5f, MyZvEnum::ModeComfort, MyZvEnum::ModeHeat, 20.0f, 24.0f);
        // This sensor isn't shown by an output itself; it reaches the menus as the temperature I/O
        // related to the fan coil.
        setSensor(coilSensor(), 22.0f, MyZvEnum::ModeAuto, MyZvEnum::ModeMix, 20.0f, 24.0f);
        fanCoil.setRelatedTempIo(coilSensor());
        // The fan coil takes its status as one object, so speed and regulation are filled in first
        // and handed over together.
        MyXhumoComboIoStatus coilStatus;
        coilStatus.setSpeed(MyXhumoComboIoStatus::Speed2);
        coilStatus.setRegulation(MyXhumoComboIoStatus::RegulationHeating);
        combo()->setStatus(coilStatus);

        amplifier.getParamRef().setAuxEnable(0, true);
        sound()->setPowerValue(35);

        setSensor(hvacTemp(), 23.5f, MyZvEnum::ModeAuto, MyZvEnum::ModeDry, 20.0f, 24.0f);
        fan()->setNumberOfSpeed(3);
        fan()->setFeatureOffEnabled(true);
        fan()->setFeatureAutoEnabled(true);
        fan()->setFanSpeed(254);
        swing()->setNumberOfPosition(4);
        swing()->setPosition(3);
        status()->setFeatureErrorEnabled(true);
        // The explicit length of 3 keeps the zero byte after "E1"; without it the array would stop
        // at two bytes.
        status()->addEvent(event(MyEventLogItem::LvlCritical, QByteArray("E1\0", 3), 1));
    }

    // Fills in just the offset and the name; the other fields keep what the default constructor
    // gives them.
    static MyZvEnum::pictureListData picture(const char* name, quint32 fat)
    {
        MyZvEnum::pictureListData data;
        data.fatOffset = fat;
        data.pictureName = QString::fromLatin1(name);
        return data;
    }

    // The stamp is passed in rather than read from the clock, so the event is the same on every
    // run.
    static MyEventLogItem event(MyEventLogItem::LevelStatus level, const QByteArray& data, qint64 stamp)
    {
        MyEventLogItem item;
        item.setLevelStatus(level);
        item.setData(data);
        item.setTimestamp(stamp);
        return item;
    }

    // Modes first: entering absence or no frost takes that mode's set points.
    static void setSensor(QTempIo* io, float temperature, int modeTemp, int modeRegul, float heat, float cool)
    {
        // The modes arrive as plain ints and are cast without a range check, so callers have to
        // pass values of the matching MyZvEnum enumerations. The set points follow the modes so
        // that the values given here are the ones that remain.
        io->setCurrentModeTemp(MyZvEnum::ModeTemperature(modeTemp), true, true);
        io->setCurrentModeRegul(MyZvEnum::ModeRegulation(modeRegul));
        io->setCurrentHeatSetPoint(heat);
        io->setCurrentCoolSetPoint(cool);
        io->setTempStatus(temperature);
    }

    // Changes the output through the pointer that output() returns, which is why it can be const.
    // The I/O is only referred to, and null stands for a function without a device.
    void show(int index, int function, QBaseIo* io) const
    {
        output(index)->setTypeOutput(function);
        output(index)->setOutput(io);
    }

    // The cast gives null when the module has no such I/O at that index, or one of another class.
    // The constructor uses the results directly, so a module type put in its place must offer the
    // same I/Os.
    QVokenOutIo* output(int index) const
    {
        return dynamic_cast<QVokenOutIo*>(voken.getIo(Io::TypeVokenOutIo, index));
    }
    QInputIo* input(int index) const { return dynamic_cast<QInputIo*>(voken.getIo(Io::TypeInputIo, index)); }
    QTempIo* sensor() const { return sensorModule.getSensorIo(); }
    QTempIo* coilSensor() const { return coilSensorModule.getSensorIo(); }
    MyXhumoComboIo* combo() const { return dynamic_cast<MyXhumoComboIo*>(fanCoil.getIo(Io::TypeXhumoComboIo, 0)); }
    QSoundIo* sound() const { return dynamic_cast<QSoundIo*>(amplifier.getIo(Io::TypeSoundIo, 0)); }
    QTempIo* hvacTemp() const { return dynamic_cast<QTempIo*>(hvac.getIo(Io::TypeTempIo, 0)); }
    MyFanIo* fan() const { return dynamic_cast<MyFanIo*>(hvac.getIo(Io::TypeFanIo, 0)); }
    MySwingIo* swing() const { return dynamic_cast<MySwingIo*>(hvac.getIo(Io::TypeSwingIo, 0)); }
    MyDeviceStatusIo* status() const
    {
        return dynamic_cast<MyDeviceStatusIo*>(hvac.getIo(Io::TypeDeviceStatusIo, 0));
    }

    // The I/O a golden row names.
    QBaseIo* related(const QString& role) const
    {
        // The roles are the names of the accessors, compared with case; "output0" is the only
        // output that can be named. Any other text, an empty one included, gives null.
        if (role == QLatin1String("output0"))
            return output(0);
        if (role == QLatin1String("sensor"))
            return sensor();
        if (role == QLatin1String("coilSensor"))
            return coilSensor();
        if (role == QLatin1String("combo"))
            return combo();
        if (role == QLatin1String("sound"))
            return sound();
        if (role == QLatin1String("hvacTemp"))
            return hvacTemp();
        if (role == QLatin1String("fan"))
            return fan();
        if (role == QLatin1String("swing"))
            return swing();
        if (role == QLatin1String("status"))
            return status();
        return nullptr;
    }
};
