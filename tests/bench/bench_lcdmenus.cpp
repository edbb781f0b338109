// Screen layouts of a project of 500 LCD push-buttons with mixed functions,
// against constructing the same frames with the same field values and putting
// them in lists. Prints both times and their ratio (the goal: generating
// takes at most 2 times as long).
//
//   taskset -c 0 build/tests/bench/bench_lcdmenus [modules]

#include "core/io/myfanio.h"
#include "core/io/myswingio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenu.h"
#include "core/lcd/myvokenmenugenerator.h"
#include "core/lcd/myvokenscreenlayout.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/modules/virtual/myaircomodbusmodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int DefaultModuleCount = 500;
constexpr int Rounds = 15;

// The field values of one frame, as plain data.
struct FrameValues {
    int id;
    MyVokenFrame::FrameType type;
    MyVokenFrame::FunctionType function;
    QBaseIo* related;
    QVokenOutIo* output;
    QSize size;
    QPoint position;
    QColor fg;
    QColor bg;
    QFlags<MyVokenFrame::FrameCap> caps;
    QString text;
    MyVokenFrame::FrameFont font;
    QFlags<MyVokenFrame::FrameAlign> textAlign;
    QFlags<MyVokenFrame::FrameDeco> deco;
    quint32 image;
    QFlags<MyVokenFrame::FrameAlign> imageAlign;
    quint8 longPush;
};

