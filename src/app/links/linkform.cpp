// The spine of the link editor: what it is given and refuses, the order of
// its set-up, the action list, acceptance and rejection.

#include "app/links/linkform.h"

#include "ui_linkform.h"

#include "core/io/qbaseio.h"
#include "core/links/mylinkeditorchecks.h"
#include "core/links/mylinkiodaliio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/io/mybasetextio.h"
#include "core/io/qdmxio.h"
#include "core/objects/qmemoobj.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qbaseparam.h"
#include "core/project/myglobaldata.h"
#include "core/project/mytextitem.h"
#include "core/project/myobxmanager.h"
#include "gui/links/mylinkactionslistwidgetfactory.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "gui/widgets/qcolorshape.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace LinkFormShownDetail {

// What a value widget shows, comparable between two moments; invalid for
// widgets that hold no value.
QVariant shownValue(const QWidget* widget)
{
    // The three casts to spin-box classes can stand in any order, because QDateTimeEdit,
    // QDoubleSpinBox and QSpinBox are siblings and a widget matches at most one of them.
    if (const auto* time = qobject_cast<const QDateTimeEdit*>(widget))
        return time->dateTime();
    if (const auto* decimal = qobject_cast<const QDoubleSpinBox*>(widget))
        return decimal->value();
    if (const auto* spin = qobject_cast<const QSpinBox*>(widget))
        return spin->value();
    // Index and text are compared together: two entries may share a text, and typing in an
    // editable combo can change the text while the index stays the same.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return QStringList{QString::number(combo->currentIndex()), combo->currentText()};
    // A plain push button gives an invalid value, so takeShownValues() does not record it; check
    // boxes and radio buttons give their checked state.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isCheckable() ? QVariant(button->isChecked()) : QVariant();
    if (const auto* shape = qobject_cast<const QColorShape*>(widget))
        return const_cast<QColorShape*>(shape)->getColor();
    return QVariant();
}

} // namespace LinkFormShownDetail

