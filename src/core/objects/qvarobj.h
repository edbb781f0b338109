#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselinkdefs.h"
#include "core/status/mystatusdata.h"

#include <QCoreApplication>
#include <QList>

class MyCloudNotificationObj;
class QAmbScene;
class QBaseLink;
class QMemoObj;
class QZoneObj;

// A user variable kept by the master: a boolean or a whole number from 0 to
// a maximum of at most 100. It is an input/output of type 16 that has no
// module of its own until the editor gives it the main master; it owns the
// links it triggers.
class QVarObj : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QVarObj)

public:
    enum EnumVariableType : qint32 {
        VarBoolean = 0,
        VarNumeric = 1,
    };

    // The largest maximum of a numeric variable.
    static constexpr quint8 MaxNumericValue = 100;
    static constexpr qint32 ParamVersion = 1;

    QVarObj(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number);
    explicit QVarObj(unsigned int number);
    ~QVarObj() override;

    QString getLocaleAdrInString(bool hex) const override;
    QString getNodeIcon(bool withStatus) const override;
    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    // High byte of the absolute address: 254 for a user variable, 253 for a system variable.
    quint32 getModuleType() const { return m_moduleType; }
    quint32 getAbsoluteAdr() const;
    // The module pointer only; the identity stays.
    void setVarParent(QBaseModule* module) { setOwnerModule(module); }

    // Configuration. Callers set the type, then the maximum, then the default.
    EnumVariableType getTypeofVariable() const { return m_typeOfVariable; }
    // A boolean variable keeps maximum 1 and its values to 0 or 1.
    void setTypeofVariable(quint8 type);
    static EnumVariableType validateVariableType(int type);
    quint8 getDefaultValue() const { return m_defaultValue; }
    void setDefaultValue(quint8 value);
    quint8 getMaxi() const { return m_maxi; }
    // The default value and the state follow a lower maximum.
    void setMaxi(quint8 maxi);
    quint8 getMini() const { return m_mini; }
    void setMini(quint8 mini) { m_mini = mini; }
    quint8 getLoop() const { return m_loop; }
    void setLoop(quint8 loop) { m_loop = loop; }
    quint8 getMasterOnly() const { return m_masterOnly; }
    void setMasterOnly(quint8 masterOnly) { m_masterOnly = masterOnly; }
    // Adds the entries of the given type to the condition map; nothing is removed.
    void setCondition(EnumVariableType type);

    // Current value.
    quint8 getState() const { return m_state; }
    // Loading and editing: marks the status received in every case.
    void setState(const quint8& state);
    // A status from the installation: true when it was taken as a change.
    bool setVarState(const quint8& state);

    // The values the stepping actions give next.
    quint8 getNextIncreaseVal() const;
    quint8 getNextDecreaseVal() const;

    QString getName(bool withStatus) const;

    // Status records: the state at index 0.
    MyStatusData getStatus(const MyZvEnum::StatusType& kind) const;
    MyStatusData updateStatus(MyStatusData status);

    // The links of this variable whose output is the given object, in list order.
    QList<QBaseLink*> searchLinksInVarWithIo(QBaseIo* io) const;
    QList<QBaseLink*> searchLinksInVarWithMemo(QMemoObj* memo) const;
    QList<QBaseLink*> searchLinksInVarWithAmbScn(QAmbScene* scene) const;
    QList<QBaseLink*> searchLinksInVarWithVar(QVarObj* variable) const;
    QList<QBaseLink*> searchLinksInVarWithZone(QZoneObj* zone) const;
    QList<QBaseLink*> searchLinksInVarWithCloudNotif(MyCloudNotificationObj* notification) const;
    QList<QBaseLink*> searchLinksInVarWithAction(QBaseLinkDefs::EnumCommand command) const;

protected:
    // Shared by the variable classes: the result of a condition test, or
    // false in handled when the action has no rule.
    MyCondition::ConditionResult matchState(const MyCondition::EnumConditionAction& action, const QVariant& value,
                                            bool& handled) const;
    // A value this variable can hold: 0 or 1 for a boolean, at most the maximum otherwise.
    quint8 boundedValue(quint8 value) const;

    quint32 m_moduleType = 254;
    EnumVariableType m_typeOfVariable = VarBoolean;
    quint8 m_defaultValue = 0;
    quint8 m_maxi = 1;
    quint8 m_mini = 0;
    quint8 m_loop = 0;
    quint8 m_masterOnly = 0;
    quint8 m_state = 0;
};
