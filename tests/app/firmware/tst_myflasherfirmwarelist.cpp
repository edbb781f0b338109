#include "app/firmware/myflasherfirmwarelist.h"
#include "app/firmware/myflasherrows.h"
#include "app/helpers/mylicensesviewer.h"
#include "core/firmware/flasherupdaterig.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "support/testmain.h"
#include "support/testmodules.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace FirmwareListTest {

constexpr quint32 ListMasterAdr = FlasherUpdateRig::MasterAdr; // XJERV02, OS 2.0.0, file 2.1.0
constexpr quint32 ListScreenAdr = 0x32000001;                  // XOLM02, OS 1.30.0, file 2.0.0
constexpr quint32 OldScreenAdr = 0x32000002;               // XOLM02, OS 1.24.9: too old
constexpr quint32 NewScreenAdr = 0x32000003;               // XOLM02, OS 3.0.0: incompatible
constexpr quint32 AwayScreenAdr = 0x32000004;
constexpr quint32 ListDaliAdr = 0x5A000005;                    // XVEDALO01 without image: up to date
constexpr quint32 NoPathAdr = 0x1E000006;                  // a type with no update path

// An XOLM02 that names none of its update files.
class NamelessScreen : public QXolm02Module
{
public:
    NamelessScreen(quint32 address)
        : QXolm02Module(QBaseModuleDefs::XOLM02, address, QVersionNumber(1), QVersionNumber(1, 30, 0))
    {
    }
    FileLists getNeededFileLists(bool, const QList<FileCategory>&) const override { return {}; }
};

// The version row's text: its label's text, else its own.
QString versionText(QTreeWidget* tree, QTreeWidgetItem* row)
{
    QTreeWidgetItem* version = row->child(0);
    if (auto* label = qobject_cast<QLabel*>(tree->itemWidget(version, 0)))
        return label->text();
    return version->text(0);
}

QString colorName(const QTreeWidgetItem* item)
{
    return item->foreground(0).style() == Qt::NoBrush ? QString("unset") : item->foreground(0).color().name();
}

// The link a label shows for a file: its URL in a quoted attribute.
QString link(const QString& path, const char* word)
{
    return QString("<a href=\"%1\">%2</a>").arg(path, word);
}

// The targets of the label's links, as the label reads them.
QStringList hrefs(const QString& richText)
{
    QTextDocument document;
    document.setHtml(richText);
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !found.contains(href))
                found.append(href);
        }
    }
    return found;
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace FirmwareListTest

using namespace FirmwareListTest;

class TestMyFlasherFirmwareList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestTreatComPcRig::registerTypes(); }
    void init();
    void cleanup();

    void emptyListShowsThePlaceholder();
    void outcomes_data();
    void outcomes();
    void refreshTellsTheSequencer();
    void offlineEverythingUpToDate();
    void updateAllKeepsTheList();
    void contextMenu_data();
    void contextMenu();
    void contextMenuFollowsTheConnection();
    void contextMenuNotWhileUpdating();
    void linkActivation_data();
    void linkActivation();
    void linksOpenTheirFilesWhateverTheFolderName_data();
    void linksOpenTheirFilesWhateverTheFolderName();
    void liveVersionReplacesTheLabel();
    void liveStatusShowsHiddenRow();
    void copyOsToSdCard_data();
    void copyOsToSdCard();
    void copyOsWithoutNodeData();

private:
    template <typename Module>
    Module* add(Module* module)
    {
        return m_rig.add(module);
    }
    void build();
    QTreeWidgetItem* rowOf(quint32 address) const;
    // Opens the context menu on the row; the texts of the actions offered,
    // empty when no menu ran.
    QStringList menuOn(QTreeWidgetItem* item);

    FlasherUpdateRig m_rig;
    std::unique_ptr<MyFlasherDiagnoTreeModel> m_model;
    std::unique_ptr<MyFlasherFirmwareList> m_list;
    QString m_firmware;
    QString m_archive;
    // What the last menu offered: each entry's text, data and "nodeData"
    // property (the menu is gone once it has run).
    QStringList m_menuTexts;
    QList<QVariant> m_menuData;
    QList<QVariant> m_menuProperties;
};

