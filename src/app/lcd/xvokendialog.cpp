/*
 * Lets the user lay out the buttons of a screen module and writes the result back to it. The
 * constructor validates the given I/O, fills the lists and connects the controls; loadFromObx()
 * then copies the module into grid tiles and tabs, and saveToObx() copies them back. In between,
 * the slots edit the selected tile, the grid or the controls, not the module. A snapshot taken at
 * the end of loading tells saving which pictures need building again. A derived dialog can replace
 * the virtual steps, such as the picture previews.
 */
#include "app/lcd/xvokendialog.h"
#include "ui_xvokendialog.h"

#include "app/lcd/imageonoffdialog.h"
#include "app/lcd/myvokenfontcheckerwidget.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/sensors/mymoduledialogframe.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qinputio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/links/qbaselink.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/lcd/xvokengrid.h"
#include "gui/lcd/xvokentile.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QMenu>
#include <QShowEvent>

namespace xvokendialog {
// Types of the I/Os and the module a special menu can show.
constexpr int TemperatureIoType = 8;
constexpr int FanCoilIoType = 12;
constexpr int FanRegulatorIoType = 13;
constexpr int SoundIoType = 18;
constexpr int HvacModuleType = 243;
constexpr int MonochromeModuleType = 38;
constexpr int ColourModuleType = 41;

// Decides which functions keep a linked I/O when saveTiles() writes them; for others the link is
// cleared. Function 2 is listed here but testTilesOutFunc() does not insist on an I/O for it, so
// it can be saved with none.
bool showsOutputIo(int function)
{
    switch (function) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

// Marks an entry added for a stored value the list does not offer.
constexpr int StoredOnlyRole = Qt::UserRole + 1;

// A stored value the list does not offer gets an entry of its own, so that it
// is shown, and written back as it came, instead of reading as 0.
void selectByData(QComboBox* combo, const QVariant& data)
{
    // Backwards, since removeItem() shifts the later indexes. Marked entries for other values go,
    // so repeated calls do not pile them up.
    for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemData(i, StoredOnlyRole).toBool() && combo->itemData(i) != data)
            combo->removeItem(i);
    }
    int index = combo->findData(data);
    // With entries 0, 1 and 2 and a stored 7, a new entry at index 3 carries data 7, and
    // currentData() gives 7 back when saving. An invalid variant adds nothing.
    if (index < 0 && data.isValid()) {
        combo->addItem(QCoreApplication::translate("XvokenDialog", "Stored value (%1)").arg(data.toString()), data);
        index = combo->count() - 1;
        combo->setItemData(index, true, StoredOnlyRole);
    }
    // Emits currentIndexChanged when the index moves, so callers that must not trigger a slot
    // block the combo first.
    combo->setCurrentIndex(index);
}
} // namespace xvokendialog

XvokenDialog::XvokenDialog(MyObxManager* obx, QBaseIo* io, MyTreatComPc* treatComPc, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_XvokenDialog)
    , m_pObx(obx)
    , m_treatComPc(treatComPc)
{
    ui->setupUi(this);
    connect(ui->pbAutoName, &QPushButton::clicked, this, &XvokenDialog::cb_pbAutoName_clicked);
    if (!m_pObx) {
        // A refusal returns before the grid is loaded, which loadFromObx() and saveToObx()
        // recognise by the empty tile list. Checking m_module is not enough, as some refusals
        // happen after it is set.
        refuse(QStringLiteral("m_pObx is null."), tr("Application seems corrupted."));
        return;
    }
    if (!io) {
        refuse(QStringLiteral("pInputIo is null."), tr("Application seems corrupted."));
        return;
    }
    m_module = dynamic_cast<MyBaseVokenModule*>(io->getModule());
    if (!m_module) {
        refuse(QStringLiteral("Unable to convert Input parent module to QVokenModule. ") + io->getIoName(),
               tr("Unhandled module."));
        return;
    }
    switch (int(io->getQBaseIoType())) {
    // No input or output is kept for this type, so getInputIoPositionInModule() gives -1 and
    // loading selects no button.
    case xvokendialog::TemperatureIoType:
        break;
    case 20:
        m_outputIo = dynamic_cast<QVokenOutIo*>(io);
        if (!m_outputIo) {
            refuse(QStringLiteral("Unable to convert QBaseIo to QVokenOutIo."), tr("Application seems corrupted."));
            return;
        }
        // Output numbers run 7 ahead of input positions here: output 9 belongs to the input at
        // position 2.
        m_inputIo = dynamic_cast<QInputIo*>(m_module->getInIo(int(m_outputIo->getIoNum()) - 7));
        if (!m_inputIo) {
            refuse(QStringLiteral("Unable to convert QBaseIo to QInputIo."), tr("Application seems corrupted."));
            return;
        }
        break;
    case 2:
        // Set before the lookup below, which finds the output through the position of m_inputIo.
        m_inputIo = dynamic_cast<QInputIo*>(io);
        if (!m_inputIo) {
            refuse(QStringLiteral("Unable to convert QBaseIo to QInputIo."), tr("Application seems corrupted."));
            return;
        }
        m_outputIo = getOutputCorrespondingToInputIo();
        if (!m_outputIo) {
            refuse(QStringLiteral("Unable to convert QBaseIo to QVokenOutIo."), tr("Application seems corrupted."));
            return;
        }
        break;
    default:
        refuse(QStringLiteral("IO type not handled. %1 %2")
                   .arg(int(io->getQBaseIoType()))
                   .arg(m_module->getModuleNameWithAdr(false, false)),
               tr("Unhandled module."));
        return;
    }

    // The lists are filled before connectSlots() at the end, so setting their defaults does not
    // run the slots, several of which work on the grid.
    fillComboBoxes();
    if (!ui->tabFonts->layout()) {
        auto* layout = new QHBoxLayout(ui->tabFonts);
        auto* fonts = new MyVokenFontCheckerWidget(
            this, m_treatComPc, m_module,
            MyFontManager::getFontCodePageFromCodePageValue(m_pObx->getParamGlobal().getCharsetRaw()));
        layout->addWidget(fonts);
        fonts->show();
        fonts->adjustSize();
    }
    // Also cuts longer text given by setText(), such as a name taken from a link.
    ui->editTileText->setMaxLength(64);
    ui->cbOutputs->setEnabled(false);
    ui->xvokenGrid->load();
    // Kind and theme controls belong to the colour dialog, which shows them again in its own
    // setup.
    ui->m_cbTileColors->hide();
    ui->m_cbTileTypes->hide();
    ui->labelTileColors->hide();
    ui->labelTileTypes->hide();
    connectSlots();
    adjustSize();
}

XvokenDialog::~XvokenDialog()
{
    delete ui;
}

