#pragma once

#include "core/links/qbaselink.h"

// A link from an I/O to a cloud notification, which the master sends when
// the input fires.
class MyLinkIoCloudNotif : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(MyLinkIoCloudNotif)

public:
    MyLinkIoCloudNotif(MyObxManager* project, QBaseIo* input, MyCloudNotificationObj* notification);
    // A copy for other ends; a null end keeps the source's.
    MyLinkIoCloudNotif(const MyLinkIoCloudNotif& other, QBaseIo* input, MyCloudNotificationObj* notification);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    // A notification link never moves to a clock or a periodic object: null.
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    int zv2_getOutputType() const override { return Zv2EndCloudNotif; }
    int zv2_getInputType() const override { return Zv2EndIo; }
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getInput() const override { return m_input; }
    MyCloudNotificationObj* getCloudNotifOutput() const override { return m_notification; }

private:
    QBaseIo* m_input = nullptr;
    MyCloudNotificationObj* m_notification = nullptr;
};
