/*
 * Works out which modules of a project get infrared, image and font data, and refuses with a text
 * what a module cannot take. A call to prepare() drops the previous result, walks the modules and
 * collects jobs by kind. Image data that passes its checks is kept under the module's pointer, and
 * the two getters hand out those same bytes, so they have to be called after prepare() and with
 * modules that still exist.
 */
#include "core/transfer/mysendmodulejobs.h"

#include "core/com/mytreatcompc.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"

#include <QDir>
#include <QSet>

namespace mysendmodulejobs {

// The master a module hangs from, through its gateways; null when none.
const QBaseModule* masterOf(const QBaseModule* module)
{
    // Ends the climb if the parent links form a loop.
    QSet<const QBaseModule*> seen;
    // Starts at the parent, so a master is never returned as its own master.
    for (const QBaseModule* parent = module->getParentModule().second; parent && !seen.contains(parent);
         parent = parent->getParentModule().second) {
        if (dynamic_cast<const MyBaseJervNgModule*>(parent))
            return parent;
        seen.insert(parent);
    }
    return nullptr;
}

} // namespace mysendmodulejobs

void MySendModuleJobs::prepare(const MyObxManager& project, const MyBaseJervNgModule* master,
                               MyVokenImageSource* images)
{
    m_jobs.clear();
    m_refusals.clear();
    m_areas.clear();
    m_screenSavers.clear();
    // Indexed by job kind, so the three kinds must have the values 0 to 2.
    QList<Job> byKind[3];
    const quint16 codePage = project.getParamGlobalConst().getCharsetRaw();
    // In a project of one master every module is behind it.
    const bool oneMaster = project.getMasterModuleList().size() <= 1;
    for (QBaseModule* module : project.getModuleList()) {
        if (!module || module->isAway() || module->isVirtualModule())
            continue;
        // With a null master this keeps the modules that hang from no master.
        if (!oneMaster && mysendmodulejobs::masterOf(module) != master)
            continue;
        switch (int(module->getModuleType())) {
        case QBaseModuleDefs::XFYRO01:
            if (auto* emitter = dynamic_cast<QFyroModule*>(module)) {
                // The table is built once and travels in the job, so the bytes checked are the
                // bytes queued.
                const QByteArray table = emitter->getFatAndCodeTable(&project);
                if (emitterTakes(module, table))
                    byKind[KindInfrared].append({KindInfrared, module, table});
            }
            break;
        case QBaseModuleDefs::XVOKEN01:
        case QBaseModuleDefs::XJALEN02:
            // The helpers below cast to this class without a check, so other modules must leave
            // here.
            if (!dynamic_cast<MyBaseVokenModule*>(module))
                break;
            prepareImages(module, images);
            prepareFonts(codePage, module);
            // Both jobs are queued whatever the two checks found, since these return nothing; an
            // emitter that fails its check gets no job.
            byKind[KindImages].append({KindImages, module, QByteArray()});
            byKind[KindFonts].append({KindFonts, module, QByteArray()});
            break;
        default:
            break;
        }
    }
    // Grouped by kind, not by module: for display A, emitter B and display C the order is B
    // infrared, A images, C images, A fonts, C fonts.
    m_jobs = byKind[KindInfrared] + byKind[KindImages] + byKind[KindFonts];
}

// Relies on the caller having checked the module's class. Both limits are inclusive: a count or
// size equal to the maximum passes.
bool MySendModuleJobs::emitterTakes(QBaseModule* module, const QByteArray& table)
{
    const int codes = static_cast<const QFyroModule*>(module)->getNumberOfIrCode();
    // The limits the infrared sub-task refuses at its start.
    if (codes > MyTreatComPc::MaxIrCodes) {
        refuse(module, tr("Too many infrared codes for the module (%1 > %2)").arg(codes).arg(MyTreatComPc::MaxIrCodes));
        return false;
    }
    if (table.size() > MyTreatComPc::MaxIrDataSize) {
        refuse(module, tr("Infrared table too large for the module"));
        return false;
    }
    return true;
}

void MySendModuleJobs::prepareImages(QBaseModule* module, MyVokenImageSource* images)
{
    auto* voken = static_cast<MyBaseVokenModule*>(module);
    if (!images) {
        refuse(module, tr("No source of LCD images"));
        return;
    }
    // The checks of the image sub-task, made before anything is erased.
    const QByteArray area = images->getImageByteArray(voken);
    // Each failed check returns at once, so a module gets at most one refusal here and its
    // screensaver is not tried when the image area fails.
    if (area.isEmpty()) {
        refuse(module, tr("Images of the module could not be converted"));
        return;
    }
    if (area.size() > MySendVokenImageManager::getImageAreaRoom(module)) {
        refuse(module, tr("Images too large for the module"));
        return;
    }
    m_areas.insert(module, area);
    // Without a personalized screensaver nothing is stored, and getScreenSaverByteArray() later
    // returns an empty array.
    if (voken->getParamConst().getParamBl().getScreenSaverType() != QParamBacklightVoken::ScreenSaverPersonalized)
        return;
    const QByteArray saver = images->getScreenSaverByteArray(voken);
    if (saver.isEmpty())
        refuse(module, tr("Screensaver image not found"));
    else if (saver.size() > MySendVokenImageManager::ScreenSaverAreaSize)
        refuse(module, tr("Screensaver image too large for the module"));
    else
        m_screenSavers.insert(module, saver);
}

void MySendModuleJobs::prepareFonts(quint16 codePage, QBaseModule* module)
{
    // Only the outcome of the check is used; unlike the images, the prepared fonts are not kept.
    const MyFontManager::PreparedFonts fonts = MyFontManager::prepareFonts(codePage, module->getModuleType());
    switch (fonts.check) {
    case MyFontManager::FontsReady:
    // The files delivered with the program: the font stage says so and the send goes on.
    case MyFontManager::FontsPlaceholder:
        return;
    case MyFontManager::FontsMissing:
        // Separates a code page that has no font at all from one whose file is missing, as only
        // the latter has a file name to show.
        if (MyFontManager::getFontCodePageFromCodePageValue(codePage) == MyFontManager::CodePageNone)
            refuse(module, tr("No LCD font exists for code page %1").arg(codePage));
        else
            refuse(module, tr("Font file not found: %1")
                               .arg(QDir::toNativeSeparators(MyFontManager::getFontFilename(
                                   quint16(MyFontManager::getFontCodePageFromCodePageValue(codePage)),
                                   fonts.failedSize, module->getModuleType()))));
        return;
    case MyFontManager::FontsTooLarge:
        refuse(module, tr("Font too large for the module (%1 > %2)").arg(fonts.failedBytes).arg(fonts.room));
        return;
    }
}

// Returns an empty array for a module whose images were refused or never prepared.
QByteArray MySendModuleJobs::getImageByteArray(MyBaseVokenModule* module)
{
    return m_areas.value(module);
}

QByteArray MySendModuleJobs::getScreenSaverByteArray(MyBaseVokenModule* module)
{
    return m_screenSavers.value(module);
}

QString MySendModuleJobs::moduleText(const QBaseModule* module)
{
    // Both texts go into one arg() call, so a "%2" inside the module name is not taken for a place
    // marker.
    return QStringLiteral("%1 (%2)").arg(module->getModuleNameWithAdr(false, false), module->getRefName());
}
