#pragma once

#include "core/io/qbaseiodefs.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QWidget>

class MyObxManager;
class QBaseIo;
class QListWidgetItem;

namespace Ui {
class MyGenIoListWidget;
}

// One I/O type of a Modbus slave: a numbered list of its I/Os of that type
// and the settings widget of the chosen one. Additions and removals stay
// pending for the slave dialog, which applies them to the module; accept()
// only writes each kept or new I/O's settings.
class MyGenIoListWidget : public QWidget
{
    Q_OBJECT

public:
    MyGenIoListWidget(QWidget* parent, MyObxManager& project, QBaseIoDefs::TypeIo const& ioType,
                      QList<QBaseIo*> const& ios, QBaseIo const* selectedIo, bool editable);
    ~MyGenIoListWidget() override;

    // Null, after telling the user, for an I/O that is not a Modbus I/O.
    QListWidgetItem* createWidgetAndAddIoToList(QBaseIo* io);
    QList<QBaseIo*>& getIoToAdd() { return m_ioToAdd; }
    QList<QBaseIo*>& getIoToRemove() { return m_ioToRemove; }
    void accept();
    void reject();
    // Registers (Lua items) of this list's I/Os as stored in the I/Os, and as
    // they will be once accept() has written the edits, additions and removals.
    int storedRegisterCount() const;
    int editedRegisterCount() const;

signals:
    void requestCreateIoInvoke(QBaseIoDefs::TypeIo ioType);

public slots:
    void cb_listWidget_currentRowChanged(int row);
    void cb_pbAdd_clicked(bool checked);
    void cb_pbDel_clicked(bool checked);
    void cb_ioWidget_ioHasIssues(bool hasIssue);

private:
    void saveIo(QBaseIo* io) const;

    Ui::MyGenIoListWidget* ui;
    MyObxManager& m_project;
    QBaseIoDefs::TypeIo m_ioType;
    QList<QBaseIo*> m_ios;
    QList<QBaseIo*> m_ioToRemove;
    // Owned until the slave dialog hands them to the module.
    QList<QBaseIo*> m_ioToAdd;
    QHash<QBaseIo const*, QWidget*> m_ioWidgets;
    QHash<QBaseIo const*, QListWidgetItem*> m_listItems;
    bool m_editable;
};

// List entries carry the I/O they stand for.
Q_DECLARE_METATYPE(QBaseIo*)