link_form::link_form(QWidget* parent, QBaseLink* link, MyObxManager* project)
    : QDialog(parent)
    , ui(new Ui::link_form)
{
    // A constructor cannot report failure, so each refusal queues the dialog's own end and
    // returns. On these first two exits setupUi() has not run, and the widget pointers inside ui
    // must not be touched.
    if (!project) {
        qWarning() << "No Obx provided, abort opening";
        scheduleEnd("reject");
        return;
    }
    if (!link) {
        qWarning() << "No Link provided, abort opening";
        scheduleEnd("reject");
        return;
    }
    // Besides building the widgets, setupUi() connects the slots named on_<object>_<signal>, so
    // setting a widget further down can already run one of them.
    ui->setupUi(this);
    ui->tabLink->setUsesScrollButtons(true);
    ui->tabLink->setElideMode(Qt::ElideNone);
    m_link = link;
    m_project = project;
    // What the link held when the dialog opened: an untouched OK writes it back.
    m_storedCommand = link->getAction();
    m_storedTypeAction = link->getTypeAction();
    // QTabWidget::removeTab() takes a page out without deleting it; this list keeps the designer's
    // pages reachable once they have left the tab bar.
    for (int i = 0; i < ui->tabLink->count(); ++i)
        m_pages.append(ui->tabLink->widget(i));
    setWindowTitle(tr("Link creation"));
    ui->tabLink->setTabText(0, tr("Input"));
    ui->tabLink->setTabText(1, tr("Output"));
    ui->tabLink->setTabText(2, tr("Condition"));

    initBlinkingMap();
    initSpeedMap();

    // Hidden until something asks for it: createTabType() shows this box again when the output
    // sits on an XSELU01 module.
    ui->checkBoxDaliBroadcast->hide();
    ui->radioButtonAutoHvac->hide();
    ui->radioButtonDry->hide();
    ui->radioButtonFan->hide();

    // Must come before createTabType(), which reads the output pointers set here. If the input
    // fails, the output is not looked at.
    if (!resolveInput() || !resolveOutput()) {
        scheduleEnd("close");
        return;
    }

    createFunctionChoice();

    // The factory takes link and project by reference, which the two null checks at the top make
    // possible. A null result means that no action list exists for this kind of link, and the user
    // is told before the dialog ends.
    m_actionList = MyLinkActionsListWidgetFactory(this, *m_link, *m_project).createRadioButtonListWidget();
    if (!m_actionList) {
        qWarning() << "Error while setup actions, abort opening";
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Warning"),
                                         tr("This type of link is not handled! Abort the creation of the link."),
                                         MyUserQuestion::Ok);
        scheduleEnd("reject");
        return;
    }
    m_actionList->setObjectName(QStringLiteral("actionList"));
    ui->verticalLayout->insertWidget(0, m_actionList);

    CreateFirstTab();
    createTabType();

    if (!handleInputType()) {
        qWarning() << "Error while setup link parameters, abort opening";
        scheduleEnd("reject");
        return;
    }
    // Only analogue links take a function: 0-10 V inputs whenever no
    // comparison is chosen, the other sensors where "Function" is offered.
    const bool functionOffered = m_link->getTypeOfLink() == QBaseLink::TL_ANALOG_INPUT
                                 && (m_analogList1 || (m_rbFunction && !m_rbFunction->isHidden()));
    // The test above uses isHidden() and not isVisible(): the dialog is not on screen yet, so
    // isVisible() would be false for every child, while isHidden() tells whether the button itself
    // was hidden.
    m_labelFunction->setVisible(functionOffered);
    m_comboFunction->setVisible(functionOffered);
    m_pushButtonEditFunction->setVisible(functionOffered);

    // Connected before the select() below, so that a change signal raised by selecting the stored
    // action reaches handleTabs() before the link's parameters are loaded.
    connect(m_actionList, &MyRadioButtonListWidget::radioButtonChanged, this,
            &link_form::cb_actionList_radioButtonChanged);
    m_actionList->select(QVariant::fromValue(m_link->getAction()));

    if (!loadLinkParameters()) {
        qWarning() << "Error while setup link parameters, abort opening";
        scheduleEnd("reject");
        return;
    }

    // The dialog works on its own list of conditions. The link's list is replaced in
    // on_buttonBox_accepted(), so cancelling leaves it as it was.
    m_conditions.clear();
    for (int i = 0; i < m_link->getConditionCount(); ++i)
        m_conditions.append(m_link->getConditionConst(i));

    // Called by hand because toggled() is emitted only on a change: a box whose state was not
    // altered during set-up would otherwise not have run this slot.
    on_checkBoxDaliBroadcast_toggled(ui->checkBoxDaliBroadcast->isChecked());
    refreshConditionList();
    // Has to stay the last step. The snapshot is the baseline for edited(), and any value loaded
    // after it would count as a change made by the user.
    takeShownValues();
}

link_form::~link_form()
{
    // The list is null when the constructor left early, and then ui->verticalLayout may not be set
    // either, so this test guards both. The layout is reached through ui, which is why ui is
    // deleted last.
    if (m_actionList) {
        ui->verticalLayout->removeWidget(m_actionList);
        delete m_actionList;
    }
    delete ui;
}

// Ends the dialog by slot name, "reject" or "close", through the event queue. A direct call in the
// constructor would come before the caller has started the dialog; the queued one is delivered
// once an event loop runs.
void link_form::scheduleEnd(const char* method)
{
    QMetaObject::invokeMethod(this, method, Qt::QueuedConnection);
}

