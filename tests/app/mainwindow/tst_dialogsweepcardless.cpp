#include "core/links/qbaselink.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/project/myobxmanager.h"
#include "support/dialogsweeptest.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

using DialogSweep::Edit;
using DialogSweep::Row;
using DialogSweep::Step;

// The full project without access cards, its card link given none: the link
// editor's card list is empty, so its OK is refused. CTest runs its refusals
// only: its other nodes are the full project's.
class TestDialogSweepCardless : public DialogSweep::SweepTest
{
    Q_OBJECT

protected:
    DialogSweep::Rig::Builder builder() const override
    {
        return [](MyObxManager& project) {
            TestObxProject::addEverything(project, true);
            for (QBaseLink* link : TestObxProject::everyLink(project)) {
                if (auto* card = dynamic_cast<MyParamLinkAccessCtrl*>(link->getParamLinkInput()))
                    card->setUuid(QByteArray());
            }
            for (const QByteArray& key : project.getCardAccessItems().keys())
                project.deleteCardAccessItem(key);
        };
    }
    DialogSweep::Tables tables() const override
    {
        DialogSweep::Tables all = DialogSweep::fullProjectTables();
        // The card link, its delay changed first.
        Row card;
        card.key = QStringLiteral("link 26");
        card.steps = {Step::UntouchedOk};
        card.reason = QStringLiteral("Please select an access card");
        card.edits = {Edit::typed(QStringLiteral("teDelayTime"), QStringLiteral("0107")),
                      Edit::set(QStringLiteral("rbDelayExec"), true)};
        all.refusingEdits << card;
        return all;
    }
};

AMBERVAULT_TEST_WIDGETS(TestDialogSweepCardless)
#include "tst_dialogsweepcardless.moc"
