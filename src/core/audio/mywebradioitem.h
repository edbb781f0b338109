#pragma once

#include <QSharedData>
#include <QString>

#include <utility>

// A web radio of the project's web radio table, shared through
// QExplicitlySharedDataPointer between the table and the web radio editor.
class MyWebradioItem : public QSharedData
{
public:
    MyWebradioItem() = default;
    // A copy has its own reference count.
    MyWebradioItem(const MyWebradioItem& other)
        : QSharedData()
        , m_name(other.m_name)
    {
    }
    MyWebradioItem& operator=(const MyWebradioItem& other)
    {
        m_name = other.m_name;
        return *this;
    }

    QString getName() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

private:
    QString m_name;
};
