#include "app/modbus/mymodbustestdialog.h"

#include "ui_mymodbustestdialog.h"

#include "app/modbus/mymodbuscomserialwidget.h"
#include "app/modbus/mymodbuscomtcpwidget.h"
#include "core/com/myframedecenum.h"
#include "core/modules/qbasemodule.h"
#include "core/scripting/mymodbusluaenums.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDebug>
#include <QTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>

#include <cstring>

namespace mymodbustestdialog {

constexpr quint8 RequestKind = 2;    // second byte of the read and write requests
constexpr quint8 ReplyKind = 6;      // second byte of a register reply
constexpr quint8 ExtensionType = 0xFF;
constexpr int ClearInterval = 40;    // ticks of 50 ms
constexpr int ResetInterval = 100;
constexpr int RegisterInterval = 60;
constexpr int CoilsPerRow = 8;
// The request carries its item count in one byte.
constexpr int MaxItems = 255;

template<typename Enum> QString keyOf(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

QString byteChar(quint8 byte)
{
    return QString(QChar(ushort(byte)));
}

QString highLow(quint16 value)
{
    return byteChar(quint8(value >> 8)) + byteChar(quint8(value & 0xFF));
}

QString lowHigh(quint16 value)
{
    return byteChar(quint8(value & 0xFF)) + byteChar(quint8(value >> 8));
}

QString hex(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QChar('0'));
}

QString resultLine(const MyModbusRegItem& item)
{
    return QStringLiteral("%1: %2 (0x%3)\n")
        .arg(MyModbusLuaEnums::shortRegNameString(item.getModbusType(), item.getAddressOffset()))
        .arg(item.getLastValue())
        .arg(hex(item.getLastValue(), 4));
}

float floatFromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

quint32 bitsFromFloat(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

} // namespace mymodbustestdialog

MyModbusTestDialog::MyModbusTestDialog(QWidget* parent, MyTreatComPc& taskManager, const QBaseModule& module,
                                       const MyModbusComConfigItem& comConfig, const unsigned short& slaveAddress)
    : QDialog(parent)
    , ui(new Ui::MyModbusTestDialog)
    , m_module(module)
    , m_taskManager(taskManager)
    , m_state(ComNotReady)
    , m_comConfig(comConfig)
    , m_slaveAddress(slaveAddress)
{
    ui->setupUi(this);
    ui->frameWriteCoils->setLayout(new QGridLayout);
    // A register request answered by a reply for another slave or address is
    // still unanswered: it ends as a time-out.
    m_replyDeadline = new QTimer(this);
    m_replyDeadline->setSingleShot(true);
    connect(m_replyDeadline, &QTimer::timeout, this, [this] {
        if (m_state == ComReadReg || m_state == ComWriteReg)
            cb_formTaskManager(MyTreatComPc::TaskTimeout);
    });

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MyModbusTestDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &MyModbusTestDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, &MyModbusTestDialog::cb_buttonBox_helpRequested);
    connect(ui->pbRead, &QPushButton::clicked, this, &MyModbusTestDialog::cb_pbRead_clicked);
    connect(ui->pbWrite, &QPushButton::clicked, this, &MyModbusTestDialog::cb_pbWrite_clicked);

    cb_sbNbrItems_valueChanged(ui->sbNbrItems->value());
    connect(ui->sbNbrItems, qOverload<int>(&QSpinBox::valueChanged), this,
            &MyModbusTestDialog::cb_sbNbrItems_valueChanged);

