#include "app/objects/zoneform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_zoneform.h"

#include "app/objects/myobjectformtools.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myuserquestion.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qtempio.h"
#include "core/objects/myobjecteditorchecks.h"
#include "core/objects/qzoneobj.h"
#include "core/params/qparamsensor.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCheckBox>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>

#include <algorithm>
#include <functional>

namespace zoneform {

// The check boxes of one mode family (temperature or regulation) and the
// sets behind them.
template<typename Mode> struct ModeBoxes
{
    const QSet<Mode>& all;
    QSet<Mode>& common;
    QSet<Mode>& ticked;
    QGroupBox* box;
    QGridLayout* grid;
    std::function<QString(Mode)> objectName;
    std::function<QString(Mode)> text;
    std::function<int(Mode)> priority;
    // The modes a sensor has: all it must share with the others.
    std::function<QSet<Mode>(const QTempIo&)> sensorModes;
    const char* debugName;
};

template<typename Mode> void syncBoxes(ModeBoxes<Mode>& modes)
{
    modes.ticked.clear();
    for (Mode mode : qAsConst(modes.common)) {
        auto* check = modes.box->template findChild<QCheckBox*>(modes.objectName(mode));
        if (check && check->isChecked())
            modes.ticked.insert(mode);
    }
    qDebug().noquote() << QStringLiteral("SYNC %1").arg(QLatin1String(modes.debugName)) << modes.ticked;
}

template<typename Mode>
void rebuildBoxes(ZoneForm& form, ModeBoxes<Mode>& modes, const QList<QTempIo*>& sensors, const QString& unavailable,
                  const QString& noneInCommon)
{
    form.clearLayout(modes.grid);
    // An empty zone keeps the modes its last sensors had in common.
    if (!sensors.isEmpty()) {
        modes.common = modes.all;
        for (const QTempIo* sensor : sensors)
            modes.common.intersect(modes.sensorModes(*sensor));
    }
    QList<Mode> ordered = modes.all.values();
    std::sort(ordered.begin(), ordered.end(),
              [&modes](Mode left, Mode right) { return modes.priority(left) < modes.priority(right); });
    for (int index = 0; index < ordered.size(); ++index) {
        const Mode mode = ordered.at(index);
        auto* check = new QCheckBox(modes.text(mode));
        check->setObjectName(modes.objectName(mode));
        const bool common = modes.common.contains(mode);
        check->setEnabled(common);
        if (!common) {
            modes.ticked.remove(mode);
            if (!unavailable.isEmpty())
                check->setToolTip(unavailable);
        }
        check->setChecked(modes.ticked.contains(mode));
        modes.grid->addWidget(check, index / 2, index % 2);
    }
    if (!modes.common.isEmpty()) {
        modes.box->setStyleSheet(QString());
        modes.box->setToolTip(QString());
    } else {
        modes.box->setStyleSheet(QStringLiteral("QGroupBox::title {background-color:#FFA07A;}"));
        modes.box->setToolTip(noneInCommon);
    }
}

// The bits of the shown modes; every other bit of the zone's mask hides.
template<typename Mode> quint32 shownBits(const ModeBoxes<Mode>& modes, quint32 (*bitOf)(Mode))
{
    quint32 shown = 0;
    for (Mode mode : modes.common) {
        auto* check = modes.box->template findChild<QCheckBox*>(modes.objectName(mode));
        if (check && check->isChecked())
            shown |= bitOf(mode);
    }
    return shown;
}

quint32 tempBit(MyZvEnum::ModeTemperature mode)
{
    return QParamSensor::getMaskFromTempMode(mode);
}

quint32 regulBit(MyZvEnum::ModeRegulation mode)
{
    return QParamSensor::getMaskFromRegulMode(mode);
}

QString boxName(const char* prefix, const QString& text)
{
    return QLatin1String(prefix) + text.simplified().remove(QLatin1Char(' '));
}

} // namespace zoneform

