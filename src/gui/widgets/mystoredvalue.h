#pragma once

#include <QString>

class QComboBox;
class QVariant;
class QLineEdit;
class QSpinBox;

// A stored value shown in a widget that may not hold it (a text longer than a
// line edit's maximum length, a number beyond a spin box's range): the widget
// shows what it can, and an untouched field gives the stored value back whole.
namespace MyStoredValue {

// The text to write back from an edit that was given the stored text with
// setText: the stored text itself while the edit still shows what it was
// given, otherwise what the user made of it.
QString toStore(const QLineEdit& edit, const QString& stored);
// The number to write back from a spin box that was given the stored number:
// the stored number while the box shows it as far as its range allows,
// otherwise the box's value.
int toStore(const QSpinBox& box, int stored);
// The item data to write back from a list that was given the stored value:
// a value the list does not hold leaves no selection and is given back.
int toStore(const QComboBox& list, int stored);
// Selects the item whose data is stored; a value the list does not hold is
// added as "Unknown (text)" (or as text itself when named) and selected, so
// that the list shows it and gives it back while untouched. Returns the index.
int selectStored(QComboBox& list, const QVariant& stored, const QString& text, bool named = false);

} // namespace MyStoredValue
