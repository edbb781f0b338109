#pragma once

#include "support/dialogsweepfields.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class FakeMaster;
class ImagesDbFixture;
class MainWindow;
class QAbstractButton;
class MyObxManager;
class QDialog;
class QTemporaryDir;

// Opens every node of a project through the main window's edit path, as a
// double-click or the tree's Edit does, and runs one step on the dialog that
// comes: an untouched OK, everything edited then Cancel or Escape, or a
// rename then OK. Everything edited is every value widget, every list, tree
// and table view (cells through their editors, check boxes, the first row
// double-clicked, each action of their context menus) and every button of
// the dialog but those that end it or talk to a device (those whose work
// stays on the computer are pressed and waited for); each nested editor
// that opens is edited the same way and accepted (those on a stored item
// that the edits take away are opened before them). The project is built once
// by a builder, saved, and opened in the window from those bytes; after a
// step that changed it, it is opened again from them. Any project builder can
// be swept. AMBERVAULT_SWEEP_TRACE=1 logs what the rig presses and opens.
namespace DialogSweep {

enum class Kind {
    Module,
    Io,
    Link,
    RegulationLink,
    Zone,
    Group,
    AtmosphereGroup,
    Scene,
    Variable,
    Clock,
    Periodic,
    Notification,
    // Followed outputs and variables, and follower groups.
    Follower,
    TempSensor,
    TempProfile,
};
QString kindName(Kind kind);
QList<Kind> everyKind();

enum class Step {
    UntouchedOk,
    EditedCancel,
    EditedEscape,
    RenameOk,
    // Everything edited, then OK: refused, nothing changes; accepted, the
    // edits are written and the project marked.
    EditedOk,
    // The second opening of an edited Cancel and of an edited OK: the same
    // node opened again in the same process, as the first opening left the
    // project, and given an untouched OK, which must show nothing the
    // cancelled edits left (after a Cancel) and write back the bytes the
    // first OK left (after an OK). Every value widget the user sees shows
    // what it showed as the first opening opened (after a Cancel or a
    // refused OK) or as its OK was pressed (after an accepted OK). Rows
    // naming these steps hold for that second opening. After a Cancel, that
    // untouched OK may come after edits put back (Rig::setEditsPutBack()).
    CancelReopenOk,
    OkReopenOk,
};
// The step that names the second opening of step (itself for a step that
// opens the node once).
inline Step secondOpening(Step step)
{
    return step == Step::EditedCancel ? Step::CancelReopenOk : step == Step::EditedOk ? Step::OkReopenOk : step;
}
QString stepName(Step step);

// A node, found again in each opened copy of the project by its kind and its
// index among the nodes of that kind (in the project's own order).
struct Node
{
    Kind kind = Kind::Module;
    int index = 0;
    // Stable across projects of one builder: "io type 39 #1", "link 12",
    // "zone 2"... Tables of the tests match it, or a prefix of it ending at a
    // word ("io type 39" matches every I/O of type 39).
    QString key;
    // Key and name, for the row's title.
    QString label;
};

// A dialog run through the question seam, as the user saw it once shown.
struct ShownWindow
{
    QString name;
    QString title;
    int width = 0;
};

// What one step did.
struct Outcome
{
    // The dialogs run through the question seam, outermost first.
    QStringList dialogs;
    // The dialog's result (QDialog::Accepted or Rejected); -1 when none ran.
    int result = -1;
    // Texts of the boxes asked meanwhile, and their titles.
    QStringList asked;
    QStringList boxTitles;
    // The dialogs run, in the order they ran.
    QList<ShownWindow> windows;
    // Modal windows that ran outside the question seam (closed by the rig).
    QStringList unseamed;
    // Empty when the step kept its promise; otherwise the first difference
    // (saved bytes, modified flag, name).
    QString difference;
    // What the rig could not do (no OK button, no name field, Escape did not
    // close the dialog...): the step is then not a finding of the dialog.
    QString notDone;
    bool changedProject = false;
    // The project's modified flag after the step.
    bool modified = false;
    // The user's settings file differs after the step, and the lines that do.
    bool settingsChanged = false;
    QString settingsLines;
    // What the step changed in the images database and in the keyring the
    // window keeps the masters' passwords in (empty: nothing).
    QString storesDifference;
    // The writers pressed, double-clicked or chosen (Writers).
    QStringList writersPressed;
    // For each press of a button Writers::selections names, in order: its
    // name and the texts of its view's current row, tab-separated (only the
    // name when no row was current).
    QStringList selections;
    // OK was pressed and the dialog stayed open, or it kept OK disabled.
    bool refusedOpen = false;
    // The edits ended in a nested editor that a press or double-click of
    // theirs opened (the edit at nestedAt), and whose OK was the one given.
    bool editedNested = false;
    int nestedAt = -1;
    // The dialog was no longer shown once its opening had run (it closed
    // itself): no OK, edit or key was given to it.
    bool closedAtOpening = false;
    // The swept dialog's value widgets (by their place among its widgets as
    // it opened) that were reachable at some point of the edits yet never
    // edited, an earlier edit having disabled or hidden them: a step that
    // edits them first reaches them.
    QList<int> missedControls;
    // The saved records the step changed against what it should have left,
    // and both files (filled when the saved bytes differ).
    QList<RecordChange> changes;
    QByteArray expectedBytes;
    QByteArray savedBytes;
    // For a second opening: the first opening's result, and the node's
    // records in the project as the first opening left it (found by the
    // rig's owner finder).
    int firstResult = -1;
    Owner reopenedOwner;
    // Before an edited Cancel, the button Return was pressed for, where the
    // default button is not OK ("(no default button)": none).
    QString returnPressed;
    // OK is the dialog's default button, so Return in a field takes it
    // (Rig::setOkByReturn() then presses it so); and OK was given so.
    bool okTakesReturn = false;
    bool okThroughReturn = false;
    // For an object opened after another of its kind (Rig::setNextObject),
    // the other's label.
    QString openedAfter;
    // The buttons pressed that talk to a master or a device, and what their
    // work (or the dialog's own reads) did that none may do: a frame to
    // another master than the node's, or to a module through a master it is
    // not behind, or work that never ended (empty: nothing).
    QStringList devicePressed;
    QString deviceFault;
    // The device buttons left alone for want of sessions (object names).
    QStringList deviceButtonsFound;
    // What the swept dialog's value widgets showed (shownValues()) as it
    // opened, and as its OK was pressed; for a second opening, what the
    // first showed at its opening and at its OK.
    QMap<QString, QString> shownAtOpening;
    QMap<QString, QString> shownAtOk;
    QMap<QString, QString> firstShownAtOpening;
    QMap<QString, QString> firstShownAtOk;
    // With the sessions open: the device buttons a run of their own presses
    // before the edits (Rig::setDevicesFirst), found reachable (object names).
    QStringList deviceButtonsFirst;
    // The value edits made and put back before an untouched OK
    // (Rig::setEditsPutBack()); shownAtOk then holds what the widgets showed
    // once put back.
    int editsPutBack = 0;
    // The swept dialog's value widgets an edited step edited (places among
    // its widgets as it opened), in the order of their edits.
    QList<int> editedControls;
};

// The values a dialog's value widgets show the user, by each widget's
// path among the dialog's widgets (object names, else class and place):
// texts, numbers, choices, check states and the first rows of its views.
QMap<QString, QString> shownValues(QDialog& dialog);
// The widgets whose value differs between two such readings, with both
// values, for those both hold; empty when none does. Widgets one of
// forgiven names are left out: by their path, its last parts
// ("tabCam/timeEdit"), or a part they lie under ("voiceAssistWidget/").
QStringList shownDifferences(const QMap<QString, QString>& before, const QMap<QString, QString>& after,
                             const QStringList& forgiven = {});
// The verdict on what a second opening (second: CancelReopenOk or
// OkReopenOk) shows: its values as it opened after a Cancel or a refused OK,
// those its OK was pressed on after an accepted one, but for the widgets
// forgiven names; empty when it shows them.
QString shownAgainFault(Step second, const Outcome& reopened, const QStringList& forgiven);

// The controls that write into the project at once (a row of a sweep names
// them): the object names of buttons and of views (whose double-click opens
// the writing editor), the texts of context-menu entries, and the texts of
// questions whose yes writes (declined when held). A step that
// holds them leaves them alone at any depth and is judged as any other; a
// step that does not records those it pressed.
struct Writers
{
    enum class Mode {
        // Every control, writers included.
        Everything,
        // Every control but the writers.
        Held,
    };
    Mode mode = Mode::Everything;
    QStringList names;
    // Buttons (by object name, at any depth) that write what a view of their
    // dialog has selected, and that view's object name: each press notes the
    // view's current row as it is before the press (Outcome::selections).
    QHash<QString, QString> selections;

