#pragma once

#include "core/links/qbaselink.h"

// A link with no objects of its own, for tests that need only what the link
// base does. Its duplicates are not exercised: they are null.
class TestLinkBase : public QBaseLink
{
public:
    explicit TestLinkBase(quint32 serial, MyObxManager* project = nullptr)
        : QBaseLink(project, serial)
    {
    }

    QBaseLink* duplicateLink(QBaseIo*) const override { return nullptr; }
    QBaseLink* duplicateLink(QHorlObj*) const override { return nullptr; }
    QBaseLink* duplicateLink(QPeriodicObj*) const override { return nullptr; }

protected:
    // A copy under the serial given, as the concrete links duplicate themselves.
    TestLinkBase(const TestLinkBase& other, quint32 serial)
        : QBaseLink(other, serial)
    {
    }
};
