#pragma once

#include <QDialog>

class QSortFilterProxyModel;
class QStandardItemModel;
class Ui_MyVersionSummaryForm;

// Read-only table of the program's releases with the project-file version and
// the firmware versions of the masters and touch screens that go with each,
// filtered by a search box.
class MyVersionSummaryForm : public QDialog
{
    Q_OBJECT

public:
    explicit MyVersionSummaryForm(QWidget* parent);
    ~MyVersionSummaryForm() override;

    // The table's text: ":/misc/modver" unless a test points elsewhere.
    static QString& tablePath();

public slots:
    void on_leSearch_textChanged(const QString& text);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void loadTable();

    Ui_MyVersionSummaryForm* ui;
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_proxy;
};
