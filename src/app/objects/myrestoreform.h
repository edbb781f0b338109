#pragma once

#include <QDialog>
#include <QHash>
#include <QList>

class MyObxManager;
class MyTreeWidget;
class QBaseIo;
class QBaseModule;
class QTreeWidget;
class QTreeWidgetItem;
class QVarObj;

namespace Ui {
class MyRestoreForm;
}

// Chooses, for the whole project, which inputs, outputs and variables get
// their state back after a power failure and which take part in presence
// simulation. Clicks change pending values; OK writes them into the I/Os.
class MyRestoreForm : public QDialog
{
    Q_OBJECT

public:
    MyRestoreForm(QWidget* parent, MyObxManager* project);
    ~MyRestoreForm() override;

    // Bits of a row's flag byte.
    static constexpr signed char RestoreBit = 0x01;
    static constexpr signed char SimulationBit = 0x02;

    // The form refused to open (the refusal was told) and closes itself.
    bool hasFailed() const { return m_failed; }

public slots:
    void accept() override;

private slots:
    void on_treeRestored_itemClicked(QTreeWidgetItem* item, int column);
    void on_lineEdit_textEdited(const QString& text);
    void on_byName_clicked();
    void on_byModule_clicked();

private:
    struct MyStatus
    {
        bool simulation = false;
        bool restore = false;
    };

    void toQTreeWidget(QList<QBaseModule*> modules);
    void toQTreeWidget(QList<QVarObj*> variables);
    void onLoadByIo();
    void onLoadByModule();
    void applyFilter(QTreeWidget* tree, QString text);
    void setIconLabel(QTreeWidgetItem* item, QTreeWidget* tree, QBaseIo* io);
    void addStatus(QBaseIo* io);
    MyStatus getStatus(QBaseIo* io) const;
    // column 1 restore, 2 simulation; an I/O without a pending status is left alone.
    void setStatus(QBaseIo* io, bool value, int column);
    // A shown I/O row: its record holds the pending flags.
    QTreeWidgetItem* addShownIoRow(QTreeWidgetItem* parent, QBaseIo* io);
    void failAndClose(const QString& text);

    Ui::MyRestoreForm* ui = nullptr;
    MyObxManager* m_project;
    MyTreeWidget* m_sourceTree = nullptr;
    QHash<QBaseIo*, MyStatus> m_statuses;
    bool m_failed = false;
};
