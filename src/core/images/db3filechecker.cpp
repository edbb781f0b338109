/*
 * Runs the images database check; a thrown QString blocks the task until handleActionError wakes
 * it, whatever the action.
 */
#include "core/images/db3filechecker.h"

#include "core/images/obxdbcreator.h"

void Db3FileChecker::run()
{
    try {
        ObxDbCreator::checkImagesDatabaseExists();
    } catch (const QString& error) {
        waitForGuiThread(error);
    }
}

void Db3FileChecker::handleActionError(int action)
{
    Q_UNUSED(action)
    wakeUpThisThread();
}
