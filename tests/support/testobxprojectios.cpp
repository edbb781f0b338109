/*
 * Puts recognisable values into the modules and I/Os of a project and finds the first place where
 * two projects differ in them. The filling side walks the modules in list order: it creates the
 * record-only I/Os, sets the module's parameters, then names and sets its I/Os, and leaves the
 * extra DMX objects to a last pass over the project. A running counter, the salt, varies the
 * values from one I/O to the next in a repeatable way. The comparing side pairs modules and I/Os
 * by index and turns their settings into comma-separated text. Setters and text functions belong
 * together: a setting that is not written into the text is not compared.
 */
#include "support/testobxproject.h"

#include "core/io/mybvokio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mywindio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/family/mybasekemal0xmodule.h"
#include "core/modules/family/mybasemiro0xmodule.h"
#include "core/modules/family/mybasepoluxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamdalislave.h"
#include "core/params/myparamxhumo.h"
#include "core/params/qparambacklight.h"
#include "core/params/qparambx.h"
#include "core/params/qparamdimmer.h"
#include "core/params/qparamledcolor.h"
#include "core/params/qparamnepobt.h"
#include "core/params/qparamrsbus.h"
#include "core/project/myobxmanager.h"

#include <QTime>

namespace TestObxProject {

namespace {

// Gives one I/O the values of its kind. Only the first cast that matches is applied, so a class
// derived from another one tested here must be tested before its base. An I/O of a kind not listed
// is left as it is.
void setIoTestParameters(QBaseIo* io, int salt)
{
    // Runs from 10 to 59 and repeats after 50 I/Os: salt 0 gives 10, salt 53 gives 13. The fixed
    // limits beside it rely on this range, such as the minimum of 5 and the maximum of 240 further
    // down.
    const quint8 value = quint8(10 + salt % 50);
    if (auto* c8 = dynamic_cast<QOutputC8Io*>(io)) {
        c8->setOffColor(QColor(255, 0, 0));
        c8->setOnColor(QColor(0, 255, 255));
    } else if (auto* ir = dynamic_cast<QIrIo*>(io)) {
        // Keys 1 and 31 are the two ends of the range ioParameterText reads, so a key number
        // shifted by one on the way through the file changes the text.
        ir->setLongPush(1, true);
        ir->setLongPush(31, true);
    } else if (auto* mov = dynamic_cast<QMovIo*>(io)) {
        mov->setInverted(true);
        mov->setLightLed(true);
    } else if (auto* input = dynamic_cast<QInputIo*>(io)) {
        input->setInverted(true);
        input->setLongPush(quint8(2));
    } else if (auto* out = dynamic_cast<QOut10VIo*>(io)) {
        out->setModeMemo(true);
        out->setMode1_10V(true);
        out->setMaxDimLevel(200);
    } else if (auto* sound = dynamic_cast<QSoundIo*>(io)) {
        sound->setBalance(120);
        sound->setMaxVolume(80);
    } else if (auto* shutter = dynamic_cast<QNepoIo*>(io)) {
        // Times off the whole minute (the file keeps units of 2 s).
        shutter->setUpTimeout(QTime(0, 1, 14));
        // Both times are still an even number of seconds, 74 and 166, so they make 37 and 83 whole
        // units of 2 s and can come back without rounding.
        shutter->setDownTimeout(QTime(0, 2, 46));
    } else if (auto* rgbw = dynamic_cast<MyRgbwIo*>(io)) {
        rgbw->setParamMinValue(value);
        rgbw->setParamMaxValue(240);
        rgbw->setParamUseMemo(true);
    } else if (auto* led = dynamic_cast<QPoluIo*>(io)) {
        // The colour parameters can be absent; ioParameterText makes the same check and then adds
        // nothing for the I/O.
        if (QParamLedColor* param = led->getLedParamRef()) {
            // The varying value is the red of one colour and the blue of the other, so exchanged
            // colours or a reversed channel order show in the compared text.
            param->setOnColor(QColor(value, 20, 30));
            param->setOffColor(QColor(1, 2, value));
        }
    } else if (auto* wind = dynamic_cast<MyWindIo*>(io)) {
        wind->setUseCorrection(true);
        // 258 is 0x0102: cut to one byte it would read 2, and with its bytes exchanged 513. The
        // alert value below has four different bytes for the same reason.
        wind->setCorrection(258);
        wind->setRefreshPeriod(7);
        wind->setUseAngleAlert(true);
        wind->setAngleAlertVal(0x01020304);
    } else if (auto* driver = dynamic_cast<MyBvokIo*>(io)) {
        // The address differs for each salt and uses the top byte of the 32 bits: salt 3 gives
        // 0x5A000003. Drivers that exchange their records, or an address cut short, are therefore
        // noticed.
        driver->setAddress(0x5A000000u + quint32(salt));
        driver->setValMin(5);
        driver->setValMax(value);
        driver->setUseMemo(true);
    } else if (auto* dimmer = dynamic_cast<QDimIo*>(io)) {
        // The second channel at the top of its boxes, its minimum one below
        // its maximum: every box edited gives a minimum above the maximum,
        // which the dialog refuses.
        const bool top = dimmer->getIoNum() == 1;
        // Channel 1 gets 99 to 100. The others get 10 up to the salted value, which is at least
        // 10, so the minimum does not pass the maximum even for salt 0, where both are 10.
        dimmer->getDimParamRef().setValMin(top ? 99 : 10);
        dimmer->getDimParamRef().setValMax(top ? 100 : value);
        dimmer->getDimParamRef().setValMemo(30);
        // A boost other than the default, which no dialog of the four-channel
        // controller shows: its OK keeps it.
        dimmer->getDimParamRef().setBoostvalue(quint8(40 + dimmer->getIoNum()));
    } else if (auto* dali = dynamic_cast<QDaliIo*>(io)) {
        // One serial number per salt, wide enough to need three bytes: salt 2 gives 0xABC002.
        dali->getDaliParamRef().setDaliSerial(quint32(0xABC000 + salt));
        dali->getDaliParamRef().setMaxValue(value);
        // The second slave's lamp lights from 2 on: a reset level of 1 is
        // below it, which the editor refuses.
        if (dali->getIoNum() == 1)
            dali->getDaliParamRef().setPhysicalMin(2);
    } else if (auto* pulse = dynamic_cast<QPulseIo*>(io)) {
        // The first two inputs add and subtract into the combination, which
        // asks for their pulses and units to be its own; the third counts apart.
        const int number = int(pulse->getIoNum());
        // The inputs count gas while the combination below is set to water, so a type copied from
        // one to the other is seen as a difference.
        pulse->setPulseType(int(MyZvEnum::PulseGas));
        pulse->setSigmaInCombination(number == 0   ? MyZvEnum::SigmaAdd
                                     : number == 1 ? MyZvEnum::SigmaSubtract
                                                   : MyZvEnum::SigmaNone);
        // Inputs 0 and 1 must keep the same 100 and 10 as the combination below; change these
        // numbers in both places. Input 2 has 250 and 3, which shows that it keeps settings of its
        // own.
        pulse->setPulseRef(quint16(number < 2 ? 100 : 250));
        pulse->setUnitRef(quint16(number < 2 ? 10 : 3));
        pulse->setUnitText(QStringLiteral("m3"));
    } else if (auto* combination = dynamic_cast<QPulseCombinationIo*>(io)) {
        combination->setPulseType(int(MyZvEnum::PulseWater));
        combination->setPulseRef(100);
        combination->setUnitRef(10);
        combination->setUnitText(QStringLiteral("l"));
        // The combination holds the inputs whose sign says so, as the file
        // keeps them.
        QBaseModule* module = combination->getModule();
        // The index counts the pulse inputs only, not all the I/Os of the module, and is also the
        // input number handed to the combination. The signs are read from the inputs, so these
        // must have had their values set before the combination's turn: addEveryIoFamily goes in
        // I/O order, and an input placed after the combination would still show its earlier sign.
        // Inputs 0 and 1 join, input 2 does not.
        for (int i = 0; module && i < module->getNumberOfIo(QBaseIoDefs::TypePulseIo); ++i) {
            auto* pulse = dynamic_cast<QPulseIo*>(module->getIo(QBaseIoDefs::TypePulseIo, i));
            if (pulse && pulse->getSigmaInCombination() != MyZvEnum::SigmaNone)
                combination->AddInputInCombination(quint8(i), pulse->getSigmaInCombination());
        }
    } else if (auto* dmx = dynamic_cast<QDmxIo*>(io)) {
        // Starts at 17 and moves with the salt, so salt 4 gives 21. addDmxNeighbours uses fixed
        // addresses instead.
        dmx->setBaseAdress(quint16(17 + salt));
    }
}

// Gives a module the values of its kind; as with the I/Os, the first matching cast decides and
// other modules are left alone.
void setModuleTestParameters(QBaseModule* module)
{
    // Only the key models keep their backlight in the master tables.
    const int type = int(module->getModuleType());
    const bool keyModel = (type >= 2 && type <= 5) || (type >= 65 && type <= 67) || (type >= 76 && type <= 79)
                          || type == 42 || type == 60 || type == 69;
    // Modules of the four backlit families that are not key models leave here with their backlight
    // untouched: a value the file does not keep would be lost on opening and compareIos would
    // report it. Modules of other families also have keyModel false, but none of the casts match
    // and they go on to their own branch.
    if (!keyModel
        && (dynamic_cast<MyBaseBxModule*>(module) || dynamic_cast<MyBaseMiro0xModule*>(module)
            || dynamic_cast<MyBaseKemal0xModule*>(module) || dynamic_cast<MyBasePoluxModule*>(module)))
        return;
    if (auto* bx = dynamic_cast<MyBaseBxModule*>(module)) {
        bx->getParamRef().setDayOnPercent(77);
        bx->getParamRef().setStartNight(QTime(22, 30, 0));
    } else if (auto* miro = dynamic_cast<MyBaseMiro0xModule*>(module)) {
        miro->getParamRef().setDayOnPercent(66);
    } else if (auto* kemal = dynamic_cast<MyBaseKemal0xModule*>(module)) {
        kemal->getParamRef().setNightOnPercent(12);
    } else if (auto* polux = dynamic_cast<MyBasePoluxModule*>(module)) {
        polux->getParamRef().setBeepValue(QParamBx::Beep);
        polux->getParamRef().setDayOffPercent(9);
    } else if (auto* fan = dynamic_cast<QFanModule*>(module)) {
        fan->getParamRef().setSpeedOffset1(25);
        // 200 is above 127, so an offset read back as a signed byte would turn negative and be
        // noticed.
        fan->getParamRef().setSpeedOffset3(200);
    } else if (auto* lino = dynamic_cast<QLino_01Module*>(module)) {
        // 115200 does not fit in 16 bits; cut to them it would read 49664.
        lino->getParamRef().setBaudRate(115200);
    } else if (auto* dimmers = dynamic_cast<QDimModule*>(module)) {
        // The list's dimmer, on the version it was added with, gets a
        // firmware with the dimmers' maximum and boost (the dialog's extended
        // rows); the variants keep theirs.
        if (dimmers->getVersion() == QVersionNumber(2))
            dimmers->setVersion(QVersionNumber(46, 0));
    } else if (auto* nepobt = dynamic_cast<QNepobtModule*>(module)) {
        nepobt->getParamRef().setTimeUp(75);
        nepobt->getParamRef().setRetourHaut(true);
    } else if (auto* mov = dynamic_cast<QMovModule*>(module)) {
        mov->setSensibility(7);
    } else if (auto* mono = dynamic_cast<QMonElecModule*>(module)) {
        mono->setFrequency(MyZvEnum::Freq60Hz);
    } else if (auto* tri = dynamic_cast<QTriElecModule*>(module)) {
        tri->setFrequency(MyZvEnum::Freq60Hz);
        tri->setWiringConfig(QTriElecModule::WiringSinglePhase1);
    } else if (auto* in10V = dynamic_cast<QIn10VModule*>(module)) {
        in10V->setBaseLow(1.5f);
        in10V->setPhysicHigh(123.4f);
        in10V->setHysteresysMinTimeout(12);
        in10V->setMeasureUnit(QStringLiteral("bar"));
    }
}

// The I/Os that exist only by their records.
void addRecordOnlyIos(QBaseModule* module)
{
    // Works from the module type number. A type without a case gets nothing, so a new kind of
    // record-only I/O needs a case here before addEveryIoFamily can name it and give it values.
    switch (int(module->getModuleType())) {
    case 63:
        // Two ballasts are needed, since setIoTestParameters treats I/O number 1 differently from
        // the first one.
        for (int number = 0; number < 2; ++number)
            module->addDynamicIo(new QDaliIo(module, number));
        break;
    case 90:
        if (auto* vedalo = dynamic_cast<MyVedalo01Module*>(module)) {
            // The I/O count is read again on each pass, so the second driver is numbered after the
            // first has been added.
            for (int number = 0; number < 2; ++number)
                vedalo->addBvokIo(new MyBvokIo(module, module->getNumberOfIo()));
        }
        break;
    case 52:
        if (auto* dmx = dynamic_cast<QDmxModule*>(module)) {
            // The current count is the index the new output will take at the end of the module's
            // list.
            auto* io = new QDmxIo(module, module->getNumberOfIo());
            // A negative result means that the module did not take the output, which then still
            // belongs to this function and has to be deleted here.
            if (dmx->appendIo(io) < 0)
                delete io;
        }
        break;
    default: break;
    }
}

// A second output on the DMX output module (at address 5) and an RGB item
// on the DMX interface (at 100 to 102), once the other I/Os have their
// values, which stay as they were: a DMX group can take outputs of both
// models, and each module's dialog can be given the addresses another of its
// outputs holds. The item is kept off the touch screens' default pages,
// whose renumbering when it is removed the window sweep does not follow.
void addDmxNeighbours(MyObxManager& project)
{
    for (QBaseModule* module : project.getModuleList()) {
        // Stays null for a module that is neither of the two DMX models, and the naming at the end
        // of the loop is then skipped.
        QDmxIo* io = nullptr;
        if (auto* outputs = dynamic_cast<QDmxModule*>(module)) {
            io = new QDmxIo(module, module->getNumberOfIo());
            // When the second output is refused the third is not tried either; the loop goes on to
            // the next module.
            if (outputs->appendIo(io) < 0) {
                delete io;
                continue;
            }
            io->setBaseAdress(5);
            // The output is already in the list, so its index is the count minus one: with two
            // I/Os the name ends in "io 1". This is the pattern addEveryIoFamily uses for the
            // others.
            io->setIoName(QStringLiteral("%1 io %2").arg(module->getModuleName()).arg(module->getNumberOfIo() - 1));
            // A third output whose red, green and blue are not consecutive:
            // the colour cycle is offered for it, and a link's OK refuses it.
            auto* apart = new QDmxIo(module, module->getNumberOfIo());
            // A refusal here drops only the third output; the second one has its address and name
            // already.
            if (outputs->appendIo(apart) < 0) {
                delete apart;
            } else {
                QList<QDmxIo::structDmxChannel> channels;
                // White stands between red and green. From base address 200 the channels fall on
                // 200 red, 201 white, 202 green and 203 blue, so the three colours do not form a
                // run.
                for (const QDmxIo::EnumChannelType type :
                     {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_WHITE, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}) {
                    QDmxIo::structDmxChannel channel;
                    // The size is read before the channel is appended, hence the plus one: the
                    // names go from "Chan. 1" to "Chan. 4".
                    channel.name = QStringLiteral("Chan. %1").arg(channels.size() + 1);
                    channel.type = type;
                    channels << channel;
                }
                apart->setChannels(channels);
                apart->setBaseAdress(200);
                apart->setIoName(QStringLiteral("%1 io %2").arg(module->getModuleName()).arg(module->getNumberOfIo() - 1));
            }
            continue;
        }
        if (auto* items = dynamic_cast<MyLuxa02Module*>(module)) {
            // The module creates the item itself, so there is nothing to delete when it returns
            // null; both uses of the pointer below are guarded for that case.
            io = items->addItem(MyZvEnum::DMX_TYPE_RGB, 100);
            if (io)
                io->setHiddenScreen(true);
        }
        // Reached with a pointer only for the interface's item, as the output module's branch ends
        // in a continue.
        if (io)
            io->setIoName(QStringLiteral("%1 io %2").arg(module->getModuleName()).arg(module->getNumberOfIo() - 1));
    }
}

// Writes the compared settings of an I/O as one line, for example "99,100,30" for dimmer channel 1
// as set above. The tests are independent here, not a chain: an I/O that matches several casts
// adds the fields of each. A kind without a test gives an empty text, which compares equal.
QString ioParameterText(const QBaseIo* io)
{
    QStringList text;
    // QColor::name() gives the form "#rrggbb", so transparency takes no part in the comparison.
    if (const auto* c8 = dynamic_cast<const QOutputC8Io*>(io))
        text << c8->getOffColor().name() << c8->getOnColor().name();
    if (const auto* ir = dynamic_cast<const QIrIo*>(io)) {
        // All 31 keys are written, not just the two that were set, so a flag that lands on a wrong
        // key is found as well.
        for (int key = 1; key < 32; ++key)
            text << QString::number(ir->getLongPush(key));
    }
    if (const auto* mov = dynamic_cast<const QMovIo*>(io))
        text << QString::number(mov->getLightLed());
    if (const auto* input = dynamic_cast<const QInputIo*>(io))
        text << QString::number(input->getInverted()) << QString::number(input->getLongPush());
    if (const auto* out = dynamic_cast<const QOut10VIo*>(io))
        text << QString::number(out->getModeMemo()) << QString::number(out->getMode1_10V())
             << QString::number(out->getMaxDimLevel());
    if (const auto* sound = dynamic_cast<const QSoundIo*>(io))
        text << QString::number(sound->getBalance()) << QString::number(sound->getMaxVolume());
    // The default text of a QTime stops at the seconds, as in "00:01:14"; milliseconds are not
    // compared.
    if (const auto* shutter = dynamic_cast<const QNepoIo*>(io))
        text << shutter->getUpTimeout().toString() << shutter->getDownTimeout().toString();
    if (const auto* rgbw = dynamic_cast<const MyRgbwIo*>(io))
        text << QString::number(rgbw->getParamMinValue()) << QString::number(rgbw->getParamMaxValue())
             << QString::number(rgbw->getParamUseMemo());
    if (const auto* led = dynamic_cast<const QPoluIo*>(io)) {
        if (const QParamLedColor* param = led->getLedParamConst())
            text << param->getOnColor().name() << param->getOffColor().name();
    }
    if (const auto* wind = dynamic_cast<const MyWindIo*>(io))
        text << QString::number(wind->getUseCorrection()) << QString::number(wind->getCorrection())
             << QString::number(wind->getRefreshPeriod()) << QString::number(wind->getAngleAlertVal());
    if (const auto* driver = dynamic_cast<const MyBvokIo*>(io))
        text << QString::number(driver->getAddress()) << QString::number(driver->getValMin())
             << QString::number(driver->getValMax()) << QString::number(driver->getUseMemo());
    if (const auto* dimmer = dynamic_cast<const QDimIo*>(io))
        text << QString::number(dimmer->getDimParamConst().getValMin())
             << QString::number(dimmer->getDimParamConst().getValMax())
             << QString::number(dimmer->getDimParamConst().getValMemo());
    if (const auto* dali = dynamic_cast<const QDaliIo*>(io))
        text << QString::number(dali->getDaliParamConst().getDaliSerial())
             << QString::number(dali->getDaliParamConst().getMaxValue());
    // The reference type and time reference are not set by setIoTestParameters; they are compared
    // as the project holds them, as is the case for the combination below.
    if (const auto* pulse = dynamic_cast<const QPulseIo*>(io))
        text << QString::number(pulse->getPulseType()) << QString::number(pulse->getSigmaInCombination())
             << QString::number(pulse->getPulseRef()) << QString::number(pulse->getUnitRef())
             << QString::number(pulse->getRefType()) << QString::number(pulse->getTimeRef()) << pulse->getUnitText();
    // Only the number of inputs in the combination is written. Which inputs they are, and with
    // which sign, shows through the signs of the pulse inputs themselves.
    if (const auto* combination = dynamic_cast<const QPulseCombinationIo*>(io))
        text << QString::number(combination->getPulseType()) << combination->getUnitText()
             << QString::number(combination->getNumberOfInputInCombination())
             << QString::number(combination->getPulseRef()) << QString::number(combination->getUnitRef())
             << QString::number(combination->getRefType()) << QString::number(combination->getTimeRef());
    if (const auto* dmx = dynamic_cast<const QDmxIo*>(io))
        text << QString::number(dmx->getBaseAdress()) << QString::number(dmx->getNumberOfChannel());
    return text.join(QLatin1Char(','));
}

// The counterpart of ioParameterText for modules, built the same way. It also covers backlit
// modules that setModuleTestParameters leaves alone, so their values must match too.
QString moduleParameterText(const QBaseModule* module)
{
    QStringList text;
    // Shared by the four backlit families so that they write the same seven fields in the same
    // order; it appends to the text list it captures by reference.
    auto backlight = [&text](const QParamBacklight& param) {
        text << QString::number(param.getDayOnPercent()) << QString::number(param.getDayOffPercent())
             << QString::number(param.getNightOnPercent()) << QString::number(param.getNightOffPercent())
             << param.getStartNight().toString() << param.getEndNight().toString()
             << QString::number(param.getNightIntensityMode());
    };
    if (const auto* bx = dynamic_cast<const MyBaseBxModule*>(module)) {
        text << QString::number(bx->getFamily());
        backlight(bx->getParamConst());
    }
    if (const auto* miro = dynamic_cast<const MyBaseMiro0xModule*>(module))
        backlight(miro->getParamConst());
    if (const auto* kemal = dynamic_cast<const MyBaseKemal0xModule*>(module))
        backlight(kemal->getParamConst());
    if (const auto* polux = dynamic_cast<const MyBasePoluxModule*>(module)) {
        backlight(polux->getParamConst());
        text << QString::number(static_cast<const QParamBx&>(polux->getParamConst()).getBeepValue());
    }
    if (const auto* fan = dynamic_cast<const QFanModule*>(module))
        text << QString::number(fan->getParamConst().getSpeedOffset1())
             << QString::number(fan->getParamConst().getSpeedOffset3());
    if (const auto* lino = dynamic_cast<const QLino_01Module*>(module))
        text << QString::number(lino->getParamConst().getBaudRate());
    if (const auto* nepobt = dynamic_cast<const QNepobtModule*>(module))
        text << QString::number(nepobt->getParamConst().getUpTimeout())
             << QString::number(nepobt->getParamConst().getRetourHaut());
    if (const auto* mov = dynamic_cast<const QMovModule*>(module))
        text << QString::number(mov->getSensibility());
    if (const auto* mono = dynamic_cast<const QMonElecModule*>(module))
        text << QString::number(mono->getFrequency());
    if (const auto* tri = dynamic_cast<const QTriElecModule*>(module))
        text << QString::number(tri->getFrequency()) << QString::number(tri->getWiringConfig());
    // No value is set for these two above, so they are compared as the project holds them.
    if (const auto* kroma = dynamic_cast<const MyXkroma01Module*>(module))
        text << QString::number(kroma->getCurrentMode()) << QString::number(kroma->getFollow1stOutput());
    // QString::number keeps six significant digits by default: 123.4f, which is not exact in
    // binary, is written as "123.4", and float noise beyond those digits does not count as a
    // difference.
    if (const auto* in10V = dynamic_cast<const QIn10VModule*>(module))
        text << QString::number(double(in10V->getBaseLow())) << QString::number(double(in10V->getPhysicHigh()))
             << QString::number(in10V->getHysteresysMinTimeout()) << in10V->getMeasureUnit();
    return text.join(QLatin1Char(','));
}

} // namespace

// Within a module the order matters: the record-only I/Os must exist before the count is taken,
// otherwise they would stay without name and values.
void addEveryIoFamily(MyObxManager& project)
{
    // Runs on across the modules instead of starting again at each one, and moves only when an I/O
    // is given its values. Adding or skipping an I/O therefore changes the values of those after
    // it.
    int salt = 0;
    for (QBaseModule* module : project.getModuleList()) {
        addRecordOnlyIos(module);
        setModuleTestParameters(module);
        const int count = module->getNumberOfIo();
        for (int i = 0; i < count; ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io)
                continue;
            // The ventilation module's records hold the fan and the relays
            // only; a serial module takes its name from its I/O records.
            if (module->getModuleType() == QBaseModuleDefs::XKOLA01 && io->getQBaseIoType() != QBaseIoDefs::TypeFanIo
                && io->getQBaseIoType() != QBaseIoDefs::TypeTorIo)
                continue;
            if (module->getModuleType() == QBaseModuleDefs::XLINO01)
                io->setIoName(module->getModuleName());
            else
                io->setIoName(QStringLiteral("%1 io %2").arg(module->getModuleName()).arg(i));
            setIoTestParameters(io, salt++);
        }
    }
    // Must stay last: the loop above would give these outputs salts and overwrite their fixed
    // addresses, and the I/Os after them would get other values.
    addDmxNeighbours(project);
}

