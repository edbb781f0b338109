#include "app/objects/ambiance_form.h"
#include "gui/widgets/myiconcache.h"

#include "ui_ambiance_form.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myuserquestion.h"
#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambscene.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/project/myobxmanager.h"
#include "gui/links/mycomboboxtableitem.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QIcon>
#include <QMetaObject>
#include <QTableWidgetItem>

ambiance_form::ambiance_form(QWidget* parent, QAmbScene* scene, MyObxManager* project)
    : QDialog(parent)
    , ui(new Ui::ambiance_form)
    , m_project(project)
    , m_scene(scene)
{
    ui->setupUi(this);
    setWindowTitle(tr("Scene"));
    if (!scene || !project) {
        qWarning() << "Atmosphere scene editor opened without scene or project";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    fillAmbianceTable();

    // Voice assistants are served by the XUPOK02 network module.
    if (project->getModuleListByModType(QBaseModuleDefs::XUPOK02).isEmpty()) {
        const QString tip = tr("XUPOK02 module is required to enable voice control");
        ui->checkBoxAlexaEnable->setEnabled(false);
        ui->lineEditFriendlyName->setEnabled(false);
        ui->checkBoxAlexaEnable->setToolTip(tip);
        ui->lineEditFriendlyName->setToolTip(tip);
    } else {
        const MyParamVoiceControl& voice = scene->getParamVoiceControl();
        ui->checkBoxAlexaEnable->setChecked(voice.getUseVoiceControl());
        ui->lineEditFriendlyName->setText(voice.getFriendlyName());
        const QString spoken = scene->getName().replace(QLatin1Char('#'), QLatin1Char(' '));
        if (!voice.getUseVoiceControl())
            ui->lineEditFriendlyName->setText(spoken);
        if (ui->lineEditFriendlyName->text().isEmpty())
            ui->lineEditFriendlyName->setText(spoken);
        ui->lineEditFriendlyName->setEnabled(voice.getUseVoiceControl());
    }
    ui->tableAmbiance->resizeColumnsToContents();
    ui->tableAmbiance->resizeRowsToContents();
}

namespace ambianceform {

// What the cell's controls show, in their order.
QStringList shownControls(const QWidget& cell)
{
    QStringList shown;
    for (const QWidget* widget : cell.findChildren<QWidget*>()) {
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            shown << QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText();
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
            shown << spin->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            shown << QString::number(int(button->isChecked()));
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            shown << edit->text();
    }
    return shown;
}

} // namespace ambianceform

ambiance_form::~ambiance_form()
{
    delete ui;
}

void ambiance_form::fillAmbianceTable()
{
    QTableWidget* table = ui->tableAmbiance;
    table->clear();
    table->setRowCount(0);
    table->setHorizontalHeaderLabels({tr("Action")});
    table->setColumnWidth(0, 150);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    ui->lineEditName->setText(m_scene->getName());

    for (int index = 0; index < m_scene->getAmbianceDataCount(); ++index) {
        QBaseIo* output = m_scene->getAmbianceOutput(index);
        if (!output) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "ambiance_form ERROR QBaseIo not found in ambiance")
                << "[ERROR] QBaseIo not found in ambiance";
            continue;
        }
        const MySceneItemData* item = m_scene->getSceneItemData(index);
        if (!item) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "ambiance_form ERROR ambiance data not found in")
                << "[ERROR] ambiance data not found in ambiance";
            continue;
        }
        // A skipped index leaves no gap: the table row follows the rows
        // shown, the cell keeps its item index.
        const int row = table->rowCount();
        table->insertRow(row);
        table->setVerticalHeaderItem(row, new QTableWidgetItem(MyIconCache::icon(output->getNodeIcon(false)), output->getIoName()));
        auto* cell = new MyComboBoxTableItem(this, output, m_scene, index, 1, m_project);
        connect(cell, &MyComboBoxTableItem::geometryChanged, this, &ambiance_form::refreshCell);
        table->setCellWidget(row, 0, cell);
        table->resizeRowsToContents();
        cell->currentComboChanged(item->getAction());
        watchEdits(cell);
    }
}

