/*
 * Keeps an atmosphere's scenes and its list of outputs, and holds the two in step. A scene creates
 * its items from the group's outputs when it is built; from then on each output added or removed
 * here is passed on to the scenes in the list. Scenes are deleted with the group, while outputs
 * are only pointed to and are never deleted here.
 */
#include "core/objects/qambgroupobj.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/objects/myobjectlisttools.h"
#include "core/objects/qambscene.h"

#include <QDebug>
#include <QSet>

namespace {
constexpr int ImageSlotsQAmbGroupObj = 4;
} // namespace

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

void QAmbGroupObj::setExpand(bool expand)
{
    // Only bit 7 changes and the other display flags stay: collapsing 0x85 gives 0x05.
    if (expand)
        m_graph = static_cast<unsigned char>(m_graph | GraphExpanded);
    else
        m_graph = static_cast<unsigned char>(m_graph & ~GraphExpanded);
}

quint16 QAmbGroupObj::getImage(int index) const
{
    return index >= 0 && index < ImageSlotsQAmbGroupObj ? m_images[index] : 0;
}

void QAmbGroupObj::setImage(int index, unsigned short image)
{
    if (index >= 0 && index < ImageSlotsQAmbGroupObj)
        m_images[index] = image;
}

QAmbScene* QAmbGroupObj::getAmbianceListItem(int index) const
{
    return index >= 0 && index < m_scenes.size() ? m_scenes.at(index) : nullptr;
}

int QAmbGroupObj::appendScene(QAmbScene* scene)
{
    // The scene got its items when it was built, and addIoInList reaches only scenes in this list.
    // It must therefore be appended before the outputs change, or its items no longer match them.
    m_scenes.append(scene);
    return m_scenes.size() - 1;
}

QString QAmbGroupObj::defaultSceneName(int number) const
{
    // Both values go in with one arg call, so a group name containing "%2" is not filled in by the
    // number.
    return tr("%1 - Scene #%2").arg(m_name, QString::number(number));
}

QAmbScene* QAmbGroupObj::createZv2AmbianceScene()
{
    auto* scene = new QAmbScene(this);
    m_scenes.append(scene);

    // Numbered by the count of scenes, skipping numbers a remaining scene
    // already carries: after a deletion the count alone would repeat a name.
    QSet<QString> taken;
    for (const QAmbScene* other : qAsConst(m_scenes)) {
        if (other != scene)
            taken.insert(other->getName());
    }
    // The new scene is already in the list, so the first one gets number 1. With #1 to #3 present
    // and #1 deleted, the count gives 3, which is taken, and the new scene becomes #4.
    int number = m_scenes.size();
    while (taken.contains(defaultSceneName(number)))
        ++number;
    scene->setName(defaultSceneName(number));
    return scene;
}

bool QAmbGroupObj::deleteScene(QAmbScene* scene)
{
    const int index = m_scenes.indexOf(scene);
    if (index < 0)
        return false;
    delete m_scenes.takeAt(index);
    return true;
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

void QAmbGroupObj::addIoInList(QBaseIo* io)
{
    // Duplicates are not refused, so an output can hold several positions, each with its own item
    // in every scene.
    m_outputs.append(io);
    for (QAmbScene* scene : qAsConst(m_scenes))
        scene->createAmbSceneData();
}

bool QAmbGroupObj::removeIo(int index)
{
    if (index >= m_outputs.size()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qambgroupobj Can't delete io, offset out of")
            << "Can't delete io, offset out of range" << index;
        return false;
    }
    // A negative index removes nothing but still returns true, unlike one past the end.
    if (index < 0)
        return true;
    m_outputs.removeAt(index);
    for (QAmbScene* scene : qAsConst(m_scenes))
        scene->removeItemSceneData(index);
    return true;
}

bool QAmbGroupObj::removeIo(QBaseIo* io)
{
    // Highest position first, so removing one keeps the lower ones valid.
    QList<int> positions;
    for (int i = m_outputs.size() - 1; i >= 0; --i) {
        if (m_outputs.at(i) == io)
            positions.append(i);
    }
    // For outputs A, B, A and io A the positions are 2 and 0. The scenes below must drop their
    // items in the same order, which leaves B's item at 0.
    for (int position : qAsConst(positions))
        m_outputs.removeAt(position);
    for (QAmbScene* scene : qAsConst(m_scenes)) {
        for (int position : qAsConst(positions))
            scene->removeItemSceneData(position);
    }
    return true;
}

void QAmbGroupObj::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!oldIo || !newIo || !MyObjectListTools::hasSameIoType(oldIo, newIo))
        return;
    // Only the first position holding the old output is changed.
    const int index = m_outputs.indexOf(oldIo);
    if (index < 0) {
        MyObjectListTools::logNotInList(oldIo, m_name);
        return;
    }
    m_outputs[index] = newIo;
}
