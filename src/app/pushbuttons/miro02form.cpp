/*
 * Lets one two-button form edit either a QMiro02Module or a QKemal02Module, by giving the shared
 * two-colour dialog a table of casts to their common base class.
 */
#include "app/pushbuttons/miro02form.h"

#include "ui_miro02form.h"

#include "core/modules/bus/qkemal02module.h"
#include "core/modules/bus/qmiro02module.h"

namespace miro02form_model {
const MyTwoColourModel model{2,
    {{66, "QMiro02Module",
         [](QBaseModule* module) -> MyBacklitPushButtonModule<QOutputC8Io>* {
             return dynamic_cast<QMiro02Module*>(module);
         }},
        {77, "QKemal02Module",
            [](QBaseModule* module) -> MyBacklitPushButtonModule<QOutputC8Io>* {
                return dynamic_cast<QKemal02Module*>(module);
            }}},
    2, false};
} // namespace miro02form_model

miro02form::miro02form(QWidget* parent, QBaseIo* io)
    : MyTwoColourPushButtonDialog(parent, miro02form_model::model)
    , ui(new Ui::miro02form)
{
    // The form's widgets have to be built first so that they exist when open runs.
    ui->setupUi(this);
    open(io);
}

miro02form::~miro02form()
{
    delete ui;
}
