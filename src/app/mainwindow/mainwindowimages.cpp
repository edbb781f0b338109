#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/lcd/imgimporterdialog.h"
#include "app/lcd/myiconeselectionform.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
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
            qWarning().noquote() << "Resetting images of" << name << ": [0]" << io->getImage(0) << "-> 32"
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
        emit m_obx->modified(true);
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
