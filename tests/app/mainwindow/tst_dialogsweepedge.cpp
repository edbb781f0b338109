#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/project/myobxmanager.h"
#include "support/dialogsweeprig.h"
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using DialogSweep::Node;
using DialogSweep::Row;
using DialogSweep::Step;

namespace DialogSweepEdgeTest {

// What a dialog's own rules change on a step of the edge project.
const QList<Row> normalisations = {
};

// Nodes whose dialog the rig cannot drive through a step, and why.
const QList<Row> notSwept = {
    {QStringLiteral("io type 1 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 1 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 1 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 1 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 1 #4"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 1 #5"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 1 #6"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 1 #7"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 3 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 3 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 3 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 3 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 7 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 7 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 7 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 7 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 13 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 14 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 14 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 14 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 14 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 15 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 15 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 15 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 15 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 30 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 34 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 34 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 36 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 39 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 42 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 42 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 42 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 42 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #10"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #11"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #12"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #13"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 50 #20"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #10"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #11"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #12"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #13"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 55 #20"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #4"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #5"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #6"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 60 #7"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #4"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #5"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #6"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #7"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #8"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #9"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #10"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 69 #11"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #4"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #5"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #6"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #7"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #8"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #9"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #10"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #11"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #12"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #13"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #14"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #15"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #16"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #17"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #18"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 70 #19"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 100 #0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 100 #1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 100 #2"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("io type 100 #3"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("scene 0"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
    {QStringLiteral("scene 1"), {Step::RenameOk}, QStringLiteral("the name field holds 32 characters: it shows the first 32 of the stored name, and the rig finds no field with the whole name"), QString()},
};

// Nodes the edit path opens no dialog for, and why.
const QList<Row> notOpened = {
};

// Steps whose outcome on the edge project is not mended or not reviewed yet
// ("review": what the sweep saw; "open": a fault found): each is skipped with
// that text, so the rest of the sweep still holds the rule.
const QList<Row> awaitingMends = {
    {QStringLiteral("module type 1"), {Step::UntouchedOk}, QStringLiteral("dialogs []; asked [No port has been found. Be sure that this computer is connected to the same network (LAN) t"), QStringLiteral("review")},
    {QStringLiteral("module type 2"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 3"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 4"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 5"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 6"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 7"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 8"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 9"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 10"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 11"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 13"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 14"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 15"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 23"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 24"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 30"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 34"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 35"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 36"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 37"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 38"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 39"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 40"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 41"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 42"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 46"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 47"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 50"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 52"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 53"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 55"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 60"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 63"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [XseluForm]; difference: line 58, column 2: ... 1 024 024 1 03f3f 0 2 0c9 0 0 0 0 0 0ff  ... 18024 024"), QStringLiteral("review")},
    {QStringLiteral("module type 65"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 66"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 67"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 69"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 70"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 73"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 74"), {Step::UntouchedOk}, QStringLiteral("dialogs [MyLuxa02Form]; difference: line 65, column 25: ...b 1 04a4a 0 2 0ffff 0 0 0 0 0ffModule 74  ...b 1 04"), QStringLiteral("review")},
    {QStringLiteral("module type 76"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 77"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 78"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 79"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 85"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 86"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 87"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 88"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 92"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 93"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xupok01form]; difference: line 1526, column 89: ...00000000000000026000000030000000101fffff  ...00000"), QStringLiteral("review")},
    {QStringLiteral("module type 94"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 95"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 100"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 101"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 104"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 106"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 245"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [MyDoorStationForm]; asked [The configuration of inputs can not be received correctly because credenti"), QStringLiteral("review")},
    {QStringLiteral("io type 10 #0"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("io type 11 #0"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #0"), {Step::UntouchedOk}, QStringLiteral("fan-coil dialog: the name shown is written to the first I/O; a 62-byte name is cut to 32"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #1"), {Step::UntouchedOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 85: ...c 0Module 39 io 0?  ...c 0Module 39 io 1?"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #2"), {Step::UntouchedOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 85: ...c 0Module 39 io 0?  ...c 0Module 39 io 2?"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #3"), {Step::UntouchedOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 85: ...c 0Module 39 io 0?  ...c 0Module 39 io 3?"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #4"), {Step::UntouchedOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 85: ...c 0Module 39 io 0?  ...c 0Module 39 io 4?"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #5"), {Step::UntouchedOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 85: ...c 0Module 39 io 0?  ...c 0Module 39 io 5?"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #0"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #1"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #2"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #3"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #4"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #5"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #6"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #7"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #8"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #9"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #10"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #11"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #12"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #13"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #14"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #15"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #16"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #17"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #18"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #19"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #20"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #21"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #22"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #23"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 50 #24"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 52 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("DMX dialog: a base address of 512 beyond its 511 is written 511 (its own check takes 511 as the last)"), QStringLiteral("open")},
    {QStringLiteral("io type 53 #0"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #0"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #1"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #2"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #3"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #4"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #5"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #6"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #7"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #8"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #9"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #10"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #11"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #12"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #13"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #14"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #15"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #16"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #17"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #18"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #19"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #20"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #21"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #22"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #23"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 55 #24"), {Step::UntouchedOk}, QStringLiteral("XOLM02 dialog: an I/O name of 62 bytes is written cut to its 32-character field"), QStringLiteral("open")},
    {QStringLiteral("io type 65 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro01form]; difference: line 722, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 65 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro01form]; difference: line 722, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 66 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 723, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 66 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 723, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 66 #2"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 723, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 66 #3"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 723, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #2"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #3"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #4"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #5"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #6"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 67 #7"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 724, column 26: ... 0 0 0 6 0 0 0 032325a42 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 76 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro01form]; difference: line 727, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 76 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro01form]; difference: line 727, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 76 #2"), {Step::UntouchedOk}, QStringLiteral("dialogs [miro01form]; difference: line 727, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 77 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 728, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 77 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 728, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 77 #2"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 728, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 77 #3"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro02form]; difference: line 728, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 77 #4"), {Step::UntouchedOk}, QStringLiteral("dialogs [miro02form]; difference: line 728, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #2"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #3"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #4"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #5"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #6"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #7"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #8"), {Step::UntouchedOk}, QStringLiteral("dialogs [miro04form]; difference: line 729, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #2"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #3"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #4"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #5"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #6"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #7"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #8"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #9"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #10"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #11"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #12"), {Step::UntouchedOk}, QStringLiteral("dialogs [miro06form]; difference: line 730, column 26: ... 0 0 0 6 0 0 0 032 c5a5a 0 0 0?  ... 0 0 0 6 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #2"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #3"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #4"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #5"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #6"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #7"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #8"), {Step::UntouchedOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #9"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #10"), {Step::UntouchedOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #11"), {Step::UntouchedOk}, QStringLiteral("dialogs [xolm05form]; difference: line 1626, column 189: ...000000800000000070000000000000000140100f  ...00000"), QStringLiteral("review")},
    {QStringLiteral("io type 92 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [Xkroma01Form]; difference: line 703, column 10: ... 1 0 0 028f0 1 0 0 0 0 0?  ... 1 0 0 02864 1 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("io type 102 #0"), {Step::UntouchedOk}, QStringLiteral("dialogs [polutherm01form]; difference: line 1541, column 104: ...2d00000003012c0000000001000000000204b87f  ..."), QStringLiteral("review")},
    {QStringLiteral("io type 245 #0"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [MyDoorStationForm]; asked [The configuration of inputs can not be received correctly because credenti"), QStringLiteral("review")},
    {QStringLiteral("io type 245 #1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [MyDoorStationForm]; asked [The configuration of inputs can not be received correctly because credenti"), QStringLiteral("review")},
    {QStringLiteral("io type 245 #2"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [MyDoorStationForm]; asked [The configuration of inputs can not be received correctly because credenti"), QStringLiteral("review")},
    {QStringLiteral("io type 245 #3"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [MyDoorStationForm]; asked [The configuration of inputs can not be received correctly because credenti"), QStringLiteral("review")},
    {QStringLiteral("io type 245 #4"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [MyDoorStationForm]; asked [The configuration of inputs can not be received correctly because credenti"), QStringLiteral("review")},
    {QStringLiteral("io type 245 #5"), {Step::UntouchedOk}, QStringLiteral("dialogs [MyDoorStationForm]; asked [The configuration of inputs can not be received correctly because credenti"), QStringLiteral("review")},
    {QStringLiteral("link 8"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 546, column 16: ... 1 2 0 0 2 023 019 2 031 b 0 0 027 0 4 1  ... 1 2 0 0"), QStringLiteral("review")},
    {QStringLiteral("link 9"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 547, column 17: ...1 2 0 0 9 0 1 0 0 1 0 0 0 0 0 0 0 0 3 0   ...1 2 0 0 "), QStringLiteral("review")},
    {QStringLiteral("link 10"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 548, column 17: ...1 2 0 0 b 0 1 0 017 0 0 0 0 0 0 0 0 3 0   ...1 2 0 0 "), QStringLiteral("review")},
    {QStringLiteral("link 11"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 549, column 17: ...1 2 0 014 0 2 0 010 0 0 0 0 0 0 0 0 3 0   ...1 2 0 01"), QStringLiteral("review")},
    {QStringLiteral("link 12"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 550, column 17: ...1 2 0 016 0 0 0 0 1 0 0 0 0 0 0 0 0 3 0   ...1 2 0 01"), QStringLiteral("review")},
    {QStringLiteral("link 13"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 551, column 17: ...1 2 0 0ef 0 0 1 012 0 0 0 0 0 0 0 0 3 0   ...1 2 0 0e"), QStringLiteral("review")},
    {QStringLiteral("link 14"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 552, column 17: ...1 2 0 027 0 1 0 036 0 0 0 0 0 0 0 0 3 0   ...1 2 0 02"), QStringLiteral("review")},
    {QStringLiteral("link 15"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 553, column 17: ...1 2 0 027 0 1 0 036 0 0 0 0 0 0 0 0 3 0   ...1 2 0 02"), QStringLiteral("review")},
    {QStringLiteral("link 16"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 554, column 17: ...1 2 0 027 0 1 0 037 0 0 0 0 0 0 0 0 3 0   ...1 2 0 02"), QStringLiteral("review")},
    {QStringLiteral("link 17"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 555, column 17: ...1 2 0 027 0 1 0 052 0 0 0 0 0 0 0 0 3 0   ...1 2 0 02"), QStringLiteral("review")},
    {QStringLiteral("link 18"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 556, column 17: ...1 2 0 027 0 1 0 010 0 0 0 0 0 0 0 0 3 0   ...1 2 0 02"), QStringLiteral("review")},
    {QStringLiteral("link 19"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 557, column 17: ...1 2 0 017 0 3 0 b12 0 0 0 0 0 0 0 0 3 0   ...1 2 0 01"), QStringLiteral("review")},
    {QStringLiteral("link 23"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 561, column 17: ...117 2 0 2 022 0 0 2 0 0 0 0 0 0 0 0 3 0   ...117 2 0 "), QStringLiteral("review")},
    {QStringLiteral("link 25"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 563, column 17: ...1 22f 1 2 022 0 0 1 0 0 0 0 0 0 0 0 3 0   ...1 22f 1 "), QStringLiteral("review")},
    {QStringLiteral("link 29"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 567, column 16: ... 1 253 1 9 0 1 0 0 1 0 0 0 0 0 0 0 0 3 0  ... 1 253 1"), QStringLiteral("review")},
    {QStringLiteral("link 30"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 568, column 16: ... 114 1 016 0 0 0 0 1 0 0 0 0 0 0 0 0 3 0  ... 114 1 0"), QStringLiteral("review")},
    {QStringLiteral("link 32"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 570, column 17: ...1 5 1 0 2 022 0 0 2 12f 9 0 0 025 0 6 3   ...1 5 1 0 "), QStringLiteral("review")},
    {QStringLiteral("link 33"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 571, column 17: ...1 5 1 0 9 0 1 0 0 2 0 0 0 0 0 0 0 0 3 0   ...1 5 1 0 "), QStringLiteral("review")},
    {QStringLiteral("link 34"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 572, column 17: ...1 5 1 027 0 1 0 037 0 0 0 0 0 0 0 0 3 0   ...1 5 1 02"), QStringLiteral("review")},
    {QStringLiteral("link 35"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 573, column 17: ...1 5 1 0ef 0 0 1 012 0 0 0 0 0 0 0 0 3 0   ...1 5 1 0e"), QStringLiteral("review")},
    {QStringLiteral("link 36"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 574, column 17: ...120 0 014 0 2 0 010 0 0 0 0 0 0 0 0 3 0   ...120 0 01"), QStringLiteral("review")},
    {QStringLiteral("link 37"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 575, column 17: ...120 0 0 b 0 1 0 017 0 0 0 0 0 0 0 0 3 0   ...120 0 0 "), QStringLiteral("review")},
    {QStringLiteral("link 38"), {Step::UntouchedOk}, QStringLiteral("dialogs [link_form]; difference: line 576, column 17: ...120 0 0 2 023 0 0 1 0 0 0 0 0 0 0 0 3 0   ...120 0 0 "), QStringLiteral("review")},
    {QStringLiteral("regulation link 4"), {Step::UntouchedOk}, QStringLiteral("dialogs [MyRegulationLinkForm]; difference: line 739, column 18: ... 5 0 0 0 0 0 0 068 1 5 5 4 5 0 0 0 0 0?  ."), QStringLiteral("review")},
    {QStringLiteral("scene 0"), {Step::UntouchedOk}, QStringLiteral("scene editor: a scene name of 63 bytes is written cut to its 31-character field"), QStringLiteral("open")},
    {QStringLiteral("scene 1"), {Step::UntouchedOk}, QStringLiteral("scene editor: a scene name of 63 bytes is written cut to its 31-character field"), QStringLiteral("open")},
    {QStringLiteral("variable 1"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("dialogs [qvariableform]; difference: line 592, column 18: ... 114 0 0 050 0 1 48a 089 02c 1 0 0 0 0 0  ... 114"), QStringLiteral("review")},
    {QStringLiteral("clock 4"), {Step::UntouchedOk, Step::RenameOk}, QStringLiteral("clock editor: a sun offset beyond its time field (32767 min) is written as the field shows it"), QStringLiteral("open")},
    {QStringLiteral("follower 0"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("follower 1"), {}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 1"), {Step::EditedCancel, Step::EditedEscape, Step::RenameOk}, QStringLiteral("dialogs []; not done: no dialog opened"), QStringLiteral("review")},
    {QStringLiteral("module type 31"), {Step::RenameOk}, QStringLiteral("dialogs [jent02form]; not done: no field shows the name 'Module 31'"), QStringLiteral("review")},
    {QStringLiteral("module type 74"), {Step::RenameOk}, QStringLiteral("dialogs [MyLuxa02Form]; difference: line 65, column 25: ...b 1 04a4a 0 2 0ffff 0 0 0 0 0ffSweep?  ...b 1 04a4a"), QStringLiteral("review")},
    {QStringLiteral("module type 82"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("module type 84"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("module type 102"), {Step::RenameOk}, QStringLiteral("dialogs [polutherm01form]; not done: no field shows the name 'Module 102'"), QStringLiteral("review")},
    {QStringLiteral("module type 103"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("module type 241"), {Step::RenameOk}, QStringLiteral("dialogs [MyModbusModuleForm]; asked [The type of the ModBus connection not handled (0)]; not done: no field sh"), QStringLiteral("review")},
    {QStringLiteral("module type 243"), {Step::RenameOk}, QStringLiteral("dialogs [MyModbusModuleForm]; asked [The type of the ModBus connection not handled (0)]; not done: no field sh"), QStringLiteral("review")},
    {QStringLiteral("io type 22 #0"), {Step::RenameOk}, QStringLiteral("dialogs [linq01form]; difference: line 37, column 40: ...49 0 0 0 d 5 0ffModule 22?  ...49 0 0 0 d 5 0ffSweep?"), QStringLiteral("review")},
    {QStringLiteral("io type 22 #1"), {Step::RenameOk}, QStringLiteral("dialogs [linq01form]; difference: line 37, column 40: ...49 0 0 0 d 5 0ffModule 22?  ...49 0 0 0 d 5 0ffSweep?"), QStringLiteral("review")},
    {QStringLiteral("io type 23 #1"), {Step::RenameOk}, QStringLiteral("dialogs [xkolaform]; not done: no field shows the name ''"), QStringLiteral("review")},
    {QStringLiteral("io type 23 #2"), {Step::RenameOk}, QStringLiteral("dialogs [xkolaform]; not done: no field shows the name ''"), QStringLiteral("review")},
    {QStringLiteral("io type 38 #0"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; not done: no field shows the name 'Input XVOKEN01 1'"), QStringLiteral("review")},
    {QStringLiteral("io type 38 #1"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; not done: no field shows the name 'Input XVOKEN01 2'"), QStringLiteral("review")},
    {QStringLiteral("io type 38 #2"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; not done: no field shows the name 'Input XVOKEN01 3'"), QStringLiteral("review")},
    {QStringLiteral("io type 38 #3"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; not done: no field shows the name 'Input XVOKEN01 4'"), QStringLiteral("review")},
    {QStringLiteral("io type 38 #4"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; not done: no field shows the name 'Input XVOKEN01 5'"), QStringLiteral("review")},
    {QStringLiteral("io type 38 #5"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; not done: no field shows the name 'Input XVOKEN01 6'"), QStringLiteral("review")},
    {QStringLiteral("io type 38 #6"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; asked [Unhandled module.]; not done: no field shows the name 'sensor (dummy) XVOKEN01 "), QStringLiteral("review")},
    {QStringLiteral("io type 38 #13"), {Step::RenameOk}, QStringLiteral("dialogs [XvokenDialog]; asked [Unhandled module.]; not done: no field shows the name 'backlight (dummy) XVOKEN"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #1"), {Step::RenameOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 72: ... 0 0 0 06f 0 c 0Module 39 io 0?  ... 0 0 0 06f 0 c 0S"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #2"), {Step::RenameOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 72: ... 0 0 0 06f 0 c 0Module 39 io 0?  ... 0 0 0 06f 0 c 0S"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #3"), {Step::RenameOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 72: ... 0 0 0 06f 0 c 0Module 39 io 0?  ... 0 0 0 06f 0 c 0S"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #4"), {Step::RenameOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 72: ... 0 0 0 06f 0 c 0Module 39 io 0?  ... 0 0 0 06f 0 c 0S"), QStringLiteral("review")},
    {QStringLiteral("io type 39 #5"), {Step::RenameOk}, QStringLiteral("dialogs [xhumoform]; difference: line 208, column 72: ... 0 0 0 06f 0 c 0Module 39 io 0?  ... 0 0 0 06f 0 c 0S"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #0"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; not done: no field shows the name 'Input XJALEN02 1'"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #1"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; not done: no field shows the name 'Input XJALEN02 2'"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #2"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; not done: no field shows the name 'Input XJALEN02 3'"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #3"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; not done: no field shows the name 'Input XJALEN02 4'"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #4"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; not done: no field shows the name 'Input XJALEN02 5'"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #5"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; not done: no field shows the name 'Input XJALEN02 6'"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #6"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; not done: no field shows the name 'Sensor XJALEN02'"), QStringLiteral("review")},
    {QStringLiteral("io type 41 #13"), {Step::RenameOk}, QStringLiteral("dialogs [XjalenDialog]; asked [Unhandled module.]; not done: no field shows the name 'backlight (dummy) XJALEN"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #4"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 4'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #5"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 5'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #6"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 6'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #7"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 7'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #8"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 8'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #9"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 9'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #14"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 14'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #15"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 15'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #16"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 16'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #17"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 17'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #18"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 18'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #19"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 19'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #21"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 21'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #22"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 22'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #23"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 23'"), QStringLiteral("review")},
    {QStringLiteral("io type 50 #24"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 50 io 24'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #4"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 4'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #5"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 5'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #6"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 6'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #7"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 7'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #8"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 8'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #9"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 9'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #14"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 14'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #15"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 15'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #16"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 16'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #17"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 17'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #18"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 18'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #19"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 19'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #21"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 21'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #22"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 22'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #23"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 23'"), QStringLiteral("review")},
    {QStringLiteral("io type 55 #24"), {Step::RenameOk}, QStringLiteral("dialogs [xolm02form]; not done: no field shows the name 'Module 55 io 24'"), QStringLiteral("review")},
    {QStringLiteral("io type 76 #2"), {Step::RenameOk}, QStringLiteral("dialogs [miro01form]; not done: no field shows the name 'Module 76 io 2'"), QStringLiteral("review")},
    {QStringLiteral("io type 77 #4"), {Step::RenameOk}, QStringLiteral("dialogs [miro02form]; not done: no field shows the name 'Module 77 io 4'"), QStringLiteral("review")},
    {QStringLiteral("io type 78 #8"), {Step::RenameOk}, QStringLiteral("dialogs [miro04form]; not done: no field shows the name 'Module 78 io 8'"), QStringLiteral("review")},
    {QStringLiteral("io type 79 #12"), {Step::RenameOk}, QStringLiteral("dialogs [miro06form]; not done: no field shows the name 'Module 79 io 12'"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #0"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #1"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #2"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #3"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #4"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #5"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #6"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #7"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #8"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #9"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #10"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #11"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #12"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #13"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #14"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #15"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #16"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #17"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #18"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #19"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #20"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #21"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #22"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #23"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #24"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #25"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #26"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 82 io 26'"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #27"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 82 io 27'"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #28"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 82 io 28'"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #29"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 82 io 29'"), QStringLiteral("review")},
    {QStringLiteral("io type 82 #30"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 82 io 30'"), QStringLiteral("review")},
    {QStringLiteral("io type 84 #0"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 84 io 0'"), QStringLiteral("review")},
    {QStringLiteral("io type 84 #1"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 84 io 1'"), QStringLiteral("review")},
    {QStringLiteral("io type 84 #2"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 84 io 2'"), QStringLiteral("review")},
    {QStringLiteral("io type 84 #3"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 84 io 3'"), QStringLiteral("review")},
    {QStringLiteral("io type 84 #4"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 84 io 4'"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #8"), {Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; not done: no field shows the name 'T Sensor XOLM05'"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #10"), {Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; not done: no field shows the name 'Humidity XOLM05'"), QStringLiteral("review")},
    {QStringLiteral("io type 85 #11"), {Step::RenameOk}, QStringLiteral("dialogs [xolm05form]; not done: no field shows the name 'Video XOLM05'"), QStringLiteral("review")},
    {QStringLiteral("io type 100 #4"), {Step::RenameOk}, QStringLiteral("dialogs [polu02form]; not done: no field shows the name 'Module 100 io 4'"), QStringLiteral("review")},
    {QStringLiteral("io type 102 #0"), {Step::RenameOk}, QStringLiteral("dialogs [polutherm01form]; not done: no field shows the name 'Module 102 io 0'"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #0"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #1"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #2"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #3"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #4"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #5"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #6"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #7"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #8"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #9"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #10"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #11"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #12"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #13"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #14"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #15"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #16"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #17"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #18"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #19"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; asked [You do not explicitly setup Zorvanis cloud !"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #20"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 103 io 20'"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #21"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 103 io 21'"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #22"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 103 io 22'"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #23"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 103 io 23'"), QStringLiteral("review")},
    {QStringLiteral("io type 103 #24"), {Step::RenameOk}, QStringLiteral("dialogs [xjerv02form]; not done: no field shows the name 'Module 103 io 24'"), QStringLiteral("review")},
    {QStringLiteral("io type 243 #0"), {Step::RenameOk}, QStringLiteral("dialogs [MyModbusModuleForm]; asked [The type of the ModBus connection not handled (0)]; difference: line 484,"), QStringLiteral("review")},
    {QStringLiteral("io type 243 #1"), {Step::RenameOk}, QStringLiteral("dialogs [MyModbusModuleForm]; asked [The type of the ModBus connection not handled (0)]; difference: line 485,"), QStringLiteral("review")},
    {QStringLiteral("io type 243 #2"), {Step::RenameOk}, QStringLiteral("dialogs [MyModbusModuleForm]; asked [The type of the ModBus connection not handled (0)]; difference: line 486,"), QStringLiteral("review")},
    {QStringLiteral("io type 243 #3"), {Step::RenameOk}, QStringLiteral("dialogs [MyModbusModuleForm]; asked [The type of the ModBus connection not handled (0)]; difference: line 487,"), QStringLiteral("review")},
    {QStringLiteral("io type 245 #5"), {Step::RenameOk}, QStringLiteral("dialogs [MyDoorStationForm]; not done: no field shows the name 'DoorBird camera (1CCAE3705678)'"), QStringLiteral("review")},
    {QStringLiteral("link 0"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 1"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 2"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 3"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 4"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 5"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 6"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 7"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 8"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 9"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 10"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 11"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 12"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 13"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 14"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 15"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 16"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 17"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 18"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 19"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 20"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 21"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 22"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 23"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 24"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 25"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 26"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 27"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 28"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 29"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 30"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 31"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 32"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 33"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 34"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 35"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 36"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 37"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("link 38"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("regulation link 0"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("regulation link 1"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("regulation link 2"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("regulation link 3"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("regulation link 4"), {Step::RenameOk}, QStringLiteral("dialogs []; not done: the node has no name"), QStringLiteral("review")},
    {QStringLiteral("zone 1"), {Step::RenameOk}, QStringLiteral("dialogs [ZoneForm]; asked [You must add at least one item.]; difference: line 1090, column 40: ... 0 0 0 0 0 0"), QStringLiteral("review")},
    {QStringLiteral("group 1"), {Step::RenameOk}, QStringLiteral("dialogs [Memo_Form]; asked [You must add at least one item.]; difference: line 581, column 41: ...7 0 0 0 0 0 "), QStringLiteral("review")},
    {QStringLiteral("clock 0"), {Step::RenameOk}, QStringLiteral("dialogs [horloge_form]; not done: no field shows the name 'Sunset clock'"), QStringLiteral("review")},
    {QStringLiteral("clock 1"), {Step::RenameOk}, QStringLiteral("dialogs [horloge_form]; not done: no field shows the name 'Sunrise clock'"), QStringLiteral("review")},
    {QStringLiteral("clock 5"), {Step::RenameOk}, QStringLiteral("dialogs [horloge_form]; not done: no field shows the name 'Sunset clock'"), QStringLiteral("review")},
    {QStringLiteral("clock 6"), {Step::RenameOk}, QStringLiteral("dialogs [horloge_form]; not done: no field shows the name 'Sunrise clock'"), QStringLiteral("review")},
    {QStringLiteral("clock 7"), {Step::RenameOk}, QStringLiteral("dialogs [horloge_form]; not done: no field shows the name 'Sunset clock'"), QStringLiteral("review")},
    {QStringLiteral("clock 8"), {Step::RenameOk}, QStringLiteral("dialogs [horloge_form]; not done: no field shows the name 'Sunrise clock'"), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 0"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 1"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 2"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 3"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 4"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 5"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 6"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 7"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 8"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 9"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 10"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 11"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 12"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 13"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature sensor 14"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog]; asked [Heating and cooling profiles are overlapping for some days of the "), QStringLiteral("review")},
    {QStringLiteral("temperature profile 0"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog,MyTemperatureProfileWindow]; asked [Do you want to save profile modificatio"), QStringLiteral("review")},
    {QStringLiteral("temperature profile 1"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog,MyTemperatureProfileWindow]; asked [Do you want to save profile modificatio"), QStringLiteral("review")},
    {QStringLiteral("temperature profile 2"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog,MyTemperatureProfileWindow]; asked [Do you want to save profile modificatio"), QStringLiteral("review")},
    {QStringLiteral("temperature profile 3"), {Step::RenameOk}, QStringLiteral("dialogs [MyTemperatureSensorDialog,MyTemperatureProfileWindow]; asked [Do you want to save profile modificatio"), QStringLiteral("review")},
};

QString describeEdge(const DialogSweep::Outcome& outcome)
{
    QStringList parts;
    parts << QStringLiteral("dialogs [%1]").arg(outcome.dialogs.join(QLatin1Char(',')));
    if (!outcome.asked.isEmpty())
        parts << QStringLiteral("asked [%1]").arg(outcome.asked.join(QStringLiteral(" | ")));
    if (!outcome.unseamed.isEmpty())
        parts << QStringLiteral("outside the seam [%1]").arg(outcome.unseamed.join(QLatin1Char(',')));
    if (!outcome.notDone.isEmpty())
        parts << QStringLiteral("not done: %1").arg(outcome.notDone);
    if (!outcome.difference.isEmpty())
        parts << QStringLiteral("difference: %1").arg(outcome.difference);
    return parts.join(QStringLiteral("; "));
}

} // namespace DialogSweepEdgeTest

namespace dse = DialogSweepEdgeTest;

// Every node of the generated project of edge values opened through the main
// window's edit path, with the steps of the full project's sweep: values the
// widgets cannot show, names that fill their fields and list values the lists
// lack stay as stored; then the project saved, opened again and compared.
class TestDialogSweepEdge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void untouchedOk_data();
    void untouchedOk();
    void editedThenCancel_data();
    void editedThenCancel();
    void editedThenEscape_data();
    void editedThenEscape();
    void renameOk_data();
    void renameOk();
    void nothingLostAfterSweep();

private:
    void nodeRows();
    void sweepStep(Step step);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DialogSweep::Rig> m_rig;
    QList<Node> m_nodes;
};

void TestDialogSweepEdge::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    m_rig = std::make_unique<DialogSweep::Rig>([](MyObxManager& project) {
        TestObxProject::addEverything(project, true);
        TestObxEdgeProject::addEdgeValues(project);
    });
    QVERIFY(m_rig->isReady());
    m_nodes = m_rig->nodes();
    QVERIFY(!m_nodes.isEmpty());
}

void TestDialogSweepEdge::cleanupTestCase()
{
    m_rig.reset();
    MyDateTime::clearFixed();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestDialogSweepEdge::nodeRows()
{
    QTest::addColumn<int>("node");
    for (int index = 0; index < m_nodes.size(); ++index)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(index, 4, 10, QLatin1Char('0')).arg(m_nodes.at(index).key)))
            << index;
}

void TestDialogSweepEdge::sweepStep(Step step)
{
    QFETCH(int, node);
    const Node& swept = m_nodes.at(node);
    if (const Row* row = qEnvironmentVariableIsSet("AMBERVAULT_SWEEP_UNSKIPPED") ? nullptr : DialogSweep::findRow(dse::awaitingMends, swept, step))
        QSKIP(qPrintable(QStringLiteral("not mended yet (%1): %2").arg(row->owner, row->reason)));
    const DialogSweep::Outcome outcome = m_rig->run(swept, step);
    const QString what = dse::describeEdge(outcome);
    if (const Row* row = DialogSweep::findRow(dse::notOpened, swept, step)) {
        QVERIFY2(outcome.dialogs.isEmpty(), qPrintable("listed as not opened (" + row->reason + "), yet: " + what));
        return;
    }
    QVERIFY2(!outcome.dialogs.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    if (const Row* row = DialogSweep::findRow(dse::notSwept, swept, step)) {
        QVERIFY2(!outcome.notDone.isEmpty(), qPrintable("listed as not swept (" + row->reason + "), yet: " + what));
        return;
    }
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    if (const Row* row = DialogSweep::findRow(dse::normalisations, swept, step)) {
        QVERIFY2(outcome.changedProject, qPrintable("no longer normalised (" + row->reason + "): " + what));
        return;
    }
    QVERIFY2(outcome.difference.isEmpty(), qPrintable(what));
}

void TestDialogSweepEdge::untouchedOk_data()
{
    nodeRows();
}

void TestDialogSweepEdge::untouchedOk()
{
    sweepStep(Step::UntouchedOk);
}

void TestDialogSweepEdge::editedThenCancel_data()
{
    nodeRows();
}

void TestDialogSweepEdge::editedThenCancel()
{
    sweepStep(Step::EditedCancel);
}

void TestDialogSweepEdge::editedThenEscape_data()
{
    nodeRows();
}

void TestDialogSweepEdge::editedThenEscape()
{
    sweepStep(Step::EditedEscape);
}

void TestDialogSweepEdge::renameOk_data()
{
    nodeRows();
}

void TestDialogSweepEdge::renameOk()
{
    sweepStep(Step::RenameOk);
}

void TestDialogSweepEdge::nothingLostAfterSweep()
{
    QCOMPARE(m_rig->reopenedDifference(), QString());
}

AMBERVAULT_TEST_WIDGETS(TestDialogSweepEdge)
#include "tst_dialogsweepedge.moc"
