#pragma once

#include "core/links/qbaselink.h"

class QTextInputIo;

// A link from a text input to an I/O, a memo, a user variable, a system
// variable or a scene. Its input-side text record names the text it reacts to.
class QLinkString : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkString)

public:
    // Refused (type of link 0, invalid) when the input is not a text input.
    QLinkString(MyObxManager* project, QBaseIo* input, QBaseIo* output);
    QLinkString(MyObxManager* project, QBaseIo* input, QMemoObj* output);
    QLinkString(MyObxManager* project, QBaseIo* input, QVarObj* output);
    QLinkString(MyObxManager* project, QBaseIo* input, QVarSysObj* output);
    QLinkString(MyObxManager* project, QBaseIo* input, QAmbScene* output);
    // Copies for other ends; a null end keeps the source's.
    QLinkString(const QLinkString& other, QTextInputIo* input, QBaseIo* output);
    QLinkString(const QLinkString& other, QTextInputIo* input, QMemoObj* output);
    QLinkString(const QLinkString& other, QTextInputIo* input, QVarObj* output);
    QLinkString(const QLinkString& other, QTextInputIo* input, QVarSysObj* output);
    QLinkString(const QLinkString& other, QTextInputIo* input, QAmbScene* output);

    // Onto another text input; any other object keeps this link's input.
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    // Null: a text link never moves to a clock or a periodic object.
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override { return outputObjectZv2Type(); }
    int zv2_getInputType() const override { return Zv2EndText; }
    QString getNodeIcon(bool withStatus) const override { return outputObjectIcon(withStatus); }
    QBaseIo* getOutputIo() const override { return m_outputIo; }
    // True and the input replaced for a text input only.
    bool setInputIo(QBaseIo* io) override;
    QBaseIo* getInput() const override;
    // Each logs a line first when the link's output is of another kind.
    QMemoObj* getOutputMemo() const override;
    QVarObj* getOutputVariable() const override;
    QAmbScene* getOutputAmbScene() const override;
    QVarSysObj* getOutputVarSys() const override;
    QString getDescription(bool hex, bool local) const override;
    QString getDmxChannelMaskText() const override;

    static QBaseLinkDefs::EnumCommand defaultIoCommand(const QBaseIo& output);
    static QBaseLinkDefs::EnumCommand defaultMemoCommand(const QMemoObj& output);

private:
    // The text input, both kinds and the command, then valid; refused for
    // any other input.
    bool startTextLink(QBaseIo* input, bool outputGiven, qint32 outputKind, QBaseLinkDefs::EnumCommand command);
    // The input as a text input; null with the line of the Part otherwise.
    static QTextInputIo* textInputOf(QBaseIo* io);

    QTextInputIo* m_input = nullptr;
    QBaseIo* m_outputIo = nullptr;
    QMemoObj* m_memo = nullptr;
    QVarObj* m_variable = nullptr;
    QVarSysObj* m_varSys = nullptr;
    QAmbScene* m_scene = nullptr;
};
