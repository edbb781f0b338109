#include "core/firmware/mystm32firmware.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "core/io/mybvokio.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>
#include <QDir>

namespace Stm32FirmwareNames {

void badName()
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystm32firmware bad STM32 filename format").noquote()
        << "bad STM32 filename format";
}

} // namespace Stm32FirmwareNames

MyStm32Firmware::MyStm32Firmware(QString folder)
    : m_folder(std::move(folder))
{
    if (!QDir(m_folder).exists())
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystm32firmware directory doesnt exist").noquote()
            << "directory doesnt exist";
    m_valid = true;
}

int MyStm32Firmware::extractVersionFromFileName(const QString& name)
{
    if (name.isEmpty())
        return -1;
    if (!name.contains(QLatin1String("OS")) || !name.contains(QLatin1String("STM32"))) {
        Stm32FirmwareNames::badName();
        return -1;
    }
    const int last = name.lastIndexOf(QLatin1Char('-'));
    if (last < 0) {
        Stm32FirmwareNames::badName();
        return -1;
    }
    const QString head = name.left(last);
    const int before = head.lastIndexOf(QLatin1Char('-'));
    if (before < 0) {
        Stm32FirmwareNames::badName();
        return -1;
    }
    const QString part = head.mid(before + 1);
    if (!part.startsWith(QLatin1Char('v'))) {
        Stm32FirmwareNames::badName();
        return -1;
    }
    // A rest that is no number reads as 0, which never beats the search's start.
    return part.mid(1).toInt();
}

QString MyStm32Firmware::imageRefName(const QBaseModule* module)
{
    if (!module)
        return QString();
    if (module->getModuleType() == QBaseModuleDefs::XPOLUT0X)
        return QBaseModuleDefs::getRefName(QBaseModuleDefs::XPOLUT0X, QVersionNumber());
    return module->getRefName();
}

QString MyStm32Firmware::lastFileNameFor(const QString& refName) const
{
    const QStringList entries = QDir(m_folder).entryList(QStringList{refName + QLatin1Char('*')},
                                                         QDir::AllEntries | QDir::NoDotAndDotDot,
                                                         QDir::Name | QDir::IgnoreCase);
    int best = 0;
    QString result = QStringLiteral("");
    for (const QString& entry : entries) {
        const int version = extractVersionFromFileName(entry);
        if (version > best) {
            best = version;
            result = entry;
        }
    }
    return result;
}

QString MyStm32Firmware::getStm32LastFileName(QBaseModule* module) const
{
    if (m_folder.isEmpty() || !module)
        return QString();
    if (!QDir(m_folder).exists())
        return QStringLiteral("");
    return lastFileNameFor(imageRefName(module));
}

QVersionNumber MyStm32Firmware::versionOfFile(const QString& name)
{
    if (name.isEmpty())
        return QVersionNumber(0);
    return QVersionNumber(extractVersionFromFileName(name));
}

QVersionNumber MyStm32Firmware::getLastVersion(QBaseModule* module) const
{
    return versionOfFile(getStm32LastFileName(module));
}

QString MyStm32Firmware::getStm32LastFullFileName(QBaseModule* module) const
{
    const QString name = getStm32LastFileName(module);
    if (m_folder.isEmpty() || name.isEmpty())
        return QString();
    return m_folder + QDir::separator() + name;
}

bool MyStm32Firmware::isUpToDate(QBaseModule* module, bool& updatable) const
{
    updatable = false;
    if (!m_valid) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystm32firmware invalid filePath in class").noquote()
            << "invalid filePath in class";
        return true;
    }
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystm32firmware QBaseModule = NULL").noquote() << "QBaseModule = NULL";
        return true;
    }
    if (!module->isStm32Updatable()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystm32firmware This Module cannot be upgrated").noquote()
            << "This Module cannot be upgrated (type or version)" << module->getModuleName();
        return true;
    }
    updatable = true;
    const QVersionNumber newest = getLastVersion(module);
    const QVersionNumber running = QBaseModuleDefs::getTrueVersion(module->getModuleType(), module->getVersion());
    if (Utils::compareVersion(newest, running) <= 0)
        return true;
    return getStm32LastFileName(module).isEmpty();
}

QString MyStm32Firmware::getXbvokStm32LastFileName(MyBvokIo* io) const
{
    if (!io || m_folder.isEmpty())
        return QString();
    if (!QDir(m_folder).exists())
        return QStringLiteral("");
    return lastFileNameFor(QBaseModuleDefs::getRefName(quint32(io->getAddress()), io->getVersion()));
}

QVersionNumber MyStm32Firmware::getLastXbvokVersion(MyBvokIo* io) const
{
    return versionOfFile(getXbvokStm32LastFileName(io));
}
