#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/helpers/myaboutform.h"
#include "app/helpers/myversionsummaryform.h"
#include "core/foundation/mystartupnotices.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <algorithm>

void MainWindow::on_actionAbout_triggered()
{
    auto* about = new MyAboutForm(this);
    MyParamGlobal& global = m_obx->getParamGlobal();
    about->setDebugMenuOn(global.getDebugUiMode());
    about->setFairshowModeOn(global.getFairshowMode());
    about->setMultimasterModeOn(m_obx->isMultiMasterObx());
    about->setModal(true);
    if (!m_settings.getDontShow(QIniSettings::GplShown))
        about->selectGplTab();
    MyMessageBoxQuestion::current().exec(about);

    // "Assign serial" stays hidden with the debug menu: it has no dialog.
    ui->menuDebug->menuAction()->setVisible(about->isDebugMenuOn());
    if (about->isFairshowModeOn() != global.getFairshowMode()) {
        global.setFairshowMode(about->isFairshowModeOn());
        m_obx->setModified(true);
        buildUserAddModuleMenu();
        drawHouseLayout();
    }
    // A debug switch is the user's, not the project's: no save is asked for.
    if (about->isDebugMenuOn() != global.getDebugUiMode())
        global.setDebugUiMode(about->isDebugMenuOn());
    if (about->isMultimasterModeOn()) {
        ui->actionMulti_Master->setChecked(true);
        // The signal, not trigger(): the action must stay checked.
        emit ui->actionMulti_Master->triggered(true);
    }
    about->disconnect();
    about->deleteLater();
}

void MainWindow::showStartupAbout()
{
    if (!m_settings.getDontShow(QIniSettings::GplShown)) {
        on_actionAbout_triggered();
        m_settings.setDontShow(QIniSettings::GplShown, true);
    }
    // Its switches are not read: only the About command changes the project.
    MyAboutForm betatest(this);
    betatest.selectBetatestTab();
    betatest.setModal(true);
    MyMessageBoxQuestion::current().exec(&betatest);
}

bool MainWindow::holdBox(Held when, const QString& key, std::function<void()> box)
{
    if (!m_startupBoxesDue)
        return false;
    auto& held = m_heldBoxes[int(when)];
    const bool kept = !key.isEmpty() && std::any_of(held.cbegin(), held.cend(),
                                                    [&key](const auto& entry) { return entry.first == key; });
    if (!kept)
        held.append(qMakePair(key, std::move(box)));
    return true;
}

void MainWindow::addStartupNotice(const QString& notice)
{
    if (notice.isEmpty() || m_startupNotices.contains(notice))
        return;
    m_startupNotices.append(notice);
    if (!m_startupBoxesDue || m_startupNoticesShown)
        showNotices({notice});
}

void MainWindow::followLaterNotices()
{
    m_followsNotices = true;
    // Posted: a repair may be kept on a worker thread, and the box is asked
    // in the window's own turn.
    MyStartupNotices::setNoticeKept([this]() {
        QMetaObject::invokeMethod(
            this,
            [this]() {
                for (const QString& notice : MyStartupNotices::take())
                    addStartupNotice(notice);
            },
            Qt::QueuedConnection);
    });
    for (const QString& notice : MyStartupNotices::take())
        addStartupNotice(notice);
}

void MainWindow::showNotices(const QStringList& notices)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconInformation;
    question.title = tr("Notices");
    question.text = notices.join(QStringLiteral("\n\n"));
    question.buttons = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
}

void MainWindow::finishStartup()
{
    if (!m_startupBoxesDue)
        return;
    synchronize();
    // A failed check ends the program: nothing more is shown.
    if (!m_startupBoxesDue)
        return;
    m_startupNoticesShown = true;
    if (!m_startupNotices.isEmpty())
        showNotices(m_startupNotices);
    auto& before = m_heldBoxes[int(Held::BeforeAbout)];
    while (!before.isEmpty())
        before.takeFirst().second();
    showStartupAbout();
    m_startupBoxesDue = false;
    auto& after = m_heldBoxes[int(Held::AfterAbout)];
    while (!after.isEmpty())
        after.takeFirst().second();
}

void MainWindow::on_actionTableOfVersions_triggered()
{
    MyVersionSummaryForm table(this);
    MyMessageBoxQuestion::current().exec(&table);
}
