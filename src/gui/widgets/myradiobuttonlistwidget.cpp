#include "gui/widgets/myradiobuttonlistwidget.h"

#include <QDebug>
#include <QRadioButton>
#include <QVBoxLayout>

MyRadioButtonListWidget::MyRadioButtonListWidget(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyRadioButtonListWidget"));
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_vlRadioList = new QVBoxLayout();
    m_vlRadioList->setObjectName(QStringLiteral("vlRadioList"));
    m_vlRadioList->setSpacing(10);
    mainLayout->addLayout(m_vlRadioList);
}

void MyRadioButtonListWidget::refreshUi()
{
    for (QRadioButton* button : qAsConst(m_radioButtons)) {
        if (button && m_vlRadioList->indexOf(button) < 0)
            m_vlRadioList->addWidget(button);
    }
}

void MyRadioButtonListWidget::select(const QVariant& value)
{
    for (QRadioButton* button : qAsConst(m_radioButtons)) {
        if (!button || button->property("data") != value)
            continue;
        if (!button->isEnabled()) {
            qDebug() << "Given property belongs to a disabled button, not selected";
            return;
        }
        button->setChecked(true);
        emit button->clicked(true);
        return;
    }
    qDebug() << "Given property in userData is not in list !";
}

void MyRadioButtonListWidget::cb_radioButtonClicked(bool checked)
{
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (!button) {
        qWarning() << "Sender is not a QRadioButton";
        return;
    }
    if (!m_radioButtons.contains(button)) {
        qWarning() << "Signal from a radio button that is not in know list. Abort";
        return;
    }
    if (!checked) {
        qDebug() << "Button has been unchecked (or is not checkable) do not send his property";
        return;
    }
    m_currentValue = button->property("data");
    emit radioButtonChanged(m_currentValue);
}
