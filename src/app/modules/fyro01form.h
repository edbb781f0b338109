#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <memory>

class MyXfyroBaseItem;
class MyXfyroLearnExchange;
class MyXfyroTestExchange;
class MyXfyroTreeManager;
class QFyroIo;
class QFyroModule;
class QMenu;
class QStatusBar;
class QTreeWidgetItem;

namespace Ui {
class fyro01form;
}

// The infrared emitter XFYRO01: names of the module and its three outputs,
// the tree of each output's codes, learning a code from a remote control,
// naming, typing and attaching it to an output, renaming, retyping and
// deleting codes, and playing a code on the module. Everything stays in
// the tree until OK.
class fyro01form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    // The resource name of a top row's icon, beside the icon itself.
    static constexpr int IconNameRole = Qt::UserRole + 2;

    fyro01form(QWidget* parent, QFyroIo* output, MyTreatComPc* taskManager);
    ~fyro01form() override;

    MyXfyroBaseItem* currentItem() const { return m_currentItem; }
    QTreeWidgetItem* currentRow() const { return m_currentRow; }
    bool codesAdded() const { return m_codesAdded; }
    bool testConfirmed() const { return m_testConfirmed; }
    MyXfyroLearnExchange* learnExchange() const { return m_learn; }
    MyXfyroTestExchange* testExchange() const { return m_test; }
    QStatusBar* statusBarWidget() const { return m_statusBar; }
    // The context menu of the row at pos (viewport coordinates), not shown;
    // null where none opens. The caller owns it.
    QMenu* createContextMenu(const QPoint& pos);

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_treeWidgetCodeIr_itemPressed(QTreeWidgetItem* item, int column);
    void on_pushButtonAddModify_clicked();
    void on_pushButtonLearn_clicked();
    void cb_formXfyroTreatFrame(MyFrameDec myFrame);
    void cb_TestCodeManager(MyFrameDec myFrame);
    void cb_formXfyroTimeout(MyFrameDec myFrame);
    void on_treeWidgetCodeIr_customContextMenuRequested(const QPoint& pos);
    void cb_deleteIrCode();
    void cb_UpdateTaskWriteIr(MyTreatComPc::returnOfTaskStatus taskStatus);
    void on_pushButtonTestCode_clicked();

public:
    void saveCode();
    void createStatusBar();
    void setIoFocus(MyXfyroBaseItem* item);
    void deleteAll();
    void deleteAllChildren(QTreeWidgetItem* row);
    void cb_learnCodeManager(MyTreatComPc::returnOfTaskStatus status);
    void endOfLearnCodeManager();
    void testCode(quint8 output, quint16 slot);

private:
    void showStatus(const QString& text);
    void deleteRows(MyXfyroBaseItem* actionItem);

    Ui::fyro01form* ui;
    QFyroModule* m_module = nullptr;
    std::unique_ptr<MyXfyroTreeManager> m_treeManager;
    MyXfyroBaseItem* m_currentItem = nullptr;
    QTreeWidgetItem* m_currentRow = nullptr;
    MyXfyroLearnExchange* m_learn = nullptr;
    MyXfyroTestExchange* m_test = nullptr;
    QStatusBar* m_statusBar = nullptr;
    bool m_codesAdded = false;
    bool m_testConfirmed = false;
};
