#include "app/doorstation/myipcameraform.h"

#include "app/mainwindow/mainwindow.h"

#include "doorstationrig.h"
#include "core/io/qcamio.h"
#include "core/io/qvideoio.h"
#include "core/links/qbaselink.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/params/qparamlinkcamera.h"
#include "core/objects/qcameraobj.h"
#include "gui/trees/mytreewidget.h"
#include "support/testmain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

QCameraObj* cameraFormIpCamera(const QString& name, const QString& url)
{
    auto* camera = new QCameraObj();
    camera->setName(name);
    camera->setUrl(QUrl(url));
    return camera;
}

} // namespace

class TestMyIpCameraForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void init();
    void cleanup() { m_rig.reset(); }
    void listsCameraIosThenIpCameras();
    void selectionShowsTheCredentials();
    void addNumbersAfterTheIpCameras();
    void urlCheck_data();
    void urlCheck();
    void applyKeepsTheHiddenPassword();
    void okWaitsForTheEndOfEditing();
    void cancelKeepsAppliedChangesButNotAdditions();
    void cameraOfAnIoOffersOnlyItsName();
    void deleteTakesEffectOnOk();
    void deleteRefusedWhileALinkShowsIt_data();
    void deleteRefusedWhileALinkShowsIt();
    void mainWindowActionOpensTheEditor_data();
    void mainWindowActionOpensTheEditor();

private:
    MyTreeWidget* tree(MyIpCameraForm& form) { return form.findChild<MyTreeWidget*>(QStringLiteral("treeWidget")); }
    QPushButton* ok(MyIpCameraForm& form)
    {
        return form.findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOKCancel"))->button(QDialogButtonBox::Ok);
    }
    QLineEdit* edit(MyIpCameraForm& form, const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name)); }
    void select(MyIpCameraForm& form, int row) { tree(form)->setCurrentItem(tree(form)->topLevelItem(row)); }

    std::unique_ptr<DoorStationRig> m_rig;
    MyDoorBirdModule* m_station = nullptr;
};

void TestMyIpCameraForm::init()
{
    m_rig = std::make_unique<DoorStationRig>();
    m_station = m_rig->addStation(QStringLiteral("1CCAE3700001"), 1, {{"user", "pw"}});
    m_rig->project->getCameraList() << cameraFormIpCamera(QStringLiteral("Driveway"),
                                                QStringLiteral("http://admin:se%40cret@192.168.1.70/mjpeg/video.jpg"))
                                    << cameraFormIpCamera(QStringLiteral("Garden"), QStringLiteral("http://192.168.1.71/jpg/image.jpg"));
}

void TestMyIpCameraForm::listsCameraIosThenIpCameras()
{
    MyIpCameraForm form(nullptr, m_rig->project.get());
    QCOMPARE(form.getCameraIoList().size(), 1);
    QCOMPARE(tree(form)->topLevelItemCount(), 3);
    QCOMPARE(tree(form)->topLevelItem(1)->text(0), QStringLiteral("Driveway"));
    QCOMPARE(tree(form)->topLevelItem(2)->text(0), QStringLiteral("Garden"));
    QVERIFY(!form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->isEnabled());
    QVERIFY(ok(form)->isEnabled());
}

void TestMyIpCameraForm::selectionShowsTheCredentials()
{
    MyIpCameraForm form(nullptr, m_rig->project.get());
    select(form, 1);
    QCOMPARE(form.getCurrentCamera(), m_rig->project->getCameraList().first());
    // The password is not shown in the URL, only in its hidden field.
    QCOMPARE(edit(form, "lineEditUrl")->text(), QStringLiteral("http://admin@192.168.1.70/mjpeg/video.jpg"));
    QCOMPARE(edit(form, "lineEditUser")->text(), QStringLiteral("admin"));
    QCOMPARE(edit(form, "lineEditPwd")->text(), QStringLiteral("se@cret"));
    QCOMPARE(edit(form, "lineEditCamName")->text(), QStringLiteral("Driveway"));
    QVERIFY(form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->isEnabled());
    QVERIFY(!edit(form, "lineEditUrl")->isEnabled());
}

void TestMyIpCameraForm::addNumbersAfterTheIpCameras()
{
    m_rig->project->getCameraList().first()->setName(QStringLiteral("Camera #3"));
    MyIpCameraForm form(nullptr, m_rig->project.get());
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("pushButtonAddCam")), Qt::LeftButton);
    QCOMPARE(form.getCameraList().size(), 3);
    QCOMPARE(form.getCameraList().last()->getName(), QStringLiteral("Camera #3"));
    QCOMPARE(form.getCurrentCamera(), form.getCameraList().last());
    QVERIFY(form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->isChecked());
    QVERIFY(edit(form, "lineEditUrl")->isEnabled());
    QVERIFY(!ok(form)->isEnabled());
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("pushButtonCamStream"))->isEnabled());
}

