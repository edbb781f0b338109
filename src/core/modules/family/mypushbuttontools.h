#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/status/mystatusdata.h"

#include <QDebug>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class QBaseIo;
class QBaseModule;
class QDataStream;
class QInputIo;

// One push-button model of a family: what sets it apart from its siblings.
// The name patterns are translated in the model's own context.
struct MyPushButtonModel
{
    const char* className;  // translation context and name in log lines
    int keys;
    const char* inputName;  // pattern: %1 the reference name, %2 the key number
    const char* ledName;
    const char* sensorName; // %1 the reference name; null for a model without sensor
    const char* inputIconOff;
    const char* inputIconOn;
    const char* ledIconOff;
    const char* ledIconOn;
    const char* nodeIcon;
    quint16 inputImage0;
    quint16 inputImage1;
    bool hideInputs;        // hidden on the touch screens
};

// What the push-button families share: the key events, LED states and
// temperatures they exchange with the master, their read-outs, the pairing of
// each key with the LED at the same list position, and the building of a
// model's keys from its table.
//
// One index convention per record kind: a record of type 0 keys each value by
// the module-wide position, which is the I/O number in every push-button
// model; a record of one I/O type keys it by the index within that type, as
// the master's pushes do. A read-out pushed back therefore reaches the same I/Os.
class MyPushButtonTools
{
public:
    MyPushButtonTools() = delete;

    // The key event pair and the temperature records, registered once per run.
    static void ensureStatusTypes();

    // Hands one pushed value to io by io's own type: a key event to an input,
    // a bool to an LED or LCD frame, anything to a temperature sensor (which
    // tells what it accepts). True when the I/O changed. A null io is logged
    // ("io not found", the push type and the index) when logMissing is set.
    static bool applyPushedValue(QBaseIo* io, const QPair<int, QVariant>& pair, int pushType, bool logMissing);

    // updateStatus of a push-button: the shared address check (a push for this
    // module marks it present), then each pair through applyPushedValue; the
    // answer echoes the pairs that changed something.
    static MyStatusData applyPush(QBaseModule& module, const MyStatusData& push, bool logMissing = true);

    // One list of the read-out: the I/O type it is asked by, and the status
    // kind that selects it besides kind 0 (1 inputs, 2 outputs, 4 sensors).
    struct ReadOutGroup
    {
        MyZvEnum::StatusType kind;
        QBaseIoDefs::TypeIo type;
    };

    // getStatus of a push-button: the I/Os of the selected groups, in group
    // order, that have received a first status. With typedRecords, a record
    // of one kind carries the type of its group and the index within it;
    // otherwise (and always for kind 0) the record has type 0 and each value
    // is keyed by the I/O's number. Nothing selected: the empty record.
    static MyStatusData readOut(const QBaseModule& module, const MyZvEnum::StatusType& kind,
                                const QList<ReadOutGroup>& groups, bool typedRecords = true);

    // The input paired with an LED: logs notLedLine when io is not one of
    // the LED class, "Input not found;" when it is not in the list.
    template <class Led, class Input>
    static QBaseIo* inputOfLed(QBaseIo* io, const QList<Led*>& leds, const QList<Input*>& inputs,
                               const char* notLedLine)
    {
        auto* led = dynamic_cast<Led*>(io);
        if (!led) {
            qDebug() << notLedLine;
            return nullptr;
        }
        const int index = leds.indexOf(led);
        if (index < 0) {
            qDebug() << "Input not found;";
            return nullptr;
        }
        return inputs.value(index, nullptr);
    }

    // The LED paired with an input; the lines "No input selected" and
    // "Input not found;" unless silent.
    template <class Input, class Led>
    static QBaseIo* ledOfInput(QBaseIo* io, const QList<Input*>& inputs, const QList<Led*>& leds, bool silent)
    {
        auto* input = dynamic_cast<Input*>(io);
        if (!input) {
            if (!silent)
                qDebug() << "No input selected";
            return nullptr;
        }
        const int index = inputs.indexOf(input);
        if (index < 0) {
            if (!silent)
                qDebug() << "Input not found;";
            return nullptr;
        }
        return leds.value(index, nullptr);
    }

    // The keys of a model: inputs numbered 0 to n-1, then their LEDs numbered
    // n to 2n-1, named, with the model's icons and pictures.
    template <class Led>
    static void appendKeys(QBaseModule* module, const MyPushButtonModel& model, QList<QInputIo*>& inputs,
                           QList<Led*>& leds)
    {
        for (int k = 0; k < model.keys; ++k)
            inputs.append(makeInput(module, model, k));
        for (int k = 0; k < model.keys; ++k) {
            auto* led = new Led(module, model.keys + k);
            setUpLed(*led, model, k);
            leds.append(led);
        }
    }

    // Marks the stream read-corrupt, whatever failure it recorded before.
    static void markCorrupt(QDataStream& stream);

    // Name of a model's I/O from one of its patterns, in the model's context.
    static QString modelText(const MyPushButtonModel& model, const char* pattern);

private:
    static QInputIo* makeInput(QBaseModule* module, const MyPushButtonModel& model, int key);
    static void setUpLed(QBaseIo& led, const MyPushButtonModel& model, int key);
};
