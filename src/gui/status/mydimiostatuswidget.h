#pragma once

#include "core/status/mydimiostatus.h"
#include "gui/status/mybasestatuswidget.h"

#include <QAbstractButton>
#include <QLabel>

#include <memory>
#include <optional>
#include <tuple>

class QDimIo;

namespace Ui {
class MyDimIoStatusWidget;
}

// What the dimmer-like forms share (they differ only in their class names):
// the Dimming, Up and Down controls only mirror the flags, so they take no
// click, no focus and stay hidden; the operating-time row shows on demand.
namespace MyDimStatusForm {

template <class Form>
void prepare(Form& form)
{
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(form.cbDimming),
                                    static_cast<QAbstractButton*>(form.rbUp),
                                    static_cast<QAbstractButton*>(form.rbDown)}) {
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }
    form.lbOpTime->hide();
    form.lbOpTimeValue->hide();
}

template <class Form>
void showOperatingTime(Form& form, bool show)
{
    form.lbOpTime->setVisible(show);
    form.lbOpTimeValue->setVisible(show);
}

// The form before the first status: no level, no flags, no operating time.
template <class Form>
void clear(Form& form)
{
    form.lbValueValue->setText(QStringLiteral("-"));
    form.cbDimming->setChecked(false);
    // Exclusive radio buttons cannot be unticked one by one.
    form.rbUp->setAutoExclusive(false);
    form.rbDown->setAutoExclusive(false);
    form.rbUp->setChecked(false);
    form.rbDown->setChecked(false);
    form.rbUp->setAutoExclusive(true);
    form.rbDown->setAutoExclusive(true);
    showOperatingTime(form, false);
}

} // namespace MyDimStatusForm

// Level, dimming flags and operating time of a dimmer output. The 0-10 V
// output's widget is built on the same form.
class MyDimIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyDimIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyDimIoStatusWidget() override;

    void refresh() override;
    void setShowOperatingTime(bool show);

protected:
    // The status to show; null without an I/O or before its first status.
    virtual const MyDimIoStatus* currentStatus() const;

    std::unique_ptr<Ui::MyDimIoStatusWidget> ui;

private:
    const QDimIo* m_io = nullptr;
    std::optional<std::tuple<quint8, int, quint32, bool>> m_shown;
};
