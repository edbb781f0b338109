/*
 * Builds links from an I/O to a cloud notification with CMDSENDSTR as their action, and copies
 * them for another input while the notification stays the same.
 */
#include "core/links/mylinkiocloudnotif.h"

#include "core/objects/mycloudnotificationobj.h"

MyLinkIoCloudNotif::MyLinkIoCloudNotif(MyObxManager* project, QBaseIo* input, MyCloudNotificationObj* notification)
    : QBaseLink(project)
    , m_input(input)
    , m_notification(notification)
{
    m_inputObjectType = LinkObjIo;
    m_outputObjectType = LinkObjCloudNotif;
    setAction(QBaseLinkDefs::CMDSENDSTR);
    m_valid = true;
}

// Only the pointers are taken over, so with a null notification the source and the copy refer to
// the same object.
MyLinkIoCloudNotif::MyLinkIoCloudNotif(const MyLinkIoCloudNotif& other, QBaseIo* input,
                                       MyCloudNotificationObj* notification)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_notification(notification ? notification : other.m_notification)
{
}

QBaseLink* MyLinkIoCloudNotif::duplicateLink(QBaseIo* input) const
{
    // The null selects the source's notification; a null input likewise keeps the source's input.
    return new MyLinkIoCloudNotif(*this, input, nullptr);
}

QBaseLink* MyLinkIoCloudNotif::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* MyLinkIoCloudNotif::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

// The status makes no difference to this icon, and a link without a notification gives an empty
// one.
QString MyLinkIoCloudNotif::getNodeIcon(bool withStatus) const
{
    Q_UNUSED(withStatus)
    return m_notification ? m_notification->getNodeIcon() : QString();
}
