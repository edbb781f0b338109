#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <optional>

class MyBaseStatusWidget;
class QAbstractItemModel;
class QTableView;
class QVBoxLayout;
class QWidget;

// What the two status tables of a Modbus I/O share: the view with its spacer,
// its height rule, and how a state cell draws a healthy or a failing state.
namespace MyStatusTableUtils {

// The tallest a status table grows before it scrolls.
constexpr int MaxTableHeight = 220;

// Gives owner a vertical layout holding a table view named "tableView" (set
// up for a read-only status table, showing model) followed by a spacer.
QVBoxLayout* buildTableLayout(QWidget* owner, QAbstractItemModel* model, QTableView*& view);

// The construction the status tables share: the widget's name (when it has
// none), its title and its table over model; then, for a widget that shows a
// Modbus I/O, loadModel, the base rows around the table, and a first refresh.
// view is set before loadModel runs, since loading fits it.
void setUpStatusTable(MyBaseStatusWidget& widget, const char* name, QAbstractItemModel& model, QTableView*& view,
                      bool showsModbusIo, const std::function<void()>& loadModel);

// Sets the view's height to that of its visible rows (at most
// MaxTableHeight), then fits the columns to their contents.
void verticalResizeToContents(QTableView* view);

// Decoration, font and foreground of a state cell; nothing for other roles.
QVariant stateCellRole(int role, bool healthy);

// The byte code a model cell receives: a variant of the enumeration itself or
// any number; validate (the enumeration's own check) refuses unknown codes.
// Anything else is refused with a warning naming the expected type.
std::optional<quint8> stateCode(const QVariant& value, int enumTypeId, bool (*validate)(quint8),
                                const char* expected);

} // namespace MyStatusTableUtils
