#pragma once

#include "support/testlinks.h"

class QBaseIo;
class QMemoObj;

// A link whose output is a given I/O or memo, for the where-used searches of
// the clocks and periodic objects.
class TestObjectLink : public TestLinkBase
{
public:
    explicit TestObjectLink(quint32 serial, QBaseIo* outputIo = nullptr, QMemoObj* outputMemo = nullptr)
        : TestLinkBase(serial)
        , m_outputIo(outputIo)
        , m_outputMemo(outputMemo)
    {
    }

    QBaseIo* getOutputIo() const override { return m_outputIo; }
    QMemoObj* getOutputMemo() const override { return m_outputMemo; }

private:
    QBaseIo* m_outputIo;
    QMemoObj* m_outputMemo;
};
