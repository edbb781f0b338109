#pragma once

#include <QtGlobal>

class QBaseIo;
class QBaseModule;

// Common base of the parameter records of modules, I/Os and links. Records
// held by value need no kind; link records are told apart by their kind code
// because a link owns them through a base pointer.
class QBaseParam
{
public:
    // Kind codes stored by the derived records; the numbers are the ones the
    // project tables use, so they never change. Codes missing here belong to
    // no record.
    enum ParamKind : qint32 {
        ParamKindNone = 0,
        ParamKindDimmer = 1,
        ParamKindVokenOut = 3,
        ParamKindVoken = 5,
        ParamKindLedColor = 8,
        ParamKindXhumo = 9,
        ParamKindRsBus = 12,
        ParamKindLinkXpolu = 15,
        ParamKindLinkIr = 16,
        ParamKindLinkCamera = 17,
        ParamKindLinkDmx = 18,
        ParamKindLinkSetOrder = 19,
        ParamKindLinkStation = 20,
        ParamKindLinkEnv = 22,
        ParamKindLinkAccessCtrl = 24,
        ParamKindLinkText = 26,
    };

    QBaseParam() = default;
    explicit QBaseParam(QBaseModule* module);
    explicit QBaseParam(QBaseIo* io);
    QBaseParam(const QBaseParam& other) = default;
    virtual ~QBaseParam();

    qint32 getParamType() const { return m_paramType; }

    virtual quint32 getVersion() const;
    virtual void setVersion(const quint32& version);

    bool operator==(const QBaseParam& other) const;
    bool operator!=(const QBaseParam& other) const { return !(*this == other); }
    QBaseParam& operator=(const QBaseParam& other);

protected:
    // Derived constructors set their kind once; nothing changes it later.
    void setParamType(qint32 kind) { m_paramType = kind; }

private:
    QBaseModule* m_module = nullptr;
    QBaseIo* m_io = nullptr;
    qint32 m_paramType = ParamKindNone;
    quint32 m_version = 0;
    // Set at construction and carried by copy construction only; assignment
    // and comparison leave it out.
    [[maybe_unused]] qint32 m_trailing = -1;
};
