#include "core/modules/bus/qfyromodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include <QDataStream>
#include <QDebug>

namespace {

constexpr quint16 ImageSlot0QFyroModule = 201;
constexpr quint16 ImageSlot1QFyroModule = 201;
static_assert(QFyroModule::CodeBlockSize == MyCodeIrClass::DataByteSize, "one data block per code");

// One FAT entry: number and checksum little-endian, the length in words as
// one byte (256 words wrap to 0, as the module expects), the output, two zeros.
void writeFatEntry(QByteArray& image, int offset, quint16 number, const MyCodeIrClass& code, quint8 output)
{
    const quint16 checksum = code.getIrChecksum();
    image[offset] = char(number & 0xFF);
    image[offset + 1] = char(number >> 8);
    image[offset + 2] = char(checksum & 0xFF);
    image[offset + 3] = char(checksum >> 8);
    image[offset + 4] = char(quint8(code.getDataLength()));
    image[offset + 5] = char(output);
    image[offset + 6] = 0;
    image[offset + 7] = 0;
}

} // namespace

QFyroModule::QFyroModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XFYRO01, record, codec)
{
    createIos();
}

QFyroModule::QFyroModule(const unsigned int& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XFYRO01, absoluteAddress, version)
{
    createIos();
}

QFyroModule::~QFyroModule()
{
    for (QFyroIo*& output : m_outputs) {
        delete output;
        output = nullptr;
    }
}

void QFyroModule::createIos()
{
    for (int i = 0; i < OutputCount; ++i) {
        auto* io = new QFyroIo(this, i);
        io->setIoName(tr("Ir emitter %1").arg(i + 1));
        io->setImage(ImageSlot0QFyroModule, 0);
        io->setImage(ImageSlot1QFyroModule, 1);
        io->setIconOff(QStringLiteral(":/Icons/Fyro"));
        io->setIconOn(QStringLiteral(":/Icons/Fyro"));
        m_outputs[size_t(i)] = io;
    }
}

QString QFyroModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/Fyro");
}

QVersionNumber QFyroModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QFyroModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QFyroModule::isBaseIpModule() const
{
    return false;
}

int QFyroModule::getNumberOfIrCode() const
{
    int count = 0;
    for (const QFyroIo* output : m_outputs) {
        if (output)
            count += output->getIrCodeItemsCount();
    }
    return count;
}

QByteArray QFyroModule::getFatAndCodeTable(const IrCodeLookup& lookup) const
{
    QByteArray image(FatSize, '\0');
    quint16 placed = 0;
    for (int out = 0; out < getNumberOfIo(); ++out) {
        const QFyroIo* output = m_outputs[size_t(out)];
        if (!output)
            continue;
        for (int pos = 0; pos < output->getIrCodeItemsCount(); ++pos) {
            const int id = output->getItemIdByOffset(pos);
            MyCodeIrClass code;
            if (!lookup || !lookup(code, id)) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qfyromodule Ir code not Found") << " Ir code not Found";
                continue;
            }
            // A 129th entry would overwrite the first data block the module reads.
            if (placed >= MaxFatEntries) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "qfyromodule Ir code table full, code not")
                    << "Ir code table full, code not placed:" << id;
                continue;
            }
            // The module knows a code by the low 16 bits of its table offset.
            writeFatEntry(image, quint16(placed * FatEntrySize), quint16(code.getOffset()), code, quint8(out));
            ++placed;
            image.append(code.getDataByteArray());
        }
    }
    return image;
}

QByteArray QFyroModule::getFatAndCodeTable(const MyObxManager* project) const
{
    if (!project)
        return getFatAndCodeTable(IrCodeLookup());
    const MyGlobalData& tables = project->getGlobalData();
    return getFatAndCodeTable([&tables](MyCodeIrClass& code, int id) { return tables.getIrCode(code, id); });
}

QByteArray QFyroModule::getTemporaryIrTable(const MyCodeIrClass& code, unsigned char output)
{
    QByteArray image(FatSize, '\0');
    // The module holds this code alone, under number 1.
    writeFatEntry(image, 0, 1, code, output);
    image.append(code.getDataByteArray());
    return image;
}

int QFyroModule::getNumberOfIo() const
{
    return OutputCount;
}

int QFyroModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeFyroIo)
        return OutputCount;
    return 0;
}

QBaseIo* QFyroModule::getIo(int index) const
{
    if (index < 0 || index >= OutputCount)
        return nullptr;
    return m_outputs[size_t(index)];
}

QBaseIo* QFyroModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    return getIo(index);
}

QBaseIo* QFyroModule::getOutIo(int index) const
{
    if (index < 0 || index >= getNumberOfIo(QBaseIoDefs::TypeFyroIo))
        return nullptr;
    return getIo(index);
}

int QFyroModule::getIoTypeIndex(const QBaseIo* io) const
{
    // An output's number is its index; an I/O of another module is not found.
    for (const QFyroIo* output : m_outputs) {
        if (io && output == io)
            return io->getIoNum();
    }
    return -1;
}

MyStatusData QFyroModule::updateStatus(MyStatusData status)
{
    MyBusModuleTools::acceptPush(*this, status);
    // The emitter reports no state of its own.
    return MyStatusData();
}

MyStatusData QFyroModule::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

void QFyroModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QFyroModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QFyroModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
