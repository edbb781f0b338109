#include "support/dialogsweeptest.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

// Every node of the generated full project through the main window's edit
// path, with the full project's tables.
class TestDialogSweep : public DialogSweep::SweepTest
{
    Q_OBJECT

protected:
    DialogSweep::Rig::Builder builder() const override
    {
        return [](MyObxManager& project) { TestObxProject::addEverything(project, true); };
    }
    DialogSweep::Tables tables() const override { return DialogSweep::fullProjectTables(); }
};

AMBERVAULT_TEST_WIDGETS(TestDialogSweep)
#include "tst_dialogsweep.moc"
