#pragma once

#include "core/io/qbaseio.h"

#include <QCoreApplication>

// A user variable kept by the master: a boolean or a whole number. It is an
// input/output of type 16 that normally has no module of its own.
class QVarObj : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QVarObj)

public:
    enum EnumVariableType : qint32 {
        VarBoolean = 0,
        VarNumeric = 1,
    };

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

    EnumVariableType getTypeofVariable() const { return m_typeOfVariable; }
    void setTypeofVariable(quint8 type);
    static EnumVariableType validateVariableType(int type);
    // Adds the entries of the given type to the condition map; nothing is removed.
    void setCondition(EnumVariableType type);

    quint8 getState() const { return m_state; }
    void setState(const quint8& state);

    QString getName(bool withStatus) const;

protected:
    // Shared by the variable classes: the result of a condition test, or
    // false in handled when the action has no rule.
    MyCondition::ConditionResult matchState(const MyCondition::EnumConditionAction& action, const QVariant& value,
                                            bool& handled) const;

    quint32 m_moduleType = 254;
    EnumVariableType m_typeOfVariable = VarBoolean;
    quint8 m_state = 0;
};
