#pragma once

#include "core/com/myframedec.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class MyLuxa02Module;
class MyTreatComPc;
class QDmxIo;

namespace Ui {
class MyLuxa02TestDialog;
}

// A raw test console of the DMX interface module (XLUXA02) built for one of
// its DMX items: each button sends one CODMX frame of the module's command
// set ("Configure" one frame per item), and every frame the module sends back
// is listed as its command name and its data in hexadecimal.
class MyLuxa02TestDialog : public QDialog
{
    Q_OBJECT

public:
    MyLuxa02TestDialog(QDmxIo* item, MyTreatComPc* taskManager, QWidget* parent = nullptr);
    ~MyLuxa02TestDialog() override;

    // The configuration frames of the module's items; empty for a null
    // module or when an item's type cannot be configured.
    static QList<QSharedPointer<MyFrameDec>> getFrameList(MyLuxa02Module* module);
    // What the next frame carrying the sequence counter carries.
    quint8 getCounter() const { return m_counter; }

public slots:
    void dmxTestFrameReceived(MyFrameDec myFrame);
    void dmxTestTimeout(MyFrameDec myFrame);
    void connectionChanged(bool connected);

private slots:
    void on_pushButton_3_clicked();
    void on_pushButton_2_clicked();
    void on_pbStartDim_pressed();
    void on_pbStartDim_released();
    void on_pbStartDim_clicked();
    void on_pbReadStatus_clicked();
    void on_pbColorCycle_clicked();
    void on_pbStopCycle_clicked();
    void on_pbSynchro_clicked();
    void on_pbReadConfig_clicked();
    void on_pbFastconfig_clicked();

private:
    // The counter's value, then it moves on (255 wraps to 0).
    quint8 nextCounter();
    quint8 channelMask() const;
    quint8 itemAddress() const;
    // One CODMX frame to the item's module, acknowledgement asked; retried
    // every interval ticks of 50 ms. False when the task manager refused it.
    bool sendDmx(const QByteArray& data, qint32 interval = 0);
    // A failure, in red in the frame list.
    void tell(const QString& text);
    QString moduleText() const;

    Ui::MyLuxa02TestDialog* ui;
    QDmxIo* m_item;
    MyTreatComPc* m_taskManager;
    quint8 m_counter = 0;
};
