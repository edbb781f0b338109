#include "app/tempprofiles/mytemperatureslavedialog.h"

#include "app/tempprofiles/mytemperatureslavemodel.h"
#include "core/tempprofiles/mytemperatureinheritanceitem.h"
#include "core/tempprofiles/mytemperatureinheritancemodel.h"
#include "core/tempprofiles/mytemperatureinheritancesaver.h"
#include "ui_mytemperatureslavedialog.h"

#include <QHeaderView>

MyTemperatureSlaveDialog::MyTemperatureSlaveDialog(MyObxManager* project, const QTempIo* current, QWidget* parent)
    : QDialog(parent)
    , m_project(project)
    , ui(new Ui::MyTemperatureSlaveDialog)
{
    ui->setupUi(this);
    connect(ui->buttonOkCancelBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonOkCancelBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->treeViewInheritance, &QTreeView::clicked, this, &MyTemperatureSlaveDialog::changeTreeViewItemOption);
    // After accept(): OK closes the dialog, then writes, before exec() returns.
    connect(ui->buttonOkCancelBox, &QDialogButtonBox::accepted, this, &MyTemperatureSlaveDialog::saveInObx);

    m_treeModel = new MyTemperatureInheritanceModel(project, current, this);
    ui->treeViewInheritance->setModel(m_treeModel);
    ui->treeViewInheritance->expandAll();
    // A slave added by a drop shows its options at once.
    connect(m_treeModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last; ++row)
                    ui->treeViewInheritance->expand(m_treeModel->index(row, 0, parent));
            });
    m_listModel = new MyTemperatureSlaveModel(tr("Sensor list"), project, this);
    ui->listviewSlaves->setModel(m_listModel);
    ui->listviewSlaves->verticalHeader()->setDefaultSectionSize(8);
}

MyTemperatureSlaveDialog::~MyTemperatureSlaveDialog()
{
    delete ui;
}

void MyTemperatureSlaveDialog::saveInObx()
{
    MyTemperatureInheritanceSaver(m_project, m_treeModel->getRootNode()).exec();
}

void MyTemperatureSlaveDialog::changeTreeViewItemOption(const QModelIndex& index)
{
    auto* option = dynamic_cast<MyTemperatureInheritanceItemOption*>(
        index.isValid() ? m_treeModel->itemOf(index) : nullptr);
    if (!option)
        return;
    option->switchState();
    m_treeModel->itemChanged(index);
}
