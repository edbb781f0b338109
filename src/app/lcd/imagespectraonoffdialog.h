#pragma once

#include "app/lcd/imageonoffdialog.h"

class XjalenFlatManager;

// The on/off image chooser of the colour designer: the flat pictograms of the
// grid size, shown in the current theme's colours. Uses the base's form
// without the "Imported" tab.
class ImageSpectraOnOffDialog : public ImageOnOffDialog
{
    Q_OBJECT

public:
    ImageSpectraOnOffDialog(const XjalenFlatManager& flatManager, const quint32& onImageIdx,
                            const quint32& offImageIdx, const XvokenDimensions::GridSize& size,
                            QWidget* parent = nullptr);

    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void setPreviewImage(int selectedRow) override;

private:
    const XjalenFlatManager* m_flatManager = nullptr;
};
