#include "core/foundation/globalav.h"

namespace GlobalAV {

QTranslator translator;
QTranslator translatorQt;
QString translationsPath;

} // namespace GlobalAV
