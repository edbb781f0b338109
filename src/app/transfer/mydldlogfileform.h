#pragma once

#include "app/transfer/mytransferstageform.h"

#include <QString>

class Ui_MyDldLogFileForm;

// Reads the master's status log database, "logstatus.db", into the temporary
// folder, then waits for the master's end-of-initialisation report. Its texts
// are those of the application send, whose stage machine it shares.
class MyDldLogFileForm : public MyTransferStageForm
{
    Q_OBJECT

public:
    // Runs the pre-checks; when they pass the transfer stage is queued. The
    // caller runs the dialog with exec() and deletes it afterwards.
    MyDldLogFileForm(QWidget* parent, MyTreatComPc* taskManager, QString projectFilePath);
    ~MyDldLogFileForm() override;

protected:
    bool startTransfer(MyFileManagerClient* client, QFile* file) override;
    int streamUse() const override;
    bool endOnClosedSession() override;

private:
    bool runPreChecks();
    // The session closed: the failure named in the list, with what was not done.
    void endWithLoss();

    Ui_MyDldLogFileForm* ui;
    bool m_lost = false;
};
