/*
 * Builds the resting screen as one full-size background followed by a grid of tiles, and refreshes
 * the plain-button tiles. The constructor picks the grid from the module's size, and createTiles
 * then takes each tile's content from the output and input that share its index. Device tiles
 * start with a placeholder or current text and a picture, and are pushable. updateFrameData later
 * rewrites a tile from its two stored I/Os, so a tile without a related I/O, such as the clock, is
 * left alone there.
 */
#include "core/lcd/myvokenmenumain.h"

#include "core/io/mybvokio.h"
#include "core/io/myfanio.h"
#include "core/io/qdimio.h"
#include "core/io/qinputio.h"
#include "core/io/qout10vio.h"
#include "core/io/qsoundio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenuampli.h"
#include "core/lcd/myvokenmenufanio.h"
#include "core/lcd/myvokenmenuhvac.h"
#include "core/lcd/myvokenmenutemp.h"
#include "core/lcd/myvokenmenuxhumo01.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/objects/qvarobj.h"

namespace MyVokenMenuMainLocal {

// Handed to tr() as the disambiguation, so its wording takes part in finding the translation.
const char* const ValueComment =
    "Keep it as short as possible due to reduce space on VOKEN module (max 4 chars if possible).";

// No scaling: 40 becomes "40%". The last percent sign survives arg() because no digit follows it.
QString percent(int value)
{
    return QStringLiteral("%1%").arg(value);
}

// The value part of a plain-button tile's text, by the shown I/O's type.
QString valueText(const QBaseIo* io, bool on)
{
    // The type number chooses the cast, and a cast that fails gives a dash instead of a value.
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeDimIo: {
        const auto* dimmer = dynamic_cast<const QDimIo*>(io);
        return dimmer ? percent(dimmer->getDimValue()) : QStringLiteral("-%");
    }
    case QBaseIoDefs::TypeVarObj:
    case QBaseIoDefs::TypeVarSysObj: {
        const auto* variable = dynamic_cast<const QVarObj*>(io);
        if (!variable)
            return QStringLiteral("-");
        // A variable of type 1 shows its number, others a truth value: state 5 reads "5" in the
        // first case and "true" in the second.
        if (variable->getTypeofVariable() == 1)
            return QString::number(variable->getState());
        return variable->getState() != 0 ? MyVokenMenuMain::tr("true", ValueComment)
                                         : MyVokenMenuMain::tr("false", ValueComment);
    }
    case QBaseIoDefs::TypeOut10VIo: {
        const auto* output = dynamic_cast<const QOut10VIo*>(io);
        return output ? percent(output->getStatus()) : QStringLiteral("-%");
    }
    case QBaseIoDefs::TypeBvokIo: {
        const auto* driver = dynamic_cast<const MyBvokIo*>(io);
        // Keeps only the low byte: 0x0132 becomes 0x32, shown as "50%".
        return driver ? percent(driver->getCurrentDimValue() & 0xFF) : QStringLiteral("-%");
    }
    default:
        return on ? MyVokenMenuMain::tr("on", ValueComment) : MyVokenMenuMain::tr("off", ValueComment);
    }
}

} // namespace MyVokenMenuMainLocal

MyVokenMenuMain::MyVokenMenuMain(int& frameCounter, const MyBaseVokenModule* module)
    : MyVokenMenu(MyVokenFrame::FunctionMainMenu)
{
    if (!module)
        return;
    // Grid sizes 1, 2 and 3 mean two, four and six tiles. Any other value, 0 included, falls back
    // to a single tile.
    switch (module->getVokenGridSize()) {
    case 1:
        createFramesForB2(module, frameCounter);
        break;
    case 2:
        createFramesForB4(module, frameCounter);
        break;
    case 3:
        createFramesForB6(module, frameCounter);
        break;
    default:
        createFramesForB1(module, frameCounter);
        break;
    }
}

// Tiles left to right, then top to bottom; the gaps show the background's
// partition colour.
void MyVokenMenuMain::createFramesForB1(const MyBaseVokenModule* module, int& frameCounter)
{
    // Covers pixels 1 to 318 across and 1 to 238 down, which leaves a one-pixel border on the 320
    // by 240 screen.
    static const Tile tiles[] = {{1, 1, 318, 238}};
    createTiles(module, frameCounter, tiles);
}

void MyVokenMenuMain::createFramesForB2(const MyBaseVokenModule* module, int& frameCounter)
{
    // The columns cover 1 to 158 and 161 to 318, so two pixels of background separate them.
    static const Tile tiles[] = {{1, 1, 158, 238}, {161, 1, 158, 238}};
    createTiles(module, frameCounter, tiles);
}

