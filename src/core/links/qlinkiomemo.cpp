/*
 * Links an I/O to a memo and chooses the starting command from the memo type, refined for some
 * memos by the input type. Construction stores both ends, lets startLink accept or refuse them,
 * and then gives gesture inputs a default gesture. Text about DMX channels is taken from the
 * memo's first item.
 */
#include "core/links/qlinkiomemo.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/objects/qmemoobj.h"

#include <QDebug>

QLinkIoMemo::QLinkIoMemo(MyObxManager* project, QBaseIo* input, QMemoObj* output)
    : QBaseLink(project)
    , m_input(input)
    , m_output(output)
{
    // A refused link may have a null input, so the return is needed before the input type is read
    // below.
    if (!startLink("QLinkIoMemo", input && output, LinkObjIo, LinkObjMemo,
                   input && output ? defaultCommand(*input, *output) : QBaseLinkDefs::CMDNOACTION))
        return;
    if (input->getQBaseIoType() == QBaseIoDefs::TypeGestureIo)
        setGesture(MyZvEnum::GestureUp);
}

QLinkIoMemo::QLinkIoMemo(const QLinkIoMemo& other, QBaseIo* input, QMemoObj* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_output(output ? output : other.m_output)
{
}

QBaseLinkDefs::EnumCommand QLinkIoMemo::defaultCommand(const QBaseIo& input, const QMemoObj& output)
{
    const int in = input.getQBaseIoType();
    const bool textInput = in == QBaseIoDefs::TypeStringInputIo;
    const bool motion = in == QBaseIoDefs::TypeMovIo;
    // The input is looked at just where it changes the result. A gesture input gives CMDFCTDIM on
    // a MemoDimmer, as a push would, but CMDTEMPOVAL on a MemoRgbw; a text input gives CMDONOFF on
    // the dimmer.
    switch (output.getMemoType()) {
    case QMemoObj::MemoMixed:
    case QMemoObj::MemoColorLed:
        return QBaseLinkDefs::CMDONOFF;
    case QMemoObj::MemoShutter:
        return textInput || motion ? QBaseLinkDefs::CMDNEPOUP : QBaseLinkDefs::CMDNEPOFCT;
    case QMemoObj::MemoDimmer:
    case QMemoObj::MemoDali:
    case QMemoObj::MemoXbvok:
        if (textInput)
            return QBaseLinkDefs::CMDONOFF;
        return motion ? QBaseLinkDefs::CMDON : QBaseLinkDefs::CMDFCTDIM;
    case QMemoObj::MemoSound:
        return QBaseLinkDefs::CMDSNDOFF;
    case QMemoObj::MemoXhumo:
    case QMemoObj::MemoFan:
        return QBaseLinkDefs::CMDOFF;
    case QMemoObj::MemoDmx:
        if (textInput)
            return QBaseLinkDefs::CMDDMXONOFF;
        return motion ? QBaseLinkDefs::CMDDMXON : QBaseLinkDefs::CMDDMXFCTDIM;
    case QMemoObj::MemoVideo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QMemoObj::MemoRgbw:
        // A text input has no test of its own here and ends at CMDDMXONOFF, the same result as for
        // MemoDmx.
        if (motion)
            return QBaseLinkDefs::CMDDMXON;
        if (in == QBaseIoDefs::TypeAccessCtrlIo || in == QBaseIoDefs::TypeGestureIo
            || in == QBaseIoDefs::TypeInputTriggerIo)
            return QBaseLinkDefs::CMDTEMPOVAL;
        return QBaseLinkDefs::CMDDMXONOFF;
    // Memo types without a case start with CMDON, not with CMDNOACTION as unlisted outputs do in
    // QLinkIoIo.
    default:
        return QBaseLinkDefs::CMDON;
    }
}

QBaseLink* QLinkIoMemo::duplicateLink(QBaseIo* input) const
{
    return new QLinkIoMemo(*this, input, nullptr);
}

QBaseLink* QLinkIoMemo::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkIoMemo::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkIoMemo::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    // Compares the link's input alone; the I/Os held inside the memo are not touched here.
    if (isIoReplaceable(oldIo, newIo) && m_input == oldIo)
        m_input = newIo;
}

QString QLinkIoMemo::getNodeIcon(bool withStatus) const
{
    return m_output ? m_output->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

QString QLinkIoMemo::getInputLinkText() const
{
    return keyOrGestureText(m_input, "QLinkIoMemo", "QLinkIoTemperatureZone");
}

QString QLinkIoMemo::getDmxChannelMaskText() const
{
    if (!m_output) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkiomemo output memo = nullptr") << "output memo = nullptr";
        return QString();
    }
    // The first item stands for the whole memo: the mask text comes from it even if later items
    // differ. When there is none, the text is empty.
    const QBaseIo* first = m_output->getItem(0);
    if (!first) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkiomemo 1st memo output is null") << "1st memo output is null";
        return QString();
    }
    return dmxChannelMaskTextOf(first);
}
