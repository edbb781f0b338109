// Moving values between the link and the editor's widgets: the load when the
// editor opens, the save of the command and its values on OK, and the delay.

#include "app/links/linkform.h"

#include "ui_linkform.h"

#include "core/io/mybasetextio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/qbaseio.h"
#include "core/io/qcamio.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qtextoutputio.h"
#include "core/io/qvideoio.h"
#include "core/links/mybaselinktemperature.h"
#include "core/links/mylinkiodaliio.h"
#include "core/links/qbaselink.h"
#include "core/links/qlinkanalogio.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mycodeirclass.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qbaseparam.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamlinkxpolu.h"
#include "core/params/qparamsound.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/mytextitem.h"
#include "core/audio/mystationclass.h"
#include "core/tempprofiles/myioextractor.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/qcolorshape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QVersionNumber>

namespace LinkFormParamsDetail {


// Counts seconds from midnight, so 3725 becomes 01:02:05. QTime wraps at 24 hours: 90000 seconds
// come out as 01:00:00, which is why showSeconds reads the widget back after setting it.
QTime secondsToTime(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

// Inverse of secondsToTime, used by the saves and by showSeconds for its read-back check. The
// result is a 16-bit count of seconds, so it can represent times up to 18:12:15 (65535 s).
quint16 timeToSeconds(const QTimeEdit* edit)
{
    return quint16(QTime(0, 0).secsTo(edit->time()));
}

// An io decides alone; the group is looked at when there is no io. With neither pointer set the
// answer is false, so callers may pass both members without testing them first.
bool isFanOutput(const QBaseIo* io, const QMemoObj* memo)
{
    if (io)
        return io->getQBaseIoType() == QBaseIoDefs::TypeXhumoComboIo || io->getQBaseIoType() == QBaseIoDefs::TypeFanIo;
    return memo && (memo->getMemoType() == QMemoObj::MemoXhumo || memo->getMemoType() == QMemoObj::MemoFan);
}

// Timer modes of the three "Action on new press" groups: 4 when the group is
// hidden, else the checked button; -1 leaves the mode as it was.
int newPressMode(const QWidget* group, const QRadioButton* noAction, const QRadioButton* reload,
                 const QRadioButton* exec)
{
    // isHidden() tests whether the group itself was hidden, not whether it is on screen. A group
    // on a tab page that is not in front therefore still counts as offered, and its buttons are
    // read. isVisible() would report false there and turn the mode into "no action".
    if (group->isHidden() || noAction->isChecked())
        return QBaseLink::TempoMode4;
    if (reload->isChecked())
        return QBaseLink::TempoMode1;
    if (exec->isChecked())
        return QBaseLink::TempoMode0;
    // Reached when the group is shown but none of its buttons is checked. Callers test for mode >=
    // 0 before casting to the enum, so -1 must stay outside the real modes.
    return -1;
}

// Load-side counterpart of newPressMode; the two mappings have to stay in step. A mode without a
// case checks no button, and the saves then leave it on the link until one of the buttons is
// edited.
void checkNewPress(QBaseLink::EnumModeTempo mode, QRadioButton* reload, QRadioButton* exec, QRadioButton* noAction)
{
    switch (mode) {
    case QBaseLink::TempoMode1:
        reload->setChecked(true);
        break;
    case QBaseLink::TempoMode0:
        exec->setChecked(true);
        break;
    case QBaseLink::TempoMode4:
        noAction->setChecked(true);
        break;
    }
}

// Relies on the numeric order of the enum: a command added between the two bounds is routed to
// loadDmxCommand and saveDmxCommand without further change here. CMDCOLORCYCLEONOFF is tested by
// name as well, and both of those functions handle it.
bool isDmxCommand(int command)
{
    return (command >= QBaseLinkDefs::CMDDMXONOFF && command <= QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF) || command == QBaseLinkDefs::CMDCOLORCYCLEONOFF;
}

} // namespace LinkFormParamsDetail

using namespace LinkFormParamsDetail;

// Shows a stored time and checks what the widget made of it. The edit can wrap or bound the time,
// so it is read back: 90000 s shows as 01:00:00, reads back as 3600, and the stored figure is
// passed to noteUnshown. The link itself is not touched.
void link_form::showSeconds(QTimeEdit* edit, int seconds)
{
    edit->setTime(secondsToTime(seconds));
    if (timeToSeconds(edit) != seconds)
        noteUnshown(edit, tr("%1 s").arg(seconds));
}

// QSpinBox silently bounds a value to its range, so the range must be set before this call. With a
// maximum of 100, a stored 250 reads back as 100 and the 250 is passed to noteUnshown.
void link_form::showNumber(QSpinBox* spin, int value)
{
    spin->setValue(value);
    if (spin->value() != value)
        noteUnshown(spin, QString::number(value));
}

void link_form::showDecimal(QDoubleSpinBox* spin, double value)
{
    spin->setValue(value);
    // qFuzzyCompare works relative to the size of its operands and is of little use near zero.
    // Adding 1000 to both sides turns it into a nearly absolute tolerance of about 1e-9. Rounding
    // noise passes, while 21.54 shown as 21.5 in a box with one decimal is noted.
    if (!qFuzzyCompare(spin->value() + 1000.0, value + 1000.0))
        noteUnshown(spin, QString::number(value));
}

// The order matters: the delay stands alone, then the lists and ranges are prepared for the kind
// of output, then loadOutputCommand selects from them, and handleTabs comes last. Selecting before
// filling would find no matching row, and showing a value before its range is set would clip it.
// False means the link and its output do not fit together, and the tabs are then not set up.
bool link_form::loadLinkParameters()
{
    showSeconds(ui->teDelayTime, m_link->getTimeDelay());
    // Must mirror the mapping in saveDelay. DelayMode0 and any value without a case both show as
    // "reload"; saveDelay writes nothing for untouched buttons, so such a value survives an OK.
    switch (m_link->getModeDelay()) {
    case QBaseLink::DelayMode1:
        ui->rbDelayStop->setChecked(true);
        break;
    case QBaseLink::DelayMode2:
        ui->rbDelayExec->setChecked(true);
        break;
    case QBaseLink::DelayMode3:
        ui->rbDelayNoAction->setChecked(true);
        break;
    default:
        ui->rbDelayReload->setChecked(true);
        break;
    }

    // Passed on to loadOutputCommand, where it decides whether a timer command also shows a level
    // and a rise time. It stays false when the output io is missing.
    bool dimmable = false;
    switch (m_link->getOutputObjectType()) {
    case QBaseLink::LinkObjIo:
        if (!m_outputIo)
            break;
        switch (m_outputIo->getQBaseIoType()) {
        case QBaseIoDefs::TypeDimIo:
        case QBaseIoDefs::TypeOut10VIo:
        case QBaseIoDefs::TypeDaliIo:
        case QBaseIoDefs::TypeBvokIo:
            dimmable = true;
            break;
        case QBaseIoDefs::TypeStringOutputIo:
            // The row texts are what loadOutputCommand later matches the link's stored text
            // against, so they have to be in place before the command is loaded.
            if (auto* text = dynamic_cast<MyBaseTextIo*>(m_outputIo))
                ui->comboBoxHandleOfText->addItems(text->getTextList());
            break;
        case QBaseIoDefs::TypeSoundIo:
            // Cleared first so that rows already in the box do not shift the new ones.
            // saveOutputCommand passes the selected row number to getStationByOffset, so row n
            // must be station n of the project.
            ui->comboSation->clear();
            ui->comboSation->addItems(m_project->getGlobalData().getListStationName());
            break;
        case QBaseIoDefs::TypeFyroIo: {
            auto* emitter = dynamic_cast<QFyroIo*>(m_outputIo);
            if (!emitter) {
                qWarning() << "Unable to convert QBaseIo to QFyroIo";
                return false;
            }
            // An emitter item whose code the project does not know gets no row, so row numbers and
            // emitter offsets can drift apart: with three items and the second unknown, row 1
            // holds the third. That is why the id travels as item data and is used for both
            // finding and saving.
            for (int i = 0; i < emitter->getIrCodeItemsCount(); ++i) {
                MyCodeIrClass code;
                if (m_project->getGlobalData().getIrCode(code, emitter->getItemIdByOffset(i)))
                    ui->comboBoxIRCode->addItem(code.getName(), code.getId());
            }
            break;
        }
        case QBaseIoDefs::TypeDmxIo:
            // A Luxa02 output has its own widgets, filled in loadDmxCommand, so the eight generic
            // channel rows are not prepared for it.
            if (!isLuxa02output()) {
                auto* dmx = dynamic_cast<QDmxIo*>(m_outputIo);
                if (!dmx) {
                    qWarning() << "Unable to convert QBaseIo to QDmxIo";
                    return false;
                }
                prepareDmxOutput(dmx);
            }
            break;
        case QBaseIoDefs::TypeVideoIo:
            fillCameraChoice(m_outputIo);
            break;
        default:
            // The hidden state is read again on save: a timer command skips level and rise time
            // when this group is hidden, so the link keeps those two values for outputs that
            // cannot dim.
            ui->gbTempoDimmer->hide();
            break;
        }
        break;
    case QBaseLink::LinkObjMemo:
        switch (m_outputMemo->getMemoType()) {
        case QMemoObj::MemoDimmer:
        case QMemoObj::MemoDali:
            dimmable = true;
            break;
        case QMemoObj::MemoSound:
            ui->comboSation->clear();
            ui->comboSation->addItems(m_project->getGlobalData().getListStationName());
            break;
        case QMemoObj::MemoDmx:
            // The first member stands for the whole group: its channel names and ranges are put on
            // the rows. An empty group yields a null pointer, the cast stays null, and the rows
            // are left as they were.
            if (auto* dmx = dynamic_cast<QDmxIo*>(m_outputMemo->getItemCount() > 0 ? m_outputMemo->getItem(0) : nullptr))
                prepareDmxOutput(dmx);
            break;
        case QMemoObj::MemoVideo:
            // Here m_outputIo is set although the link targets a group, so later tests of
            // m_outputIo see the group's first screen. For an empty group it becomes null, and
            // fillCameraChoice then returns at once.
            m_outputIo = dynamic_cast<QVideoIo*>(m_outputMemo->getItemCount() > 0 ? m_outputMemo->getItem(0) : nullptr);
            fillCameraChoice(m_outputIo);
            break;
        default:
            ui->gbTempoDimmer->hide();
            break;
        }
        break;
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys: {
        QVarObj* variable = m_outputVariable ? m_outputVariable : m_outputVarSys;
        // Type 0 has no range to offer, so the dimmer group is hidden. For other types the maximum
        // has to be set now, because the spin box would otherwise clip the value shown later.
        if (variable->getTypeofVariable() != 0)
            ui->spinBoxValue->setMaximum(variable->getMaxi());
        else
            ui->gbTempoDimmer->hide();
        break;
    }
    default:
        break;
    }

    // From here on the lists and ranges above are expected to be ready. When loading the command
    // fails, handleTabs is skipped and the caller gets false.
    const QBaseLinkDefs::EnumCommand command = m_link->getAction();
    if (!loadOutputCommand(command, dimmable))
        return false;
    handleTabs(command);
    return true;
}

// Fills the camera box and m_cameras together, so that a row, its item data and the position in
// m_cameras agree. Loading selects by position and saving reads the item data, so both must grow
// in step. A null io, or a module type other than the two below, adds nothing.
void link_form::fillCameraChoice(QBaseIo* videoIo)
{
    if (!videoIo)
        return;
    const int moduleType = videoIo->getTypeModuleOfParent();
    if (moduleType == QBaseModuleDefs::XOLM04) {
        ui->comboBoxSelectCamera->setToolTip(tr("Only camera compatible with %1 are shown")
                                                 .arg(QBaseModuleDefs::getRefName(QBaseModuleDefs::XOLM04,
                                                                                  QVersionNumber(1))));
        // This module type takes its cameras straight from the project's list and accepts the two
        // IP camera kinds. Null entries in the list are skipped.
        for (QCameraObj* camera : qAsConst(m_project->getCameraList())) {
            if (camera && (camera->getDeviceType() == QCameraObj::VideoTypeLegacyIpCamera
                           || camera->getDeviceType() == QCameraObj::VideoTypeIpCamera)) {
                // The size is read before the append, so it is the index the camera is about to
                // get: the first one gets 0, the second 1. Swapping the two statements would shift
                // every row by one.
                ui->comboBoxSelectCamera->addItem(camera->getName(), m_cameras.size());
                m_cameras.append(camera);
            }
        }
    } else if (moduleType == QBaseModuleDefs::XOLM05) {
        ui->comboBoxSelectCamera->setToolTip(tr("Only camera compatible with %1 are shown")
                                                 .arg(QBaseModuleDefs::getRefName(QBaseModuleDefs::XOLM05,
                                                                                  QVersionNumber(1))));
        // Door stations are reached through the project's camera inputs rather than its camera
        // list. A camera that two inputs point to gets two rows; the indexOf in loadOutputCommand
        // then selects the first of them.
        const MyIoExtractor<QCamIo, QBaseIoDefs::TypeCamIo> extractor(m_project);
        for (QCamIo* io : extractor.getIos()) {
            QCameraObj* camera = io->getCamObject();
            if (camera && camera->getDeviceType() == QCameraObj::VideoTypeDoorStation) {
                ui->comboBoxSelectCamera->addItem(camera->getName(), m_cameras.size());
                m_cameras.append(camera);
            }
        }
    }
}

// Fits the eight generic rows to the output. With five channels, rows 7 to 5 are hidden and rows 4
// to 0 are named and ranged. Hiding matters beyond looks: the saves leave hidden rows out of the
// mask and store 0 as their value.
void link_form::prepareDmxOutput(QDmxIo* io)
{
    const int count = qMin(8, io->getNumberOfChannel());
    for (int i = 7; i >= count; --i) {
        getDmxCheckBox(i)->hide();
        getDmxSpinBox(i)->hide();
    }
    for (int i = count - 1; i >= 0; --i) {
        getDmxCheckBox(i)->setText(io->getChannelName(i));
        QSpinBox* box = getDmxSpinBox(i);
        // The range comes before the value, since the spin box clips whatever lies outside its
        // current limits. Rows start at the channel's maximum; for commands with a value record,
        // loadDmxCommand later replaces that with the stored level.
        box->setMaximum(io->getChannelMaxValue(i));
        box->setMinimum(io->getChannelMinValue(i));
        box->setValue(io->getChannelMaxValue(i));
    }
}

// Puts the stored values of one command on its widgets, the reading half of saveOutputCommand. The
// link reuses a few fields for many meanings: the rise time can be a ramp, a pause between codes
// or a pulse total, so the case decides how it is read. A command without a case, or without
// values, simply returns true.
bool link_form::loadOutputCommand(QBaseLinkDefs::EnumCommand command, bool dimmable)
{
    switch (command) {
    case QBaseLinkDefs::CMDVALDIM:
    case QBaseLinkDefs::CMDVALDIMOFF:
        // The same dimmer field holds a fan speed, a percentage or a variable's value, so the kind
        // of output is settled first. saveOutputCommand tests for fan and DALI in the same order
        // and must keep doing so.
        if (isFanOutput(m_outputIo, m_outputMemo)) {
            // A reverse lookup from number to label. A speed the map does not know gives an empty
            // string, which is how the check below recognises a value that cannot be shown.
            const QString speed = m_speedMap.key(m_link->getValDimmer());
            ui->comboBoxSpeed->setCurrentText(speed);
            if (speed.isEmpty())
                noteUnshown(ui->comboBoxSpeed, QString::number(m_link->getValDimmer()));
        } else if (m_daliRiseTimeDimmer || (m_outputMemo && m_outputMemo->getMemoType() == QMemoObj::MemoDali)) {
            // The stored number is used as the row here, while saveOutputCommand writes the row's
            // item data. The two have to be equal for each row, or an edited rise time would come
            // back as a different one.
            ui->comboBoxRiseTimeDali->setCurrentIndex(m_link->getRiseTime());
            // An index outside the list leaves the box without a selection (-1), so comparing
            // again reveals a stored rise time that has no row.
            if (ui->comboBoxRiseTimeDali->currentIndex() != m_link->getRiseTime())
                noteUnshown(ui->comboBoxRiseTimeDali, QString::number(m_link->getRiseTime()));
            showNumber(ui->spinBoxDimmerValue, m_link->getValDimmer());
        } else if (m_outputVariable || m_outputVarSys) {
            QVarObj* variable = m_outputVariable ? m_outputVariable : m_outputVarSys;
            // Set ahead of showNumber, because a value above the old maximum would be clipped and
            // wrongly noted as not showable.
            ui->spinBoxValue->setMaximum(variable->getMaxi());
            showNumber(ui->spinBoxValue, m_link->getValDimmer());
        } else {
            showSeconds(ui->teRiseTime, m_link->getRiseTime());
            showNumber(ui->spinBoxDimmerValue, m_link->getValDimmer());
        }
        return true;
    case QBaseLinkDefs::CMDTEMPO:
    case QBaseLinkDefs::CMDTEMPOVAL:
        // For an output with a fixed timer, the output's time is shown instead of the link's. With
        // 120 s on the output and 30 s on the link, the edit reads 00:02:00 and the 30 s go to
        // noteUnshown. The early return leaves start state, new-press mode and dimmer widgets as
        // they are.
        if (auto* basic = dynamic_cast<MyTorBasicTempoIo*>(m_outputIo);
            basic && m_outputIo->getQBaseIoType() == QBaseIoDefs::TypeTorBasicTempoIo) {
            // The output's own timer is shown; a link that stores another
            // keeps it while its command stays.
            ui->teTempoTime->setTime(secondsToTime(basic->getFixedTempoVal()));
            ui->tabTempo->setEnabled(false);
            ui->tabTempo->setToolTip(tr("Timer is not editable for this output."));
            if (m_link->getTimeTempo() != basic->getFixedTempoVal())
                noteUnshown(ui->teTempoTime, tr("%1 s").arg(m_link->getTimeTempo()));
            return true;
        }
        // The ordinary, editable timer. Its widgets mirror the CMDTEMPO case of saveOutputCommand;
        // inverted means that the timer starts with the output off.
        showSeconds(ui->teTempoTime, m_link->getTimeTempo());
        checkNewPress(m_link->getModeTempo(), ui->rbNewPressReload, ui->rbNewPressExec, ui->rbNewPressNoAction);
        if (m_link->getInvertedTempo())
            ui->rbStartTempoOff->setChecked(true);
        else
            ui->rbStartTempoOn->setChecked(true);
        // Level and rise time are shown just for outputs that loadLinkParameters found dimmable.
        // DALI rise times are row numbers of a fixed list; the others are seconds.
        if (dimmable) {
            if (m_daliRiseTimeTempo) {
                ui->comboBoxTabTempoRiseTimeDali->setCurrentIndex(m_link->getRiseTime());
                if (ui->comboBoxTabTempoRiseTimeDali->currentIndex() != m_link->getRiseTime())
                    noteUnshown(ui->comboBoxTabTempoRiseTimeDali, QString::number(m_link->getRiseTime()));
            } else {
                showSeconds(ui->teTempoRiseTime, m_link->getRiseTime());
            }
            showNumber(ui->spinBoxTempoDimmerValue, m_link->getValDimmer());
        }
        return true;
    case QBaseLinkDefs::CMDNEPOUP:
    case QBaseLinkDefs::CMDNEPODOWN:
        // These commands keep their run time in the link's timer field, and saveOutputCommand
        // writes it back there.
        showSeconds(ui->timeEditVolet, m_link->getTimeTempo());
        return true;
    case QBaseLinkDefs::CMDINC:
    case QBaseLinkDefs::CMDDEC:
        if (isFanOutput(m_outputIo, m_outputMemo)) {
            // For a fan the dimmer field serves as a flag here: 0 is unchecked and 1 is checked. A
            // larger number also shows as checked, but it is noted, since the box can express no
            // more than 0 or 1 and an edit would replace it.
            ui->checkBoxSpeedBox->setChecked(m_link->getValDimmer() != 0);
            if (m_link->getValDimmer() > 1)
                noteUnshown(ui->checkBoxSpeedBox, QString::number(m_link->getValDimmer()));
        }
        return true;
    case QBaseLinkDefs::CMDSENDSTR:
        if (m_outputIo) {
            // The cast is used purely as a check that the output can take text. A missing text
            // record is not an error: the selection then stays where it was.
            if (!dynamic_cast<QTextOutputIo*>(m_outputIo)) {
                qWarning() << "Unable to convert QBaseIo to QTextOutputIo";
                return false;
            }
            if (auto* text = dynamic_cast<MyParamLinkText*>(m_link->getParamLink()))
                ui->comboBoxHandleOfText->setCurrentText(text->getText());
        }
        return true;
    case QBaseLinkDefs::CMDSNDOFF:
        showSeconds(ui->teRiseTime, m_link->getRiseTime());
        return true;
    case QBaseLinkDefs::CMDSNDSETVOL:
    case QBaseLinkDefs::CMDSNDSETVOLMUTE:
        showNumber(ui->spinBoxDimmerValue, m_link->getValDimmer());
        showSeconds(ui->teRiseTime, m_link->getRiseTime());
        return true;
    case QBaseLinkDefs::CMDSNDFMSETSTAT: {
        auto* station = dynamic_cast<QParamLinkStation*>(m_link->getParamLink());
        if (!station) {
            qWarning() << "Unable to cast paramLink to QParamLinkStation";
            return false;
        }
        // The station is found by its text, name plus frequency, among the rows filled earlier. A
        // station that is no longer listed gives -1, which clears the selection.
        ui->comboSation->setCurrentIndex(ui->comboSation->findText(station->getStation().getNameWithFreq()));
        return true;
    }
    case QBaseLinkDefs::CMDIRSENDCODE:
    case QBaseLinkDefs::CMDIRDIM: {
        // An infrared command needs three things: a single io as output, an emitter behind it, and
        // a code record on the link. Each is checked separately so that the log tells which one is
        // missing.
        if (m_link->getOutputObjectType() != QBaseLink::LinkObjIo || !m_outputIo) {
            qDebug() << "ERROR output is not a Io";
            return false;
        }
        auto* emitter = dynamic_cast<QFyroIo*>(m_outputIo);
        if (m_outputIo->getQBaseIoType() != QBaseIoDefs::TypeFyroIo || !emitter) {
            qDebug() << "ERROR output is not a FYRO";
            return false;
        }
        auto* record = dynamic_cast<QParamLinkIr*>(m_link->getParamLink());
        if (!record) {
            qDebug() << "Ir code not found";
            return false;
        }
        // Without codes the box would have nothing to choose from, so the user is told and the
        // load ends.
        if (emitter->getIrCodeItemsCount() == 0) {
            qDebug() << "No ir Codes for this Io";
            showWarning(tr("Please add some ir codes to this emitter"));
            return false;
        }
        // A code the emitter no longer lists stays the link's, shown as missing.
        const int id = record->getLinkIdCode();
        // Searched by id and not by row, since the rows skip codes that the project does not know.
        // When the id is absent, the added row carries it as item data, so its id can be read back
        // like any other.
        int index = ui->comboBoxIRCode->findData(id);
        if (index < 0) {
            ui->comboBoxIRCode->addItem(tr("Missing code (id %1)").arg(id), id);
            index = ui->comboBoxIRCode->count() - 1;
        }
        ui->comboBoxIRCode->setCurrentIndex(index);
        // The pause between two codes is kept in the rise time field.
        showNumber(ui->spinBoxPauseBetween2Code, m_link->getRiseTime());
        return true;
    }
    case QBaseLinkDefs::CMDUSSHUTUP:
    case QBaseLinkDefs::CMDUSSHUTDOWN:
    case QBaseLinkDefs::CMDFCTUSSHUT:
    case QBaseLinkDefs::CMDPULSEUP:
    case QBaseLinkDefs::CMDPULSEDOWN: {
        const int pulse = m_link->getData1();
        const int pause = m_link->getData2();
        // Two zeros mean that no pulse has been stored yet, so usable defaults are shown. The test
        // also protects the divisions by pulse + pause in the other branch.
        if (pulse == 0 && pause == 0) {
            ui->spinBoxPulseRaise->setValue(200);
            ui->spinBoxPulsePause->setValue(800);
            ui->spinBoxPulseNumber->setValue(1);
        } else {
            // Pulse and pause are stored in units of 10 ms.
            showNumber(ui->spinBoxPulseRaise, pulse * 10);
            showNumber(ui->spinBoxPulsePause, pause * 10);
            // The rise time field holds the total length, and the count is derived from it. With
            // pulse 20, pause 80 and total 300, the boxes show 200 ms, 800 ms and 3. With a total
            // of 350 the count is still 3, and the remainder makes the code note 3500 ms.
            const int total = m_link->getRiseTime();
            showNumber(ui->spinBoxPulseNumber, total / (pulse + pause));
            if (total % (pulse + pause) != 0)
                noteUnshown(ui->spinBoxPulseNumber, tr("%1 ms in all").arg(total * 10));
        }
        return true;
    }
    case QBaseLinkDefs::CMDCLIGNO:
    {
        // The map runs from label to a number of 50 ms steps, so 20 stands for 1000 ms. A number
        // without a label gives an empty key, and the duration is then noted in milliseconds.
        const QString period = m_blinkingMap.key(m_link->getData1());
        const QString high = m_blinkingMap.key(m_link->getData2());
        ui->comboBoxPeriod->setCurrentText(period);
        ui->comboBoxTimeRaise->setCurrentText(high);
        if (period.isEmpty())
            noteUnshown(ui->comboBoxPeriod, tr("%1 ms").arg(m_link->getData1() * 50));
        if (high.isEmpty())
            noteUnshown(ui->comboBoxTimeRaise, tr("%1 ms").arg(m_link->getData2() * 50));
        return true;
    }
    case QBaseLinkDefs::CMDFUNCTION:
        if (m_link->getTypeOfLink() == QBaseLink::TL_ANALOG_INPUT) {
            if (auto* analog = dynamic_cast<QLinkAnalogIo*>(m_link)) {
                MyFunctionClass* function = m_project->getGlobalData().getFunctionPointerbyId(analog->getFunctionId());
                // The position in m_functions is used as the row, so the list and the box must be
                // filled in the same order. An unknown function gives -1 and clears the selection.
                const int index = function ? m_functions.indexOf(function) : -1;
                if (index < 0)
                    qDebug() << "function not found";
                // A function the list does not hold shows none, and OK keeps it.
                m_storedFunctionUnlisted = index < 0;
                m_comboFunction->setCurrentIndex(index);
            }
        }
        return true;
    case QBaseLinkDefs::CMDSTARTCAMERA: {
        // The camera command is accepted for a single video output or for a group of video
        // outputs. Any other kind of output ends the load.
        if (m_link->getOutputObjectType() == QBaseLink::LinkObjIo) {
            if (!m_outputIo || m_outputIo->getQBaseIoType() != QBaseIoDefs::TypeVideoIo) {
                qDebug() << "ERROR output is not a video output";
                return false;
            }
        } else if (m_link->getOutputObjectType() == QBaseLink::LinkObjMemo) {
            if (m_outputMemo->getMemoType() != QMemoObj::MemoVideo) {
                qDebug() << "ERROR memo is not screenMemo";
                return false;
            }
        } else {
            return false;
        }
        // A link that has no record yet is a normal case, so the load succeeds with no camera
        // selected and the disconnect time is left as it was.
        QBaseParam* record = m_link->getParamLink();
        if (!record) {
            ui->comboBoxSelectCamera->setCurrentIndex(-1);
            handleTabs(command);
            qDebug() << "ERROR param link not found or new link (no error)";
            return true;
        }
        auto* cameraRecord = dynamic_cast<QParamLinkCamera*>(record);
        if (record->getParamType() != QBaseParam::ParamKindLinkCamera || !cameraRecord) {
            qDebug() << "ERROr not a param link camera ";
            return false;
        }
        // Works because fillCameraChoice keeps rows and m_cameras aligned. A camera outside the
        // list gives -1, so nothing is selected.
        ui->comboBoxSelectCamera->setCurrentIndex(m_cameras.indexOf(cameraRecord->getCamera()));
        showSeconds(ui->timeEditTimeDisconnectCam, m_link->getTimeTempo());
        return true;
    }
    case QBaseLinkDefs::CMDSETCOLOR: {
        QBaseParam* record = m_link->getParamLink();
        // A link without a colour record keeps the colour the widget already has, and
        // saveOutputCommand then stores that colour.
        if (record && record->getParamType() == QBaseParam::ParamKindLinkXpolu) {
            auto* color = dynamic_cast<QParamLinkXpolu*>(record);
            if (!color) {
                qWarning() << "Unable to convert QBaseParam to QParamLinkXpolu";
                return false;
            }
            ui->colorShapeSelect->setColor(color->getSelectedColor());
        }
        return true;
    }
    default:
        // The DMX commands have no case of their own above, so they arrive here and are told apart
        // by range. Adding a case for one of them would take it away from loadDmxCommand.
        if (isDmxCommand(command))
            return loadDmxCommand(command);
        return true;
    }
}

// Writes the delay time and the delay mode independently, each one just when its widgets were
// edited. Leaving the mode alone matters because loadLinkParameters shows an unlisted mode as
// "reload": rewriting it on a plain OK would turn it into DelayMode0.
bool link_form::saveDelay()
{
    if (edited({ui->teDelayTime}))
        m_link->setTimeDelay(timeToSeconds(ui->teDelayTime));
    if (!edited({ui->rbDelayExec, ui->rbDelayReload, ui->rbDelayStop, ui->rbDelayNoAction}))
        return true;
    if (ui->rbDelayExec->isChecked())
        m_link->setModeDelay(QBaseLink::DelayMode2);
    else if (ui->rbDelayReload->isChecked())
        m_link->setModeDelay(QBaseLink::DelayMode0);
    else if (ui->rbDelayStop->isChecked())
        m_link->setModeDelay(QBaseLink::DelayMode1);
    else if (ui->rbDelayNoAction->isChecked())
        m_link->setModeDelay(QBaseLink::DelayMode3);
    return true;
}

// Stores the command first, then the input side, then clears what belongs to a previous command,
// and finally writes the values. The clearing has to come before saveOutputCommand, which both
// reads the old bytes and record and writes the new ones. When a step returns false, the action
// set at the start stays on the link.
bool link_form::saveAction()
{
    // Runs after checkLinkIntegrity: nothing below refuses what can be stored.
    const QBaseLinkDefs::EnumCommand command = commandToSave();
    m_link->setAction(command);
    if (!saveInputSide())
        return false;
    // A new command starts from clear data bytes and no output record; the
    // command the link was stored with keeps them, so a record or a byte the
    // tabs do not show goes back as it came.
    if (commandToSave() != m_storedCommand) {
        // Zeroed bytes have a meaning further on: the pulse commands take two zeros as "no pulse
        // stored" and then save everything shown. In the same way, a deleted record makes the
        // colour command build a new one.
        m_link->setData1(0);
        m_link->setData2(0);
        m_link->deleteParamLink();
    }
    // A missing io is logged and does not stop the save. isVisibleTo asks whether the box would
    // show with the form open, so the broadcast flag is written where the box is offered and is
    // otherwise left as it is.
    if (m_link->getOutputObjectType() == QBaseLink::LinkObjIo) {
        if (!m_outputIo) {
            qDebug() << " Output QbaseIo * not found";
        } else if (m_outputIo->getQBaseIoType() == QBaseIoDefs::TypeDaliIo
                   && ui->checkBoxDaliBroadcast->isVisibleTo(this)) {
            if (auto* dali = dynamic_cast<MyLinkIoDaliIo*>(m_link))
                dali->setBroadcast(ui->checkBoxDaliBroadcast->isChecked());
            else
                qDebug() << " Error: link is not a MyLinkIoDaliIo*";
        }
    }
    // With an access control input the card has to be stored as well, and its refusal stops the
    // save before any of the command's values are written.
    if (m_inputIo && m_inputIo->getQBaseIoType() == QBaseIoDefs::TypeAccessCtrlIo && !saveAccessCard())
        return false;
    return saveOutputCommand(commandToSave());
}

// Writing half of loadOutputCommand. Most fields are written just when their widget was edited,
// because a widget may show a clipped or substitute value; writing it back unasked would replace
// the stored one. Returns false when the command or its target cannot be stored.
bool link_form::saveOutputCommand(QBaseLinkDefs::EnumCommand command)
{
    if (isCommandNotYetHandled(command)) {
        qDebug() << "[ERROR] action not yet handled" << int(command);
        return false;
    }
    // Saving would store 89; only the checks refuse it.
    if (command != QBaseLinkDefs::CMDSNDPLAYPAUSE && isCommandNotInList(command)) {
        qDebug() << "[ERROR] action not in list " << int(command);
        return false;
    }
    // Handled before the switch, which has no DMX cases; without this they would fall into the
    // default and report success with nothing saved.
    if (isDmxCommand(command))
        return saveDmxCommand(command);
    const int outputKind = m_link->getOutputObjectType();
    switch (command) {
    case QBaseLinkDefs::CMDVALDIM:
    case QBaseLinkDefs::CMDVALDIMOFF:
        if (outputKind == QBaseLink::LinkObjIo || outputKind == QBaseLink::LinkObjMemo) {
            if (isFanOutput(m_outputIo, m_outputMemo)) {
                if (edited({ui->comboBoxSpeed})) {
                    // The label is turned back into its number, and a label missing from the map
                    // gives 0. The rise time is cleared along with it, since a fan speed is stored
                    // without a ramp.
                    m_link->setSpeed(quint8(m_speedMap.value(ui->comboBoxSpeed->currentText(), 0)));
                    m_link->setRiseTime(0);
                }
                return true;
            }
            int percent = ui->spinBoxDimmerValue->value();
            // Off at 0 is stored as 100, also on an untouched OK.
            const bool offAtZero = percent == 0 && command == QBaseLinkDefs::CMDVALDIMOFF;
            if (offAtZero)
                percent = 100;
            if (offAtZero || edited({ui->spinBoxDimmerValue}))
                m_link->setValDimmerPercent(quint8(percent));
            const bool daliGroup = m_outputMemo && m_outputMemo->getMemoType() == QMemoObj::MemoDali;
            // The same DALI condition as on load, so the widget read here is the one that was
            // filled there. Level and rise time are checked separately: changing one leaves the
            // other as stored.
            if (m_daliRiseTimeDimmer || daliGroup) {
                if (edited({ui->comboBoxRiseTimeDali}))
                    m_link->setRiseTime(quint16(ui->comboBoxRiseTimeDali->currentData().toUInt()));
            } else if (edited({ui->teRiseTime})) {
                m_link->setRiseTime(timeToSeconds(ui->teRiseTime));
            }
        } else if (outputKind == QBaseLink::LinkObjVariable || outputKind == QBaseLink::LinkObjVarSys) {
            if (edited({ui->spinBoxValue})) {
                m_link->setValDimmerPercent(quint8(ui->spinBoxValue->value()));
                m_link->setRiseTime(0);
            }
        } else {
            // An unexpected kind of output is logged and the save still succeeds, with the level
            // left unchanged.
            qDebug() << "ERROR: unexepected output type" << outputKind;
        }
        return true;
    case QBaseLinkDefs::CMDTEMPO:
    case QBaseLinkDefs::CMDTEMPOVAL: {
        // For an output with a fixed timer the tab is disabled, so the time stays unedited and the
        // link keeps its own, even though the edit shows the output's.
        if (edited({ui->teTempoTime}))
            m_link->setTimeTempo(timeToSeconds(ui->teTempoTime));
        if (edited({ui->rbStartTempoOn, ui->rbStartTempoOff}))
            m_link->setInvertedTempo(!ui->rbStartTempoOn->isChecked());
        // Without the group (clock links) the mode is always "no action".
        const int mode = newPressMode(ui->gbNewPress, ui->rbNewPressNoAction, ui->rbNewPressReload, ui->rbNewPressExec);
        // A hidden group has no buttons to edit, so its mode is written regardless: a link stored
        // with TempoMode1 goes to TempoMode4. With the group shown, -1 or untouched buttons leave
        // the stored mode alone.
        if (mode >= 0
            && (ui->gbNewPress->isHidden() || edited({ui->rbNewPressNoAction, ui->rbNewPressReload, ui->rbNewPressExec})))
            m_link->setModeTempo(QBaseLink::EnumModeTempo(mode));
        // Hidden by loadLinkParameters for outputs that cannot dim. isHidden() ignores which tab
        // is in front, so the values are saved from a background tab too.
        if (!ui->gbTempoDimmer->isHidden()) {
            if (m_daliRiseTimeTempo) {
                // The row number itself is the stored rise time. Without a selection it is -1,
                // which the cast would turn into 65535, so it is raised to 0 first.
                if (edited({ui->comboBoxTabTempoRiseTimeDali}))
                    m_link->setRiseTime(quint16(qMax(0, ui->comboBoxTabTempoRiseTimeDali->currentIndex())));
            } else if (edited({ui->teTempoRiseTime})) {
                m_link->setRiseTime(timeToSeconds(ui->teTempoRiseTime));
            }
            if (edited({ui->spinBoxTempoDimmerValue}))
                m_link->setValDimmerPercent(quint8(ui->spinBoxTempoDimmerValue->value()));
        }
        return true;
    }
    case QBaseLinkDefs::CMDNEPOUP:
    case QBaseLinkDefs::CMDNEPODOWN:
        if (edited({ui->timeEditVolet}))
            m_link->setTimeTempo(timeToSeconds(ui->timeEditVolet));
        return true;
    case QBaseLinkDefs::CMDINC:
    case QBaseLinkDefs::CMDDEC:
        if (outputKind == QBaseLink::LinkObjIo && !m_outputIo) {
            qDebug() << "Error output io not found";
            return false;
        }
        // Writes the same 0 or 1 flag that loadOutputCommand reads for fans. For other outputs the
        // dimmer field is left alone.
        if (isFanOutput(m_outputIo, m_outputMemo) && edited({ui->checkBoxSpeedBox}))
            m_link->setValDimmerRaw(ui->checkBoxSpeedBox->isChecked() ? 1 : 0);
        if (outputKind == QBaseLink::LinkObjZone) {
            // A zone has two setpoints, and these flags tell which of them the step acts on. Both
            // are written on each save, without an edit check.
            auto* zoneLink = dynamic_cast<QLinkIoTemperatureZone*>(m_link);
            if (!zoneLink) {
                qWarning() << "myLink is not a QLinkIoTemperatureZone";
                return false;
            }
            zoneLink->setSetpointIsCold(ui->checkBoxSetpointValueCool->isChecked());
            zoneLink->setSetpointIsHeat(ui->checkBoxSetpointValueHeat->isChecked());
        }
        return true;
    case QBaseLinkDefs::CMDSENDSTR:
        // For a cloud notification no text is taken from this box, so there is nothing to store
        // here.
        if (outputKind == QBaseLink::LinkObjCloudNotif)
            return true;
        return saveTextOutput();
    case QBaseLinkDefs::CMDSNDSRC:
        return saveSourceSelection();
    case QBaseLinkDefs::CMDSNDOFF:
        if (edited({ui->teRiseTime}))
            m_link->setRiseTime(timeToSeconds(ui->teRiseTime));
        return true;
    case QBaseLinkDefs::CMDSNDSETVOL:
    case QBaseLinkDefs::CMDSNDSETVOLMUTE:
        if (edited({ui->teRiseTime}))
            m_link->setRiseTime(timeToSeconds(ui->teRiseTime));
        if (edited({ui->spinBoxDimmerValue}))
            m_link->setValDimmerPercent(quint8(ui->spinBoxDimmerValue->value()));
        return true;
    case QBaseLinkDefs::CMDSNDFMSETFREQ:
        if (edited({ui->doubleSpinBoxFreq}))
            m_link->setFrequency(ui->doubleSpinBoxFreq->value());
        return true;
    case QBaseLinkDefs::CMDSNDFMSETSTAT: {
        // Checked first, because the selection can be empty when the stored station is no longer
        // listed, and looking up offset -1 could not bring it back.
        if (keepsStoredRecord(ui->comboSation, QBaseParam::ParamKindLinkStation))
            return true;
        MyStationClass station;
        // The row is the station's offset in the project, which holds because the box was filled
        // from getListStationName after a clear. A failed lookup is logged, and the link's station
        // is left as it was.
        const int offset = ui->comboSation->currentIndex();
        if (m_project->getGlobalData().getStationByOffset(station, offset))
            m_link->setStation(station);
        else
            qDebug() << "Unable to find the station at offset" << offset;
        return true;
    }
    case QBaseLinkDefs::CMDIRSENDCODE:
    case QBaseLinkDefs::CMDIRDIM: {
        // A new record is made when the choice was edited and the stored one is not to be kept.
        // The id comes from the item data, since rows do not match emitter offsets. After
        // setOutputRecord the new record is no longer handled here.
        if (edited({ui->comboBoxIRCode}) && !keepsStoredRecord(ui->comboBoxIRCode, QBaseParam::ParamKindLinkIr)) {
            auto* record = new QParamLinkIr();
            record->setLinkIdCode(ui->comboBoxIRCode->currentData().toInt());
            setOutputRecord(record);
        }
        // The pause box reaches far beyond 16 bits: bound it before the link caps it.
        if (edited({ui->spinBoxPauseBetween2Code}))
            m_link->setRiseTime(quint16(qMin(ui->spinBoxPauseBetween2Code->value(), 0xFFFF)));
        return true;
    }
    case QBaseLinkDefs::CMDUSSHUTUP:
    case QBaseLinkDefs::CMDUSSHUTDOWN:
    case QBaseLinkDefs::CMDFCTUSSHUT:
    case QBaseLinkDefs::CMDPULSEUP:
    case QBaseLinkDefs::CMDPULSEDOWN: {
        // Times have a resolution of 10 ms. A stored record of no pulse shows
        // the defaults and stores them; any other keeps what was not edited.
        const bool empty = m_link->getData1() == 0 && m_link->getData2() == 0;
        const bool pulseEdited = empty || edited({ui->spinBoxPulseRaise});
        const bool pauseEdited = empty || edited({ui->spinBoxPulsePause});
        const bool countEdited = empty || edited({ui->spinBoxPulseNumber});
        // Returning here keeps a total that is not a whole number of pulses, such as 350 with 20 +
        // 80. Writing it back from the boxes would shorten it to 300.
        if (!pulseEdited && !pauseEdited && !countEdited)
            return true;
        // Worked out from the old bytes, so it has to come before setData1 and setData2. The empty
        // case is excluded because its divisor would be 0.
        const int storedCount = empty ? 0 : m_link->getRiseTime() / (m_link->getData1() + m_link->getData2());
        // Milliseconds are cut down to steps of 10, so 205 is stored as 20. A part that was not
        // edited is taken from the link and not from its box, which may show a clipped value.
        const quint8 pulse = pulseEdited ? quint8(ui->spinBoxPulseRaise->value() / 10) : m_link->getData1();
        const quint8 pause = pauseEdited ? quint8(ui->spinBoxPulsePause->value() / 10) : m_link->getData2();
        const int count = countEdited ? ui->spinBoxPulseNumber->value() : storedCount;
        m_link->setData1(pulse);
        m_link->setData2(pause);
        // The total is rebuilt whenever one part changes. Starting from 20, 80 and 350, a pulse
        // edited to 300 ms gives 30, keeps the pause of 80 and the count of 3, and stores 330.
        m_link->setRiseTime(quint16(count * (pulse + pause)));
        return true;
    }
    case QBaseLinkDefs::CMDSETORDER:
    case QBaseLinkDefs::CMDSETMODETEMP:
    case QBaseLinkDefs::CMDSETMODEREGUL: {
        // The three temperature commands share one link type, so a single cast serves them. A link
        // of another type cannot hold these values and the save is refused.
        auto* temperature = dynamic_cast<MyBaseLinkTemperature*>(m_link);
        if (!temperature) {
            qWarning() << "myLink is not a QLinkIoTemperatureZone";
            return false;
        }
        if (command == QBaseLinkDefs::CMDSETORDER) {
            // The four setpoint fields are independent; changing the cooling value does not
            // rewrite the heating one, nor either flag.
            if (edited({ui->checkBoxSetpointValueCool}))
                temperature->setSetpointIsCold(ui->checkBoxSetpointValueCool->isChecked());
            if (edited({ui->checkBoxSetpointValueHeat}))
                temperature->setSetpointIsHeat(ui->checkBoxSetpointValueHeat->isChecked());
            if (edited({ui->doubleSpinBoxCool}))
                temperature->setSetpointCold(ui->doubleSpinBoxCool->value());
            if (edited({ui->doubleSpinBoxHeat}))
                temperature->setSetpointHeat(ui->doubleSpinBoxHeat->value());
        } else if (command == QBaseLinkDefs::CMDSETMODETEMP) {
            if (!edited({ui->radioButtonAbsence, ui->radioButtonAutomatic, ui->radioButtonComfort,
                         ui->radioButtonFrost}))
                return true;
            // The initial value stands for the frost button, which has no test of its own below.
            // It is also what gets stored if none of the buttons is checked.
            MyZvEnum::ModeTemperature mode = MyZvEnum::ModeFrost;
            if (ui->radioButtonAbsence->isChecked())
                mode = MyZvEnum::ModeAbsence;
            else if (ui->radioButtonAutomatic->isChecked())
                mode = MyZvEnum::ModeAuto;
            else if (ui->radioButtonComfort->isChecked())
                mode = MyZvEnum::ModeComfort;
            temperature->setModeTemperature(mode);
        } else {
            if (!edited({ui->radioButtonOff, ui->radioButtonMixed, ui->radioButtonHeating, ui->radioButtonCooling,
                         ui->radioButtonAutoHvac, ui->radioButtonDry, ui->radioButtonFan}))
                return true;
            // As with the frost mode above, "off" is the starting value and its button is not
            // tested. A new mode needs its button both in the edit check and in this chain.
            MyZvEnum::ModeRegulation mode = MyZvEnum::ModeOff;
            if (ui->radioButtonMixed->isChecked())
                mode = MyZvEnum::ModeMix;
            else if (ui->radioButtonHeating->isChecked())
                mode = MyZvEnum::ModeHeat;
            else if (ui->radioButtonCooling->isChecked())
                mode = MyZvEnum::ModeCool;
            else if (ui->radioButtonAutoHvac->isChecked())
                mode = MyZvEnum::ModeAutoHvac;
            else if (ui->radioButtonDry->isChecked())
                mode = MyZvEnum::ModeDry;
            else if (ui->radioButtonFan->isChecked())
                mode = MyZvEnum::ModeFan;
            temperature->setModeRegulation(mode);
        }
        return true;
    }
    case QBaseLinkDefs::CMDFANMODE:
        // This command has no widget to read: choosing it is the whole setting.
        m_link->setFanModeAuto(true);
        return true;
    case QBaseLinkDefs::CMDCLIGNO:
        // Labels are turned back into 50 ms steps. Each box is saved by itself, so a stored
        // duration without a label survives when just the other one changes.
        if (edited({ui->comboBoxPeriod}))
            m_link->setData1(quint8(m_blinkingMap.value(ui->comboBoxPeriod->currentText(), 0)));
        if (edited({ui->comboBoxTimeRaise}))
            m_link->setData2(quint8(m_blinkingMap.value(ui->comboBoxTimeRaise->currentText(), 0)));
        return true;
    case QBaseLinkDefs::CMDFUNCTION: {
        // Comes before the index check, because a stored function that is not in the list shows as
        // -1 and would otherwise be refused.
        if (keepsStoredFunction())
            return true;
        const int index = m_comboFunction->currentIndex();
        if (index < 0 || index >= m_functions.size())
            return false;
        // The id is stored on analog links; for other link types the choice is accepted without
        // being written here.
        if (auto* analog = dynamic_cast<QLinkAnalogIo*>(m_link))
            analog->setFunctionId(m_functions.at(index)->getId());
        return true;
    }
    case QBaseLinkDefs::CMDSTARTCAMERA: {
        if (!keepsStoredRecord(ui->comboBoxSelectCamera, QBaseParam::ParamKindLinkCamera)) {
            // The item data is the position in m_cameras given by fillCameraChoice. It is checked
            // against the list before use, and the record is created after the check, so a refusal
            // leaves nothing to free.
            const int position = ui->comboBoxSelectCamera->currentData().toInt();
            if (position < 0 || position >= m_cameras.size())
                return false;
            auto* record = new QParamLinkCamera();
            record->setCamera(m_cameras.at(position));
            setOutputRecord(record);
        }
        // Saved apart from the camera, so the time can change while the record is kept.
        // loadOutputCommand fills this box from getTimeTempo, so setter and getter must refer to
        // the same value.
        if (edited({ui->timeEditTimeDisconnectCam}))
            m_link->setDisconnectCamTime(timeToSeconds(ui->timeEditTimeDisconnectCam));
        return true;
    }
    case QBaseLinkDefs::CMDSETCOLOR: {
        // A link without a colour record stores the colour shown (red at first).
        const QBaseParam* stored = m_link->getParamLink();
        // Both conditions are needed: a matching record with an untouched widget stays, while a
        // link with no record, or one of another kind, gets the colour shown even without an edit.
        if (stored && stored->getParamType() == QBaseParam::ParamKindLinkXpolu && !edited({ui->colorShapeSelect}))
            return true;
        auto* record = new QParamLinkXpolu();
        record->setSelectedColor(ui->colorShapeSelect->getColor());
        setOutputRecord(record);
        return true;
    }
    default:
        return true;
    }
}

// Stores the chosen text as the link's record. A missing output or module is logged and does not
// block the OK, with the stored text left alone; an output that cannot take text refuses the save.
bool link_form::saveTextOutput()
{
    const QString text = ui->comboBoxHandleOfText->currentText();
    if (!m_outputIo) {
        qDebug() << "error with Output Io";
        return true;
    }
    if (!m_outputIo->getModule()) {
        qDebug() << "output module not found";
        return true;
    }
    auto* textOutput = dynamic_cast<QTextOutputIo*>(m_outputIo);
    if (!textOutput)
        return false;
    // The same text keeps its record, and the text table stays as it is.
    auto* stored = dynamic_cast<MyParamLinkText*>(m_link->getParamLink());
    // Compared by content rather than through edited(), so choosing another text and then going
    // back to the first creates no new record.
    if (stored && stored->getText() == text)
        return true;
    setOutputRecord(newTextRecord(text, textOutput));
    return true;
}

// The amplifier is looked up before the edit check, so a link without one is refused even when the
// selection was not touched.
bool link_form::saveSourceSelection()
{
    QAmpliModule* amplifier = sourceSelectionAmplifier();
    if (!amplifier)
        return false;
    if (!edited({ui->comboSation}))
        return true;
    // The offset is looked up by the label and not by the row, so the order of the box has no
    // influence on what is stored.
    m_link->setData1(quint8(amplifier->getParamConst().getAuxOffset(ui->comboSation->currentText())));
    return true;
}

// Splits the DMX commands into three families: colour cycles hold just a time, switching and
// dimming use the mask on the link, and value commands need a record with its own mask. Within
// each, the output type decides which widgets and bit layout apply. saveDmxCommand follows the
// same split.
bool link_form::loadDmxCommand(QBaseLinkDefs::EnumCommand command)
{
    const bool luxa02 = isLuxa02output();
    // Computed so that at most one of the two flags is true. Both kinds share the Luxa02 widgets
    // but lay out their mask bits differently, so the branches must not be merged.
    const bool rgbw = !luxa02 && isRgbwoutput();
    const int dmxType = m_dmxIo ? m_dmxIo->getDmxType() : -1;
    if (command == QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF || command == QBaseLinkDefs::CMDCOLORCYCLEONOFF) {
        const QTime cycle = secondsToTime(m_link->getRiseTime());
        // The same choice of edit as in saveDmxCommand. Filling one and reading the other would
        // lose the user's change.
        if (command == QBaseLinkDefs::CMDCOLORCYCLEONOFF || luxa02)
            ui->teTempoCycleLuxa02->setTime(cycle);
        else
            ui->teTempoCycle->setTime(cycle);
        return true;
    }
    // Whatever is left after the cycles and the three value commands uses the link's own mask, and
    // no record is needed.
    if (command != QBaseLinkDefs::CMDDMXVALDIM && command != QBaseLinkDefs::CMDDMXVALDIMOFF && command != QBaseLinkDefs::CMDDMXTEMPOVAL) {
        const quint8 mask = m_link->getDmxMask();
        if (luxa02) {
            if (dmxType == MyZvEnum::DMX_TYPE_RGBW) {
                // RGB covers the three low bits and white is the fourth: 0x08 checks white alone,
                // 0x0F both. An empty mask shows as RGB, so that the user does not start with
                // nothing selected.
                ui->cbLuxa02RgbChannel->setChecked((mask & 0x07) != 0 || mask == 0);
                ui->cbLuxa02WhiteChannel->setChecked((mask & 0x08) != 0);
            } else if (dmxType == MyZvEnum::DMX_TYPE_RGBWI) {
                // This type marks its colour with a bit of its own, 0x10, instead of the three low
                // bits; saveDmxCommand writes it the same way.
                ui->cbLuxa02WhiteChannel->setChecked((mask & 0x08) != 0);
                ui->cbLuxa02RgbChannel->setChecked((mask & 0x10) != 0);
            }
        } else if (rgbw) {
            // Here the bits number the two choices and not channels: 0x01 is colour and 0x02 is
            // white.
            ui->cbLuxa02RgbChannel->setChecked((mask & 0x01) != 0);
            ui->cbLuxa02WhiteChannel->setChecked((mask & 0x02) != 0);
        } else {
            for (int i = 0; i < 8; ++i)
                getDmxCheckBox(i)->setChecked((mask & (1 << i)) != 0);
        }
        return true;
    }

    // The value commands cannot be shown without their levels, so a missing record or one of
    // another kind ends the load.
    QBaseParam* param = m_link->getParamLink();
    if (!param) {
        qDebug() << "Error param dmx not found";
        return false;
    }
    if (param->getParamType() != QBaseParam::ParamKindLinkDmx) {
        qDebug() << "Error  parameters is not dmx parameters";
        return false;
    }
    auto* record = dynamic_cast<QParamLinkDmx*>(param);
    if (!record) {
        qWarning() << "Unable to convert QBaseParam to QParamLinkDmx";
        return false;
    }
    // This is the record's mask, which is separate from the link's mask used above.
    const quint8 mask = record->getDmxMask();
    const bool timed = command == QBaseLinkDefs::CMDDMXTEMPOVAL;
    const auto showColor = [&]() {
        ui->cbColor->setChecked(true);
        ui->csLuxa02Color->setColor(
            QColor(record->getChannelValue(0), record->getChannelValue(1), record->getChannelValue(2), 255));
    };
    // Bit and channel are separate arguments because the layouts differ: for an RGBW group, white
    // is bit 1 but channel 3. When the bit is off, the level box is disabled so that it does not
    // look active.
    const auto loadValue = [&](QCheckBox* box, QSpinBox* spin, int bit, int channel) {
        if (mask & (1 << bit)) {
            box->setChecked(true);
            showNumber(spin, record->getChannelValue(channel));
        } else {
            spin->setEnabled(false);
        }
    };
    if (luxa02 || rgbw) {
        if (luxa02) {
            if (!m_dmxIo) {
                qWarning() << "DmxIo not found";
                return false;
            }
            switch (dmxType) {
            // A single channel has just one level, so it is shown directly without looking at the
            // mask.
            case MyZvEnum::DMX_TYPE_CHANNEL:
                showNumber(ui->spRgbValue, record->getChannelValue(0));
                break;
            case MyZvEnum::DMX_TYPE_RGBW:
            case MyZvEnum::DMX_TYPE_RGBWI:
                // Colour is one choice for three channels, so all three bits must be set; 0x03
                // does not count as a colour.
                if ((mask & 0x07) == 0x07)
                    showColor();
                loadValue(ui->cbWhiteChannel, ui->spWhiteValue, 3, 3);
                loadValue(ui->cbRgbValue, ui->spRgbValue, 4, 4);
                break;
            case MyZvEnum::DMX_TYPE_RGB:
            case MyZvEnum::DMX_TYPE_RGBI:
                if ((mask & 0x07) == 0x07)
                    showColor();
                // Without a white channel the extra value moves down to bit 3 and channel 3, where
                // the types above keep white. saveDmxValueRecord uses the same positions.
                loadValue(ui->cbRgbValue, ui->spRgbValue, 3, 3);
                break;
            default:
                break;
            }
            // A timer without a stored colour gets its colour button disabled. The types excluded
            // here have no colour choice to disable.
            if (timed && dmxType != MyZvEnum::DMX_TYPE_CHANNEL && dmxType != MyZvEnum::DMX_TYPE_UNKNOWN
                && dmxType != MyZvEnum::DMX_TYPE_MULTICHANNEL && (mask & 0x07) != 0x07)
                ui->pbColorLuxa02->setEnabled(false);
        } else {
            // In this layout one bit stands for the whole colour: 0x06 means colour and white,
            // with the separate value off. The levels are still in channels 3 and 4.
            if (mask & 0x04)
                showColor();
            loadValue(ui->cbWhiteChannel, ui->spWhiteValue, 1, 3);
            loadValue(ui->cbRgbValue, ui->spRgbValue, 0, 4);
            if (timed && !(mask & 0x04))
                ui->pbColorLuxa02->setEnabled(false);
        }
        showSeconds(ui->teRgbRiseTime, m_link->getRiseTime());
        if (timed) {
            showSeconds(ui->teTempoTimeLuxa02, m_link->getTimeTempo());
            checkNewPress(m_link->getModeTempo(), ui->rbNewPressReloadLuxa02, ui->rbNewPressExecLuxa02,
                          ui->rbNewPressNoActionLuxa02);
            if (m_link->getInvertedTempo())
                ui->rbStartTempoOffLuxa02->setChecked(true);
            else
                ui->rbStartTempoOnLuxa02->setChecked(true);
        }
        return true;
    }
    // Each of the eight rows is filled, hidden ones included. Unchecked rows get their level too,
    // because the record stores levels apart from the mask.
    for (int i = 0; i < 8; ++i) {
        getDmxCheckBox(i)->setChecked((mask & (1 << i)) != 0);
        showNumber(getDmxSpinBox(i), record->getChannelValue(i));
    }
    showSeconds(ui->teTempoRiseTimeDmx, m_link->getRiseTime());
    if (timed) {
        showSeconds(ui->teTempoTimeDmx, m_link->getTimeTempo());
        checkNewPress(m_link->getModeTempo(), ui->rbNewPressReloadDmx, ui->rbNewPressExecDmx, ui->rbNewPressNoActionDmx);
        if (m_link->getInvertedTempo())
            ui->rbStartTempoOffDmx->setChecked(true);
        else
            ui->rbStartTempoOnDmx->setChecked(true);
    }
    return true;
}

// Picks widgets by the same rules as loadDmxCommand. Cycles write a time, value commands go
// through saveDmxValueRecord, and the remaining commands rebuild the link's mask at the end.
bool link_form::saveDmxCommand(QBaseLinkDefs::EnumCommand command)
{
    const bool luxa02 = isLuxa02output();
    const bool rgbw = !luxa02 && isRgbwoutput();
    if (command == QBaseLinkDefs::CMDCOLORCYCLEONOFF) {
        if (edited({ui->teTempoCycleLuxa02}))
            m_link->setRiseTime(timeToSeconds(ui->teTempoCycleLuxa02));
        return true;
    }
    if (command == QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF) {
        if (luxa02) {
            // The missing io is just logged here, because a cycle time can be stored without
            // knowing the channel type.
            if (!m_dmxIo)
                qWarning() << "DmxIo not found";
            if (edited({ui->teTempoCycleLuxa02}))
                m_link->setRiseTime(timeToSeconds(ui->teTempoCycleLuxa02));
            return true;
        }
        return saveColorCycle();
    }
    // The argument makes an output with generic rows refuse an empty selection. The timer command
    // below passes false and accepts one.
    if (command == QBaseLinkDefs::CMDDMXVALDIM || command == QBaseLinkDefs::CMDDMXVALDIMOFF)
        return saveDmxValueRecord(true);
    if (command == QBaseLinkDefs::CMDDMXTEMPOVAL) {
        // The record goes first: if it is refused, the timer fields of the link have not been
        // changed yet.
        if (!saveDmxValueRecord(false))
            return false;
        // RGBW groups use the Luxa02 widgets, so both kinds take the first set. The pointers let
        // one block of code serve both tabs.
        const bool lux = luxa02 || rgbw;
        QTimeEdit* time = lux ? ui->teTempoTimeLuxa02 : ui->teTempoTimeDmx;
        QRadioButton* startOn = lux ? ui->rbStartTempoOnLuxa02 : ui->rbStartTempoOnDmx;
        QRadioButton* startOff = lux ? ui->rbStartTempoOffLuxa02 : ui->rbStartTempoOffDmx;
        QWidget* group = lux ? ui->gbNewPressLuxa02 : ui->gbNewPressDmx;
        QRadioButton* noAction = lux ? ui->rbNewPressNoActionLuxa02 : ui->rbNewPressNoActionDmx;
        QRadioButton* reload = lux ? ui->rbNewPressReloadLuxa02 : ui->rbNewPressReloadDmx;
        QRadioButton* exec = lux ? ui->rbNewPressExecLuxa02 : ui->rbNewPressExecDmx;
        if (edited({time}))
            m_link->setTimeTempo(timeToSeconds(time));
        if (edited({startOn, startOff}))
            m_link->setInvertedTempo(!startOn->isChecked());
        const int mode = newPressMode(group, noAction, reload, exec);
        // The same rule as for the ordinary timer: a hidden group stores "no action" unasked, a
        // shown one just when edited.
        if (mode >= 0 && (group->isHidden() || edited({noAction, reload, exec})))
            m_link->setModeTempo(QBaseLink::EnumModeTempo(mode));
        return true;
    }

    // Switching and dimming commands: the link's own channel mask, kept as
    // stored (channels the output no longer shows included) until edited.
    QList<const QWidget*> maskField = {ui->cbLuxa02RgbChannel, ui->cbLuxa02WhiteChannel};
    for (int i = 0; i < 8; ++i)
        maskField.append(getDmxCheckBox(i));
    // Once something was edited, the mask is rebuilt from the rows on display. With four rows
    // shown and 0x61 stored, an untouched OK keeps 0x61, while checking row 1 gives 0x03, without
    // the two hidden channels.
    if (!edited(maskField))
        return true;
    const bool colour = ui->cbLuxa02RgbChannel->isChecked();
    const bool white = ui->cbLuxa02WhiteChannel->isChecked();
    quint8 mask = 0;
    if (luxa02) {
        if (!m_dmxIo) {
            qWarning() << "refused after the checks:" << "The output is not from a XLUXA02 module.";
            return false;
        }
        const int type = m_dmxIo->getDmxType();
        if (type == MyZvEnum::DMX_TYPE_RGBW || type == MyZvEnum::DMX_TYPE_RGBWI) {
            if (!colour && !white) {
                qWarning() << "refused after the checks:" << "Select RGB or white channel";
                return false;
            }
            // The bits have to match what loadDmxCommand tests. With both boxes checked, RGBW
            // gives 0x0F and RGBWI gives 0x18.
            if (colour)
                mask |= type == MyZvEnum::DMX_TYPE_RGBW ? 0x07 : 0x10;
            if (white)
                mask |= 0x08;
        } else if (type == MyZvEnum::DMX_TYPE_RGB) {
            // Types without a colour or white choice get a fixed mask, whatever the boxes say. A
            // type with no branch here ends with a mask of 0.
            mask = 0x07;
        } else if (type == MyZvEnum::DMX_TYPE_RGBI) {
            mask = 0x08;
        } else if (type == MyZvEnum::DMX_TYPE_CHANNEL) {
            mask = 0x01;
        }
    } else if (rgbw) {
        if (!colour && !white) {
            qWarning() << "refused after the checks:" << "Select RGB or white channel";
            return false;
        }
        mask = quint8((colour ? 0x01 : 0) | (white ? 0x02 : 0));
    } else {
        for (int i = 0; i < 8; ++i) {
            QAbstractButton* box = getDmxCheckBox(i);
            // Hidden rows are skipped because a box can still be checked from the load while its
            // channel is not offered.
            if (!box->isHidden() && box->isChecked())
                mask |= quint8(1 << i);
        }
    }
    m_link->setDmxMask(mask);
    return true;
}

// Builds a complete record from the widgets and then decides whether to use it. If no record field
// was edited, the stored record stays and the new one is dropped, yet the checks still run and an
// edited rise time is still saved.
bool link_form::saveDmxValueRecord(bool refuseWithoutChannel)
{
    const bool luxa02 = isLuxa02output();
    const bool rgbw = !luxa02 && isRgbwoutput();
    const bool colour = ui->cbColor->isChecked();
    const bool white = ui->cbWhiteChannel->isChecked();
    const bool value = ui->cbRgbValue->isChecked();
    const QColor rgb = ui->csLuxa02Color->getColor();
    // The widgets of both layouts are listed together, so this one check serves each kind of
    // output. A widget that feeds the record has to be added here, or changing it alone would not
    // be saved.
    QList<const QWidget*> recordField = {ui->cbColor,    ui->cbWhiteChannel, ui->cbRgbValue,
                                         ui->spRgbValue, ui->spWhiteValue,   ui->csLuxa02Color};
    for (int i = 0; i < 8; ++i)
        recordField << getDmxCheckBox(i) << getDmxSpinBox(i);
    const QBaseParam* stored = m_link->getParamLink();
    const bool keepRecord = stored && stored->getParamType() == QBaseParam::ParamKindLinkDmx && !edited(recordField);
    // Owned by this function until setOutputRecord is called. Each return before that has to
    // delete it, and a new early return must do the same.
    auto* record = new QParamLinkDmx();
    quint8 mask = 0;
    // The colour levels go to channels 0 to 2 in both layouts, but the mask bits differ: 0x07 for
    // Luxa02 and 0x04 for an RGBW group.
    const auto setColour = [&](quint8 bits) {
        mask |= bits;
        record->setChannelValue(0, quint8(rgb.red()));
        record->setChannelValue(1, quint8(rgb.green()));
        record->setChannelValue(2, quint8(rgb.blue()));
    };
    const auto setChannel = [&](int bit, int channel, const QSpinBox* spin) {
        mask |= quint8(1 << bit);
        record->setChannelValue(channel, quint8(spin->value()));
    };
    bool withRecord = true;
    if (luxa02) {
        if (!m_dmxIo) {
            delete record;
            qWarning() << "refused after the checks:" << "The output is not from a XLUXA02 module.";
            return false;
        }
        // For a Luxa02 output an empty selection is refused for timers as well;
        // refuseWithoutChannel concerns the generic rows.
        if (!colour && !white && !value) {
            delete record;
            qWarning() << "refused after the checks:" << "Please select a DMX channel";
            return false;
        }
        switch (m_dmxIo->getDmxType()) {
        case MyZvEnum::DMX_TYPE_RGB:
        case MyZvEnum::DMX_TYPE_RGBI:
            if (colour)
                setColour(0x07);
            if (value)
                setChannel(3, 3, ui->spRgbValue);
            break;
        case MyZvEnum::DMX_TYPE_RGBW:
        case MyZvEnum::DMX_TYPE_RGBWI:
            if (colour)
                setColour(0x07);
            // White and the extra value take bits 3 and 4. With colour, white and value all
            // checked, the mask is 0x1F.
            if (white)
                setChannel(3, 3, ui->spWhiteValue);
            if (value)
                setChannel(4, 4, ui->spRgbValue);
            break;
        case MyZvEnum::DMX_TYPE_CHANNEL:
            if (value)
                setChannel(0, 0, ui->spRgbValue);
            break;
        default:
            // Types without a layout here keep the link's current record, while the rise time
            // below can still be saved.
            withRecord = false;
            break;
        }
        if (edited({ui->teRgbRiseTime}))
            m_link->setRiseTime(timeToSeconds(ui->teRgbRiseTime));
    } else if (rgbw) {
        // Colour and white together give 0x06, the layout that loadDmxCommand decodes for this
        // kind of output.
        if (colour)
            setColour(0x04);
        if (white)
            setChannel(1, 3, ui->spWhiteValue);
        if (value)
            setChannel(0, 4, ui->spRgbValue);
        if (edited({ui->teRgbRiseTime}))
            m_link->setRiseTime(timeToSeconds(ui->teRgbRiseTime));
    } else {
        if (refuseWithoutChannel && !dmxChannelSelected()) {
            delete record;
            qWarning() << "refused after the checks:" << "Please select a least one DMX channel";
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            QAbstractButton* box = getDmxCheckBox(i);
            if (box->isHidden()) {
                // A hidden row is stored as 0 with its bit clear. A shown but unchecked row keeps
                // its level, so it is still there when the link is opened again.
                record->setChannelValue(i, 0);
                continue;
            }
            record->setChannelValue(i, quint8(getDmxSpinBox(i)->value()));
            if (box->isChecked())
                mask |= quint8(1 << i);
        }
        if (edited({ui->teTempoRiseTimeDmx}))
            m_link->setRiseTime(timeToSeconds(ui->teTempoRiseTimeDmx));
    }
    // Placed after the rise time is written, so a changed time is stored even when the record is
    // kept.
    if (!withRecord || keepRecord) {
        delete record;
        return true;
    }
    record->setDmxMask(mask);
    setOutputRecord(record);
    return true;
}

// Refuses when no DMX io can be found or when that io does not allow colour cycles. Both checks
// come before the edit check, so they also apply to an untouched OK.
bool link_form::saveColorCycle()
{
    QDmxIo* dmx = colourCycleDmxIo("getOutputIo is not a QDmxIo");
    if (!dmx)
        return false;
    if (!dmx->isColorCycleAllowed()) {
        qWarning() << "refused after the checks: color cycle not allowed";
        return false;
    }
    if (edited({ui->teTempoCycle}))
        m_link->setRiseTime(timeToSeconds(ui->teTempoCycle));
    return true;
}