// Logs the technical reason, tells the user, and queues the closing. A direct close() in the
// constructor would come before the dialog is shown and have no lasting effect; the queued one is
// delivered by the event loop.
void XvokenDialog::refuse(const QString& logText, const QString& message)
{
    qWarning().noquote() << logText;
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), message, MyUserQuestion::Ok);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

// Returns -1 when there is no input or module, and TileCount when the input is not among the
// module's first TileCount I/Os. Both lie outside the grid, but XjalenDialog::loadFromObx() treats
// -1 as no selection rather than as an error.
int XvokenDialog::getInputIoPositionInModule() const
{
    if (!m_inputIo || !m_module)
        return -1;
    for (int index = 0; index < XvokenGrid::TileCount; ++index) {
        if (m_module->getIo(index) == m_inputIo)
            return index;
    }
    return XvokenGrid::TileCount;
}

// Pairs input and output by position: the input at position 3 goes with output 3. A null result
// makes the constructor refuse.
QVokenOutIo* XvokenDialog::getOutputCorrespondingToInputIo() const
{
    if (!m_module)
        return nullptr;
    return dynamic_cast<QVokenOutIo*>(m_module->getOutIo(getInputIoPositionInModule()));
}

// The style sheet gets decimal components: #4078B7 becomes rgb(64,120,183).
void XvokenDialog::changeFrameColor(QFrame* frame, const QColor& color)
{
    frame->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);")
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue()));
}

// A missing input or output counts as free. A link on the input, or an output the project reports
// as used, blocks the position.
bool XvokenDialog::isPositionFree(int position) const
{
    const QBaseIo* input = m_module->getInIo(position);
    const QBaseIo* output = m_module->getOutIo(position);
    return !(input && input->hasAtLeastOneLink()) && !(output && m_pObx->isIoUsed(output));
}

void XvokenDialog::fillComboBoxes()
{
    // The data is the grid size code, not the number of buttons. A smaller grid is offered when
    // the positions it drops are free: with a link on position 4 the list keeps just 6 buttons;
    // with one on position 1 it stops at 2 buttons.
    ui->cbGridSize->addItem(tr("6 buttons"), 3);
    if (isPositionFree(4) && isPositionFree(5)) {
        ui->cbGridSize->addItem(tr("4 buttons"), 2);
        if (isPositionFree(2) && isPositionFree(3)) {
            ui->cbGridSize->addItem(tr("2 buttons"), 1);
            if (isPositionFree(1))
                ui->cbGridSize->addItem(tr("1 buttons"), 0);
        }
    }
    // A default, not a stored value: no entry of its own when not offered.
    ui->cbGridSize->setCurrentIndex(ui->cbGridSize->findData(2));

    loadImageTypes();

    ui->cbBacklightingMode->addItem(tr("Disabled"), 0);
    ui->cbBacklightingMode->addItem(tr("Astronomical"), 1);
    ui->cbBacklightingMode->addItem(tr("User"), 2);
    xvokendialog::selectByData(ui->cbBacklightingMode, 0);

    ui->cbScreenSaverType->addItem(tr("None"), 0);
    ui->cbScreenSaverType->addItem(tr("Analogical clock"), 2);
    ui->cbScreenSaverType->addItem(tr("Numerical clock"), 3);
    ui->cbScreenSaverType->addItem(tr("Personalized"), 4);
    // On a monochrome module the temperature screensaver needs a major version above 84, so 85
    // offers it and 84 does not. Other modules that pass isVoken02Type() offer it at any version.
    if (m_module->isVoken02Type()
        && (int(m_module->getModuleType()) != xvokendialog::MonochromeModuleType || m_module->getVersion().majorVersion() > 84))
        ui->cbScreenSaverType->addItem(tr("Temperature"), 5);
    xvokendialog::selectByData(ui->cbScreenSaverType, 2);

    // Each code is a row value plus a column value: 32, 16 or 64 for top, middle or bottom, and 2,
    // 1 or 4 for left, center or right. Bottom-right is 64 + 4 = 68. The texts are marked for
    // translation here and translated in the loop.
    const QPair<const char*, int> alignments[] = {
        {QT_TR_NOOP("Top-left"), 34},    {QT_TR_NOOP("Top-center"), 33},    {QT_TR_NOOP("Top-right"), 36},
        {QT_TR_NOOP("Middle-left"), 18}, {QT_TR_NOOP("Middle-center"), 17}, {QT_TR_NOOP("Middle-right"), 20},
        {QT_TR_NOOP("Bottom-left"), 66}, {QT_TR_NOOP("Bottom-center"), 65}, {QT_TR_NOOP("Bottom-right"), 68},
    };
    for (const auto& alignment : alignments)
        ui->cbTextAlignment->addItem(tr(alignment.first), alignment.second);
    xvokendialog::selectByData(ui->cbTextAlignment, 65);
    ui->cbTextSize->addItem(tr("Small"), 1);
    ui->cbTextSize->addItem(tr("Medium"), 2);
    ui->cbTextSize->addItem(tr("Big"), 3);
    xvokendialog::selectByData(ui->cbTextSize, 1);
}

bool XvokenDialog::projectHasIoType(int type) const
{
    for (const QBaseModule* module : m_pObx->getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            const QBaseIo* io = module->getIo(index);
            if (io && int(io->getQBaseIoType()) == type)
                return true;
        }
    }
    return false;
}

bool XvokenDialog::projectHasModuleType(int type) const
{
    for (const QBaseModule* module : m_pObx->getModuleList()) {
        if (int(module->getModuleType()) == type)
            return true;
    }
    return false;
}

void XvokenDialog::loadImageTypes()
{
    // clear() and addItem() move the current index. Once connected, changeImageType() would take
    // that as the user's choice and change the selected tile.
    const QSignalBlocker blocker(ui->cbImageType);
    ui->cbImageType->clear();
    ui->cbImageType->addItem(tr("Button"), 1);
    ui->cbImageType->addItem(tr("Clock"), 5);
    if (m_module->isVoken02Type())
        ui->cbImageType->addItem(tr("Temperature menu"), 2);
    // The menus below depend on what the project contains. A tile that already has a function
    // missing from this list still shows it, through the extra entry of selectByData().
    if (projectHasIoType(xvokendialog::SoundIoType))
        ui->cbImageType->addItem(tr("Sound menu"), 3);
    if (projectHasIoType(xvokendialog::FanCoilIoType))
        ui->cbImageType->addItem(tr("XHUMO menu"), 6);
    if (projectHasModuleType(xvokendialog::HvacModuleType))
        //: HVAC stands for 'Heating, ventilation, and air conditioning'
        ui->cbImageType->addItem(tr("HVAC menu"), 10);
    if (projectHasIoType(xvokendialog::FanRegulatorIoType))
        ui->cbImageType->addItem(tr("XKOLA menu"), 9);
}

