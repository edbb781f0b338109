#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>
#include <optional>

class QBaseIo;

namespace Ui {
class MyValueStatusWidget;
}

// Base of the status widgets that show one value of their I/O on one row: a
// caption and the value, "-" without an I/O or before its first status.
// Subclasses give the caption and the value's text, and call refresh() at the
// end of their constructor.
class MyValueStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    ~MyValueStatusWidget() override;

    void refresh() override;

protected:
    // io: the object as the subclass's I/O class, null when it is not one.
    MyValueStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset,
                        const QBaseIo* io, const QString& caption);

    // The value of an I/O that has its first status; a null text leaves the
    // label as it is.
    virtual QString valueText() const = 0;
    // The value valueText() shows as a number (a code or a measure): taken and
    // compared on every refresh of the list, so a plain number, never a variant.
    virtual double valueKey() const = 0;

private:
    std::unique_ptr<Ui::MyValueStatusWidget> ui;
    const QBaseIo* m_baseIo;
    std::optional<double> m_shown;
};
