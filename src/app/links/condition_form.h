#pragma once

#include "core/links/mycondition.h"

#include <QDialog>
#include <QList>

class MyObxManager;
class QTableWidget;

namespace Ui {
class condition_form;
}

// The conditions of a link or regulation link, edited on a copy: the caller
// loads them, runs the dialog and, when it is accepted, reads them back.
// This form lists the conditions and removes them; the candidate tabs that
// add new ones come with the link editors.
class condition_form : public QDialog
{
    Q_OBJECT

public:
    condition_form(QWidget* parent, MyObxManager* project);
    ~condition_form() override;

    // One row per condition, in order; a condition without its object is left out.
    void addConditions(QList<MyCondition> conditions);
    int getConditionCount() const { return m_conditions.size(); }
    // Null past the end.
    MyCondition* getCondition(int index);

    // Whether a table row can show the condition: a clock condition always,
    // any other kind only with its object.
    static bool hasObject(const MyCondition& condition);
    // Appends one row per condition: its object's name and icon, its test and its setting.
    static void appendConditionRows(QTableWidget* table, const QList<MyCondition>& conditions);

private slots:
    void on_pushButtonDelete_clicked();
    void on_tableConditions_itemSelectionChanged();

private:
    void refreshTable();

    Ui::condition_form* ui;
    QList<MyCondition> m_conditions;
};