void TestMyFlasherFirmwareList::init()
{
    QVERIFY(m_rig.open());
    m_firmware = QIniSettings::getFirmwarePath();
    auto* master = add(new MyJerv02Module(ListMasterAdr, QVersionNumber(1)));
    master->setOsVersion(QVersionNumber(2, 0, 0));
    auto* screen =
        add(new QXolm02Module(QBaseModuleDefs::XOLM02, ListScreenAdr, QVersionNumber(1), QVersionNumber(1, 30, 0)));
    QNetworkAddressEntry address;
    address.setIp(QHostAddress("127.0.0.8"));
    address.setNetmask(QHostAddress("255.0.0.0"));
    screen->setCurrentIp(address);
    add(new QXolm02Module(QBaseModuleDefs::XOLM02, OldScreenAdr, QVersionNumber(1), QVersionNumber(1, 24, 9)));
    add(new QXolm02Module(QBaseModuleDefs::XOLM02, NewScreenAdr, QVersionNumber(1), QVersionNumber(3, 0, 0)));
    add(new QXolm02Module(QBaseModuleDefs::XOLM02, AwayScreenAdr, QVersionNumber(1), QVersionNumber(1, 30, 0)))
        ->setAway(true);
    add(new MyVedalo01Module(ListDaliAdr, QVersionNumber(3)));
    add(TestModules::dummyModule(30, NoPathAdr).release());

    m_archive = m_rig.writeFirmware("XOLM02-2.0.0.tar.bz2", "archive bytes");
    m_rig.writeFirmware("XJERV02-2.1.0.tar.bz2", "master archive");
    write(m_firmware + "/changelog-XOLM02.md", "# Changes\n");
    write(m_firmware + "/xolm02-licenses/license.manifest", "licences\n");
    m_rig.build();
}

void TestMyFlasherFirmwareList::cleanup()
{
    m_list.reset();
    m_model.reset();
    m_menuTexts.clear();
    m_menuData.clear();
    m_menuProperties.clear();
    m_rig.destroy();
}

void TestMyFlasherFirmwareList::build()
{
    QHash<unsigned int, QBaseModule*> hash;
    for (QBaseModule* module : m_rig.rig.project->getModuleList())
        hash.insert(module->getAbsoluteAdr(), module);
    m_model = std::make_unique<MyFlasherDiagnoTreeModel>(m_rig.rig.manager->isConnected(), false, hash);
    m_list = std::make_unique<MyFlasherFirmwareList>(nullptr, m_rig.rig.manager.get(), m_rig.updater.get(),
                                                     m_model.get());
    // As the controller wires them.
    connect(m_list.get(), &MyFlasherFirmwareList::addToUpdateList, m_rig.updater.get(),
            &MyFlasherFtpUpdater::cb_addToUpdateList);
    connect(m_list.get(), &MyFlasherFirmwareList::clearListToUpdate, m_rig.updater.get(),
            &MyFlasherFtpUpdater::cb_clearListToUpdate);
    m_list->setMenuRunner([this](QMenu* menu, const QPoint&) {
        for (QAction* action : menu->actions()) {
            m_menuTexts << action->text();
            m_menuData << action->data();
            m_menuProperties << action->property("nodeData");
        }
        return nullptr;
    });
    m_list->init();
}

QTreeWidgetItem* TestMyFlasherFirmwareList::rowOf(quint32 address) const
{
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = m_list->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            const QNodeData* record = firmware_rows::nodeData(group->child(i));
            if (record && record->getModuleAbsoluteAdr() == address)
                return group->child(i);
        }
    }
    return nullptr;
}

