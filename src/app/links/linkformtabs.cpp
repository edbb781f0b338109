// The output side of the link editor: the tabs each command needs, rebuilt at
// every change of command, and the lists and small controllers on them.

#include "app/links/linkform.h"
#include "app/links/myanalogfunction.h"

#include "ui_linkform.h"

#include "core/io/myfanio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/links/mybaselinktemperature.h"
#include "core/links/mylinkeditortabs.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qmemoobj.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamsound.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "gui/widgets/qcolorshape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>

#include <memory>

namespace LinkFormTabsDetail {


// The commands a DALI broadcast cannot carry.
const QBaseLinkDefs::EnumCommand NoBroadcastCommands[] = {QBaseLinkDefs::CMDTEMPOVAL, QBaseLinkDefs::CMDFCTDIM, QBaseLinkDefs::CMDFCTDIMUP,
                                                          QBaseLinkDefs::CMDFCTDIMDOWN};

// DALI fade times: the item data is the fade-time code, the text seconds.
const char* const DaliRiseTimes[] = {"0.0", "0.7", "1.0",  "1.4",  "2.0",  "2.8",  "4.0",  "5.6",
                                     "8.0", "11.3", "16.0", "22.6", "32.0", "45.2", "64.0", "90.5"};

// One step of the blinking lists. m_blinkingMap stores counts of these steps, so 500ms is kept as
// 10. The entries in seconds use the factor 20, which holds for this step length and must change
// with it.
constexpr int BlinkingStepMs = 50;

// QTimeEdit pulls its current time into a new range, so this call can change what is shown: a time
// of 15 minutes becomes 10 minutes, one of 5 seconds becomes 30 seconds.
void limitCycle(QTimeEdit* edit)
{
    edit->setTimeRange(QTime(0, 0, 30), QTime(0, 10, 0));
}

// The edit holds a time of day that is used as a duration. Counting from midnight turns 0:02:30
// into 150 seconds.
int shownSeconds(const QTimeEdit* edit)
{
    return QTime(0, 0).secsTo(edit->time());
}

} // namespace LinkFormTabsDetail

using namespace LinkFormTabsDetail;

// Fills in the type that goes with the output kind; the other one keeps its default. The kind is
// read from the link but the io and memo come from the form's own pointers, and a null pointer
// leaves its type unset.
MyLinkEditorTabs::Output link_form::tabOutput() const
{
    MyLinkEditorTabs::Output output;
    output.kind = m_link->getOutputObjectType();
    if (output.kind == QBaseLink::LinkObjIo && m_outputIo)
        output.ioType = m_outputIo->getQBaseIoType();
    else if (output.kind == QBaseLink::LinkObjMemo && m_outputMemo)
        output.memoType = m_outputMemo->getMemoType();
    return output;
}

// Maps a page of the command table to its widget. There is no default label, so a compiler that
// checks enum switches can report a page added to the enum but forgotten here. Page::None gives
// null, and handleTabs tests for it before calling.
QWidget* link_form::pageWidget(MyLinkEditorTabs::Page page) const
{
    using Page = MyLinkEditorTabs::Page;
    switch (page) {
    case Page::Dimmer:
        return ui->tabDimmer;
    case Page::SpeedValue:
        return ui->tabVitesse;
    case Page::Value:
        return ui->tabValeur;
    case Page::Timer:
        return ui->tabTempo;
    case Page::Pulse:
        return ui->tabVolet;
    case Page::SpeedLoop:
        return ui->tabSpeedBoucle;
    case Page::Setpoint:
        return ui->tabConsigne;
    case Page::Text:
        return ui->tabTexte;
    case Page::Station:
        return ui->tabStation;
    case Page::Frequency:
        return ui->tabFreq;
    case Page::Ir:
        return ui->tabIr;
    case Page::Shutter:
        return ui->tabPulseVolet;
    case Page::Mode:
        return ui->tabMode;
    case Page::Blinking:
        return ui->tabCligno;
    case Page::Dmx:
        return ui->tabDmx;
    case Page::Luxa02:
        return ui->tabLuxa02;
    case Page::Camera:
        return ui->tabCam;
    case Page::Regulation:
        return ui->tabRegulation;
    case Page::Color:
        return ui->tabColor;
    case Page::None:
        break;
    }
    return nullptr;
}