namespace zoneform {

ModeBoxes<MyZvEnum::ModeTemperature> tempBoxes(ZoneForm& form, const QSet<MyZvEnum::ModeTemperature>& all,
                                               QSet<MyZvEnum::ModeTemperature>& common,
                                               QSet<MyZvEnum::ModeTemperature>& ticked)
{
    using Mode = MyZvEnum::ModeTemperature;
    return {all,
            common,
            ticked,
            form.findChild<QGroupBox*>(QStringLiteral("groupBoxTemp")),
            form.findChild<QGridLayout*>(QStringLiteral("gridLayoutTempMode")),
            [&form](Mode mode) { return form.getCheckBoxTempModeObjName(mode); },
            [](Mode mode) { return MyZvEnum::getModeTempString(mode); },
            [&form](Mode mode) { return form.getModeTempDisplayPriority(mode); },
            [&all](const QTempIo& sensor) {
                QSet<Mode> shown;
                for (Mode mode : all) {
                    if (sensor.getParamSensorConst()->hasModeTempDisplayed(mode))
                        shown.insert(mode);
                }
                return shown;
            },
            "TEMP"};
}

ModeBoxes<MyZvEnum::ModeRegulation> regulBoxes(ZoneForm& form, const QSet<MyZvEnum::ModeRegulation>& all,
                                               QSet<MyZvEnum::ModeRegulation>& common,
                                               QSet<MyZvEnum::ModeRegulation>& ticked)
{
    using Mode = MyZvEnum::ModeRegulation;
    return {all,
            common,
            ticked,
            form.findChild<QGroupBox*>(QStringLiteral("groupBoxRegul")),
            form.findChild<QGridLayout*>(QStringLiteral("gridLayoutRegulMode")),
            [&form](Mode mode) { return form.getCheckBoxRegulModeObjName(mode); },
            [](Mode mode) { return MyZvEnum::getModeRegulString(mode); },
            [&form](Mode mode) { return form.getModeRegulDisplayPriority(mode); },
            // Supported is enough: a hidden mode is still common.
            [](const QTempIo& sensor) { return sensor.getParamSensorConst()->getSupportedRegulMode(); },
            "REGUL"};
}

} // namespace zoneform

