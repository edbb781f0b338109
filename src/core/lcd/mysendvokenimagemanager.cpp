#include "core/lcd/mysendvokenimagemanager.h"

#include "core/foundation/mycrc32.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

int MySendVokenImageManager::getImageBaseAdress(const QBaseModule* module)
{
    const QBaseModuleDefs::ModuleType type = module ? module->getModuleType() : QBaseModuleDefs::ModuleType(0);
    if (module && type == QBaseModuleDefs::XVOKEN01)
        return 0x100000;
    if (module && type == QBaseModuleDefs::XJALEN02)
        return 0;
    qDebug().noquote() << "Invalid module type";
    return -1;
}

int MySendVokenImageManager::getScreenSaverBaseAdress(const QBaseModule* module)
{
    const QBaseModuleDefs::ModuleType type = module ? module->getModuleType() : QBaseModuleDefs::ModuleType(0);
    if (module && type == QBaseModuleDefs::XVOKEN01)
        return 0x150000;
    if (module && type == QBaseModuleDefs::XJALEN02)
        return 0x0A0000;
    qDebug().noquote() << "Invalid module type";
    return -1;
}

bool MySendVokenImageManager::veriFyCrc(QByteArray checksum, QByteArray bytes)
{
    if (checksum.size() == 2) {
        const quint16 computed = calCrc16(bytes);
        const quint16 received = quint16((quint8(checksum.at(0)) << 8) | quint8(checksum.at(1)));
        qDebug().noquote() << "PC compute crc16 :" << QString::number(computed, 16);
        qDebug().noquote() << "Received crc16  :" << QString::fromLatin1(checksum.toHex());
        return computed == received;
    }
    if (checksum.size() == 4) {
        MyCrc32 crc = MyCrc32::stm32();
        crc.addData(bytes);
        return crc.getResult(true) == checksum;
    }
    qWarning().noquote() << "unexpected crc length " << checksum.size();
    return false;
}

quint16 MySendVokenImageManager::calCrc16(QByteArray bytes)
{
    quint32 sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    const quint32 folded = (sum & 0xFFFF) + (sum >> 16);
    return quint16((folded & 0xFFFF) + (folded >> 16));
}
