#pragma once

#include <QFlags>
#include <QObject>

// The network session to one master.
class MyZvFtdi : public QObject
{
    Q_OBJECT

public:
    // Kinds of master port a search covers; stored as an int in the settings.
    enum SearchFlag {
        SearchEthernet = 0x04,
    };
    Q_DECLARE_FLAGS(SearchFlags, SearchFlag)
    Q_FLAG(SearchFlags)

    explicit MyZvFtdi(QObject* parent = nullptr);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyZvFtdi::SearchFlags)