    ui->radWrite16bit->setChecked(true);
    cb_radWrite16bit_toggled(true);
    connect(ui->radWrite16bit, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWrite16bit_toggled);
    connect(ui->radWrite32bit, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWrite32bit_toggled);
    connect(ui->radWriteFloat, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWriteFloat_toggled);
    connect(ui->radWriteRaw, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWriteRaw_toggled);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MyModbusTestDialog::cb_tabWidget_currentChanged);

    for (const MyModbusRegItem::EnumModbusRegType type :
         {MyModbusRegItem::ModbusRegTypeHolding, MyModbusRegItem::ModbusRegTypeInput,
          MyModbusRegItem::ModbusRegTypeCoil, MyModbusRegItem::ModbusRegTypeDiscreteInput})
        ui->cbRegType->addItem(MyModbusRegItem::stringize(type), int(type));
    ui->cbRegType->setCurrentIndex(-1);
    connect(ui->cbRegType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyModbusTestDialog::cb_cbRegType_currentIndexChanged);

    ui->radSerial->setEnabled(false);
    ui->radTcp->setEnabled(false);
    ui->lbModName->setText(QBaseModuleDefs::getRefNameWithAdr(m_module.getAbsoluteAdr(), QVersionNumber()));
    connect(ui->radSerial, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radSerial_toggled);
    connect(ui->radTcp, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radTcp_toggled);

    if (m_taskManager.isConnected()) {
        setStatusModuleConnected(QString());
        m_state = ComAskClearCfg;
        queueTaskManager(MyTreatComPc::TaskWip);
    } else {
        m_state = ComNotReady;
        setStatusModuleNotConnected(QString());
    }

    connect(&m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyModbusTestDialog::cb_formTreatFrame);
    connect(&m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyModbusTestDialog::cb_formErrorSendFrame);
    connect(&m_taskManager, &MyTreatComPc::connectStateChanged, this,
            &MyModbusTestDialog::cb_com_connectStateChanged);

    ui->radSerial->setChecked(false);
    ui->radTcp->setChecked(false);
    if (m_comConfig.getConnectionType() == MyModbusComConfigItem::ConnectionSerial)
        ui->radSerial->setChecked(true);
    else
        ui->radTcp->setChecked(true);

    ui->addressLineEdit->setFocus();
    ui->cbRegType->setCurrentIndex(ui->cbRegType->findData(int(MyModbusRegItem::ModbusRegTypeHolding)));
    if (ui->tabWidget->currentWidget() == ui->tabRead)
        cb_tabWidget_currentChanged(0);
    else
        ui->tabWidget->setCurrentWidget(ui->tabRead);
}

MyModbusTestDialog::~MyModbusTestDialog()
{
    if (m_resetBox)
        m_resetBox->deleteLater();
    delete ui;
}

quint8 MyModbusTestDialog::getSubcommandFromModType(const QBaseModuleDefs::ModuleType& type)
{
    switch (int(type)) {
    case 93: // XUPOK02
        return 32;
    case 97: // XRAMQ02
        return 7;
    default:
        return 0;
    }
}

// ---- Exchange ---------------------------------------------------------------

void MyModbusTestDialog::queueTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(
        this, [this, status] { cb_formTaskManager(status); }, Qt::QueuedConnection);
}

void MyModbusTestDialog::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(
        this, [this, status] { cb_formEndOfTask(status); }, Qt::QueuedConnection);
}

void MyModbusTestDialog::cb_pbRead_clicked(bool checked)
{
    Q_UNUSED(checked)
    removeReadDisplay();
    m_state = ComReadReg;
    queueTaskManager(MyTreatComPc::TaskWip);
}

void MyModbusTestDialog::cb_pbWrite_clicked(bool checked)
{
    Q_UNUSED(checked)
    m_state = ComWriteReg;
    queueTaskManager(MyTreatComPc::TaskWip);
}

void MyModbusTestDialog::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    using namespace mymodbustestdialog;
    m_replyDeadline->stop();
    if (taskStatus != MyTreatComPc::TaskOk && taskStatus != MyTreatComPc::TaskWip) {
        if (m_state == ComResetModule)
            m_restoreFailed = true;
        setStatusError(tr("Error...") + QStringLiteral(" (") + keyOf(m_state) + QStringLiteral("-") +
                       keyOf(taskStatus) + QStringLiteral(")"));
        qDebug() << "Task error" << taskStatus;
        cb_formEndOfTask(taskStatus);
        closeResetBox();
    }
    if (m_state > ComResetModule) {
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
    const QList<MyTreatComPc::expectedData> ack{{MyFrameDecEnum::COACKN, 0, 0}};
    const QList<MyTreatComPc::expectedData> registerReplies{
        {MyFrameDecEnum::CODATA, quint8(m_module.getModuleType()), ReplyKind}, {MyFrameDecEnum::CONACK, 0, 0}};
    switch (m_state) {
    case ComAskClearCfg:
        setStatusWaiting(tr("Clearing the current configuration..."));
        sendRequest(MyFrameDecEnum::COSETDATA, clearRequest(true), ClearInterval, 1, ack);
        break;
    case ComReadReg:
    case ComWriteReg: {
        const bool read = m_state == ComReadReg;
        setStatusWaiting((read ? tr("Reading the register %1...") : tr("Writing the register %1..."))
                             .arg(shortRegName()));
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        stream.setByteOrder(QDataStream::BigEndian);
        m_requestRefusal.clear();
        const bool built = read ? fillAskReadData(stream) : fillAskWriteData(stream);
        const int maxLength = m_taskManager.getMaxFrameLength();
        if (built && maxLength > 0 && data.size() > maxLength)
            m_requestRefusal = tr("The request is too long for the connection (%1 bytes, at most %2). "
                                  "Please, ask for fewer items.")
                                   .arg(data.size())
                                   .arg(maxLength);
        if (!m_requestRefusal.isEmpty()) {
            setStatusError(m_requestRefusal);
            cb_formEndOfTask(MyTreatComPc::TaskError);
            break;
        }
        if (!built) {
            cb_formErrorSendFrame(MyTreatComPc::ComTaskUndefined, MyFrameDec());
            break;
        }
        sendRequest(read ? MyFrameDecEnum::COASKDATA : MyFrameDecEnum::COSETDATA, data, RegisterInterval, -1,
                    registerReplies);
        break;
    }
    case ComResetModule:
        sendRequest(MyFrameDecEnum::COSETDATA, clearRequest(false), ResetInterval, 1, ack);
        break;
    case ComNotReady:
    case ComIdle:
        break;
    }
}

