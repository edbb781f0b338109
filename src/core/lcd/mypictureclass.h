#pragma once

#include <QString>

// Holder of one picture name.
class MyPictureClass
{
public:
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    QString m_name;
};
