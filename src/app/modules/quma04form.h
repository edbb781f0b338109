#pragma once

#include "app/modules/basequma04form.h"

// The dialog the main window opens for an input of an XQUMA04.
class quma04form : public basequma04form
{
    Q_OBJECT

public:
    quma04form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~quma04form() override;
};
