#include "gui/widgets/myintegervalidatorlineedit.h"

MyIntegerValidatorLineEdit::MyIntegerValidatorLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    initialise();
}

MyIntegerValidatorLineEdit::MyIntegerValidatorLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    initialise();
}

void MyIntegerValidatorLineEdit::initialise()
{
    updatePlaceholder();
    validate();
    connect(this, &QLineEdit::textChanged, this, &MyIntegerValidatorLineEdit::cb_textChanged);
}

void MyIntegerValidatorLineEdit::setForceInvalid(bool forceInvalid)
{
    m_forceInvalid = forceInvalid;
    updateBackground();
}

void MyIntegerValidatorLineEdit::setIntegerNotationAllowed(bool allowed)
{
    m_integerNotationAllowed = allowed;
    updatePlaceholder();
}

void MyIntegerValidatorLineEdit::setHexadecimalNotationAllowed(bool allowed, const QString& prefix)
{
    m_hexadecimalNotationAllowed = allowed;
    m_hexadecimalPrefix = prefix;
    updatePlaceholder();
}

void MyIntegerValidatorLineEdit::setSignedDecimalAllowed(bool allowed)
{
    m_signedDecimalAllowed = allowed;
    updatePlaceholder();
}

bool MyIntegerValidatorLineEdit::isValid() const
{
    return !m_forceInvalid && m_state == QValidator::Acceptable;
}

void MyIntegerValidatorLineEdit::cb_textChanged(const QString& text)
{
    Q_UNUSED(text)
    validate();
}

void MyIntegerValidatorLineEdit::focusOutEvent(QFocusEvent* event)
{
    // The field has already lost the focus here, so the check shows the
    // valid or invalid colour rather than the typing one.
    validate();
    QLineEdit::focusOutEvent(event);
}

void MyIntegerValidatorLineEdit::updatePlaceholder()
{
    QString placeholder;
    if (m_integerNotationAllowed)
        placeholder += QStringLiteral("1234");
    if (m_hexadecimalNotationAllowed) {
        if (!placeholder.isEmpty())
            placeholder += QStringLiteral(" or ");
        placeholder += m_hexadecimalPrefix + QStringLiteral("C35F");
    }
    setPlaceholderText(placeholder);
}

void MyIntegerValidatorLineEdit::validate()
{
    const QString current = text();
    const auto minimum = quint32(m_minLimit);
    const auto maximum = quint32(m_maxLimit);
    bool valid = false;
    bool ok = false;

    if (m_integerNotationAllowed) {
        const quint32 unsignedValue = current.toUInt(&ok, 10);
        m_value = ok ? unsignedValue : 0;
        if (m_signedDecimalAllowed) {
            const int signedValue = current.toInt(&ok, 10);
            valid = ok && m_minLimit <= signedValue && signedValue <= m_maxLimit;
            if (ok)
                m_value = quint32(signedValue);
        } else {
            valid = ok && minimum <= unsignedValue && unsignedValue <= maximum;
        }
    }

    // The conversion itself accepts a leading "0x" or "0X", so another prefix
    // never reads as a hexadecimal number.
    if (m_hexadecimalNotationAllowed
        && (m_hexadecimalPrefix.isEmpty() || current.startsWith(m_hexadecimalPrefix))) {
        const quint32 hexadecimalValue = current.toUInt(&ok, 16);
        if (ok && minimum <= hexadecimalValue && hexadecimalValue <= maximum)
            valid = true;
        m_value = ok ? hexadecimalValue : 0;
    }

    if (!m_focusBackground.isEmpty() && hasFocus())
        m_state = QValidator::Intermediate;
    else
        m_state = valid ? QValidator::Acceptable : QValidator::Invalid;
    updateBackground();
    emit valueChanged(m_value);
}

void MyIntegerValidatorLineEdit::updateBackground()
{
    QString color;
    if (m_forceInvalid)
        color = m_invalidBackground;
    else if (m_state == QValidator::Acceptable)
        color = m_validBackground;
    else if (m_state == QValidator::Intermediate)
        color = m_focusBackground;
    else
        color = m_invalidBackground;
    setStyleSheet(color.isEmpty() ? QString() : QStringLiteral("QLineEdit {background-color:%1}").arg(color));
}
