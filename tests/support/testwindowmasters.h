#pragma once

#include <QtGlobal>

class FakeMaster;
class MainWindow;
class MyBaseJervNgModule;
class MyObxManager;
class QUrl;

// A master of the project served by a fake master: its port reaches url and
// names address. Null when the address is no master's.
MyBaseJervNgModule* addServedMaster(MyObxManager& project, quint32 address, const QUrl& url);
// Opens the session of the window's master at address, as its masters list
// asks, and waits for the end of its identification at fake.
bool connectServedMaster(MainWindow& window, FakeMaster& fake, quint32 address, int timeoutMs = 5000);
