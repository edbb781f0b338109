#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <QFlags>

#include <memory>
#include <optional>

class QDaliIo;
class QLabel;

namespace Ui {
class MyXseluIoStatusWidget;
}

// Level of a DALI slave and its hardware faults, each with repair hints; a
// green tick when there is none.
class MyXseluIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyXseluIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyXseluIoStatusWidget() override;

    void refresh() override;

    // The fault list of a hardware-state byte, empty when it holds no fault.
    static QString getHwStateText(quint32 hwState);

private:
    // Sets the labels that differ from what was drawn last.
    void drawStatus();
    // Shows the state in the tick's label or in the text label (filled by the caller).
    void showStateLabel(bool tick);

    std::unique_ptr<Ui::MyXseluIoStatusWidget> ui;
    const QDaliIo* m_io = nullptr;
    // Level and hardware state last drawn, apart: the level moves often, and
    // the state's picture or rich text costs far more to draw.
    std::optional<quint8> m_shownLevel;
    std::optional<quint32> m_shownHwState;
    // The state has two labels in one place, one of them empty: the green
    // tick and the text ("-" or the faults). A label switched between a
    // picture and rich text drops and rebuilds its text document each time; a
    // fault that comes and goes only empties one and fills the other. The one
    // that shows carries the name "lbStateValue".
    QLabel* m_stateText = nullptr;
    QLabel* m_stateTick = nullptr;
    bool m_tickShown = false;
};
