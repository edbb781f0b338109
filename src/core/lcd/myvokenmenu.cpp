#include "core/lcd/myvokenmenu.h"

#include "core/modules/family/mybasevokenmodule.h"

#include <QDebug>

const QStringList MyVokenMenu::m_systemImageList = {
    QStringLiteral("01-zorvlogo"),
    QStringLiteral("02-zorvlogo_bw_light"),
    QStringLiteral("03-zorvlogo_tiny"),
};

MyVokenMenu::MyVokenMenu(int type)
    : m_type(type)
{
}

MyVokenMenu::~MyVokenMenu() = default;

void MyVokenMenu::addFrame(QSharedPointer<MyVokenFrame> frame)
{
    if (!frame)
        return;
    const int id = frame->getId();
    m_framePairs.append(FramePair(id, frame));
    m_frameIds.append(id);
    if (QBaseIo* io = frame->getRelatedIo()) {
        QList<int>& ids = m_relatedIoIndex[io];
        if (!ids.contains(id))
            ids.append(id);
    }
}

bool MyVokenMenu::operator==(const MyVokenMenu& other) const
{
    if (m_framePairs.size() != other.m_framePairs.size())
        return false;
    for (int i = 0; i < m_framePairs.size(); ++i) {
        if (m_framePairs.at(i).first != other.m_framePairs.at(i).first
            || m_framePairs.at(i).second != other.m_framePairs.at(i).second)
            return false;
    }
    return getRelatedIoList() == other.getRelatedIoList() && m_type == other.m_type;
}

bool MyVokenMenu::isMainTile(int frameType)
{
    return frameType >= MyVokenFrame::MainButton1 && frameType <= MyVokenFrame::MainButton6;
}

bool MyVokenMenu::checkModuleAndOutput(const char* className, const MyBaseVokenModule* module,
                                       const QVokenOutIo* output, const char* outputWarning)
{
    if (!module) {
        qWarning() << className << "vokenModule null";
        return false;
    }
    if (!output) {
        qWarning() << className << outputWarning;
        return false;
    }
    return true;
}

void MyVokenMenu::fillSystemImagesFileName(QList<MyZvEnum::pictureListData>& pictures)
{
    for (const QString& name : m_systemImageList) {
        MyZvEnum::pictureListData picture;
        picture.pictureId = 0;
        picture.fatOffset = 0;
        picture.systemFlag = true;
        picture.pictureName = name;
        pictures.append(picture);
    }
}

void MyVokenMenu::reserveFrames(int count)
{
    m_framePairs.reserve(count);
    m_frameIds.reserve(count);
    m_relatedIoIndex.reserve(count);
}

QSharedPointer<MyVokenFrame> MyVokenMenu::addFrameFromSpec(int& frameCounter, const FrameSpec& spec,
                                                           const MyBaseVokenModule* module,
                                                           const RelatedIos& relatedIos)
{
    auto frame = QSharedPointer<MyVokenFrame>::create();
    frame->setId(++frameCounter);
    frame->setType(spec.type);
    frame->setFunctionType(spec.function);
    frame->setRelatedIo(relatedIos.value(spec.related, nullptr));
    frame->setCaps(QFlags<MyVokenFrame::FrameCap>(spec.caps));
    frame->setFont(spec.font);
    frame->setTextAlign(QFlags<MyVokenFrame::FrameAlign>(spec.textAlign));
    frame->setLongPush50ms(spec.longPush);
    frame->setPosition(QPoint(spec.x, spec.y));
    frame->setSize(QSize(spec.width, spec.height));
    frame->setImgAlign(QFlags<MyVokenFrame::FrameAlign>(spec.imageAlign));
    frame->setBgColor(module->getParamConst().getBackColor());
    frame->setFgColor(module->getParamConst().getTextColor());
    if (!spec.image.isEmpty())
        frame->setImgFatOffset(module->getImageFatOffset(spec.image, false));
    addFrame(frame);
    return frame;
}
