#include "screenshotsinstaller.h"

#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mymemorykeyring.h"
#include "core/io/qnepoio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"

#include "support/fakemaster.h"
#include "support/testwait.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

#include <memory>

namespace InstallerShots {

namespace detail {

MyBaseJervNgModule* addMaster(MyObxManager& project, quint32 serial, const QString& host, const QString& name)
{
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XJERV04, serial, QVersionNumber(2)));
    if (!master)
        return nullptr;
    master->setModuleName(name);
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(QUrl(QStringLiteral("wss://%1:443").arg(host)), MyZvComDevice::TargetLan, true);
    master->setAssociatedPort(port);
    return master;
}

// A window on a new project: the screenshots' project named on the command line is left.
MainWindow* newWindow()
{
    auto* window = new MainWindow();
    window->on_actionNew_triggered();
    window->resize(1225, 675);
    return window;
}

// The "Connection" box once it was asked; other boxes (the start's help) are not it.
QWidget* connectionBox(TestUserQuestion& answers)
{
    const auto find = [&answers]() -> const MyUserQuestion::Question* {
        for (const MyUserQuestion::Question& question : qAsConst(answers.asked)) {
            if (question.title == QCoreApplication::translate("MainWindow", "Connection"))
                return &question;
        }
        return nullptr;
    };
    TestMain::waitFor(find, 10000);
    const MyUserQuestion::Question* box = find();
    return box ? MyMessageBoxQuestion::createBox(*box) : nullptr;
}

} // namespace detail

QWidget* helpDocument(const QString& file)
{
    const QString path = QStringLiteral(AMBERVAULT_DOCS_DIR "/help/") + file;
    return new MyMarkdownViewer(nullptr, Qt::Dialog, QCoreApplication::translate("MyDocsHelper", "Help"), QString(),
                                path);
}

QWidget* changelog()
{
    return new MyMarkdownViewer(nullptr, Qt::Dialog, QCoreApplication::translate("MainWindow", "Changelog"),
                                QString(), QStringLiteral(AMBERVAULT_DOCS_DIR "/readme.md"));
}

QWidget* threeMasters()
{
    MainWindow* window = detail::newWindow();
    MyObxManager& project = *window->getObxManager();
    detail::addMaster(project, 0x101, QStringLiteral("192.168.1.20"), QStringLiteral("Ground floor"));
    detail::addMaster(project, 0x102, QStringLiteral("192.168.1.21"), QStringLiteral("First floor"));
    detail::addMaster(project, 0x103, QStringLiteral("192.168.1.22"), QStringLiteral("Garage"));
    project.getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    return window;
}

QWidget* eightMasters()
{
    MainWindow* window = detail::newWindow();
    MyObxManager& project = *window->getObxManager();
    const QStringList names{QStringLiteral("Main house, ground floor technical room"),
                            QStringLiteral("Main house, first floor landing cupboard"),
                            QStringLiteral("Garage and workshop"),
                            QStringLiteral("Pool house, behind the filter pump"),
                            QStringLiteral("Guest cottage"),
                            QStringLiteral("Stables, tack room"),
                            QStringLiteral("Greenhouse"),
                            QStringLiteral("Gatehouse at the lower drive")};
    // Made out of the addresses' order: the list keeps the project's.
    const QList<quint32> serials{0x105, 0x102, 0x108, 0x101, 0x107, 0x103, 0x106, 0x104};
    for (int index = 0; index < serials.size(); ++index)
        detail::addMaster(project, serials.at(index), QStringLiteral("192.168.1.%1").arg(20 + index),
                          names.at(index));
    project.getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    auto* list = window->findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    const quint32 base = quint32(QBaseModuleDefs::XJERV04) << 24;
    list->updateState(base | 0x105, MyZvFtdi::SessionConnecting, MyZvFtdi::SessionUndefined, QString());
    list->updateState(base | 0x102, MyZvFtdi::SessionOpened, MyZvFtdi::SessionUndefined, QString());
    list->updateIdentity(base | 0x102, true, QString());
    list->updateState(base | 0x108, MyZvFtdi::SessionOpened, MyZvFtdi::SessionUndefined, QString());
    list->updateState(base | 0x101, MyZvFtdi::SessionOpened, MyZvFtdi::SessionUndefined, QString());
    list->updateIdentity(base | 0x101, false, QStringLiteral("the master on its connection is 54000109, not 54000101"));
    list->updateState(base | 0x107, MyZvFtdi::SessionClosed, MyZvFtdi::SessionClosed,
                      QStringLiteral("ERROR:Connection closed by the master:ERROR"));
    return window;
}