QStringList TestMyFlasherFirmwareList::menuOn(QTreeWidgetItem* item)
{
    m_menuTexts.clear();
    m_menuData.clear();
    m_menuProperties.clear();
    m_list->resize(500, 900);
    m_list->expandAll();
    m_list->show();
    m_list->scrollToItem(item);
    const QPoint pos = m_list->visualItemRect(item).center();
    emit m_list->customContextMenuRequested(pos);
    return m_menuTexts;
}

void TestMyFlasherFirmwareList::emptyListShowsThePlaceholder()
{
    QHash<unsigned int, QBaseModule*> none;
    m_model = std::make_unique<MyFlasherDiagnoTreeModel>(true, false, none);
    m_list = std::make_unique<MyFlasherFirmwareList>(nullptr, m_rig.rig.manager.get(), m_rig.updater.get(),
                                                     m_model.get());
    QCOMPARE(m_list->topLevelItemCount(), 4);
    QCOMPARE(m_list->topLevelItem(0)->text(0), QString("Update required"));
    QCOMPARE(m_list->topLevelItem(1)->text(0), QString("Unreachable"));
    QCOMPARE(m_list->topLevelItem(2)->text(0), QString("Up to date"));
    QCOMPARE(m_list->topLevelItem(3)->text(0), QString());
    QVERIFY(m_list->topLevelItem(3)->icon(0).isNull());
    QVERIFY(!m_list->systemUpToDate());
    QSignalSpy refreshed(m_list.get(), &MyFlasherFirmwareList::firmwareListRefreshed);
    m_list->cb_refreshFirmwareList();
    for (int g = 0; g < 3; ++g)
        QVERIFY(m_list->topLevelItem(g)->isHidden());
    QVERIFY(!m_list->placeholderNode()->isHidden());
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(refreshed.at(0).at(0).toBool(), true);
    QVERIFY(m_list->systemUpToDate());
}

void TestMyFlasherFirmwareList::outcomes_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("rows");

    const QString links = " (" + link("%1/changelog-XOLM02.md", "Changelog") + " - "
                        + link("%1/xolm02-licenses/license.manifest", "Licenses") + ")";
    QTest::newRow("needs update: upgrade label with both links, address rows")
        << ListScreenAdr << "Update required" << "#ff0000" << true << "Version : 1.30.0 to 2.0.0" + links
        << QStringList{"IP address : 127.0.0.8", "Netmask : 255.0.0.0", "Last status :  (hidden)"};
    QTest::newRow("master: newer file, no links, no netmask")
        << ListMasterAdr << "Update required" << "#ff0000" << true << "Version : 2.0.0 to 2.1.0"
        << QStringList{"IP address : 0.0.0.0", "Last status :  (hidden)"};
    QTest::newRow("too old: red message, collapsed")
        << OldScreenAdr << "Unreachable" << "unset" << false << "Version : 1.24.9"
        << QStringList{QString("Module is too old to be updated. Please contact technical support at %1 (red)")
                           .arg(MyFirmwareUpdateRules::SupportEmail),
                       "IP address : 0.0.0.0", "Last status :  (hidden)"};
    QTest::newRow("incompatible: red message, collapsed")
        << NewScreenAdr << "Unreachable" << "unset" << false << "Version : 3.0.0"
        << QStringList{"Module not compatible with this version. Please use a newer version of Ambervault (red)",
                       "IP address : 0.0.0.0", "Last status :  (hidden)"};
    QTest::newRow("away: plain red text") << AwayScreenAdr << "Unreachable" << "unset" << true << "Away (red)"
                                          << QStringList{"IP address : 0.0.0.0", "Last status :  (hidden)"};
    QTest::newRow("up to date: window-text colour") << ListDaliAdr << "Up to date" << "window" << true
                                                    << "Version : "
                                                           + QBaseModuleDefs::getTrueVersion(QBaseModuleDefs::XVEDALO01,
                                                                                             QVersionNumber(3))
                                                                 .toString()
                                                    << QStringList{};
}

