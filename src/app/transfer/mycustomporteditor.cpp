#include "app/transfer/mycustomporteditor.h"

#include "ui_mycustomporteditor.h"

#include "core/com/mynetworkportsearcher.h"

#include <QPushButton>

namespace customporteditor {

const MyZvComDevice::ftModType modelChoices[] = {
    MyZvComDevice::MODXJERV02, MyZvComDevice::MODXJERV03, MyZvComDevice::MODXJERV04,
    MyZvComDevice::MODXJERV05, MyZvComDevice::MODUNKNOWN,
};

QString modelText(MyZvComDevice::ftModType type)
{
    if (type == MyZvComDevice::MODUNKNOWN)
        return MyCustomPortEditor::tr("Unknown");
    return MyZvComDevice::modTypeQueryName(type).toUpper();
}

// The URL as the user edits it: credentials are never part of a port.
QString urlText(const QUrl& url)
{
    return url.isEmpty() ? QString() : url.toString(QUrl::RemoveUserInfo);
}

} // namespace customporteditor

MyCustomPortEditor::MyCustomPortEditor(QWidget* parent, const QList<MyZvComDevice>& ports,
                                       QList<MyZvComDevice>& scanned, const MyZvComDevice& current,
                                       QIniSettings* settings)
    : QDialog(parent)
    , ui(new Ui::MyCustomPortEditor)
    , m_ports(ports)
    , m_scanned(scanned)
    , m_device(current)
{
    ui->setupUi(this);
    for (const MyZvComDevice::ftModType type : customporteditor::modelChoices)
        ui->comboBoxModType->addItem(customporteditor::modelText(type), int(type));

    if (settings) {
        m_searcher = new MyNetworkPortSearcher(*settings, this);
        connect(m_searcher, &MyNetworkPortSearcher::scannedPorts, this, [this](const QList<MyZvComDevice>& found) {
            m_scanned = found;
            fillPorts();
            ui->toolButtonRefresh->setEnabled(true);
        });
    }
    ui->toolButtonRefresh->setEnabled(m_searcher != nullptr);
    connect(ui->toolButtonRefresh, &QToolButton::clicked, this, &MyCustomPortEditor::refreshPorts);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MyCustomPortEditor::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &MyCustomPortEditor::reject);
    connect(ui->lineEditAddress, &QLineEdit::textEdited, this, &MyCustomPortEditor::followAddress);

    fillPorts();
    connect(ui->comboBoxPorts, QOverload<int>::of(&QComboBox::activated), this, &MyCustomPortEditor::pickPort);
    showDevice(current);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

MyCustomPortEditor::~MyCustomPortEditor()
{
    delete ui;
}

MyZvComDevice::ftModType MyCustomPortEditor::convertModTypeToFtModType(const QBaseModuleDefs::ModuleType& type)
{
    switch (type) {
    case QBaseModuleDefs::XJERV02:
        return MyZvComDevice::MODXJERV02;
    case QBaseModuleDefs::XJERV03:
        return MyZvComDevice::MODXJERV03;
    case QBaseModuleDefs::XJERV04:
        return MyZvComDevice::MODXJERV04;
    case QBaseModuleDefs::XJERV05:
        return MyZvComDevice::MODXJERV05;
    default:
        return MyZvComDevice::MODUNKNOWN;
    }
}

