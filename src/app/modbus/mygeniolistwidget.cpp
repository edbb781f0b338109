/*
 * Shows one list entry per Modbus I/O and, in a scroll area, the settings widget of the current
 * entry. The I/O pointer ties the two together: it is the key of both hashes and is stored in the
 * entry itself. Settings widgets are built once and swapped in and out, so edits survive a change
 * of row. Additions and removals wait in two lists; accept() writes the widgets' settings into the
 * I/Os, while reject() destroys the additions.
 */
#include "app/modbus/mygeniolistwidget.h"
#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/myiconcache.h"

#include "ui_mygeniolistwidget.h"

#include "app/modbus/myanaloginioextrawidget.h"
#include "app/modbus/myfanioextrawidget.h"
#include "app/modbus/mygenmodbusiowidget.h"
#include "app/modbus/mypercentinioextrawidget.h"
#include "app/modbus/mytempmodbushvacioextrawidget.h"
#include "app/modbus/myvanesioextrawidget.h"
#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QIcon>
#include <QListWidgetItem>

namespace MyGenIoListWidgetLocal {

// Module type of the Modbus HVAC device.
constexpr quint8 HvacModbusModuleType = 243;

QIcon issueIcon(bool hasIssue)
{
    return hasIssue ? MyIconCache::icon(QStringLiteral(":/Icons/Warning")) : QIcon();
}

} // namespace MyGenIoListWidgetLocal

MyGenIoListWidget::MyGenIoListWidget(QWidget* parent, MyObxManager& project, QBaseIoDefs::TypeIo const& ioType,
                                     QList<QBaseIo*> const& ios, QBaseIo const* selectedIo, bool editable)
    : QWidget(parent)
    , ui(new Ui::MyGenIoListWidget)
    , m_project(project)
    , m_ioType(ioType)
    , m_ios(ios)
    , m_editable(editable)
{
    ui->setupUi(this);
    for (QBaseIo* io : qAsConst(m_ios)) {
        QListWidgetItem* item = createWidgetAndAddIoToList(io);
        if (item && io == selectedIo) {
            item->setForeground(QBrush(Qt::red));
            ui->listWidget->setCurrentItem(item);
        }
    }
    // Connected after filling, so a row selected in the loop has not reached the slot and it is
    // called by hand below. Without such a row, setCurrentRow(0) triggers it through the signal.
    connect(ui->listWidget, &QListWidget::currentRowChanged, this,
            &MyGenIoListWidget::cb_listWidget_currentRowChanged);
    if (ui->listWidget->currentRow() < 0)
        ui->listWidget->setCurrentRow(0);
    else
        cb_listWidget_currentRowChanged(ui->listWidget->currentRow());

    // A single I/O in a fixed list leaves nothing to choose, so only its settings are shown.
    if (ui->listWidget->count() == 1 && !m_editable)
        ui->widIoList->hide();
    ui->pbAdd->setVisible(m_editable);
    ui->pbDel->setVisible(m_editable);
    connect(ui->pbAdd, &QPushButton::clicked, this, &MyGenIoListWidget::cb_pbAdd_clicked);
    connect(ui->pbDel, &QPushButton::clicked, this, &MyGenIoListWidget::cb_pbDel_clicked);
}

MyGenIoListWidget::~MyGenIoListWidget()
{
    // The scroll area owns the widget it shows and would delete it too; taking it back leaves a
    // single owner.
    if (QWidget* shown = ui->scrollArea->takeWidget())
        shown->setParent(this);
    for (QWidget* widget : qAsConst(m_ioWidgets))
        widget->deleteLater();
    m_ioWidgets.clear();
    m_ioToRemove.clear();
    // An addition still listed is deleted here, so one handed to the module must have left the
    // list before. The I/Os passed to the constructor are left alone.
    qDeleteAll(m_ioToAdd);
    m_ioToAdd.clear();
    delete ui;
}

