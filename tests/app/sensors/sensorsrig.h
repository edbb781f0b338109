#pragma once

#include "app/objects/objecteditorsrig.h"
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilewriter.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

// What the module dialog tests share: a project with a master and the
// module under test beneath it, and ways to read the frame's tabs.
namespace SensorsTest {

using namespace ObjectEditorsTest;

// The project as a save writes it, to compare before and after a dialog;
// the clock is frozen meanwhile so that two saves differ only by the project.
inline QByteArray projectBytes(MyObxManager& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDateTime::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    const bool saved =
        MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("compare.obx"), false, true, false);
    MyDateTime::clearFixed();
    return saved ? buffer.data() : QByteArray();
}

// The module of the type under a master, in the rig's project.
inline QBaseModule* addUnderMaster(ObjectEditorsRig& rig, QBaseModuleDefs::ModuleType type, quint32 serial = 35)
{
    QBaseModule* master = rig.addModule(QBaseModuleDefs::XJERV02, 100);
    QBaseModule* module = rig.addModule(type, serial);
    if (master && module)
        module->assignNewParentModule(master);
    return module;
}

inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The I/Os the status tab shows, by extended address, in its order.
inline QList<quint64> statusEntries(QDialog& dialog)
{
    QList<quint64> list;
    auto* status = dialog.findChild<MyStatusListWidget*>();
    auto* combo = status ? status->findChild<QComboBox*>(QStringLiteral("comboBox")) : nullptr;
    for (int i = 1; combo && i < combo->count(); ++i)
        list.append(combo->itemData(i).toULongLong());
    return list;
}

inline QList<quint64> addressesOf(const QList<QBaseIo*>& ios)
{
    QList<quint64> list;
    for (const QBaseIo* io : ios)
        list.append(io->getExtendedAddr());
    return list;
}

// Rows of the voice-assistant table.
inline int voiceRows(QDialog& dialog)
{
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    return view && view->model() ? view->model()->rowCount() : -1;
}

// Every text of the status tab, to see whether a push redrew it.
inline QStringList statusTexts(QDialog& dialog)
{
    QStringList texts;
    if (auto* status = dialog.findChild<MyStatusListWidget*>()) {
        for (const QLabel* label : status->findChildren<QLabel*>())
            texts.append(label->text());
    }
    return texts;
}

// Toggles the Enabled cell of the voice table's first row, as a click on
// the shown table does; false without a row.
inline bool toggleVoiceEntry(QDialog& dialog)
{
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    if (!tabs || !view || view->model()->rowCount() < 1)
        return false;
    tabs->setCurrentIndex(tabs->count() - 1);
    view->setCurrentIndex(view->model()->index(0, 2));
    view->setCurrentIndex(view->model()->index(0, 1));
    return true;
}

inline void pushStatus(ObjectEditorsRig& rig, quint32 address)
{
    auto status = QSharedPointer<MyStatusData>::create();
    status->setAdrAbsolue(address);
    emit rig.project->moduleStatusChanged(status, false);
}

inline void setConnected(ObjectEditorsRig& rig, bool connected)
{
    emit rig.manager->connectStateChanged(connected, connected ? MyZvFtdi::SessionState(6) : MyZvFtdi::SessionClosed,
                                          QString());
}

// The connection notice of the status tab, as the frame shows it.
inline bool showsConnection(QDialog& dialog, bool connected)
{
    auto* status = dialog.findChild<MyStatusListWidget*>();
    auto* line = status ? status->findChild<QLabel*>(QStringLiteral("lbMessage")) : nullptr;
    if (!line)
        return false;
    const QString message = QStringLiteral("Ambervault is not connected to your installation.");
    return status->isEnabled() == connected && line->isHidden() == connected
        && line->text() == (connected ? QString() : message)
        && status->toolTip() == (connected ? QString() : "<font color=red>" + message + "</font>");
}

} // namespace SensorsTest
