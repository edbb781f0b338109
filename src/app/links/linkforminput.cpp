// The input side of the link editor: how the input triggers the link (push
// modes, keys, cards, gestures, texts, comparisons, on-change events), the
// push rules that keep those choices consistent, the information tabs, and
// the writing of the input side on OK.

#include "app/links/linkform.h"

#include "ui_linkform.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/myzvenum.h"
#include "core/io/mybasetextio.h"
#include "core/io/mygestureio.h"
#include "core/io/qbaseio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtextinputio.h"
#include "core/links/mylinkpushrules.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/mysuncomp.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamlinktext.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/mytextitem.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "gui/widgets/widgetutils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTime>
#include <QTimeZone>
#include <QVBoxLayout>

namespace LinkFormInputDetail {

// Keys run from 1 to this count in the key list. A link can also hold 0, which has no entry of its
// own and is shown as key 1.
constexpr int IrKeyCount = 32;

// The parent widget owns the button, so the form keeps plain pointers. Radio buttons under one
// parent exclude each other by Qt's default, and the push, on-change and comparison choices rely
// on this instead of a button group.
QRadioButton* inputRadio(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QCheckBox* inputCheck(QWidget* parent, const QString& text, const char* name)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The box starts empty with index -1. Adding the first item moves the index to 0 and emits
// currentIndexChanged, so a slot that must not run during filling has to be connected afterwards.
QComboBox* inputCombo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Both the building of the tab (handleInputType) and the saving (saveInputSide) ask this list.
// They must agree: a type listed here gets the On, Off and State change buttons, and those same
// buttons are read back on OK.
bool isOnChangeInput(int type)
{
    switch (type) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVarObj:
    case QBaseIoDefs::TypeVarSysObj:
    case QBaseIoDefs::TypeVokenOutIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeBvokIo:
    case QBaseIoDefs::TypeRgbwIo:
    case QBaseIoDefs::TypePoluIo:
        return true;
    default:
        return false;
    }
}

// Suffix and maximum of the decimal comparison values.
struct DecimalForm
{
    // Points to a string literal, which outlives the returned struct. It is read as UTF-8 when the
    // spin boxes are set up.
    const char* suffix;
    double maximum;
};

// Ten volt and lux inputs have widgets of their own and do not come here. Wind takes the default
// form, which cb_RadioWind_clicked later switches between speed and angle. A new decimal sensor
// type needs its own case, or it gets the wind suffix and maximum.
DecimalForm decimalFormOf(int type)
{
    switch (type) {
    case QBaseIoDefs::TypeHumidityIo:
        return {" %rH", 100.0};
    case QBaseIoDefs::TypePressureIo:
        return {" hPa", 1100.0};
    case QBaseIoDefs::TypeCo2Io:
        return {" ppm", 40000.0};
    default:
        return {" km/h", 100.0};
    }
}

// An empty QGridLayout already counts one row, so the first entry goes to row 1 and the next to
// row 2. The labels get their parent from the widget that carries the grid.
void addInfoRow(QGridLayout* grid, const QString& label, const QString& value)
{
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(new QLabel(value), row, 1);
}

// The spacer goes in the row after the last one and takes up the spare height, which keeps the
// entries at the top. Call it last: a row added later would land below the spacer.
void closeInfoGrid(QGridLayout* grid)
{
    grid->setColumnStretch(0, 25);
    grid->setColumnStretch(1, 75);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0);
}

// The input or output and its module are used without a test, so the caller must have checked both
// pointers, as CreateFirstTab does.
void addIoRows(QGridLayout* grid, const QBaseIo* io)
{
    const QBaseModule* module = io->getModule();
    addInfoRow(grid, link_form::tr("Name"), io->getIoName());
    addInfoRow(grid, link_form::tr("Type"), module->getRefName());
    addInfoRow(grid, link_form::tr("Version"), module->getVersionInString());
    addInfoRow(grid, link_form::tr("Address"), module->getAbsoluteAdrInString(false));
}

// Whole days are dropped and the rest is shown as a clock time: 90061 seconds leave 3661, shown as
// 01:01:01. The remainder also keeps the value small enough for the cast to int.
QString timeOfDay(qint64 seconds)
{
    return QTime(0, 0).addSecs(int(seconds % 86400)).toString(QStringLiteral("HH:mm:ss"));
}

} // namespace LinkFormInputDetail

using namespace LinkFormInputDetail;

// Makes the local test reachable through the class, so the list of types exists in one place.
bool link_form::isOnChangeInputType(int type)
{
    return isOnChangeInput(type);
}

// Chooses the form that matches the input and builds it in gbInputInfo. It returns false when
// there is no input object, when the type is refused, or when a handler finds an input or
// parameter of the wrong class. Each handler ends with closingStep, because the warning added
// there needs the finished layout.
bool link_form::handleInputType()
{
    // Taken before any handler runs. The push handlers show this copy, handlePushInput may replace
    // it, and saveInputSide stores it when the push buttons were not edited. The link itself is
    // not changed while the form opens.
    m_inputTypeAction = m_link->getTypeAction();
    switch (m_link->getInputObjectType()) {
    case QBaseLink::LinkObjClock:
        ui->gbNewPress->hide();
        closingStep();
        return true;
    case QBaseLink::LinkObjPeriodic:
        ui->gbNewPress->show();
        closingStep();
        return true;
    // These three kinds are all reached through m_inputIo, so they go on to the choice by type
    // below. saveInputSide groups the kinds in the same way.
    case QBaseLink::LinkObjIo:
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys:
        break;
    default:
        closingStep();
        return true;
    }
    if (!m_inputIo)
        return false;
    const int type = m_inputIo->getQBaseIoType();
    if (isOnChangeInput(type)) {
        handleOnChangeInputTab();
        closingStep();
        return true;
    }
    if (QBaseIoDefs::isAnalogSensorType(type))
        return handleAnalogInput(type);
    switch (type) {
    case QBaseIoDefs::TypeStringInputIo:
        return handleTextInput();
    case QBaseIoDefs::TypeIrIo:
        return handleIrInput();
    case QBaseIoDefs::TypeMovIo:
        return handleMotionInput();
    case QBaseIoDefs::TypeAccessCtrlIo:
        return handleAccessInput();
    case QBaseIoDefs::TypeGestureIo:
        return handleGestureInput();
    // Refused here and again in saveInputSide.
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return false;
    // A type without a case is treated as a push input. handlePushInput then refuses it unless the
    // object really is a QInputIo.
    default:
        return handlePushInput();
    }
}