void TestMyIpCameraForm::urlCheck_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("apply");
    QTest::newRow("IPv4 host") << "http://192.168.1.80/mjpeg/video.jpg" << "" << true;
    QTest::newRow("with port") << "https://10.0.0.1:8080/mjpeg/video.jpg" << "" << true;
    QTest::newRow("host name") << "http://camera.local/video" << "Host must be a valid IPv4 address" << false;
    QTest::newRow("zero address") << "http://0.0.0.0/video" << "Host must be a valid IPv4 address" << false;
    QTest::newRow("empty") << "" << "Malformed URL" << false;
}

void TestMyIpCameraForm::urlCheck()
{
    QFETCH(QString, url);
    QFETCH(QString, toolTip);
    QFETCH(bool, apply);
    MyIpCameraForm form(nullptr, m_rig->project.get());
    select(form, 2);
    form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->setChecked(true);
    QLineEdit* field = edit(form, "lineEditUrl");
    field->setToolTip(QString());
    field->setText(url);
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("pushButtonApply"))->isEnabled(), apply);
    QCOMPARE(field->toolTip(), toolTip);
    QCOMPARE(field->styleSheet().contains(QStringLiteral("#FFA07A")), !apply);
}

void TestMyIpCameraForm::applyKeepsTheHiddenPassword()
{
    QCameraObj* driveway = m_rig->project->getCameraList().first();
    MyIpCameraForm form(nullptr, m_rig->project.get());
    select(form, 1);
    form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->setChecked(true);
    edit(form, "lineEditPwd")->clear();
    edit(form, "lineEditUrl")->setText(QStringLiteral("http://admin@192.168.1.75/mjpeg/video.jpg"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("pushButtonApply")), Qt::LeftButton);
    QCOMPARE(driveway->getUrl().host(), QStringLiteral("192.168.1.75"));
    QCOMPARE(driveway->getPassword(), QStringLiteral("se@cret"));
}

void TestMyIpCameraForm::okWaitsForTheEndOfEditing()
{
    MyIpCameraForm form(nullptr, m_rig->project.get());
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("pushButtonAddCam")), Qt::LeftButton);
    edit(form, "lineEditUrl")->setText(QStringLiteral("http://192.168.1.90/video"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("pushButtonApply")), Qt::LeftButton);
    QVERIFY(ok(form)->isEnabled());
    QTest::mouseClick(ok(form), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(m_rig->project->getCameraList().size(), 2);
    form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->setChecked(false);
    QTest::mouseClick(ok(form), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(m_rig->project->getCameraList().size(), 3);
    QCOMPARE(m_rig->project->getCameraList().last()->getUrl(), QUrl(QStringLiteral("http://192.168.1.90/video")));
}

void TestMyIpCameraForm::cancelKeepsAppliedChangesButNotAdditions()
{
    QCameraObj* garden = m_rig->project->getCameraList().last();
    {
        MyIpCameraForm form(nullptr, m_rig->project.get());
        select(form, 2);
        form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->setChecked(true);
        edit(form, "lineEditCamName")->setText(QStringLiteral("Back garden"));
        edit(form, "lineEditUser")->setText(QStringLiteral("viewer"));
        edit(form, "lineEditPwd")->setText(QStringLiteral("p@ss"));
        form.findChild<QComboBox*>(QStringLiteral("cbStreamType"))->setCurrentIndex(1);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("pushButtonApply")), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("pushButtonAddCam")), Qt::LeftButton);
        form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
    QCOMPARE(m_rig->project->getCameraList().size(), 2);
    QCOMPARE(garden->getName(), QStringLiteral("Back garden"));
    QCOMPARE(garden->getUser(), QStringLiteral("viewer"));
    QCOMPARE(garden->getPassword(), QStringLiteral("p@ss"));
    QCOMPARE(garden->getUrl().host(), QStringLiteral("192.168.1.71"));
    QVERIFY(garden->getStillJpeg());
}

void TestMyIpCameraForm::cameraOfAnIoOffersOnlyItsName()
{
    MyIpCameraForm form(nullptr, m_rig->project.get());
    QCOMPARE(form.createContextMenu(tree(form)->topLevelItem(0)), static_cast<QMenu*>(nullptr));
    select(form, 0);
    form.findChild<QCheckBox*>(QStringLiteral("checkBoxModif"))->setChecked(true);
    QVERIFY(edit(form, "lineEditCamName")->isEnabled());
    QVERIFY(!edit(form, "lineEditUrl")->isEnabled());
    QVERIFY(!edit(form, "lineEditUser")->isEnabled());
    QVERIFY(!edit(form, "lineEditPwd")->isEnabled());
    edit(form, "lineEditCamName")->setText(QStringLiteral("Porch"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("pushButtonApply")), Qt::LeftButton);
    QCOMPARE(form.getCameraIoList().first()->getIoName(), QStringLiteral("Porch"));
}

