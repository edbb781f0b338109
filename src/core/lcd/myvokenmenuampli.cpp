#include "core/lcd/myvokenmenuampli.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qsoundio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenutexts.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/family/mybasevokenmodule.h"

#include <QDebug>

#include <iterator>

namespace MyVokenMenuAmpliLocal {

using F = MyVokenFrame;
constexpr int Sound = 1;

// The upper arrows' caps follow the amplifier's auxiliary inputs at build time.
const MyVokenMenu::FrameSpec Frames[] = {
    {F::AmpliBackground, F::FunctionSound, Sound, 2, F::FontSmall, 0x41, 0, 0, 0, 320, 240, {}, 0x11},
    {F::AmpliSource, F::FunctionSound, Sound, 2, F::FontMedium, 0x11, 0, 60, 35, 200, 46, {}, 0x11},
    {F::AmpliVolume, F::FunctionSound, Sound, 3, F::FontBig, 0x11, 0, 60, 80, 200, 80, {}, 0x11},
    {F::AmpliFrequency, F::FunctionSound, Sound, 2, F::FontMedium, 0x11, 0, 60, 160, 200, 44, {}, 0x11},
    {F::AmpliPreviousUpper, F::FunctionSound, Sound, 3, F::FontMedium, 0x41, 0, 1, 1, 58, 118, "sound_04_prev", 0x11},
    {F::AmpliNextUpper, F::FunctionSound, Sound, 3, F::FontMedium, 0x41, 0, 261, 1, 58, 118, "sound_05_next", 0x11},
    {F::AmpliPreviousLower, F::FunctionSound, Sound, 3, F::FontMedium, 0x41, 0, 1, 120, 58, 118, "sound_04_prev", 0x11},
    {F::AmpliNextLower, F::FunctionSound, Sound, 3, F::FontMedium, 0x41, 0, 261, 120, 58, 118, "sound_05_next", 0x11},
    {F::AmpliVolumeUp, F::FunctionSound, Sound, 3, F::FontMedium, 0x41, 8, 60, 1, 200, 34, "sound_02_volume_up", 0x11},
    {F::AmpliVolumeDown, F::FunctionSound, Sound, 3, F::FontMedium, 0x41, 8, 60, 206, 200, 34, "sound_03_volume_down",
     0x11},
};

bool isTuner(const QSoundIo* io)
{
    return io->getSourceStatus() == MySoundIoStatus::SourceTuner;
}

} // namespace MyVokenMenuAmpliLocal

MyVokenMenuAmpli::MyVokenMenuAmpli(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output)
    : MyVokenMenu(MyVokenFrame::FunctionSound)
{
    using namespace MyVokenMenuAmpliLocal;
    if (!checkModuleAndOutput("MyVokenMenuAmpli", module, output))
        return;
    auto* sound = dynamic_cast<QSoundIo*>(output->getOutput());
    if (!sound) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuampli MyVokenMenuAmpli") << "MyVokenMenuAmpli"
                                                                                 << "soundIo null";
        return;
    }
    const auto* amplifier = dynamic_cast<const QAmpliModule*>(sound->getModule());
    if (!amplifier) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenuampli MyVokenMenuAmpli (53)") << "MyVokenMenuAmpli"
                                                                                      << "ampliModule null";
        return;
    }

    const bool auxiliary = amplifier->hasAuxSourcesEnabled();
    const RelatedIos related = {nullptr, sound};
    reserveFrames(int(std::size(MyVokenMenuAmpliLocal::Frames)));
    for (const FrameSpec& spec : Frames) {
        const QSharedPointer<MyVokenFrame> frame = addFrameFromSpec(frameCounter, spec, module, related);
        if (spec.type == MyVokenFrame::AmpliVolume)
            frame->setText(getVolumeString(sound));
        else if ((spec.type == MyVokenFrame::AmpliPreviousUpper || spec.type == MyVokenFrame::AmpliNextUpper)
                 && !auxiliary)
            frame->setCaps({});
    }
}

QString MyVokenMenuAmpli::getVolumeString(const QSoundIo* io)
{
    return io ? QStringLiteral("%1%").arg(io->getPowerValue()) : QStringLiteral("-");
}

QString MyVokenMenuAmpli::getSourceString(const QSoundIo* io)
{
    if (!io)
        return QStringLiteral("-");
    QString name;
    if (const auto* amplifier = dynamic_cast<const QAmpliModule*>(io->getModule()))
        name = amplifier->getParamConst().getAuxName(int(io->getSourceStatus()));
    return name.isEmpty() ? io->getSourceText() : name;
}

QString MyVokenMenuAmpli::getFreqString(const QSoundIo* io)
{
    if (!io)
        return QStringLiteral("-");
    return MyVokenMenuAmpliLocal::isTuner(io) ? io->getRunTimeFrequencyString(false) : QString();
}

QString MyVokenMenuAmpli::getImageNameOverview(const QSoundIo* io)
{
    return (io && io->getIconStatus()) ? QStringLiteral("sound_00_menu_on") : QStringLiteral("sound_01_menu_off");
}

bool MyVokenMenuAmpli::updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module)
{
    if (!module || !frame)
        return false;
    const auto* sound = dynamic_cast<const QSoundIo*>(frame->getRelatedIo());
    if (!sound)
        return false;
    const MyVokenFrame before = *frame;
    if (isMainTile(frame->getType())) {
        if (dynamic_cast<const QAmpliModule*>(sound->getModule())) {
            frame->setImgFatOffset(module->getImageFatOffset(getImageNameOverview(sound), false));
            frame->setText(getVolumeString(sound));
        }
        return *frame != before;
    }
    switch (frame->getType()) {
    case MyVokenFrame::AmpliVolume:
        frame->setText(getVolumeString(sound));
        break;
    case MyVokenFrame::AmpliSource:
        frame->setText(getSourceString(sound));
        break;
    case MyVokenFrame::AmpliFrequency:
        frame->setText(getFreqString(sound));
        break;
    case MyVokenFrame::AmpliPreviousLower:
    case MyVokenFrame::AmpliNextLower: {
        const bool tuner = MyVokenMenuAmpliLocal::isTuner(sound);
        MyVokenMenuTexts::setCap(*frame, MyVokenFrame::CapPushable, tuner);
        MyVokenMenuTexts::setCap(*frame, MyVokenFrame::CapVisible, tuner);
        break;
    }
    default:
        break;
    }
    return *frame != before;
}
