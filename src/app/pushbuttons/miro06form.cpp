/*
 * Opens the shared two-colour dialog with a six-button form for a single module class,
 * QKemal06Module.
 */
#include "app/pushbuttons/miro06form.h"

#include "ui_miro06form.h"

#include "core/modules/bus/qkemal06module.h"

namespace miro06form_model {
// The second row is a filler with an empty name and a null cast, which must not be called.
const MyTwoColourModel model{6,
    {{79, "QKemal06Module",
         [](QBaseModule* module) -> MyBacklitPushButtonModule<QOutputC8Io>* {
             return dynamic_cast<QKemal06Module*>(module);
         }},
        {0, "", nullptr}},
    1, true};
} // namespace miro06form_model

miro06form::miro06form(QWidget* parent, QBaseIo* io)
    : MyTwoColourPushButtonDialog(parent, miro06form_model::model)
    , ui(new Ui::miro06form)
{
    ui->setupUi(this);
    open(io);
}

miro06form::~miro06form()
{
    delete ui;
}
