#pragma once

#include "core/lcd/myfontmanager.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QWidget>

class MyTreatComPc;
class MyVokenChecksumChecker;
class MyVokenDataWriter;
class MyVokenEraser;
class MyVokenRebooter;
class QBaseModule;
class QLabel;
class Ui_MyVokenFontChecker;

// The "Fonts" tool of the LCD push-button designers: for one module, checks,
// writes or erases one of its three fonts in its flash, or reboots it. One
// job at a time; the status line below the controls tells how it went.
class MyVokenFontCheckerWidget : public QWidget
{
    Q_OBJECT

public:
    // Disabled when the task manager is missing or not connected.
    MyVokenFontCheckerWidget(QWidget* parent, MyTreatComPc* treatComPc, QBaseModule* module,
                             MyFontManager::FontCodePage fontCodePage);
    ~MyVokenFontCheckerWidget() override;

    // The radios, "Check", "Erase" and "Flash"; "Reboot" stays enabled.
    void enableGrid(bool enable);

public slots:
    void cb_fontChecker_checksumMatch(bool isMatching);
    void cb_vokenWriter_success();
    void cb_vokenEraser_success();
    void cb_fontOps_info(QString error, bool isError);

private slots:
    void on_radLittle_toggled(bool checked);
    void on_radMedium_toggled(bool checked);
    void on_radBig_toggled(bool checked);
    void on_pbChecksum_clicked();
    void on_pbFlash_clicked();
    void on_pbErase_clicked();
    void on_pbReboot_clicked();
    void cb_vokenRebooter_success();
    void cb_vokenRebooter_failed(QString reason);

private:
    QLabel* sizeLabel() const;
    // A task that refused to start: released, its error shown unless it has
    // shown one itself, the controls enabled again.
    template <class Task>
    void startFailed(Task*& task, int result);
    // Ends the running job without waiting for it: the module restarts.
    void stopJob();
    void releaseRebooter();

    Ui_MyVokenFontChecker* ui;
    MyTreatComPc* m_treatComPc = nullptr;
    MyVokenChecksumChecker* m_checker = nullptr;
    MyVokenEraser* m_eraser = nullptr;
    MyVokenDataWriter* m_writer = nullptr;
    QBaseModule* m_module = nullptr;
    MyFontManager::FontCodePage m_fontCodePage = MyFontManager::CodePageNone;
    MyFontManager::FontSize m_fontSize = MyFontManager::FontLittle;
    // Ascending addresses, so an erase job always runs in the same order.
    QMap<unsigned int, unsigned int> m_sectorList;
    QMap<unsigned int, unsigned int>::const_iterator m_sectorPosition;
    QByteArray m_fontData;
    bool m_lastInfoIsError = false;
    MyVokenRebooter* m_rebooter = nullptr;
};