// Called after the lists have their defaults. Some of the slots are virtual, so an override in a
// derived dialog, such as displayImageOnOffDialog(), is the one that runs.
void XvokenDialog::connectSlots()
{
    connect(ui->cbGridSize, qOverload<int>(&QComboBox::currentIndexChanged), this, &XvokenDialog::changeGridSize);
    connect(ui->sbScreensaverSec, qOverload<int>(&QSpinBox::valueChanged), this,
            &XvokenDialog::changeBacklightingScreensaverSec);
    connect(ui->cbBacklightingMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &XvokenDialog::changeBacklightingMode);
    connect(ui->cbScreenSaverType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &XvokenDialog::changeScreensaverType);
    connect(ui->btnScreensaverPerso, &QPushButton::clicked, this, &XvokenDialog::displayScreensaverSelectionDialog);
    connect(ui->btnModifyPartitionColor, &QPushButton::clicked, this, &XvokenDialog::modifyPartitionColor);
    connect(ui->btnModifyTextColor, &QPushButton::clicked, this, &XvokenDialog::modifyTextColor);
    connect(ui->btnModifyBgColor, &QPushButton::clicked, this, &XvokenDialog::modifyBgColor);
    connect(ui->xvokenGrid, &XvokenGrid::currentXvokenTileChanged, this, &XvokenDialog::loadTileSettings);
    connect(ui->xvokenGrid, &XvokenGrid::xvokenTileDoubleClicked, this, &XvokenDialog::displayImageOnOffDialog);

    connect(ui->editTileText, &QLineEdit::textChanged, this, &XvokenDialog::cb_editTileText_textChanged);
    connect(ui->cbImageType, qOverload<int>(&QComboBox::currentIndexChanged), this, &XvokenDialog::changeImageType);
    connect(ui->cbOutputs, qOverload<int>(&QComboBox::currentIndexChanged), this, &XvokenDialog::changeTileOutput);
    connect(ui->cbDisplayValue, &QCheckBox::stateChanged, this, &XvokenDialog::changeTileDisplayValue);
    connect(ui->cbDisplayName, &QCheckBox::stateChanged, this, &XvokenDialog::changeTileDisplayName);
    connect(ui->cbTextAlignment, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &XvokenDialog::changeTileTextAlignment);
    connect(ui->cbTextSize, qOverload<int>(&QComboBox::currentIndexChanged), this, &XvokenDialog::changeTileTextSize);
    connect(ui->cbLongPush, &QCheckBox::stateChanged, this, &XvokenDialog::changeTileLongPush);
    connect(ui->cbTransparency, &QCheckBox::stateChanged, this, &XvokenDialog::changeTileTransparency);
    // Both labels share a slot, which tells them apart by sender().
    for (QLabel* label : {ui->lblImageOn, ui->lblImageOff})
        connect(label, &QWidget::customContextMenuRequested, this, &XvokenDialog::displayImageOnOffContextMenu);
}

void XvokenDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui->xvokenGrid->draw();
}

void XvokenDialog::accept()
{
    // A refused save leaves the dialog open with the edits in place.
    if (saveToObx())
        QDialog::accept();
}

// ---- Loading and saving

void XvokenDialog::loadFromObx()
{
    if (!m_module || ui->xvokenGrid->getTiles().isEmpty())
        return;
    loadTiles();
    loadSettings();
    loadConfigurationTab();
    // The slots are connected, so the order matters: the timeout in this tab has to be set before
    // the screensaver type. With 30 seconds and type 0 stored, the reverse order would let
    // changeBacklightingScreensaverSec() turn type 0 into 2.
    loadBacklightingTab();
    loadScreensaverTab();
    loadColorTab();
    const int position = getInputIoPositionInModule();
    if (position >= 0 && position < ui->xvokenGrid->getTiles().size()) {
        ui->xvokenGrid->getTiles().at(position)->select();
        loadTileSettings(ui->xvokenGrid->getSelectedTile());
    } else {
        qWarning() << "Unexpected situation: Index of selected IO is outside grid";
    }
    // Taken after the tiles are filled; an earlier snapshot would make pictureUnchanged() compare
    // against unfilled tiles.
    rememberLoadedState();
}

// Picture indexes come from the tiles, but the function comes from the module: loadTiles() shows a
// stored 0 as function 1 on a disabled tile, and pictureUnchanged() turns a disabled tile back
// into 0 for its comparison. The list is indexed by tile position.
void XvokenDialog::rememberLoadedState()
{
    m_loadedTiles.clear();
    const QList<XvokenTile*>& tiles = ui->xvokenGrid->getTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        const auto* output = dynamic_cast<const QVokenOutIo*>(m_module->getOutIo(i));
        m_loadedTiles.append({tiles.at(i)->getOnImageDbIdx(), tiles.at(i)->getOffImageDbIdx(),
                              output ? output->getOutputFunctionType() : 0});
    }
    m_loadedGridSize = m_module->getVokenGridSize();
    m_loadedNightMode = int(m_module->getParamConst().getParamBl().getNightIntensityMode());
}

// Tells whether the stored picture of a position can stay. Theme, grid size, both image indexes
// and the function must match the snapshot; texts and free colours are not compared. A position
// outside the grid or the snapshot counts as changed, so without a load the whole grid is built
// again.
bool XvokenDialog::pictureUnchanged(int position) const
{
    const QList<XvokenTile*>& tiles = ui->xvokenGrid->getTiles();
    if (position < 0 || position >= tiles.size() || position >= m_loadedTiles.size())
        return false;
    const XvokenTile* tile = tiles.at(position);
    const LoadedTile& loaded = m_loadedTiles.at(position);
    const int function = tile->isEnabled() ? int(tile->getOutputFunction()) : 0;
    return !m_themeChanged && ui->cbGridSize->currentData().toInt() == m_loadedGridSize
           && tile->getOnImageDbIdx() == loaded.on && tile->getOffImageDbIdx() == loaded.off
           && function == loaded.function;
}

QSet<int> XvokenDialog::positionsToRebuild() const
{
    QSet<int> positions;
    for (int i = 0; i < ui->xvokenGrid->getTiles().size(); ++i) {
        if (!pictureUnchanged(i))
            positions.insert(i);
    }
    return positions;
}

void XvokenDialog::loadSettings()
{
    const QBaseModule* master = MyObxManager::getParentXjervConst(m_module);
    ui->gbModuleInfo->setName(m_module->getModuleName());
    ui->gbModuleInfo->setVersion(m_module->getVersion());
    ui->gbModuleInfo->setAddress(m_module->getAbsoluteAdr());
    ui->gbModuleInfo->setParent(master ? master->getAbsoluteAdr() : 0);
}

