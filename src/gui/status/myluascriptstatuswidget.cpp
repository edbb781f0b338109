/*
 * Shows the script errors of a Modbus I/O's Lua items in a table. The constructor hands the model
 * and loadModel() to the shared table setup, and refresh() later pushes the current states into
 * the model, keyed by register kind. Both paths walk the same item list and end by fitting the row
 * heights to the new texts.
 */
#include "gui/status/myluascriptstatuswidget.h"

#include "core/io/mybasemodbusio.h"
#include "core/io/myzvobject.h"
#include "gui/status/mystatustableutils.h"

#include <QTableView>

MyLuaScriptStatusWidget::MyLuaScriptStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                                 bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset),
      m_io(dynamic_cast<const MyBaseModbusIo*>(object)),
      m_model(this)
{
    // Nothing else in this class assigns m_tableView, so this call must come before any use of the
    // table.
    MyStatusTableUtils::setUpStatusTable(*this, "MyLuaScriptStatusWidget", m_model, m_tableView, m_io != nullptr,
                                         [this]() { loadModel(); });
}

MyLuaScriptStatusWidget::~MyLuaScriptStatusWidget() = default;

// Reads m_io without a check, so it may run only when the object is a Modbus I/O.
void MyLuaScriptStatusWidget::loadModel()
{
    QList<MyLuaScriptStatus> statuses;
    for (const MyLuaModbusItem& item : m_io->getLuaItems()) {
        MyLuaScriptStatus status;
        status.setZvReg(item.getZvRegType());
        status.setInError(item.getScriptInError());
        status.setInErrorStr(item.getScriptInErrorStr());
        status.setOutError(item.getScriptOutError());
        status.setOutErrorStr(item.getScriptOutErrorStr());
        statuses.append(status);
    }
    m_model.loadStatuses(statuses);
    verticalResizeTableViewToContents();
}

void MyLuaScriptStatusWidget::refresh()
{
    if (!m_io)
        return;
    const QString noText = QStringLiteral("-");
    for (const MyLuaModbusItem& item : m_io->getLuaItems()) {
        // A script that is not set has no state of its own, whatever the item kept.
        const bool hasIn = !item.getScriptIn().isEmpty();
        // Input and output are judged apart: an item with only an input script shows that script's
        // real state, and the no-script code with a dash for its output.
        const bool hasOut = !item.getScriptOut().isEmpty();
        m_model.updateStatus(item.getZvRegType(),
                             hasIn ? item.getScriptInError() : MyLuaModbusItem::LuaScriptErrorNoScript,
                             hasIn ? item.getScriptInErrorStr() : noText,
                             hasOut ? item.getScriptOutError() : MyLuaModbusItem::LuaScriptErrorNoScript,
                             hasOut ? item.getScriptOutErrorStr() : noText);
    }
    verticalResizeTableViewToContents();
}

void MyLuaScriptStatusWidget::verticalResizeTableViewToContents()
{
    MyStatusTableUtils::verticalResizeToContents(m_tableView);
}
