#pragma once

#include "core/io/qsoundio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/qparamsound.h"
#include "core/status/mysoundiostatus.h"

#include <QList>
#include <QVersionNumber>

// The amplifier module: four loudspeaker outputs and four auxiliary audio
// sources, each of which may be driven through an infrared emitter output of
// another module. The sources are kept by the project file elsewhere, not in
// this class's parameter block.
class QAmpliModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QAmpliModule)

public:
    QAmpliModule(const TModule* record, const QTextCodec* codec);
    QAmpliModule(const unsigned int& absoluteAddress, const QVersionNumber& version);
    ~QAmpliModule() override;

    static constexpr int OutputCount = 4;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    const QParamSound& getParamConst() const { return m_paramSound; }
    QParamSound& getParamRef() { return m_paramSound; }

    bool hasAuxSourcesEnabled() const;
    // Cycle through the enabled auxiliary sources; the tuner closes the cycle
    // and is the answer when no auxiliary source is enabled.
    MySoundIoStatus::Sources getNextSourceAvalable(MySoundIoStatus::Sources current) const;
    MySoundIoStatus::Sources getPrevSourceAvalable(MySoundIoStatus::Sources current) const;

    QBaseModule* searchIoInModuleParameter(QBaseIo* io) override;
    bool isIoInModuleParameter(const QBaseIo* io) const override;
    // The new I/O must be an infrared emitter.
    bool replaceIoInModuleParameter(QBaseIo* oldIo, QBaseIo* newIo) override;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();
    bool applySoundPair(QBaseIo* io, const QPair<int, QVariant>& pair);

    QList<QSoundIo*> m_soundIos;
    QParamSound m_paramSound;
};

// Travels as the data of a combo-box entry.
Q_DECLARE_METATYPE(QAmpliModule*)
