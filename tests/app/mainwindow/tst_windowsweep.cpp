#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/windowsweeptest.h"

#include "core/project/myobxmanager.h"

// The windows outside the tree's nodes, over the generated full project.
class TestWindowSweep : public WindowSweep::SweepTest
{
    Q_OBJECT

protected:
    DialogSweep::Rig::Builder builder() const override
    {
        return [](MyObxManager& project) {
            TestObxProject::addEverything(project, true);
            // Follower groups, whose tree menu converts them.
            project.createFollowers();
            WindowSweep::addDeletionCases(project);
            WindowSweep::addSelectionCases(project);
        };
    }
};

AMBERVAULT_TEST_WIDGETS(TestWindowSweep)
#include "tst_windowsweep.moc"
