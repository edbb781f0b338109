#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/dmxdali/mydalislavedata.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class MyObxManager;
class QTimer;
class MyUserQuestion;
class QDaliIo;
class QSeluModule;

// What the DALI interface module window does without a window: its copies of
// the module's DALI outputs, the hello and the commissioning exchanges with
// the module through the master's task manager, the classification of the
// slaves read from the bus, and the writing of the outcome into the module.
// The window shows the state kept here and follows the signals; questions go
// through the MyUserQuestion given.
class MyXseluCommissioning : public QObject
{
    Q_OBJECT

public:
    // Exchange steps: 0 idle, 3 hello sent, 4 hello ended, 1 start frame being
    // sent, 2 commissioning running, 5 commissioning ended.
    enum Step : int {
        StepIdle = 0,
        StepStarting = 1,
        StepRunning = 2,
        StepHelloSent = 3,
        StepHelloDone = 4,
        StepEnded = 5,
    };

    static constexpr quint8 ModuleTypeByte = 0x3F;
    static constexpr quint8 SubStart = 0x81;
    static constexpr quint8 SubProgress = 0x82;
    static constexpr quint8 SubHardware = 0x86;
    static constexpr quint8 SubTypeInfo = 0x87;
    static constexpr quint8 SubEnd = 0x88;
    static constexpr int HardwareInfoSize = 24;
    static constexpr int HelpDocCollisions = 14;

    MyXseluCommissioning(QSeluModule* module, MyObxManager* project, MyTreatComPc* manager,
                         MyUserQuestion* question, QObject* parent = nullptr);
    ~MyXseluCommissioning() override;

    // The two check boxes of the commissioning page.
    void setResetShortAddresses(bool on) { m_resetShortAddresses = on; }
    bool getResetShortAddresses() const { return m_resetShortAddresses; }
    void setVisualResponse(bool on) { m_visualResponse = on; }
    bool getVisualResponse() const { return m_visualResponse; }
    // Text of the reset check box, quoted by the reset warning.
    void setResetCheckBoxText(const QString& text) { m_resetCheckBoxText = text; }

    // Fills daliIos and slaves from the module's DALI outputs.
    void loadObxIos();
    // Takes the output's own name and settings again after its dialog changed
    // them, so that applyNewCfgToModule writes no older copy over them.
    void reloadSlaveFromIo(quint64 usn);

    // Walk slaves in ascending USN; 0 when none matches.
    quint64 getDaliSlaveUsnFromShortAddress(const quint8& shortAddress) const;
    quint64 getDaliSlaveUsnFromEanSerial(const quint64& ean, const quint32& serial) const;
    bool hasExistingSlave(const quint8& shortAddress, bool skipRemoved) const;
    MyDaliSlaveData getExistingSlave(const quint8& shortAddress) const;
    static QString getDeviceTypeStr(quint8 type);
    static QString getIconPath(quint8 type);

    bool isEanValid(quint64 ean) const;
    bool isSerialValid(quint32 serial) const;
    // One hardware report (the data after the two leading bytes); false
    // when it is too short and was dropped.
    bool decodeHWinfo(QByteArray data);
    void decodeTypeInfo(QByteArray data);
    static QString collisionReportText();

    // The commissioning button: asks first when short addresses are reset;
    // false when the user said No.
    bool on_pushButtonComDali_clicked();
    // OK during a commissioning: takes effect with the next report.
    void requestCancel() { m_cancelRequested = true; }

    // ---- The three lists (present, missing, new) as data ----
    // One entry of a list as the window draws it.
    struct ListItem
    {
        quint8 shortAddress = 0;
        MyDaliSlaveData slave;
        QString text;    // name " @ " short address
        QString icon;    // of the device type
        QString colour;  // named colour; empty for the default one
        QString toolTip;
        bool selectable = true;
    };
    enum ListResult : int {
        ListsStayOpen = 0, // a conflict was refused or the user cancelled
        ListsClosed = 1,   // closed; the table is to be refilled
    };

    // Rebuilds the three hashes and lists from slaves and scannedSlaves.
    void refreshList();
    const QList<ListItem>& presentItems() const { return m_presentItems; }
    const QList<ListItem>& awayItems() const { return m_awayItems; }
    const QList<ListItem>& newItems() const { return m_newItems; }

