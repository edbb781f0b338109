#include "app/transfer/mymodulelistform.h"

#include "core/com/myscannedcardinfo.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace tstmymodulelistform {

constexpr quint32 MasterAddress = 0x54000123;
// Children of the master: two XVEDA01 and an XRULA01, the last one away.
constexpr quint32 PresentAddress = 0x09000011;
constexpr quint32 MissingAddress = 0x09000022;
constexpr quint32 AwayAddress = 0x0A000033;
// Found on the bus only.
constexpr quint32 FoundAddress = 0x09000044;
constexpr quint32 FoundMasterAddress = 0x52000055;

MyScannedCardInfo scanned(quint32 address, int version)
{
    MyScannedCardInfo info;
    info.setAbsAddr(address);
    info.setVersion(QVersionNumber(version));
    return info;
}

QList<quint32> addresses(const QList<MyReplacedCardInfo>& records)
{
    QList<quint32> result;
    for (const MyReplacedCardInfo& record : records)
        result.append(record.getAbsAddr());
    return result;
}

QList<quint32> treeAddresses(MyModuleListForm& form, const char* name)
{
    QList<quint32> result;
    auto* tree = form.findChild<QTreeWidget*>(QLatin1String(name));
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        result.append(tree->topLevelItem(i)->text(1).toUInt(nullptr, 16));
    return result;
}

// Answers the replace dialog with a typed serial, through its own OK button.
TestUserQuestion::Driver typeSerial(int serial)
{
    return [serial](QObject* object) {
        auto* form = qobject_cast<QDialog*>(object);
        form->findChild<QRadioButton*>("radSpinBoxReplace")->setChecked(true);
        form->findChild<QSpinBox*>("spinBoxReplace")->setValue(serial);
        form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return form->result();
    };
}

} // namespace tstmymodulelistform

using namespace tstmymodulelistform;

class TstMyModuleListForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void comparesTheMastersChildren();
    void masterModulesListedOnlyWhenAsked_data();
    void masterModulesListedOnlyWhenAsked();
    void applyChangesPresentAwayAndNew();
    void replacedByAFoundModule();
    void existingAddressAsksAgain();
    void typedMinusOneKeepsTheType();
    void builtInModuleIsRefused();
    void unknownMasterListsOnlyNewModules();
    void unknownTypeShownButNotAdded();

private:
    QBaseModule* addChild(quint32 address, bool away);
    std::unique_ptr<MyModuleListForm> makeForm(bool listMasters = true);

    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<MyObxManager> m_project;
    QBaseModule* m_master = nullptr;
    QList<MyScannedCardInfo> m_list;
};

void TstMyModuleListForm::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_project = std::make_unique<MyObxManager>();
    m_master = m_project->CreateModuleItem(QBaseModuleDefs::XJERV04, MasterAddress, QVersionNumber(2));
    QVERIFY(m_master);
    QVERIFY(addChild(PresentAddress, false));
    QVERIFY(addChild(MissingAddress, false));
    QVERIFY(addChild(AwayAddress, true));
    m_project->setModified(false);
    m_list = {scanned(PresentAddress, 7), scanned(FoundAddress, 3), scanned(FoundMasterAddress, 2)};
}

void TstMyModuleListForm::cleanup()
{
    m_project.reset();
    m_answers.reset();
}

QBaseModule* TstMyModuleListForm::addChild(quint32 address, bool away)
{
    QBaseModule* module =
        m_project->CreateModuleItem(QBaseModuleDefs::ModuleType(address >> 24), address, QVersionNumber(1));
    if (!module)
        return nullptr;
    module->assignNewParentModule(m_master);
    module->setAway(away);
    return module;
}

std::unique_ptr<MyModuleListForm> TstMyModuleListForm::makeForm(bool listMasters)
{
    return std::make_unique<MyModuleListForm>(nullptr, Qt::Dialog, *m_project, m_list, listMasters, MasterAddress);
}

