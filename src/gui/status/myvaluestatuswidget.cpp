/*
 * Draws a caption and one value, asking the subclass for a key to compare and for the text only
 * when the key has changed.
 */
#include "gui/status/myvaluestatuswidget.h"

#include "core/io/qbaseio.h"
#include "ui_myvaluestatuswidget.h"

MyValueStatusWidget::MyValueStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                         bool showReset, const QBaseIo* io, const QString& caption)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyValueStatusWidget), m_baseIo(io)
{
    ui->setupUi(this);
    ui->lbCaption->setText(caption);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    // No refresh() here: the subclass part does not exist yet, and refresh() may call its pure
    // virtual methods.
    adjustSize();
}

MyValueStatusWidget::~MyValueStatusWidget() = default;

void MyValueStatusWidget::refresh()
{
    if (!m_baseIo || !m_baseIo->isInitialStatusReceived()) {
        m_shown.reset();
        ui->lbValue->setText(QStringLiteral("-"));
        return;
    }
    if (!changedSinceShown(m_shown, valueKey()))
        return;
    const QString text = valueText();
    if (!text.isNull())
        ui->lbValue->setText(text);
}