QString MyCustomPortEditor::checkUrl(const QString& text, bool required, QUrl& url)
{
    url = QUrl();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return required ? tr("The local URL is missing.") : QString();
    const QUrl parsed(trimmed, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    if (!parsed.isValid() || (scheme != QLatin1String("tcp") && scheme != QLatin1String("ws")
                              && scheme != QLatin1String("wss")))
        return tr("%1 is not a tcp, ws or wss URL.").arg(trimmed);
    if (parsed.host().isEmpty())
        return tr("%1 has no host.").arg(trimmed);
    // Credentials are asked when a master wants them, never kept in a port.
    if (!parsed.userInfo().isEmpty())
        return tr("A port URL carries no user name or password.");
    url = parsed;
    return QString();
}

QString MyCustomPortEditor::checkAddress(const QString& text, quint32& address)
{
    const QString trimmed = text.trimmed();
    bool ok = trimmed.size() == 8;
    const quint32 value = ok ? trimmed.toUInt(&ok, 16) : 0;
    if (!ok)
        return tr("The address must be 8 hexadecimal digits.");
    address = value;
    return QString();
}

void MyCustomPortEditor::fillPorts()
{
    ui->comboBoxPorts->clear();
    ui->comboBoxPorts->addItem(tr("Choose a port..."));
    for (const QList<MyZvComDevice>* list : {&m_ports, &m_scanned}) {
        for (const MyZvComDevice& port : *list) {
            ui->comboBoxPorts->addItem(port.getPortDescription(), QVariant::fromValue(port));
        }
    }
    ui->comboBoxPorts->setEnabled(ui->comboBoxPorts->count() > 1);
}

void MyCustomPortEditor::pickPort(int index)
{
    const QVariant data = ui->comboBoxPorts->itemData(index);
    if (!data.canConvert<MyZvComDevice>())
        return;
    const MyZvComDevice port = data.value<MyZvComDevice>();
    ui->lineEditLanUrl->setText(customporteditor::urlText(port.getUrl(MyZvComDevice::TargetLan, false)));
    const QUrl wan = port.getUrl(MyZvComDevice::TargetWan, false);
    if (!wan.isEmpty())
        ui->lineEditWanUrl->setText(customporteditor::urlText(wan));
    // A port without a known master keeps what the user typed.
    if (port.getSerial() != 0 && port.getSerial() != 0xFFFFFFFF)
        ui->lineEditAddress->setText(QStringLiteral("%1").arg(port.getSerial(), 8, 16, QLatin1Char('0')).toUpper());
    if (port.getModType() != MyZvComDevice::MODUNKNOWN)
        ui->comboBoxModType->setCurrentIndex(qMax(0, ui->comboBoxModType->findData(int(port.getModType()))));
    ui->labelError->clear();
}

void MyCustomPortEditor::refreshPorts()
{
    if (!m_searcher)
        return;
    ui->toolButtonRefresh->setEnabled(false);
    m_searcher->startSearch(MyZvFtdi::SearchEthernet);
}

void MyCustomPortEditor::showDevice(const MyZvComDevice& device)
{
    ui->lineEditLanUrl->setText(customporteditor::urlText(device.getUrl(MyZvComDevice::TargetLan, false)));
    ui->lineEditWanUrl->setText(customporteditor::urlText(device.getUrl(MyZvComDevice::TargetWan, false)));
    const quint32 serial = device.getSerial();
    ui->lineEditAddress->setText(serial == 0 || serial == 0xFFFFFFFF
                                     ? QString()
                                     : QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper());
    int model = ui->comboBoxModType->findData(int(device.getModType()));
    if (model < 0)
        model = ui->comboBoxModType->findData(int(MyZvComDevice::MODUNKNOWN));
    ui->comboBoxModType->setCurrentIndex(model);
}

void MyCustomPortEditor::followAddress(const QString& text)
{
    quint32 address = 0;
    if (!checkAddress(text, address).isEmpty())
        return;
    const MyZvComDevice::ftModType model =
        convertModTypeToFtModType(static_cast<QBaseModuleDefs::ModuleType>(address >> 24));
    if (model != MyZvComDevice::MODUNKNOWN)
        ui->comboBoxModType->setCurrentIndex(ui->comboBoxModType->findData(int(model)));
}

void MyCustomPortEditor::accept()
{
    QUrl lan;
    QUrl wan;
    quint32 address = 0;
    QString error = checkUrl(ui->lineEditLanUrl->text(), true, lan);
    if (error.isEmpty())
        error = checkUrl(ui->lineEditWanUrl->text(), false, wan);
    if (error.isEmpty())
        error = checkAddress(ui->lineEditAddress->text(), address);
    if (!error.isEmpty()) {
        ui->labelError->setText(error);
        return;
    }

    // A new record, so that a URL emptied here is gone; what the form does
    // not show is kept.
    MyZvComDevice device;
    device.setAlias(m_device.getAlias());
    device.setBookmarked(m_device.getBookmarked());
    device.setVersion(m_device.getVersion());
    device.setCacheCredentials(m_device.getCacheCredentials());
    device.setSaveCredentials(m_device.getSaveCredentials());
    device.setAutoReconnect(m_device.getAutoReconnect());
    device.setUrl(lan, MyZvComDevice::TargetLan, true);
    if (!wan.isEmpty())
        device.setUrl(wan, MyZvComDevice::TargetWan, true);
    device.setCurrentTargetUrl(m_device.getCurrentTargetUrl());
    device.setSerial(address);
    device.setModType(static_cast<MyZvComDevice::ftModType>(ui->comboBoxModType->currentData().toInt()));
    m_device = device;
    QDialog::accept();
}
