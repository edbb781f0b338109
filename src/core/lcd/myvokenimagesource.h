#pragma once

#include <QByteArray>

class MyBaseVokenModule;

// Where the image transfer takes the bytes of an LCD push-button's flash
// areas: the module's pictures and its screensaver picture converted to the
// module's raw pixel format. The images database's manager provides them.
class MyVokenImageSource
{
public:
    virtual ~MyVokenImageSource() = default;
    // The image area; empty when the module type has no conversion.
    virtual QByteArray getImageByteArray(MyBaseVokenModule* module) = 0;
    // The screensaver picture when the module shows one (type 4), else empty.
    virtual QByteArray getScreenSaverByteArray(MyBaseVokenModule* module) = 0;
};
