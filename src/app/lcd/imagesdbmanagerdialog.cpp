#include "app/lcd/imagesdbmanagerdialog.h"

#include "ui_imagesdbmanagerdialog.h"

#include "core/images/obxdbconnector.h"
#include "core/images/obxdbcreator.h"
#include "gui/widgets/mymessageboxquestion.h"

ImagesDbManagerDialog::ImagesDbManagerDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ImagesDbManagerDialog)
{
    ui->setupUi(this);
    connect(ui->pushButton, &QPushButton::clicked, this, &ImagesDbManagerDialog::generateDatabase);
}

ImagesDbManagerDialog::~ImagesDbManagerDialog()
{
    delete ui;
}

void ImagesDbManagerDialog::generateDatabase()
{
    setEnabled(false);
    // Built in this thread: the window waits, disabled, until it is done.
    const QString path = ObxDbCreator::makeDefaultObxImagesDb();
    // The creator closes the shared connection; the rest of the run needs it.
    ObxDbConnector::getInstance()->connect(path);
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("DB3 file successfully generated"),
                                     tr("The database file has been generated with success at %1.").arg(path),
                                     MyUserQuestion::Ok);
    setEnabled(true);
}
