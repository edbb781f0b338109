#include "screenshotsmodules.h"

#include "app/modules/mytransformfrom.h"
#include "core/io/mybvokio.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "support/testmodulelists.h"

#include <QComboBox>

namespace ModuleTransformShots {

QWidget* transformDialog(int kind)
{
    using Type = QBaseModuleDefs::ModuleType;
    auto* project = new MyObxManager();
    project->getParamGlobal().setDebugUiMode(true);
    int serial = 0x100;
    const auto add = [&](Type type, const QString& name) {
        QBaseModule* module = project->CreateModuleItem(type, ++serial, QVersionNumber(3));
        module->setModuleName(name);
        return module;
    };
    QBaseModule* master = add(Type::XJERV04, QStringLiteral("Master"));
    QBaseModule* relays = add(Type::XMIRE01, QStringLiteral("Lights ground floor"));
    QBaseModule* spareRelays = add(Type::XWIKA01, QStringLiteral("Lights spare"));
    QBaseModule* hall = add(Type::XQUMA04, QStringLiteral("Hall buttons"));
    QBaseModule* kitchen = add(Type::XQUMA08, QStringLiteral("Kitchen buttons"));
    QBaseModule* spareButtons = add(Type::XQUMA20, QStringLiteral("Spare inputs"));
    QBaseModule* oldScreen = add(Type::XOLM04, QStringLiteral("Living room screen"));
    QBaseModule* newScreen = add(Type::XOLM02, QStringLiteral("New screen"));
    QBaseModule* vedalo = add(Type::XVEDALO01, QStringLiteral("Low-voltage dimmers"));
    for (QBaseModule* module : project->getModuleList()) {
        if (module != master)
            module->assignNewParentModule(master);
    }
    const auto link = [&](QBaseIo* from, QBaseIo* to) {
        if (QBaseLink* created = project->CreateNewLinkItem(from, to))
            from->addLink(created);
    };
    for (int i = 0; i < 4; ++i)
        link(hall->getIo(i), relays->getIo(i));
    link(kitchen->getIo(0), relays->getIo(4));
    link(oldScreen->getInIo(0), relays->getIo(5));
    auto* dimmers = static_cast<MyVedalo01Module*>(vedalo);
    dimmers->addBvokIo(new MyBvokIo(dimmers, 0));
    link(kitchen->getIo(1), dimmers->getIo(0));

    auto* dialog = new MyTransformFrom(nullptr, *project);
    project->setParent(dialog);
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cbTfoType"));
    for (int index = 0; index < combo->count(); ++index) {
        if (int(combo->itemData(index).value<MyTransformFrom::ModuleCategory>()) == kind)
            combo->setCurrentIndex(index);
    }
    switch (kind) {
    case MyTransformFrom::CategoryDryContacts:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", hall);
        TestModuleLists::doubleClickModule(dialog, "treeUnused", spareButtons);
        break;
    case MyTransformFrom::CategoryRelays:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", relays);
        TestModuleLists::doubleClickModule(dialog, "treeUnused", spareRelays);
        break;
    case MyTransformFrom::CategoryDisplays:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", oldScreen);
        TestModuleLists::doubleClickModule(dialog, "treeUnused", newScreen);
        break;
    case MyTransformFrom::CategoryMasterKeepVedalo:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", vedalo);
        break;
    default:
        break;
    }
    return dialog;
}

} // namespace ModuleTransformShots
