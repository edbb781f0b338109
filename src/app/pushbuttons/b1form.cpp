/*
 * Fills the shared backlit dialog for a QB1Module; setupUi runs before open, which looks the
 * widgets up by name.
 */
#include "app/pushbuttons/b1form.h"

#include "ui_b1form.h"

#include "core/modules/bus/qb1module.h"

namespace b1form_model {
// With single true, rows use names without a number, "lineEditInput" instead of "lineEditInput1".
const MyBacklitModel model{1, "QB1Module", true, false, false};
} // namespace b1form_model

b1form::b1form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyBacklitPushButtonDialog(parent, treatComPc, b1form_model::model)
    , ui(new Ui::b1form)
{
    ui->setupUi(this);
    open(io, [](QBaseModule* module) -> MyBaseBxModule* { return dynamic_cast<QB1Module*>(module); });
}

b1form::~b1form()
{
    delete ui;
}
