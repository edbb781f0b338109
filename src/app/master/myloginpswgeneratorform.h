#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class Ui_MyLoginPswGeneratorForm;

// Computes by hand the LOGINPSW answer an installation account gives to a
// master's salt challenge, showing both digest stages. Nothing is stored.
class MyLoginPswGeneratorForm : public QDialog
{
    Q_OBJECT

public:
    explicit MyLoginPswGeneratorForm(QWidget* parent);
    ~MyLoginPswGeneratorForm() override;

    // The key=value parts of an "INFO:REQUESTSALT:...:INFO" challenge; false,
    // values untouched, for any other text.
    static bool parseRequestSalt(const QString& text, QHash<QString, QString>& values);
    // Lower-case hexadecimal SHA-512 of password then salt.
    static QByteArray stage1(const QString& password, const QString& salt);
    // Lower-case hexadecimal SHA-512 of the stage-1 text then the nonce.
    static QByteArray stage2(const QByteArray& stage1Hex, const QString& nonce);

private slots:
    void on_lineEditRequestSalt_textChanged(const QString& text);
    void on_pushButtonGenLoginPsw_clicked();
    void on_pushButtonCopyCliplboard_clicked();
    void on_lineEditUsername_returnPressed();
    void on_lineEditPassword_returnPressed();
    void on_lineEditNonce_returnPressed();
    void on_lineEditSalt_returnPressed();

private:
    Ui_MyLoginPswGeneratorForm* ui;
};
