#pragma once

#include "app/sensors/mymoduledialogframe.h"

#include <QVector>

class MyTreatComPc;
class QBaseIo;
class QCheckBox;
class QLineEdit;

// What the 4-, 8- and 20-input module dialogs share: one row per input of the
// form (name, long push, inverted), filled from the module's inputs on opening
// and written back on OK; the frame's status and voice-assistant tabs.
class MyInputModuleDialog : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    // The row's widgets for 0 to the row count minus one; null for any other index.
    QLineEdit* getLineEdit(int row) const;
    QCheckBox* getCbLong(int row) const;
    QCheckBox* getCbInvert(int row) const;
    using MyModuleDialogFrame::getLineEdit;
    int rowCount() const { return m_names.size(); }

protected:
    struct Shape
    {
        // Row widgets are found by these names and the row number from 1.
        const char* invertName;
        // Logged for a module I/O that is not an input.
        const char* notAnInputWarning;
        bool showTitle;
        // Tool tip of a long-push box a link does not force; empty for none.
        bool longPushTip;
    };

    explicit MyInputModuleDialog(QWidget* parent);

    // The frame's opening with the rows in place of its list editor; after
    // the form is set up.
    void openInputs(QBaseIo* io, MyTreatComPc* treatComPc, int rows, const Shape& shape, MyModuleInfoWidget* info,
              QWidget* voiceTab, QScrollArea* statusArea);
    void writeBack();

private:
    void fillRows(const QBaseIo* edited, const Shape& shape);

    QVector<QLineEdit*> m_names;
    QVector<QCheckBox*> m_longPushes;
    QVector<QCheckBox*> m_inverted;
    MyModuleInfoWidget* m_infoBox = nullptr;
};
