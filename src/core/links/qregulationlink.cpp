#include "core/links/qregulationlink.h"

#include "core/io/qtempio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qmemoobj.h"

#include <QDebug>

QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QBaseIo* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjIo);
    m_outputIo = output;
    // A fan-coil module is driven by fan speed, not by a regulation period.
    if (output && output->getModule() && output->getTypeModuleOfParent() == quint8(QBaseModuleDefs::XHUMO01)) {
        m_action = QBaseLinkDefs::CMDREGULFAN;
        m_regulationPeriod = 0;
    } else {
        m_action = QBaseLinkDefs::CMDPROPODIRECT;
    }
}

QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QMemoObj* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjMemo);
    m_outputMemo = output;
    // A group of fan-coil modules is driven like a single one.
    if (output && output->getMemoType() == QMemoObj::MemoXhumo) {
        m_action = QBaseLinkDefs::CMDREGULFAN;
        m_regulationPeriod = 0;
    } else {
        m_action = QBaseLinkDefs::CMDPROPODIRECT;
    }
}

QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarObj* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjVariable);
    m_outputVariable = output;
    m_action = QBaseLinkDefs::CMDPROPODIRECT;
}

QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarSysObj* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjVarSys);
    m_outputVarSys = output;
    m_action = QBaseLinkDefs::CMDPROPODIRECT;
}

QRegulationLink::~QRegulationLink() = default;

void QRegulationLink::startFrom(MyObxManager* project, QTempIo* sensor, qint32 outputKind)
{
    reset();
    m_inputObjectKind = QBaseLink::LinkObjIo;
    m_input = sensor;
    m_project = project;
    m_outputObjectKind = outputKind;
}

void QRegulationLink::reset()
{
    m_input = nullptr;
    m_outputIo = nullptr;
    m_outputVariable = nullptr;
    m_outputVarSys = nullptr;
    m_outputMemo = nullptr;
    m_project = nullptr;
    m_conditions.clear();
    m_action = QBaseLinkDefs::CMDNOACTION;
    m_maxRegulationTemp = 0.5f;
    m_minRegulationTemp = 1.0f;
    m_inputObjectKind = QBaseLink::LinkObjNone;
    m_outputObjectKind = QBaseLink::LinkObjNone;
    m_regulationOffset = 0.0f;
    m_regulationPeriod = 300;
    m_invertOutput = false;
}

void QRegulationLink::setAction(int action)
{
    switch (action) {
    case QBaseLinkDefs::CMDDIRECTE:
    case QBaseLinkDefs::CMDINVERSE:
    case QBaseLinkDefs::CMDPROPODIRECT:
    case QBaseLinkDefs::CMDPROPOINVERSE:
    case QBaseLinkDefs::CMDREGULFAN:
    case QBaseLinkDefs::CMDDIRECTMIX:
    case QBaseLinkDefs::CMDPROPOMIX:
        m_action = QBaseLinkDefs::EnumCommand(action);
        return;
    default:
        break;
    }
    qDebug() << "Invalid action" << action << "reset to direct regulation";
    m_action = QBaseLinkDefs::CMDNOACTION;
}

MyCondition* QRegulationLink::getCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    return &m_conditions[index];
}

void QRegulationLink::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!oldIo || !newIo)
        return;
    if (oldIo->getQBaseIoType() != newIo->getQBaseIoType()) {
        qWarning().noquote() << QStringLiteral("%1 (%2) does not have the same type as %3 (%4)")
                                    .arg(oldIo->getNameWithAddress(false, false, false))
                                    .arg(int(oldIo->getQBaseIoType()))
                                    .arg(newIo->getNameWithAddress(false, false, false))
                                    .arg(int(newIo->getQBaseIoType()));
        return;
    }
    if (oldIo == m_input) {
        if (auto* sensor = dynamic_cast<QTempIo*>(newIo))
            m_input = sensor;
    }
    if (oldIo == m_outputIo)
        m_outputIo = newIo;
}
