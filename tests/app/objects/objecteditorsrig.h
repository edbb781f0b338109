#pragma once

#include "support/testwait.h"
#include "objectformfixture.h"

#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "support/testuserquestion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>

#include <memory>

// What the object editor tests share: settings in a temporary folder, a
// project, a task manager linked to it (never connected) and a script
// answering every box.
struct ObjectEditorsRig
{
    ObjectEditorsRig()
    {
        QIniSettings::setTestRoots(root.path() + "/docs", root.path() + "/prog", root.path() + "/config");
        settings = std::make_unique<QIniSettings>();
        project = std::make_unique<MyObxManager>();
        manager = std::make_unique<MyTreatComPc>(*settings, project.get());
        answers.install();
    }
    ~ObjectEditorsRig()
    {
        manager.reset();
        project.reset();
        settings.reset();
        QIniSettings::setTestRoots(QString(), QString());
    }

    QBaseModule* addModule(QBaseModuleDefs::ModuleType type, quint32 serial)
    {
        return project->CreateModuleItem(type, serial, QVersionNumber(1));
    }
    // The first I/O of the type on the module.
    template <typename T>
    static T* io(QBaseModule* module, QBaseIoDefs::TypeIo type, int index = 0)
    {
        return module ? dynamic_cast<T*>(module->getIo(type, index)) : nullptr;
    }

    QTemporaryDir root;
    std::unique_ptr<QIniSettings> settings;
    std::unique_ptr<MyObxManager> project;
    std::unique_ptr<MyTreatComPc> manager;
    TestUserQuestion answers;
};

namespace ObjectEditorsTest {

using ObjectFormFixture::child;

inline void press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = child<QDialogButtonBox>(dialog, "buttonBox");
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// The rows of the two refusals of editors that need a task manager linked to a project.
inline void taskManagerRefusalRows()
{
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<QString>("text");
    QTest::newRow("no task manager") << false << "Please open a communication port.";
    QTest::newRow("no project") << true << "No OBX file opened.";
}

// One box with the title and text was shown, and the dialog closed itself.
inline bool refusedWith(ObjectEditorsRig& rig, QDialog& dialog, const QString& title, const QString& text)
{
    if (rig.answers.asked.size() != 1 || rig.answers.asked.first().title != title
        || rig.answers.asked.first().text != text) {
        qWarning() << "boxes asked:" << rig.answers.asked.size();
        return false;
    }
    return TestMain::waitFor([&]() { return !dialog.isVisible(); }) && dialog.result() == QDialog::Rejected;
}

// Shows the dialog on its voice assistant tab; the first control of the tab
// that does not fit inside it, or an empty text when all show whole.
inline QString voiceTabCut(QDialog& dialog, const char* tabName)
{
    auto* voiceTab = child<QWidget>(dialog, tabName);
    child<QTabWidget>(dialog, "tabWidget")->setCurrentWidget(voiceTab);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return QStringLiteral("not shown");
    for (const char* name : {"pbSortId", "leFilter", "cbFilterType", "buttonBoxCloudVoice", "tableView"}) {
        auto* widget = child<QWidget>(dialog, name);
        if (!voiceTab->rect().contains(QRect(widget->mapTo(voiceTab, QPoint(0, 0)), widget->size())))
            return QString::fromLatin1(name);
    }
    return QString();
}

} // namespace ObjectEditorsTest