void MyModbusTestDialog::sendRequest(MyFrameDecEnum::HDR_Command command, const QByteArray& data, int interval,
                                     int retries, const QList<MyTreatComPc::expectedData>& replies)
{
    // Register requests keep the retry count of the 2.5 s profile.
    MyTreatComPc::retryParams params =
        retries < 0 ? MyTreatComPc::retry2_5Sec_Data() : MyTreatComPc::defaultRetryData();
    params.retryInterval = interval;
    if (retries >= 0)
        params.retryCount = quint8(retries);
    params.expectedReplies = replies;
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_taskManager.SendCmdToModule(command, &m_module, data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
    if (error != MyTreatComPc::ComSuccess) {
        cb_formErrorSendFrame(error, frame);
        return;
    }
    // One interval more than the task manager's own tries take, so that an
    // unanswered request ends through the task manager first.
    if (m_state == ComReadReg || m_state == ComWriteReg)
        m_replyDeadline->start(params.retryInterval * m_taskManager.getRetryTickMs() * (params.retryCount + 2));
}

QByteArray MyModbusTestDialog::clearRequest(bool clear) const
{
    QByteArray data;
    data.append(char(quint8(m_module.getModuleType())));
    data.append(char(getSubcommandFromModType(m_module.getModuleType())));
    data.append(MyFrameDecEnum::guardWord());
    data.append(char(clear ? 1 : 0));
    return data;
}

void MyModbusTestDialog::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    Q_UNUSED(value)
    switch (m_state) {
    case ComNotReady:
    case ComAskClearCfg:
    case ComResetModule:
        m_state = ComNotReady;
        break;
    case ComIdle:
    case ComReadReg:
    case ComWriteReg:
        m_state = ComIdle;
        break;
    }
}

void MyModbusTestDialog::cb_formErrorSendFrame(MyTreatComPc::ComError error, MyFrameDec sentFrame)
{
    Q_UNUSED(sentFrame)
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                              : MyTreatComPc::TaskError);
}

void MyModbusTestDialog::cb_com_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    if (!connected) {
        m_replyDeadline->stop();
        m_state = ComNotReady;
        setStatusModuleNotConnected(message);
        return;
    }
    if (m_state != ComNotReady)
        return;
    setStatusModuleConnected(message);
    m_state = ComAskClearCfg;
    queueTaskManager(MyTreatComPc::TaskWip);
}

void MyModbusTestDialog::cb_formTreatFrame(MyFrameDec myFrame)
{
    const MyFrameDecEnum::HDR_Command command = myFrame.getCommand();
    switch (m_state) {
    case ComAskClearCfg:
        if (command != MyFrameDecEnum::COACKN)
            return;
        setStatusOk(tr("The configuration in %1 has been cleared.",
                       "%1 will be replaced by the name of the module (e.g. XRAMQ02[3])")
                        .arg(m_module.getModuleNameWithAdr(false, false)));
        m_state = ComIdle;
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    case ComReadReg:
    case ComWriteReg:
        if (command == MyFrameDecEnum::COACKN) {
            setStatusWaiting(m_state == ComReadReg ? tr("Command sent...") : tr("Register written..."));
        } else if (command == MyFrameDecEnum::CONACK) {
            m_replyDeadline->stop();
            QString text = tr("The command was rejected...");
            if (!myFrame.getConstData().isEmpty())
                text += QStringLiteral(" (NACK-0x") +
                        QString::number(quint8(myFrame.getConstData().at(0)), 16) + QStringLiteral(")");
            setStatusError(text);
        } else if (command == MyFrameDecEnum::CODATA) {
            if (treatDataReply(myFrame))
                m_replyDeadline->stop();
        }
        return;
    case ComResetModule:
        if (command != MyFrameDecEnum::COACKN)
            return;
        m_restoreFailed = false;
        if (m_resetBox) {
            closeResetBox();
            return;
        }
        setStatusOk(tr("The original configuration has been loaded."));
        m_state = ComIdle;
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    case ComNotReady:
    case ComIdle:
        return;
    }
}

