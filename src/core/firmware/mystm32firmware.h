#pragma once

#include <QString>
#include <QVersionNumber>

class MyBvokIo;
class QBaseModule;

// The STM32 images of the firmware folder: one file per model and version,
// found by name ("<reference name>...OS...STM32...-v<number>-..."). Tells a
// module's newest image and whether the module is up to date with it.
class MyStm32Firmware
{
public:
    explicit MyStm32Firmware(QString folder);

    bool isValid() const { return m_valid; }
    // The version a file name carries; -1 when it carries none.
    static int extractVersionFromFileName(const QString& name);
    // Name (without folder) of the newest image of the module's model: null
    // without folder text or module, empty when the folder is missing or
    // holds no image of a version above 0.
    QString getStm32LastFileName(QBaseModule* module) const;
    // Its version, 0 when there is none.
    QVersionNumber getLastVersion(QBaseModule* module) const;
    QString getStm32LastFullFileName(QBaseModule* module) const;
    // True when nothing newer can be flashed; updatable tells whether the
    // module takes STM32 firmware at all.
    bool isUpToDate(QBaseModule* module, bool& updatable) const;
    // The same search for a lighting-driver output, by its own address and version.
    QString getXbvokStm32LastFileName(MyBvokIo* io) const;
    QVersionNumber getLastXbvokVersion(MyBvokIo* io) const;

    // The reference name a module's images begin with (the family name for
    // the touch push-buttons, whatever their face count).
    static QString imageRefName(const QBaseModule* module);

private:
    QString lastFileNameFor(const QString& refName) const;
    static QVersionNumber versionOfFile(const QString& name);

    bool m_valid = false;
    QString m_folder;
};
