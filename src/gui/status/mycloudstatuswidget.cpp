#include "gui/status/mycloudstatuswidget.h"

#include "core/io/myvirtualcloudio.h"
#include "ui_mycloudstatuswidget.h"

MyCloudStatusWidget::MyCloudStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyCloudStatusWidget)
{
    ui->setupUi(this);
    // Indicators of the master's state: a click must not flip them.
    for (MyCheckBoxRedGreen* box : {ui->cbEnabled, ui->cbRegistered, ui->cbConnected}) {
        box->setGrayIconIfDisabled(true);
        box->setReadOnly(true);
    }
    m_io = dynamic_cast<const MyVirtualCloudIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyCloudStatusWidget::~MyCloudStatusWidget() = default;

QString MyCloudStatusWidget::textUpToNul(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

QString MyCloudStatusWidget::errorInfo(const QByteArray& text, int type)
{
    const QString error = textUpToNul(text);
    if (error.isEmpty())
        return QStringLiteral("-");
    return QStringLiteral("%1 (Error code : %2)").arg(error).arg(type);
}

void MyCloudStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const MyCloudStatus& status = m_io->getStatus();
    // A new record holds -1: not known to be allowed.
    ui->cbEnabled->setChecked(status.getAllowed() >= 1);
    ui->cbRegistered->setChecked(status.getRegistered());
    ui->cbConnected->setChecked(status.getConnected());
    ui->lbIidValue->setText(textUpToNul(status.getInstallId()));
    ui->lbUidValue->setText(textUpToNul(status.getObxUid()));
    ui->lbNameValue->setText(MyCloudStatus::getServerFriendlyName(status.getServer()));
    MyCloudStatus::ZorvanisCloudServiceErrorType type;
    const QByteArray error = status.getError(type);
    ui->lbInfoValue->setText(errorInfo(error, int(type)));
}
