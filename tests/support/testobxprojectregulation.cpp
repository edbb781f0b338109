// Regulation links and link conditions of the shared test project.

#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "support/testobxproject.h"

#include <QByteArray>

namespace {

QList<QTempIo*> regulTestSupportSensors(const MyObxManager& project)
{
    QList<QTempIo*> sensors;
    for (QBaseModule* module : project.getModuleList()) {
        for (int index = 0; module && index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo) {
                if (auto* sensor = dynamic_cast<QTempIo*>(io))
                    sensors.append(sensor);
            }
        }
    }
    return sensors;
}

QBaseIo* regulTestSupportIo(const MyObxManager& project, QBaseIoDefs::TypeIo type)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int index = 0; module && index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io->getQBaseIoType() == type)
                return io;
        }
    }
    return nullptr;
}

QAmbScene* regulTestSupportScene(const MyObxManager& project)
{
    for (const QAmbGroupObj* group : project.getAmbGroupList()) {
        if (group && !group->getAmbianceListItems().isEmpty())
            return group->getAmbianceListItems().first();
    }
    return nullptr;
}

// What names a condition's or a link's object in both projects.
QString regulTestSupportIdentity(const QBaseIo* io)
{
    return io ? QStringLiteral("io %1").arg(io->getExtendedAddr(), 0, 16) : QStringLiteral("none");
}

QString conditionTestSupportIdentity(const MyCondition& condition)
{
    switch (condition.getConditionInputType()) {
    case MyCondition::InputIo:
    case MyCondition::InputVariable:
        return regulTestSupportIdentity(condition.getQBaseIo());
    case MyCondition::InputVarSys:
        return condition.getInputVarSys() ? QStringLiteral("system %1").arg(condition.getInputVarSys()->getVarSysType())
                                          : QStringLiteral("none");
    case MyCondition::InputMemo:
        return condition.getInputMemo() ? QStringLiteral("memo ") + condition.getInputMemo()->getName()
                                        : QStringLiteral("none");
    case MyCondition::InputScene:
        return condition.getInputScene() ? QStringLiteral("scene ") + condition.getInputScene()->getName()
                                         : QStringLiteral("none");
    default:
        return QString();
    }
}

QString regulTestSupportOutput(const QRegulationLink& link)
{
    if (link.getOutputVarSys())
        return QStringLiteral("system %1").arg(link.getOutputVarSys()->getVarSysType());
    if (link.getOutputVariable())
        return regulTestSupportIdentity(link.getOutputVariable());
    if (link.getOutputMemo())
        return QStringLiteral("memo ") + link.getOutputMemo()->getName();
    return regulTestSupportIdentity(link.getOutputIo());
}

MyCondition regulTestSupportCondition(MyCondition condition, MyCondition::EnumConditionAction action, quint8 value)
{
    MyCondition::structConditionData& data = condition.getConditionDataRef();
    data.conditionAction = action;
    data.data[1] = value;
    return condition;
}

} // namespace