bool MyModbusTestDialog::treatDataReply(const MyFrameDec& frame)
{
    using namespace mymodbustestdialog;
    const QString registerName = shortRegName();
    setStatusWaiting(tr("Processing the register %1...", "%1 will be replaced by the name of register (e.g. H0017)")
                         .arg(registerName));
    QDataStream in(frame.getConstData());
    in.setVersion(QDataStream::Qt_5_15);
    in.setByteOrder(QDataStream::BigEndian);
    quint8 moduleType = 0;
    quint8 kind = 0;
    quint8 slave = 0;
    quint8 count = 0;
    in >> moduleType >> kind >> slave >> count;
    if (in.status() != QDataStream::Ok || moduleType != quint8(m_module.getModuleType()) || kind != ReplyKind ||
        !m_comWidget || slave != m_comWidget->getSlaveId())
        return false;

    m_readResults.clear();
    const MyModbusRegItem::EnumModbusRegType selected = selectedRegType();
    bool fieldOk = false;
    const quint16 address = addressValue(&fieldOk);
    const QString malformed = tr("Malformed frame received. Please check the version of %1!",
                                 "%1 will be replaced by the name of the module (e.g. XRAMQ02[3])")
                                  .arg(m_module.getModuleNameWithAdr(false, false));
    for (int i = 0; i < count; ++i) {
        MyModbusRegItem item;
        quint8 type = 0;
        in >> type;
        if (in.status() != QDataStream::Ok) {
            setStatusError(malformed);
            return true;
        }
        if ((i == 0 && type != quint8(selected)) || (i > 0 && type != ExtensionType))
            break;
        item.setDataFormat(MyModbusRegItem::DataFormatRaw);
        item.setModbusType(MyModbusRegItem::EnumModbusRegType(type));
        quint16 registerAddress = 0;
        in >> registerAddress;
        if (in.status() != QDataStream::Ok) {
            setStatusError(malformed);
            return true;
        }
        if (i == 0 && (!fieldOk || registerAddress != address))
            return false;
        item.setAddressOffset(registerAddress);
        quint16 value = 0;
        quint8 error = 0;
        in >> value >> error;
        if (in.status() != QDataStream::Ok) {
            setStatusError(malformed);
            return true;
        }
        item.setLastValue(value);
        item.setNbrData(i == 0 ? count : 1);
        item.setLastError(MyModbusRegItem::ModBusError(error));
        if (m_state == ComReadReg) {
            m_readResults.append(item);
        } else if (error != 0) {
            setStatusError(tr("Unable to preform write operation!") + QStringLiteral(" (") +
                           MyModbusRegItem::stringize(MyModbusRegItem::ModBusError(error)) + QStringLiteral(")"));
            return true;
        }
    }
    if (m_state == ComReadReg) {
        if (updateReadValues())
            setStatusOk(tr("Register %1 read...", "%1 will be replaced by the name of register (e.g. H0017)")
                            .arg(registerName));
    } else {
        setStatusOk(tr("Data written to %1...", "%1 will be replaced by the name of register (e.g. H0017)")
                        .arg(registerName));
    }
    return true;
}

void MyModbusTestDialog::accept()
{
    if (m_taskManager.isConnected() && !moduleAskReset())
        return;
    QDialog::accept();
}

void MyModbusTestDialog::reject()
{
    if (m_taskManager.isConnected() && !moduleAskReset())
        return;
    QDialog::reject();
}

bool MyModbusTestDialog::moduleAskReset()
{
    if (m_resetBox) {
        m_resetBox->deleteLater();
        m_resetBox = nullptr;
    }
    m_resetBox = new QMessageBox(this);
    m_resetBox->setObjectName(QStringLiteral("msgBoxResetModule"));
    m_resetBox->setIcon(QMessageBox::Information);
    m_resetBox->setWindowTitle(tr("Reset the module..."));
    m_resetBox->setText(tr("The ModBus interface is being reset to recover the original configuration.%1Please wait...",
                           "%1 will be replace by formatting tag")
                            .arg(QStringLiteral("<br>")));
    m_resetBox->setStandardButtons(QMessageBox::Cancel);
    m_state = ComResetModule;
    m_restoreFailed = false;
    queueTaskManager(MyTreatComPc::TaskWip);
    qDebug() << "start";
    MyMessageBoxQuestion::current().exec(m_resetBox);
    qDebug() << "done";
    if (!m_restoreFailed)
        return true;
    // The interface is left without its configuration: the user must know,
    // and the dialog stays open to try again.
    m_restoreFailed = false;
    const QString text = tr("The original configuration could not be loaded into %1: it stays without its "
                            "configuration. Close this window to try again, or send the configuration to the "
                            "interface again.",
                            "%1 will be replaced by the name of the module (e.g. XRAMQ02[3])")
                             .arg(m_module.getModuleNameWithAdr(false, false));
    setStatusError(text);
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), text, MyUserQuestion::Ok);
    return false;
}

