// Saves a project holding every module, system object and the house, opens
// the main window on it and writes mainwindow.png, then one PNG per window of
// the registry below. Exits non-zero when a window fails or renders blank.
//
// Usage: ambervault_screenshots <output folder>   (run offscreen)

#include "app/helpers/myaboutform.h"
#include "app/helpers/mylicensesviewer.h"
#include "app/helpers/myversionsummaryform.h"
#include "app/lcd/myvokenfontcheckerwidget.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/mystartsplash.h"
#include "app/master/myregionalsettingsform.h"
#include "app/transfer/mycredentialprompt.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/myreadappform.h"
#include "app/transfer/mydldlogfileform.h"
#include "app/transfer/mysendform.h"
#include "core/com/mytreatcompc.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/qinisettings.h"
#include "core/lcd/myfontmanager.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mycloudstatuswidget2.h"
#include "gui/status/myipstatuswidget.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include "support/fakemaster.h"
#include "support/icongallery.h"
#include "support/testobxproject.h"
#include "support/testmodbusstatusio.h"
#include "support/testtransferdialog.h"
#include "support/testtreatcompc.h"
#include "support/teststatusios.h"
#include "support/teststatusmaster.h"
#include "support/testuserquestion.h"
#include "support/widgetgallery.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace screenshots {

// What a window is built from: the open main window and its project file.
struct Context
{
    MainWindow& window;
    QString projectPath;
    // The script answering the window: what it asked is shown in the boxes' entries.
    TestUserQuestion& answers;
};

struct Entry
{
    const char* name;
    std::function<QWidget*(Context&)> make;
};

// A stand-alone copy of one of the window's menus, so its entries and icons show.
QWidget* menuOf(Context& context, const char* name)
{
    auto* menu = new QMenu();
    if (auto* source = context.window.findChild<QMenu*>(QLatin1String(name)))
        menu->addActions(source->actions());
    return menu;
}

// The regional settings of the window's project, on one of its tabs.
QWidget* regionalSettings(Context& context, const char* tab)
{
    // The machine's own locale here is C, which no translation offers.
    context.window.getSettings().setLocale(QLocale(QLocale::English));
    auto* dialog = new MyRegionalSettingsForm(nullptr, context.window.getObxManager()->getParamGlobal(),
                                              context.window.getSettings(), *context.window.getObxManager());
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentWidget(dialog->findChild<QWidget*>(QLatin1String(tab)));
    return dialog;
}

// The file dialog of the last file question the window asked.
QWidget* lastFileDialog(Context& context, QFileDialog::AcceptMode mode)
{
    if (context.answers.filesAsked.isEmpty())
        return nullptr;
    const MyUserQuestion::FileQuestion question = context.answers.filesAsked.last();
    auto* dialog = new QFileDialog(nullptr, question.title, question.directory, question.filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->resize(820, 460);
    return dialog;
}

// The box the window shows when a project file cannot be read: a copy of the
// project whose file-version line is damaged is opened, then the project again.
QWidget* openWarningsBox(Context& context)
{
    QFile source(context.projectPath);
    if (!source.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray file = source.readAll();
    const int start = file.indexOf("\r\n", file.indexOf("*****")) + 2;
    file.replace(start, file.indexOf("\r\n", start) - start, "garbage");
    const QString damaged = QFileInfo(context.projectPath).absolutePath() + QStringLiteral("/damaged.obx");
    QFile copy(damaged);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(file) != file.size())
        return nullptr;
    copy.close();
    context.answers.asked.clear();
    context.window.openObxFile(damaged);
    const QList<MyUserQuestion::Question> asked = context.answers.asked;
    context.window.openObxFile(context.projectPath);
    return asked.isEmpty() ? nullptr : MyMessageBoxQuestion::createBox(asked.first());
}

// Another main window on the project, with the input and output trees
// wholly expanded; with a room, the first room of the house is selected and
// filters them.
QWidget* mainWindowWithTrees(bool roomSelected)
{
    auto* window = new MainWindow();
    window->resize(1225, 900);
    auto* rooms = window->findChild<MyTreeWidget*>(QStringLiteral("roomTree"));
    rooms->expandAll();
    if (roomSelected) {
        QTreeWidgetItem* house = rooms->topLevelItem(0);
        QTreeWidgetItem* room = house && house->childCount() > 0 ? house->child(0)->child(0) : nullptr;
        MyRoomObject* object = nullptr;
        if (!room || !room->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&object))
            return window;
        rooms->setCurrentItem(room);
        window->setRoomFilter(quint32(object->getRoomId()));
        window->drawTrees(0, 0);
    }
    for (const char* name : {"inputTree", "outputTree"})
        window->findChild<MyTreeWidget*>(QLatin1String(name))->expandAll();
    return window;
}

