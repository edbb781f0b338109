#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class QSoundIo;

namespace Ui {
class MySoundIoStatusWidget;
}

// Volume, source, tuner and over-heating protection of an amplifier output.
class MySoundIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MySoundIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MySoundIoStatusWidget() override;

    void refresh() override;

    // The word for a tuner's signal quality: higher is better.
    static QString signalQualityClass(quint8 quality);
    // The red protection message with its hints, as rich text.
    static QString protectionText();

private:
    std::unique_ptr<Ui::MySoundIoStatusWidget> ui;
    const QSoundIo* m_io = nullptr;
};
