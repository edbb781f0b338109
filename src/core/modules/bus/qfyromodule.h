#pragma once

#include "core/io/qfyroio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycodeirclass.h"

#include <QByteArray>
#include <QVersionNumber>

#include <array>
#include <functional>

// The infrared emitter module XFYRO01: three emitter outputs, each with the
// ids of the project's infrared codes it can send. Besides the outputs it
// builds the memory image written into the module: a FAT of the placed codes
// followed by their data blocks.
class MyObxManager;

class QFyroModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QFyroModule)

public:
    // Copies the code with the given id of the project's IR code table into
    // code (the form of the global tables' lookup); false when the project no
    // longer holds that id.
    using IrCodeLookup = std::function<bool(MyCodeIrClass& code, int id)>;

    QFyroModule(const TModule* record, const QTextCodec* codec);
    QFyroModule(const unsigned int& absoluteAddress, const QVersionNumber& version);
    ~QFyroModule() override;

    static constexpr int OutputCount = 3;
    static constexpr qint32 ParamVersion = 2;
    static constexpr int FatSize = 1024;
    static constexpr int FatEntrySize = 8;
    static constexpr int CodeBlockSize = 512;
    // The FAT area holds this many entries; more would run into the first data block.
    static constexpr int MaxFatEntries = FatSize / FatEntrySize;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    // Every code id listed on the outputs, whether or not the project still
    // holds the code: the communication layer sizes its read-back of the FAT from it.
    int getNumberOfIrCode() const;
    // The image of all the codes of the three outputs, output by output and
    // in each output's list order, each code taken from the lookup.
    QByteArray getFatAndCodeTable(const IrCodeLookup& lookup) const;
    // The same, each code taken from the project's infrared code table.
    QByteArray getFatAndCodeTable(const MyObxManager* project) const;
    // The image of one code alone, sent to one output to test it.
    static QByteArray getTemporaryIrTable(const MyCodeIrClass& code, unsigned char output);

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
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();

    std::array<QFyroIo*, OutputCount> m_outputs {};
};
