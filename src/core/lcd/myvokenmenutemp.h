#pragma once

#include "core/lcd/myvokenmenu.h"

#include <QString>
#include <QStringList>

class QTempIo;
class QVokenOutIo;

// The screen of a temperature sensor: the temperature in large digits, the
// two modes as buttons, the set point between minus and plus buttons.
class MyVokenMenuTemp : public MyVokenMenu
{
public:
    // May make the output show the module's own sensor when it shows none.
    MyVokenMenuTemp(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output);

    static QStringList getSpecialImagesFileName() { return m_specialImageList; }
    static QString getTemperatureString(const QTempIo* io);
    static QString getSetPointString(const QTempIo* io);
    static QString getModeTempString(const QTempIo* io);
    static QString getModeRegulString(const QTempIo* io);
    static QString getImageNameOverview(const QTempIo* io);
    // Refreshes a frame of this menu or a main-menu temperature tile; true
    // when it changed.
    static bool updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module);

private:
    static const QStringList m_specialImageList;
};
