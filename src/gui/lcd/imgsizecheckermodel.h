#pragma once

#include "core/lcd/xvokendimensions.h"

#include <QSize>
#include <QStringListModel>

#include <array>

// The five layouts (rows B1, B2, B4, B6, Screensaver; row = grid size) with a
// tick or a cross telling whether one image fits each of them.
class ImgSizeCheckerModel : public QStringListModel
{
    Q_OBJECT

public:
    explicit ImgSizeCheckerModel(QObject* parent = nullptr);

    // Sets and returns the flag of one layout; signals nothing.
    bool determineFormat(XvokenDimensions::GridSize size, int width, int height);
    // Every layout, then one layout change for the attached views.
    void determineFormat(int width, int height);
    void determineFormat(const QSize& size);
    bool isFormatValid(XvokenDimensions::GridSize size) const;
    // True when the image fits no layout at all.
    bool isFormatInvalid() const;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static constexpr int LayoutCount = 5;
    std::array<bool, LayoutCount> m_fits{};
};
