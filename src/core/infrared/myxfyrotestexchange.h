#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QByteArray>
#include <QObject>

class MyCodeIrClass;
class MyObxManager;
class QFyroModule;

// Playing one infrared code on the emitter to test it: the task manager
// first writes an infrared memory image into the module, then COIRACTION
// names the output and the slot of the code in that image. A write or a play
// that fails (refused, unanswered, connection lost) ends the test at once
// with failed().
class MyXfyroTestExchange : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 PlayCommandByte = 0x23;
    static constexpr qint32 PlayRetryInterval = 30;
    static constexpr quint8 PlayRetryCount = 2;
    // The slot of the only code of a temporary image.
    static constexpr quint8 TemporarySlot = 1;

    MyXfyroTestExchange(QFyroModule* module, MyTreatComPc* taskManager, QObject* parent = nullptr);
    ~MyXfyroTestExchange() override;

    // The image a test writes and the slot it then plays: after a code was
    // added in the dialog, a temporary image of this code alone (slot 1);
    // otherwise the project's full image and the code's 16-bit table offset.
    static QByteArray imageFor(const QFyroModule* module, const MyObxManager* project, const MyCodeIrClass& code,
                               quint8 output, bool codesAdded, quint16& slot);
    // Data of the play command.
    static QByteArray playData(quint8 sequence, quint8 output, quint16 slot);

    // Writes the image, then plays the slot on the output.
    MyTreatComPc::ComError start(const QByteArray& image, quint8 output, quint16 slot);

    quint8 getSequenceNumber() const { return m_sequence; }
    void setSequenceNumber(quint8 sequence) { m_sequence = sequence; }
    quint8 getTestOutput() const { return m_testOutput; }
    quint16 getTestSlot() const { return m_testSlot; }
    bool isWaitingWrite() const { return m_waitingWrite; }
    bool isWaitingPlay() const { return m_waitingPlay; }

public slots:
    void cb_UpdateTaskWriteIr(MyTreatComPc::returnOfTaskStatus taskStatus);
    void testCode(quint8 output, quint16 slot);
    void cb_TestCodeManager(MyFrameDec myFrame);
    void cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_connectionChanged(bool connected);

signals:
    // The status-bar line of a running test.
    void statusMessage(QString text);
    // The module acknowledged the play command.
    void played();
    // The test ended without playing: why, naming the module.
    void failed(QString text);

private:
    QString moduleText() const;
    // Ends the test: the status line is cleared, then failed() is emitted.
    void fail(const QString& text);
    void disconnectManager();

    QFyroModule* m_module = nullptr;
    MyTreatComPc* m_taskManager = nullptr;
    quint8 m_sequence = 0;
    quint8 m_testOutput = 0;
    quint16 m_testSlot = 0;
    bool m_waitingWrite = false;
    bool m_waitingPlay = false;
    bool m_connectionLost = false;
    MyFrameDec m_playFrame;
};
