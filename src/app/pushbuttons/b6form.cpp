/*
 * Runs the shared backlit dialog on a QB6Module with the six-button form.
 */
#include "app/pushbuttons/b6form.h"

#include "ui_b6form.h"

#include "core/modules/bus/qb6module.h"

namespace b6form_model {
// Six buttons make I/O indexes 0 to 5 the inputs and 6 to 11 the outputs.
const MyBacklitModel model{6, "QB6Module", false, false, false};
} // namespace b6form_model

b6form::b6form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyBacklitPushButtonDialog(parent, treatComPc, b6form_model::model)
    , ui(new Ui::b6form)
{
    ui->setupUi(this);
    open(io, [](QBaseModule* module) -> MyBaseBxModule* { return dynamic_cast<QB6Module*>(module); });
}

b6form::~b6form()
{
    delete ui;
}
