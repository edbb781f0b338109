#include "app/objects/ambiance_form.h"
#include "app/objects/horloge_form.h"
#include "app/objects/memo_form.h"
#include "app/objects/myfollowerform.h"
#include "app/objects/myperiodicform.h"
#include "app/objects/myregulationlinkform.h"
#include "app/objects/qvariableform.h"
#include "app/objects/zoneform.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtempio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/obx/myobxfilereader.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparamsensor.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "objectformfixture.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// Every zone, group, atmosphere group, scene, clock, periodic object,
// variable and follower of the generated full project opened in its editor
// and accepted untouched: the project saved to bytes is compared with a
// second generated project, then saved, opened again and compared.
class TestObjectEditorsRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void untouchedOk_data();
    void untouchedOk();
    void refusedOkThenCancel_data();
    void refusedOkThenCancel();
    void atmosphereOutputPutBack();
    void followerLoopNotOffered();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

namespace ObjectEditorsRoundTripTest {

enum Kind { Zone, Group, AtmosphereGroup, Scene, Clock, Periodic, Variable, Follower };

// Zones in the order of their addresses (the project keeps them in a hash).
QList<QZoneObj*> zones(const MyObxManager& project)
{
    QList<QZoneObj*> all = project.getZoneList().values();
    std::sort(all.begin(), all.end(), [](QZoneObj* a, QZoneObj* b) { return a->getAbsAddr() < b->getAbsAddr(); });
    return all;
}

QList<QMemoObj*> editableGroups(const MyObxManager& project)
{
    // Follower groups are not opened in the group editor.
    QList<QMemoObj*> groups;
    for (QMemoObj* memo : project.getMemoList()) {
        if (memo && memo->getMemoType() != QMemoObj::MemoFollow)
            groups.append(memo);
    }
    return groups;
}

QList<QAmbScene*> scenes(const MyObxManager& project)
{
    QList<QAmbScene*> all;
    for (QAmbGroupObj* group : project.getAmbGroupList())
        all += group->getAmbianceListItems();
    return all;
}

// The outputs followed by another object: their follower opens the dialog.
QList<QBaseIo*> followed(MyObxManager& project)
{
    QList<QBaseIo*> all;
    for (QBaseIo* io = project.GetNextBaseIo(true); io; io = project.GetNextBaseIo(false)) {
        if (io->isFollowed())
            all.append(io);
    }
    for (QVarObj* variable : project.getVariableList()) {
        if (variable->isFollowed())
            all.append(variable);
    }
    return all;
}

int count(MyObxManager& project, Kind kind)
{
    switch (kind) {
    case Zone: return project.getZoneList().size();
    case Group: return editableGroups(project).size();
    case AtmosphereGroup: return project.getAmbGroupList().size();
    case Scene: return scenes(project).size();
    case Clock: return project.getClockList().size();
    case Periodic: return project.getPeriodicList().size();
    case Variable: return project.getVariableList().size();
    case Follower: return followed(project).size();
    }
    return 0;
}

QString describe(MyObxManager& project, Kind kind, int index)
{
    switch (kind) {
    case Zone: return QStringLiteral("zone ") + zones(project).at(index)->getName();
    case Group: return QStringLiteral("group ") + editableGroups(project).at(index)->getName();
    case AtmosphereGroup: return QStringLiteral("atmosphere group ") + project.getAmbGroupList().at(index)->getName();
    case Scene: return QStringLiteral("scene ") + scenes(project).at(index)->getName();
    case Clock: return QStringLiteral("clock ") + project.getClockList().at(index)->getName();
    case Periodic: return QStringLiteral("periodic ") + project.getPeriodicList().at(index)->getName();
    case Variable: return QStringLiteral("variable ") + project.getVariableList().at(index)->getIoName();
    case Follower: return QStringLiteral("follower of ") + followed(project).at(index)->getIoName();
    }
    return QString();
}

void pressOk(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// Opens the editor of the object, presses OK and gives the dialog's result.
int acceptUntouched(MyObxManager& project, MyTreatComPc& manager, Kind kind, int index)
{
    std::unique_ptr<QDialog> dialog;
    switch (kind) {
    case Zone:
        dialog = std::make_unique<ZoneForm>(nullptr, &project, zones(project).at(index));
        break;
    case Group: {
        QMemoObj* memo = editableGroups(project).at(index);
        dialog = std::make_unique<Memo_Form>(nullptr, &project, memo, memo->getMemoType());
        break;
    }
    case AtmosphereGroup:
        dialog = std::make_unique<Memo_Form>(nullptr, &project, project.getAmbGroupList().at(index));
        break;
    case Scene:
        dialog = std::make_unique<ambiance_form>(nullptr, scenes(project).at(index), &project);
        break;
    case Clock:
        dialog = std::make_unique<horloge_form>(nullptr, project.getClockList().at(index), &manager, QString(),
                                                QTimeZone());
        break;
    case Periodic:
        dialog = std::make_unique<myPeriodicForm>(nullptr, project.getPeriodicList().at(index));
        break;
    case Variable:
        dialog = std::make_unique<qvariableform>(nullptr, project.getVariableList().at(index), &project);
        break;
    case Follower: {
        const MyAbstractObject follower = followed(project).at(index)->getFollowItem();
        if (follower.getType() == MyAbstractObject::AbstractMemo
            || follower.getType() == MyAbstractObject::AbstractFollowMemo)
            dialog = std::make_unique<MyFollowerForm>(nullptr, &project, follower.getMemoData());
        else
            dialog = std::make_unique<MyFollowerForm>(nullptr, &project, static_cast<QBaseIo*>(follower.getData()));
        break;
    }
    }
    dialog->show();
    pressOk(*dialog);
    // A refused OK leaves the dialog open: Cancel closes it.
    if (dialog->isVisible())
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    return dialog->result();
}

// An empty zone or group cannot be stored: its untouched OK is refused.
QString refusalOf(MyObxManager& project, Kind kind, int index)
{
    const bool empty = (kind == Zone && zones(project).at(index)->getTempIoList().isEmpty())
                       || (kind == Group && editableGroups(project).at(index)->getItemCount() == 0)
                       || (kind == AtmosphereGroup && project.getAmbGroupList().at(index)->getAmbianceCount() == 0);
    return empty ? QStringLiteral("You must add at least one item.") : QString();
}

} // namespace ObjectEditorsRoundTripTest

namespace oe = ObjectEditorsRoundTripTest;

void TestObjectEditorsRoundTrip::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TestObjectEditorsRoundTrip::cleanup()
{
    MyDateTime::clearFixed();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestObjectEditorsRoundTrip::untouchedOk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("refusal");
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    for (int kind = oe::Zone; kind <= oe::Follower; ++kind) {
        const int total = oe::count(*project, oe::Kind(kind));
        for (int index = 0; index < total; ++index) {
            const QString refusal = oe::refusalOf(*project, oe::Kind(kind), index);
            const QString name = QStringLiteral("%1 %2%3")
                                     .arg(index)
                                     .arg(oe::describe(*project, oe::Kind(kind), index),
                                          refusal.isEmpty() ? QString() : QStringLiteral(", empty: refused, then Cancel"));
            QTest::newRow(qPrintable(name)) << kind << index << refusal;
        }
    }
}

void TestObjectEditorsRoundTrip::untouchedOk()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QString, refusal);
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    const std::unique_ptr<MyObxManager> expected = TestObxProject::everythingProject(project.get());
    QIniSettings settings;
    MyTreatComPc manager(settings, project.get());
    TestUserQuestion answers;
    answers.install();
    const int result = oe::acceptUntouched(*project, manager, oe::Kind(kind), index);
    QCOMPARE(answers.asked.isEmpty() ? QString() : answers.asked.first().text, refusal);
    QCOMPARE(result, int(refusal.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(TestObxProject::unchangedDifference(*project, *expected), QString());
}

void TestObjectEditorsRoundTrip::refusedOkThenCancel_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("box");
    const QString empty = QStringLiteral("You must add at least one item.");
    QTest::newRow("new zone without sensor") << "new zone" << empty;
    QTest::newRow("new zone with 65 sensors") << "zone 65" << QStringLiteral(
        "A zone holds at most 64 temperature sensors: please remove 1 of them.");
    QTest::newRow("new zone, No to the hidden temperature modes")
        << "zone no" << QStringLiteral("All temperature modes will be hidden on displays. Do you want to continue ?");
    QTest::newRow("zone emptied") << "zone emptied" << empty;
    QTest::newRow("new group without member") << "new group" << empty;
    QTest::newRow("new DMX group of XLUXA01 and XLUXA02 outputs")
        << "dmx group" << QStringLiteral("Mixed DMX groups (containing XLUXA01 outputs and XLUXA02 outputs) are not allowed.");
    QTest::newRow("group emptied") << "group emptied" << empty;
    QTest::newRow("new atmosphere group without output") << "new atmosphere" << empty;
    QTest::newRow("scene with voice control and no name")
        << "scene" << QStringLiteral("Please enter a friendly name for voice control !");
    QTest::newRow("regulation without heating or cooling")
        << "regulation" << QStringLiteral("Please select heating and/or cooling regulation");
}

