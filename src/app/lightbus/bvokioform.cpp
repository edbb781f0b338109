#include "app/lightbus/bvokioform.h"

#include "ui_bvokioform.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/myframedec.h"
#include "core/io/myabstractobject.h"
#include "core/io/mybvokio.h"
#include "core/lightbus/mybvokioexchange.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QGuiApplication>

BvokIoForm::BvokIoForm(QWidget* parent, QBaseIo* io, MyTreatComPc* taskManager)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::BvokIoForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("Lamp driver"));
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    m_treatComPc = taskManager;
    if (!taskManager) {
        failOpening(tr("Please open a communication port."));
        return;
    }
    m_driver = dynamic_cast<MyBvokIo*>(io);
    if (!m_driver) {
        failOpening(tr("No XBVOKIO found."));
        return;
    }
    m_module = dynamic_cast<MyVedalo01Module*>(m_driver->getModule());
    if (!m_module) {
        m_driver = nullptr;
        failOpening(tr("No XVEDALO01 module found."));
        return;
    }
    setFrameModule(m_module);
    setWindowTitle(tr("Settings of %1").arg(m_driver->getIoName()));
    m_exchange = new MyBvokIoExchange(taskManager, m_driver, m_module, this);
    connect(m_exchange, &MyBvokIoExchange::lightOnRead, this,
            [this](qint32 seconds) { ui->lb_lightOnValue->setText(MyBvokIoExchange::lightOnText(seconds)); });
    connect(m_exchange, &MyBvokIoExchange::driverVersionRead, ui->gbModuleInfo, &MyModuleInfoWidget::setVersion);
    connect(m_exchange, &MyBvokIoExchange::ended, this, &BvokIoForm::onEnded);

    ui->gbModuleInfo->setName(m_driver->getIoName());
    ui->gbModuleInfo->setVersion(m_driver->getVersion());
    // The driver's own light-bus address names its type and serial.
    ui->gbModuleInfo->setAddress(m_driver->getAddress());
    ui->gbModuleInfo->setParent(m_module->getAbsoluteAdr());
    ui->sb_minVal->setValue(m_driver->getValMin());
    ui->sb_maxVal->setValue(m_driver->getValMax());
    ui->cb_useValMemo->setChecked(m_driver->getUseMemo());
    ui->lb_lightOnValue->setText(QStringLiteral("-"));
    for (const auto& choice : m_driver->getListOfPossibleCurrent())
        ui->cbMaxCurrent->addItem(choice.first, int(choice.second));
    ui->cbMaxCurrent->setCurrentIndex(ui->cbMaxCurrent->findData(int(m_driver->getSelectedCurrent())));
    on_cbMaxCurrent_currentIndexChanged(ui->cbMaxCurrent->currentIndex());

    // The voice-assistant form needs a project: without one it is left out.
    m_project = taskManager->getLinkedObx();
    QList<MyZvIoObject*> statusIos{m_driver};
    if (m_project) {
        QList<MyVoiceAssistantIoData> voiceList;
        if (MyVoiceAssistantIoData::isIoSupported(m_driver->getQBaseIoType(),
                                                  QBaseModuleDefs::ModuleType(m_driver->getTypeModuleOfParent())))
            voiceList.append(MyVoiceAssistantIoData(MyAbstractObject(m_driver), m_driver->getParamVoiceControl()));
        m_voiceForm = new MyVoiceAssistantIoConfigForm(this, *m_project, voiceList, Qt::WindowFlags());
        embed(ui->tabVoiceAssist, m_voiceForm);
    }
    createStatusList(ui->scrollAreaStatus, statusIos);
    adjustSize();
    connectLiveLink(m_project, taskManager);
    if (taskManager->isConnected()) {
        m_exchange->start(MyBvokIoExchange::ModeReadVersion, true);
    } else {
        for (QPushButton* button : {ui->pb_updateTime, ui->pb_reset}) {
            button->setEnabled(false);
            button->setToolTip(tr("Please open a communication port."));
        }
    }
}

BvokIoForm::~BvokIoForm()
{
    delete ui;
}

int BvokIoForm::selectedCurrent() const
{
    bool ok = false;
    const int value = ui->cbMaxCurrent->currentData().toInt(&ok);
    return ok ? value : 0;
}

void BvokIoForm::on_cbMaxCurrent_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (!m_driver)
        return;
    ui->lbWarn->setVisible(selectedCurrent() != int(m_driver->getSelectedCurrent()));
}

void BvokIoForm::on_pb_updateTime_clicked()
{
    if (m_exchange)
        m_exchange->start(MyBvokIoExchange::ModeReadCounter);
}

void BvokIoForm::on_pb_reset_clicked()
{
    if (m_exchange)
        m_exchange->start(MyBvokIoExchange::ModeResetCounter);
}

void BvokIoForm::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (m_exchange)
        m_exchange->cb_formTaskManager(status);
}

void BvokIoForm::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_exchange)
        m_exchange->cb_formTreatFrame(frame);
}

void BvokIoForm::formEndOfTask(MyTreatComPc::returnOfTaskStatus status, QString text)
{
    if (m_exchange)
        m_exchange->formEndOfTask(status, text);
}

void BvokIoForm::onEnded(MyTreatComPc::returnOfTaskStatus status, const QString& text)
{
    Q_UNUSED(status)
    if (!text.isEmpty())
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, windowTitle(),
                                         text, MyUserQuestion::Ok);
}

bool BvokIoForm::confirmCurrentChange()
{
    MyUserQuestion::Question disclaimer;
    disclaimer.icon = MyUserQuestion::IconWarning;
    disclaimer.title = tr("Disclaimer");
    disclaimer.text = tr("The maximum current does not match parameters of module. This operation may cause damage "
                         "to your lamp!")
        + QLatin1Char('\n') + tr("Confirm changes?");
    disclaimer.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    disclaimer.defaultButton = MyUserQuestion::No;
    if (MyMessageBoxQuestion::current().ask(disclaimer) != MyUserQuestion::Yes)
        return false;
    MyUserQuestion::Question confirmation;
    confirmation.icon = MyUserQuestion::IconInformation;
    confirmation.title = tr("Confirmation");
    //: %1 will be replaced by a current value, eg '350 mA'
    confirmation.text = tr("The maximum current will be updated to %1").arg(ui->cbMaxCurrent->currentText())
        + QLatin1Char('\n') + tr("Confirm?");
    confirmation.buttons = MyUserQuestion::Ok | MyUserQuestion::Cancel;
    return MyMessageBoxQuestion::current().ask(confirmation) == MyUserQuestion::Ok;
}

void BvokIoForm::accept()
{
    if (!m_driver) {
        QDialog::accept();
        return;
    }
    // The warning stands for a changed current, whichever tab is shown.
    if (!ui->lbWarn->isHidden() && !confirmCurrentChange())
        return;
    m_driver->setIoName(ui->gbModuleInfo->getName());
    m_driver->setUseMemo(ui->cb_useValMemo->isChecked());
    m_driver->setValMin(quint8(MyStoredValue::toStore(*ui->sb_minVal, m_driver->getValMin())));
    m_driver->setValMax(quint8(MyStoredValue::toStore(*ui->sb_maxVal, m_driver->getValMax())));
    m_driver->setSelectedCurrent(MyBvokIo::xbvokMaxCurrent(selectedCurrent()));
    if (m_voiceForm)
        m_voiceForm->accept();
    QDialog::accept();
}

void BvokIoForm::reject()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    QDialog::reject();
}