// Rebuilds the tabs for a command. The table gives a page and a setup, the setup prepares the
// widgets, and the resulting step says how to end: AddPage adds the page, NoPage leaves it out but
// still runs checkAppui, and Stop skips both.
void link_form::handleTabs(QBaseLinkDefs::EnumCommand command)
{
    using MyLinkEditorTabs::Setup;
    // The old command has to be saved before it is overwritten. A second call with the same
    // command makes both members equal.
    m_previousAction = m_currentAction;
    m_currentAction = command;
    // Runs before the delay tab goes in, because that tab is inserted at the fixed index 3, and
    // the NoDelay setup looks for it at that same index.
    removeTabsAfterFixed();
    if (MyLinkEditorTabs::showsDelay(m_link->zv2_getInputType()))
        ui->tabLink->insertTab(3, ui->tabDelai, MyLinkEditorTabs::delayTitle());

    // Not const: handleDmxTabs replaces this entry with a more precise one, and the page added at
    // the end is taken from the replaced value.
    MyLinkEditorTabs::Tab tab = MyLinkEditorTabs::tabFor(command, tabOutput());
    TabStep step = TabStep::AddPage;
    switch (tab.setup) {
    case Setup::Plain:
        break;
    case Setup::NoDelay:
        // Takes out the tab standing at index 3, where the delay tab was just inserted.
        // QTabWidget::removeTab does not delete the page, so the same widget can be inserted again
        // at the next command.
        if (ui->tabLink->count() > 3)
            ui->tabLink->removeTab(3);
        break;
    case Setup::NotHandled:
        qDebug() << "not handled";
        break;
    // Both volume setups borrow the dimmer widgets. The enabled state is written in both
    // directions, so going from VolumeOff to Volume makes the value box usable again.
    case Setup::Volume:
    case Setup::VolumeOff:
        ui->labelDimmerValue->setText(tr("Volume"));
        ui->spinBoxDimmerValue->setEnabled(tab.setup == Setup::Volume);
        break;
    case Setup::Frequency: {
        // The box is loaded for 88.0 to 108.0, both ends included. A value outside, such as 87.5,
        // is reported if this is the command stored in the link. Under another command the
        // frequency is no setting of that command, so it is passed over and the box stays as it
        // is.
        const double frequency = m_link->getFrequency();
        if (frequency >= 88.0 && frequency <= 108.0)
            showDecimal(ui->doubleSpinBoxFreq, frequency);
        else if (command == m_storedCommand)
            noteUnshown(ui->doubleSpinBoxFreq, QString::number(frequency));
        break;
    }
    case Setup::Setpoint:
    case Setup::SetpointStep:
        step = handleSetpointTab(command);
        break;
    case Setup::Mode:
        step = handleModeTab();
        break;
    case Setup::Regulation:
        step = handleRegulationTab();
        break;
    case Setup::Source:
        step = handleSourceTab();
        break;
    case Setup::Station:
        handleStationTab();
        break;
    case Setup::Dmx:
        step = handleDmxTabs(command, tab);
        break;
    case Setup::Camera:
        ui->timeEditTimeDisconnectCam->hide();
        ui->lbDure_3->hide();
        ui->labelAutoDisconnectAfter->hide();
        break;
    }
    // The page is looked up here, after the setup has run, so that a tab entry changed by the DMX
    // setup is honoured.
    if (step == TabStep::AddPage && tab.page != MyLinkEditorTabs::Page::None)
        addPage(pageWidget(tab.page), MyLinkEditorTabs::title(tab));
    if (step != TabStep::Stop)
        checkAppui(m_currentAction);
}

// Serves both setpoint setups. CMDSETORDER shows and loads the two temperatures, while the other
// commands hide them and keep just the cold and heat check boxes. A link that is no
// MyBaseLinkTemperature returns Stop, so no page is added.
link_form::TabStep link_form::handleSetpointTab(QBaseLinkDefs::EnumCommand command)
{
    const bool setOrder = command == QBaseLinkDefs::CMDSETORDER;
    if (!m_link) {
        qWarning() << "myLink is null";
        if (setOrder)
            return TabStep::Stop;
        ui->doubleSpinBoxCool->hide();
        ui->doubleSpinBoxHeat->hide();
        return TabStep::AddPage;
    }
    auto* temperature = dynamic_cast<MyBaseLinkTemperature*>(m_link);
    if (!temperature) {
        qWarning() << "Unable to convert QBaseLink to MyBaseLinkTemperature";
        return TabStep::Stop;
    }
    // The widgets outlive a change of command, so visibility is set both ways; otherwise boxes
    // hidden by an earlier command would stay hidden for CMDSETORDER.
    ui->doubleSpinBoxCool->setVisible(setOrder);
    ui->doubleSpinBoxHeat->setVisible(setOrder);
    if (setOrder) {
        showDecimal(ui->doubleSpinBoxCool, temperature->getSetpointCold());
        showDecimal(ui->doubleSpinBoxHeat, temperature->getSetpointHeat());
    }
    ui->checkBoxSetpointValueCool->setChecked(temperature->getSetpointIsCold());
    ui->checkBoxSetpointValueHeat->setChecked(temperature->getSetpointIsHeat());
    return TabStep::AddPage;
}

// Checks the radio button of the stored mode. A mode without a button still gets the page, but its
// number is passed to noteUnshown, as the buttons alone cannot show it.
link_form::TabStep link_form::handleModeTab()
{
    if (!m_link) {
        qWarning() << "myLink is null";
        return TabStep::Stop;
    }
    auto* temperature = dynamic_cast<MyBaseLinkTemperature*>(m_link);
    if (!temperature) {
        qWarning() << "Unable to convert QBaseLink to MyBaseLinkTemperature";
        return TabStep::Stop;
    }
    switch (temperature->getModeTemperature()) {
    case MyZvEnum::ModeAbsence:
        ui->radioButtonAbsence->setChecked(true);
        break;
    case MyZvEnum::ModeAuto:
        ui->radioButtonAutomatic->setChecked(true);
        break;
    case MyZvEnum::ModeComfort:
        ui->radioButtonComfort->setChecked(true);
        break;
    case MyZvEnum::ModeFrost:
        ui->radioButtonFrost->setChecked(true);
        break;
    // Automatic is checked in place of the unknown mode, and the stored number is noted because
    // the button no longer tells what the link holds.
    case MyZvEnum::ModeTempUnknown:
        qWarning() << "mode temperature unknow";
        ui->radioButtonAutomatic->setChecked(true);
        noteUnshown(ui->tabMode, QString::number(int(temperature->getModeTemperature())));
        break;
    // No button is touched here: whichever was checked before stays checked, and the noted number
    // is the sole sign of the stored mode.
    default:
        noteUnshown(ui->tabMode, QString::number(int(temperature->getModeTemperature())));
        break;
    }
    return TabStep::AddPage;
}