QWidget* eightMastersList()
{
    // The list alone, as narrow as the window's pane and tall enough for every row.
    auto* list = new MyMultiMasterWidget(nullptr);
    const QStringList names{QStringLiteral("Main house, ground floor technical room"),
                            QStringLiteral("Main house, first floor landing cupboard"),
                            QStringLiteral("Garage and workshop"),
                            QStringLiteral("Pool house, behind the filter pump"),
                            QStringLiteral("Guest cottage"),
                            QStringLiteral("Stables, tack room"),
                            QStringLiteral("Greenhouse"),
                            QStringLiteral("Gatehouse at the lower drive")};
    for (int index = 0; index < names.size(); ++index) {
        MyMultiMasterData row;
        row.setSerial(quint32(index + 1));
        row.setName(names.at(index));
        row.setHostname(QStringLiteral("192.168.1.%1").arg(20 + index));
        row.setCurrentSessionState(MyZvFtdi::SessionClosed);
        list->addXjerv(row);
    }
    list->setMultiMasterMode(true);
    list->updateState(1, MyZvFtdi::SessionConnecting, MyZvFtdi::SessionUndefined, QString());
    list->updateState(2, MyZvFtdi::SessionOpened, MyZvFtdi::SessionUndefined, QString());
    list->updateIdentity(2, true, QString());
    list->updateState(3, MyZvFtdi::SessionOpened, MyZvFtdi::SessionUndefined, QString());
    list->updateState(4, MyZvFtdi::SessionOpened, MyZvFtdi::SessionUndefined, QString());
    list->updateIdentity(4, false, QStringLiteral("the master on its connection is 54000109, not 54000101"));
    list->updateState(5, MyZvFtdi::SessionClosed, MyZvFtdi::SessionClosed,
                      QStringLiteral("ERROR:Connection closed by the master:ERROR"));
    list->resize(240, 330);
    return list;
}

QWidget* refusalBox(TestUserQuestion& answers)
{
    const std::unique_ptr<MainWindow> owned(detail::newWindow());
    MainWindow& window = *owned;
    detail::addMaster(*window.getObxManager(), 0x101, QStringLiteral("192.168.1.20"), QStringLiteral("Villa"));
    window.obxAfterReadStuff();
    MyTreatComPc* manager = window.getTaskManager((quint32(QBaseModuleDefs::XJERV04) << 24) | 0x101);
    if (!manager)
        return nullptr;
    answers.asked.clear();
    // Another master of the same kind answers at the stored address.
    emit manager->identityContradicted((quint32(QBaseModuleDefs::XJERV04) << 24) | 0x109);
    return detail::connectionBox(answers);
}

QWidget* certificateBox(TestUserQuestion& answers)
{
    FakeMaster fake;
    if (!fake.listenSecureForTests())
        return nullptr;
    const std::unique_ptr<MainWindow> owned(detail::newWindow());
    MainWindow& window = *owned;
    MyBaseJervNgModule* master =
        detail::addMaster(*window.getObxManager(), 0x101, QStringLiteral("127.0.0.1"), QStringLiteral("Villa"));
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(fake.wssUrl(), MyZvComDevice::TargetLan, true);
    master->setAssociatedPort(port);
    window.obxAfterReadStuff();
    answers.asked.clear();
    window.connectToPorts();
    return detail::connectionBox(answers);
}

