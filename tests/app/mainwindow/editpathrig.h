#pragma once

#include "app/mainwindow/mainwindow.h"
#include "app/sensors/sensorsrig.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A main window over the generated full project, every master with its task
// manager: a node is opened through the window's edit path, as a double-click
// does, and its real editor is handed to a driver that acts as the user.
class EditPathRig
{
public:
    using Driver = std::function<void(QDialog& dialog)>;

    EditPathRig()
    {
        Q_INIT_RESOURCE(ambervault);
        QIniSettings::setTestRoots(m_root.path() + "/docs", m_root.path() + "/prog", m_root.path() + "/config");
        window = std::make_unique<MainWindow>();
        TestObxProject::addEverything(project(), true);
        for (QBaseModule* module : project().getModuleList()) {
            if (auto* master = dynamic_cast<MyBaseJervNgModule*>(module))
                window->addComPorts(*master);
        }
        project().setModified(false);
        question.install();
    }
    ~EditPathRig()
    {
        window.reset();
        QIniSettings::setTestRoots(QString(), QString());
    }

    MyObxManager& project() { return *window->getObxManager(); }

    // The project's first module of that class, null when it has none.
    template <typename T> T* firstModule()
    {
        for (QBaseModule* module : project().getModuleList()) {
            if (auto* found = dynamic_cast<T*>(module))
                return found;
        }
        return nullptr;
    }
    QByteArray bytes() { return SensorsTest::projectBytes(project()); }

    // Opens the node's editor, which must be the dialog of that object name;
    // the result the dialog ends with, -1 when it did not run.
    int edit(QNodeData node, const QString& dialogName, const Driver& driver)
    {
        int result = -1;
        question.setDriver(dialogName, [&](QObject* object) {
            auto* dialog = qobject_cast<QDialog*>(object);
            if (!dialog)
                return 0;
            dialog->show();
            driver(*dialog);
            QCoreApplication::processEvents();
            result = dialog->result();
            return result;
        });
        question.dialogsRun.clear();
        window->editNodeIo(&node);
        return result;
    }

    // The texts of the boxes asked, but the window's own help after a port
    // scan, which may come at any time.
    QStringList boxes() const
    {
        QStringList texts;
        for (const MyUserQuestion::Question& asked : question.asked) {
            if (asked.title != QLatin1String("Help"))
                texts << asked.text;
        }
        return texts;
    }

    // Presses the enabled OK of the dialog's button box.
    static void pressOk(QDialog& dialog)
    {
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
            QPushButton* ok = box->button(QDialogButtonBox::Ok);
            if (ok && ok->isVisible() && ok->isEnabled()) {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
        }
        QFAIL("no OK button");
    }

    std::unique_ptr<MainWindow> window;
    TestUserQuestion question;

private:
    QTemporaryDir m_root;
};
