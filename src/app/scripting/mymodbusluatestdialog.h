#pragma once

#include "core/scripting/myluaengine.h"
#include "core/scripting/mymodbusmodel.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

namespace Ui {
class MyModBusLuaTestDialog;
}

class MyModBusValueModel;

// Tries out the read or the send script of one device register without a
// device: typed register words in, device value out, or the other way round.
// The caller's constants are held by reference and must outlive the dialog.
class MyModBusLuaTestDialog : public QDialog
{
    Q_OBJECT

public:
    // sendDirection: true starts on the send script, false on the read script.
    MyModBusLuaTestDialog(const QString& registerName, const QString& helpText, QList<MyModBusModel>& modbusRegs,
                          QString readScript, QString sendScript, bool sendDirection,
                          const QMap<int, QString>& constants, QWidget* parent);
    ~MyModBusLuaTestDialog() override;

    // The time a test run may take; past it the run is ended.
    void setTestTimeLimitMs(int milliseconds) { m_testTimeLimitMs = milliseconds; }
    // Closing ends a test run that is still going.
    void done(int result) override;

public slots:
    // Shows the engine's text in the error dialog until the user closes it.
    void testError(MyLuaEngine::ScriptError code, QString desc);

private slots:
    void on_testButton_clicked();
    void on_radioButtonInput_toggled(bool checked);
    void on_radioButtonOutput_toggled(bool checked);
    void cb_myModbusRegLineEdit_valueChanged(uint value);
    void cb_myZvRegLineEdit_textChanged(const QString& text);

private:
    void addValueRow(const MyModBusModel& reg, const QString& description, int modelIdx, int extIdx);
    void checkFormValidity();
    bool addSendArgument(MyLuaEngine& engine);
    QString resultText(const QList<QVariant>& values, bool send) const;
    void showError(const QString& text);
    void showTestResult(const QList<QVariant>& values);
    void stopTest();

    Ui::MyModBusLuaTestDialog* ui;
    QList<MyModBusValueModel*> m_valueModels;
    QString m_helpText;
    QString m_readScript;
    QString m_sendScript;
    const QMap<int, QString>& m_constants;
    // The running test: its engine (a child) and its direction.
    MyLuaEngine* m_testEngine = nullptr;
    bool m_testSend = false;
    int m_testTimeLimitMs = MyLuaEngine::DefaultTimeLimitMs;
};
