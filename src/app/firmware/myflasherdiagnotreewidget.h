#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

class MyBaseIpModule;
class MyFlasherDiagnoTreeModel;
class MyReplacedCardInfo;
class QBaseModule;

// The firmware tool's diagnosis tab: the serviced master's modules sorted
// into present, missing (away), virtual and new ones found by a bus scan,
// each with its model, version, network address, cloud state and last
// update status below it.
class MyFlasherDiagnoTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    MyFlasherDiagnoTreeWidget(QWidget* parent, MyFlasherDiagnoTreeModel* model);
    ~MyFlasherDiagnoTreeWidget() override;

    QTreeWidgetItem* diagnoOkNode() { return &m_okNode; }
    QTreeWidgetItem* diagnoNewNode() { return &m_newNode; }
    QTreeWidgetItem* diagnoVirtualNode() { return &m_virtualNode; }
    QTreeWidgetItem* diagnoMissingNode() { return &m_missingNode; }

    // "Version : ..." as the version row of the module shows it.
    static QString getVersionString(QBaseModule& module);

    // The firmware list's live texts applied to one group's rows; a label
    // widget gets the bare text.
    void updateModuleStatus(quint32 module, QString status, QString color, QTreeWidgetItem* group);
    void updateModuleVersion(quint32 module, QString version, QString color, QTreeWidgetItem* group);

public slots:
    void cb_refreshDiagnoList();
    void cb_setModuleInfo(QBaseModule* myMod);
    void cb_addModule(QBaseModule* module);
    void cb_addModules(const QList<QBaseModule*>& modules);
    void cb_setScannedCardInfo(const MyReplacedCardInfo& cardInfo);
    void cb_setScannedCardInfos(const QList<MyReplacedCardInfo>& cardInfos);
    void cb_addNewModules(const QList<MyReplacedCardInfo>& newModules);
    void cb_setConnected(bool isConnected);
    void cb_updateStatusDisplay(MyBaseIpModule* ipModule, QString str);
    void cb_resetModuleNodes();
    void cb_expandNodes();
    void cb_showUsedNodes();

private:
    void addCloudRows(QTreeWidgetItem* row, const MyBaseIpModule& ipModule);

    // Built with the tree as their view, in this order.
    QTreeWidgetItem m_missingNode;
    QTreeWidgetItem m_virtualNode;
    QTreeWidgetItem m_newNode;
    QTreeWidgetItem m_okNode;
    MyFlasherDiagnoTreeModel* m_model = nullptr;
};
