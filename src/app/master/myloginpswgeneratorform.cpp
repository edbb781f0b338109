#include "app/master/myloginpswgeneratorform.h"

#include "ui_myloginpswgeneratorform.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPushButton>

namespace myloginpswgeneratorform {

const QString InfoWord = QStringLiteral("INFO");
const QString RequestSaltWord = QStringLiteral("REQUESTSALT");

QByteArray sha512Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha512).toHex();
}

} // namespace myloginpswgeneratorform

MyLoginPswGeneratorForm::MyLoginPswGeneratorForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_MyLoginPswGeneratorForm)
{
    ui->setupUi(this);
    // Enter in a field computes the answer; as the dialog's default button,
    // Close would take the same key and close the dialog over the result.
    if (QPushButton* close = ui->buttonBox->button(QDialogButtonBox::Close))
        close->setAutoDefault(false);
    ui->lineEditRequestSalt->setToolTip(QStringLiteral(
        "Input string should be like 'INFO:REQUESTSALT:USERNAME=user:NONCE=2061538720416275014:SALT=412093170:INFO'"));
}

MyLoginPswGeneratorForm::~MyLoginPswGeneratorForm()
{
    delete ui;
}

bool MyLoginPswGeneratorForm::parseRequestSalt(const QString& text, QHash<QString, QString>& values)
{
    using namespace myloginpswgeneratorform;
    QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() <= 5 || parts.first() != InfoWord || parts.last() != InfoWord || parts.at(1) != RequestSaltWord)
        return false;
    parts.removeFirst();
    parts.removeFirst();
    parts.removeLast();
    for (const QString& part : qAsConst(parts)) {
        if (!part.contains(QLatin1Char('=')))
            continue;
        const QStringList pieces = part.split(QLatin1Char('='), Qt::KeepEmptyParts);
        if (pieces.size() >= 2)
            values.insert(pieces.at(0), pieces.at(1));
    }
    return true;
}

QByteArray MyLoginPswGeneratorForm::stage1(const QString& password, const QString& salt)
{
    return myloginpswgeneratorform::sha512Hex(password.toUtf8() + salt.toUtf8());
}

QByteArray MyLoginPswGeneratorForm::stage2(const QByteArray& stage1Hex, const QString& nonce)
{
    return myloginpswgeneratorform::sha512Hex(stage1Hex + nonce.toUtf8());
}

void MyLoginPswGeneratorForm::on_lineEditRequestSalt_textChanged(const QString& text)
{
    QHash<QString, QString> values;
    if (!parseRequestSalt(text, values))
        return;
    const auto fill = [&values](const QString& key, QLineEdit* field) {
        const auto it = values.constFind(key);
        if (it != values.constEnd())
            field->setText(it.value());
    };
    fill(QStringLiteral("NONCE"), ui->lineEditNonce);
    fill(QStringLiteral("SALT"), ui->lineEditSalt);
    fill(QStringLiteral("USERNAME"), ui->lineEditUsername);
    ui->lineEditPassword->setFocus();
}

void MyLoginPswGeneratorForm::on_pushButtonGenLoginPsw_clicked()
{
    const QByteArray first = stage1(ui->lineEditPassword->text(), ui->lineEditSalt->text());
    ui->lineEditShaStage1->setText(QString::fromLatin1(first));
    const QByteArray second = stage2(first, ui->lineEditNonce->text());
    ui->lineEditShaStage2->setText(QString::fromLatin1(second));
    ui->lineEditLoginPsw->setText(
        QStringLiteral("LOGINPSW@%1:%2").arg(ui->lineEditUsername->text(), QString::fromLatin1(second)));
    ui->lineEditLoginPsw->setCursorPosition(1);
    ui->pushButtonCopyCliplboard->setFocus();
}

void MyLoginPswGeneratorForm::on_pushButtonCopyCliplboard_clicked()
{
    QGuiApplication::clipboard()->setText(ui->lineEditLoginPsw->text());
}

void MyLoginPswGeneratorForm::on_lineEditUsername_returnPressed()
{
    ui->pushButtonGenLoginPsw->click();
}

void MyLoginPswGeneratorForm::on_lineEditPassword_returnPressed()
{
    ui->pushButtonGenLoginPsw->click();
}

void MyLoginPswGeneratorForm::on_lineEditNonce_returnPressed()
{
    ui->pushButtonGenLoginPsw->click();
}

void MyLoginPswGeneratorForm::on_lineEditSalt_returnPressed()
{
    ui->pushButtonGenLoginPsw->click();
}
