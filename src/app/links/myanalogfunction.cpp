/*
 * Dialog code that lists a project's functions, shows the selected one as a chart and a table of
 * points, and creates, saves or deletes functions. Row n of the list widget stands for entry n of
 * m_functions, so the two have to change together. Selecting a row loads the stored points into
 * the chart view. Edits stay in that view's series until Save copies them back into the project,
 * and the table is refilled from the same series. New only sets m_newFunction and a starting
 * chart; Save then adds the entry.
 */
#include "app/links/myanalogfunction.h"
#include "gui/widgets/myiconcache.h"

#include "ui_myanalogfunction.h"

#include "core/io/qbaseio.h"
#include "core/io/qbaseiodefs.h"
#include "core/links/qbaselink.h"
#include "core/links/qbaselinkdefs.h"
#include "core/links/qlinkanalogio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/charts/myanalogfunctionview.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QIcon>
#include <QLineSeries>
#include <QMenu>
#include <QTableWidgetItem>

using QtCharts::QLineSeries;

MyAnalogFunction::MyAnalogFunction(QWidget* parent, MyObxManager* project, MyFunctionClass* function)
    : QDialog(parent)
    , ui(new Ui::MyAnalogFunction)
    , m_project(project)
{
    // Besides building the widgets, this connects the on_..._... slots by name, so the
    // setCurrentRow call below already loads the chart.
    ui->setupUi(this);
    fillFunctionList();
    connect(ui->graphicsViewFunction, &MyAnalogFunctionView::chartChanged, this,
            &MyAnalogFunction::cb_ChartPressEvent);

    // A function absent from the list gives -1 from indexOf, the same as passing null: nothing is
    // selected.
    ui->listWidgetFunction->setCurrentRow(function ? int(m_functions.indexOf(function)) : -1);

    // Set after the initial selection because its slot can enable Delete; both buttons start
    // disabled even with a function preselected.
    ui->pushButtonDelete->setEnabled(false);
    ui->pushButtonSave->setEnabled(false);
    ui->PushButtonNew->setEnabled(true);
    ui->tableWidgetFunction->setHorizontalHeaderLabels(
        {tr("coordinate") + QStringLiteral("\n(x)"), tr("coordinate") + QStringLiteral("\n(y)")});
    ui->tableWidgetFunction->resizeColumnsToContents();
}

MyAnalogFunction::~MyAnalogFunction()
{
    delete ui;
}

// Null entries are skipped, so a position in the result can be lower than the offset in the table.
// Use ids, not list positions, to address the table.
QList<MyFunctionClass*> MyAnalogFunction::projectFunctions(MyObxManager& project)
{
    QList<MyFunctionClass*> functions;
    MyGlobalData& data = project.getGlobalData();
    const int count = data.getItemCount(MyGlobalData::TableFunction);
    for (int i = 0; i < count; ++i) {
        if (MyFunctionClass* function = data.getFunctionPointerbyOffset(i))
            functions.append(function);
    }
    return functions;
}

// Replaces m_functions but appends to the widget, so the widget must be empty beforehand or rows
// and pointers no longer match.
void MyAnalogFunction::fillFunctionList()
{
    m_functions = projectFunctions(*m_project);
    for (const MyFunctionClass* function : qAsConst(m_functions))
        ui->listWidgetFunction->addItem(function->getName());
}

void MyAnalogFunction::on_listWidgetFunction_currentRowChanged(int currentRow)
{
    // Without a selection the pointer is dropped too, so Save and Delete cannot act on the
    // previous function.
    if (currentRow == -1) {
        ui->pushButtonDelete->setEnabled(false);
        ui->pushButtonSave->setEnabled(false);
        ui->graphicsViewFunction->clearSerie();
        ui->tableWidgetFunction->setRowCount(0);
        m_selectedFunction = nullptr;
        return;
    }
    if (currentRow < 0 || currentRow >= m_functions.size()) {
        MY_LOG_REPEATS(QtDebugMsg, "myanalogfunction function not found", QStringLiteral("function not found"));
        return;
    }
    m_selectedFunction = m_functions.at(currentRow);
    ui->lineEditFunctionName->setText(m_selectedFunction->getName());
    ui->groupBoxFunctionDetails->setTitle(m_selectedFunction->getName());
    QLineSeries points;
    const quint8* selected = m_selectedFunction->getSelectedVal();
    for (int x = 0; x < MyFunctionClass::PositionCount; ++x) {
        // The array index is x and the stored byte is y; NoPoint marks a position without a point.
        // With 0 at index 0, 40 at index 3 and NoPoint elsewhere, the series is (0,0), (3,40).
        if (selected[x] != MyFunctionClass::NoPoint)
            points.append(x, selected[x]);
    }
    ui->graphicsViewFunction->addSeries(&points);
    m_newFunction = false;
    fillTableWidget();
    // Use by links is tested here, not in the delete slot, which relies on this button state.
    ui->pushButtonDelete->setEnabled(!functionIsUsed(m_selectedFunction->getId()));
}

