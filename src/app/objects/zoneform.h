#pragma once

#include "core/foundation/myzvenum.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

class MyObxManager;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLayout;
class QTempIo;
class QTreeWidgetItem;
class QZoneObj;

namespace Ui {
class ZoneForm;
}

// Creates or edits a temperature zone: its name, the temperature sensors
// that make it up, and the temperature and regulation modes the touch
// screens offer for it (only the modes all its sensors have can be offered).
// Writes into the zone only on OK, creating the zone when it is new.
class ZoneForm : public QDialog
{
    Q_OBJECT

public:
    // A null zone is a new zone.
    ZoneForm(QWidget* parent, MyObxManager* project, QZoneObj* zone);
    ~ZoneForm() override;

    QZoneObj* getEditedZone() const { return m_zone; }

    // Moves the selection of item's tree into the zone, before target or at
    // the end; deleteZoneItem moves the zone's selection back.
    void insertZoneItem(QTreeWidgetItem* item, QTreeWidgetItem* target);
    void deleteZoneItem(QTreeWidgetItem* item);
    // Deletes every widget and nested layout item of the layout.
    void clearLayout(QLayout* layout);

    // The mode check boxes and the sets behind them; each temperature
    // operation has its regulation twin.
    void initAllTempModesSet();
    void initAllRegulModesSet();
    void loadZoneConfigModeTemp();
    void loadZoneConfigModeRegul();
    void loadUserTempModeFromTempIo(const QTempIo* sensor);
    void loadUserRegulModeFromTempIo(const QTempIo* sensor);
    void syncAttrCheckBoxTempMode();
    void syncAttrCheckBoxRegulMode();
    void updateTempMode(bool sync);
    void updateRegulMode(bool sync);
    // Write the hidden masks into the edited zone; true when at least one
    // mode is shown.
    bool saveZoneConfigModeTemp();
    bool saveZoneConfigModeRegul();
    // The mask bits of the modes the ticked boxes show, read without writing.
    quint32 shownTempModeBits();
    quint32 shownRegulModeBits();
    QString getCheckBoxTempModeObjName(const MyZvEnum::ModeTemperature& mode) const;
    QString getCheckBoxRegulModeObjName(const MyZvEnum::ModeRegulation& mode) const;
    int getModeTempDisplayPriority(const MyZvEnum::ModeTemperature& mode) const;
    int getModeRegulDisplayPriority(const MyZvEnum::ModeRegulation& mode) const;

private slots:
    void cb_sensorTree_enterDrag(QDragEnterEvent* event);
    void cb_sensorTree_moveDrag(QTreeWidgetItem* inputItem, QDragMoveEvent* event);
    void cb_sensorTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void cb_memoTree_enterDrag(QDragEnterEvent* event);
    void cb_memoTree_moveDrag(QTreeWidgetItem* inputItem, QDragMoveEvent* event);
    void cb_memoTree_dropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void cb_memoTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void cb_memoTree_customContextMenuRequested(const QPoint& pos);
    void cb_deleteInTree();
    void cb_buttonBox_accepted();
    void cb_buttonBox_rejected();

private:
    // No mode shown: whether the user still wants the zone so.
    bool confirmHidden(const QString& text);

    MyObxManager* m_project;
    QZoneObj* m_zone;
    // The zone was created by this OK: its masks start from nothing stored.
    bool m_zoneIsNew = false;
    Ui::ZoneForm* ui = nullptr;
    // The zone's sensors while the dialog is open (order does not matter).
    QList<QTempIo*> m_tempIos;
    QSet<MyZvEnum::ModeTemperature> m_allTempModes;
    QSet<MyZvEnum::ModeRegulation> m_allRegulModes;
    QSet<MyZvEnum::ModeTemperature> m_commonTempModes;
    QSet<MyZvEnum::ModeRegulation> m_commonRegulModes;
    QSet<MyZvEnum::ModeTemperature> m_tickedTempModes;
    QSet<MyZvEnum::ModeRegulation> m_tickedRegulModes;
};