// Sets the one input pointer that matches the link's input type and returns false if the link has
// no such object or the type is not listed. Variables and system variables share m_inputIo with
// ordinary inputs.
bool link_form::resolveInput()
{
    switch (m_link->getInputObjectType()) {
    case QBaseLink::LinkObjIo:
        m_inputIo = m_link->getInput();
        if (!m_inputIo) {
            qWarning() << "Unable to get input Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjClock:
        m_inputClock = m_link->getInputHorloge();
        if (!m_inputClock) {
            qWarning() << "Unable to get horloge Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys:
        m_inputIo = m_link->getInput();
        if (!m_inputIo) {
            qWarning() << "Unable to get variable Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjPeriodic:
        m_inputPeriodic = m_link->getInputPeriodic();
        if (!m_inputPeriodic) {
            qWarning() << "Unable to get periodic Io from link";
            return false;
        }
        break;
    default:
        qWarning() << "Input not handled for this link";
        return false;
    }
    // Clock and periodic inputs leave m_inputIo unset here, and the input information box is
    // hidden for them.
    const int kind = m_link->getInputObjectType();
    ui->gbInputInfo->setVisible(kind != QBaseLink::LinkObjClock && kind != QBaseLink::LinkObjPeriodic);
    return true;
}

// On success exactly one output pointer has been set, chosen by the output type. Call it once per
// dialog: it also connects the colour swatch, and a second call would run the picker slot twice
// per click.
bool link_form::resolveOutput()
{
    switch (m_link->getOutputObjectType()) {
    case QBaseLink::LinkObjIo:
        m_outputIo = m_link->getOutputIo();
        if (!m_outputIo) {
            qWarning() << "Unable to get output Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjMemo:
        m_outputMemo = m_link->getOutputMemo();
        if (!m_outputMemo) {
            qWarning() << "Unable to get memo Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjScene:
        m_outputScene = m_link->getOutputAmbScene();
        if (!m_outputScene) {
            qWarning() << "Unable to get ambiance Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjVariable:
        m_outputVariable = m_link->getOutputVariable();
        if (!m_outputVariable) {
            qWarning() << "Unable to get variable Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjZone:
        m_outputZone = m_link->getOutputZone();
        if (!m_outputZone) {
            qWarning() << "Unable to get temperature zone from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjVarSys:
        m_outputVarSys = reinterpret_cast<QVarObj*>(m_link->getOutputVarSys());
        if (!m_outputVarSys) {
            qWarning() << "Unable to get system variable Io from link";
            return false;
        }
        break;
    case QBaseLink::LinkObjCloudNotif:
        m_outputNotification = m_link->getCloudNotifOutput();
        if (!m_outputNotification) {
            qWarning() << "Unable to get Cloud notification Io from link";
            return false;
        }
        break;
    default:
        qWarning() << "Output not handled for this link";
        return false;
    }
    // The colour swatch opens the picker the output's LEDs can show.
    int moduleType = -1;
    // Both the output and its module may be null; -1 then stands for "no module".
    if (m_outputIo && m_outputIo->getModule())
        moduleType = m_outputIo->getModule()->getModuleType();
    switch (moduleType) {
    case QBaseModuleDefs::XPOLU02:
    case QBaseModuleDefs::XPOLU04:
    case QBaseModuleDefs::XPOLU06:
        connect(ui->colorShapeSelect, &QColorShape::clicked, this, &link_form::selectedColorPbr_clicked);
        break;
    case QBaseModuleDefs::XMIRO01:
    case QBaseModuleDefs::XMIRO02:
    case QBaseModuleDefs::XMIRO04:
    case QBaseModuleDefs::XMIRO06:
        connect(ui->colorShapeSelect, &QColorShape::clicked, this, &link_form::selectedColorPbl_clicked);
        break;
    default:
        // A memo output has no module to go by, so its memo type decides whether the swatch is
        // connected.
        if (m_outputMemo && m_outputMemo->getMemoType() == QMemoObj::MemoColorLed)
            connect(ui->colorShapeSelect, &QColorShape::clicked, this, &link_form::selectedColorPbr_clicked);
        break;
    }
    return true;
}

// Chooses between two ways of entering a rise time: the DALI combo boxes or the free time edits.
// The set that does not apply is hidden, on both the dimmer and the tempo page. Needs the pointers
// from resolveOutput().
void link_form::createTabType()
{
    bool dali = false;
    if (m_link->getOutputObjectType() == QBaseLink::LinkObjIo) {
        if (!m_outputIo) {
            qDebug() << "output io not found";
            return;
        }
        if (m_outputIo->getModule() && m_outputIo->getModule()->getModuleType() == QBaseModuleDefs::XSELU01) {
            ui->checkBoxDaliBroadcast->show();
            // The module type does not prove the class of the link, hence the checked cast. If it
            // fails, the box is shown but keeps the state it had.
            if (auto* daliLink = dynamic_cast<MyLinkIoDaliIo*>(m_link))
                ui->checkBoxDaliBroadcast->setChecked(daliLink->getBroadcast());
            else
                qDebug() << "MyLinkIoDaliIo * not found";
            dali = true;
        }
    } else if (m_link->getOutputObjectType() == QBaseLink::LinkObjMemo) {
        if (!m_outputMemo) {
            qDebug() << "Memo io not found";
            return;
        }
        // A DALI memo gets the combo boxes too, but its broadcast box stays hidden.
        dali = m_outputMemo->getMemoType() == QMemoObj::MemoDali;
    }
    if (dali) {
        m_daliRiseTimeDimmer = true;
        ui->labelRiseTime->hide();
        ui->labelRiseTimeHour->hide();
        ui->teRiseTime->hide();
        fillDaliRiseTimeCombo(ui->comboBoxRiseTimeDali);
        m_daliRiseTimeTempo = true;
        ui->LabelTabTempoRiseTime->hide();
        ui->labelTabTempoHour->hide();
        ui->teTempoRiseTime->hide();
        fillDaliRiseTimeCombo(ui->comboBoxTabTempoRiseTimeDali);
        // Without this return, the code below would hide the combo boxes that were just filled.
        return;
    }
    ui->riseTimeDali->hide();
    ui->comboBoxRiseTimeDali->hide();
    ui->labelSecondDali->hide();
    ui->LabelTabTempoSeconds->hide();
    ui->labelTabTempoRiseTimeDali->hide();
    ui->comboBoxTabTempoRiseTimeDali->hide();
}

void link_form::cb_actionList_radioButtonChanged(const QVariant& value)
{
    // The value may carry the enum itself or a plain number. Anything that does not convert keeps
    // CMDNOACTION: 5 becomes EnumCommand(5), while the text "abc" leaves ok false.
    QBaseLinkDefs::EnumCommand command = QBaseLinkDefs::CMDNOACTION;
    if (value.userType() == qMetaTypeId<QBaseLinkDefs::EnumCommand>()) {
        command = value.value<QBaseLinkDefs::EnumCommand>();
    } else {
        bool ok = false;
        const int code = value.toInt(&ok);
        if (ok)
            command = QBaseLinkDefs::EnumCommand(code);
    }
    handleTabs(command);
}

void link_form::on_buttonBox_accepted()
{
    // Every refusal is asked first: a refused OK writes nothing at all.
    if (!checkLinkIntegrity())
        return;
    // saveDelay() runs only after saveAction() has succeeded, and the conditions are written only
    // after both.
    if (!saveAction() || !saveDelay()) {
        qWarning() << "link editor: a save step refused after its checks passed";
        return;
    }
    // Emptied first because addToCondition() adds to what is there. A link opened with two
    // conditions and given a third must end with three, not five.
    m_link->clearConditions();
    for (const MyCondition& condition : qAsConst(m_conditions))
        m_link->addToCondition(condition);
    accept();
}

void link_form::on_buttonBox_rejected()
{
    reject();
}

void link_form::addPage(QWidget* page, const QString& title)
{
    ui->tabLink->addTab(page, title);
    ui->tabLink->setCurrentWidget(page);
}

void link_form::removeTabsAfterFixed()
{
    // Removing from the end keeps the lower indexes stable: with five tabs, 4 goes and then 3,
    // leaving Input, Output and Condition at 0 to 2. The removed pages are not deleted.
    while (ui->tabLink->count() > 3)
        ui->tabLink->removeTab(ui->tabLink->count() - 1);
}

void link_form::showWarning(const QString& text, QWidget* focus)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Warning"), text, MyUserQuestion::Ok);
    if (focus)
        focus->setFocus();
}

void link_form::showCritical(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
}

// Returns true when the text is refused. The user has then already been told and the focus moved,
// so a caller only has to stop.
bool link_form::isTextTooLong(const QString& text, QWidget* focus)
{
    constexpr int MaxTextLength = MyLinkEditorChecks::MaxTextLength;
    if (!MyLinkEditorChecks::isTextTooLong(text))
        return false;
    // The limit is passed as the count argument of tr(), which replaces %n and lets a translation
    // choose its plural form.
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"),
                                     tr("The text is too long. Maximum %n characters allowed!", nullptr, MaxTextLength),
                                     MyUserQuestion::Ok);
    if (focus)
        focus->setFocus();
    return true;
}

// True when a combo box has no selection, yet the link already holds a record of this kind for the
// same command. An index of -1 then means "leave the stored record alone" and not "nothing
// chosen"; picking any entry, even index 0, makes it false.
bool link_form::keepsStoredRecord(const QComboBox* choice, int paramKind) const
{
    const QBaseParam* stored = m_link->getParamLink();
    return choice->currentIndex() < 0 && commandToSave() == m_storedCommand && stored
           && stored->getParamType() == paramKind;
}

void link_form::takeShownValues()
{
    m_shownValues.clear();
    // findChildren() searches recursively, so widgets nested in tab pages are included. The map is
    // keyed by widget address: a value widget created after this call has no entry and edited()
    // reports it as changed.
    for (const QWidget* widget : findChildren<QWidget*>()) {
        const QVariant value = LinkFormShownDetail::shownValue(widget);
        if (value.isValid())
            m_shownValues.insert(widget, value);
    }
}

bool link_form::edited(const QList<const QWidget*>& field) const
{
    // A different command makes every field count as edited, since the stored values belonged to
    // the old one.
    if (commandToSave() != m_storedCommand)
        return true;
    for (const QWidget* widget : field) {
        // Compares states, not history: a spin box that went from 10 to 12 is edited, and set back
        // to 10 it no longer is. Widgets without a value compare invalid with invalid and so count
        // as unchanged.
        if (LinkFormShownDetail::shownValue(widget) != m_shownValues.value(widget))
            return true;
    }
    return false;
}

void link_form::noteUnshown(QWidget* widget, const QString& stored)
{
    const QString note = tr("The stored value %1 cannot be shown here: it is kept until this field is changed.")
                             .arg(stored);
    // The note contains the stored value, so repeating the same value adds nothing, while another
    // value gets its own line below the existing tooltip.
    if (widget->toolTip().contains(note))
        return;
    widget->setToolTip(widget->toolTip().isEmpty() ? note : widget->toolTip() + QLatin1Char('\n') + note);
}

// Takes over the record. If the link refuses it, it is deleted here, so the caller must not use
// the pointer afterwards unless it knows the link accepted it.
void link_form::setOutputRecord(QBaseParam* record)
{
    if (!m_link->setParamLink(record))
        delete record;
}

MyParamLinkText* link_form::newTextRecord(const QString& text, MyBaseTextIo* io)
{
    // The text item is shared by reference count: the record and, if given, the text output refer
    // to the item that the project's global data returned. The record itself is a plain allocation
    // that the caller must pass on or delete.
    QExplicitlySharedDataPointer<MyTextItem> item = m_project->getGlobalData().addText(text);
    auto* record = new MyParamLinkText();
    record->setItemText(item);
    if (io)
        io->addTextItem(item);
    return record;
}

// The position comes from the entry's data and not from its row, so the combo's order may differ
// from m_cameras. With three cameras, data 2 is returned, while data 3 gives "camera not found"
// and -1.
int link_form::chosenCameraPosition()
{
    const int position =
        ui->comboBoxSelectCamera->currentIndex() < 0 ? -1 : ui->comboBoxSelectCamera->currentData().toInt();
    if (position < 0) {
        showWarning(tr("Please select a camera"), ui->comboBoxSelectCamera);
        return -1;
    }
    if (position >= m_cameras.size()) {
        showWarning(tr("camera not found"), ui->comboBoxSelectCamera);
        return -1;
    }
    return position;
}

// Unlike the camera choice, the row itself is the position, so the combo must list the functions
// in the same order as m_functions.
int link_form::chosenFunctionPosition()
{
    const int index = m_comboFunction->currentIndex();
    if (index < 0 || index >= m_functions.size()) {
        showWarning(tr("Please select a function"), m_comboFunction);
        return -1;
    }
    return index;
}

// Finds the DMX output behind the link, directly or through a DMX memo, and returns null after
// logging a warning if there is none.
QDmxIo* link_form::colourCycleDmxIo(const char* notDmxWarning)
{
    QBaseIo* io = nullptr;
    switch (m_link->getOutputObjectType()) {
    case QBaseLink::LinkObjIo:
        io = m_outputIo;
        break;
    case QBaseLink::LinkObjMemo:
        if (!m_outputMemo) {
            qWarning() << "No memo found in link";
            return nullptr;
        }
        if (m_outputMemo->getMemoType() != QMemoObj::MemoDmx) {
            qWarning() << "Memo link is not a DMX memo";
            return nullptr;
        }
        // Only the memo's first item is looked at. An empty memo leaves io null.
        io = m_outputMemo->getItemCount() > 0 ? m_outputMemo->getItem(0) : nullptr;
        break;
    default:
        break;
    }
    // A dynamic_cast of null gives null, so a missing output, an empty memo and an output of
    // another class all end in the caller's warning.
    auto* dmx = dynamic_cast<QDmxIo*>(io);
    if (!dmx)
        qWarning() << notDmxWarning;
    return dmx;
}
