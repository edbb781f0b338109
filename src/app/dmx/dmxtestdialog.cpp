/*
 * Runs a test of one DMX output against its module: it checks the module's options for the output,
 * shows the stored channel values in sliders or a table, and sends back what the user changes. Two
 * sequences do the talking, one that synchronizes at construction and one that sends values after
 * each pause in the changes. In both, a manager method sends the frame for the current taskStep
 * and a frame handler takes the answer and moves on. They share taskStep and m_sequenceRunning, so
 * a sequence has to begin at StepBegin and leave through its own endOfTask method, which
 * disconnects its handlers.
 */
#include "app/dmx/dmxtestdialog.h"

#include "ui_dmxtestdialog.h"

#include "app/dmx/dmxtestchannelsmodel.h"
#include "app/dmx/dmxtestchannelsmodeldelegate.h"
#include "core/com/myconackreason.h"
#include "core/com/myframedec.h"
#include "core/com/myowedacknowledges.h"
#include "core/dmxdali/mydmxtestframes.h"
#include "core/foundation/myzvenum.h"
#include "core/infrared/myxfyroframes.h"
#include "core/io/qdmxio.h"
#include "core/modules/qbasemodule.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPixmap>
#include <QRandomGenerator>

namespace dmxtestdialog {

// The status line and the boxes speak in the dialogs' shared context.
QString text(const char* source)
{
    // A string without a translation in this context comes back as its source text, so the result
    // can always be shown.
    return QCoreApplication::translate("QDialog", source);
}

quint8 randomByte()
{
    // The system generator needs no seed. The mask keeps the low eight bits, so 0x1A3 gives 0xA3
    // and the whole range 0 to 255 can occur.
    return quint8(QRandomGenerator::system()->generate() & 0xFF);
}

MyTreatComPc::expectedData awaiting(MyFrameDecEnum::HDR_Command command, quint8 firstByte = 0)
{
    // firstByte stays 0 for answers that are described by their command alone, such as COHELLO and
    // COACKN; the CODMX answers name their reply code here.
    MyTreatComPc::expectedData entry;
    entry.command = command;
    entry.matchData1 = firstByte;
    return entry;
}

bool isRgbType(MyZvEnum::EnumDmxIoType type)
{
    return type == MyZvEnum::DMX_TYPE_RGB || type == MyZvEnum::DMX_TYPE_RGBI || type == MyZvEnum::DMX_TYPE_RGBW
        || type == MyZvEnum::DMX_TYPE_RGBWI;
}

bool isChannelType(MyZvEnum::EnumDmxIoType type)
{
    return type == MyZvEnum::DMX_TYPE_CHANNEL || type == MyZvEnum::DMX_TYPE_MULTICHANNEL;
}

void setSilently(QSlider* slider, int value)
{
    // The earlier blocking state is put back instead of plain false, so a slider that a caller had
    // already blocked stays blocked.
    const bool blocked = slider->blockSignals(true);
    slider->setValue(value);
    slider->blockSignals(blocked);
}

} // namespace dmxtestdialog

using dmxtestdialog::text;