// The main window with a where-used search tab open, its house column widened:
// on the project's first relay output, switched by push-buttons and a clock,
// in a group and an atmosphere; or on the links of the maintain command.
QWidget* mainWindowWithSearchTab(bool command)
{
    auto* window = new MainWindow();
    window->resize(1225, 900);
    MyObxManager& project = *window->getObxManager();
    const QList<QBaseModule*> relays = project.getModuleListByModType(QBaseModuleDefs::ModuleType(6));
    const QList<QBaseModule*> buttons = project.getModuleListByModType(QBaseModuleDefs::ModuleType(2));
    QHorlObj* clock = project.getClockList().value(0);
    if (relays.isEmpty() || buttons.isEmpty() || !clock)
        return window;
    QBaseIo* output = relays.first()->getIo(0);
    const QBaseLinkDefs::EnumCommand action = command ? QBaseLinkDefs::CMDMAINT : QBaseLinkDefs::CMDONOFF;
    for (int i = 0; i < 2; ++i) {
        QBaseIo* button = buttons.first()->getIo(i);
        if (QBaseLink* link = project.CreateNewLinkItem(button, relays.first()->getIo(i))) {
            link->setAction(action);
            button->addLink(link);
        }
    }
    if (QBaseLink* link = project.CreateNewLinkItem(clock, output)) {
        link->setAction(action);
        clock->addLink(link);
    }
    QMemoObj* group = project.createNewMemo(QMemoObj::MemoMixed);
    group->setName(QStringLiteral("Living room lights"));
    group->addIo(output);
    auto* atmosphere = new QAmbGroupObj();
    atmosphere->setName(QStringLiteral("Evening"));
    project.getAmbGroupList().append(atmosphere);
    atmosphere->addIoInList(output);
    window->drawTrees(0, 0);
    if (command) {
        window->showSearchWidgetForCommand(QBaseLinkDefs::CMDMAINT);
    } else {
        QNodeData node(QNodeData::NodeOutput, output, QNodeData::ExtraNone);
        window->showSearchWidgetForData(&node, false);
    }
    if (auto* columns = window->findChild<QSplitter*>(QStringLiteral("splitter")))
        columns->setSizes({450, 400, 375});
    return window;
}

// A status list over objects, refreshed, shown and sized to its boxes; it owns
// the project its objects live in.
QWidget* shownStatusList(MyObxManager* project, QList<MyZvIoObject*>& objects, int width = 560)
{
    auto* list = new MyStatusListWidget(nullptr, objects);
    project->setParent(list);
    list->refresh();
    // A size change climbs one level of boxes per turn of the event loop.
    list->show();
    for (int turn = 0; turn < 8; ++turn)
        QApplication::processEvents();
    auto* content = list->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
    list->resize(width, content->sizeHint().height() + 40);
    return list;
}

// A status list over one I/O of every kind it shows, each with a pushed value.
// The list owns the project its I/Os live in.
QWidget* statusList(Context&)
{
    auto* project = new MyObxManager();
    QList<MyZvIoObject*> objects;
    quint32 serial = 1;
    for (QBaseIoDefs::TypeIo type : TestStatusIos::handledTypes()) {
        QBaseIo* io = TestStatusIos::addIo(*project, type, serial++);
        TestStatusIos::push(*project, *io, TestStatusIos::sampleValue(type));
        objects.append(io);
    }
    return shownStatusList(project, objects);
}

