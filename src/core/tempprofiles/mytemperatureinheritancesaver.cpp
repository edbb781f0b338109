/*
 * Replaces the slave lists of the project's temperature sensors with what the tree holds. Emptying
 * must come before adding, because save appends to whatever a list already contains and would
 * otherwise double the entries. The tree keeps sensor pointers and option states rather than
 * pointers to the old records, so it stays usable once those are gone.
 */
#include "core/tempprofiles/mytemperatureinheritancesaver.h"

#include "core/io/qtempio.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"
#include "core/tempprofiles/mytemperatureinheritanceitem.h"

MyTemperatureInheritanceSaver::MyTemperatureInheritanceSaver(MyObxManager* project,
                                                             MyTemperatureInheritanceItem* root)
    : m_project(project)
    , m_root(root)
{
}

void MyTemperatureInheritanceSaver::flush()
{
    if (!m_project)
        return;
    const QList<QTempIo*> sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(m_project).getIos();
    // Assigning through the returned list ends the old records, so no pointer to one may be kept
    // across this call.
    for (QTempIo* sensor : sensors)
        sensor->getDependenciesList() = QList<MyTempIoSlave>();
}

void MyTemperatureInheritanceSaver::save()
{
    if (!m_root)
        return;
    for (int m = 0; m < m_root->getChildCount(); ++m) {
        const MyTemperatureInheritanceItem* master = m_root->getChildAt(m);
        QTempIo* masterSensor = master->getIo();
        if (!masterSensor)
            continue;
        for (int c = 0; c < master->getChildCount(); ++c) {
            const auto* slave = dynamic_cast<const MyTemperatureInheritanceItemSlave*>(master->getChildAt(c));
            if (!slave || !slave->getIo())
                continue;
            // Each record starts fresh and receives only the sensor and the three switches.
            MyTempIoSlave record;
            record.setSlaveTempIo(slave->getIo());
            // The getters' results are used without a null test; this relies on every slave item
            // still holding the three options its constructor made.
            record.setPropagateTempMode(slave->getTemperatureMode()->isActivated());
            record.setPropagateRegulMode(slave->getRegulationMode()->isActivated());
            record.setPropagateSetpoint(slave->getSetpointMode()->isActivated());
            masterSensor->AddDependSensor(record);
        }
    }
}

void MyTemperatureInheritanceSaver::exec()
{
    flush();
    save();
}