// Works like handleModeTab, for the regulation mode. Three of the modes have hidden buttons, so
// after loading one of them no visible button may appear checked.
link_form::TabStep link_form::handleRegulationTab()
{
    if (!m_link) {
        qWarning() << "myLink is null";
        return TabStep::Stop;
    }
    auto* temperature = dynamic_cast<MyBaseLinkTemperature*>(m_link);
    if (!temperature) {
        qWarning() << "Unable to convert QBaseLink to QLinkIoTemperatureZone";
        return TabStep::Stop;
    }
    switch (temperature->getModeRegulation()) {
    case MyZvEnum::ModeOff:
        ui->radioButtonOff->setChecked(true);
        break;
    case MyZvEnum::ModeHeat:
        ui->radioButtonHeating->setChecked(true);
        break;
    case MyZvEnum::ModeCool:
        ui->radioButtonCooling->setChecked(true);
        break;
    case MyZvEnum::ModeMix:
        ui->radioButtonMixed->setChecked(true);
        break;
    // Heating is the replacement for an unknown regulation mode, with the stored number noted
    // beside it.
    case MyZvEnum::ModeRegulUnkown:
        qWarning() << "mode regulation unknow";
        ui->radioButtonHeating->setChecked(true);
        noteUnshown(ui->tabRegulation, QString::number(int(temperature->getModeRegulation())));
        break;
    case MyZvEnum::ModeAutoHvac:
        // Hidden buttons: checked so that saving keeps the mode.
        ui->radioButtonAutoHvac->setChecked(true);
        break;
    case MyZvEnum::ModeDry:
        ui->radioButtonDry->setChecked(true);
        break;
    case MyZvEnum::ModeFan:
        ui->radioButtonFan->setChecked(true);
        break;
    default:
        noteUnshown(ui->tabRegulation, QString::number(int(temperature->getModeRegulation())));
        break;
    }
    return TabStep::AddPage;
}

// Fills the source list from the amplifier module that owns the output. A memo is represented by
// its first item. A direct output without an io returns Stop, whereas an empty memo or an io of
// another module returns NoPage, so checkAppui still runs.
link_form::TabStep link_form::handleSourceTab()
{
    const int kind = m_link->getOutputObjectType();
    QBaseIo* io = nullptr;
    if (kind == QBaseLink::LinkObjIo) {
        io = m_link->getOutputIo();
        if (!io) {
            qDebug() << "No output io in link";
            return TabStep::Stop;
        }
    } else if (kind == QBaseLink::LinkObjMemo) {
        QMemoObj* memo = m_link->getOutputMemo();
        if (memo && memo->getItemCount() > 0)
            io = memo->getItem(0);
    } else {
        qDebug() << "output type: " << kind << " not handeled";
    }
    auto* amplifier = io ? dynamic_cast<QAmpliModule*>(io->getModule()) : nullptr;
    if (!amplifier) {
        qDebug() << "Source selection tab not handled for this io type";
        return TabStep::NoPage;
    }
    const QParamSound& sound = amplifier->getParamConst();
    ui->labelStation->setText(tr("Selection of source"));
    // The label and combo are shared with handleStationTab, so entries left by a station command
    // have to be cleared before the sources are added.
    ui->comboSation->clear();
    ui->comboSation->addItem(tr("Tuner"), -1);
    ui->comboSation->addItems(sound.getSourceList());
    ui->rbPlaylist->hide();
    ui->rbFavorites->hide();
    // The value 255 stands for the tuner, the entry put in at index 0. Other numbers are turned
    // into a source name and searched by text, since the entries from getSourceList carry no
    // number of their own.
    if (m_link->getData1() == 255)
        ui->comboSation->setCurrentIndex(0);
    else
        ui->comboSation->setCurrentIndex(ui->comboSation->findText(sound.getAuxName(m_link->getData1())));
    // findText returns -1 for a name that is not in the list, which leaves the combo without a
    // selection. The raw number is then noted so that it is not lost from view.
    if (ui->comboSation->currentIndex() < 0)
        noteUnshown(ui->comboSation, QString::number(m_link->getData1()));
    return TabStep::AddPage;
}

// Refills the combo shared with handleSourceTab with the project's stations. The link's station is
// found by its name with frequency, so both texts must be built the same way; a station absent
// from the list gives -1 and an empty selection.
void link_form::handleStationTab()
{
    ui->labelStation->setText(tr("Station"));
    ui->comboSation->clear();
    ui->comboSation->addItems(m_project->getGlobalData().getListStationNameWithFreq());
    if (auto* station = dynamic_cast<QParamLinkStation*>(m_link->getParamLink()))
        ui->comboSation->setCurrentIndex(ui->comboSation->findText(station->getStation().getNameWithFreq()));
    else
        qWarning() << "Unable to cast paramLink to QParamLinkStation";
}

// Reduces the colour page to one raw channel value from 0 to 255. The value's check box is ticked
// and locked because it is the one setting left, and the white and colour widgets are hidden.
void link_form::applyChannelLayout()
{
    ui->cbRgbValue->setChecked(true);
    ui->cbRgbValue->setEnabled(false);
    ui->cbRgbValue->setText(tr("Channel value"));
    ui->spRgbValue->setMaximum(255);
    ui->spRgbValue->setSuffix(QString());
    ui->cbWhiteChannel->hide();
    ui->cbColor->hide();
    ui->spWhiteValue->hide();
    ui->csLuxa02Color->hide();
    ui->pbColorLuxa02->hide();
}

