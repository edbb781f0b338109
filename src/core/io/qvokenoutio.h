#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/params/qparamvokenout.h"

#include <QList>

#include <memory>

// One frame (tile) of the screen of an LCD push-button: its function, the
// I/O it shows, its display settings and pictures, and the on/off state the
// master pushes.
class QVokenOutIo : public QBaseIo
{
public:
    // What setTypeOutput keeps; any other value means no function.
    enum OutputFunctionType : qint32 {
        FunctionNone = 0,
        FunctionButton = 1,
        FunctionTemperature = 2,
        FunctionSound = 3,
        FunctionClock = 5,
        FunctionXhumo = 6,
        FunctionPictureOutput7 = 7,
        FunctionPictureOutput8 = 8,
        FunctionXkola = 9,
        FunctionHvac = 10,
    };

    // Images-database id of a frame without a picture.
    static constexpr quint32 NoImageDbId = 0xFFFFFFFF;

    QVokenOutIo(QBaseModule* module, int number);
    ~QVokenOutIo() override;

    QParamVokenOut* getOutParamRef() { return m_outParam.get(); }
    const QParamVokenOut* getOutParamConst() const { return m_outParam.get(); }

    // True when the state is to be reported: it changed, or it is the first
    // since creation or the last reset.
    bool setTorIoStatus(bool on);

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    int getOutputFunctionType() const { return m_outputFunctionType; }
    // Unknown functions become none; the icons follow the function on the
    // LCD push-button module types only.
    void setTypeOutput(int type);
    bool isUsed() const { return m_outputFunctionType != FunctionNone; }

    // The I/O whose value or menu the frame shows; not owned.
    QBaseIo* getOutput() const { return m_output; }
    void setOutput(QBaseIo* io) { m_output = io; }

    quint32 getImageOnDbId() const { return m_imageOnDbId; }
    void setImageOnDbId(unsigned id) { m_imageOnDbId = id; }
    quint32 getImageOffDbId() const { return m_imageOffDbId; }
    void setImageOffDbId(unsigned id) { m_imageOffDbId = id; }

    QList<MyZvEnum::pictureListData> getPictureDataList() const { return m_pictureList; }
    void setPictureDataList(const QList<MyZvEnum::pictureListData>& list);
    void addPictureData(const MyZvEnum::pictureListData& picture);

    // Set by the module, read by the LCD menu generator when it refreshes the frame.
    bool getLinkstatus() const { return m_linkStatus; }
    void setLinkstatus(bool status) { m_linkStatus = status; }

    static constexpr qint32 ParamVersion = 1;

private:
    quint32 m_imageOnDbId = NoImageDbId;
    quint32 m_imageOffDbId = NoImageDbId;
    qint32 m_outputFunctionType = FunctionNone;
    QBaseIo* m_output = nullptr;
    QList<MyZvEnum::pictureListData> m_pictureList;
    // The frame settings live in the master tables, not in the parameter record.
    std::unique_ptr<QParamVokenOut> m_outParam;
    bool m_iconStatus = false;
    bool m_linkStatus = false;
};
