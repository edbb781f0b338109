#pragma once

#include "core/io/mybasetextio.h"

// Texts received from the serial line.
class QTextInputIo : public MyBaseTextIo
{
    Q_DECLARE_TR_FUNCTIONS(QTextInputIo)

public:
    QTextInputIo(QBaseModule* module, const int& number, const QString& name);
    ~QTextInputIo() override;

    static constexpr qint32 ParamVersion = 2;
};