// Takes a snapshot of the push widgets for MyLinkPushRules. A widget the current form did not
// build counts as unchecked and disabled, so the motion form, which has no long push button,
// reports longPush as false.
MyLinkPushRules::Buttons link_form::pushButtons() const
{
    // The buttons' own enabled flags, whatever their parents' state.
    const auto enabled = [](const QWidget* widget) { return widget && !widget->testAttribute(Qt::WA_ForceDisabled); };
    MyLinkPushRules::Buttons buttons;
    buttons.longPush = m_rbLongPush && m_rbLongPush->isChecked();
    buttons.endOfPush = m_cbEndOfPush && m_cbEndOfPush->isChecked();
    buttons.handleLongPush = m_cbHandleLongPush && m_cbHandleLongPush->isChecked();
    // isEnabled() would also be false while only a parent is disabled. setPushButtons would then
    // write that back as the button's own state, and the button would stay disabled after the
    // parent is enabled again.
    buttons.shortPushEnabled = enabled(m_rbShortPush);
    buttons.longPushEnabled = enabled(m_rbLongPush);
    buttons.endOfPushEnabled = enabled(m_cbEndOfPush);
    buttons.handleLongPushEnabled = enabled(m_cbHandleLongPush);
    return buttons;
}

// The counterpart of pushButtons: writes the rules' result back and skips widgets that do not
// exist. setChecked does not emit clicked, so cb_InputGroup_clicked is not started again from
// here. If longPush is set but the form has no long push button, the short push button stays as it
// is.
void link_form::setPushButtons(const MyLinkPushRules::Buttons& buttons)
{
    // Radio buttons are only ever checked: the other one of the pair follows.
    if (buttons.longPush && m_rbLongPush)
        m_rbLongPush->setChecked(true);
    else if (!buttons.longPush && m_rbShortPush)
        m_rbShortPush->setChecked(true);
    if (m_cbEndOfPush)
        m_cbEndOfPush->setChecked(buttons.endOfPush);
    if (m_cbHandleLongPush)
        m_cbHandleLongPush->setChecked(buttons.handleLongPush);
    // Checked and enabled are separate: disabling a box does not clear its mark, so both are
    // carried to the rules and back.
    const std::pair<QWidget*, bool> enabled[] = {{m_rbShortPush, buttons.shortPushEnabled},
                                                 {m_rbLongPush, buttons.longPushEnabled},
                                                 {m_cbEndOfPush, buttons.endOfPushEnabled},
                                                 {m_cbHandleLongPush, buttons.handleLongPushEnabled}};
    for (const auto& widget : enabled) {
        if (widget.first)
            widget.first->setEnabled(widget.second);
    }
}

// Reads the widgets first, so that what the rules do not touch, such as a long push box disabled
// by showLongPushSetting, comes back unchanged.
void link_form::setPushButtonsFromTypeAction()
{
    MyLinkPushRules::Buttons buttons = pushButtons();
    // The last argument tells the rules whether this form has long push widgets. It is true for
    // the push and infrared forms and false for the motion form.
    MyLinkPushRules::showTypeAction(buttons, m_inputTypeAction, m_rbLongPush && m_cbHandleLongPush);
    setPushButtons(buttons);
}

// The order matters: the input's long push setting is shown first, then the buttons follow the
// type of action, and checkAppui corrects the result last, since the rules work on what the
// buttons show at that moment.
bool link_form::handlePushInput()
{
    buildPushRows(new QVBoxLayout(ui->gbInputInfo));

    auto* input = dynamic_cast<QInputIo*>(m_inputIo);
    if (!input) {
        qWarning() << "[Fatal error] no input baseIo Found";
        return false;
    }
    // The long push setting belongs to the input and not to the link, so other links on the same
    // input share it. It is a number here, and 0 means off.
    showLongPushSetting(input->isLongPushForced(m_link), input->getLongPush() != 0);
    // Shown forced, written only by OK.
    const QBaseLink::EnumTypeAction opening =
        MyLinkPushRules::openingTypeAction(m_inputTypeAction, input->getStartShortPushAllowed());
    if (opening != m_inputTypeAction) {
        qWarning() << "myLink->getTypeAction() forced from DEBCOURT to FINCOURT for input"
                   << input->getNameWithAddress(false, false, false);
        // Changed in the form's copy, not in the link. The buttons are set from it just below, and
        // OK stores it even if the user leaves the push buttons alone.
        m_inputTypeAction = opening;
    }
    setPushButtonsFromTypeAction();
    // Opening uses the command stored in the link. Later clicks go through cb_InputGroup_clicked,
    // which uses the command currently chosen in the form.
    checkAppui(m_link->getAction());
    closingStep();
    return true;
}

// Shared by the push and infrared forms. The rows are added to the caller's layout, so the
// infrared form can put its key row above them. The four members are set together, and checkAppui
// needs all four.
void link_form::buildPushRows(QVBoxLayout* layout)
{
    auto* pushRow = new QHBoxLayout();
    auto* optionRow = new QHBoxLayout();
    m_rbShortPush = inputRadio(ui->gbInputInfo, tr("Short push"), "rbShortPush");
    m_rbLongPush = inputRadio(ui->gbInputInfo, tr("Long push"), "rbLongPush");
    m_cbEndOfPush = inputCheck(ui->gbInputInfo, tr("Action on end of push"), "cbEndOfPush");
    m_cbHandleLongPush = inputCheck(ui->gbInputInfo, tr("Handle long push"), "cbHandleLongPush");
    pushRow->addWidget(m_rbShortPush);
    pushRow->addWidget(m_rbLongPush);
    optionRow->addWidget(m_cbEndOfPush);
    optionRow->addWidget(m_cbHandleLongPush);
    layout->addLayout(pushRow);
    layout->addLayout(optionRow);
    // Gives the pair a defined start, since setPushButtons only ever checks a button and relies on
    // the other one giving way.
    m_rbShortPush->setChecked(true);
    // The casts give the list a single element type, which the loop needs as radio buttons and
    // check boxes differ. Using clicked rather than toggled means that only the user's actions run
    // the rules, not the form's own setChecked calls.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_rbShortPush), static_cast<QAbstractButton*>(m_rbLongPush),
                                    static_cast<QAbstractButton*>(m_cbEndOfPush),
                                    static_cast<QAbstractButton*>(m_cbHandleLongPush)})
        connect(button, &QAbstractButton::clicked, this, &link_form::cb_InputGroup_clicked);
}

// A forced setting is still shown but cannot be changed, and the text of the box says why. The
// disabled state is picked up by pushButtons, so the push rules know of it too.
void link_form::showLongPushSetting(bool forced, bool on)
{
    if (forced) {
        m_cbHandleLongPush->setEnabled(false);
        m_cbHandleLongPush->setText(tr("configuration forced by another link"));
    } else {
        m_cbHandleLongPush->setChecked(false);
        m_cbHandleLongPush->setEnabled(true);
    }
    m_cbHandleLongPush->setChecked(on);
}