DmxTestDialog::DmxTestDialog(QDmxIo* io, MyTreatComPc* taskManager, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DmxTestDialog)
    , m_io(io)
    , m_taskManager(taskManager)
{
    ui->setupUi(this);
    setWindowTitle(tr("DMX test mode"));
    if (!m_io) {
        // The call is queued because the dialog is still being built: it closes once the event
        // loop runs, whereas a direct reject would come before the dialog is open. The early
        // return leaves everything below unset, so no method that uses m_io may run on this path.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // Single shot: one pause in the changes gives one send, and the next change starts the timer
    // again.
    commandTimer.setSingleShot(true);
    connect(&commandTimer, &QTimer::timeout, this, &DmxTestDialog::pendingDmxTestTaskManager);
    // The values leave once the connection check's every send was
    // acknowledged: a late acknowledge of a resent check would pass for theirs.
    m_helloAcks = new MyOwedAcknowledges(m_taskManager, m_io->getModule(), this);
    connect(m_helloAcks, &MyOwedAcknowledges::settled, this, [this] {
        if (m_sequenceRunning && taskStep == StepSendValues)
            dmxTestTaskManagerSendColors(MyTreatComPc::TaskWip);
    });
    // The copy, likewise, once the options query's every send was
    // acknowledged. Direct: the dialog takes only answers to its pending
    // frame, and the acknowledge that settles the count answered none.
    m_optionsAcks = new MyOwedAcknowledges(m_taskManager, m_io->getModule(), this);
    // This sends the copy only when the user agreed while acknowledges were still being counted.
    // If the count was already over by then, the frame handler sends the copy itself and
    // m_copyWanted stays false.
    connect(m_optionsAcks, &MyOwedAcknowledges::settled, this, [this] {
        if (!m_copyWanted || !m_sequenceRunning || taskStep != StepOptionsSent)
            return;
        m_copyWanted = false;
        dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskWip);
    });
    if (m_taskManager) {
        // A step that cannot go on ends its sequence at once, and the status line says why.
        connect(m_taskManager, &MyTreatComPc::errorSendFrame, this,
                [this](MyTreatComPc::ComError error, const MyFrameDec& frame) {
                    if (!MyXfyroFrames::isToModule(frame, m_io->getModule()))
                        return;
                    // The connection is tested before the error code, since on a lost connection
                    // the code would name a symptom and not the cause. If connectStateChanged
                    // reports the same loss as well, the second failRunning finds no running
                    // sequence and leaves the status line alone.
                    if (!m_taskManager->isConnected()) {
                        if (m_sequenceRunning)
                            m_taskManager->noteSessionFailureTold();
                        failRunning(text("the connection to the master was lost"));
                    }
                    else if (error == MyTreatComPc::ComTaskNoAnswer)
                        failRunning(text("the module did not answer"));
                    else
                        failRunning(m_taskManager->getErrorText(error));
                });
        connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
            if (connected)
                return;
            // Told by this window: the main window does not tell it again.
            if (m_sequenceRunning)
                m_taskManager->noteSessionFailureTold();
            failRunning(text("the connection to the master was lost"));
        });
    }
    // Both groups stay hidden until the module's options match; prepareDialogContent then shows
    // the one that fits the output's type.
    ui->gbChannels->hide();
    ui->gbColor->hide();
    ui->editName->setText(m_io->getIoName());
    ui->editAddress->setText(QString::number(m_io->getBaseAdress()));
    // The first frame leaves from here, so the error and connection handlers above must already be
    // connected, or a failure of this sequence would go untold.
    dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskWip);
}

DmxTestDialog::~DmxTestDialog()
{
    // The timer's slot reads the controls through ui, so it must not fire once ui is deleted. The
    // acknowledge counters, the model and the delegate are children of the dialog and go with it.
    commandTimer.stop();
    delete ui;
}

// ---- Controls ---------------------------------------------------------------------

void DmxTestDialog::prepareDialogContent()
{
    // Preparing comes before connecting: setting a slider's range can move its value, and with the
    // slots already connected that would start the command timer and send values nobody chose. A
    // type in neither family gets no controls at all.
    const MyZvEnum::EnumDmxIoType type = m_io->getDmxType();
    if (dmxtestdialog::isRgbType(type)) {
        prepareUiRgbOutputs();
        connectSlotsRgbOutputs();
        changeColorOverview();
    } else if (dmxtestdialog::isChannelType(type)) {
        prepareUiOutputs();
        connectSlotsOutputs();
    }
}

