#include "core/lcd/myvokenmenufanio.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myfanio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"

#include <QDebug>

#include <iterator>

namespace MyVokenMenuFanIoLocal {

using F = MyVokenFrame;
constexpr int Fan = 1;

// The speed frame shows the speed-0 picture and no text until refreshed.
const MyVokenMenu::FrameSpec Frames[] = {
    {F::XkolaBackground, F::FunctionXkola, Fan, 2, F::FontSmall, 0x41, 0, 0, 0, 320, 240, {}, 0x11},
    {F::XkolaMinus, F::FunctionXkola, Fan, 3, F::FontMedium, 0x41, 0, 1, 1, 104, 238, "fan_08_moins", 0x11},
    {F::XkolaPlus, F::FunctionXkola, Fan, 3, F::FontMedium, 0x11, 0, 212, 1, 104, 238, "fan_07_plus", 0x11},
    {F::XkolaSpeed, F::FunctionXkola, Fan, 3, F::FontSmall, 0x41, 0, 106, 1, 108, 238, "fan_00_speed0", 0x11},
};

} // namespace MyVokenMenuFanIoLocal

const QStringList MyVokenMenuFanIo::m_specialImageList = {
    QStringLiteral("fan_00_speed0"), QStringLiteral("fan_01_speed1"), QStringLiteral("fan_02_speed2"),
    QStringLiteral("fan_03_speed3"), QStringLiteral("fan_06_off"), QStringLiteral("fan_07_plus"),
    QStringLiteral("fan_08_moins"),
};

MyVokenMenuFanIo::MyVokenMenuFanIo(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output)
    : MyVokenMenu(MyVokenFrame::FunctionXkola)
{
    if (!checkModuleAndOutput("MyVokenMenuFanIo", module, output))
        return;
    auto* fan = dynamic_cast<MyFanIo*>(output->getOutput());
    if (!fan) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenufanio MyVokenMenuFanIo") << "MyVokenMenuFanIo"
                                                                                 << "XkolaIo null";
        return;
    }
    const RelatedIos related = {nullptr, fan};
    reserveFrames(int(std::size(MyVokenMenuFanIoLocal::Frames)));
    for (const FrameSpec& spec : MyVokenMenuFanIoLocal::Frames)
        addFrameFromSpec(frameCounter, spec, module, related);
}

QString MyVokenMenuFanIo::getSpeedString(const MyFanIo* io)
{
    return MyFanIo::getSpeedText(io ? io->getFanSpeed() : 0);
}

QString MyVokenMenuFanIo::getImageNameOverview(const MyFanIo* io)
{
    if (!io)
        return QStringLiteral("fan_06_off");
    switch (io->getFanSpeed()) {
    case 0:
        return QStringLiteral("fan_00_speed0");
    case 1:
        return QStringLiteral("fan_01_speed1");
    case 2:
        return QStringLiteral("fan_02_speed2");
    default:
        return QStringLiteral("fan_03_speed3");
    }
}

bool MyVokenMenuFanIo::updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module)
{
    if (!module || !frame)
        return false;
    const auto* fan = dynamic_cast<const MyFanIo*>(frame->getRelatedIo());
    if (!fan)
        return false;
    const MyVokenFrame before = *frame;
    if (isMainTile(frame->getType()) || frame->getType() == MyVokenFrame::XkolaSpeed) {
        frame->setText(getSpeedString(fan));
        frame->setImgFatOffset(module->getImageFatOffset(getImageNameOverview(fan), false));
    }
    return *frame != before;
}