// Like handlePushInput, but long push is a setting of each key, so the key must be selected before
// the setting can be read. The stored type is shown as it is, without the opening rule for push
// inputs.
bool link_form::handleIrInput()
{
    auto* ir = dynamic_cast<QIrIo*>(m_inputIo);
    if (!ir) {
        qDebug() << "[Fatal error] no input baseIo Found";
        return false;
    }
    auto* layout = new QVBoxLayout(ui->gbInputInfo);
    auto* keyRow = new QHBoxLayout();
    auto* label = new QLabel(tr("Select key"), ui->gbInputInfo);
    label->setMinimumWidth(100);
    m_irKeyList = inputCombo(ui->gbInputInfo, "comboIrKey");
    m_irKeyList->setMinimumWidth(100);
    keyRow->addWidget(label);
    keyRow->addWidget(m_irKeyList);
    keyRow->addStretch();
    layout->addLayout(keyRow);
    buildPushRows(layout);

    // The key number is stored as item data, so index 0 holds key 1 and index 31 holds key 32.
    // Code that reads the choice must use currentData and not the index.
    for (int key = 1; key <= IrKeyCount; ++key)
        m_irKeyList->addItem(tr("Key") + QString::number(key), key);
    // A link without a key (0) is shown with key 1, while a link with key 5 selects the entry
    // whose data is 5. The link keeps its 0 here, and saveInputSide decides whether to write a
    // key.
    const int key = m_link->getTouche() == 0 ? 1 : m_link->getTouche();
    setComboVal(m_irKeyList, key);

    // Connected only after the list is filled and the key selected. Otherwise the first addItem
    // would already run checkAppui, before the push buttons show the link's type.
    connect(m_irKeyList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &link_form::cb_IrKeyChanged);

    // Asks for the key that is shown, so a stored 0 uses the setting of key 1.
    showLongPushSetting(ir->isLongPushForced(m_link, quint8(key)), ir->getLongPush(key) != 0);
    setPushButtonsFromTypeAction();
    checkAppui(m_link->getAction());
    closingStep();
    return true;
}

// Builds no long push widgets. pushButtons therefore reports longPush as false, and checkAppui
// returns at its test for the four widgets, which leaves the buttons as the type of action set
// them.
bool link_form::handleMotionInput()
{
    auto* layout = new QVBoxLayout(ui->gbInputInfo);
    m_rbShortPush = inputRadio(ui->gbInputInfo, tr("Short push"), "rbShortPush");
    m_cbEndOfPush = inputCheck(ui->gbInputInfo, tr("Action on end of push"), "cbEndOfPush");
    layout->addWidget(m_rbShortPush);
    layout->addWidget(m_cbEndOfPush);
    m_rbShortPush->setChecked(true);
    connect(m_rbShortPush, &QAbstractButton::clicked, this, &link_form::cb_InputGroup_clicked);
    connect(m_cbEndOfPush, &QAbstractButton::clicked, this, &link_form::cb_InputGroup_clicked);
    setPushButtonsFromTypeAction();
    checkAppui(m_link->getAction());
    closingStep();
    return true;
}

// Offers the project's cards and preselects the one the link stores. The card is written by
// saveAccessCard, while saveInputSide writes the type of action for this input.
bool link_form::handleAccessInput()
{
    auto* layout = new QVBoxLayout(ui->gbInputInfo);
    auto* row = new QHBoxLayout();
    // Takes the place of the short push button under another label, so the shared push code finds
    // a button in the usual member.
    m_rbShortPush = inputRadio(ui->gbInputInfo, tr("Access ID"), "rbAccessId");
    m_rbShortPush->setChecked(true);
    connect(m_rbShortPush, &QAbstractButton::clicked, this, &link_form::cb_InputGroup_clicked);
    m_accessCardList = inputCombo(ui->gbInputInfo, "comboAccessCard");
    row->addWidget(m_rbShortPush);
    row->addWidget(m_accessCardList, 1);
    layout->addLayout(row);
    // Made like the other forms' but never shown: an access input has no push end.
    m_cbEndOfPush = inputCheck(ui->gbInputInfo, tr("Action on end of push"), "cbEndOfPush");
    m_cbEndOfPush->hide();

    const QByteArray linkCard = m_link->getAccessCardUuid();
    // Stays at -1 if no listed card has the link's identifier. A link without any card then keeps
    // entry 0, which the box selects by itself when the first card is added. A link whose card is
    // not listed gets index -1 and thus an empty choice.
    int selected = -1;
    const auto addCard = [&](const QSharedPointer<MyCardAccessItem>& card) {
        m_accessCardList->addItem(QStringLiteral("%1 (%2)").arg(card->getName(), MyCardAccessItem::idText(card->getId())),
                                  QVariant::fromValue(card));
        // An empty identifier means that the link has no card yet, so it must not match anything.
        // The index is that of the entry just added.
        if (!linkCard.isEmpty() && card->getUuid() == linkCard)
            selected = m_accessCardList->count() - 1;
    };
    const MyObxManager::CardHash cards = m_project->getCardAccessItems();
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        if (it.value())
            addCard(it.value());
    }
    // The Fairshow card for any badge is offered; OK adds it to the project
    // when it is the one stored.
    if (m_project->getParamGlobalConst().getFairshowMode()) {
        auto demo = QSharedPointer<MyCardAccessItem>::create();
        demo->setName(QStringLiteral("Any"));
        demo->setBusSource(MyCardAccessItem::BusSource(0));
        demo->setId(QByteArray("0"));
        // If the project already holds this card, the loop above has listed it, and a second entry
        // is avoided.
        if (!cards.contains(demo->getUuid())) {
            // Remembered so that saveAccessCard can recognise this very object by its pointer and
            // add it to the project when it is chosen.
            m_fairshowCard = demo;
            addCard(demo);
        }
    }
    // A stored card the list does not hold shows no card, and OK keeps it.
    if (selected >= 0 || !linkCard.isEmpty())
        m_accessCardList->setCurrentIndex(selected);
    if (m_inputTypeAction == QBaseLink::DEBCOURT)
        m_rbShortPush->setChecked(true);
    checkAppui(m_link->getAction());
    closingStep();
    return true;
}