    void moveSlaveToPresent(const quint8& shortAddress);
    // Present list: a used slave is refused; asks before marking it.
    void moveSlaveToNew(const quint8& shortAddress);
    // Missing list: a used slave is refused; asks before removing it.
    void removeAwaySlave(const quint8& shortAddress);
    void addAllNewItems();
    void forceAllPresent();
    // Replace and swap start only from a slave of the project; false, after
    // an error box, otherwise.
    bool checkSwapReplaceSource(const MyDaliSlaveData& first);
    // Whether replacing first by second keeps second's parameters as they
    // are (same identity) or needs them edited first.
    bool replaceKeepsParameters(const MyDaliSlaveData& first, const MyDaliSlaveData& second) const;
    // first from the Missing list, second from the New list; params are the
    // parameters the project slave takes (second's, or the edited ones).
    void replaceAwaySlave(const MyDaliSlaveData& first, const MyDaliSlaveData& second,
                          const MyParamDaliSlave& params);
    void swapPresentSlave(const MyDaliSlaveData& first, const MyDaliSlaveData& second);
    int checkConflictShortAddress() const;
    bool checkCfgModifiedFromList() const;
    void applyWantModes();
    void revertWantModes();
    // The Apply button: refuses a conflict, asks about marks.
    ListResult cb_displayListOK();

    // Writes deletions, changes and additions into the module; true when
    // something changed.
    bool applyNewCfgToModule();
    QDaliIo* createNewIoFromSlaveData(const MyDaliSlaveData& slave);
    static quint64 incrementUsn(quint64 usn);
    quint64 getNextFreeUsn(quint64 usn) const;

    // Containers the window reads and the list view edits.
    QMap<quint64, QDaliIo*> daliIos;
    QMap<quint64, MyDaliSlaveData> slaves;
    QHash<quint8, MyDaliSlaveData> scannedSlaves;
    QList<quint8> collisionAddresses;
    QHash<quint8, MyDaliSlaveData> presentSlaves;
    QHash<quint8, MyDaliSlaveData> awaySlaves;
    QHash<quint8, MyDaliSlaveData> newSlaves;

    bool getCancelRequested() const { return m_cancelRequested; }
    bool getListsModified() const { return m_listsModified; }
    void setListsModified() { m_listsModified = true; }
    const MyFrameDec& getLastStartFrame() const { return m_lastStartFrame; }
    int getStep() const { return m_step; }

    // What the window shows.
    const QString& getStatusText() const { return m_statusText; }
    const QString& getStatusStyle() const { return m_statusStyle; }
    bool isCommissioningShown() const { return m_commissioningShown; }
    bool isTableEnabled() const { return m_tableEnabled; }
    bool isComButtonEnabled() const { return m_comButtonEnabled; }
    void setComButtonEnabled(bool enabled) { m_comButtonEnabled = enabled; }

    QSeluModule* getModule() const { return m_module; }

public slots:
    void cb_HelloTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_helloErrorManager(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void HelloEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_scanDaliTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_buttonCancelCom();
    void cb_scanDaliErrorManager(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void scanDaliEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    // A lost session ends a running commissioning.
    void cb_connectionChanged(bool connected);

signals:
    void statusChanged(const QString& text, const QString& styleSheet);
    // The cancel button and the busy bar are shown or hidden.
    void commissioningShownChanged(bool shown);
    // The hello changed the module's version and the information group shows it.
    void moduleVersionShown();
    // End of a commissioning: the three lists are to open.
    void listViewWanted();
    // End of a commissioning: the table is to be refilled (and enabled).
    void tableRefillWanted();
    // Collisions were reported: the rich text goes into a warning box with
    // OK and Help (help document HelpDocCollisions).
    void collisionsReported(const QString& report);

private:
    void setStatus(const QString& text, const QString& styleSheet);
    void treatHelloFrame(const MyFrameDec& frame);
    void treatReportFrame(const MyFrameDec& frame);
    void connectScan(bool on);
    void showCommissioning(bool shown);
    // Ends a running commissioning in error with the reason shown.
    void failCommissioning(const QString& reason, MyTreatComPc::returnOfTaskStatus status);
    // The module's silence allowed between two reports: the start frame's whole retry bound.
    int reportSilenceMs() const;

    QPointer<MyTreatComPc> m_manager;
    QSeluModule* m_module = nullptr;
    MyObxManager* m_project = nullptr;
    MyUserQuestion* m_question = nullptr;

    bool m_resetShortAddresses = false;
    bool m_visualResponse = false;
    QString m_resetCheckBoxText;
    bool m_cancelRequested = false;
    bool m_listsModified = false;
    MyFrameDec m_lastStartFrame;
    int m_step = StepIdle;
    // The project slaves as they were before the running commissioning, given
    // back when it fails.
    QMap<quint64, MyDaliSlaveData> m_slavesBeforeScan;
    bool m_haveSnapshot = false;

    QList<ListItem> m_presentItems;
    QList<ListItem> m_awayItems;
    QList<ListItem> m_newItems;
    bool takeOutSlave(const quint8& shortAddress, bool fromPresent);

    QString m_statusText;
    QString m_statusStyle;
    bool m_commissioningShown = false;
    bool m_tableEnabled = true;
    bool m_comButtonEnabled = true;
    bool m_helloConnected = false;
    bool m_scanConnected = false;
    // Restarted at each report of a running commissioning.
    QTimer* m_reportWatchdog = nullptr;
};
