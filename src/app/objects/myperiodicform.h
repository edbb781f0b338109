#pragma once

#include <QDialog>

class QPeriodicObj;

namespace Ui {
class myPeriodicForm;
}

// Edits a periodic object's name and its period as hours, minutes and
// seconds; writes them only when accepted.
class myPeriodicForm : public QDialog
{
    Q_OBJECT

public:
    myPeriodicForm(QWidget* parent, QPeriodicObj* object);
    ~myPeriodicForm() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::myPeriodicForm* ui;
    QPeriodicObj* m_object;
    // A period read from a project file can be longer than the edit reaches
    // (23:59:59); it is kept unless the user changes the edit.
    bool m_periodTooLong = false;
};
