#pragma once

#include <QByteArray>
#include <QGroupBox>
#include <QString>

#include <memory>

class MyCloudStatus;

namespace Ui {
class MyCloudStatusWidget2;
}

// The "Cloud" group box of the network master dialogs, filled field by field
// from the master's cloud-information reply. Its indicators are read-only.
class MyCloudStatusWidget2 : public QGroupBox
{
    Q_OBJECT

public:
    explicit MyCloudStatusWidget2(QWidget* parent = nullptr);
    ~MyCloudStatusWidget2() override;

    void setCloudState(bool state);
    bool getCloudState() const { return m_cloudState; }
    void setRegistered(bool registered);
    bool getRegistered() const { return m_registered; }
    void setConnected(bool connected);
    bool getConnected() const { return m_connected; }
    void setServerName(const QString& name);
    const QString& getServerName() const { return m_serverName; }
    void setUid(const QByteArray& uid);
    const QByteArray& getUid() const { return m_uid; }
    void setIid(const QByteArray& iid);
    const QByteArray& getIid() const { return m_iid; }
    void setInfo(const QString& info);
    const QString& getInfo() const { return m_info; }

    // Fills every field from a decoded cloud-information reply, the way the
    // network master dialogs show it: enabled when allowed is not 0, and "-"
    // for an empty id or error text.
    void setCloudStatus(const MyCloudStatus& status);

private:
    std::unique_ptr<Ui::MyCloudStatusWidget2> ui;
    bool m_cloudState = false;
    bool m_registered = false;
    bool m_connected = false;
    QString m_serverName;
    QByteArray m_uid;
    QByteArray m_iid;
    QString m_info;
};
