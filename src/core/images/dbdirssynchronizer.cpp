/*
 * Creates the directories the images database needs; a thrown QString blocks the task until
 * handleActionError wakes it, whatever the action.
 */
#include "core/images/dbdirssynchronizer.h"

#include "core/images/obxdbcreator.h"

void DbDirsSynchronizer::run()
{
    try {
        ObxDbCreator::makeRequiredDatabaseDirectories();
    } catch (const QString& error) {
        waitForGuiThread(error);
    }
}

void DbDirsSynchronizer::handleActionError(int action)
{
    Q_UNUSED(action)
    wakeUpThisThread();
}