void MyVokenMenuMain::createFramesForB4(const MyBaseVokenModule* module, int& frameCounter)
{
    // Rows follow the same pattern as the columns: 1 to 118, then 121 to 238.
    static const Tile tiles[] = {{1, 1, 158, 118}, {161, 1, 158, 118}, {1, 121, 158, 118}, {161, 121, 158, 118}};
    createTiles(module, frameCounter, tiles);
}

void MyVokenMenuMain::createFramesForB6(const MyBaseVokenModule* module, int& frameCounter)
{
    // Columns start every 106 pixels and are 104 wide: 1 to 104, 107 to 210 and 213 to 316. The
    // right border is therefore three pixels wide instead of one.
    static const Tile tiles[] = {{1, 1, 104, 118},   {107, 1, 104, 118},   {213, 1, 104, 118},
                                 {1, 121, 104, 118}, {107, 121, 104, 118}, {213, 121, 104, 118}};
    createTiles(module, frameCounter, tiles);
}

// Count is deduced from the tile array, so adding a row to a table needs no other number changed.
template<std::size_t Count>
void MyVokenMenuMain::createTiles(const MyBaseVokenModule* module, int& frameCounter, const Tile (&tiles)[Count])
{
    // One more than the tiles, for the background.
    reserveFrames(int(Count) + 1);
    // Must come before the loop so that the background has the lower id and precedes the tiles
    // that lie over it.
    fillMainFrameForButtons(module, frameCounter);
    for (int index = 0; index < int(Count); ++index) {
        auto frame = QSharedPointer<MyVokenFrame>::create();
        // May return early and leave the content at its defaults. The tile still gets an id, type
        // and place, so the grid has no hole.
        fillCommonProp(frame, module, index);
        frame->setId(++frameCounter);
        // Relies on the MainButton values being consecutive in tile order: index 2 gives
        // MainButton1 + 2.
        frame->setType(MyVokenFrame::FrameType(MyVokenFrame::MainButton1 + index));
        frame->setPosition(QPoint(tiles[index].x, tiles[index].y));
        frame->setSize(QSize(tiles[index].width, tiles[index].height));
        addFrame(frame);
    }
}

void MyVokenMenuMain::fillMainFrameForButtons(const MyBaseVokenModule* module, int& frameCounter)
{
    if (!module)
        return;
    auto frame = QSharedPointer<MyVokenFrame>::create();
    frame->setId(++frameCounter);
    frame->setType(MyVokenFrame::MainBackground);
    frame->setCaps(MyVokenFrame::CapVisible);
    frame->setFont(MyVokenFrame::FontSmall);
    frame->setTextAlign(MyVokenFrame::AlignHCenter | MyVokenFrame::AlignVCenter);
    frame->setPosition(QPoint(0, 0));
    frame->setSize(QSize(320, 240));
    // The border colour, unlike the tiles' back colour, because this frame is what shows in the
    // gaps.
    frame->setBgColor(module->getParamConst().getBorderColor());
    frame->setFgColor(module->getParamConst().getTextColor());
    frame->setImgAlign(MyVokenFrame::AlignHCenter | MyVokenFrame::AlignVCenter);
    addFrame(frame);
}

