/*
 * Assembles DMX commands byte by byte from the dialog's boxes, sends them to the item's module and
 * lists what comes back. Each sending slot builds its data with the command code first, then hands
 * it to sendDmx, which adds the awaited acknowledgement. Answers, timeouts and connection losses
 * arrive later through the task manager's signals and end up in the same text pane. The slots
 * share m_counter, while the configuration frames take their counter from the module.
 */
#include "app/dmx/myluxa02testdialog.h"

#include "ui_myluxa02testdialog.h"

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/myluxa02module.h"

#include <QDebug>
#include <QPushButton>

namespace myluxa02testdialog {

// Command codes, sent as the first data byte. The masked variants replace the plain ones as soon
// as one channel box is checked.
constexpr quint8 SetChannel = 0x30;
constexpr quint8 SetColour = 0x21;
constexpr quint8 SetColourMasked = 0x24;
constexpr quint8 DimStart = 0x22;
constexpr quint8 DimStartMasked = 0x25;
constexpr quint8 DimStop = 0x23;
constexpr quint8 ReadStatus = 0x17;
constexpr quint8 ColourCycle = 0x32;
constexpr quint8 StopCycle = 0x0A;
constexpr quint8 Synchro = 0x26;
constexpr quint8 ReadConfig = 0x11;
constexpr quint8 Configure = 0x10;
// Values of the mode byte that follows DimStart, not commands of their own.
constexpr quint8 DimUp = 3;
constexpr quint8 DimDown = 4;
// "read cfg" waits 5 s between tries (100 ticks of 50 ms).
constexpr qint32 ReadConfigInterval = 100;

// High byte first: 300, which is 0x012C, is appended as 01 then 2C.
void appendWord(QByteArray& data, quint16 value)
{
    data.append(char(value >> 8)).append(char(value & 0xFF));
}

} // namespace myluxa02testdialog

MyLuxa02TestDialog::MyLuxa02TestDialog(QDmxIo* item, MyTreatComPc* taskManager, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyLuxa02TestDialog)
    , m_item(item)
    , m_taskManager(taskManager)
{
    // setupUi also connects the slots named on_, widget name, signal name. Renaming such a slot or
    // its button cuts the link without a compile error.
    ui->setupUi(this);
    setWindowTitle(tr("DMX interface test"));
    if (m_taskManager) {
        // Signal and slot are matched by text at run time, so a changed name or parameter type
        // shows up only as a failed connection.
        connect(m_taskManager, SIGNAL(transfertFrame(MyFrameDec)), this, SLOT(dmxTestFrameReceived(MyFrameDec)));
        connect(m_taskManager, &MyTreatComPc::timeoutOccurs, this, &MyLuxa02TestDialog::dmxTestTimeout);
        connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, &MyLuxa02TestDialog::connectionChanged);
        // The frame awaiting its acknowledge, and every later one, goes no further.
        connect(m_taskManager, &MyTreatComPc::sessionIdentityChanged, this,
                [this](MyTreatComPc::SessionIdentity identity) {
                    if (identity == MyTreatComPc::IdentityRefused)
                        tell(tr("Unable to reach %1: %2").arg(moduleText(), m_taskManager->sessionRefusal()));
                });
    }
    // Every command needs the item's module and a task manager to reach it.
    const bool usable = m_item && m_item->getModule() && m_taskManager;
    // The buttons are set once, from the pointers received; a later loss of connection does not
    // disable them.
    for (QPushButton* button : {ui->pushButton_2, ui->pushButton_3, ui->pbStartDim, ui->pbReadStatus,
                                ui->pbColorCycle, ui->pbStopCycle, ui->pbSynchro, ui->pbReadConfig,
                                ui->pbFastconfig})
        button->setEnabled(usable);
}

MyLuxa02TestDialog::~MyLuxa02TestDialog()
{
    delete ui;
}

// The number is used up while the data is being built, even when the command is then not sent.
quint8 MyLuxa02TestDialog::nextCounter()
{
    return m_counter++;
}

quint8 MyLuxa02TestDialog::channelMask() const
{
    // Red is 1, green 2, blue 4 and white 8, so red with white gives 9. Zero, with no box checked,
    // makes the callers choose the unmasked commands.
    return quint8((ui->cbChanR->isChecked() ? 1 : 0) | (ui->cbChanrG->isChecked() ? 2 : 0)
                  | (ui->cbChanB->isChecked() ? 4 : 0) | (ui->cbWhite->isChecked() ? 8 : 0));
}

