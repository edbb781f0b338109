/*
 * Offers the objects that may be followed and remembers the one picked. Each constructor passes
 * one kind of follower, an output or a group, to fillCandidates, which filters the project's I/Os
 * and variables and hands those left to addCandidate. The list widget and m_candidates grow
 * together, so OK can turn the current row back into an object by index.
 */
#include "app/objects/myfollowerform.h"
#include "gui/widgets/myiconcache.h"
#include "ui_myfollowerform.h"

#include "core/io/qbaseio.h"
#include "core/objects/myobjecteditorchecks.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QSet>

MyFollowerForm::MyFollowerForm(QWidget* parent, MyObxManager* project, QBaseIo* follower)
    : QDialog(parent)
    , ui(new Ui::MyFollowerForm)
    , m_project(project)
{
    ui->setupUi(this);
    setWindowTitle(tr("Follower"));
    ui->labelFollowed->setText(
        tr("Select the output followed by the output '%1':").arg(follower ? follower->getIoName() : QString()));
    fillCandidates(follower, nullptr);
}

MyFollowerForm::MyFollowerForm(QWidget* parent, MyObxManager* project, QMemoObj* follower)
    : QDialog(parent)
    , ui(new Ui::MyFollowerForm)
    , m_project(project)
{
    ui->setupUi(this);
    setWindowTitle(tr("Follower"));
    ui->labelFollowed->setText(
        tr("Select the output followed by the group '%1':").arg(follower ? follower->getName() : QString()));
    fillCandidates(nullptr, follower);
}

MyFollowerForm::~MyFollowerForm()
{
    delete ui;
}

void MyFollowerForm::fillCandidates(const QBaseIo* followerIo, const QMemoObj* followerGroup)
{
    if (!m_project)
        return;
    // The follower itself, its group's members and whatever already follows
    // it, directly or through a chain: following any of them makes a loop.
    const QSet<const QBaseIo*> chain = MyObjectEditorChecks::followerChain(followerIo, followerGroup);
    // The position of this walk is kept outside the loop: true starts it and false goes on from
    // there, so the body must not start another one.
    for (QBaseIo* io = m_project->GetNextBaseIo(true); io; io = m_project->GetNextBaseIo(false)) {
        if (io->getIsFollowable() && !io->isFollowed() && !chain.contains(io))
            addCandidate(MyAbstractObject(io));
    }
    // Variables are offered whatever their followable flag.
    for (QVarSysObj* varSys : m_project->getVariableSysList()) {
        if (varSys && !varSys->isFollowed() && !chain.contains(varSys))
            addCandidate(MyAbstractObject(varSys));
    }
    for (QVarObj* variable : m_project->getVariableList()) {
        if (variable && !variable->isFollowed() && !chain.contains(variable))
            addCandidate(MyAbstractObject(variable));
    }
}

void MyFollowerForm::addCandidate(const MyAbstractObject& candidate)
{
    // Both appends belong together: on_buttonBox_accepted uses the widget's row as an index into
    // m_candidates, so sorting or removing rows in the widget alone would return a different
    // object.
    m_candidates.append(candidate);
    ui->listWidget->addItem(new QListWidgetItem(MyIconCache::icon(candidate.getNodeIcon()), candidate.getNodeText()));
}

void MyFollowerForm::on_buttonBox_accepted()
{
    // currentRow() is -1 when no row is current; m_choice then keeps its initial value.
    const int row = ui->listWidget->currentRow();
    if (row >= 0 && row < m_candidates.size())
        m_choice = m_candidates.at(row);
}