    bool contains(const QString& name) const { return !name.isEmpty() && names.contains(name); }
};

// An edit a refusal row makes before OK, on the swept dialog's widget of
// that object name: a text set whole (a line edit, a text box, the field of
// an editable combo box or a spin box: emptied, or longer than the dialog
// takes), a check box, radio button or group box set, or a combo box's entry
// chosen by its text; or every check box whose object name starts with
// the widget's set; or every item of a list or tree selected and a key
// pressed on it (items moved between a dialog's lists). A button pressed, or
// a view's row double-clicked (the first row, or the first whose text holds
// the edit's), that opens a nested editor takes the row's next edits into
// that editor: they are made there, its OK is pressed and must be refused
// (the editor stays open or keeps OK disabled), then it is cancelled, and so
// is the swept dialog.
struct Edit
{
    enum class Kind {
        Text,
        Checked,
        Chosen,
        EveryChecked,
        KeyOnEvery,
        Pressed,
        DoubleClicked,
    };
    QString widget;
    Kind kind = Kind::Text;
    QString text;
    bool checked = false;
    Qt::Key key = Qt::Key_unknown;

    static Edit typed(const QString& widget, const QString& text);
    static Edit emptied(const QString& widget) { return typed(widget, QString()); }
    // count characters, more than any check of the program takes.
    static Edit overFilled(const QString& widget, int count) { return typed(widget, QString(count, QLatin1Char('W'))); }
    static Edit set(const QString& widget, bool checked);
    static Edit setEvery(const QString& prefix, bool checked);
    static Edit chosen(const QString& widget, const QString& text);
    static Edit keyOnEvery(const QString& view, Qt::Key key);
    static Edit pressed(const QString& button);
    static Edit doubleClicked(const QString& view, const QString& rowText = QString());
    // "lineEditName emptied", for messages.
    QString describe() const;
};

// Presses a writer of the row being swept, as the rig's own presses do: not
// when the step holds it; noted as pressed otherwise. For the edits a test
// makes itself inside a step. False when not pressed.
bool pressWriter(QAbstractButton& button);

// A table row of a sweep: the nodes it concerns (key or key prefix), the
// steps (none: every step) and why.
struct Row
{
    QString key;
    QList<Step> steps;
    QString reason;
    // For a normalisation: every field it changes and what it writes there
    // (dialogsweepfields.h); a change to any other byte, inside the same
    // record included, fails the step.
    QList<Field> fields = {};
    // For a write at once: the controls that write (see Writers), and the
    // sections of the saved file they write as a whole (the function table);
    // a change to any other section must be one of the fields.
    QStringList writers = {};
    QList<QByteArray> written = {};
    // For a write at once: the module types whose modules' records count as
    // the node's own module's (the slaves a master's dialog edits), for the
    // fields judged in the module (Field::inModule()). For an edited OK that
    // writes the module table whole: the types of the modules it may add or
    // remove; every other module keeps its record, but for its references.
    QList<int> slaveModules = {};
    // For a write at once that writes the item selected in a view: the
    // buttons and their views (Writers::selections), and the records a
    // step's presses may change, found in the saved bytes before the step
    // from what the views had selected (Outcome::selections); a change to
    // another record of the row's fields' sections fails.
    QHash<QString, QString> selections = {};
    std::function<Owner(const QByteArray& file, const QStringList& selections)> selectionOwner = nullptr;
    // For a refusal made by edits (Tables::refusingEdits): the edits made
    // before OK, in order, and the questions OK asks that are declined
    // (by the start of their text): Cancel where offered, else No.
    QList<Edit> edits = {};
    QStringList declined = {};
    // For a normalisation: the dialog's result (QDialog::DialogCode) and the
    // modified flag the step leaves.
    int result = 1;
    bool modified = true;
    // For a dialog shown otherwise at its second opening (Tables::shownAnew):
    // the widgets (as shownDifferences() names them) that may show another
    // value than the first opening left.
    QStringList shown = {};
};
// The first row matching the node and step; null when none.
const Row* findRow(const QList<Row>& rows, const Node& node, Step step);

class Rig
{
public:
    using Builder = std::function<void(MyObxManager&)>;

