#pragma once

#include <QDialog>

class MyObxManager;
class QVarObj;

namespace Ui {
class qvariableform;
}

// Edits a user variable, or creates one on acceptance when given none: its
// name, true/false or numeric type, limit, default value, loop and
// master-only flags. Nothing is written or created before OK.
class qvariableform : public QDialog
{
    Q_OBJECT

public:
    qvariableform(QWidget* parent, QVarObj* variable, MyObxManager* project);
    ~qvariableform() override;

    // The variable given, the one created on acceptance, or null.
    QVarObj* getEditedVariable() const { return m_variable; }
    void enableTrueFalseComponent();

private slots:
    void on_radioButtonTrueFalse_clicked();
    void on_radioButtonValue_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void loadVariable();
    void proposeName();

    Ui::qvariableform* ui;
    MyObxManager* m_project;
    QVarObj* m_variable;
    // False when the project had no master: the dialog then refuses to work.
    bool m_loaded = false;
};
