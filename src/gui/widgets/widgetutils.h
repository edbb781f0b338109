#pragma once

class QComboBox;
class QListWidgetItem;

// Selects the first entry whose user-role data equals value; none selects nothing.
void setComboVal(QComboBox* combo, int value);

// Refreshes the icon and text of a list item that shows an input/output
// through the tree-node record held at role 257.
void refreshListItem(QListWidgetItem* item);