void TestObjectEditorsRoundTrip::refusedOkThenCancel()
{
    QFETCH(QString, edit);
    QFETCH(QString, box);
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    if (edit == QLatin1String("zone 65")) {
        // A module of 65 temperature sensors beside the generated ones; the project owns it.
        auto* sensors = new ObjectFormFixture::FormModule(19, 0x7700);
        for (int index = 0; index < 65; ++index)
            sensors->add<QTempIo>()->setIoName(QStringLiteral("Probe %1").arg(index, 2, 10, QLatin1Char('0')));
        QVERIFY(project->addModule(sensors));
    }
    if (edit == QLatin1String("dmx group")) {
        // The generated project's DMX outputs are on XLUXA01 modules: one on an XLUXA02 joins them.
        auto* luxa02 = new ObjectFormFixture::FormModule(QBaseModuleDefs::XLUXA02, 0x7701);
        luxa02->add<QDmxIo>()->setIoName(QStringLiteral("Stage wash"));
        QVERIFY(project->addModule(luxa02));
    }
    // A fixture module is not one the project file can hold: those rows compare the saved bytes only.
    const bool fixtureModule = edit == QLatin1String("zone 65") || edit == QLatin1String("dmx group");
    if (edit == QLatin1String("zone no")) {
        // Sensors with no temperature mode in common.
        for (QTempIo* sensor : oe::zones(*project).first()->getTempIoList())
            sensor->getParamSensor()->setHideModeTemp(QParamSensor::ConfigModeTempMasks(QFlag(0x0F)));
    }
    const QByteArray before = TestObxProject::savedBytes(*project);
    const int zoneCount = project->getZoneList().size();
    const int groupCount = project->getMemoCount();
    const int atmosphereCount = project->getAmbGroupList().size();
    const bool modified = project->isModified();
    QIniSettings settings;
    MyTreatComPc manager(settings, project.get());
    TestUserQuestion answers({MyUserQuestion::No});
    answers.install();

    std::unique_ptr<QDialog> dialog;
    if (edit == QLatin1String("new zone") || edit == QLatin1String("zone 65") || edit == QLatin1String("zone no")) {
        auto* form = new ZoneForm(nullptr, project.get(), nullptr);
        dialog.reset(form);
        auto* candidates = form->findChild<MyTreeWidget*>(QStringLiteral("sensorTree"));
        QStringList names;
        if (edit == QLatin1String("zone 65")) {
            for (int index = 0; index < 65; ++index)
                names << QStringLiteral("Probe %1").arg(index, 2, 10, QLatin1Char('0'));
        } else if (edit == QLatin1String("zone no")) {
            for (QTempIo* sensor : oe::zones(*project).first()->getTempIoList())
                names << sensor->getIoName();
        }
        if (!names.isEmpty()) {
            ObjectFormFixture::selectNamed(candidates, names);
            ObjectFormFixture::pressKey(candidates, Qt::Key_Insert);
        }
    } else if (edit == QLatin1String("zone emptied")) {
        auto* form = new ZoneForm(nullptr, project.get(), oe::zones(*project).first());
        dialog.reset(form);
        auto* members = form->findChild<MyTreeWidget*>(QStringLiteral("zoneTree"));
        members->setCurrentItem(members->topLevelItem(0));
        members->selectAll();
        ObjectFormFixture::pressKey(members, Qt::Key_Delete);
    } else if (edit == QLatin1String("new group")) {
        dialog = std::make_unique<Memo_Form>(nullptr, project.get(), nullptr, QMemoObj::MemoMixed);
    } else if (edit == QLatin1String("dmx group")) {
        auto* form = new Memo_Form(nullptr, project.get(), nullptr, QMemoObj::MemoDmx);
        dialog.reset(form);
        auto* outputs = form->findChild<MyTreeWidget*>(QStringLiteral("outputTree"));
        outputs->selectAll();
        ObjectFormFixture::pressKey(outputs, Qt::Key_Insert);
    } else if (edit == QLatin1String("group emptied")) {
        QMemoObj* memo = oe::editableGroups(*project).first();
        auto* form = new Memo_Form(nullptr, project.get(), memo, memo->getMemoType());
        dialog.reset(form);
        auto* members = form->findChild<MyTreeWidget*>(QStringLiteral("memoTree"));
        members->selectAll();
        ObjectFormFixture::pressKey(members, Qt::Key_Delete);
    } else if (edit == QLatin1String("new atmosphere")) {
        dialog = std::make_unique<Memo_Form>(nullptr, project.get(), static_cast<QAmbGroupObj*>(nullptr));
    } else if (edit == QLatin1String("scene")) {
        auto* form = new ambiance_form(nullptr, oe::scenes(*project).first(), project.get());
        dialog.reset(form);
        auto* voice = form->findChild<QCheckBox*>(QStringLiteral("checkBoxAlexaEnable"));
        QVERIFY(voice->isEnabled());
        voice->setChecked(true);
        form->findChild<QLineEdit*>(QStringLiteral("lineEditFriendlyName"))->clear();
        form->findChild<QLineEdit*>(QStringLiteral("lineEditName"))->setText(QStringLiteral("Renamed"));
    } else if (edit == QLatin1String("regulation")) {
        QRegulationLink* link = nullptr;
        for (QBaseIo* io = project->GetNextBaseIo(true); io && !link; io = project->GetNextBaseIo(false)) {
            if (auto* sensor = dynamic_cast<QTempIo*>(io); sensor && sensor->getRegulationLinkCount() > 0)
                link = sensor->getRegulationLink(0);
        }
        QVERIFY(link);
        auto* form = new MyRegulationLinkForm(nullptr, link, &manager);
        dialog.reset(form);
        form->findChild<QCheckBox*>(QStringLiteral("checkBoxHeating"))->setChecked(false);
        form->findChild<QCheckBox*>(QStringLiteral("checkBoxCooling"))->setChecked(false);
        form->findChild<QCheckBox*>(QStringLiteral("checkBoxInvert"))->toggle();
    }
    QVERIFY(dialog);
    dialog->show();
    oe::pressOk(*dialog);
    // Refused: the dialog stays open and nothing is written or created.
    QVERIFY(dialog->isVisible());
    QCOMPARE(answers.asked.isEmpty() ? QString() : answers.asked.first().text, box);
    QCOMPARE(project->getZoneList().size(), zoneCount);
    QCOMPARE(project->getMemoCount(), groupCount);
    QCOMPARE(project->getAmbGroupList().size(), atmosphereCount);
    QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(*project)), QString());
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    dialog.reset();
    QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(*project)), QString());
    QCOMPARE(project->isModified(), modified);
    if (!fixtureModule)
        QCOMPARE(TestObxProject::reopenedDifference(*project, *project), QString());
}