void DmxTestDialog::prepareUiRgbOutputs()
{
    ui->gbChannels->hide();
    ui->gbColor->show();
    resize(600, 300);
    // The aspect ratio is kept, so 192 is the limit of the longer side: a 400 by 200 picture would
    // become 192 by 96.
    ui->frameColorPicker->setPixmap(
        QPixmap(":/Images/colorWheel").scaled(192, 192, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    prepareColorChannelSlider(ui->sliderRed, QDmxIo::DMX_CH_RED);
    prepareColorChannelSlider(ui->sliderGreen, QDmxIo::DMX_CH_GREEN);
    prepareColorChannelSlider(ui->sliderBlue, QDmxIo::DMX_CH_BLUE);

    const MyZvEnum::EnumDmxIoType type = m_io->getDmxType();
    const bool white = type == MyZvEnum::DMX_TYPE_RGBW || type == MyZvEnum::DMX_TYPE_RGBWI;
    const bool intensity = type == MyZvEnum::DMX_TYPE_RGBI || type == MyZvEnum::DMX_TYPE_RGBWI;
    // The casts give the list one element type; labels and sliders mixed would not deduce to a
    // common pointer.
    for (QWidget* widget : {static_cast<QWidget*>(ui->labelWhite), static_cast<QWidget*>(ui->labelWhiteValue),
                            static_cast<QWidget*>(ui->sliderWhite)})
        widget->setVisible(white);
    for (QWidget* widget : {static_cast<QWidget*>(ui->labelIntensityWhite),
                            static_cast<QWidget*>(ui->lblIntensityValue), static_cast<QWidget*>(ui->sliderIntensity)})
        widget->setVisible(intensity);
}

void DmxTestDialog::connectSlotsRgbOutputs()
{
    // The picture takes clicks only from here on, when the sliders that a picked colour moves have
    // their ranges and slots.
    ui->frameColorPicker->installEventFilter(this);
    for (QSlider* slider : {ui->sliderRed, ui->sliderGreen, ui->sliderBlue})
        connect(slider, &QSlider::valueChanged, this, &DmxTestDialog::changeColorChannel);
    const int count = m_io->getNumberOfChannel();
    const MyZvEnum::EnumDmxIoType type = m_io->getDmxType();
    // Five channels mean that both extra sliders are in use, while with four the type tells which
    // one is. An RGBI output with 4 channels connects the intensity slider and leaves the white
    // one, an RGBW output with 4 does the reverse, and with 3 channels neither is connected.
    if (count == 5 || (count == 4 && type == MyZvEnum::DMX_TYPE_RGBI))
        connect(ui->sliderIntensity, &QSlider::valueChanged, this, &DmxTestDialog::changeColorChannel);
    if (count == 5 || (count == 4 && type == MyZvEnum::DMX_TYPE_RGBW))
        connect(ui->sliderWhite, &QSlider::valueChanged, this, &DmxTestDialog::changeColorChannel);
}

void DmxTestDialog::prepareColorChannelSlider(QSlider* slider, int channelType)
{
    // The slider takes the limits configured for its channel, so a channel set to 10 to 200 cannot
    // be moved outside them. Without a channel of this type the full byte range applies.
    const int channel = getChannelIndexOfThisType(channelType);
    if (channel < 0)
        slider->setRange(0, 255);
    else
        slider->setRange(m_io->getChannelMinValue(channel), m_io->getChannelMaxValue(channel));
}

int DmxTestDialog::getChannelIndexOfThisType(int channelType) const
{
    // The first channel of the type wins if several share it; -1 means none, and callers must test
    // for it before using the result as an index.
    const int count = m_io->getNumberOfChannel();
    for (int i = 0; i < count; ++i) {
        if (int(m_io->getChannelType(i)) == channelType)
            return i;
    }
    return -1;
}

void DmxTestDialog::prepareUiOutputs()
{
    ui->gbChannels->show();
    ui->gbColor->hide();
    resize(636, 441);
    // The model and the delegate must both be set on the view before the editors are opened,
    // because the view asks the delegate for each editor by model index.
    m_channelsModel = new DmxTestChannelsModel(m_io, this);
    m_channelsDelegate = new DmxTestChannelsModelDelegate(this);
    ui->viewChannels->setModel(m_channelsModel);
    ui->viewChannels->setItemDelegate(m_channelsDelegate);
    openTableViewPersistentEdition();
}

void DmxTestDialog::connectSlotsOutputs()
{
    connect(m_channelsDelegate, &DmxTestChannelsModelDelegate::channelValueChanged, this,
            &DmxTestDialog::changeColorChannel);
}

void DmxTestDialog::openTableViewPersistentEdition()
{
    // Cells beyond the table's rows get the delegate's empty widget.
    for (int row = 0; row < 8; ++row) {
        // Persistent editors keep the name, the spin box and the slider in view without a click on
        // the cell. The loop has fixed bounds, 8 rows by 3 columns, whatever the number of
        // channels.
        for (int column = 0; column < 3; ++column)
            ui->viewChannels->openPersistentEditor(m_channelsModel->index(row, column));
    }
}

void DmxTestDialog::changeColorChannel(int value)
{
    // The sender decides which label follows. The table's delegate and the direct call in
    // setSelectedColor match no slider, so for them value is ignored and the call just starts the
    // timer.
    QObject* from = sender();
    if (from == ui->sliderRed || from == ui->sliderGreen || from == ui->sliderBlue) {
        QLabel* label = from == ui->sliderRed ? ui->lblRedValue
                                               : from == ui->sliderGreen ? ui->lblGreenValue : ui->lblBlueValue;
        label->setText(QString::number(value));
        changeColorOverview();
    } else if (from == ui->sliderWhite) {
        ui->labelWhiteValue->setText(QString::number(value));
    } else if (from == ui->sliderIntensity) {
        ui->lblIntensityValue->setText(QString::number(value));
    }
    startCommandTimer();
}

void DmxTestDialog::changeColorOverview()
{
    // The sample is built from the sliders, so it shows the values as limited by their ranges: red
    // 255, green 128 and blue 0 give rgb(255,128,0).
    const QColor color = getSelectedColor();
    ui->lblCurrentColor->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);")
                                           .arg(color.red())
                                           .arg(color.green())
                                           .arg(color.blue()));
}

