#pragma once

#include "core/foundation/qnodedata.h"
#include "core/objects/qmemoobj.h"

#include <QDialog>
#include <QList>

class MyObxManager;
class QAmbGroupObj;
class QBaseIo;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QTreeWidgetItem;

namespace Ui {
class Memo_Form;
}

// Composes one group of a given type, or one atmosphere group, by moving
// outputs between the member list and the lists of candidates; writes the
// members, the name and the options into the object only on OK, creating the
// object when it is new. DALI groups also choose their hardware-group option.
class Memo_Form : public QDialog
{
    Q_OBJECT

public:
    // A null group is a new group of that type.
    Memo_Form(QWidget* parent, MyObxManager* project, QMemoObj* memo, QMemoObj::EnumMemoType type);
    // A null atmosphere group is a new one.
    Memo_Form(QWidget* parent, MyObxManager* project, QAmbGroupObj* ambGroup);
    ~Memo_Form() override;

    QMemoObj* getEditedMemo() const { return m_memo; }
    QAmbGroupObj* getEditedAmbGroup() const { return m_ambGroup; }

    // The hardware-group frame of DALI groups: shown for them only, Never
    // forced while the members are on several modules.
    void updateHwGroupAvailability();
    bool isSelectedIosFromSameModule() const;

private slots:
    void cb_outputTreeEnterDrag(QDragEnterEvent* event);
    void cb_variableTreeEnterDrag(QDragEnterEvent* event);
    void cb_ledTreeEnterDrag(QDragEnterEvent* event);
    void cb_memoTreeEnterDrag(QDragEnterEvent* event);
    void cb_outputTreeMoveDrag(QTreeWidgetItem* inputItem, QDragMoveEvent* event);
    void cb_variableTreeMoveDrag(QTreeWidgetItem* inputItem, QDragMoveEvent* event);
    void cb_ledTreeMoveDrag(QTreeWidgetItem* inputItem, QDragMoveEvent* event);
    void cb_memoTreeMoveDrag(QTreeWidgetItem* inputItem, QDragMoveEvent* event);
    void cb_outputTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void cb_variableTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void cb_ledTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void cb_memoTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void cb_memoTreeDropDragAmbiance(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);

    void on_memoTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_outputTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_variableTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_ledTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void on_memoTree_customContextMenuRequested(const QPoint& pos);
    void cb_deleteInTree();

    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_helpRequested();

private:
    void setTabTitles();
    void placeFocus();
    void drawMemoTrees();
    void drawAmbianceTrees();
    void insertMemoItem(QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void deleteMemoItem(QTreeWidgetItem* item);
    // Insert or Alt+Left in a candidate list.
    void candidateKeyPress(QKeyEvent* event, QTreeWidgetItem* item);
    // The move rule of a candidate list: accepts the drag's current source item
    // when accept() says so of its record.
    void candidateMoveDrag(QDragMoveEvent* event, bool (*accept)(const QNodeData&));
    // A candidate list's drop in group mode: a member dragged out leaves the group.
    void candidateDropDrag(QTreeWidgetItem* sourceItem);
    void checkHwGroupRadio();
    // The I/Os of the member list, top to bottom.
    QList<QBaseIo*> memberIos() const;
    // The writes of OK, once every check has passed.
    void acceptGroup();
    void acceptAmbGroup();

    QNodeData::EnumNodeType m_mode;
    QMemoObj* m_memo = nullptr;
    QAmbGroupObj* m_ambGroup = nullptr;
    MyObxManager* m_project;
    Ui::Memo_Form* ui = nullptr;
    QMemoObj::EnumMemoType m_type = QMemoObj::MemoMixed;
    // Atmosphere mode: positions of stored outputs taken out of the member list.
    QList<int> m_removedScenePositions;
    QList<QBaseIo*> m_initialMembers;
    QList<QBaseIo*> m_removedMembers;
};
