/*
 * Builds a project module for an I/O type and sends values to its I/O through the project's own
 * dispatch, so a status can arrive without a master. A caller takes a type from handledTypes(),
 * gets the I/O from addIo(), and hands it to push() with what sampleValue() gives for the same
 * type. The project is the state these calls share: push() reads the module's address and the
 * I/O's index, so the I/O must already sit in a module. A type outside the set gives a null I/O
 * and an invalid value; test for null before push(), which takes a reference.
 */
#pragma once

// One I/O of every kind a status list shows, each in a module of its own that
// merges pushes for it, and a value of the right kind for each: what the
// status-widget tests, the screenshots and the status-list benchmark share.

#include "core/io/qbaseio.h"
#include "core/io/mybvokio.h"
#include "core/io/myswingio.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepomodule.h"
#include "core/modules/bus/qout10vmodule.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mybvokiostatus.h"
#include "core/status/mydimiostatus.h"
#include "core/status/mydmxchanneldata.h"
#include "core/status/mystatusdata.h"
#include "core/status/mytempiostatus.h"
#include "core/status/mytoriostatus.h"
#include "core/status/mywindiostatus.h"
#include "core/status/myxhumocomboiostatus.h"
#include "core/status/myxseluiostatus.h"

#include <QList>
#include <QVariant>
#include <QVersionNumber>