// The functions of the six outputs, in turn from one module to the next.
const int Mixes[][6] = {
    {1, 1, 1, 1, 0, 0}, {2, 0, 0, 0, 0, 0}, {1, 2, 5, 3, 9, 10}, {3, 1, 0, 0, 0, 0},
    {6, 10, 1, 5, 0, 0}, {2, 2, 1, 1, 1, 1}, {9, 0, 0, 0, 0, 0},  {10, 6, 3, 2, 0, 0},
};

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(dropMessages);
    const int moduleCount = argc > 1 ? std::max(1, atoi(argv[1])) : DefaultModuleCount;

    QAmpliModule amplifier(0x23000001u, QVersionNumber(1));
    QFanModule fanCoil(0x27000002u, QVersionNumber(1));
    MyAircoModbusModule hvac(0xF3FFFFFDu, QVersionNumber(1, 0, 0));
    QVoken01Module sensorModule(0x26FFFFF0u, QVoken01Module::getVirtualVersion(true));
    fanCoil.setRelatedTempIo(sensorModule.getSensorIo());
    amplifier.getParamRef().setAuxEnable(0, true);
    auto* fan = dynamic_cast<MyFanIo*>(hvac.getIo(QBaseIoDefs::TypeFanIo, 0));
    fan->setNumberOfSpeed(3);
    dynamic_cast<MySwingIo*>(hvac.getIo(QBaseIoDefs::TypeSwingIo, 0))->setNumberOfPosition(4);
    QBaseIo* shownBy[11] = {};
    shownBy[2] = sensorModule.getSensorIo();
    shownBy[3] = amplifier.getIo(QBaseIoDefs::TypeSoundIo, 0);
    shownBy[6] = fanCoil.getIo(QBaseIoDefs::TypeXhumoComboIo, 0);
    shownBy[9] = fan;
    shownBy[10] = hvac.getIo(QBaseIoDefs::TypeTempIo, 0);

    QList<MyZvEnum::pictureListData> pictures;
    quint32 fat = 1;
    for (const char* name : {"therm_00_maxi", "therm_01_plus", "therm_02_moins", "fan_00_speed0", "fan_06_off",
                             "fan_07_plus", "fan_08_moins", "sound_00_menu_on", "sound_02_volume_up",
                             "sound_04_prev", "sound_05_next", "hvac_01_off", "hvac_06_moins", "hvac_07_plus"}) {
        MyZvEnum::pictureListData picture;
        picture.fatOffset = fat++;
        picture.pictureName = QString::fromLatin1(name) + QStringLiteral(".png");
        pictures << picture;
    }

    std::vector<std::unique_ptr<QVoken01Module>> modules;
    modules.reserve(size_t(moduleCount));
    for (int m = 0; m < moduleCount; ++m) {
        auto module = std::make_unique<QVoken01Module>(0x26000000u | quint32(m + 1),
                                                       QVoken01Module::getVirtualVersion(true));
        const int* mix = Mixes[m % int(std::size(Mixes))];
        for (int n = 0; n < 6; ++n) {
            auto* output = dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, n));
            output->setTypeOutput(mix[n]);
            output->setOutput(shownBy[mix[n]]);
        }
        module->setPictureImageList(pictures);
        modules.push_back(std::move(module));
    }

    // The frames the generator makes, as plain values for the baseline.
    std::vector<std::vector<std::vector<FrameValues>>> values;
    int frameCount = 0;
    for (const auto& module : modules) {
        const QSharedPointer<MyVokenScreenLayout> layout = MyVokenMenuGenerator::generateScreenLayout(module.get());
        std::vector<std::vector<FrameValues>> menus;
        for (const MyVokenScreenLayout::MenuByIo& byIo : layout->getMenuListByType()) {
            for (const QSharedPointer<MyVokenMenu>& menu : byIo) {
                std::vector<FrameValues> frames;
                for (const MyVokenMenu::FramePair& pair : menu->getFramePairList()) {
                    const MyVokenFrame& f = *pair.second;
                    frames.push_back({f.getId(), f.getType(), f.getFunctionType(), f.getRelatedIo(), f.getVokenOutIo(),
                                      f.getSize(), f.getPosition(), f.getFgColor(), f.getBgColor(), f.getCaps(),
                                      f.getText(), f.getFont(), f.getTextAlign(), f.getTextDeco(), f.getImgFatOffset(),
                                      f.getImgAlign(), f.getLongPush50ms()});
                    ++frameCount;
                }
                menus.push_back(std::move(frames));
            }
        }
        values.push_back(std::move(menus));
    }

    // Both sides keep what they built until their clock stops, so neither
    // pays for freeing inside the measure.
    qint64 bestBaseline = -1;
    qint64 bestGenerate = -1;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<QList<QList<QSharedPointer<MyVokenFrame>>>> kept;
        kept.reserve(values.size());
        QElapsedTimer timer;
        timer.start();
        int built = 0;
        for (const auto& menus : values) {
            QList<QList<QSharedPointer<MyVokenFrame>>> lists;
            for (const auto& frames : menus) {
                QList<QSharedPointer<MyVokenFrame>> list;
                for (const FrameValues& v : frames) {
                    auto frame = QSharedPointer<MyVokenFrame>::create();
                    frame->setId(v.id);
                    frame->setType(v.type);
                    frame->setFunctionType(v.function);
                    frame->setRelatedIo(v.related);
                    frame->setVokenOutIo(v.output);
                    frame->setSize(v.size);
                    frame->setPosition(v.position);
                    frame->setFgColor(v.fg);
                    frame->setBgColor(v.bg);
                    frame->setCaps(v.caps);
                    frame->setText(v.text);
                    frame->setFont(v.font);
                    frame->setTextAlign(v.textAlign);
                    frame->setTextDeco(v.deco);
                    frame->setImgFatOffset(v.image);
                    frame->setImgAlign(v.imageAlign);
                    frame->setLongPush50ms(v.longPush);
                    list.append(frame);
                }
                built += list.size();
                lists.append(list);
            }
            kept.push_back(lists);
        }
        const qint64 baseline = timer.nsecsElapsed();
        kept.clear();

        std::vector<QSharedPointer<MyVokenScreenLayout>> layouts;
        layouts.reserve(modules.size());
        timer.restart();
        for (const auto& module : modules)
            layouts.push_back(MyVokenMenuGenerator::generateScreenLayout(module.get()));
        const qint64 generate = timer.nsecsElapsed();
        int generated = 0;
        for (const QSharedPointer<MyVokenScreenLayout>& layout : layouts)
            generated += layout && layout->getFrame(0) ? 1 : 0;
        layouts.clear();
        if (built != frameCount || generated != moduleCount) {
            std::fprintf(stderr, "frame count mismatch: %d/%d, %d/%d\n", built, frameCount, generated, moduleCount);
            return 1;
        }
        bestBaseline = bestBaseline < 0 ? baseline : std::min(bestBaseline, baseline);
        bestGenerate = bestGenerate < 0 ? generate : std::min(bestGenerate, generate);
    }

    const double ratio = double(bestGenerate) / double(std::max<qint64>(1, bestBaseline));
    std::printf("%d modules, %d frames\n", moduleCount, frameCount);
    std::printf("frames in lists:  %8.3f ms\n", double(bestBaseline) / 1e6);
    std::printf("layouts:          %8.3f ms\n", double(bestGenerate) / 1e6);
    std::printf("ratio %.2f (goal at most 2.00): %s\n", ratio, ratio <= 2.0 ? "met" : "NOT met");
    return 0;
}
