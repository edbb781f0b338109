#pragma once

#include "core/links/mycondition.h"
#include "core/links/mylinkeditortabs.h"
#include "core/links/mylinkpushrules.h"
#include "core/links/qbaselink.h"
#include "core/links/qbaselinkdefs.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class MyCardAccessItem;
class MyCloudNotificationObj;
class MyFunctionClass;
class MyBaseTextIo;
class MyObxManager;
class MyParamLinkText;
class MyRadioButtonListWidget;
class QAbstractButton;
class QAmbScene;
class QAmpliModule;
class QBaseParam;
class QBaseIo;
class QBaseLink;
class QButtonGroup;
class QCameraObj;
class QCheckBox;
class QColorShape;
class QComboBox;
class QDmxIo;
class QDoubleSpinBox;
class QHorlObj;
class QLabel;
class QMemoObj;
class QMouseEvent;
class QPeriodicObj;
class QPoint;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidgetItem;
class QTimeEdit;
class QVBoxLayout;
class QVarObj;
class QZoneObj;

namespace Ui {
class link_form;
}

// Edits one link: how its input triggers it, the command and its values on
// the output, the delay and the conditions. The link is written only on OK,
// apart from the few settings the opening itself corrects; the opener keeps
// the link, attaching or deleting it as the dialog ends.
class link_form : public QDialog
{
    Q_OBJECT

public:
    link_form(QWidget* parent, QBaseLink* link, MyObxManager* project);
    ~link_form() override;

    QBaseLink* getBaseLink() const { return m_link; }

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void cb_actionList_radioButtonChanged(const QVariant& value);

    // Input side.
    void cb_InputGroup_clicked();
    void cb_IrKeyChanged();
    void cb_RbShortPush_clicked();
    void cb_RadioAnalog_clicked(bool checked);
    void cb_RadioWind_clicked(bool checked);

    // Output tabs.
    void on_comboBoxTimeRaise_currentIndexChanged(int index);
    void on_comboBoxPeriod_currentIndexChanged(int index);
    void on_checkBoxDaliBroadcast_toggled(bool checked);
    void selectedColorPbl_clicked(QColorShape* shape, QMouseEvent* event);
    void selectedColorPbr_clicked(QColorShape* shape, QMouseEvent* event);
    void on_pushButtonModifyColor_clicked();
    void on_cbRgbValue_clicked();
    void on_cbWhiteChannel_clicked();
    void on_cbColor_clicked();
    void on_pbColorLuxa02_clicked();
    void cb_PushButton_EditFunction_clicked(bool checked);

    // Conditions.
    void on_tableCondition_customContextMenuRequested(const QPoint& position);
    void on_tableCondition_itemDoubleClicked(QTableWidgetItem* item);
    void AddConditionToForm();
    void DeleteCondition();

private:
    // Construction and the spine.
    void scheduleEnd(const char* method);
    bool resolveInput();
    bool resolveOutput();
    void createTabType();
    void addPage(QWidget* page, const QString& title);
    void removeTabsAfterFixed();

    // Input side (widgets built at run time on gbInputInfo).
    bool handleInputType();
    bool handlePushInput();
    bool handleIrInput();
    bool handleMotionInput();
    bool handleAccessInput();
    bool handleGestureInput();
    bool handleTextInput();
    bool handleAnalogInput(int ioType);
    void handleOnChangeInputTab();
    bool readOnChangeInputTab();
    void closingStep();
    void checkAppui(QBaseLinkDefs::EnumCommand action);
    bool getGestureInputData();
    void setPushButtonsFromTypeAction();
    // The push-mode buttons as the push rules read them, and written back.
    MyLinkPushRules::Buttons pushButtons() const;
    void setPushButtons(const MyLinkPushRules::Buttons& buttons);
    void CreateFirstTab();
    bool saveInputSide();
    bool saveAnalogInput(int ioType);
    bool saveAccessCard();

