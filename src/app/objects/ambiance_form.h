#pragma once

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QStringList>

class MyObxManager;
class QAmbScene;

namespace Ui {
class ambiance_form;
}

// Edits one atmosphere scene: its name, what each output of its group does
// when the scene runs (one scene value cell per output), and its offer to
// voice assistants. The scene is written only on OK.
class ambiance_form : public QDialog
{
    Q_OBJECT

public:
    ambiance_form(QWidget* parent, QAmbScene* scene, MyObxManager* project);
    ~ambiance_form() override;

    void fillAmbianceTable();

public slots:
    void refreshCell(int row, int col, int h, int w);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_checkBoxAlexaEnable_clicked();
    void on_lineEditName_textChanged(const QString& text);

private:
    // Marks the cell edited when the user changes one of its controls.
    void watchEdits(QWidget* cell);

    Ui::ambiance_form* ui;
    MyObxManager* m_project;
    QAmbScene* m_scene;
    // The cells whose controls the user changed: only these are written.
    QSet<QWidget*> m_editedCells;
    // What each cell's controls showed at opening: a cell edited back to
    // it keeps the scene's stored item.
    QHash<QWidget*, QStringList> m_shownCells;
};