void TestObjectEditorsRoundTrip::atmosphereOutputPutBack()
{
    // An output taken out of the atmosphere group and put back before OK
    // keeps its place and its values in every scene: the project is unchanged.
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    const std::unique_ptr<MyObxManager> expected = TestObxProject::everythingProject(project.get());
    QAmbGroupObj* group = project->getAmbGroupList().first();
    QVERIFY(group->getNumberOfIo() > 1);
    const QString first = group->getAmbianceOutput(0)->getIoName();
    TestUserQuestion answers;
    answers.install();
    Memo_Form form(nullptr, project.get(), group);
    auto* members = form.findChild<MyTreeWidget*>(QStringLiteral("memoTree"));
    ObjectFormFixture::selectNamed(members, {first});
    ObjectFormFixture::pressKey(members, Qt::Key_Delete);
    QVERIFY(!ObjectFormFixture::namesOf(members).contains(first));
    MyTreeWidget* candidates = form.findChild<MyTreeWidget*>(QStringLiteral("outputTree"));
    if (!ObjectFormFixture::namesOf(candidates).contains(first))
        candidates = form.findChild<MyTreeWidget*>(QStringLiteral("ledTree"));
    ObjectFormFixture::selectNamed(candidates, {first});
    ObjectFormFixture::pressKey(candidates, Qt::Key_Insert);
    QCOMPARE(ObjectFormFixture::namesOf(members).last(), first);
    oe::pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(group->getAmbianceOutput(0)->getIoName(), first);
    QCOMPARE(TestObxProject::savedDifference(TestObxProject::savedBytes(*expected), TestObxProject::savedBytes(*project)),
             QString());
    QCOMPARE(TestObxProject::reopenedDifference(*project, *expected), QString());
}

