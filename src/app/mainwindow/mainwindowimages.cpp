#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/lcd/imgimporterdialog.h"
#include "app/lcd/tasksloadprogressdialog.h"
#include "app/lcd/myiconeselectionform.h"
#include "core/foundation/mylogrepeats.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/db3filechecker.h"
#include "core/images/dbdirssynchronizer.h"
#include "core/images/tasksmanagerthread.h"
#include "core/images/userimagessynchronizer.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>

namespace mainwindowimages {

// Default pictures of a temperature sensor by image slot.
constexpr quint16 DefaultTempImages[] = {32, 165, 164};
// An older default of slot 0, replaced without a word.
constexpr quint16 OlderTempDefault = 176;

bool hasDefaultTempImages(const QBaseIo* io)
{
    for (int slot = 0; slot < 3; ++slot) {
        if (io->getImage(slot) != DefaultTempImages[slot])
            return false;
    }
    return true;
}

} // namespace mainwindowimages

void MainWindow::setupImagesActions()
{
    for (QAction* action : {ui->actionIcon_selection, ui->actionXVOKEN_Img_importer, ui->actionRegenerate_image_DB})
        action->setVisible(true);
    m_instanceStarter = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

void MainWindow::checkTempIodefaultImage()
{
    using namespace mainwindowimages;
    QStringList reported;
    for (const QBaseModule* module : m_obx->getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeTempIo || hasDefaultTempImages(io))
                continue;
            const QString name = io->getNameWithAddress(false, false, false);
            if (io->getImage(0) != OlderTempDefault)
                reported.append(name);
            for (int slot = 0; slot < 3; ++slot)
                io->setImageDbIdx(0, slot);
            // One line per sensor: a project holds many.
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowimages Resetting images of").noquote()
                << "Resetting images of" << name << ": [0]" << io->getImage(0) << "-> 32"
                << "- [1]" << io->getImage(1) << "-> 165"
                << "- [2]" << io->getImage(2) << "-> 164";
            for (int slot = 0; slot < 3; ++slot)
                io->setImage(DefaultTempImages[slot], slot);
        }
    }
    if (reported.isEmpty())
        return;
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, tr("Information"),
                                     tr("Image of temperature sensor has been reinitialized:\n%1:")
                                         .arg(reported.join(QLatin1Char('\n'))),
                                     MyUserQuestion::Ok);
}

void MainWindow::on_actionIcon_selection_triggered()
{
    if (m_obx->isEmpty(false)) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), tr("Application is empty !"),
                                         MyUserQuestion::Ok);
        return;
    }
    ObxDbImagesManager images;
    myDbUtils converter(m_obx, images);
    checkTempIodefaultImage();
    converter.convertZv2ImagetoDbImage();
    // Built once the objects carry their keys, so the first item it shows
    // already has its pictures.
    auto* chooser = new MyIconeSelectionForm(this, m_obx);
    chooser->setModal(true);
    if (MyMessageBoxQuestion::current().exec(chooser) == QDialog::Accepted) {
        converter.setImgNumInObx();
        // The flag, not only the signal: Exit must offer to save the choice.
        m_obx->setModified(true);
    }
    chooser->disconnect(this);
    disconnect(this, nullptr, chooser, nullptr);
    chooser->deleteLater();
}

void MainWindow::on_actionXVOKEN_Img_importer_triggered()
{
    ImgImporterDialog importer(this, m_obx->isEmpty(false));
    importer.setModal(true);
    MyMessageBoxQuestion::current().exec(&importer);
}

