#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class MyZorvanisRegisterWidget;
}

// Offers the register kind's Lua name for insertion into the code.
class MyZorvanisRegisterWidget : public QWidget
{
    Q_OBJECT

public:
    MyZorvanisRegisterWidget(QWidget* parent, const QString& registerName, const QString& description);
    ~MyZorvanisRegisterWidget() override;

signals:
    void insertRegisterName(QString registerName);

public slots:
    void on_pushButton_clicked();

private:
    Ui::MyZorvanisRegisterWidget* ui;
    QString m_registerName;
};
