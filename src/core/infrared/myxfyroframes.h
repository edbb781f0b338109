#pragma once

class MyFrameDec;
class QBaseModule;

// What the infrared emitter dialog keeps of the frames the task manager
// passes on: only those the module itself sent.
namespace MyXfyroFrames {

// By the frame's address format: a local address must be the module's, an
// absolute address the module's (each mismatch logged), a frame without
// address is dropped silently and any other format is logged.
bool isFromModule(const MyFrameDec& frame, const QBaseModule* module);
// A frame sent to the module, by its receiver address; quiet.
bool isToModule(const MyFrameDec& frame, const QBaseModule* module);

} // namespace MyXfyroFrames
