// The checks run on OK before anything is written: every refusal of the save
// is asked here first, so a refused OK leaves the link, its input and the
// project exactly as they were, and the save that follows cannot refuse.

#include "app/links/linkform.h"

#include "ui_linkform.h"

#include "core/audio/mystationclass.h"
#include "core/foundation/myzvenum.h"
#include "core/io/mybasetextio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtextoutputio.h"
#include "core/links/mybaselinktemperature.h"
#include "core/links/mylinkeditorchecks.h"
#include "core/links/qbaselink.h"
#include "core/links/qlinkanalogio.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qmemoobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/qbaseparam.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinkstation.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QRadioButton>

// Runs the checks from the input to the output and stops at the first refusal, so the later
// questions are not asked. The command is judged in two steps: first whether the editor can store
// it at all, then in checkOutputCommand whether this output and the widgets fit it.
bool link_form::checkLinkIntegrity()
{
    if (!checkInputSide())
        return false;

    // Only an I/O output needs m_outputIo here. Memos, zones, variables and notifications go on
    // without it, so the command checks below test the pointer themselves wherever they use it.
    const int outputKind = m_link->getOutputObjectType();
    if (outputKind == QBaseLink::LinkObjIo && !m_outputIo) {
        qDebug() << " Output QbaseIo * not found";
        return false;
    }
    // The command that will be stored is checked, not m_currentAction: an analogue input in
    // function mode stores CMDFUNCTION whatever the action list shows.
    const QBaseLinkDefs::EnumCommand command = commandToSave();
    if (isCommandNotInList(command)) {
        qDebug() << "[ERROR] action not in list " << int(command);
        // None chosen: the stored one is not offered for this output.
        showWarning(MyLinkEditorChecks::notOfferedText(command == 0 ? int(m_storedCommand) : int(command)));
        return false;
    }
    if (isCommandNotYetHandled(command)) {
        qDebug() << "[ERROR] action not yet handled" << int(command);
        // Never a silent no-op: the user learns why OK does nothing.
        showWarning(MyLinkEditorChecks::notYetHandledText(command));
        return false;
    }
    return checkOutputCommand(command);
}

// Sorts the input by kind, then by I/O type, and asks only what that type needs. The order
// matters: state-change and analogue types must leave before the switch, whose default accepts
// nothing but a QInputIo.
bool link_form::checkInputSide()
{
    switch (m_link->getInputObjectType()) {
    // Variables and system variables used as inputs also need m_inputIo, so they share the null
    // test below with real I/Os.
    case QBaseLink::LinkObjIo:
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys:
        break;
    // Clock and periodic inputs have no I/O behind them, so they must return before the m_inputIo
    // test, which would refuse them.
    case QBaseLink::LinkObjClock:
    case QBaseLink::LinkObjPeriodic:
        return true;
    default:
        qDebug() << "input type not handled";
        return true;
    }
    if (!m_inputIo) {
        qDebug() << "Input Io not found";
        return false;
    }
    const int type = m_inputIo->getQBaseIoType();
    if (isOnChangeInputType(type))
        return true;
    if (QBaseIoDefs::isAnalogSensorType(type)) {
        // The cast looks at the link's input record, not at the link. A null record fails it too,
        // so every analogue type except TypeIn10VIo must already carry a MyParamLinkEnv.
        if (type != QBaseIoDefs::TypeIn10VIo && !dynamic_cast<MyParamLinkEnv*>(m_link->getParamLinkInput())) {
            qWarning() << "Unable to convert myLink to QLinkAnalogIo";
            return false;
        }
        return true;
    }
    switch (type) {
    case QBaseIoDefs::TypeGestureIo: {
        if (!m_gestureList) {
            qWarning() << "Error: gesture combobox is null";
            return false;
        }
        bool ok = false;
        const quint8 code = m_gestureList->count() == 0 ? 0 : quint8(m_gestureList->currentData().toInt());
        // With nothing selected the index is -1, the validation is skipped and ok stays false. An
        // empty list therefore ends in the same warning as a code that validateGestureType
        // rejects, whatever the 0 computed above would mean.
        if (m_gestureList->currentIndex() >= 0)
            MyZvEnum::validateGestureType(code, &ok);
        if (!ok) {
            showWarning(tr("Please select a gesture"), m_gestureList);
            return false;
        }
        return true;
    }
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return false;
    case QBaseIoDefs::TypeStringInputIo: {
        QBaseModule* module = m_inputIo->getModule();
        if (!module) {
            qDebug() << "module not found";
            return false;
        }
        const int moduleType = module->getModuleType();
        // Text inputs are accepted from these three module types only; a further module type has
        // to be added here before its links can be saved.
        if (moduleType != QBaseModuleDefs::XLINO01 && moduleType != QBaseModuleDefs::XLINO02
            && moduleType != QBaseModuleDefs::XAKU02) {
            qDebug() << "Type module not handled in TypeStringInputIo saveAction";
            return false;
        }
        // A missing combo counts as an empty text and is refused below. The length is asked first,
        // and isTextTooLong shows its own box, so its refusal returns without a second message.
        const QString text = m_textList ? m_textList->currentText() : QString();
        if (isTextTooLong(text, m_textList))
            return false;
        if (text.isEmpty()) {
            showWarning(tr("Please select or write a text in text combo"), m_textList);
            return false;
        }
        return true;
    }
    case QBaseIoDefs::TypeIrIo:
        if (!dynamic_cast<QIrIo*>(m_inputIo)) {
            qWarning() << "linkIoInput is not a QIrIo";
            return false;
        }
        return true;
    case QBaseIoDefs::TypeMovIo:
        return true;
    case QBaseIoDefs::TypeAccessCtrlIo: {
        // A stored card the list does not show is kept as it is.
        if (keepsStoredAccessCard())
            return true;
        const QVariant data = m_accessCardList ? m_accessCardList->currentData() : QVariant();
        // Two different failures are caught: no list or no selection gives an invalid variant that
        // does not convert, while an entry holding a null card converts but fails the second test.
        if (!data.canConvert<QSharedPointer<MyCardAccessItem>>() || !data.value<QSharedPointer<MyCardAccessItem>>()) {
            showWarning(tr("Please select an access card"), m_accessCardList);
            return false;
        }
        return true;
    }
    default:
        if (!dynamic_cast<QInputIo*>(m_inputIo)) {
            qWarning() << "linkIoInput is not a QInputIo";
            return false;
        }
        return true;
    }
}

