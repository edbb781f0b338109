#include "core/objects/qambscene.h"

namespace {
constexpr int ImageSlotsQAmbScene = 4;
} // namespace

QAmbScene::QAmbScene(QAmbGroupObj* group)
    : m_parentGroup(group)
    , m_name(tr("New scene"))
{
    m_conditionMap.insert(tr("Same atmosphere"), MyCondition::CondActSceneSame);
    m_conditionMap.insert(tr("Diff. atmosphere"), MyCondition::CondActSceneDiffers);
}

QAmbScene::~QAmbScene() = default;

QString QAmbScene::getNodeIcon(bool withStatus) const
{
    Q_UNUSED(withStatus)
    return QStringLiteral(":/Icons/SceneIco");
}

quint16 QAmbScene::getImage(int index) const
{
    return index >= 0 && index < ImageSlotsQAmbScene ? m_images[index] : 0;
}

void QAmbScene::setImage(int index, unsigned short image)
{
    if (index >= 0 && index < ImageSlotsQAmbScene)
        m_images[index] = image;
}