void XvokenDialog::loadConfigurationTab()
{
    const int gridSize = m_module->getVokenGridSize();
    // The size code doubles as the index into the texts, hence the range check. Codes outside 0 to
    // 3 fall through to the generic stored entry of selectByData().
    if (ui->cbGridSize->findData(gridSize) < 0 && gridSize >= 0 && gridSize <= 3) {
        // The module's own grid, though a linked position would not let it be
        // chosen now: kept as it is, never read as another.
        const char* const texts[] = {QT_TR_NOOP("1 buttons"), QT_TR_NOOP("2 buttons"), QT_TR_NOOP("4 buttons"),
                                     QT_TR_NOOP("6 buttons")};
        ui->cbGridSize->addItem(tr(texts[gridSize]), gridSize);
    }
    xvokendialog::selectByData(ui->cbGridSize, gridSize);
    // Monochrome modules up to version 66 get the option unchecked and locked, and
    // saveConfigurationTab() then stores false for them.
    if (int(m_module->getModuleType()) == xvokendialog::MonochromeModuleType && m_module->getVersion().majorVersion() <= 66) {
        ui->cbPushHandling->setChecked(false);
        ui->cbPushHandling->setEnabled(false);
    } else {
        ui->cbPushHandling->setChecked(m_module->getParamConst().getHandleFirstPush());
    }
}

void XvokenDialog::loadBacklightingTab()
{
    const QParamBacklightVoken& backlight = m_module->getParamConst().getParamBl();
    ui->sbActive->setValue(backlight.getDayOnPercent());
    ui->sbDisabledPerc->setValue(backlight.getIdlePercent());
    ui->sbDisabledSec->setValue(backlight.getIdleTimeoutSec());
    ui->sbScreensaverPerc->setValue(backlight.getScreensaverPercent());
    ui->sbScreensaverSec->setValue(backlight.getScreensaverTimeoutSec());
    const int mode = int(backlight.getNightIntensityMode());
    xvokendialog::selectByData(ui->cbBacklightingMode, mode);
    // Set again by hand: the slot does not run if the index stays put, and it disables the level
    // for a mode other than 1 or 2. A stored mode 7 keeps it enabled here, matching
    // saveBacklightingTab(), which writes the level for modes other than 0.
    ui->sbBacklightingPerc->setEnabled(mode != 0);
    ui->sbBacklightingPerc->setValue(backlight.getNightOnPercent());
    ui->sbTimeFrom->setTime(backlight.getStartNight());
    ui->sbTimeTo->setTime(backlight.getEndNight());
    ui->sbTimeFrom->setEnabled(mode == 2);
    ui->sbTimeTo->setEnabled(mode == 2);
    // Colour modules up to version 9 have the option checked and locked, so saving stores true.
    if (int(m_module->getModuleType()) == xvokendialog::ColourModuleType && m_module->getVersion().majorVersion() <= 9) {
        ui->cbDediVar->setChecked(true);
        ui->cbDediVar->setEnabled(false);
    } else {
        ui->cbDediVar->setChecked(m_module->getParamConst().getDediVar());
    }
}

void XvokenDialog::loadScreensaverTab()
{
    const QParamBacklightVoken& backlight = m_module->getParamConst().getParamBl();
    // Unlike the night mode, a type that is not offered is shown as 2, without an entry of its
    // own: a stored 5 on a module without the temperature entry reads as the analogical clock.
    int index = ui->cbScreenSaverType->findData(int(backlight.getScreenSaverType()));
    if (index < 0)
        index = ui->cbScreenSaverType->findData(2);
    ui->cbScreenSaverType->setCurrentIndex(index);
    m_screensaverImageIdx = backlight.getScreensaverUserImage();
    // Follows the index change, whose slot enables these controls for type 4 alone. A stored
    // picture keeps them usable with other types until the type is changed again.
    if (m_screensaverImageIdx != 0) {
        ui->lblScreensaverPerso->setEnabled(true);
        ui->btnScreensaverPerso->setEnabled(true);
        refreshScreensaverPixmap();
    }
}

void XvokenDialog::loadColorTab()
{
    const QParamVoken& param = m_module->getParamConst();
    XvokenGrid* grid = ui->xvokenGrid;
    // The grid holds the colours while the dialog is open. The frames are just samples of them,
    // and saveColorTab() reads the grid.
    grid->setPartitionColor(param.getBorderColor());
    grid->setTextColor(param.getTextColor());
    grid->setBgColor(param.getBackColor());
    changeFrameColor(ui->framePartitionColor, grid->getPartitionColor());
    changeFrameColor(ui->frameTextColor, grid->getTextColor());
    changeFrameColor(ui->frameBgColor, grid->getBgColor());
}

bool XvokenDialog::saveToObx()
{
    if (!m_module || ui->xvokenGrid->getTiles().isEmpty())
        return false;
    unsigned char index = 0;
    // Runs before the first write, so a refusal leaves the module's settings as they were. The
    // index counts from 0 and the message from 1: index 2 is reported as button 3.
    if (!testTilesOutFunc(index)) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Please select an output."),
                                         tr("No output selected for special menu on button %1").arg(int(index) + 1),
                                         MyUserQuestion::Ok);
        return false;
    }
    saveSettings();
    saveConfigurationTab();
    saveBacklightingTab();
    saveScreensaverTab();
    saveColorTab();
    // Decided before the tiles are written: a stored picture the images
    // database does not hold would not come back from a rebuilt list.
    const QSet<int> rebuilt = positionsToRebuild();
    saveTiles();
    // The picture list is built just for the changed positions, while the screen layout is created
    // on each successful save.
    if (!rebuilt.isEmpty()) {
        ObxDbImagesManager images;
        MySendVokenImageManager sender(images);
        sender.createVokenImageList(m_module, rebuilt);
    }
    m_module->createScreenLayout();
    return true;
}

void XvokenDialog::saveSettings()
{
    m_module->setModuleName(ui->gbModuleInfo->getName());
}

void XvokenDialog::saveConfigurationTab()
{
    m_module->getParamRef().setHandleFirstPush(ui->cbPushHandling->isChecked());
}

