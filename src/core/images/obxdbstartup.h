#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// The program entry's images database steps, run before the main window is
// built: creation when the file is missing, then consolidation, each as one task
// on the global thread pool while the calling thread keeps serving its events
// (the splash screen stays responsive). The messages go to showMessage.
class ObxDbStartup
{
    Q_DECLARE_TR_FUNCTIONS(ObxDbStartup)

public:
    using ShowMessage = std::function<void(const QString&)>;

    static void prepareImagesDatabase(const ShowMessage& showMessage);

    static QString creationMessage();
    static QString consolidationMessage();
};
