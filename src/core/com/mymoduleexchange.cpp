/*
 * Sends one request to a module through the task manager, with the awaited reply set by retryFor
 * and the acknowledge mode by ackModeFor.
 */
#include "core/com/mymoduleexchange.h"

#include "core/com/myframedec.h"

namespace MyModuleExchange {

MyFrameDecEnum::HDR_AckMode ackModeFor(MyFrameDecEnum::HDR_Command command)
{
    return command == MyFrameDecEnum::COFRAMECOPY ? MyFrameDecEnum::ACK_NONE : MyFrameDecEnum::ACK_REQUESTED;
}

MyTreatComPc::retryParams retryFor(MyFrameDecEnum::HDR_Command reply)
{
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    // Replaces the default list instead of adding to it, so this is the one reply awaited; the
    // other retry values keep their defaults.
    params.expectedReplies = {{reply, 0, 0}};
    return params;
}

MyTreatComPc::ComError send(MyTreatComPc* taskManager, MyFrameDecEnum::HDR_Command command,
                            const QBaseModule* module, const QByteArray& data, MyFrameDecEnum::HDR_Command reply)
{
    if (!taskManager || !module)
        return MyTreatComPc::ComFailure;
    MyFrameDec frame;
    return taskManager->SendCmdToModule(command, module, data, retryFor(reply), frame, ackModeFor(command));
}

QByteArray meterResetGuardWord()
{
    return QByteArrayLiteral("RAZCP");
}

} // namespace MyModuleExchange
