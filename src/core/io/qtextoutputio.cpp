#include "core/io/qtextoutputio.h"

QTextOutputIo::QTextOutputIo(QBaseModule* module, const int& number, const QString& name)
    : MyBaseTextIo(module, QBaseIoDefs::TypeStringOutputIo, number, name, "QTextOutputIo", ParamVersion)
{
}

QTextOutputIo::~QTextOutputIo() = default;