// Files the new widget and entry under the I/O but does not touch the pending additions: the
// caller has to list a new I/O there, since accept() and reject() go by that list.
QListWidgetItem* MyGenIoListWidget::createWidgetAndAddIoToList(QBaseIo* io)
{
    if (!io)
        return nullptr;
    if (io->getSubTypeIo() != QBaseIoDefs::SubTypeModbus) {
        const QString details = QStringLiteral(" (%1 - %2 - %3)")
                                    .arg(static_cast<int>(io->getQBaseIoType()))
                                    .arg(static_cast<int>(io->getSubTypeIo()))
                                    .arg(io->getIoName());
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("This type of IO is not handled ! Please, contact the support.") + details,
                                         MyUserQuestion::Ok);
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mygeniolistwidget IO")
            << "IO" << io->getIoName() << "of type" << static_cast<int>(io->getQBaseIoType()) << "is not handled";
        return nullptr;
    }

    MyBaseIoExtraWidget* extra = nullptr;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTempIo:
        // Temperature I/Os get extra settings only under a module of type 243; under other modules
        // extra stays null.
        if (io->getTypeModuleOfParent() == MyGenIoListWidgetLocal::HvacModbusModuleType)
            extra = new MyTempModbusHvacIoExtraWidget(this, io);
        break;
    case QBaseIoDefs::TypeFanIo:
        extra = new MyFanIoExtraWidget(this, io);
        break;
    case QBaseIoDefs::TypeSwingIo:
        extra = new MyVanesIoExtraWidget(this, io);
        break;
    case QBaseIoDefs::TypePercentInputIo:
        extra = new MyPercentInIoExtraWidget(this, io);
        break;
    case QBaseIoDefs::TypeAnalogInputIo:
        extra = new MyAnalogInIoExtraWidget(this, io);
        break;
    default:
        break;
    }

    // The extra widget is first a child of this list and moves under the settings widget when that
    // one builds its rows.
    auto* widget = new MyGenModbusIoWidget(this, io, extra);
    // A deleted addition leaves its widget filed under its old address, which a later I/O may be
    // given. The insert below would then overwrite the pointer and leave the old widget behind,
    // hidden. For an unknown address value() is null and nothing happens.
    delete m_ioWidgets.value(io);
    m_ioWidgets.insert(io, widget);
    widget->hide();
    connect(widget, &MyBaseIoWidget::ioHasIssues, this, &MyGenIoListWidget::cb_ioWidget_ioHasIssues);

    auto* item = new QListWidgetItem(QString::number(ui->listWidget->count() + 1));
    item->setData(Qt::UserRole, QVariant::fromValue(io));
    // The constructor of the widget has already emitted its first state before the connection
    // above existed, so the state is asked for here.
    item->setData(Qt::DecorationRole, MyGenIoListWidgetLocal::issueIcon(widget->hasAtLeastOneIssue()));
    ui->listWidget->addItem(item);
    m_listItems.insert(io, item);
    return item;
}

void MyGenIoListWidget::cb_listWidget_currentRowChanged(int row)
{
    // Taken out, a widget has no parent: the editor keeps owning it.
    if (QWidget* shown = ui->scrollArea->takeWidget()) {
        shown->hide();
        shown->setParent(this);
    }
    if (row < 0)
        return;
    QListWidgetItem* item = ui->listWidget->item(row);
    QBaseIo* io = item ? item->data(Qt::UserRole).value<QBaseIo*>() : nullptr;
    if (QWidget* widget = m_ioWidgets.value(io)) {
        // setWidget() deletes the widget it replaces, which is why the old one is taken out first.
        // The new one was hidden and has to be shown explicitly.
        ui->scrollArea->setWidget(widget);
        widget->show();
    }
    // An I/O the project still uses cannot be deleted. This is checked only when the row changes.
    ui->pbDel->setEnabled(io && !m_project.isIoUsed(io));
}

void MyGenIoListWidget::cb_pbAdd_clicked(bool checked)
{
    // Nothing is created here; the signal passes on the I/O type this list stands for.
    Q_UNUSED(checked)
    emit requestCreateIoInvoke(m_ioType);
}

