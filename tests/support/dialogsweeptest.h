#pragma once

#include "support/dialogsweeprig.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>

class ImagesDbFixture;
class QBaseIo;
class QTemporaryDir;

namespace DialogSweep {

// The tables a sweep reads its verdicts from. Each row names nodes (a key or
// a key prefix), steps (none: every step) and why.
struct Tables
{
    // What a dialog's own rules, or the window's, change on a step, each asked
    // for by the behaviour documented for that dialog, with the fields it
    // writes (Row::fields): a change to any other byte fails. The step must
    // still change the project: a row that no longer changes anything is
    // removed.
    QList<Row> normalisations;
    // Buttons and nested editors that write into the project at once, as the
    // behaviour documented for them asks: Cancel and Escape keep what they
    // wrote, and the project must then be marked modified. The row names
    // them (Row::writers): the step runs with them left alone, judged as any
    // other, then again pressing them too, judged by writesAtOnceFault. A
    // step that writes nothing (a nested OK refused) passes too.
    QList<Row> writesAtOnce;
    // Steps the rig cannot run on the node (no name, no field showing it).
    QList<Row> notSwept;
    // Steps a dialog refuses, as it should: the reason is the box's text
    // (empty when it closes without one); the dialog is not accepted and
    // nothing changes.
    QList<Row> refusals;
    // Checks a dialog's OK makes, each given the edits that make it refuse
    // (Row::edits, made on an untouched OK) or the questions declined
    // (Row::declined, each of which must be asked): the reason is the box's text
    // ("(OK disabled)" for a dialog that holds OK back); the dialog stays
    // open, is not accepted, and nothing is written: the project, its
    // modified flag, the settings file, the images database, the keyring.
    QList<Row> refusingEdits;
    // Dialogs that close themselves as they open (an opening check fails):
    // the reason is the box's text (empty when they close without one); on
    // every step the dialog takes no press, is not accepted and nothing
    // changes. A dialog that closes itself and has no row fails its step.
    QList<Row> closedAtOpening;
    // Nodes the edit path opens no dialog for.
    QList<Row> notOpened;
    // Dialogs whose edited OK is accepted and writes nothing, and why (no
    // control there edits the project).
    QList<Row> editsNotWritten;
    // What an accepted edited OK writes outside its object's records, as the
    // behaviour documented for the dialog asks (Row::fields, Row::written):
    // a shared table renumbered, a copy of the object's name elsewhere.
    QList<Row> editedOkWrites;
    // Bytes of an accepted edited OK that more than one of its edits write
    // alike, each edit alone (Row::fields): an edit that by the behaviour
    // documented for the dialog also sets a field another edit sets to the
    // same value, or a byte of a field the edits write whose value falls
    // alike in every run. The map from edit to field (sweepEditMap) cannot
    // tell which edit wrote them; any other byte it cannot tell fails.
    QList<Row> editsWrittenAlike;
    // Dialogs whose second opening shows, in the widgets a row names
    // (Row::shown), another value than the first opening left (at its
    // opening after a Cancel or a refused OK, at its OK after an accepted
    // one), as the behaviour documented for them asks: a value the dialog
    // reads from elsewhere than the stored object, or recomputes.
    QList<Row> shownAnew;
    // Dialogs whose value edits cannot be put back through user input
    // before the untouched OK of the second opening after an edited Cancel
    // (Rig::setEditsPutBack()), and why: that opening gets a plain
    // untouched OK.
    QList<Row> editsNotPutBack;
    // Faults found and not mended yet: the step is skipped with the fault's
    // text (AMBERVAULT_SWEEP_UNSKIPPED=1 runs it), so the rest of the sweep
    // still holds the rule.
    QList<Row> openFaults;

