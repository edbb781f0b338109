#pragma once

#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/links/qbaselinkdefs.h"

#include <QList>
#include <QObject>

class MyObxManager;
class QBaseIo;
class QMemoObj;
class QTempIo;
class QVarObj;
class QVarSysObj;

// A temperature sensor driving an output on the master: heating, cooling or
// both, on/off or proportional, or a fan-coil regulation. The sensor that
// lists the link owns it; the link owns none of the objects it points at.
class QRegulationLink : public QObject
{
    Q_OBJECT

public:
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QBaseIo* output);
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QMemoObj* output);
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarObj* output);
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarSysObj* output);
    ~QRegulationLink() override;

    QTempIo* getInput() const { return m_input; }
    // Only the output of the link's output kind is set; the others are null.
    QBaseIo* getOutputIo() const { return m_outputIo; }
    QMemoObj* getOutputMemo() const { return m_outputMemo; }
    QVarObj* getOutputVariable() const { return m_outputVariable; }
    QVarSysObj* getOutputVarSys() const { return m_outputVarSys; }
    qint32 getInputTypeObject() const { return m_inputObjectKind; }
    qint32 getOutputTypeObject() const { return m_outputObjectKind; }

    QBaseLinkDefs::EnumCommand getAction() const { return m_action; }
    // The editor's path: any command, untested.
    void setAction(const QBaseLinkDefs::EnumCommand& action) { m_action = action; }
    // For commands read from a project file: anything but a regulation
    // command leaves the link without command.
    void setAction(int action);

    float getMaxRegulationTemp() const { return m_maxRegulationTemp; }
    void setMaxRegulationTemp(float temperature) { m_maxRegulationTemp = temperature; }
    float getMinRegulationTemp() const { return m_minRegulationTemp; }
    void setMinRegulationTemp(float temperature) { m_minRegulationTemp = temperature; }
    float getRegulationOffset() const { return m_regulationOffset; }
    void setRegulationOffset(float offset) { m_regulationOffset = offset; }
    quint16 getRegulationPeriod() const { return m_regulationPeriod; }
    void setRegulationPeriod(const quint16& seconds) { m_regulationPeriod = seconds; }
    bool getInvertOutput() const { return m_invertOutput; }
    void setInvertOutput(bool invert) { m_invertOutput = invert; }

    int getConditionCount() const { return m_conditions.size(); }
    // Null for an index outside the list.
    MyCondition* getCondition(int index);
    // The caller checks the index.
    const MyCondition& getConditionConst(const int& index) const { return m_conditions.at(index); }
    void addToCondition(const MyCondition& condition) { m_conditions.append(condition); }

    // Puts newIo in place of the sensor or of the output I/O; both must be of
    // the same I/O type. The conditions are left alone.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo);

private:
    void reset();
    void startFrom(MyObxManager* project, QTempIo* sensor, qint32 outputKind);

    QTempIo* m_input = nullptr;
    QBaseIo* m_outputIo = nullptr;
    QVarObj* m_outputVariable = nullptr;
    QVarSysObj* m_outputVarSys = nullptr;
    QMemoObj* m_outputMemo = nullptr;
    MyObxManager* m_project = nullptr;
    QList<MyCondition> m_conditions;
    QBaseLinkDefs::EnumCommand m_action = QBaseLinkDefs::CMDNOACTION;
    qint32 m_inputObjectKind = QBaseLink::LinkObjNone;
    qint32 m_outputObjectKind = QBaseLink::LinkObjNone;
    // The positive and the negative delta around the set point, not a range.
    float m_maxRegulationTemp = 0.5f;
    float m_minRegulationTemp = 1.0f;
    float m_regulationOffset = 0.0f;
    quint16 m_regulationPeriod = 300;
    bool m_invertOutput = false;
};
