/*
 * Extends the monochrome screen designer with a choice between flat pictures, drawn in a theme's
 * two colours, and custom pictures with free colours. The grid's flat flag is the state that the
 * chooser and the previews consult; custom work is handed to the base class. Loading restores the
 * kind and theme first, then the inherited tabs, and applies the kind afterwards so that theme
 * colours win over stored ones. Saving stores kind and theme before the base class decides which
 * pictures to build again.
 */
#include "app/lcd/xjalendialog.h"
#include "ui_xvokendialog.h"

#include "app/lcd/imagespectraonoffdialog.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "gui/lcd/xjalencolormodel.h"
#include "gui/lcd/xvokengrid.h"
#include "gui/lcd/xvokentile.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>

XjalenDialog::XjalenDialog(MyObxManager* obx, QBaseIo* io, MyTreatComPc* treatComPc, QWidget* parent)
    : XvokenDialog(obx, io, treatComPc, parent)
{
    setObjectName(QStringLiteral("XjalenDialog"));
    // A refused construction has scheduled its closing and built no grid.
    if (!m_module || ui->xvokenGrid->getTiles().isEmpty())
        return;
    // The model has no parent and the combo box does not take ownership, so the destructor deletes
    // it. It must exist before setupUi(), which hands it to the colour list.
    m_colorModel = new XjalenColorModel;
    ui->xvokenGrid->setFlatManager(&m_flatManager);
    setupUi();
    connectSlots();
}

XjalenDialog::~XjalenDialog()
{
    delete m_colorModel;
}

void XjalenDialog::setupUi()
{
    ui->xvokenGrid->setSpectra(true);
    ui->xvokenGrid->setFlat(true);
    ui->m_cbTileTypes->addItem(tr("Flat"), 1);
    ui->m_cbTileTypes->addItem(tr("Custom"), 0);
    // The two new lists are not connected yet, so changeTileType() has to be called by hand below.
    // It reads the list's data, not its argument: Custom has data 0, so the grid leaves flat mode
    // again.
    ui->m_cbTileTypes->setCurrentIndex(ui->m_cbTileTypes->findData(0));
    ui->m_cbTileColors->setModel(m_colorModel);
    changeTileType(0);
    ui->m_cbTileTypes->setVisible(true);
    ui->m_cbTileColors->setVisible(true);
    ui->labelTileTypes->setVisible(true);
    ui->labelTileColors->setVisible(true);
}

void XjalenDialog::connectSlots()
{
    connect(ui->m_cbTileTypes, qOverload<int>(&QComboBox::currentIndexChanged), this, &XjalenDialog::changeTileType);
    connect(ui->m_cbTileColors, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &XjalenDialog::changeTileColor);
}

// Applies the chosen kind to the grid, the colour controls and the previews. While the dialog is
// hidden, as during the first setup, it skips the question and keeps the loaded custom colours; on
// a visible dialog it asks first and resets custom colours to defaults.
void XjalenDialog::changeTileType(int index)
{
    Q_UNUSED(index)
    const bool flat = ui->m_cbTileTypes->currentData().toInt() == 1;
    if (isVisible()) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconWarning;
        question.title = tr("Confirmation");
        question.text = QStringLiteral("<font color=red>")
                        + tr("This operation will reset currently set images (configuration of selected images "
                             "will be lost)!")
                        + QStringLiteral("</font>") + QStringLiteral("<br>") + tr("Do you really want to continue ?");
        question.richText = true;
        question.buttons = MyUserQuestion::No | MyUserQuestion::Yes;
        question.defaultButton = MyUserQuestion::No;
        if (MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::Yes) {
            // No keeps the images, and the combo shows the kind they still are.
            const QSignalBlocker blocker(ui->m_cbTileTypes);
            // The grid has not been changed yet, so isFlat() still gives the old kind. Without the
            // blocker this step back would ask the question again.
            ui->m_cbTileTypes->setCurrentIndex(ui->m_cbTileTypes->findData(ui->xvokenGrid->isFlat() ? 1 : 0));
            return;
        }
    }
    XvokenGrid* grid = ui->xvokenGrid;
    ui->m_cbTileColors->setEnabled(flat);
    grid->setFlat(flat);
    ui->btnModifyTextColor->setEnabled(!flat);
    ui->btnModifyBgColor->setEnabled(!flat);
    ui->cbTransparency->setEnabled(!flat);
    if (flat) {
        // Index -1 keeps the module's stored border colour, where a pick from the list uses the
        // theme's foreground. The call also draws the grid, so this branch needs no draw() of its
        // own.
        changeTileColor(-1);
        ui->cbTransparency->setChecked(false);
        return;
    }
    XvokenTile* tile = grid->getSelectedTile();
    if (isVisible()) {
        const QColor background(QStringLiteral("#4078B7"));
        const QColor white(QStringLiteral("#ffffff"));
        grid->setBgColor(background);
        grid->setPartitionColor(white);
        grid->setTextColor(white);
        changeFrameColor(ui->frameBgColor, background);
        changeFrameColor(ui->framePartitionColor, white);
        changeFrameColor(ui->frameTextColor, white);
        // The check box below writes to the selected tile alone, so the whole list is set here.
        for (XvokenTile* each : grid->getTiles())
            each->setTransparency(true);
        ui->cbTransparency->setChecked(true);
    }
    if (tile)
        XvokenDialog::refreshOnOffPixmaps(tile);
    grid->draw();
}

