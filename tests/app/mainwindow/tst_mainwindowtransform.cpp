// The "Transform modules" action: the dialog it runs, and what the window
// does with its answer.
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "support/testmain.h"
#include "support/testmodulelists.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace MainWindowTransformTest {

// Whether a node of the input or output tree shows the I/O.
bool treeShows(QWidget* window, const QBaseIo* io)
{
    // Both trees are searched because a module can have items in either. The check compares
    // addresses and does not read through io, so the caller may pass a pointer to an I/O that the
    // project has since dropped.
    for (const char* name : {"inputTree", "outputTree"}) {
        auto* tree = window->findChild<MyTreeWidget*>(QLatin1String(name));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const auto* node = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
            QBaseIo* shown = nullptr;
            if (node && node->getData(&shown) && shown == io)
                return true;
        }
    }
    return false;
}

} // namespace MainWindowTransformTest

using namespace MainWindowTransformTest;

// Each case starts from the project that init() builds: a master with relays, a source and a
// destination module below it, and one named, linked input on the source. A driver set on
// m_answers then plays the user in the dialog.
class TestMainWindowTransform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acceptedTransformsAndRedraws();
    void rejectedLeavesProject();

private:
    MyObxManager& project() { return *m_window->getObxManager(); }
    QAction* action() { return m_window->findChild<QAction*>(QStringLiteral("actionTransform_modules")); }

    QTemporaryDir m_root;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<TestUserQuestion> m_answers;
    QBaseModule* m_source = nullptr;
    QBaseModule* m_destination = nullptr;
};

void TestMainWindowTransform::init()
{
    // The roots are set before the window is constructed, so that it starts on the temporary
    // directories.
    QIniSettings::setTestRoots(m_root.path() + "/docs", m_root.path() + "/prog", m_root.path() + "/config");
    m_window = std::make_unique<MainWindow>();
    MyObxManager& obx = project();
    QBaseModule* master = obx.CreateModuleItem(QBaseModuleDefs::XJERV04, 1, QVersionNumber(3));
    QBaseModule* relays = obx.CreateModuleItem(QBaseModuleDefs::XMIRE01, 2, QVersionNumber(3));
    m_source = obx.CreateModuleItem(QBaseModuleDefs::XQUMA04, 3, QVersionNumber(3));
    m_destination = obx.CreateModuleItem(QBaseModuleDefs::XQUMA08, 4, QVersionNumber(3));
    for (QBaseModule* module : {relays, m_source, m_destination})
        module->assignNewParentModule(master);
    // The name and the link give the input something to carry over: the accepted case looks for
    // the name on the destination, the rejected case counts the link.
    QBaseIo* input = m_source->getIo(0);
    input->setIoName(QStringLiteral("Hall button"));
    QBaseLink* link = obx.CreateNewLinkItem(input, relays->getIo(0));
    QVERIFY(link);
    input->addLink(link);
    m_window->drawTrees(0, 0);
    // Building the project may mark it modified. Clearing the flag here makes isModified() tell in
    // both cases what the action alone did.
    obx.setModified(false);
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TestMainWindowTransform::cleanup()
{
    m_answers.reset();
    m_window.reset();
}

void TestMainWindowTransform::acceptedTransformsAndRedraws()
{
    QVERIFY(action() && action()->isVisible());
    QVERIFY(treeShows(m_window.get(), m_source->getIo(0)));
    // Taken before the action runs, since the source module is gone from the project afterwards.
    // Later it serves as an address to compare and is not dereferenced.
    QBaseIo* oldInput = m_source->getIo(0);
    // A QPointer turns null when its object is destroyed, which lets the end of the case watch the
    // dialog being released.
    QPointer<QObject> run;
    m_answers->setDriver(QStringLiteral("MyTransformFrom"), [&](QObject* dialog) {
        run = dialog;
        TestModuleLists::doubleClickModule(qobject_cast<QWidget*>(dialog), "treeUsed", m_source);
        TestModuleLists::doubleClickModule(qobject_cast<QWidget*>(dialog), "treeUnused", m_destination);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The dialog's own result is returned instead of a fixed Accepted. If the click on Ok did
        // not accept the dialog, the result would stay Rejected and the checks below would fail.
        return static_cast<QDialog*>(dialog)->result();
    });
    action()->trigger();

    QCOMPARE(m_answers->dialogsRun, QStringList{"MyTransformFrom"});
    QVERIFY(project().isModified());
    QVERIFY(!project().getModuleList().contains(m_source));
    QCOMPARE(m_destination->getIo(0)->getIoName(), QStringLiteral("Hall button"));
    QVERIFY(!treeShows(m_window.get(), oldInput));
    QVERIFY(treeShows(m_window.get(), m_destination->getIo(0)));
    // Released once the window is back in its event loop.
    QVERIFY(run);
    QTRY_VERIFY(!run);
}

void TestMainWindowTransform::rejectedLeavesProject()
{
    // The same two modules are chosen as in the accepted case, so the choice itself is shown to
    // leave the project alone until the dialog is accepted.
    m_answers->setDriver(QStringLiteral("MyTransformFrom"), [&](QObject* dialog) {
        TestModuleLists::doubleClickModule(qobject_cast<QWidget*>(dialog), "treeUsed", m_source);
        TestModuleLists::doubleClickModule(qobject_cast<QWidget*>(dialog), "treeUnused", m_destination);
        return int(QDialog::Rejected);
    });
    action()->trigger();
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyTransformFrom"});
    QVERIFY(!project().isModified());
    QVERIFY(project().getModuleList().contains(m_source));
    // The one link is the one init() added to the input.
    QCOMPARE(m_source->getIo(0)->getNumberOfLink(), 1);
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file, so the
// generated code has to be compiled along with it.
AMBERVAULT_TEST_WIDGETS(TestMainWindowTransform)
#include "tst_mainwindowtransform.moc"
