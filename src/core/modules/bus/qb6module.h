#pragma once

#include "core/modules/family/mybasebxmodule.h"

// Backlit push-button with six keys, each with its LED; the family coded in
// the version picks the reference name and the icons.
class QB6Module : public MyBaseBxModule
{
    Q_DECLARE_TR_FUNCTIONS(QB6Module)

public:
    QB6Module(const TModule* record, const QTextCodec* codec);
    QB6Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QB6Module() override;

    void createIos() override;
    // Follows the current version, unlike the input icons.
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon(QVersionNumber version);

    static constexpr int KeyCount = 6;
    static constexpr qint32 ParamVersion = 2;
};
