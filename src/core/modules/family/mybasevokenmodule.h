#pragma once

#include "core/foundation/myzvenum.h"
#include "core/lcd/qjalencollection.h"
#include "core/modules/qbasemodule.h"
#include "core/params/qparamvoken.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVersionNumber>

class MyVokenScreenLayout;
class QDummyIo;
class QInputIo;
class QTempIo;
class QVokenOutIo;

// Base of the push-buttons with an LCD screen: six keys, six screen frames
// (LCD outputs), a temperature sensor in the 02 kinds or a placeholder in its
// place, and a backlight placeholder; fourteen I/Os whose module-wide
// position is their I/O number (keys 0-5, sensor 6, frames 7-12, backlight
// 13). Holds the LCD settings, the pictures stored in the module with their
// FAT offsets, the screensaver picture and the colour theme.
class MyBaseVokenModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseVokenModule)

public:
    ~MyBaseVokenModule() override;

    bool isBaseIpModule() const override;
    bool isStm32Updatable() const override = 0;
    MyStatusData updateStatus(MyStatusData status) override;
    // Always a record of type 0, each value keyed by the I/O number.
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    // The key of one of this module's frames (frame i belongs to key i).
    QBaseIo* getInputOfLedFollow(QBaseIo* io) const override;
    QBaseIo* getLedIOInput(QBaseIo* io) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;
    QBaseIo* getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;
    // An I/O of another module is used here when one of the screen's menus
    // belongs to it; the module's own I/Os never are.
    QBaseModule* searchIoInModuleParameter(QBaseIo* io) override;
    bool isIoInModuleParameter(const QBaseIo* io) const override;

    virtual bool isVoken02Type() const = 0;
    // Only the colour model has a collection and a theme.
    virtual QJalenCollection::EnumType getCollection() const;
    virtual void setCollection(const QJalenCollection::EnumType& collection);
    virtual QString getThemeName() const;
    virtual void setThemeName(const QString& name);

    // Creates the fourteen I/Os and the model's colours; the models call it
    // once, after setting the 02 flag.
    void createIos();

    QParamVoken& getParamRef() { return m_paramVoken; }
    const QParamVoken& getParamConst() const { return m_paramVoken; }

    // Screen grid from the frames in use counted from the first one: 0 one
    // frame, 1 two, 2 four, 3 six.
    int getVokenGridSize() const;
    int getNumberOfDisplayedIo() const;
    // Whether frame n (0 to 5) shows a key.
    bool isDislayedInput(int n) const;

    // Generates the menus from the outputs again, keeps them and shows the
    // only menu, or else the main menu.
    QSharedPointer<MyVokenScreenLayout> createScreenLayout();
    QSharedPointer<MyVokenScreenLayout> getScreenLayout() const { return m_screenLayout; }

    QList<MyZvEnum::pictureListData> getPictureImageList() const { return m_pictureList; }
    void setPictureImageList(const QList<MyZvEnum::pictureListData>& list);
    // FAT offset of the first picture whose name equals the text (exact) or
    // begins with it; NoFatOffset when none does.
    quint32 getImageFatOffset(const QString& name, bool exact) const;
    quint32 getImageFatOffset(const unsigned int& pictureId) const;

    QString getScreenSaverPicture() const { return m_screenSaverPicture; }
    void setScreenSaverPicture(const QString& name) { m_screenSaverPicture = name; }

    // Stores the code and tells whether it is a collection (0 or 1).
    static bool validateCollection(unsigned char code, QJalenCollection::EnumType& collection);

    // The temperature sensor of an 02 kind, else null.
    QTempIo* getSensorIo() const { return m_tempSensor; }

    // Bit i: link status of frame i.
    quint8 getLinkStatus() const;
    void setLinkStatus(unsigned char index, bool status);

    static constexpr qint32 ParamVersion = 3;
    // Version of a model's own block, in front of the family's.
    static constexpr qint32 ModelParamVersion = 2;
    static constexpr quint32 NoFatOffset = 0xFFFFFFFF;
    static constexpr int KeyCount = 6;

protected:
    MyBaseVokenModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseVokenModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                      const QVersionNumber& version);

    // The models' own block, in front of the family's.
    void serializeModelParam(QDataStream& stream) const;
    void deSerializeModelParam(QDataStream& stream, const char* className);

    QParamVoken m_paramVoken;
    QList<QInputIo*> m_inputs;
    QDummyIo* m_sensorDummy = nullptr;
    QTempIo* m_tempSensor = nullptr;
    QList<QVokenOutIo*> m_outputs;
    QDummyIo* m_backlightDummy = nullptr;
    // Set by the model before createIos: the kind with a temperature sensor.
    bool m_voken02 = false;
    QList<MyZvEnum::pictureListData> m_pictureList;
    QString m_screenSaverPicture;
    QString m_themeName;
    // Null until createScreenLayout runs, or when there is nothing to show.
    QSharedPointer<MyVokenScreenLayout> m_screenLayout;
};