void TestMyFlasherFirmwareList::outcomes()
{
    QFETCH(quint32, address);
    QFETCH(QString, group);
    QFETCH(QString, color);
    QFETCH(bool, expanded);
    QFETCH(QString, version);
    QFETCH(QStringList, rows);
    build();
    m_list->cb_refreshFirmwareList();
    QTreeWidgetItem* row = rowOf(address);
    QVERIFY(row);
    QCOMPARE(row->parent()->text(0), group);
    if (color == "window")
        color = m_list->palette().brush(QPalette::Active, QPalette::WindowText).color().name();
    QCOMPARE(colorName(row), color);
    QCOMPARE(row->isExpanded(), expanded);
    QVERIFY(firmware_rows::isUpdatableItem(row->child(0), MyFlasherEnums::Version));
    version.replace("%1/", QUrl::fromLocalFile(QDir(m_firmware).absolutePath() + "/").toString(QUrl::FullyEncoded));
    QString shown = versionText(m_list.get(), row);
    if (row->child(0)->foreground(0).color() == QColor(Qt::red))
        shown += " (red)";
    QCOMPARE(shown, version);
    QStringList others;
    for (int i = 1; i < row->childCount(); ++i) {
        const QTreeWidgetItem* child = row->child(i);
        others << child->text(0) + (child->isHidden() ? " (hidden)" : "")
                      + (child->foreground(0).color() == QColor(Qt::red) ? " (red)" : "");
    }
    QCOMPARE(others, rows);
    // The module without an update path is not listed at all.
    QVERIFY(!rowOf(NoPathAdr));
}

void TestMyFlasherFirmwareList::refreshTellsTheSequencer()
{
    build();
    QSignalSpy cleared(m_list.get(), &MyFlasherFirmwareList::clearListToUpdate);
    QSignalSpy added(m_list.get(), &MyFlasherFirmwareList::addToUpdateList);
    QSignalSpy refreshed(m_list.get(), &MyFlasherFirmwareList::firmwareListRefreshed);
    m_list->cb_refreshFirmwareList();
    QCOMPARE(cleared.count(), 1);
    QList<quint32> addresses;
    for (const QList<QVariant>& call : qAsConst(added))
        addresses << call.at(0).value<QBaseModule*>()->getAbsoluteAdr();
    std::sort(addresses.begin(), addresses.end());
    QCOMPARE(addresses, (QList<quint32>() << ListScreenAdr << ListMasterAdr));
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(refreshed.at(0).at(0).toBool(), false);
    QVERIFY(!m_list->systemUpToDate());
    QVERIFY(m_list->placeholderNode()->isHidden());
    QCOMPARE(m_rig.updater->getListToUpdate().size(), 2);

    // A second refresh replaces the rows.
    m_list->cb_refreshFirmwareList();
    QCOMPARE(m_list->updateRequiredNode()->childCount(), 2);
    QCOMPARE(m_rig.updater->getListToUpdate().size(), 2);
}

void TestMyFlasherFirmwareList::offlineEverythingUpToDate()
{
    build();
    m_rig.rig.manager->disconnectPort("test");
    QVERIFY(!m_rig.rig.manager->isConnected());
    QSignalSpy added(m_list.get(), &MyFlasherFirmwareList::addToUpdateList);
    m_list->init();
    m_list->cb_refreshFirmwareList();
    QCOMPARE(m_list->upToDateNode()->text(0), QString("Updatable modules"));
    QCOMPARE(added.count(), 0);
    QVERIFY(m_list->systemUpToDate());
    QVERIFY(m_list->updateRequiredNode()->isHidden());
    QCOMPARE(m_list->unreachableNode()->childCount(), 1); // the away screen
    QCOMPARE(m_list->upToDateNode()->childCount(), 5);
    QCOMPARE(m_list->contextMenuPolicy(), Qt::PreventContextMenu);
}

