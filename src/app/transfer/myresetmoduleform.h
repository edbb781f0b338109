#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class MyObxManager;
class QAbstractButton;
class QTimer;
class Ui_MyResetModuleForm;

// Restarts one module, soft or hard, through its master's task manager, and
// logs what was sent, the send failures and the restart and acknowledge
// reports coming back from the bus. Without a task manager nothing is sent.
// With sessionOf, a module of the project goes through the session of its own
// master (taskManager serves addresses the project lacks); a module or master
// that does not answer within answerWaitMs() is named in the log.
class MyResetModuleForm : public QDialog
{
    Q_OBJECT

public:
    // The session of a master of the project, by its address; null when it has none.
    using SessionOf = std::function<MyTreatComPc*(quint32 masterAddress)>;
    static constexpr int DefaultAnswerWaitMs = 3000;

    MyResetModuleForm(QWidget* parent, const MyObxManager& project, MyTreatComPc* taskManager,
                      SessionOf sessionOf = SessionOf());
    ~MyResetModuleForm() override;

    // Eight hexadecimal digits, the whole text.
    static bool isAddressText(const QString& text);
    // The restart frame waiting for its acknowledge or report; invalid when none.
    const MyFrameDec& getPendingFrame() const { return m_pendingFrame; }

    static int answerWaitMs() { return s_answerWaitMs; }
    static void setAnswerWaitMs(int ms) { s_answerWaitMs = qMax(1, ms); }

public slots:
    void cb_com_newFrame(MyFrameDec frame);
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_com_connectStateChanged(bool connected);
    void cb_com_sessionIdentityChanged(MyTreatComPc::SessionIdentity identity);

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_buttonBox_rejected();
    void on_leAbsAddr_textChanged(const QString& text);
    void on_cbModList_currentIndexChanged(int index);
    void on_pbClear_clicked();

private:
    void sendReset();
    // The reference name of the module in the field, with its address.
    QString fieldModuleText() const;
    void log(const QString& line);
    // The session a restart of address goes through, and its master's name.
    MyTreatComPc* sessionFor(quint32 address, QString& master, bool& isMaster) const;
    void watch(MyTreatComPc* session);
    void clearPending();
    void cb_answerTimeout();

    Ui_MyResetModuleForm* ui;
    const MyObxManager& m_project;
    MyTreatComPc* m_taskManager;
    SessionOf m_sessionOf;
    MyFrameDec m_pendingFrame;
    // Where the pending frame went, for the line telling it unanswered.
    QString m_pendingModule;
    QString m_pendingMaster;
    // The session the pending frame went through: its loss ends the wait.
    QPointer<MyTreatComPc> m_pendingSession;
    bool m_pendingIsMaster = false;
    QTimer* m_answerTimer = nullptr;

    static inline int s_answerWaitMs = DefaultAnswerWaitMs;
    // sendReset is handing its frame to the session.
    bool m_sending = false;
};
