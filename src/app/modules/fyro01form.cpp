#include "app/modules/fyro01form.h"
#include "gui/widgets/myiconcache.h"

#include "ui_fyro01form.h"

#include "app/infrared/myxfyrobaseitem.h"
#include "app/infrared/myxfyrotreemanager.h"
#include "app/modules/mymoduleinfowidget.h"
#include "core/infrared/myxfyrolearnexchange.h"
#include "core/infrared/myxfyrotestexchange.h"
#include "core/io/qfyroio.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QtDebug>

namespace Fyro01FormDetail {

const QString fyroEmitterIcon = QStringLiteral(":/Icons/Fyro");
const QString fyroSelectedIcon = QStringLiteral(":/Icons/HandSelected");
const QString fyroDeleteIcon = QStringLiteral(":/Icons/NoXRed");

const QList<MyCodeIrClass::EnumCodeIrType> fyroCodeTypes{MyCodeIrClass::CodeIrPlay, MyCodeIrClass::CodeIrPause,
                                                    MyCodeIrClass::CodeIrNext, MyCodeIrClass::CodeIrPrevious,
                                                    MyCodeIrClass::CodeIrNotDefined};

} // namespace Fyro01FormDetail

using namespace Fyro01FormDetail;

fyro01form::fyro01form(QWidget* parent, QFyroIo* output, MyTreatComPc* taskManager)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::fyro01form)
{
    ui->setupUi(this);
    if (!taskManager) {
        rejectOpening(QStringLiteral("No MyTreatComPc provided, abort opening"));
        return;
    }
    m_module = dynamic_cast<QFyroModule*>(moduleOf(output));
    if (!m_module) {
        //: IR means Infra-Red
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("No IR output selected"),
                                         tr("Please open a XFYRO01 module"), MyUserQuestion::Ok);
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_treatComPc = taskManager;
    m_project = taskManager->getLinkedObx();

    fillModuleInfo(ui->gbModuleInfo, m_module);
    const QList<QLineEdit*> names{ui->lineEditInputOutput1, ui->lineEditInputOutput2, ui->lineEditInputOutput3};
    for (int i = 0; i < names.size(); ++i) {
        if (QBaseIo* io = m_module->getIo(i))
            names.at(i)->setText(io->getIoName());
    }
    for (MyCodeIrClass::EnumCodeIrType type : fyroCodeTypes)
        ui->comboBoxTypeIr->addItem(MyCodeIrClass::getIrCodeScreenName(type), int(type));
    ui->comboBoxTypeIr->setCurrentIndex(ui->comboBoxTypeIr->findData(int(MyCodeIrClass::CodeIrNotDefined)));
    createStatusBar();

    m_treeManager = std::make_unique<MyXfyroTreeManager>(m_module, ui->treeWidgetCodeIr, m_project);
    for (int i = 0; i < ui->treeWidgetCodeIr->topLevelItemCount(); ++i)
        ui->treeWidgetCodeIr->topLevelItem(i)->setData(0, IconNameRole, fyroEmitterIcon);

    m_learn = new MyXfyroLearnExchange(m_module, taskManager, this);
    connect(m_learn, &MyXfyroLearnExchange::codeTextChanged, ui->textEditCode, &QTextEdit::setPlainText);
    m_test = new MyXfyroTestExchange(m_module, taskManager, this);
    connect(m_test, &MyXfyroTestExchange::statusMessage, this, &fyro01form::showStatus);
    connect(m_test, &MyXfyroTestExchange::played, m_statusBar, &QWidget::hide);
    connect(m_test, &MyXfyroTestExchange::failed, this, [](const QString& text) {
        //: IR means Infra-Red
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Testing IR code"), text,
                                         MyUserQuestion::Ok);
    });

    if (isConnected()) {
        ui->pushButtonLearn->setEnabled(true);
    } else {
        ui->pushButtonLearn->setEnabled(false);
        ui->pushButtonTestCode->setEnabled(false);
        ui->pushButtonLearn->setText(tr("Learn") + QStringLiteral(" (") + tr("no master connected")
                                     + QStringLiteral(")"));
    }
    m_learn->setCodeReceived(false);
    adjustSize();
}

