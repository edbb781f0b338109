#pragma once

#include "app/sensors/sensorsrig.h"
#include "core/modules/qbasemodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

// What the push-button dialog tests share: modules of a chosen version under
// a master of the rig's project, and the combo box's items.
namespace PushButtonsTest {

using namespace SensorsTest;

inline QBaseModule* addVersioned(ObjectEditorsRig& rig, int type, const QVersionNumber& version, quint32 serial = 35)
{
    QBaseModule* master = rig.addModule(QBaseModuleDefs::XJERV02, 100);
    QBaseModule* module = rig.project->CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial, version);
    if (master && module)
        module->assignNewParentModule(master);
    for (int i = 0; module && i < module->getNumberOfIo(); ++i)
        module->getIo(i)->setIoName(QStringLiteral("I/O %1").arg(i + 1));
    return module;
}

inline QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Presses a button of the dialog's box, whatever the box is named.
inline void pressButton(QDialog& dialog, const char* box, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, box)->button(which), Qt::LeftButton);
}

// Runs the dialog modally and returns how it ended, for dialogs that close
// themselves as they start.
inline int runModal(QDialog& dialog)
{
    QTimer::singleShot(2000, &dialog, [&dialog]() { dialog.done(-1); });
    return dialog.exec();
}

} // namespace PushButtonsTest