void MyModbusTestDialog::closeResetBox()
{
    if (!m_resetBox)
        return;
    m_resetBox->accept();
    m_resetBox->deleteLater();
    m_resetBox = nullptr;
}

// ---- Request data -----------------------------------------------------------

bool MyModbusTestDialog::fillSerialCfg(QDataStream& stream)
{
    MyModbusComConfigItem config;
    if (m_comWidget)
        m_comWidget->saveComConfig(config);
    if (config.getConnectionType() != MyModbusComConfigItem::ConnectionSerial) {
        stream.setStatus(QDataStream::WriteFailed);
        return false;
    }
    const MyModbusSlaveSerialConfigItem& serial = config.getComSerialConfig();
    stream << quint32(serial.getBaudRate()) << quint8(serial.getDataBits()) << quint8(serial.getParityBits())
           << quint8(serial.getStopBits());
    return true;
}

bool MyModbusTestDialog::fillRequestHeader(QDataStream& stream)
{
    stream << quint8(m_module.getAbsoluteAdr() >> 24) << mymodbustestdialog::RequestKind
           << quint8(m_comWidget ? m_comWidget->getSlaveId() : 0);
    fillSerialCfg(stream);
    return stream.status() == QDataStream::Ok;
}

bool MyModbusTestDialog::requestAddress(quint16& address)
{
    bool ok = false;
    address = addressValue(&ok);
    if (!ok)
        ui->addressLineEdit->setFocus();
    return ok;
}

bool MyModbusTestDialog::itemCountFits(int count)
{
    if (count <= mymodbustestdialog::MaxItems)
        return true;
    m_requestRefusal = tr("The number of items (%1) is above %2, the most one request can carry.")
                           .arg(count)
                           .arg(mymodbustestdialog::MaxItems);
    return false;
}

bool MyModbusTestDialog::fillAskReadData(QDataStream& stream)
{
    if (!fillRequestHeader(stream))
        return false;
    stream << quint8(selectedRegType());
    quint16 address = 0;
    if (!requestAddress(address))
        return false;
    if (!itemCountFits(ui->sbNbrItems->value()))
        return false;
    stream << address << quint8(ui->sbNbrItems->value());
    return stream.status() == QDataStream::Ok;
}

bool MyModbusTestDialog::fillAskWriteData(QDataStream& stream)
{
    using namespace mymodbustestdialog;
    if (!fillRequestHeader(stream))
        return false;

    QStringList rawParts;
    if (ui->radWriteRaw->isChecked()) {
        rawParts = ui->leRaw16bits->text().split(QLatin1Char(' '), Qt::KeepEmptyParts);
        ui->sbNbrItems->setValue(rawParts.size());
    }
    // The raw text's part count, not the box's clamped value.
    const int n = ui->radWriteRaw->isChecked() ? rawParts.size() : ui->sbNbrItems->value();
    if (!itemCountFits(n))
        return false;
    const MyModbusRegItem::EnumModbusRegType type = selectedRegType();
    if (type == MyModbusRegItem::ModbusRegTypeHolding)
        stream << quint8(n);
    else if (type == MyModbusRegItem::ModbusRegTypeCoil)
        stream << quint8((n + 15) / 16);
    else
        return false;

    // The values of the records, in order; records beyond the list carry 0.
    QList<quint16> values;
    if (type == MyModbusRegItem::ModbusRegTypeHolding) {
        bool ok = false;
        if (ui->radWrite16bit->isChecked()) {
            const quint16 value = quint16(ui->le16bits->text().toInt(&ok, 0));
            for (int i = 0; i < n; ++i)
                values.append(value);
        } else if (ui->radWrite32bit->isChecked()) {
            const quint32 value = quint32(ui->le32bits->text().toInt(&ok, 0));
            values << quint16(value >> 16) << quint16(value & 0xFFFF);
        } else if (ui->radWriteFloat->isChecked()) {
            const quint32 bits = bitsFromFloat(ui->leFloat32->text().toFloat(&ok));
            values << quint16(bits >> 16) << quint16(bits & 0xFFFF);
        } else if (ui->radWriteRaw->isChecked()) {
            ok = true;
            for (const QString& part : rawParts) {
                bool partOk = false;
                values.append(quint16(part.toInt(&partOk, 0)));
                ok = ok && partOk;
            }
        }
        if (!ok)
            return false;
    } else if (n == 1) {
        const QCheckBox* box = getCheckboxForWriteCoil(0);
        if (!box)
            return false;
        values.append(box->isChecked() ? 0xFF00 : 0);
    } else {
        // Coil 16i+j travels in bit 8+j and coil 16i+8+j in bit j: the first
        // eight coils of a word in its first byte.
        for (int word = 0; word * 16 < n; ++word) {
            quint16 value = 0;
            for (int bit = 0; bit < 16; ++bit) {
                const int coil = word * 16 + bit;
                if (coil >= n)
                    break;
                const QCheckBox* box = getCheckboxForWriteCoil(coil);
                if (!box)
                    return false;
                if (box->isChecked())
                    value |= quint16(1u << (bit < 8 ? bit + 8 : bit - 8));
            }
            values.append(value);
        }
    }

    quint16 address = 0;
    if (!requestAddress(address))
        return false;
    for (int i = 0; i < n; ++i) {
        stream << quint8(i == 0 ? quint8(type) : ExtensionType) << quint16(address + i) << quint8(i == 0 ? n : 1)
               << (i < values.size() ? values.at(i) : quint16(0));
    }
    return stream.status() == QDataStream::Ok;
}

