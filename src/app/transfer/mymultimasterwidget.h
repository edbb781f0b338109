#pragma once

#include "core/com/myzvcomdevice.h"
#include "core/com/myzvftdi.h"
#include "core/transfer/mymultimasterdata.h"

#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

#include <functional>

class MyListView;
class QAction;
class QStandardItem;
class QStandardItemModel;
class QToolBar;

// The masters list of the main window: one row per master, keyed by the
// master's 32-bit absolute address, and a toolbar of requests to the window.
class MyMultiMasterWidget : public QWidget
{
    Q_OBJECT

public:
    // Each row stores its master's address under this role, its record under the next.
    static constexpr int serialRole = Qt::UserRole;
    static constexpr int dataRole = Qt::UserRole + 1;
    // What the row says of an open session's master: whether it is still
    // being asked who it is, and why it was refused (empty when it was not).
    static constexpr int checkingRole = Qt::UserRole + 2;
    static constexpr int refusalRole = Qt::UserRole + 3;

    explicit MyMultiMasterWidget(QWidget* parent);
    ~MyMultiMasterWidget() override;

    // Adds a row, or updates the row of the same serial.
    void addXjerv(const MyMultiMasterData& data);
    void delXjerv(const quint32& serial);
    void updateState(const quint32& serial, const MyZvFtdi::SessionState& state,
                     const MyZvFtdi::SessionState& lastError, const QString& message);
    void updateHostname(const quint32& serial, const QString& hostname);
    // An open session is connected only once its master said who it is:
    // until then the row says it is being checked, and a refused one why.
    void updateIdentity(const quint32& serial, bool checking, const QString& refusal);
    void updateSerial(const quint32& oldSerial, const quint32& newSerial);
    // Puts the rows of serials in that order, first; other rows follow as they were.
    void setRowOrder(const QList<quint32>& serials);
    // Replaces the row of the record's serial.
    void updateData(const MyMultiMasterData& data);
    void updateName(const unsigned int& address, const QString& name);
    // Throws std::out_of_range when no row has that address.
    MyMultiMasterData getData(const unsigned int& address) const;
    void setMultiMasterMode(bool multiMaster);
    bool isMultiMasterMode() const { return m_multiMaster; }

    // The list's own toolbar; the main window places it beside its main toolbar.
    QToolBar* getToolbar() const;

signals:
    void requestConnect(unsigned int serial, bool connect);
    void requestConnectMode(MyZvComDevice::TargetUrl target);
    void requestScan(unsigned int serial);
    void requestDiagno(unsigned int serial);
    void requestModuleHandler(unsigned int serial);
    void requestDelXjerv(unsigned int serial);
    void requestAddXjerv();
    void requestReplaceXjerv(unsigned int serial);
    void requestRead(unsigned int serial);
    void requestWrite();
    void requestErase(unsigned int serial);
    void requestHouseLayoutRedraw();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    struct ToolAction
    {
        QAction* action;
        QMetaMethod signal;
        bool multiMasterOnly;
        bool needsRow;
    };

    QAction* addToolAction(const QString& name, const QString& icon, const QString& text, const QMetaMethod& signal,
                           bool multiMasterOnly, bool needsRow);
    void refreshToolbar();
    void refreshRow(QStandardItem& item) const;
    QStandardItem* itemOf(quint32 serial) const { return m_items.value(serial, nullptr); }
    // Address of the current row; false when there is none.
    bool currentSerial(quint32& serial) const;
    void onItemChanged(QStandardItem* item);
    // Changes the record of a row and shows it; nothing when no row has the address.
    void editData(quint32 serial, const std::function<void(MyMultiMasterData&)>& edit);

    MyListView* m_list;
    QStandardItemModel* m_model;
    // Placed in the main window, which may delete it first.
    QPointer<QToolBar> m_toolbar;
    QHash<quint32, QStandardItem*> m_items;
    QList<ToolAction> m_actions;
    QAction* m_actionConnect = nullptr;
    QAction* m_actionRemote = nullptr;
    bool m_multiMaster = false;
    bool m_refreshing = false;
};
