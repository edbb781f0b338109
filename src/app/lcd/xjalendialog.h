#pragma once

#include "app/lcd/xvokendialog.h"
#include "core/lcd/xjalenflatmanager.h"

class XjalenColorModel;

// The screen designer of the colour LCD push-button (XJALEN02): the
// monochrome designer plus the choice between the flat pictograms, recoloured
// in a colour theme, and the user's own images with free colours.
class XjalenDialog : public XvokenDialog
{
    Q_OBJECT

public:
    XjalenDialog(MyObxManager* obx, QBaseIo* io, MyTreatComPc* treatComPc, QWidget* parent = nullptr);
    ~XjalenDialog() override;

    void loadTheme();
    void saveTheme();

public slots:
    void loadFromObx() override;
    void refreshOnOffPixmaps(XvokenTile const* tile) override;
    bool saveToObx() override;
    void changeGridSize(int index) override;
    void displayImageOnOffDialog(XvokenTile* tile) override;
    void changeTileType(int index);
    void changeTileColor(int index);

private:
    void setupUi();
    void connectSlots();

    XjalenColorModel* m_colorModel = nullptr;
    int m_loadedCollection = -1;
    QString m_loadedTheme;
    XjalenFlatManager m_flatManager;
};