// Sets up the DMX pages in three blocks: colour cycles, commands that carry values, then switching
// and dimming. Within them Luxa02, RGBW and other outputs are told apart. RGBW outputs reuse the
// widgets with Luxa02 in their names. The order matters, since the last block takes whatever
// command the first two did not return for.
link_form::TabStep link_form::handleDmxTabs(QBaseLinkDefs::EnumCommand command, MyLinkEditorTabs::Tab& tab)
{
    // This call comes first because it also sets m_dmxIo, which the lines below read. The RGBW
    // test runs after a negative answer, so the two flags are never both true.
    const bool luxa02 = isLuxa02output();
    const bool rgbw = !luxa02 && isRgbwoutput();
    const MyLinkEditorTabs::DmxOutput output = luxa02 ? MyLinkEditorTabs::DmxOutput::Luxa02
                                               : rgbw ? MyLinkEditorTabs::DmxOutput::Rgbw
                                                      : MyLinkEditorTabs::DmxOutput::Other;
    // Replaces the caller's entry now that the output is known. The type is passed as 0 when the
    // output is no Luxa02 or its io could not be cast.
    tab = MyLinkEditorTabs::dmxTab(command, output, luxa02 && m_dmxIo ? int(m_dmxIo->getDmxType()) : 0);
    const auto show = [](std::initializer_list<QWidget*> widgets, bool visible) {
        for (QWidget* widget : widgets)
            widget->setVisible(visible);
    };
    const bool cycle = command == QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF || command == QBaseLinkDefs::CMDCOLORCYCLEONOFF;
    if (cycle) {
        // CMDCOLORCYCLEONOFF uses the Luxa02 groups for whatever output the link has;
        // CMDDMXCOLORCYCLEONOFF does so for Luxa02 outputs and otherwise falls through to the
        // channel page.
        if (command == QBaseLinkDefs::CMDCOLORCYCLEONOFF || luxa02) {
            if (command == QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF && !m_dmxIo)
                return TabStep::Stop;
            show({ui->gbDureCycleLuxa02}, true);
            show({ui->gbDmxOutputs, ui->gbColorLuxa02, ui->gbDureLuxa02, ui->gbStartTempoLuxa02, ui->gbNewPressLuxa02},
                 false);
            // The limits come first and the check second: noteCycleBeyondLimits compares the time
            // left after clamping with the stored one, and would find no difference if it ran
            // before.
            limitCycle(ui->teTempoCycleLuxa02);
            noteCycleBeyondLimits(command, ui->teTempoCycleLuxa02);
            return TabStep::AddPage;
        }
        limitCycle(ui->teTempoCycle);
        noteCycleBeyondLimits(command, ui->teTempoCycle);
        // The channel values are hidden and the check boxes locked, so the channels can be seen
        // but not changed while a cycle is edited.
        setDmxSpinBoxVisible(false);
        setDmxCheckBoxEnable(false);
        show({ui->gbDureCycle}, true);
        show({ui->gbNewPressDmx, ui->gbRiseTimeDmx, ui->gbStartTempoDmx, ui->gbDureDmx}, false);
        return TabStep::AddPage;
    }

    if (command == QBaseLinkDefs::CMDDMXVALDIM || command == QBaseLinkDefs::CMDDMXVALDIMOFF || command == QBaseLinkDefs::CMDDMXTEMPOVAL) {
        const bool timed = command == QBaseLinkDefs::CMDDMXTEMPOVAL;
        if (luxa02 || rgbw) {
            show({ui->gbColorLuxa02}, true);
            show({ui->gbDmxOutputs, ui->gbDureCycleLuxa02}, false);
            // Duration, start delay and new-press choices belong to the timed command; the two
            // dimming commands hide them.
            show({ui->gbDureLuxa02, ui->gbStartTempoLuxa02, ui->gbNewPressLuxa02}, timed);
        }
        if (luxa02) {
            if (!m_dmxIo) {
                qDebug() << "DmxIo02 not found";
                return TabStep::Stop;
            }
            // A default is chosen below only when nothing is ticked, so a choice loaded from the
            // link or made by the user survives a change of command.
            const bool noneChecked = !ui->cbRgbValue->isChecked() && !ui->cbColor->isChecked();
            switch (m_dmxIo->getDmxType()) {
            case MyZvEnum::DMX_TYPE_RGB:
            case MyZvEnum::DMX_TYPE_RGBI:
                ui->cbWhiteChannel->hide();
                ui->spWhiteValue->hide();
                if (noneChecked) {
                    // setChecked does not emit clicked, so the on_..._clicked slots that enable
                    // the value and colour widgets do not run here. That is why the enabled states
                    // are set by hand next to each tick.
                    if (timed) {
                        ui->spRgbValue->setEnabled(true);
                        ui->cbRgbValue->setChecked(true);
                        ui->spRgbValue->setValue(100);
                        ui->pbColorLuxa02->setEnabled(false);
                    } else {
                        ui->spRgbValue->setEnabled(false);
                        ui->cbColor->setChecked(true);
                    }
                }
                break;
            case MyZvEnum::DMX_TYPE_RGBW:
            case MyZvEnum::DMX_TYPE_RGBWI:
                // The white box counts as a choice for these types. Without this test a link that
                // sets white alone would get a colour or value added to it.
                if (noneChecked && !ui->cbWhiteChannel->isChecked()) {
                    if (timed) {
                        ui->spRgbValue->setEnabled(true);
                        ui->spRgbValue->setValue(100);
                        ui->spWhiteValue->setEnabled(false);
                        ui->cbRgbValue->setChecked(true);
                        ui->pbColorLuxa02->setEnabled(false);
                    } else {
                        ui->spRgbValue->setEnabled(false);
                        ui->spWhiteValue->setEnabled(false);
                        ui->cbColor->setChecked(true);
                    }
                }
                break;
            case MyZvEnum::DMX_TYPE_CHANNEL:
                applyChannelLayout();
                break;
            default:
                break;
            }
            return TabStep::AddPage;
        }
        if (rgbw) {
            // The RGB channel box is hidden for the dimming commands, and colour becomes the
            // default if none of the three boxes is ticked. The switching block further down shows
            // that box again.
            if (!timed) {
                ui->cbLuxa02RgbChannel->hide();
                if (!ui->cbRgbValue->isChecked() && !ui->cbColor->isChecked() && !ui->cbWhiteChannel->isChecked())
                    ui->cbColor->setChecked(true);
            }
            return TabStep::AddPage;
        }
        // Other DMX outputs have one check box and one value per channel. The rise time applies to
        // all three commands of this block, the remaining groups to the timed one.
        setDmxCheckBoxEnable(true);
        setDmxSpinBoxVisible(true);
        show({ui->gbRiseTimeDmx}, true);
        show({ui->gbNewPressDmx, ui->gbStartTempoDmx, ui->gbDureDmx}, timed);
        show({ui->gbDureCycle}, false);
        return TabStep::AddPage;
    }

    // Switching and dimming commands.
    if (luxa02) {
        if (!m_dmxIo)
            return TabStep::Stop;
        // A memo of this mixed type cannot offer the white and value choices, so their boxes are
        // locked and the tooltip tells the user why.
        if (m_outputMemo && m_outputMemo->getDmxMixedMemoType() == 1) {
            const QString reason = tr("Option not avalaible due to mixed type of DMX slaves");
            // A braced list in a range-for needs a single element type; the casts give it QWidget*
            // whatever the classes of the boxes are.
            for (QWidget* widget : {static_cast<QWidget*>(ui->cbLuxa02WhiteChannel), static_cast<QWidget*>(ui->cbRgbValue),
                                    static_cast<QWidget*>(ui->cbWhiteChannel)}) {
                widget->setEnabled(false);
                widget->setToolTip(reason);
            }
        }
        // The table adds the page for the white types only.
        switch (m_dmxIo->getDmxType()) {
        case MyZvEnum::DMX_TYPE_RGBW:
        case MyZvEnum::DMX_TYPE_RGBWI:
            ui->gbDmxOutputs->show();
            break;
        case MyZvEnum::DMX_TYPE_RGB:
        case MyZvEnum::DMX_TYPE_RGBI:
        case MyZvEnum::DMX_TYPE_CHANNEL:
            ui->gbDmxOutputs->hide();
            break;
        default:
            break;
        }
        show({ui->gbColorLuxa02, ui->gbDureCycleLuxa02, ui->gbDureLuxa02, ui->gbStartTempoLuxa02, ui->gbNewPressLuxa02},
             false);
        return TabStep::AddPage;
    }
    if (rgbw) {
        show({ui->gbDmxOutputs, ui->cbLuxa02RgbChannel}, true);
        show({ui->gbColorLuxa02, ui->gbDureCycleLuxa02, ui->gbDureLuxa02, ui->gbStartTempoLuxa02, ui->gbNewPressLuxa02},
             false);
        // At least one of the two outputs stays chosen.
        if (!ui->cbLuxa02WhiteChannel->isChecked())
            ui->cbLuxa02RgbChannel->setChecked(true);
        limitCycle(ui->teTempoCycleLuxa02);
        return TabStep::AddPage;
    }
    // Switching and dimming need just the choice of channels here: the check boxes are unlocked,
    // and the values and time groups are hidden.
    setDmxSpinBoxVisible(false);
    setDmxCheckBoxEnable(true);
    show({ui->gbNewPressDmx, ui->gbRiseTimeDmx, ui->gbStartTempoDmx, ui->gbDureCycle, ui->gbDureDmx}, false);
    return TabStep::AddPage;
}