bool link_form::handleGestureInput()
{
    auto* layout = new QVBoxLayout(ui->gbInputInfo);
    auto* row = new QHBoxLayout();
    m_gestureLabel = new QLabel(tr("Gesture"), ui->gbInputInfo);
    m_gestureList = inputCombo(ui->gbInputInfo, "comboGesture");
    row->addWidget(m_gestureLabel);
    row->addWidget(m_gestureList, 1);
    row->addStretch();
    layout->addLayout(row);
    // For a link that is not valid the list stays empty, and getGestureInputData then checks code
    // 0 instead of a chosen entry.
    if (m_link->isValid()) {
        for (const auto& gesture : MyGestureIo::getGestureHandledList())
            m_gestureList->addItem(gesture.first, int(gesture.second));
        setComboVal(m_gestureList, int(m_link->getGesture()));
    }
    closingStep();
    return true;
}

// The widgets are built before the checks, so they are already in gbInputInfo when the method
// returns false. Success needs one of the module types below and an input that is a QTextInputIo.
bool link_form::handleTextInput()
{
    auto* layout = new QHBoxLayout(ui->gbInputInfo);
    layout->addWidget(new QLabel(tr("Input text"), ui->gbInputInfo));
    m_textList = inputCombo(ui->gbInputInfo, "comboInputText");
    // The user may type a text that is not in the list, which is why saving reads currentText and
    // not the index.
    m_textList->setEditable(true);
    m_textList->setMinimumWidth(250);
    layout->addWidget(m_textList);
    layout->addStretch();
    if (!m_inputIo) {
        qDebug() << " base Io not found";
        return false;
    }
    QBaseModule* module = m_inputIo->getModule();
    if (!module) {
        qDebug() << " module not found";
        return false;
    }
    switch (module->getModuleType()) {
    case QBaseModuleDefs::XLINO01:
        if (!dynamic_cast<QLino_01Module*>(module)) {
            qWarning() << "Unable to convert QBaseModule to QLino_01Module";
            return false;
        }
        break;
    case QBaseModuleDefs::XLINO02:
    case QBaseModuleDefs::XAKU02:
        break;
    default:
        qDebug() << "Type of module not handled for string input type";
        return false;
    }
    auto* textInput = dynamic_cast<QTextInputIo*>(m_inputIo);
    if (!textInput) {
        qWarning() << "Given linkIoInput is not a QTextInputIo";
        return false;
    }
    m_textList->addItems(textInput->getTextList());
    // Must follow addItems, which puts the first text of the list into the empty box. In an
    // editable box setCurrentText also shows a stored text that the list lacks. Without a stored
    // record the first list text remains.
    if (auto* text = dynamic_cast<MyParamLinkText*>(m_link->getParamLinkInput()))
        m_textList->setCurrentText(text->getText());
    closingStep();
    return true;
}