void XjalenDialog::changeTileColor(int index)
{
    XvokenGrid* grid = ui->xvokenGrid;
    XvokenTile* tile = grid->getSelectedTile();
    const QString name = ui->m_cbTileColors->currentText();
    const ColorIniManager::ThemeColorPair colors = m_colorModel->getColorManager().getColorPair(name);
    const QColor partition = index == -1 ? m_module->getParamConst().getBorderColor() : colors.foreground;
    grid->setPartitionColor(partition);
    grid->setTextColor(colors.foreground);
    grid->setBgColor(colors.background);
    changeFrameColor(ui->framePartitionColor, partition);
    changeFrameColor(ui->frameTextColor, colors.foreground);
    changeFrameColor(ui->frameBgColor, colors.background);
    // Generated before the previews and the grid are drawn, since both are given this manager for
    // their flat pictures.
    m_flatManager.generatePixmaps(name, colors.background, colors.foreground);
    if (tile)
        refreshOnOffPixmaps(tile);
    grid->draw();
}

void XjalenDialog::loadTheme()
{
    const QJalenCollection::EnumType collection = m_module->getCollection();
    const QString theme = m_module->getThemeName();
    // Moving this list may run changeTileType(). If the index is already right no signal comes, so
    // the flat flag is also set directly below.
    ui->m_cbTileTypes->setCurrentIndex(ui->m_cbTileTypes->findData(int(collection)));
    ui->xvokenGrid->setFlat(collection == QJalenCollection::CollectionFlat);
    const int found = ui->m_cbTileColors->findText(theme, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown theme leaves the current one selected. The signal is held back because
    // loadFromObx() applies the colours later through changeTileType().
    if (found >= 0) {
        const QSignalBlocker blocker(ui->m_cbTileColors);
        ui->m_cbTileColors->setCurrentIndex(found);
    }
}

void XjalenDialog::saveTheme()
{
    m_module->setCollection(QJalenCollection::EnumType(ui->m_cbTileTypes->currentData().toInt()));
    m_module->setThemeName(ui->xvokenGrid->isFlat() ? ui->m_cbTileColors->currentText() : QString());
}

void XjalenDialog::loadFromObx()
{
    if (!m_module || ui->xvokenGrid->getTiles().isEmpty())
        return;
    loadTheme();
    loadTiles();
    loadSettings();
    loadConfigurationTab();
    loadBacklightingTab();
    loadScreensaverTab();
    loadColorTab();
    // Has to follow loadColorTab(): for flat pictures the theme's text and background replace the
    // stored ones, while the border stays as stored.
    changeTileType(0);
    XvokenGrid* grid = ui->xvokenGrid;
    const int position = getInputIoPositionInModule();
    // -1 means the dialog was opened without an input: no tile is selected here and the grid's
    // current one, possibly null, is loaded. XvokenGrid::TileCount means the input was not found
    // and ends in the warning.
    if (position < grid->getTiles().size()) {
        if (position != -1)
            grid->getTiles().at(position)->select();
        loadTileSettings(grid->getSelectedTile());
    } else {
        qWarning() << "Unexpected situation: Index of selected IO is outside grid";
    }
    rememberLoadedState();
    m_loadedCollection = int(m_module->getCollection());
    m_loadedTheme = m_module->getThemeName();
}

bool XjalenDialog::saveToObx()
{
    if (!m_module || ui->xvokenGrid->getTiles().isEmpty())
        return false;
    // The collection and theme reach the module only with the rest: a refused
    // check leaves the module untouched.
    unsigned char index = 0;
    // Checked here and again in the base class, which shows the message; this pass just decides
    // whether the theme may be written. m_themeChanged must be set before the base call, where
    // pictureUnchanged() reads it.
    if (testTilesOutFunc(index)) {
        saveTheme();
        // Flat pictures are drawn in the theme's colours: a new theme or
        // collection builds every list again.
        m_themeChanged = int(m_module->getCollection()) != m_loadedCollection
                         || m_module->getThemeName() != m_loadedTheme;
    }
    return XvokenDialog::saveToObx();
}

void XjalenDialog::changeGridSize(int index)
{
    XvokenDialog::changeGridSize(index);
}

void XjalenDialog::displayImageOnOffDialog(XvokenTile* tile)
{
    if (!tile)
        return;
    if (!ui->xvokenGrid->isFlat()) {
        XvokenDialog::displayImageOnOffDialog(tile);
        return;
    }
    ImageSpectraOnOffDialog chooser(m_flatManager, tile->getOnImageDbIdx(), tile->getOffImageDbIdx(),
                                    XvokenDimensions::GridSize(ui->cbGridSize->currentData().toInt()), this);
    chooser.load();
    if (MyMessageBoxQuestion::current().exec(&chooser) != QDialog::Accepted)
        return;
    tile->setOnImageDbIdx(chooser.getOnImageIdx());
    tile->setOffImageDbIdx(chooser.getOffImageIdx());
    refreshOnOffPixmaps(tile);
    ui->xvokenGrid->draw();
}

void XjalenDialog::refreshOnOffPixmaps(XvokenTile const* tile)
{
    if (!tile)
        return;
    if (!ui->xvokenGrid->isFlat()) {
        XvokenDialog::refreshOnOffPixmaps(tile);
        return;
    }
    const auto fitted = [](const QPixmap& pixmap) {
        // A null picture is passed on unscaled. Others keep their proportions: 96 by 64 becomes 48
        // by 32.
        return pixmap.isNull() ? pixmap : pixmap.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    ui->lblImageOn->setPixmap(
        fitted(XvokenTile::genPixmapFlat(m_flatManager, tile->getOnImageDbIdx(), true, XvokenDimensions::GridB4)));
    ui->lblImageOff->setPixmap(
        fitted(XvokenTile::genPixmapFlat(m_flatManager, tile->getOffImageDbIdx(), false, XvokenDimensions::GridB4)));
}
