#pragma once

#include "support/testhttpstation.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QDialog;

// The maker's update server for the program update check, on the loopback
// HTTP station: serves a version document for the branch "newgen" on
// "linux" and points new update dialogs at it until destroyed.
class TestUpdateServer
{
public:
    static constexpr char versionPath[] = "/share/soft-ambervault/ambervault-version.json";

    TestUpdateServer();
    ~TestUpdateServer();
    TestUpdateServer(const TestUpdateServer&) = delete;
    TestUpdateServer& operator=(const TestUpdateServer&) = delete;

    // An address on the station ("http://127.0.0.1:<port><path>").
    QString url(const QString& path) const;
    // A version document whose change log and download lie on the station.
    QByteArray document(const QString& current) const;
    void serveDocument(const QString& current) { station.setReply(versionPath, 200, document(current)); }

    TestHttpStation station;
};

// Runs the dialog modally. Once ready() holds (or after timeoutMs, scaled like
// every wait of the tests), waits a few event-loop turns more, so a queued
// close would have come, then runs act() (which may look at the dialog) and
// presses Ok. Returns false when the dialog closed by itself before that.
bool runUpdaterDialog(QDialog& dialog, const std::function<bool()>& ready, const std::function<void()>& act = {},
                      int timeoutMs = 20000);
