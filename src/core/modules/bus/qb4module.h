#pragma once

#include "core/modules/family/mybasebxmodule.h"

// Backlit push-button with four keys, each with its LED; the family coded in
// the version picks the reference name and the icons.
class QB4Module : public MyBaseBxModule
{
public:
    QB4Module(const TModule* record, const QTextCodec* codec);
    QB4Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QB4Module() override;

    static QString getMenuIcon(QVersionNumber version);

    static constexpr int KeyCount = 4;
    static constexpr qint32 ParamVersion = 2;
};
