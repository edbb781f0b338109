/*
 * Binds the two-button form to the shared backlit dialog, which reads and writes the QB2Module.
 */
#include "app/pushbuttons/b2form.h"

#include "ui_b2form.h"

#include "core/modules/bus/qb2module.h"

namespace b2form_model {
const MyBacklitModel model{2, "QB2Module", false, true, false};
} // namespace b2form_model

b2form::b2form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyBacklitPushButtonDialog(parent, treatComPc, b2form_model::model)
    , ui(new Ui::b2form)
{
    ui->setupUi(this);
    // A module of another class casts to null, and open then queues a reject.
    open(io, [](QBaseModule* module) -> MyBaseBxModule* { return dynamic_cast<QB2Module*>(module); });
}

b2form::~b2form()
{
    delete ui;
}
