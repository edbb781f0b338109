#include "core/objects/qzoneobj.h"
#include "support/dialogsweeptest.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

using DialogSweep::Edit;
using DialogSweep::Row;
using DialogSweep::Step;

// The full project given thermostats until it holds one temperature sensor
// more than a zone takes, with the full project's tables and the zone
// editor's refusal of them all. CTest runs its refusals only: its other
// nodes are the full project's, with more of one kind.
class TestDialogSweepCrowded : public DialogSweep::SweepTest
{
    Q_OBJECT

protected:
    DialogSweep::Rig::Builder builder() const override
    {
        return [](MyObxManager& project) {
            TestObxProject::addEverything(project, true);
            TestObxProject::addSensorsPastAZone(project);
        };
    }
    DialogSweep::Tables tables() const override
    {
        DialogSweep::Tables all = DialogSweep::fullProjectTables();
        // Every sensor put into the zone: one too many.
        Row zone;
        zone.key = QStringLiteral("zone 0");
        zone.steps = {Step::UntouchedOk};
        zone.reason = QStringLiteral("A zone holds at most %1 temperature sensors: please remove 1 of them.")
                          .arg(QZoneObj::MaxTempIos);
        zone.edits = {Edit::typed(QStringLiteral("edZoneName"), QStringLiteral("Sweep")),
                      Edit::keyOnEvery(QStringLiteral("sensorTree"), Qt::Key_Insert)};
        all.refusingEdits << zone;
        return all;
    }
};

AMBERVAULT_TEST_WIDGETS(TestDialogSweepCrowded)
#include "tst_dialogsweepcrowded.moc"