    // Builds the project with builder, saves it and opens the bytes in a new
    // main window. The test roots and the fixed clock are the caller's.
    explicit Rig(Builder builder);
    ~Rig();

    bool isReady() const { return m_ready; }
    MainWindow& window() { return *m_window; }
    // The window's current project.
    MyObxManager& project();
    // The project as the builder left it (never opened in the window).
    MyObxManager& generated() { return *m_generated; }
    // The saved bytes of the project as last opened in the window.
    const QByteArray& baseline() const { return m_baseline; }

    // Every node of the window's project, by kind in everyKind()'s order.
    QList<Node> nodes();
    // Runs one step; the window's project and the settings file are the
    // baseline again afterwards. The edited steps edit the controls at the
    // places first (Outcome::missedControls) before the others. With
    // reopened, the node is then opened again before the project is put
    // back, as the first opening left it (the settings and stores put back),
    // and given an untouched OK with the same writers: reopened holds what
    // that second opening did. An untouched OK given edits makes them first,
    // and answers No to the questions whose text starts with one of declined.
    Outcome run(const Node& node, Step step, const Writers& writers = Writers(), QList<int> first = {},
                Outcome* reopened = nullptr, const QList<Edit>& edits = {}, const QStringList& declined = {});
    // Runs one step on the window that open brings up from the main window (a
    // menu action, a tree menu entry, a key, a drop): run through the question
    // seam, or shown by the window itself (QDialog::open) and then found among
    // the top-level dialogs. The outcome holds the saved lines changed against
    // the project as prepare (when given) left it, and the modified flag; the
    // verdict is the caller's. With reopened, open runs again before the
    // project is put back, as the first opening left it (the settings and
    // stores put back), and the window is given an untouched OK: reopened
    // holds what that second opening did. The window's project is opened
    // again from the baseline afterwards. With sessions open, the window's
    // frames may reach ownMaster only (0: any master).
    using WindowAction = std::function<void(MainWindow&)>;
    Outcome runWindow(const WindowAction& open, Step step, const WindowAction& prepare = nullptr,
                      const Writers& writers = Writers(), const QList<int>& first = {},
                      Outcome* reopened = nullptr, quint32 ownMaster = 0);
    // Opened again from the baseline bytes, and the settings file written
    // back byte for byte as it was when the rig was ready, the images
    // database and the keyring as keepStores() found them.
    void restore();
    // The images database's rows and the keyring's secrets as they are now:
    // what every step is compared with and what each is put back to.
    void keepStores();
    // The window's project saved, opened again and compared with the
    // generated one and with the baseline bytes: empty when nothing is lost.
    QString reopenedDifference();
    // Finds a node's records in the project and its saved bytes, for the
    // second openings (Outcome::reopenedOwner).
    using OwnerFinder = std::function<Owner(MyObxManager&, const QByteArray&, const Node&)>;
    void setOwnerFinder(OwnerFinder finder) { m_ownerFinder = std::move(finder); }
    // On the Cancel step, each question is answered with the first of these
    // buttons it offers (none given, or none offered: no answer, as Escape).
    void setDeclineAnswers(const QList<int>& buttons);