// One form with three kinds of value widgets: lists for ten volts, whole numbers for lux and
// decimals for the rest. Just one pair is created and the other pointers are left alone, which
// cb_RadioAnalog_clicked relies on to find the second value. Ten volt values are stored in the
// link itself, the others in its MyParamLinkEnv record.
bool link_form::handleAnalogInput(int ioType)
{
    const bool tenVolts = ioType == QBaseIoDefs::TypeIn10VIo;
    const bool lux = ioType == QBaseIoDefs::TypeLuxIo;
    const bool wind = ioType == QBaseIoDefs::TypeWindIo;
    QWidget* group = ui->gbInputInfo;
    auto* grid = new QGridLayout(group);
    m_rbAbove = inputRadio(group, tr("Above"), "rbAbove");
    m_rbUnder = inputRadio(group, tr("Under"), "rbUnder");
    m_rbEqual = inputRadio(group, tr("Equal"), "rbEqual");
    m_rbBetween = inputRadio(group, tr("Between"), "rbBetween");
    m_rbFunction = inputRadio(group, tr("Function"), "rbFunction");
    m_lbFrom = new QLabel(tr("From"), group);
    m_lbTo = new QLabel(tr("to"), group);
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    if (tenVolts) {
        m_analogList1 = inputCombo(group, "comboValue1");
        m_analogList2 = inputCombo(group, "comboValue2");
        first = m_analogList1;
        second = m_analogList2;
    } else if (lux) {
        m_spinValue1 = new QSpinBox(group);
        m_spinValue2 = new QSpinBox(group);
        m_spinValue1->setObjectName(QStringLiteral("spinValue1"));
        m_spinValue2->setObjectName(QStringLiteral("spinValue2"));
        for (QSpinBox* box : {m_spinValue1, m_spinValue2}) {
            box->setSuffix(QStringLiteral(" Lux"));
            // The upper limit fits the quint16 to which saveAnalogInput converts the value.
            box->setRange(0, 16000);
        }
        first = m_spinValue1;
        second = m_spinValue2;
    } else {
        const DecimalForm form = decimalFormOf(ioType);
        m_doubleValue1 = new QDoubleSpinBox(group);
        m_doubleValue2 = new QDoubleSpinBox(group);
        m_doubleValue1->setObjectName(QStringLiteral("doubleValue1"));
        m_doubleValue2->setObjectName(QStringLiteral("doubleValue2"));
        for (QDoubleSpinBox* box : {m_doubleValue1, m_doubleValue2}) {
            // The box rounds to one decimal: a stored 45.26 appears as 45.3, and reading the box
            // gives 45.3 as well.
            box->setDecimals(1);
            box->setRange(0.0, form.maximum);
            box->setSuffix(QString::fromUtf8(form.suffix));
        }
        first = m_doubleValue1;
        second = m_doubleValue2;
    }
    grid->addWidget(m_rbAbove, 0, 0);
    grid->addWidget(m_rbUnder, 1, 0);
    grid->addWidget(m_rbEqual, 2, 0);
    grid->addWidget(m_rbBetween, 3, 0);
    grid->addWidget(m_rbFunction, 4, 0);
    grid->addWidget(m_lbFrom, 0, 1);
    grid->addWidget(m_lbTo, 1, 1);
    grid->addWidget(first, 0, 2);
    grid->addWidget(second, 1, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    if (wind) {
        m_rbSpeed = inputRadio(group, tr("Speed"), "rbSpeed");
        m_rbAngle = inputRadio(group, tr("Angle"), "rbAngle");
        // Without a group of their own these two would join the comparison buttons, which have the
        // same parent, and checking Speed would uncheck Above.
        m_windGroup = new QButtonGroup(this);
        m_windGroup->addButton(m_rbSpeed);
        m_windGroup->addButton(m_rbAngle);
        grid->addWidget(m_rbSpeed, 0, 4);
        grid->addWidget(m_rbAngle, 1, 4);
    }
    if (tenVolts) {
        m_rbAbove->setToolTip(tr("strictly above"));
        m_rbUnder->setToolTip(tr("strictly under"));
        m_rbBetween->setToolTip(tr("greater or equal than 'value1' and less or equal than 'value2'"));
    }
    for (QRadioButton* button : {m_rbAbove, m_rbUnder, m_rbEqual, m_rbBetween})
        connect(button, &QAbstractButton::clicked, this, &link_form::cb_RadioAnalog_clicked);
    if (wind) {
        connect(m_rbSpeed, &QAbstractButton::clicked, this, &link_form::cb_RadioWind_clicked);
        connect(m_rbAngle, &QAbstractButton::clicked, this, &link_form::cb_RadioWind_clicked);
    }

    MyParamLinkEnv* env = nullptr;
    if (tenVolts) {
        const auto* in10 = dynamic_cast<const QIn10VIo*>(m_inputIo);
        // The entries 0 to 100 are added in order, so index, item data and stored value are the
        // same number. Loading and saving use the index directly, and an entry added in between
        // would shift the stored values.
        for (int i = 0; i <= 100; ++i) {
            const QString text = in10 ? in10->getInputValueinString(i) : QString::number(i);
            m_analogList1->addItem(text, i);
            m_analogList2->addItem(text, i);
        }
    } else {
        // The lambda setFirst and the second values below use this record without a test, so the
        // form stops here if the link has none. Ten volt inputs do not need it.
        env = dynamic_cast<MyParamLinkEnv*>(m_link->getParamLinkInput());
        if (!env) {
            qWarning() << "Can't cast myLink param into MyParamEnv";
            return false;
        }
        if (wind) {
            if (env->getUseWindAngle())
                m_rbAngle->setChecked(true);
            else
                m_rbSpeed->setChecked(true);
            // Called by hand because setChecked does not emit clicked. It must come before the
            // values are loaded: the boxes start with a maximum of 100, so a stored angle of 270
            // would be cut to 100 if the limit were not raised to 360 first.
            cb_RadioWind_clicked(true);
        }
    }

    // Loads the first value from the place that belongs to the input: list index for ten volts,
    // whole number for lux, decimal for the others. It must run after the wind limits are set.
    const auto setFirst = [&]() {
        if (tenVolts)
            m_analogList1->setCurrentIndex(m_link->getInputValue1());
        else if (lux)
            m_spinValue1->setValue(env->analogUintFrom());
        else
            m_doubleValue1->setValue(env->analogDoubleFrom());
    };
    switch (m_link->getTypeAction()) {
    case QBaseLink::TA_VALUE_ABOVE:
        m_rbAbove->setChecked(true);
        setFirst();
        break;
    case QBaseLink::TA_VALUE_UNDER:
        m_rbUnder->setChecked(true);
        setFirst();
        break;
    case QBaseLink::TA_VALUE_EQUAL:
        m_rbEqual->setChecked(true);
        setFirst();
        break;
    // The one comparison with two values. The second value is not loaded for the others, where it
    // is also hidden.
    case QBaseLink::TA_VALUE_BETWEEN:
        m_rbBetween->setChecked(true);
        setFirst();
        if (tenVolts)
            m_analogList2->setCurrentIndex(m_link->getInputValue2());
        else if (lux)
            m_spinValue2->setValue(env->analogUintTo());
        else
            m_doubleValue2->setValue(env->analogDoubleTo());
        break;
    case QBaseLink::TA_FUNCTION:
        if (!tenVolts) {
            m_rbFunction->setChecked(true);
            break;
        }
        qDebug() << "Bad type action in" << m_link->getTypeAction();
        break;
    // None of the comparison buttons is checked for an unexpected type, and the link keeps its
    // type while the form is open.
    default:
        qDebug() << "Bad type action in" << m_link->getTypeAction();
        break;
    }
    // The analog function is offered for a CO2 input whose output end is a dimmer. In other cases
    // the button exists but stays hidden.
    const bool functionShown = ioType == QBaseIoDefs::TypeCo2Io && m_link->zv2_getOutputType() == QBaseLink::Zv2EndIo
                               && m_outputIo && m_outputIo->getQBaseIoType() == QBaseIoDefs::TypeDimIo;
    m_rbFunction->setVisible(functionShown);
    // Run once the stored comparison is checked, so that the second value and the action list
    // match it from the start.
    cb_RadioAnalog_clicked(true);
    closingStep();
    return true;
}

// Brings the form in line with the chosen comparison: "From", "to" and the second value are
// visible for Between alone, and the action list is locked while the function is chosen. It is a
// slot but is also called directly on opening, so it reads the buttons and ignores its argument.
void link_form::cb_RadioAnalog_clicked(bool)
{
    const bool between = m_rbBetween && m_rbBetween->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_lbFrom), static_cast<QWidget*>(m_lbTo)}) {
        if (widget)
            widget->setVisible(between);
    }
    // At most one of the three pairs exists, and the first pointer that is set is the one in use.
    // The members of the other pairs must therefore be null.
    QWidget* second = m_analogList2;
    if (!second)
        second = m_spinValue2;
    if (!second)
        second = m_doubleValue2;
    if (second)
        second->setVisible(between);
    // The action list may not exist yet when this runs.
    if (!m_actionList)
        return;
    if (m_rbFunction && m_rbFunction->isChecked())
        m_actionList->setEnabled(false, tr("This action is not available with the analog function!"));
    else
        m_actionList->setEnabled(true, QString());
}

// Does nothing unless the form has both wind buttons and the decimal boxes. Lowering the maximum
// also cuts the value shown: going from an angle of 270 to speed leaves 100, and going back to
// angle does not restore 270.
void link_form::cb_RadioWind_clicked(bool)
{
    if (!m_rbSpeed || !m_rbAngle || !m_doubleValue1 || !m_doubleValue2)
        return;
    for (QDoubleSpinBox* box : {m_doubleValue1, m_doubleValue2}) {
        if (m_rbSpeed->isChecked()) {
            box->setSuffix(QStringLiteral(" km/h"));
            box->setMaximum(100.0);
        } else if (m_rbAngle->isChecked()) {
            box->setSuffix(QStringLiteral(" \u00b0"));
            box->setMaximum(360.0);
        }
    }
}

// Shows the link's type of action as one of three buttons. For an unexpected type On is checked,
// but the link itself changes only when readOnChangeInputTab runs on OK.
void link_form::handleOnChangeInputTab()
{
    auto* grid = new QGridLayout(ui->gbInputInfo);
    m_rbOn = inputRadio(ui->gbInputInfo, tr("On"), "rbOn");
    m_rbOff = inputRadio(ui->gbInputInfo, tr("Off"), "rbOff");
    m_rbStateChange = inputRadio(ui->gbInputInfo, tr("State change"), "rbStateChange");
    grid->addWidget(m_rbOn, 0, 0);
    grid->addWidget(m_rbOff, 0, 1);
    grid->addWidget(m_rbStateChange, 1, 0);
    switch (m_link->getTypeAction()) {
    case QBaseLink::TA_OUTPUT_SET:
        m_rbOn->setChecked(true);
        break;
    case QBaseLink::TA_OUTPUT_RESET:
        m_rbOff->setChecked(true);
        break;
    case QBaseLink::TA_OUTPUT_CHANGE:
        m_rbStateChange->setChecked(true);
        break;
    default:
        qDebug() << "unexpected Type action in link, reset to TA_OUTPUT_SET " << m_link->getTypeAction();
        m_rbOn->setChecked(true);
        break;
    }
}

