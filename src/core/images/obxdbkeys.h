#pragma once

#include <QHashFunctions>
#include <QtGlobal>

// The rows of the fixed tables of the images database are inserted once, in a
// fixed order, right after the tables are created, so their keys are known in
// advance. Each type compares as its integer and hashes as its integer value.

enum DevicesPK : quint32 {
    DEVICE_XOLM0X = 1,   // touch screens
    DEVICE_VOKEN = 2,    // LCD push buttons
    DEVICE_JALEN = 3,    // colour LCD push buttons
};

enum ImageFiltersPK : quint32 {
    FILTER_FLAT = 1,
    FILTER_ON = 2,
    FILTER_OFF = 3,
    FILTER_B1 = 4,
    FILTER_B2 = 5,
    FILTER_B4 = 6,
    FILTER_B6 = 7,
    FILTER_SCREENSAVER = 8,
};

enum ImageCategoriesPK : quint32 {
    CATEGORY_NONE = 0,   // no row has it: an unknown category name
    CATEGORY_SYSTEM = 1,
    CATEGORY_OUTPUTS = 2,
    CATEGORY_INPUTS = 3,
    CATEGORY_FLOORS_ROOMS = 4,
    CATEGORY_TEMPERATURE = 5,
    CATEGORY_AUDIO = 6,
    CATEGORY_VARIOUS = 7,
    CATEGORY_USER_IMAGES = 8,
};

inline uint qHash(DevicesPK key, uint seed = 0) noexcept
{
    return qHash(static_cast<quint32>(key), seed);
}

inline uint qHash(ImageFiltersPK key, uint seed = 0) noexcept
{
    return qHash(static_cast<quint32>(key), seed);
}

inline uint qHash(ImageCategoriesPK key, uint seed = 0) noexcept
{
    return qHash(static_cast<quint32>(key), seed);
}
