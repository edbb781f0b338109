#pragma once

#include "core/params/myparamglobal.h"
#include "core/project/myglobaldata.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSharedPointer>

class MyCardAccessItem;

// The in-memory project: installation parameters, global tables and access
// cards, with the modified flag the windows follow.
class MyObxManager : public QObject
{
    Q_OBJECT

public:
    explicit MyObxManager(QObject* parent = nullptr);
    ~MyObxManager() override;

    MyParamGlobal& getParamGlobal() { return m_paramGlobal; }
    const MyParamGlobal& getParamGlobalConst() const { return m_paramGlobal; }

    MyGlobalData& getGlobalData() { return m_globalData; }
    const MyGlobalData& getGlobalData() const { return m_globalData; }

    // Cards keyed by the card key (bus byte followed by the identifier).
    QHash<QByteArray, QSharedPointer<MyCardAccessItem>> getCardAccessItems() const { return m_cardAccessItems; }
    // Stores the card unless the key is held already (the held card stays and
    // the project is not marked modified).
    void addCardAccessItem(const QByteArray& key, QSharedPointer<MyCardAccessItem> card);

    bool isModified() const { return m_modified; }
    // Emits modified() every time, also when the flag does not change.
    void setModified(bool value);

signals:
    void modified(bool value);

private:
    MyParamGlobal m_paramGlobal;
    MyGlobalData m_globalData;
    QHash<QByteArray, QSharedPointer<MyCardAccessItem>> m_cardAccessItems;
    bool m_modified = false;
};