// Stops at the first difference and describes it with zero-based indexes, expected value first.
// Modules are paired by position up to the end of the shorter list, so a different number of
// modules is not reported here.
QString compareIos(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QBaseModule*>& left = expected.getModuleList();
    const QList<QBaseModule*>& right = actual.getModuleList();
    for (int index = 0; index < left.size() && index < right.size(); ++index) {
        const QBaseModule* a = left.at(index);
        const QBaseModule* b = right.at(index);
        const QString where = QStringLiteral("module %1 (type %2): ").arg(index).arg(int(a->getModuleType()));
        if (moduleParameterText(a) != moduleParameterText(b))
            return where + QStringLiteral("parameters %1 != %2").arg(moduleParameterText(a), moduleParameterText(b));
        // Has to come before the I/O loop, which uses the count of one module to index both.
        if (a->getNumberOfIo() != b->getNumberOfIo())
            return where + QStringLiteral("I/O count %1 != %2").arg(a->getNumberOfIo()).arg(b->getNumberOfIo());
        for (int i = 0; i < a->getNumberOfIo(); ++i) {
            const QBaseIo* x = a->getIo(i);
            const QBaseIo* y = b->getIo(i);
            // A place empty on both sides counts as equal. Empty on one side only is a difference,
            // and returning here keeps the null pointer from being read below.
            if (!x || !y) {
                if (x != y)
                    return where + QStringLiteral("I/O %1 missing").arg(i);
                continue;
            }
            const QString at = where + QStringLiteral("I/O %1 (type %2): ").arg(i).arg(int(x->getQBaseIoType()));
            // Checked first, because the kind decides which fields the parameter text holds;
            // otherwise a wrong kind would show up as a confusing parameter difference.
            if (x->getQBaseIoType() != y->getQBaseIoType())
                return at + QStringLiteral("type %1").arg(int(y->getQBaseIoType()));
            if (x->getIoNum() != y->getIoNum())
                return at + QStringLiteral("number");
            if (x->getIoName() != y->getIoName())
                return at + QStringLiteral("name %1 != %2").arg(x->getIoName(), y->getIoName());
            for (int slot = 0; slot < 4; ++slot) {
                if (x->getImage(slot) != y->getImage(slot))
                    return at + QStringLiteral("image %1").arg(slot);
            }
            if (ioParameterText(x) != ioParameterText(y))
                return at + QStringLiteral("parameters %1 != %2").arg(ioParameterText(x), ioParameterText(y));
        }
    }
    // The empty string is the sign for no difference, so each return above must carry some text.
    return QString();
}

} // namespace TestObxProject
