#pragma once

#include <QLineEdit>
#include <QValidator>

// A line edit for one 32-bit integer in decimal, in hexadecimal behind a
// prefix, or in either. Each text change and each focus-out checks the text
// against the notations and limits, colours the background and emits the value.
class MyIntegerValidatorLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MyIntegerValidatorLineEdit(QWidget* parent = nullptr);
    explicit MyIntegerValidatorLineEdit(const QString& text, QWidget* parent = nullptr);

    // Background colours for the style sheet; an empty focus background shows
    // the valid or invalid colour also while typing.
    void setFocusBackground(const QString& color) { m_focusBackground = color; }
    QString getFocusBackground() const { return m_focusBackground; }
    void setValidBackground(const QString& color) { m_validBackground = color; }
    QString getValidBackground() const { return m_validBackground; }
    void setInvalidBackground(const QString& color) { m_invalidBackground = color; }
    QString getInvalidBackground() const { return m_invalidBackground; }
    // Shows the field invalid whatever its text, at once.
    void setForceInvalid(bool forceInvalid);
    bool getForceInvalid() const { return m_forceInvalid; }

    // The notation setters rebuild the placeholder but do not check the text again.
    void setIntegerNotationAllowed(bool allowed);
    bool isIntegerNotationAllowed() const { return m_integerNotationAllowed; }
    void setHexadecimalNotationAllowed(bool allowed, const QString& prefix);
    bool isHexadecimalNotationAllowed() const { return m_hexadecimalNotationAllowed; }
    QString getHexadecimalNotationPrefix() const { return m_hexadecimalPrefix; }
    void setSignedDecimalAllowed(bool allowed);
    bool getSignedDecimalAllowed() const { return m_signedDecimalAllowed; }
    // Inclusive limits; signed decimal compares them signed, everything else
    // unsigned. The next check uses them.
    void setValueMinLimit(const int& limit) { m_minLimit = limit; }
    void setValueMaxLimit(const int& limit) { m_maxLimit = limit; }

    QValidator::State getState() const { return m_state; }
    unsigned int getValue() const { return m_value; }
    unsigned int getUnsignedValue() const { return m_value; }
    int getSignedValue() const { return int(m_value); }
    bool isValid() const;

signals:
    void valueChanged(unsigned int value);

public slots:
    void cb_textChanged(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void initialise();
    void updatePlaceholder();
    void validate();
    void updateBackground();

    QString m_focusBackground = QStringLiteral("#FFEFD5");
    QString m_validBackground = QStringLiteral("#FFFFFF");
    QString m_invalidBackground = QStringLiteral("#FFA07A");
    bool m_forceInvalid = false;
    bool m_integerNotationAllowed = true;
    bool m_hexadecimalNotationAllowed = false;
    QString m_hexadecimalPrefix = QStringLiteral("0x");
    bool m_signedDecimalAllowed = false;
    int m_minLimit = 0;
    int m_maxLimit = -1;
    QValidator::State m_state = QValidator::Intermediate;
    unsigned int m_value = 0;
};
