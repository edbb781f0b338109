/*
 * Runs the sweep of WindowSweep::SweepTest over a project filled by TestObxEdgeProject. The
 * function that builder() returns fills the project first, then creates the followers, then adds
 * the deletion and selection cases. tables() extends the base class's tables by one row.
 */
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/windowsweeptest.h"

#include "core/project/myobxmanager.h"

// The windows outside the tree's nodes, over the generated project of edge
// values.
class TestWindowSweepEdge : public WindowSweep::SweepTest
{
    Q_OBJECT

protected:
    DialogSweep::Rig::Builder builder() const override
    {
        return [](MyObxManager& project) {
            TestObxEdgeProject::addEverythingAtEdges(project);
            // Follower groups named after I/Os whose names fill their fields.
            project.createFollowers();
            WindowSweep::addDeletionCases(project);
            WindowSweep::addSelectionCases(project);
        };
    }
    WindowSweep::Tables tables() const override
    {
        // Starts from the base class's tables, so the row below adds to their rows instead of
        // replacing them.
        WindowSweep::Tables tables = WindowSweep::SweepTest::tables();
        WindowSweep::Row row;
        row.window = QStringLiteral("menu actionRegionalPref");
        row.steps = {DialogSweep::Step::CancelReopenOk};
        row.reason = QStringLiteral("a city the list lacks is shown as an entry of its own, which choosing "
                                    "another country takes away: no choice brings it back");
        tables.editsNotPutBack << row;
        return tables;
    }
};

AMBERVAULT_TEST_WIDGETS(TestWindowSweepEdge)
#include "tst_windowsweepedge.moc"
