#pragma once

#include <QString>

// One choice of a radio-button list: its value, whether it can be chosen,
// its label and the reason shown when it cannot.
template <typename T>
struct MyRadioButtontData
{
    T value{};
    bool enabled = true;
    QString text;
    QString toolTip;
};
