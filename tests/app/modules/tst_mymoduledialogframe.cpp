/*
 * Runs the same checks over ten module dialogs chosen by a numeric module type. openFor adds a
 * module to the test rig and builds the matching dialog on that module's first I/O, and the tests
 * then look up the dialog's widgets by type or object name. Three data-driven tests cover the
 * opening state with Cancel, the status list's reaction to connection signals, and the message
 * given when something the dialog needs is absent. Each data row works on its own rig, made in
 * init and destroyed in cleanup, and a dialog must be gone before its rig is.
 */
#include "app/modules/ledform.h"
#include "app/modules/mire_form.h"
#include "app/modules/movform.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/modules/quma04form.h"
#include "app/modules/quma08_form.h"
#include "app/modules/quma20form.h"
#include "app/modules/xkolaform.h"
#include "app/modules/xbato01form.h"
#include "app/modules/xhavi0xform.h"
#include "app/modules/xhumoform.h"
#include "app/objects/objecteditorsrig.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

using namespace ObjectEditorsTest;

namespace ModuleDialogFrameTest {

// The module types of the dialogs that share the frame.
QDialog* openFor(ObjectEditorsRig& rig, int moduleType, MyTreatComPc* manager, bool withIo = true)
{
    // The second argument varies with the type, so type 94 gives 0x25E and type 104 gives 0x268.
    QBaseModule* module = rig.addModule(QBaseModuleDefs::ModuleType(moduleType), 0x200 + moduleType);
    // A null I/O is passed on when the caller asks for none or when no module was added. The
    // dialog is still built, which is what the refusal rows for a null I/O rely on.
    QBaseIo* io = withIo && module ? module->getIo(0) : nullptr;
    // The dialogs are created without a parent, so the caller owns the result; the tests put it in
    // a unique_ptr at once.
    switch (moduleType) {
    case 94:
        return new Xhavi0xForm(nullptr, io, manager);
    case 104:
        return new xbato01form(nullptr, io, manager);
    case 6:
        return new mire_form(nullptr, io, manager);
    case 1:
        return new Quma08_form(nullptr, io, manager);
    case 15:
        return new quma04form(nullptr, io, manager);
    case 70:
        return new quma20form(nullptr, io, manager);
    case 23:
        return new xkolaform(nullptr, io, manager);
    case 24:
        // movform takes the manager ahead of the I/O, the reverse of the other cases.
        return new movform(nullptr, manager, io);
    case 14:
        return new ledform(nullptr, io, manager);
    // Type 39 from the tables arrives here. A new type added to the tables needs its own case,
    // otherwise its rows would quietly test xhumoform.
    default:
        return new xhumoform(nullptr, io, manager);
    }
}

// Searches the whole child tree without a name and returns the first button box found, or null if
// there is none. The caller uses the result unchecked.
QDialogButtonBox* buttons(QDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>();
}

} // namespace ModuleDialogFrameTest

using namespace ModuleDialogFrameTest;

class TestMyModuleDialogFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, so a module added by one row is not
    // seen by the next.
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    // Also feeds statusFollowsTheConnection, which fetches the type column alone.
    void dialogs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("voiceTab");
        // This row expects a capital A in the tab caption, unlike the nine others, and the
        // comparison is case sensitive.
        QTest::newRow("XHAVI04") << 94 << "Voice Assistant";
        QTest::newRow("XBATO01") << 104 << "Voice assistant";
        QTest::newRow("XHUMO01") << 39 << "Voice assistant";
        QTest::newRow("XMIRE01") << 6 << "Voice assistant";
        QTest::newRow("XQUMA08") << 1 << "Voice assistant";
        QTest::newRow("XQUMA04") << 15 << "Voice assistant";
        QTest::newRow("XQUMA20") << 70 << "Voice assistant";
        QTest::newRow("XKOLA01") << 23 << "Voice assistant";
        QTest::newRow("XPASO01") << 24 << "Voice assistant";
        QTest::newRow("XSOLI01") << 14 << "Voice assistant";
    }
    // Identity, tabs, the embedded editors, and Cancel writing nothing.
    void dialogs()
    {
        QFETCH(int, type);
        QFETCH(QString, voiceTab);
        std::unique_ptr<QDialog> dialog(openFor(*m_rig, type, m_rig->manager.get()));
        // openFor returns just the dialog, so the module is found again as the last one in the
        // project. This holds as long as nothing else is added in between.
        QBaseModule* module = m_rig->project->getModuleList().last();
        // Gives the module a known name after the dialog was built, so that the final check does
        // not depend on the name the rig chose.
        module->setModuleName(QStringLiteral("Before"));
        auto* info = dialog->findChild<MyModuleInfoWidget*>("moduleInfo");
        QCOMPARE(info->title(), QStringLiteral("Module settings"));
        QCOMPARE(info->getAddress(), module->getAbsoluteAdr());
        auto* tabs = dialog->findChild<QTabWidget*>("tabWidget");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Settings"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Status"));
        QCOMPARE(tabs->tabText(2), voiceTab);
        QCOMPARE(tabs->currentIndex(), 0);
        auto* voice = dialog->findChild<MyVoiceAssistantIoConfigForm*>();
        // Finding the form somewhere in the dialog is not enough: it must sit inside the third
        // tab. The null test comes first because isAncestorOf needs a real widget.
        QVERIFY(voice && tabs->widget(2)->isAncestorOf(voice));
        auto* status = dialog->findChild<MyStatusListWidget*>();
        QVERIFY(status && dialog->findChild<QScrollArea*>("scrollAreaStatus")->isAncestorOf(status));
        // A dialog that refuses its arguments would have asked something by now; with manager,
        // project and I/O present, none is expected.
        QCOMPARE(m_rig->answers.asked.size(), 0);

        // Leaves an unsaved edit in the box, so that Cancel has something to discard. Without it
        // the name check below would prove nothing.
        info->findChild<QLineEdit*>()->setText(QStringLiteral("After"));
        QTest::mouseClick(buttons(*dialog)->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(module->getModuleName(), QStringLiteral("Before"));
    }

    // The status list follows the connection without reopening the dialog.
    void statusFollowsTheConnection_data() { dialogs_data(); }
    // Drives the dialog by emitting the manager's signals directly, so no real connection is
    // opened.
    void statusFollowsTheConnection()
    {
        QFETCH(int, type);
        std::unique_ptr<QDialog> dialog(openFor(*m_rig, type, m_rig->manager.get()));
        auto* status = dialog->findChild<MyStatusListWidget*>();
        auto* line = status->findChild<QLabel*>(QStringLiteral("lbMessage"));
        const QString message = "Ambervault is not connected to your installation.";
        // Starting with false checks the state the dialog opens in; true and then false check both
        // directions of the change.
        for (bool connected : {false, true, false}) {
            // If the list already opens disabled, the first pass emits nothing and the opening
            // state itself is compared. The second pass emits true, which enables the list, so the
            // third emits false.
            if (connected || status->isEnabled())
                emit m_rig->manager->connectStateChanged(
                    connected, connected ? MyZvFtdi::SessionState(6) : MyZvFtdi::SessionClosed, QString());
            QCOMPARE(status->isEnabled(), connected);
            QCOMPARE(line->text(), connected ? QString() : message);
            QCOMPARE(status->toolTip(), connected ? QString() : "<font color=red>" + message + "</font>");
        }
        // Connected, then refused: the master's pushes no longer come through.
        emit m_rig->manager->connectStateChanged(true, MyZvFtdi::SessionState(6), QString());
        QVERIFY(status->isEnabled());
        // No disconnect is signalled here, so the refused identity alone has to disable the list
        // and bring the message back.
        emit m_rig->manager->sessionIdentityChanged(MyTreatComPc::IdentityRefused);
        QVERIFY(!status->isEnabled());
        QCOMPARE(line->text(), message);
        // Pushes for another module, or none, are ignored; the module's own refresh.
        auto other = QSharedPointer<MyStatusData>::create();
        // One above the address of the dialog's own module, so the two cannot match.
        other->setAdrAbsolue(m_rig->project->getModuleList().last()->getAbsoluteAdr() + 1);
        emit m_rig->project->moduleStatusChanged(other, false);
        emit m_rig->project->moduleStatusChanged(QSharedPointer<MyStatusData>(), false);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // missing: 0 task manager, 1 linked project, 2 I/O
        QTest::newRow("XHAVI04 no task manager") << 94 << 0 << "Error" << "Please open a communication port.";
        QTest::newRow("XHAVI04 no project") << 94 << 1 << "Error" << "No OBX file opened.";
        QTest::newRow("XHAVI04 no I/O") << 94 << 2 << "Error" << "Invalid Io.";
        QTest::newRow("XBATO01 no task manager") << 104 << 0 << "Error" << "Please open a communication port.";
        QTest::newRow("XBATO01 no project") << 104 << 1 << "Error" << "No OBX file opened.";
        QTest::newRow("XBATO01 no I/O") << 104 << 2 << "Error" << "Invalid input.";
        QTest::newRow("XHUMO01 no task manager") << 39 << 0 << "Error with module" << "Please contact the support";
        QTest::newRow("XHUMO01 no project") << 39 << 1 << "Error" << "No OBX file opened.";
        QTest::newRow("XHUMO01 no I/O") << 39 << 2 << "Error with module" << "Please contact the support";
        // These five dialogs share their refusal texts, so the loop gives each three rows, 15 in
        // total, with tags such as "XMIRE01 no I/O".
        const QPair<int, const char*> frames[] = {{6, "XMIRE01"}, {1, "XQUMA08"}, {15, "XQUMA04"}, {70, "XQUMA20"},
                                                  {14, "XSOLI01"}};
        for (const auto& frame : frames) {
            const int type = frame.first;
            // With a QByteArray on the left, + joins the texts; two plain char pointers could not
            // be added.
            const QByteArray row(frame.second);
            QTest::newRow(row + " no task manager") << type << 0 << "Error with module" << "Please contact the support";
            QTest::newRow(row + " no project") << type << 1 << "Error" << "No OBX file opened.";
            QTest::newRow(row + " no I/O") << type << 2 << "Error with module" << "Please contact the support";
        }
        // Types 23 and 24 have two rows each and none for a null I/O.
        QTest::newRow("XKOLA01 no task manager") << 23 << 0 << "Error with module" << "Please contact the support";
        QTest::newRow("XKOLA01 no project") << 23 << 1 << "Error" << "No OBX file opened.";
        QTest::newRow("XPASO01 no task manager") << 24 << 0 << "Error" << "Please open a communication port.";
        QTest::newRow("XPASO01 no project") << 24 << 1 << "Error" << "No OBX file opened.";
    }
    void refusals()
    {
        QFETCH(int, type);
        QFETCH(int, missing);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Declared before the dialog so that it is destroyed after it, as the dialog may hold a
        // pointer to it. The null argument is what leaves this manager without a project.
        MyTreatComPc unlinked(*m_rig->settings, nullptr);
        // Just one thing is absent per row: 0 passes a null manager, 1 the unlinked one, and 2 the
        // rig's own manager while openFor is told to leave out the I/O.
        MyTreatComPc* manager = missing == 0 ? nullptr : missing == 1 ? &unlinked : m_rig->manager.get();
        std::unique_ptr<QDialog> dialog(openFor(*m_rig, type, manager, missing != 2));
        dialog->show();
        QVERIFY(refusedWith(*m_rig, *dialog, title, text));
    }

private:
    // Set only between init and cleanup. Qt Test calls the _data functions before init, so they
    // must not use it.
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

AMBERVAULT_TEST_WIDGETS(TestMyModuleDialogFrame)
#include "tst_mymoduledialogframe.moc"