// A status list over a master's health, an energy meter, a power supply, an
// amplifier output and two clocks (one with its shift), each with a pushed value.
QWidget* statusListMaster(Context&)
{
    auto* project = new MyObxManager();
    QList<MyZvIoObject*> objects;
    quint32 serial = 1;
    for (QBaseIoDefs::TypeIo type : TestStatusMaster::handledTypes()) {
        MyZvIoObject* object = TestStatusMaster::addObject(*project, type, serial++);
        TestStatusMaster::push(*project, *object, TestStatusMaster::sampleValue(type));
        objects.append(object);
    }
    QHorlObj* sunset = TestStatusMaster::addClock(*project, MyZvEnum::ClockSunset, int(serial));
    MyClockStatus shifted = TestStatusMaster::sampleValue(QBaseIoDefs::TypeHorlObj).value<MyClockStatus>();
    shifted.setOffset(5400);
    TestStatusMaster::push(*project, *sunset, QVariant::fromValue(shifted));
    objects.append(sunset);
    return shownStatusList(project, objects);
}

// The IP box as the master dialog shows it: every value, the DHCP-server row
// and both buttons; beside it the Cloud box of the network master dialogs.
QWidget* statusNetworkBoxes(Context&)
{
    auto* widget = new QWidget();
    widget->setAutoFillBackground(true);
    auto* grid = new QGridLayout(widget);
    auto* ip = new MyIpStatusWidget(widget);
    ip->setMacAddress(QByteArray::fromHex("a1b2c3d4e5f6"));
    ip->setLanState(true);
    ip->setIpv4Address(QHostAddress(QStringLiteral("192.168.1.20")));
    ip->setNetmaskIpAddress(QHostAddress(QStringLiteral("255.255.255.0")));
    ip->setGatewayIpAddress(QHostAddress(QStringLiteral("192.168.1.1")));
    ip->setDnsIpAddress(QHostAddress(QStringLiteral("192.168.1.1")));
    ip->setIpv4llAddress(QHostAddress(QStringLiteral("169.254.12.34")));
    ip->setIpv6Address(QHostAddress(QStringLiteral("2001:db8::20")));
    ip->setIpv6llAddress(QHostAddress(QStringLiteral("fe80::a3b2:c3ff:fed4:e5f6")));
    ip->setDhcp(1);
    ip->setDhcpServer(-2, QStringLiteral("Restart the module to apply the DHCP server configuration"));
    ip->setShowDhcpServerLabel(true);
    ip->setShowDhcpServerPb(true);
    ip->setShowSetAsConfigPb(true);
    grid->addWidget(ip, 0, 0);
    auto* cloud = new MyCloudStatusWidget2(widget);
    cloud->setCloudStatus(TestStatusMaster::sampleValue(QBaseIoDefs::TypeVirtualCloudIo).value<MyCloudStatus>());
    grid->addWidget(cloud, 0, 1, Qt::AlignTop);
    widget->resize(widget->sizeHint());
    return widget;
}

// The status list of a generic Modbus device whose relay broadcasts its
// working values: the relay, register and script tables share one box.
QWidget* modbusStatusList(Context&)
{
    auto* project = new MyObxManager();
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(*project, TestModbusStatusIo::sampleItems());
    TestStatusIos::push(*project, *relay, QVariant(true));
    QList<MyZvIoObject*> objects{relay};
    return shownStatusList(project, objects, 880);
}

