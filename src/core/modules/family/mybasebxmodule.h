#pragma once

#include "core/modules/family/mybasepushbuttonmodule.h"

class MyLedIndicatorIo;

// Base of the backlit push-buttons with 1, 2, 4 or 6 keys: one input per key
// and the LED that lights it, paired by list position, the button family read
// from the version, the backlight settings and the status exchange.
// Module-wide positions count the inputs first, then the LEDs.
class MyBaseBxModule : public MyBacklitPushButtonModule<MyLedIndicatorIo>
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseBxModule)

public:
    QString getNodeIcon() const override;
    // The model's block wraps the family's.
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Builds the model's keys into the two lists, family first; the
    // constructors call it last.
    void createIos() override;

    // The family of the version the I/Os were made with.
    const QBaseModuleDefs::ButtonFamily& getFamily() const { return m_family; }

    static int getPbFamilyOffset(QBaseModuleDefs::ButtonFamily family);
    // Version of a module added without hardware; decoding it gives the family back.
    static QVersionNumber getVirtualVersion(const QBaseModuleDefs::ButtonFamily& family);
    // Each model has its own, chosen by family.
    static QString getMenuIcon(QVersionNumber version);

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

    static const MyPushButtonFamily Family;

protected:
    MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec,
                   const KeyModel& model);
    MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                   const QVersionNumber& version, const KeyModel& model);

    const MyPushButtonFamily& pushButtonFamily() const override { return Family; }

    static QString keyModelMenuIcon(const KeyModel& model, const QVersionNumber& version);

    // A key input numbered after the inputs made before it, hidden on the
    // touch screens, with the model's images and the family's icons.
    QInputIo* addInput(const QString& name, const QString& iconOff, const QString& iconOn, quint16 image0,
                       quint16 image1);
    // An LED numbered after every I/O made before it; the inputs come first.
    MyLedIndicatorIo* addLed(const QString& name);

    QBaseModuleDefs::ButtonFamily m_family = QBaseModuleDefs::FAMILY_XKLAU;

private:
    const KeyModel& m_keyModel;
};
