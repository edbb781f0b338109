#pragma once

#include "core/foundation/myzvenum.h"
#include "core/params/myparamdalislave.h"

#include <QDialog>

namespace Ui {
class MyDaliSlaveCreatorForm;
}

// Edits the identity fields of one DALI slave's parameter record: type,
// short address, EAN, serial, version, sub-version and physical minimum.
// It sends nothing and changes nothing on the bus; the caller takes the
// new record after an accepted run.
class MyDaliSlaveCreatorForm : public QDialog
{
    Q_OBJECT

public:
    // An empty name hides the name row.
    MyDaliSlaveCreatorForm(QWidget* parent, const QString& name, const MyParamDaliSlave& params);
    ~MyDaliSlaveCreatorForm() override;

    void setLockType(bool lock);
    void setLockShortAddress(bool lock);
    const MyParamDaliSlave& getOriginalParams() const { return m_originalParams; }
    const MyParamDaliSlave& getNewParams() const { return m_newParams; }

public slots:
    // Never refuses: a text that does not convert is stored as 0.
    void accept() override;
    void cb_buttonReset_clicked(bool checked);

private:
    void loadParams(const MyParamDaliSlave& params);
    // Leaves the combo as it is when no entry carries the type.
    void selectType(const MyZvEnum::DaliType& type);

    Ui::MyDaliSlaveCreatorForm* ui;
    const MyParamDaliSlave m_originalParams;
    MyParamDaliSlave m_newParams;
};
