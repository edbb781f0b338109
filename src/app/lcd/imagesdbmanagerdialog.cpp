/*
 * Rebuilds the default images database on request and tells the user how it went. The form's
 * button starts the whole run in the GUI thread, and the list of failures it gives back picks the
 * message: success when empty, otherwise one failure per line.
 */
#include "app/lcd/imagesdbmanagerdialog.h"

#include "ui_imagesdbmanagerdialog.h"

#include "core/images/obxdbconnector.h"
#include "core/images/obxdbcreator.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QFile>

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
    // Built in this thread, beside the file in use, which it replaces only
    // once complete: the window waits, disabled, until it is done.
    QString backup;
    // Fills backup with a path; that path is tested with QFile::exists below, so one with no file
    // behind it adds no line to the success message.
    const QStringList failures = ObxDbCreator::regenerateDefaultObxImagesDb(&backup);
    const QString path = ObxDbConnector::getInstance()->getDbFileLocation();
    if (failures.isEmpty()) {
        QString text = tr("The database file has been generated with success at %1.").arg(path);
        if (QFile::exists(backup))
            text += QLatin1Char('\n') + tr("The previous file is kept at %1.").arg(backup);
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("DB3 file successfully generated"), text,
                                         MyUserQuestion::Ok);
    } else {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("DB3 file not generated"),
                                         tr("The database file at %1 was left as it was:").arg(path)
                                             + QLatin1Char('\n') + failures.join(QLatin1Char('\n')),
                                         MyUserQuestion::Ok);
    }
    // Reached after both messages, as neither branch returns. An early return added above would
    // leave the window disabled.
    setEnabled(true);
}