void ambiance_form::watchEdits(QWidget* cell)
{
    // A cell the user never changes keeps the scene's stored item, also the
    // values its widgets cannot show; any change of one of its controls
    // (new controls come with a change of action) makes OK write the cell.
    const auto touched = [this, cell]() { m_editedCells.insert(cell); };
    m_shownCells.insert(cell, ambianceform::shownControls(*cell));
    for (QComboBox* combo : cell->findChildren<QComboBox*>()) {
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, touched);
        connect(combo, &QComboBox::editTextChanged, this, touched);
    }
    for (QSpinBox* spin : cell->findChildren<QSpinBox*>())
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, touched);
    for (QDoubleSpinBox* spin : cell->findChildren<QDoubleSpinBox*>())
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, touched);
    for (QDateTimeEdit* edit : cell->findChildren<QDateTimeEdit*>())
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, touched);
    for (QAbstractButton* button : cell->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, touched);
    for (QLineEdit* edit : cell->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, touched);
}

void ambiance_form::refreshCell(int row, int col, int h, int w)
{
    // Cells report their item index; find the table row that shows it.
    QTableWidget* table = ui->tableAmbiance;
    for (int tableRow = qMin(row, table->rowCount() - 1); tableRow >= 0; --tableRow) {
        auto* cell = qobject_cast<MyComboBoxTableItem*>(table->cellWidget(tableRow, 0));
        if (cell && cell->getRow() == row) {
            table->setRowHeight(tableRow, h);
            break;
        }
    }
    // Cells report column 1, which the one-column table does not have: only
    // row heights follow the cells.
    if (col < table->columnCount())
        table->setColumnWidth(col, w);
}

void ambiance_form::on_lineEditName_textChanged(const QString& text)
{
    if (!ui->checkBoxAlexaEnable->isChecked())
        ui->lineEditFriendlyName->setText(text);
}

void ambiance_form::on_checkBoxAlexaEnable_clicked()
{
    ui->lineEditFriendlyName->setEnabled(ui->checkBoxAlexaEnable->isChecked());
}

void ambiance_form::on_buttonBox_accepted()
{
    if (ui->checkBoxAlexaEnable->isChecked() && ui->lineEditFriendlyName->text().isEmpty()) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Voice control"),
                                         tr("Please enter a friendly name for voice control !"), MyUserQuestion::Ok);
        ui->lineEditFriendlyName->setFocus();
        return;
    }
    m_scene->setName(MyStoredValue::toStore(*ui->lineEditName, m_scene->getName()));
    QTableWidget* table = ui->tableAmbiance;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* cell = qobject_cast<MyComboBoxTableItem*>(table->cellWidget(row, 0));
        if (cell && m_editedCells.contains(cell) && ambianceform::shownControls(*cell) != m_shownCells.value(cell))
            m_scene->setAmbianceData(cell->getRow(), cell->getData());
    }
    // Voice control is written where it can be edited (an XUPOK02 present);
    // while it stays off, the stored friendly name is kept.
    if (ui->checkBoxAlexaEnable->isEnabled()) {
        MyParamVoiceControl voice = m_scene->getParamVoiceControl();
        const bool use = ui->checkBoxAlexaEnable->isChecked();
        if (use || voice.getUseVoiceControl()) {
            voice.setUseVoiceControl(use);
            if (use) {
                voice.setFriendlyName(ui->lineEditFriendlyName->text());
                voice.setVoiceAssistantType(MyZvEnum::VA_SCENE);
            }
            m_scene->setParamVoiceControl(voice);
        }
    }
    accept();
}

void ambiance_form::on_buttonBox_rejected()
{
    reject();
}