    // While open, the window has a session to a fake master (on loopback)
    // for each master of the project, and the buttons that talk to a device
    // are pressed and their work waited for; closed, they are left alone
    // (Outcome::deviceButtonsFound). Their questions are answered Yes (or
    // OK), or, once declined, No (or Cancel). While open, the installation
    // is in fair-show mode, the colour touch screens are live on loopback
    // at the version the fakes answer and the network masters run that
    // version too; their door-station scans find one station. False when a
    // session did not open.
    bool setSessionsOpen(bool open);
    void setDeviceQuestionsDeclined(bool declined);
    // While set (and the sessions open), the device buttons the edits
    // disable (those sending the fields beside them, or waiting out a mode
    // an edit starts) are pressed as each dialog opens, before its edits
    // (they may end the session); they are always noted
    // (Outcome::deviceButtonsFirst).
    void setDevicesFirst(bool first);
    // While set, an untouched OK whose edits ended in a nested editor
    // (Outcome::editedNested) gives the swept dialog OK, not Cancel, once
    // that editor is closed; a nested editor left no edits is cancelled.
    void setOkAfterNested(bool ok);
    // While set, the second opening after an edited Cancel edits every
    // value widget as the edited steps do (no view, button or nested
    // editor), then puts each back through user input, last edit first, to
    // what it held before its edit, and gives OK: an untouched OK for the
    // project (Outcome::editsPutBack).
    void setEditsPutBack(bool putBack) { m_editsPutBack = putBack; }
    // While set, the untouched OK of a plain step (run() and runWindow()
    // without a second opening) is given as Return in the last field, where
    // OK is the default button (Outcome::okTakesReturn), rather than clicked.
    void setOkByReturn(bool byReturn) { m_okByReturn = byReturn; }
    // While set, run() then opens other (an object of the node's kind) in
    // the same process, as the openings before left the project, and gives
    // it a plain untouched OK: what a dialog carries from one object to the
    // next is met there; into holds what that opening did.
    void setNextObject(const Node* other, Outcome* into)
    {
        m_nextObject = other;
        m_nextOutcome = into;
    }
    // The edited steps to come leave the swept dialog's value widgets at
    // places alone (Outcome::editedControls), and with views its views,
    // charts and buttons too: what the other edits write without them.
    void setEditsLeftOut(const QList<int>& places, bool views);

private:
    class Driver;