// Reports a stored cycle time that the edit cannot show. With 900 seconds in the link the edit
// stops at 600, the two differ, and "900 s" is noted. For a command other than the stored one the
// rise time is no cycle of this command, so nothing is compared.
void link_form::noteCycleBeyondLimits(QBaseLinkDefs::EnumCommand command, QTimeEdit* edit)
{
    if (command == m_storedCommand && shownSeconds(edit) != m_link->getRiseTime())
        noteUnshown(edit, tr("%1 s").arg(m_link->getRiseTime()));
}

// Tells whether the output sits on an XLUXA02 module, judging a memo by its first item. It also
// sets m_dmxIo, but just before returning true: after false the member keeps its former value, and
// after true it can still be null if the cast fails. Callers therefore test both.
bool link_form::isLuxa02output()
{
    if (!m_link)
        return false;
    QBaseIo* io = nullptr;
    if (m_link->getOutputObjectType() == QBaseLink::LinkObjIo) {
        io = m_link->getOutputIo();
        if (!io) {
            qDebug() << "Io not found";
            return false;
        }
    } else if (m_link->getOutputObjectType() == QBaseLink::LinkObjMemo) {
        QMemoObj* memo = m_link->getOutputMemo();
        if (!memo)
            return false;
        io = memo->getItemCount() > 0 ? memo->getItem(0) : nullptr;
        if (!io) {
            qDebug() << "Io not found";
            return false;
        }
    } else {
        return false;
    }
    if (io->getTypeModuleOfParent() != QBaseModuleDefs::XLUXA02)
        return false;
    m_dmxIo = dynamic_cast<QDmxIo*>(io);
    return true;
}