void MyVokenMenuMain::fillCommonProp(QSharedPointer<MyVokenFrame>& frame, const MyBaseVokenModule* module, int index)
{
    if (!frame || !module)
        return;
    // Output and input are paired by position: tile 3 uses index 2 for both. If either is missing,
    // the frame is not touched.
    auto* output = dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, index));
    const auto* input = dynamic_cast<const QInputIo*>(module->getIo(QBaseIoDefs::TypeInputIo, index));
    if (!output || !input)
        return;

    const QFlags<MyVokenFrame::FrameAlign> centre = MyVokenFrame::AlignHCenter | MyVokenFrame::AlignVCenter;
    const QFlags<MyVokenFrame::FrameAlign> bottom = MyVokenFrame::AlignHCenter | MyVokenFrame::AlignBottom;
    const int function = output->getOutputFunctionType();
    frame->setVokenOutIo(output);
    // Cast without a table, so the output's function numbers must equal the FunctionType values.
    frame->setFunctionType(MyVokenFrame::FunctionType(function));
    frame->setCaps(MyVokenFrame::CapVisible);
    frame->setLongPush50ms(input->getLongPush());
    frame->setBgColor(module->getParamConst().getBackColor());
    frame->setFgColor(module->getParamConst().getTextColor());
    frame->setText(QString());
    frame->setImgFatOffset(0);
    // Starting point for every function. Cases that return without setting a related I/O keep the
    // tile out of updateFrameData.
    frame->setRelatedIo(nullptr);
    frame->setImgAlign(centre);

    // Device tiles open their menu; their texts are placeholders until the
    // first refresh.
    QBaseIo* shown = output->getOutput();
    QString imageName;
    switch (function) {
    case MyVokenFrame::FunctionButton: {
        // The output stands for itself here, which updateFrameData recognises when it chooses
        // where to read the on state.
        frame->setRelatedIo(output);
        // A button whose input has no link is shown but cannot be pushed.
        if (input->hasAtLeastOneLink())
            frame->setCaps(MyVokenFrame::CapVisible | MyVokenFrame::CapPushable);
        const QParamVokenOut* param = output->getOutParamConst();
        frame->setText(param->getShowLabel() ? output->getIoName() : QString());
        frame->setTextAlign(param->getAlign());
        frame->setFont(param->getTextSize());
        // The off-state picture: the last of the list.
        const QList<MyZvEnum::pictureListData> pictures = output->getPictureDataList();
        // Two pictures are needed to tell on from off; with fewer, the offset is 0.
        frame->setImgFatOffset(pictures.size() >= 2 ? pictures.last().fatOffset : 0);
        // Leaves before the common ending, which would overwrite the alignment, font and picture
        // just taken from the output.
        return;
    }
    case MyVokenFrame::FunctionTemperature:
        frame->setText(QStringLiteral("-.-\u00B0C"));
        // Null selects the neutral picture until a refresh supplies the real state.
        imageName = MyVokenMenuTemp::getImageNameOverview(nullptr);
        break;
    case MyVokenFrame::FunctionXhumo:
        frame->setText(QStringLiteral("-"));
        imageName = MyVokenMenuXhumo01::getImageNameOverview(nullptr);
        break;
    case MyVokenFrame::FunctionHvac:
        frame->setText(QStringLiteral("-"));
        imageName = MyVokenMenuHvac::getImageNameOverview(nullptr);
        break;
    case MyVokenFrame::FunctionXkola: {
        const auto* fan = dynamic_cast<const MyFanIo*>(shown);
        frame->setText(MyVokenMenuFanIo::getSpeedString(fan));
        imageName = MyVokenMenuFanIo::getImageNameOverview(fan);
        break;
    }
    case MyVokenFrame::FunctionSound: {
        const auto* sound = dynamic_cast<const QSoundIo*>(shown);
        frame->setText(MyVokenMenuAmpli::getVolumeString(sound));
        imageName = MyVokenMenuAmpli::getImageNameOverview(sound);
        break;
    }
    case MyVokenFrame::FunctionClock:
        frame->setText(QStringLiteral("--:--"));
        frame->setTextAlign(centre);
        frame->setFont(MyVokenFrame::FontMedium);
        return;
    default:
        return;
    }
    // Common ending of the device cases, each of which has set its text and imageName by now.
    frame->setRelatedIo(shown);
    frame->setCaps(MyVokenFrame::CapVisible | MyVokenFrame::CapPushable);
    frame->setTextAlign(bottom);
    frame->setFont(MyVokenFrame::FontSmall);
    frame->setImgFatOffset(module->getImageFatOffset(imageName, false));
}

bool MyVokenMenuMain::updateFrameData(QSharedPointer<MyVokenFrame> frame)
{
    if (!frame || !frame->getVokenOutIo() || !frame->getRelatedIo())
        return false;
    const MyVokenFrame before = *frame;
    const QVokenOutIo* output = frame->getVokenOutIo();
    const QBaseIo* related = frame->getRelatedIo();
    // A tile related to its own output uses the link status; one related to another I/O uses that
    // I/O's icon status.
    const bool on = related == output ? output->getLinkstatus() : related->getIconStatus();

    const QList<MyZvEnum::pictureListData> pictures = output->getPictureDataList();
    // The first picture means on and the last means off. With fewer than two, the current picture
    // stays.
    if (pictures.size() >= 2)
        frame->setImgFatOffset(on ? pictures.first().fatOffset : pictures.last().fatOffset);

    const QParamVokenOut* param = output->getOutParamConst();
    QString text = param->getShowLabel() ? output->getIoName() : QString();
    if (param->getShowValue()) {
        // The separator appears only between two parts: "Lamp : 40%" with a label, "40%" without
        // one.
        if (!text.isEmpty())
            text += QStringLiteral(" : ");
        text += MyVokenMenuMainLocal::valueText(related, on);
    }
    frame->setText(text);
    return *frame != before;
}
