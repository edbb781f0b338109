#pragma once

#include "core/io/myabstractobject.h"

#include <QDialog>
#include <QList>

class MyObxManager;
class QBaseIo;
class QMemoObj;

namespace Ui {
class MyFollowerForm;
}

// Picks the object an output, or a group, is to follow: an output I/O, a
// system variable or a variable that has no follower yet. Returns the choice;
// the caller records the relation.
class MyFollowerForm : public QDialog
{
    Q_OBJECT

public:
    MyFollowerForm(QWidget* parent, MyObxManager* project, QBaseIo* follower);
    MyFollowerForm(QWidget* parent, MyObxManager* project, QMemoObj* follower);
    ~MyFollowerForm() override;

    // Kind AbstractNone until OK is pressed with a current row.
    MyAbstractObject getSelectedItem() const { return m_choice; }

private slots:
    void on_buttonBox_accepted();

private:
    // Excludes the output itself (I/Os only) or every member of the group.
    void fillCandidates(const QBaseIo* followerIo, const QMemoObj* followerGroup);
    void addCandidate(const MyAbstractObject& candidate);

    Ui::MyFollowerForm* ui;
    MyObxManager* m_project;
    QList<MyAbstractObject> m_candidates;
    MyAbstractObject m_choice;
};