QColor DmxTestDialog::getSelectedColor() const
{
    return QColor(ui->sliderRed->value(), ui->sliderGreen->value(), ui->sliderBlue->value());
}

void DmxTestDialog::setSelectedColor(const QColor& color)
{
    // A slider limits what it is given to its range, so a picked red of 255 becomes 200 on a
    // channel whose maximum is 200.
    ui->sliderRed->setValue(color.red());
    ui->sliderGreen->setValue(color.green());
    ui->sliderBlue->setValue(color.blue());
    // Called by hand because sliders that already hold the colour emit nothing: picking the same
    // colour again still sends it. No signal is being delivered here, so the 0 reaches no label.
    changeColorChannel(0);
}

void DmxTestDialog::startCommandTimer()
{
    // Each change starts the delay anew, so dragging a slider through fifty values leads to one
    // send, CommandDelayMs after the last of them.
    commandTimer.stop();
    commandTimer.start(CommandDelayMs);
}

bool DmxTestDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->frameColorPicker || event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = ui->frameColorPicker->mapFromGlobal(mouse->globalPos());
    // Black stands for no pick: it remains when there is no picture or the click lies outside it,
    // and the test further down then leaves the sliders as they are. A pixel that really is black
    // is ignored in the same way.
    QRgb pixel = qRgb(0, 0, 0);
    const QPixmap picture = ui->frameColorPicker->pixmap(Qt::ReturnByValue);
    if (!picture.isNull()) {
        const QImage image = picture.toImage();
        if (image.valid(at)) {
            pixel = image.pixel(at);
            // Outside the disc the picture stores white under full
            // transparency; the premultiplied pixmap loses it.
            if (qAlpha(pixel) == 0)
                pixel = qRgb(255, 255, 255);
        }
    }
    const QColor color(qRed(pixel), qGreen(pixel), qBlue(pixel));
    if (color != QColor(0, 0, 0))
        setSelectedColor(color);
    return true;
}

QList<quint8> DmxTestDialog::getChannels() const
{
    // The order is fixed: red, green, blue, then white, then intensity, each only if the type has
    // it. RGBWI gives five values, and RGBI four with intensity last. For channel types the list
    // follows the table's rows, a negative value goes out as 0, and without a model the list is
    // empty.
    QList<quint8> values;
    const MyZvEnum::EnumDmxIoType type = m_io->getDmxType();
    if (dmxtestdialog::isRgbType(type)) {
        const QColor color = getSelectedColor();
        values << quint8(color.red()) << quint8(color.green()) << quint8(color.blue());
        if (type == MyZvEnum::DMX_TYPE_RGBW || type == MyZvEnum::DMX_TYPE_RGBWI)
            values << quint8(ui->sliderWhite->value());
        if (type == MyZvEnum::DMX_TYPE_RGBI || type == MyZvEnum::DMX_TYPE_RGBWI)
            values << quint8(ui->sliderIntensity->value());
    } else if (dmxtestdialog::isChannelType(type) && m_channelsModel) {
        const int count = m_io->getNumberOfChannel();
        for (int i = 0; i < count; ++i)
            values << quint8(qMax(0, m_channelsModel->getValue(quint8(i))));
    }
    return values;
}

bool DmxTestDialog::readColorOptions(const QByteArray& data) const
{
    // This compares and changes nothing; the caller decides what a mismatch leads to.
    return MyDmxTestFrames::optionsMatch(*m_io, data);
}