ZoneForm::ZoneForm(QWidget* parent, MyObxManager* project, QZoneObj* zone)
    : QDialog(parent)
    , m_project(project)
    , m_zone(zone)
{
    if (!project) {
        MyObjectFormTools::refuseWithoutProject(this);
        return;
    }
    ui = new Ui::ZoneForm;
    ui->setupUi(this);
    setWindowTitle(tr("Modification of the zone"));
    ui->tabSensors->setTabText(0, MyTreeWidget::getTitleText(MyTreeWidget::NodeTypeTitleTempSensors));
    ui->tabSensors->setTabIcon(0, MyIconCache::icon(MyTreeWidget::getTitleIconName(MyTreeWidget::NodeTypeTitleTempSensors)));
    ui->zoneTree->setDragEnabled(false);

    connect(ui->sensorTree, &MyTreeWidget::dragEnterSignal, this, &ZoneForm::cb_sensorTree_enterDrag);
    connect(ui->sensorTree, &MyTreeWidget::dragMoveSignal, this, &ZoneForm::cb_sensorTree_moveDrag);
    connect(ui->sensorTree, &MyTreeWidget::keyPressSignal, this, &ZoneForm::cb_sensorTree_keyPressSignal);
    connect(ui->zoneTree, &MyTreeWidget::dragEnterSignal, this, &ZoneForm::cb_memoTree_enterDrag);
    connect(ui->zoneTree, &MyTreeWidget::dragMoveSignal, this, &ZoneForm::cb_memoTree_moveDrag);
    connect(ui->zoneTree, &MyTreeWidget::dragDropSignal, this, &ZoneForm::cb_memoTree_dropDrag);
    connect(ui->zoneTree, &MyTreeWidget::keyPressSignal, this, &ZoneForm::cb_memoTree_keyPressSignal);
    connect(ui->zoneTree, &QWidget::customContextMenuRequested, this,
            &ZoneForm::cb_memoTree_customContextMenuRequested);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ZoneForm::cb_buttonBox_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &ZoneForm::cb_buttonBox_rejected);

    initAllTempModesSet();
    initAllRegulModesSet();

    QList<QTempIo*> sensors;
    MyObjectFormTools::forEachIo(*project, [&sensors](QBaseIo* io) {
        if (io->getQBaseIoType() == QBaseIoDefs::TypeTempIo) {
            if (auto* sensor = dynamic_cast<QTempIo*>(io))
                sensors.append(sensor);
        }
    });

    if (zone) {
        m_tempIos = zone->getTempIoList();
        for (int position = 0; position < m_tempIos.size(); ++position) {
            auto* data = new QNodeData(QNodeData::NodeTempSensor, m_tempIos.at(position), QNodeData::ExtraInt);
            data->setExtraData(position);
            ui->zoneTree->addRootNode(data, QString(), false, false, false);
        }
        ui->edZoneName->setText(zone->getName());
    } else {
        const int number = project->getZoneList().size() + 1;
        ui->edZoneName->setText(
            MyObjectFormTools::inProjectLanguage(*project, [number] { return tr("Zone #%1").arg(number); }));
    }

    const QSet<QTempIo*> inZone(m_tempIos.cbegin(), m_tempIos.cend());
    for (QTempIo* sensor : qAsConst(sensors)) {
        if (inZone.contains(sensor))
            continue;
        auto* data = new QNodeData(QNodeData::NodeTempSensor, sensor, QNodeData::ExtraInt);
        data->setExtraData(-1);
        ui->sensorTree->addRootNode(data, QString(), false, false, false);
    }
    ui->sensorTree->setSortingEnabled(true);
    ui->sensorTree->sortItems(0, Qt::AscendingOrder);

    loadZoneConfigModeTemp();
    loadZoneConfigModeRegul();
    updateTempMode(false);
    updateRegulMode(false);
}

ZoneForm::~ZoneForm()
{
    delete ui;
}

// ---- Sensors -----------------------------------------------------------------------------

namespace zoneform {

QTempIo* sensorOf(const QTreeWidgetItem* item)
{
    QBaseIo* io = MyObjectFormTools::ioOf(item);
    return io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo ? dynamic_cast<QTempIo*>(io) : nullptr;
}

} // namespace zoneform

void ZoneForm::insertZoneItem(QTreeWidgetItem* item, QTreeWidgetItem* target)
{
    QTreeWidgetItem* below = nullptr;
    const QList<QTreeWidgetItem*> selection = MyObjectFormTools::selectionOf(item, &below);
    QTreeWidget* source = item ? item->treeWidget() : nullptr;
    int position = target ? ui->zoneTree->indexOfTopLevelItem(target) : -1;
    if (position < 0)
        position = ui->zoneTree->topLevelItemCount();
    const bool wasEmpty = m_tempIos.isEmpty();

    QTempIo* firstSensor = nullptr;
    QTreeWidgetItem* last = nullptr;
    for (QTreeWidgetItem* selected : selection) {
        QTempIo* sensor = zoneform::sensorOf(selected);
        if (!sensor)
            continue;
        QTreeWidgetItem* taken = MyObjectFormTools::takeItem(selected);
        if (!taken)
            continue;
        ui->zoneTree->insertTopLevelItem(position++, taken);
        m_tempIos.append(sensor);
        if (wasEmpty && !firstSensor)
            firstSensor = sensor;
        last = taken;
    }
    if (last) {
        ui->zoneTree->setCurrentItem(last);
        MyObjectFormTools::setCurrentOrLast(source, below);
    }

    if (firstSensor) {
        syncAttrCheckBoxTempMode();
        syncAttrCheckBoxRegulMode();
        loadUserTempModeFromTempIo(firstSensor);
        loadUserRegulModeFromTempIo(firstSensor);
        updateTempMode(false);
        updateRegulMode(false);
    } else {
        updateTempMode(true);
        updateRegulMode(true);
    }
}

