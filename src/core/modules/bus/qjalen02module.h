#pragma once

#include "core/modules/family/mybasevokenmodule.h"

// Colour LCD push-button XJALEN02: always with a temperature sensor, with an
// image collection and a colour theme of its own.
class QJalen02Module : public MyBaseVokenModule
{
public:
    QJalen02Module(const TModule* record, const QTextCodec* codec);
    QJalen02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QJalen02Module() override;

    bool isVoken02Type() const override;
    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    // The collection value of the LCD settings.
    QJalenCollection::EnumType getCollection() const override;
    void setCollection(const QJalenCollection::EnumType& collection) override;
    QString getThemeName() const override;
    void setThemeName(const QString& name) override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion(bool withSensor);

private:
    void setUpColourModel();
};
