#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

// Asks for one line of text and one yes/no choice at once. The stored text
// and check state follow the widgets at every change and outlive the run, so
// the caller reads them after exec() whatever the outcome.
class MyInputCheckDialog : public QDialog
{
    Q_OBJECT

public:
    MyInputCheckDialog(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode echoMode,
                       const QString& text, const QString& checkText, bool checked,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    QString getText() const { return m_text; }
    bool getChecked() const { return m_checked; }

signals:
    void textValueChanged(const QString& text);
    void checkValueChanged(bool checked);

private slots:
    void cb_lineEdit_textChanged(const QString& text);
    void cb_checkBox_toggled(bool checked);

private:
    QLabel* m_label = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QString m_text;
    bool m_checked = false;
};