void ZoneForm::deleteZoneItem(QTreeWidgetItem* item)
{
    QTreeWidgetItem* below = nullptr;
    const QList<QTreeWidgetItem*> selection = MyObjectFormTools::selectionOf(item, &below);
    for (QTreeWidgetItem* selected : selection) {
        // The sensor is read first: an item that has none stays in the zone.
        QTempIo* sensor = zoneform::sensorOf(selected);
        if (!sensor || selected->treeWidget() != ui->zoneTree)
            continue;
        QTreeWidgetItem* taken = MyObjectFormTools::takeItem(selected);
        if (!taken)
            continue;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "zoneform sensor taken out") << taken->text(0);
        m_tempIos.removeOne(sensor);
        ui->sensorTree->addTopLevelItem(taken);
    }
    MyObjectFormTools::setCurrentOrLast(ui->zoneTree, below);
    updateTempMode(false);
    updateRegulMode(false);
}

void ZoneForm::clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* nested = item->layout())
            clearLayout(nested);
        delete item->widget();
        delete item;
    }
}

// ---- Drag, drop, keys and menu -----------------------------------------------------------

void ZoneForm::cb_sensorTree_enterDrag(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void ZoneForm::cb_sensorTree_moveDrag(QTreeWidgetItem*, QDragMoveEvent* event)
{
    // Nothing is ever dropped on the sensors.
    auto* source = qobject_cast<QTreeWidget*>(event->source());
    if (!MyObjectFormTools::recordOf(source ? source->currentItem() : nullptr))
        qDebug() << "no data for source node ";
    event->ignore();
}

void ZoneForm::cb_sensorTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    event->ignore();
    if (!item)
        return;
    if (event->key() == Qt::Key_Insert || MyObjectFormTools::isAltKey(event, Qt::Key_Left))
        insertZoneItem(item, nullptr);
}

void ZoneForm::cb_memoTree_enterDrag(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void ZoneForm::cb_memoTree_moveDrag(QTreeWidgetItem*, QDragMoveEvent*)
{
}

void ZoneForm::cb_memoTree_dropDrag(QDropEvent*, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    insertZoneItem(sourceItem, destItem);
}

void ZoneForm::cb_memoTree_keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item)
{
    event->ignore();
    if (!item)
        return;
    if (event->key() == Qt::Key_Delete || MyObjectFormTools::isAltKey(event, Qt::Key_Right)) {
        deleteZoneItem(item);
        event->accept();
        return;
    }
    if (MyObjectFormTools::moveCurrentItem(ui->zoneTree, event))
        event->accept();
}

void ZoneForm::cb_memoTree_customContextMenuRequested(const QPoint& pos)
{
    MyObjectFormTools::runMenu(MyObjectFormTools::createDeleteMenu(
        ui->zoneTree, pos, QStringLiteral(":/PrgIcons/CutPng"), this, SLOT(cb_deleteInTree())));
}

void ZoneForm::cb_deleteInTree()
{
    if (QTreeWidgetItem* item = MyObjectFormTools::itemOfMenuAction(ui->zoneTree, sender()))
        deleteZoneItem(item);
}

// ---- OK and Cancel -----------------------------------------------------------------------

bool ZoneForm::confirmHidden(const QString& text)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = tr("Warning");
    question.text = text;
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::Yes;
    return MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::No;
}

void ZoneForm::cb_buttonBox_accepted()
{
    // Every check and question first; the zone (or a new zone) is written
    // only when OK goes ahead, so a refusal or a No leaves the project as it was.
    const QString refusal = MyObjectEditorChecks::zoneSensorsRefusal(ui->zoneTree->topLevelItemCount());
    if (!refusal.isEmpty()) {
        MyObjectFormTools::showError(refusal);
        return;
    }
    if (shownTempModeBits() == 0
        && !confirmHidden(tr("All temperature modes will be hidden on displays. Do you want to continue ?")))
        return;
    if (shownRegulModeBits() == 0
        && !confirmHidden(tr("All regulation modes will be hidden on displays. Do you want to continue ?")))
        return;

    m_zoneIsNew = !m_zone;
    if (!m_zone) {
        // A zone has no picture to convert, and its sensors keep theirs.
        m_zone = m_project->createNewZone();
    }
    m_zone->clearTempIoList();
    for (int index = 0; index < ui->zoneTree->topLevelItemCount(); ++index) {
        if (QTempIo* sensor = zoneform::sensorOf(ui->zoneTree->topLevelItem(index)))
            m_zone->addTempIo(sensor);
    }
    m_zone->setName(ui->edZoneName->text());
    saveZoneConfigModeTemp();
    saveZoneConfigModeRegul();
    accept();
}