// State change is the fallback and its button is not tested. The result of setTypeAction is passed
// on, so a refusal by the link becomes the result of saveInputSide.
bool link_form::readOnChangeInputTab()
{
    if (m_rbOn && m_rbOn->isChecked())
        return m_link->setTypeAction(QBaseLink::TA_OUTPUT_SET);
    if (m_rbOff && m_rbOff->isChecked())
        return m_link->setTypeAction(QBaseLink::TA_OUTPUT_RESET);
    return m_link->setTypeAction(QBaseLink::TA_OUTPUT_CHANGE);
}

// Adds a warning if the output is a TypeTorIo on a door station module. It has to run after the
// handler has set the layout of gbInputInfo, since the label goes at its end.
void link_form::closingStep()
{
    if (!m_outputIo || m_outputIo->getQBaseIoType() != QBaseIoDefs::TypeTorIo
        || !dynamic_cast<MyBaseDoorStationModule*>(m_outputIo->getModule()))
        return;
    QLayout* layout = ui->gbInputInfo->layout();
    auto* label = new QLabel(tr("%1Warning: some doorstations only support 'On' action !%2")
                                 .arg(QStringLiteral("<b>"), QStringLiteral("</b>")));
    label->setObjectName(QStringLiteral("labelDoorStationWarning"));
    if (auto* box = qobject_cast<QVBoxLayout*>(layout)) {
        box->addWidget(label, 2);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // Placed in a new row below the others and across all columns, so that the long text does
        // not widen a single column.
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        // With no layout, or one of another kind such as the horizontal one of the text form, the
        // label is not shown. It has no parent yet, so nothing else would free it.
        delete label;
    }
}

// Collects what the rules need to know about the input, reads the buttons, lets
// MyLinkPushRules::apply correct them for the given command and the previous one, and writes them
// back. Neither the link nor the input is changed.
void link_form::checkAppui(QBaseLinkDefs::EnumCommand action)
{
    if (m_link->getInputObjectType() != QBaseLink::LinkObjIo || !m_inputIo)
        return;
    // The rules work on the complete set of four. The motion and access forms build only some of
    // them, so they leave here.
    if (!m_rbShortPush || !m_rbLongPush || !m_cbEndOfPush || !m_cbHandleLongPush)
        return;
    MyLinkPushRules::Input input;
    QInputIo* push = nullptr;
    switch (m_inputIo->getQBaseIoType()) {
    case QBaseIoDefs::TypeIrIo: {
        auto* ir = dynamic_cast<QIrIo*>(m_inputIo);
        if (!ir) {
            qWarning() << "Unable to convert QBaseIo to QIrIo";
            return;
        }
        // Long push is set for each key, so the facts come from the key now selected and not from
        // the one stored in the link.
        const int key = m_irKeyList ? m_irKeyList->currentData().toInt() : 0;
        input.kind = MyLinkPushRules::InputKind::Infrared;
        input.longPushForced = ir->isLongPushForced(m_link, quint8(key));
        input.longPushSetting = ir->getLongPush(key) != 0;
        push = ir;
        break;
    }
    case QBaseIoDefs::TypeInputTriggerIo:
        input.kind = MyLinkPushRules::InputKind::BasicInput;
        push = dynamic_cast<QInputIo*>(m_inputIo);
        break;
    case QBaseIoDefs::TypeInputIo:
        push = dynamic_cast<QInputIo*>(m_inputIo);
        if (!push) {
            qWarning() << "Unable to convert QBaseIo to QInputIo";
            return;
        }
        input.kind = MyLinkPushRules::InputKind::PushButton;
        input.longPushForced = push->isLongPushForced(m_link);
        input.longPushSetting = push->getLongPush() != 0;
        break;
    // For other input types the buttons stay as they are.
    default:
        return;
    }
    input.pushInput = push != nullptr;
    // The pointer can be null only for TypeInputTriggerIo, as the other two cases have returned by
    // then. Such an input counts as allowing the start of a short push.
    input.startShortPushAllowed = !push || push->getStartShortPushAllowed();

    MyLinkPushRules::Buttons buttons = pushButtons();
    MyLinkPushRules::apply(buttons, input, action, m_previousAction);
    setPushButtons(buttons);
}

void link_form::cb_InputGroup_clicked()
{
    checkAppui(m_currentAction);
}

// Another key can have another long push setting, or one forced by another link, so the rules run
// again with the command chosen in the form.
void link_form::cb_IrKeyChanged()
{
    if (m_link->getInputObjectType() == QBaseLink::LinkObjIo && m_inputIo
        && m_inputIo->getQBaseIoType() == QBaseIoDefs::TypeIrIo)
        checkAppui(m_currentAction);
}

void link_form::cb_RbShortPush_clicked()
{
}

// Nothing is written to the link until the code has been validated. On failure the user sees a
// warning at the list, and false is returned to saveInputSide with the link unchanged.
bool link_form::getGestureInputData()
{
    if (!m_gestureList) {
        qWarning() << "combobox for gesture is null";
        return false;
    }
    const quint8 code = m_gestureList->count() == 0 ? 0 : quint8(m_gestureList->currentData().toInt());
    bool ok = false;
    const MyZvEnum::GestureType gesture = MyZvEnum::validateGestureType(code, &ok);
    if (!ok) {
        showWarning(tr("Please select a gesture"), m_gestureList);
        return false;
    }
    m_link->setGesture(gesture);
    // A gesture link is identified by its gesture, so no push mode is stored with it.
    m_link->setTypeAction(QBaseLink::TA_NONE);
    return true;
}

