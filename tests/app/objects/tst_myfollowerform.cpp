/*
 * Opens the dialog for choosing a followed object on a small test project, then checks which
 * objects its list offers, in what order, and what it hands back on OK and Cancel. Qt Test calls
 * init() before each test and cleanup() after it, so follower links set in one test do not reach
 * the next. A test changes the project first, then builds the dialog, reads its list through
 * rows() and, where a choice matters, presses a button and reads getSelectedItem().
 */
#include "app/objects/myfollowerform.h"
#include "core/io/myabstractobject.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "objecteditorsrig.h"
#include "support/testmain.h"

#include <QLabel>
#include <QListWidget>

using namespace ObjectEditorsTest;

namespace FollowerFormTest {

// Returns the texts from top to bottom, so callers can check positions as well as presence. The
// dialog need not be shown first: its list is already filled once it is constructed.
QStringList rows(QDialog& dialog)
{
    QStringList texts;
    auto* list = child<QListWidget>(dialog, "listWidget");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace FollowerFormTest

using namespace FollowerFormTest;

class TestMyFollowerForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outputNeverOffersItself();
    void groupNeverOffersItsMembers();
    void followedObjectsAreNotOffered();
    void onlyFollowableIosAreOffered();
    void okTakesTheCurrentRow_data();
    void okTakesTheCurrentRow();
    void okWithoutCurrentRowChoosesNothing();
    void cancelChoosesNothing();
    void projectWithoutModulesOffersVariablesOnly();

private:
    // Owns the project. init() sets the pointers below anew for each test and cleanup() does not
    // clear them, so use them only between those two calls.
    std::unique_ptr<ObjectEditorsRig> m_rig;
    QBaseModule* m_relays = nullptr;
    QBaseModule* m_sensors = nullptr;
    QVarObj* m_variable = nullptr;
    QVarSysObj* m_varSys = nullptr;
};

void TestMyFollowerForm::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 1);
    m_sensors = m_rig->addModule(QBaseModuleDefs::XRULA01, 2);
    // A failed check here makes Qt Test skip the test function, so the tests use both modules
    // without checking them again.
    QVERIFY(m_relays && m_sensors);
    m_variable = new QVarObj(7);
    m_variable->setIoName("Presence");
    m_rig->project->getVariableList().append(m_variable);
    // The project's own system variables: simulation, then day/night.
    QCOMPARE(m_rig->project->getVariableSysList().size(), 2);
    m_varSys = m_rig->project->getVariableSysList().last();
}

void TestMyFollowerForm::cleanup()
{
    m_rig.reset();
}

void TestMyFollowerForm::outputNeverOffersItself()
{
    QBaseIo* first = m_relays->getIo(QBaseIoDefs::TypeTorIo, 0);
    QBaseIo* second = m_relays->getIo(QBaseIoDefs::TypeTorIo, 1);
    first->setIoName("Kitchen");
    MyFollowerForm dialog(nullptr, m_rig->project.get(), first);
    QCOMPARE(child<QLabel>(dialog, "labelFollowed")->text(),
             QString("Select the output followed by the output 'Kitchen':"));
    const QStringList offered = rows(dialog);
    QVERIFY(!offered.contains(first->getNameWithAddress(false, false, false)));
    QVERIFY(offered.contains(second->getNameWithAddress(false, false, false)));
    // Variables come last: system variables, then user variables.
    QCOMPARE(offered.at(offered.size() - 2), MyAbstractObject(m_varSys).getNodeText());
    // The project has a single user variable, so it is the last row and the row before it is the
    // last system variable, m_varSys.
    QCOMPARE(offered.last(), QString("Presence"));
}