    // Output tabs: the page and title come from the tab table, the widget
    // rules of each row from the handlers below.
    enum class TabStep { Stop, NoPage, AddPage };
    void handleTabs(QBaseLinkDefs::EnumCommand command);
    MyLinkEditorTabs::Output tabOutput() const;
    QWidget* pageWidget(MyLinkEditorTabs::Page page) const;
    void initBlinkingMap();
    void initSpeedMap();
    void fillDaliRiseTimeCombo(QComboBox* combo);
    bool isLuxa02output();
    bool isRgbwoutput();
    QAbstractButton* getDmxCheckBox(int index);
    QSpinBox* getDmxSpinBox(int index);
    void setDmxSpinBoxVisible(bool visible);
    void setDmxCheckBoxEnable(bool enable);
    bool dmxChannelSelected();
    QDmxIo* dmxIoOfOutput(bool warn);
    void fillComboFunction();
    // The function label, combo and edit button of analogue links, filled.
    void createFunctionChoice();
    TabStep handleSetpointTab(QBaseLinkDefs::EnumCommand command);
    TabStep handleModeTab();
    TabStep handleRegulationTab();
    TabStep handleSourceTab();
    void handleStationTab();
    // Sets tab to the DMX row of the command on this output.
    TabStep handleDmxTabs(QBaseLinkDefs::EnumCommand command, MyLinkEditorTabs::Tab& tab);
    void applyChannelLayout();
    // A stored cycle time beyond the cycle limits, noted on its time edit.
    void noteCycleBeyondLimits(QBaseLinkDefs::EnumCommand command, QTimeEdit* edit);

    // Load and save.
    bool loadLinkParameters();
    bool saveAction();
    bool saveDelay();
    bool loadOutputCommand(QBaseLinkDefs::EnumCommand command, bool dimmable);
    bool saveOutputCommand(QBaseLinkDefs::EnumCommand command);
    void fillCameraChoice(QBaseIo* videoIo);
    void prepareDmxOutput(QDmxIo* io);
    bool loadDmxCommand(QBaseLinkDefs::EnumCommand command);
    bool saveDmxCommand(QBaseLinkDefs::EnumCommand command);
    bool saveDmxValueRecord(bool refuseWithoutChannel);
    bool saveColorCycle();
    bool saveTextOutput();
    bool saveSourceSelection();
    void showWarning(const QString& text, QWidget* focus = nullptr);
    void showCritical(const QString& text);
    // Takes the record as the link's output record (a refused one is freed).
    void setOutputRecord(QBaseParam* record);
    // A text record on the project's shared text item of that text, the item
    // also listed by the text I/O when there is one.
    MyParamLinkText* newTextRecord(const QString& text, MyBaseTextIo* io);
    // The chosen camera's place in the camera list, or -1 after telling the user.
    int chosenCameraPosition();
    // The chosen analogue function's place, or -1 after telling the user.
    int chosenFunctionPosition();
    // The DMX I/O a colour cycle acts on (the output or the DMX group's first
    // I/O); null after the warning, the missing-I/O one given.
    QDmxIo* colourCycleDmxIo(const char* notDmxWarning);
    // Builds the two rows of push modes on the layout, connected to the push rules.
    void buildPushRows(QVBoxLayout* layout);
    // Long push handling shown as the input's setting, locked when another link forces it.
    void showLongPushSetting(bool forced, bool on);
    // Refuses a text the master cannot hold, with the box and the focus.
    bool isTextTooLong(const QString& text, QWidget* focus);
    // Codes the editor refuses to store (the checks also refuse 89).
    static bool isCommandNotInList(int command);
    // Commands the editor cannot store yet: refused with a box naming them.
    static bool isCommandNotYetHandled(int command);

    // Checks before saving: every refusal of the save, asked before anything
    // is written.
    bool checkLinkIntegrity();
    bool checkInputSide();
    bool checkOutputCommand(QBaseLinkDefs::EnumCommand command);
    bool checkDmxCommand(QBaseLinkDefs::EnumCommand command);
    // How an analogue input's comparison form reads: a comparison chosen, the
    // function (the link becomes a function link), or neither on a link stored
    // with neither, which keeps its command and type of action. None: no such form.
    enum class AnalogChoice { None, Comparison, Function, Kept };
    AnalogChoice analogChoice() const;
    // The command OK stores: the chosen one, or the function command of an
    // analogue input in function mode.
    QBaseLinkDefs::EnumCommand commandToSave() const;
    // A stored access card that the card list does not show: kept as stored.
    bool keepsStoredAccessCard() const;
    // A function link whose function the list does not hold: kept as stored.
    bool keepsStoredFunction() const;
    // A stored output record of that kind whose value the choice cannot show
    // (nothing chosen), under the command the link was stored with: kept.
    bool keepsStoredRecord(const QComboBox* choice, int paramKind) const;
    // Stored values the widgets cannot show. Once loaded, the value every
    // widget shows is taken; OK writes a field only when it was edited (a
    // widget of it shows another value) or the command is not the stored one,
    // so a stored value beyond a widget's range or list goes back as stored.
    void takeShownValues();
    bool edited(const QList<const QWidget*>& field) const;
    // The widget says that it cannot show the stored value (given as text).
    void noteUnshown(QWidget* widget, const QString& stored);
    // Sets the widget, noting a stored value it cannot show.
    void showSeconds(QTimeEdit* edit, int seconds);
    void showNumber(QSpinBox* spin, int value);
    void showDecimal(QDoubleSpinBox* spin, double value);
    // The amplifier a source selection acts on, null when none.
    QAmpliModule* sourceSelectionAmplifier() const;
    // Outputs and variables used as inputs: links on their state changes.
    static bool isOnChangeInputType(int type);

