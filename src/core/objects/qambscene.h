#pragma once

#include "core/links/mycondition.h"
#include "core/params/myparamvoicecontrol.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

class MySceneItemData;
class QAmbGroupObj;
class QBaseIo;
class QDataStream;

// One prepared setting of the outputs of an atmosphere group: item i is the
// action for output i of the group. The scene owns its items.
class QAmbScene
{
    Q_DECLARE_TR_FUNCTIONS(QAmbScene)

public:
    // One default item per output the group has now. The scene is not added
    // to the group's list: the caller appends it.
    explicit QAmbScene(QAmbGroupObj* group);
    virtual ~QAmbScene();

    QAmbScene(const QAmbScene&) = delete;
    QAmbScene& operator=(const QAmbScene&) = delete;

    virtual QString getNodeIcon(bool withStatus) const;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    unsigned char getGraph() const { return m_graph; }
    void setGraph(unsigned char graph) { m_graph = graph; }
    quint16 getImage(int index) const;
    void setImage(int index, unsigned short image);
    QString getImageXolm05() const { return m_imageXolm05; }
    void setImageXolm05(const QString& image) { m_imageXolm05 = image; }
    const MyParamVoiceControl& getParamVoiceControl() const { return m_paramVoiceControl; }
    void setParamVoiceControl(const MyParamVoiceControl& param) { m_paramVoiceControl = param; }

    QAmbGroupObj* getParentAmbianceGroup() const { return m_parentGroup; }
    // The number of outputs of the group, equal to the number of items.
    int getAmbianceDataCount() const;
    QBaseIo* getAmbianceOutput(int index) const;
    const QList<QBaseIo*>& getAmbianceOutputs() const;

    // The scene keeps ownership; null outside the range.
    MySceneItemData* getSceneItemData(int index) const;
    // Assigns data to the item at index, field by field.
    void setAmbianceData(int index, const MySceneItemData& data);
    void removeItemSceneData(int index);
    // Appends one default item, owned by the scene.
    void createAmbSceneData();

    QHash<QString, MyCondition::EnumConditionAction> getConditionMap() const { return m_conditionMap; }

    int zv2_getOffset() const { return m_zv2Offset; }
    void zv2_setOffset(int offset) { m_zv2Offset = offset; }
    int getZv2Offset() const { return m_zv2Offset; }
    void setZv2Offset(int offset) { m_zv2Offset = offset; }
    int getRoomId() const { return m_roomId; }
    void setRoomId(int id) { m_roomId = id; }

    // 0xFB is the object-kind byte of scenes, over the table offset.
    quint32 getAbsoluteAdr() const { return 0xFB000000 | (quint32(m_zv2Offset) & 0x00FFFFFF); }
    QString getAbsoluteAdrInString(bool hex) const;
    QString getLocaleAdrInString(bool hex) const { return getAbsoluteAdrInString(hex); }
    QString getNameWithAddress(bool withStatus, bool hex, bool local) const;

    // The scene's parameter block, kept in the project file under the scene's address.
    QDataStream& serializeParam(QDataStream& out) const;
    QDataStream& deSerializeParam(QDataStream& in);

    static constexpr qint32 ParamVersion = 2;

private:
    QAmbGroupObj* m_parentGroup;
    // The constructor leaves room and offset to the callers; 0 until they set them.
    int m_roomId = 0;
    QList<MySceneItemData*> m_items;
    unsigned char m_graph = 0;
    quint16 m_images[4] = {118, 0, 0, 0};
    QString m_name;
    int m_zv2Offset = 0;
    QHash<QString, MyCondition::EnumConditionAction> m_conditionMap;
    MyParamVoiceControl m_paramVoiceControl;
    QString m_imageXolm05;
};
