/*
 * Sends a module its reset command and turns the outcome into one of two signals. reboot starts
 * the job; a send failure, a refusal or a COACKN reply settles it, and other replies are passed
 * over.
 */
#include "core/lcd/myvokenrebooter.h"

MyVokenRebooter::MyVokenRebooter(QObject* parent, MyTreatComPc& treatComPc)
    : MyBaseComTask(parent, treatComPc)
{
}

MyTreatComPc::ComError MyVokenRebooter::reboot(unsigned int const& moduleAddress)
{
    return sendTaskFrame(moduleAddress, MyFrameDecEnum::CORESETSOFT, MyFrameDecEnum::guardWord(), 1,
                         MyFrameDecEnum::COACKN);
}

void MyVokenRebooter::cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame)
{
    if (takeOwnFailure(frame))
        emit failed(errorText(error));
}

void MyVokenRebooter::cb_com_newFrameReceived(MyFrameDec frame)
{
    if (!isOwnReply(frame))
        return;
    logReply("Rx reply", frame);
    QString refusal;
    if (takeRefusal(frame, refusal)) {
        emit failed(refusal);
        return;
    }
    if (frame.getCommand() != MyFrameDecEnum::COACKN)
        return;
    // The job ends before the signal because a directly connected slot runs inside emit and may
    // call reboot again.
    endJob();
    emit success();
}