void XvokenDialog::saveBacklightingTab()
{
    QParamVoken& param = m_module->getParamRef();
    QParamBacklightVoken& backlight = param.getParamBl();
    // A stored level or time beyond its box is kept until the box is edited.
    backlight.setDayOnPercent(quint8(MyStoredValue::toStore(*ui->sbActive, backlight.getDayOnPercent())));
    backlight.setIdlePercent(quint8(MyStoredValue::toStore(*ui->sbDisabledPerc, backlight.getIdlePercent())));
    backlight.setIdleTimeoutSec(quint16(MyStoredValue::toStore(*ui->sbDisabledSec, backlight.getIdleTimeoutSec())));
    backlight.setScreensaverPercent(
        quint8(MyStoredValue::toStore(*ui->sbScreensaverPerc, backlight.getScreensaverPercent())));
    backlight.setScreensaverTimeoutSec(
        quint16(MyStoredValue::toStore(*ui->sbScreensaverSec, backlight.getScreensaverTimeoutSec())));
    // For the night values, a stored 0 left at 0 touches neither level nor times. Going from 2 to
    // 1 reads the level from its box and empties the times; going from 2 to 0 also sets the level
    // to 0. In mode 2 the times come from their boxes on each save.
    const int mode = ui->cbBacklightingMode->currentData().toInt();
    backlight.setNightIntensityMode(QParamBacklight::NightIntensityMode(mode));
    // While the mode is the stored one, what its controls cannot show is kept:
    // the level and times of "Disabled", the times of "Astronomical".
    const bool modeKept = mode == m_loadedNightMode;
    if (mode != 0)
        backlight.setNightOnPercent(
            quint8(MyStoredValue::toStore(*ui->sbBacklightingPerc, backlight.getNightOnPercent())));
    else if (!modeKept)
        backlight.setNightOnPercent(0);
    // A stored mode the list does not offer keeps its stored night times.
    if (mode == 2 || ((mode == 0 || mode == 1) && !modeKept)) {
        backlight.setStartNight(mode == 2 ? ui->sbTimeFrom->time() : QTime());
        backlight.setEndNight(mode == 2 ? ui->sbTimeTo->time() : QTime());
    }
    param.setDediVar(ui->cbDediVar->isChecked());
}

void XvokenDialog::saveScreensaverTab()
{
    QParamBacklightVoken& backlight = m_module->getParamRef().getParamBl();
    const int type = ui->cbScreenSaverType->currentData().toInt();
    backlight.setScreenSaverType(QParamBacklightVoken::EnumScreenSaverType(type));
    QList<quint8> bytes;
    if (type == QParamBacklightVoken::ScreenSaverTemperature) {
        // High byte first: local address 0x0123 is stored as 0x01, 0x23. Other types store an
        // empty list in place of earlier bytes.
        const quint16 address = m_module->getLocalAdr();
        bytes << quint8(address >> 8) << quint8(address & 0xFF);
    }
    backlight.setScreensaverParam(bytes);
    // Stored for any type, so a picture chosen earlier survives a switch to a clock.
    backlight.setScreensaverUserImage(m_screensaverImageIdx);
}

void XvokenDialog::saveColorTab()
{
    QParamVoken& param = m_module->getParamRef();
    param.setBorderColor(ui->xvokenGrid->getPartitionColor());
    param.setTextColor(ui->xvokenGrid->getTextColor());
    param.setBackColor(ui->xvokenGrid->getBgColor());
}

void XvokenDialog::loadTiles()
{
    const QList<XvokenTile*>& tiles = ui->xvokenGrid->getTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        XvokenTile* tile = tiles.at(i);
        // The input supplies just the long push data; without one the tile keeps what it has.
        // Without an output the position is skipped, and saveTiles() skips it in the same way.
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(i));
        const auto* output = dynamic_cast<const QVokenOutIo*>(m_module->getOutIo(i));
        if (!output)
            continue;
        const QParamVokenOut* param = output->getOutParamConst();
        // The no-picture marker reads as 0 in the tile. pictureUnchanged() compares tile values,
        // so an untouched position is not rewritten and keeps the marker in the module.
        const auto imageIndex = [](quint32 stored) { return stored == QVokenOutIo::NoImageDbId ? 0u : stored; };
        tile->setOnImageDbIdx(imageIndex(output->getImageOnDbId()));
        tile->setOffImageDbIdx(imageIndex(output->getImageOffDbId()));
        tile->setTransparency(param->getTransparency());
        tile->setText(output->getIoName());
        tile->setDisplayName(param->getShowLabel());
        tile->setDisplayValue(param->getShowValue());
        tile->setTextAlignment(param->getAlign());
        tile->setTextSize(param->getTextSize());
        if (input) {
            tile->setLongPushForced(input->isLongPushForced(nullptr));
            tile->setLongPush(input->getLongPush() != 0);
        }
        tile->setOutputIo(output->getOutput());
        const int function = output->getOutputFunctionType();
        // A stored 0 stands for an unused button. It shows as function 1 and disabled, and
        // saveTiles() turns a disabled tile back into 0.
        tile->setOutputFunction(MyVokenFrame::FunctionType(function == 0 ? 1 : function));
        tile->setEnabled(function != 0);
    }
}

void XvokenDialog::saveTiles()
{
    const XvokenGrid* grid = ui->xvokenGrid;
    // The filter follows from the grid size, for example size 2 gives 6, and is passed along when
    // a default picture is looked up.
    const auto filter = ImageFiltersPK(quint32(grid->getGridSize()) + 4);
    ObxDbImagesManager images;
    const QList<XvokenTile*>& tiles = grid->getTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        const XvokenTile* tile = tiles.at(i);
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(i));
        auto* output = dynamic_cast<QVokenOutIo*>(m_module->getOutIo(i));
        if (!output)
            continue;
        // Gives the same answer as in positionsToRebuild(), since it depends on the tiles, the
        // controls and the snapshot, not on what is written here.
        const bool keepPictures = pictureUnchanged(i);
        output->setTypeOutput(tile->getOutputFunction());
        quint32 on = tile->getOnImageDbIdx();
        // No selection falls back to a default picture whose file depends on the flat flag. The
        // index reaches the output below if the position has changed.
        if (on == XvokenTile::NoSelectedImage)
            on = images.selectXjalenImageIndex(
                grid->isFlat() ? QStringLiteral("bulb_on.png") : QStringLiteral("0_voken_default_on.bmp"), filter);
        if (!keepPictures)
            output->setImageOnDbId(on);
        quint32 off = tile->getOffImageDbIdx();
        if (off == XvokenTile::NoSelectedImage)
            off = images.selectXjalenImageIndex(
                grid->isFlat() ? QStringLiteral("bulb_off.png") : QStringLiteral("0_voken_default_off.bmp"), filter);
        if (!keepPictures)
            output->setImageOffDbId(off);
        QParamVokenOut* param = output->getOutParamRef();
        param->setTransparency(tile->hasTransparency());
        output->setIoName(tile->getText());
        param->setShowLabel(tile->hasDisplayName());
        param->setShowValue(tile->hasDisplayValue());
        param->setAlign(tile->getTextAlignment());
        param->setTextSize(tile->getTextSize());
        if (input)
            MyModuleDialogFrame::writeLongPush(input, tile->hasLongPush());
        // This later value counts: a disabled tile ends as 0 whatever was set earlier in the loop.
        output->setTypeOutput(tile->isEnabled() ? int(tile->getOutputFunction()) : 0);
        // Functions without an I/O get null, so a link left from an earlier function does not stay
        // behind.
        output->setOutput(xvokendialog::showsOutputIo(tile->getOutputFunction()) ? tile->getOutputIo() : nullptr);
    }
}