fyro01form::~fyro01form()
{
    deleteAll();
    delete ui;
}

void fyro01form::createStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBarTest"));
    m_statusBar->setSizeGripEnabled(false);
    ui->statusBar->addWidget(m_statusBar);
    m_statusBar->hide();
}

void fyro01form::showStatus(const QString& text)
{
    if (text.isEmpty()) {
        m_statusBar->clearMessage();
        m_statusBar->hide();
        return;
    }
    m_statusBar->showMessage(text);
    m_statusBar->show();
}

void fyro01form::setIoFocus(MyXfyroBaseItem* item)
{
    for (int i = 0; i < ui->treeWidgetCodeIr->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ui->treeWidgetCodeIr->topLevelItem(i);
        const QString icon = MyXfyroTreeManager::itemOf(row) == item ? fyroSelectedIcon : fyroEmitterIcon;
        row->setIcon(0, MyIconCache::icon(icon));
        row->setData(0, IconNameRole, icon);
    }
}

void fyro01form::deleteAllChildren(QTreeWidgetItem* row)
{
    MyXfyroTreeManager::deleteChildRows(row);
}

void fyro01form::deleteAll()
{
    MyXfyroTreeManager::deleteTreeRows(ui->treeWidgetCodeIr);
    m_currentItem = nullptr;
    m_currentRow = nullptr;
}

void fyro01form::on_treeWidgetCodeIr_itemPressed(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    MyXfyroBaseItem* pressed = MyXfyroTreeManager::itemOf(item);
    if (!pressed)
        return;
    m_currentItem = pressed;
    if (pressed->getNodeType() == MyXfyroBaseItem::NodeOutput) {
        m_currentRow = item;
        ui->pushButtonAddModify->setText(tr("Add"));
    } else {
        const MyCodeIrClass code = static_cast<MyXfyroItemCodeIr*>(pressed)->getPIrCode();
        m_learn->setLearnMode(false);
        m_currentRow = item;
        ui->lineEditNameIr->setText(code.getName());
        ui->comboBoxTypeIr->setCurrentIndex(ui->comboBoxTypeIr->findData(int(code.getCodeAction())));
        ui->pushButtonAddModify->setText(tr("Apply"));
        ui->textEditCode->setPlainText(MyXfyroLearnExchange::storedCodeText(code));
    }
    setIoFocus(m_currentItem);
}

void fyro01form::on_pushButtonAddModify_clicked()
{
    if (m_learn->isLearnMode()) {
        if (!m_learn->isCodeReceived()) {
            MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), tr("No valid code received"),
                                             MyUserQuestion::Ok);
            return;
        }
        QString errors;
        if (ui->lineEditNameIr->text().isEmpty()) {
            //: IR means Infra-Red
            errors = tr("Please enter a name for the IR code");
        }
        if (!m_currentItem || m_currentItem->getNodeType() == MyXfyroBaseItem::NodeIrCode) {
            if (!errors.isEmpty())
                errors += QLatin1Char('\n');
            //: IR means Infra-Red
            errors += tr("Select an IR emitter to link the code.");
        }
        if (!errors.isEmpty()) {
            MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), errors, MyUserQuestion::Ok);
            return;
        }
        MyCodeIrClass code;
        code.setName(ui->lineEditNameIr->text());
        code.setCodeAction(quint16(ui->comboBoxTypeIr->currentData().toInt()));
        code.setIrData(m_learn->getLearntData());
        code.setId(0);
        code.setOffset(0);
        m_treeManager->AddIrCode(m_currentItem, code);
        ui->lineEditNameIr->clear();
        ui->textEditCode->clear();
        ui->comboBoxTypeIr->setCurrentIndex(ui->comboBoxTypeIr->findData(int(MyCodeIrClass::CodeIrNotDefined)));
        m_learn->setCodeReceived(false);
        m_codesAdded = true;
        return;
    }
    if (!m_currentItem) {
        qDebug() << "nothing to modify";
        return;
    }
    if (m_currentItem->getNodeType() != MyXfyroBaseItem::NodeIrCode) {
        qDebug() << "No IR code selected";
        return;
    }
    auto* codeItem = static_cast<MyXfyroItemCodeIr*>(m_currentItem);
    codeItem->setIrCodeName(ui->lineEditNameIr->text());
    codeItem->setIrCodeAction(MyCodeIrClass::EnumCodeIrType(ui->comboBoxTypeIr->currentData().toInt()));
    if (m_currentRow)
        m_currentRow->setText(0, ui->lineEditNameIr->text());
}