// ---- Status line --------------------------------------------------------------

void MyModbusTestDialog::setStatusWaiting(const QString& message)
{
    ui->lbStatus->setText(QStringLiteral("<font color='blue'>") + message + QStringLiteral("</font>"));
}

void MyModbusTestDialog::setStatusOk(const QString& message)
{
    ui->lbStatus->setText(QStringLiteral("<font color='green'>") + message + QStringLiteral("</font>"));
}

void MyModbusTestDialog::setStatusError(const QString& message)
{
    ui->lbStatus->setText(QStringLiteral("<font color='red'>") + message + QStringLiteral("</font>"));
}

void MyModbusTestDialog::setStatusModuleNotConnected(const QString& message)
{
    setStatusError(tr("Ambervault is not connected to your installation.") + QStringLiteral(" ") + message);
    ui->grpData->setEnabled(false);
}

void MyModbusTestDialog::setStatusModuleConnected(const QString& message)
{
    setStatusError(tr("Connected.") + QStringLiteral(" ") + message);
    ui->grpData->setEnabled(true);
}

// ---- Form ---------------------------------------------------------------------

MyModbusRegItem::EnumModbusRegType MyModbusTestDialog::selectedRegType() const
{
    const QVariant data = ui->cbRegType->currentData();
    return data.isValid() ? MyModbusRegItem::EnumModbusRegType(data.toInt()) : MyModbusRegItem::ModbusRegTypeNone;
}

quint16 MyModbusTestDialog::addressValue(bool* ok) const
{
    return quint16(ui->addressLineEdit->text().toUInt(ok, 0) & 0xFFFF);
}

QString MyModbusTestDialog::shortRegName() const
{
    return MyModbusLuaEnums::shortRegNameString(selectedRegType(), addressValue(nullptr));
}

void MyModbusTestDialog::cb_cbRegType_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    updateWidgetsToEnable();
}

void MyModbusTestDialog::cb_tabWidget_currentChanged(int index)
{
    Q_UNUSED(index)
    updateWidgetsToEnable();
}

void MyModbusTestDialog::updateWidgetsToEnable()
{
    if (ui->tabWidget->currentWidget() == ui->tabRead) {
        ui->sbNbrItems->setEnabled(true);
    } else if (ui->tabWidget->currentWidget() == ui->tabWrite) {
        ui->sbNbrItems->setEnabled(false);
        cb_radWrite16bit_toggled(ui->radWrite16bit->isChecked());
        cb_radWrite32bit_toggled(ui->radWrite32bit->isChecked());
        cb_radWriteFloat_toggled(ui->radWriteFloat->isChecked());
        cb_radWriteRaw_toggled(ui->radWriteRaw->isChecked());
    }
    const auto pages = [this](bool read, bool write) {
        ui->tabRead->setEnabled(read);
        ui->tabWrite->setEnabled(write);
    };
    // Coils and discrete inputs show check boxes, registers the value fields.
    const auto bits = [this](bool coils) {
        ui->frameWriteCoils->setVisible(coils);
        ui->frameWriteRegs->setVisible(!coils);
    };
    switch (selectedRegType()) {
    case MyModbusRegItem::ModbusRegTypeNone:
    case MyModbusRegItem::ModbusRegTypeExtension:
        pages(false, false);
        break;
    case MyModbusRegItem::ModbusRegTypeHolding:
        pages(true, true);
        bits(false);
        break;
    case MyModbusRegItem::ModbusRegTypeInput:
        pages(true, false);
        bits(false);
        break;
    case MyModbusRegItem::ModbusRegTypeCoil:
        pages(true, true);
        bits(true);
        ui->sbNbrItems->setEnabled(true);
        break;
    case MyModbusRegItem::ModbusRegTypeDiscreteInput:
        pages(true, false);
        bits(true);
        break;
    }
}

