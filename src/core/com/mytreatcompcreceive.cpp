// The receiving half of the task manager: the session's queue, received
// frames, status pushes and module announcements.

#include "core/com/mytreatcompc.h"

#include "core/com/mymulticastgroup.h"
#include "core/com/myqtclasscodec.h"
#include "core/com/myrxframe.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"

#include <QDataStream>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

void MyTreatComPc::cb_xjervport_newFrame(MyZvFtdi* port)
{
    if (!port)
        return;
    m_rxPort = port;
    // One slice per turn of the event loop: what is left waits for the next
    // turn, so the window keeps answering whatever the master sends.
    const MyLogRepeats read;
    QElapsedTimer slice;
    slice.start();
    int handled = 0;
    while (port->countFrame() > 0) {
        if (handled >= RxSliceMaxItems || (handled > 0 && slice.elapsed() >= RxSliceBudgetMs)) {
            m_rxSliceTimer->start();
            return;
        }
        ++handled;
        const MyRxFrame item = port->getNextFrame();
        switch (item.getType()) {
        case MyRxFrame::RxFrameZv: {
            dataLog(item.getDataConst());
            const MyFrameDec frame(item.getDataConst(), MyFrameDecEnum::FORMAT_STX_HEX_ETX);
            if (!frame.isValid()) {
                MY_LOG_REPEATS(QtWarningMsg, "undecoded frame", QStringLiteral("Unable to decode frame. abort"));
                break;
            }
            const quint64 outer = m_currentItemNumber;
            m_currentItemNumber = item.getNumber();
            treatNewFrame(frame);
            m_currentItemNumber = outer;
            break;
        }
        case MyRxFrame::RxFrameQtClass:
            dataLog(item.getDataConst());
            treatStatusItem(item.getDataConst());
            break;
        case MyRxFrame::RxFrameInfo:
            break;
        default:
            MY_LOG_REPEATS(QtDebugMsg, "unhandled item",
                           QStringLiteral("Unhandled MyRxFrame type %1").arg(int(item.getType())));
            break;
        }
    }
}

void MyTreatComPc::treatStatusItem(const QByteArray& bytes)
{
    const MyQtClassCodec codec(bytes, MyQtClassCodec::FormatDataStream);
    if (!codec.isValid()) {
        MY_LOG_REPEATS(QtDebugMsg, "unreadable object", QStringLiteral("Unreadable serialised object, dropped"));
        return;
    }
    if (codec.getSendClassName() != QLatin1String(MyStatusData::metatypeName()))
        return;
    MyStatusData status;
    QDataStream in(codec.getData());
    in >> status;
    // The record ends the item: bytes after it mean the push was not read as sent.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        MY_LOG_REPEATS(QtDebugMsg, "unreadable push", QStringLiteral("Unreadable MyStatusData, dropped"));
        return;
    }
    // Another master's modules are not the project's.
    if (!identityAllows(MyFrameDecEnum::CONONE))
        return;
    if (m_linkedObx)
        m_linkedObx->cb_moduleStatusUpDate(status, false);
}

void MyTreatComPc::treatNewFrame(const MyFrameDec& frame)
{
    sendAcknowledge(frame);
    const bool answer = receiveAcknowledge(frame);
    // Only answers say that the master is alive: pushes and frames of its own do not.
    if (answer || isAnswerCommand(frame.getCommand()))
        masterAnswered();
    // Until the master said it is this one, only its identity reaches anyone.
    if (!identityAllows(MyFrameDecEnum::CONONE) && frame.getCommand() != MyFrameDecEnum::COANSMASTERID
        && frame.getCommand() != MyFrameDecEnum::COACKN)
        return;
    emit transfertFrame(frame);
    if (answer) {
        if (m_currentSubTask != SubTaskNone)
            cb_treatSubTaskFrame(frame);
        else
            emit newFrameReceived(frame);
    }
    if (!dropFrame(frame.getCommand()))
        decodeNewFrame(frame);
}

bool MyTreatComPc::dropFrame(MyFrameDecEnum::HDR_Command command) const
{
    Q_UNUSED(command)
    return false;
}

void MyTreatComPc::decodeNewFrame(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    switch (frame.getCommand()) {
    case MyFrameDecEnum::CODEBUGFRAME:
        if (!data.isEmpty() && data.at(0) == 'T') {
            if (data.size() >= 2)
                qDebug().noquote() << QString::fromLatin1(data.mid(1));
        } else if (!data.isEmpty()) {
            qDebug().noquote() << "dbg" << QString::fromLatin1(data.toHex(' '));
        }
        break;
    case MyFrameDecEnum::COFRAMECOPY: {
        // A gateway forwards the frame without its sum.
        QByteArray raw = data;
        raw.append(char(MyFrameDec::computeChecksum(raw)));
        const MyFrameDec inner(raw, MyFrameDecEnum::FORMAT_RAW);
        if (!inner.isValid()) {
            qDebug().noquote() << "Unable to decode the framecopy";
            break;
        }
        emit transfertFrame(inner);
        decodeNewFrame(inner);
        break;
    }
    case MyFrameDecEnum::COGIVENBRMOD:
        if (data.size() < 2) {
            qDebug().noquote() << MyFrameDecEnum::getCommandName(frame.getCommand()) + QStringLiteral(" bad data");
            emitError(ComTaskDataLength, frame);
        }
        break;
    case MyFrameDecEnum::COSENDTASK:
        if (data.isEmpty())
            qDebug().noquote() << MyFrameDecEnum::getCommandName(frame.getCommand())
                    + QStringLiteral(" Incomplete frame");
        break;
    default:
        break;
    }
}

void MyTreatComPc::cb_multicastgroup_newFrame(MyMulticastFrame frame, QHostAddress senderIp)
{
    if (!m_linkedObx || frame.getType() != MyMulticastFrame::TypeUpdateStatus)
        return;
    QBaseModule* module = m_linkedObx->getModuleFromAddress(frame.getAbsSender());
    if (!module || !module->isBaseIpModule())
        return;
    auto* ipModule = dynamic_cast<MyBaseIpModule*>(module);
    if (!ipModule)
        return;
    const QByteArray& data = frame.getData();
    if (data.isEmpty() || data.size() > MaxAnnouncementLength) {
        qDebug().noquote() << "Announcement of" << module->getAbsoluteAdrInString(true) << "without data or too long, ignored";
        return;
    }
    // Anyone on the network can send to the group: a module whose address is
    // known is believed only from that address.
    // (A module's address starts as the unspecified address until it is learnt.)
    const QHostAddress known = ipModule->getCurrentIp().ip();
    const bool addressKnown = !known.isNull() && known != QHostAddress(QHostAddress::AnyIPv4)
        && known != QHostAddress(QHostAddress::AnyIPv6);
    if (addressKnown && !known.isEqual(senderIp, QHostAddress::ConvertV4MappedToIPv4)) {
        qDebug().noquote() << "Announcement of" << module->getAbsoluteAdrInString(true) << "from"
                           << senderIp.toString() << "ignored, the module is at" << known.toString();
        return;
    }
    ipModule->setUpdateStatus(data);
}

void MyTreatComPc::cb_timer10s_timeout()
{
    m_multicastGroup->joinGroup(true, false);
}
