#include "core/objects/qambgroupobj.h"

#include "core/objects/qambscene.h"

QAmbGroupObj::QAmbGroupObj() = default;

QAmbGroupObj::~QAmbGroupObj()
{
    while (!m_scenes.isEmpty())
        delete m_scenes.takeFirst();
}

QString QAmbGroupObj::getNodeIcon(bool withStatus) const
{
    Q_UNUSED(withStatus)
    return QStringLiteral(":/Icons/AmbIco");
}

QAmbScene* QAmbGroupObj::getAmbianceListItem(int index) const
{
    return index >= 0 && index < m_scenes.size() ? m_scenes.at(index) : nullptr;
}

int QAmbGroupObj::appendScene(QAmbScene* scene)
{
    m_scenes.append(scene);
    return m_scenes.size() - 1;
}

QBaseIo* QAmbGroupObj::getAmbianceOutput(int index) const
{
    return index >= 0 && index < m_outputs.size() ? m_outputs.at(index) : nullptr;
}

bool QAmbGroupObj::isIoinList(const QBaseIo* io) const
{
    for (const QBaseIo* output : m_outputs) {
        if (output == io)
            return true;
    }
    return false;
}