namespace TestObxProject {

QList<MyCondition> conditionOfEveryKind(const MyObxManager& project)
{
    QList<MyCondition> conditions;
    if (QBaseIo* relay = regulTestSupportIo(project, QBaseIoDefs::TypeTorIo))
        conditions << regulTestSupportCondition(MyCondition(relay), MyCondition::CondActOn, 0);
    MyCondition time(QBaseIoDefs::TypeHorlObj);
    time.setTimeBetween(MyCondition::CondActTimeBetween, QTime(7, 30), QTime(22, 15),
                        {Qt::Monday, Qt::Wednesday, Qt::Saturday});
    conditions << time;
    if (!project.getMemoList().isEmpty())
        conditions << regulTestSupportCondition(MyCondition(project.getMemoList().first()),
                                                MyCondition::CondActMemoAllOff, 0);
    if (QAmbScene* scene = regulTestSupportScene(project))
        conditions << regulTestSupportCondition(MyCondition(scene), MyCondition::CondActSceneDiffers, 0);
    for (QVarObj* variable : project.getVariableList()) {
        // A numeric variable keeps "equal to"; a boolean one is on or off.
        const bool numeric = variable->getTypeofVariable() == QVarObj::VarNumeric;
        conditions << regulTestSupportCondition(MyCondition(variable),
                                                numeric ? MyCondition::CondActVarEqual : MyCondition::CondActOff,
                                                numeric ? 7 : 0);
    }
    if (!project.getVariableSysList().isEmpty())
        conditions << regulTestSupportCondition(MyCondition(project.getVariableSysList().first()),
                                                MyCondition::CondActOn, 0);
    return conditions;
}

void addEveryRegulationLink(MyObxManager& project)
{
    const QList<QTempIo*> sensors = regulTestSupportSensors(project);
    if (sensors.isEmpty())
        return;
    QTempIo* sensor = sensors.first();
    const QList<MyCondition> conditions = conditionOfEveryKind(project);
    QList<QRegulationLink*> links;
    if (QBaseIo* relay = regulTestSupportIo(project, QBaseIoDefs::TypeTorIo))
        links << new QRegulationLink(&project, sensor, relay);
    if (!project.getMemoList().isEmpty())
        links << new QRegulationLink(&project, sensor, project.getMemoList().first());
    if (!project.getVariableList().isEmpty())
        links << new QRegulationLink(&project, sensor, project.getVariableList().first());
    if (!project.getVariableSysList().isEmpty())
        links << new QRegulationLink(&project, sensor, project.getVariableSysList().first());
    if (QBaseIo* text = regulTestSupportIo(project, QBaseIoDefs::TypeStringOutputIo))
        links << new QRegulationLink(&project, sensor, text);
    const QBaseLinkDefs::EnumCommand commands[] = {
        QBaseLinkDefs::CMDDIRECTE,    QBaseLinkDefs::CMDINVERSE,  QBaseLinkDefs::CMDPROPODIRECT,
        QBaseLinkDefs::CMDPROPOINVERSE, QBaseLinkDefs::CMDREGULFAN, QBaseLinkDefs::CMDDIRECTMIX,
        QBaseLinkDefs::CMDPROPOMIX};
    for (int k = 0; k < links.size(); ++k) {
        QRegulationLink* link = links.at(k);
        link->setAction(commands[k % 7]);
        link->setInvertOutput(k % 2 == 1);
        link->setRegulationOffset(-2.5f + float(k));
        link->setMaxRegulationTemp(1.5f + float(k));
        link->setMinRegulationTemp(0.5f + float(k));
        link->setRegulationPeriod(quint16(120 + 60 * k));
        // Each link takes the conditions from its index on.
        link->setListOfCondition(conditions.mid(k));
        sensor->addRegulationLink(link);
    }
    // The first sensor past the DMX interface's I/Os (the last one has no
    // heating profiles once opened, which the regulation editor refuses)
    // heating through a relay past them, with a condition on that relay.
    auto* laterSensor = dynamic_cast<QTempIo*>(lastIoPastTheDmxInterface(
        project, [](const QBaseIo* io) { return io->getQBaseIoType() == QBaseIoDefs::TypeTempIo; }, true));
    QBaseIo* laterRelay = lastIoPastTheDmxInterface(
        project, [](const QBaseIo* io) { return io->getQBaseIoType() == QBaseIoDefs::TypeTorIo; });
    if (laterSensor && laterRelay && laterSensor != sensor) {
        auto* link = new QRegulationLink(&project, laterSensor, laterRelay);
        link->setAction(QBaseLinkDefs::CMDDIRECTE);
        link->setRegulationPeriod(300);
        link->setListOfCondition({regulTestSupportCondition(MyCondition(laterRelay), MyCondition::CondActOn, 0)});
        laterSensor->addRegulationLink(link);
    }
}

QString compareConditions(const QList<MyCondition>& expected, const QList<MyCondition>& actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("condition count %1, expected %2").arg(actual.size()).arg(expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        const MyCondition& want = expected.at(k);
        const MyCondition& got = actual.at(k);
        const QString where = QStringLiteral("condition %1: ").arg(k);
        if (got.getConditionInputType() != want.getConditionInputType())
            return where + QStringLiteral("kind %1, expected %2").arg(got.getConditionInputType())
                               .arg(want.getConditionInputType());
        if (conditionTestSupportIdentity(got) != conditionTestSupportIdentity(want))
            return where + conditionTestSupportIdentity(got) + QStringLiteral(", expected ")
                   + conditionTestSupportIdentity(want);
        if (got.getConditionDataConst().conditionAction != want.getConditionDataConst().conditionAction)
            return where + QStringLiteral("action %1, expected %2")
                               .arg(got.getConditionDataConst().conditionAction)
                               .arg(want.getConditionDataConst().conditionAction);
        const QByteArray gotBytes(reinterpret_cast<const char*>(got.getConditionDataConst().data), 10);
        const QByteArray wantBytes(reinterpret_cast<const char*>(want.getConditionDataConst().data), 10);
        if (gotBytes != wantBytes)
            return where + QStringLiteral("values %1, expected %2")
                               .arg(QString::fromLatin1(gotBytes.toHex()), QString::fromLatin1(wantBytes.toHex()));
    }
    return QString();
}

QString compareRegulationLinks(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QTempIo*> wantSensors = regulTestSupportSensors(expected);
    const QList<QTempIo*> gotSensors = regulTestSupportSensors(actual);
    if (wantSensors.size() != gotSensors.size())
        return QStringLiteral("sensor count %1, expected %2").arg(gotSensors.size()).arg(wantSensors.size());
    for (int s = 0; s < wantSensors.size(); ++s) {
        const QList<QRegulationLink*> want = wantSensors.at(s)->getRegulationList();
        const QList<QRegulationLink*> got = gotSensors.at(s)->getRegulationList();
        const QString sensor = wantSensors.at(s)->getIoName();
        if (want.size() != got.size())
            return QStringLiteral("%1: regulation link count %2, expected %3").arg(sensor).arg(got.size()).arg(want.size());
        for (int k = 0; k < want.size(); ++k) {
            const QRegulationLink& a = *want.at(k);
            const QRegulationLink& b = *got.at(k);
            const QString where = QStringLiteral("%1, regulation link %2: ").arg(sensor).arg(k);
            if (regulTestSupportOutput(b) != regulTestSupportOutput(a))
                return where + regulTestSupportOutput(b) + QStringLiteral(", expected ") + regulTestSupportOutput(a);
            if (b.getAction() != a.getAction() || b.getInvertOutput() != a.getInvertOutput()
                || b.getRegulationOffset() != a.getRegulationOffset()
                || b.getMaxRegulationTemp() != a.getMaxRegulationTemp()
                || b.getMinRegulationTemp() != a.getMinRegulationTemp()
                || b.getRegulationPeriod() != a.getRegulationPeriod())
                return where + QStringLiteral("settings differ");
            const QString conditions = compareConditions(a.getListOfCondition(), b.getListOfCondition());
            if (!conditions.isEmpty())
                return where + conditions;
        }
    }
    return QString();
}

} // namespace TestObxProject
