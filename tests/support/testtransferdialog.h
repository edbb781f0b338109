#pragma once

#include "support/testtreatcompc.h"

#include <QString>
#include <QStringList>

class QDialog;
class QListWidgetItem;

// A master's task manager joined to a fake master that keeps its
// application in a folder of its own, and the project the task manager is
// linked to: an XJERV04 at the fake's address with a relay module under it.
// The session runs on TCP with the fake's file server at the session's port
// plus one; with defaultPorts the session URL names no port, so the fake
// listens on the master's default ports. The dialogs wait waitMs for the end
// of the initialisation.
struct TestTransferRig
{
    static constexpr quint32 MasterAddress = 0x54000123;

    bool open(quint32 address = MasterAddress, int waitMs = 5000, bool defaultPorts = false);
    // The project written to projectPath; true when written.
    bool saveProject();
    // Restores the dialogs' wait.
    ~TestTransferRig();

    TestTreatComPcRig com;
    QString masterFolder;
    QString projectPath;
};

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
