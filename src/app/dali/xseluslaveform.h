#pragma once

#include "app/sensors/mymoduledialogframe.h"

#include <QString>

class MyDaliSlaveCompareForm;
class MyTreatComPc;
class QBaseIo;
class QDaliIo;

namespace Ui {
class xseluslaveform;
}

// One DALI slave of an XSELU01: its name, its maximum, minimum and power-on
// levels checked against its physical minimum, whether it remembers its last
// level, its stored identity, its live status and its voice settings. Built
// around the one output, not the module: no module box and no title.
class xseluslaveform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    xseluslaveform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~xseluslaveform() override;

    // Only with a Cancel button: while set, Cancel, Escape and the window's
    // close button leave the dialog open.
    void setDisableCancel(bool disable);
    bool getDisableCancel() const { return m_disableCancel; }

    QString getDeviceTypeStr(unsigned char type) const;
    QString getIconPath(unsigned char type) const;

public slots:
    // Refuses levels that do not fit together, with the offending field focused.
    void accept() override;
    void reject() override;

private:
    // Null after a failed opening.
    QDaliIo* m_io = nullptr;
    Ui::xseluslaveform* ui;
    MyDaliSlaveCompareForm* m_info = nullptr;
    bool m_disableCancel = false;
};