quint8 MyLuxa02TestDialog::itemAddress() const
{
    // One byte, counting items from 1: address 1 is the module's IO at index 0.
    return quint8(ui->spAddr->value());
}

QString MyLuxa02TestDialog::moduleText() const
{
    const QBaseModule* module = m_item ? m_item->getModule() : nullptr;
    return module ? module->getModuleNameWithAdr(false, false) : QString();
}

void MyLuxa02TestDialog::tell(const QString& text)
{
    // The pane interprets rich text, so the message is escaped; otherwise a module name containing
    // a less-than sign could be taken for a tag.
    ui->textEdit->append(QStringLiteral("<font color='red'>%1</font>").arg(text.toHtmlEscaped()));
}

void MyLuxa02TestDialog::dmxTestTimeout(MyFrameDec myFrame)
{
    const QBaseModule* module = m_item ? m_item->getModule() : nullptr;
    // The signal is not limited to this window's frames, so the command and the destination
    // address are both compared.
    if (module && myFrame.getCommand() == MyFrameDecEnum::CODMX && myFrame.getAddrRXAbsolue() == module->getAbsoluteAdr())
        tell(tr("No answer from %1 (timeout).").arg(moduleText()));
}

void MyLuxa02TestDialog::connectionChanged(bool connected)
{
    // Only a loss is reported; a new connection adds nothing to the pane.
    if (connected)
        return;
    // Told by this window: the main window does not tell it again.
    if (m_taskManager)
        m_taskManager->noteSessionFailureTold();
    tell(tr("The connection to the master was lost."));
}

