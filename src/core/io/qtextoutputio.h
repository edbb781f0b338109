#pragma once

#include "core/io/mybasetextio.h"

// Texts sent to the serial line.
class QTextOutputIo : public MyBaseTextIo
{
    Q_DECLARE_TR_FUNCTIONS(QTextOutputIo)

public:
    QTextOutputIo(QBaseModule* module, const int& number, const QString& name);
    ~QTextOutputIo() override;

    static constexpr qint32 ParamVersion = 2;
};