void ZoneForm::cb_buttonBox_rejected()
{
    reject();
}

// ---- Modes -------------------------------------------------------------------------------

void ZoneForm::initAllTempModesSet()
{
    m_allTempModes = {MyZvEnum::ModeAbsence, MyZvEnum::ModeAuto, MyZvEnum::ModeComfort, MyZvEnum::ModeFrost};
}

void ZoneForm::initAllRegulModesSet()
{
    m_allRegulModes = {MyZvEnum::ModeOff,      MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix,
                       MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry,  MyZvEnum::ModeFan};
}

void ZoneForm::loadZoneConfigModeTemp()
{
    if (!m_zone) {
        m_tickedTempModes = m_allTempModes;
        return;
    }
    for (MyZvEnum::ModeTemperature mode : qAsConst(m_allTempModes)) {
        if (m_zone->hasModeTempDisplayed(mode))
            m_tickedTempModes.insert(mode);
    }
    qDebug() << "LOAD TEMP" << m_tickedTempModes;
}

void ZoneForm::loadZoneConfigModeRegul()
{
    if (!m_zone) {
        m_tickedRegulModes = m_allRegulModes;
        return;
    }
    for (MyZvEnum::ModeRegulation mode : qAsConst(m_allRegulModes)) {
        if (m_zone->hasModeRegulDisplayed(mode))
            m_tickedRegulModes.insert(mode);
    }
    qDebug() << "LOAD REGUL" << m_tickedRegulModes;
}

void ZoneForm::loadUserTempModeFromTempIo(const QTempIo* sensor)
{
    if (!sensor)
        return;
    for (MyZvEnum::ModeTemperature mode : qAsConst(m_allTempModes)) {
        if (sensor->getParamSensorConst()->hasModeTempDisplayed(mode))
            m_tickedTempModes.insert(mode);
    }
    qDebug() << "LOAD TEMP" << m_tickedTempModes;
}

void ZoneForm::loadUserRegulModeFromTempIo(const QTempIo* sensor)
{
    if (!sensor)
        return;
    for (MyZvEnum::ModeRegulation mode : qAsConst(m_allRegulModes)) {
        if (sensor->getParamSensorConst()->hasModeRegulDisplayed(mode))
            m_tickedRegulModes.insert(mode);
    }
    qDebug() << "LOAD REGUL" << m_tickedRegulModes;
}

void ZoneForm::syncAttrCheckBoxTempMode()
{
    auto modes = zoneform::tempBoxes(*this, m_allTempModes, m_commonTempModes, m_tickedTempModes);
    zoneform::syncBoxes(modes);
}

void ZoneForm::syncAttrCheckBoxRegulMode()
{
    auto modes = zoneform::regulBoxes(*this, m_allRegulModes, m_commonRegulModes, m_tickedRegulModes);
    zoneform::syncBoxes(modes);
}

void ZoneForm::updateTempMode(bool sync)
{
    if (sync)
        syncAttrCheckBoxTempMode();
    auto modes = zoneform::tempBoxes(*this, m_allTempModes, m_commonTempModes, m_tickedTempModes);
    zoneform::rebuildBoxes(*this, modes, m_tempIos, QString(),
                           tr("Temperature sensors do not have any temperature mode in common"));
}

