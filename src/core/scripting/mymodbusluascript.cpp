#include "core/scripting/mymodbusluascript.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

// Texts are translated in the context of the dialog that shows them, "MyModBusLuaEditorDialog".
namespace MyModbusLuaScript {

QString header()
{
    return QStringLiteral("--VESKO");
}

QString reviewMarker()
{
    return QStringLiteral("-- !! WARNING : The configuration of ModBus registers have "
                          "changed. Please review this message and the Lua "
                          "script!! --\nRemove this message when done.\n\n");
}

QString generatedHelpTemplate()
{
    return QStringLiteral("Return values to be written to %1 ModBus register(s).\ni.e.: return "
                          "%2\ne.g.: return %3\n\nWarning : values "
                          "must be returned in the same order than the list of the ModBus "
                          "registers !");
}

UserPart parseUserScript(const QString& script, const QString& scriptHeader)
{
    UserPart part;
    // A CR LF pair ends one line, as a lone LF or CR does.
    static const QRegularExpression LineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines = script.split(LineEnd);
    if (!lines.first().contains(scriptHeader))
        return part;
    part.ok = true;
    lines.removeFirst();
    if (lines.isEmpty())
        part.rewritten = true;
    static const QRegularExpression ArgumentLine(QStringLiteral("^local\\s.*=\\s*\\.\\.\\.\\s*$"));
    int declarations = 0;
    while (declarations < lines.size() && lines.at(declarations).startsWith(QLatin1String("local"))) {
        if (ArgumentLine.match(lines.at(declarations)).hasMatch())
            break;
        ++declarations;
    }
    if (declarations < lines.size() && lines.at(declarations).startsWith(QLatin1String("local")))
        lines.erase(lines.begin(), lines.begin() + declarations + 1);
    else if (!lines.isEmpty())
        part.rewritten = true;
    part.text = lines.join(QLatin1Char('\n'));
    return part;
}

QString inputArgs(const QString& registerArgument, const QList<MyModBusModel>& registers)
{
    QStringList names;
    for (const MyModBusModel& reg : registers)
        names.append(reg.getName());
    return registerArgument + QStringLiteral("local ") + names.join(QStringLiteral(", ")) + QStringLiteral(" = ...");
}

QString outputArgs(const QString& registerArgument, const QString& registerName)
{
    return registerArgument + QStringLiteral("local %1 = ...").arg(registerName);
}

QString fullScript(const QString& declarations, const QString& userPart, const QString& scriptHeader)
{
    if (userPart.isEmpty())
        return QString();
    return scriptHeader + QLatin1Char('\n') + declarations + QLatin1Char('\n') + userPart;
}

bool isReadable(const MyModBusModel& reg)
{
    return reg.getRegisterAccess() != MyModbusLuaEnums::RegisterAccessWriteOnly;
}

bool isWritable(const MyModBusModel& reg)
{
    const bool writableType = reg.getModbusType() == MyModbusRegItem::ModbusRegTypeHolding
        || reg.getModbusType() == MyModbusRegItem::ModbusRegTypeCoil;
    return writableType && reg.getRegisterAccess() != MyModbusLuaEnums::RegisterAccessReadOnly;
}

bool hasReadable(const QList<MyModBusModel>& registers)
{
    return std::any_of(registers.cbegin(), registers.cend(), isReadable);
}

bool hasWritable(const QList<MyModBusModel>& registers)
{
    return std::any_of(registers.cbegin(), registers.cend(), isWritable);
}

QString generatedOutputHelp(const QList<MyModBusModel>& registers, QRandomGenerator& random)
{
    QStringList names;
    QStringList examples;
    for (const MyModBusModel& reg : registers) {
        if (!isWritable(reg))
            continue;
        names.append(QStringLiteral("<%1>").arg(reg.getName()));
        if (reg.getModbusType() == MyModbusRegItem::ModbusRegTypeCoil)
            examples.append(QStringLiteral("0"));
        else
            examples.append(QString::number(random.bounded(10)));
    }
    if (names.isEmpty())
        return QString();
    QString spoken = names.last();
    if (names.size() > 1)
        spoken = names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
    return generatedHelpTemplate().arg(spoken, names.join(QStringLiteral(", ")), examples.join(QStringLiteral(", ")));
}

QString mandatoryTip(bool output, bool mandatory, bool hasRegisters, const QString& userPart)
{
    if (!mandatory)
        return QString();
    if (!hasRegisters)
        return output
            ? QCoreApplication::translate("MyModBusLuaEditorDialog",
                                          "Please add writable ModBus registers and fill this mandatory Lua script!")
            : QCoreApplication::translate("MyModBusLuaEditorDialog",
                                          "Please add readable ModBus registers and fill this mandatory Lua script!");
    if (userPart.trimmed().isEmpty())
        return QCoreApplication::translate("MyModBusLuaEditorDialog", "Please fill this mandatory Lua script!");
    return QString();
}

QList<AcceptStep> acceptSteps(const AcceptState& state)
{
    QList<AcceptStep> steps;
    if (state.outputHelpText.startsWith(reviewMarker())) {
        steps.append({AcceptStep::ReviewHelp,
                      QCoreApplication::translate(
                          "MyModBusLuaEditorDialog",
                          "The help about values to be returned by the Lua script has changed and needs a "
                          "review!")});
        return steps;
    }
    // A mandatory script needs registers of its direction and a user part.
    const auto askFor = [&steps](bool mandatory, bool hasRegisters, const QString& script, const QString& name,
                                 const QString& noRegisterText) {
        if (!mandatory || (hasRegisters && !script.isEmpty()))
            return;
        const QString text = hasRegisters ? QCoreApplication::translate(
                                 "MyModBusLuaEditorDialog", "The '%1' script is mandatory and must be filled!")
                                          : noRegisterText;
        steps.append({AcceptStep::Ask, text.arg(name)});
    };
    askFor(state.inMandatory, hasReadable(state.registers), state.inputScript, state.inputName,
           QCoreApplication::translate("MyModBusLuaEditorDialog",
                                       "The '%1' script is mandatory but no readable ModBus register has "
                                       "been defined! Add a readable ModBus register."));
    askFor(state.outMandatory, hasWritable(state.registers), state.outputScript, state.outputName,
           QCoreApplication::translate("MyModBusLuaEditorDialog",
                                       "The '%1' script is mandatory but no writable ModBus register has "
                                       "been defined! Add a writable ModBus register."));
    if (state.registers.isEmpty()) {
        if (!state.inputScript.isEmpty() || !state.outputScript.isEmpty()) {
            steps.append({AcceptStep::Refuse,
                          QCoreApplication::translate(
                              "MyModBusLuaEditorDialog",
                              "No ModBus register declared while at least one script is not empty. Please, "
                              "reset all scripts or add a ModBus register.")});
            return steps;
        }
        if (state.inMandatory || state.outMandatory)
            steps.append({AcceptStep::Ask,
                          QCoreApplication::translate("MyModBusLuaEditorDialog",
                                                      "You need to configure at least one ModBus device to be able "
                                                      "to save your script!")});
    }
    return steps;
}

} // namespace MyModbusLuaScript
