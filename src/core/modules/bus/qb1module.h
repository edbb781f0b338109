#pragma once

#include "core/modules/family/mybasebxmodule.h"

// Backlit push-button with one key, each with its LED; the family coded in
// the version picks the reference name and the icons.
class QB1Module : public MyBaseBxModule
{
public:
    QB1Module(const TModule* record, const QTextCodec* codec);
    QB1Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QB1Module() override;

    static QString getMenuIcon(QVersionNumber version);

    static constexpr int KeyCount = 1;
    static constexpr qint32 ParamVersion = 2;
};
