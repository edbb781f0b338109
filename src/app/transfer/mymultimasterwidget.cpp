#include "app/transfer/mymultimasterwidget.h"

#include "gui/widgets/myiconcache.h"
#include "gui/widgets/mylistview.h"
#include "core/foundation/mylogrepeats.h"

#include <QAction>
#include <QStandardItemModel>
#include <QToolBar>
#include <QVBoxLayout>

#include <stdexcept>

MyMultiMasterWidget::MyMultiMasterWidget(QWidget* parent)
    : QWidget(parent)
    , m_list(new MyListView(this))
    , m_model(new QStandardItemModel(this))
    , m_toolbar(new QToolBar(tr("Masters")))
{
    MyMultiMasterData::registerMetaType();
    m_list->setObjectName(QStringLiteral("listViewMasters"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    // A row is a master's name, port and state: never cut, the list scrolls
    // sideways when the pane is narrower, and the tooltip holds it whole.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setWordWrap(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);

    m_toolbar->setObjectName(QStringLiteral("toolBarMasters"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);

    m_actionConnect = addToolAction(QStringLiteral("actionConnect"), QStringLiteral(":/PrgIcons/ConnectIco"),
                                    tr("Connect or disconnect"),
                                    QMetaMethod::fromSignal(&MyMultiMasterWidget::requestConnect), false, true);
    connect(m_actionConnect, &QAction::triggered, this, [this]() {
        quint32 serial = 0;
        if (!currentSerial(serial))
            return;
        const MyMultiMasterData data = getData(serial);
        emit requestConnect(serial, data.getCurrentSessionState() != MyZvFtdi::SessionOpened);
    });
    m_actionRemote = addToolAction(QStringLiteral("actionRemote"), QStringLiteral(":/PrgIcons/RemoteIco"),
                                   tr("Connect through the remote address"),
                                   QMetaMethod::fromSignal(&MyMultiMasterWidget::requestConnectMode), false, false);
    m_actionRemote->setCheckable(true);
    connect(m_actionRemote, &QAction::toggled, this, [this](bool remote) {
        emit requestConnectMode(remote ? MyZvComDevice::TargetWan : MyZvComDevice::TargetLan);
    });

    // Requests that only carry the current row's address.
    struct RowRequest
    {
        const char* name;
        const char* icon;
        QString text;
        void (MyMultiMasterWidget::*signal)(unsigned int);
        bool multiMasterOnly;
    };
    const RowRequest rowRequests[] = {
        {"actionRead", ":/PrgIcons/ReadIco", tr("Read the application"), &MyMultiMasterWidget::requestRead, false},
        {"actionScan", ":/PrgIcons/ScanIco", tr("Scan the bus"), &MyMultiMasterWidget::requestScan, false},
        {"actionDiagno", ":/PrgIcons/DiagnoIco", tr("Diagnosis"), &MyMultiMasterWidget::requestDiagno, false},
        {"actionModuleHandler", ":/PrgIcons/ModuleMgmt", tr("Modules control"),
         &MyMultiMasterWidget::requestModuleHandler, false},
        {"actionErase", ":/PrgIcons/EraseIco", tr("Erase the application"), &MyMultiMasterWidget::requestErase,
         false},
        {"actionReplaceXjerv", ":/PrgIcons/EditPortIco", tr("Edit the port"),
         &MyMultiMasterWidget::requestReplaceXjerv, true},
        {"actionDelXjerv", ":/PrgIcons/DelIco", tr("Delete the master"), &MyMultiMasterWidget::requestDelXjerv,
         true},
    };
    for (const RowRequest& request : rowRequests) {
        QAction* action = addToolAction(QLatin1String(request.name), QLatin1String(request.icon), request.text,
                                        QMetaMethod::fromSignal(request.signal), request.multiMasterOnly, true);
        const auto signal = request.signal;
        connect(action, &QAction::triggered, this, [this, signal]() {
            quint32 serial = 0;
            if (currentSerial(serial))
                emit(this->*signal)(serial);
        });
    }
    QAction* write = addToolAction(QStringLiteral("actionWrite"), QStringLiteral(":/PrgIcons/WriteIco"),
                                   tr("Send the application"),
                                   QMetaMethod::fromSignal(&MyMultiMasterWidget::requestWrite), false, false);
    connect(write, &QAction::triggered, this, &MyMultiMasterWidget::requestWrite);
    QAction* add = addToolAction(QStringLiteral("actionAddXjerv"), QStringLiteral(":/PrgIcons/AddIco"),
                                 tr("Add a master"), QMetaMethod::fromSignal(&MyMultiMasterWidget::requestAddXjerv),
                                 true, false);
    connect(add, &QAction::triggered, this, &MyMultiMasterWidget::requestAddXjerv);

    connect(m_model, &QStandardItemModel::itemChanged, this, &MyMultiMasterWidget::onItemChanged);
    connect(m_list, &MyListView::currentIndexChanged, this, &MyMultiMasterWidget::refreshToolbar);
    refreshToolbar();
}

MyMultiMasterWidget::~MyMultiMasterWidget()
{
    delete m_toolbar.data();
}

QToolBar* MyMultiMasterWidget::getToolbar() const
{
    return m_toolbar.data();
}

QAction* MyMultiMasterWidget::addToolAction(const QString& name, const QString& icon, const QString& text,
                                            const QMetaMethod& signal, bool multiMasterOnly, bool needsRow)
{
    auto* action = new QAction(MyIconCache::icon(icon), text, this);
    action->setObjectName(name);
    m_toolbar->addAction(action);
    m_actions.append({action, signal, multiMasterOnly, needsRow});
    return action;
}

void MyMultiMasterWidget::refreshToolbar()
{
    quint32 serial = 0;
    const bool hasRow = currentSerial(serial);
    for (const ToolAction& tool : qAsConst(m_actions)) {
        // A request nobody answers gets no button, so no button does nothing.
        tool.action->setVisible(isSignalConnected(tool.signal) && (m_multiMaster || !tool.multiMasterOnly));
        tool.action->setEnabled(hasRow || !tool.needsRow);
    }
}

void MyMultiMasterWidget::connectNotify(const QMetaMethod& signal)
{
    QWidget::connectNotify(signal);
    // Called before the connection counts when the widget is half built.
    if (!m_actions.isEmpty())
        QMetaObject::invokeMethod(this, &MyMultiMasterWidget::refreshToolbar, Qt::QueuedConnection);
}

void MyMultiMasterWidget::disconnectNotify(const QMetaMethod& signal)
{
    QWidget::disconnectNotify(signal);
    if (!m_actions.isEmpty())
        QMetaObject::invokeMethod(this, &MyMultiMasterWidget::refreshToolbar, Qt::QueuedConnection);
}

bool MyMultiMasterWidget::currentSerial(quint32& serial) const
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return false;
    serial = current.data(serialRole).toUInt();
    return true;
}

void MyMultiMasterWidget::refreshRow(QStandardItem& item) const
{
    const MyMultiMasterData data = item.data(dataRole).value<MyMultiMasterData>();
    QString text = data.getName();
    if (!data.getHostname().isEmpty())
        text += QStringLiteral(" (%1)").arg(data.getHostname());
    // The state in plain words, and what went wrong; a session's own
    // information repeats the state and is left out.
    const QString refusal = item.data(refusalRole).toString();
    if (data.getCurrentSessionState() == MyZvFtdi::SessionOpened && !refusal.isEmpty()) {
        text += QLatin1Char('\n') + tr("Refused: %1").arg(refusal);
    } else if (data.getCurrentSessionState() == MyZvFtdi::SessionOpened && item.data(checkingRole).toBool()) {
        text += QLatin1Char('\n') + tr("Connected, checking that it is this master");
    } else {
        text += QLatin1Char('\n') + MyZvFtdi::getSessionStateText(data.getCurrentSessionState());
        const QString reason =
            MyZvFtdi::isInfoMessage(data.getInfo()) ? QString() : MyZvFtdi::plainMessage(data.getInfo());
        if (!reason.isEmpty())
            text += QStringLiteral(": ") + reason;
    }
    item.setText(text);
    item.setToolTip(text);
    item.setCheckable(m_multiMaster);
    item.setCheckState(data.isChecked() ? Qt::Checked : Qt::Unchecked);
}

void MyMultiMasterWidget::addXjerv(const MyMultiMasterData& data)
{
    if (m_items.contains(data.getSerial())) {
        updateData(data);
        return;
    }
    auto* item = new QStandardItem();
    item->setEditable(false);
    item->setData(data.getSerial(), serialRole);
    item->setData(QVariant::fromValue(data), dataRole);
    m_items.insert(data.getSerial(), item);
    m_refreshing = true;
    refreshRow(*item);
    m_model->appendRow(item);
    m_refreshing = false;
    refreshToolbar();
    emit requestConnectMode(m_actionRemote->isChecked() ? MyZvComDevice::TargetWan : MyZvComDevice::TargetLan);
}

void MyMultiMasterWidget::delXjerv(const quint32& serial)
{
    QStandardItem* item = m_items.take(serial);
    if (item == nullptr)
        return;
    m_model->removeRow(item->row());
    refreshToolbar();
}

void MyMultiMasterWidget::updateData(const MyMultiMasterData& data)
{
    QStandardItem* item = itemOf(data.getSerial());
    if (item == nullptr) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymultimasterwidget No master in the list")
            << "No master in the list with the address" << data.getSerial();
        return;
    }
    m_refreshing = true;
    item->setData(QVariant::fromValue(data), dataRole);
    refreshRow(*item);
    m_refreshing = false;
    refreshToolbar();
}

void MyMultiMasterWidget::editData(quint32 serial, const std::function<void(MyMultiMasterData&)>& edit)
{
    QStandardItem* item = itemOf(serial);
    if (item == nullptr)
        return;
    MyMultiMasterData data = item->data(dataRole).value<MyMultiMasterData>();
    edit(data);
    updateData(data);
}

void MyMultiMasterWidget::updateState(const quint32& serial, const MyZvFtdi::SessionState& state,
                                      const MyZvFtdi::SessionState& lastError, const QString& message)
{
    editData(serial, [&](MyMultiMasterData& data) {
        data.setCurrentSessionState(state);
        data.setLastSessionStateError(lastError);
        data.setInfo(message.trimmed());
    });
}

void MyMultiMasterWidget::updateHostname(const quint32& serial, const QString& hostname)
{
    editData(serial, [&](MyMultiMasterData& data) { data.setHostname(hostname); });
}

void MyMultiMasterWidget::updateName(const unsigned int& address, const QString& name)
{
    editData(address, [&](MyMultiMasterData& data) { data.setName(name); });
}

void MyMultiMasterWidget::updateIdentity(const quint32& serial, bool checking, const QString& refusal)
{
    QStandardItem* item = itemOf(serial);
    if (item == nullptr
        || (item->data(checkingRole).toBool() == checking && item->data(refusalRole).toString() == refusal))
        return;
    m_refreshing = true;
    item->setData(checking, checkingRole);
    item->setData(refusal, refusalRole);
    refreshRow(*item);
    m_refreshing = false;
}

void MyMultiMasterWidget::updateSerial(const quint32& oldSerial, const quint32& newSerial)
{
    if (oldSerial == newSerial || !m_items.contains(oldSerial))
        return;
    // Two rows never share an address: the row already under the new one goes.
    delXjerv(newSerial);
    QStandardItem* item = m_items.take(oldSerial);
    MyMultiMasterData data = item->data(dataRole).value<MyMultiMasterData>();
    data.setSerial(newSerial);
    m_items.insert(newSerial, item);
    item->setData(newSerial, serialRole);
    updateData(data);
}

void MyMultiMasterWidget::setRowOrder(const QList<quint32>& serials)
{
    quint32 current = 0;
    const bool hadCurrent = currentSerial(current);
    m_refreshing = true;
    int row = 0;
    for (const quint32 serial : serials) {
        QStandardItem* item = itemOf(serial);
        if (item == nullptr)
            continue;
        if (item->row() != row)
            m_model->insertRow(row, m_model->takeRow(item->row()));
        ++row;
    }
    m_refreshing = false;
    if (hadCurrent) {
        if (const QStandardItem* item = itemOf(current))
            m_list->setCurrentIndex(item->index());
    }
}

MyMultiMasterData MyMultiMasterWidget::getData(const unsigned int& address) const
{
    const QStandardItem* item = itemOf(address);
    if (item == nullptr)
        throw std::out_of_range("no master with this address in the masters list");
    return item->data(dataRole).value<MyMultiMasterData>();
}

void MyMultiMasterWidget::setMultiMasterMode(bool multiMaster)
{
    m_multiMaster = multiMaster;
    m_refreshing = true;
    for (QStandardItem* item : qAsConst(m_items))
        refreshRow(*item);
    m_refreshing = false;
    refreshToolbar();
}

void MyMultiMasterWidget::onItemChanged(QStandardItem* item)
{
    if (m_refreshing || !item->isCheckable())
        return;
    MyMultiMasterData data = item->data(dataRole).value<MyMultiMasterData>();
    const bool checked = item->checkState() == Qt::Checked;
    if (data.isChecked() == checked)
        return;
    data.setChecked(checked);
    m_refreshing = true;
    item->setData(QVariant::fromValue(data), dataRole);
    m_refreshing = false;
    emit requestHouseLayoutRedraw();
}