void TestMyIpCameraForm::deleteTakesEffectOnOk()
{
    MyIpCameraForm form(nullptr, m_rig->project.get());
    std::unique_ptr<QMenu> menu(form.createContextMenu(tree(form)->topLevelItem(1)));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Delete camera"));
    menu->actions().first()->trigger();
    QCOMPARE(form.getCameraList().size(), 1);
    QCOMPARE(tree(form)->topLevelItemCount(), 2);
    QCOMPARE(m_rig->project->getCameraList().size(), 2);
    QTest::mouseClick(ok(form), Qt::LeftButton);
    QCOMPARE(m_rig->project->getCameraList().size(), 1);
    QCOMPARE(m_rig->project->getCameraList().first()->getName(), QStringLiteral("Garden"));
}

void TestMyIpCameraForm::deleteRefusedWhileALinkShowsIt_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("a door station button's link") << QStringLiteral("button");
    QTest::newRow("a clock's link") << QStringLiteral("clock");
    QTest::newRow("a periodic event's link") << QStringLiteral("periodic");
}

// A camera goes once the editor closes: while a link shows it, whatever
// holds the link, its Delete is refused and the camera stays.
void TestMyIpCameraForm::deleteRefusedWhileALinkShowsIt()
{
    QFETCH(QString, holder);
    MyObxManager& project = *m_rig->project;
    QCameraObj* driveway = project.getCameraList().value(0);
    QVERIFY(driveway);
    QVideoIo display(nullptr, 1);
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    project.getClockList().append(clock);
    auto* periodic = new QPeriodicObj();
    project.getPeriodicList().append(periodic);
    QBaseIo* button = nullptr;
    for (int index = 0; index < m_station->getNumberOfIo() && !button; ++index) {
        if (m_station->getIo(index) && m_station->getIo(index)->getQBaseIoType() != QBaseIoDefs::TypeCamIo)
            button = m_station->getIo(index);
    }
    QVERIFY(button);
    QBaseLink* link = holder == QLatin1String("clock")      ? project.CreateNewLinkItem(clock, &display)
                      : holder == QLatin1String("periodic") ? project.CreateNewLinkItem(periodic, &display)
                                                            : project.CreateNewLinkItem(button, &display);
    QVERIFY(link);
    auto* shown = new QParamLinkCamera();
    shown->setCamera(driveway);
    QVERIFY(link->setParamLink(shown));
    if (holder == QLatin1String("clock"))
        clock->addLink(link);
    else if (holder == QLatin1String("periodic"))
        periodic->addLink(link);
    else
        button->addLink(link);
    {
        MyIpCameraForm form(nullptr, &project);
        std::unique_ptr<QMenu> menu(form.createContextMenu(tree(form)->topLevelItem(1)));
        QVERIFY(menu && !menu->actions().isEmpty());
        menu->actions().first()->trigger();
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().text,
                 QStringLiteral("This camera can not be removed as it is currently used in a link !"));
        QCOMPARE(form.getCameraList().size(), 2);
        QTest::mouseClick(ok(form), Qt::LeftButton);
    }
    QCOMPARE(project.getCameraList().size(), 2);
    QCOMPARE(project.getCameraList().first(), driveway);
    QCOMPARE(shown->getCamera()->getName(), QStringLiteral("Driveway"));
    // The links go before the display they point at.
    button->deleteAllLink();
    clock->deleteAllLink();
    periodic->deleteAllLink();
}

void TestMyIpCameraForm::mainWindowActionOpensTheEditor_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// The window's IP camera action runs the editor on its project; OK marks
// the project modified.
void TestMyIpCameraForm::mainWindowActionOpensTheEditor()
{
    QFETCH(bool, accept);
    MainWindow window;
    MyObxManager* project = window.getObxManager();
    project->CreateModuleItem(QBaseModuleDefs::XOLM04, 0x55, QVersionNumber(1));
    window.obxAfterReadStuff();
    project->setModified(false);
    m_rig->answers.dialogsRun.clear();
    QObject* parent = nullptr;
    m_rig->answers.setDriver(QStringLiteral("MyIpCameraForm"), [&parent, accept](QObject* shown) {
        parent = shown->parent();
        shown->findChild<QDialogButtonBox*>()->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    QAction* action = window.findChild<QAction*>(QStringLiteral("actionIp_Camera_Management"));
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(m_rig->answers.dialogsRun, QStringList{"MyIpCameraForm"});
    QCOMPARE(parent, static_cast<QObject*>(&window));
    QCOMPARE(project->isModified(), accept);
}

AMBERVAULT_TEST_WIDGETS(TestMyIpCameraForm)
#include "tst_myipcameraform.moc"
