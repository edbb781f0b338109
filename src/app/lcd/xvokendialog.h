#pragma once

#include <QDialog>
#include <QList>
#include <QSet>

#include <functional>

class MyBaseVokenModule;
class QAction;
class QMenu;
class MyObxManager;
class MyTreatComPc;
class QBaseIo;
class QColor;
class QComboBox;
class QFrame;
class QInputIo;
class QPoint;
class QVokenOutIo;
class Ui_XvokenDialog;
class XvokenTile;

// The screen designer of an LCD push-button module (XVOKEN01/02): the grid
// preview, the settings of the selected button and the module-wide display
// settings. Works on the tiles and controls; the module, its outputs and its
// picture list are written only when OK passes the button check.
class XvokenDialog : public QDialog
{
    Q_OBJECT

public:
    XvokenDialog(MyObxManager* obx, QBaseIo* io, MyTreatComPc* treatComPc, QWidget* parent = nullptr);
    ~XvokenDialog() override;

    // Index of the edited input among the six positions; -1 without input, 6
    // when it is not among them.
    int getInputIoPositionInModule() const;
    QVokenOutIo* getOutputCorrespondingToInputIo() const;

    // Runs the image labels' context menu and gives the chosen action; null
    // restores the menu's own modal run (tests install a script).
    using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;
    static void setMenuRunner(MenuRunner runner) { s_menuRunner = std::move(runner); }

    // background-color: rgb(r,g,b);
    static void changeFrameColor(QFrame* frame, const QColor& color);

public slots:
    virtual void loadFromObx();
    virtual void refreshOnOffPixmaps(XvokenTile const* tile);
    virtual bool saveToObx();
    virtual void changeGridSize(int index);
    virtual void displayImageOnOffDialog(XvokenTile* tile);

    void accept() override;

    void loadTileSettings(XvokenTile* tile);
    void changeBacklightingScreensaverSec(int value);
    void changeBacklightingMode(int index);
    void changeScreensaverType(int index);
    void displayScreensaverSelectionDialog();
    void refreshScreensaverPixmap();
    void modifyPartitionColor();
    void modifyTextColor();
    void modifyBgColor();

    void cb_editTileText_textChanged(const QString& text);
    void cb_pbAutoName_clicked(bool checked);
    void changeImageType(int index);
    void changeTileOutput(int index);
    void changeTileDisplayValue(int state);
    void changeTileDisplayName(int state);
    void changeTileTextAlignment(int index);
    void changeTileTextSize(int index);
    void changeTileLongPush(int state);
    void changeTileTransparency(int state);
    void displayImageOnOffContextMenu(const QPoint& pos);

protected:
    void showEvent(QShowEvent* event) override;

    void fillComboBoxes();
    void connectSlots();
    void loadTiles();
    void saveTiles();
    // False with the index of the first special menu without an I/O.
    bool testTilesOutFunc(unsigned char& index);
    void loadImageTypes();
    void fillComboBoxOutputs(XvokenTile* tile);
    void makeImageTypeDisability(XvokenTile* tile);

    void loadSettings();
    void loadConfigurationTab();
    void loadBacklightingTab();
    void loadScreensaverTab();
    void loadColorTab();
    void saveSettings();
    void saveConfigurationTab();
    void saveBacklightingTab();
    void saveScreensaverTab();
    void saveColorTab();

    // The I/Os a special menu of that function can show, in project order.
    QList<QBaseIo*> outputCandidates(int function) const;
    bool projectHasIoType(int type) const;
    bool projectHasModuleType(int type) const;
    // Whether the position keeps neither a linked input nor a used output.
    bool isPositionFree(int position) const;
    // Opens a colour dialog on color; true when the user chose one.
    bool chooseColor(QColor& color);
    void refuse(const QString& logText, const QString& message);
    // What the dialog showed once loaded, so that OK rebuilds only the
    // picture lists of the buttons the user changed.
    void rememberLoadedState();
    // Positions whose picture lists OK must build again.
    QSet<int> positionsToRebuild() const;
    bool pictureUnchanged(int position) const;

    struct LoadedTile {
        quint32 on = 0;
        quint32 off = 0;
        int function = 0;
    };

    Ui_XvokenDialog* ui;
    MyObxManager* m_pObx = nullptr;
    MyBaseVokenModule* m_module = nullptr;
    QInputIo* m_inputIo = nullptr;
    QVokenOutIo* m_outputIo = nullptr;
    MyTreatComPc* m_treatComPc = nullptr;
    quint32 m_screensaverImageIdx = 0;
    QList<LoadedTile> m_loadedTiles;
    int m_loadedGridSize = -1;
    int m_loadedNightMode = -1;
    // Set by the colour designer when its collection or theme changed.
    bool m_themeChanged = false;

private:
    static inline MenuRunner s_menuRunner;
};
