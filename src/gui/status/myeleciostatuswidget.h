#pragma once

#include "core/status/myeleciostatus.h"
#include "gui/status/mybasestatuswidget.h"

#include <QFlags>

#include <memory>

class QElecIo;
class QLabel;

namespace Ui {
class MyElecIoStatusWidget;
}

// The measures of an energy meter by phase, its powers and its energy
// counters. Only what the meter can report takes room: the available data
// grows with every measure received and never shrinks.
class MyElecIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyElecIoStatusWidget(QWidget* parent, const MyZvObject* object,
                         const QFlags<MyElecIoStatus::UpdateElecType>& availableData, bool showRefresh,
                         bool showReset);
    ~MyElecIoStatusWidget() override;

    void refresh() override;

    void setAvailableData(const QFlags<MyElecIoStatus::UpdateElecType>& availableData);
    void setupPhasesLabels();

private:
    // One measure: its flag, its value label and, outside the phase grid, its caption.
    struct Measure {
        MyElecIoStatus::UpdateElecType flag;
        QLabel* value;
        QLabel* caption;
    };

    QString valueText(const MyElecIoStatus& status, MyElecIoStatus::UpdateElecType flag) const;

    std::unique_ptr<Ui::MyElecIoStatusWidget> ui;
    const QElecIo* m_io = nullptr;
    QFlags<MyElecIoStatus::UpdateElecType> m_availableData;
    QList<Measure> m_measures;
};