void TestMyFlasherFirmwareList::updateAllKeepsTheList()
{
    build();
    m_list->cb_refreshFirmwareList();
    QCOMPARE(m_rig.updater->getListToUpdate().size(), 2);
    // An update-all run over nothing: the sequencer is in update-all mode
    // until its queued next step.
    MyFlasherFtpUpdater empty(nullptr, m_rig.scan.get(), m_rig.rig.manager.get());
    MyFlasherFirmwareList list(nullptr, m_rig.rig.manager.get(), &empty, m_model.get());
    empty.cb_startUpdateAll();
    QVERIFY(empty.getIsUpdateAll());
    QSignalSpy cleared(&list, &MyFlasherFirmwareList::clearListToUpdate);
    QSignalSpy added(&list, &MyFlasherFirmwareList::addToUpdateList);
    list.cb_refreshFirmwareList();
    QCOMPARE(cleared.count(), 0);
    QCOMPARE(added.count(), 0);
    QCOMPARE(list.updateRequiredNode()->childCount(), 2);
    QVERIFY(!list.systemUpToDate());
}

void TestMyFlasherFirmwareList::contextMenu_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("touch screen to update") << "screen" << QStringList{"Update this module", "Copy OS files to SD card"};
    QTest::newRow("master to update") << "master" << QStringList{"Update this module"};
    QTest::newRow("group row") << "group" << QStringList{};
    QTest::newRow("child row of a module") << "child" << QStringList{};
    QTest::newRow("module of the unreachable group") << "unreachable" << QStringList{};
    QTest::newRow("module of the up-to-date group") << "up to date" << QStringList{};
    QTest::newRow("module not in the list to update") << "unlisted" << QStringList{};
}

void TestMyFlasherFirmwareList::contextMenu()
{
    QFETCH(QString, where);
    QFETCH(QStringList, offered);
    build();
    m_list->cb_refreshFirmwareList();
    QCOMPARE(m_list->contextMenuPolicy(), Qt::CustomContextMenu);
    QTreeWidgetItem* item = nullptr;
    if (where == "screen")
        item = rowOf(ListScreenAdr);
    else if (where == "master")
        item = rowOf(ListMasterAdr);
    else if (where == "group")
        item = m_list->updateRequiredNode();
    else if (where == "child")
        item = rowOf(ListScreenAdr)->child(1);
    else if (where == "unreachable")
        item = rowOf(OldScreenAdr);
    else if (where == "up to date")
        item = rowOf(ListDaliAdr);
    // Only the group refuses these: their modules are in the list to update.
    if (where == "unreachable" || where == "up to date")
        m_rig.updater->cb_addToUpdateList(m_rig.rig.project->getModuleFromAddress(
            firmware_rows::nodeData(item)->getModuleAbsoluteAdr()));
    if (where == "unlisted") {
        item = rowOf(ListScreenAdr);
        m_rig.updater->cb_clearListToUpdate();
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("Module not in list to update " + m_rig.rig.project->getModuleFromAddress(ListScreenAdr)->getModuleName()));
    }
    QVERIFY(item);
    QCOMPARE(menuOn(item), offered);
    // Every entry carries the row's record for the slot behind it.
    const QVariant record = item->data(0, firmware_rows::DataRole);
    for (const QVariant& data : qAsConst(m_menuData))
        QCOMPARE(data.value<QNodeData*>(), record.value<QNodeData*>());
    if (!m_menuProperties.isEmpty())
        QCOMPARE(m_menuProperties.at(0).value<QNodeData*>(), record.value<QNodeData*>());
}