// Returns false with index set to the first shown tile that lacks a needed I/O; on true the index
// is not written. Functions 3 and 6 to 10 need one, function 2 does not.
bool XvokenDialog::testTilesOutFunc(unsigned char& index)
{
    // Only the tiles the grid shows: a hidden one is saved unused.
    const QList<XvokenTile*>& tiles = ui->xvokenGrid->getTiles();
    const QList<XvokenTile*>& shown = ui->xvokenGrid->getTilesToDraw();
    for (int i = 0; i < tiles.size(); ++i) {
        if (!shown.contains(tiles.at(i)))
            continue;
        const int function = tiles.at(i)->getOutputFunction();
        const bool needsIo = function == 3 || (function >= 6 && function <= 10);
        if (needsIo && !tiles.at(i)->getOutputIo()) {
            index = static_cast<unsigned char>(i);
            return false;
        }
    }
    return true;
}

// ---- Button settings panel

QList<QBaseIo*> XvokenDialog::outputCandidates(int function) const
{
    // The order, modules first and then their I/Os, is what ties an entry of cbOutputs to its I/O:
    // fillComboBoxOutputs() and changeTileOutput() both use the position in this result. Sorting
    // the entries in one of them alone would pick a wrong I/O.
    QList<QBaseIo*> candidates;
    int type = 0;
    switch (function) {
    case 2:
        type = xvokendialog::TemperatureIoType;
        break;
    case 3:
        type = xvokendialog::SoundIoType;
        break;
    case 6:
        type = xvokendialog::FanCoilIoType;
        break;
    case 9:
        type = xvokendialog::FanRegulatorIoType;
        break;
    case 10:
        // For function 10 a module counts once, represented by its first temperature I/O; modules
        // without one are left out.
        for (QBaseModule* module : m_pObx->getModuleList()) {
            if (int(module->getModuleType()) != xvokendialog::HvacModuleType)
                continue;
            if (QBaseIo* io = module->getIo(QBaseIoDefs::TypeIo(xvokendialog::TemperatureIoType), 0))
                candidates.append(io);
        }
        return candidates;
    default:
        return candidates;
    }
    for (QBaseModule* module : m_pObx->getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && int(io->getQBaseIoType()) == type)
                candidates.append(io);
        }
    }
    return candidates;
}

// Fills the output list for a tile and stores the resulting choice in it. The tile must be the
// selected one, since changeTileOutput() writes to the grid's selected tile.
void XvokenDialog::fillComboBoxOutputs(XvokenTile* tile)
{
    const int function = tile->getOutputFunction();
    const QList<QBaseIo*> candidates = outputCandidates(function);
    ui->cbOutputs->blockSignals(true);
    ui->cbOutputs->clear();
    int current = -1;
    for (int index = 0; index < candidates.size(); ++index) {
        QBaseIo* io = candidates.at(index);
        ui->cbOutputs->addItem(function == 10 ? io->getModule()->getModuleNameWithAdr(false, false)
                                              : io->getNameWithAddress(false, false, false));
        if (tile->getOutputIo()) {
            if (io == tile->getOutputIo())
                current = index;
        } else if (function == 2 && io->getModule() == m_module) {
            // A new temperature menu shows the module's own sensor.
            current = index;
        }
    }
    // No match leaves the first entry chosen, and the direct call below stores it in the tile.
    // With no candidates the index stays -1 and the tile's I/O is cleared, which
    // testTilesOutFunc() later refuses for functions that need one.
    if (current >= 0) {
        ui->cbOutputs->setCurrentIndex(current);
    } else {
        ui->cbOutputs->blockSignals(false);
        ui->cbOutputs->setCurrentIndex(0);
    }
    changeTileOutput(ui->cbOutputs->currentIndex());
    ui->cbOutputs->blockSignals(false);
}

void XvokenDialog::changeTileOutput(int index)
{
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile)
        return;
    if (index < 0) {
        tile->setOutputIo(nullptr);
        return;
    }
    switch (tile->getOutputFunction()) {
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
        // The candidates are collected again, and value() gives null for an index outside them.
        tile->setOutputIo(outputCandidates(tile->getOutputFunction()).value(index));
        break;
    // Other functions keep the I/O they have: a stored 7 or 8 is not touched.
    default:
        break;
    }
}

void XvokenDialog::makeImageTypeDisability(XvokenTile* tile)
{
    // A link on the button's input locks its type. loadTileSettings() calls this for function 1
    // alone and leaves the list enabled for menus.
    const QBaseIo* input = m_module->getIo(tile->getPosition());
    ui->cbImageType->setEnabled(!(input && input->hasAtLeastOneLink()));
}