QWidget* unsupportedMasterBox(TestUserQuestion& answers)
{
    // A master of a series this version does not serve answers who it is.
    FakeMaster fake;
    fake.setAbsoluteAddress(0x52000040);
    if (!fake.listen())
        return nullptr;
    const std::unique_ptr<MainWindow> owned(detail::newWindow());
    MainWindow& window = *owned;
    MyBaseJervNgModule* master =
        detail::addMaster(*window.getObxManager(), 0x101, QStringLiteral("127.0.0.1"), QStringLiteral("Villa"));
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(fake.tcpUrl(), MyZvComDevice::TargetLan, true);
    master->setAssociatedPort(port);
    window.obxAfterReadStuff();
    answers.asked.clear();
    window.connectToPorts();
    const QString title = QCoreApplication::translate("MainWindow", "Unsupported Master");
    const auto find = [&answers, &title]() -> const MyUserQuestion::Question* {
        for (const MyUserQuestion::Question& question : qAsConst(answers.asked)) {
            if (question.title == title)
                return &question;
        }
        return nullptr;
    };
    TestMain::waitFor(find, 10000);
    const MyUserQuestion::Question* box = find();
    return box ? MyMessageBoxQuestion::createBox(*box) : nullptr;
}

QWidget* roomsSharingAPlace()
{
    MainWindow* window = detail::newWindow();
    MyHouseLayout& layout = window->getObxManager()->getHouseLayoutRef();
    MyRoomObject* ground = layout.addnewFloor(QStringLiteral("Ground floor"));
    MyRoomObject* upstairs = layout.addnewFloor(QStringLiteral("Upstairs"));
    // Two floors, and two rooms of the ground floor, on one place each.
    ground->setLayoutPlace(1);
    upstairs->setLayoutPlace(1);
    layout.addnewRoom(QStringLiteral("Living room"), ground->getRoomId())->setLayoutPlace(2);
    layout.addnewRoom(QStringLiteral("Hall"), ground->getRoomId())->setLayoutPlace(4);
    layout.addnewRoom(QStringLiteral("Kitchen"), ground->getRoomId())->setLayoutPlace(4);
    layout.addnewRoom(QStringLiteral("Bedroom"), upstairs->getRoomId())->setLayoutPlace(1);
    window->obxAfterReadStuff();
    window->findChild<MyTreeWidget*>(QStringLiteral("roomTree"))->expandAll();
    return window;
}

QWidget* saveReportBox(TestUserQuestion& answers, const QString& folder)
{
    const std::unique_ptr<MainWindow> owned(detail::newWindow());
    MainWindow& window = *owned;
    MyObxManager& project = *window.getObxManager();
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV04, 0x101, QVersionNumber(2));
    QBaseModule* shutters = project.CreateModuleItem(QBaseModuleDefs::ModuleType(7), 0x321, QVersionNumber(2));
    auto* shutter = shutters ? dynamic_cast<QNepoIo*>(shutters->getIo(0)) : nullptr;
    if (!master || !shutter)
        return nullptr;
    shutters->assignNewParentModule(master);
    shutter->setUpTimeout(QTime(0, 10, 0));
    project.setModified(true);
    answers.asked.clear();
    answers.addFileName(QDir(folder).filePath(QStringLiteral("shutters.obx")));
    window.findChild<QAction*>(QStringLiteral("actionSave_as"))->trigger();
    for (const MyUserQuestion::Question& question : qAsConst(answers.asked)) {
        if (question.icon == MyUserQuestion::IconWarning && !question.detailedText.isEmpty())
            return MyMessageBoxQuestion::createBox(question);
    }
    return nullptr;
}

QWidget* keyringSessionNote(TestUserQuestion& answers, const QString& folder)
{
    // No keyring service answers, as on a desktop without one.
    static MyMemoryKeyring desktop;
    desktop.setAvailable(false);
    MainWindow* window = detail::newWindow();
    window->setDesktopKeyring(&desktop);
    MyObxManager& project = *window->getObxManager();
    MyBaseJervNgModule* master =
        detail::addMaster(project, 0x104, QStringLiteral("192.168.1.20"), QStringLiteral("Villa"));
    if (!master)
        return window;
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(QUrl(QStringLiteral("wss://admin:S3cret-Lan@192.168.1.20:443")), MyZvComDevice::TargetLan, true);
    port.setSaveCredentials(true);
    master->setAssociatedPort(port);
    window->obxAfterReadStuff();
    project.setModified(true);
    answers.addFileName(QDir(folder).filePath(QStringLiteral("villa.obx")));
    window->findChild<QAction*>(QStringLiteral("actionSave_as"))->trigger();
    return window;
}

} // namespace InstallerShots
