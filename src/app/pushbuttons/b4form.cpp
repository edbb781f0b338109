/*
 * Sets up the four-button form, then lets the shared backlit dialog fill it from the QB4Module.
 */
#include "app/pushbuttons/b4form.h"

#include "ui_b4form.h"

#include "core/modules/bus/qb4module.h"

namespace b4form_model {
const MyBacklitModel model{4, "QB4Module", false, false, true};
} // namespace b4form_model

b4form::b4form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyBacklitPushButtonDialog(parent, treatComPc, b4form_model::model)
    , ui(new Ui::b4form)
{
    ui->setupUi(this);
    open(io, [](QBaseModule* module) -> MyBaseBxModule* { return dynamic_cast<QB4Module*>(module); });
}

b4form::~b4form()
{
    // Frees just the widget holder; the widgets belong to the dialog.
    delete ui;
}
