#pragma once

class QSqlQuery;

// Switches foreign-key enforcement on for the connection of a query, so that a
// deletion of an image also deletes its rows in the link tables.
class SqlForeignKeyEnabler
{
public:
    explicit SqlForeignKeyEnabler(QSqlQuery& query);
};
