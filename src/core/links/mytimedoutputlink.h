#pragma once

#include "core/links/qbaselink.h"

// What the links from a clock or a periodic object to a memo, a user
// variable, a system variable or a cloud notification share: exactly one of
// the four outputs, its getters, icon and master-table type, and the copies.
class MyTimedOutputLink : public QBaseLink
{
public:
    int zv2_getOutputType() const override { return outputObjectZv2Type(); }
    QString getNodeIcon(bool withStatus) const override { return outputObjectIcon(withStatus); }
    QMemoObj* getOutputMemo() const override;
    QVarObj* getOutputVariable() const override;
    QVarSysObj* getOutputVarSys() const override;
    MyCloudNotificationObj* getCloudNotifOutput() const override;

protected:
    MyTimedOutputLink(MyObxManager* project, QMemoObj* output);
    MyTimedOutputLink(MyObxManager* project, QVarObj* output);
    MyTimedOutputLink(MyObxManager* project, QVarSysObj* output);
    MyTimedOutputLink(MyObxManager* project, MyCloudNotificationObj* output);
    // The base part of the source with the given output, or the source's
    // output of that kind when null; the other outputs stay null.
    MyTimedOutputLink(const MyTimedOutputLink& other, QMemoObj* output);
    MyTimedOutputLink(const MyTimedOutputLink& other, QVarObj* output);
    MyTimedOutputLink(const MyTimedOutputLink& other, QVarSysObj* output);

    // Both kinds and the command, then valid; without both ends the link is
    // refused with a line naming the class.
    void startTimedLink(const char* className, bool inputGiven, qint32 inputKind, QBaseLinkDefs::EnumCommand command);
    // The default command of a variable or system variable output; null
    // outputs give none.
    static QBaseLinkDefs::EnumCommand defaultCommandOf(const QVarObj* output);

    // A copy of link for another input with the same output: memo first, then
    // variable, then system variable; a link to a notification gives null
    // with "Unhandled output".
    template <typename LinkT, typename InputT>
    static QBaseLink* duplicateTimedLink(const LinkT& link, InputT* input)
    {
        if (link.m_memo)
            return new LinkT(link, input, link.m_memo);
        if (link.m_variable)
            return new LinkT(link, input, link.m_variable);
        if (link.m_varSys)
            return new LinkT(link, input, link.m_varSys);
        warnUnhandledOutput();
        return nullptr;
    }

private:
    static void warnUnhandledOutput();
    bool hasOutput() const;

    QMemoObj* m_memo = nullptr;
    QVarObj* m_variable = nullptr;
    QVarSysObj* m_varSys = nullptr;
    MyCloudNotificationObj* m_notification = nullptr;
};
