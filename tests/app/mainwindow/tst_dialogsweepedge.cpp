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
    auto fault = [&tables](const char* key, const QList<Step>& steps, const char* reason) {
        tables.openFaults.append({QLatin1String(key), steps, QLatin1String(reason)});
    };
    const QList<Step> ok = {Step::UntouchedOk, Step::RenameOk};
    fault("io type 52 #0", ok, "DMX dialog: OK changes the stored channel record");
    fault("io type 85", ok, "colour touch screen: OK rewrites the records of the screen's I/Os");
    fault("io type 30 #0", ok,
          "power output: the consumption warning keeps a rename from being stored");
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