void MyAnalogFunction::on_PushButtonNew_clicked()
{
    // Makes Save add an entry instead of overwriting m_selectedFunction, which keeps its value.
    // Selecting a valid row clears the flag again.
    m_newFunction = true;
    const int count = m_project->getGlobalData().getItemCount(MyGlobalData::TableFunction);
    ui->lineEditFunctionName->setText(tr("Function #%1").arg(count + 1));
    QLineSeries origin;
    origin.append(0, 0);
    ui->graphicsViewFunction->addSeries(&origin);
}

// Needs a non-null series, which the save slot checks first. Points missing from the chart are not
// written, so the old ones are cleared beforehand. The casts drop fractions: a point at (3.7,
// 12.9) is stored as 12 at index 3.
void MyAnalogFunction::storePoints(MyFunctionClass& function)
{
    function.setName(ui->lineEditFunctionName->text());
    function.clearFunction();
    for (const QPointF& point : ui->graphicsViewFunction->getSeries()->pointsVector())
        function.fillSelectedValueatIndex(quint8(int(point.y())), qint8(int(point.x())));
}

void MyAnalogFunction::on_pushButtonSave_clicked()
{
    if (!ui->graphicsViewFunction->getSeries()) {
        MY_LOG_REPEATS(QtDebugMsg, "myanalogfunction No series", QStringLiteral("No series"));
        return;
    }
    MyFunctionClass* function = m_selectedFunction;
    if (m_newFunction) {
        MyGlobalData& data = m_project->getGlobalData();
        // addFunction yields an id; looking it up gives the entry held by the project, so the
        // points go there and not into the temporary.
        function = data.getFunctionPointerbyId(data.addFunction(MyFunctionClass()));
        storePoints(*function);
        ui->listWidgetFunction->addItem(function->getName());
        // Must precede setCurrentRow, whose slot looks the new row up in m_functions and would
        // otherwise find it out of range. That slot also makes the new function the selected one
        // and resets m_newFunction.
        m_functions.append(function);
        ui->listWidgetFunction->setCurrentRow(ui->listWidgetFunction->count() - 1);
    } else if (function) {
        storePoints(*function);
    } else {
        MY_LOG_REPEATS(QtDebugMsg, "myanalogfunction no function selected", QStringLiteral("no function selected"));
        return;
    }
    function->computeTrueValue();
    // Written at once, whatever the dialog's answer: saved with the project.
    m_project->setModified(true);
    ui->groupBoxFunctionDetails->setTitle(function->getName());
    ui->pushButtonSave->setEnabled(false);
}

void MyAnalogFunction::on_pushButtonDelete_clicked()
{
    if (!m_selectedFunction) {
        MY_LOG_REPEATS(QtDebugMsg, "myanalogfunction no function selected 2", QStringLiteral("no function selected"));
        return;
    }
    // The id is read before the removal; from here on m_selectedFunction must not be dereferenced.
    m_project->getGlobalData().removeFunctionById(m_selectedFunction->getId());
    m_project->setModified(true);
    // A cleared list resets its current row silently: the change to -1 is
    // run here, which forgets the function already gone from the table.
    ui->listWidgetFunction->clear();
    on_listWidgetFunction_currentRowChanged(-1);
    fillFunctionList();
    ui->listWidgetFunction->setCurrentRow(-1);
}