    // Conditions.
    void refreshConditionList();

    Ui::link_form* ui = nullptr;
    QBaseLink* m_link = nullptr;
    MyObxManager* m_project = nullptr;

    QBaseIo* m_inputIo = nullptr;
    QHorlObj* m_inputClock = nullptr;
    QPeriodicObj* m_inputPeriodic = nullptr;

    QBaseIo* m_outputIo = nullptr;
    QMemoObj* m_outputMemo = nullptr;
    QAmbScene* m_outputScene = nullptr;
    QVarObj* m_outputVariable = nullptr;
    QZoneObj* m_outputZone = nullptr;
    QVarObj* m_outputVarSys = nullptr;
    MyCloudNotificationObj* m_outputNotification = nullptr;

    QList<QWidget*> m_pages;
    MyRadioButtonListWidget* m_actionList = nullptr;
    QBaseLinkDefs::EnumCommand m_currentAction = QBaseLinkDefs::CMDNOACTION;
    QBaseLinkDefs::EnumCommand m_previousAction = QBaseLinkDefs::CMDNOACTION;
    // The command and type of action the link held when the dialog opened.
    QBaseLinkDefs::EnumCommand m_storedCommand = QBaseLinkDefs::CMDNOACTION;
    QBaseLink::EnumTypeAction m_storedTypeAction = QBaseLink::TA_NONE;
    // The type of action the push modes show, forced where the input asks.
    QBaseLink::EnumTypeAction m_inputTypeAction = QBaseLink::TA_NONE;
    // Fairshow mode's card for any badge, offered and added to the project
    // only when OK stores it.
    QSharedPointer<MyCardAccessItem> m_fairshowCard;
    // The value of every value widget once the dialog was loaded.
    QHash<const QWidget*, QVariant> m_shownValues;
    // The function link's function was not in the list when the dialog opened.
    bool m_storedFunctionUnlisted = false;
    QList<MyCondition> m_conditions;
    bool m_daliRiseTimeDimmer = false;
    bool m_daliRiseTimeTempo = false;

    QMap<QString, int> m_blinkingMap;
    QMap<QString, int> m_speedMap;
    QDmxIo* m_dmxIo = nullptr;
    QList<MyFunctionClass*> m_functions;
    QComboBox* m_comboFunction = nullptr;
    QLabel* m_labelFunction = nullptr;
    QPushButton* m_pushButtonEditFunction = nullptr;
    QList<QCameraObj*> m_cameras;

    // Input side, null while not built.
    QRadioButton* m_rbShortPush = nullptr;
    QRadioButton* m_rbLongPush = nullptr;
    QCheckBox* m_cbEndOfPush = nullptr;
    QCheckBox* m_cbHandleLongPush = nullptr;
    QComboBox* m_irKeyList = nullptr;
    QComboBox* m_accessCardList = nullptr;
    QComboBox* m_gestureList = nullptr;
    QLabel* m_gestureLabel = nullptr;
    QComboBox* m_textList = nullptr;
    QRadioButton* m_rbAbove = nullptr;
    QRadioButton* m_rbUnder = nullptr;
    QRadioButton* m_rbEqual = nullptr;
    QRadioButton* m_rbBetween = nullptr;
    QRadioButton* m_rbFunction = nullptr;
    QLabel* m_lbFrom = nullptr;
    QLabel* m_lbTo = nullptr;
    QComboBox* m_analogList1 = nullptr;
    QComboBox* m_analogList2 = nullptr;
    QSpinBox* m_spinValue1 = nullptr;
    QSpinBox* m_spinValue2 = nullptr;
    QDoubleSpinBox* m_doubleValue1 = nullptr;
    QDoubleSpinBox* m_doubleValue2 = nullptr;
    QRadioButton* m_rbSpeed = nullptr;
    QRadioButton* m_rbAngle = nullptr;
    QButtonGroup* m_windGroup = nullptr;
    QRadioButton* m_rbOn = nullptr;
    QRadioButton* m_rbOff = nullptr;
    QRadioButton* m_rbStateChange = nullptr;
};