// Accepts a single RGBW io or a memo of type MemoRgbw. It asks the link for both without looking
// at the output kind, and unlike isLuxa02output it judges a memo by its own type, so an empty RGBW
// memo counts too.
bool link_form::isRgbwoutput()
{
    if (!m_link)
        return false;
    if (QBaseIo* io = m_link->getOutputIo(); io && io->getQBaseIoType() == QBaseIoDefs::TypeRgbwIo)
        return true;
    QMemoObj* memo = m_link->getOutputMemo();
    return memo && memo->getMemoType() == QMemoObj::MemoRgbw;
}

// Indexes start at 0, so index 0 gives checkBoxChannel1. An index outside 0 to 7 gives null; the
// loops in this form stay below 8 and use the pointer without a test.
QAbstractButton* link_form::getDmxCheckBox(int index)
{
    const QList<QAbstractButton*> boxes = {ui->checkBoxChannel1, ui->checkBoxChannel2, ui->checkBoxChannel3,
                                           ui->checkBoxChannel4, ui->checkBoxChannel5, ui->checkBoxChannel6,
                                           ui->checkBoxChannel7, ui->checkBoxChannel8};
    return index >= 0 && index < boxes.size() ? boxes.at(index) : nullptr;
}

// Follows the same order as getDmxCheckBox, so one index names the check box and the value of the
// same channel.
QSpinBox* link_form::getDmxSpinBox(int index)
{
    const QList<QSpinBox*> boxes = {ui->spinBoxChannel1, ui->spinBoxChannel2, ui->spinBoxChannel3, ui->spinBoxChannel4,
                                    ui->spinBoxChannel5, ui->spinBoxChannel6, ui->spinBoxChannel7, ui->spinBoxChannel8};
    return index >= 0 && index < boxes.size() ? boxes.at(index) : nullptr;
}

// Finds the io that tells how many channels the output has. Null means the output is not DMX or
// its memo is empty, and the two setters below then leave the widgets alone.
QDmxIo* link_form::dmxIoOfOutput(bool)
{
    switch (m_link->getOutputObjectType()) {
    case QBaseLink::LinkObjIo: {
        QBaseIo* io = m_link->getOutputIo();
        if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeDmxIo)
            return nullptr;
        auto* dmx = dynamic_cast<QDmxIo*>(io);
        if (!dmx)
            qWarning() << "No dmx Io found in link";
        return dmx;
    }
    case QBaseLink::LinkObjMemo: {
        QMemoObj* memo = m_link->getOutputMemo();
        if (!memo || memo->getMemoType() != QMemoObj::MemoDmx) {
            qWarning() << "Memo is not a dmx memo";
            return nullptr;
        }
        // The first item stands for the whole memo, so its channel count decides how many boxes
        // are handled.
        auto* dmx = dynamic_cast<QDmxIo*>(memo->getItemCount() > 0 ? memo->getItem(0) : nullptr);
        if (!dmx)
            qWarning() << "No dmx  io found in memo";
        return dmx;
    }
    default:
        qDebug() << "output is not a dmx";
        return nullptr;
    }
}

void link_form::setDmxSpinBoxVisible(bool visible)
{
    QDmxIo* dmx = dmxIoOfOutput(true);
    if (!dmx)
        return;
    // The form has eight boxes, so an output with 12 channels is cut to 8, while one with 3
    // touches the first three and leaves the others as they are.
    const int count = qMin(8, dmx->getNumberOfChannel());
    for (int i = 0; i < count; ++i)
        getDmxSpinBox(i)->setVisible(visible);
}

// Locks or unlocks the boxes of the existing channels. The ticks themselves do not change, so a
// locked box keeps its choice.
void link_form::setDmxCheckBoxEnable(bool enable)
{
    QDmxIo* dmx = dmxIoOfOutput(true);
    if (!dmx)
        return;
    const int count = qMin(8, dmx->getNumberOfChannel());
    for (int i = 0; i < count; ++i)
        getDmxCheckBox(i)->setEnabled(enable);
}

// Looks at all eight boxes whatever the channel count of the output, so a tick on a hidden or
// locked box counts as well.
bool link_form::dmxChannelSelected()
{
    for (int i = 0; i < 8; ++i) {
        if (getDmxCheckBox(i)->isChecked())
            return true;
    }
    return false;
}

// Builds the two time lists and the map from their texts to 50 ms steps. Both lists have 28
// entries, and the period list is one entry ahead: index 0 is 50ms against 100ms, index 27 is 9s
// against 10s. The two slots below compare bare indexes and rely on this shift.
void link_form::initBlinkingMap()
{
    ui->comboBoxTimeRaise->clear();
    ui->comboBoxPeriod->clear();
    m_blinkingMap.clear();
    // Adding the first item to an empty combo selects it and emits a change. Blocking both combos
    // until the end of the method keeps the linked slots from acting on half-filled lists.
    const QSignalBlocker blockHigh(ui->comboBoxTimeRaise);
    const QSignalBlocker blockPeriod(ui->comboBoxPeriod);
    for (int i = 1; i <= 19; ++i) {
        const QString text = QStringLiteral("%1ms").arg(BlinkingStepMs * i);
        m_blinkingMap.insert(text, i);
        ui->comboBoxTimeRaise->addItem(text);
        // The period list starts at 100ms, one step above the shortest high time, so that there is
        // a longer period for every high time.
        if (i >= 2)
            ui->comboBoxPeriod->addItem(text);
    }
    // Whole seconds count twenty 50 ms steps each.
    for (int i = 1; i <= 10; ++i) {
        const QString text = QStringLiteral("%1s").arg(i);
        m_blinkingMap.insert(text, 20 * i);
        // The high time stops at 9s for the same reason: 10s would have no longer period to go
        // with it.
        if (i <= 9)
            ui->comboBoxTimeRaise->addItem(text);
        ui->comboBoxPeriod->addItem(text);
    }
    // 500ms is index 9 and 1s is index 18 in their lists, so the pair already meets the rule of
    // the slots, which are still blocked here.
    ui->comboBoxTimeRaise->setCurrentText(QStringLiteral("500ms"));
    ui->comboBoxPeriod->setCurrentText(QStringLiteral("1s"));
}

