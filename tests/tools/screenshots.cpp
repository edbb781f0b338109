// Saves a project holding every module, system object and the house, opens
// the main window on it and writes mainwindow.png, then one PNG per window of
// the registry below. Exits non-zero when a window fails or renders blank.
//
// Usage: ambervault_screenshots <output folder>   (run offscreen)

#include "support/testwait.h"
#include "app/audio/mystationgroupdialog.h"
#include "app/audio/mywebradioeditorform.h"
#include "app/firmware/myupdaterwindow.h"
#include "app/helpers/myaboutform.h"
#include "app/helpers/mylicensesviewer.h"
#include "app/helpers/myversionsummaryform.h"
#include "app/lcd/myvokenfontcheckerwidget.h"
#include "app/links/condition_form.h"
#include "app/links/linkform.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/mystartsplash.h"
#include "app/master/mydatetimesetup.h"
#include "app/master/myregionalsettingsform.h"
#include "app/modules/mycreatemoduleform.h"
#include "app/objects/ambiance_form.h"
#include "app/links/myanalogfunction.h"
#include "app/objects/memo_form.h"
#include "app/objects/myhousecreationform.h"
#include "app/objects/notificationform.h"
#include "app/objects/zoneform.h"
#include "app/transfer/mycredentialprompt.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/myreadappform.h"
#include "app/transfer/mydldlogfileform.h"
#include "app/transfer/mysendform.h"
#include "app/voice/myvoiceassistantioconfigform.h"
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
#include "app/audio/myamplidialog.h"
#include "app/sensors/xolm05form.h"
#include "app/audio/mystationmanagementdialog.h"
#include "screenshotsmodbus.h"
#include "core/foundation/myatomicfile.h"
#include "support/testfailingdisk.h"
#include "screenshotstempprofiles.h"
#include "app/dmx/dmxdialog.h"
#include "app/dmx/myluxa02form.h"
#include "app/modbus/mymodbusmoduleform.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "app/dmx/myluxa02testdialog.h"
#include "core/io/qdmxio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/objects/qmemoobj.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "core/objects/myroomobject.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myfunctionclass.h"
#include "core/com/myframedec.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mycloudstatuswidget2.h"
#include "gui/status/myipstatuswidget.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/myinputcheckdialog.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include "support/fakemaster.h"
#include "support/icongallery.h"
#include "support/testobxproject.h"
#include "support/testmodbusstatusio.h"
#include "support/testports.h"
#include "support/testtransferdialog.h"
#include "support/testtreatcompc.h"
#include "support/testupdatecheck.h"
#include "support/teststatusios.h"
#include "support/teststatusmaster.h"
#include "support/testuserquestion.h"
#include "support/widgetgallery.h"

#include "screenshotsdmx.h"
#include "screenshotsdoorstation.h"
#include "screenshotsdali.h"
#include "screenshotsfirmware.h"
#include "screenshotsmaster.h"
#include "screenshotsmodules.h"
#include "screenshotssensors.h"
#include "screenshotsinfrared.h"
#include "screenshotsinstaller.h"
#include "screenshotslcdmenus.h"
#include "screenshotspushbuttons.h"
#include "screenshotsimages.h"
#include "screenshotsobjects.h"
#include "screenshotsscreen.h"
#include "screenshotstools.h"
#include "screenshotspcactive.h"
#include "screenshotsscripting.h"
#include "screenshotstempprofiles.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTimeZone>
#include <QTreeWidgetItemIterator>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace screenshots {

// What a window is built from: the open main window and its project file.
struct Context
{
    // The one window that main opens before the first entry runs. Every entry gets the same
    // object, so what an entry adds to its project is still there for the entries after it until
    // something opens the project file again, as openWarningsBox and saveBox do.
    MainWindow& window;
    // The project as main saved it, in main's temporary folder. Helpers also use the folder of
    // this path for their own files (the damaged copy, the licence package, the transfer scenes),
    // so those files go away with the temporary folder.
    QString projectPath;
    // The script answering the window: what it asked is shown in the boxes' entries.
    TestUserQuestion& answers;
};

// One picture to take. make builds the widget and gives up ownership: main holds the result in a
// unique_ptr and deletes it before the next entry runs. The widget must therefore come from the
// heap and have no parent that would delete it as well. A null result is reported as a failure,
// and the run goes on with the next entry.
struct Entry
{
    // Used as the file name of the PNG and in the error lines. Two entries with the same name
    // would write the same file, the later one replacing the earlier. The pointer is kept as it
    // is, so it has to point to text that lasts as long as the table, such as a string literal.
    const char* name;
    // A std::function, so that plain functions such as statusList and lambdas that pass extra
    // arguments both fit in the table.
    std::function<QWidget*(Context&)> make;
};

// A stand-alone copy of one of the window's menus, so its entries and icons show.
QWidget* menuOf(Context& context, const char* name)
{
    // QMenu::addActions shares the actions and does not take them over. The copy can thus be
    // deleted after its picture while the window's own menu keeps its entries. When no menu has
    // the given name, the copy stays empty; the result is not null.
    auto* menu = new QMenu();
    if (auto* source = context.window.findChild<QMenu*>(QLatin1String(name)))
        menu->addActions(source->actions());
    return menu;
}

// The add-module menu opened down the submenus titled path ("" for the menu itself).
QWidget* addModuleMenuOpen(Context& context, const QStringList& path)
{
    // Walks one level down per title. For the path Inputs, Zorvanis line, the first pass moves
    // source to the submenu of Inputs and the second to the submenu of Zorvanis line inside it. An
    // empty path skips the loop and leaves source on the add-module menu itself.
    QMenu* source = context.window.findChild<QMenu*>(QStringLiteral("menuAdd_modules"));
    for (const QString& title : path) {
        // Reset on each level: a title that is not found leaves next null, source becomes null,
        // and the remaining titles walk an empty list. The caller then gets an empty menu rather
        // than the entries of the wrong level.
        QMenu* next = nullptr;
        for (QAction* action : source ? source->actions() : QList<QAction*>()) {
            // The text has to match exactly, including any mnemonic ampersand, so a renamed
            // submenu needs the same change in the registry's path. The walk does not stop at a
            // match: of two entries with the same title, the last one counts.
            if (action->text() == title)
                next = action->menu();
        }
        source = next;
    }
    // The entries go into a fresh menu because main deletes what it gets, and the submenu found
    // above still belongs to the window.
    auto* menu = new QMenu();
    if (source)
        menu->addActions(source->actions());
    return menu;
}

// The regional settings of the window's project, on one of its tabs.
QWidget* regionalSettings(Context& context, const char* tab)
{
    // The machine's own locale here is C, which no translation offers.
    context.window.getSettings().setLocale(QLocale(QLocale::English));
    // Built after the locale was set above, and directly on the parameters, settings and project
    // of the shared window. It works on the live objects, not on a project of its own.
    auto* dialog = new MyRegionalSettingsForm(nullptr, context.window.getObxManager()->getParamGlobal(),
                                              context.window.getSettings(), *context.window.getObxManager());
    // Both the tab widget and the page are looked up by object name, so the tab argument has to be
    // the name of the page, such as tabTime, and not its visible title.
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentWidget(dialog->findChild<QWidget*>(QLatin1String(tab)));
    return dialog;
}

// Stored values the lists lack: a zone the masters' list does not offer, a
// language without a translation and a city outside the table.
QWidget* regionalSettingsKeptValues(Context& context, const char* tab)
{
    // A reference to the project's live parameters: each set call below changes the shared project
    // until the copy taken on the next line is assigned back.
    MyParamGlobal& global = context.window.getObxManager()->getParamGlobal();
    // A full copy by value, taken before the first change. Holding a reference here would restore
    // nothing, as it would follow the changes.
    const MyParamGlobal kept = global;
    // The time settings are changed on a local copy, so the new zone reaches the project only
    // through setNtpInfo below.
    MyNtpInfo ntp = global.getNtpInfo();
    ntp.setTimeZone(QByteArrayLiteral("Europe/Kyiv"));
    global.setNtpInfo(ntp);
    global.setLanguage(QLocale::Polish);
    global.setCityId(60000);
    // The dialog has to be built between the changes and the restoring. The picture itself is
    // taken later, by save, when the project already has its old values again, so it shows what
    // the dialog took over while it was built.
    QWidget* dialog = regionalSettings(context, tab);
    global = kept;
    return dialog;
}

// The station group dialog on a few stations, two groups, one expanded.
QWidget* stationGroupShot(Context& context)
{
    // The tables belong to the shared project, so the stations and groups added here stay after
    // the dialog is closed.
    MyGlobalData& global = context.window.getObxManager()->getGlobalData();
    // Filled only when there is no station at all. A second call, or an entry run after another
    // one that added stations, shows those already there instead of adding the same names again.
    if (global.getStationCount() == 0) {
        // addStation returns the id by which a station joins a group. The ids of the first two are
        // kept for the Morning group; Talk joins no group, so its id is dropped, and Kitchen is
        // left empty.
        const int one = global.addStation(QStringLiteral("Radio One"), 98.2);
        const int jazz = global.addStation(QStringLiteral("Jazz FM"), 101.7);
        global.addStation(QStringLiteral("Talk"), 88.0);
        const int morning = global.addStationGroup(QStringLiteral("Morning"));
        global.addStationGroup(QStringLiteral("Kitchen"));
        global.addStationToStationGroup(morning, one);
        global.addStationToStationGroup(morning, jazz);
    }
    // Made after the tables are filled, so that the groups are there when the dialog is built and
    // the expanding below has rows to open.
    auto* dialog = new MyStationGroupDialog(context.window.getObxManager(), nullptr);
    if (auto* groups = dialog->findChild<QTreeView*>(QStringLiteral("treeViewGroups")))
        groups->expandAll();
    return dialog;
}

// The webradio editor with its first webradio selected, cover shown.
QWidget* webradioEditorShot(Context& context)
{
    MyGlobalData& global = context.window.getObxManager()->getGlobalData();
    // As with the stations, the list is filled only when it is empty, so a second call does not
    // add the two webradios again.
    if (global.getWebradios().isEmpty()) {
        // A colour gradient drawn in memory, so no image file is needed. With x and y running from
        // 0 to 127, red is 2 * x and blue is 2 * y, at most 254, which stays inside the 0 to 255
        // range of a colour channel.
        QImage cover(128, 128, QImage::Format_RGB32);
        for (int y = 0; y < cover.height(); ++y)
            for (int x = 0; x < cover.width(); ++x)
                cover.setPixel(x, y, qRgb(2 * x, 60, 2 * y));
        QByteArray png;
        // The buffer writes into png and has to be open before the image is saved to it. From then
        // on png holds a complete PNG file in memory, which both webradios use as their cover.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        cover.save(&buffer, "PNG");
        for (const char* name : {"Jazz Radio", "News 24"}) {
            // A reference-counted pointer: the item stays alive for as long as one holder is left,
            // so the local radio can go out of scope at the end of each turn.
            QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem);
            radio->setName(QString::fromLatin1(name));
            const QString path = QString::fromLatin1(name).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
            radio->setUrl(QUrl(QStringLiteral("http://radio.example/") + path));
            radio->setPngArtCover(png, false);
            global.addWebradio(radio);
        }
    }
    auto* editor = new MyWebradioEditorForm(nullptr, context.window.getObxManager());
    if (auto* list = editor->findChild<QListWidget*>(QStringLiteral("lvWebradio")))
        list->setCurrentRow(1);
    return editor;
}

// The file dialog of the last file question the window asked.
QWidget* lastFileDialog(Context& context, QFileDialog::AcceptMode mode)
{
    // The window's file questions go to the scripted answers, which record them instead of showing
    // a dialog. With no recorded question there is nothing to rebuild, and the null result makes
    // main report the entry.
    if (context.answers.filesAsked.isEmpty())
        return nullptr;
    // Only the last question counts, so a caller that needs the question of its own action has to
    // empty filesAsked first, as the save-as-file entry does.
    const MyUserQuestion::FileQuestion question = context.answers.filesAsked.last();
    auto* dialog = new QFileDialog(nullptr, question.title, question.directory, question.filter);
    // Qt's own dialog is made of widgets that grab() can render. A dialog of the platform is drawn
    // outside Qt and would leave nothing to take a picture of.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->resize(820, 460);
    return dialog;
}

