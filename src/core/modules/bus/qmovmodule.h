#pragma once

#include "core/modules/family/mybasemovmodule.h"

// The plain motion detector XPASO01: one motion sensor and its sensitivity,
// no luminosity sensor and no smart detection.
class QMovModule : public MyBaseMovModule
{
    Q_DECLARE_TR_FUNCTIONS(QMovModule)

public:
    QMovModule(const TModule* record, const QTextCodec* codec);
    QMovModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QMovModule() override;

    void createIos() override;
    QString getNodeIcon() const override;
    QBaseIo* getInIo(int index) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    static constexpr qint32 ParamVersion = 1;
};