// Fills the two information tabs with what identifies the input and the output. Each tab gets a
// new layout, and Qt allows one layout per widget, so this is meant to run once for a form. The
// object that belongs to the link's type must be set: apart from the inputs and outputs and the
// cloud notification, the pointers are used without a test.
void link_form::CreateFirstTab()
{
    removeTabsAfterFixed();
    auto* inputGrid = new QGridLayout(ui->tabInput);
    switch (m_link->getInputObjectType()) {
    case QBaseLink::LinkObjIo:
        if (m_inputIo && m_inputIo->getModule())
            addIoRows(inputGrid, m_inputIo);
        break;
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys:
        // The cast also covers a null input: in that case the tab simply has no name row.
        if (auto* variable = dynamic_cast<QVarObj*>(m_inputIo))
            addInfoRow(inputGrid, tr("Name"), variable->getName(false));
        break;
    case QBaseLink::LinkObjClock: {
        addInfoRow(inputGrid, tr("Name"), m_inputClock->getName());
        const int type = m_inputClock->getType();
        // These two clocks have no fixed time, so the time is computed for today's date at the
        // project's city and shown with that date. If the computation fails, the row is left out.
        if (type == MyZvEnum::ClockSunrise || type == MyZvEnum::ClockSunset) {
            const MyParamGlobal& global = m_project->getParamGlobalConst();
            const sCity city = global.getCity();
            const QDateTime now = MyDateTime::currentDateTime();
            const qint32 offset = global.getTimeZone().standardTimeOffset(now);
            quint32 sunrise = 0;
            quint32 sunset = 0;
            if (MySunComp::getSunDataTz(MyDateTime::currentDate().toJulianDay(), city.latitude, city.longitude,
                                        offset, sunrise, sunset)) {
                const bool rise = type == MyZvEnum::ClockSunrise;
                addInfoRow(inputGrid, rise ? tr("Sunrise time") : tr("Sunset time"),
                           QStringLiteral("%1 (%2)").arg(timeOfDay(rise ? sunrise : sunset),
                                                         MyDateTime::currentDate().toString(QStringLiteral("yyyy/MM/dd"))));
            }
        } else if (type != MyZvEnum::ClockStartup) {
            // This time is in milliseconds, whereas the period of a periodic input further down is
            // in seconds: 27000000 is shown as 07:30:00. A startup clock has no time and gets no
            // row.
            addInfoRow(inputGrid, tr("Time"),
                       QTime(0, 0).addMSecs(int(m_inputClock->getTime())).toString(QStringLiteral("HH:mm:ss")));
        }
        break;
    }
    case QBaseLink::LinkObjPeriodic:
        addInfoRow(inputGrid, tr("Name"), m_inputPeriodic->getName());
        addInfoRow(inputGrid, tr("Time"), timeOfDay(m_inputPeriodic->getPeriod()));
        break;
    default:
        break;
    }
    closeInfoGrid(inputGrid);

    auto* outputGrid = new QGridLayout(ui->tabOutput);
    switch (m_link->getOutputObjectType()) {
    case QBaseLink::LinkObjIo:
        if (m_outputIo && m_outputIo->getModule()) {
            addIoRows(outputGrid, m_outputIo);
            closeInfoGrid(outputGrid);
        }
        break;
    case QBaseLink::LinkObjMemo:
        addInfoRow(outputGrid, tr("Name"), m_outputMemo->getName());
        break;
    case QBaseLink::LinkObjScene:
        addInfoRow(outputGrid, tr("Name"), m_outputScene->getName());
        break;
    case QBaseLink::LinkObjVariable:
        addInfoRow(outputGrid, tr("Name"), m_outputVariable->getName(false));
        break;
    case QBaseLink::LinkObjZone:
        addInfoRow(outputGrid, tr("Name"), m_outputZone->getName());
        break;
    case QBaseLink::LinkObjVarSys:
        addInfoRow(outputGrid, tr("Name"), m_outputVarSys->getName(false));
        break;
    case QBaseLink::LinkObjCloudNotif:
        addInfoRow(outputGrid, tr("Name"), m_outputNotification ? m_outputNotification->getName() : QString());
        break;
    default:
        qDebug() << "Type Not handled";
        break;
    }
}

// Writes the input side in the same order of choices as handleInputType: kind of object, on-change
// types, analog types, then the single types. False means that the input is missing, has the wrong
// class or a refused type, or that a step it calls has failed.
bool link_form::saveInputSide()
{
    // The checks (checkInputSide) have refused what cannot be stored: from
    // here on every step writes.
    switch (m_link->getInputObjectType()) {
    case QBaseLink::LinkObjClock:
    case QBaseLink::LinkObjPeriodic:
        // Clock and periodic inputs have no push to choose, so their type is fixed.
        m_link->setTypeAction(QBaseLink::DEBCOURT);
        return true;
    case QBaseLink::LinkObjIo:
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys:
        break;
    default:
        qDebug() << "input type not handled";
        return true;
    }
    if (!m_inputIo)
        return false;
    const int type = m_inputIo->getQBaseIoType();
    if (isOnChangeInput(type))
        return readOnChangeInputTab();
    if (QBaseIoDefs::isAnalogSensorType(type))
        return saveAnalogInput(type);

    const MyLinkPushRules::Buttons buttons = pushButtons();
    // A stored link keeps its push modes and key until they (or the command)
    // are changed: a stored value the widgets cannot show is kept, as is the
    // type the opening forced. A new link, not attached yet, takes what is shown.
    const bool newLink = !m_inputIo->getLinksConst().contains(m_link);
    const auto changed = [this, newLink](const QList<const QWidget*>& field) { return newLink || edited(field); };
    // Holds the push widgets that this form has built, since a form can lack some of them.
    QList<const QWidget*> pushField;
    for (const QWidget* widget : {static_cast<const QWidget*>(m_rbShortPush), static_cast<const QWidget*>(m_rbLongPush),
                                  static_cast<const QWidget*>(m_cbEndOfPush),
                                  static_cast<const QWidget*>(m_cbHandleLongPush)}) {
        if (widget)
            pushField.append(widget);
    }
    // Edited buttons are turned into a type by the rules. Untouched ones give back the type kept
    // on opening, which may be the one handlePushInput forced.
    const QBaseLink::EnumTypeAction pushType =
        changed(pushField) ? MyLinkPushRules::typeAction(buttons) : m_inputTypeAction;
    const QBaseLinkDefs::EnumCommand command = commandToSave();
    // The rules decide from the command and the buttons together, so the check box alone does not
    // tell what is stored.
    const bool longPush = MyLinkPushRules::longPushToStore(command, buttons);
    switch (type) {
    case QBaseIoDefs::TypeStringInputIo: {
        m_link->setTypeAction(QBaseLink::DEBCOURT);
        const QString text = m_textList ? m_textList->currentText() : QString();
        auto* textInput = dynamic_cast<QTextInputIo*>(m_inputIo);
        // The same text keeps its record, and the text table and the input's
        // own list stay as they are.
        auto* stored = dynamic_cast<MyParamLinkText*>(m_link->getParamLinkInput());
        // Compared before a record is made, because newTextRecord is also given the input and may
        // affect more than this link.
        if (stored && stored->getText() == text)
            return true;
        MyParamLinkText* record = newTextRecord(text, textInput);
        // The link owns the record once it accepts it. After a refusal it still belongs to this
        // method and has to be deleted here.
        if (!m_link->setParamLinkInput(record))
            delete record;
        if (!textInput)
            qWarning() << "linkIoInput is not a QTextInputIo";
        return true;
    }
    case QBaseIoDefs::TypeIrIo: {
        auto* ir = dynamic_cast<QIrIo*>(m_inputIo);
        if (!ir)
            return false;
        m_link->setTypeAction(pushType, command);
        const int key = m_irKeyList ? m_irKeyList->currentData().toInt() : 0;
        // Written only when it changes, so the key's stored setting stays.
        if ((ir->getLongPush(key) != 0) != longPush)
            ir->setLongPush(key, longPush);
        // A stored key 0 is shown as key 1: kept until the key is chosen.
        if (m_irKeyList && changed({m_irKeyList}))
            m_link->setTouche(quint8(key));
        return true;
    }
    case QBaseIoDefs::TypeMovIo:
        // The motion form has no long push.
        m_link->setTypeAction(pushType, command);
        return true;
    // Only the type and the command are written here. The chosen card is stored by saveAccessCard.
    case QBaseIoDefs::TypeAccessCtrlIo:
        m_link->setTypeAction(QBaseLink::DEBCOURT, command);
        return true;
    case QBaseIoDefs::TypeGestureIo:
        return getGestureInputData();
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return false;
    default: {
        auto* push = dynamic_cast<QInputIo*>(m_inputIo);
        if (!push)
            return false;
        m_link->setTypeAction(pushType, command);
        // The input's long push is written only when it changes: switching it
        // on again would replace its stored time and the other links' types.
        if ((push->getLongPush() != 0) != longPush)
            push->setLongPush(longPush);
        // Read again after the write above, so the test sees the setting that now applies. With
        // long push off, the link has its push configuration checked.
        if (push->getLongPush() == 0)
            m_link->checkInputPushConfiguration();
        return true;
    }
    }
}

