#pragma once

#include "core/links/mycondition.h"
#include "core/params/myparamvoicecontrol.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

class QAmbGroupObj;

// One prepared setting of the outputs of an atmosphere group.
class QAmbScene
{
    Q_DECLARE_TR_FUNCTIONS(QAmbScene)

public:
    // The scene is not added to the group's list: the caller appends it.
    explicit QAmbScene(QAmbGroupObj* group);
    virtual ~QAmbScene();

    QAmbScene(const QAmbScene&) = delete;
    QAmbScene& operator=(const QAmbScene&) = delete;

    virtual QString getNodeIcon(bool withStatus) const;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QAmbGroupObj* getParentAmbianceGroup() const { return m_parentGroup; }
    int zv2_getOffset() const { return m_zv2Offset; }
    void zv2_setOffset(int offset) { m_zv2Offset = offset; }
    int getZv2Offset() const { return m_zv2Offset; }
    void setZv2Offset(int offset) { m_zv2Offset = offset; }
    // 0xFB is the object-kind byte of scenes.
    quint32 getAbsoluteAdr() const { return 0xFB000000 | (quint32(m_zv2Offset) & 0x00FFFFFF); }
    int getRoomId() const { return m_roomId; }
    void setRoomId(int id) { m_roomId = id; }
    quint16 getImage(int index) const;
    void setImage(int index, unsigned short image);

    QHash<QString, MyCondition::EnumConditionAction> getConditionMap() const { return m_conditionMap; }
    const MyParamVoiceControl& getParamVoiceControl() const { return m_paramVoiceControl; }
    void setParamVoiceControl(const MyParamVoiceControl& param) { m_paramVoiceControl = param; }

private:
    QAmbGroupObj* m_parentGroup;
    // The constructor leaves room and offset to the callers; 0 until they set them.
    int m_roomId = 0;
    quint16 m_images[4] = {118, 0, 0, 0};
    QString m_name;
    int m_zv2Offset = 0;
    QHash<QString, MyCondition::EnumConditionAction> m_conditionMap;
    MyParamVoiceControl m_paramVoiceControl;
};
