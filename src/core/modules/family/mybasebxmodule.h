#pragma once

#include "core/modules/qbasemodule.h"
#include "core/params/qparambacklight.h"

#include <QList>
#include <QString>
#include <QVersionNumber>

class MyLedIndicatorIo;
class QInputIo;

// Base of the backlit push-buttons with 1, 2, 4 or 6 keys: one input per key
// and the LED that lights it, paired by list position, the button family read
// from the version, the backlight settings and the status exchange.
// Module-wide positions count the inputs first, then the LEDs.
class MyBaseBxModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseBxModule)

public:
    ~MyBaseBxModule() override;

    bool isBaseIpModule() const override;
    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    QBaseIo* getInputOfLedFollow(QBaseIo* io) const override;
    QBaseIo* getLedIOInput(QBaseIo* io) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Builds the model's keys into the two lists, family first; the
    // constructors call it last.
    virtual void createIos();

    // The backlight settings are kept in the master tables, not in the
    // parameter block.
    QParamBacklight& getParamRef() { return m_paramBacklight; }
    const QParamBacklight& getParamConst() const { return m_paramBacklight; }

    // The family of the version the I/Os were made with.
    const QBaseModuleDefs::ButtonFamily& getFamily() const { return m_family; }

    static int getPbFamilyOffset(QBaseModuleDefs::ButtonFamily family);
    // Version of a module added without hardware; decoding it gives the family back.
    static QVersionNumber getVirtualVersion(const QBaseModuleDefs::ButtonFamily& family);
    // Each model has its own, chosen by family.
    static QString getMenuIcon(QVersionNumber version);

    static constexpr qint32 ParamVersion = 2;
    static constexpr int FirstVirtualVersion = 248;

    // Off and on icons of the keys.
    struct KeyIcons
    {
        const char* off;
        const char* on;
    };

    // What the key-count models differ in.
    struct KeyModel
    {
        const char* blockName; // the model's parameter block
        qint32 paramVersion;
        int keyCount;
        quint16 image0;
        quint16 image1;
        KeyIcons standard;
        KeyIcons eco;     // FAMILY_XVAKO
        KeyIcons xlera;   // FAMILY_XLERA; null: the standard keys
        bool ecoNodeIcon; // the node shows the eco key too
    };

protected:
    MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec,
                   const KeyModel& model);
    MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                   const QVersionNumber& version, const KeyModel& model);

    static QString keyModelMenuIcon(const KeyModel& model, const QVersionNumber& version);

    // A key input numbered after the inputs made before it, hidden on the
    // touch screens, with the model's images and the family's icons.
    QInputIo* addInput(const QString& name, const QString& iconOff, const QString& iconOn, quint16 image0,
                       quint16 image1);
    // An LED numbered after every I/O made before it; the inputs come first.
    MyLedIndicatorIo* addLed(const QString& name);

    QParamBacklight m_paramBacklight;
    QList<QInputIo*> m_inputs;
    QList<MyLedIndicatorIo*> m_leds;
    QBaseModuleDefs::ButtonFamily m_family = QBaseModuleDefs::FAMILY_XKLAU;

private:
    const KeyModel& m_keyModel;
};
