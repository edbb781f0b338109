/*
 * Connects an input I/O to a user variable, with the starting command chosen from the variable's
 * type. The constructor hands both ends, their kinds and that command to the base's startLink, and
 * reads the input again only once the link is accepted. Duplication goes through the copy
 * constructor, which takes the new input and keeps the variable, so several inputs can drive the
 * same one.
 */
#include "core/links/qlinkiovariable.h"

#include "core/foundation/mylogrepeats.h"
#include "core/objects/qvarobj.h"

#include <QDebug>

QlinkIoVariable::QlinkIoVariable(MyObxManager* project, QBaseIo* input, QVarObj* output)
    : QBaseLink(project)
    , m_input(input)
    , m_output(output)
{
    QBaseLinkDefs::EnumCommand command = QBaseLinkDefs::CMDNOACTION;
    // A null output counts as boolean here, so the default branch, which writes through output,
    // runs only with a real variable. The null is then reported to startLink as an end not given.
    switch (output ? int(output->getTypeofVariable()) : int(QVarObj::VarBoolean)) {
    case QVarObj::VarBoolean:
        command = QBaseLinkDefs::CMDONOFF;
        break;
    case QVarObj::VarNumeric:
        command = QBaseLinkDefs::CMDINC;
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkiovariable [WARNING] type of variable not")
            << "[WARNING] type of variable not initialize -> set VARBOOL ";
        // This changes the variable itself, not just the link: the next link built to it takes the
        // VarBoolean case.
        output->setTypeofVariable(QVarObj::VarBoolean);
        break;
    }
    if (!startLink("QlinkIoVariable", input && output, input ? objectKindOfIo(input) : LinkObjNone, LinkObjVariable,
                   command))
        return;
    if (input->getQBaseIoType() == QBaseIoDefs::TypeGestureIo)
        setGesture(MyZvEnum::GestureUp);
}

QlinkIoVariable::QlinkIoVariable(const QlinkIoVariable& other, QBaseIo* input, QVarObj* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_output(output ? output : other.m_output)
{
}

QBaseLink* QlinkIoVariable::duplicateLink(QBaseIo* input) const
{
    return new QlinkIoVariable(*this, input, nullptr);
}

QBaseLink* QlinkIoVariable::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QlinkIoVariable::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QlinkIoVariable::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    // Only the input is compared, so a variable standing as the output is not replaced here.
    if (isIoReplaceable(oldIo, newIo) && m_input == oldIo)
        m_input = newIo;
}

QString QlinkIoVariable::getNodeIcon(bool withStatus) const
{
    return m_output ? m_output->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

QBaseIo* QlinkIoVariable::getOutputIo() const
{
    return m_output;
}

QString QlinkIoVariable::getInputLinkText() const
{
    return keyOrGestureText(m_input, "QlinkIoVariable", "QlinkIoVariable");
}
