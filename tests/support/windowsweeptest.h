#pragma once

#include "support/dialogsweeprig.h"

#include <QObject>

#include <functional>
#include <memory>

class ImagesDbFixture;
class MyObxManager;
class QDialog;
class QTemporaryDir;

// The windows the main window opens from its menus, tree menus, keys and
// drops rather than from a node's editor, each run through the node sweep's
// rig: an untouched OK (or Close) writes back the same bytes; edits then
// Cancel or Escape change nothing, also on the paths that open an editor on a
// new object, which must add nothing.
namespace WindowSweep {

using DialogSweep::Outcome;
using DialogSweep::Step;

// One window and the way a user opens it.
struct Window
{
    // "menu: actionRegionalPref", "inputTree title 29: Add a temperature
    // zone", "F2: inputTree node 5"...; rows name it, or a prefix of it
    // ending at a word.
    QString name;
    std::function<void(MainWindow&)> open;
    // What the user does before (shows the item in its tree); what it
    // changes is not the window's.
    std::function<void(MainWindow&)> prepare;
    // The steps that apply (an "Add ..." path is not accepted untouched: its
    // OK adds the object).
    QList<Step> steps;
    // Its OK only closes it, as Close would: an untouched OK is not accepted.
    bool closeOnly = false;
    // Edits the widgets the rig's edits do not reach, on the dialog of that
    // object name, before the rig's own edits of the Cancel and Escape steps
    // (a writer through DialogSweep::pressWriter).
    QString editedDialog;
    std::function<void(QDialog&)> edit;
    // The records of the object the window opens on (a tree item's), found
    // in the window's project and its saved bytes before the step: an edited
    // OK may change them; none for a window of the main menu or a title.
    std::function<DialogSweep::Owner(MainWindow&, const QByteArray&)> owner;
    // A tree-menu entry that runs a command rather than a window (a
    // deletion, a conversion, a search), and the rule of what it may change
    // (WindowSweep::EntryRule; -1 for none known) in the records of the
    // object its item carries (owner). Its untouched OK step answers every
    // question Yes or OK, its Cancel step No or Cancel, its Escape step not
    // at all.
    bool command = false;
    int entryRule = -1;
    // For an entry its menu shows disabled: whether the menu shows it at all
    // (the row has nothing to judge otherwise).
    std::function<bool(MainWindow&)> shown;
    // For a window that talks to a master: the master it may reach (its
    // item's); it runs with the window's sessions to the fake masters open,
    // and a frame to any other master fails the step.
    std::function<quint32(MainWindow&)> master;
    // For a window that makes an object of one it was given (a follower of
    // the I/O dropped): that object's records, the only ones whose follow
    // references its edited OK may write.
    std::function<DialogSweep::Owner(MainWindow&, const QByteArray&)> made;
    // For a command on an object the window made before it (Window::prepare):
    // after the step, 1 when the object is still in its tree, 0 when it is
    // gone, -1 when it was never made.
    std::function<int()> left;
};

// What a tree-menu entry that runs a command may change, once it ran (Yes to
// its questions); declined, it changes nothing. An entry of none of these
// kinds fails its rows until it is given one.
enum class EntryRule {
    // A search or a jump: only the window shows something else.
    Nothing,
    // The object removed with what hangs on it (its own records, its members,
    // its places on the touch screens' layouts); references into the tables
    // it left follow their records; an object still in use is refused with
    // "Delete Impossible" and nothing changes.
    Delete,
    // A follower group made a mixed group: only its type changes; its members
    // and every other record stay byte for byte.
    Convert,
    // Every follower group made anew from the I/Os that LEDs follow: only the
    // follower groups, their members and the I/Os' follow references change.
    RebuildFollowers,
    // Every follower group removed, the I/Os' follow references with them.
    DeleteFollowers,
    // An entry shown disabled: a system clock's deletion, or one whose object
    // is still in use (a clock, a periodic or an on-change event that
    // triggers links, an atmosphere that holds scenes). A user cannot run it;
    // run, it refuses ("Delete Impossible") or does nothing, and nothing
    // changes.
    Disabled,
    // An object the file does not hold (an on-change event with no link yet,
    // made by a drop): its deletion takes it from its tree and changes no
    // byte of the file.
    DeleteUnstored,
};

// A verdict of the table: the windows it names (a name or a prefix of it), the
// steps (none: every step) and why.
struct Row
{
    QString window;
    QList<Step> steps;
    QString reason;
    // For a normalisation (or a write at once that names them): every field
    // it changes and what it writes there, judged as the node sweep's rows
    // are. A window has no object of its own: each field names its records.
    QList<DialogSweep::Field> fields = {};
    // For a write at once: the controls that write (DialogSweep::Writers),
    // and the sections they write as a whole (DialogSweep::Row::written).
    QStringList writers = {};
    QList<QByteArray> written = {};
    // For a normalisation or a write at once: more fields, found in the
    // project's saved bytes before the step.
    std::function<QList<DialogSweep::Field>(const QByteArray&)> fieldsFor = nullptr;
    // For a write at once: the records of the object its writers write, in
    // the project and its saved bytes before the step (the fields judged in
    // the object's records).
    std::function<DialogSweep::Owner(MyObxManager&, const QByteArray&)> ownerFor = nullptr;
    // For a normalisation: the window's result (QDialog::DialogCode) and the
    // modified flag the step leaves.
    int result = 1;
    bool modified = true;
    // The step writes the images database, as its documented behaviour asks
    // (the image importer's OK): it is not compared.
    bool writesImages = false;
    // For a window shown otherwise at its second opening (Tables::shownAnew):
    // the widgets, as DialogSweep::shownDifferences() names them.
    QStringList shown = {};
};

struct Tables
{
    // What a window's own rules change on a step, as its documented behaviour
    // asks; the change must be marked as a modification.
    QList<Row> normalisations;
    // Buttons and nested editors that write into the project at once, as the
    // behaviour documented for them asks: Cancel and Escape keep what they
    // wrote, and the project must then be marked modified. The step runs
    // with the row's writers left alone, judged as any other, then pressing
    // them too, judged as a write at once.
    QList<Row> writesAtOnce;
    // Steps a window refuses, or windows that close themselves on opening: the
    // reason is the box's text (empty: none); nothing changes.
    QList<Row> refusals;
    // Windows the rig cannot drive on a step, with the reason.
    QList<Row> notSwept;
    // Windows that show a progress window of their own beside the step (the
    // reason names it); it asks nothing.
    QList<Row> progress;
    // Windows whose edited OK is accepted and writes nothing into the
    // project, and why.
    QList<Row> editsNotWritten;
    // What an accepted edited OK writes outside the records of the object its
    // window opened on (Window::owner; none for a window of the main menu or
    // of a title): the window edits many objects, or a shared table, as the
    // behaviour documented for it asks (Row::fields, Row::written, and
    // Row::ownerFor for the records it edits as its own).
    QList<Row> editedOkWrites;
    // Windows whose second opening, after an edited Cancel or OK, shows in
    // the widgets a row names (Row::shown) another value than the first
    // opening left, as the behaviour documented for them asks.
    QList<Row> shownAnew;
    // Windows whose value edits cannot be put back through user input
    // before the untouched OK of the second opening after an edited Cancel
    // (Rig::setEditsPutBack()), and why: that opening gets a plain
    // untouched OK.
    QList<Row> editsNotPutBack;
};

// The position references the parameter records hold (a camera link's I/O,
// an LCD output's driven output and pictures, a sensor's profiles, an
// amplifier's station groups and emitters), each following the record it
// names: a Delete judges every other byte of a remaining parameter record
// unchanged.
QList<DialogSweep::Field> parameterRecordReferences();

// Every window reached from the main window's menus, its trees' menus, F2
// and drops, found in the project as the window shows it.
QList<Window> everyWindow(MainWindow& window);

// Added to a generated project: a clock (not a system one) that triggers a
// link, whose "Delete" entry stays disabled, and whose links and conditions
// name the objects after each of the project's free objects
// (TestObxProject::addFreeObjects: a group, a variable, a notification, a
// zone, a scene), so that deleting a free one moves those references; the
// free group and zone hold a member. The project is then opened again from
// its saved bytes, as the reader numbers its objects.
void addDeletionCases(MyObxManager& project);

// Appended to a generated project: a DMX item on the second-generation DMX
// interface (its output under the output tree, with its "Test mode", and a
// second DMX output beside the first-generation interface's), a second
// fan-coil module and a second RGBW controller, so that two outputs of each
// of these I/O types make a multiple selection.
void addSelectionCases(MyObxManager& project);

class SweepTest : public QObject
{
    Q_OBJECT

public:
    SweepTest();
    ~SweepTest() override;

protected:
    virtual DialogSweep::Rig::Builder builder() const = 0;
    // The rows of the generated full project; they hold for any project
    // built on it.
    virtual Tables tables() const;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsFound();
    void untouchedOk_data();
    void untouchedOk();
    void editedThenCancel_data();
    void editedThenCancel();
    void editedThenEscape_data();
    void editedThenEscape();
    void editedThenOk_data();
    void editedThenOk();
    void nothingLostAfterSweep();

private:
    void windowRows(Step step);
    // One step on the window, its own edits included.
    Outcome run(const Window& swept, Step step, const DialogSweep::Writers& writers, bool& edited,
                Outcome* reopened = nullptr);
    // The verdict on the window's second opening, after an edited Cancel or
    // OK (step): it shows what the first left, and its untouched OK writes
    // back the bytes the first left, but for what an untouched OK normalises.
    void judgeReopened(const Window& swept, Step step, const Outcome& reopened);
    void sweep(Step step);
    // A tree-menu entry that runs a command, judged by its rule.
    void sweepEntry(const Window& swept, Step step);
    // The step of a writes-at-once row that presses its writers.
    void sweepWriters(const Window& swept, Step step, const Row& row);
    // An edited Cancel again with sessions to the fake masters, its device
    // buttons pressed, their questions answered, then declined.
    void sweepDevices(const Window& swept, Step step, const DialogSweep::Writers& held);

    std::unique_ptr<ImagesDbFixture> m_images;
    std::unique_ptr<DialogSweep::Rig> m_rig;
    QList<Window> m_windows;
    Tables m_tables;
    // The untouched OK runs again with OK given as Return where the first
    // run found OK the default button.
    bool m_okByReturn = false;
    bool m_okTookReturn = false;
};

} // namespace WindowSweep