void MyGenIoListWidget::cb_pbDel_clicked(bool checked)
{
    Q_UNUSED(checked)
    QListWidgetItem* item = ui->listWidget->currentItem();
    if (!item)
        return;
    if (MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconQuestion, tr("Confirmation"),
                                         tr("Do you really want to remove this IO ? Current modifications will be "
                                            "lost !"),
                                         MyUserQuestion::Yes | MyUserQuestion::No)
        != MyUserQuestion::Yes)
        return;
    QBaseIo* io = item->data(Qt::UserRole).value<QBaseIo*>();
    // With the entry gone from the hash, a late issue signal from the kept widget finds nothing to
    // mark instead of a deleted entry.
    m_listItems.remove(io);
    // The I/O's widget stays, hidden, until the editor goes; it holds no
    // pointer to the I/O.
    if (m_ioToAdd.removeOne(io)) {
        delete io;
    } else {
        // An existing I/O stays alive and also stays in m_ios, so code that walks m_ios for the
        // edited state must skip those listed here.
        m_ioToRemove.append(io);
    }
    // Taking the entry out makes the list choose its new current row.
    delete item;
}

void MyGenIoListWidget::cb_ioWidget_ioHasIssues(bool hasIssue)
{
    QWidget* widget = qobject_cast<QWidget*>(sender());
    if (!widget)
        return;
    // Searches the hash by value. The key found may belong to a deleted I/O, so it is used only
    // for the lookup below and not dereferenced.
    const QBaseIo* io = m_ioWidgets.key(widget, nullptr);
    if (!io)
        return;
    if (QListWidgetItem* item = m_listItems.value(io))
        item->setData(Qt::DecorationRole, MyGenIoListWidgetLocal::issueIcon(hasIssue));
}

// An I/O that was refused a widget for not being a Modbus one is logged and keeps its stored
// settings.
void MyGenIoListWidget::saveIo(QBaseIo* io) const
{
    auto* widget = qobject_cast<MyBaseIoWidget*>(m_ioWidgets.value(io));
    if (!widget) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mygeniolistwidget Widget associated to")
            << "Widget associated to" << io->getIoName() << "is not a MyBaseIoWidget";
        return;
    }
    widget->saveDataToIo(io);
}

void MyGenIoListWidget::accept()
{
    for (QBaseIo* io : qAsConst(m_ioToAdd))
        saveIo(io);
    // Removed I/Os are skipped, so the edits made in their widgets are dropped.
    for (QBaseIo* io : qAsConst(m_ios)) {
        if (!m_ioToRemove.contains(io))
            saveIo(io);
    }
}

// Pending changes do not count here: removed I/Os are still included and additions are not.
int MyGenIoListWidget::storedRegisterCount() const
{
    int count = 0;
    for (const QBaseIo* io : m_ios) {
        if (const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io))
            count += modbusIo->getLuaItemsHashConst().size();
    }
    return count;
}

// Takes the count from the widget's working copy, or from the I/O where there is no such widget.
// With stored I/Os of 3 and 2 registers, removing the second and adding one with 4 gives 7 here,
// while storedRegisterCount() stays at 5.
int MyGenIoListWidget::editedRegisterCount() const
{
    const auto edited = [this](const QBaseIo* io) {
        if (const auto* widget = qobject_cast<const MyBaseModbusIoWidget*>(m_ioWidgets.value(io)))
            return widget->registerCount();
        const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io);
        return modbusIo ? int(modbusIo->getLuaItemsHashConst().size()) : 0;
    };
    int count = 0;
    for (QBaseIo* io : m_ioToAdd)
        count += edited(io);
    for (QBaseIo* io : m_ios) {
        if (!m_ioToRemove.contains(io))
            count += edited(io);
    }
    return count;
}

void MyGenIoListWidget::reject()
{
    m_ioToRemove.clear();
    while (!m_ioToAdd.isEmpty()) {
        QBaseIo* io = m_ioToAdd.takeFirst();
        // Deleting the entry below can make the list change rows; deleteLater() keeps the widget
        // alive while the row slot takes it out of the scroll area.
        if (QWidget* widget = m_ioWidgets.take(io))
            widget->deleteLater();
        if (QListWidgetItem* item = m_listItems.take(io))
            delete item;
        delete io;
    }
}