    void add(const Tables& more);
};

// The rows of the generated full project; they hold for any project built
// on it.
Tables fullProjectTables();

// What the DMX dialogs show when their addresses meet those of the output
// named name.
QString dmxConflictRefusal(const QString& name);

// One line for a failed step.
QString describe(const Outcome& outcome);

// The verdict on a step a normalisation row names: empty when the dialog
// ended with result, the project's modified flag is modified, the step
// changed the project and every change is one of the fields the row writes,
// each in the records it is judged in (owner's, or those it names);
// otherwise what is wrong, with the row's reason.
QString normalisationFault(const Outcome& outcome, const QString& reason, const QList<Field>& fields, int result,
                           bool modified, const Owner& owner = Owner());

// The records of an I/O in file (its own, its module's as Owner::module),
// for a temperature sensor with those of its slave sensors.
Owner ioOwner(const QByteArray& file, const QBaseIo* io);

// The sensor's records and those of its place-th regulation link.
Owner regulationLinkOwner(const QByteArray& file, const QBaseIo* sensor, int place);

// Owner with the records of every module of project of the types joining
// its module's (Owner::module).
void addSlaveModules(Owner& owner, MyObxManager& project, const QByteArray& file, const QList<int>& types);

// What the temperature sensor window writes at once: the sensor's records,
// its module's, its slave sensors (removed or added), and the other
// sensors' slave references moved with them.
QList<Field> sensorWriteFields();

// The records of the node's object in file, the project's saved bytes:
// a module's, an I/O's, a link's or a variable's (none for other kinds).
Owner nodeOwner(MyObxManager& project, const QByteArray& file, const Node& node);

// The verdict on a step a writes-at-once row names: empty when the settings
// file is unchanged, what the step wrote left the project marked modified
// and every change is one of the row's fields (in the records of the
// writers' object, owner, or those each field names) or in a section the row
// writes whole; otherwise what is wrong, with the row's reason. A row naming
// nothing allows no change.

QString writesAtOnceFault(const Outcome& outcome, const QString& reason, const QList<Field>& fields,
                          const QList<QByteArray>& written = {}, const Owner& owner = Owner());

// What an accepted edited OK may change, besides the normalisations of an
// untouched OK: any byte of the edited object's records (owner's, its
// module's for a module or an I/O), records added to the sections that hold
// the parts of objects (members, conditions, links, parameter records...),
// and every reference moving with the records it names (each must).
QList<Field> editedObjectFields();

// The verdict on an edited step that ended with OK: empty when the dialog
// refused and left the file, the settings and the modified flag as they were,
// or accepted, wrote into the project and marked it (the settings file
// unchanged), every change being one of fields in the records of owner or
// those each field names (editedObjectFields() and the normalisations);
// otherwise what is wrong.
QString editedOkFault(const Outcome& outcome, const QList<Field>& fields = editedObjectFields(),
                      const Owner& owner = Owner(), const QList<QByteArray>& written = {});

// Against the map from edit to field an edited OK's runs give (the same OK
// again leaving out, in turn, some of its edits: a group of value widgets,
// or the views and buttons), the bytes of owner's records the accepted
// edited OK all changed that no edit writes: each such byte is written alike
// by every run leaving some edits out, a field no widget shows written with
// the edits. Sections that gained or lost records are not judged here
// (editedOkFault judges them), nor the bytes of normalised, the fields an
// untouched OK writes by the dialog's own rules and those several edits
// write alike (a field with a where byte only in the records that hold its
// value there). Empty: every changed byte is some edit's.
QStringList unmappedWrites(const Outcome& all, const QList<Outcome>& leftOut, const Owner& owner,
                           const QList<Field>& normalised = {});

// The parts of objects kept in chains (a link's conditions, a group's, a
// scene's or a zone's members, a sensor's slave sensors), judged by what
// each chain holds rather than where its records lie, as a save may place
// them anew: the sections of those records, and the faults, one a line,
// where a chain of a head record not owner's holds other records than
// before (empty: none); the chains kept in sections written whole are not
// judged.
QList<QByteArray> chainSections();
// Adds to owner the records of the chains its own records head (a link's
// conditions, a group's, an atmosphere's, a scene's or a zone's members, a
// sensor's slave sensors, a profile's slots).
void addHeldRecords(Owner& owner, const QByteArray& file);
// A chain's records are compared with their references (the Follows fields
// of moves) moved past the owner's records the step removed.
QStringList chainFaults(const QByteArray& before, const QByteArray& after, const Owner& owner,
                        const QList<QByteArray>& written = {}, const QList<Field>& moves = {});

// Every node of a project opened through the main window's edit path: an
// untouched OK, every widget edited then Cancel or Escape, and a rename then
// OK; then the project saved, opened again and compared. A test derives from
// it and gives the project and its tables.
class SweepTest : public QObject
{
    Q_OBJECT

public:
    SweepTest();
    ~SweepTest() override;

protected:
    virtual Rig::Builder builder() const = 0;
    virtual Tables tables() const = 0;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyKindHasNodes();
    void untouchedOk_data();
    void untouchedOk();
    void editedThenCancel_data();
    void editedThenCancel();
    void editedThenEscape_data();
    void editedThenEscape();
    void renameOk_data();
    void renameOk();
    void editedThenOk_data();
    void editedThenOk();
    void refusedEdits_data();
    void refusedEdits();
    void nothingLostAfterSweep();

private:
    // The rows of one step: its nodes, or only those of the part of the
    // sweep CTest runs (see partOfSweep()).
    void nodeRows(const char* step);
    void sweep(Step step);
    // The verdict on one run of a step (QtTest's checks: the caller looks at
    // QTest::currentTestFailed()).
    void judge(const Node& swept, Step step, const Outcome& outcome, const Owner& owner);
    // The step of a writes-at-once row that presses its writers.
    void sweepWriters(const Node& swept, Step step, const Row& row, const Owner& owner);
    // The verdict on a refused OK: the reason asked (empty: no box), the
    // dialog left open, not accepted, nothing written.
    static void judgeRefused(const Outcome& outcome, const QString& reason);
    // The step again with sessions to the fake masters, its device buttons
    // pressed (Cancel: their questions answered, then declined).
    void sweepDevices(const Node& swept, Step step, const Writers& held, const QList<int>& first,
                      const Owner& owner);
    // The verdict on the second opening of an edited Cancel or OK (step:
    // CancelReopenOk or OkReopenOk).
    void judgeReopened(const Node& swept, Step step, const Outcome& outcome, const Owner& owner);
    // An accepted edited OK again with each group of its value edits left
    // out in turn, then its views and buttons, once for each layout of a
    // dialog (the first two layouts of a dialog in a process), ending once
    // every changed byte is some edit's: judged by unmappedWrites.
    void sweepEditMap(const Node& swept, const Writers& held, const QList<int>& first, const Outcome& all,
                      const Owner& owner);
    // Part of it: the second opening shows what the first left.
    void judgeShownAgain(const Node& swept, Step step, const Outcome& outcome);
    static QString placesText(const QList<int>& places);
    static bool inPart(const char* step);
    static bool inPart(int node);

    // The verdict on the opening of another object of the swept node's kind
    // after its edited Cancel.
    void judgeOtherObject(const Node& swept, const Node& other, const Outcome& outcome);

    std::unique_ptr<ImagesDbFixture> m_images;
    std::unique_ptr<Rig> m_rig;
    QList<Node> m_nodes;
    // Each node of a kind of object that has more than one, and the next
    // of its kind (indexes in m_nodes).
    QHash<int, int> m_nextOfKind;
    Tables m_tables;
    // The dialog layouts sweepEditMap ran on, and how many of each dialog.
    QSet<QString> m_mapped;
    QHash<QString, int> m_mappedOfDialog;
};

} // namespace DialogSweep
