#pragma once

#include "core/modules/family/mybasebxmodule.h"

// Backlit push-button with two keys, each with its LED; the family coded in
// the version picks the reference name and the icons.
class QB2Module : public MyBaseBxModule
{
public:
    QB2Module(const TModule* record, const QTextCodec* codec);
    QB2Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QB2Module() override;

    static QString getMenuIcon(QVersionNumber version);

    static constexpr int KeyCount = 2;
    static constexpr qint32 ParamVersion = 2;
};
