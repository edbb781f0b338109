#include "app/lcd/myvokenfontcheckerwidget.h"

#include "core/com/mytreatcompc.h"
#include "core/lcd/myvokenchecksumchecker.h"
#include "core/lcd/myvokendatawriter.h"
#include "core/lcd/myvokeneraser.h"
#include "core/lcd/myvokenrebooter.h"
#include "core/modules/qbasemodule.h"

#include "ui_myvokenfontcheckerwidget.h"

namespace vokenfontchecker {

const QString green = QStringLiteral("color: green");
const QString red = QStringLiteral("color: red");

// Scheduled for deletion; signals it emits until then still arrive.
template <class Task>
void release(Task*& task)
{
    if (!task)
        return;
    task->deleteLater();
    task = nullptr;
}

// Released and no longer heard: its job is abandoned.
template <class Task>
void abandon(Task*& task, QObject* listener)
{
    if (task)
        task->disconnect(listener);
    release(task);
}

} // namespace vokenfontchecker

MyVokenFontCheckerWidget::MyVokenFontCheckerWidget(QWidget* parent, MyTreatComPc* treatComPc, QBaseModule* module,
                                                   MyFontManager::FontCodePage fontCodePage)
    : QWidget(parent)
    , ui(new Ui_MyVokenFontChecker)
    , m_treatComPc(treatComPc)
    , m_module(module)
    , m_fontCodePage(fontCodePage)
    , m_sectorPosition(m_sectorList.constEnd())
{
    ui->setupUi(this);
    ui->lbComStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!m_treatComPc || !m_treatComPc->isConnected() || !m_module) {
        setEnabled(false);
        setToolTip(QWidget::tr("Ambervault is not connected to your installation."));
    }
    ui->radLittle->setChecked(true);
    m_fontSize = MyFontManager::FontLittle;
}

MyVokenFontCheckerWidget::~MyVokenFontCheckerWidget()
{
    delete ui;
}

void MyVokenFontCheckerWidget::enableGrid(bool enable)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui->radLittle), static_cast<QWidget*>(ui->radMedium),
                            static_cast<QWidget*>(ui->radBig), static_cast<QWidget*>(ui->pbChecksum),
                            static_cast<QWidget*>(ui->pbErase), static_cast<QWidget*>(ui->pbFlash)})
        widget->setEnabled(enable);
    ui->pbReboot->setEnabled(true);
}

QLabel* MyVokenFontCheckerWidget::sizeLabel() const
{
    switch (m_fontSize) {
    case MyFontManager::FontMedium:
        return ui->lbMediumStat;
    case MyFontManager::FontBig:
        return ui->lbBigStat;
    default:
        return ui->lbLittleStat;
    }
}

void MyVokenFontCheckerWidget::on_radLittle_toggled(bool checked)
{
    if (checked)
        m_fontSize = MyFontManager::FontLittle;
}

void MyVokenFontCheckerWidget::on_radMedium_toggled(bool checked)
{
    if (checked)
        m_fontSize = MyFontManager::FontMedium;
}

void MyVokenFontCheckerWidget::on_radBig_toggled(bool checked)
{
    if (checked)
        m_fontSize = MyFontManager::FontBig;
}

void MyVokenFontCheckerWidget::cb_fontOps_info(QString error, bool isError)
{
    m_lastInfoIsError = isError;
    if (isError) {
        m_sectorPosition = m_sectorList.constEnd();
        ui->lbComStatus->setStyleSheet(vokenfontchecker::red);
        enableGrid(true);
        vokenfontchecker::release(m_checker);
        vokenfontchecker::release(m_eraser);
        vokenfontchecker::release(m_writer);
    } else {
        ui->lbComStatus->setStyleSheet(QString());
    }
    ui->lbComStatus->setText(error);
}

template <class Task>
void MyVokenFontCheckerWidget::startFailed(Task*& task, int result)
{
    if (task) {
        vokenfontchecker::release(task);
        if (!m_lastInfoIsError) {
            //: %1 will be replaced by the decription of the error.
            cb_fontOps_info(QWidget::tr("Unable to send the frame ! (%1)")
                                .arg(m_treatComPc->getErrorText(MyTreatComPc::ComError(result))),
                            true);
        }
    }
    enableGrid(true);
}