// Pushes the period up when the high time overtakes it. Choosing 1s, index 19, with a period of
// 1s, index 18, moves the period to index 19, which is 2s. The answering slot then finds equal
// indexes and stops, so the two do not call each other endlessly.
void link_form::on_comboBoxTimeRaise_currentIndexChanged(int index)
{
    // At equal indexes the period is the step after the high time.
    if (ui->comboBoxPeriod->currentIndex() < index)
        ui->comboBoxPeriod->setCurrentIndex(index);
}

// The reverse direction: a period lowered to 500ms, index 8, pulls a high time of 500ms, index 9,
// down to index 8, which is 450ms.
void link_form::on_comboBoxPeriod_currentIndexChanged(int index)
{
    if (ui->comboBoxTimeRaise->currentIndex() > index)
        ui->comboBoxTimeRaise->setCurrentIndex(index);
}

// Loads the speeds of the output io, or of the memo's first item when there is no direct io. An
// output of another type returns early and leaves both the combo and the map as they were.
void link_form::initSpeedMap()
{
    QBaseIo* reference = m_link->getOutputIo();
    if (!reference) {
        QMemoObj* memo = m_link->getOutputMemo();
        reference = memo && memo->getItemCount() > 0 ? memo->getItem(0) : nullptr;
    }
    if (!reference)
        return;
    if (reference->getQBaseIoType() == QBaseIoDefs::TypeXhumoComboIo) {
        ui->comboBoxSpeed->clear();
        m_speedMap = QFanModule::getSpeedMap();
    } else if (reference->getQBaseIoType() == QBaseIoDefs::TypeFanIo) {
        ui->comboBoxSpeed->clear();
        m_speedMap.clear();
        // Speed 0 is off, 1 up to the fan's number are the steps, and 254 is automatic. A fan with
        // 3 speeds and both features gives 0, 1, 2, 3 and 254.
        if (auto* fan = dynamic_cast<MyFanIo*>(reference)) {
            if (fan->getFeatureOffEnabled())
                m_speedMap.insert(MyFanIo::getSpeedText(0), 0);
            for (int speed = 1; speed <= fan->getNumberOfSpeed(); ++speed)
                m_speedMap.insert(MyFanIo::getSpeedText(quint8(speed)), speed);
            if (fan->getFeatureAutoEnabled())
                m_speedMap.insert(MyFanIo::getSpeedText(254), 254);
        }
    } else {
        return;
    }
    // The combo texts are the keys of the map, so a chosen text can be looked up there. Their
    // order is the map's order of keys, not one set by the speed numbers.
    ui->comboBoxSpeed->addItems(m_speedMap.keys());
}

// The position in the list, the item data and the fade-time code are the same number: code 6 is
// the seventh entry, "4.0". The loop bound has to match the length of DaliRiseTimes.
void link_form::fillDaliRiseTimeCombo(QComboBox* combo)
{
    combo->clear();
    for (int code = 0; code < 16; ++code)
        combo->addItem(QString::fromLatin1(DaliRiseTimes[code]), code);
}

void link_form::on_checkBoxDaliBroadcast_toggled(bool checked)
{
    // isVisibleTo also answers true while the form itself is not yet shown, so the state is
    // applied during loading too. A box hidden for this kind of output is ignored.
    if (!ui->checkBoxDaliBroadcast->isVisibleTo(this) || !m_actionList)
        return;
    QString reason;
    if (checked) {
        reason = tr("This action is not available for the DALI broadcast.");
        for (QBaseLinkDefs::EnumCommand command : NoBroadcastCommands) {
            if (m_currentAction == command) {
                // The selection moves to CMDONOFF before the loop at the end disables these
                // commands, so the list is not left standing on a disabled entry.
                m_actionList->select(QVariant::fromValue(QBaseLinkDefs::CMDONOFF));
                break;
            }
        }
        // Index 0 is the fade time "0.0". Both lists are reset and then locked; unticking the
        // broadcast unlocks them but does not bring back the former times.
        ui->comboBoxTabTempoRiseTimeDali->setCurrentIndex(0);
        ui->comboBoxRiseTimeDali->setCurrentIndex(0);
    }
    ui->comboBoxTabTempoRiseTimeDali->setEnabled(!checked);
    ui->comboBoxRiseTimeDali->setEnabled(!checked);
    for (QBaseLinkDefs::EnumCommand command : NoBroadcastCommands)
        m_actionList->setEnabled(QVariant::fromValue(command), !checked, reason);
}

// Reacts to the left button and ignores the others. The method after it differs in the chooser it
// opens: RGB colours instead of the custom ones.
void link_form::selectedColorPbl_clicked(QColorShape* shape, QMouseEvent* event)
{
    if (shape && event && event->button() == Qt::LeftButton)
        shape->selectSetCustomColor();
}

void link_form::selectedColorPbr_clicked(QColorShape* shape, QMouseEvent* event)
{
    if (shape && event && event->button() == Qt::LeftButton)
        shape->selectSetRGBColor();
}

