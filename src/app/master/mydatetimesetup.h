#pragma once

#include "core/com/mytreatcompc.h"
#include "core/master/mymasterconfigcodec.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>

class MyMasterIdentityCheck;
class MyNtpInfo;
class MyObxManager;
class QAbstractButton;
class QTimer;

namespace Ui {
class MyDateTimeSetup;
}

// The clock of the connected master: reads its time settings when opened and
// every 10 s while idle, and writes zone, NTP and servers (or a date and time
// set by hand) on Apply, one request at a time through the master's task
// manager. Apply also keeps the zone and the NTP state in the project. Before
// each write the master on the connection must give the address the session
// was opened for; a write that fails is told at once, with its reason.
class MyDateTimeSetup : public QDialog
{
    Q_OBJECT

public:
    enum Request : qint32 {
        RequestRead = 0,
        RequestWrite = 1,
        RequestIdle = 2,
        // Asking the master who it is, before a write.
        RequestIdentify = 3,
    };

    // The time settings' kinds in COASKDATA/COSETDATA and the CODATA reply.
    static constexpr quint8 NtpDataKind = MyMasterConfigCodec::NtpDataKind;
    static constexpr quint8 NtpReplyKind = MyMasterConfigCodec::NtpReplyKind;
    // Retry ticks of the read and the write, each sent up to three more times.
    static constexpr qint32 ReadRetryTicks = 30;
    static constexpr qint32 WriteRetryTicks = 300;
    static constexpr int DefaultAskNtpMs = 10000;

    MyDateTimeSetup(QWidget* parent, MyTreatComPc* taskManager, MyObxManager& obx);
    ~MyDateTimeSetup() override;

    qint32 getCurrentRequest() const { return m_currentRequest; }

    // Period of the read while idle, taken at each restart of the timer.
    static int askNtpIntervalMs() { return s_askNtpIntervalMs; }
    static void setAskNtpIntervalMs(int ms) { s_askNtpIntervalMs = qMax(1, ms); }

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_timerAskNtp_timeout();

private slots:
    void on_groupBoxNtp_toggled(bool checked);
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    QByteArray selectedZone() const;
    quint8 masterType() const;
    void queueTaskManager();
    // Sends the request; a refusal is shown and ends it in error.
    void sendRequest(const MyMasterConfigCodec::Request& request, qint32 retryTicks);
    void showMasterSettings(const MyNtpInfo& info);
    // The master's time or why a request failed; the window grows to show its lines.
    void showMasterTime(const QString& text);
    // The master the session was opened for, as the project names it.
    QString masterText() const;
    void startIdentityCheck();
    void cb_identityChecked();
    // Ends a write in error: the reason in the dialog and in a box.
    void tellWriteFailure(const QString& reason);
    void cb_connectionChanged(bool connected);

    Ui::MyDateTimeSetup* ui;
    QPointer<MyTreatComPc> m_taskManager;
    MyObxManager& m_obx;
    qint32 m_currentRequest = RequestIdle;
    QTimer* m_timerAskNtp = nullptr;
    // The address the session was opened for; 0 when it names none.
    quint32 m_expectedMaster = 0;
    QPointer<MyMasterIdentityCheck> m_identityCheck;

    static inline int s_askNtpIntervalMs = DefaultAskNtpMs;
};
