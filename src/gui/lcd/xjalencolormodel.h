#pragma once

#include "core/lcd/colorinimanager.h"

#include <QAbstractListModel>

// The colour themes as a list: each theme's name with a 32 x 32 sample.
class XjalenColorModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit XjalenColorModel(QObject* parent = nullptr);

    const ColorIniManager& getColorManager() const { return m_colors; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ColorIniManager m_colors;
};