// The box the window shows when a project file cannot be read: a copy of the
// project whose file-version line is damaged is opened, then the project again.
QWidget* openWarningsBox(Context& context)
{
    // The project file is read whole and only a changed copy is written, so the project named by
    // projectPath stays readable for the opening at the end and for later entries.
    QFile source(context.projectPath);
    if (!source.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray file = source.readAll();
    // Finds the first line that follows the row of stars. For a text that starts with *****, CRLF,
    // 12, CRLF, the inner search gives 0, the line end is at 5 and start is 7, just behind the two
    // characters of that line end.
    const int start = file.indexOf("\r\n", file.indexOf("*****")) + 2;
    // Replaces the text from start up to the next line end but not the line end itself. In the
    // example above that is the 2 characters at 7 and 8, so only this line changes and the lines
    // after it keep their order.
    file.replace(start, file.indexOf("\r\n", start) - start, "garbage");
    const QString damaged = QFileInfo(context.projectPath).absolutePath() + QStringLiteral("/damaged.obx");
    QFile copy(damaged);
    // A short write counts as a failure too: a copy cut off at the end could bring up another
    // message than the one wanted.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(file) != file.size())
        return nullptr;
    // Closing writes out what QFile still buffers. The window opens the file by its name next and
    // has to find all the bytes there.
    copy.close();
    // Emptied so that the search below sees only the questions asked from here on, not boxes
    // recorded by earlier entries.
    context.answers.asked.clear();
    // Changes the earlier shots made are dropped: the project is opened again below.
    if (context.window.getObxManager()->isModified())
        context.answers.addAnswer(MyUserQuestion::No);
    context.window.openObxFile(damaged);
    // Copied before the real project is opened again, as that opening may record questions of its
    // own and they must not mix with those of the damaged file.
    const QList<MyUserQuestion::Question> asked = context.answers.asked;
    context.window.openObxFile(context.projectPath);
    // Takes the first box that has both the warning icon and a detailed text. Other questions
    // asked on the way, such as one about unsaved changes, are passed over unless they have both
    // as well.
    const auto warnings = std::find_if(asked.cbegin(), asked.cend(), [](const MyUserQuestion::Question& question) {
        return question.icon == MyUserQuestion::IconWarning && !question.detailedText.isEmpty();
    });
    // The recorded question is turned back into a message box for the picture. If no such box was
    // asked, the null result makes main report the entry as failed.
    return warnings == asked.cend() ? nullptr : MyMessageBoxQuestion::createBox(*warnings);
}

// The box of a Save that meets another writer's file (changedOnDisk) or a
// disk that does not sync; the project is opened again afterwards.
QWidget* saveBox(Context& context, bool changedOnDisk)
{
    // The list is emptied first, so that the box picked at the end can only come from this save.
    context.answers.asked.clear();
    // Marks the project as changed so that there is something to save. The same mark is why a No
    // is added before the project is opened again below: it answers the question about the unsaved
    // changes.
    context.window.getObxManager()->setModified(true);
    if (changedOnDisk) {
        QFile file(context.projectPath);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        // Writes back the very bytes just read. What the save then meets is a file that was
        // written again, not one with other content, and opening the project afterwards gives the
        // same data as before.
        if (!MyAtomicFile::writeFile(context.projectPath, file.readAll()))
            return nullptr;
        // Has to be queued before save() is called, since the box is answered while save() runs.
        context.answers.addAnswer(MyUserQuestion::Cancel);
        context.window.save();
    } else {
        // The check before saving offers to clear its report, then to save despite what it finds.
        context.answers.addAnswer(MyUserQuestion::Yes);
        context.answers.addAnswer(MyUserQuestion::Yes);
        // The simulated disk error lasts as long as this object. It covers the save on the next
        // line and ends with the block, before the project is read again from the same disk.
        const TestFailingDisk disk(TestFailingDisk::Sync, EIO);
        context.window.save();
    }
    // Copied before the project is opened again, because that opening can add questions to the
    // live list.
    const QList<MyUserQuestion::Question> asked = context.answers.asked;
    // Queued for the question about the changes that were not saved; the changes are dropped on
    // purpose, so the next entry starts from the saved project.
    context.answers.addAnswer(MyUserQuestion::No);
    context.window.openObxFile(context.projectPath);
    // The icon tells the two cases apart: a file changed by another writer brings a warning, a
    // failed save a critical box.
    const MyUserQuestion::Icon icon = changedOnDisk ? MyUserQuestion::IconWarning : MyUserQuestion::IconCritical;
    // The last box of that kind: the check before saving may ask its own first.
    const auto box = std::find_if(asked.crbegin(), asked.crend(),
                                  [icon](const MyUserQuestion::Question& question) { return question.icon == icon; });
    return box == asked.crend() ? nullptr : MyMessageBoxQuestion::createBox(*box);
}

// Another main window on the project, with the input and output trees
// wholly expanded; with a room, the first room of the house is selected and
// filters them.
QWidget* mainWindowWithTrees(bool roomSelected)
{
    // A window of its own, which opens the project named by the program's last argument just as
    // the shared one does. Filtering and expanding here leave the window in Context as it was, and
    // main deletes this one after its picture.
    auto* window = new MainWindow();
    window->resize(1225, 900);
    auto* rooms = window->findChild<MyTreeWidget*>(QStringLiteral("roomTree"));
    // Expanded so that every floor and room of the house shows in the first column.
    rooms->expandAll();
    if (roomSelected) {
        QTreeWidgetItem* house = rooms->topLevelItem(0);
        // The tree is nested as house, floor, room, so the first room is child 0 of child 0 of the
        // top item. The count is checked before the floor is used; a floor without rooms gives a
        // null room, which the next check catches.
        QTreeWidgetItem* room = house && house->childCount() > 0 ? house->child(0)->child(0) : nullptr;
        MyRoomObject* object = nullptr;
        // Without a room, or with an item that holds no room object, the window is returned
        // unfiltered, and the picture is still taken. The null test comes first because the item's
        // data is read right after it.
        if (!room || !room->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&object))
            return window;
        // Selecting the item only marks the row here; the filter itself is set by the call below
        // it.
        rooms->setCurrentItem(room);
        window->setRoomFilter(quint32(object->getRoomId()));
        // The trees are drawn again with the filter set, and only then expanded below: expandAll
        // acts on the items present at that moment, so expanding first would be lost on rows built
        // anew.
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
    // The links, group and atmosphere added below go into this window's own project, so they
    // disappear with it and do not show up in the entries that use the shared window.
    auto* window = new MainWindow();
    window->resize(1225, 900);
    MyObxManager& project = *window->getObxManager();
    const QList<QBaseModule*> relays = project.getModuleListByModType(QBaseModuleDefs::ModuleType(6));
    const QList<QBaseModule*> buttons = project.getModuleListByModType(QBaseModuleDefs::ModuleType(2));
    // value(0) gives null for an empty list, where first() would not be allowed. This lets one
    // check below cover all three things the picture needs.
    QHorlObj* clock = project.getClockList().value(0);
    // If the project lacks a relay module, a push-button module or a clock, the plain window is
    // returned without a search tab.
    if (relays.isEmpty() || buttons.isEmpty() || !clock)
        return window;
    QBaseIo* output = relays.first()->getIo(0);
    const QBaseLinkDefs::EnumCommand action = command ? QBaseLinkDefs::CMDMAINT : QBaseLinkDefs::CMDONOFF;
    // Button 0 is linked to output 0 and button 1 to output 1. A search on output 0 therefore
    // finds button 0 and the clock below, while a search by command can find all three links, as
    // they share the same action.
    for (int i = 0; i < 2; ++i) {
        QBaseIo* button = buttons.first()->getIo(i);
        // The link is null when none can be made for the pair, and is then left out. Otherwise the
        // action is set first and the link is put into the button's own list; creating it does not
        // do that.
        if (QBaseLink* link = project.CreateNewLinkItem(button, relays.first()->getIo(i))) {
            link->setAction(action);
            button->addLink(link);
        }
    }
    if (QBaseLink* link = project.CreateNewLinkItem(clock, output)) {
        link->setAction(action);
        clock->addLink(link);
    }
    // The group holds the same output as the links, so the output is used in more than one kind of
    // object and the search has something of each to list.
    QMemoObj* group = project.createNewMemo(QMemoObj::MemoMixed);
    group->setName(QStringLiteral("Living room lights"));
    group->addIo(output);
    auto* atmosphere = new QAmbGroupObj();
    atmosphere->setName(QStringLiteral("Evening"));
    // The atmosphere is made by hand and not by the project, so it has to be put into the
    // project's list to be part of it.
    project.getAmbGroupList().append(atmosphere);
    atmosphere->addIoInList(output);
    // The objects above were added to the project behind the window's back; drawing the trees
    // again makes it show them before the search tab is opened.
    window->drawTrees(0, 0);
    if (command) {
        window->showSearchWidgetForCommand(QBaseLinkDefs::CMDMAINT);
    } else {
        QNodeData node(QNodeData::NodeOutput, output, QNodeData::ExtraNone);
        window->showSearchWidgetForData(&node, false);
    }
    // The three widths add up to 1225, the width the window was given above, so the columns fill
    // it without being scaled: 450 + 400 + 375.
    if (auto* columns = window->findChild<QSplitter*>(QStringLiteral("splitter")))
        columns->setSizes({450, 400, 375});
    return window;
}

// A status list over objects, refreshed, shown and sized to its boxes; it owns
// the project its objects live in.
QWidget* shownStatusList(MyObxManager* project, QList<MyZvIoObject*>& objects, int width = 560)
{
    // Built on the caller's list of objects; the callers fill it completely before they come here.
    auto* list = new MyStatusListWidget(nullptr, objects);
    // From here on the project is a child of the widget. Qt deletes children only after the
    // widget's own destructor has run, so the I/Os outlive the code of the list that uses them.
    project->setParent(list);
    list->refresh();
    // A size change climbs one level of boxes per turn of the event loop.
    list->show();
    // Eight turns allow a change of size to climb through as many nested levels. With fewer,
    // sizeHint() below could still give a height from before the boxes had settled.
    for (int turn = 0; turn < 8; ++turn)
        QApplication::processEvents();
    auto* content = list->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
    // The height follows the content, with 40 pixels to spare for the frame around it, so all the
    // boxes fit without scrolling. It has to be read after the turns above.
    list->resize(width, content->sizeHint().height() + 40);
    return list;
}

// A status list over one I/O of every kind it shows, each with a pushed value.
// The list owns the project its I/Os live in.
QWidget* statusList(Context&)
{
    // A project apart from the window's, so that the I/Os and their pushed values do not reach the
    // other entries.
    auto* project = new MyObxManager();
    QList<MyZvIoObject*> objects;
    // Counts up by one per object, so no two in this project share a serial number. The first gets
    // 1.
    quint32 serial = 1;
    for (QBaseIoDefs::TypeIo type : TestStatusIos::handledTypes()) {
        QBaseIo* io = TestStatusIos::addIo(*project, type, serial++);
        // The value is pushed before the list is made and refreshed, so each box has something to
        // show from the start.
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
    // A second clock besides the one of the loop. After the loop serial holds the first number not
    // used yet, so this clock does not clash with the objects before it.
    QHorlObj* sunset = TestStatusMaster::addClock(*project, MyZvEnum::ClockSunset, int(serial));
    // Starts from the same sample value as the other clock and changes only the offset, so the two
    // boxes differ by the shift alone.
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
    // A plain host for the two boxes, which are its children and are deleted with it. Nothing here
    // is connected to a master: all values are set by hand.
    auto* widget = new QWidget();
    widget->setAutoFillBackground(true);
    auto* grid = new QGridLayout(widget);
    auto* ip = new MyIpStatusWidget(widget);
    // The twelve hex digits give the six bytes of a MAC address. fromHex skips characters that are
    // not hex digits, so a typing error here would shorten the address rather than fail.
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
    // The row and the buttons are switched on one by one, because the picture should hold every
    // part the box can show.
    ip->setShowDhcpServerLabel(true);
    ip->setShowDhcpServerPb(true);
    ip->setShowSetAsConfigPb(true);
    grid->addWidget(ip, 0, 0);
    auto* cloud = new MyCloudStatusWidget2(widget);
    cloud->setCloudStatus(TestStatusMaster::sampleValue(QBaseIoDefs::TypeVirtualCloudIo).value<MyCloudStatus>());
    // Aligned to the top so that the smaller Cloud box keeps its own height. Without it the grid
    // would stretch the box to the height of the IP box beside it.
    grid->addWidget(cloud, 0, 1, Qt::AlignTop);
    widget->resize(widget->sizeHint());
    return widget;
}

// The status list of a generic Modbus device whose relay broadcasts its
// working values: the relay, register and script tables share one box.
QWidget* modbusStatusList(Context&)
{
    auto* project = new MyObxManager();
    // The sample items are given to the relay when it is made, before its state is pushed and
    // before the list is built on it.
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(*project, TestModbusStatusIo::sampleItems());
    TestStatusIos::push(*project, *relay, QVariant(true));
    QList<MyZvIoObject*> objects{relay};
    // Wider than the default of 560, since the tables sit in one box and need room for their
    // columns.
    return shownStatusList(project, objects, 880);
}

// The system images drawn for the images database, one row per category:
// its first colour pictures (touch screen or colour LCD) and monochrome ones.
QWidget* systemImagesByCategory(Context&)
{
    // The folder is deleted when this function returns. That works because each label gets a
    // pixmap with the pixels already loaded; a widget that read the files later would find
    // nothing.
    QTemporaryDir img;
    QString error;
    if (!img.isValid() || !MySystemImagesGenerator::writeSystemImages(img.path(), error))
        return nullptr;
    // Keeps the categories in the order in which the picture list first names them. The two hashes
    // below have no order of their own, so the rows are laid out from this list.
    QStringList categories;
    QHash<QString, QList<MySystemImagesGenerator::Picture>> colour;
    QHash<QString, QList<MySystemImagesGenerator::Picture>> monochrome;
    QSet<QString> shown;
    for (const MySystemImagesGenerator::Picture& picture : MySystemImagesGenerator::pictureList()) {
        // Done before the check for pictures already shown, so a category gets its row even when
        // all its pictures are skipped as repeats.
        if (!categories.contains(picture.category))
            categories.append(picture.category);
        // One picture per name and kind: the layouts only change its size.
        const bool mono = picture.style == MySystemImagesGenerator::Style::Monochrome;
        // Compares the bare file name without its folder. The same picture present in several
        // layout folders has the same name there, so only the first one is taken.
        if (shown.contains(QFileInfo(picture.relativePath).fileName()))
            continue;
        shown.insert(QFileInfo(picture.relativePath).fileName());
        auto& row = mono ? monochrome[picture.category] : colour[picture.category];
        // At most 3 monochrome and 6 colour pictures are kept per category, which limits a row to
        // 9 pictures behind its name. Further ones still count as shown but are not added.
        if (row.size() < (mono ? 3 : 6))
            row.append(picture);
    }
    auto* widget = new QWidget();
    widget->setAutoFillBackground(true);
    auto* grid = new QGridLayout(widget);
    for (int line = 0; line < categories.size(); ++line) {
        const QString& category = categories.at(line);
        grid->addWidget(new QLabel(category), line, 0);
        // Column 0 holds the name of the category, so the pictures start at 1. Colour pictures
        // come first and the monochrome ones follow directly, without a gap when there are fewer
        // than 6.
        int column = 1;
        for (const auto& picture : colour.value(category) + monochrome.value(category)) {
            // Made without a parent; adding it to the grid below gives it to the host widget,
            // which then deletes it.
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
    // Static so that the list is still there after this function returns, while the editor made on
    // it is being shown.
    static QList<MyZvComDevice> scanned;
    // Since the list survives from call to call, it is emptied first; otherwise a second call
    // would offer the two ports twice.
    scanned.clear();
    for (const char* url : {"ws://192.168.1.20:17481", "wss://192.168.1.21:17483"}) {
        MyZvComDevice port;
        port.setUrl(QUrl(QLatin1String(url)), MyZvComDevice::TargetLan, true);
        scanned.append(port);
    }
    MyZvComDevice current;
    // The port has two addresses, one for the local network and one from outside. Each call names
    // its target, so the second does not stand for the first.
    current.setUrl(QUrl(QStringLiteral("ws://192.168.1.10:17481")), MyZvComDevice::TargetLan, true);
    current.setUrl(QUrl(QStringLiteral("wss://home.example.org:17483")), MyZvComDevice::TargetWan, true);
    current.setSerial(0x54000123);
    current.setModType(MyZvComDevice::MODXJERV04);
    // Gets both the ports found by the search and the current one, which is not among them.
    return new MyCustomPortEditor(nullptr, {}, scanned, current);
}

// The box the window's last question showed, after run asked it.
QWidget* boxAsked(Context& context, const std::function<void()>& run)
{
    // Emptied before run is called, so a box recorded earlier cannot be taken for the one run
    // brings up. If run asks several questions, the last one is shown; if it asks none, the result
    // is null and the entry counts as failed.
    context.answers.asked.clear();
    run();
    return context.answers.asked.isEmpty() ? nullptr : MyMessageBoxQuestion::createBox(context.answers.asked.last());
}

// A generic Modbus device under a Modbus interface of the first master,
// opened on its analogue input, whose scale block shows under the kinds.
QWidget* modbusDevice(Context& context)
{
    MyObxManager* project = context.window.getObxManager();
    // The interface needs a master to hang under. Without one there is no picture to take, and
    // nothing has been added to the project yet.
    MyBaseJervNgModule* master = project->getMainMaster();
    if (!master)
        return nullptr;
    auto* ramq = new MyRamq02Module(0x61000F01, QVersionNumber(5));
    // Added to the project first and then placed under the master. The device below goes the same
    // way, which gives the chain master, interface, device. All of it stays in the shared project
    // after the form is closed.
    project->addModule(ramq);
    ramq->assignNewParentModule(master);
    auto* device = new MyGenModbusModule(0xF1000F01, QVersionNumber(1));
    device->setModuleName(QStringLiteral("Heat pump"));
    device->setSlaveId(12);
    MyModbusComConfigItem serial;
    serial.setComConfig(MyModbusSlaveSerialConfigItem());
    // The link settings are prepared in a local item and handed to the device's parameters as a
    // whole, before the form reads them.
    device->getParam()->setComCfg(serial);
    project->addModule(device);
    ramq->addChildModule(device);
    // The serial number is asked for again for each I/O, so the relay output and the analogue
    // input get numbers of their own.
    device->createDynamicIo(QBaseIoDefs::TypeTorIo, device->getNextIoSerial())->setIoName(QStringLiteral("Pump"));
    // createDynamicIo returns the general type, while the scale and its levels belong to the
    // analogue class. The cast relies on TypeAnalogInputIo giving an object of that class for this
    // kind of device.
    auto* level = dynamic_cast<MyAnalogInModbusIo*>(
        device->createDynamicIo(QBaseIoDefs::TypeAnalogInputIo, device->getNextIoSerial()));
    level->setIoName(QStringLiteral("Water pressure"));
    // Sets up a scale from 0 to 4 bar. The levels 1 and 3 set further down split it into three
    // ranges, named in rising order: warning below, normal in the middle, critical above.
    level->setMin(0);
    level->setMax(4);
    level->setUnit(QStringLiteral("bar"));
    level->setLevels(1, 3, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeCritical);
    // A task manager of its own, linked to the project, never connected; it goes with the dialog.
    auto* manager = new MyTreatComPc(context.window.getSettings(), project);
    auto* form = new MyModbusModuleForm(nullptr, device, manager, level);
    // Possible only now, because the form takes the task manager in its constructor. As a child it
    // is deleted after the form's own destructor has run.
    manager->setParent(form);
    return form;
}

// The box of a master's session lost once opened: the lines of the masters
// lost together are gathered for a moment, then told in one box.
QWidget* connectionLostBox(Context& context)
{
    // A reference to the window's own table, one task manager per master. An empty table means
    // there is no session to lose.
    const QHash<quint32, MyTreatComPc*>& managers = context.window.getTaskManagers();
    if (managers.isEmpty())
        return nullptr;
    // The hash has no fixed order, so this is any one of the managers; the box does not depend on
    // which.
    MyTreatComPc* manager = managers.cbegin().value();
    return boxAsked(context, [&context, manager]() {
        // The two signals are sent by hand, without a connection. Opened has to come before
        // closed, since the box is about a session that was open; a closing alone would be a
        // connection that never came up.
        emit manager->connectStateChanged(true, MyZvFtdi::SessionOpened, QString());
        emit manager->connectStateChanged(false, MyZvFtdi::SessionClosed,
                                          QStringLiteral("ERROR: Connection closed by the master."));
        QElapsedTimer waited;
        waited.start();
        // The box comes from a delay inside the window, so the event loop has to run: qWait keeps
        // it going in steps of 20 ms. After 2 seconds without a box the loop ends, boxAsked finds
        // no question and returns null.
        while (context.answers.asked.isEmpty() && waited.elapsed() < 2000)
            QTest::qWait(20);
    });
}

// The font tool of a colour LCD push button behind a fake master, after a
// check of its medium font (in its flash) and of its big font (not written).
QWidget* vokenFontChecker(Context& context)
{
    const quint32 address = 0x29000001;
    // The fake master, the task manager and the module are held by unique_ptr until the tool
    // exists, so every early return below frees them, in reverse order: module, manager, master.
    auto master = std::make_unique<FakeMaster>();
    auto manager = std::make_unique<MyTreatComPc>(context.window.getSettings(), nullptr);
    auto module = std::make_unique<QJalen02Module>(address, QVersionNumber(1, 0));
    // A reference into the fake master, used below to put a font into the flash of the emulated
    // module. The address is the same as that of the module object, so both stand for one device.
    FakeMaster::EmulatedModule& emulated = master->addModule(address, 4);
    // Retries after 2 ms, which keeps the waits against a master in the same program short.
    manager->setRetryTickMs(2);
    // Has to succeed before the address is asked for below, as the fake master's port is known
    // only once it listens.
    if (!master->listen())
        return nullptr;
    MyZvComDevice device;
    device.setUrl(master->tcpUrl(), MyZvComDevice::TargetLan, true);
    // A plain pointer for the lambda and the tool. It stays valid after manager gives up ownership
    // further down, because the object itself does not move.
    MyTreatComPc* link = manager.get();
    // Joining only starts the session, so it is followed by a wait of up to 5 seconds until the
    // session is open. The tool needs an open session to ask the module for its checksums.
    if (!manager->joinUrl(device)
        || !waitForTreatComPc([link] { return link->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return nullptr;
    // Both fonts get a file on the computer, but only the medium one is also put into the flash.
    // One check therefore finds equal data and the other finds a font that was not written.
    for (const MyFontManager::FontSize size : {MyFontManager::FontMedium, MyFontManager::FontBig}) {
        QFile file(MyFontManager::getFontFilename(MyFontManager::CodePage1252, size, QBaseModuleDefs::XJALEN02));
        QByteArray font(4096, '\0');
        // A pattern instead of a real font. Only the low byte of each sum is kept, so at i = 37
        // the product 259 counts as 3. Adding the size makes the two fonts differ from each other.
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
        // Starts the check, which then runs through the event loop. The wait after it ends when
        // the button is enabled again, so it relies on the click having disabled the button;
        // otherwise it would end at once, before the result is shown.
        check->click();
        if (!waitForTreatComPc([check] { return check->isEnabled(); }, 5000))
            return nullptr;
    }
    // The task manager, the master and the module go with the tool, after it.
    master->setParent(tool.get());
    // release() takes the manager out of its unique_ptr at the same moment as it becomes a child
    // of the tool. Each object must have exactly one owner when this function returns, or it would
    // be deleted twice.
    manager.release()->setParent(tool.get());
    master.release();
    QBaseModule* owned = module.release();
    // The module is deleted from a handler and not as a child. Qt sends destroyed from the base
    // destructors, so the tool's own destructor has already run and no longer needs the module.
    QObject::connect(tool.get(), &QObject::destroyed, [owned] { delete owned; });
    return tool.release();
}

// The read dialog of a master of version 28.13 during its file transfer, its
// bar at 40 %: the fake master serves no file, so the transfer stays open.
QWidget* readApplication(Context& context)
{
    const quint32 address = 0x54000123;
    auto master = std::make_unique<FakeMaster>();
    // The same address is given to the device below, so the master that answers is the one the
    // session expects.
    master->setAbsoluteAddress(address);
    // The version text has to be set before the session is opened, as it is part of what the
    // master tells about itself.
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
    // Waits until the dialog has asked for the application, the step that stays open here. If it
    // is not reached within 5 seconds, there is no picture of a transfer to take.
    if (!waitForTreatComPc([form] { return form->getStep() == MyReadAppForm::StepApplicationAsked; }, 5000))
        return nullptr;
    // Reports progress by hand: 2 MiB of 5 MiB, which is the 40 % the bar shows. It comes after
    // the wait, so the dialog is already in its transfer step.
    form->cb_fileManager_progress(2 * 1024 * 1024, 5 * 1024 * 1024);
    // The project, the task manager and the master go with the dialog, after it.
    project->setParent(form);
    master->setParent(form);
    manager.release()->setParent(form);
    master.release();
    return dialog.release();
}

// The clock dialog once a fake master synchronised in Tokyo has answered its
// read; refused, after Apply, the master answering with another address.
QWidget* dateTimeSetup(Context& context, bool refused)
{
    // The three unique_ptr objects in this function free what was built when a step fails. On
    // success the master and the task manager are handed to the dialog at the end.
    auto master = std::make_unique<FakeMaster>();
    master->setAbsoluteAddress(0x52000456);
    MyNtpInfo reported;
    reported.setTimeZone("Asia/Tokyo");
    reported.setSynchronized(true);
    reported.setServerList({QStringLiteral("0.pool.ntp.org"), QStringLiteral("1.pool.ntp.org")});
    // The time is given in the same zone as the one reported above, so 09:26:53 is the wall clock
    // in Tokyo and does not depend on the zone of the computer running this.
    reported.setDateTime(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), QTimeZone("Asia/Tokyo")));
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    // The stream version fixes the byte layout of the record. Without it the layout would follow
    // the Qt version in use, and a reader that expects this version could misread the fields.
    out.setVersion(QDataStream::Qt_5_15);
    out << reported;
    master->setNtpRecord(record);
    auto manager = std::make_unique<MyTreatComPc>(context.window.getSettings(), nullptr);
    manager->setRetryTickMs(2);
    if (!master->listen())
        return nullptr;
    MyZvComDevice device;
    device.setUrl(master->tcpUrl(), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV02);
    // When the refusal is wanted, the device is given another serial than the address of the fake
    // master, 0x52000123 against 0x52000456. In the other case both are 0x52000456 and the answers
    // match.
    device.setSerial(refused ? 0x52000123 : 0x52000456);
    MyTreatComPc* link = manager.get();
    if (!manager->joinUrl(device)
        || !waitForTreatComPc([link] { return link->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return nullptr;
    // A project of its own in the master's zone: a new one takes the system's,
    // which the masters' list may not hold.
    auto* project = new MyObxManager();
    // Read into a local copy, changed, and written back; the zone has to be in place before the
    // dialog is made on this project.
    MyNtpInfo stored = project->getParamGlobal().getNtpInfo();
    stored.setTimeZone("Asia/Tokyo");
    project->getParamGlobal().setNtpInfo(stored);
    auto dialog = std::make_unique<MyDateTimeSetup>(nullptr, link, *project);
    project->setParent(dialog.get());
    auto* zone = dialog->findChild<QLabel*>(QStringLiteral("labelTzVal"));
    // The label shows a dash until the master's answer is in, so any other text means that the
    // read is complete.
    if (!waitForTreatComPc([zone] { return zone->text() != QStringLiteral("-"); }, 5000))
        return nullptr;
    if (refused) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // Starts the write to the master. Its refusal arrives through the event loop, which runs
        // again in the wait below.
        buttons->button(QDialogButtonBox::Apply)->click();
        // Emptied after the click, so that only a box that comes while waiting for the master's
        // answer ends the wait.
        context.answers.asked.clear();
        if (!waitForTreatComPc([&context] { return !context.answers.asked.isEmpty(); }, 5000))
            return nullptr;
    }
    // The project, the task manager and the master go with the dialog, after it.
    master->setParent(dialog.get());
    manager.release()->setParent(dialog.get());
    master.release();
    return dialog.release();
}

// A master's session to a fake master keeping its files beside the
// screenshots' project, and a small project naming the master saved there;
// everything belongs to the dialog made on it.
struct TransferScene
{
    // Plain pointers, null until openTransferScene sets them. The struct owns nothing itself: it
    // can go out of scope once adoptTransferScene has made the three objects children of a dialog.
    FakeMaster* fake = nullptr;
    MyTreatComPc* manager = nullptr;
    MyObxManager* project = nullptr;
    // The saved project of the scene, which the dialogs open by this name. It lies beside the
    // folder of the fake master, not in it.
    QString path;
};

// Builds the scene step by step and returns false at the first step that fails, so the pointers in
// scene may be used only after a true result. The name has to be different for each entry: it
// gives both the folder of the fake master and the name of the project file.
bool openTransferScene(Context& context, const QString& name, TransferScene& scene)
{
    // sendDialogUntil names the same address for the task manager it gives to the dialog, so the
    // two have to be changed together.
    constexpr quint32 address = 0x54000123;
    // For the name send, in the folder of the screenshots' project, the fake master keeps its
    // files in send, and the project of the scene is saved as send.obx next to it.
    const QString folder = QFileInfo(context.projectPath).dir().filePath(name);
    // The folder has to exist before the log file is created in it further down.
    QDir().mkpath(folder);
    scene.fake = new FakeMaster();
    scene.fake->setAbsoluteAddress(address);
    scene.fake->setApplicationFolder(folder);
    // The value the scenes start with. sendDialogUntil replaces it with 0 when the dialog should
    // get the master's report; the log-file dialogs leave it and send the closing frame
    // themselves.
    scene.fake->setInitReport(-1);
    // Each scene's master at a fixed file-server port of its own, never 17484.
    static std::unique_ptr<TestFixedServerPort> fixedPort;
    // The port object of the previous scene is destroyed before the new one is made. Assigning
    // directly would build the new one while the old one still exists.
    fixedPort.reset();
    fixedPort = std::make_unique<TestFixedServerPort>();
    QFile log(folder + QStringLiteral("/logstatus.db"));
    // Listening comes before the address is asked for below, and the log file is opened here so
    // that both failures leave by the same return.
    if (!scene.fake->listenAsMaster(false) || !log.open(QIODevice::WriteOnly))
        return false;
    // 4096 bytes of filler: the log-file dialogs need a file to fetch from the master, but its
    // content does not show in the pictures.
    log.write(QByteArray(4096, 'l'));
    log.close();
    scene.project = new MyObxManager();
    // The project holds a master with the very address of the fake one, so the two belong
    // together, and one more module so that it is not a master alone.
    scene.project->CreateModuleItem(QBaseModuleDefs::XJERV04, address, QVersionNumber(2));
    scene.project->CreateModuleItem(QBaseModuleDefs::ModuleType(6), 0x06000101, QVersionNumber(2));
    scene.path = folder + QStringLiteral(".obx");
    if (!MyObxFileWriter(*scene.project).saveObxToDisk(scene.path, true, true, true))
        return false;
    // Creating the modules above changed the project. It is marked as unchanged because it was
    // just saved in this state.
    scene.project->setModified(false);
    scene.manager = new MyTreatComPc(context.window.getSettings(), scene.project);
    MyZvComDevice device;
    device.setUrl(scene.fake->tcpUrl(), MyZvComDevice::TargetLan, true);
    // The result is not looked at: a join that fails leads to no open session, so the wait on the
    // next line runs out after 5 seconds and returns false.
    scene.manager->joinUrl(device);
    if (!waitForTreatComPc([&] { return scene.manager->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return false;
    // Tells the task manager which master it is connected to, as the device above was given only
    // an address and no serial.
    scene.manager->setComDeviceSerial(address);
    return true;
}

// Makes the dialog the owner of the scene. It is called once the dialog exists, as the dialog
// needs the task manager in its constructor. Children are deleted in the order they were added, so
// the task manager goes first, then the project it was built on, then the fake master it talks to.
void adoptTransferScene(QWidget* dialog, const TransferScene& scene)
{
    scene.manager->setParent(dialog);
    scene.project->setParent(dialog);
    scene.fake->setParent(dialog);
}

// The send dialog shown until it holds line; with the master's report when succeeds.
QWidget* sendDialogUntil(Context& context, const QString& folder, bool succeeds, const QString& line)
{
    TransferScene scene;
    if (!openTransferScene(context, folder, scene))
        return nullptr;
    // Has to come after openTransferScene, which sets the value without a report, and before the
    // dialog starts the transfer.
    if (succeeds)
        scene.fake->setInitReport(0);
    // The table maps the address of a master to its task manager. Its key is the address that
    // openTransferScene gave to the fake master.
    auto* dialog = new MySendForm(nullptr, {{0x54000123u, scene.manager}}, scene.path);
    adoptTransferScene(dialog, scene);
    dialog->show();
    // line must be written as the dialog shows it, with any leading spaces, as in the call of
    // sendDialogDuringTransfer. If it does not appear within 10 seconds, the dialog is returned
    // all the same and the picture shows how far it got.
    waitForTreatComPc([dialog, line] { return transferLines(*dialog).contains(line); }, 10000);
    return dialog;
}

// The send dialog once the master has loaded the application: the result stays shown.
QWidget* sendDialogSucceeded(Context& context)
{
    // Uses a folder of its own, so it finds no files left by the send scene of the other entry.
    return sendDialogUntil(context, QStringLiteral("send-success"), true, QStringLiteral("File transfered with success."));
}

// The send dialog once the file is stored, while the master configures its modules.
QWidget* sendDialogDuringTransfer(Context& context)
{
    // Stops at this line because the fake master sends no report here, so the dialog goes on
    // waiting while its picture is taken.
    return sendDialogUntil(context, QStringLiteral("send"), false, QStringLiteral("    Configuring modules..."));
}

// The log-file dialog shown on a transfer scene of its own, its fake master
// set up first when asked.
MyDldLogFileForm* openLogFileDialog(Context& context, const QString& name, TransferScene& scene,
                                    const std::function<void(FakeMaster&)>& setUp = {})
{
    if (!openTransferScene(context, name, scene))
        return nullptr;
    // An empty std::function, the default, is skipped; calling it would throw. The set-up runs
    // after the session is open and before the dialog exists, so a fault set here meets the
    // dialog's requests and not the joining.
    if (setUp)
        setUp(*scene.fake);
    auto* dialog = new MyDldLogFileForm(nullptr, scene.manager, scene.path);
    // After this call the dialog owns the fake master and the task manager. The pointers in scene
    // remain usable by the caller as long as the dialog lives.
    adoptTransferScene(dialog, scene);
    dialog->show();
    return dialog;
}

// The log-file dialog once the master reported the end of its initialisation.
QWidget* logFileDialogSucceeded(Context& context)
{
    TransferScene scene;
    MyDldLogFileForm* dialog = openLogFileDialog(context, QStringLiteral("log-success"), scene);
    if (!dialog)
        return nullptr;
    // The end of the initialisation is sent only once the dialog says that it waits for it; sent
    // earlier, the frame would not meet a dialog ready to take it. If the line does not come
    // within 10 seconds, nothing is sent and the dialog is returned as it is.
    if (waitForTreatComPc(
            [dialog] { return transferLines(*dialog).contains(QStringLiteral("Waiting end of initialization...")); },
            10000))
        scene.fake->sendFrameToAll(FakeMaster::masterFrame(47, QByteArray()));
    // Gives the dialog up to 5 seconds to take the frame and write its last line, so the picture
    // shows the result and not the waiting.
    waitForTreatComPc([dialog] { return transferLines(*dialog).contains(QStringLiteral("File transfered with success.")); },
                      5000);
    return dialog;
}

// The log-file dialog while the master has not answered the read yet.
QWidget* logFileDialogDuringTransfer(Context& context)
{
    TransferScene scene;
    MyDldLogFileForm* dialog = openLogFileDialog(context, QStringLiteral("log"), scene, [](FakeMaster& fake) {
        // The fake master drops command 29, so the read gets no answer and the dialog stays in
        // this state for as long as the picture needs.
        fake.setCommandFault(29, FakeMaster::drop());
    });
    if (!dialog)
        return nullptr;
    // Two lines are what the dialog has written by the time it waits for the answer, so reaching
    // this count means the read is on its way.
    waitForTreatComPc([dialog] { return transferLines(*dialog).size() == 2; }, 5000);
    return dialog;
}

// The log-file dialog once the master's connection went while it initialised.
QWidget* logFileDialogLost(Context& context)
{
    TransferScene scene;
    MyDldLogFileForm* dialog = openLogFileDialog(context, QStringLiteral("log-lost"), scene);
    if (!dialog)
        return nullptr;
    // The connection is cut only in the waiting state. Cutting it earlier would show a transfer
    // that failed, which is a different message.
    if (waitForTreatComPc(
            [dialog] { return transferLines(*dialog).contains(QStringLiteral("Waiting end of initialization...")); },
            10000))
        scene.fake->closeAll();
    // A single Close button shows that the dialog has noticed the loss and given up, so this is
    // waited for rather than a line of text.
    waitForTreatComPc([dialog] { return transferButtons(*dialog) == QStringList({QStringLiteral("Close")}); }, 5000);
    return dialog;
}

// The About box on one of its tabs, with the debug and multi-master modes on
// so the status line shows.
QWidget* aboutBox(const char* tab)
{
    auto* about = new MyAboutForm(nullptr);
    // Both modes are set on this box alone and before the tab is chosen, so each of the four About
    // pictures has the same status line.
    about->setDebugMenuOn(true);
    about->setMultimasterModeOn(true);
    if (auto* tabs = about->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentWidget(about->findChild<QWidget*>(QLatin1String(tab)));
    return about;
}

// A Markdown document with a heading, a list, a link and a table, in its own window.
QWidget* markdownViewer(Context&)
{
    // The empty lines separate the heading, the list and the table. Markdown needs them: a table
    // that follows a list item without one would be read as part of that item.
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
    // Creates the package folder and the licenses folder in it with one call, so both exist before
    // the files are written.
    QDir().mkpath(folder.filePath(QStringLiteral("licenses")));
    // The last word of each manifest line is the name of a licence, and the text for it lies under
    // licenses with the same name plus .txt: busybox ends in GPL-2.0-only, which leads to
    // licenses/GPL-2.0-only.txt. A licence added to the manifest needs a file of that name here.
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
        // Writes up to the terminating zero, so the texts must not hold one inside.
        file.write(entry.text);
    }
    auto* viewer = new MyLicensesViewer(nullptr, QStringLiteral("Licenses"), QString(),
                                        folder.filePath(QStringLiteral("package.manifest")));
    // The tree fills as the file-system model reads the folders.
    for (int turn = 0; turn < 20; ++turn) {
        // The folders are read in a thread of their own and the results come back as events. The
        // short sleep lets that thread work and the next call takes its results; the 20 turns last
        // at least 200 ms together.
        QApplication::processEvents();
        QThread::msleep(10);
    }
    // Expands only what the model has loaded so far, which is why it comes after the turns above.
    if (auto* tree = viewer->findChild<QTreeView*>(QStringLiteral("treeView")))
        tree->expandAll();
    return viewer;
}

// The link editor on a new link between the first I/Os of the window's
// project of the two types, opened on the command given; the link goes
// with the dialog.
QWidget* linkEditor(Context& context, int inputType, int outputType, QBaseLinkDefs::EnumCommand command)
{
    MyObxManager* project = context.window.getObxManager();
    // Goes through the modules in project order and through the I/Os of each by index, so the same
    // project gives the same pair each time. Places without an I/O are skipped, and a type not
    // found gives null.
    const auto firstOfType = [project](int type) -> QBaseIo* {
        for (QBaseModule* module : project->getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                QBaseIo* io = module->getIo(i);
                if (io && io->getQBaseIoType() == type)
                    return io;
            }
        }
        return nullptr;
    };
    QBaseIo* input = firstOfType(inputType);
    QBaseIo* output = firstOfType(outputType);
    if (!input || !output)
        return nullptr;
    // The link is not put into the input's list, so the project does not gain a link from this
    // picture and the link has to be deleted by hand below.
    QBaseLink* link = project->CreateNewLinkItem(input, output);
    if (!link)
        return nullptr;
    // Set before the dialog is made, so that it opens on this command.
    link->setAction(command);
    auto* dialog = new link_form(nullptr, link, project);
    // The link lives as long as the dialog.
    auto* owner = new QObject(dialog);
    QObject::connect(owner, &QObject::destroyed, [link]() { delete link; });
    dialog->resize(820, 560);
    return dialog;
}

// The group editor on the window's first group of that type, else on a new one.
QWidget* groupEditor(Context& context, QMemoObj::EnumMemoType type)
{
    // Works on the shared project, so groups made by earlier entries are candidates too.
    MyObxManager* project = context.window.getObxManager();
    for (QMemoObj* memo : project->getMemoList()) {
        if (memo->getMemoType() == type)
            return new Memo_Form(nullptr, project, memo, type);
    }
    // A null group makes the editor start on a new one of the given type, so the entry gives a
    // picture even without such a group.
    return new Memo_Form(nullptr, project, nullptr, type);
}

// An atmosphere of one output of each kind the scene cells show differently,
// with one scene whose items use their value editors.
QAmbScene* sceneOfEveryCell(MyObxManager& project)
{
    // Each call adds another atmosphere named Evening to the project; atmosphereGroupEditor
    // therefore calls it only when there is none.
    auto* group = new QAmbGroupObj();
    group->setName(QStringLiteral("Evening"));
    project.getAmbGroupList().append(group);
    // Remembers which kinds are already in the group, so each kind gives one output only: the
    // first one found in module order.
    QSet<int> kinds;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            // A place without an I/O gets kind 0, which is not in the list of wanted kinds. The
            // pointer is still tested first below because it is used in the same condition.
            const int kind = io ? int(io->getQBaseIoType()) : 0;
            if (io && io->isEnableForAmbiance() && !kinds.contains(kind)
                && QList<int>{1, 3, 5, 6, 18, 25, 46}.contains(kind)) {
                kinds.insert(kind);
                group->addIoInList(io);
            }
        }
    }
    // Made after the outputs are in the group, since the loop below sets one item for each output
    // the scene knows.
    QAmbScene* scene = group->createZv2AmbianceScene();
    scene->setName(QStringLiteral("Movie#night"));
    // The action for each kind, with the same seven keys as the list of wanted kinds above: an
    // output of kind 18 gets action 31. A kind added there needs a pair here as well, or value()
    // returns 0 for it.
    const QHash<int, int> actions{{1, 2}, {3, 5}, {5, 18}, {6, 11}, {18, 31}, {25, 71}, {46, 71}};
    for (int i = 0; i < scene->getAmbianceDataCount(); ++i) {
        MySceneItemData* item = scene->getSceneItemData(i);
        item->setAction(quint8(actions.value(int(scene->getAmbianceOutput(i)->getQBaseIoType()))));
        item->setParam(60, 0);
        item->setParam(30, 1);
        // Every item gets the parameters and the DMX data, whatever its kind, so no case is needed
        // per output. The mask 0x05 has bits 0 and 2 set.
        item->setDmxMask(0x05);
        item->setDmxValue(QByteArray::fromHex("06c8409010"));
    }
    return scene;
}

// Adds a new atmosphere to the shared project and edits its scene, so after this entry the project
// has one atmosphere more.
QWidget* sceneEditor(Context& context)
{
    MyObxManager* project = context.window.getObxManager();
    return new ambiance_form(nullptr, sceneOfEveryCell(*project), project);
}

// Uses the first atmosphere of the project and makes one only if the list is empty. After the
// check the list has at least one element, as first() requires.
QWidget* atmosphereGroupEditor(Context& context)
{
    MyObxManager* project = context.window.getObxManager();
    if (project->getAmbGroupList().isEmpty())
        sceneOfEveryCell(*project);
    return new Memo_Form(nullptr, project, project->getAmbGroupList().first());
}

// Edits the first zone of the project. Without zones it passes null, which is what the
// zone-editor-new entry does on purpose to get an empty form.
QWidget* zoneEditor(Context& context)
{
    MyObxManager* project = context.window.getObxManager();
    // The list is tested first because the first element of an empty list must not be read.
    QZoneObj* zone = project->getZoneList().isEmpty() ? nullptr : *project->getZoneList().cbegin();
    return new ZoneForm(nullptr, project, zone);
}

// The condition editor over the window's project: empty, with one row of
// each kind, or with rows on inputs and outputs that have value editors.
QWidget* conditionEditor(Context& context, int content)
{
    MyObxManager* project = context.window.getObxManager();
    // Stays empty for content 0. For 1 it takes at most the first seven rows of the sample list,
    // and for 2 it is filled by the loop below.
    QList<MyCondition> conditions;
    if (content == 1)
        conditions = TestObxProject::conditionOfEveryKind(*project).mid(0, 7);
    // One row per pair: the type of I/O to look for and the action that brings up its value
    // editor. The table is built for each content but used only for 2.
    const QList<QPair<int, MyCondition::EnumConditionAction>> valueRows = {
        {QBaseIoDefs::TypeTempIo, MyCondition::CondActTempBetween},
        {QBaseIoDefs::TypeDimIo, MyCondition::CondActLevelHigher},
        {QBaseIoDefs::TypeLuxIo, MyCondition::CondActValueBetween},
        {QBaseIoDefs::TypeWindIo, MyCondition::CondActValueHigher},
        {QBaseIoDefs::TypeDmxIo, MyCondition::CondActChannelEqual},
        {QBaseIoDefs::TypeXhumoComboIo, MyCondition::CondActFanValve},
    };
    for (const auto& valueRow : valueRows) {
        // Leaves the loop on its first turn for the other two contents, so their list stays as it
        // was set above.
        if (content != 2)
            break;
        // Looks for the first module with an I/O of the wanted type, adds one row for it and stops
        // at the break below. A type that no module has adds no row and is not an error.
        for (QBaseModule* module : project->getModuleList()) {
            QBaseIo* found = nullptr;
            for (int i = 0; i < module->getNumberOfIo() && !found; ++i) {
                QBaseIo* io = module->getIo(i);
                if (io && int(io->getQBaseIoType()) == valueRow.first)
                    found = io;
            }
            if (!found)
                continue;
            MyCondition condition(found);
            // A reference into condition, so the writes below change the condition itself. They
            // have to be done before it is copied into the list.
            MyCondition::structConditionData& data = condition.getConditionDataRef();
            data.conditionAction = valueRow.second;
            // The same ten bytes serve all six actions; each value editor reads the ones it needs.
            // The data field has to hold at least ten bytes, as std::copy does not check the size
            // of its target.
            const quint8 bytes[10] = {0, 20, 5, 1, 0, 23, 0, 0, 0, 0};
            std::copy(std::begin(bytes), std::end(bytes), data.data);
            conditions << condition;
            break;
        }
    }
    auto* dialog = new condition_form(nullptr, project);
    dialog->addConditions(conditions);
    // The empty editor needs less height: 420 pixels against 760 for the ones with rows.
    dialog->resize(QSize(980, content == 0 ? 420 : 760));
    return dialog;
}

// The analogue function editor on a ramp of the window's project, or on no
// function; the chart lays out its axes over a few event rounds.
QWidget* analogFunctionEditor(Context& context, bool loaded)
{
    MyGlobalData& table = context.window.getObxManager()->getGlobalData();
    // The ramp is added once to the shared project. The second entry, which opens the editor
    // without a function, finds it there and adds nothing.
    if (table.getItemCount(MyGlobalData::TableFunction) == 0) {
        MyFunctionClass ramp;
        ramp.setName(QStringLiteral("Ramp"));
        // Only three points are set by hand: index 0 with 0, index 80 with 40 and index 100 with
        // 100. The line is thus flat up to 80 and steeper behind it. computeTrueValue() comes
        // after the last point and before the function is stored.
        ramp.fillSelectedValueatIndex(0, 0);
        ramp.fillSelectedValueatIndex(80, 40);
        ramp.fillSelectedValueatIndex(100, 100);
        ramp.computeTrueValue();
        table.addFunction(ramp);
    }
    // The pointer leads to the function in the project's table, not to a copy of ramp. Passing
    // null instead opens the editor without a function.
    auto* dialog = new MyAnalogFunction(nullptr, context.window.getObxManager(),
                                        loaded ? table.getFunctionPointerbyOffset(0) : nullptr);
    dialog->resize(1040, 720);
    // Shown already here, although save shows it again, because the chart lays itself out only
    // while it is visible.
    dialog->show();
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    return dialog;
}

// The DMX slave editor on a two-fixture module, on the given tab.
QWidget* luxa02Item(Context& c, int tab)
{
    MyObxManager* project = c.window.getObxManager();
    // value(0) gives null when the project has no such module, and casting null gives null again,
    // so the one check below covers both a missing module and one of another class.
    auto* luxa = dynamic_cast<MyLuxa02Module*>(project->getModuleListByModType(QBaseModuleDefs::XLUXA02).value(0));
    if (!luxa)
        return nullptr;
    // Two fixtures, the shown one moved onto the first to show the clash.
    if (luxa->getNumberOfIo() == 0) {
        // A fixture of type RGB at address 1 takes channels 1 to 3. The second starts at 10, clear
        // of the first, until the form below moves it to 3, where the two share channel 3.
        luxa->addItem(MyZvEnum::DMX_TYPE_RGB, 1)->setIoName(QStringLiteral("Bar lights"));
        luxa->addItem(MyZvEnum::DMX_TYPE_RGBI, 10)->setIoName(QStringLiteral("Stage"));
    }
    // Index 1 is the second fixture, so the module must hold both. The luxa02-test-console entry
    // puts only one into an empty module, which is why the luxa02-item entries stand before it in
    // the registry.
    auto* form = new MyLuxa02Form(nullptr, luxa, dynamic_cast<QDmxIo*>(luxa->getIo(1)), project, nullptr);
    // Changes the address in the form only. Nothing confirms the form, so the module keeps address
    // 10 and the next tab's picture starts from the same state.
    form->findChild<QSpinBox*>(QStringLiteral("sbDmxAddress"))->setValue(3);
    form->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    return form;
}

// The voice-assistant settings of the window's project, with the cloud
// allowed or refused while the dialog reads it.
QWidget* voiceAssistant(Context& context, bool cloudAllowed)
{
    // The setting belongs to the shared project and is changed only while the dialog is built; the
    // old value is kept as a number and put back before the return.
    MyParamGlobal& global = context.window.getObxManager()->getParamGlobal();
    const int stored = global.getCloudAllowed();
    global.setCloudAllowed(cloudAllowed ? 1 : 0);
    auto* dialog = new MyVoiceAssistantIoConfigForm(nullptr, *context.window.getObxManager(),
                                                    Qt::Window | Qt::Dialog);
    // The dialog has read the setting in its constructor, so putting the old value back here does
    // not change what the picture shows.
    global.setCloudAllowed(stored);
    return dialog;
}

// The dialog without its buttons in a plain host dialog, over the I/Os of
// the project's first relay module, as a module dialog's tab shows it.
QWidget* voiceAssistantEmbedded(Context& context)
{
    MyObxManager& project = *context.window.getObxManager();
    MyParamGlobal& global = project.getParamGlobal();
    const int stored = global.getCloudAllowed();
    global.setCloudAllowed(1);
    // Stays empty when the project has no such module; the form is then built over no I/O at all.
    QList<QBaseIo*> ios;
    for (QBaseModule* module : project.getModuleListByModType(QBaseModuleDefs::XMIRE01)) {
        for (int i = 0; i < module->getNumberOfIo(); ++i)
            ios.append(module->getIo(i));
        // Ends the walk after the first module, so the form lists the I/Os of that one only.
        break;
    }
    auto* host = new QDialog();
    host->setWindowTitle(QStringLiteral("XMIRE01"));
    auto* layout = new QVBoxLayout(host);
    // The empty window flags make the form a plain part of the host instead of a window of its
    // own. This is also the variant that gets an explicit list of I/Os.
    layout->addWidget(new MyVoiceAssistantIoConfigForm(host, project, ios, Qt::WindowFlags()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, host);
    layout->addWidget(buttons);
    host->resize(820, 420);
    // Put back once the form has been built with the cloud allowed, as in voiceAssistant.
    global.setCloudAllowed(stored);
    return host;
}

// The tree menu of the first item match accepts in the named tree (with
// select more items of the same kind selected too), copied before it closes;
// every editor and window command is set, so every entry shows.
QWidget* treeMenu(Context& context, const char* treeName, const std::function<bool(const QNodeData&)>& match,
                  int select = 1)
{
    MainWindow& window = context.window;
    // Earlier entries may have added objects to the project, and the items found below must be
    // those of the present state. Drawing has to come before the search, since it can replace the
    // items.
    window.drawTrees(0, 0);
    window.drawHouseLayout();
    // A reference into the window, so these functions stay set after the call. They return false,
    // as an editor that was cancelled would; here they only have to be present, because no entry
    // of the menu is picked.
    MainWindow::TreeEditors& editors = window.getTreeEditors();
    editors.clock = [](QHorlObj*, MyTreatComPc*, const QString&, const QTimeZone&) { return false; };
    editors.periodic = [](QPeriodicObj*) { return false; };
    editors.memo = [](QMemoObj*, int, QMemoObj**) { return false; };
    editors.atmosphere = []() { return false; };
    editors.scene = [](QAmbScene*) { return false; };
    editors.variable = [](QVarObj**) { return false; };
    editors.zone = [](QZoneObj**) { return false; };
    editors.notification = []() { return false; };
    editors.houseLayout = [](MyHouseLayout&) { return false; };
    editors.dmxOutput = [](QDmxIo*, MyTreatComPc*) { return false; };
    editors.luxa02Output = [](MyLuxa02Module*, MyTreatComPc*) { return false; };
    MainWindow::TreeCommands& commands = window.getTreeCommands();
    for (auto* command : {&commands.edit, &commands.editModuleSettings, &commands.search, &commands.searchModule,
                          &commands.jumpToNode, &commands.dmxTestMode, &commands.modbusTestMode,
                          &commands.screenLayout})
        *command = [](QNodeData*) {};

    auto* tree = window.findChild<MyTreeWidget*>(QLatin1String(treeName));
    // Opens every branch, since an item inside a closed one has no place on the screen that could
    // be clicked.
    tree->expandAll();
    tree->clearSelection();
    QTreeWidgetItem* clicked = nullptr;
    // Walks the tree from top to bottom until select items have matched. With select 3, the first
    // three matching items are selected and the first of them is the one clicked. If fewer match,
    // those found are used.
    for (QTreeWidgetItemIterator it(tree); *it && select > 0; ++it) {
        // Items without a record are passed over. The test for null comes before match, so the
        // matchers can rely on a valid node.
        const QNodeData* record = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        if (!record || !match(*record))
            continue;
        if (!clicked)
            clicked = *it;
        (*it)->setSelected(true);
        --select;
    }
    if (!clicked)
        return nullptr;
    // Brings the item into view before its rectangle is taken, so the position below lies inside
    // the visible part of the tree.
    tree->scrollToItem(clicked);
    // Stays null unless the window really opens a menu. The entry then counts as failed instead of
    // showing an empty picture.
    QMenu* copy = nullptr;
    // Runs in place of the menu's own waiting for a click. The window's menu is usable only during
    // this call, so its icons, texts and enabled states are copied into a menu that main can own.
    window.setTreeMenuRunner([&copy](QMenu* menu, const QPoint&) -> QAction* {
        copy = new QMenu();
        copy->setStyleSheet(menu->styleSheet());
        for (QAction* action : menu->actions()) {
            QAction* shown = copy->addAction(action->icon(), action->text());
            shown->setEnabled(action->isEnabled());
        }
        // Null means that no entry was chosen, so the window carries out no command after the
        // menu.
        return nullptr;
    });
    const QPoint pos = tree->visualItemRect(clicked).center();
    // Calls the window's handler directly, as a right click at this place would. Any name other
    // than the first two is taken to be the room tree.
    if (QLatin1String(treeName) == QLatin1String("outputTree"))
        window.on_outputTree_customContextMenuRequested(pos);
    else if (QLatin1String(treeName) == QLatin1String("inputTree"))
        window.on_inputTree_customContextMenuRequested(pos);
    else
        window.on_roomTree_customContextMenuRequested(pos);
    // Taken out again before this function returns, because the runner holds a reference to the
    // local variable copy.
    window.setTreeMenuRunner(nullptr);
    tree->clearSelection();
    return copy;
}

// Makes a matcher for treeMenu and renameDialog. The type is captured by value, so the matcher
// remains usable after this call has ended.
std::function<bool(const QNodeData&)> nodeOfType(qint32 nodeType)
{
    return [nodeType](const QNodeData& node) { return node.getNodeType() == nodeType; };
}

// Matches the title rows of the trees. They share node type 1 and differ only in their extra data,
// so the kind is compared as well. A row without extra data does not match.
std::function<bool(const QNodeData&)> titleOfKind(MyTreeWidget::NodeType kind)
{
    return [kind](const QNodeData& node) {
        signed char shown = 0;
        return node.getNodeType() == 1 && node.getExtraData(shown) && shown == kind;
    };
}

// Matches a module of one type. The order of the tests matters: the node type first, then getData,
// which fills the pointer, and only then the module itself is read.
std::function<bool(const QNodeData&)> moduleOfType(QBaseModuleDefs::ModuleType type)
{
    return [type](const QNodeData& node) {
        QBaseModule* module = nullptr;
        return node.getNodeType() == QNodeData::NodeModule && node.getData(&module) && module->getModuleType() == type;
    };
}

// Same order of tests as moduleOfType, here for an output of one I/O type: a node that is not an
// output is refused before its data is asked for.
std::function<bool(const QNodeData&)> outputOfType(QBaseIoDefs::TypeIo type)
{
    return [type](const QNodeData& node) {
        QBaseIo* io = nullptr;
        return node.getNodeType() == QNodeData::NodeOutput && node.getData(&io) && io->getQBaseIoType() == type;
    };
}

// The rename dialog as the window shows it for the first node match accepts.
QWidget* renameDialog(Context& context, const char* treeName, const std::function<bool(const QNodeData&)>& match)
{
    MainWindow& window = context.window;
    // Drawn again so that the trees hold the objects earlier entries added, and so that the node
    // found below belongs to the present items.
    window.drawTrees(0, 0);
    window.drawHouseLayout();
    auto* tree = window.findChild<MyTreeWidget*>(QLatin1String(treeName));
    QNodeData* node = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !node; ++it) {
        QNodeData* record = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        if (record && match(*record))
            node = record;
    }
    if (!node)
        return nullptr;
    // The dialog is gone once renameNode returns, so it cannot be handed to main itself. This
    // label carries a picture of it instead.
    auto* shot = new QLabel();
    // The driver is called when the window would run the dialog with this object name. It shows
    // the dialog, takes the picture and returns 0, the value of a cancelled dialog, so the node
    // keeps its name for later entries.
    context.answers.setDriver(QStringLiteral("renameDialog"), [shot](QObject* dialog) {
        auto* widget = static_cast<QWidget*>(dialog);
        widget->show();
        // Lets the layout and the first painting take place before the picture is taken.
        QApplication::processEvents();
        shot->setPixmap(widget->grab());
        return 0;
    });
    // Runs the driver before it returns. If the dialog does not come up, the label stays empty,
    // and save reports it as blank.
    window.renameNode(node);
    return shot;
}

// The link editor as a drop of the first relay output on the first plain
// input opens it.
QWidget* linkEditorFromDrop(Context& context)
{
    MainWindow& window = context.window;
    window.drawTrees(0, 0);
    auto* outputs = window.findChild<MyTreeWidget*>(QStringLiteral("outputTree"));
    auto* inputs = window.findChild<MyTreeWidget*>(QStringLiteral("inputTree"));
    // The first item that has both the wanted node type and the wanted I/O type. The node type is
    // tested before getData so that only I/O nodes are read as an I/O.
    const auto firstItem = [](MyTreeWidget* tree, qint32 nodeType, int ioType) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QNodeData* record = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
            QBaseIo* io = nullptr;
            if (record && record->getNodeType() == nodeType && record->getData(&io) && io->getQBaseIoType() == ioType)
                return *it;
        }
        return nullptr;
    };
    QTreeWidgetItem* output = firstItem(outputs, QNodeData::NodeOutput, QBaseIoDefs::TypeTorIo);
    QTreeWidgetItem* input = firstItem(inputs, QNodeData::NodeInput, QBaseIoDefs::TypeInputIo);
    if (!output || !input)
        return nullptr;
    // The dragged row is also the current one, as it would be after a real drag.
    outputs->setCurrentItem(output);
    // An event made by hand has no source widget, while the window wants to know which tree the
    // drag came from. The replaced reader names the output tree.
    window.setDragSourceReader([outputs](const QDropEvent*) -> QObject* { return outputs; });
    QMimeData mime;
    // The position (1, 1) does not decide anything here, because the two items are passed to the
    // handler directly.
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    window.cb_inputTreeDropDrag(&drop, output, input);
    // Puts back a reader that asks the event itself and copes with a null event. Without it, later
    // drops in this window would all seem to come from the output tree.
    window.setDragSourceReader([](const QDropEvent* event) { return event ? event->source() : nullptr; });
    // Finds the editor among the children of the window. If the drop was refused there is none,
    // and the entry fails.
    auto* editor = window.findChild<link_form*>();
    if (!editor)
        return nullptr;
    // Handed over as the drop opened it: the window no longer waits for its
    // result, and the link lives as long as the dialog.
    QObject::disconnect(editor, nullptr, &window, nullptr);
    editor->hide();
    // Takes the editor out of the window's children. main deletes it after the picture, and with
    // the window still as its parent it would have two owners.
    editor->setParent(nullptr, Qt::Dialog);
    // The link was created by the window during the drop. With the connections cut, nobody else
    // would delete it, so it is tied to the dialog in the same way as in linkEditor.
    QBaseLink* link = editor->getBaseLink();
    auto* owner = new QObject(editor);
    QObject::connect(owner, &QObject::destroyed, [link]() { delete link; });
    editor->resize(820, 560);
    return editor;
}

// The update check against a local update server that publishes a newer
// version; the server stays up while the shot is taken.
QWidget* updateCheck()
{
    // Static, so it is made on the first call and lasts until the program ends.
    static TestUpdateServer server;
    server.serveDocument(QStringLiteral("21.12.1"));
    // The dialog is told that 21.12.0 is running while the server publishes 21.12.1, so the
    // offered version is newer in its last number.
    auto* dialog = new MyUpdaterWindow(nullptr, QVersionNumber(21, 12, 0), QStringLiteral("newgen"), false);
    dialog->setAutoCheckUpdate(true);
    auto* notification = dialog->findChild<QLabel*>(QStringLiteral("labelNotification"));
    // If there is no answer within 5 seconds, only a warning is printed. The dialog is returned
    // anyway, and the picture shows it without a notification.
    if (!TestMain::waitFor([notification]() { return !notification->text().isEmpty(); }, 5000))
        qWarning("update-check: no answer from the local version server");
    return dialog;
}

// One line per window; the PNG takes the entry's name.
const std::vector<Entry>& registry()
{
    // Built on the first call and kept. main goes through it from top to bottom, and the order
    // counts: the entries share one window, one project and one list of answers, so moving a line
    // can change what the entries behind it show.
    static const std::vector<Entry> entries = {
        {"splash", [](Context&) -> QWidget* { return new MyStartSplash(); }},
        {"menu-file", [](Context& c) { return menuOf(c, "menuFiles"); }},
        {"menu-project", [](Context& c) { return menuOf(c, "menuProject"); }},
        {"menu-tools", [](Context& c) { return menuOf(c, "menuTools"); }},
        {"menu-add-modules", [](Context& c) { return addModuleMenuOpen(c, {}); }},
        {"menu-add-modules-inputs", [](Context& c) { return addModuleMenuOpen(c, {"Inputs"}); }},
        {"menu-add-modules-zorvanis-line",
         [](Context& c) { return addModuleMenuOpen(c, {"Inputs", "Zorvanis line"}); }},
        {"menu-add-modules-outputs", [](Context& c) { return addModuleMenuOpen(c, {"Outputs"}); }},
        {"create-virtual-module", [](Context& c) -> QWidget* {
             return new MyCreateModuleForm(nullptr, *c.window.getObxManager(), QBaseModuleDefs::XKEP04,
                                           QVersionNumber(253));
         }},
        {"menu-display", [](Context& c) { return menuOf(c, "menuDisplay"); }},
        {"menu-help", [](Context& c) { return menuOf(c, "menuHelp"); }},
        {"menu-support", [](Context& c) { return menuOf(c, "menuSupport"); }},
        {"menu-debug", [](Context& c) { return menuOf(c, "menuDebug"); }},
        {"widget-gallery", [](Context&) { return createWidgetGallery(); }},
        {"open-file", [](Context& c) {
             // Runs the action as a click in the menu would. The file question it asks is
             // recorded, and the dialog is then built from that record.
             c.window.on_actionOuvrir_triggered();
             return lastFileDialog(c, QFileDialog::AcceptOpen);
         }},
        {"save-as-file", [](Context& c) {
             // The check before saving offers to clear its report, then to save despite what it finds.
             c.answers.addAnswer(MyUserQuestion::Yes);
             c.answers.addAnswer(MyUserQuestion::Yes);
             // The open-file entry left its question in the list. Emptying it makes sure that the
             // dialog shown is the one for saving.
             c.answers.filesAsked.clear();
             c.window.saveAs(true, true);
             return lastFileDialog(c, QFileDialog::AcceptSave);
         }},
        {"open-warnings-box", [](Context& c) { return openWarningsBox(c); }},
        {"save-changed-on-disk-box", [](Context& c) { return saveBox(c, true); }},
        {"save-failed-box", [](Context& c) { return saveBox(c, false); }},
        {"regional-settings-language", [](Context& c) { return regionalSettings(c, "tabLang"); }},
        {"regional-settings-time", [](Context& c) { return regionalSettings(c, "tabTime"); }},
        {"regional-settings-dyndns", [](Context& c) { return regionalSettings(c, "tabDynDns"); }},
        {"regional-settings-cloud", [](Context& c) { return regionalSettings(c, "tabCloud"); }},
        {"regional-settings-kept-language", [](Context& c) { return regionalSettingsKeptValues(c, "tabLang"); }},
        {"regional-settings-kept-time", [](Context& c) { return regionalSettingsKeptValues(c, "tabTime"); }},
        {"datetime-setup", [](Context& c) { return dateTimeSetup(c, false); }},
        {"datetime-setup-refused", [](Context& c) { return dateTimeSetup(c, true); }},
        {"icons", [](Context&) { return createIconGallery(); }},
        {"tree-kinds", [](Context&) { return createTreeKindsGallery(); }},
        {"tree-kinds-16", [](Context&) { return createTreeKindsGallery(16); }},
        {"mainwindow-trees-expanded", [](Context&) { return mainWindowWithTrees(false); }},
        {"mainwindow-room-selected", [](Context&) { return mainWindowWithTrees(true); }},
        {"mainwindow-pc-active", [](Context&) { return PcActiveShots::mainWindowInPcActive(); }},
        {"pc-active-help-box", [](Context&) { return PcActiveShots::helpBox(); }},
        {"search-tab-output", [](Context&) { return mainWindowWithSearchTab(false); }},
        {"search-tab-command", [](Context&) { return mainWindowWithSearchTab(true); }},
        {"status-list", statusList},
        {"status-list-master", statusListMaster},
        {"status-list-modbus", modbusStatusList},
        {"status-network-boxes", statusNetworkBoxes},
        {"update-check", [](Context&) { return updateCheck(); }},
        {"system-images", systemImagesByCategory},
        {"lcd-menus", [](Context&) { return LcdMenuShots::deviceMenus(false); }},
        {"lcd-menus-colour", [](Context&) { return LcdMenuShots::deviceMenus(true); }},
        {"port-editor", portEditor},
        {"credential-prompt", [](Context&) -> QWidget* { return new MyCredentialPrompt(nullptr); }},
        {"connection-help-box", [](Context& c) {
             // The action is triggered inside the function given to boxAsked, so the question
             // falls between its emptying of the list and its reading of the last box. If the
             // action is not found, no question comes and the entry fails.
             return boxAsked(c, [&c]() {
                 if (auto* help = c.window.findChild<QAction*>(QStringLiteral("actionHow_to_connect")))
                     help->trigger();
             });
         }},
        {"unsupported-master-box", [](Context& c) { return InstallerShots::unsupportedMasterBox(c.answers); }},
        {"connection-lost-box", connectionLostBox},
        {"read-application", readApplication},
        {"voken-font-checker", vokenFontChecker},
        {"send-dialog-transfer", sendDialogDuringTransfer},
        {"log-file-dialog-transfer", logFileDialogDuringTransfer},
        {"send-dialog-success", sendDialogSucceeded},
        {"log-file-dialog-success", logFileDialogSucceeded},
        {"log-file-dialog-lost", logFileDialogLost},
        {"about-info", [](Context&) { return aboutBox("tabInfo"); }},
        {"about-zorvanis-license", [](Context&) { return aboutBox("tabZvLic"); }},
        {"about-gpl", [](Context&) { return aboutBox("tabGpl"); }},
        {"about-betatest", [](Context&) { return aboutBox("tabBetatest"); }},
        {"version-table", [](Context&) -> QWidget* { return new MyVersionSummaryForm(nullptr); }},
        {"markdown-viewer", markdownViewer},
        {"help-document-overview", [](Context&) { return InstallerShots::helpDocument("ambervault.md"); }},
        {"help-document-tag-inputs", [](Context&) { return InstallerShots::helpDocument("tag-inputs.md"); }},
        {"help-changelog", [](Context&) { return InstallerShots::changelog(); }},
        {"mainwindow-three-masters", [](Context&) { return InstallerShots::threeMasters(); }},
        {"mainwindow-eight-masters", [](Context&) { return InstallerShots::eightMasters(); }},
        {"masters-list-eight-masters", [](Context&) { return InstallerShots::eightMastersList(); }},
        {"connection-refused-box", [](Context& c) { return InstallerShots::refusalBox(c.answers); }},
        {"connection-certificate-box", [](Context& c) { return InstallerShots::certificateBox(c.answers); }},
        {"mainwindow-rooms-sharing-a-place", [](Context&) { return InstallerShots::roomsSharingAPlace(); }},
        {"save-report-box", [](Context& c) {
             // Gets the folder of the project for its files, so they are removed with main's
             // temporary folder.
             return InstallerShots::saveReportBox(c.answers, QFileInfo(c.projectPath).absolutePath());
         }},
        {"mainwindow-keyring-session-note", [](Context& c) {
             return InstallerShots::keyringSessionNote(c.answers, QFileInfo(c.projectPath).absolutePath());
         }},
        {"licenses-viewer", licensesViewer},
        {"module-list", [](Context&) { return MasterToolShots::moduleList(); }},
        {"replace-module", [](Context&) { return MasterToolShots::replaceModule(); }},
        {"restart-module", [](Context& c) { return MasterToolShots::restartModule(c.window); }},
        {"login-generator", [](Context&) { return MasterToolShots::loginGenerator(); }},
        {"firmware-tool-overview", [](Context& c) { return FirmwareToolShots::firmwareTool(c.window, false); }},
        {"bus-scan-running", [](Context& c) { return BusScanShots::busScan(c.window, false); }},
        {"bus-scan-done", [](Context& c) { return BusScanShots::busScan(c.window, true); }},
        {"bus-scan-lost", [](Context& c) { return BusScanShots::busScanLost(c.window); }},
        {"bus-scan-not-connected", [](Context& c) { return BusScanShots::busScanNotConnected(c.window); }},
        {"firmware-tool-firmware", [](Context& c) { return FirmwareToolShots::firmwareTool(c.window, true); }},
        {"group-editor-dali", [](Context& c) { return groupEditor(c, QMemoObj::MemoDali); }},
        {"group-editor-mixed", [](Context& c) { return groupEditor(c, QMemoObj::MemoMixed); }},
        {"group-editor-new-dimmers", [](Context& c) -> QWidget* {
             // Passes null on purpose: groupEditor would take an existing group of dimmers if
             // there is one, and this picture is about a new group.
             return new Memo_Form(nullptr, c.window.getObxManager(), nullptr, QMemoObj::MemoDimmer);
         }},
        {"atmosphere-group-editor", atmosphereGroupEditor},
        {"scene-editor", sceneEditor},
        {"zone-editor", zoneEditor},
        {"condition-editor-empty", [](Context& c) { return conditionEditor(c, 0); }},
        {"condition-editor-rows", [](Context& c) { return conditionEditor(c, 1); }},
        {"condition-editor-values", [](Context& c) { return conditionEditor(c, 2); }},
        {"dmx-output", [](Context& c) -> QWidget* {
             MyObxManager* project = c.window.getObxManager();
             // Null when the project has no such module or when it is of another class; both cases
             // end in the check below.
             auto* dmx = dynamic_cast<QDmxModule*>(project->getModuleListByModType(QBaseModuleDefs::XLUXA01).value(0));
             if (!dmx)
                 return nullptr;
             // A DMX module starts without outputs: give it an RGB fixture.
             if (dmx->getNumberOfIo() == 0) {
                 // The output is set up completely before it is given to the module at the end of
                 // the block, so the module does not hold a half-made one.
                 auto* output = new QDmxIo(dmx, 0);
                 QList<QDmxIo::structDmxChannel> channels;
                 for (const auto type : {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE}) {
                     QDmxIo::structDmxChannel channel;
                     channel.type = type;
                     // size() is read before the channel is appended, so the three names are Ch 1,
                     // Ch 2 and Ch 3.
                     channel.name = QStringLiteral("Ch %1").arg(channels.size() + 1);
                     channels.append(channel);
                 }
                 output->setChannels(channels);
                 // With its three channels, the fixture takes the addresses 17, 18 and 19.
                 output->setBaseAdress(17);
                 output->setIoName(QStringLiteral("Bar lights"));
                 dmx->appendIo(output);
             }
             // The block above has made sure that I/O 0 exists, whether the module had outputs
             // before or not.
             return new DmxDialog(nullptr, dynamic_cast<QDmxIo*>(dmx->getIo(0)), project, nullptr);
         }},
        {"luxa02-item", [](Context& c) { return luxa02Item(c, 0); }},
        {"luxa02-item-voice", [](Context& c) { return luxa02Item(c, 2); }},
        {"doorstation-form", [](Context&) { return DoorStationShots::doorStationForm(); }},
        {"doorstation-scan", [](Context& c) { return DoorStationShots::scanForm(c.window); }},
        {"doorstation-login", [](Context&) { return DoorStationShots::loginDialog(); }},
        {"doorstation-manager", [](Context&) { return DoorStationShots::managerForm(); }},
        {"ip-camera-editor", [](Context& c) { return DoorStationShots::ipCameraForm(c.window); }},
        {"dmx-test-colours", [](Context& c) { return DmxTestShots::dmxTestDialog(c.window, true); }},
        {"dmx-test-channels", [](Context& c) { return DmxTestShots::dmxTestDialog(c.window, false); }},
        {"luxa02-test-console", [](Context& c) -> QWidget* {
             MyObxManager* project = c.window.getObxManager();
             auto* luxa = dynamic_cast<MyLuxa02Module*>(
                 project->getModuleListByModType(QBaseModuleDefs::XLUXA02).value(0));
             if (!luxa)
                 return nullptr;
             // Adds a fixture only to an empty module. After the luxa02-item entries there are two
             // already, and the console opens on the first of them.
             if (luxa->getNumberOfIo() == 0)
                 luxa->addItem(MyZvEnum::DMX_TYPE_RGB, 1)->setIoName(QStringLiteral("Bar lights"));
             // Made without a connection to a module. The two frames below are handed to it
             // directly, as if they had been received.
             auto* console = new MyLuxa02TestDialog(dynamic_cast<QDmxIo*>(luxa->getIo(0)), nullptr);
             MyFrameDec ack;
             // First the acknowledgement, then the status with the channel values: the console
             // gets them in the order a module would send them after a command.
             ack.setCommand(MyFrameDecEnum::COACKN, QByteArray());
             // The sender is this very module and the receiver the computer, so the console can
             // take the frame as the answer of the fixture's module.
             ack.setAddresses(MyFrameDecEnum::TXRX_MODULE, quint32(luxa->getAbsoluteAdr()), MyFrameDecEnum::TXRX_PC,
                              quint32(0));
             console->dmxTestFrameReceived(ack);
             MyFrameDec status;
             status.setCommand(MyFrameDecEnum::CODMX, QByteArray::fromHex("18050103ff8020"));
             status.setAddresses(MyFrameDecEnum::TXRX_MODULE, quint32(luxa->getAbsoluteAdr()),
                                 MyFrameDecEnum::TXRX_PC, quint32(0));
             console->dmxTestFrameReceived(status);
             return console;
         }},
        {"station-control", [](Context& c) -> QWidget* {
             MyObxManager* project = c.window.getObxManager();
             // The dialog needs an audio module in the project. Without one the entry is reported
             // as failed.
             if (project->getModuleListByModType(QBaseModuleDefs::XSONA01).isEmpty())
                 return nullptr;
             MyGlobalData& tables = project->getGlobalData();
             // Fills the shared table only when it is empty, like stationGroupShot; stations
             // already there are shown instead.
             if (tables.getItemCount(MyGlobalData::TableStation) == 0) {
                 tables.addStation(QStringLiteral("Radio Classique"), 101.1);
                 tables.addStation(QStringLiteral("Jazz FM"), 95.4);
                 tables.addStation(QStringLiteral("News"), 88.6);
             }
             return new MyStationManagementDialog(project, nullptr, nullptr);
         }},
        {"amplifier", [](Context& c) -> QWidget* {
             MyObxManager* project = c.window.getObxManager();
             QBaseModule* amplifier = project->getModuleListByModType(QBaseModuleDefs::XSONA01).value(0);
             if (!amplifier)
                 return nullptr;
             // Gives the amplifier dialog a station group to offer. The group stays in the shared
             // project afterwards.
             project->getGlobalData().addStationGroup(QStringLiteral("Jazz"));
             return new MyAmpliDialog(nullptr, dynamic_cast<QSoundIo*>(amplifier->getIo(0)), project, nullptr);
         }},
        {"touch-screen", [](Context& c) -> QWidget* {
             MyObxManager* project = c.window.getObxManager();
             auto* screen =
                 dynamic_cast<MyXolm05Module*>(project->getModuleListByModType(QBaseModuleDefs::XOLM05).value(0));
             return screen ? new xolm05form(nullptr, screen, nullptr, project, nullptr) : nullptr;
         }},
        {"touch-screen-backlight", [](Context& c) { return SensorDialogShots::touchScreenTab(c.window, "tabBacklight"); }},
        {"touch-screen-audio", [](Context& c) { return SensorDialogShots::touchScreenTab(c.window, "tabAudio"); }},
        {"touch-screen-home", [](Context& c) { return SensorDialogShots::touchScreenTab(c.window, "tabHome"); }},
        {"io-list-relays", [](Context&) { return MasterShots::ioList(QBaseIoDefs::TypeTorIo); }},
        {"io-list-inputs", [](Context&) { return MasterShots::ioList(QBaseIoDefs::TypeInputIo); }},
        {"io-list-shutters", [](Context&) { return MasterShots::ioList(QBaseIoDefs::TypeNepoIo); }},
        {"periodic-reset", [](Context&) { return MasterShots::periodicReset(); }},
        {"master-dialog", [](Context& c) {
             return MasterShots::masterDialog(c.window.getSettings(), c.window.getObxManager(), "tabIP");
         }},
        {"master-dialog-access", [](Context& c) {
             return MasterShots::masterDialog(c.window.getSettings(), c.window.getObxManager(), "tabAccess");
         }},
        {"network-master-dialog", [](Context& c) {
             return MasterShots::networkMasterDialog(c.window.getSettings(), c.window.getObxManager(), "tabIpCfg");
         }},
        {"network-master-dialog-status", [](Context& c) {
             return MasterShots::networkMasterDialog(c.window.getSettings(), c.window.getObxManager(), "tab");
         }},
        {"network-master-dialog-accounts", [](Context& c) {
             return MasterShots::networkMasterDialog(c.window.getSettings(), c.window.getObxManager(), "tabPasswords");
         }},
        {"modbus-device", modbusDevice},
        {"dali-compare", [](Context&) { return DaliShots::compareDialog(); }},
        {"dali-parameters", [](Context&) { return DaliShots::creatorDialog(); }},
        {"dali-module", [](Context& c) { return DaliShots::moduleDialog(c.window, false); }},
        {"dali-module-lists", [](Context& c) { return DaliShots::moduleDialog(c.window, true); }},
        {"dali-slave", [](Context& c) { return DaliShots::slaveDialog(c.window); }},
        {"lua-register-definition", [](Context&) { return ScriptingShots::registerDefinition(); }},
        {"lua-register-definition-new", [](Context&) { return ScriptingShots::newRegisterDefinition(); }},
        {"lua-script-error", [](Context&) { return ScriptingShots::scriptError(); }},
        {"screen-layout-house", [](Context& c) { return ScreenShots::screenLayout(c.window, 0); }},
        {"screen-layout-temperature", [](Context& c) { return ScreenShots::screenLayout(c.window, 1); }},
        {"screen-layout-clocks", [](Context& c) { return ScreenShots::screenLayout(c.window, 2); }},
        {"screen-layout-menus", [](Context& c) { return ScreenShots::screenLayout(c.window, 3); }},
        {"profile-form", [](Context&) { return ScreenShots::profileForm(); }},
        {"temperature-profiles", [](Context&) { return TempProfileShots::profilesWindow(true); }},
        {"temperature-profiles-none", [](Context&) { return TempProfileShots::profilesWindow(false); }},
        {"temperature-sensor", [](Context& c) { return TempProfileShots::sensorWindow(c.window.getSettings(), false); }},
        {"temperature-sensor-status", [](Context& c) { return TempProfileShots::sensorWindow(c.window.getSettings(), true); }},
        {"bitmap-preview", [](Context& c) { return ScreenShots::previewDialog(c.answers); }},
        {"dali-power-supply", [](Context& c) { return ScreenShots::moduleDialog(c.window, 94); }},
        {"energy-meter", [](Context& c) { return ScreenShots::moduleDialog(c.window, 104); }},
        {"fan-coil", [](Context& c) { return ScreenShots::moduleDialog(c.window, 39); }},
        {"relay-outputs", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XMIRE01); }},
        {"relay-outputs-status", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XMIRE01, 1); }},
        {"inputs-4", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XQUMA04); }},
        {"inputs-8", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XQUMA08); }},
        {"inputs-20", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XQUMA20); }},
        {"dimmer", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XVEDA01); }},
        {"dimmer-options", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XVEDA01, 1); }},
        {"dimmer-consumption", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XVEDA01, 2); }},
        {"shutters-4", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XNEPO01); }},
        {"shutters-2", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XWIKA02); }},
        {"shutter-single", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::RIVIZOZ01); }},
        {"ventilation", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XKOLA01); }},
        {"motion-detector", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XPASO01); }},
        {"motion-detector-smart", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XPASO07); }},
        {"motion-detector-voice", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XPASO07, 2); }},
        {"led-outputs", [](Context& c) { return IoModuleDialogShots::moduleDialog(c.window, QBaseModuleDefs::XSOLI01); }},
        {"environment-sensor", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XPERO01); }},
        {"air-quality-sensor", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XPERO02); }},
        {"environment-sensor-status", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XPERO01, 1); }},
        {"wind-sensor", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XSIRO01); }},
        {"input-0-10v", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XJENT02); }},
        {"output-0-10v", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XEXA02); }},
        {"rgbw-controller", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XKROMA01); }},
        {"rs232", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XLINO01); }},
        {"pulse-counter", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XKIPO01); }},
        {"infrared-receiver", [](Context& c) { return InfraredShots::receiverDialog(c.window); }},
        {"infrared-emitter", [](Context& c) { return InfraredShots::emitterDialog(c.window); }},
        {"infrared-code-test-failed-box", [](Context& c) {
             return InfraredShots::codeTestFailedBox(c.window, c.answers);
         }},
        {"touch-screen-xolm02", [](Context& c) { return InfraredShots::touchScreenDialog(c.window, 50); }},
        {"touch-screen-xolm04", [](Context& c) { return InfraredShots::touchScreenDialog(c.window, 55); }},
        {"single-phase-meter", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XUNIBATO01); }},
        {"three-phase-meter", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XTERNBATO01); }},
        {"led-driver-module", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XVEDALO01); }},
        {"lamp-driver", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XBVOKD500); }},
        {"output-0-10v-voice", [](Context& c) { return SensorDialogShots::moduleDialog(c.window, QBaseModuleDefs::XEXA02, 2); }},
        {"backlit-push-button-1", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 2, 5); }},
        {"backlit-push-button-2-family0", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 3, 1); }},
        {"backlit-push-button-4-family3", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 4, 21); }},
        {"backlit-push-button-6-family4", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 5, 7); }},
        {"backlit-push-button-2-status", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 3, 5, 1); }},
        {"rgb-push-button-2", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 42, 1); }},
        {"rgb-push-button-4", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 60, 1); }},
        {"rgb-push-button-6", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 69, 1); }},
        {"touch-push-button-4", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 100, 8); }},
        {"touch-push-button-voice", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 100, 8, 2); }},
        {"two-colour-push-button-1", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 65, 2); }},
        {"two-colour-push-button-2", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 66, 2); }},
        {"two-colour-push-button-4", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 67, 2); }},
        {"temperature-push-button-6", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 79, 2); }},
        {"thermostat-push-button", [](Context& c) { return PushButtonShots::pushButtonDialog(c.window, 102, 6); }},
        {"modbus-link-serial", [](Context&) { return ModbusShots::serialLinkWidget(); }},
        {"modbus-link-tcp", [](Context&) { return ModbusShots::tcpLinkWidget(); }},
        {"modbus-test", [](Context& c) { return ModbusShots::testDialog(c.window); }},
        {"modbus-slave-list", [](Context& c) { return ModbusShots::slaveList(c.window); }},
        {"modbus-slave-hvac", [](Context& c) { return ModbusShots::hvacSlaveDialog(c.window); }},
        {"modbus-interface", [](Context& c) { return ModbusShots::interfaceDialog(c.window); }},
        {"lua-script-editor", [](Context&) { return ScriptingShots::scriptEditor(); }},
        {"lua-script-tester", [](Context&) { return ScriptingShots::scriptTester(); }},
        {"zone-editor-new", [](Context& c) -> QWidget* { return new ZoneForm(nullptr, c.window.getObxManager(), nullptr); }},
        {"clock-editor", [](Context& c) { return ObjectEditorShots::clockEditor(c.window, false); }},
        {"clock-editor-sunrise", [](Context& c) { return ObjectEditorShots::clockEditor(c.window, true); }},
        {"periodic-editor", [](Context& c) { return ObjectEditorShots::periodicEditor(c.window); }},
        {"variable-editor", [](Context& c) { return ObjectEditorShots::variableEditor(c.window, false); }},
        {"variable-editor-numeric", [](Context& c) { return ObjectEditorShots::variableEditor(c.window, true); }},
        {"regulation-link-editor", [](Context& c) { return ObjectEditorShots::regulationLinkEditor(c.window); }},
        {"regulation-link-user-defined",
         [](Context& c) { return ObjectEditorShots::regulationLinkEditor(c.window, true); }},
        {"restore-by-name", [](Context& c) { return ObjectEditorShots::restoreSelection(c.window, false); }},
        {"restore-by-module", [](Context& c) { return ObjectEditorShots::restoreSelection(c.window, true); }},
        {"follower-selection", [](Context& c) { return ObjectEditorShots::followerSelection(c.window); }},
        {"transform-dry-contacts", [](Context&) { return ModuleTransformShots::transformDialog(1); }},
        {"transform-relays", [](Context&) { return ModuleTransformShots::transformDialog(3); }},
        {"transform-displays", [](Context&) { return ModuleTransformShots::transformDialog(4); }},
        {"transform-master-new-vedalo", [](Context&) { return ModuleTransformShots::transformDialog(5); }},
        {"transform-master-kept-vedalo", [](Context&) { return ModuleTransformShots::transformDialog(6); }},
        {"transform-detach-vedalo", [](Context&) { return ModuleTransformShots::transformDialog(7); }},
        {"voice-assistant-ready", [](Context& c) { return voiceAssistant(c, true); }},
        {"voice-assistant-not-ready", [](Context& c) { return voiceAssistant(c, false); }},
        {"voice-assistant-embedded", voiceAssistantEmbedded},
        {"link-editor-timer", [](Context& c) { return linkEditor(c, QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeTorIo, QBaseLinkDefs::CMDTEMPO); }},
        {"link-editor-dimmer", [](Context& c) { return linkEditor(c, QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeDimIo, QBaseLinkDefs::CMDVALDIM); }},
        {"link-editor-humidity", [](Context& c) { return linkEditor(c, QBaseIoDefs::TypeHumidityIo, QBaseIoDefs::TypeTorIo, QBaseLinkDefs::CMDON); }},
        {"link-editor-blinking", [](Context& c) { return linkEditor(c, QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeLedIo, QBaseLinkDefs::CMDCLIGNO); }},
        {"link-editor-dropped", linkEditorFromDrop},
        {"link-editor-function", [](Context& c) { return linkEditor(c, QBaseIoDefs::TypeIn10VIo, QBaseIoDefs::TypeDimIo, QBaseLinkDefs::CMDFUNCTION); }},
        {"analog-function-editor", [](Context& c) { return analogFunctionEditor(c, true); }},
        {"analog-function-editor-empty", [](Context& c) { return analogFunctionEditor(c, false); }},
        {"notification-editor", [](Context& c) -> QWidget* {
             MyObxManager* project = c.window.getObxManager();
             // value(0) is null without a notification in the project; the form then opens like
             // the one of the next entry, on a new one.
             return new NotificationForm(nullptr, project, project->getCloudNotifs().value(0));
         }},
        {"notification-editor-new",
         [](Context& c) -> QWidget* { return new NotificationForm(nullptr, c.window.getObxManager(), nullptr); }},
        {"house-creation", [](Context& c) -> QWidget* {
             MyObxManager* project = c.window.getObxManager();
             // Gets the address of the project's own house layout, so the form works on the layout
             // in the shared project and not on a copy.
             return new MyHouseCreationForm(nullptr, &project->getHouseLayoutRef(), project);
         }},
        {"tree-menu-groups-title",
         [](Context& c) { return treeMenu(c, "outputTree", titleOfKind(MyTreeWidget::NodeTypeTitleGroups)); }},
        {"tree-menu-notifications-title",
         [](Context& c) { return treeMenu(c, "outputTree", titleOfKind(MyTreeWidget::NodeTypeTitleNotifications)); }},
        {"tree-menu-group", [](Context& c) { return treeMenu(c, "outputTree", nodeOfType(QNodeData::NodeMemo)); }},
        {"tree-menu-zone", [](Context& c) { return treeMenu(c, "outputTree", nodeOfType(QNodeData::NodeZone)); }},
        {"tree-menu-variable", [](Context& c) { return treeMenu(c, "outputTree", nodeOfType(QNodeData::NodeVariable)); }},
        {"tree-menu-dmx-module",
         [](Context& c) { return treeMenu(c, "outputTree", moduleOfType(QBaseModuleDefs::XLUXA02)); }},
        {"tree-menu-output", [](Context& c) { return treeMenu(c, "outputTree", nodeOfType(QNodeData::NodeOutput)); }},
        {"tree-menu-notification",
         [](Context& c) { return treeMenu(c, "outputTree", nodeOfType(QNodeData::NodeCloudNotification)); }},
        {"tree-menu-selection",
         [](Context& c) { return treeMenu(c, "outputTree", outputOfType(QBaseIoDefs::TypeDimIo), 3); }},
        {"tree-menu-selection-refused",
         [](Context& c) { return treeMenu(c, "outputTree", nodeOfType(QNodeData::NodeMemo), 2); }},
        {"tree-menu-clocks-title",
         [](Context& c) { return treeMenu(c, "inputTree", titleOfKind(MyTreeWidget::NodeTypeTitleClocks)); }},
        {"tree-menu-followers-title",
         [](Context& c) { return treeMenu(c, "inputTree", titleOfKind(MyTreeWidget::NodeTypeTitleFollowers)); }},
        {"tree-menu-clock", [](Context& c) { return treeMenu(c, "inputTree", nodeOfType(QNodeData::NodeClock)); }},
        {"tree-menu-input", [](Context& c) { return treeMenu(c, "inputTree", nodeOfType(QNodeData::NodeInput)); }},
        {"tree-menu-temperature-sensor",
         [](Context& c) { return treeMenu(c, "inputTree", nodeOfType(QNodeData::NodeTempSensor)); }},
        {"tree-menu-periodic", [](Context& c) { return treeMenu(c, "inputTree", nodeOfType(QNodeData::NodePeriodic)); }},
        {"tree-menu-room", [](Context& c) { return treeMenu(c, "roomTree", nodeOfType(23)); }},
        {"rename-dialog", [](Context& c) { return renameDialog(c, "outputTree", nodeOfType(QNodeData::NodeMemo)); }},
        {"rename-input-check-dialog", [](Context&) -> QWidget* {
             // The texts are looked up under the context MainWindow, so they come out in the same
             // translation as in the window that uses this dialog.
             return new MyInputCheckDialog(nullptr, QCoreApplication::translate("MainWindow", "Rename item"),
                                           QCoreApplication::translate("MainWindow", "New name:"),
                                           QLineEdit::Normal, QStringLiteral("Output 3"),
                                           QCoreApplication::translate("MainWindow", "Also apply to input"), true);
         }},
        {"icon-selection", [](Context& c) { return ImagesShots::iconSelection(c.window); }},
        {"image-importer", [](Context&) { return ImagesShots::imageImporter(); }},
        {"image-importer-unreadable", [](Context&) { return ImagesShots::imageImporterUnreadable(); }},
        {"image-file-picker", [](Context&) { return ImagesShots::imageFilePicker(); }},
        {"images-db-manager", [](Context&) { return ImagesShots::imagesDbManager(); }},
        {"xvoken-designer", [](Context& c) { return ImagesShots::xvokenDesigner(c.window); }},
        {"xjalen-designer", [](Context& c) { return ImagesShots::xjalenDesigner(c.window); }},
        {"image-chooser", [](Context&) { return ImagesShots::imageChooser(); }},
        {"screensaver-chooser", [](Context&) { return ImagesShots::screensaverChooser(); }},
        {"flat-image-chooser", [](Context&) { return ImagesShots::flatImageChooser(); }},
        {"station-group", [](Context& c) { return stationGroupShot(c); }},
        {"webradio-editor", [](Context& c) { return webradioEditorShot(c); }},
        {"temperature-profile-copy", [](Context&) { return TempProfileShots::profileCopyDialog(); }},
        {"temperature-slave-sensors", [](Context&) { return TempProfileShots::slaveDialog(); }},
    };
    return entries;
}

