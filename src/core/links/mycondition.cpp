#include "core/links/mycondition.h"

#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"

#include <cstring>

namespace {
constexpr int VariableType = 16;
constexpr int VarSysType = 17;
// Byte 5 of the record, the first data byte that a condition uses.
constexpr int FirstDataByte = 1;
} // namespace

MyCondition::MyCondition()
{
    clear();
}

MyCondition::MyCondition(QBaseIo* io)
{
    clear();
    if (!io)
        return;
    m_inputType = InputIo;
    m_io = io;
}

MyCondition::MyCondition(QMemoObj* memo)
{
    clear();
    if (!memo)
        return;
    m_inputType = InputMemo;
    m_memo = memo;
    m_conditionData.conditionAction = CondActMemoAtLeastOn;
    m_conditionData.data[FirstDataByte] = 1;
}

MyCondition::MyCondition(QVarObj* variable)
{
    clear();
    if (!variable)
        return;
    m_inputType = InputVariable;
    m_variable = variable;
    m_conditionData.conditionAction = CondActOn;
    m_conditionData.data[FirstDataByte] = 1;
}

MyCondition::MyCondition(QVarSysObj* varSys)
{
    clear();
    if (!varSys)
        return;
    m_inputType = InputVarSys;
    m_varSys = varSys;
    m_conditionData.conditionAction = CondActOn;
    m_conditionData.data[FirstDataByte] = 1;
}

MyCondition::MyCondition(QAmbScene* scene)
{
    clear();
    if (!scene)
        return;
    m_inputType = InputScene;
    m_scene = scene;
}

void MyCondition::clear()
{
    m_conditionData.conditionAction = CondActNone;
    std::memset(m_conditionData.data, 0, sizeof(m_conditionData.data));
}

QBaseIo* MyCondition::getQBaseIo() const
{
    switch (m_inputType) {
    case InputIo:
        return m_io;
    case InputVariable:
        return m_variable;
    case InputVarSys:
        return m_varSys;
    default:
        return nullptr;
    }
}

QMemoObj* MyCondition::getInputMemo() const
{
    return m_inputType == InputMemo ? m_memo : nullptr;
}

QVarObj* MyCondition::getInputVar() const
{
    return m_inputType == InputVariable ? m_variable : nullptr;
}

QAmbScene* MyCondition::getInputScene() const
{
    return m_inputType == InputScene ? m_scene : nullptr;
}

QString MyCondition::getConditionActionText(EnumConditionAction action, int ioType)
{
    const bool variable = ioType == VariableType || ioType == VarSysType;
    switch (action) {
    case CondActOn:
        return variable ? tr("True") : tr("On");
    case CondActOff:
        return variable ? tr("False") : tr("Off");
    case CondActBefore:
        return tr("Before");
    case CondActAfter:
        return tr("After");
    case CondActLevelHigher:
    case CondActVarHigher:
    case CondActValueHigher:
    case CondActChannelHigher:
        return tr("Higher than");
    case CondActLevelLower:
    case CondActVarLower:
    case CondActValueLower:
    case CondActChannelLower:
        return tr("Lower than");
    case CondActTempHigher:
        return tr("T° higher than");
    case CondActTempLower:
        return tr("T° lower than");
    case CondActVarEqual:
    case CondActMemoEqual:
    case CondActValueEqual:
    case CondActChannelEqual:
        return tr("Equal to");
    case CondActMemoAtLeastOn:
        return tr("On outputs (at least)");
    case CondActMemoAtLeastOff:
        return tr("Off outputs (at least)");
    case CondActSceneSame:
        return tr("Scene same as");
    case CondActSceneDiffers:
        return tr("Scene differs from");
    case CondActTimeBetween:
        return tr("Time between");
    case CondActTempEqual:
        return tr("T° equal to");
    case CondActSetPointHigher:
        return tr("Setpoint higher than");
    case CondActSetPointLower:
        return tr("Setpoint lower than");
    case CondActSetPointEqual:
        return tr("Setpoint equal to");
    case CondActFanSpeed:
        return tr("Fan speed is");
    case CondActFanValve:
        return tr("Fan valve is");
    case CondActSetPointBetween:
        return tr("Setpoint between");
    case CondActTempBetween:
        return tr("T° between");
    case CondActDateBetween:
        return tr("Date between");
    case CondActValueBetween:
        return tr("Between");
    case CondActChannelOn:
        return tr("On");
    case CondActChannelOff:
        return tr("Off");
    case CondActMemoAtMostOn:
        return tr("On outputs (at most)");
    case CondActMemoAtMostOff:
        return tr("Off outputs (at most)");
    case CondActMemoExactlyOn:
        return tr("On outputs");
    case CondActMemoExactlyOff:
        return tr("Off outputs");
    case CondActMemoAllOn:
        return tr("All outputs on");
    case CondActMemoAllOff:
        return tr("All outputs off");
    case CondActVarNot:
        //: Means value of variable is 'different from' n
        return tr("Not");
    case CondActTempModeIs:
        //: Means the temperature mode is equal to x
        return tr("Temperature mode is");
    case CondActTempModeIsNot:
        //: Means the temperature mode is different from x
        return tr("Temperature mode is not");
    case CondActRegulModeIs:
        //: Means the regulation mode is equal to x
        return tr("Regulation mode is");
    case CondActRegulModeIsNot:
        //: Means the regulation mode is different from x
        return tr("Regalation mode is not");
    case CondActNone:
    case CondActUnused22:
    default:
        return tr("...");
    }
}
