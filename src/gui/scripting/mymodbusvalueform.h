#pragma once

#include "core/scripting/mymodbusvaluemodel.h"

#include <QVariant>
#include <QWidget>

namespace Ui {
class MyModBusValueForm;
}

// One test value shown as "name [address]" and an editable number.
class MyModBusValueForm : public QWidget
{
    Q_OBJECT

public:
    MyModBusValueForm(const MyModBusValueModel& model, bool editable, bool fullAddress, QWidget* parent);
    ~MyModBusValueForm() override;

    // Rebuilds this form with a wider validator, the other's enabled state and
    // text; the held model and the label's text stay.
    MyModBusValueForm& operator=(const MyModBusValueForm& other);

    // The texts shown are not refreshed.
    void setModel(const MyModBusValueModel& model) { m_model = model; }
    MyModBusValueModel getModel() const { return m_model; }
    QString getText() const;
    bool isEditable() const;

signals:
    void valueChanged(QVariant value);

public slots:
    void cb_MyModBusValueModel_valueChanged(QVariant value);
    void on_valueLineEdit_textChanged(const QString& text);

private:
    void buildForm();

    Ui::MyModBusValueForm* ui;
    MyModBusValueModel m_model;
};
