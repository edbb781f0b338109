#include "app/mainwindow/mainwindow.h"

#include "app/firmware/myupdaterwindow.h"
#include "app/mainwindow/myglobalobjects.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>

namespace mainwindowupdatecheck {

constexpr char releaseBranch[] = "newgen";

} // namespace mainwindowupdatecheck

void MainWindow::on_actionCheck_for_new_version_triggered()
{
    // The menu action asks; the start-up timer checks quietly.
    const bool automatic = qobject_cast<QAction*>(sender()) == nullptr;
    // The quiet check waits for the boxes of the start.
    if (automatic && holdBox(Held::AfterAbout, QStringLiteral("updateCheck"),
                             [this] { on_actionCheck_for_new_version_triggered(); }))
        return;
    auto* updater = new MyUpdaterWindow(this, QVersionNumber::fromString(QLatin1String(MyGlobalObjects::programVersion)),
                                        QLatin1String(mainwindowupdatecheck::releaseBranch), automatic);
    updater->setAutoCheckUpdate(m_settings.getCheckNewVersion());
    MyMessageBoxQuestion::current().exec(updater);
    m_settings.setCheckNewVersion(updater->getAutoCheckUpdate());
    delete updater;
}