// A render of one colour shows nothing.
bool isBlank(const QImage& image)
{
    // An image without pixels counts as blank; this also has to be tested before pixel (0, 0) is
    // read.
    if (image.isNull())
        return true;
    // Every pixel is compared with the first one. The search ends at the first that differs, so
    // only a picture of a single colour is walked to its end.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

// Shows the widget, renders it and writes folder/name.png. It returns false when the render is
// blank or the file cannot be written, with the reason on the error output. The blank test comes
// before the writing, so a blank window leaves no picture behind. The widget still belongs to the
// caller.
bool save(QWidget& widget, const QString& folder, const QString& name)
{
    widget.show();
    // Menus take the size their entries need only once shown.
    if (qobject_cast<QMenu*>(&widget) != nullptr)
        widget.resize(widget.sizeHint());
    // Handles the pending layout and paint events, so the picture shows the final sizes and not
    // those from before the widget was shown.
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
    // The title a window manager would show, to be read beside the picture.
    std::printf("%s\t%s\n", qPrintable(file), qPrintable(widget.windowTitle()));
    return true;
}

} // namespace screenshots

// Prepares a temporary world and then takes the pictures. The order of steps is fixed: folders
// before anything reads settings, the project file before the window that opens it, the scripted
// answers before the window can ask. Returns 2 for a missing argument, 1 when the preparation or
// any picture fails, 0 otherwise.
int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Declared before the application and the window, so it is destroyed after them: the folder is
    // removed only when nobody uses its files any more.
    QTemporaryDir root;
    // Has to come before the first use of the settings, so that the program works in the temporary
    // folder and leaves the documents and configuration of the user alone.
    QIniSettings::setTestRoots(root.filePath(QStringLiteral("docs")), root.filePath(QStringLiteral("prog")),
                               root.filePath(QStringLiteral("config")));
    // The window opens the project named by the program's last argument.
    const QByteArray projectPath = root.filePath(QStringLiteral("screenshots.obx")).toLocal8Bit();
    // The arguments point into projectPath, and QApplication keeps using argc and argv for as long
    // as it lives. So projectPath, args and appArgc are all declared before app and outlive it.
    // The output folder is not passed on, which makes the project the last argument.
    std::vector<char*> args = {argv[0], const_cast<char*>(projectPath.constData())};
    int appArgc = int(args.size());
    QApplication app(appArgc, args.data());
    // The translations beside the program, copied into the temporary program folder.
    const QDir built(QStringLiteral(AMBERVAULT_TRANSLATIONS_DIR));
    // The folder of the translations lies under the temporary roots set above and does not exist
    // yet; QFile::copy would fail without it.
    QDir().mkpath(QIniSettings::getTranslationsPath());
    for (const QString& name : built.entryList({QStringLiteral("ambervault_*.qm")}, QDir::Files))
        QFile::copy(built.filePath(name), QDir(QIniSettings::getTranslationsPath()).filePath(name));
    // Registers the compiled-in resources by hand. Qt needs this call when they are part of a
    // static library, where the linker may otherwise drop their registration.
    Q_INIT_RESOURCE(ambervault);
    // Otherwise the splash would hold up the start for its minimum time.
    MyStartSplash::setMinimumShowMs(0);

    {
        // Lives only in this block, so the project that wrote the file is gone before the window
        // reads it.
        MyObxManager project;
        TestObxProject::addEveryModule(project);
        TestObxProject::addEverySystemObject(project);
        // The rooms have to exist before the loop below can place I/Os in the first of them.
        TestObxProject::addHouseRooms(project);
        // Half of the I/Os in the first room, so selecting it filters the trees.
        const int firstRoom = project.getHouseLayoutRef().getRoomByOffset(
            project.getHouseLayoutRef().getFloorByOffset(0)->getRoomId(), 0)->getRoomId();
        // Steps by two through the I/Os of each module: of four, the ones at 0 and 2 go to the
        // first room. The others stay outside it, so the room filter has something to hide.
        for (QBaseModule* module : project.getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); i += 2) {
                if (QBaseIo* io = module->getIo(i))
                    io->setRoomId(firstRoom);
            }
        }
        // Comes after the last change and just before the saving, so what it does is part of the
        // file.
        TestObxProject::finishAsOpened(project);
        if (!MyObxFileWriter(project).saveObxToDisk(QString::fromLocal8Bit(projectPath), true, true, true)) {
            std::fprintf(stderr, "cannot save the project\n");
            return 1;
        }
    }

    // mkpath also succeeds when the folder is already there, so a second run into the same folder
    // is fine and replaces the pictures.
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    // Boxes the window asks while it opens the project are answered and listed,
    // never left waiting for a click nobody makes.
    TestUserQuestion answers;
    // Installed before the window is made, because the window opens the project and may ask its
    // first question while it is being built.
    answers.install();
    bool ok = true;
    // Declared after answers and therefore destroyed before it, so questions asked while the
    // window goes away still find the scripted answers.
    MainWindow window;
    for (const MyUserQuestion::Question& question : answers.asked)
        std::printf("box while opening: %s\n", qPrintable(question.text));
    window.resize(1225, 675);
    // Taken first, before any entry has changed the project. save stands to the left of the && so
    // that it runs even when ok is already false; the loop below is written the same way.
    ok = screenshots::save(window, out, QStringLiteral("mainwindow")) && ok;

    screenshots::Context context{window, QString::fromLocal8Bit(projectPath), answers};
    for (const screenshots::Entry& entry : screenshots::registry()) {
        // Owns the widget for one turn of the loop, so each window is deleted before the next is
        // made, together with all that was made its child.
        std::unique_ptr<QWidget> widget(entry.make(context));
        // A widget that could not be made is noted and the loop goes on, so one run reports every
        // failure instead of stopping at the first.
        if (widget == nullptr) {
            std::fprintf(stderr, "%s could not be made\n", entry.name);
            ok = false;
            continue;
        }
        ok = screenshots::save(*widget, out, QString::fromLatin1(entry.name)) && ok;
    }
    return ok ? 0 : 1;
}
