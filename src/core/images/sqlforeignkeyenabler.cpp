#include "core/images/sqlforeignkeyenabler.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

SqlForeignKeyEnabler::SqlForeignKeyEnabler(QSqlQuery& query)
{
    query.exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
    if (!query.exec())
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "sqlforeignkeyenabler Can't enable the foreign keys").noquote()
            << "Can't enable the foreign keys: " + query.lastError().text();
}
