#pragma once

#include "core/com/myscannedcardinfo.h"
#include "core/com/mytreatcompc.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>

class MyFlasherFrameProcessor;
class MyFlasherScanTaskManager;
class QAbstractButton;
class QShowEvent;
class Ui_MyScanForm;

// The bus scan of one master: the firmware tool's scan of the master, run in
// its bus-scan form, asks the master and then each module the project has
// under it, and keeps every module whose hello reaches the master's link
// while it runs. Shown, it starts the scan; Cancel stops it at once. When the
// scan ends the modules found are listed and OK accepts; a scan that fails
// names its step and offers Close only.
class MyScanForm : public QDialog
{
    Q_OBJECT

public:
    MyScanForm(QWidget* parent, Qt::WindowFlags flags, MyTreatComPc* taskManager);
    ~MyScanForm() override;

    // The modules found, one per absolute address, in category order.
    QList<MyScannedCardInfo> getScannedModuleList() const { return m_found; }
    bool isScanning() const { return m_scan != nullptr; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startScan();
    // Stops the running request and forgets the scan's objects, so no later
    // reply reaches this dialog.
    void stopScan();
    void cb_scannedCard(const MyScannedCardInfo& card);
    void cb_helloNotDecoded();
    void cb_taskStatus(const QString& status);
    void cb_endOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_masterDisconnected();
    void cb_displayWarning(const QString& warning);
    void cb_buttonClicked(QAbstractButton* button);
    void showFailure(const QString& why);
    // The master as the project names it, for the lines that tell a failure.
    QString masterText() const;
    void refreshCount();
    void fillList();

    Ui_MyScanForm* ui;
    QPointer<MyTreatComPc> m_taskManager;
    MyFlasherScanTaskManager* m_scan = nullptr;
    MyFlasherFrameProcessor* m_processor = nullptr;
    bool m_started = false;
    QString m_step;
    QString m_warning;
    QHash<quint32, MyScannedCardInfo> m_cards;
    QList<MyScannedCardInfo> m_found;
    int m_notDecoded = 0;
};