// Each case asks what its command needs from the output or the widgets. A command with no case of
// its own is accepted, unless it lies in the DMX range tested in the default branch.
bool link_form::checkOutputCommand(QBaseLinkDefs::EnumCommand command)
{
    const int outputKind = m_link->getOutputObjectType();
    // Returns false after the message so that callers can write the refusal as a single return
    // statement.
    const auto colourCycleRefused = [this]() {
        showCritical(tr("The color cycle is not allowed!%1Please check DMX channels!").arg(QStringLiteral("\n")));
        return false;
    };
    switch (command) {
    case QBaseLinkDefs::CMDVALDIM:
    case QBaseLinkDefs::CMDVALDIMOFF:
        if (outputKind != QBaseLink::LinkObjIo && outputKind != QBaseLink::LinkObjMemo
            && outputKind != QBaseLink::LinkObjVariable && outputKind != QBaseLink::LinkObjVarSys) {
            qDebug() << "ERROR: unexepected output type" << outputKind;
            return false;
        }
        return true;
    case QBaseLinkDefs::CMDINC:
    case QBaseLinkDefs::CMDDEC:
        if (outputKind == QBaseLink::LinkObjIo && !m_outputIo) {
            qDebug() << "Error output io not found";
            return false;
        }
        // Only a zone output needs the temperature link class; for the other output kinds this
        // cast is not asked.
        if (outputKind == QBaseLink::LinkObjZone && !dynamic_cast<QLinkIoTemperatureZone*>(m_link)) {
            qWarning() << "myLink is not a QLinkIoTemperatureZone";
            return false;
        }
        return true;
    case QBaseLinkDefs::CMDSENDSTR: {
        // A notification output is accepted before the text combo is read, so an empty combo does
        // not block it.
        if (outputKind == QBaseLink::LinkObjCloudNotif)
            return true;
        const QString text = ui->comboBoxHandleOfText->currentText();
        if (text.isEmpty()) {
            showWarning(tr("Please select or type a text in text combo"), ui->comboBoxHandleOfText);
            return false;
        }
        if (!m_outputIo || !m_outputIo->getModule()) {
            qDebug() << (m_outputIo ? "output module not found" : "error with Output Io");
            return true;
        }
        if (!dynamic_cast<QTextOutputIo*>(m_outputIo)) {
            qDebug() << "Error can't create texte output with Output Io";
            return false;
        }
        return !isTextTooLong(text, ui->comboBoxHandleOfText);
    }
    case QBaseLinkDefs::CMDSNDSRC:
        if (!sourceSelectionAmplifier()) {
            qDebug() << "Can't validate action for this link type";
            return false;
        }
        return true;
    case QBaseLinkDefs::CMDSNDFMSETSTAT: {
        // Must come before the lookup: a stored station that the combo cannot show leaves nothing
        // selected, and index -1 would then be used as the offset.
        if (keepsStoredRecord(ui->comboSation, QBaseParam::ParamKindLinkStation))
            return true;
        MyStationClass station;
        const int offset = ui->comboSation->currentIndex();
        // The combo index serves directly as the offset in the project's station list, so both
        // must keep the same order. The station fetched is dropped; only the success of the lookup
        // counts.
        if (!m_project->getGlobalData().getStationByOffset(station, offset)) {
            qDebug() << "Unable to find the station at offset" << offset;
            return false;
        }
        return true;
    }
    case QBaseLinkDefs::CMDSETORDER:
    case QBaseLinkDefs::CMDSETMODETEMP:
    case QBaseLinkDefs::CMDSETMODEREGUL:
        if (!dynamic_cast<QLinkIoTemperatureZone*>(m_link)) {
            qWarning() << "myLink is not a QLinkIoTemperatureZone";
            showCritical(tr("Unhandled link. Please contact support."));
            // The class of the link cannot change while the dialog is open, so another OK would
            // fail in the same way; the dialog is ended instead of waiting for a correction.
            scheduleEnd("reject");
            return false;
        }
        return true;
    case QBaseLinkDefs::CMDFUNCTION:
        // The order of the two operands matters: chosenFunctionPosition tells the user when
        // nothing is chosen, so it may be asked only once the stored function is known not to be
        // kept. The camera case below follows the same order.
        return keepsStoredFunction() || chosenFunctionPosition() >= 0;
    case QBaseLinkDefs::CMDSTARTCAMERA:
        if (keepsStoredRecord(ui->comboBoxSelectCamera, QBaseParam::ParamKindLinkCamera))
            return true;
        return chosenCameraPosition() >= 0;
    case QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF: {
        if (isLuxa02output()) {
            if (!m_dmxIo || m_dmxIo->getDmxType() == MyZvEnum::DMX_TYPE_CHANNEL)
                return colourCycleRefused();
            return true;
        }
        QDmxIo* dmx = colourCycleDmxIo("myLink->getOutputIo() is not a QDmxIo");
        // The warning has already been given by colourCycleDmxIo, so a null result is refused
        // without a further message.
        if (!dmx)
            return false;
        if (!dmx->isColorCycleAllowed())
            return colourCycleRefused();
        return true;
    }
    case QBaseLinkDefs::CMDCOLORCYCLEONOFF:
        // The null test must stay ahead of getDmxType. An output that is not a Luxa02 one is not
        // questioned for this command.
        if (isLuxa02output() && (!m_dmxIo || m_dmxIo->getDmxType() == MyZvEnum::DMX_TYPE_CHANNEL))
            return colourCycleRefused();
        return true;
    default:
        // Relies on the numeric order of the enum: a command placed between these two bounds is
        // checked as a DMX command unless it has its own case above, as CMDDMXCOLORCYCLEONOFF
        // does.
        if (command >= QBaseLinkDefs::CMDDMXONOFF && command <= QBaseLinkDefs::CMDDMXFCTDIMDOWN)
            return checkDmxCommand(command);
        return true;
    }
}

