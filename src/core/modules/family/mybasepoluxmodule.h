#pragma once

#include "core/modules/family/mypushbuttontools.h"
#include "core/modules/qbasemodule.h"
#include "core/params/qparambx.h"

#include <QList>
#include <QString>
#include <QVersionNumber>

class QInputIo;
class QPoluIo;

// Base of the push-buttons whose key LEDs take any colour (and of the touch
// push-button): one input per key and its RGB LED, paired by list position,
// the backlight and beep settings and the status exchange. Module-wide
// positions count the inputs first, then the LEDs.
class MyBasePoluxModule : public QBaseModule
{
public:
    ~MyBasePoluxModule() override;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    QBaseIo* getInputOfLedFollow(QBaseIo* io) const override;
    QBaseIo* getLedIOInput(QBaseIo* io) const override;
    int getNumberOfIo() const override;
    // -1, not 0, for a type the family does not hold.
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Builds the model's keys into the lists; each model calls it at the end
    // of its constructors.
    virtual void createIos() = 0;

    // Backlight and beep; kept in the master tables by the key models, in
    // the parameter block by the touch push-button.
    QParamBx& getParamRef() { return m_paramBx; }
    const QParamBacklight& getParamConst() const { return m_paramBx; }

    static QVersionNumber getVirtualVersion();
    // Each model has its own.
    static QString getMenuIcon();

    static constexpr qint32 ParamVersion = 2;
    // Version of a key model's own block, in front of the family's.
    static constexpr qint32 ModelParamVersion = 2;

protected:
    MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                      const QVersionNumber& version);

    // What the key models share: keys from their table, and their own block.
    void createModelIos(const MyPushButtonModel& model);
    void serializeModelParam(QDataStream& stream) const;
    void deSerializeModelParam(QDataStream& stream, const MyPushButtonModel& model);

    QList<QInputIo*> m_inputs;
    QList<QPoluIo*> m_leds;
    QParamBx m_paramBx;
};
