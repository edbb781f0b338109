#pragma once

#include "core/com/myzvcomdevice.h"
#include "core/modules/qbasemoduledefs.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QUrl>

class MyNetworkPortSearcher;
class QIniSettings;
namespace Ui {
class MyCustomPortEditor;
}

// Edits one master port: its local and remote URLs, the master's address and
// model. A port found by a search or given by the caller can be picked as a
// start. Refreshing searches again and replaces the caller's scanned list.
class MyCustomPortEditor : public QDialog
{
    Q_OBJECT

public:
    // settings: where a refresh finds the ports; without them there is no refresh.
    MyCustomPortEditor(QWidget* parent, const QList<MyZvComDevice>& ports, QList<MyZvComDevice>& scanned,
                       const MyZvComDevice& current, QIniSettings* settings = nullptr);
    ~MyCustomPortEditor() override;

    // The edited record; meaningful once accepted.
    MyZvComDevice getZvComDevice() const { return m_device; }

    // 82, 83, 84 and 103 are master models; every other type has none (255).
    static MyZvComDevice::ftModType convertModTypeToFtModType(const QBaseModuleDefs::ModuleType& type);

    // A session URL: tcp, ws or wss, with a host and without user or password.
    // An empty text is accepted (as an empty url) unless required. Returns the
    // reason of a refusal, empty when accepted.
    static QString checkUrl(const QString& text, bool required, QUrl& url);
    // Exactly 8 hexadecimal digits; the reason of a refusal, empty when accepted.
    static QString checkAddress(const QString& text, quint32& address);

public slots:
    void accept() override;

private:
    void fillPorts();
    void pickPort(int index);
    void refreshPorts();
    void showDevice(const MyZvComDevice& device);
    void followAddress(const QString& text);

    Ui::MyCustomPortEditor* ui;
    QList<MyZvComDevice> m_ports;
    QList<MyZvComDevice>& m_scanned;
    MyZvComDevice m_device;
    MyNetworkPortSearcher* m_searcher = nullptr;
};