void XvokenDialog::loadTileSettings(XvokenTile* tile)
{
    auto* layout = qobject_cast<QBoxLayout*>(ui->gbImage->layout());
    const auto stretch = [layout](QWidget* group, bool room) {
        if (layout)
            layout->setStretchFactor(group, room ? 1 : 0);
    };
    if (!tile) {
        ui->gbImageType->setEnabled(false);
        ui->gbImageSelection->setEnabled(false);
        ui->gbImageSettings->setEnabled(false);
        ui->cbOutputs->setEnabled(false);
        stretch(ui->gbImageSelection, false);
        stretch(ui->gbImageSettings, false);
        return;
    }
    // Held until the method returns: filling the controls would otherwise call the change slots
    // and write half-loaded values back to the tile. cbOutputs is not among them;
    // fillComboBoxOutputs() blocks it itself.
    const QSignalBlocker blockType(ui->cbImageType);
    const QSignalBlocker blockText(ui->editTileText);
    const QSignalBlocker blockValue(ui->cbDisplayValue);
    const QSignalBlocker blockName(ui->cbDisplayName);
    const QSignalBlocker blockAlign(ui->cbTextAlignment);
    const QSignalBlocker blockSize(ui->cbTextSize);
    const QSignalBlocker blockLong(ui->cbLongPush);
    const QSignalBlocker blockTransparency(ui->cbTransparency);

    ui->gbImageType->setEnabled(true);
    xvokendialog::selectByData(ui->cbImageType, int(tile->getOutputFunction()));
    ui->cbImageType->setEnabled(true);
    const int position = tile->getPosition();
    const int function = tile->getOutputFunction();
    bool images = false;
    switch (function) {
    case 1: {
        images = true;
        ui->gbImageSelection->setEnabled(true);
        ui->gbImageSettings->setEnabled(true);
        const QBaseIo* input = m_module->getInIo(position);
        // The automatic name comes from the first link, so the button needs one.
        ui->pbAutoName->setEnabled(input && input->hasAtLeastOneLink());
        ui->cbOutputs->setEnabled(false);
        makeImageTypeDisability(tile);
        ui->editTileText->setText(tile->getText());
        ui->cbDisplayValue->setChecked(tile->hasDisplayValue());
        ui->cbDisplayName->setChecked(tile->hasDisplayName());
        xvokendialog::selectByData(ui->cbTextAlignment, int(tile->getTextAlignment()));
        xvokendialog::selectByData(ui->cbTextSize, int(tile->getTextSize()));
        ui->cbLongPush->setChecked(tile->hasLongPush());
        ui->cbLongPush->setEnabled(!tile->isLongPushForced());
        ui->cbTransparency->setChecked(tile->hasTransparency());
        refreshOnOffPixmaps(tile);
        break;
    }
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
        // Special menus have fixed settings: small text, value shown, no name, no long push. They
        // are written to the tile as well as to the controls, whose slots are blocked, so merely
        // selecting such a tile imposes them.
        tile->setTextSize(MyVokenFrame::FontSmall);
        xvokendialog::selectByData(ui->cbTextSize, 1);
        ui->gbImageSelection->setEnabled(false);
        ui->gbImageSettings->setEnabled(false);
        ui->pbAutoName->setEnabled(false);
        ui->cbOutputs->setEnabled(true);
        tile->setLongPush(false);
        tile->setDisplayName(false);
        tile->setDisplayValue(true);
        ui->cbLongPush->setChecked(false);
        ui->cbDisplayName->setChecked(false);
        ui->cbDisplayValue->setChecked(true);
        fillComboBoxOutputs(tile);
        break;
    case 5:
        // The clock is centred with medium text. In the lists 17 is the middle-center entry, 16 +
        // 1, and 2 the medium size, so they agree with the tile.
        tile->setTextAlignment(MyVokenFrame::AlignVCenter | MyVokenFrame::AlignHCenter);
        tile->setTextSize(MyVokenFrame::FontMedium);
        xvokendialog::selectByData(ui->cbTextAlignment, 17);
        xvokendialog::selectByData(ui->cbTextSize, 2);
        ui->gbImageSelection->setEnabled(false);
        ui->gbImageSettings->setEnabled(false);
        ui->pbAutoName->setEnabled(false);
        ui->cbOutputs->setEnabled(false);
        tile->setLongPush(false);
        tile->setDisplayName(false);
        tile->setDisplayValue(true);
        ui->cbLongPush->setChecked(false);
        ui->cbDisplayName->setChecked(false);
        ui->cbDisplayValue->setChecked(true);
        break;
    // Functions without a panel of their own, such as 7 and 8, get their picture, text and output
    // controls locked, and the tile is left as loaded.
    default:
        ui->gbImageSelection->setEnabled(false);
        ui->gbImageSettings->setEnabled(false);
        ui->pbAutoName->setEnabled(false);
        ui->cbOutputs->setEnabled(false);
        break;
    }
    stretch(ui->gbImageSelection, images);
    stretch(ui->gbImageSettings, images);
}

void XvokenDialog::cb_editTileText_textChanged(const QString& text)
{
    if (XvokenTile* tile = ui->xvokenGrid->getSelectedTile()) {
        tile->setText(text);
        ui->xvokenGrid->draw();
    }
}

void XvokenDialog::cb_pbAutoName_clicked(bool checked)
{
    Q_UNUSED(checked)
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile || !m_module)
        return;
    // Takes the first link; without one the name stays. The new text reaches the tile through
    // cb_editTileText_textChanged(), so nothing is stored here.
    const QBaseIo* input = m_module->getInIo(tile->getPosition());
    const QBaseLink* link = input ? input->getLinkConst(0) : nullptr;
    if (link)
        ui->editTileText->setText(link->getOutputLinkText(false, false, false));
}

void XvokenDialog::changeImageType(int index)
{
    Q_UNUSED(index)
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile)
        return;
    // Set before loadTileSettings(), which chooses the panel by the tile's function and imposes
    // the fixed settings of menus and clocks.
    tile->setOutputFunction(MyVokenFrame::FunctionType(ui->cbImageType->currentData().toInt()));
    loadTileSettings(tile);
    ui->xvokenGrid->draw();
}

void XvokenDialog::changeTileDisplayValue(int state)
{
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile)
        return;
    // A partially checked state changes nothing in the tile; the same holds for the other check
    // box slots.
    if (state == Qt::Unchecked || state == Qt::Checked)
        tile->setDisplayValue(state != Qt::Unchecked);
    ui->xvokenGrid->draw();
}

void XvokenDialog::changeTileDisplayName(int state)
{
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile)
        return;
    if (state == Qt::Unchecked || state == Qt::Checked)
        tile->setDisplayName(state != Qt::Unchecked);
    ui->xvokenGrid->draw();
}

void XvokenDialog::changeTileTextAlignment(int index)
{
    Q_UNUSED(index)
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile)
        return;
    tile->setTextAlignment(QFlags<MyVokenFrame::FrameAlign>(ui->cbTextAlignment->currentData().toInt()));
    ui->xvokenGrid->draw();
}

void XvokenDialog::changeTileTextSize(int index)
{
    Q_UNUSED(index)
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile)
        return;
    tile->setTextSize(MyVokenFrame::FrameFont(ui->cbTextSize->currentData().toInt()));
    ui->xvokenGrid->draw();
}

void XvokenDialog::changeTileLongPush(int state)
{
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (tile && (state == Qt::Unchecked || state == Qt::Checked))
        tile->setLongPush(state != Qt::Unchecked);
}

void XvokenDialog::changeTileTransparency(int state)
{
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!tile)
        return;
    if (state == Qt::Unchecked || state == Qt::Checked)
        tile->setTransparency(state != Qt::Unchecked);
    ui->xvokenGrid->draw();
}

