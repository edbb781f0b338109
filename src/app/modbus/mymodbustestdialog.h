#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbustestrequest.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modules/qbasemoduledefs.h"

#include <QDialog>
#include <QList>

class MyBaseModbusComWidget;
class QBaseModule;
class QCheckBox;
class QDataStream;
class QLabel;
class QMessageBox;
class QTimer;

namespace Ui {
class MyModbusTestDialog;
}

// Reads and writes the registers of one Modbus slave live, through the
// Modbus-capable interface module and its master's task manager. The program
// talks no Modbus itself: it sends the interface a request describing the
// transaction and decodes the register values the interface answers. While
// the dialog is open the interface runs without its configuration (test
// mode); closing asks it to load its configuration again.
class MyModbusTestDialog : public QDialog
{
    Q_OBJECT

public:
    enum ComState : qint32 {
        ComNotReady = 0,    // master not reachable, or the clear request failed
        ComAskClearCfg = 1, // clear request pending
        ComIdle = 2,
        ComReadReg = 3,     // read request pending (stays after its reply)
        ComWriteReg = 4,    // write request pending (stays after its reply)
        ComResetModule = 5, // restore request pending while the dialog closes
    };
    Q_ENUM(ComState)

    // The module is the interface, not the slave; only the low 8 bits of the
    // slave address are used.
    MyModbusTestDialog(QWidget* parent, MyTreatComPc& taskManager, const QBaseModule& module,
                       const MyModbusComConfigItem& comConfig, const unsigned short& slaveAddress);
    ~MyModbusTestDialog() override;

    // 32 for XUPOK02, 7 for XRAMQ02, 0 for any other module type.
    static quint8 getSubcommandFromModType(const QBaseModuleDefs::ModuleType& type);

    ComState getState() const { return m_state; }
    const QList<MyModbusRegItem>& getReadResults() const { return m_readResults; }
    int getNumberOfWriteCoil() const;
    // Null when k is no coil number.
    QCheckBox* getCheckboxForWriteCoil(int k) const;
    QLabel* getLabelForWriteCoil(int k) const;
    // The embedded link settings, null until first built.
    MyBaseModbusComWidget* getComWidget() const { return m_comWidget; }

    // Request data appended to a stream; false when the request cannot be
    // built (more than 255 items: with a refusal text for the status line).
    bool fillSerialCfg(QDataStream& stream);
    bool fillAskReadData(QDataStream& stream);
    bool fillAskWriteData(QDataStream& stream);

public slots:
    void accept() override;
    void reject() override;
    void cb_pbRead_clicked(bool checked);
    void cb_pbWrite_clicked(bool checked);
    void cb_radSerial_toggled(bool checked);
    void cb_radTcp_toggled(bool checked);
    void cb_com_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    // A session that answers as another master: its refusal is shown, nothing leaves.
    bool sessionRefused();
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, MyFrameDec sentFrame);
    void cb_cbRegType_currentIndexChanged(int index);
    void cb_sbNbrItems_valueChanged(int i);
    void cb_radWrite16bit_toggled(bool checked);
    void cb_radWrite32bit_toggled(bool checked);
    void cb_radWriteFloat_toggled(bool checked);
    void cb_radWriteRaw_toggled(bool checked);
    void cb_tabWidget_currentChanged(int index);
    void cb_buttonBox_helpRequested();

private:
    void queueTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    // False when the request could not leave.
    bool sendRequest(MyFrameDecEnum::HDR_Command command, const QByteArray& data, int interval, int retries,
                     const QList<MyTreatComPc::expectedData>& replies);
    QByteArray clearRequest(bool clear) const;
    // The entries as they stand.
    MyModbusTestRequest currentRequest();
    // False unless built; an unconvertible address takes the focus, too many
    // items leave a refusal for the status line.
    bool requestBuilt(const MyModbusTestRequest& request, MyModbusTestRequest::Result result, bool write);
    // False when the restore failed and the dialog must stay open.
    bool moduleAskReset();
    // Closing without a link: the user is told when the interface may be
    // left without its configuration.
    void tellClosedWithoutRestore();
    QString notRestoredText() const;
    void closeResetBox();
    // False for a reply to another slave or first address.
    bool treatDataReply(const MyFrameDec& frame);

    void setStatusWaiting(const QString& message);
    void setStatusOk(const QString& message);
    void setStatusError(const QString& message);
    // Why a request of the current state failed, naming the module.
    QString failureText(MyTreatComPc::returnOfTaskStatus status) const;
    static QString withSessionReason(const QString& status, const QString& message);
    void setStatusModuleNotConnected(const QString& message);
    void setStatusModuleConnected(const QString& message);

    void updateWidgetsToEnable();
    void reloadComWidget();
    bool updateReadValues();
    void removeReadDisplay();

    MyModbusRegItem::EnumModbusRegType selectedRegType() const;
    // The address field, automatic base, kept to 16 bits.
    quint16 addressValue(bool* ok) const;
    QString shortRegName() const;

    Ui::MyModbusTestDialog* ui;
    QMessageBox* m_resetBox = nullptr;
    QTimer* m_replyDeadline = nullptr;
    QString m_requestRefusal;
    bool m_restoreFailed = false;
    // A clear left since the last restore the interface confirmed.
    bool m_clearSent = false;
    // The user asked to close: the interface is not cleared again.
    bool m_restoreAsked = false;
    MyBaseModbusComWidget* m_comWidget = nullptr;
    QList<MyModbusRegItem> m_readResults;
    QList<QWidget*> m_readWidgets;
    QList<QWidget*> m_writeCoilWidgets;
    const QBaseModule& m_module;
    MyTreatComPc& m_taskManager;
    ComState m_state = ComNotReady;
    MyModbusComConfigItem m_comConfig;
    quint16 m_slaveAddress;
};