void TestMyFlasherFirmwareList::contextMenuFollowsTheConnection()
{
    build();
    QCOMPARE(m_list->contextMenuPolicy(), Qt::CustomContextMenu);
    m_rig.rig.manager->disconnectPort("test");
    QCOMPARE(m_list->contextMenuPolicy(), Qt::PreventContextMenu);
    // A list built while disconnected offers none either.
    MyFlasherFirmwareList offline(nullptr, m_rig.rig.manager.get(), m_rig.updater.get(), m_model.get());
    QCOMPARE(offline.contextMenuPolicy(), Qt::PreventContextMenu);
    QCOMPARE(offline.upToDateNode()->text(0), QString("Updatable modules"));
}

void TestMyFlasherFirmwareList::contextMenuNotWhileUpdating()
{
    build();
    m_list->cb_refreshFirmwareList();
    QBaseModule* screen = m_rig.rig.project->getModuleFromAddress(ListScreenAdr);
    m_rig.updater->setModuleToUpdate(screen);
    m_rig.updater->startUpdate();
    QVERIFY(m_rig.updater->getUpdateState() != MyFlasherEnums::UpdateStateDone);
    QCOMPARE(menuOn(rowOf(ListScreenAdr)), QStringList{});
    m_rig.updater->stopUpdate();
}

void TestMyFlasherFirmwareList::linkActivation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("licences");
    QTest::newRow(".manifest: licence viewer") << "xolm02-licenses/license.manifest" << true;
    QTest::newRow(".MANIFEST: Markdown viewer") << "xolm02-licenses/LICENSE.MANIFEST" << false;
    QTest::newRow("changelog: Markdown viewer") << "changelog-XOLM02.md" << false;
}

void TestMyFlasherFirmwareList::linkActivation()
{
    QFETCH(QString, file);
    QFETCH(bool, licences);
    build();
    m_list->cb_refreshFirmwareList();
    const QString path = m_firmware + "/" + file;
    write(path, "text\n");
    // Through the label, as a click on its link.
    auto* label = qobject_cast<QLabel*>(m_list->itemWidget(rowOf(ListScreenAdr)->child(0), 0));
    QVERIFY(label);
    emit label->linkActivated(path);
    QDialog* viewer = licences ? static_cast<QDialog*>(m_list->findChild<MyLicensesViewer*>())
                               : static_cast<QDialog*>(m_list->findChild<MyMarkdownViewer*>());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->windowTitle(), licences ? QString("Licenses") : QString("Changelog"));
    if (licences)
        QVERIFY(!m_list->findChild<MyMarkdownViewer*>());
    else
        QVERIFY(!m_list->findChild<MyLicensesViewer*>());
}

void TestMyFlasherFirmwareList::linksOpenTheirFilesWhateverTheFolderName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("apostrophe") << "Bob's programs";
    QTest::newRow("double quote") << "the \"new\" programs";
    QTest::newRow("ampersand and hash") << "R&D #2";
    QTest::newRow("percent and angle brackets") << "100% <tools>";
    QTest::newRow("accents") << "Programmes installés";
}

// The program installed under a folder of that name: each link of the
// version label opens the file it names, whole.
void TestMyFlasherFirmwareList::linksOpenTheirFilesWhateverTheFolderName()
{
    QFETCH(QString, folder);
    const QString root = m_rig.rig.root->path();
    QVERIFY(QDir().mkpath(root + "/" + folder));
    QIniSettings::setTestRoots(root + "/docs", root + "/" + folder, root + "/config");
    const QString firmware = QIniSettings::getFirmwarePath();
    QVERIFY(firmware.contains(folder));
    QVERIFY(!m_rig.writeFirmware("XOLM02-2.0.0.tar.bz2", "archive bytes").isEmpty());
    // Texts the files of the first program folder do not hold.
    write(firmware + "/changelog-XOLM02.md", "Changes beside the program\n");
    write(firmware + "/xolm02-licenses/license.manifest", "Licences beside the program\n");
    build();
    m_list->cb_refreshFirmwareList();
    auto* label = qobject_cast<QLabel*>(m_list->itemWidget(rowOf(ListScreenAdr)->child(0), 0));
    QVERIFY(label);
    const QStringList links = hrefs(label->text());
    QCOMPARE(links.size(), 2);
    for (const QString& href : links) {
        emit label->linkActivated(href);
        const bool licences = href.endsWith(".manifest");
        QDialog* viewer = licences ? static_cast<QDialog*>(m_list->findChild<MyLicensesViewer*>())
                                   : static_cast<QDialog*>(m_list->findChild<MyMarkdownViewer*>());
        QVERIFY2(viewer, qPrintable(href));
        QCOMPARE(viewer->findChild<QTextEdit*>("textEdit")->toPlainText().trimmed(),
                 QString(licences ? "Licences beside the program" : "Changes beside the program"));
        delete viewer;
    }
}

