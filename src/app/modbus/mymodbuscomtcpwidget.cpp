/*
 * Edits the slave id, IP address and port of a slave reached over TCP and colours the address
 * field while it changes. Two tests work together: the validator checks the dotted form of the
 * text, and isValidHostText() checks that the parsed address can be a host. Saving does not apply
 * them, so the caller has to check the address in the record.
 */
#include "app/modbus/mymodbuscomtcpwidget.h"

#include "ui_mymodbuscomtcpwidget.h"

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/project/qobxtools.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>

MyModbusComTcpWidget::MyModbusComTcpWidget(QWidget* parent)
    : MyBaseModbusComWidget(parent)
    , ui(new Ui::MyModbusComTcpWidget)
{
    ui->setupUi(this);
    ui->lineEditIp->setValidator(
        new QRegularExpressionValidator(QRegularExpression(ipPattern()), ui->lineEditIp));
    // Replaces the default colour of the member by the base colour of the application style, so a
    // dark style gets its own background back.
    m_normalColor = QApplication::style()->standardPalette().color(QPalette::Current, QPalette::Base).name();
    connect(ui->lineEditIp, &QLineEdit::textChanged, this, &MyModbusComTcpWidget::cb_leIp_textChanged);
    connect(ui->lineEditIp, &QLineEdit::editingFinished, this, &MyModbusComTcpWidget::cb_leIp_editingFinished);
}

MyModbusComTcpWidget::~MyModbusComTcpWidget()
{
    delete ui;
}

QString MyModbusComTcpWidget::ipPattern()
{
    // The first alternative takes 0 to 199 with optional leading zeros, the others 200 to 249 and
    // 250 to 255. "256" fits none: the first stops after "25" and leaves the 6 over.
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    return octet + dot + octet + dot + octet + dot + octet;
}

void MyModbusComTcpWidget::setSlaveId(quint8 const& slaveId)
{
    ui->spinBoxSlaveId->setValue(slaveId);
}

void MyModbusComTcpWidget::setReadOnly(bool readOnly)
{
    setEnabled(!readOnly);
}

quint8 MyModbusComTcpWidget::getSlaveId() const
{
    return quint8(ui->spinBoxSlaveId->value());
}

bool MyModbusComTcpWidget::getReadOnly() const
{
    return !isEnabled();
}

void MyModbusComTcpWidget::loadComConfig(MyModbusComConfigItem const& config)
{
    if (config.getConnectionType() != MyModbusComConfigItem::ConnectionTcp)
        return;
    const MyModbusSlaveTcpConfigItem& tcp = config.getComTcpConfig();
    setHostIp(tcp.getIp());
    setHostPort(tcp.getPort());
}

void MyModbusComTcpWidget::saveComConfig(MyModbusComConfigItem& config) const
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(getHostIp());
    tcp.setPort(quint16(getHostPort()));
    config.setComConfig(tcp);
}

void MyModbusComTcpWidget::setHostIp(QHostAddress const& address)
{
    ui->lineEditIp->setText(address.isNull() ? QStringLiteral("0.0.0.0") : address.toString());
}

QHostAddress MyModbusComTcpWidget::getHostIp() const
{
    QHostAddress address;
    if (!address.setAddress(ui->lineEditIp->text()))
        return QHostAddress();
    return address;
}

void MyModbusComTcpWidget::setHostPort(unsigned short const& port)
{
    ui->spinBoxPort->setValue(port);
}

int MyModbusComTcpWidget::getHostPort() const
{
    return ui->spinBoxPort->value();
}

bool MyModbusComTcpWidget::isValidHostText() const
{
    QHostAddress address;
    return address.setAddress(ui->lineEditIp->text()) && QObxTools::isValidHostIp(address);
}

void MyModbusComTcpWidget::applyColor(QString const& color)
{
    // Set on the widget so that it reaches its line edit.
    setStyleSheet(QStringLiteral("QLineEdit {background-color: ") + color + QStringLiteral(";}"));
}

void MyModbusComTcpWidget::cb_leIp_textChanged(QString const& text)
{
    // Without a style sheet the disabled field keeps the look of the style.
    if (!isEnabled()) {
        setStyleSheet(QString());
        return;
    }
    // Text set from code, without focus, skips the editing colour. The error colour comes later
    // and so wins over this one.
    if (ui->lineEditIp->hasFocus())
        applyColor(m_editColor);
    // validate() takes both arguments by non-const reference, hence the copy and the dummy
    // position.
    QString copy = text;
    int position = 0;
    if (ui->lineEditIp->validator()->validate(copy, position) == QValidator::Acceptable && isValidHostText())
        return;
    applyColor(m_errorColor);
}

void MyModbusComTcpWidget::cb_leIp_editingFinished()
{
    if (isValidHostText())
        applyColor(m_normalColor);
}
