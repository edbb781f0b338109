#pragma once

#include <QHash>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <type_traits>
#include <utility>

class MyCloudNotificationObj;
class MyObxManager;
class MyTreatComPc;
class QAmbGroupObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QBaseModule;
class QDialog;
class QHorlObj;
class QMemoObj;
class QNodeData;
class QPeriodicObj;
class QRegulationLink;
class QVarObj;
class QWidget;
class QZoneObj;

// What the main window hands an editor dialog of a tree node: each editor
// takes from it the arguments its constructor wants, in its own order. Fields
// the node does not concern are null.
struct MyNodeEditContext
{
    // The main window: every editor is its child.
    QWidget* parent = nullptr;
    // The record behind the tree item (a temporary copy for a special input).
    QNodeData* node = nullptr;
    MyObxManager* project = nullptr;
    // Of the edited object's master; null when that master has none.
    MyTreatComPc* taskManager = nullptr;

    // Module and input/output nodes: M, and I unless the dialog is given no
    // I/O (always null from a module node).
    QBaseModule* module = nullptr;
    QBaseIo* io = nullptr;

    // The other nodes: the edited object. A temperature sensor is io.
    QMemoObj* memo = nullptr;
    QAmbGroupObj* atmosphere = nullptr;
    QAmbScene* scene = nullptr;
    QVarObj* variable = nullptr;
    QHorlObj* clock = nullptr;
    QBaseLink* link = nullptr;
    QRegulationLink* regulationLink = nullptr;
    QPeriodicObj* periodic = nullptr;
    QZoneObj* zone = nullptr;
    MyCloudNotificationObj* notification = nullptr;
    // A clock's installation: the city's name and the time zone.
    QString city;
    QTimeZone timeZone;
};

// How one editor dialog is built for a node. The dialog is created with the
// context's parent and deleted by the window once it has run.
struct MyNodeEditorFactory
{
    std::function<QDialog*(const MyNodeEditContext&)> create;
    // LCD designers only: loads the edited output's screens before the run.
    std::function<void(QDialog*)> loadFromObx;
};

// The editor dialogs the dispatch can open, by class name. A dialog the
// registry lacks is not part of the program yet: the dispatch refuses its
// nodes as it refuses a type without an editor.
class MyNodeEditorRegistry
{
public:
    // The program's editors. Each editor dialog adds one line there, a
    // factory built from the context in its constructor's argument order.
    static MyNodeEditorRegistry programEditors();

    void setFactory(const QString& dialog, MyNodeEditorFactory factory) { m_factories.insert(dialog, std::move(factory)); }
    void removeFactory(const QString& dialog) { m_factories.remove(dialog); }
    // Null when the dialog is not registered.
    const MyNodeEditorFactory* factory(const QString& dialog) const
    {
        const auto it = m_factories.constFind(dialog);
        return it == m_factories.cend() ? nullptr : &it.value();
    }

    // A designer's factory: create builds the dialog, whose own
    // loadFromObx() then runs before it is shown.
    template<typename Create> static MyNodeEditorFactory designer(Create create)
    {
        using Dialog = std::remove_pointer_t<decltype(create(std::declval<const MyNodeEditContext&>()))>;
        return {std::move(create), [](QDialog* dialog) { static_cast<Dialog*>(dialog)->loadFromObx(); }};
    }

private:
    QHash<QString, MyNodeEditorFactory> m_factories;
};

// One line of the dispatch: the dialog that edits a node and what the window
// does once the user accepted it (every accepted edit marks the project).
struct MyNodeEditorRow
{
    enum class After : quint8 {
        // Redraw the trees.
        RedrawAll,
        // Refresh the items of the module's I/Os (listed before the dialog
        // ran) in the output tree, then in the input tree.
        RefreshModuleIos,
        // The same in the input tree only.
        RefreshModuleInputs,
        RefreshInputTree,
        RefreshOutputTree,
        RefreshInputThenOutputTree,
        // A text link redraws and stays current; another refreshes its item.
        Link,
    };
    enum Flag : quint8 {
        NoFlag = 0x00,
        // Given no I/O, even from an I/O node.
        ModuleOnly = 0x01,
        // An LCD designer: a plain window, loaded from the project first.
        Designer = 0x02,
        // The trees are redrawn once more after the dialog, whatever its result.
        RedrawAfterClose = 0x04,
        // A touch push-button: the dialog follows the module's face count.
        FaceSwitch = 0x08,
        // The edited module or variable is drawn expanded after acceptance.
        ExpandEdited = 0x10,
    };

    // The dialog's class name, its key in the registry; empty with FaceSwitch.
    const char* dialog;
    After after;
    quint8 flags = NoFlag;
};