void ZoneForm::updateRegulMode(bool sync)
{
    if (sync)
        syncAttrCheckBoxRegulMode();
    auto modes = zoneform::regulBoxes(*this, m_allRegulModes, m_commonRegulModes, m_tickedRegulModes);
    zoneform::rebuildBoxes(*this, modes, m_tempIos,
                           tr("Not available! Some temperature sensors in this zone do not have this mode."),
                           tr("Temperature sensors do not have any regulation mode in common"));
}

quint32 ZoneForm::shownTempModeBits()
{
    auto modes = zoneform::tempBoxes(*this, m_allTempModes, m_commonTempModes, m_tickedTempModes);
    return m_commonTempModes.isEmpty() ? 0 : zoneform::shownBits(modes, zoneform::tempBit);
}

quint32 ZoneForm::shownRegulModeBits()
{
    auto modes = zoneform::regulBoxes(*this, m_allRegulModes, m_commonRegulModes, m_tickedRegulModes);
    return m_commonRegulModes.isEmpty() ? 0 : zoneform::shownBits(modes, zoneform::regulBit);
}

namespace zoneform {

// The hidden mask a zone stores for the shown bits: a new zone hides every
// bit that is no shown mode; a stored zone keeps the bits that belong to no
// mode as they were.
template<typename Mode>
quint32 hiddenMask(const QSet<Mode>& all, quint32 (*bitOf)(Mode), quint32 stored, bool newZone, quint32 shown)
{
    if (newZone)
        return ~shown;
    quint32 modeBits = 0;
    for (Mode mode : all)
        modeBits |= bitOf(mode);
    return MyObjectEditorChecks::hiddenModeMask(stored, modeBits, shown);
}

} // namespace zoneform

bool ZoneForm::saveZoneConfigModeTemp()
{
    if (!m_zone)
        return false;
    const quint32 shown = shownTempModeBits();
    const quint32 hidden = zoneform::hiddenMask(m_allTempModes, zoneform::tempBit, quint32(m_zone->getHideModeTemp()),
                                                m_zoneIsNew, shown);
    m_zone->setHideModeTemp(QParamSensor::ConfigModeTempMasks(QFlag(int(hidden))));
    return shown != 0;
}

bool ZoneForm::saveZoneConfigModeRegul()
{
    if (!m_zone)
        return false;
    const quint32 shown = shownRegulModeBits();
    const quint32 hidden = zoneform::hiddenMask(m_allRegulModes, zoneform::regulBit,
                                                quint32(m_zone->getHideModeRegul()), m_zoneIsNew, shown);
    m_zone->setHideModeRegul(QParamSensor::ConfigModeRegulMasks(QFlag(int(hidden))));
    return shown != 0;
}

QString ZoneForm::getCheckBoxTempModeObjName(const MyZvEnum::ModeTemperature& mode) const
{
    return zoneform::boxName("dynCbTemp", MyZvEnum::getModeTempString(mode));
}

QString ZoneForm::getCheckBoxRegulModeObjName(const MyZvEnum::ModeRegulation& mode) const
{
    return zoneform::boxName("dynCbRegul", MyZvEnum::getModeRegulString(mode));
}

int ZoneForm::getModeTempDisplayPriority(const MyZvEnum::ModeTemperature& mode) const
{
    switch (mode) {
    case MyZvEnum::ModeAuto: return 1;
    case MyZvEnum::ModeComfort: return 2;
    case MyZvEnum::ModeAbsence: return 3;
    case MyZvEnum::ModeFrost: return 4;
    default: return -1;
    }
}

int ZoneForm::getModeRegulDisplayPriority(const MyZvEnum::ModeRegulation& mode) const
{
    switch (mode) {
    case MyZvEnum::ModeHeat: return 1;
    case MyZvEnum::ModeCool: return 2;
    case MyZvEnum::ModeMix: return 3;
    case MyZvEnum::ModeAutoHvac: return 4;
    case MyZvEnum::ModeDry: return 5;
    case MyZvEnum::ModeFan: return 6;
    case MyZvEnum::ModeOff: return 7;
    default: return -1;
    }
}