bool MyLuxa02TestDialog::sendDmx(const QByteArray& data, qint32 interval)
{
    if (!m_taskManager || !m_item || !m_item->getModule())
        return false;
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    // Zero keeps the default interval; a positive value is a number of 50 ms ticks, so 100 means 5
    // s.
    if (interval > 0)
        params.retryInterval = interval;
    MyTreatComPc::expectedData ack;
    ack.command = MyFrameDecEnum::COACKN;
    // Replaces the default list: COACKN is the one reply awaited. A refusal, CONACK, is reported
    // by dmxTestFrameReceived.
    params.expectedReplies = {ack};
    MyFrameDec frame;
    // Success here means only that the task manager took the frame. Whether the module answered is
    // learnt later, from dmxTestFrameReceived or dmxTestTimeout.
    const MyTreatComPc::ComError error = m_taskManager->SendCmdToModule(
        MyFrameDecEnum::CODMX, m_item->getModule(), data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
    if (error != MyTreatComPc::ComSuccess)
        tell(tr("Unable to reach %1: %2").arg(moduleText(), m_taskManager->getErrorText(error)));
    return error == MyTreatComPc::ComSuccess;
}

void MyLuxa02TestDialog::on_pushButton_3_clicked()
{
    // The first argument is a length, the second the fill byte. Channel 300 with value 128 gives
    // 30 01 2C 80; this command carries no counter.
    QByteArray data(1, char(myluxa02testdialog::SetChannel));
    myluxa02testdialog::appendWord(data, quint16(ui->spChannelNumber->value()));
    data.append(char(ui->spChannelValue->value()));
    sendDmx(data);
}

void MyLuxa02TestDialog::on_pushButton_2_clicked()
{
    const quint8 mask = channelMask();
    const quint8 address = itemAddress();
    const quint8 rise = quint8(ui->spRiseTime->value());
    const char red = char(ui->spRed->value());
    const char green = char(ui->spGreen->value());
    const char blue = char(ui->spBlue->value());
    QByteArray data;
    // Unmasked form, eight bytes: code, counter, address, red, green, blue, a zero and the rise
    // time in one byte. The white box is not read.
    if (mask == 0) {
        data.append(char(myluxa02testdialog::SetColour)).append(char(nextCounter())).append(char(address));
        data.append(red).append(green).append(blue).append('\0').append(char(rise));
        sendDmx(data);
        return;
    }
    // Masked form: the mask follows the address, the rise time takes two bytes and the number of
    // values depends on the addressed item.
    data.append(char(myluxa02testdialog::SetColourMasked)).append(char(nextCounter())).append(char(address));
    data.append(char(mask));
    myluxa02testdialog::appendWord(data, rise);
    // The values follow the addressed item's channels; without such an item
    // nothing goes out, though the counter has moved on.
    const QBaseModule* module = m_item ? m_item->getModule() : nullptr;
    // The address counts from 1 and getIo from 0, so address 3 reads index 2. Address 0, one
    // beyond the last IO, or an IO that is not a DMX item gives null.
    const QDmxIo* addressed = module && address > 0 && address <= module->getNumberOfIo()
        ? dynamic_cast<const QDmxIo*>(module->getIo(address - 1))
        : nullptr;
    if (!addressed)
        return;
    // The item's channel count decides how many values go out, not the mask: a four-channel item
    // gets all four even with a single box checked. With any other count nothing is sent.
    switch (addressed->getNumberOfChannel()) {
    case 1:
        data.append(red);
        break;
    case 3:
        data.append(red).append(green).append(blue);
        break;
    case 4:
        data.append(red).append(green).append(blue).append(char(ui->spWhite->value()));
        break;
    default:
        return;
    }
    sendDmx(data);
}

// Starts dimming when the button goes down; on_pbStartDim_released sends the matching stop. The up
// and down choices are read only in the unmasked form, as the masked one carries the mask in place
// of the mode.
void MyLuxa02TestDialog::on_pbStartDim_pressed()
{
    const quint8 mask = channelMask();
    QByteArray data;
    if (mask == 0) {
        // With neither direction chosen the mode byte is 0.
        const quint8 mode = ui->rbDimUp->isChecked()       ? myluxa02testdialog::DimUp
                            : ui->rbDimDown->isChecked() ? myluxa02testdialog::DimDown
                                                         : 0;
        data.append(char(myluxa02testdialog::DimStart)).append(char(nextCounter())).append(char(itemAddress()));
        data.append(char(mode));
    } else {
        data.append(char(myluxa02testdialog::DimStartMasked)).append(char(nextCounter()));
        data.append(char(itemAddress())).append(char(mask));
    }
    sendDmx(data);
}

// The same stop command ends both forms of the start. The address is read again at this moment,
// not remembered from the press.
void MyLuxa02TestDialog::on_pbStartDim_released()
{
    QByteArray data;
    data.append(char(myluxa02testdialog::DimStop)).append(char(nextCounter())).append(char(itemAddress()));
    sendDmx(data);
}

void MyLuxa02TestDialog::on_pbStartDim_clicked()
{
    // Holding the button dims: press and release send, the click nothing.
}

// The answer is not interpreted: it appears in the pane as hexadecimal, like every other frame
// from the module.
void MyLuxa02TestDialog::on_pbReadStatus_clicked()
{
    QByteArray data;
    data.append(char(myluxa02testdialog::ReadStatus)).append(char(nextCounter())).append(char(itemAddress()));
    sendDmx(data);
}

void MyLuxa02TestDialog::on_pbColorCycle_clicked()
{
    QByteArray data;
    data.append(char(myluxa02testdialog::ColourCycle)).append(char(nextCounter())).append(char(itemAddress()));
    // Here the box's value is sent as two bytes: 300 becomes 01 2C.
    myluxa02testdialog::appendWord(data, quint16(ui->spRiseTime->value()));
    sendDmx(data);
}

void MyLuxa02TestDialog::on_pbStopCycle_clicked()
{
    QByteArray data;
    // This command goes without a counter, so m_counter does not move.
    data.append(char(myluxa02testdialog::StopCycle)).append(char(itemAddress()));
    sendDmx(data);
}

void MyLuxa02TestDialog::on_pbSynchro_clicked()
{
    const auto* module = m_item ? dynamic_cast<const MyLuxa02Module*>(m_item->getModule()) : nullptr;
    if (!module)
        return;
    const quint8 count = quint8(module->getNumberOfIo() % 256);
    QByteArray data;
    data.append(char(myluxa02testdialog::Synchro)).append(char(nextCounter()));
    // One byte per IO, counted from 0: with three IOs the data is 26, the counter, then 00 01 02.
    for (int i = 0; i < count; ++i)
        data.append(char(i));
    sendDmx(data);
}

void MyLuxa02TestDialog::on_pbReadConfig_clicked()
{
    QByteArray data;
    data.append(char(myluxa02testdialog::ReadConfig)).append(char(nextCounter()));
    sendDmx(data, myluxa02testdialog::ReadConfigInterval);
}

void MyLuxa02TestDialog::on_pbFastconfig_clicked()
{
    // A failed cast gives null, for which getFrameList returns an empty list, and nothing is sent.
    auto* module = m_item ? dynamic_cast<MyLuxa02Module*>(m_item->getModule()) : nullptr;
    const QList<QSharedPointer<MyFrameDec>> frames = getFrameList(module);
    for (const QSharedPointer<MyFrameDec>& frame : frames) {
        // Only the frame's data is used, as sendDmx builds its own header. The first frame the
        // task manager refuses stops the rest, so the items after it are not sent.
        if (!sendDmx(frame->getData()))
            return;
    }
}

// All or nothing: one item that cannot be described empties the whole result, so a caller never
// gets a partial configuration.
QList<QSharedPointer<MyFrameDec>> MyLuxa02TestDialog::getFrameList(MyLuxa02Module* module)
{
    QList<QSharedPointer<MyFrameDec>> frames;
    if (!module)
        return frames;
    const int count = module->getNumberOfIo(QBaseIoDefs::TypeDmxIo);
    for (int p = 0; p < count; ++p) {
        const auto* item = dynamic_cast<const QDmxIo*>(module->getIo(p));
        if (!item)
            return {};
        QByteArray data;
        // The method is static and cannot reach m_counter, so the counter comes from the module.
        data.append(char(myluxa02testdialog::Configure)).append(char(module->getNewFrameCounterTx()));
        // A zero, the module's IO count, then the item's place from 1. The second of three items
        // at address 300 continues as 00 03 02 01 2C.
        data.append('\0').append(char(module->getNumberOfIo())).append(char(p + 1));
        myluxa02testdialog::appendWord(data, item->getBaseAdress());
        const MyZvEnum::EnumDmxIoType type = item->getDmxType();
        data.append(char(type));
        // Every case appends exactly four bytes, two pairs of minimum and maximum, which keeps
        // each frame at 13 data bytes. A new case has to keep that length.
        switch (type) {
        case MyZvEnum::DMX_TYPE_RGB:
        case MyZvEnum::DMX_TYPE_CHANNEL:
            // The limits of channel 0 fill the first pair; the second is the full range, 0 to 255.
            data.append(char(item->getChannelMinValue(0))).append(char(item->getChannelMaxValue(0)));
            data.append('\0').append(char(0xFF));
            break;
        case MyZvEnum::DMX_TYPE_RGBI:
            // For RGBI the first pair comes from index 3, the fourth channel, instead of channel
            // 0.
            data.append(char(item->getChannelMinValue(3))).append(char(item->getChannelMaxValue(3)));
            data.append('\0').append(char(0xFF));
            break;
        case MyZvEnum::DMX_TYPE_RGBW:
            // Both pairs are used here: channel 0 for the first, the fourth channel for the
            // second.
            data.append(char(item->getChannelMinValue(0))).append(char(item->getChannelMaxValue(0)));
            data.append(char(item->getChannelMinValue(3))).append(char(item->getChannelMaxValue(3)));
            break;
        case MyZvEnum::DMX_TYPE_MULTICHANNEL:
            data.append('\0').append(char(0xFF)).append('\0').append(char(0xFF));
            break;
        default:
            // An RGBWI item, or an unknown type, cannot be configured this way.
            return {};
        }
        data.append(char(1));
        auto frame = QSharedPointer<MyFrameDec>::create();
        frame->fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_LOCAL,
                         MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_MASTER, MyFrameDecEnum::TXRX_MODULE, 0,
                         module->getLocalAdr(), MyFrameDecEnum::CODMX, data);
        frames.append(frame);
    }
    return frames;
}

