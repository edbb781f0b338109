#pragma once

#include <QMetaType>
#include <QSharedData>
#include <QString>

#include <utility>

// A text shared by text I/Os, text links and scene actions; the project's
// text table holds each distinct string once.
class MyTextItem : public QSharedData
{
    Q_GADGET

public:
    MyTextItem() = default;

    QString getCurrentText() const { return m_currentText; }
    void setCurrentText(QString text) { m_currentText = std::move(text); }

private:
    QString m_currentText;
};
