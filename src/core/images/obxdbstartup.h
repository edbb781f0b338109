#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// The program entry's images database steps, run before the main window is
// built: creation when the file is missing, then consolidation, each as one task
// on the global thread pool while the calling thread keeps serving its events
// (the splash screen stays responsive). The messages go to showMessage.
// A file at the path that is not our database is set aside as "<name>.bad"
// and a new one is made in its place; takeNotice then says so once.
class ObxDbStartup
{
    Q_DECLARE_TR_FUNCTIONS(ObxDbStartup)

public:
    using ShowMessage = std::function<void(const QString&)>;

    static void prepareImagesDatabase(const ShowMessage& showMessage);

    static QString creationMessage();
    static QString consolidationMessage();
    static QString setAsideNotice(const QString& asidePath);
    // The status-bar message left by the last preparation, then empty.
    static QString takeNotice();
};