// Asks for a channel first, then splits the commands: those that send values check the value boxes
// and return, the others check the RGB and white boxes that make up the channel mask.
bool link_form::checkDmxCommand(QBaseLinkDefs::EnumCommand command)
{
    const bool luxa02 = isLuxa02output();
    // The Luxa02 test takes precedence, so the two flags are never true together and the branches
    // below can treat them as separate kinds of output.
    const bool rgbw = !luxa02 && isRgbwoutput();
    if (!luxa02) {
        QBaseIo* io = m_link->getOutputIo();
        // Applies to every command of the range, value commands included. A null I/O or one of
        // type TypeRgbwIo passes on to the later tests.
        if (io && io->getQBaseIoType() != QBaseIoDefs::TypeRgbwIo && !dmxChannelSelected()) {
            showWarning(tr("Please select a least one DMX channel"));
            return false;
        }
    }
    const bool valueCommand = command == QBaseLinkDefs::CMDDMXVALDIM || command == QBaseLinkDefs::CMDDMXVALDIMOFF
                              || command == QBaseLinkDefs::CMDDMXTEMPOVAL;
    // Has to stand before the choiceOfTwo expression, which reads m_dmxIo without a null test
    // whenever luxa02 is true.
    if (luxa02 && !m_dmxIo) {
        showWarning(tr("The output is not from a XLUXA02 module."));
        return false;
    }
    if (valueCommand) {
        if (luxa02 && !ui->cbColor->isChecked() && !ui->cbWhiteChannel->isChecked() && !ui->cbRgbValue->isChecked()) {
            showWarning(tr("Please select a DMX channel"));
            return false;
        }
        // Still needed after the first channel test, which is skipped when the link has no output
        // I/O: CMDDMXVALDIM with no channel ticked is then refused here, while CMDDMXTEMPOVAL
        // passes.
        if (!luxa02 && !rgbw && command != QBaseLinkDefs::CMDDMXTEMPOVAL && !dmxChannelSelected()) {
            showWarning(tr("Please select a least one DMX channel"));
            return false;
        }
        return true;
    }
    // Switching and dimming commands keep the channel mask in the link.
    const bool colour = ui->cbLuxa02RgbChannel->isChecked();
    const bool white = ui->cbLuxa02WhiteChannel->isChecked();
    // True where colour and white can be switched separately, so at least one box must be ticked.
    // A Luxa02 output of type DMX_TYPE_CHANNEL gives false and passes with both boxes clear.
    const bool choiceOfTwo = rgbw
                             || (luxa02
                                 && (m_dmxIo->getDmxType() == MyZvEnum::DMX_TYPE_RGBW
                                     || m_dmxIo->getDmxType() == MyZvEnum::DMX_TYPE_RGBWI));
    if (choiceOfTwo && !colour && !white) {
        showWarning(tr("Select RGB or white channel"), ui->cbLuxa02RgbChannel);
        return false;
    }
    return true;
}

