#include "core/project/myobxmanager.h"

#include "core/params/mycardaccessitem.h"

MyObxManager::MyObxManager(QObject* parent)
    : QObject(parent)
{
}

MyObxManager::~MyObxManager() = default;

void MyObxManager::addCardAccessItem(const QByteArray& key, QSharedPointer<MyCardAccessItem> card)
{
    if (m_cardAccessItems.contains(key))
        return;
    m_cardAccessItems.insert(key, card);
    setModified(true);
}

void MyObxManager::setModified(bool value)
{
    m_modified = value;
    emit modified(m_modified);
}
