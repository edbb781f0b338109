#include "core/infrared/myxfyroframes.h"

#include "core/com/myframedec.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QtDebug>

bool MyXfyroFrames::isFromModule(const MyFrameDec& frame, const QBaseModule* module)
{
    if (!module)
        return false;
    switch (frame.getAddressFormat()) {
    case MyFrameDecEnum::ADR_LOCAL:
        if (frame.getAddrTXLocale() != module->getLocalAdr()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyroframes bad local address") << "bad local address";
            return false;
        }
        return true;
    case MyFrameDecEnum::ADR_ABSOLUTE:
        if (frame.getAddrTXAbsolue() != module->getAbsoluteAdr()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyroframes bad absolute address")
                << "bad absolute address" << module->getAbsoluteAdr() << frame.getAddrTXAbsolue();
            return false;
        }
        return true;
    case MyFrameDecEnum::ADR_NONE:
        return false;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyroframes bad address format") << "bad address format";
        return false;
    }
}

bool MyXfyroFrames::isToModule(const MyFrameDec& frame, const QBaseModule* module)
{
    if (!module)
        return false;
    switch (frame.getAddressFormat()) {
    case MyFrameDecEnum::ADR_LOCAL:
        return frame.getAddrRXLocale() == module->getLocalAdr();
    case MyFrameDecEnum::ADR_ABSOLUTE:
        return frame.getAddrRXAbsolue() == module->getAbsoluteAdr();
    default:
        return false;
    }
}
