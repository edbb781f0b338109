#pragma once

#include "core/modules/family/mybasepoluxmodule.h"

#include <QString>
#include <QVersionNumber>

// The touch push-button XPOLUT0x: one hardware type whose firmware version
// codes its number of faces (two, four or six keys), each key with its RGB
// LED, plus a temperature sensor and a touch sensitivity that its own block
// of the parameter stream carries with the backlight and beep settings.
// Module-wide positions count the inputs, then the LEDs, then the sensor.
class MyPolutxModule : public MyBasePoluxModule
{
public:
    // The settings dialogs' slider positions, from the first to the last; the
    // module keeps any value it is given.
    enum Xpolut0xTouchSensitivity : quint16 {
        TouchSensitivityLow = 624,
        TouchSensitivityMedium = 576,
        TouchSensitivityHigh = 416,
        TouchSensitivityVeryHigh = 368,
    };

    MyPolutxModule(const TModule* record, const QTextCodec* codec);
    // A new module is named after its reference name.
    MyPolutxModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyPolutxModule() override;

    // Nothing for a face code other than 2, 3 or 4.
    void createIos() override;

    QString getRefName() const override;
    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Fixed from the version at construction.
    const QBaseModuleDefs::XpolutFaces& getCurrentFace() const { return m_currentFace; }
    const Xpolut0xTouchSensitivity& getTouchSensibility() const { return m_touchSensitivity; }
    void setTouchSensibility(const Xpolut0xTouchSensitivity& sensitivity) { m_touchSensitivity = sensitivity; }

    static QString getRefName(const QBaseModuleDefs::XpolutFaces& face);
    static QString getMenuIcon(const QBaseModuleDefs::XpolutFaces& face);
    // 250 plus the face code (251 to 254); 250 for any other code.
    static QVersionNumber getVirtualVersion(const QBaseModuleDefs::XpolutFaces& face);

    static constexpr qint32 ParamVersion = 2;

    // The Polux family's data with the sensor, and without the LED type 10
    // in the lookups: getNumberOfIo gives -1 for it as for any type the
    // module does not hold.
    static const MyPushButtonFamily Family;

protected:
    const MyPushButtonFamily& pushButtonFamily() const override { return Family; }

private:
    // The model data of a face code with I/Os; null for the others.
    static const MyPushButtonModel* faceModel(const QBaseModuleDefs::XpolutFaces& face);

    QBaseModuleDefs::XpolutFaces m_currentFace = QBaseModuleDefs::FACES_NOT_CODED;
    Xpolut0xTouchSensitivity m_touchSensitivity = TouchSensitivityLow;
};