namespace TestStatusIos {

// The I/O types a status list gives a widget of this set, in the
// order the list shows them.
inline const QList<QBaseIoDefs::TypeIo>& handledTypes()
{
    // Built once, at the first call, then shared by reference. A type added here also needs a case
    // in addModuleFor() and in sampleValue(); without them addIo() returns null and the sample is
    // an invalid variant.
    static const QList<QBaseIoDefs::TypeIo> types = {
        QBaseIoDefs::TypeTorIo,      QBaseIoDefs::TypeInputIo,   QBaseIoDefs::TypeDimIo,
        QBaseIoDefs::TypeNepoIo,     QBaseIoDefs::TypeTempIo,    QBaseIoDefs::TypeXhumoComboIo,
        QBaseIoDefs::TypeFanIo,      QBaseIoDefs::TypeOut10VIo,  QBaseIoDefs::TypeDmxIo,
        QBaseIoDefs::TypeDaliIo,     QBaseIoDefs::TypeMovIo,     QBaseIoDefs::TypeLuxIo,
        QBaseIoDefs::TypeHumidityIo, QBaseIoDefs::TypePressureIo, QBaseIoDefs::TypeCo2Io,
        QBaseIoDefs::TypeWindIo,     QBaseIoDefs::TypeBvokIo,    QBaseIoDefs::TypeSwingIo,
    };
    return types;
}

// A new module, added to project, that holds an I/O of type; null for a type
// of no module here. serial keeps several modules of one type apart.
inline QBaseModule* addModuleFor(MyObxManager& project, QBaseIoDefs::TypeIo type, quint32 serial = 1)
{
    // The module type goes in the top byte and serial in the low 24 bits: a type of value 0x12
    // with serial 3 would give 0x12000003. Keep serial at or below 0xFFFFFF, since a larger one
    // runs into the type byte.
    const auto address = [serial](QBaseModuleDefs::ModuleType module) { return (quint32(module) << 24) | serial; };
    const QVersionNumber version(3);
    QBaseModule* module = nullptr;
    // The DMX, DALI, Bvok and swing cases create their I/O by hand. The other cases add none, so
    // there addIo() depends on the module having made its own.
    switch (type) {
    case QBaseIoDefs::TypeTorIo: module = new QMireModule(address(QBaseModuleDefs::XMIRE01), version); break;
    case QBaseIoDefs::TypeInputIo: module = new QQuma04Module(address(QBaseModuleDefs::XQUMA04), version); break;
    case QBaseIoDefs::TypeDimIo: module = new QDimModule(address(QBaseModuleDefs::XVEDA01), version); break;
    case QBaseIoDefs::TypeNepoIo: module = new QNepoModule(address(QBaseModuleDefs::XNEPO01), version); break;
    case QBaseIoDefs::TypeTempIo: module = new QRula01Module(address(QBaseModuleDefs::XRULA01), version); break;
    case QBaseIoDefs::TypeXhumoComboIo: module = new QFanModule(address(QBaseModuleDefs::XHUMO01), version); break;
    case QBaseIoDefs::TypeFanIo: module = new QXkolaModule(address(QBaseModuleDefs::XKOLA01), version); break;
    case QBaseIoDefs::TypeOut10VIo: module = new QOut10VModule(address(QBaseModuleDefs::XEXA02), version); break;
    case QBaseIoDefs::TypeDmxIo: {
        auto* dmx = new QDmxModule(address(QBaseModuleDefs::XLUXA01), version);
        auto* output = new QDmxIo(dmx, 0);
        QList<QDmxIo::structDmxChannel> channels;
        // This type hides the parameter of the same name and holds the channel's colour. The
        // channel name uses its number plus one, so a colour of value 0 is named "Channel 1".
        for (const auto type : {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}) {
            QDmxIo::structDmxChannel channel;
            channel.type = type;
            channel.name = QStringLiteral("Channel %1").arg(int(type) + 1);
            channels.append(channel);
        }
        // Three channels are set, while sampleValue() has entries for offsets 0 and 1 only, so a
        // push of the sample carries nothing for the third.
        output->setChannels(channels);
        dmx->appendIo(output);
        module = dmx;
        break;
    }
    case QBaseIoDefs::TypeDaliIo: {
        auto* dali = new QSeluModule(address(QBaseModuleDefs::XSELU01), version);
        dali->createDynamicIo(QBaseIoDefs::TypeDaliIo, 0);
        module = dali;
        break;
    }
    case QBaseIoDefs::TypeMovIo: module = new QMovModule(address(QBaseModuleDefs::XPASO01), version); break;
    // These three share one module type, so equal serials give equal addresses. When one project
    // is to hold modules for more than one of them, pass a different serial each time, or a push
    // cannot tell the modules apart by address.
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
        module = new MyPero01Module(address(QBaseModuleDefs::XPERO01), version);
        break;
    case QBaseIoDefs::TypeCo2Io: module = new MyPero02Module(address(QBaseModuleDefs::XPERO02), version); break;
    case QBaseIoDefs::TypeWindIo: module = new MySiro01Module(address(QBaseModuleDefs::XSIRO01), version); break;
    case QBaseIoDefs::TypeBvokIo: {
        auto* driver = new MyVedalo01Module(address(QBaseModuleDefs::XVEDALO01), version);
        driver->addBvokIo(new MyBvokIo(driver, 0));
        module = driver;
        break;
    }
    case QBaseIoDefs::TypeSwingIo: {
        // The cast below is unchecked: createDynamicIo() must return a non-null MySwingIo for this
        // type. The sample value 3 lies within the five positions.
        auto* modbus = new MyGenModbusModule(address(QBaseModuleDefs::MODBUS), QVersionNumber(255));
        // An air conditioner with five vane positions.
        static_cast<MySwingIo*>(modbus->createDynamicIo(QBaseIoDefs::TypeSwingIo, 0))->setNumberOfPosition(5);
        module = modbus;
        break;
    }
    default:
        // Leaves before addModule(), so an unsupported type does not change the project.
        return nullptr;
    }
    // Comes last, so that the project receives a module whose hand-made I/O is already in place.
    project.addModule(module);
    return module;
}

// The first I/O of type in a new module of the project.
inline QBaseIo* addIo(MyObxManager& project, QBaseIoDefs::TypeIo type, quint32 serial = 1)
{
    QBaseModule* module = addModuleFor(project, type, serial);
    return module ? module->getIo(type, 0) : nullptr;
}

// Merges value into io through the project's status dispatch, as a push from
// the master would.
inline void push(MyObxManager& project, const QBaseIo& io, const QVariant& value)
{
    // The I/O must belong to a module, as this pointer is used without a check.
    const QBaseModule* module = io.getModule();
    MyStatusData status;
    status.setType(io.getQBaseIoType());
    status.setAdrAbsolue(module->getAbsoluteAdr());
    // The message names its target by type, module address and index, so the index has to be the
    // one the module gives for this very I/O; a fixed 0 would name the same I/O whichever one was
    // passed.
    status.appendStatusItem(qMakePair(module->getIoTypeIndex(&io), value));
    project.cb_moduleStatusUpDate(status, false);
}

// Packs (value, states) pairs into the list pushed to a DMX I/O. The position in the list becomes
// the channel offset, so the second pair goes to offset 1. The offset is cast to 8 bits: a 257th
// pair would wrap round to offset 0.
inline QVariant dmxChannels(const QList<QPair<quint8, MyDmxChannelData::DmxStates>>& channels)
{
    QList<MyDmxChannelData> data;
    for (int n = 0; n < channels.size(); ++n) {
        MyDmxChannelData channel;
        channel.setOffset(quint8(n));
        channel.setValue(channels.at(n).first);
        channel.setStates(channels.at(n).second);
        data.append(channel);
    }
    return QVariant::fromValue(data);
}

// A value of the kind the I/O of type takes, with something to show.
inline QVariant sampleValue(QBaseIoDefs::TypeIo type)
{
    switch (type) {
    case QBaseIoDefs::TypeTorIo: {
        MyTorIoStatus status;
        status.setValue(true);
        status.setCurrentOperatingTime(1500);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeMovIo:
        return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_LONG, true));
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo: {
        MyDimIoStatus status;
        status.setValue(65);
        status.setDimStat(MyDimIoStatus::DimStateUp);
        status.setCurrentOperatingTime(90061);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeNepoIo: return QVariant::fromValue(MyZvEnum::NepoGoingDown);
    case QBaseIoDefs::TypeTempIo: {
        MyTempIoStatus status;
        // Five different temperatures, so a display that mixes up two of the setpoints shows a
        // wrong number.
        status.setFinalTemp(21.5f);
        status.setCurrentHeatSp(21.0f);
        status.setCurrentCoolSp(25.0f);
        status.setProfileHeatSp(20.0f);
        status.setProfileCoolSp(26.0f);
        status.setModeRegul(MyZvEnum::ModeHeat);
        status.setModeTemp(MyZvEnum::ModeComfort);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeXhumoComboIo: {
        MyXhumoComboIoStatus status;
        status.setSpeed(MyXhumoComboIoStatus::SpeedStatus(2));
        status.setRegulation(MyXhumoComboIoStatus::RegulationStatus(8));
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeFanIo: return QVariant(2);
    // Offset 0 gets 200 with no state bits and offset 1 gets 120 with bit 0x04, which puts a plain
    // and a flagged channel side by side.
    case QBaseIoDefs::TypeDmxIo: return dmxChannels({{200, {}}, {120, MyDmxChannelData::DmxStates(0x04)}});
    case QBaseIoDefs::TypeDaliIo: {
        MyXseluIoStatus status;
        status.setValue(40);
        status.setHwStat(QFlags<MyXseluIoStatus::HwState>(0x02));
        return QVariant::fromValue(status);
    }
    // The plain numbers differ in C++ type: quint16 for lux, double for humidity, pressure and
    // CO2, int for fan and swing. Code that looks at the variant's type sees this, so keep the
    // cast and the decimals.
    case QBaseIoDefs::TypeLuxIo: return QVariant(quint16(320));
    // Rounding and cutting off differ here: to one decimal, 45.27 rounds to 45.3 but is cut to
    // 45.2.
    case QBaseIoDefs::TypeHumidityIo: return QVariant(45.27);
    case QBaseIoDefs::TypePressureIo: return QVariant(1013.26);
    case QBaseIoDefs::TypeCo2Io: return QVariant(850.4);
    case QBaseIoDefs::TypeWindIo: {
        MyWindIoStatus status;
        status.setSpeed(12.5f);
        status.setAngle(90.0f);
        status.setDirection(MyZvEnum::WindDirection(164));
        status.setSensorError(false);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeBvokIo: {
        MyBvokIoStatus status;
        status.setValue(75);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeSwingIo: return QVariant(3);
    // An invalid variant, which a caller can detect with isValid().
    default: return QVariant();
    }
}

} // namespace TestStatusIos