void TstMyModuleListForm::comparesTheMastersChildren()
{
    auto form = makeForm();
    QCOMPARE(addresses(form->getPresentModules()), QList<quint32>({PresentAddress}));
    QCOMPARE(addresses(form->getAwayModules()), QList<quint32>({MissingAddress, AwayAddress}));
    QCOMPARE(addresses(form->getNewModules()), QList<quint32>({FoundAddress, FoundMasterAddress}));
    QCOMPARE(form->getPresentModules().first().getVersion(), QVersionNumber(7));
    QCOMPARE(form->getPresentModules().first().getModuleName(),
             m_project->getModuleFromAddress(PresentAddress)->getModuleNameWithAdr(false, false));
    QCOMPARE(treeAddresses(*form, "treePresent"), QList<quint32>({PresentAddress}));
    QCOMPARE(treeAddresses(*form, "treeAway"), QList<quint32>({MissingAddress, AwayAddress}));
    QCOMPARE(treeAddresses(*form, "treeNew"), QList<quint32>({FoundAddress, FoundMasterAddress}));
    QCOMPARE(form->findChild<QTreeWidget*>("treeNew")->topLevelItem(0)->text(0),
             QBaseModuleDefs::getRefNameWithAdr(FoundAddress, QVersionNumber(3)));
}

void TstMyModuleListForm::masterModulesListedOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("listMasters");
    QTest::addColumn<QList<quint32>>("found");
    QTest::newRow("with masters") << true << QList<quint32>({FoundAddress, FoundMasterAddress});
    QTest::newRow("without masters") << false << QList<quint32>({FoundAddress});
}

void TstMyModuleListForm::masterModulesListedOnlyWhenAsked()
{
    QFETCH(bool, listMasters);
    QFETCH(QList<quint32>, found);
    auto form = makeForm(listMasters);
    QCOMPARE(addresses(form->getNewModules()), found);
}

void TstMyModuleListForm::applyChangesPresentAwayAndNew()
{
    m_project->getModuleFromAddress(PresentAddress)->setAway(true);
    auto form = makeForm(false);
    form->applyChanges(*m_project);
    QBaseModule* present = m_project->getModuleFromAddress(PresentAddress);
    QVERIFY(!present->isAway());
    QCOMPARE(present->getVersion(), QVersionNumber(7));
    QVERIFY(m_project->getModuleFromAddress(MissingAddress)->isAway());
    QVERIFY(m_project->getModuleFromAddress(AwayAddress)->isAway());
    QBaseModule* found = m_project->getModuleFromAddress(FoundAddress);
    QVERIFY(found);
    QCOMPARE(found->getVersion(), QVersionNumber(3));
    QCOMPARE(found->getParentModule().second, m_master);
    QCOMPARE(m_master->getChildModules().value(FoundAddress), found);
    QVERIFY(!m_project->getModuleFromAddress(FoundMasterAddress));
    QVERIFY(m_project->isModified());
}

void TstMyModuleListForm::replacedByAFoundModule()
{
    m_answers->setDriver("MyReplaceForm", [](QObject* object) {
        auto* form = qobject_cast<QDialog*>(object);
        auto* candidates = form->findChild<QComboBox*>("comboReplace");
        // Only the module of the same type is offered.
        if (candidates->count() != 1 || candidates->itemData(0).toUInt() != FoundAddress)
            return 0;
        form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return form->result();
    });
    QBaseModule* missing = m_project->getModuleFromAddress(MissingAddress);
    auto form = makeForm(false);
    form->replaceAbsAdr(MissingAddress);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyReplaceForm"}));
    QCOMPARE(addresses(form->getPresentModules()), QList<quint32>({PresentAddress, FoundAddress}));
    QCOMPARE(addresses(form->getAwayModules()), QList<quint32>({AwayAddress}));
    QVERIFY(form->getNewModules().isEmpty());
    QCOMPARE(form->getReplacements().value(MissingAddress), FoundAddress);

    form->applyChanges(*m_project);
    QCOMPARE(m_project->getModuleFromAddress(FoundAddress), missing);
    QVERIFY(!m_project->getModuleFromAddress(MissingAddress));
    QCOMPARE(missing->getAbsoluteAdr(), FoundAddress);
    QCOMPARE(missing->getVersion(), QVersionNumber(3));
    QVERIFY(!missing->isAway());
    QCOMPARE(m_master->getChildModules().value(FoundAddress), missing);
    QVERIFY(!m_master->getChildModules().contains(MissingAddress));
    QCOMPARE(m_project->getModuleList().size(), 4);
}