// Only the Function choice replaces the command; Comparison, Kept and None all leave the one
// picked in the action list.
QBaseLinkDefs::EnumCommand link_form::commandToSave() const
{
    return analogChoice() == AnalogChoice::Function ? QBaseLinkDefs::CMDFUNCTION : m_currentAction;
}

link_form::AnalogChoice link_form::analogChoice() const
{
    // The "above" button stands for the whole comparison form: while it is null, no form was built
    // and the input has no such choice.
    if (!m_rbAbove)
        return AnalogChoice::None;
    for (const QRadioButton* button : {m_rbAbove, m_rbUnder, m_rbEqual, m_rbBetween}) {
        if (button && button->isChecked())
            return AnalogChoice::Comparison;
    }
    if (m_rbFunction && m_rbFunction->isChecked())
        return AnalogChoice::Function;
    // No comparison chosen: a link stored with one lost it (a function link),
    // a function link stays one, and a link stored with neither keeps its
    // command and type of action.
    const bool storedComparison =
        m_storedTypeAction >= QBaseLink::TA_VALUE_ABOVE && m_storedTypeAction <= QBaseLink::TA_VALUE_BETWEEN;
    // Example: a link opened with TA_VALUE_ABOVE whose buttons are now all clear gives Function,
    // so commandToSave returns CMDFUNCTION. One opened with TA_NONE and a command other than
    // CMDFUNCTION gives Kept.
    if (storedComparison || m_storedTypeAction == QBaseLink::TA_FUNCTION
        || m_storedCommand == QBaseLinkDefs::CMDFUNCTION)
        return AnalogChoice::Function;
    return AnalogChoice::Kept;
}

bool link_form::keepsStoredFunction() const
{
    // The flag is tested first because the combo is read without a null test: it may be set only
    // when m_comboFunction exists. Selecting a listed function raises the index to 0 or more and
    // ends the keeping.
    return m_storedFunctionUnlisted && m_comboFunction->currentIndex() < 0
           && commandToSave() == QBaseLinkDefs::CMDFUNCTION && dynamic_cast<const QLinkAnalogIo*>(m_link);
}

bool link_form::keepsStoredAccessCard() const
{
    // An empty UUID means that no card is stored, so there is nothing to keep and the user has to
    // select one.
    return m_accessCardList && m_accessCardList->currentIndex() < 0 && !m_link->getAccessCardUuid().isEmpty();
}

QAmpliModule* link_form::sourceSelectionAmplifier() const
{
    QBaseIo* io = nullptr;
    switch (m_link->getOutputObjectType()) {
    case QBaseLink::LinkObjIo:
        io = m_outputIo;
        if (!io)
            qDebug() << "Error link has no output io ";
        break;
    case QBaseLink::LinkObjMemo:
        // A memo is judged by its first item alone; an empty memo gives null, which makes
        // checkOutputCommand refuse the source selection.
        io = m_outputMemo && m_outputMemo->getItemCount() > 0 ? m_outputMemo->getItem(0) : nullptr;
        break;
    default:
        qDebug() << "output type: " << m_link->getOutputObjectType() << " not handeled";
        break;
    }
    // Null covers three cases alike: no I/O, an I/O without a module, and a module that is not an
    // amplifier.
    return io ? dynamic_cast<QAmpliModule*>(io->getModule()) : nullptr;
}

bool link_form::isCommandNotYetHandled(int command)
{
    // The rule sits in MyLinkEditorChecks beside the text shown for it, so the list and its
    // message can be changed together.
    return MyLinkEditorChecks::isCommandNotYetHandled(command);
}

// Asked before isCommandNotYetHandled in checkLinkIntegrity, so a command found by both gets the
// "not offered" text.
bool link_form::isCommandNotInList(int command)
{
    return MyLinkEditorChecks::isCommandNotInList(command);
}