void MyModbusTestDialog::cb_radWrite16bit_toggled(bool checked)
{
    if (checked)
        ui->sbNbrItems->setValue(1);
}

void MyModbusTestDialog::cb_radWrite32bit_toggled(bool checked)
{
    if (checked)
        ui->sbNbrItems->setValue(2);
}

void MyModbusTestDialog::cb_radWriteFloat_toggled(bool checked)
{
    if (checked)
        ui->sbNbrItems->setValue(2);
}

void MyModbusTestDialog::cb_radWriteRaw_toggled(bool checked)
{
    // The count of a raw write is taken when its request is built.
    Q_UNUSED(checked)
}

void MyModbusTestDialog::cb_sbNbrItems_valueChanged(int i)
{
    using mymodbustestdialog::CoilsPerRow;
    auto* grid = static_cast<QGridLayout*>(ui->frameWriteCoils->layout());
    while (m_writeCoilWidgets.size() < 2 * i) {
        const int k = m_writeCoilWidgets.size() / 2;
        auto* label = new QLabel(QString::number(k + 1), ui->frameWriteCoils);
        auto* box = new QCheckBox(ui->frameWriteCoils);
        grid->addWidget(label, 2 * (k / CoilsPerRow), k % CoilsPerRow);
        grid->addWidget(box, 2 * (k / CoilsPerRow) + 1, k % CoilsPerRow);
        m_writeCoilWidgets << label << box;
    }
    while (m_writeCoilWidgets.size() > 2 * i) {
        QWidget* last = m_writeCoilWidgets.takeLast();
        grid->removeWidget(last);
        delete last;
    }
}

int MyModbusTestDialog::getNumberOfWriteCoil() const
{
    return m_writeCoilWidgets.size() / 2;
}

QCheckBox* MyModbusTestDialog::getCheckboxForWriteCoil(int k) const
{
    if (k < 0 || k >= getNumberOfWriteCoil())
        return nullptr;
    return qobject_cast<QCheckBox*>(m_writeCoilWidgets.at(2 * k + 1));
}

QLabel* MyModbusTestDialog::getLabelForWriteCoil(int k) const
{
    if (k < 0 || k >= getNumberOfWriteCoil())
        return nullptr;
    return qobject_cast<QLabel*>(m_writeCoilWidgets.at(2 * k));
}

void MyModbusTestDialog::cb_radSerial_toggled(bool checked)
{
    if (!checked)
        return;
    if (m_comConfig.getConnectionType() != MyModbusComConfigItem::ConnectionSerial)
        m_comConfig.setComConfig(MyModbusSlaveSerialConfigItem());
    reloadComWidget();
}

void MyModbusTestDialog::cb_radTcp_toggled(bool checked)
{
    if (!checked)
        return;
    if (m_comConfig.getConnectionType() != MyModbusComConfigItem::ConnectionTcp)
        m_comConfig.setComConfig(MyModbusSlaveTcpConfigItem());
    reloadComWidget();
}

void MyModbusTestDialog::reloadComWidget()
{
    if (m_comWidget) {
        ui->grpConfig->layout()->removeWidget(m_comWidget);
        m_comWidget->disconnect();
        m_comWidget->hide();
        m_comWidget->deleteLater();
        m_comWidget = nullptr;
    }
    switch (m_comConfig.getConnectionType()) {
    case MyModbusComConfigItem::ConnectionSerial:
        m_comWidget = new MyModbusComSerialWidget(ui->grpConfig);
        break;
    case MyModbusComConfigItem::ConnectionTcp:
        m_comWidget = new MyModbusComTcpWidget(ui->grpConfig);
        break;
    default:
        // 9600 baud, 8 data bits, 1 stop bit, no parity.
        m_comConfig.setComConfig(MyModbusSlaveSerialConfigItem());
        m_comWidget = new MyModbusComSerialWidget(ui->grpConfig);
        break;
    }
    m_comWidget->loadComConfig(m_comConfig);
    m_comWidget->setSlaveId(quint8(m_slaveAddress & 0xFF));
    ui->grpConfig->layout()->addWidget(m_comWidget);
    ui->grpConfig->adjustSize();
}

// ---- Read display ----------------------------------------------------------------

void MyModbusTestDialog::removeReadDisplay()
{
    while (!m_readWidgets.isEmpty())
        delete m_readWidgets.takeFirst();
    delete ui->frameRead->layout();
}

