#pragma once

#include <QString>
#include <QTranslator>

// The program-wide translators and the folder their files are loaded from.
// Start-up sets the folder; Utils::loadLanguage replaces the translations.
namespace GlobalAV {

extern QTranslator translator;   // the program's own texts
extern QTranslator translatorQt; // the framework's own texts
extern QString translationsPath;

} // namespace GlobalAV