// Stores the comparison and its values. The type comes from the buttons, and the values go where
// handleAnalogInput read them: into the link for ten volts, into its MyParamLinkEnv record for the
// others.
bool link_form::saveAnalogInput(int ioType)
{
    const AnalogChoice choice = analogChoice();
    // Nothing at all is written in this case, not even the choice between wind speed and angle.
    if (choice == AnalogChoice::Kept)
        return true;
    // Start value, which stays if none of the four comparison buttons is checked.
    QBaseLink::EnumTypeAction type = QBaseLink::TA_FUNCTION;
    if (m_rbAbove && m_rbAbove->isChecked())
        type = QBaseLink::TA_VALUE_ABOVE;
    else if (m_rbUnder && m_rbUnder->isChecked())
        type = QBaseLink::TA_VALUE_UNDER;
    else if (m_rbEqual && m_rbEqual->isChecked())
        type = QBaseLink::TA_VALUE_EQUAL;
    else if (m_rbBetween && m_rbBetween->isChecked())
        type = QBaseLink::TA_VALUE_BETWEEN;
    const bool between = type == QBaseLink::TA_VALUE_BETWEEN;
    if (type == QBaseLink::TA_FUNCTION) {
        // The function brings its own command. It is set in the form as well as in the link, so
        // that the two do not differ afterwards.
        m_currentAction = QBaseLinkDefs::CMDFUNCTION;
        m_link->setAction(QBaseLinkDefs::CMDFUNCTION);
    }

    if (ioType == QBaseIoDefs::TypeIn10VIo) {
        m_link->setTypeAction(type);
        if (type == QBaseLink::TA_FUNCTION)
            return true;
        // The index is the value, as the list holds 0 to 100 in order, and this range fits into a
        // qint8. The second value is written for Between alone, so an earlier one stays stored
        // under the other comparisons.
        m_link->setInputValue1(qint8(m_analogList1->currentIndex()));
        if (between)
            m_link->setInputValue2(qint8(m_analogList2->currentIndex()));
        return true;
    }
    // Looked up before setTypeAction, so a link without this record is refused with its type
    // unchanged.
    auto* env = dynamic_cast<MyParamLinkEnv*>(m_link->getParamLinkInput());
    if (!env)
        return false;
    m_link->setTypeAction(type);
    if (type == QBaseLink::TA_FUNCTION) {
        // Only the type of action changes.
    } else if (ioType == QBaseIoDefs::TypeLuxIo) {
        env->setAnalogUintFrom(quint16(m_spinValue1->value()));
        if (between)
            env->setAnalogUintTo(quint16(m_spinValue2->value()));
    } else {
        env->setAnalogDoubleFrom(m_doubleValue1->value());
        if (between)
            env->setAnalogDoubleTo(m_doubleValue2->value());
    }
    // The flag tells whether the decimal values are an angle or a speed, so it has to be stored
    // along with them: 90 means something else in each case.
    if (ioType == QBaseIoDefs::TypeWindIo) {
        if (m_rbSpeed && m_rbSpeed->isChecked())
            env->setUseWindAngle(false);
        else if (m_rbAngle && m_rbAngle->isChecked())
            env->setUseWindAngle(true);
    }
    return true;
}

// Stores the chosen card in the link. A card that is new to the project is added there first, then
// the link gets a record to hold it, and finally the card's identifier is written.
bool link_form::saveAccessCard()
{
    if (keepsStoredAccessCard())
        return true;
    if (!m_accessCardList)
        return false;
    const QSharedPointer<MyCardAccessItem> card =
        m_accessCardList->currentData().value<QSharedPointer<MyCardAccessItem>>();
    // An empty choice has no item data, which gives a null pointer here. The link is then left as
    // it was.
    if (!card)
        return false;
    // Other listed cards come from the project already. The second test avoids adding the card
    // again if it has been stored since the form was opened.
    if (card == m_fairshowCard && !m_project->getCardAccessItems().contains(card->getUuid()))
        m_project->addCardAccessItem(card->getUuid(), card);
    // A new link has no card record yet: without one the chosen card would be lost.
    if (!dynamic_cast<MyParamLinkAccessCtrl*>(m_link->getParamLinkInput())) {
        auto* record = new MyParamLinkAccessCtrl();
        // As with the text record, the link takes ownership if it accepts the record, and
        // otherwise it is deleted here.
        if (!m_link->setParamLinkInput(record))
            delete record;
    }
    if (m_link->getAccessCardUuid() != card->getUuid())
        m_link->setAccessCardUuid(card->getUuid());
    return true;
}