// The system images drawn for the images database, one row per category:
// its first colour pictures (touch screen or colour LCD) and monochrome ones.
QWidget* systemImagesByCategory(Context&)
{
    QTemporaryDir img;
    QString error;
    if (!img.isValid() || !MySystemImagesGenerator::writeSystemImages(img.path(), error))
        return nullptr;
    QStringList categories;
    QHash<QString, QList<MySystemImagesGenerator::Picture>> colour;
    QHash<QString, QList<MySystemImagesGenerator::Picture>> monochrome;
    QSet<QString> shown;
    for (const MySystemImagesGenerator::Picture& picture : MySystemImagesGenerator::pictureList()) {
        if (!categories.contains(picture.category))
            categories.append(picture.category);
        // One picture per name and kind: the layouts only change its size.
        const bool mono = picture.style == MySystemImagesGenerator::Style::Monochrome;
        if (shown.contains(QFileInfo(picture.relativePath).fileName()))
            continue;
        shown.insert(QFileInfo(picture.relativePath).fileName());
        auto& row = mono ? monochrome[picture.category] : colour[picture.category];
        if (row.size() < (mono ? 3 : 6))
            row.append(picture);
    }
    auto* widget = new QWidget();
    widget->setAutoFillBackground(true);
    auto* grid = new QGridLayout(widget);
    for (int line = 0; line < categories.size(); ++line) {
        const QString& category = categories.at(line);
        grid->addWidget(new QLabel(category), line, 0);
        int column = 1;
        for (const auto& picture : colour.value(category) + monochrome.value(category)) {
            auto* label = new QLabel();
            label->setPixmap(QPixmap(QDir(img.path()).filePath(picture.relativePath))
                                 .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            label->setToolTip(picture.relativePath);
            label->setStyleSheet(QStringLiteral("border: 1px solid #c0c0c0"));
            grid->addWidget(label, line, column++);
        }
    }
    return widget;
}

// The port editor on a master's port, with two ports found by a search.
QWidget* portEditor(Context&)
{
    static QList<MyZvComDevice> scanned;
    scanned.clear();
    for (const char* url : {"ws://192.168.1.20:17481", "wss://192.168.1.21:17483"}) {
        MyZvComDevice port;
        port.setUrl(QUrl(QLatin1String(url)), MyZvComDevice::TargetLan, true);
        scanned.append(port);
    }
    MyZvComDevice current;
    current.setUrl(QUrl(QStringLiteral("ws://192.168.1.10:17481")), MyZvComDevice::TargetLan, true);
    current.setUrl(QUrl(QStringLiteral("wss://home.example.org:17483")), MyZvComDevice::TargetWan, true);
    current.setSerial(0x54000123);
    current.setModType(MyZvComDevice::MODXJERV04);
    return new MyCustomPortEditor(nullptr, {}, scanned, current);
}

// The box the window's last question showed, after run asked it.
QWidget* boxAsked(Context& context, const std::function<void()>& run)
{
    context.answers.asked.clear();
    run();
    return context.answers.asked.isEmpty() ? nullptr : MyMessageBoxQuestion::createBox(context.answers.asked.last());
}

// The identification exchange meeting a master this version does not serve.
QWidget* unsupportedMasterBox(Context& context)
{
    const QHash<quint32, MyTreatComPc*>& managers = context.window.getTaskManagers();
    if (managers.isEmpty())
        return nullptr;
    MyTreatComPc* manager = managers.cbegin().value();
    return boxAsked(context, [manager]() {
        emit manager->connectStateChanged(true, MyZvFtdi::SessionOpened, QString());
        MyFrameDec identity;
        identity.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_NONE,
                           MyFrameDecEnum::PRIORITY_2, MyFrameDecEnum::TXRX_MASTER, MyFrameDecEnum::TXRX_PC_NETWORK, 0,
                           0, MyFrameDecEnum::COANSMASTERID, QByteArray::fromHex("52000040"));
        emit manager->newFrameReceived(identity);
    });
}

