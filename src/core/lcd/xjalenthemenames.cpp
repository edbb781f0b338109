/*
 * Goes through the project's modules once and brings the stored theme name of each XJALEN02 module
 * into line with its two colours. The colours are only read; the name is the one thing written
 * back.
 */
#include "core/lcd/xjalenthemenames.h"

#include "core/foundation/mylogrepeats.h"
#include "core/lcd/colorinimanager.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/project/myobxmanager.h"

#include <QDebug>

void XjalenThemeNames::resolve(MyObxManager* project, const ColorIniManager& themes)
{
    if (!project)
        return;
    for (QBaseModule* base : project->getModuleList()) {
        if (base->getModuleType() != QBaseModuleDefs::XJALEN02)
            continue;
        auto* module = dynamic_cast<QJalen02Module*>(base);
        // The type number and the class are tested separately; a module that fails the cast is
        // logged and skipped, and the loop goes on.
        if (!module) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "xjalenthemenames error with MODXJALEN02").noquote()
                << " error with MODXJALEN02";
            continue;
        }
        const QColor& background = module->getParamConst().getBackColor();
        const QColor& border = module->getParamConst().getBorderColor();
        const ColorIniManager::ThemeColorPair stored = themes.getColorPair(module->getThemeName());
        // contains() is asked as well, so that whatever pair getColorPair gives for an unknown
        // name cannot count as a match.
        if (themes.contains(module->getThemeName()) && stored.background == background && stored.foreground == border)
            continue;
        const QString name = themes.getThemeNameFromColors(background, border);
        if (name.isEmpty())
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "xjalenthemenames XJALEN02: theme not found").noquote()
                << "XJALEN02: theme not found";
        else
            module->setThemeName(name);
    }
}