bool MyAnalogFunction::functionIsUsed(int id)
{
    // Any link acting through a function names it by id in its input values,
    // as the file stores it: deleting the function would leave it dangling.
    const auto uses = [id](const QBaseLink* link) {
        if (!link)
            return false;
        // Analog input links give their function id through getFunctionId. If it differs, the
        // general test below still applies.
        if (link->getTypeOfLink() == QBaseLink::TL_ANALOG_INPUT && link->getAction() == QBaseLinkDefs::CMDFUNCTION) {
            const auto* analog = dynamic_cast<const QLinkAnalogIo*>(link);
            if (analog && analog->getFunctionId() == id)
                return true;
        }
        // The id is split over two bytes, low byte first: 44 and 1 give 44 + 256 = 300. Casting to
        // quint8 first stops a negative byte from spreading its sign bits: -56 counts as 200, so
        // -56 and 1 give 456. Links with getParamLinkInput set are not matched here.
        return link->getTypeAction() == QBaseLink::TA_FUNCTION && !link->getParamLinkInput()
               && (int(quint8(link->getInputValue1())) | int(quint8(link->getInputValue2())) << 8) == id;
    };
    const auto usedBy = [&uses](const QBaseIo* io) {
        for (int l = 0; io && l < io->getNumberOfLink(); ++l) {
            if (uses(io->getLinkConst(l)))
                return true;
        }
        return false;
    };
    bool used = false;
    for (QBaseModule* module : m_project->getModuleList()) {
        // The !used test ends the loop at the first hit, so the plain assignment cannot overwrite
        // a true result.
        for (int i = 0; module && !used && i < module->getNumberOfIo(); ++i)
            used = usedBy(module->getIo(i));
    }
    for (const QVarObj* variable : m_project->getVariableList())
        used = used || usedBy(variable);
    for (const QVarSysObj* variable : m_project->getVariableSysList())
        used = used || usedBy(variable);
    // Clocks and periodic objects hand out their links directly, so they bypass usedBy and go link
    // by link through uses.
    for (const QHorlObj* clock : m_project->getClockList()) {
        for (int l = 0; clock && !used && l < clock->getLinkCount(); ++l)
            used = uses(clock->getLink(l));
    }
    for (const QPeriodicObj* periodic : m_project->getPeriodicList()) {
        for (int l = 0; periodic && !used && l < periodic->getLinkCount(); ++l)
            used = uses(periodic->getLink(l));
    }
    if (used)
        MY_LOG_REPEATS(QtDebugMsg, "myanalogfunction function is used", QStringLiteral("function is used"));
    return used;
}

void MyAnalogFunction::cb_ChartPressEvent()
{
    ui->pushButtonSave->setEnabled(true);
    fillTableWidget();
}

void MyAnalogFunction::fillTableWidget()
{
    QTableWidget* table = ui->tableWidgetFunction;
    // Dropping the rows first also deletes their items and leaves the table empty when there is no
    // series.
    table->setRowCount(0);
    QLineSeries* series = ui->graphicsViewFunction->getSeries();
    if (!series) {
        MY_LOG_REPEATS(QtDebugMsg, "myanalogfunction mySeries Null", QStringLiteral("mySeries = Null"));
        return;
    }
    const QVector<QPointF> points = series->pointsVector();
    // The rows must exist before setItem, which then hands ownership of the items to the table.
    table->setRowCount(points.size());
    for (int row = 0; row < points.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(points.at(row).x(), 'g', 6)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(points.at(row).y(), 'g', 6)));
    }
    table->resizeColumnsToContents();
    table->show();
}

void MyAnalogFunction::on_graphicsViewFunction_customContextMenuRequested(const QPoint& pos)
{
    // exec blocks until the menu closes, so the menu can live on the stack and takes its action
    // with it.
    QMenu menu(this);
    QAction* remove = menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/Delete")), tr("Delete section"));
    remove->setObjectName(QStringLiteral("actionDeleteSection"));
    connect(remove, &QAction::triggered, this, &MyAnalogFunction::cb_deletePoint);
    // A scroll area reports the position in its viewport.
    menu.exec(ui->graphicsViewFunction->viewport()->mapToGlobal(pos));
}

void MyAnalogFunction::cb_deletePoint()
{
    MyAnalogFunctionView* view = ui->graphicsViewFunction;
    // The view supplies the index itself, not the menu position. If nothing was removed, the table
    // and the Save button stay as they are.
    if (view->removePointAtIndex(view->getNearestSegment())) {
        fillTableWidget();
        ui->pushButtonSave->setEnabled(true);
    }
}
