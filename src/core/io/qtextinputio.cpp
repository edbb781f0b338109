#include "core/io/qtextinputio.h"

QTextInputIo::QTextInputIo(QBaseModule* module, const int& number, const QString& name)
    : MyBaseTextIo(module, QBaseIoDefs::TypeStringInputIo, number, name, "QTextInputIo", ParamVersion)
{
}

QTextInputIo::~QTextInputIo() = default;