void DmxTestDialog::setChannels(const QByteArray& data)
{
    // Data that does not decode leaves all controls as they were.
    const MyDmxTestFrames::ChannelValues values = MyDmxTestFrames::decodeChannelValues(*m_io, data);
    if (!values.valid)
        return;
    if (values.channelTable) {
        if (!m_channelsModel)
            return;
        // The row is held at 255 because the cast to quint8 would wrap: 256 would turn into 0 and
        // overwrite the first channel.
        for (int i = 0; i < values.channels.size(); ++i)
            m_channelsModel->setValue(quint8(qMin(i, 255)), values.channels.at(i));
        const int count = m_io->getNumberOfChannel();
        // One signal refreshes all editors after the last value is in. With 4 channels it covers
        // rows 0 to 3 and columns 0 to 2; with none, count - 1 would be no valid row, hence the
        // test above.
        if (count > 0)
            emit m_channelsModel->dataChanged(m_channelsModel->index(0, 0), m_channelsModel->index(count - 1, 2));
        return;
    }
    struct Row
    {
        QSlider* slider;
        QLabel* label;
        int value;
    };
    const Row rows[] = {{ui->sliderRed, ui->lblRedValue, values.red},
                        {ui->sliderGreen, ui->lblGreenValue, values.green},
                        {ui->sliderBlue, ui->lblBlueValue, values.blue},
                        {ui->sliderWhite, ui->labelWhiteValue, values.white},
                        {ui->sliderIntensity, ui->lblIntensityValue, values.intensity}};
    for (const Row& row : rows) {
        // A negative value means there is nothing to show for this slider, so the slider and its
        // label are left untouched.
        if (row.value < 0)
            continue;
        // An XLUXA02's values are shown only; an XLUXA01's run the sliders'
        // slots and so go back to the module once.
        if (values.silent)
            dmxtestdialog::setSilently(row.slider, row.value);
        else
            row.slider->setValue(row.value);
        // Set here in both cases: a silent change reaches no slot, and a slider that already held
        // the value emits nothing.
        row.label->setText(QString::number(row.value));
    }
    // With the signals blocked changeColorChannel did not run, so the colour sample has to be
    // refreshed here.
    if (values.silent)
        changeColorOverview();
}

// ---- Frames -----------------------------------------------------------------------

void DmxTestDialog::setStatus(const char* source)
{
    ui->lblStatus->setText(text(source));
}

// The one way out for the frames of both sequences. It shows before, hands the frame over, and
// then shows after on success or failure on error; the return value covers the sending, not the
// module's answer, which arrives later through newFrameReceived. A null after keeps the before
// text standing until a later step replaces it, as the options query does.
bool DmxTestDialog::sendStep(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                             MyTreatComPc::retryParams params, const QList<MyTreatComPc::expectedData>& awaited,
                             const QString& before, const QString& after, const QString& failure)
{
    ui->lblStatus->setText(before);
    params.expectedReplies = awaited;
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_taskManager->SendCmdToModule(
        command, m_io->getModule(), data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
    if (error != MyTreatComPc::ComSuccess) {
        // A session that answers as another master is named as such.
        ui->lblStatus->setText(error == MyTreatComPc::ComIdentityRefused ? m_taskManager->getErrorText(error) : failure);
        return false;
    }
    if (!after.isNull())
        ui->lblStatus->setText(after);
    return true;
}

bool DmxTestDialog::handleSubTaskBegin()
{
    // Both sequences begin with this check, and its COHELLO answer is what lets them go on to
    // their own frames.
    return sendStep(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyTreatComPc::defaultRetryData(),
                    {dmxtestdialog::awaiting(MyFrameDecEnum::COHELLO)}, text("Checking module connection..."),
                    text("Module connected"), text("Can't discover the module"));
}

bool DmxTestDialog::handleSubTaskReadColorOptions()
{
    // The retry parameters given to the send and to the acknowledge counter must stay the same,
    // since the counter has to reckon with the resends this frame can have.
    const bool sent =
        sendStep(MyFrameDecEnum::CODMX, MyDmxTestFrames::optionsQuery(*m_io, dmxtestdialog::randomByte()),
                 MyTreatComPc::retry4_2Sec_Data(),
                 {dmxtestdialog::awaiting(MyFrameDecEnum::CODMX, MyDmxTestFrames::optionsReplyCode(*m_io))},
                 text("Reading module values..."), QString(), text("Cannot read module values"));
    // No acknowledge is read before the send returns.
    if (sent)
        m_optionsAcks->start(MyTreatComPc::retry4_2Sec_Data());
    return sent;
}

bool DmxTestDialog::handleSubTaskCopyColorOptions()
{
    const bool sent = sendStep(MyFrameDecEnum::CODMX, MyDmxTestFrames::copyOptions(*m_io),
                               MyTreatComPc::defaultRetryData(), {dmxtestdialog::awaiting(MyFrameDecEnum::COACKN)},
                               text("Copying module values..."), text("Module values copied"),
                               text("Cannot copy module values"));
    // The flag tells the frame handler that the next COACKN or CONACK belongs to the copy. It is
    // joined with the old value so that a failed send does not erase the mark of an earlier copy
    // still waiting for its answer.
    m_copySent = m_copySent || sent;
    return sent;
}

bool DmxTestDialog::handleSubTaskGetColors()
{
    // An XLUXA02 may answer with either of two reply codes, so both are awaited; for other modules
    // the two entries are the same.
    const bool luxa02 = m_io->getModule() && m_io->getModule()->getModuleType() == QBaseModuleDefs::XLUXA02;
    return sendStep(MyFrameDecEnum::CODMX, MyDmxTestFrames::channelValuesQuery(*m_io),
                    MyTreatComPc::defaultRetryData(),
                    {dmxtestdialog::awaiting(MyFrameDecEnum::CODMX, MyDmxTestFrames::ValuesReply),
                     dmxtestdialog::awaiting(MyFrameDecEnum::CODMX, luxa02 ? MyDmxTestFrames::Luxa02ValuesReply
                                                                           : MyDmxTestFrames::ValuesReply)},
                    text("Retrieving channel values from module..."), text("Channel values from module found"),
                    text("Cannot retrieve channel values from module."));
}

bool DmxTestDialog::handleSubTaskSendColors()
{
    // The controls are read at this moment, not when the timer started, so a change made during
    // the connection check is already part of the frame.
    return sendStep(MyFrameDecEnum::CODMX,
                    MyDmxTestFrames::valuesFrame(*m_io, getChannels(), dmxtestdialog::randomByte()),
                    MyTreatComPc::defaultRetryData(), {dmxtestdialog::awaiting(MyFrameDecEnum::COACKN)},
                    text("Sending channel values to module..."), text("Channel values sent"),
                    text("Cannot send channel values to module"));
}

// ---- Sequences --------------------------------------------------------------------

bool DmxTestDialog::handleMyTreatComPcError(MyTreatComPc::returnOfTaskStatus status)
{
    // True means that the status has ended the task and the caller must close its sequence and
    // return. This method sets the step but does not know which sequence runs, so the
    // disconnecting is left to the caller.
    switch (status) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        return false;
    case MyTreatComPc::TaskTimeout:
        MY_LOG_REPEATS(QtDebugMsg, "dmxtestdialog Communication error No reply from Master",
            QStringLiteral("Communication error. No reply from Master."));
        endOfTask(MyTreatComPc::TaskTimeout);
        return true;
    default:
        endOfTask(status);
        return true;
    }
}

