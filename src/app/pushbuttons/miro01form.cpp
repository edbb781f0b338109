/*
 * Serves two one-button module classes with one form: the model pairs each class name with a cast
 * to their common backlit base, and the shared two-colour dialog does the rest.
 */
#include "app/pushbuttons/miro01form.h"

#include "ui_miro01form.h"

#include "core/modules/bus/qkemal01module.h"
#include "core/modules/bus/qmiro01module.h"

namespace miro01form_model {
// Each cast gives null for a module that is not of its row's class.
const MyTwoColourModel model{1,
    {{65, "QMiro01Module",
         [](QBaseModule* module) -> MyBacklitPushButtonModule<QOutputC8Io>* {
             return dynamic_cast<QMiro01Module*>(module);
         }},
        {76, "QKemal01Module",
            [](QBaseModule* module) -> MyBacklitPushButtonModule<QOutputC8Io>* {
                return dynamic_cast<QKemal01Module*>(module);
            }}},
    2, false};
} // namespace miro01form_model

miro01form::miro01form(QWidget* parent, QBaseIo* io)
    : MyTwoColourPushButtonDialog(parent, miro01form_model::model)
    , ui(new Ui::miro01form)
{
    ui->setupUi(this);
    open(io);
}

miro01form::~miro01form()
{
    delete ui;
}
