#include "gui/status/mymodbusiostatuswidget.h"

#include "core/io/mybasemodbusio.h"
#include "core/io/myzvobject.h"
#include "gui/status/mystatustableutils.h"

#include <QSet>
#include <QTableView>

namespace MyModbusIoStatusWidgetRegs {

// Calls visit(type, register) for each register of item in list order, with
// the type its row shows: an extension register continues the register
// before it and takes its type (none when the item starts with one).
template <class Visit>
void forEachRegister(const MyLuaModbusItem& item, Visit visit)
{
    MyModbusRegItem::EnumModbusRegType running = MyModbusRegItem::ModbusRegTypeNone;
    for (const MyModbusRegItem& reg : item.getModbusZvItemConst().getModbusRegsConst()) {
        if (reg.getModbusType() != MyModbusRegItem::ModbusRegTypeExtension)
            running = reg.getModbusType();
        visit(running, reg);
    }
}

} // namespace MyModbusIoStatusWidgetRegs

MyModbusIoStatusWidget::MyModbusIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                               bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset),
      m_io(dynamic_cast<const MyBaseModbusIo*>(object)),
      m_model(this)
{
    MyStatusTableUtils::setUpStatusTable(*this, "MyModbusIoStatusWidget", m_model, m_tableView, m_io != nullptr,
                                         [this]() { loadModel(); });
}

MyModbusIoStatusWidget::~MyModbusIoStatusWidget() = default;

void MyModbusIoStatusWidget::loadModel()
{
    for (const MyLuaModbusItem& item : m_io->getLuaItems()) {
        QList<MyModbusRegStatus> statuses;
        MyModbusIoStatusWidgetRegs::forEachRegister(
            item, [&](MyModbusRegItem::EnumModbusRegType type, const MyModbusRegItem& reg) {
                MyModbusRegStatus status;
                status.setZvReg(item.getZvRegType());
                status.setType(type);
                status.setAddress(reg.getAddressOffset());
                status.setValue(reg.getLastValue());
                status.setError(reg.getLastError());
                statuses.append(status);
            });
        m_model.loadStatuses(statuses);
    }
    verticalResizeTableViewToContents();
}

void MyModbusIoStatusWidget::refresh()
{
    if (!m_io)
        return;
    // A register listed twice in one item shows its first entry, as loaded:
    // pushes reach only that one, so a later entry would put back a stale value.
    QSet<unsigned long> updated;
    for (const MyLuaModbusItem& item : m_io->getLuaItems()) {
        MyModbusIoStatusWidgetRegs::forEachRegister(
            item, [&](MyModbusRegItem::EnumModbusRegType type, const MyModbusRegItem& reg) {
                const unsigned long id = MyModbusRegStatusModel::getId(item.getZvRegType(), type, reg.getAddressOffset());
                if (updated.contains(id))
                    return;
                updated.insert(id);
                m_model.updateStatus(id, reg.getLastValue(), reg.getLastError());
            });
    }
}

void MyModbusIoStatusWidget::verticalResizeTableViewToContents()
{
    MyStatusTableUtils::verticalResizeToContents(m_tableView);
}