void DmxTestDialog::endOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // Only a success writes to the status line; after a failure the text of the step that failed
    // stays readable.
    taskStep = StepDone;
    if (status == MyTreatComPc::TaskOk)
        setStatus("Ready");
}

void DmxTestDialog::endOfTaskSynchronizeColors(MyTreatComPc::returnOfTaskStatus status)
{
    // This may run when the sequence is already over or never ran, as failRunning does: clearing
    // the flags again and disconnecting what is not connected have no effect. Dropping
    // m_copyWanted keeps a late settled signal from sending a copy for a sequence that has ended.
    m_sequenceRunning = false;
    m_copyWanted = false;
    if (m_optionsAcks)
        m_optionsAcks->stop();
    if (m_taskManager) {
        disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this,
                   &DmxTestDialog::dmxTestTaskManagerSynchronizeColors);
        disconnect(m_taskManager, &MyTreatComPc::newFrameReceived, this,
                   &DmxTestDialog::dmxTestTreatFrameSynchronizeColors);
    }
    endOfTask(status);
}

void DmxTestDialog::endOfTaskSendColors(MyTreatComPc::returnOfTaskStatus status)
{
    m_sequenceRunning = false;
    if (m_helloAcks)
        m_helloAcks->stop();
    if (m_taskManager) {
        disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, &DmxTestDialog::dmxTestTaskManagerSendColors);
        disconnect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &DmxTestDialog::dmxTestTreatFrameSendColors);
    }
    endOfTask(status);
}

void DmxTestDialog::dmxTestTaskManagerSynchronizeColors(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    // Tested at every step, because the connection can go between two frames.
    if (!m_taskManager || !m_taskManager->isConnected()) {
        endOfTaskSynchronizeColors(MyTreatComPc::TaskAborted);
        return;
    }
    if (handleMyTreatComPcError(taskStatus)) {
        endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        return;
    }
    switch (taskStep) {
    case StepBegin:
        // Unique: a sequence started again must not hear each frame twice.
        connect(m_taskManager, &MyTreatComPc::endofSubTask, this,
                &DmxTestDialog::dmxTestTaskManagerSynchronizeColors, Qt::UniqueConnection);
        connect(m_taskManager, &MyTreatComPc::newFrameReceived, this,
                &DmxTestDialog::dmxTestTreatFrameSynchronizeColors, Qt::UniqueConnection);
        m_sequenceRunning = true;
        if (handleSubTaskBegin()) {
            // The step moves on only after a successful send, and it then names what the next
            // answer will trigger: the COHELLO arrives in StepReadOptions and causes the options
            // query.
            taskStep = StepReadOptions;
        } else {
            endOfTask(MyTreatComPc::TaskError);
            endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        }
        break;
    case StepReadOptions:
        if (handleSubTaskReadColorOptions())
            taskStep = StepOptionsSent;
        else
            endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        break;
    case StepOptionsSent:
        // The step stays at StepOptionsSent, because the same branch of the frame handler takes
        // the answer to the copy and, after it, the reply to the repeated options query.
        if (!handleSubTaskCopyColorOptions())
            endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        break;
    case StepGetColors:
        if (!handleSubTaskGetColors())
            endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        break;
    case StepDone:
        endOfTaskSynchronizeColors(MyTreatComPc::TaskOk);
        break;
    default:
        MY_LOG_REPEATS(QtDebugMsg, "dmxtestdialog Unknown task step", QStringLiteral("Unknown task step"));
        endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        break;
    }
}

