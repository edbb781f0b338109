#include "app/modules/quma04form.h"

quma04form::quma04form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : basequma04form(parent, io, treatComPc)
{
}

quma04form::~quma04form() = default;
