#include "core/scripting/mymodbusnamevalidator.h"

MyModBusNameValidator::MyModBusNameValidator(QObject* parent)
    : QValidator(parent), m_pattern(QStringLiteral("^mb_[a-z]\\w*$"))
{
    m_pattern.optimize();
}

QValidator::State MyModBusNameValidator::validate(QString& input, int&) const
{
    if (input.size() <= 3)
        return Intermediate;
    // "$" also matches before a final line feed, which must not reach a script.
    const QRegularExpressionMatch match = m_pattern.match(input);
    return match.hasMatch() && match.capturedLength() == input.size() ? Acceptable : Invalid;
}