void DmxTestDialog::showUnconfiguredSlave()
{
    // Shown when the module refuses the options query as unknown, and when an XLUXA02 holds other
    // options. There is nothing to choose, and the callers end the sequence and close the dialog
    // afterwards.
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconCritical;
    question.title = text("Synchronization needed");
    question.text = text("This slave does not seem to be configured in the module. Please, send the OBX file first "
                         "to the master to be able to test this DMX slave.");
    question.buttons = MyUserQuestion::Ok;
    question.defaultButton = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
}

void DmxTestDialog::dmxTestTreatFrameSynchronizeColors(MyFrameDec myFrame)
{
    switch (taskStep) {
    case StepReadOptions:
        // The answer to the connection check is not looked into; its arrival is enough to send the
        // options query.
        dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskWip);
        return;
    case StepOptionsSent:
        // The one step whose answer needs sorting out; the code after the switch is for it alone.
        break;
    case StepGetColors:
        setChannels(myFrame.getData());
        endOfTaskSynchronizeColors(MyTreatComPc::TaskOk);
        return;
    case StepDone:
        endOfTaskSynchronizeColors(MyTreatComPc::TaskOk);
        taskStep = StepBegin;
        return;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "dmxtestdialog SubTask index not handled").nospace()
            << "SubTask index not handled " << taskStep;
        return;
    }

    if (!myFrame.isValid()) {
        endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        return;
    }
    const QByteArray data = myFrame.getData();
    const MyFrameDecEnum::HDR_Command command = myFrame.getCommand();
    // This test stands before the ones for the copy, so a CONACK that is empty or carries
    // ERRMAXIMUM counts as an unconfigured slave even when it answers a copy.
    if (command == MyFrameDecEnum::CONACK && (data.isEmpty() || quint8(data.at(0)) == MyFrameDecEnum::ERRMAXIMUM)) {
        showUnconfiguredSlave();
        endOfTaskSynchronizeColors(MyTreatComPc::TaskAborted);
        reject();
        return;
    }
    if (command == MyFrameDecEnum::COACKN && m_copySent) {
        // The module took the copy: read its options again, which now match.
        m_copySent = false;
        if (!handleSubTaskReadColorOptions())
            endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
        return;
    }
    // The copy refused: told with its reason, not taken for the module's options.
    if (command == MyFrameDecEnum::CONACK && m_copySent) {
        m_copySent = false;
        failRunning(text("the module refused the copy of the values: %1").arg(MyConackReason::ofData(data)));
        return;
    }
    // An acknowledge that belongs to no copy ends here, so that it is not compared as if it were
    // the module's options.
    if (command != MyFrameDecEnum::CONACK && command != MyFrameDecEnum::CODMX)
        return;
    // The options reply: the copy, if the user asks for it, waits for what the query still owes.
    m_optionsAcks->answered();
    if (readColorOptions(data)) {
        // The controls must exist before the values are asked for, since setChannels drops table
        // values when there is no model. The step is set before the manager is called because the
        // manager chooses the frame by it.
        prepareDialogContent();
        taskStep = StepGetColors;
        dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskOk);
        return;
    }
    // An XLUXA02 is never offered the copy: a mismatch closes the dialog.
    if (MyDmxTestFrames::isLuxa02(*m_io)) {
        showUnconfiguredSlave();
        endOfTaskSynchronizeColors(MyTreatComPc::TaskAborted);
        reject();
        return;
    }
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconCritical;
    question.title = text("Synchronization needed");
    question.text = text("The configuration in the module is different from the one you want to use for the test. "
                         "Click on '%1' to synchronize the module with the new configuration.%2 After this "
                         "operation you will still need to transfer the application to the master.")
                        .arg(text("OK"), QStringLiteral("\n"));
    question.buttons = MyUserQuestion::Ok | MyUserQuestion::Cancel;
    if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Cancel) {
        endOfTaskSynchronizeColors(MyTreatComPc::TaskAborted);
        reject();
        return;
    }
    // Closed or ended while the box was open: nothing leaves.
    if (!m_sequenceRunning || taskStep != StepOptionsSent)
        return;
    // Sent now, the copy could take a late acknowledge of the options query for its own. It is
    // noted instead, and the counter's settled signal sends it.
    if (m_optionsAcks->counting()) {
        m_copyWanted = true;
        return;
    }
    dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskWip);
}