QMenu* fyro01form::createContextMenu(const QPoint& pos)
{
    QTreeWidgetItem* row = ui->treeWidgetCodeIr->itemAt(pos);
    if (!row)
        return nullptr;
    MyXfyroBaseItem* item = MyXfyroTreeManager::itemOf(row);
    if (!item) {
        qDebug() << "No date found";
        return nullptr;
    }
    auto* menu = new QMenu(this);
    //: IR means Infra-Red
    const QString text = item->getNodeType() == MyXfyroBaseItem::NodeOutput ? tr("Delete all IR codes") : tr("Delete");
    QAction* action = menu->addAction(MyIconCache::icon(fyroDeleteIcon), text);
    action->setData(QVariant::fromValue<MyXfyroBaseItem*>(item));
    connect(action, &QAction::triggered, this, &fyro01form::cb_deleteIrCode);
    return menu;
}

void fyro01form::on_treeWidgetCodeIr_customContextMenuRequested(const QPoint& pos)
{
    QMenu* menu = createContextMenu(pos);
    if (!menu)
        return;
    menu->exec(ui->treeWidgetCodeIr->viewport()->mapToGlobal(pos));
    menu->deleteLater();
}

void fyro01form::cb_deleteIrCode()
{
    auto* action = qobject_cast<QAction*>(sender());
    const QVariant data = action ? action->data() : QVariant();
    MyXfyroBaseItem* item = data.canConvert<MyXfyroBaseItem*>() ? data.value<MyXfyroBaseItem*>() : nullptr;
    if (!item) {
        qDebug() << " No data";
        return;
    }
    deleteRows(item);
}

void fyro01form::deleteRows(MyXfyroBaseItem* actionItem)
{
    QTreeWidgetItem* row = ui->treeWidgetCodeIr->currentItem();
    if (!row)
        return;
    // Only the row the menu was opened on: an output row is never deleted.
    if (MyXfyroTreeManager::itemOf(row) != actionItem) {
        qDebug() << "The current row is not the row of the menu";
        return;
    }
    if (actionItem->getNodeType() == MyXfyroBaseItem::NodeOutput) {
        if (m_currentRow && m_currentRow->parent() == row) {
            m_currentRow = nullptr;
            m_currentItem = nullptr;
        }
        deleteAllChildren(row);
        return;
    }
    QTreeWidgetItem* parentRow = row->parent();
    if (!parentRow)
        return;
    if (m_currentRow == row || m_currentItem == actionItem) {
        m_currentRow = nullptr;
        m_currentItem = nullptr;
    }
    parentRow->removeChild(row);
    delete actionItem;
    delete row;
}

void fyro01form::on_buttonBox_accepted()
{
    if (m_module) {
        m_module->setModuleName(ui->gbModuleInfo->getName());
        saveCode();
    }
    accept();
}

