#pragma once

#include "core/com/mytreatcompc.h"

#include <QDialog>
#include <QList>
#include <QPoint>

#include <functional>

class MyObxManager;
class MyStationStationsModel;
class MyTunerControl;
class QAbstractButton;
class QBaseModule;
class QAction;
class QMenu;
class QModelIndex;
class QPushButton;

namespace Ui {
class MyStationManagementDialog;
}

// The project's list of named FM stations beside live control of an
// amplifier's tuner: choose an amplifier and one of its four outputs, switch
// its sound, set volume and seek sensitivity, seek, tune to a typed frequency
// or to a station of the list; add, rename, retune and delete stations and
// open the station groups. The frames go through MyTunerControl; the list
// reaches the project on OK and before the station group dialog opens.
class MyStationManagementDialog : public QDialog
{
    Q_OBJECT

public:
    // Every amplifier through treatComPc.
    MyStationManagementDialog(MyObxManager* obxManager, MyTreatComPc* treatComPc, QWidget* parent = nullptr);
    // Each amplifier through the session sessionOf gives for it: its own master's.
    using SessionOf = std::function<MyTreatComPc*(const QBaseModule* amplifier)>;
    MyStationManagementDialog(MyObxManager* obxManager, SessionOf sessionOf, QWidget* parent = nullptr);
    ~MyStationManagementDialog() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // 0 to 3 for LS 1 to LS 4, -1 when no output is checked.
    int getSelectedHpIndex() const;
    QPushButton* getSelectedHpButton() const;
    const QBaseModule* getSelectedModule() const { return m_selectedModule; }
    MyTunerControl* getTunerControl() const { return m_tuner; }
    MyStationStationsModel* getStationsModel() const { return m_stationsModel; }
    // Runs the list's context menu at a global position and gives the chosen
    // entry; by default the menu's own modal run (tests choose for the user).
    using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;
    void setMenuRunner(MenuRunner runner) { m_runMenu = std::move(runner); }

public slots:
    void accept() override;

private slots:
    void stopCurrentModule(int index);
    void toggleSound(bool play);
    void prevSound(bool checked);
    void nextSound(bool checked);
    void changeHpVolume(int value);
    void displayCurrentVolume(int value);
    void changeHpSensitivity(int value);
    void changeCurrentHp(bool on);
    void addNewStation(bool checked);
    void setStation(bool checked);
    void searchStation(bool checked);
    void selectTreeViewStation(const QModelIndex& index);
    void displayContextMenu(const QPoint& pos);
    void displayStationGroupDialog();

private:
    void connectSlots();
    void loadAmpliModules();
    void setDefaultHpAttributes();
    // Ends every task as aborted: get-frequency, start, then both seeks in
    // the order given.
    void abortTasks(bool upBeforeDown);
    // From step 0, as a task always starts.
    void startTask(void (MyTunerControl::*taskSlot)(MyTreatComPc::returnOfTaskStatus));
    void deleteStation(const QModelIndex& index);
    bool isStationInGroup(int id) const;
    void warn(const QString& text) const;
    // The selected output's sound flag: play, previous and next follow it.
    void showSoundState(bool on);
    void showReportedVolume(int volume);
    void showReportedFrequency(double frequency);
    void setVolumeLinked(bool linked);
    // Switching modules: the outputs of the module left are switched off one
    // after the other, each when the previous one's task has ended, and only
    // then does the chosen module become the selected one.
    void switchOffNextOutput();
    void onTunerTaskEnded();
    void finishModuleChange();
    // The selected amplifier becomes the tuner's, with its own master's session.
    void selectModule(QBaseModule* module);

    Ui::MyStationManagementDialog* ui;
    MyObxManager* m_obxManager;
    SessionOf m_sessionOf;
    QBaseModule* m_selectedModule = nullptr;
    MyStationStationsModel* m_stationsModel;
    MyTunerControl* m_tuner;
    QList<QPushButton*> m_hpButtons;
    MenuRunner m_runMenu;
    bool m_switchingOff = false;
    bool m_switchOffFailureTold = false;
    bool m_switchOffTaskRunning = false;
    QList<int> m_outputsToSwitchOff;
    QBaseModule* m_nextModule = nullptr;
    QString m_scanTitle;
};