// Every frame the task manager passes on is logged, whoever sent it; only those of this item's
// module reach the pane.
void MyLuxa02TestDialog::dmxTestFrameReceived(MyFrameDec myFrame)
{
    const QMap<MyFrameDecEnum::HDR_Command, QString> names = MyFrameDecEnum::getCommandMap();
    const MyFrameDecEnum::HDR_Command command = myFrame.getCommand();
    // A command absent from the map is still listed, by its number.
    QString text = names.contains(command)
        ? names.value(command)
        : QStringLiteral("MyFrameDec: unknown command : ") + QString::number(int(command));
    text += QStringLiteral(" - ") + QString::fromLatin1(myFrame.getData().toHex());
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myluxa02testdialog test frame").noquote() << text;
    const QBaseModule* module = m_item ? m_item->getModule() : nullptr;
    if (!module || myFrame.getAddrTXAbsolue() != module->getAbsoluteAdr())
        return;
    ui->textEdit->append(text);
    if (command == MyFrameDecEnum::CONACK) {
        const QByteArray reason = myFrame.getConstData();
        // The first data byte is the error code, and a refusal may come without one. The cast
        // makes arg print a number, so byte 05 reads as error 5; a plain char would be inserted as
        // a character.
        tell(reason.isEmpty() ? tr("%1 refused the command.").arg(moduleText())
                              : tr("%1 refused the command (error %2).").arg(moduleText()).arg(quint8(reason.at(0))));
    }
}
