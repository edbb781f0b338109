#pragma once

#include "core/links/qbaselink.h"

// A link fired by a change of state of an output-like I/O (its parent): a
// relay, a dimmer, a shutter, a variable... It acts on an I/O (a variable or
// a system variable too), a memo, a scene or a cloud notification.
class QLinkOnChange : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkOnChange)

public:
    QLinkOnChange(MyObxManager* project, QBaseIo* input, QBaseIo* output);
    QLinkOnChange(MyObxManager* project, QBaseIo* input, QMemoObj* output);
    QLinkOnChange(MyObxManager* project, QBaseIo* input, QAmbScene* output);
    QLinkOnChange(MyObxManager* project, QBaseIo* input, MyCloudNotificationObj* output);
    // Copies for other ends; a null end keeps the source's.
    QLinkOnChange(const QLinkOnChange& other, QBaseIo* input, QBaseIo* output);
    QLinkOnChange(const QLinkOnChange& other, QBaseIo* input, QMemoObj* output);
    QLinkOnChange(const QLinkOnChange& other, QBaseIo* input, QAmbScene* output);

    // Keeps the target; null with "Unhandled output" for a notification.
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    // Null: an on-change link has no clock or periodic input.
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    // Replaces the input and the output I/O, either or both.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override;
    int zv2_getInputType() const override;
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getOutputIo() const override;
    QBaseIo* getInput() const override;
    QMemoObj* getOutputMemo() const override;
    QVarObj* getOutputVariable() const override;
    QAmbScene* getOutputAmbScene() const override;
    QVarSysObj* getOutputVarSys() const override;
    MyCloudNotificationObj* getCloudNotifOutput() const override;
    QString getDescription(bool hex, bool local) const override;

    // Type of action 30 (the parent goes on), then the command for the
    // target of that kind; nothing without one.
    void setDefaultActionIo();
    void setDefaultActionMemo();
    void setDefaultActionScene();

private:
    // Type of link, both kinds; refused without both ends.
    bool startOnChange(bool outputGiven, qint32 outputKind);

    QBaseIo* m_input = nullptr;
    QBaseIo* m_outputIo = nullptr;
    QMemoObj* m_memo = nullptr;
    QAmbScene* m_scene = nullptr;
    MyCloudNotificationObj* m_notification = nullptr;
};
