#include "gui/widgets/myfieldbyteslimitvalidator.h"

#include "core/project/qobxtools.h"

MyFieldBytesLimitValidator::MyFieldBytesLimitValidator(int maxBytes, const QTextCodec* codec, QObject* parent)
    : QValidator(parent)
    , m_maxBytes(maxBytes)
    , m_codec(codec)
{
}

QValidator::State MyFieldBytesLimitValidator::validate(QString& input, int& pos) const
{
    const QString kept = QObxTools::textFitting(input, m_maxBytes, m_codec);
    if (kept.size() == input.size())
        return Acceptable;
    if (pos < input.size())
        return Invalid;
    input = kept;
    pos = kept.size();
    return Acceptable;
}

void MyFieldBytesLimitValidator::fixup(QString& input) const
{
    input = QObxTools::textFitting(input, m_maxBytes, m_codec);
}
