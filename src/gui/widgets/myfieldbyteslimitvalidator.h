#pragma once

#include <QValidator>

class QTextCodec;

// Holds a line edit to what a fixed text field of the master tables keeps:
// at most maxBytes bytes in the field's code page, whole characters only.
// Text that overflows at the end of an edit (typing or pasting at the end)
// is cut to the longest start that fits; an edit inside the text that would
// overflow is refused, so nothing after the cursor is lost. A text set by
// the program (a stored name) is shown as it is until the user edits it.
class MyFieldBytesLimitValidator : public QValidator
{
    Q_OBJECT

public:
    MyFieldBytesLimitValidator(int maxBytes, const QTextCodec* codec, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    int m_maxBytes;
    const QTextCodec* m_codec;
};
