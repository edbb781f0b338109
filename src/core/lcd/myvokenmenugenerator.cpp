#include "core/lcd/myvokenmenugenerator.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenuampli.h"
#include "core/lcd/myvokenmenufanio.h"
#include "core/lcd/myvokenmenuhvac.h"
#include "core/lcd/myvokenmenumain.h"
#include "core/lcd/myvokenmenutemp.h"
#include "core/lcd/myvokenmenuxhumo01.h"
#include "core/lcd/myvokenscreenlayout.h"
#include "core/modules/family/mybasevokenmodule.h"

#include <QDebug>

QSharedPointer<MyVokenScreenLayout> MyVokenMenuGenerator::generateScreenLayout(const MyBaseVokenModule* module)
{
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenugenerator vokenModule null, abort")
            << "vokenModule null, abort";
        return {};
    }
    const int displayed = module->getNumberOfDisplayedIo();
    if (displayed == 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenmenugenerator No io to be displayed, abort")
            << "No io to be displayed, abort";
        return {};
    }

    auto layout = QSharedPointer<MyVokenScreenLayout>::create();
    // Every menu constructor increments it before each frame: ids run from 0
    // over the whole layout.
    int frameCounter = -1;
    bool plainTiles = false;
    const int outputs = module->getNumberOfIo(QBaseIoDefs::TypeVokenOutIo);
    for (int index = 0; index < outputs; ++index) {
        auto* output = dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, index));
        if (!output)
            continue;
        QSharedPointer<MyVokenMenu> menu;
        switch (output->getOutputFunctionType()) {
        case MyVokenFrame::FunctionButton:
        case MyVokenFrame::FunctionClock:
            plainTiles = true;
            break;
        case MyVokenFrame::FunctionTemperature:
            menu = QSharedPointer<MyVokenMenuTemp>::create(frameCounter, module, output);
            break;
        case MyVokenFrame::FunctionSound:
            menu = QSharedPointer<MyVokenMenuAmpli>::create(frameCounter, module, output);
            break;
        case MyVokenFrame::FunctionXhumo:
            menu = QSharedPointer<MyVokenMenuXhumo01>::create(frameCounter, module, output);
            break;
        case MyVokenFrame::FunctionXkola:
            menu = QSharedPointer<MyVokenMenuFanIo>::create(frameCounter, module, output);
            break;
        case MyVokenFrame::FunctionHvac:
            menu = QSharedPointer<MyVokenMenuHvac>::create(frameCounter, module, output);
            break;
        default:
            break;
        }
        // Read after construction: the temperature menu may have made the
        // output show the module's own sensor.
        if (menu)
            layout->addMenu(menu, output->getOutput(), frameCounter);
    }

    if (displayed > 1 || plainTiles)
        layout->addMenu(QSharedPointer<MyVokenMenuMain>::create(frameCounter, module), nullptr, frameCounter);
    return layout;
}
