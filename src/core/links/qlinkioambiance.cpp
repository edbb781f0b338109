/*
 * Links one of three input kinds (I/O, clock, periodic object) to a scene. Each kind has its own
 * pointer, and m_inputKind tells which one counts; the input getters return null for the other
 * kinds. The building constructors store the ends first and then call startSceneLink, which reads
 * m_scene and decides validity. Duplicating works within one kind: the overload checks its own
 * pointer and then calls the matching copy constructor.
 */
#include "core/links/qlinkioambiance.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/objects/qambscene.h"

#include <QDebug>

QLinkIoAmbiance::QLinkIoAmbiance(MyObxManager* project, QBaseIo* input, QAmbScene* scene)
    : QBaseLink(project)
    , m_inputKind(InputIo)
    , m_scene(scene)
    , m_input(input)
{
    // The fallback LinkObjIo just fills the argument when input is null; startSceneLink then
    // refuses the link before using it.
    startSceneLink(input, input ? objectKindOfIo(input) : LinkObjIo);
    // Validity is tested first because a refused link may have a null input, which must not be
    // dereferenced.
    if (isValid() && input->getQBaseIoType() == QBaseIoDefs::TypeGestureIo)
        setGesture(MyZvEnum::GestureUp);
}

QLinkIoAmbiance::QLinkIoAmbiance(MyObxManager* project, QPeriodicObj* input, QAmbScene* scene)
    : QBaseLink(project)
    , m_inputKind(InputPeriodic)
    , m_scene(scene)
    , m_inputPeriodic(input)
{
    startSceneLink(input, LinkObjPeriodic);
}

QLinkIoAmbiance::QLinkIoAmbiance(MyObxManager* project, QHorlObj* input, QAmbScene* scene)
    : QBaseLink(project)
    , m_inputKind(InputClock)
    , m_scene(scene)
    , m_inputClock(input)
{
    startSceneLink(input, LinkObjClock);
}

// The kind is taken from the source, not from the type of the input given, so the source must
// already have an I/O input. Copying a clock link this way would keep InputClock, and getInput()
// would return null despite the new I/O. The same rule holds for the other two copy constructors.
QLinkIoAmbiance::QLinkIoAmbiance(const QLinkIoAmbiance& other, QBaseIo* input, QAmbScene* scene)
    : QBaseLink(other)
    , m_inputKind(other.m_inputKind)
    , m_scene(scene ? scene : other.m_scene)
    , m_input(input ? input : other.m_input)
{
}

QLinkIoAmbiance::QLinkIoAmbiance(const QLinkIoAmbiance& other, QPeriodicObj* input, QAmbScene* scene)
    : QBaseLink(other)
    , m_inputKind(other.m_inputKind)
    , m_scene(scene ? scene : other.m_scene)
    , m_inputPeriodic(input ? input : other.m_inputPeriodic)
{
}

QLinkIoAmbiance::QLinkIoAmbiance(const QLinkIoAmbiance& other, QHorlObj* input, QAmbScene* scene)
    : QBaseLink(other)
    , m_inputKind(other.m_inputKind)
    , m_scene(scene ? scene : other.m_scene)
    , m_inputClock(input ? input : other.m_inputClock)
{
}

void QLinkIoAmbiance::startSceneLink(bool inputGiven, qint32 inputKind)
{
    // Stays false until both ends are checked and the action is set, so the early return leaves an
    // invalid link.
    m_valid = false;
    if (!inputGiven || !m_scene) {
        refuse(QStringLiteral("QLinkIoAmbiance: link built without its input or its scene, refused"));
        return;
    }
    m_inputObjectType = inputKind;
    m_outputObjectType = LinkObjScene;
    setAction(QBaseLinkDefs::CMDSETAMBIANCE);
    m_valid = true;
}

int QLinkIoAmbiance::validateObjectType(int value, bool* ok)
{
    // The unsigned cast lets one comparison cover both bounds: -1 becomes 4294967295 and fails the
    // upper limit.
    const bool valid = quint32(value) <= quint32(LinkObjCloudNotif);
    if (ok)
        *ok = valid;
    return valid ? value : int(LinkObjNone);
}

QBaseLink* QLinkIoAmbiance::duplicateLink(QBaseIo* input) const
{
    // Tests the link's current input, not the argument: a null argument passes and the copy keeps
    // the present I/O.
    if (!m_input) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkioambiance Unhandled output") << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoAmbiance(*this, input, m_scene);
}

QBaseLink* QLinkIoAmbiance::duplicateLink(QHorlObj* input) const
{
    if (!m_inputClock) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkioambiance Unhandled output") << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoAmbiance(*this, input, m_scene);
}

QBaseLink* QLinkIoAmbiance::duplicateLink(QPeriodicObj* input) const
{
    if (!m_inputPeriodic) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkioambiance Unhandled output") << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoAmbiance(*this, input, m_scene);
}

void QLinkIoAmbiance::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (isIoReplaceable(oldIo, newIo) && m_input == oldIo)
        m_input = newIo;
}

int QLinkIoAmbiance::zv2_getInputType() const
{
    switch (m_inputKind) {
    case InputPeriodic:
        return Zv2EndPeriodic;
    case InputIo:
        return Zv2EndIo;
    case InputClock:
        return Zv2EndClock;
    default:
        return Zv2EndNone;
    }
}

QString QLinkIoAmbiance::getNodeIcon(bool withStatus) const
{
    return m_scene ? m_scene->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

QBaseIo* QLinkIoAmbiance::getInput() const
{
    return m_inputKind == InputIo ? m_input : nullptr;
}

QHorlObj* QLinkIoAmbiance::getInputHorloge() const
{
    return m_inputKind == InputClock ? m_inputClock : nullptr;
}

QPeriodicObj* QLinkIoAmbiance::getInputPeriodic() const
{
    return m_inputKind == InputPeriodic ? m_inputPeriodic : nullptr;
}

QString QLinkIoAmbiance::getInputLinkText() const
{
    return keyOrGestureText(m_input, "QLinkIoMemo", "QLinkIoTemperatureZone");
}