bool MyModbusTestDialog::updateReadValues()
{
    using namespace mymodbustestdialog;
    removeReadDisplay();
    if (m_readResults.isEmpty()) {
        setStatusError(tr("No data to display!"));
        return false;
    }
    const MyModbusRegItem& first = m_readResults.first();
    if (first.getLastError() != MyModbusRegItem::MbErrorNone) {
        setStatusError(tr("Unable to perform read operation!") + QStringLiteral(" (") +
                       MyModbusRegItem::stringize(first.getLastError()) + QStringLiteral(")"));
        return false;
    }
    auto* grid = new QGridLayout(ui->frameRead);
    const int n = first.getNbrData();
    const QString notEnough = tr("Not enough ModBus registers received, abort!");
    const MyModbusRegItem::EnumModbusRegType type = selectedRegType();
    if (type == MyModbusRegItem::ModbusRegTypeCoil || type == MyModbusRegItem::ModbusRegTypeDiscreteInput) {
        const int words = (n + 15) / 16;
        if (m_readResults.size() < words) {
            setStatusError(notEnough);
            return false;
        }
        for (int w = 0; w < words; ++w) {
            const quint16 value = m_readResults.at(w).getLastValue();
            for (int j = 0; j < CoilsPerRow; ++j) {
                for (int half = 0; half < 2; ++half) {
                    const int bit = j + 8 * half;
                    auto* label = new QLabel(QString::number(16 * w + bit), ui->frameRead);
                    grid->addWidget(label, 4 * w + 2 * half, j);
                    m_readWidgets.prepend(label);
                    auto* box = new QCheckBox(ui->frameRead);
                    box->setEnabled(false);
                    box->setChecked(value & (1u << bit));
                    grid->addWidget(box, 4 * w + 2 * half + 1, j);
                    m_readWidgets.prepend(box);
                }
            }
        }
        return true;
    }

    QString text;
    if (n == 1) {
        const quint16 v = first.getLastValue();
        text = resultLine(first) + QStringLiteral("----\n") +
               QStringLiteral("U16: %1 (0x%2)\n").arg(v).arg(hex(v, 4)) +
               QStringLiteral("S16: %1\n").arg(qint16(v)) + QStringLiteral("----\n") +
               QStringLiteral("ASCII: %1\n").arg(highLow(v)) + QStringLiteral("ASCIIrev: %1\n").arg(lowHigh(v));
    } else if (n == 2) {
        if (m_readResults.size() < 2) {
            setStatusError(notEnough);
            return false;
        }
        const quint16 r0 = first.getLastValue();
        const quint16 r1 = m_readResults.at(1).getLastValue();
        const quint32 v4321 = quint32(r0) * 65536u + r1;
        const quint32 v2143 = quint32(r1) * 65536u + r0;
        text = resultLine(first) + resultLine(m_readResults.at(1)) + QStringLiteral("----\n") +
               QStringLiteral("U32-4321: %1 (0x%2)\n").arg(v4321).arg(hex(v4321, 8)) +
               QStringLiteral("S32-4321: %1\n").arg(qint32(v4321)) + QStringLiteral("----\n") +
               QStringLiteral("U32-2143: %1 (0x%2)\n").arg(v2143).arg(hex(v2143, 8)) +
               QStringLiteral("S32-2143: %1\n").arg(qint32(v2143)) + QStringLiteral("----\n") +
               QStringLiteral("F32-IEEE754: %1\n").arg(double(floatFromBits(v4321)), 0, 'f', 6) +
               QStringLiteral("----\n") + QStringLiteral("ASCII: %1\n").arg(highLow(r0) + highLow(r1)) +
               QStringLiteral("ASCIIrev: %1\n").arg(lowHigh(r0) + lowHigh(r1));
    } else {
        if (m_readResults.size() < n) {
            setStatusError(notEnough);
            return false;
        }
        QString ascii;
        QString asciiRev;
        for (int i = 0; i < n; ++i) {
            const MyModbusRegItem& result = m_readResults.at(i);
            text += resultLine(result);
            ascii += highLow(result.getLastValue());
            asciiRev += lowHigh(result.getLastValue());
        }
        text += QStringLiteral("----\n") + QStringLiteral("ASCII: ") + ascii + QStringLiteral("\n") +
                QStringLiteral("ASCIIrev: ") + asciiRev + QStringLiteral("\n");
    }
    auto* label = new QLabel(text.trimmed(), ui->frameRead);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(label, 0, 0);
    m_readWidgets.prepend(label);
    return true;
}

void MyModbusTestDialog::cb_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::ModbusTest);
}