void XvokenDialog::refreshOnOffPixmaps(XvokenTile const* tile)
{
    if (!tile)
        return;
    const auto fitted = [](const QPixmap& pixmap) {
        // scaled() on a null pixmap logs a warning, so a null one is passed through. The
        // proportions stay: 64 by 128 becomes 24 by 48.
        return pixmap.isNull() ? pixmap : pixmap.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    ui->lblImageOn->setPixmap(fitted(XvokenTile::genPixmapCustom(tile->getOnImageDbIdx(), true)));
    ui->lblImageOff->setPixmap(fitted(XvokenTile::genPixmapCustom(tile->getOffImageDbIdx(), false)));
}

void XvokenDialog::displayImageOnOffDialog(XvokenTile* tile)
{
    if (!tile)
        return;
    ImageOnOffDialog chooser(tile->getOnImageDbIdx(), tile->getOffImageDbIdx(),
                             XvokenDimensions::GridSize(ui->cbGridSize->currentData().toInt()), this);
    chooser.load();
    if (MyMessageBoxQuestion::current().exec(&chooser) != QDialog::Accepted)
        return;
    tile->setOnImageDbIdx(chooser.getOnImageIdx());
    tile->setOffImageDbIdx(chooser.getOffImageIdx());
    refreshOnOffPixmaps(tile);
    ui->xvokenGrid->draw();
}

void XvokenDialog::displayImageOnOffContextMenu(const QPoint& pos)
{
    // sender() is null when the slot is called directly, in which case nothing happens.
    auto* label = qobject_cast<QLabel*>(sender());
    if (!label || (label != ui->lblImageOn && label != ui->lblImageOff))
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("imageOnOffContextMenu"));
    QAction* change = menu.addAction(tr("Change image"));
    QAction* reset = menu.addAction(tr("Default picture"));
    // s_menuRunner, when set, is called in place of the blocking menu and returns the picked
    // action. A null result, as from a dismissed menu, ends the slot. The actions belong to the
    // menu, so they are compared while it is still in scope.
    QAction* chosen = s_menuRunner ? s_menuRunner(&menu, label->mapToGlobal(pos)) : menu.exec(label->mapToGlobal(pos));
    XvokenTile* tile = ui->xvokenGrid->getSelectedTile();
    if (!chosen || !tile)
        return;
    if (chosen == change) {
        displayImageOnOffDialog(tile);
    } else if (chosen == reset) {
        const bool off = label == ui->lblImageOff;
        if (off)
            tile->setOffImageDbIdx(XvokenTile::NoSelectedImage);
        else
            tile->setOnImageDbIdx(XvokenTile::NoSelectedImage);
        refreshOnOffPixmaps(tile);
        if (off)
            ui->xvokenGrid->draw();
    }
}

// ---- Module-wide settings

void XvokenDialog::changeGridSize(int index)
{
    Q_UNUSED(index)
    XvokenGrid* grid = ui->xvokenGrid;
    // The new size comes first, then the compatibility check. The first shown tile is selected
    // afterwards, because the earlier selection may no longer be among the shown tiles.
    grid->setGridSize(XvokenDimensions::GridSize(ui->cbGridSize->currentData().toInt()));
    grid->checkTileImagesCompatibility();
    if (!grid->getTilesToDraw().isEmpty())
        grid->getTilesToDraw().first()->select();
}

void XvokenDialog::changeBacklightingScreensaverSec(int value)
{
    // A timeout needs a screensaver, so type 0 becomes 2. This and changeScreensaverType() can
    // trigger each other, but it ends there: with 30 seconds set and type 2 chosen, neither
    // condition holds any more.
    if (value != 0 && ui->cbScreenSaverType->currentData().toInt() == 0)
        xvokendialog::selectByData(ui->cbScreenSaverType, 2);
}

void XvokenDialog::changeBacklightingMode(int index)
{
    Q_UNUSED(index)
    const int mode = ui->cbBacklightingMode->currentData().toInt();
    ui->sbBacklightingPerc->setEnabled(mode == 1 || mode == 2);
    ui->sbTimeFrom->setEnabled(mode == 2);
    ui->sbTimeTo->setEnabled(mode == 2);
}

void XvokenDialog::changeScreensaverType(int index)
{
    Q_UNUSED(index)
    const int type = ui->cbScreenSaverType->currentData().toInt();
    ui->lblScreensaverPerso->setEnabled(type == 4);
    ui->btnScreensaverPerso->setEnabled(type == 4);
    // The reverse rule: choosing a screensaver while the timeout is 0 sets 60 seconds. Choosing
    // none leaves the timeout alone.
    if (type != 0 && ui->sbScreensaverSec->value() == 0)
        ui->sbScreensaverSec->setValue(60);
}

void XvokenDialog::displayScreensaverSelectionDialog()
{
    ImageOnOffDialog chooser(m_screensaverImageIdx, XvokenDimensions::GridScreensaver, this);
    chooser.load();
    // Accepting without a picture, index 0, keeps the earlier one.
    if (MyMessageBoxQuestion::current().exec(&chooser) != QDialog::Accepted || chooser.getOnImageIdx() == 0)
        return;
    m_screensaverImageIdx = chooser.getOnImageIdx();
    refreshScreensaverPixmap();
}

void XvokenDialog::refreshScreensaverPixmap()
{
    const QPixmap pixmap = XvokenTile::genPixmapCustom(m_screensaverImageIdx, true);
    ui->lblScreensaverPerso->setPixmap(
        pixmap.isNull() ? pixmap : pixmap.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The colour is both start value and result. It is written just before returning true, so after a
// cancel or an invalid colour the caller's value stays.
bool XvokenDialog::chooseColor(QColor& color)
{
    QColorDialog dialog(color, this);
    dialog.setObjectName(QStringLiteral("xvokenColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return false;
    color = dialog.selectedColor();
    return true;
}

void XvokenDialog::modifyPartitionColor()
{
    // Works on a copy, so a cancelled choice changes neither grid nor frame. The module gets the
    // colour when saveColorTab() reads the grid. The text and background methods below follow the
    // same pattern.
    QColor color = ui->xvokenGrid->getPartitionColor();
    if (!chooseColor(color))
        return;
    ui->xvokenGrid->setPartitionColor(color);
    changeFrameColor(ui->framePartitionColor, color);
    ui->xvokenGrid->draw();
}

void XvokenDialog::modifyTextColor()
{
    QColor color = ui->xvokenGrid->getTextColor();
    if (!chooseColor(color))
        return;
    ui->xvokenGrid->setTextColor(color);
    changeFrameColor(ui->frameTextColor, color);
    ui->xvokenGrid->draw();
}

void XvokenDialog::modifyBgColor()
{
    QColor color = ui->xvokenGrid->getBgColor();
    if (!chooseColor(color))
        return;
    ui->xvokenGrid->setBgColor(color);
    changeFrameColor(ui->frameBgColor, color);
    ui->xvokenGrid->draw();
}