void MyVokenFontCheckerWidget::on_pbChecksum_clicked()
{
    if (!m_treatComPc || !m_module)
        return;
    ui->lbComStatus->setStyleSheet(QString());
    m_lastInfoIsError = false;
    enableGrid(false);
    m_checker = new MyVokenChecksumChecker(this, *m_treatComPc);
    connect(m_checker, &MyVokenChecksumChecker::checksumMatch, this,
            &MyVokenFontCheckerWidget::cb_fontChecker_checksumMatch);
    connect(m_checker, &MyVokenChecksumChecker::info, this, &MyVokenFontCheckerWidget::cb_fontOps_info);
    const QBaseModuleDefs::ModuleType type = m_module->getModuleType();
    const MyVokenChecksumChecker::ChecksumAlgo algo = type == QBaseModuleDefs::XJALEN02
        ? MyVokenChecksumChecker::ChecksumCrc32
        : MyVokenChecksumChecker::ChecksumCrc16;
    const MyTreatComPc::ComError result = m_checker->verifyChecksum(
        m_module->getAbsoluteAdr(), MyFontManager::getFontFilename(m_fontCodePage, m_fontSize, type),
        unsigned(MyFontManager::getFontBaseAddress(type, m_fontSize)), algo);
    if (result != MyTreatComPc::ComSuccess)
        startFailed(m_checker, result);
}

void MyVokenFontCheckerWidget::cb_fontChecker_checksumMatch(bool isMatching)
{
    // The check could not be made: its error is on the label, no comparison to show.
    if (m_lastInfoIsError && !isMatching)
        return;
    const QString& style = isMatching ? vokenfontchecker::green : vokenfontchecker::red;
    ui->lbComStatus->setStyleSheet(style);
    ui->lbComStatus->setText(isMatching ? QWidget::tr("Checksum matches") : QWidget::tr("Checksum mismatches"));
    sizeLabel()->setStyleSheet(style);
    sizeLabel()->setText(isMatching ? QWidget::tr("OK") : QWidget::tr("Bad"));
    vokenfontchecker::release(m_checker);
    enableGrid(true);
}

void MyVokenFontCheckerWidget::on_pbFlash_clicked()
{
    if (!m_treatComPc || !m_module)
        return;
    ui->lbComStatus->setStyleSheet(QString());
    m_lastInfoIsError = false;
    const QBaseModuleDefs::ModuleType type = m_module->getModuleType();
    m_fontData = MyFontManager::getFont(m_fontCodePage, m_fontSize, type);
    if (m_fontData.isEmpty()) {
        cb_fontOps_info(QWidget::tr("Unable to load font !"), true);
        return;
    }
    if (MyFontManager::isPlaceholderFont(m_fontData)) {
        cb_fontOps_info(MyFontManager::placeholderRefusal(), true);
        return;
    }
    // Writing past the erased blocks would reach the next font's area.
    const QHash<quint32, quint32> blocks = MyFontManager::getEraseSectorList(type, m_fontSize);
    qint64 room = 0;
    for (quint32 kib : blocks)
        room += qint64(kib) * 1024;
    if (m_fontData.size() > room) {
        //: %1 and %2 will be replaced by sizes in bytes.
        cb_fontOps_info(QWidget::tr("Font too large for the module ! (%1 > %2)").arg(m_fontData.size()).arg(room),
                        true);
        return;
    }
    enableGrid(false);
    m_writer = new MyVokenDataWriter(this, *m_treatComPc);
    connect(m_writer, &MyVokenDataWriter::success, this, &MyVokenFontCheckerWidget::cb_vokenWriter_success);
    connect(m_writer, &MyVokenDataWriter::info, this, &MyVokenFontCheckerWidget::cb_fontOps_info);
    const MyTreatComPc::ComError result = m_writer->writeData(
        m_module->getAbsoluteAdr(), unsigned(MyFontManager::getFontBaseAddress(type, m_fontSize)), m_fontData);
    if (result != MyTreatComPc::ComSuccess)
        startFailed(m_writer, result);
}

void MyVokenFontCheckerWidget::cb_vokenWriter_success()
{
    ui->lbComStatus->setStyleSheet(vokenfontchecker::green);
    ui->lbComStatus->setText(QStringLiteral("Font written."));
    vokenfontchecker::release(m_writer);
    enableGrid(true);
    on_pbChecksum_clicked();
}

