#pragma once

#include "core/scripting/mymodbusmodel.h"

#include <QList>
#include <QString>

class QRandomGenerator;

// The two Lua scripts of one register kind of a Modbus I/O as the script
// editor handles them: the stored form (header line, generated declarations,
// user part) split and built again, the output help text generated from the
// writable registers, and the checks made before the scripts may be stored.
namespace MyModbusLuaScript {

// First line of every stored script.
QString header();
// A help text beginning with this marker needs the user's review.
QString reviewMarker();
// The generated output help text; %1 the names with " and ", %2 the names,
// %3 example values.
QString generatedHelpTemplate();

struct UserPart
{
    bool ok = false;       // false: the first line lacks the header
    QString text;          // the user's lines, joined by line feeds
    bool rewritten = false; // the stored layout differs from the one written back
};

// Splits a stored script into lines at each line end: LF, CR LF or a lone
// CR, mixed or not. The declarations (the constants, then the argument line
// "local <names> = ...") after the header are dropped; a "local" line after
// them, or in a script stored without them, is the user's own.
UserPart parseUserScript(const QString& script, const QString& scriptHeader = header());

// Declaration lines: the constants' text, then the argument line.
QString inputArgs(const QString& registerArgument, const QList<MyModBusModel>& registers);
QString outputArgs(const QString& registerArgument, const QString& registerName);
// Empty for an empty user part, else header, declarations and user part.
QString fullScript(const QString& declarations, const QString& userPart, const QString& scriptHeader = header());

// Only the registers of the list count, not their extensions.
bool isReadable(const MyModBusModel& reg);
bool isWritable(const MyModBusModel& reg);
bool hasReadable(const QList<MyModBusModel>& registers);
bool hasWritable(const QList<MyModBusModel>& registers);

// The output help text for the writable registers (empty when there is
// none): a coil's example is 0, a holding register's a draw from 0 to 9.
QString generatedOutputHelp(const QList<MyModBusModel>& registers, QRandomGenerator& random);

// The tooltip that marks a mode button: empty when nothing is missing.
QString mandatoryTip(bool output, bool mandatory, bool hasRegisters, const QString& userPart);

// One check of the editor's OK, in the order they are made.
struct AcceptStep
{
    enum Kind : qint32 {
        ReviewHelp = 0, // refused: the output help text needs a review
        Refuse = 1,     // refused with a critical box
        Ask = 2,        // question: continue without the script?
    };
    Kind kind = Refuse;
    QString text;
};

struct AcceptState
{
    QList<MyModBusModel> registers;
    QString inputScript;  // user parts
    QString outputScript;
    QString outputHelpText;
    bool inMandatory = false;
    bool outMandatory = false;
    QString inputName;    // the mode buttons' texts, named in the questions
    QString outputName;
};

// Nothing when the scripts may be stored as they are. A refusal ends the
// list; each question is asked in turn, and No keeps the editor open.
QList<AcceptStep> acceptSteps(const AcceptState& state);

} // namespace MyModbusLuaScript
