#pragma once

#include <QDialog>

class Ui_MyObxConversionInfoDialog;

// The frame of a viewer for a project file's load and migration problems: a
// table and a button box. It takes no report and fills nothing.
class MyObxConversionInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MyObxConversionInfoDialog(QWidget* parent);
    ~MyObxConversionInfoDialog() override;

private:
    Ui_MyObxConversionInfoDialog* ui;
};
