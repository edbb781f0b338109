#pragma once

#include "core/links/qbaselink.h"

#include <type_traits>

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
    static QBaseLinkDefs::EnumCommand defaultCommandOf(const QVarSysObj* output);

    // What the default command of a new link to a memo differs in between the
    // clock and periodic links; the other memo types share theirs.
    struct MemoDefaults
    {
        QBaseLinkDefs::EnumCommand dmx;
        bool rgbwAsDmxOn;                      // else an RGBW memo is unhandled
        QBaseLinkDefs::EnumCommand unhandled;
        const char* unhandledLine;
        bool unhandledLineNamesType;
    };
    static QBaseLinkDefs::EnumCommand defaultTimedMemoCommand(const QMemoObj& memo, const MemoDefaults& defaults);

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

// The constructors, input and copies of the links from one kind of timed
// object (Input); Derived gives ClassName, InputKind and defaultMemoCommand.
template <typename Derived, typename Input>
class MyTimedOutputLinkOf : public MyTimedOutputLink
{
public:
    MyTimedOutputLinkOf(MyObxManager* project, Input* input, QMemoObj* output)
        : MyTimedOutputLink(project, output)
        , m_input(input)
    {
        startTimedLink(Derived::ClassName, input, Derived::InputKind,
                       output ? Derived::defaultMemoCommand(*output) : QBaseLinkDefs::CMDNOACTION);
    }
    MyTimedOutputLinkOf(MyObxManager* project, Input* input, QVarObj* output)
        : MyTimedOutputLink(project, output)
        , m_input(input)
    {
        startTimedLink(Derived::ClassName, input, Derived::InputKind, defaultCommandOf(output));
    }
    MyTimedOutputLinkOf(MyObxManager* project, Input* input, QVarSysObj* output)
        : MyTimedOutputLink(project, output)
        , m_input(input)
    {
        startTimedLink(Derived::ClassName, input, Derived::InputKind, defaultCommandOf(output));
    }
    MyTimedOutputLinkOf(MyObxManager* project, Input* input, MyCloudNotificationObj* output)
        : MyTimedOutputLink(project, output)
        , m_input(input)
    {
        startTimedLink(Derived::ClassName, input, Derived::InputKind, QBaseLinkDefs::CMDSENDSTR);
    }
    // Copies for other ends; a null end keeps the source's.
    MyTimedOutputLinkOf(const MyTimedOutputLinkOf& other, Input* input, QMemoObj* output)
        : MyTimedOutputLink(other, output)
        , m_input(input ? input : other.m_input)
    {
    }
    MyTimedOutputLinkOf(const MyTimedOutputLinkOf& other, Input* input, QVarObj* output)
        : MyTimedOutputLink(other, output)
        , m_input(input ? input : other.m_input)
    {
    }
    MyTimedOutputLinkOf(const MyTimedOutputLinkOf& other, Input* input, QVarSysObj* output)
        : MyTimedOutputLink(other, output)
        , m_input(input ? input : other.m_input)
    {
    }

    // Null: only an object of the same kind takes the link over; null with
    // "Unhandled output" for a link to a cloud notification.
    QBaseLink* duplicateLink(QBaseIo* input) const override
    {
        Q_UNUSED(input)
        return nullptr;
    }
    QBaseLink* duplicateLink(QHorlObj* input) const override { return duplicateFrom(input); }
    QBaseLink* duplicateLink(QPeriodicObj* input) const override { return duplicateFrom(input); }

protected:
    Input* m_input = nullptr;

private:
    template <typename Other>
    QBaseLink* duplicateFrom(Other* input) const
    {
        if constexpr (std::is_same<Other, Input>::value)
            return duplicateTimedLink(static_cast<const Derived&>(*this), input);
        Q_UNUSED(input)
        return nullptr;
    }
};
