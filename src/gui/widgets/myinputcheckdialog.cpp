#include "gui/widgets/myinputcheckdialog.h"

#include "gui/widgets/mypasswordlineedit.h"
#include "gui/widgets/mywindowtitle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

MyInputCheckDialog::MyInputCheckDialog(QWidget* parent, const QString& title, const QString& label,
                                       QLineEdit::EchoMode echoMode, const QString& text, const QString& checkText,
                                       bool checked, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_text(text)
    , m_checked(checked)
{
    setWindowTitle(title);

    // The password field handles its own echo through its eye action.
    if (echoMode == QLineEdit::Password) {
        m_lineEdit = new MyPasswordLineEdit(this);
    } else {
        m_lineEdit = new QLineEdit(this);
        m_lineEdit->setEchoMode(echoMode);
    }
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setText(text);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &MyInputCheckDialog::cb_lineEdit_textChanged);

    m_label = new QLabel(label, this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setBuddy(m_lineEdit);
    m_label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_checkBox = new QCheckBox(checkText, this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setChecked(checked);
    connect(m_checkBox, &QCheckBox::toggled, this, &MyInputCheckDialog::cb_checkBox_toggled);

    m_layout = new QVBoxLayout(this);
    m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_lineEdit);
    m_layout->addWidget(m_checkBox);
    m_layout->addWidget(m_buttonBox);
    // The layout sets the dialog's size: the field holds the title's width.
    const QMargins margins = m_layout->contentsMargins();
    m_lineEdit->setMinimumWidth(
        qMax(m_lineEdit->minimumWidth(), MyWindowTitle::neededWidth(title) - margins.left() - margins.right()));
}

void MyInputCheckDialog::cb_lineEdit_textChanged(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textValueChanged(text);
}

void MyInputCheckDialog::cb_checkBox_toggled(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkValueChanged(checked);
}