void fyro01form::saveCode()
{
    const QList<QLineEdit*> names{ui->lineEditInputOutput1, ui->lineEditInputOutput2, ui->lineEditInputOutput3};
    for (int i = 0; i < names.size(); ++i) {
        if (QBaseIo* io = m_module->getIo(i))
            io->setIoName(names.at(i)->text());
    }
    MyObxManager* project = m_treatComPc ? m_treatComPc->getLinkedObx() : nullptr;
    if (!project) {
        qDebug() << " no linked obx";
        return;
    }
    MyGlobalData& tables = project->getGlobalData();
    for (int i = 0; i < ui->treeWidgetCodeIr->topLevelItemCount(); ++i) {
        QTreeWidgetItem* outputRow = ui->treeWidgetCodeIr->topLevelItem(i);
        auto* outputItem = dynamic_cast<MyXfyroItemIo*>(MyXfyroTreeManager::itemOf(outputRow));
        QFyroIo* output = outputItem ? outputItem->getPIo() : nullptr;
        if (!output)
            continue;
        output->clearIrList();
        for (int k = 0; k < outputRow->childCount(); ++k) {
            auto* codeItem = dynamic_cast<MyXfyroItemCodeIr*>(MyXfyroTreeManager::itemOf(outputRow->child(k)));
            if (!codeItem)
                continue;
            const MyCodeIrClass code = codeItem->getPIrCode();
            int id = code.getId();
            if (id != 0)
                tables.refreshItem(code, id);
            else
                id = tables.addIrCode(code);
            output->addIrcodeIo(id);
        }
    }
}

void fyro01form::on_buttonBox_rejected()
{
    reject();
}

void fyro01form::on_pushButtonLearn_clicked()
{
    if (!m_learn->start())
        ui->pushButtonLearn->setText(tr("Learn") + QLatin1Char(' ') + tr("no com open"));
}

void fyro01form::cb_learnCodeManager(MyTreatComPc::returnOfTaskStatus status)
{
    m_learn->cb_learnCodeManager(status);
}

void fyro01form::endOfLearnCodeManager()
{
    m_learn->endOfLearnCodeManager();
}

void fyro01form::cb_formXfyroTreatFrame(MyFrameDec myFrame)
{
    m_learn->cb_formXfyroTreatFrame(myFrame);
}

void fyro01form::cb_formXfyroTimeout(MyFrameDec myFrame)
{
    m_learn->cb_formXfyroTimeout(myFrame);
}

void fyro01form::on_pushButtonTestCode_clicked()
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidgetCodeIr->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* row = selected.first();
    MyXfyroBaseItem* item = MyXfyroTreeManager::itemOf(row);
    if (!item)
        return;
    m_currentItem = item;
    m_currentRow = row;
    if (item->getNodeType() == MyXfyroBaseItem::NodeOutput) {
        ui->pushButtonAddModify->setText(tr("Add"));
        return;
    }
    auto* outputItem = dynamic_cast<MyXfyroItemIo*>(MyXfyroTreeManager::itemOf(row->parent()));
    if (!outputItem || !outputItem->getPIo())
        return;
    const quint8 output = outputItem->getPIo()->getIoNum();
    const MyCodeIrClass code = static_cast<MyXfyroItemCodeIr*>(item)->getPIrCode();
    if (m_codesAdded && !m_testConfirmed) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconInformation;
        //: IR means Infra-Red
        question.title = tr("Testing IR code");
        //: IR means Infra-Red
        question.text = tr("The content of the module '%1' will be modified by testing this code.%2If you select "
                           "'Yes', the application must be send to master after testing to allow module to "
                           "function properly.%2Do you want to test this IR code now ?")
                            .arg(m_module->getModuleNameWithAdr(false, false), QStringLiteral("\n"));
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        question.defaultButton = MyUserQuestion::Yes;
        if (MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::Yes)
            return;
        m_testConfirmed = true;
    }
    quint16 slot = 0;
    const QByteArray image = MyXfyroTestExchange::imageFor(m_module, m_treatComPc->getLinkedObx(), code, output,
                                                           m_codesAdded, slot);
    m_test->start(image, output, slot);
}

void fyro01form::cb_UpdateTaskWriteIr(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    m_test->cb_UpdateTaskWriteIr(taskStatus);
}

void fyro01form::testCode(quint8 output, quint16 slot)
{
    m_test->testCode(output, slot);
}

void fyro01form::cb_TestCodeManager(MyFrameDec myFrame)
{
    m_test->cb_TestCodeManager(myFrame);
}