void TestMyFlasherFirmwareList::liveVersionReplacesTheLabel()
{
    build();
    m_list->cb_refreshFirmwareList();
    QTreeWidgetItem* row = rowOf(ListScreenAdr);
    QVERIFY(versionText(m_list.get(), row).contains("<a href="));
    m_list->cb_MyFlasherFtpUpdater_updateModuleVersion(ListScreenAdr, "Version : 2.0.0", "green");
    QCOMPARE(versionText(m_list.get(), row), QString("<font color=\"green\">Version : 2.0.0</font>"));
    // The away row is plain text: it takes the text and the colour.
    m_list->cb_MyFlasherFtpUpdater_updateModuleVersion(AwayScreenAdr, "Version : 1.0.0", "blue");
    QCOMPARE(rowOf(AwayScreenAdr)->child(0)->text(0), QString("Version : 1.0.0"));
    QCOMPARE(rowOf(AwayScreenAdr)->child(0)->foreground(0).color(), QColor("blue"));
    // An address without a row changes nothing.
    const QString master = versionText(m_list.get(), rowOf(ListMasterAdr));
    m_list->cb_MyFlasherFtpUpdater_updateModuleVersion(0x32000999, "Version : 9", "green");
    QCOMPARE(versionText(m_list.get(), rowOf(ListMasterAdr)), master);
}

void TestMyFlasherFirmwareList::liveStatusShowsHiddenRow()
{
    build();
    m_list->cb_refreshFirmwareList();
    QTreeWidgetItem* row = rowOf(ListScreenAdr);
    QTreeWidgetItem* status = row->child(row->childCount() - 1);
    QVERIFY(status->isHidden());
    m_list->cb_MyFlasherFtpUpdater_updateModuleStatus(ListScreenAdr, "Last status : Archive copied", "blue");
    QVERIFY(!status->isHidden());
    QCOMPARE(status->text(0), QString("Last status : Archive copied"));
    QCOMPARE(status->foreground(0).color(), QColor("blue"));
    // The version row is not a status row.
    QVERIFY(versionText(m_list.get(), row).startsWith("Version : 1.30.0 to 2.0.0"));
}

void TestMyFlasherFirmwareList::copyOsToSdCard_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("nameless");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("box");
    QTest::newRow("copied, old files replaced") << "" << false << false << "";
    QTest::newRow("no archive") << "archive" << false << false << "Unable to find file : ";
    QTest::newRow("no md5 file") << "md5" << false << false << "Unable to find file : %1.md5";
    QTest::newRow("folder dialog cancelled") << "" << false << true << "";
    QTest::newRow("module names no file") << "" << true << false
                                          << "%2 does not provide OS update filename : %1";
    // The MD5 file cannot be copied: told, and the card keeps its old archive.
    QTest::newRow("copy fails, card kept") << "" << false << false << "Unable to copy %1.md5 to %3";
}