void MyVokenFontCheckerWidget::on_pbErase_clicked()
{
    if (!m_treatComPc || !m_module)
        return;
    ui->lbComStatus->setStyleSheet(QString());
    m_lastInfoIsError = false;
    sizeLabel()->setStyleSheet(QString());
    sizeLabel()->setText(QString());
    m_sectorList.clear();
    const QHash<quint32, quint32> blocks = MyFontManager::getEraseSectorList(m_module->getModuleType(), m_fontSize);
    for (auto it = blocks.constBegin(); it != blocks.constEnd(); ++it)
        m_sectorList.insert(it.key(), it.value());
    m_sectorPosition = m_sectorList.constBegin();
    if (m_sectorList.isEmpty())
        return;
    enableGrid(false);
    m_eraser = new MyVokenEraser(this, *m_treatComPc);
    connect(m_eraser, &MyVokenEraser::success, this, &MyVokenFontCheckerWidget::cb_vokenEraser_success);
    connect(m_eraser, &MyVokenEraser::info, this, &MyVokenFontCheckerWidget::cb_fontOps_info);
    const MyTreatComPc::ComError result =
        m_eraser->erase(m_module->getAbsoluteAdr(), m_sectorPosition.key(), quint8(m_sectorPosition.value()));
    if (result != MyTreatComPc::ComSuccess)
        startFailed(m_eraser, result);
}

void MyVokenFontCheckerWidget::cb_vokenEraser_success()
{
    if (m_sectorPosition != m_sectorList.constEnd())
        ++m_sectorPosition;
    if (m_sectorPosition == m_sectorList.constEnd()) {
        ui->lbComStatus->setStyleSheet(vokenfontchecker::green);
        ui->lbComStatus->setText(QStringLiteral("Font erased !"));
        m_sectorList.clear();
        m_sectorPosition = m_sectorList.constEnd();
        vokenfontchecker::release(m_eraser);
        enableGrid(true);
        return;
    }
    if (!m_eraser)
        return;
    const MyTreatComPc::ComError result =
        m_eraser->erase(m_module->getAbsoluteAdr(), m_sectorPosition.key(), quint8(m_sectorPosition.value()));
    if (result != MyTreatComPc::ComSuccess)
        startFailed(m_eraser, result);
}

void MyVokenFontCheckerWidget::stopJob()
{
    vokenfontchecker::abandon(m_checker, this);
    vokenfontchecker::abandon(m_eraser, this);
    vokenfontchecker::abandon(m_writer, this);
    m_sectorPosition = m_sectorList.constEnd();
    enableGrid(true);
}

void MyVokenFontCheckerWidget::releaseRebooter()
{
    vokenfontchecker::abandon(m_rebooter, this);
}

void MyVokenFontCheckerWidget::on_pbReboot_clicked()
{
    if (!m_treatComPc || !m_module)
        return;
    // The frame of the reboot takes the task manager's one pending place.
    if (m_checker || m_eraser || m_writer)
        stopJob();
    cb_fontOps_info(QWidget::tr("Rebooting module..."), false);
    releaseRebooter();
    m_rebooter = new MyVokenRebooter(this, *m_treatComPc);
    connect(m_rebooter, &MyVokenRebooter::success, this, &MyVokenFontCheckerWidget::cb_vokenRebooter_success);
    connect(m_rebooter, &MyVokenRebooter::failed, this, &MyVokenFontCheckerWidget::cb_vokenRebooter_failed);
    const MyTreatComPc::ComError result = m_rebooter->reboot(m_module->getAbsoluteAdr());
    if (result != MyTreatComPc::ComSuccess && m_rebooter)
        cb_vokenRebooter_failed(m_treatComPc->getErrorText(result));
}

void MyVokenFontCheckerWidget::cb_vokenRebooter_success()
{
    releaseRebooter();
    cb_fontOps_info(QWidget::tr("Done !"), false);
}

void MyVokenFontCheckerWidget::cb_vokenRebooter_failed(QString reason)
{
    releaseRebooter();
    //: %1 will be replaced by the decription of the error.
    cb_fontOps_info(QWidget::tr("Unable to reboot module ! (%1)").arg(reason), true);
}