void TstMyModuleListForm::existingAddressAsksAgain()
{
    int runs = 0;
    m_answers->setDriver("MyReplaceForm", [&runs](QObject* object) {
        // The first answer names a module of the installation, the second gives up.
        return ++runs == 1 ? typeSerial(int(PresentAddress & 0xFFFFFF))(object) : 0;
    });
    auto form = makeForm();
    form->replaceAbsAdr(MissingAddress);
    QCOMPARE(runs, 2);
    QVERIFY(form->getReplacements().isEmpty());
    QCOMPARE(addresses(form->getAwayModules()), QList<quint32>({MissingAddress, AwayAddress}));
    form->applyChanges(*m_project);
    QVERIFY(m_project->getModuleFromAddress(MissingAddress));
}

void TstMyModuleListForm::typedMinusOneKeepsTheType()
{
    m_answers->setDriver("MyReplaceForm", typeSerial(-1));
    QBaseModule* away = m_project->getModuleFromAddress(AwayAddress);
    auto form = makeForm();
    form->replaceAbsAdr(AwayAddress);
    QCOMPARE(addresses(form->getAwayModules()), QList<quint32>({MissingAddress, 0x0AFFFFFFu}));
    form->applyChanges(*m_project);
    QCOMPARE(away->getAbsoluteAdr(), 0x0AFFFFFFu);
    QCOMPARE(m_project->getModuleFromAddress(0x0AFFFFFFu), away);
    QVERIFY(away->isAway());
}

void TstMyModuleListForm::builtInModuleIsRefused()
{
    m_project->getModuleFromAddress(MissingAddress)->setBuiltIn(true);
    auto form = makeForm();
    auto* away = form->findChild<QTreeWidget*>("treeAway");
    away->setCurrentItem(away->topLevelItem(0));
    QVERIFY(!form->findChild<QPushButton*>("pbReplace")->isEnabled());
    away->setCurrentItem(away->topLevelItem(1));
    QVERIFY(form->findChild<QPushButton*>("pbReplace")->isEnabled());
    form->replaceAbsAdr(MissingAddress);
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QVERIFY(form->getReplacements().isEmpty());
}

void TstMyModuleListForm::unknownMasterListsOnlyNewModules()
{
    MyModuleListForm form(nullptr, Qt::Dialog, *m_project, m_list, true, 0x54000999);
    QVERIFY(form.getPresentModules().isEmpty());
    QVERIFY(form.getAwayModules().isEmpty());
    // The module of the project found under another master is not new.
    QCOMPARE(addresses(form.getNewModules()), QList<quint32>({FoundAddress, FoundMasterAddress}));
}

// A hello from a type the program does not know is listed, greyed, as not
// added; accepting adds the others and leaves it out.
void TstMyModuleListForm::unknownTypeShownButNotAdded()
{
    constexpr quint32 unknown = 0xEE000001;
    m_list.append(scanned(unknown, 1));
    auto form = makeForm(false);
    QCOMPARE(addresses(form->getNewModules()), QList<quint32>({FoundAddress}));
    QCOMPARE(addresses(form->getUnknownModules()), QList<quint32>({unknown}));
    auto* tree = form->findChild<QTreeWidget*>("treeNew");
    QCOMPARE(treeAddresses(*form, "treeNew"), QList<quint32>({FoundAddress, unknown}));
    QTreeWidgetItem* row = tree->topLevelItem(1);
    QCOMPARE(row->text(0), QStringLiteral("Unknown module type EE [1]: not added"));
    QVERIFY(!(row->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(row->flags() & Qt::ItemIsSelectable));

    const int modules = m_project->getModuleList().size();
    form->applyChanges(*m_project);
    QCOMPARE(m_project->getModuleList().size(), modules + 1);
    QVERIFY(m_project->getModuleFromAddress(FoundAddress));
    QVERIFY(!m_project->getModuleFromAddress(unknown));
}

AMBERVAULT_TEST_WIDGETS(TstMyModuleListForm)
#include "tst_mymodulelistform.moc"
