#pragma once

#include "core/com/mytreatcompc.h"
#include "gui/status/mystatuslistwidget.h"

#include <QDialog>
#include <QTest>

namespace DmxStatusCheck {

// The status list of a DMX dialog opened while disconnected follows the task
// manager's connection: disabled with the red message, enabled without it.
inline void followsTheConnection(QDialog& dialog, MyTreatComPc& manager)
{
    auto* status = dialog.findChild<MyStatusListWidget*>();
    QVERIFY(status);
    QVERIFY(!status->isEnabled());
    const QString message = "Ambervault is not connected to your installation.";
    QCOMPARE(status->toolTip(), "<font color=red>" + message + "</font>");
    emit manager.connectStateChanged(true, MyZvFtdi::SessionState(6), QString());
    QVERIFY(status->isEnabled());
    QVERIFY(status->toolTip().isEmpty());
    emit manager.connectStateChanged(false, MyZvFtdi::SessionClosed, QString());
    QVERIFY(!status->isEnabled());
    QCOMPARE(status->toolTip(), "<font color=red>" + message + "</font>");
}

} // namespace DmxStatusCheck
