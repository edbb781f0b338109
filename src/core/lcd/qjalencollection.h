#pragma once

#include <QtGlobal>

// Image collection of the colour LCD push-button's buttons.
class QJalenCollection
{
public:
    enum EnumType : quint8 {
        // The user's own pictures.
        CollectionCustom = 0,
        // The recolourable pictograms of the images database.
        CollectionFlat = 1,
    };
};