// Opens the chooser that fits the output: custom colours for TypeOutputC8Io, RGB for TypePoluIo
// and TypeRgbwIo, and none for other types.
void link_form::on_pushButtonModifyColor_clicked()
{
    switch (m_link->zv2_getOutputType()) {
    case QBaseLink::Zv2EndIo: {
        QBaseIo* io = m_link->getOutputIo();
        if (!io)
            return;
        const int type = io->getQBaseIoType();
        if (type == QBaseIoDefs::TypeOutputC8Io)
            ui->colorShapeSelect->selectSetCustomColor();
        else if (type == QBaseIoDefs::TypePoluIo || type == QBaseIoDefs::TypeRgbwIo)
            ui->colorShapeSelect->selectSetRGBColor();
        return;
    }
    case QBaseLink::Zv2EndMemo: {
        QMemoObj* memo = m_link->getOutputMemo();
        if (!memo || memo->getMemoType() != QMemoObj::MemoColorLed)
            return;
        // One TypeOutputC8Io item is enough to get the custom chooser, even if the other items
        // could take RGB. Null items are skipped, and an empty colour memo ends with the RGB
        // chooser.
        for (int i = 0; i < memo->getItemCount(); ++i) {
            QBaseIo* item = memo->getItem(i);
            if (item && item->getQBaseIoType() == QBaseIoDefs::TypeOutputC8Io) {
                ui->colorShapeSelect->selectSetCustomColor();
                return;
            }
        }
        ui->colorShapeSelect->selectSetRGBColor();
        return;
    }
    default:
        return;
    }
}

// The clicked signal comes from the user and not from setChecked, so code that ticks this box must
// set the enabled state of the value itself, as handleDmxTabs does.
void link_form::on_cbRgbValue_clicked()
{
    ui->spRgbValue->setEnabled(ui->cbRgbValue->isChecked());
}

void link_form::on_cbWhiteChannel_clicked()
{
    ui->spWhiteValue->setEnabled(ui->cbWhiteChannel->isChecked());
}

void link_form::on_cbColor_clicked()
{
    ui->csLuxa02Color->setEnabled(ui->cbColor->isChecked());
    ui->pbColorLuxa02->setEnabled(ui->cbColor->isChecked());
}

void link_form::on_pbColorLuxa02_clicked()
{
    ui->csLuxa02Color->selectSetRGBColor();
}

// Combo and m_functions are filled in the same order, so a row number is also the index of its
// function. They must be refilled together, or a row would lead to the wrong function.
void link_form::fillComboFunction()
{
    m_comboFunction->clear();
    m_functions = MyAnalogFunction::projectFunctions(*m_project);
    for (const MyFunctionClass* function : qAsConst(m_functions))
        m_comboFunction->addItem(function->getName());
}

// Builds the function row in code and places it under the DALI broadcast box. The widgets are
// children of groupBox_2, which deletes them. The list is filled last, once the combo exists.
void link_form::createFunctionChoice()
{
    m_labelFunction = new QLabel(tr("Function"), ui->groupBox_2);
    m_labelFunction->setObjectName(QStringLiteral("labelFunction"));
    m_comboFunction = new QComboBox(ui->groupBox_2);
    m_comboFunction->setObjectName(QStringLiteral("comboBoxFunction"));
    m_comboFunction->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pushButtonEditFunction = new QPushButton(tr("Edit function"), ui->groupBox_2);
    m_pushButtonEditFunction->setObjectName(QStringLiteral("pushButtonEditFunction"));
    // In a dialog a push button is auto-default, so Enter could open the function editor; this
    // turns that off.
    m_pushButtonEditFunction->setAutoDefault(false);
    connect(m_pushButtonEditFunction, &QPushButton::clicked, this, &link_form::cb_PushButton_EditFunction_clicked);
    auto* row = new QHBoxLayout;
    row->addWidget(m_comboFunction);
    row->addWidget(m_pushButtonEditFunction);
    // The positions are looked up at each insertion: the label goes right after the broadcast box,
    // and the row right after the label, wherever that has landed.
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->checkBoxDaliBroadcast) + 1, m_labelFunction);
    ui->verticalLayout->insertLayout(ui->verticalLayout->indexOf(m_labelFunction) + 1, row);
    fillComboFunction();
}

void link_form::cb_PushButton_EditFunction_clicked(bool)
{
    const int index = m_comboFunction->currentIndex();
    MyFunctionClass* chosen = index >= 0 && index < m_functions.size() ? m_functions.at(index) : nullptr;
    // The id is copied before the editor runs, because the function may be deleted in it.
    // Afterwards the old pointer is tested for null but not followed, and the function is looked
    // up again by its id.
    const int chosenId = chosen ? chosen->getId() : 0;
    // Destroyed when it closes: each click opens an editor of its own.
    const std::unique_ptr<MyAnalogFunction> editor = std::make_unique<MyAnalogFunction>(this, m_project, chosen);
    const bool accepted = MyMessageBoxQuestion::current().exec(editor.get()) == QDialog::Accepted;
    // Save and Delete changed the function table whatever the answer, so the
    // list is rebuilt either way; a rejected editor keeps the former choice
    // while that function still exists.
    MyFunctionClass* select = editor->getSelectedFunction();
    if (!accepted)
        select = chosen ? m_project->getGlobalData().getFunctionPointerbyId(chosenId) : nullptr;
    // The refill also renews m_functions, so it has to come before the search for the selected
    // function.
    fillComboFunction();
    // With no function to select, or one that is not in the new list, the index is -1 and the
    // combo shows no choice.
    m_comboFunction->setCurrentIndex(select ? int(m_functions.indexOf(select)) : -1);
}
