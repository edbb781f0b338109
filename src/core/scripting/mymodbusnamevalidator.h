#pragma once

#include <QRegularExpression>
#include <QValidator>

// Lua names of Modbus registers: "mb_", a lower-case ASCII letter, then ASCII
// letters, digits and underscores. Up to three characters the name is still
// being typed.
class MyModBusNameValidator : public QValidator
{
    Q_OBJECT

public:
    explicit MyModBusNameValidator(QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    QRegularExpression m_pattern;
};
