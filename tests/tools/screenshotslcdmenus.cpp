#include "screenshotslcdmenus.h"

#include "core/lcd/lcdmenufixture.h"
#include "core/lcd/myvokenmenu.h"
#include "core/lcd/myvokenscreenlayout.h"
#include "core/modules/bus/qjalen02module.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace LcdMenuShotsDetail {

using F = MyVokenFrame;

Qt::Alignment alignmentOf(const QFlags<F::FrameAlign>& align)
{
    Qt::Alignment result;
    result |= align.testFlag(F::AlignLeft) ? Qt::AlignLeft : align.testFlag(F::AlignRight) ? Qt::AlignRight
                                                                                           : Qt::AlignHCenter;
    result |= align.testFlag(F::AlignTop) ? Qt::AlignTop : align.testFlag(F::AlignBottom) ? Qt::AlignBottom
                                                                                          : Qt::AlignVCenter;
    return result;
}

QRect placed(const QRect& frame, const QSize& size, Qt::Alignment align)
{
    QRect rect(QPoint(), size);
    rect.moveCenter(frame.center());
    if (align & Qt::AlignLeft)
        rect.moveLeft(frame.left());
    if (align & Qt::AlignRight)
        rect.moveRight(frame.right());
    if (align & Qt::AlignTop)
        rect.moveTop(frame.top());
    if (align & Qt::AlignBottom)
        rect.moveBottom(frame.bottom());
    return rect;
}

// One screen of 320 x 240: every visible frame with its picture and text.
QPixmap drawScreen(const MyVokenMenu& menu, const QHash<quint32, QImage>& pictures)
{
    QPixmap screen(320, 240);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    for (const MyVokenMenu::FramePair& pair : menu.getFramePairList()) {
        const QSharedPointer<F> frame = pair.second;
        if (!frame || !frame->getCaps().testFlag(F::CapVisible))
            continue;
        const QRect rect(frame->getPosition(), frame->getSize());
        painter.fillRect(rect, frame->getBgColor());
        const QImage picture = pictures.value(frame->getImgFatOffset());
        if (!picture.isNull()) {
            // Drawn at its own size and not clipped, so a picture larger than
            // its frame shows as one.
            painter.drawImage(placed(rect, picture.size(), alignmentOf(frame->getImgAlign())), picture);
        }
        if (!frame->getText().isEmpty()) {
            QFont font = painter.font();
            font.setPixelSize(frame->getFont() == F::FontBig ? 34 : frame->getFont() == F::FontMedium ? 20 : 14);
            painter.setFont(font);
            painter.setPen(frame->getFgColor());
            painter.drawText(rect.adjusted(2, 1, -2, -1), int(alignmentOf(frame->getTextAlign())), frame->getText());
        }
        if (frame->getType() != F::MainBackground && pair.second->getSize() != QSize(320, 240)) {
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    return screen;
}

} // namespace LcdMenuShotsDetail

using namespace LcdMenuShotsDetail;

namespace LcdMenuShots {

QWidget* deviceMenus(bool colour)
{
    QTemporaryDir img;
    QString error;
    const QString device = colour ? QStringLiteral("jalen/") : QStringLiteral("voken/");
    QList<MySystemImagesGenerator::Picture> own;
    for (const MySystemImagesGenerator::Picture& picture : MySystemImagesGenerator::pictureList()) {
        if (picture.relativePath.startsWith(device) && !picture.relativePath.mid(device.size()).contains('/'))
            own << picture;
    }
    if (!img.isValid() || !MySystemImagesGenerator::writePictures(img.path(), own, error))
        return nullptr;

    // The module's picture list: every picture of the device folder, numbered
    // by place as a project file gives them back.
    LcdMenuFixture devices;
    std::unique_ptr<MyBaseVokenModule> module;
    if (colour)
        module = std::make_unique<QJalen02Module>(0x29000021u, QVersionNumber(1, 0));
    else
        module = std::make_unique<QVoken01Module>(0x26000021u, QVersionNumber(1, 0));
    module->setCollection(colour ? QJalenCollection::CollectionFlat : QJalenCollection::CollectionCustom);
    QList<MyZvEnum::pictureListData> list;
    QHash<quint32, QImage> pictures;
    QHash<QString, quint32> places;
    for (const MySystemImagesGenerator::Picture& picture : own) {
        MyZvEnum::pictureListData entry;
        entry.fatOffset = quint32(list.size() + 1);
        entry.pictureName = QFileInfo(picture.relativePath).fileName();
        list << entry;
        pictures.insert(entry.fatOffset, QImage(QDir(img.path()).filePath(picture.relativePath)));
        places.insert(QFileInfo(picture.relativePath).completeBaseName(), entry.fatOffset);
    }
    module->setPictureImageList(list);
    const QList<QPair<int, QBaseIo*>> shown = {
        {F::FunctionButton, nullptr},          {F::FunctionTemperature, devices.sensor()},
        {F::FunctionXhumo, devices.combo()},   {F::FunctionSound, devices.sound()},
        {F::FunctionXkola, devices.fan()},     {F::FunctionHvac, devices.hvacTemp()},
    };
    for (int i = 0; i < shown.size(); ++i) {
        auto* output = dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, i));
        output->setTypeOutput(shown.at(i).first);
        output->setOutput(shown.at(i).second);
        output->setIoName(QStringLiteral("Hall"));
    }
    const QString defaults = colour ? QStringLiteral("0_jalen_default_") : QStringLiteral("0_voken_default_");
    auto* button = dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, 0));
    QList<MyZvEnum::pictureListData> onOff;
    for (const QString& state : {QStringLiteral("on"), QStringLiteral("off")}) {
        MyZvEnum::pictureListData entry;
        entry.fatOffset = places.value(defaults + state);
        onOff << entry;
    }
    button->setPictureDataList(onOff);
    const QSharedPointer<MyVokenScreenLayout> layout = module->createScreenLayout();
    if (!layout)
        return nullptr;

    const QList<QPair<int, QString>> menus = {
        {F::FunctionMainMenu, QStringLiteral("Main menu")}, {F::FunctionTemperature, QStringLiteral("Temperature")},
        {F::FunctionXhumo, QStringLiteral("Fan coil")},     {F::FunctionSound, QStringLiteral("Amplifier")},
        {F::FunctionXkola, QStringLiteral("Fan")},          {F::FunctionHvac, QStringLiteral("HVAC")},
    };
    auto* widget = new QWidget();
    widget->setAutoFillBackground(true);
    auto* grid = new QGridLayout(widget);
    for (int i = 0; i < menus.size(); ++i) {
        const MyVokenScreenLayout::MenuByIo byIo =
            layout->getMenuListByType().value(MyVokenFrame::FunctionType(menus.at(i).first));
        if (byIo.isEmpty())
            return nullptr;
        auto* caption = new QLabel(menus.at(i).second, widget);
        auto* screen = new QLabel(widget);
        screen->setPixmap(drawScreen(*byIo.constBegin().value(), pictures));
        grid->addWidget(caption, (i / 3) * 2, i % 3);
        grid->addWidget(screen, (i / 3) * 2 + 1, i % 3);
    }
    return widget;
}

} // namespace LcdMenuShots