    QByteArray currentBytes();
    void unmark();
    // The settings file as it was when the rig was ready.
    void restoreSettings();
    // What the images database and the keyring hold against what
    // keepStores() found (empty: the same); both are put back.
    QString storesDifference();
    void restoreStores();
    bool open(const Node& node, Outcome& outcome);
    // Opens the node once for step and fills outcome against expected (the
    // bytes the step should leave); returns the saved bytes after it.
    QByteArray openOnce(const Node& node, Step step, const Writers& writers, const QList<int>& first,
                        const QByteArray& expected, Outcome& outcome, const QList<Edit>& edits,
                        const QStringList& declined);
    // Resets reopened for the second opening after first, the settings and
    // stores put back; returns the project's bytes as the first left them.
    QByteArray startSecondOpening(const Outcome& first, Outcome& reopened);
    // Runs open once for step and fills outcome against expected, its frames
    // judged against ownMaster (runWindow()).
    void openWindowOnce(const WindowAction& open, Step step, const Writers& writers, const QList<int>& first,
                        const QByteArray& expected, Outcome& outcome, quint32 ownMaster);

    // One fake master per master of the generated project, each master's
    // port naming its fake; the window's sessions to them, opened once.
    void serveMasters();
    bool connectMasters();
    // The fakes' frames forgotten before a step; those of the step judged
    // after it (ownMaster: the node's master, 0 for none).
    void clearDeviceWork();
    void judgeDeviceWork(Outcome& outcome, quint32 ownMaster);

    Builder m_builder;
    std::unique_ptr<QTemporaryDir> m_files;
    QString m_path;
    std::unique_ptr<MyObxManager> m_generated;
    std::vector<std::unique_ptr<FakeMaster>> m_masters;
    bool m_sessionsWanted = false;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Driver> m_driver;
    QByteArray m_baseline;
    // The master the swept node's frames may reach (0: none).
    quint32 m_ownMaster = 0;
    QByteArray m_settings;
    bool m_settingsKept = false;
    class Keyring;
    std::unique_ptr<Keyring> m_keyring;
    QMap<QString, QString> m_secrets;
    // What a save would hand to the keyring: the passwords the masters'
    // ports hold, as they were and as a step leaves them.
    QMap<QString, QString> heldSecrets();
    QMap<QString, QString> m_heldSecrets;
    QByteArray m_images;
    bool m_storesKept = false;
    OwnerFinder m_ownerFinder;
    bool m_editsPutBack = false;
    bool m_okByReturn = false;
    const Node* m_nextObject = nullptr;
    Outcome* m_nextOutcome = nullptr;
    bool m_ready = false;
};

// The windows and boxes a step showed whose title does not say what they
// are, or is cut (TestWindowTitle); empty when every title is right.
QStringList titleFaults(const Outcome& outcome);

// The rig's sessions to the fake masters, open while it lives; the device
// buttons' questions answered again once it ends.
class OpenSessions
{
public:
    explicit OpenSessions(Rig& rig)
        : m_rig(rig)
        , m_open(rig.setSessionsOpen(true))
    {
    }
    ~OpenSessions()
    {
        m_rig.setDeviceQuestionsDeclined(false);
        m_rig.setDevicesFirst(false);
        m_rig.setSessionsOpen(false);
    }
    OpenSessions(const OpenSessions&) = delete;
    OpenSessions& operator=(const OpenSessions&) = delete;
    bool isOpen() const { return m_open; }

private:
    Rig& m_rig;
    bool m_open;
};

// Every picture number the project's objects use (I/Os, variables, groups,
// clocks, rooms), so that the images database can hold each of them as an
// installation's does.
QSet<int> pictureNumbers(MyObxManager& project);
// Enters each of those pictures into the fixture's database.
void addProjectPictures(ImagesDbFixture& images, MyObxManager& project);

} // namespace DialogSweep
