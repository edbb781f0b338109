/*
 * Builds voice settings as a value and scenes inside a project, so that a test can set up its data
 * in one call each.
 */
#include "testvoiceassistant.h"

#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/project/myobxmanager.h"

namespace TestVoiceAssistant {

MyParamVoiceControl voiceParam(bool use, MyZvEnum::VoiceAssistType kind, const QString& name)
{
    MyParamVoiceControl param;
    param.setUseVoiceControl(use);
    param.setVoiceAssistantType(kind);
    param.setFriendlyName(name);
    return param;
}

QAmbScene* addScene(MyObxManager& project, const QString& name, int offset)
{
    // Later calls find the group made here and add to it, so the scenes keep the order of the
    // calls.
    if (project.getAmbGroupList().isEmpty()) {
        auto* group = new QAmbGroupObj();
        group->setName(QStringLiteral("Living"));
        project.getAmbGroupList().append(group);
    }
    QAmbGroupObj* group = project.getAmbGroupList().first();
    auto* scene = new QAmbScene(group);
    scene->setName(name);
    // The offset is stored as given: the caller picks a different one for each scene.
    scene->setZv2Offset(offset);
    group->appendScene(scene);
    return scene;
}

} // namespace TestVoiceAssistant
