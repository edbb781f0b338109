#pragma once

#include "support/testports.h"
#include "support/testtreatcompc.h"

#include <QString>
#include <QStringList>

#include <memory>

class FakeMaster;
class MyTreatComPc;
class QDialog;
class QListWidgetItem;

// Another master of a rig's project, on a fake of its own.
struct TestTransferMaster
{
    TestTransferMaster();
    // The task manager goes first.
    ~TestTransferMaster();

    std::unique_ptr<FakeMaster> fake;
    std::unique_ptr<MyTreatComPc> manager;
    // Where its fake keeps the application.
    QString folder;
};

// A master's task manager joined to a fake master that keeps its
// application in a folder of its own, and the project the task manager is
// linked to: an XJERV04 at the fake's address with a relay module under it.
// The session runs on TCP; the fixed file-server port is moved to a free
// port for the rig's life. The dialogs wait waitMs for the end of the
// initialisation.
struct TestTransferRig
{
    static constexpr quint32 MasterAddress = 0x54000123;

    enum Ports {
        // As a master: the session just below the fixed port (17483), the
        // file server at it; every transfer reaches the fake.
        MasterPorts = 0,
        // The session at a moved port, the file server at its port plus one:
        // the application send reaches the fake, a log download does not.
        MovedPorts = 1,
        // The session at a moved port, the file server at the fixed port:
        // a log download reaches the fake, the application send does not.
        MovedSessionPort = 2,
        // A session URL without port, the session on the master's default
        // port (17481) of this host; the file server at the fixed port.
        DefaultPorts = 3,
        // A secure WebSocket session (the suite's certificate, trusted by
        // the task manager) at a moved port, the file server at its port
        // plus one: the application send reaches it over a plain stream.
        SecureSendPorts = 4,
        // A secure WebSocket session, the file server at the fixed port:
        // read back and log download reach it over a plain stream.
        SecureFixedPorts = 5,
    };

    bool open(quint32 address = MasterAddress, int waitMs = 5000, Ports ports = MasterPorts);
    // An XJERV04 at address added to the project, its fake at moved ports
    // (the application send reaches it at its session's port plus one) with
    // a folder of its own, and a task manager on the rig's settings and
    // project, joined to the fake only when connect is true. Its retries
    // wait tickMs per tick of 50 ms.
    bool addMaster(quint32 address, TestTransferMaster& master, bool connect = true, int tickMs = 20);
    // The project written to projectPath; true when written.
    bool saveProject();
    // Restores the dialogs' wait.
    ~TestTransferRig();

    TestFixedServerPort fixedPort;
    TestTreatComPcRig com;
    QString masterFolder;
    QString projectPath;
};

// The commands a fake master received, acknowledges left out.
QList<int> transferCommandsOf(const FakeMaster& fake);
// Texts of the status list's lines, in order.
QStringList transferLines(const QDialog& dialog);
// "running", "ok", "failed" or "" for a line without icon.
QString transferIcon(const QListWidgetItem* item);
// The icon of the line whose text is text; "?" when there is none.
QString transferIconOf(const QDialog& dialog, const QString& text);
// Whether the line whose text is text is drawn red.
bool transferLineRed(const QDialog& dialog, const QString& text);
// The texts of the button box's buttons.
QStringList transferButtons(const QDialog& dialog);
