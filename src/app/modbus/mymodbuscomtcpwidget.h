#pragma once

#include "app/modbus/mybasemodbuscomwidget.h"

#include <QHostAddress>
#include <QString>

namespace Ui {
class MyModbusComTcpWidget;
}

// Slave id, IP address and port of a Modbus slave reached over TCP. The IP
// field is coloured while it is edited: error colour for an address that is no
// valid host, editing colour while a valid one is typed, normal colour once
// editing ends on a valid one.
class MyModbusComTcpWidget : public MyBaseModbusComWidget
{
    Q_OBJECT

public:
    explicit MyModbusComTcpWidget(QWidget* parent);
    ~MyModbusComTcpWidget() override;

    void setSlaveId(quint8 const& slaveId) override;
    // The whole widget.
    void setReadOnly(bool readOnly) override;
    quint8 getSlaveId() const override;
    bool getReadOnly() const override;
    // A record that is not TCP changes nothing.
    void loadComConfig(MyModbusComConfigItem const& config) override;
    // The address as parsed, valid or not: the host dialog judges it.
    void saveComConfig(MyModbusComConfigItem& config) const override;

    // A null address shows "0.0.0.0".
    void setHostIp(QHostAddress const& address);
    // Null when the text does not parse.
    QHostAddress getHostIp() const;
    void setHostPort(unsigned short const& port);
    int getHostPort() const;

    // Dotted quads of 0..255 parts; the validator matches the whole text.
    static QString ipPattern();

private slots:
    void cb_leIp_textChanged(QString const& text);
    void cb_leIp_editingFinished();

private:
    bool isValidHostText() const;
    void applyColor(QString const& color);

    Ui::MyModbusComTcpWidget* ui;
    QString m_editColor = QStringLiteral("#FFEFD5");
    QString m_errorColor = QStringLiteral("#FFA07A");
    QString m_normalColor = QStringLiteral("#FFFFFF");
};
