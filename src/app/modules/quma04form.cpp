#include "app/modules/quma04form.h"

quma04form::quma04form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : basequma04form(parent, io, treatComPc)
{
    // Named after the class the main window creates, not after its form.
    setObjectName(QStringLiteral("quma04form"));
}

quma04form::~quma04form() = default;
