#pragma once

#include <QDialog>

namespace Ui {
class ImagesDbManagerDialog;
}

// Maintenance window of the images database: a browser laid out for its
// images (left empty) and the regeneration of the default database file.
class ImagesDbManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImagesDbManagerDialog(QWidget* parent = nullptr);
    ~ImagesDbManagerDialog() override;

public slots:
    void generateDatabase();

private:
    Ui::ImagesDbManagerDialog* ui = nullptr;
};