void MainWindow::on_actionRegenerate_image_DB_triggered()
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    if (!m_obx->isEmpty(false)) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("This operation can only be done on a new/empty OBX file"),
                                         MyUserQuestion::Ok);
        return;
    }
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = tr("Confirmation");
    question.richText = true;
    question.text = tr("The database of images will be completely rebuild. If some images used in some applications "
                       "(OBX files) are no more available, they will be replaced by a default image.")
        + QStringLiteral("<br>")
        + QStringLiteral("<font color=red>%1</font>")
              .arg(tr("Only use this function if you not what you are doing and/or after contacting the support of "
                      "Zorvanis !"))
        + QStringLiteral("<br>") + tr("Do you really want to continue ?");
    question.buttons = MyUserQuestion::No | MyUserQuestion::Yes;
    question.defaultButton = MyUserQuestion::No;
    if (MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::Yes)
        return;

    const QString path = connector->getDbFileLocation();
    connector->close();
    qDebug() << path;
    if (QFile::exists(path) && !QFile::remove(path))
        qWarning() << "Unable to delete DB";
    // A journal left beside a new file would be replayed into it.
    for (const char* journal : {"-wal", "-shm"})
        QFile::remove(path + QLatin1String(journal));

    QCoreApplication::quit();
    // The program's own file, not an argument taken as a path, with the
    // arguments of this run: a project named there is opened again.
    m_instanceStarter(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

void MainWindow::handleUserImagesSynchronizerAction(QString message)
{
    // Custom buttons; Escape is "Leave as is", which changes nothing.
    QMessageBox box(QMessageBox::Warning, tr("Synchronization error"),
                    message + QStringLiteral("\n\n") + tr("What do you want to do ?"), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("userImagesSynchronizationBox"));
    QPushButton* localFiles = box.addButton(tr("Update local files"), QMessageBox::ApplyRole);
    localFiles->setObjectName(QStringLiteral("buttonUpdateLocalFiles"));
    QPushButton* database = box.addButton(tr("Update database"), QMessageBox::DestructiveRole);
    database->setObjectName(QStringLiteral("buttonUpdateDatabase"));
    // Neither side is rewritten: the next start asks again.
    QPushButton* leave = box.addButton(tr("Leave as is"), QMessageBox::RejectRole);
    leave->setObjectName(QStringLiteral("buttonLeaveAsIs"));
    box.setDefaultButton(leave);
    MyMessageBoxQuestion::current().exec(&box);
    int action = UserImagesSynchronizer::LeaveAsIs;
    if (box.clickedButton() == localFiles)
        action = UserImagesSynchronizer::UpdateLocalFiles;
    else if (box.clickedButton() == database)
        action = UserImagesSynchronizer::UpdateDatabase;
    // Any answer wakes the waiting task; one that is no choice changes nothing.
    emit onUserImagesSynchronizerActionDone(action);
}

void MainWindow::synchronize()
{
    DbDirsSynchronizer dirs(tr("Checking the database directories"), 10);
    Db3FileChecker file(tr("Checking if the images database exists"), 10);
    // The tasks outlive the dialog: a thread still inside one is waited for.
    auto* userImages = new UserImagesSynchronizer(tr("User images synchronization"), 100);
    userImages->setParent(this);
    connect(&dirs, &AbstractProgressTask::onTaskErrorTriggered, this, &MainWindow::abort);
    connect(&file, &AbstractProgressTask::onTaskErrorTriggered, this, &MainWindow::abort);
    connect(userImages, &AbstractProgressTask::onTaskErrorTriggered, this,
            &MainWindow::handleUserImagesSynchronizerAction);
    connect(this, &MainWindow::onUserImagesSynchronizerActionDone, userImages,
            &UserImagesSynchronizer::handleActionError);
    {
        TasksLoadProgressDialog dialog(tr("Startup tasks loader"), this);
        dialog.setObjectName(QStringLiteral("TasksLoadProgressDialog"));
        dialog.getTasksManager()->addProgressTask(&dirs);
        dialog.getTasksManager()->addProgressTask(&file);
        dialog.getTasksManager()->addProgressTask(userImages);
        MyMessageBoxQuestion::current().exec(&dialog);
    }
    userImages->deleteLater();
}

void MainWindow::abort(QString message)
{
    // The program ends: no box of the start follows.
    m_startupBoxesDue = false;
    for (auto& held : m_heldBoxes)
        held.clear();
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), message, MyUserQuestion::Ok);
    qCritical().noquote() << QStringLiteral("Terminating the program: ") + message;
    // The task that failed is let go, so its thread ends before the program does.
    if (auto* task = qobject_cast<AbstractProgressTask*>(sender()))
        task->wakeUpThisThread();
    QCoreApplication::exit(1);
}
