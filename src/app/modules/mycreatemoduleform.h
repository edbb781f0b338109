#pragma once

#include "core/modules/qbasemoduledefs.h"

#include <QDialog>

class MyBaseJervNgModule;
class MyObxManager;
class QVersionNumber;
class Ui_MyCreateModuleForm;

// Asks the serial and the parent master of a module added by hand without
// hardware. Changes nothing: the caller reads the answers after an accepted run.
class MyCreateModuleForm : public QDialog
{
    Q_OBJECT

public:
    MyCreateModuleForm(QWidget* parent, MyObxManager const& project, QBaseModuleDefs::ModuleType const& type,
                       QVersionNumber const& version);
    ~MyCreateModuleForm() override;

    // Only the low 24 bits are the serial: -1 stands for 0xFFFFFF.
    int getSerial() const { return m_serial; }
    // Null until accepted, and when the chosen entry is no new-generation master.
    MyBaseJervNgModule* getSelectedParent() const { return m_selectedParent; }

public slots:
    void on_buttonBox_accepted();
    // Cancel, Escape and the close button first ask for confirmation.
    void reject() override;

private:
    Ui_MyCreateModuleForm* ui;
    MyObxManager const& m_project;
    int m_serial = 0;
    MyBaseJervNgModule* m_selectedParent = nullptr;
};