void TestMyFlasherFirmwareList::copyOsToSdCard()
{
    QFETCH(QString, missing);
    QFETCH(bool, nameless);
    QFETCH(bool, cancel);
    QFETCH(QString, box);
    QBaseModule* module = nameless ? static_cast<QBaseModule*>(add(new NamelessScreen(0x32000010)))
                                   : m_rig.rig.project->getModuleFromAddress(ListScreenAdr);
    if (missing == "archive") {
        QFile::remove(m_archive);
        QFile::remove(m_archive + ".md5");
    } else if (missing == "md5") {
        QFile::remove(m_archive + ".md5");
    }
    build();
    m_list->cb_refreshFirmwareList();
    QTemporaryDir card;
    write(card.filePath("XOLM02.tar.bz2"), "old archive");
    if (QByteArray(QTest::currentDataTag()) == "copy fails, card kept")
        QVERIFY(QDir(card.path()).mkpath("XOLM02.tar.bz2.md5.part/inside"));
    TestUserQuestion answers;
    answers.install();
    if (!cancel)
        answers.addFileName(card.path());
    // %1 the archive's path (none when there is no archive), %2 the module.
    const QString text = QString(box)
                             .replace("%1", missing == "archive" ? QString() : m_archive)
                             .replace("%2", module->getModuleNameWithAdr(false, false))
                             .replace("%3", card.filePath("XOLM02.tar.bz2.md5"));
    if (!box.isEmpty()) {
        if (missing.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(text));
        else
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable("File not found at name: " + text.mid(QString("Unable to find file : ").size())));
    }

    QAction action;
    action.setData(QVariant::fromValue(firmware_rows::nodeData(rowOf(module->getAbsoluteAdr()))));
    connect(&action, &QAction::triggered, m_list.get(), &MyFlasherFirmwareList::cb_copyOsToSdCard);
    action.trigger();

    // The files are checked before the folder is asked for.
    QCOMPARE(answers.filesAsked.size(), missing.isEmpty() ? 1 : 0);
    if (!answers.filesAsked.isEmpty()) {
        QCOMPARE(answers.filesAsked.at(0).title, QString("Select directory"));
        QCOMPARE(answers.filesAsked.at(0).directory, QIniSettings::getTmpPath());
    }
    QCOMPARE(answers.asked.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(answers.asked.at(0).title, QString("Error"));
        QCOMPARE(answers.asked.at(0).icon, MyUserQuestion::IconCritical);
        QCOMPARE(answers.asked.at(0).buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
        QCOMPARE(answers.asked.at(0).text, text);
    }
    const bool copied = box.isEmpty() && !cancel;
    QCOMPARE(read(card.filePath("XOLM02.tar.bz2")), copied ? QByteArray("archive bytes") : QByteArray("old archive"));
    QCOMPARE(QFile::exists(card.filePath("XOLM02.tar.bz2.md5")), copied);
    if (copied)
        QCOMPARE(read(card.filePath("XOLM02.tar.bz2.md5")), read(m_archive + ".md5"));
}

void TestMyFlasherFirmwareList::copyOsWithoutNodeData()
{
    build();
    QAction action;
    action.setData(42);
    connect(&action, &QAction::triggered, m_list.get(), &MyFlasherFirmwareList::cb_copyOsToSdCard);
    QTest::ignoreMessage(QtWarningMsg, "Unable to get QNodeData");
    action.trigger();
    // A bus module is no network module.
    QNodeData bus(m_rig.rig.project->getModuleFromAddress(ListDaliAdr));
    action.setData(QVariant::fromValue(&bus));
    QTest::ignoreMessage(QtWarningMsg, "Can't cast basemodule to ip module");
    action.trigger();
    QNodeData empty(0, QNodeData::ExtraNone);
    action.setData(QVariant::fromValue(&empty));
    QTest::ignoreMessage(QtWarningMsg, "Unable to get module associated to QNodeData");
    action.trigger();
}

AMBERVAULT_TEST_WIDGETS(TestMyFlasherFirmwareList)
#include "tst_myflasherfirmwarelist.moc"
