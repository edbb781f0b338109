#pragma once

class QComboBox;

// Selects the first entry whose user-role data equals value; none selects nothing.
void setComboVal(QComboBox* combo, int value);
