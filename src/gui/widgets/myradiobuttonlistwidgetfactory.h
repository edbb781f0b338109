#pragma once

class MyRadioButtonListWidget;
class QWidget;

// Base of the builders of radio-button lists; the list is a child of the
// parent given here.
class MyRadioButtonListWidgetFactory
{
public:
    explicit MyRadioButtonListWidgetFactory(QWidget* parent)
        : m_parent(parent)
    {
    }
    virtual ~MyRadioButtonListWidgetFactory() = default;

    MyRadioButtonListWidgetFactory(const MyRadioButtonListWidgetFactory&) = delete;
    MyRadioButtonListWidgetFactory& operator=(const MyRadioButtonListWidgetFactory&) = delete;

    virtual MyRadioButtonListWidget* createRadioButtonListWidget() = 0;

protected:
    QWidget* m_parent = nullptr;
};
