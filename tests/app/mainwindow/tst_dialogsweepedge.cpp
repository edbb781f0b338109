#include "core/project/masterrecords.h"
#include "support/dialogsweeptest.h"
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"

#include <algorithm>
#include <cstddef>

using DialogSweep::Field;
using DialogSweep::Row;
using DialogSweep::Step;

namespace DialogSweepEdgeTest {

// The edge project's rows; they come before the full project's, whose rows
// for the same nodes they extend.
DialogSweep::Tables edgeTables()
{
    DialogSweep::Tables tables;
    const QList<Step> ok = {Step::UntouchedOk, Step::RenameOk};

    // ---- Normalisations of the edge values ----
    // The serial interface's stored 250000 bd is not in the rate list: the
    // dialog shows 1200 and OK stores 1200 (bytes 5-8 of its parameter
    // record, in the record's own byte order). A rename also renames the
    // module and its first I/O, as on the full project.
    const Field rate1200 = Field::bytesAt(QByteArrayLiteral("Parametre 16"), 5, QByteArray("\xB0\x04\x00\x00", 4)).inModule();
    const QString rate = QStringLiteral("serial interface: a rate the list lacks shows 1200, which OK stores");
    const QString renamed = QStringLiteral(", and the name field renames the module and its first I/O");
    tables.normalisations
        << Row{QStringLiteral("module type 22"), {Step::UntouchedOk}, rate, {rate1200}}
        << Row{QStringLiteral("module type 22"),
               {Step::RenameOk},
               rate + renamed,
               {rate1200, Field::text(QByteArrayLiteral("Inputs"), offsetof(TIn, name), sizeof(TIn::name), "Sweep").inModule()}}
        << Row{QStringLiteral("io type 22 #0"), {Step::UntouchedOk}, rate, {rate1200}}
        << Row{QStringLiteral("io type 22 #0"),
               {Step::RenameOk},
               rate + renamed,
               {rate1200,
                Field::text(QByteArrayLiteral("Modules"), offsetof(TModule, name), sizeof(TModule::name), "Sweep").inModule()}}
        << Row{QStringLiteral("io type 22 #1"), {Step::UntouchedOk}, rate, {rate1200}};
    // ---- end of the normalisations of the edge values ----

    // What more than one edit writes alike on the edge values.
    // The clock's year filter of 2255 is past the 2000-2099 the mask holds:
    // edited (to 2256) it is stored as no year filter, as unticked.
    for (const char* clock : {"clock 1", "clock 3"})
        tables.editsWrittenAlike
            << Row{QLatin1String(clock),
                   {Step::EditedOk},
                   QStringLiteral("clock: a year filter past 2099 is stored as none, as an unticked one"),
                   {Field::anyBytes(QByteArrayLiteral("Horloge"), offsetof(MyObxFileTables56::THorlogeV4, yearMask), 1)}};
    // The numeric variable's default of 100 at its limit of 100: a lowered
    // limit lowers the default above it, as the default's own edit does.
    tables.editsWrittenAlike
        << Row{QStringLiteral("variable 2"),
               {Step::EditedOk},
               QStringLiteral("variable: a default above the limit is stored as the limit"),
               {Field::anyBytes(QByteArrayLiteral("Variable"), offsetof(MyObxFileTables56::SVarV4, defaultValue), 1)}};

    // The XJERV04 has a fixed address without gateway and DNS while the
    // installation's cloud, time server or dynamic DNS is on: opening ticks
    // both "Manual" boxes, and OK refuses the empty gateway, the field
    // marked, with no box, whether opened from the module or from one of its
    // status-only I/Os (which are not renamed there).
    tables.refusals << Row{QStringLiteral("module type 84"), ok, QString()}
                    << Row{QStringLiteral("io type 84"), {Step::UntouchedOk}, QString()};
    // The network master (XUPOK02) has a fixed address without gateway and
    // DNS while the installation allows the cloud: as for the XJERV04, opening
    // ticks both "Manual" boxes and OK refuses the empty gateway, the field
    // marked, with no box.
    tables.refusals << Row{QStringLiteral("module type 93"), ok, QString()}
                    << Row{QStringLiteral("io type 93"), ok, QString()};
    // The power output's setters cap what they store at 200 W and 24 V, so
    // the edge values are over the module's 8 A: its OK refuses them.
    for (Step step : ok)
        tables.refusals.append({QStringLiteral("io type 30 #0"),
                                {step},
                                QStringLiteral("Warning the consumption or the module is too high. We suggest you to "
                                               "use a XWIKA02. The current is limited to 8 amps for this module.")});
    return tables;
}

} // namespace DialogSweepEdgeTest

// Every node of the generated project of edge values through the main
// window's edit path, with the full project's steps and tables: values the
// widgets cannot show, names that fill their fields and list values the lists
// lack stay as stored.
class TestDialogSweepEdge : public DialogSweep::SweepTest
{
    Q_OBJECT

protected:
    DialogSweep::Rig::Builder builder() const override
    {
        return TestObxEdgeProject::addEverythingAtEdges;
    }
    DialogSweep::Tables tables() const override
    {
        DialogSweep::Tables all = DialogSweepEdgeTest::edgeTables();
        DialogSweep::Tables full = DialogSweep::fullProjectTables();
        // The edge project allows the cloud: no master dialog asks about it.
        const QString cloudQuestion = QStringLiteral("You do not explicitly setup Zorvanis cloud !");
        full.refusingEdits.erase(std::remove_if(full.refusingEdits.begin(), full.refusingEdits.end(),
                                                [&](const DialogSweep::Row& row) {
                                                    return row.declined.contains(cloudQuestion);
                                                }),
                                 full.refusingEdits.end());
        // The DMX dialogs name the output their addresses meet, which the
        // edge project names after its module's place in the list.
        for (DialogSweep::Row& row : full.refusingEdits) {
            for (const auto& output : {qMakePair(52, 1), qMakePair(74, 0)}) {
                const QString name = QStringLiteral("Module %1 io %2").arg(output.first).arg(output.second);
                if (row.reason != DialogSweep::dmxConflictRefusal(name))
                    continue;
                const int place = TestObxProject::handledModuleTypes().indexOf(output.first) + 1;
                row.reason = DialogSweep::dmxConflictRefusal(TestObxEdgeProject::fullLengthName(
                    QStringLiteral("IO %1.%2").arg(place).arg(output.second), TestObxEdgeProject::ModuleIoNameBytes));
            }
        }
        // The edge project's Modbus slaves have the address 255: the slave
        // added beside one is given that address. Its I/Os' names fill their
        // fields: the condition refused names the 0-100 % input, the last
        // module's, so.
        const QString level = TestObxEdgeProject::fullLengthName(QStringLiteral("IO 85.0"),
                                                                 TestObxEdgeProject::ModuleIoNameBytes);
        for (DialogSweep::Row& row : full.refusingEdits) {
            row.reason.replace(QStringLiteral("\"Tank level ["), QStringLiteral("\"%1 [").arg(level));
            for (DialogSweep::Edit& edit : row.edits) {
                if (row.key == QLatin1String("module type 97") && edit.widget == QLatin1String("spinBoxSlaveId"))
                    edit.text = QStringLiteral("255");
            }
        }
        all.add(full);
        return all;
    }
};

AMBERVAULT_TEST_WIDGETS(TestDialogSweepEdge)
#include "tst_dialogsweepedge.moc"
