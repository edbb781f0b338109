#include "core/lcd/myvokenmenu.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/family/mybasevokenmodule.h"

#include <QDebug>

#include <utility>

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
    if (QBaseIo* io = frame->getRelatedIo()) {
        if (!m_relatedIos.contains(io))
            m_relatedIos.append(io);
    }
    m_framePairs.append(FramePair(frame->getId(), std::move(frame)));
}

QList<int> MyVokenMenu::getFrameList() const
{
    QList<int> ids;
    ids.reserve(m_framePairs.size());
    for (const FramePair& pair : m_framePairs)
        ids.append(pair.first);
    return ids;
}

QList<QBaseIo*> MyVokenMenu::getRelatedIoList() const
{
    QList<QBaseIo*> ios;
    ios.reserve(m_relatedIos.size());
    for (QBaseIo* io : m_relatedIos)
        ios.append(io);
    return ios;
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
    return m_relatedIos == other.m_relatedIos && m_type == other.m_type;
}

bool MyVokenMenu::isMainTile(int frameType)
{
    return frameType >= MyVokenFrame::MainButton1 && frameType <= MyVokenFrame::MainButton6;
}

bool MyVokenMenu::checkModuleAndOutput(const char* className, const MyBaseVokenModule* module,
                                       const QVokenOutIo* output, const char* outputWarning)
{
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenu vokenModule null") << className << "vokenModule null";
        return false;
    }
    if (!output) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenu line 76") << className << outputWarning;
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
