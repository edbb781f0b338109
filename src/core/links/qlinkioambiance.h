#pragma once

#include "core/links/qbaselink.h"

// A link that executes a scene when its input fires: an I/O (a variable or a
// system variable too), a clock or a periodic object.
class QLinkIoAmbiance : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoAmbiance)

public:
    // Which input the link has; not the base's input object kind.
    enum EnumInputKind : quint32 {
        InputPeriodic = 0,
        InputIo = 1,
        InputClock = 2,
    };

    QLinkIoAmbiance(MyObxManager* project, QBaseIo* input, QAmbScene* scene);
    QLinkIoAmbiance(MyObxManager* project, QPeriodicObj* input, QAmbScene* scene);
    QLinkIoAmbiance(MyObxManager* project, QHorlObj* input, QAmbScene* scene);
    // Copies onto another input of the same kind; a null input or scene keeps the source's.
    QLinkIoAmbiance(const QLinkIoAmbiance& other, QBaseIo* input, QAmbScene* scene);
    QLinkIoAmbiance(const QLinkIoAmbiance& other, QPeriodicObj* input, QAmbScene* scene);
    QLinkIoAmbiance(const QLinkIoAmbiance& other, QHorlObj* input, QAmbScene* scene);

    // Only onto an input of the kind this link has; otherwise null with "Unhandled output".
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override { return Zv2EndScene; }
    int zv2_getInputType() const override;
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getInput() const override;
    QHorlObj* getInputHorloge() const override;
    QPeriodicObj* getInputPeriodic() const override;
    QAmbScene* getOutputAmbScene() const override { return m_scene; }
    QString getInputLinkText() const override;

    EnumInputKind getInputKind() const { return m_inputKind; }

    // Link object kinds 0 to 9; any other value gives 0 and *ok false.
    static int validateObjectType(int value, bool* ok);

private:
    // Scene, action and valid once both ends are there; refused otherwise.
    void startSceneLink(bool inputGiven, qint32 inputKind);

    EnumInputKind m_inputKind = InputIo;
    QAmbScene* m_scene = nullptr;
    QBaseIo* m_input = nullptr;
    QHorlObj* m_inputClock = nullptr;
    QPeriodicObj* m_inputPeriodic = nullptr;
};
