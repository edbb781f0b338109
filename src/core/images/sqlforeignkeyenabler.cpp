#include "core/images/sqlforeignkeyenabler.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

SqlForeignKeyEnabler::SqlForeignKeyEnabler(QSqlQuery& query)
{
    query.exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
    if (!query.exec())
        qDebug().noquote() << "Can't enable the foreign keys: " + query.lastError().text();
}
