#include "core/scripting/myquintvalidator.h"

MyQUIntValidator::MyQUIntValidator(unsigned int bottom, unsigned int top, QObject* parent, const int& base)
    : QValidator(parent), m_bottom(bottom), m_top(top), m_base(base)
{
}

MyQUIntValidator::MyQUIntValidator(QObject* parent, const int& base)
    : MyQUIntValidator(0, 0xFFFFFFFFu, parent, base)
{
}

MyQUIntValidator::MyQUIntValidator(const MyQUIntValidator& other)
    : MyQUIntValidator(other.m_bottom, other.m_top, other.parent(), other.m_base)
{
}

QValidator::State MyQUIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    bool ok = false;
    const unsigned int value = input.toUInt(&ok, m_base);
    // The bare prefix is the value 0 still being typed.
    if ((m_base == 0 || m_base == 16) && input.toLower() == QLatin1String("0x"))
        return m_bottom == 0 ? Acceptable : Intermediate;
    if (!ok)
        return Invalid;
    if (value < m_bottom)
        return Intermediate;
    return value > m_top ? Invalid : Acceptable;
}
