/*
 * Holds one scene of an atmosphere: an item per output of the parent group, pictures, and voice
 * control settings that are saved as a versioned block. Counts and outputs are asked from the
 * group, while the items belong to the scene and are deleted with it. The group adds and removes
 * items through createAmbSceneData and removeItemSceneData whenever its outputs change, so item i
 * stays with output i.
 */
#include "core/objects/qambscene.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"

#include <QDataStream>
#include <QDebug>

namespace {
constexpr int ImageSlotsQAmbScene = 4;
} // namespace

QAmbScene::QAmbScene(QAmbGroupObj* group)
    : m_parentGroup(group)
    , m_name(tr("New scene"))
{
    // The keys are translated when the scene is built, so they stay in the language in use at that
    // time.
    m_conditionMap.insert(tr("Same atmosphere"), MyCondition::CondActSceneSame);
    m_conditionMap.insert(tr("Diff. atmosphere"), MyCondition::CondActSceneDiffers);
    // Without a group the scene starts with no items, and the output getters give 0, null or an
    // empty list.
    const int outputs = group ? group->getNumberOfIo() : 0;
    for (int i = 0; i < outputs; ++i)
        createAmbSceneData();
}

QAmbScene::~QAmbScene()
{
    qDeleteAll(m_items);
    m_items.clear();
}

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

int QAmbScene::getAmbianceDataCount() const
{
    return m_parentGroup ? m_parentGroup->getNumberOfIo() : 0;
}

QBaseIo* QAmbScene::getAmbianceOutput(int index) const
{
    return m_parentGroup ? m_parentGroup->getAmbianceOutput(index) : nullptr;
}

const QList<QBaseIo*>& QAmbScene::getAmbianceOutputs() const
{
    // The getter returns a reference, so the empty list has to outlive the call; a local one would
    // leave the caller with a dangling reference.
    static const QList<QBaseIo*> noOutputs;
    return m_parentGroup ? m_parentGroup->getAmbianceOutputs() : noOutputs;
}

MySceneItemData* QAmbScene::getSceneItemData(int index) const
{
    if (index < 0 || index >= m_items.size()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qambscene Error: MySceneItemData not found")
            << "Error: MySceneItemData not found out of range" << index;
        return nullptr;
    }
    return m_items.at(index);
}

void QAmbScene::setAmbianceData(int index, const MySceneItemData& data)
{
    // The item is overwritten in place, so pointers handed out by getSceneItemData stay valid. All
    // members are copied, including the scene pointer that data carries.
    if (index < 0 || index >= m_items.size()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qambscene Ambiance data not found in scene")
            << "Ambiance data not found in scene " << m_name;
        return;
    }
    *m_items[index] = data;
}

void QAmbScene::removeItemSceneData(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // Later items move down by one, as the outputs do in the group's list. Pointers to the removed
    // item are invalid from here on.
    delete m_items.takeAt(index);
}

void QAmbScene::createAmbSceneData()
{
    m_items.append(new MySceneItemData(this));
}

QString QAmbScene::getAbsoluteAdrInString(bool hex) const
{
    // The top byte is masked off, leaving 24 bits, which fill the six hex digits: 26 shows as
    // "0x00001a", or as "26" in decimal.
    const quint32 offset = getAbsoluteAdr() & 0x00FFFFFF;
    if (hex)
        return QStringLiteral("0x%1").arg(offset, 6, 16, QLatin1Char('0'));
    return QString::number(offset);
}

QString QAmbScene::getNameWithAddress(bool withStatus, bool hex, bool local) const
{
    Q_UNUSED(withStatus)
    // Filled in one pass, so a name holding "%1" shows as typed.
    return QStringLiteral("%1 [%2]").arg(m_name, local ? getLocaleAdrInString(hex) : getAbsoluteAdrInString(hex));
}

QDataStream& QAmbScene::serializeParam(QDataStream& out) const
{
    // The version goes first because deSerializeParam picks the layout by it before reading
    // anything else.
    out << ParamVersion << m_paramVoiceControl;
    return out;
}

QDataStream& QAmbScene::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    switch (MyStreamTools::readVersion(in, version, {1, 2, 3})) {
    case MyStreamTools::VersionUnreadable:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qambscene deSerializeParam")
            << "deSerializeParam"
            << "Unable to extract version of scene param NG";
        return in;
    // Nothing after the version is read here, so the rest of the block is still in the stream when
    // the caller gets it back.
    case MyStreamTools::VersionUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qambscene Version of Scene param NG not")
            << "Version of Scene param NG not handled for" << m_name;
        return in;
    case MyStreamTools::VersionKnown:
        break;
    }

    // Read whole into a copy: the scene changes only when the block was read completely.
    MyParamVoiceControl voice = m_paramVoiceControl;
    if (version == 1) {
        // The first form kept no assistant type: the scene keeps its own.
        qint8 use = 0;
        QString friendlyName;
        in >> use;
        // The name is only tried once the flag byte was read properly.
        if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, friendlyName)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qambscene deSerializeParam (137)")
                << "deSerializeParam"
                << "Unable to extract Scene param NG";
            return in;
        }
        // Only these two settings are replaced; whatever else the copy took from the scene stays.
        voice.setUseVoiceControl(use != 0);
        voice.setFriendlyName(friendlyName);
    } else {
        in >> voice;
        // Version 3 adds bytes whose meaning is not settled: read and dropped.
        QByteArray extra;
        // The order of the tests matters: the extra bytes are read only for version 3 and only
        // after the settings came through. They must be read although they are dropped, or the
        // next reader of the stream would start in the middle of this block.
        if (in.status() != QDataStream::Ok || (version == 3 && !MyStreamTools::readBytes(in, extra))) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qambscene deSerializeParam (147)")
                << "deSerializeParam"
                << "Unable to extract Scene param NG";
            return in;
        }
    }
    // Reached only when every read succeeded; the failures above return with the scene's settings
    // as they were.
    m_paramVoiceControl = voice;
    return in;
}
