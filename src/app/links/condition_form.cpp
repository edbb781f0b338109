#include "app/links/condition_form.h"
#include "ui_condition_form.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidgetItem>

condition_form::condition_form(QWidget* parent, MyObxManager* project)
    : QDialog(parent)
    , ui(new Ui::condition_form)
{
    // The project feeds the candidate tabs, which this form does not have yet.
    Q_UNUSED(project)
    ui->setupUi(this);
    ui->pushButtonDelete->setIcon(QIcon(QStringLiteral(":/Icons/NoXRed")));
    ui->tableConditions->setHorizontalHeaderLabels({tr("Item"), tr("Function"), tr("Setting")});
    ui->tableConditions->setColumnWidth(0, 200);
    ui->tableConditions->setColumnWidth(1, 100);
    ui->pushButtonDelete->setEnabled(false);
}

condition_form::~condition_form()
{
    delete ui;
}

bool condition_form::hasObject(const MyCondition& condition)
{
    switch (condition.getConditionInputType()) {
    case MyCondition::InputClock:
        return true;
    case MyCondition::InputIo:
    case MyCondition::InputVariable:
        return condition.getQBaseIo() != nullptr;
    case MyCondition::InputVarSys:
        return condition.getInputVarSys() != nullptr;
    case MyCondition::InputMemo:
        return condition.getInputMemo() != nullptr;
    case MyCondition::InputScene:
        return condition.getInputScene() != nullptr;
    default:
        return false;
    }
}

void condition_form::addConditions(QList<MyCondition> conditions)
{
    for (const MyCondition& condition : conditions) {
        if (hasObject(condition))
            m_conditions.append(condition);
    }
    refreshTable();
}

MyCondition* condition_form::getCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    return &m_conditions[index];
}

void condition_form::appendConditionRows(QTableWidget* table, const QList<MyCondition>& conditions)
{
    for (const MyCondition& condition : conditions) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(QIcon(condition.getInputIcon(false)),
                                                    condition.getInputName(false, false, false)));
        table->setItem(row, 1, new QTableWidgetItem(condition.getCurrentActionText()));
        table->setItem(row, 2, new QTableWidgetItem(condition.getSettingText()));
    }
}

void condition_form::refreshTable()
{
    ui->tableConditions->setRowCount(0);
    appendConditionRows(ui->tableConditions, m_conditions);
    ui->pushButtonDelete->setEnabled(false);
}

void condition_form::on_tableConditions_itemSelectionChanged()
{
    ui->pushButtonDelete->setEnabled(!ui->tableConditions->selectionModel()->selectedRows().isEmpty());
}

void condition_form::on_pushButtonDelete_clicked()
{
    const int row = ui->tableConditions->currentRow();
    if (row < 0 || row >= m_conditions.size())
        return;
    m_conditions.removeAt(row);
    refreshTable();
}
