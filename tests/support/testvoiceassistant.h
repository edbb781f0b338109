#pragma once

#include "core/foundation/myzvenum.h"
#include "core/params/myparamvoicecontrol.h"

#include <QString>

class MyObxManager;
class QAmbScene;

// Voice-assistant settings and scenes for the voice-assistant tests.
namespace TestVoiceAssistant {

MyParamVoiceControl voiceParam(bool use, MyZvEnum::VoiceAssistType kind, const QString& name);
// A named scene in the project's first scene group (a group "Living" is made
// when there is none). Scenes are told apart by their table offset, as in a
// saved project.
QAmbScene* addScene(MyObxManager& project, const QString& name, int offset);

} // namespace TestVoiceAssistant
