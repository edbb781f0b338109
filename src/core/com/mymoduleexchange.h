#pragma once

#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"

#include <QByteArray>

class QBaseModule;

// How the module dialogs send a request to a module of the installation
// through the task manager of its master: one request at a time, resent as
// the task manager's defaults say, awaiting one reply command whose check
// bytes are not compared. Every request wants an acknowledge except a frame
// copy, which carries a whole frame for a module behind the addressed one.
namespace MyModuleExchange {

MyFrameDecEnum::HDR_AckMode ackModeFor(MyFrameDecEnum::HDR_Command command);
MyTreatComPc::retryParams retryFor(MyFrameDecEnum::HDR_Command reply);
// ComSuccess once the request left; a missing task manager or module is an error.
MyTreatComPc::ComError send(MyTreatComPc* taskManager, MyFrameDecEnum::HDR_Command command,
                            const QBaseModule* module, const QByteArray& data, MyFrameDecEnum::HDR_Command reply);

// The five letters an energy meter wants in a counter reset record.
QByteArray meterResetGuardWord();

} // namespace MyModuleExchange
