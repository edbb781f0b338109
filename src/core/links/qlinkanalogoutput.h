/*
 * Declares a link whose input is an analogue I/O and whose output is one of five object kinds,
 * with one public constructor per accepted pair of types. These overloads only translate static
 * types; they meet in two private constructors, one for new links and one for copies, which
 * receive the output as an AnalogTarget. The output is stored in one of five pointer fields, and
 * m_outputObjectType, set outside this class's own fields, says which one the getters may return.
 * Only the input can be exchanged after construction.
 */
#pragma once

#include "core/links/mybaselinkanalog.h"

// A link from an analogue input (0-10 V, wind, humidity, pressure, light or
// CO2) to a user variable, a system variable, a memo, a scene or a cloud
// notification, fired as QLinkAnalogIo fires.
class QLinkAnalogOutput : public MyBaseLinkAnalog
{
    // Gives the class its own tr() context without Q_OBJECT, so it needs neither a QObject base
    // nor moc.
    Q_DECLARE_TR_FUNCTIONS(QLinkAnalogOutput)

public:
    // In the creating overloads both ends must be non-null; otherwise the object is built but
    // refused. A caller holding just a QBaseIo* can't use them directly and has to cast to the
    // input class first.
    QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QVarObj* output);
    QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QVarSysObj* output);
    QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QMemoObj* output);
    QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QAmbScene* output);
    // A notification starts with CMDSENDSTR, set apart from its comparison, unlike the other
    // output kinds.
    QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QVarObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QVarSysObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QMemoObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QAmbScene* output);
    QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QVarObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QVarSysObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QMemoObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QAmbScene* output);
    QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QVarObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QVarSysObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QMemoObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QAmbScene* output);
    QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QVarObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QVarSysObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QMemoObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QAmbScene* output);
    QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, MyCloudNotificationObj* output);
    // Adding an input class means a new row of overloads like this one, each passing the matching
    // TypeIo value.
    QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QVarObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QVarSysObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QMemoObj* output);
    QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QAmbScene* output);
    QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, MyCloudNotificationObj* output);
    // Copies onto the input and output of the classes given; a null end
    // keeps the source's of that class.
    QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QVarObj* output);
    // An output given here must suit the kind of the source link, as only a pointer of the same
    // kind can be taken over when it is null.
    QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QVarSysObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QMemoObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QAmbScene* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QVarObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QVarSysObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QMemoObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QAmbScene* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QVarObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QVarSysObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QMemoObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QAmbScene* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QVarObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QVarSysObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QMemoObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QAmbScene* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QVarObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QVarSysObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QMemoObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QAmbScene* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, MyCloudNotificationObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QVarObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QVarSysObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QMemoObj* output);
    QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QAmbScene* output);

    // Onto another analogue input with the same variable, system variable or
    // memo; null with "Unhandled output" for other inputs, scenes and notifications.
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    // The input can't be a QHorlObj, so this gives null whatever is passed.
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    // Gives null for the same reason: a QPeriodicObj is no analogue input.
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    // The input only: the outputs are system objects.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    // Depends on the output object, so it is left to the base class; QLinkAnalogIo can answer with
    // the constant Zv2EndIo because its output is always an I/O.
    int zv2_getOutputType() const override { return outputObjectZv2Type(); }
    int zv2_getInputType() const override { return Zv2EndIo; }
    QString getNodeIcon(bool withStatus) const override { return outputObjectIcon(withStatus); }
    // This getter and the four after it return null unless the link is of their kind, so the
    // result must be checked before use.
    QMemoObj* getOutputMemo() const override;
    QVarObj* getOutputVariable() const override;
    QAmbScene* getOutputAmbScene() const override;
    QVarSysObj* getOutputVarSys() const override;
    MyCloudNotificationObj* getCloudNotifOutput() const override;
    QString getDescription(bool hex, bool local) const override;

    // The command a new link from an input of the class to the memo starts with.
    static QBaseLinkDefs::EnumCommand defaultMemoCommand(QBaseIoDefs::TypeIo inputClass, const QMemoObj& memo);

private:
    // One output of any of the five kinds.
    struct AnalogTarget {
        // Being explicit, these constructors keep a raw pointer from turning into a target
        // unnoticed; each call site writes AnalogTarget(output).
        explicit AnalogTarget(QVarObj* output);
        explicit AnalogTarget(QVarSysObj* output);
        explicit AnalogTarget(QMemoObj* output);
        explicit AnalogTarget(QAmbScene* output);
        explicit AnalogTarget(MyCloudNotificationObj* output);

        // Overwritten by all five constructors. As they suppress the default constructor, a target
        // can't be created without choosing a kind.
        qint32 kind = LinkObjNone;
        // At most one of these five pointers is non-null, and it is the one named by kind. All are
        // null when the caller passed a null output.
        QVarObj* variable = nullptr;
        QVarSysObj* varSys = nullptr;
        QMemoObj* memo = nullptr;
        QAmbScene* scene = nullptr;
        MyCloudNotificationObj* notification = nullptr;
    };

    // inputClass must describe the real class of input, which nothing checks here. Being private,
    // this constructor is reached only through overloads that fix the pair.
    QLinkAnalogOutput(MyObxManager* project, QBaseIo* input, QBaseIoDefs::TypeIo inputClass,
                      const AnalogTarget& target);
    // Either pointer may be null, which asks for the source's own. The kind in target still has to
    // be right, as it selects the field to fill.
    QLinkAnalogOutput(const QLinkAnalogOutput& other, QBaseIo* input, QBaseIoDefs::TypeIo inputClass,
                      const AnalogTarget& target);
    // Answers whether some output is present, without saying of which kind.
    bool hasOutput() const;
    // Meant for new links only, after m_outputObjectType and the matching pointer are set; copies
    // do not call it.
    void setDefaultAction(QBaseIoDefs::TypeIo inputClass);

    // This class deletes none of the five output objects, so each must outlive the link or be
    // detached from it by other means.
    QVarObj* m_variable = nullptr;
    QVarSysObj* m_varSys = nullptr;
    QMemoObj* m_memo = nullptr;
    QAmbScene* m_scene = nullptr;
    MyCloudNotificationObj* m_notification = nullptr;
};
