#pragma once

#include "core/links/mycondition.h"

#include <QDialog>
#include <QList>

#include <memory>
#include <vector>

class MyConditionItemData;
class MyObxManager;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QNodeData;
class QPoint;
class QTableWidget;
class QTableWidgetItem;

namespace Ui {
class condition_form;
}

// The whole condition list of a link or regulation link, edited as rows on
// copies: the caller loads the conditions, runs the dialog and, when it is
// accepted, copies each row's condition back. The project is only read.
class condition_form : public QDialog
{
    Q_OBJECT

public:
    condition_form(QWidget* parent, MyObxManager* project);
    ~condition_form() override;

    // One row per condition, in order; a condition whose object is gone is left out.
    void addConditions(QList<MyCondition> conditions);
    int getConditionCount() const { return m_rows.size(); }
    // The row's condition brought up to date from its widgets; the row keeps
    // it. Null outside the rows.
    MyCondition* getCondition(int index);

    // The read-only summary rows of the link editors' condition tables: the
    // object's name and icon, the action and the setting.
    static void appendConditionRows(QTableWidget* table, const QList<MyCondition>& conditions);
    // The whole condition table of a link editor: emptied, titled, then one
    // summary row per condition.
    static void showConditionList(QTableWidget* table, const QList<MyCondition>& conditions);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pushButton_clicked();
    void on_tableCondition_customContextMenuRequested(const QPoint& pos);

    void cb_listWidget_customContextMenuRequested(const QPoint& pos);
    void cb_listWidget_itemDoubleClicked(QListWidgetItem* item);
    void cb_listWidget_keyPressSignal(QKeyEvent* event, QListWidgetItem* item);
    void tableWidgetDrop(QDropEvent* event, QListWidgetItem* item);
    void tableConditionMove(QDragMoveEvent* event);
    void tableConditionKeyPressed(QKeyEvent* event, int rowPressed);
    void refreshCell(int row, int h);
    void popupAddCondition();
    void popupDeleteNode();

private:
    void fill_lists();
    void editTabs();
    void addCandidate(QListWidget* list, QNodeData* data);
    void addConditionFromQNodeData(QNodeData* data);
    void appendRow(MyConditionItemData* row);
    QTableWidgetItem* addConditionItem(MyConditionItemData* row);
    void removeRow(int row);
    void checkBetweenCondition();
    QList<QListWidget*> candidateLists() const;

    Ui::condition_form* ui = nullptr;
    MyObxManager* m_project = nullptr;
    QList<MyConditionItemData*> m_rows;
    QList<QWidget*> m_pages;
    // The records behind the candidate items, kept for the dialog's life.
    std::vector<std::unique_ptr<QNodeData>> m_records;
};
