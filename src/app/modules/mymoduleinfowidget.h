#ifndef MYMODULEINFOWIDGET_H
#define MYMODULEINFOWIDGET_H

#include <QGroupBox>
#include <QVersionNumber>

namespace Ui {
class MyModuleInfoWidget;
}

// Who a module is, at the top of its settings dialog: its editable name, model
// code, serial, version and master. The dialog fills it and reads the name
// back on OK; the box never touches the model.
class MyModuleInfoWidget : public QGroupBox
{
    Q_OBJECT

public:
    // Room around the name's text in its field, and the widest the field grows to fit a name.
    static constexpr int NameMargin = 16;
    static constexpr int NameMaxWidth = 420;

    explicit MyModuleInfoWidget(QWidget* parent = nullptr);
    ~MyModuleInfoWidget() override;

    void setName(const QString& name);
    QString getName() const;
    void setAddress(const quint32& address);
    void setVersion(const QVersionNumber& version);
    using QWidget::setParent;
    // 0 and 0xFFFFFFFF mean no master: the "Parent" row is hidden.
    void setParent(const quint32& parentAddress);
    const quint32& getAddress() const { return m_address; }
    const QVersionNumber& getVersion() const { return m_version; }

private:
    void showType();

    Ui::MyModuleInfoWidget* ui;
    quint32 m_address = 0;
    QVersionNumber m_version;
};

#endif // MYMODULEINFOWIDGET_H