void TestObjectEditorsRoundTrip::followerLoopNotOffered()
{
    // B follows A; A is then to follow something: B, and whatever follows B,
    // are not offered, so no loop can be made.
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    QList<QBaseIo*> followable;
    for (QBaseIo* io = project->GetNextBaseIo(true); io; io = project->GetNextBaseIo(false)) {
        if (io->getIsFollowable() && !io->isFollowed())
            followable.append(io);
    }
    QVERIFY(followable.size() >= 3);
    QBaseIo* a = followable.at(0);
    QBaseIo* b = followable.at(1);
    QBaseIo* c = followable.at(2);
    QVERIFY(a->setFollower(b));
    QVERIFY(b->setFollower(c));
    const auto offered = [&project](QBaseIo* follower) {
        MyFollowerForm form(nullptr, project.get(), follower);
        QStringList texts;
        auto* list = form.findChild<QListWidget*>(QStringLiteral("listWidget"));
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    };
    const QStringList forA = offered(a);
    QVERIFY(!forA.contains(MyAbstractObject(a).getNodeText()));
    QVERIFY(!forA.contains(MyAbstractObject(b).getNodeText()));
    QVERIFY(!forA.contains(MyAbstractObject(c).getNodeText()));
    // C follows B which follows A: C may not follow A, nor anything in between.
    const QStringList forC = offered(c);
    QVERIFY(!forC.contains(MyAbstractObject(c).getNodeText()));
    QVERIFY(forC.contains(MyAbstractObject(followable.at(3)).getNodeText()));
    // An unrelated output is still offered to A.
    QVERIFY(forA.contains(MyAbstractObject(followable.at(3)).getNodeText()));
}

AMBERVAULT_TEST_WIDGETS(TestObjectEditorsRoundTrip)
#include "tst_objecteditorsroundtrip.moc"