// The font tool of a colour LCD push button behind a fake master, after a
// check of its medium font (in its flash) and of its big font (not written).
QWidget* vokenFontChecker(Context& context)
{
    const quint32 address = 0x29000001;
    auto master = std::make_unique<FakeMaster>();
    auto manager = std::make_unique<MyTreatComPc>(context.window.getSettings(), nullptr);
    auto module = std::make_unique<QJalen02Module>(address, QVersionNumber(1, 0));
    FakeMaster::EmulatedModule& emulated = master->addModule(address, 4);
    manager->setRetryTickMs(2);
    if (!master->listen())
        return nullptr;
    MyZvComDevice device;
    device.setUrl(master->tcpUrl(), MyZvComDevice::TargetLan, true);
    MyTreatComPc* link = manager.get();
    if (!manager->joinUrl(device)
        || !waitForTreatComPc([link] { return link->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return nullptr;
    for (const MyFontManager::FontSize size : {MyFontManager::FontMedium, MyFontManager::FontBig}) {
        QFile file(MyFontManager::getFontFilename(MyFontManager::CodePage1252, size, QBaseModuleDefs::XJALEN02));
        QByteArray font(4096, '\0');
        for (int i = 0; i < font.size(); ++i)
            font[i] = char(i * 7 + int(size));
        if (!file.open(QIODevice::WriteOnly) || file.write(font) != font.size())
            return nullptr;
        if (size == MyFontManager::FontMedium)
            emulated.flash.replace(0xE0000, font.size(), font);
    }
    auto tool = std::make_unique<MyVokenFontCheckerWidget>(nullptr, link, module.get(), MyFontManager::CodePage1252);
    auto* check = tool->findChild<QPushButton*>(QStringLiteral("pbChecksum"));
    for (const char* radio : {"radMedium", "radBig"}) {
        tool->findChild<QRadioButton*>(QLatin1String(radio))->setChecked(true);
        check->click();
        if (!waitForTreatComPc([check] { return check->isEnabled(); }, 5000))
            return nullptr;
    }
    // The task manager, the master and the module go with the tool, after it.
    master->setParent(tool.get());
    manager.release()->setParent(tool.get());
    master.release();
    QBaseModule* owned = module.release();
    QObject::connect(tool.get(), &QObject::destroyed, [owned] { delete owned; });
    return tool.release();
}

// The read dialog of a master of version 28.13 during its file transfer, its
// bar at 40 %: the fake master serves no file, so the transfer stays open.
QWidget* readApplication(Context& context)
{
    const quint32 address = 0x54000123;
    auto master = std::make_unique<FakeMaster>();
    master->setAbsoluteAddress(address);
    master->setVersionText("PROG C 28.13.1");
    auto manager = std::make_unique<MyTreatComPc>(context.window.getSettings(), nullptr);
    manager->setRetryTickMs(2);
    if (!master->listen())
        return nullptr;
    MyZvComDevice device;
    device.setUrl(master->wsUrl(), MyZvComDevice::TargetLan, true);
    device.setSerial(address);
    device.setModType(MyZvComDevice::MODXJERV04);
    MyTreatComPc* link = manager.get();
    if (!manager->joinUrl(device)
        || !waitForTreatComPc([link] { return link->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return nullptr;
    auto* project = new MyObxManager();
    auto dialog = std::make_unique<MyReadAppForm>(nullptr, *project, link);
    MyReadAppForm* form = dialog.get();
    if (!waitForTreatComPc([form] { return form->getStep() == MyReadAppForm::StepApplicationAsked; }, 5000))
        return nullptr;
    form->cb_fileManager_progress(2 * 1024 * 1024, 5 * 1024 * 1024);
    // The project, the task manager and the master go with the dialog, after it.
    project->setParent(form);
    master->setParent(form);
    manager.release()->setParent(form);
    master.release();
    return dialog.release();
}

// A master's session to a fake master keeping its files beside the
// screenshots' project, and a small project naming the master saved there;
// everything belongs to the dialog made on it.
struct TransferScene
{
    FakeMaster* fake = nullptr;
    MyTreatComPc* manager = nullptr;
    MyObxManager* project = nullptr;
    QString path;
};

bool openTransferScene(Context& context, const QString& name, TransferScene& scene)
{
    constexpr quint32 address = 0x54000123;
    const QString folder = QFileInfo(context.projectPath).dir().filePath(name);
    QDir().mkpath(folder);
    scene.fake = new FakeMaster();
    scene.fake->setAbsoluteAddress(address);
    scene.fake->setApplicationFolder(folder);
    scene.fake->setInitReport(-1);
    QFile log(folder + QStringLiteral("/logstatus.db"));
    if (!scene.fake->listen() || !log.open(QIODevice::WriteOnly))
        return false;
    log.write(QByteArray(4096, 'l'));
    log.close();
    scene.project = new MyObxManager();
    scene.project->CreateModuleItem(QBaseModuleDefs::XJERV04, address, QVersionNumber(2));
    scene.project->CreateModuleItem(QBaseModuleDefs::ModuleType(6), 0x06000101, QVersionNumber(2));
    scene.path = folder + QStringLiteral(".obx");
    if (!MyObxFileWriter(*scene.project).saveObxToDisk(scene.path, true, true, true))
        return false;
    scene.project->setModified(false);
    scene.manager = new MyTreatComPc(context.window.getSettings(), scene.project);
    MyZvComDevice device;
    device.setUrl(scene.fake->tcpUrl(), MyZvComDevice::TargetLan, true);
    scene.manager->joinUrl(device);
    if (!waitForTreatComPc([&] { return scene.manager->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return false;
    scene.manager->setComDeviceSerial(address);
    const quint16 port = scene.fake->fileServerPort();
    MyTransferStageForm::setStreamPortRule([port](const QUrl&) { return port; });
    return true;
}

void adoptTransferScene(QWidget* dialog, const TransferScene& scene)
{
    scene.manager->setParent(dialog);
    scene.project->setParent(dialog);
    scene.fake->setParent(dialog);
}

// The send dialog once the file is stored, while the master configures its modules.
QWidget* sendDialogDuringTransfer(Context& context)
{
    TransferScene scene;
    if (!openTransferScene(context, QStringLiteral("send"), scene))
        return nullptr;
    auto* dialog = new MySendForm(nullptr, {{0x54000123u, scene.manager}}, scene.path);
    adoptTransferScene(dialog, scene);
    dialog->show();
    waitForTreatComPc([dialog] { return transferLines(*dialog).contains(QStringLiteral("    Configuring modules...")); },
                      10000);
    return dialog;
}

// The log-file dialog while the master has not answered the read yet.
QWidget* logFileDialogDuringTransfer(Context& context)
{
    TransferScene scene;
    if (!openTransferScene(context, QStringLiteral("log"), scene))
        return nullptr;
    scene.fake->setCommandFault(29, FakeMaster::drop());
    auto* dialog = new MyDldLogFileForm(nullptr, scene.manager, scene.path);
    adoptTransferScene(dialog, scene);
    dialog->show();
    waitForTreatComPc([dialog] { return transferLines(*dialog).size() == 2; }, 5000);
    return dialog;
}

// The About box on one of its tabs, with the debug and multi-master modes on
// so the status line shows.
QWidget* aboutBox(const char* tab)
{
    auto* about = new MyAboutForm(nullptr);
    about->setDebugMenuOn(true);
    about->setMultimasterModeOn(true);
    if (auto* tabs = about->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentWidget(about->findChild<QWidget*>(QLatin1String(tab)));
    return about;
}

// A Markdown document with a heading, a list, a link and a table, in its own window.
QWidget* markdownViewer(Context&)
{
    const QByteArray notes = "# Ambervault 21.12.0\n\n"
                             "- The About box shows the beta-test notice at every start.\n"
                             "- Details on https://www.example.org/releases.\n\n"
                             "| Module | Firmware |\n|---|---|\n| XJERV04 | 28.13.1 |\n| XOLM05 | 11.9.1 |\n";
    return new MyMarkdownViewer(nullptr, Qt::Dialog, QStringLiteral("Changelog"),
                                QStringLiteral("Revision history of Ambervault"), notes);
}

// A firmware package's licences: its manifest and a folder of licence texts.
QWidget* licensesViewer(Context& context)
{
    const QDir folder(QFileInfo(context.projectPath).absolutePath() + QStringLiteral("/package"));
    QDir().mkpath(folder.filePath(QStringLiteral("licenses")));
    const struct
    {
        const char* name;
        const char* text;
    } files[] = {
        {"package.manifest", "busybox 1.36.1 GPL-2.0-only\nglibc 2.36 LGPL-2.1-or-later\nlinux 6.1 GPL-2.0-only\n"},
        {"licenses/GPL-2.0-only.txt", "GNU GENERAL PUBLIC LICENSE\nVersion 2, June 1991\n"},
        {"licenses/LGPL-2.1-or-later.txt", "GNU LESSER GENERAL PUBLIC LICENSE\nVersion 2.1, February 1999\n"},
    };
    for (const auto& entry : files) {
        QFile file(folder.filePath(QLatin1String(entry.name)));
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(entry.text);
    }
    auto* viewer = new MyLicensesViewer(nullptr, QStringLiteral("Licenses"), QString(),
                                        folder.filePath(QStringLiteral("package.manifest")));
    // The tree fills as the file-system model reads the folders.
    for (int turn = 0; turn < 20; ++turn) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    if (auto* tree = viewer->findChild<QTreeView*>(QStringLiteral("treeView")))
        tree->expandAll();
    return viewer;
}

// One line per window; the PNG takes the entry's name.
const std::vector<Entry>& registry()
{
    static const std::vector<Entry> entries = {
        {"splash", [](Context&) -> QWidget* { return new MyStartSplash(); }},
        {"menu-file", [](Context& c) { return menuOf(c, "menuFiles"); }},
        {"menu-project", [](Context& c) { return menuOf(c, "menuProject"); }},
        {"menu-tools", [](Context& c) { return menuOf(c, "menuTools"); }},
        {"menu-display", [](Context& c) { return menuOf(c, "menuDisplay"); }},
        {"menu-help", [](Context& c) { return menuOf(c, "menuHelp"); }},
        {"menu-support", [](Context& c) { return menuOf(c, "menuSupport"); }},
        {"menu-debug", [](Context& c) { return menuOf(c, "menuDebug"); }},
        {"widget-gallery", [](Context&) { return createWidgetGallery(); }},
        {"open-file", [](Context& c) {
             c.window.on_actionOuvrir_triggered();
             return lastFileDialog(c, QFileDialog::AcceptOpen);
         }},
        {"save-as-file", [](Context& c) {
             c.window.saveAs(true, true);
             return lastFileDialog(c, QFileDialog::AcceptSave);
         }},
        {"open-warnings-box", [](Context& c) { return openWarningsBox(c); }},
        {"regional-settings-language", [](Context& c) { return regionalSettings(c, "tabLang"); }},
        {"regional-settings-time", [](Context& c) { return regionalSettings(c, "tabTime"); }},
        {"regional-settings-dyndns", [](Context& c) { return regionalSettings(c, "tabDynDns"); }},
        {"regional-settings-cloud", [](Context& c) { return regionalSettings(c, "tabCloud"); }},
        {"icons", [](Context&) { return createIconGallery(); }},
        {"tree-kinds", [](Context&) { return createTreeKindsGallery(); }},
        {"mainwindow-trees-expanded", [](Context&) { return mainWindowWithTrees(false); }},
        {"mainwindow-room-selected", [](Context&) { return mainWindowWithTrees(true); }},
        {"search-tab-output", [](Context&) { return mainWindowWithSearchTab(false); }},
        {"search-tab-command", [](Context&) { return mainWindowWithSearchTab(true); }},
        {"status-list", statusList},
        {"status-list-master", statusListMaster},
        {"status-list-modbus", modbusStatusList},
        {"status-network-boxes", statusNetworkBoxes},
        {"system-images", systemImagesByCategory},
        {"port-editor", portEditor},
        {"credential-prompt", [](Context&) -> QWidget* { return new MyCredentialPrompt(nullptr); }},
        {"connection-help-box", [](Context& c) {
             return boxAsked(c, [&c]() {
                 if (auto* help = c.window.findChild<QAction*>(QStringLiteral("actionHow_to_connect")))
                     help->trigger();
             });
         }},
        {"unsupported-master-box", unsupportedMasterBox},
        {"read-application", readApplication},
        {"voken-font-checker", vokenFontChecker},
        {"send-dialog-transfer", sendDialogDuringTransfer},
        {"log-file-dialog-transfer", logFileDialogDuringTransfer},
        {"about-info", [](Context&) { return aboutBox("tabInfo"); }},
        {"about-zorvanis-license", [](Context&) { return aboutBox("tabZvLic"); }},
        {"about-gpl", [](Context&) { return aboutBox("tabGpl"); }},
        {"about-betatest", [](Context&) { return aboutBox("tabBetatest"); }},
        {"version-table", [](Context&) -> QWidget* { return new MyVersionSummaryForm(nullptr); }},
        {"markdown-viewer", markdownViewer},
        {"licenses-viewer", licensesViewer},
    };
    return entries;
}

// A render of one colour shows nothing.
bool isBlank(const QImage& image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

bool save(QWidget& widget, const QString& folder, const QString& name)
{
    widget.show();
    // Menus take the size their entries need only once shown.
    if (qobject_cast<QMenu*>(&widget) != nullptr)
        widget.resize(widget.sizeHint());
    QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (isBlank(image)) {
        std::fprintf(stderr, "%s renders blank\n", qPrintable(name));
        return false;
    }
    if (!image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace screenshots

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir root;
    QIniSettings::setTestRoots(root.filePath(QStringLiteral("docs")), root.filePath(QStringLiteral("prog")),
                               root.filePath(QStringLiteral("config")));
    // The window opens the project named by the program's last argument.
    const QByteArray projectPath = root.filePath(QStringLiteral("screenshots.obx")).toLocal8Bit();
    std::vector<char*> args = {argv[0], const_cast<char*>(projectPath.constData())};
    int appArgc = int(args.size());
    QApplication app(appArgc, args.data());
    // The translations beside the program, copied into the temporary program folder.
    const QDir built(QStringLiteral(AMBERVAULT_TRANSLATIONS_DIR));
    QDir().mkpath(QIniSettings::getTranslationsPath());
    for (const QString& name : built.entryList({QStringLiteral("ambervault_*.qm")}, QDir::Files))
        QFile::copy(built.filePath(name), QDir(QIniSettings::getTranslationsPath()).filePath(name));
    Q_INIT_RESOURCE(ambervault);
    MyStartSplash::setMinimumShowMs(0);

    {
        MyObxManager project;
        TestObxProject::addEveryModule(project);
        TestObxProject::addEverySystemObject(project);
        TestObxProject::addHouseRooms(project);
        // Half of the I/Os in the first room, so selecting it filters the trees.
        const int firstRoom = project.getHouseLayoutRef().getRoomByOffset(
            project.getHouseLayoutRef().getFloorByOffset(0)->getRoomId(), 0)->getRoomId();
        for (QBaseModule* module : project.getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); i += 2) {
                if (QBaseIo* io = module->getIo(i))
                    io->setRoomId(firstRoom);
            }
        }
        TestObxProject::finishAsOpened(project);
        if (!MyObxFileWriter(project).saveObxToDisk(QString::fromLocal8Bit(projectPath), true, true, true)) {
            std::fprintf(stderr, "cannot save the project\n");
            return 1;
        }
    }

    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    // Boxes the window asks while it opens the project are answered and listed,
    // never left waiting for a click nobody makes.
    TestUserQuestion answers;
    answers.install();
    bool ok = true;
    MainWindow window;
    for (const MyUserQuestion::Question& question : answers.asked)
        std::printf("box while opening: %s\n", qPrintable(question.text));
    window.resize(1225, 675);
    ok = screenshots::save(window, out, QStringLiteral("mainwindow")) && ok;

    screenshots::Context context{window, QString::fromLocal8Bit(projectPath), answers};
    for (const screenshots::Entry& entry : screenshots::registry()) {
        std::unique_ptr<QWidget> widget(entry.make(context));
        if (widget == nullptr) {
            std::fprintf(stderr, "%s could not be made\n", entry.name);
            ok = false;
            continue;
        }
        ok = screenshots::save(*widget, out, QString::fromLatin1(entry.name)) && ok;
    }
    return ok ? 0 : 1;
}