void DmxTestDialog::pendingDmxTestTaskManager()
{
    // The previous sequence left the step at StepDone, so it is set back here; each send of values
    // therefore starts with a new connection check.
    taskStep = StepBegin;
    dmxTestTaskManagerSendColors(MyTreatComPc::TaskWip);
}

void DmxTestDialog::dmxTestTaskManagerSendColors(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_taskManager || !m_taskManager->isConnected()) {
        endOfTaskSendColors(MyTreatComPc::TaskAborted);
        return;
    }
    if (handleMyTreatComPcError(taskStatus)) {
        endOfTaskSendColors(MyTreatComPc::TaskError);
        return;
    }
    switch (taskStep) {
    case StepBegin:
        connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &DmxTestDialog::dmxTestTaskManagerSendColors,
                Qt::UniqueConnection);
        connect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &DmxTestDialog::dmxTestTreatFrameSendColors,
                Qt::UniqueConnection);
        m_sequenceRunning = true;
        if (handleSubTaskBegin()) {
            // Counting starts right after the send, before an answer can be read. From here the
            // values wait until the check's acknowledges are settled.
            m_helloAcks->start(MyTreatComPc::defaultRetryData());
            taskStep = StepSendValues;
        } else {
            endOfTask(MyTreatComPc::TaskError);
            endOfTaskSendColors(MyTreatComPc::TaskError);
        }
        break;
    case StepSendValues:
        // StepDone is set while the values still await their acknowledge; the next answer from the
        // module then ends the sequence with Ready.
        if (handleSubTaskSendColors())
            taskStep = StepDone;
        else
            endOfTaskSendColors(MyTreatComPc::TaskError);
        break;
    case StepDone:
        endOfTaskSendColors(MyTreatComPc::TaskOk);
        break;
    default:
        MY_LOG_REPEATS(QtDebugMsg, "dmxtestdialog Unknown task step 2", QStringLiteral("Unknown task step"));
        endOfTaskSendColors(MyTreatComPc::TaskError);
        break;
    }
}

void DmxTestDialog::failRunning(const QString& why)
{
    // Of several reports of one failure, the first ends the sequence and the rest stop here, so
    // its text is not overwritten. Errors that arrive while nothing runs are not shown either.
    if (!m_sequenceRunning)
        return;
    // Nothing records which sequence is running, so both are ended; for the idle one this has no
    // effect. The reason is written last and replaces the text left by the step.
    endOfTaskSendColors(MyTreatComPc::TaskError);
    endOfTaskSynchronizeColors(MyTreatComPc::TaskError);
    ui->lblStatus->setText(text("Error: %1").arg(why));
}

void DmxTestDialog::dmxTestTreatFrameSendColors(MyFrameDec myFrame)
{
    // Only the module's own answers move the sequence on; its refusal ends it.
    if (!MyXfyroFrames::isFromModule(myFrame, m_io->getModule()))
        return;
    if (myFrame.getCommand() == MyFrameDecEnum::CONACK) {
        const QByteArray data = myFrame.getData();
        // A refusal without data is shown as code 0, and one whose first byte is 5 as CONACK 5.
        failRunning(text("the module refused the values (CONACK %1)").arg(data.isEmpty() ? 0 : quint8(data.at(0))));
        return;
    }
    switch (taskStep) {
    case StepSendValues:
        // While acknowledges are still owed, the answer is just noted and the settled signal sends
        // the values. Once the count is over, the answer itself sends them. Both ways need
        // StepSendValues, which the send leaves on success, so the values go out once.
        if (m_helloAcks->counting())
            m_helloAcks->answered();
        else
            dmxTestTaskManagerSendColors(MyTreatComPc::TaskWip);
        break;
    case StepDone:
        endOfTaskSendColors(MyTreatComPc::TaskOk);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "dmxtestdialog SubTask index not handled (684)").nospace()
            << "SubTask index not handled " << taskStep;
        break;
    }
}
