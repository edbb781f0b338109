/*
 * Describes the two four-button module classes to the shared two-colour dialog, so that it can
 * work on either through their common base, then builds the form and opens it on the given I/O.
 */
#include "app/pushbuttons/miro04form.h"

#include "ui_miro04form.h"

#include "core/modules/bus/qkemal04module.h"
#include "core/modules/bus/qmiro04module.h"

namespace miro04form_model {
const MyTwoColourModel model{4,
    {{67, "QMiro04Module",
         [](QBaseModule* module) -> MyBacklitPushButtonModule<QOutputC8Io>* {
             return dynamic_cast<QMiro04Module*>(module);
         }},
        {78, "QKemal04Module",
            [](QBaseModule* module) -> MyBacklitPushButtonModule<QOutputC8Io>* {
                return dynamic_cast<QKemal04Module*>(module);
            }}},
    2, false};
} // namespace miro04form_model

miro04form::miro04form(QWidget* parent, QBaseIo* io)
    : MyTwoColourPushButtonDialog(parent, miro04form_model::model)
    , ui(new Ui::miro04form)
{
    ui->setupUi(this);
    open(io);
}

miro04form::~miro04form()
{
    // Deletes the holder only; Qt destroys the widgets with the dialog.
    delete ui;
}
