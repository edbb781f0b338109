#pragma once

#include <QValidator>

// Unsigned 32-bit numbers in a base (0 takes the "0x" and "0" prefixes),
// between bottom and top.
class MyQUIntValidator : public QValidator
{
    Q_OBJECT

public:
    MyQUIntValidator(unsigned int bottom, unsigned int top, QObject* parent, const int& base = 10);
    explicit MyQUIntValidator(QObject* parent, const int& base = 10);
    MyQUIntValidator(const MyQUIntValidator& other);

    State validate(QString& input, int& pos) const override;

    unsigned int bottom() const { return m_bottom; }
    unsigned int top() const { return m_top; }
    int base() const { return m_base; }

private:
    unsigned int m_bottom;
    unsigned int m_top;
    int m_base;
};
