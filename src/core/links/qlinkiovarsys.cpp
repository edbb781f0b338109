/*
 * Connects an input I/O to a system variable, always starting with CMDONOFF. The constructor
 * checks both ends before it records their kinds and the command, and duplicateLink copies those
 * settings through the copy constructor while it changes the input.
 */
#include "core/links/qlinkiovarsys.h"

#include "core/objects/qvarsysobj.h"

QLinkIoVarSys::QLinkIoVarSys(MyObxManager* project, QBaseIo* input, QVarSysObj* output)
    : QBaseLink(project)
    , m_input(input)
    , m_output(output)
{
    // Invalid until the last line of the constructor, so the early return leaves a refused link
    // invalid.
    m_valid = false;
    if (!input || !output) {
        refuse(QStringLiteral("QLinkIoVarSys: link built without its input or its system variable, refused"));
        return;
    }
    m_inputObjectType = objectKindOfIo(input);
    m_outputObjectType = LinkObjVarSys;
    // A plain command: the type of action stays as the base left it.
    setAction(QBaseLinkDefs::CMDONOFF);
    m_valid = true;
}

QLinkIoVarSys::QLinkIoVarSys(const QLinkIoVarSys& other, QBaseIo* input, QVarSysObj* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_output(output ? output : other.m_output)
{
}

QBaseLink* QLinkIoVarSys::duplicateLink(QBaseIo* input) const
{
    return new QLinkIoVarSys(*this, input, m_output);
}

QBaseLink* QLinkIoVarSys::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkIoVarSys::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkIoVarSys::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (isIoReplaceable(oldIo, newIo) && m_input == oldIo)
        m_input = newIo;
}

QString QLinkIoVarSys::getNodeIcon(bool withStatus) const
{
    // A refused link can have a null output, and then shows the base's icon.
    return m_output ? m_output->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

QBaseIo* QLinkIoVarSys::getOutputIo() const
{
    return m_output;
}
