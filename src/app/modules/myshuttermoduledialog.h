#pragma once

#include "app/sensors/mymoduledialogframe.h"

#include <QTime>

class MyTreatComPc;
class QBaseIo;
class QLineEdit;
class QTimeEdit;

// What the four- and two-shutter dialogs share: a fixed grid of shutters
// (name, rise time, down time in whole even seconds up to ten minutes) and
// the voice-assistant tab; no status tab and no live link.
class MyShutterModuleDialog : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    // The row's widgets from 0; null outside the grid.
    QLineEdit* getLineEdit(int row) const;
    QTimeEdit* getTimeEditUp(int row) const;
    QTimeEdit* getTimeEditDown(int row) const;
    using MyModuleDialogFrame::getLineEdit;

protected:
    struct Shape
    {
        int rows;
        // Fill exactly the grid's rows, or the module's I/Os from 0.
        bool fillGridRows;
        // Row look-ups outside the grid log their widget.
        bool warnOutside;
    };

    MyShutterModuleDialog(QWidget* parent, const Shape& shape);

    // After the form is set up.
    void openShutters(QBaseIo* io, MyTreatComPc* treatComPc, MyModuleInfoWidget* info, QWidget* voiceTab);
    // False when a row's I/O is no shutter: the dialog then stays open.
    bool writeBack();
    // Odd seconds go up to the next even second.
    static void evenSeconds(QTimeEdit* edit, const QTime& time);

private:
    template <class Widget>
    Widget* rowWidget(const char* name, int row) const;

    Shape m_shape;
    MyModuleInfoWidget* m_infoBox = nullptr;
};
