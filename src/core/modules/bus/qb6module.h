#pragma once

#include "core/modules/family/mybasebxmodule.h"

// Backlit push-button with six keys, each with its LED; the family coded in
// the version picks the reference name and the icons.
class QB6Module : public MyBaseBxModule
{
public:
    QB6Module(const TModule* record, const QTextCodec* codec);
    QB6Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QB6Module() override;

    static QString getMenuIcon(QVersionNumber version);

    static constexpr int KeyCount = 6;
    static constexpr qint32 ParamVersion = 2;
};
