#pragma once

#include <QDialog>

class QFileSystemModel;
class QModelIndex;
class Ui_MyLicensesViewer;

// The licence texts of a firmware package: the folder of its manifest as a
// tree, and the text of the chosen file beside it.
class MyLicensesViewer : public QDialog
{
    Q_OBJECT

public:
    MyLicensesViewer(QWidget* parent, const QString& title, const QString& information, const QString& filePath);
    ~MyLicensesViewer() override;

    // An unreadable file leaves the pane empty.
    void showFile(const QString& path);

public slots:
    void cb_treeView_clicked(const QModelIndex& index);

private:
    Ui_MyLicensesViewer* ui;
    QString m_filePath;
    QString m_rootPath;
    QFileSystemModel* m_model;
};