void TestMyFollowerForm::groupNeverOffersItsMembers()
{
    QMemoObj group(QMemoObj::MemoMixed);
    group.setName("Lights");
    QBaseIo* member = m_relays->getIo(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(group.addIo(member));
    QVERIFY(group.addIo(m_variable));
    MyFollowerForm dialog(nullptr, m_rig->project.get(), &group);
    QCOMPARE(child<QLabel>(dialog, "labelFollowed")->text(),
             QString("Select the output followed by the group 'Lights':"));
    const QStringList offered = rows(dialog);
    // One module output and one user variable are members, so both kinds must be left out, while
    // the system variable and the next output stay.
    QVERIFY(!offered.contains(member->getNameWithAddress(false, false, false)));
    QVERIFY(!offered.contains("Presence"));
    QVERIFY(offered.contains(MyAbstractObject(m_varSys).getNodeText()));
    QVERIFY(offered.contains(m_relays->getIo(QBaseIoDefs::TypeTorIo, 1)->getNameWithAddress(false, false, false)));
}

void TestMyFollowerForm::followedObjectsAreNotOffered()
{
    QBaseIo* follower = m_relays->getIo(QBaseIoDefs::TypeTorIo, 0);
    QBaseIo* followed = m_relays->getIo(QBaseIoDefs::TypeTorIo, 1);
    // The link is stored on the followed side. An object that already has a follower leaves the
    // list; the follower itself has none here, so it stays on offer.
    QVERIFY(followed->setFollower(follower));
    QVERIFY(m_varSys->setFollower(follower));
    QVERIFY(m_variable->setFollower(follower));
    // A third output asks, so neither output of the pair can be missing merely because it is the
    // asking one.
    QBaseIo* asking = m_relays->getIo(QBaseIoDefs::TypeTorIo, 2);
    MyFollowerForm dialog(nullptr, m_rig->project.get(), asking);
    const QStringList offered = rows(dialog);
    QVERIFY(!offered.contains(followed->getNameWithAddress(false, false, false)));
    QVERIFY(offered.contains(follower->getNameWithAddress(false, false, false)));
    QVERIFY(!offered.contains("Presence"));
    QVERIFY(!offered.contains(MyAbstractObject(m_varSys).getNodeText()));
}

void TestMyFollowerForm::onlyFollowableIosAreOffered()
{
    MyFollowerForm dialog(nullptr, m_rig->project.get(), m_relays->getIo(QBaseIoDefs::TypeTorIo, 0));
    const QStringList offered = rows(dialog);
    for (int i = 0; i < m_sensors->getNumberOfIo(); ++i) {
        QBaseIo* io = m_sensors->getIo(i);
        QCOMPARE(offered.contains(io->getNameWithAddress(false, false, false)), io->getIsFollowable());
    }
    // The loop takes getIsFollowable() at its word; this line fixes the expected answer for one Io
    // independently of it.
    QVERIFY(!offered.contains(m_sensors->getIo(QBaseIoDefs::TypeTempIo, 0)->getNameWithAddress(false, false, false)));
}

void TestMyFollowerForm::okTakesTheCurrentRow_data()
{
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<int>("fromLast");
    QTest::addColumn<int>("kind");
    QTest::newRow("relay") << false << 0 << int(MyAbstractObject::AbstractIo);
    QTest::newRow("system variable") << true << 1 << int(MyAbstractObject::AbstractVarSys);
    QTest::newRow("variable") << true << 0 << int(MyAbstractObject::AbstractVar);
}

void TestMyFollowerForm::okTakesTheCurrentRow()
{
    QFETCH(bool, fromEnd);
    QFETCH(int, fromLast);
    QFETCH(int, kind);
    MyFollowerForm dialog(nullptr, m_rig->project.get(), m_relays->getIo(QBaseIoDefs::TypeTorIo, 3));
    dialog.show();
    auto* list = child<QListWidget>(dialog, "listWidget");
    // fromLast counts back from the end and is not used for the relay row. In a list of 10 rows
    // the system variable is row 10 - 1 - 1 = 8, the variable row 9 and the relay row 0.
    const int row = fromEnd ? list->count() - 1 - fromLast : 0;
    list->setCurrentRow(row);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const MyAbstractObject choice = dialog.getSelectedItem();
    QCOMPARE(int(choice.getType()), kind);
    QCOMPARE(choice.getNodeText(), list->item(row)->text());
    if (kind == MyAbstractObject::AbstractVar)
        QCOMPARE(choice.getVarData(), m_variable);
    if (kind == MyAbstractObject::AbstractVarSys)
        QCOMPARE(choice.getVarSysData(), m_varSys);
}

void TestMyFollowerForm::okWithoutCurrentRowChoosesNothing()
{
    // Every candidate already followed: nothing to choose from.
    QBaseIo* asking = m_relays->getIo(QBaseIoDefs::TypeTorIo, 0);
    QBaseIo* follower = m_relays->getIo(QBaseIoDefs::TypeTorIo, 1);
    // true starts the walk over the project's Ios and false continues it. The project keeps the
    // position, so no other walk may start inside the loop.
    for (QBaseIo* io = m_rig->project->GetNextBaseIo(true); io; io = m_rig->project->GetNextBaseIo(false)) {
        if (io != asking)
            io->setFollower(follower);
    }
    m_variable->setFollower(follower);
    for (QVarSysObj* varSys : m_rig->project->getVariableSysList())
        varSys->setFollower(follower);
    MyFollowerForm dialog(nullptr, m_rig->project.get(), asking);
    dialog.show();
    QCOMPARE(child<QListWidget>(dialog, "listWidget")->count(), 0);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK on an empty list still gives Accepted, so a caller must look at the type of the choice
    // and not only at the result.
    QCOMPARE(dialog.getSelectedItem().getType(), MyAbstractObject::AbstractNone);
}

void TestMyFollowerForm::cancelChoosesNothing()
{
    MyFollowerForm dialog(nullptr, m_rig->project.get(), m_relays->getIo(QBaseIoDefs::TypeTorIo, 0));
    dialog.show();
    child<QListWidget>(dialog, "listWidget")->setCurrentRow(0);
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.getSelectedItem().getType(), MyAbstractObject::AbstractNone);
}

void TestMyFollowerForm::projectWithoutModulesOffersVariablesOnly()
{
    MyObxManager empty;
    auto* variable = new QVarObj(3);
    variable->setIoName("Alone");
    empty.getVariableList().append(variable);
    QBaseIo* output = m_relays->getIo(QBaseIoDefs::TypeTorIo, 0);
    MyFollowerForm dialog(nullptr, &empty, output);
    QStringList expected;
    for (QVarSysObj* varSys : empty.getVariableSysList())
        expected << MyAbstractObject(varSys).getNodeText();
    expected << "Alone";
    // Whole lists are compared, so an extra row, a missing one or another order fails. The asking
    // output belongs to the rig's project and must not appear here.
    QCOMPARE(rows(dialog), expected);
}

AMBERVAULT_TEST_WIDGETS(TestMyFollowerForm)
#include "tst_myfollowerform.moc"
