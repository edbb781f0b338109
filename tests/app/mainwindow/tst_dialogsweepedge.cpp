#include "support/dialogsweeptest.h"
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"

using DialogSweep::Row;
using DialogSweep::Step;

namespace DialogSweepEdgeTest {

DialogSweep::Tables edgeTables()
{
    DialogSweep::Tables tables;
    const QList<Step> ok = {Step::UntouchedOk, Step::RenameOk};
    // The power output's setters cap what they store at 200 W and 24 V, so
    // the edge values are over the module's 8 A: its OK refuses them.
    for (Step step : ok)
        tables.refusals.append({QStringLiteral("io type 30 #0"),
                                {step},
                                QStringLiteral("Warning the consumption or the module is too high. We suggest you to "
                                               "use a XWIKA02. The current is limited to 8 amps for this module.")});
    return tables;
}

} // namespace DialogSweepEdgeTest

// Every node of the generated project of edge values through the main
// window's edit path, with the full project's steps and tables: values the
// widgets cannot show, names that fill their fields and list values the lists
// lack stay as stored.
class TestDialogSweepEdge : public DialogSweep::SweepTest
{
    Q_OBJECT

protected:
    DialogSweep::Rig::Builder builder() const override
    {
        return [](MyObxManager& project) {
            TestObxProject::addEverything(project, true);
            TestObxEdgeProject::addEdgeValues(project);
        };
    }
    DialogSweep::Tables tables() const override
    {
        DialogSweep::Tables all = DialogSweep::fullProjectTables();
        all.add(DialogSweepEdgeTest::edgeTables());
        return all;
    }
};

AMBERVAULT_TEST_WIDGETS(TestDialogSweepEdge)
#include "tst_dialogsweepedge.moc"
