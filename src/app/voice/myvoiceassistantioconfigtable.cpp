#include "myvoiceassistantioconfigtable.h"
#include "ui_myvoiceassistantioconfigtable.h"

#include "gui/voice/mycombovatypedelegate.h"
#include "gui/widgets/mycheckboxdelegate.h"
#include "gui/widgets/mydocshelper.h"

#include <QHeaderView>

MyVoiceAssistantIoConfigTable::MyVoiceAssistantIoConfigTable(QWidget* parent)
    : QWidget(parent), ui(new Ui::MyVoiceAssistantIoConfigTable), m_model(this, {})
{
    ui->setupUi(this);

    QTableView* view = ui->tableView;
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    view->setEditTriggers(QAbstractItemView::CurrentChanged);
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSortingEnabled(true);
    view->setWordWrap(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();

    m_proxy.setSourceModel(&m_model);
    m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy.setFilterWildcard(QStringLiteral("*"));
    m_proxy.setDynamicSortFilter(true);
    m_proxy.setRecursiveFilteringEnabled(true);
    m_proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy.sort(MyVoiceAssistantIoConfigModel::ColumnId, Qt::AscendingOrder);
    view->horizontalHeader()->setSortIndicator(MyVoiceAssistantIoConfigModel::ColumnId, Qt::AscendingOrder);

    view->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
    view->setModel(&m_proxy);
    view->hideColumn(MyVoiceAssistantIoConfigModel::ColumnId);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);

    view->setItemDelegateForColumn(MyVoiceAssistantIoConfigModel::ColumnEnabled, new MyCheckBoxDelegate(this, true));
    view->setItemDelegateForColumn(MyVoiceAssistantIoConfigModel::ColumnType, new MyComboVaTypeDelegate(this));

    ui->cbFilterType->addItem(tr("Everywhere", "This term is used to tell to search the word in all columns of the table"),
                              -1);
    for (const int column : {MyVoiceAssistantIoConfigModel::ColumnName, MyVoiceAssistantIoConfigModel::ColumnType,
                             MyVoiceAssistantIoConfigModel::ColumnFriendlyName})
        ui->cbFilterType->addItem(m_model.headerData(column, Qt::Horizontal).toString(), column);
    ui->leFilter->setPlaceholderText(tr("Search"));
}

MyVoiceAssistantIoConfigTable::~MyVoiceAssistantIoConfigTable()
{
    delete ui;
}

void MyVoiceAssistantIoConfigTable::loadData(const QList<MyVoiceAssistantIoData>& list)
{
    m_model.loadData(list);
}

const QHash<quint64, MyVoiceAssistantIoData>& MyVoiceAssistantIoConfigTable::getData() const
{
    return m_model.getData();
}

int MyVoiceAssistantIoConfigTable::rowCount() const
{
    return m_model.rowCount(QModelIndex());
}

void MyVoiceAssistantIoConfigTable::on_leFilter_textChanged(const QString& text)
{
    m_proxy.setFilterFixedString(text);
}

void MyVoiceAssistantIoConfigTable::on_cbFilterType_currentIndexChanged(int index)
{
    m_proxy.setFilterKeyColumn(ui->cbFilterType->itemData(index).toInt());
}

void MyVoiceAssistantIoConfigTable::on_pbSortId_clicked()
{
    m_proxy.sort(MyVoiceAssistantIoConfigModel::ColumnId, Qt::AscendingOrder);
    ui->tableView->horizontalHeader()->setSortIndicator(MyVoiceAssistantIoConfigModel::ColumnId, Qt::AscendingOrder);
}

void MyVoiceAssistantIoConfigTable::on_buttonBoxCloudVoice_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::CloudVoice);
}
