/*
 * Assigns touch-screen pictures to the objects of a project, by dragging them from category tables
 * onto target labels, and switches the objects' visibility on the screen. The combo box chooses a
 * collection, updateTreeWidget() fills the tree from it, and the current row decides whose
 * pictures the targets show. A drop or a click in the second column changes the object at once and
 * adds the reverse step to m_undo, which done() runs back unless the dialog was accepted. The
 * project constructor gathers the collections before the first fill and uses m_loading to hold
 * back the slots meanwhile.
 */
#include "app/lcd/myiconeselectionform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_myiconeselectionform.h"

#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mycustomlabel.h"
#include "gui/widgets/widgetutils.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QSqlQuery>
#include <QTabWidget>

namespace myiconeselectionform {

// Used for both the row count and the cell positions in fillTableWidgetWithImg(), which must
// agree.
constexpr int ColumnsPerRow = 6;
// This and the name column are positions in the result of ObxDbImagesManager::selectImage(); they
// have to follow its column order.
constexpr int ImageKeyColumn = 0;
constexpr int ImageNameColumn = 3;

// Node types of the tree's records.
constexpr qint32 NodeIo = 17;
constexpr qint32 NodeZone = 20;
constexpr qint32 NodeVariable = 13;
constexpr qint32 NodeFloorRoom = 18;
constexpr qint32 NodeGroup = 5;
constexpr qint32 NodeClock = 14;

// Output types shown as LED indicators rather than outputs.
bool isLedIndicator(QBaseIoDefs::TypeIo type)
{
    // Splits the one list of outputs between two tables: an output of these types is listed under
    // the LED indicators, any other under the outputs.
    return type == QBaseIoDefs::TypeLedIo || type == QBaseIoDefs::TypeOutputC8Io || type == QBaseIoDefs::TypeVokenOutIo
        || type == QBaseIoDefs::TypePoluIo;
}

QString visibilityIcon(bool hidden)
{
    return hidden ? QStringLiteral(":/Icons/NoXRed") : QStringLiteral(":/Icons/YesVGreen");
}

// An image of the database on a black square of the cell size.
QPixmap cellPicture(const QPixmap& image, int side)
{
    // The square is filled before the image is looked at, so a null image still gives a full black
    // cell of the right size.
    QPixmap cell(side, side);
    cell.fill(Qt::black);
    if (!image.isNull()) {
        QPainter painter(&cell);
        painter.drawPixmap(cell.rect(), image.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    return cell;
}

// The key of the last row a query on one image gives, 0 without a row.
quint32 lastRowKey(QSqlQuery query, QString* name = nullptr)
{
    // Without a row, name is left untouched as well, so a caller passing an empty string gets it
    // back empty.
    quint32 key = 0;
    while (query.next()) {
        key = query.value(ImageKeyColumn).toUInt();
        if (name)
            *name = query.value(ImageNameColumn).toString();
    }
    return key;
}

// Accepts a null item, such as the current item of an empty tree, and returns null for it; callers
// test only the result.
QNodeData* recordOf(QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The object of a record of kind T, or null with the log line naming what is missing.
template <typename T>
T* objectOf(const QNodeData& record, const char* missing)
{
    // Stays null when getData() finds no object of kind T, so each caller has to test the pointer
    // before using it.
    T* object = nullptr;
    if (!record.getData(&object))
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myiconeselectionform object of a record missing") << missing;
    return object;
}

// Inputs, outputs and both kinds of variables are all read as QBaseIo, which is why one branch
// serves them in the methods below.
bool isIoRecord(const QNodeData& record)
{
    return record.getDataType() == QNodeData::DataIo || record.getDataType() == QNodeData::DataVariable
        || record.getDataType() == QNodeData::DataSystemVariable;
}

} // namespace myiconeselectionform

MyIconeSelectionForm::MyIconeSelectionForm(QWidget* parent, MyObxManager* project)
    : QDialog(parent)
    , ui(new Ui_MyIconeSelectionForm)
    , m_project(project)
{
    ui->setupUi(this);
    if (!project) {
        qWarning() << "No Obx provided, abort opening";
        // Queued, because a reject() inside the constructor would come before the dialog is run.
        // It takes effect once the caller's event loop is going.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // The folder in which setLabelImageByBaseName() looks for XOLM05 pictures, named after the
    // module's reference in lower case.
    m_xolm05ImagePath = QIniSettings::getSystemImagesPath() + QDir::separator()
        + QBaseModuleDefs::getRefName(QBaseModuleDefs::XOLM05, QVersionNumber()).toLower();

    // removeTab() takes a page out without deleting it, so enableImgSelection() can add the same
    // pages again. Removing index 0 until none is left avoids counting while the indexes shift.
    while (ui->TableWidgetIcons->count() > 0)
        ui->TableWidgetIcons->removeTab(0);
    setupTargets(true);
    ui->unavailableLabel->hide();
    ui->unavailableLabel->setStyleSheet(QStringLiteral("color: red;"));
    ui->unavailableLabel->setAlignment(Qt::AlignCenter);

    // Checks the XOLM02/04 button when the project has such a module, and the slot of that button
    // brings the tabs back. Without such a module they stay removed.
    sortImageByCategory();
    m_loading = true;
    m_tableType = TableNone;

    gatherCollections();
    fillTableSelector();
    // fillTableSelector() sets m_tableType itself when there are outputs. Otherwise the first
    // entry is taken: a project with inputs but no outputs starts on the inputs.
    if (m_tableType == TableNone && ui->comboBoxTableSelect->count() > 0)
        m_tableType = ui->comboBoxTableSelect->itemData(0).toInt();
    // m_loading is still set, so this change of index does not fill the tree; the next line does
    // it once.
    setComboVal(ui->comboBoxTableSelect, m_tableType);
    updateTreeWidget(EnumTableType(m_tableType));
    m_loading = false;
    // Comes after m_loading is cleared, so that the change of current row reaches updateImages().
    if (ui->treeWidgetItemsList->topLevelItemCount() > 0)
        ui->treeWidgetItemsList->setCurrentItem(ui->treeWidgetItemsList->topLevelItem(0));
}

MyIconeSelectionForm::MyIconeSelectionForm(QWidget* parent, QList<MyRoomObject*> rooms)
    : QDialog(parent)
    , ui(new Ui_MyIconeSelectionForm)
{
    ui->setupUi(this);
    // No project is given here: countTouchScreens() then reports one XOLM02/04, and the rows show
    // their plain names with no floor in front.
    m_floorsRooms = rooms;
    while (ui->TableWidgetIcons->count() > 0)
        ui->TableWidgetIcons->removeTab(0);
    setupTargets(false);
    ui->comboBoxTableSelect->hide();

    sortImageByCategory();
    updateTreeWidget(TableFloorsRooms);
    // The tabs are back by now only because sortImageByCategory() checked the button whose slot
    // adds them.
    ui->TableWidgetIcons->setCurrentIndex(2);
    if (ui->treeWidgetItemsList->topLevelItemCount() > 0)
        ui->treeWidgetItemsList->setCurrentItem(ui->treeWidgetItemsList->topLevelItem(0));
}

MyIconeSelectionForm::~MyIconeSelectionForm()
{
    // Removing the rows moves the current row: no image update from objects
    // that may already be gone.
    ui->treeWidgetItemsList->blockSignals(true);
    // The rows go while ui still exists, as the tree is reached through it.
    ui->treeWidgetItemsList->deleteAll();
    delete ui;
}

QList<myCustomLabel*> MyIconeSelectionForm::targets() const
{
    return {ui->labelPicture1, ui->labelPicture2, ui->labelPicture3, ui->labelPicture4};
}

QList<QLabel*> MyIconeSelectionForm::captions() const
{
    return {ui->labelmg1, ui->labelmg2, ui->labelmg3, ui->labelmg4};
}

// Makes the labels receive pictures without being a source of them, and keeps the tree out of drag
// and drop altogether. clear empties the labels first; the room-list form leaves them as they are.
void MyIconeSelectionForm::setupTargets(bool clear)
{
    for (myCustomLabel* target : targets()) {
        if (clear)
            target->clear();
        target->setEnableCustomDrop(true);
        target->setEnableCustomDrag(false);
        connect(target, &myCustomLabel::dropDone, this, &MyIconeSelectionForm::ImageDropped);
    }
    ui->treeWidgetItemsList->setDragEnabled(false);
    ui->treeWidgetItemsList->setAcceptDrops(false);
}

MyIconeSelectionForm::TouchScreenCount MyIconeSelectionForm::countTouchScreens() const
{
    TouchScreenCount count;
    // The room-list form is opened from an XOLM02/04's layout editor and has
    // no project to count in.
    if (!m_project) {
        count.xolm0204 = 1;
        return count;
    }
    for (const QBaseModule* module : m_project->getModuleList()) {
        const QBaseModuleDefs::ModuleType type = module->getModuleType();
        if (type == QBaseModuleDefs::XOLM02 || type == QBaseModuleDefs::XOLM04)
            ++count.xolm0204;
        else if (type == QBaseModuleDefs::XOLM05)
            ++count.xolm05;
    }
    return count;
}

// Fills the category tables, then sets the module buttons by what the project contains. Checking
// the XOLM02/04 button at the end is what starts on_xolm0204RB_toggled().
void MyIconeSelectionForm::sortImageByCategory()
{
    const TouchScreenCount count = countTouchScreens();
    const QHash<quint32, QTableWidget*> tables{{CATEGORY_OUTPUTS, ui->tableWidget1},
                                               {CATEGORY_INPUTS, ui->tableWidget2},
                                               {CATEGORY_FLOORS_ROOMS, ui->tableWidget3},
                                               {CATEGORY_TEMPERATURE, ui->tableWidget4},
                                               {CATEGORY_AUDIO, ui->tableWidget5},
                                               {CATEGORY_VARIOUS, ui->tableWidget6}};
    ObxDbImagesManager images;
    QSqlQuery categories = images.selectCategories();
    while (categories.next()) {
        const quint32 key = categories.value(0).toUInt();
        // A category without a table of its own gives a null pointer from value() and is skipped.
        if (QTableWidget* table = tables.value(key))
            fillTableWidgetWithImg(table, ImageCategoriesPK(key));
    }

    ui->xolm05RB->setEnabled(false);
    // updateTreeWidget() reuses this text as its message when XOLM05 is the only kind present.
    ui->xolm05RB->setToolTip(count.xolm05 == 0 ? tr("No XOLM05 in application") : tr("Not yet available for XOLM05"));
    if (count.xolm0204 == 0) {
        // With no XOLM02/04 there is nothing to choose pictures for, so the tabs, captions and
        // targets are all disabled and the red label says why.
        ui->xolm0204RB->setEnabled(false);
        ui->xolm0204RB->setToolTip(tr("No XOLM02/04 in application"));
        ui->TableWidgetIcons->setEnabled(false);
        for (QLabel* caption : captions())
            caption->setEnabled(false);
        for (myCustomLabel* target : targets())
            target->setEnabled(false);
        ui->unavailableLabel->setText(tr("No XOLM0x module in application !"));
        ui->unavailableLabel->show();
    } else {
        ui->xolm0204RB->setChecked(true);
    }
}

void MyIconeSelectionForm::fillTableWidgetWithImg(QTableWidget* table, ImageCategoriesPK category)
{
    ObxDbImagesManager images;
    QSqlQuery query = images.selectXolm0xImagesInSorter(category);
    // The whole result is read first, because the number of rows must be known before the cells
    // are placed.
    QList<QPair<int, QString>> found;
    while (query.next())
        found.append({query.value(2).toInt(), query.value(3).toString()});

    table->clear();
    // Rounds up: 13 images give (13 + 5) / 6 = 3 rows, and none gives 0. Only the rows are set
    // here, so the form must provide the six columns.
    table->setRowCount((found.size() + myiconeselectionform::ColumnsPerRow - 1) / myiconeselectionform::ColumnsPerRow);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, m_imageCellSize);
    for (int i = 0; i < found.size(); ++i) {
        const QPixmap image = images.getPixmapForThisImage(found.at(i).second);
        // These labels are sources only, the opposite of the targets. setCellWidget() below hands
        // each one to the table, which then owns it.
        auto* label = new myCustomLabel(table);
        label->setEnableCustomDrag(true);
        label->setEnableCustomDrop(false);
        label->setPixmap(myiconeselectionform::cellPicture(image, m_imageCellSize));
        label->setAlignment(Qt::AlignCenter);
        label->setImageName(found.at(i).second);
        label->setImageDbIdx(found.at(i).first);
        // Fills row by row: index 8 lands in row 1, column 2.
        table->setCellWidget(i / myiconeselectionform::ColumnsPerRow, i % myiconeselectionform::ColumnsPerRow, label);
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myiconeselectionform Image")
            << "Image" << found.at(i).second << image.size() << QSize(m_imageCellSize, m_imageCellSize);
    }
}

void MyIconeSelectionForm::enableImgSelection(QBaseModuleDefs::ModuleType const& type)
{
    // The tabs are the same for every module type. For the temperature table they are not enabled
    // again, in keeping with showImageArea().
    Q_UNUSED(type)
    if (m_tableType != TableTemperature)
        ui->TableWidgetIcons->setEnabled(true);
    // Emptied first, so that a repeated call does not add to the tabs already there; their order
    // and titles then come from the database.
    while (ui->TableWidgetIcons->count() > 0)
        ui->TableWidgetIcons->removeTab(0);
    const QHash<quint32, QWidget*> pages{{CATEGORY_OUTPUTS, ui->tab1},       {CATEGORY_INPUTS, ui->tab2},
                                         {CATEGORY_FLOORS_ROOMS, ui->tab3}, {CATEGORY_TEMPERATURE, ui->tab4},
                                         {CATEGORY_AUDIO, ui->tab_5},       {CATEGORY_VARIOUS, ui->Tab6}};
    ObxDbImagesManager images;
    QSqlQuery categories = images.selectCategories();
    while (categories.next()) {
        if (QWidget* page = pages.value(categories.value(0).toUInt()))
            ui->TableWidgetIcons->addTab(page, categories.value(1).toString());
    }
}

// Collects, once, the objects that addTreeRows() will list. The lists hold plain pointers to the
// project's objects, which therefore have to outlive the dialog.
void MyIconeSelectionForm::gatherCollections()
{
    for (const QBaseModule* module : m_project->getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            // An entry that is missing or not meant for a screen appears in no table.
            if (!io || !io->isEnableForScreen())
                continue;
            switch (QNodeData::getNodeTypeFromIoType(io->getQBaseIoType())) {
            case QNodeData::NodeInput:
                m_inputs.append(io);
                break;
            // LED indicators are gathered here with the other outputs; they are separated only
            // when the rows are added.
            case QNodeData::NodeOutput:
                m_outputs.append(io);
                break;
            case QNodeData::NodeTempSensor:
                m_tempInputs.append(io);
                break;
            default:
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myiconeselectionform Warning can t sort this")
                    << " Warning: can't sort this Io" << io->getIoName();
                break;
            }
        }
    }
    m_zones = m_project->zonesByAddress();
    m_variables = m_project->getVariableList();
    // The system variables come in a list of another type, so they are appended one by one, and
    // are treated like the others from here on.
    for (QVarSysObj* variable : m_project->getVariableSysList())
        m_variables.append(variable);
    const MyHouseLayout& house = m_project->getHouseLayoutRef();
    for (int offset = 0; offset < house.getNumberOfFloor(); ++offset) {
        MyRoomObject* floor = house.getFloorByOffset(offset);
        if (!floor)
            continue;
        // A floor is an entry of its own, followed by its rooms, since both can be given a
        // picture.
        m_floorsRooms.append(floor);
        for (int room = 0; room < house.getNumberOfRoom(floor->getRoomId()); ++room) {
            if (MyRoomObject* entry = house.getRoomByOffset(floor->getRoomId(), room))
                m_floorsRooms.append(entry);
        }
    }
    m_groups = m_project->getMemoList();
    m_clocks = m_project->getClockList();
}

// Adds an entry only for a collection that has something to show, with the table type as its data.
// Positions in the combo box therefore vary, and readers use itemData() rather than the index.
void MyIconeSelectionForm::fillTableSelector()
{
    QComboBox* combo = ui->comboBoxTableSelect;
    if (!m_inputs.isEmpty())
        combo->addItem(QIcon(), tr("Inputs"), TableInputs);
    if (!m_outputs.isEmpty()) {
        combo->addItem(QIcon(), tr("Outputs"), TableOutputs);
        m_tableType = TableOutputs;
    }
    // Added without a test, so the combo box is never empty after this method.
    combo->addItem(QIcon(), tr("LED indicators"), TableLeds);
    if (!m_tempInputs.isEmpty() || !m_zones.isEmpty())
        combo->addItem(QIcon(), tr("Temperature items"), TableTemperature);
    if (!m_variables.isEmpty())
        combo->addItem(QIcon(), tr("Variables"), TableVariables);
    if (!m_groups.isEmpty())
        combo->addItem(QIcon(), tr("Groups"), TableGroups);
    if (m_project->getHouseLayoutRef().getNumberOfFloor() > 0)
        combo->addItem(QIcon(), tr("Floors/Rooms"), TableFloorsRooms);
    if (!m_clocks.isEmpty())
        combo->addItem(QIcon(), tr("Clocks"), TableClocks);
}

// Sets the captions and targets for a table type. Temperature items, floors, rooms and clocks have
// one target; the other types keep the pair for "on" and "off".
void MyIconeSelectionForm::showImageArea(EnumTableType type)
{
    QString first = tr("Image 'On'");
    bool second = true;
    switch (type) {
    case TableTemperature:
        first = tr("Image");
        second = false;
        break;
    case TableFloorsRooms:
        first = tr("Floors/Rooms");
        second = false;
        break;
    case TableClocks:
        first = tr("Clocks");
        second = false;
        break;
    default:
        break;
    }
    ui->labelmg1->setText(first);
    ui->labelmg1->show();
    ui->labelPicture1->show();
    ui->labelmg2->setText(tr("Image 'Off'"));
    ui->labelmg2->setVisible(second);
    ui->labelPicture2->setVisible(second);
    // The third and fourth targets are hidden for each table type.
    ui->labelmg3->hide();
    ui->labelmg4->hide();
    ui->labelPicture3->hide();
    ui->labelPicture4->hide();
    // Pictures cannot be dragged from disabled tabs, so temperature items offer no choice of
    // picture, only their visibility.
    ui->TableWidgetIcons->setEnabled(type != TableTemperature);
}

void MyIconeSelectionForm::addTreeRow(QNodeData* data, const QString& name, bool hidden)
{
    QTreeWidgetItem* item = ui->treeWidgetItemsList->addRootNode(data, name, false, false, false);
    // The tree's own refresh may decorate the text: the name stays plain here.
    item->setText(0, name);
    item->setIcon(0, QIcon());
    // The second column shows the visibility by icon alone; switchVisibility() replaces it after a
    // click.
    item->setIcon(1, MyIconCache::icon(myiconeselectionform::visibilityIcon(hidden)));
}

void MyIconeSelectionForm::addTreeRows(EnumTableType type)
{
    auto addIos = [this](const QList<QBaseIo*>& ios, bool leds) {
        for (QBaseIo* io : ios) {
            // Called for m_outputs with false and with true, this puts each output in exactly one
            // of the two tables.
            if (leds != myiconeselectionform::isLedIndicator(io->getQBaseIoType()))
                continue;
            addTreeRow(new QNodeData(myiconeselectionform::NodeIo, io, QNodeData::ExtraNone), io->getIoName(), io->isHiddenScreen());
        }
    };
    switch (type) {
    case TableInputs:
        addIos(m_inputs, false);
        break;
    case TableOutputs:
        addIos(m_outputs, false);
        break;
    case TableLeds:
        addIos(m_outputs, true);
        break;
    case TableTemperature:
        // This table mixes sensors and zones, and the node type given to each record tells them
        // apart.
        for (QBaseIo* io : qAsConst(m_tempInputs))
            addTreeRow(new QNodeData(myiconeselectionform::NodeIo, io, QNodeData::ExtraNone), io->getIoName(), io->isHiddenScreen());
        for (QZoneObj* zone : qAsConst(m_zones))
            addTreeRow(new QNodeData(myiconeselectionform::NodeZone, zone, QNodeData::ExtraNone), zone->getName(), zone->isHiddenScreen());
        break;
    case TableVariables:
        for (QVarObj* variable : qAsConst(m_variables))
            addTreeRow(new QNodeData(myiconeselectionform::NodeVariable, variable, QNodeData::ExtraNone), variable->getName(false),
                       variable->isHiddenScreen());
        break;
    case TableFloorsRooms:
        for (MyRoomObject* entry : qAsConst(m_floorsRooms)) {
            QString name = entry->getName();
            // A parent of -1 marks a floor, which keeps its own name. A room "Kitchen" on floor
            // "Ground" becomes "Ground/Kitchen", so sorting by name keeps rooms next to their
            // floor.
            const MyRoomObject* floor = (m_project && entry->getParentId() != -1)
                ? m_project->getHouseLayoutRef().getRoomFloor(entry->getParentId())
                : nullptr;
            if (floor)
                name = QStringLiteral("%1/%2").arg(floor->getName(), entry->getName());
            addTreeRow(new QNodeData(myiconeselectionform::NodeFloorRoom, entry, QNodeData::ExtraNone), name,
                       entry->getIsHiddenForscreen());
        }
        break;
    case TableGroups:
        for (QMemoObj* memo : qAsConst(m_groups))
            addTreeRow(new QNodeData(myiconeselectionform::NodeGroup, memo, QNodeData::ExtraNone), memo->getName(), memo->isHiddenScreen());
        break;
    case TableClocks:
        for (QHorlObj* clock : qAsConst(m_clocks))
            addTreeRow(new QNodeData(myiconeselectionform::NodeClock, clock, QNodeData::ExtraNone), clock->getName(),
                       clock->isHiddenScreen());
        break;
    default:
        break;
    }
}

// Replaces the tree's content by the objects of one table and adapts the targets and messages to
// it. It does not select a row: callers do that afterwards.
void MyIconeSelectionForm::updateTreeWidget(EnumTableType type)
{
    const TouchScreenCount count = countTouchScreens();
    // Stored before the range test below, so even a type that is turned down becomes the current
    // one.
    m_tableType = type;
    MyTreeWidget* tree = ui->treeWidgetItemsList;
    tree->deleteAll();
    tree->setHeaderLabels({tr("Name"), tr("On XOLM0x", "Means 'Show item on XOLM0x by default'")});
    tree->header()->show();
    ui->unavailableLabel->hide();
    ui->TableWidgetIcons->setEnabled(true);
    // Relies on the enum's order, with TableInputs first and TableClocks last; a table type added
    // outside these bounds would leave the tree empty.
    if (type > TableClocks || type < TableInputs) {
        qDebug() << "Unhandled table type" << int(type);
        return;
    }
    ui->imageGroupBox->show();
    showImageArea(type);
    addTreeRows(type);
    // This also depends on the enum's order: types up to TableLeds show the first row's pictures
    // at once, later ones are sorted by name. An empty tree gives a null item, on which
    // updateImages() returns.
    if (type <= TableLeds) {
        updateImages(tree->topLevelItem(0));
    } else {
        tree->setSortingEnabled(true);
        tree->sortByColumn(0, Qt::AscendingOrder);
    }
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    if (count.xolm0204 == 0 && count.xolm05 == 0) {
        ui->unavailableLabel->setText(tr("No XOLM0x module in application !"));
        ui->unavailableLabel->show();
    } else if (count.xolm0204 == 0) {
        ui->unavailableLabel->setText(ui->xolm05RB->toolTip());
        ui->unavailableLabel->show();
    }
}

// Shows the pictures of the row's object on the targets without changing the object. A null item
// or a row without a record leaves the targets as they were.
void MyIconeSelectionForm::updateImages(QTreeWidgetItem* item)
{
    if (!item) {
        qDebug() << "Error no Treewidget selected";
        return;
    }
    const QNodeData* record = myiconeselectionform::recordOf(item);
    if (!record) {
        qDebug() << "Error treewidget data not found";
        return;
    }
    const bool xolm0204 = ui->xolm0204RB->isChecked();
    using myiconeselectionform::objectOf;
    if (myiconeselectionform::isIoRecord(*record)) {
        auto* io = objectOf<QBaseIo>(*record, record->getDataType() == QNodeData::DataIo ? "Error QBaseIo not found)"
                                                                                        : "Error QVarObj not found)");
        if (io && xolm0204) {
            // Slot 0 is the "on" picture and slot 1 the "off" one, the same numbering that
            // ImageDropped() writes with.
            setLabelImageByPictId(ui->labelPicture1, io->getImageDbIdx(0));
            setLabelImageByPictId(ui->labelPicture2, io->getImageDbIdx(1));
        } else if (io) {
            setLabelImageByBaseName(ui->labelPicture2, io->getImageXolm05(QBaseIo::ImageXolm05));
        }
        return;
    }
    // Zones have no case here, as they carry no picture, and so end in the default branch.
    switch (record->getDataType()) {
    case QNodeData::DataMemo:
        if (auto* memo = objectOf<QMemoObj>(*record, "Error QMemoObj not found"); memo && xolm0204) {
            setLabelImageByPictId(ui->labelPicture1, memo->getImageDbIdx(0));
            setLabelImageByPictId(ui->labelPicture2, memo->getImageDbIdx(1));
        }
        return;
    case QNodeData::DataClock:
        if (auto* clock = objectOf<QHorlObj>(*record, "Error QHorlObj not found"); clock && xolm0204)
            setLabelImageByPictId(ui->labelPicture1, clock->getImageDbIdx(0));
        return;
    case QNodeData::DataRoom:
        if (auto* room = objectOf<MyRoomObject>(*record, "Error myRoomFloor not found"); room && xolm0204)
            setLabelImageByPictId(ui->labelPicture1, room->getImageDbIdx());
        else if (room)
            setLabelImageByBaseName(ui->labelPicture1, room->getImageXolm05());
        return;
    default:
        qDebug() << " Error node Type not treated" << record->getNodeType();
        return;
    }
}

// Shows the stored picture with this key, scaled to the cell size. Returns false, with the label
// cleared, when no picture could be loaded.
bool MyIconeSelectionForm::setLabelImageByPictId(QLabel* label, int key)
{
    QPixmap image;
    // Key 0 stands for "no picture chosen" and shows the built-in default without asking the
    // database.
    if (key == 0) {
        image = QPixmap(QStringLiteral(":/Images/defaultImg"));
    } else {
        ObxDbImagesManager images;
        QString name;
        myiconeselectionform::lastRowKey(images.selectImage(quint32(key)), &name);
        image = images.getPixmapForThisImage(name);
    }
    if (image.isNull()) {
        label->clear();
        return false;
    }
    label->setPixmap(image.scaled(m_imageCellSize, m_imageCellSize, Qt::KeepAspectRatio));
    return true;
}

void MyIconeSelectionForm::setLabelImageByBaseName(QLabel* label, QString const& name)
{
    const QString path = m_xolm05ImagePath + QDir::separator() + name;
    if (name.isEmpty() || !QFileInfo::exists(path))
        label->setText(tr("Default image"));
}

// Handles a picture dropped on a target: the label is redrawn, its name gives the slot, and the
// current tree row gives the object to write to. Only the XOLM02/04 choice takes drops.
void MyIconeSelectionForm::ImageDropped(myCustomLabel* item, QString imgName, int imgDbIdx)
{
    Q_UNUSED(imgName)
    if (!ui->xolm0204RB->isChecked())
        return;
    ObxDbImagesManager images;
    // The key is looked up again rather than taken as given. An image no longer in the database
    // gives 0, the key that setLabelImageByPictId() shows as the default picture.
    const quint32 key = myiconeselectionform::lastRowKey(images.selectImage(quint32(imgDbIdx)));
    item->setPixmap(myiconeselectionform::cellPicture(images.getPixmapForThisImage(key), m_imageCellSize));
    item->setAlignment(Qt::AlignCenter);
    item->setImageDbIdx(int(key));

    // The slot is found by object name, so renaming one of these labels in the form would stop its
    // drops from being stored.
    const QHash<QString, int> slotOfTarget{{QStringLiteral("labelPicture1"), 0},
                                           {QStringLiteral("labelPicture2"), 1},
                                           {QStringLiteral("labelPicture3"), 2},
                                           {QStringLiteral("labelPicture4"), 3}};
    const auto slot = slotOfTarget.constFind(item->objectName());
    if (slot == slotOfTarget.constEnd()) {
        qDebug() << "Error Where have you drag this ??????? ";
        return;
    }
    // The object is that of the current row, not of the label, which knows nothing about the
    // object it shows.
    const QNodeData* record = myiconeselectionform::recordOf(ui->treeWidgetItemsList->currentItem());
    if (!record) {
        qDebug() << "Error: No item selected ";
        return;
    }
    using myiconeselectionform::objectOf;
    // Writes the key into the object's slot, keeping the key it replaces.
    const auto write = [this, key, slot = *slot](auto* object) {
        if (!object)
            return;
        // Read before the write, as the undo step needs the replaced key. The step keeps a plain
        // pointer, so the object must still exist when done() runs.
        const int old = object->getImageDbIdx(slot);
        m_undo.append([object, old, slot] { object->setImageDbIdx(old, slot); });
        object->setImageDbIdx(int(key), slot);
    };
    if (myiconeselectionform::isIoRecord(*record)) {
        write(objectOf<QBaseIo>(*record, record->getDataType() == QNodeData::DataIo ? "Error: QBaseIo not found "
                                                                                    : "Error: QVarObj not found "));
        return;
    }
    switch (record->getDataType()) {
    case QNodeData::DataMemo:
        write(objectOf<QMemoObj>(*record, "Error: QMemoObj not found "));
        return;
    case QNodeData::DataClock:
        write(objectOf<QHorlObj>(*record, "Error: QHorlObj not found "));
        return;
    case QNodeData::DataRoom:
        // A floor or room has one picture, whichever target took the drop.
        if (auto* room = objectOf<MyRoomObject>(*record, "Error: myRoomFloor not found ")) {
            // The accessors are called without a slot here, which is why the shared write helper
            // is not used.
            const int old = room->getImageDbIdx();
            m_undo.append([room, old] { room->setImageDbIdx(old); });
            room->setImageDbIdx(int(key));
        }
        return;
    default:
        qDebug() << "Error: TypeofData not handled: " << record->getDataType();
        return;
    }
}

// Inverts the visibility of the row's object, records how to put it back, and updates the icon.
// Unlike the pictures, this works for zones too.
void MyIconeSelectionForm::switchVisibility(QTreeWidgetItem* item)
{
    const QNodeData* record = myiconeselectionform::recordOf(item);
    if (!record) {
        qDebug() << "Error treewidget data not found";
        return;
    }
    using myiconeselectionform::objectOf;
    // Flips one object's flag; false when the record named none.
    const auto flip = [this](auto* object, bool& hidden) {
        if (!object)
            return false;
        hidden = !object->isHiddenScreen();
        // Captures a copy of the new state and sets its opposite: for a visible object hidden is
        // true, so the undo step sets false again.
        m_undo.append([object, hidden] { object->setHiddenScreen(!hidden); });
        object->setHiddenScreen(hidden);
        return true;
    };
    bool hidden = false;
    bool flipped = false;
    if (myiconeselectionform::isIoRecord(*record)) {
        flipped = flip(objectOf<QBaseIo>(*record, record->getDataType() == QNodeData::DataIo ? "Error QBaseIo not found)"
                                                                                            : "Error Var not found"),
                       hidden);
    } else {
        switch (record->getDataType()) {
        case QNodeData::DataZone:
            flipped = flip(objectOf<QZoneObj>(*record, "Error Zone not found"), hidden);
            break;
        case QNodeData::DataMemo:
            flipped = flip(objectOf<QMemoObj>(*record, "Error QMemoObj not found"), hidden);
            break;
        case QNodeData::DataClock:
            flipped = flip(objectOf<QHorlObj>(*record, "Error QHorlObj not found"), hidden);
            break;
        case QNodeData::DataRoom:
            if (auto* room = objectOf<MyRoomObject>(*record, "Error myRoomFloor not found")) {
                // Rooms name these accessors differently, so the steps of flip are repeated here
                // with the same undo rule.
                hidden = !room->getIsHiddenForscreen();
                m_undo.append([room, hidden] { room->setIsHiddenForscreen(!hidden); });
                room->setIsHiddenForscreen(hidden);
                flipped = true;
            }
            break;
        default:
            qDebug() << " Error node Type not treated" << record->getNodeType();
            break;
        }
    }
    // The icon changes only along with an object, so a record without one keeps showing its old
    // state.
    if (flipped)
        item->setIcon(1, MyIconCache::icon(myiconeselectionform::visibilityIcon(hidden)));
}

void MyIconeSelectionForm::on_comboBoxTableSelect_currentIndexChanged(int index)
{
    // The index is -1 while the combo box has no entry, as when the XOLM02/04 button is first
    // checked by the project constructor.
    if (m_loading || index < 0)
        return;
    updateTreeWidget(EnumTableType(ui->comboBoxTableSelect->itemData(index).toInt()));
    // Makes the first row current, so a drop right after changing the table has an object to write
    // to.
    if (ui->treeWidgetItemsList->topLevelItemCount() > 0)
        ui->treeWidgetItemsList->setCurrentItem(ui->treeWidgetItemsList->topLevelItem(0));
}

void MyIconeSelectionForm::on_treeWidgetItemsList_currentItemChanged(QTreeWidgetItem* current,
                                                                      QTreeWidgetItem* previous)
{
    Q_UNUSED(previous)
    if (m_loading || !current)
        return;
    updateImages(current);
}

void MyIconeSelectionForm::on_treeWidgetItemsList_itemClicked(QTreeWidgetItem* item, int column)
{
    if (m_loading)
        return;
    // A click on the name only shows the pictures; one on the icon column flips the visibility
    // first.
    if (column == 1)
        switchVisibility(item);
    updateImages(item);
}

void MyIconeSelectionForm::on_xolm0204RB_toggled(bool checked)
{
    // A radio button also emits toggled when it loses its check; only the gain matters here.
    if (!checked)
        return;
    enableImgSelection(QBaseModuleDefs::XOLM02);
    // Called directly, as the combo box itself has not changed; this refills the tree for the
    // table already chosen.
    on_comboBoxTableSelect_currentIndexChanged(ui->comboBoxTableSelect->currentIndex());
}

void MyIconeSelectionForm::on_xolm05RB_toggled(bool checked)
{
    // The XOLM05 choice is never enabled: its images are not chosen here.
    Q_UNUSED(checked)
}

// Both accept() and reject() end here in a QDialog, so this is the one place that decides whether
// the changes stay.
void MyIconeSelectionForm::done(int result)
{
    if (result != QDialog::Accepted) {
        // The newest step runs first. If a slot held 12 and received 40, then 55, the steps set 40
        // and then 12, which is the first value again. Running them in the order they were added
        // would leave 40.
        while (!m_undo.isEmpty())
            m_undo.takeLast()();
    }
    QDialog::done(result);
}

void MyIconeSelectionForm::on_buttonBox_clicked(QAbstractButton* button)
{
    // Acts on the accept role alone; accept() reaches done() with Accepted, which keeps the
    // changes.
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole)
        accept();
}
